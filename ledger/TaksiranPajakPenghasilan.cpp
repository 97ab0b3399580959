/*
 * Shows the estimated income tax of the business month, as one row per office share beside a
 * column of master figures, and starts its recalculation and its journals. bt_refreshClick loads
 * both queries for the last day of that month, and the other actions work on the rows so loaded.
 * The calculation is done by stored procedures in the database; the form calls them and reads the
 * list again. Posting goes through a permission check and an approval, after which queuePosting
 * writes a job for the database instead of posting directly.
 */
#include "ledger/TaksiranPajakPenghasilan.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "ledger/PreparedPostings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

// Passed to the preview and to the permission check, so that both work on the same module.
const QString kTaxModule = QStringLiteral("PTP");

// One line of the vertical grid: the column it reads from the master table, its caption and how
// its value is formatted.
struct MasterRow {
    const char* column;
    const char* caption;
    int decimals;  // -1: a date
};
// The single source for the select list, the row captions and the cell values. The position in
// this array is the grid's row number, so an entry added here appears in all three without further
// changes.
const MasterRow kMasterRows[] = {
    {"tgl_laporan", "Tanggal", -1},
    {"total_lr_konsol", "Konsol", 2},
    {"total_laba_konsol", "Total Laba Konsol", 2},
    {"total_rugi_konsol", "Total Rugi Konsol", 2},
    {"tarif_taksiran_pajak", "Tarif Taksiran Pajak", 0},
    {"total_taksiran_bln_lalu_konsol", "Taksiran Pajak Bulan Sebelumnya (Tahun yang sama)", 2},
    {"total_taksiran_bln_ini_konsol", "Taksiran Pajak Bulan Ini (Tahun yang sama)", 2},
    {"taksiran_pajak_bln_ini", "Pembentukan Taksiran Bulan Ini", 2},
};

}  // namespace

Tfr_TaksiranPajakPenghasilan::Tfr_TaksiranPajakPenghasilan(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_TaksiranPajakPenghasilan"));
    setWindowTitle(QStringLiteral("Taksiran Pajak Penghasilan"));
    setSizeGripEnabled(true);

    MyQTPP.setConnection(MainConnection());
    // The number %1 stands twice and one arg call fills both places. The inner join drops a share
    // whose office is missing from the office table.
    MyQTPP.setSql(QStringLiteral("SELECT tp.*, ak.`nama_kantor` FROM %1.`taksiran_pajak` tp INNER JOIN %1.`app_kode_kantor` ak "
                                 "ON ak.`kode_kantor`=tp.`kode_kantor` &WHERE &ORDERBY")
                      .arg(DbName));
    // The order is fixed here, while the WHERE macro is set by bt_refreshClick; the list therefore
    // has to be opened through a refresh first.
    MyQTPP.setMacro(QStringLiteral("ORDERBY"), QStringLiteral("ORDER BY tp.kode_kantor ASC"));
    MyQmasterpajak.setConnection(MainConnection());
    QStringList columns;
    for (const MasterRow& r : kMasterRows)
        columns << QString::fromLatin1(r.column);
    // The vertical grid has room for one record, hence the limit of one row.
    MyQmasterpajak.setSql(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + DbName
                          + QStringLiteral(".master_taksiran_pajak &WHERE &ORDERBY LIMIT 1"));

    DBGridEh1 = new zgrid::DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setQuery(&MyQTPP);
    DBGridEh1->setColumns({{QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
                           {QStringLiteral("nama_kantor"), QStringLiteral("Nama Kantor")},
                           {QStringLiteral("saldo_lr_b4_pajak_bln_ini"), QStringLiteral("Saldo Laba Sebelum Pajak"),
                            zgrid::CellFormat::Amount},
                           {QStringLiteral("porsi_taksiran_pajak_persen"), QStringLiteral("Porsi Taksiran Pajak"),
                            zgrid::CellFormat::Amount},
                           {QStringLiteral("taksiran_pajak"), QStringLiteral("Pembagian Taksiran Pajak"), zgrid::CellFormat::Amount},
                           {QStringLiteral("last_update"), QStringLiteral("Last Update"), zgrid::CellFormat::DateTime}});
    DBGridEh1->setLook(SessionGridLook());
    DBGridEh1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    DBVertGridEh1 = new QTableWidget(int(std::size(kMasterRows)), 1, this);
    DBVertGridEh1->setObjectName(QStringLiteral("DBVertGridEh1"));
    DBVertGridEh1->horizontalHeader()->hide();
    DBVertGridEh1->horizontalHeader()->setStretchLastSection(true);
    DBVertGridEh1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBVertGridEh1->setFixedWidth(520);
    for (int i = 0; i < int(std::size(kMasterRows)); ++i)
        DBVertGridEh1->setVerticalHeaderItem(i, new QTableWidgetItem(QString::fromLatin1(kMasterRows[i].caption)));

    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_previewjurnal = ScreenButton(this, "bt_previewjurnal", QStringLiteral("Preview Jurnal"));
    bt_postingjurnal = ScreenButton(this, "bt_postingjurnal", QStringLiteral("Posting Jurnal"));
    bt_prosesTPP = ScreenButton(this, "bt_prosesTPP", QStringLiteral("Proses ALL Taksiran Pajak"));
    bt_prosesjurnal = ScreenButton(this, "bt_prosesjurnal", QStringLiteral("Proses All Jurnal"));
    bt_hitungTPP = ScreenButton(this, "bt_hitungTPP", QStringLiteral("Hitung Taksiran Pajak"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    auto* grids = new QHBoxLayout;
    grids->addWidget(DBGridEh1, 1);
    grids->addWidget(DBVertGridEh1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grids, 1);
    layout->addLayout(ButtonRow({bt_refresh, bt_previewjurnal, bt_postingjurnal, bt_prosesTPP, bt_prosesjurnal, bt_hitungTPP,
                                 bt_close}));
    resize(1250, 560);

    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_TaksiranPajakPenghasilan::bt_refreshClick);
    connect(bt_previewjurnal, &QPushButton::clicked, this, &Tfr_TaksiranPajakPenghasilan::bt_previewjurnalClick);
    connect(bt_postingjurnal, &QPushButton::clicked, this, &Tfr_TaksiranPajakPenghasilan::bt_postingjurnalClick);
    connect(bt_prosesTPP, &QPushButton::clicked, this, &Tfr_TaksiranPajakPenghasilan::bt_prosesTPPClick);
    connect(bt_prosesjurnal, &QPushButton::clicked, this, &Tfr_TaksiranPajakPenghasilan::bt_prosesjurnalClick);
    connect(bt_hitungTPP, &QPushButton::clicked, this, &Tfr_TaksiranPajakPenghasilan::bt_hitungTPPClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

// The last day of the business month, whatever the day of the business date: 10/02/2024 gives
// 29/02/2024. Both the loading and the recalculation use it, so they address the same report.
QDate Tfr_TaksiranPajakPenghasilan::ReportDate() const
{
    return QDate(SystemDate.year(), SystemDate.month(), SystemDate.daysInMonth());
}

void Tfr_TaksiranPajakPenghasilan::bt_refreshClick()
{
    // Both queries get the same condition, so the office shares and the master figures belong to
    // the same report date.
    const QString where = QStringLiteral("WHERE tgl_laporan=") + SqlDate(ReportDate());
    MyQTPP.setMacro(QStringLiteral("WHERE"), where);
    MyQmasterpajak.setMacro(QStringLiteral("WHERE"), where);
    if (!MyQTPP.open())
        ShowMsg(2, MyQTPP.errorText());
    // Opened even if the list failed; each query reports its own error.
    if (!MyQmasterpajak.open())
        ShowMsg(2, MyQmasterpajak.errorText());
    showMaster();
}

// Rebuilds the whole column from the current master record. Without an open, non-empty query each
// cell is set to an empty text, so figures of an earlier load do not remain on show.
void Tfr_TaksiranPajakPenghasilan::showMaster()
{
    for (int i = 0; i < int(std::size(kMasterRows)); ++i) {
        QString text;
        if (MyQmasterpajak.isActive() && !MyQmasterpajak.isEmpty()) {
            const QString column = QString::fromLatin1(kMasterRows[i].column);
            // Negative decimals select the date format; otherwise the number is the count of
            // decimals shown, 0 for the tax rate and 2 for the amounts.
            text = kMasterRows[i].decimals < 0 ? MyQmasterpajak.date(column).toString(QStringLiteral("dd/MM/yyyy"))
                                               : MyQmasterpajak.amount(column).toDisplay(kMasterRows[i].decimals);
        }
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the item and deletes the one it replaces, so repeated
        // refreshes do not pile up items.
        DBVertGridEh1->setItem(i, 0, item);
    }
}

// Recalculates the office of the current row for the report date, then reads the list again to
// show the new share.
void Tfr_TaksiranPajakPenghasilan::bt_hitungTPPClick()
{
    // An empty list names no office to recompute.
    if (!MyQTPP.isActive() || MyQTPP.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Apakah Anda Ingin Memproses Ulang Taksiran Pajak ") + MyQTPP.text(QStringLiteral("nama_kantor"))
                        + QStringLiteral(" ?")))
        return;
    // A failed call returns before the success message and leaves the list as it was loaded.
    try {
        RunSQLNoLog(QStringLiteral("CALL %1.sp_proses_taksiran_pajak_kantor(%2,%3);")
                        .arg(DbName, QuotedStr(MyQTPP.text(QStringLiteral("kode_kantor"))), SqlDate(ReportDate())));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, QStringLiteral("Maaf, Terjadi Kesalahan/Error...! ") + e.message());
        return;
    }
    ShowMsg(1, QStringLiteral("Proses Ulang Taksiran Pajak telah selesai...!!!"));
    if (!MyQTPP.open())
        ShowMsg(2, MyQTPP.errorText());
}

// Recalculates all offices. Unlike the single-office action it needs no loaded list, because the
// report date is its only input.
void Tfr_TaksiranPajakPenghasilan::bt_prosesTPPClick()
{
    if (!ShowMsg(3, QStringLiteral("Apakah Anda Ingin Memproses Ulang Taksiran Pajak Semua Kantor ?")))
        return;
    try {
        RunSQLNoLog(QStringLiteral("CALL %1.sp_proses_taksiran_pajak(%2);").arg(DbName, SqlDate(ReportDate())));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, QStringLiteral("Maaf, Terjadi Kesalahan/Error...! ") + e.message());
        return;
    }
    ShowMsg(1, QStringLiteral("Proses Ulang Taksiran Pajak Semua Kantor telah selesai...!!!"));
    // Before the first refresh the WHERE macro has not been set, so the full refresh is needed;
    // afterwards opening the list again is enough.
    if (!MyQTPP.isActive())
        bt_refreshClick();
    else if (!MyQTPP.open())
        ShowMsg(2, MyQTPP.errorText());
}

// Needs a current row, whose id names the share to preview.
void Tfr_TaksiranPajakPenghasilan::bt_previewjurnalClick()
{
    if (!MyQTPP.isActive() || MyQTPP.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    ledger::PreviewModuleJournal(this, kTaxModule, MyQTPP.text(QStringLiteral("id")));
}

// Stores the posting call as text in the job table. For id 57 the text is CALL
// `sp_posting_jurnal_PTP`("PTP",57). True means that the job row was written; on false the reason
// has already been shown, so callers simply stop.
bool Tfr_TaksiranPajakPenghasilan::queuePosting(const QString& id)
{
    try {
        RunSQLNoLog(QStringLiteral("INSERT INTO %1.`sys_jobtodo` SET `modul`='OPJ',    `job_todo`=%2,    `created`=NOW()")
                        .arg(DbName, QuotedStr(QStringLiteral("CALL `sp_posting_jurnal_PTP`(\"PTP\",") + id + u')')));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, QStringLiteral("Proses posting gagal...! ") + e.message());
        return false;
    }
    return true;
}

void Tfr_TaksiranPajakPenghasilan::bt_postingjurnalClick()
{
    // A reference, not a copy: reopening q at the end reloads the list that the grid shows.
    zdb::SqlQuery& q = MyQTPP;
    if (!q.isActive() || q.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    // Checked before the approval, so that nobody is asked to approve a row that may not be
    // posted.
    if (!ledger::MayPostRows(kTaxModule, {{q.text(QStringLiteral("id")), q.date(QStringLiteral("tgl_laporan"))}}, SystemDate))
        return;
    // Each entry has the form label=value and describes the share to the person who approves it.
    const QStringList text{QStringLiteral("Transaksi=Posting Jurnal Pembagian Taksiran Pajak"),
                           QStringLiteral("Tanggal Transaksi=") + LongDateId(q.date(QStringLiteral("tgl_laporan"))),
                           QStringLiteral("Kode Kantor=") + q.text(QStringLiteral("kode_kantor")),
                           QStringLiteral("Nama Kantor=") + q.text(QStringLiteral("nama_kantor")),
                           QStringLiteral("Laba Sebelum Pajak=") + q.amount(QStringLiteral("saldo_lr_b4_pajak_bln_ini")).toDisplay(2),
                           QStringLiteral("Porsi Taksiran Pajak=") + q.amount(QStringLiteral("porsi_taksiran_pajak_persen")).toDisplay(2),
                           QStringLiteral("Pembagian Taksiran Pajak=") + q.amount(QStringLiteral("taksiran_pajak")).toDisplay(2),
                           QStringLiteral("Nama User=") + LoginUser.toUpper()};
    if (!ledger::ApproveReposting(this, QStringLiteral("Posting Jurnal Taksiran Pajak ") + q.text(QStringLiteral("nama_kantor")), text))
        return;
    // Reached after both the check and the approval have passed; a refusal in either leaves the
    // job table unchanged.
    if (!queuePosting(q.text(QStringLiteral("id"))))
        return;
    ShowMsg(1, QStringLiteral("Proses berhasil memposting..."));
    if (!q.open())
        ShowMsg(2, q.errorText());
}

void Tfr_TaksiranPajakPenghasilan::bt_prosesjurnalClick()
{
    zdb::SqlQuery& q = MyQTPP;
    if (!q.isActive() || q.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Apakah Anda Ingin Memproses Jurnal Pembagian Taksiran Pajak Semua Kantor ?")))
        return;
    // Every listed share must be of the business month and not cancelled,
    // and the whole lot is approved once.
    std::vector<ledger::PreparedRow> rows;
    // Reads the rows by index and keeps their ids and dates. The check, the office count in the
    // approval and the queueing below all use this one copy, so what is queued is what was
    // approved.
    for (int r = 0; r < q.rowCount(); ++r)
        rows.push_back({q.value(r, q.fieldIndex(QStringLiteral("id"))).toString(),
                        q.value(r, q.fieldIndex(QStringLiteral("tgl_laporan"))).toDate()});
    // The rows go in together with one answer for the lot, so a refusal stops the run before a
    // single job is written.
    if (!ledger::MayPostRows(kTaxModule, rows, SystemDate))
        return;
    const QStringList text{QStringLiteral("Transaksi=Posting Jurnal Pembagian Taksiran Pajak Semua Kantor"),
                           QStringLiteral("Tanggal Transaksi=") + LongDateId(ReportDate()),
                           QStringLiteral("Jumlah Kantor=") + QString::number(rows.size()),
                           QStringLiteral("Nama User=") + LoginUser.toUpper()};
    if (!ledger::ApproveReposting(this, QStringLiteral("Posting Jurnal Taksiran Pajak Semua Kantor"), text))
        return;
    // Writes one job per share, in the order of the list. It ends at the first failure, so the
    // closing message appears only when each id has been queued.
    for (const ledger::PreparedRow& r : rows)
        if (!queuePosting(r.id))
            return;
    ShowMsg(1, QStringLiteral("Proses Jurnal Pembagian Taksiran Pajak Semua Kantor telah selesai...!!!"));
}
