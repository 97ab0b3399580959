/*
 * Lists the rows of tab_non_auto_debet with customer, loan and savings data, and adds, edits,
 * deletes and prints them. One query object feeds both the grid and the report, so the print
 * carries the filter and order on screen. open() rebuilds that query's conditions from the office
 * field, the consolidation box and the search text. Changes go through write(), which runs a
 * finished statement and then reloads. Edit and delete must call currentRow() first, because they
 * read their fields from the query's current record, not from the grid.
 */
#include "loan/rek_non_autodebet.h"

#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/OfficeField.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/entry_rek_non_autodebet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// %1 is filled once with the database name, while &WHERE and &ORDER are macros that open() sets on
// each run. The left joins keep a row whose customer, loan or savings account is missing, with
// nulls in those columns. An office condition tests k.kode_kantor, so a row without a loan shows
// only under "*". The loan balance is renamed so that it doesn't collide with the savings balance,
// which keeps the name saldo_akhir.
const QString kNonAutoDebetSql = QStringLiteral(
    "SELECT tnd.*, n.nama_nasabah, n.alamat, k.saldo_akhir AS pokok_saldo_akhir, k.norek_tabungan AS NOREK_TABUNGAN, "
    "t.saldo_akhir FROM %1.tab_non_auto_debet tnd LEFT JOIN %1.nasabah n ON n.nasabah_id = tnd.nasabah_id "
    "LEFT JOIN %1.kredit k ON k.no_rekening = tnd.no_rekening_kredit LEFT JOIN %1.tabung t ON t.no_rekening = k.norek_tabungan "
    "&WHERE &ORDER");

}  // namespace

Tfr_rek_non_autodebet::Tfr_rek_non_autodebet(QWidget* parent) : Tfr_template(parent), MyQRekNonDebet(MainConnection())
{
    setObjectName(QStringLiteral("fr_rek_non_autodebet"));
    setWindowTitle(QStringLiteral("Menu Daftar Rekening Non Auto Debet"));
    setSizeGripEnabled(true);
    MyQRekNonDebet.setObjectName(QStringLiteral("MyQRekNonDebet"));
    MyQRekNonDebet.setSql(kNonAutoDebetSql.arg(DbName));
    e_cari = new QLineEdit(this);
    e_cari->setObjectName(QStringLiteral("e_cari"));
    bt_cari = ScreenButton(this, "bt_cari", QStringLiteral("Cari"));
    kode_kantor = new QLineEdit(this);
    kode_kantor->setObjectName(QStringLiteral("kode_kantor"));
    kode_kantor->setMaximumWidth(70);
    bt_kode_kantor = ScreenButton(this, "bt_kode_kantor", QStringLiteral("..."));
    nm_kantor = new QLineEdit(this);
    nm_kantor->setObjectName(QStringLiteral("nm_kantor"));
    nm_kantor->setReadOnly(true);
    flg_konsolidasi = new QCheckBox(QStringLiteral("Konsolidasi Cabang/Kas"), this);
    flg_konsolidasi->setObjectName(QStringLiteral("flg_konsolidasi"));
    flg_konsolidasi->setToolTip(QStringLiteral("Jika Pusat Konsolidasi dengan Cabang, Jika Cabang Konsolidasi dengan Kas"));
    dbgrd1 = new zgrid::DataGrid(this);
    dbgrd1->setObjectName(QStringLiteral("dbgrd1"));
    dbgrd1->setQuery(&MyQRekNonDebet);
    dbgrd1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                        {QStringLiteral("no_rekening_kredit"), QStringLiteral("Rek Kredit")},
                        {QStringLiteral("nama_nasabah"), QStringLiteral("Nama")},
                        {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                        {QStringLiteral("tgl_add"), QStringLiteral("Tgl Add")},
                        {QStringLiteral("pokok_saldo_akhir"), QStringLiteral("Plafond"), zgrid::CellFormat::Amount},
                        {QStringLiteral("saldo_akhir"), QStringLiteral("Saldo Tab"), zgrid::CellFormat::Amount},
                        {QStringLiteral("tipe"), QStringLiteral("Tipe")},
                        {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                        {QStringLiteral("userid"), QStringLiteral("UserId")}});
    dbgrd1->setSearchBox(e_cari, zgrid::DataGrid::Typing::Replace);
    // Sorting is done by the query: open() copies the grid's order text into ORDER BY. This keeps
    // grid rows and query records in the same sequence, which currentRow() relies on.
    dbgrd1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    dbgrd1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplySessionLook(dbgrd1);
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Cetak"));
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_tambah = ScreenButton(this, "bt_tambah", QStringLiteral("Tambah"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_hapus = ScreenButton(this, "bt_hapus", QStringLiteral("Hapus"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    top->addWidget(kode_kantor);
    top->addWidget(bt_kode_kantor);
    top->addWidget(nm_kantor, 1);
    top->addWidget(flg_konsolidasi);
    top->addWidget(new QLabel(QStringLiteral("Cari"), this));
    top->addWidget(e_cari, 1);
    top->addWidget(bt_cari);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(dbgrd1, 1);
    layout->addLayout(ButtonRow({bt_cetak, bt_refresh, bt_tambah, bt_edit, bt_hapus, bt_keluar}));
    resize(1000, 520);

    connect(bt_cari, &QPushButton::clicked, this, &Tfr_rek_non_autodebet::bt_cariClick);
    // textEdited fires for typing only, not for setText(), so each keystroke runs the query again
    // while a change made by code doesn't.
    connect(e_cari, &QLineEdit::textEdited, this, &Tfr_rek_non_autodebet::bt_cariClick);
    connect(bt_kode_kantor, &QPushButton::clicked, this, &Tfr_rek_non_autodebet::bt_kode_kantorClick);
    // Leaving the field only refreshes the office name. A typed code reaches the list at the next
    // open(), for example through Refresh or a search.
    OnExit(kode_kantor, [this] { kode_kantorExit(); });
    connect(flg_konsolidasi, &QCheckBox::clicked, this, &Tfr_rek_non_autodebet::flg_konsolidasiClick);
    connect(dbgrd1, &zgrid::DataGrid::queryFailed, this, [](const QString& m) { ShowMsg(2, m); });
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_rek_non_autodebet::bt_refreshClick);
    connect(bt_tambah, &QPushButton::clicked, this, &Tfr_rek_non_autodebet::bt_tambahClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_rek_non_autodebet::bt_editClick);
    connect(bt_hapus, &QPushButton::clicked, this, &Tfr_rek_non_autodebet::bt_hapusClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_rek_non_autodebet::bt_cetakClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    // Must come last, as it uses the widgets and the query built above. Inside a constructor the
    // call resolves to this class's FormCreate(), even if a derived class overrides it.
    FormCreate();
}

void Tfr_rek_non_autodebet::FormCreate()
{
    Tfr_template::FormCreate();
    MyQRekNonDebet.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY id"));
    // open() builds ORDER BY from this text, so it has to be set before the first load. Sort
    // column 0 is the ID column of setColumns().
    dbgrd1->setOrderText(QStringLiteral("id"));
    dbgrd1->setSortColumn(0);
    kode_kantor->setText(LoginKodeKantor);
    // Called by hand, since setting the text from code isn't leaving the field and the name would
    // stay empty.
    kode_kantorExit();
    open();
}

void Tfr_rek_non_autodebet::kode_kantorExit() { ShowOfficeName(kode_kantor, nm_kantor); }

void Tfr_rek_non_autodebet::bt_kode_kantorClick()
{
    // The code is kept for comparison, so a pick that leaves the office as it was costs no reload.
    const QString before = kode_kantor->text();
    PickTransactionOffice(this, kode_kantor, nm_kantor, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"));
    if (kode_kantor->text() != before)
        open();
}

void Tfr_rek_non_autodebet::flg_konsolidasiClick() { open(); }

void Tfr_rek_non_autodebet::bt_cariClick() { open(); }

void Tfr_rek_non_autodebet::bt_refreshClick() { open(); }

void Tfr_rek_non_autodebet::open()
{
    // The office filter and the search, their values bound; the typed text
    // stands for itself (LIKE's wildcards escaped).
    QStringList conditions;
    // The set of placeholders differs from run to run: "*" has no :kantor and an empty search has
    // no :cari1 or :cari2. Values of the previous run must not stay bound.
    MyQRekNonDebet.clearBindings();
    const QString office = kode_kantor->text().trimmed();
    // Only "*" lifts the office filter. An empty field is still bound as an office code and
    // matches just the loans whose code is empty.
    if (office != u"*") {
        // Ticked, the subquery yields the offices whose kode_cabang equals the typed code; the
        // typed office itself is among them only if its own row carries that kode_cabang. The
        // database name is filled in here because the constructor's arg() ran on the base text
        // alone.
        conditions << (flg_konsolidasi->isChecked()
                           ? QStringLiteral("k.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang=:kantor)").arg(DbName)
                           : QStringLiteral("k.kode_kantor=:kantor"));
        MyQRekNonDebet.bindValue(QStringLiteral(":kantor"), office);
    }
    const QString text = e_cari->text().trimmed();
    if (!text.isEmpty()) {
        // The brackets keep the office condition in force for both alternatives; without them, AND
        // would bind to the first LIKE only and a name match would bring in other offices. The
        // pattern matches anywhere in the text: "budi" is bound as "%budi%".
        conditions << QStringLiteral("(tnd.no_rekening_kredit LIKE :cari1 OR n.nama_nasabah LIKE :cari2)");
        const QString pattern = u'%' + zgrid::likeLiteral(text) + u'%';
        MyQRekNonDebet.bindValue(QStringLiteral(":cari1"), pattern);
        MyQRekNonDebet.bindValue(QStringLiteral(":cari2"), pattern);
    }
    // Office "01" with a search gives "WHERE k.kode_kantor=:kantor AND (... OR ...)". With "*" and
    // no search the macro is empty and the whole table is listed.
    MyQRekNonDebet.setMacro(QStringLiteral("WHERE"),
                            conditions.isEmpty() ? QString() : QStringLiteral("WHERE ") + conditions.join(QStringLiteral(" AND ")));
    // ORDER BY needs a column, so an empty order text falls back to id.
    const QString order = dbgrd1->orderText().isEmpty() ? QStringLiteral("id") : dbgrd1->orderText();
    MyQRekNonDebet.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + order);
    if (!MyQRekNonDebet.open())
        ShowMsg(2, MyQRekNonDebet.errorText());
}

// Moves the query to the record of the selected grid row and returns true. Returns false, leaving
// the query where it was, when it isn't open, has no rows or nothing is selected.
bool Tfr_rek_non_autodebet::currentRow()
{
    if (!MyQRekNonDebet.isActive() || MyQRekNonDebet.isEmpty() || dbgrd1->currentRow() < 0)
        return false;
    MyQRekNonDebet.setRecNo(dbgrd1->currentRow());
    return true;
}

// The statement arrives as finished text with nothing bound, so callers have to quote each value
// themselves.
void Tfr_rek_non_autodebet::write(const QString& statement, const QString& failure)
{
    // A refused change is said, not only logged: the list would otherwise
    // look as if it had been made.
    if (!RunSQL(statement))
        ShowMsg(2, failure);
    // Reloads after a failure too, so the grid shows what the server holds.
    open();
}

// Writes nothing unless the dialog is accepted. The dialog lives on the stack, so its fields are
// read before this method returns.
void Tfr_rek_non_autodebet::bt_tambahClick()
{
    Tfr_entry_rek_non_autodebet d(this);
    d.setTag(0);
    if (ExecModal(d) != QDialog::Accepted)
        return;
    // All eight values go into one arg() call, which replaces the markers in a single pass: a note
    // containing "%2" is stored as typed. Chained calls would expand it.
    write(QStringLiteral("insert into %1.tab_non_auto_debet (no_rekening_kredit,nasabah_id,tgl_add,tipe,keterangan, "
                         "userid,OTORISASI) value(%2,%3,%4,%5,%6,%7,%8)")
              .arg(DbName, QuotedStr(d.e_rek_kredit->text().trimmed()), QuotedStr(d.e_nasabah_id->text().trimmed()),
                   SqlDate(d.dtp_tanggal->date()), QuotedStr(d.cb_tipe->currentText()), QuotedStr(d.note()),
                   QuotedStr(LoginUserId), QuotedStr(NonAutoDebetApproverId)),
          QStringLiteral("Maaf, Data Gagal tersimpan...!"));
}

// Fills the dialog from the selected row, but saves only the note, the type and the approver id.
// The account, customer and date are there to be seen; the update leaves them alone.
void Tfr_rek_non_autodebet::bt_editClick()
{
    if (!currentRow()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data...!"));
        return;
    }
    // Taken before the dialog opens, so the update hits the row chosen here wherever the query
    // stands afterwards.
    const QString id = MyQRekNonDebet.text(QStringLiteral("id"));
    Tfr_entry_rek_non_autodebet d(this);
    d.e_rek_kredit->setText(MyQRekNonDebet.text(QStringLiteral("no_rekening_kredit")));
    d.e_rek_tab->setText(MyQRekNonDebet.text(QStringLiteral("NOREK_TABUNGAN")));
    d.e_nasabah_id->setText(MyQRekNonDebet.text(QStringLiteral("nasabah_id")));
    d.e_nama->setText(MyQRekNonDebet.text(QStringLiteral("nama_nasabah")));
    d.e_alamat->setText(MyQRekNonDebet.text(QStringLiteral("alamat")));
    d.dtp_tanggal->setDate(MyQRekNonDebet.date(QStringLiteral("tgl_add")));
    d.sMemo_Keterangan->setPlainText(MyQRekNonDebet.text(QStringLiteral("keterangan")));
    // findText() gives -1 for a stored type that isn't in the box; the first entry is then
    // selected.
    const int tipe = d.cb_tipe->findText(MyQRekNonDebet.text(QStringLiteral("tipe")));
    d.cb_tipe->setCurrentIndex(tipe < 0 ? 0 : tipe);
    // The row stays tied to its loan, so searching for another one is switched off.
    d.bt_cari->setEnabled(false);
    d.setTag(0);
    if (ExecModal(d) != QDialog::Accepted)
        return;
    write(QStringLiteral("update %1.tab_non_auto_debet set OTORISASI=%2,keterangan=%3,tipe=%4 where id=%5")
              .arg(DbName, QuotedStr(NonAutoDebetApproverId), QuotedStr(d.note()), QuotedStr(d.cb_tipe->currentText()),
                   QuotedStr(id)),
          QStringLiteral("Maaf, Data Gagal terupdate...!"));
}

// Three gates in order: a selected row, the user's confirmation, then the approval, which is shown
// the row's details. Failing any of them leaves the table untouched.
void Tfr_rek_non_autodebet::bt_hapusClick()
{
    if (!currentRow()) {
        ShowMsg(2, QStringLiteral("Tidak terdapat data untuk dihapus !"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Yakin data rekening non auto debet dihapus?")))
        return;
    const QString id = MyQRekNonDebet.text(QStringLiteral("id"));
    if (!ApproveNonAutoDebet(this, QStringLiteral("Proses Hapus Rekening non auto debet"),
                             QStringLiteral("Proses Hapus Rekening non Auto Debet"),
                             MyQRekNonDebet.text(QStringLiteral("no_rekening_kredit")),
                             MyQRekNonDebet.text(QStringLiteral("nama_nasabah")), MyQRekNonDebet.text(QStringLiteral("tipe")),
                             MyQRekNonDebet.text(QStringLiteral("keterangan"))))
        return;
    write(QStringLiteral("delete from %1.tab_non_auto_debet where id=%2").arg(DbName, QuotedStr(id)),
          QStringLiteral("Maaf, Terjadi Kesalahan/Error, data tidak dapat dihapus...!"));
}

// Hands the live query to the report, so no second select is run for the rows. The preview gets
// its pointer to the same query only once the report has run.
void Tfr_rek_non_autodebet::bt_cetakClick()
{
    // Report and database errors are caught here and shown, since an exception must not leave a
    // slot into Qt's event loop.
    try {
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("RVRekNonAutoDebet.zrpt"));
        engine.setParameter(QStringLiteral("NamaPT"), GetSQLValue(QStringLiteral("SELECT nama as hasil from %1.setup limit 1").arg(DbName)));
        engine.setParameter(QStringLiteral("AlamatPT1"),
                            GetSQLValue(QStringLiteral("SELECT concat(alamat, \" \", kota, \" Telp.\", telp, \" Fax.\",fax) as hasil "
                                                       "from %1.setup limit 1")
                                            .arg(DbName)));
        engine.setParameter(QStringLiteral("Tgl"), QStringLiteral("Per ") + LongDateId(SystemDate));
        engine.setParameter(QStringLiteral("User"), LoginUser);
        engine.addDataset(QStringLiteral("nonautodebet"), MyQRekNonDebet);
        auto* preview = Tfr_FormPreview::Obtain(false);
        preview->setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
        if (preview->RunReport(engine)) {
            preview->MyQTempExport2 = &MyQRekNonDebet;
            preview->ShowModalPreview();
        }
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}
