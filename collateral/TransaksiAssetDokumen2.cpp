/*
 * Lists the packages of the custody register with their documents, page by page, and offers the
 * buttons that act on them. The constructor builds the query with open WHERE, ORDER and LIMIT
 * parts and then runs FormCreate, which fills the offices, sets the sorting, creates the user's
 * working tables and finally sets created_. From then on bt_searchClick turns the filters into
 * conditions and bindings and hands over to pager_, which opens the query through reopen(). The
 * working tables last until the dialog is finished or destroyed.
 */
#include "collateral/TransaksiAssetDokumen2.h"

#include "collateral/PackageStore.h"
#include "collateral/rules/CollateralRules.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridPager.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace rules = collateral::rules;

namespace {

const QString kRegisterForm = QStringLiteral("fr_TransaksiAssetDokumen2");

}  // namespace

Tfr_TransaksiAssetDokumen2::Tfr_TransaksiAssetDokumen2(QWidget* parent)
    : Tfr_template(parent), MyQAssetDokument(MainConnection()), MyQLapKodeKantor(MainConnection()), MyQBPKB(MainConnection())
{
    setObjectName(kRegisterForm);
    setWindowTitle(QStringLiteral("Transaksi Aset Dokumen"));
    setSizeGripEnabled(true);
    MyQAssetDokument.setObjectName(QStringLiteral("MyQAssetDokument"));
    // Gives one row per document: a package with three documents fills three rows, and one without
    // documents still appears once, with empty document fields. The print flag is joined by the
    // setting that fits the present status: MASUK and WAITING look for ASSET_IN, KELUAR for
    // ASSET_OUT, and the rest, such as PINJAM, for ASSET_TEMP_OUT. A receipt printed at intake
    // therefore does not count once the package is lent. For a lent package the name column shows
    // the header's name followed by the customer's name from the MASUK history.
    MyQAssetDokument.setSql(
        QStringLiteral(
            "SELECT jaminan_dokument.agunan_id, %2 AS deskripsi_ringkas_jaminan, flg_cetak.nomor AS nomor_cetak, "
            "jaminan_header.id, LEFT(jaminan_header.nomor, 10) AS nomor, LEFT(jaminan_header.no_reff, 10) AS no_reff, "
            "jaminan_header.tgl, IF(jaminan_header.`status` = 'PINJAM', CONCAT(jaminan_header.nama, ' (Nasabah a.n:', "
            "masuk.nama_nasabah, ')'), jaminan_header.nama) AS nama, LEFT(jaminan_header.alamat, 200) AS alamat, "
            "jaminan_header.kelurahan, jaminan_header.kecamatan, jaminan_header.kota, jaminan_header.propinsi, "
            "jaminan_header.kode_pos, jaminan_header.jenis_jaminan, jaminan_header.roda_kendaraan, jaminan_header.`status`, "
            "jaminan_header.kontrak_status, jaminan_header.ket, jaminan_header.no_rekening, jaminan_header.tgl_realisasi, "
            "jaminan_header.kode_kantor, jaminan_header.tgl_rencana_kembali, jaminan_header.jenis_pengurusan, "
            "jaminan_header.verifikasi, masuk.nama_nasabah, jaminan_dokument.kode_kantor_lokasi_jaminan, "
            "jaminan_dokument.lokasi_penyimpanan "
            "FROM %1.jaminan_header "
            "LEFT JOIN %1.flg_cetak ON flg_cetak.nomor = jaminan_header.nomor AND flg_cetak.setting = CASE WHEN "
            "jaminan_header.`status` IN ('MASUK', 'WAITING') THEN 'ASSET_IN' WHEN jaminan_header.`status` = 'KELUAR' THEN "
            "'ASSET_OUT' ELSE 'ASSET_TEMP_OUT' END "
            "LEFT JOIN (SELECT DISTINCT kode_kantor AS kd_kantor, nomor, no_reff, nama AS nama_nasabah FROM %1.jaminan_history "
            "WHERE `status` = 'MASUK') masuk ON masuk.kd_kantor = jaminan_header.kode_kantor AND masuk.no_reff = "
            "jaminan_header.no_reff "
            "LEFT JOIN (SELECT no_reff, agunan_id, jenis, no_shm, no_shgb, no_ajb, nama_pemilik_sertifikat, alamat_sertifikat, "
            "nomor_bpkb, nama_bpkb, alamat_bpkb, no_rangka, no_mesin, tahun, no_polisi, kode_kantor_lokasi_jaminan, "
            "lokasi_penyimpanan FROM %1.jaminan_dokument &WHERE2) jaminan_dokument ON jaminan_dokument.no_reff = "
            "jaminan_header.no_reff &WHERE &ORDER &LIMIT")
            .arg(DbAcc, rules::DocumentDescriptionSql(QStringLiteral("jaminan_dokument"), 450)));
    // The work area's name is preferred and the office name is used when it is empty: code 001
    // with an empty area and the name Utama reads "001 - Utama". FormCreate sets the WHERE part to
    // the offices this user may see.
    MyQLapKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', IF(nama_area_kerja = '', nama_kantor, "
                                           "nama_area_kerja)) AS deskripsi, nama_database FROM %1.app_kode_kantor &WHERE "
                                           "ORDER BY kode_kantor")
                                .arg(DbName));

    Edit1 = entryui::Edit(this, "Edit1", QStringLiteral("Masukan No. Agunan ID"));
    bt_search = entryui::Button(this, "bt_search", QStringLiteral("Search"));
    cb_kantor = entryui::Lookup(this, "cb_kantor", QStringLiteral("Area Kerja"));
    cb_kantor->setMinimumWidth(220);
    filter_status = entryui::Choice(this, "filter_status",
                                    {QStringLiteral("MASUK"), QStringLiteral("KELUAR"), QStringLiteral("PINJAM"),
                                     QStringLiteral("WAITING"), QStringLiteral("IN TRANSIT")},
                                    QStringLiteral("Status"));
    filter_jenis = entryui::Choice(this, "filter_jenis",
                                   {QStringLiteral("MOBIL"), QStringLiteral("MOTOR"), QStringLiteral("SERTIFIKAT"),
                                    QStringLiteral("EMAS"), QStringLiteral("LAIN")},
                                   QStringLiteral("Jenis"));
    // Only a starting value: FormActivate replaces it with the kind of the first package.
    filter_jenis->setCurrentText(QStringLiteral("SERTIFIKAT"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);
    top->addSpacing(12);
    top->addWidget(new QLabel(QStringLiteral("Area Kerja"), this));
    top->addWidget(cb_kantor);
    top->addWidget(new QLabel(QStringLiteral("Status"), this));
    top->addWidget(filter_status);
    top->addWidget(new QLabel(QStringLiteral("Jenis"), this));
    top->addWidget(filter_jenis);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQAssetDokument);
    DBGrid1->setColumns({{QStringLiteral("nomor"), QStringLiteral("Nomor")},
                         {QStringLiteral("agunan_id"), QStringLiteral("Agunan ID")},
                         {QStringLiteral("tgl"), QStringLiteral("Tanggal")},
                         {QStringLiteral("nama"), QStringLiteral("Nama")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("jenis_jaminan"), QStringLiteral("Jaminan")},
                         {QStringLiteral("status"), QStringLiteral("Status")},
                         {QStringLiteral("deskripsi_ringkas_jaminan"), QStringLiteral("Deskripsi Agunan")},
                         {QStringLiteral("lokasi_penyimpanan"), QStringLiteral("Lokasi Penyimpanan")}});
    DBGrid1->setToolTip(QStringLiteral("Info :\nHuruf Tebal : Belum dicetak\nBaris Warna Kuning / Lemon : Peminjaman sudah expired"));
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Replace);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    for (auto [column, width] : {std::pair{0, 90}, std::pair{1, 100}, std::pair{2, 85}, std::pair{3, 200}, std::pair{4, 220},
                                 std::pair{5, 85}, std::pair{6, 70}, std::pair{7, 360}, std::pair{8, 110}})
        DBGrid1->setColumnWidth(column, width);
    // A receipt of the current state not printed yet: bold. A lent package
    // past its planned return: yellow on the striped rows, lime elsewhere.
    DBGrid1->queryModel()->setRowBold([this](int row) {
        return MyQAssetDokument.value(row, MyQAssetDokument.fieldIndex(QStringLiteral("nomor_cetak"))).toString().isEmpty();
    });
    DBGrid1->queryModel()->setRowColors([this](int row) -> std::optional<zgrid::QueryModel::RowColors> {
        const QVariant status = MyQAssetDokument.value(row, MyQAssetDokument.fieldIndex(QStringLiteral("status")));
        const QDate due = MyQAssetDokument.value(row, MyQAssetDokument.fieldIndex(QStringLiteral("tgl_rencana_kembali"))).toDate();
        // The planned return must lie before the system date: on 10 March a package due on the 9th
        // is coloured and one due on the 10th is not. A missing date gives no colour.
        if (status.toString().trimmed() != u"PINJAM" || !due.isValid() || !(due < SystemDate))
            return std::nullopt;
        const bool striped = DBGrid1->look().striped(row);
        return zgrid::QueryModel::RowColors{striped ? QColor(Qt::yellow) : QColor(0x00, 0xff, 0x00), QColor(Qt::black)};
    });

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* caption, const char* hint = nullptr) {
        QPushButton* b = entryui::Button(this, name, QString::fromLatin1(caption));
        // In a dialog, an auto-default button can be pressed by the Enter key. Switching that off
        // keeps Enter in the search box from also starting one of these actions.
        b->setAutoDefault(false);
        if (hint)
            b->setToolTip(QString::fromLatin1(hint));
        buttons->addWidget(b);
        return b;
    };
    bt_refresh = button("bt_refresh", "Refresh", "Refresh");
    bt_history = button("bt_history", "History", "History");
    bt_fix = button("bt_fix", "Fix", "Fix Duble No Reff");
    buttons->addStretch(1);
    bt_duedate_peminjaman = button("bt_duedate_peminjaman", "DueDate", "DueDate Peminjaman");
    bt_keluar = button("bt_keluar", "Penyerahan");
    bt_pinjam = button("bt_pinjam", "Peminjaman");
    bt_kembali = button("bt_kembali", "Pengembalian");
    bt_insert = button("bt_insert", "&Insert");
    bt_edit = button("bt_edit", "&Edit");
    bt_delete = button("bt_delete", "&Delete");
    bt_print = button("bt_print", "&Print");
    bt_close = button("bt_close", "&Close");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(1300, 620);

    // Must exist before FormCreate runs, since that sets its page size. The callback lets the
    // pager open the query with the form's own error message.
    pager_ = new GridPager(DBGrid1, MyQAssetDokument, offset_, [this] { return reopen(); });
    connect(bt_search, &QPushButton::clicked, this, &Tfr_TransaksiAssetDokumen2::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_TransaksiAssetDokumen2::bt_searchClick);
    // The activated signal comes only from a choice made by the user, so setting a filter from
    // code, as FormActivate and FormCreate do, does not start a search.
    connect(filter_status, &QComboBox::activated, this, &Tfr_TransaksiAssetDokumen2::bt_searchClick);
    connect(filter_jenis, &QComboBox::activated, this, &Tfr_TransaksiAssetDokumen2::bt_searchClick);
    connect(cb_kantor, &QComboBox::activated, this, &Tfr_TransaksiAssetDokumen2::bt_searchClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_TransaksiAssetDokumen2::bt_refreshClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_TransaksiAssetDokumen2::bt_closeClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_TransaksiAssetDokumen2::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_TransaksiAssetDokumen2::bt_editClick);
    connect(bt_pinjam, &QPushButton::clicked, this, &Tfr_TransaksiAssetDokumen2::bt_pinjamClick);
    connect(bt_kembali, &QPushButton::clicked, this, &Tfr_TransaksiAssetDokumen2::bt_kembaliClick);
    connect(bt_keluar, &QPushButton::clicked, this, &Tfr_TransaksiAssetDokumen2::bt_keluarClick);
    connect(bt_duedate_peminjaman, &QPushButton::clicked, this, &Tfr_TransaksiAssetDokumen2::bt_duedate_peminjamanClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_TransaksiAssetDokumen2::bt_deleteClick);
    connect(bt_history, &QPushButton::clicked, this, &Tfr_TransaksiAssetDokumen2::bt_historyClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_TransaksiAssetDokumen2::bt_printClick);
    connect(bt_fix, &QPushButton::clicked, this, &Tfr_TransaksiAssetDokumen2::bt_fixClick);
    auto* D1 = new QAction(QStringLiteral("Deskripsi Agunan"), DBGrid1);
    D1->setObjectName(QStringLiteral("D1"));
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid1->addAction(D1);
    connect(D1, &QAction::triggered, this, &Tfr_TransaksiAssetDokumen2::D1Click);
    // A double click stands for the edit button and is ignored while that button is disabled.
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, [this] {
        if (bt_edit->isEnabled())
            bt_editClick();
    });
    // Keeps the chosen order for later: bt_searchClick writes it into the query again, and
    // FormActivate derives the first package from it.
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, [this](int, const QString& order) { sortText_ = order; });
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    // Called last because it works on the grid, the office list and the pager made above.
    FormCreate();
    fr_TransaksiAssetDokumen2 = this;
}

// Covers a dialog destroyed without having been finished. After done() the table names are already
// empty, so nothing is left to drop. The global pointer is cleared only if it still points here,
// as a newer window may have taken it over.
Tfr_TransaksiAssetDokumen2::~Tfr_TransaksiAssetDokumen2()
{
    dropWorkTables();
    if (fr_TransaksiAssetDokumen2 == this)
        fr_TransaksiAssetDokumen2 = nullptr;
}

// Prepares everything a search needs. If the connection is down it returns early with created_
// still false, which keeps FormActivate, bt_searchClick and bt_refreshClick from touching the
// database.
void Tfr_TransaksiAssetDokumen2::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGrid1)
        return;  // the base constructor's run, before the controls exist
    ApplySessionLook(DBGrid1);
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // The offices a user may keep: every office for administrators and the
    // head office's groups, the offices of his work area, else his branch's.
    QString where;
    if (IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT")))
        where.clear();
    else if (!LoginKodeArea.trimmed().isEmpty())
        where = QStringLiteral("WHERE kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor where kode_area=%2)")
                    .arg(DbName, QuotedStr(LoginKodeArea.trimmed()));
    else
        where = QStringLiteral("WHERE kode_cabang=%1").arg(QuotedStr(LoginKodeCabang));
    MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"), where);
    try {
        entryui::FillLookup(cb_kantor, MyQLapKodeKantor);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    entryui::SelectKey(cb_kantor, LoginKodeKantor);
    // Held without the words ORDER BY, which are added where the macro is set. FormActivate tests
    // how this text begins and puts it into its own statement, so the table prefix matters.
    sortText_ = QStringLiteral("jaminan_header.nomor DESC");
    offset_ = 0;
    pager_->pageSize = MaxLimitRows();
    DBGrid1->setOrderText(sortText_);
    DBGrid1->setSortColumn(0);
    MyQAssetDokument.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + sortText_);
    MyQAssetDokument.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
    bt_fix->setVisible(IsAdminUser(LoginUser));
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->objectName().startsWith(QStringLiteral("bt_")) && b != bt_search)
            b->setEnabled(true);
    createWorkTables();
    // Set last, as the sign that offices, sorting, paging and the attempt to create the working
    // tables are behind us.
    created_ = true;
}

// The return value is not needed here: a failure has already been shown, and a table that was not
// made keeps an empty name, which dropWorkTables passes on as nothing to drop.
void Tfr_TransaksiAssetDokumen2::createWorkTables()
{
    collateral::WorkingTables w;
    collateral::CreateWorkingTables(w);
    TableTempAD = w.documents;
    TableTempADSLIK = w.slik;
    TableTempADAPOLO = w.apolo;
}

// The names are cleared in the members as well, because w is only a local copy. Both done() and
// the destructor come here, and the second call then finds three empty names.
void Tfr_TransaksiAssetDokumen2::dropWorkTables()
{
    collateral::WorkingTables w{TableTempAD, TableTempADSLIK, TableTempADAPOLO};
    collateral::DropWorkingTables(w);
    TableTempAD.clear();
    TableTempADSLIK.clear();
    TableTempADAPOLO.clear();
}

// QDialog leads both accept() and reject() through here, so the tables are dropped and the list is
// closed whichever way the user leaves.
void Tfr_TransaksiAssetDokumen2::done(int result)
{
    dropWorkTables();
    MyQAssetDokument.close();
    Tfr_template::done(result);
}

// Turns the register into a list for looking only. The flag is needed besides the caption, because
// bt_searchClick sets that caption on each search and would otherwise put "&Edit" back.
void Tfr_TransaksiAssetDokumen2::setViewMode()
{
    viewMode_ = true;
    for (QPushButton* b : {bt_insert, bt_delete, bt_print, bt_history, bt_keluar, bt_pinjam, bt_kembali, bt_duedate_peminjaman})
        b->hide();
    bt_edit->setText(QStringLiteral("&View"));
}

void Tfr_TransaksiAssetDokumen2::FormActivate()
{
    Tfr_template::FormActivate();
    if (!created_ || !MainConnectionUp())
        return;
    // The kind of the package that sorts first (by the header's own order
    // when the list is sorted by a column of its documents).
    const QString order = sortText_.startsWith(QStringLiteral("jaminan_header.")) ? sortText_
                                                                                 : QStringLiteral("jaminan_header.nomor DESC");
    try {
        // Takes the first package of the whole register in that order, with no condition on office
        // or status.
        const QString roda = GetSQLValue(QStringLiteral("select roda_kendaraan as hasil from %1.jaminan_header order by %2 limit 1")
                                             .arg(DbAcc, order));
        filter_jenis->setCurrentText(rules::KindOfFirstPackage(roda));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Called explicitly, since changing the filter from code starts no search. It also runs after
    // a failed lookup, with the kind that was selected before.
    bt_searchClick();
}

// Runs the query with the macros and bindings it holds at the moment. The result tells the pager
// whether the page could be read; the user has already seen the error by then.
bool Tfr_TransaksiAssetDokumen2::reopen()
{
    if (MyQAssetDokument.open())
        return true;
    ShowMsg(2, MyQAssetDokument.errorText());
    return false;
}

// Rebuilds the list's conditions from the controls. There are two modes: a search text looks
// through all statuses and kinds, an empty box applies both filters. The office limits the list in
// either mode.
void Tfr_TransaksiAssetDokumen2::bt_searchClick()
{
    if (!created_)
        return;
    // Packages in transit can only be viewed, so the six buttons that act on them are disabled and
    // the edit button becomes a view button. Choosing another status enables them again.
    const bool inTransit = filter_status->currentText() == u"IN TRANSIT";
    for (QPushButton* b : {bt_keluar, bt_pinjam, bt_kembali, bt_insert, bt_delete, bt_print})
        b->setEnabled(!inTransit);
    bt_edit->setText(inTransit || viewMode_ ? QStringLiteral("&View") : QStringLiteral("&Edit"));

    // The names bound differ by mode (cari and awal, or status with roda or jenis), so those of
    // the previous search are removed first.
    MyQAssetDokument.clearBindings();
    MyQAssetDokument.bindValue(QStringLiteral("kantor"), entryui::KeyOf(cb_kantor));
    QString where = QStringLiteral("WHERE jaminan_header.kode_kantor=:kantor");
    const QString text = Edit1->text().trimmed();
    if (!text.isEmpty()) {
        // The number or the name anywhere, the collateral id from its start.
        where += QStringLiteral(" and (jaminan_header.nomor LIKE :cari or jaminan_header.nama LIKE :cari or "
                                "jaminan_dokument.agunan_id LIKE :awal)");
        // For the text 0012 this binds %0012% here and 0012% on the next line.
        MyQAssetDokument.bindValue(QStringLiteral("cari"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
        MyQAssetDokument.bindValue(QStringLiteral("awal"), zgrid::likeLiteral(text) + u'%');
    } else {
        where += QStringLiteral(" and jaminan_header.`status`=:status");
        MyQAssetDokument.bindValue(QStringLiteral("status"), filter_status->currentText());
        // The result carries a wheel value, a collateral type or neither. The wheel value is tried
        // first and at most one condition is added; with neither, the status alone narrows the
        // office's list.
        const rules::KindFilter kind = rules::RegisterKindFilter(filter_jenis->currentText());
        if (kind.roda_kendaraan) {
            where += QStringLiteral(" and jaminan_header.roda_kendaraan=:roda");
            MyQAssetDokument.bindValue(QStringLiteral("roda"), *kind.roda_kendaraan);
        } else if (kind.jenis_jaminan) {
            where += QStringLiteral(" and jaminan_header.jenis_jaminan=:jenis");
            MyQAssetDokument.bindValue(QStringLiteral("jenis"), *kind.jenis_jaminan);
        }
    }
    // Both filters are greyed out while a search text is in force, because the statement ignores
    // them then. They come back with the next search on an empty box.
    filter_jenis->setEnabled(text.isEmpty());
    filter_status->setEnabled(text.isEmpty());
    MyQAssetDokument.setMacro(QStringLiteral("WHERE"), where);
    MyQAssetDokument.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + sortText_);
    // New conditions can shorten the list, so reading starts again at the first row instead of the
    // page shown before.
    pager_->load(0);
}

// Reads the same page again under the conditions of the last search. Text typed since then has no
// effect until a search is started.
void Tfr_TransaksiAssetDokumen2::bt_refreshClick()
{
    if (created_)
        reopen();
}
