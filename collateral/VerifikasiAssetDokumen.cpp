/*
 * Lists the collateral documents of one office page by page and takes the selected row through the
 * package dialog, writing the verification back when that dialog ends with tag 2. Searching and
 * refreshing only set the macros and bindings of MyQAssetDokument and then hand over to the pager,
 * which reruns the query through reopen(). bt_verifikasiClick copies the package into the form's
 * work tables, lets the dialog show them, and reads them again to build the save script.
 * FormCreate must run to its end, creating those tables and setting created_, before a search or
 * refresh does anything.
 */
#include "collateral/VerifikasiAssetDokumen.h"

#include "collateral/CodePicker.h"
#include "collateral/EntryAssetDokumen2.h"
#include "collateral/rules/CollateralRules.h"
#include "collateral/rules/CustodyMoves.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridPager.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "customer/EntryWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace rules = collateral::rules;

namespace {

// True for an administrator or a member of one of the three groups in the semicolon list. Other
// users are held to the offices of their own branch, LoginKodeCabang, both in FormCreate and in
// the office picker, so the two places must keep using the same test.
bool centralUser() { return IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT")); }

}  // namespace

Tfr_VerifikasiAssetDokumen::Tfr_VerifikasiAssetDokumen(QWidget* parent)
    : Tfr_template(parent), MyQAssetDokument(MainConnection()), MyQLapKodeKantor(MainConnection())
{
    setObjectName(QStringLiteral("fr_VerifikasiAssetDokumen"));
    setWindowTitle(QStringLiteral("Verifikasi Asset Dokumen"));
    setSizeGripEnabled(true);
    MyQAssetDokument.setObjectName(QStringLiteral("MyQAssetDokument"));
    // The condition on jd.agunan_id also drops headers without a document, so the LEFT JOIN acts
    // as an inner one and a package with three documents gives three rows. A WHERE clause is
    // already open here, so text put into &WHERE must begin with AND.
    MyQAssetDokument.setSql(QStringLiteral("SELECT jh.id,nomor,jh.no_reff,tgl,nama,LEFT(alamat,200) AS alamat,kelurahan,kecamatan,kota,"
                                           "propinsi,kode_pos,jenis_jaminan,roda_kendaraan,`status`,kontrak_status,ket,no_rekening,"
                                           "tgl_realisasi,jh.kode_kantor,jh.verifikasi,jd.agunan_id FROM %1.jaminan_header jh "
                                           "LEFT JOIN %1.jaminan_dokument jd ON jd.no_reff=jh.no_reff WHERE jd.agunan_id<>'' "
                                           "&WHERE &WHERE2 &ORDER &LIMIT")
                                .arg(DbAcc));
    // Unlike the query above, this one has no fixed condition, so its &WHERE macro must carry the
    // WHERE keyword itself or stay empty.
    MyQLapKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, nama_kantor, CONCAT(kode_kantor,' - ',nama_kantor) AS nama_kantor1, "
                                           "nama_database FROM %1.app_kode_kantor &WHERE ORDER BY kode_kantor")
                                .arg(DbName));

    Edit1 = entryui::Edit(this, "Edit1", QStringLiteral("Search"));
    bt_search = entryui::Button(this, "bt_search", QStringLiteral("Search"));
    filter_status = entryui::Choice(this, "filter_status",
                                    {QStringLiteral("MASUK"), QStringLiteral("KELUAR"), QStringLiteral("PINJAM"), QStringLiteral("WAITING"),
                                     QStringLiteral("IN TRANSIT"), QStringLiteral("KEMBALI")},
                                    QStringLiteral("Status"));
    filter_jenis = entryui::Choice(this, "filter_jenis", {QStringLiteral("MOBIL"), QStringLiteral("MOTOR"), QStringLiteral("SERTIFIKAT")},
                                   QStringLiteral("Jenis"));
    kode = entryui::Edit(this, "kode", QStringLiteral("Kode Kantor"));
    kode->setReadOnly(true);
    kode->setMaximumWidth(60);
    deskripsi = entryui::Edit(this, "deskripsi", QStringLiteral("Nama Kantor"));
    deskripsi->setReadOnly(true);
    sBitBtn1 = new QToolButton(this);
    sBitBtn1->setObjectName(QStringLiteral("sBitBtn1"));
    sBitBtn1->setText(QStringLiteral("..."));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);
    top->addWidget(new QLabel(QStringLiteral("Status"), this));
    top->addWidget(filter_status);
    top->addWidget(new QLabel(QStringLiteral("Jenis"), this));
    top->addWidget(filter_jenis);
    top->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    top->addWidget(kode);
    top->addWidget(deskripsi, 1);
    top->addWidget(sBitBtn1);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQAssetDokument);
    // The order matters: FormCreate marks column 0, nomor, as the sorted one to match the starting
    // order jh.nomor DESC.
    DBGrid1->setColumns({{QStringLiteral("nomor"), QStringLiteral("Nomor")},
                         {QStringLiteral("tgl"), QStringLiteral("Tanggal")},
                         {QStringLiteral("nama"), QStringLiteral("Nama")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("jenis_jaminan"), QStringLiteral("Jaminan")},
                         {QStringLiteral("status"), QStringLiteral("Status")},
                         {QStringLiteral("kontrak_status"), QStringLiteral("Status Kontrak")}});
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Replace);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);

    auto* buttons = new QHBoxLayout;
    bt_refresh = entryui::Button(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_verifikasi = entryui::Button(this, "bt_verifikasi", QStringLiteral("Verifikasi"));
    bt_close = entryui::Button(this, "bt_close", QStringLiteral("&Close"));
    buttons->addWidget(bt_refresh);
    buttons->addStretch(1);
    buttons->addWidget(bt_verifikasi);
    buttons->addWidget(bt_close);
    // In a dialog, Enter can press an auto-default button. Switching that off keeps Enter in the
    // search box from starting a verification or closing the form.
    for (QPushButton* b : {bt_refresh, bt_verifikasi, bt_close})
        b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(1100, 560);

    // Must exist before FormCreate runs below, which sets its page size. The callback makes every
    // page load go through reopen(), so a failed query is reported in one place.
    pager_ = new GridPager(DBGrid1, MyQAssetDokument, offset_, [this] { return reopen(); });
    connect(bt_search, &QPushButton::clicked, this, &Tfr_VerifikasiAssetDokumen::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_VerifikasiAssetDokumen::bt_searchClick);
    // activated fires only when the user picks an entry, not on setCurrentText, so FormActivate
    // can preset filter_jenis without setting off an extra search.
    connect(filter_status, &QComboBox::activated, this, &Tfr_VerifikasiAssetDokumen::bt_searchClick);
    connect(filter_jenis, &QComboBox::activated, this, &Tfr_VerifikasiAssetDokumen::bt_searchClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_VerifikasiAssetDokumen::bt_refreshClick);
    connect(sBitBtn1, &QToolButton::clicked, this, &Tfr_VerifikasiAssetDokumen::sBitBtn1Click);
    connect(bt_verifikasi, &QPushButton::clicked, this, &Tfr_VerifikasiAssetDokumen::bt_verifikasiClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_VerifikasiAssetDokumen::bt_closeClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_VerifikasiAssetDokumen::bt_verifikasiClick);
    // Only remembers the order. The next bt_searchClick puts it into ORDER BY and also derives the
    // column to search from it.
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, [this](int, const QString& order) { sortText_ = order; });
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    // Runs last because it needs the grid, the pager and the office fields built above.
    FormCreate();
}

// Covers a form that is destroyed without passing through done(). After a normal close the drop is
// simply requested a second time.
Tfr_VerifikasiAssetDokumen::~Tfr_VerifikasiAssetDokumen() { collateral::DropWorkingTables(tables); }

void Tfr_VerifikasiAssetDokumen::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGrid1)
        return;  // the base constructor's run, before the controls exist
    ApplySessionLook(DBGrid1);
    // Returning here leaves created_ false, so search, refresh and the reload on activation do
    // nothing, and bt_verifikasiClick stops at its check for an empty query.
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // Starts without a branch binding, so the central user's query, which has no :cabang in it, is
    // not given one.
    MyQLapKodeKantor.clearBindings();
    if (!centralUser()) {
        MyQLapKodeKantor.bindValue(QStringLiteral("cabang"), LoginKodeCabang);
        MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kode_cabang=:cabang"));
    }
    if (!MyQLapKodeKantor.open())
        ShowMsg(2, MyQLapKodeKantor.errorText());
    kode->setText(LoginKodeKantor);
    // A failed name lookup is only reported. The office code is already set, and the code alone is
    // what the searches filter on.
    try {
        deskripsi->setText(GetSQLValue(QStringLiteral("SELECT nama_kantor AS hasil FROM %1.app_kode_kantor WHERE kode_kantor=%2")
                                           .arg(DbName, QuotedStr(LoginKodeKantor))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    sortText_ = QStringLiteral("jh.nomor DESC");
    // The page size and the LIMIT macro set below both come from the MaxLimit settings and have to
    // agree, or paging would skip or repeat rows.
    pager_->pageSize = MaxLimitRows();
    DBGrid1->setOrderText(sortText_);
    DBGrid1->setSortColumn(0);
    MyQAssetDokument.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
    // The work copies of a package: documents, SLIK and APOLO rows.
    collateral::CreateWorkingTables(tables);
    // Set last, so the slots that test it never run against a half-prepared form.
    created_ = true;
}

// Accepting, rejecting and closing a dialog all end here, which makes it the one place to drop the
// work tables and close the query while the form object may live on.
void Tfr_VerifikasiAssetDokumen::done(int result)
{
    collateral::DropWorkingTables(tables);
    MyQAssetDokument.close();
    Tfr_template::done(result);
}

void Tfr_VerifikasiAssetDokumen::FormActivate()
{
    Tfr_template::FormActivate();
    if (!created_ || !MainConnectionUp())
        return;
    try {
        // The lookup below reads jaminan_header alone under the alias jh, so an order on a column
        // without that prefix might not exist there. Such an order falls back to the package
        // number: "jh.nomor DESC" is used as it is, while "nama" is replaced.
        const QString order = sortText_.startsWith(QStringLiteral("jh.")) ? sortText_ : QStringLiteral("jh.nomor DESC");
        const QString roda = GetSQLValue(QStringLiteral("select roda_kendaraan as hasil from %1.jaminan_header jh order by %2 limit 1")
                                             .arg(DbAcc, order))
                                 .trimmed();
        filter_jenis->setCurrentText(rules::KindOfFirstPackage(roda));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Each activation searches afresh from offset 0, so changes made elsewhere show up, but the
    // user's page is not kept.
    bt_searchClick();
}

// Reruns the query with the macros and bindings of the last search or refresh, so callers must set
// those first. On failure it shows the error and returns false.
bool Tfr_VerifikasiAssetDokumen::reopen()
{
    if (MyQAssetDokument.open())
        return true;
    ShowMsg(2, MyQAssetDokument.errorText());
    return false;
}

void Tfr_VerifikasiAssetDokumen::bt_searchClick()
{
    if (!created_)
        return;
    // The :cari binding exists only when there is search text. Clearing first keeps a value from
    // an earlier search out of a statement that no longer names it.
    MyQAssetDokument.clearBindings();
    MyQAssetDokument.bindValue(QStringLiteral("status"), filter_status->currentText());
    MyQAssetDokument.bindValue(QStringLiteral("kantor"), kode->text().trimmed());
    QString where = QStringLiteral("AND `status`=:status and jh.kode_kantor=:kantor");
    // Text of spaces only counts as no search. For "abc" under the order "jh.nomor DESC" the
    // suffix is cut off and the added condition looks for abc anywhere in jh.nomor, nama or
    // jd.agunan_id.
    const QString text = Edit1->text().trimmed();
    if (!text.isEmpty()) {
        // The sort column comes from the grid's own columns; the text is
        // bound, its wildcards taken literally.
        const QString column = QString(sortText_).remove(QStringLiteral(" DESC")).trimmed();
        where += QStringLiteral(" and (%1 LIKE :cari or nama LIKE :cari or jd.agunan_id LIKE :cari)").arg(column);
        MyQAssetDokument.bindValue(QStringLiteral("cari"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    }
    // Both choices are locked while there is search text and come back with the first search on an
    // empty box. The status shown still takes part in the condition.
    filter_status->setEnabled(text.isEmpty());
    filter_jenis->setEnabled(text.isEmpty());
    MyQAssetDokument.setMacro(QStringLiteral("WHERE"), where);
    MyQAssetDokument.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + sortText_);
    pager_->load(0);
}

// Widens the list to all statuses and ignores the search text, keeping only the office. The old
// bindings go first because the new condition names nothing but :kantor; the order and limit
// macros stay as last set.
void Tfr_VerifikasiAssetDokumen::bt_refreshClick()
{
    if (!created_)
        return;
    MyQAssetDokument.clearBindings();
    MyQAssetDokument.bindValue(QStringLiteral("kantor"), kode->text().trimmed());
    MyQAssetDokument.setMacro(QStringLiteral("WHERE"), QStringLiteral(" AND jh.kode_kantor=:kantor"));
    pager_->load(0);
}

void Tfr_VerifikasiAssetDokumen::sBitBtn1Click()
{
    // Gives the chosen code and name as a pair, or nothing when no office was chosen, in which
    // case the fields stay as they are. The extra condition is joined to the picker's own, hence
    // its leading AND.
    const auto office = PickCode(this,
                                 {QStringLiteral("app_kode_kantor"), QStringLiteral("kode_kantor"), QStringLiteral("nama_kantor"),
                                  QStringLiteral("flg_eom"), QStringLiteral("Nama Kantor")},
                                 QString(), QStringLiteral("Data Master Verifikasi Asset Dokumen"),
                                 centralUser() ? QString() : QStringLiteral(" AND kode_cabang=") + QuotedStr(LoginKodeCabang));
    if (!office)
        return;
    deskripsi->setText(office->second);
    kode->setText(office->first);
    if (!Edit1->text().isEmpty())
        bt_searchClick();
}

// Works in four stages: refill the work tables for the selected row, prepare the dialog so that
// only the flag can be changed, decide whether even the flag is locked, then run the dialog and
// save. Any failure before the dialog opens ends the method with nothing written to the package.
void Tfr_VerifikasiAssetDokumen::bt_verifikasiClick()
{
    const int row = DBGrid1->currentRow();
    if (MyQAssetDokument.isEmpty() || row < 0) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return;
    }
    // An earlier save whose outcome was never learned has to be settled first. While it is still
    // unknown no new verification may start, since two saves could then overlap.
    if (verification_.pending() && verification_.resume() == SaveOutcome::Unknown)
        return;
    auto text = [&](const char* name) {
        return MyQAssetDokument.value(row, MyQAssetDokument.fieldIndex(QString::fromLatin1(name))).toString().trimmed();
    };
    auto date = [&](const char* name) { return MyQAssetDokument.value(row, MyQAssetDokument.fieldIndex(QString::fromLatin1(name))).toDate(); };
    const QString noReff = text("no_reff"), kind = text("jenis_jaminan"), agunanId = text("agunan_id");
    // A document not tied to a loan has no account number, so its collateral id stands in for it
    // when the work tables are filled.
    const QString account = text("no_rekening").isEmpty() ? agunanId : text("no_rekening");
    // Every verification starts from empty work copies: a package's rows
    // never mix with the one verified before.
    for (const QString& t : {tables.documents, tables.slik, tables.apolo})
        if (t.isEmpty() || !RunSQL(QStringLiteral("TRUNCATE TABLE ") + t)) {
            // An empty name means the table was never created. Stopping here matters because
            // filling a table that was not emptied would add to the old rows.
            ShowMsg(2, QStringLiteral("Pembuatan table temp Asset Dokumen gagal !"));
            return;
        }
    if (!collateral::FillWorkingTables(tables, noReff, agunanId, account, {kind, QStringLiteral("LAIN")})) {
        ShowMsg(2, QStringLiteral("Data Asset Dokumen tidak dapat dibaca !"));
        return;
    }

    // Owned by this method to its end, because the header fields, the flag and the tag are still
    // read after the dialog has closed.
    auto dialog = std::make_unique<Tfr_EntryAssetDokumen2>(this);
    Tfr_EntryAssetDokumen2& d = *dialog;
    d.packageNoReff = noReff;
    d.bindWorkingTables(tables);
    d.setMode(rules::PackageMode::Verification, kind);
    d.setWindowTitle(QStringLiteral("View Data Asset Dokument ") + kind);
    d.kode_kantor->setText(text("kode_kantor"));
    // setText does not count as leaving the field, so its exit handler is called by hand. The
    // office name is set afterwards so that this form's text is the one that remains.
    d.kode_kantorExit();
    d.deskripsi->setText(deskripsi->text());
    for (QWidget* w : std::initializer_list<QWidget*>{d.kode_kantor, d.btn_kode_kantor, d.tgl, d.status})
        w->setEnabled(false);
    d.tgl->setDate(date("tgl"));
    d.status->setCurrentText(QStringLiteral("MASUK"));
    d.nama->setText(text("nama"));
    d.alamat->setPlainText(text("alamat"));
    d.kota->setText(text("kota"));
    d.keterangan->setPlainText(text("ket"));
    d.no_rekening->setText(text("no_rekening"));
    // A package without a disbursement date gives an invalid QDate, and the dialog's own date is
    // then left alone.
    if (date("tgl_realisasi").isValid())
        d.tgl_realisasi->setDate(date("tgl_realisasi"));
    d.cb_verifikasi->setCurrentIndex(text("verifikasi") == u"1" ? 1 : 0);
    d.cb_verifikasi->setEnabled(true);
    kode->setText(text("kode_kantor"));
    // Locked while the dialog is open and released near the end of the method; a new return in
    // between must release it too.
    kode->setEnabled(false);
    for (QPushButton* b : {d.bt_tambah, d.bt_tambah2, d.bt_tambah3, d.bt_tambah_emas, d.bt_hapus, d.bt_hapus2, d.bt_hapus3, d.bt_hapus_emas})
        b->setEnabled(false);
    // The correction buttons are the way into each document, so they stay enabled under the
    // caption "Lihat" while adding and deleting are off.
    for (QPushButton* b : {d.bt_koreksi, d.bt_koreksi2, d.bt_koreksi3, d.bt_koreksi_emas}) {
        b->setText(QStringLiteral("Lihat"));
        b->setEnabled(true);
    }
    d.bt_save->setEnabled(true);
    d.bt_cancel->setEnabled(true);
    // Comes after the tables are bound and filled, and before the loan check below, which reads
    // these lists.
    d.refreshLists();

    // A verified package of a disbursed loan keeps its flag.
    try {
        QString loan;
        for (zdb::SqlQuery* list : {&d.MyQAssetEmas, &d.MyQAssetBPKB, &d.MyQAssetSertifikat})
            if (!list->isEmpty()) {
                list->first();
                const QString id = QuotedStr(list->text(QStringLiteral("agunan_id")).trimmed());
                // A loan can name up to five collateral records, so the id is looked for in all
                // five slots. No match leaves loan empty, and the flag stays editable.
                loan = GetSQLValue(QStringLiteral("SELECT no_rekening AS hasil FROM %1.kredit WHERE agunan_id1=%2 OR agunan_id2=%2 OR "
                                                  "agunan_id3=%2 OR agunan_id4=%2 OR agunan_id5=%2")
                                       .arg(DbName, id));
            }
        // All three must hold: a loan was found, it has a kretrans row with code 100, and the row
        // was already verified. With verifikasi "0" the flag stays open even after disbursement,
        // so a late verification is possible.
        if (!loan.isEmpty()
            && GetSQLValue(QStringLiteral("select count(*) as hasil from %1.kretrans where no_rekening=%2 and my_kode_trans=100")
                               .arg(DbName, QuotedStr(loan)))
                       .trimmed()
                != u"0"
            && text("verifikasi") == u"1") {
            ShowMsg(2, QStringLiteral("Maaf, Data sudah Go Live (Cair), dan Verifikasi tidak dapat dikoreksi...!"));
            d.cb_verifikasi->setEnabled(false);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }

    try {
        d.showKindTabs(kind, GetSQLValue(QStringLiteral("select jenis as hasil from %1.jaminan_dokument where no_reff=%2 limit 1")
                                             .arg(DbAcc, QuotedStr(noReff)))
                                     .trimmed()
                                 == u"LAIN");
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    d.MarkFieldsFilled();
    // Reset just before the dialog runs, so that a 2 found afterwards can only come from this run.
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() == 2) {
        try {
            // Read after the dialog has closed and before the next verification empties the
            // tables, as the kind to store is worked out from these rows.
            const auto rows = collateral::ReadWorkingDocuments(tables);
            rules::VerificationInput in;
            in.headerId = text("id").toLongLong();
            in.no_reff = noReff;
            const rules::PackageHeader h = d.header();
            in.nama = h.nama;
            in.alamat = h.alamat;
            in.kota = h.kota;
            in.ket = h.ket;
            in.no_rekening = h.no_rekening;
            in.verifikasi = d.cb_verifikasi->currentText();
            in.kind = rules::VerifiedKind(rows, kind);
            in.user = LoginUser;
            // Logged before the script runs, so the entry records the attempt and not its success.
            WriteUserLog(objectName(), true, QStringLiteral("Verifikasi Dok. MASUK nomor=") + text("nomor") + QStringLiteral(" nama=") + h.nama);
            QStringList script = NewScript();
            // The quoting function is passed in, which lets the rules code build its statements
            // without a database connection.
            script << rules::VerificationStatements({DbAcc, DbName, tables.documents}, in, [](const QString& v) { return QuotedStr(v); });
            SaveOptions options;
            options.errorFirst = true;
            // The result is not examined here; a save left pending is taken up by the check at the
            // start of the next click.
            verification_.run(script, options);
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        }
        // Runs after a failed save as well, so the grid shows what the database really holds.
        reopen();
    }
    kode->setEnabled(true);
    // The reloaded page may be shorter than before, so the old row is selected only if it still
    // exists.
    if (row < MyQAssetDokument.rowCount())
        DBGrid1->setCurrentRow(row);
}
