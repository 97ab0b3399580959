/*
 * Builds a dialog around one query, MyQBrowseTabungan, which feeds the grid and is read directly
 * by the button handlers. The constructor writes the statement with open macros, FormCreate fills
 * the dates and offices, and bt_refreshClick sets the WHERE macro and opens the query. Preview and
 * posting work on the rows the open query holds, so both stop with a message until a refresh has
 * brought some. Preview takes the current record alone; posting takes the grid's selection, calls
 * the stored procedure once per record and then refreshes the list.
 */
#include "ledger/BrowseTransaksiJurnalGaji.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "ledger/PreparedPostings.h"
#include "ledger/rules/PayrollRules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

// Module code handed to the preview and to the row check. The CALL in bt_posting_jurnalClick
// spells the same code out in its own text, so a change here has to be made there too.
const QString kPayrollModule = QStringLiteral("PYL");

}  // namespace

Tfr_BrowseTransaksiJurnalGaji::Tfr_BrowseTransaksiJurnalGaji(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_BrowseTransaksiJurnalGaji"));
    setWindowTitle(QStringLiteral("Browse Transaksi Jurnal Gaji"));
    setSizeGripEnabled(true);

    MyQBrowseTabungan.setConnection(MainConnection());
    // The text is set once and &WHERE is filled in at each refresh. The grid and the approval text
    // read total_cash and total_transfer by name; neither stands in the literal list, so
    // PayrollAmountColumns() has to supply both.
    MyQBrowseTabungan.setSql(QStringLiteral("SELECT id, tgl, jenis_transaksi, no_bukti, kode_kantor, cost_center, keterangan, uraian, ")
                             + ledger::rules::PayrollAmountColumns().join(QStringLiteral(", "))
                             + QStringLiteral(", user_id FROM ") + DbName + QStringLiteral(".data_jurnal_gaji &WHERE &ORDER &LIMIT"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQBrowseTabungan);
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                         {QStringLiteral("tgl"), QStringLiteral("Tanggal")},
                         {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
                         {QStringLiteral("cost_center"), QStringLiteral("Cost Center")},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                         {QStringLiteral("jenis_transaksi"), QStringLiteral("Kode Transaksi")},
                         {QStringLiteral("no_bukti"), QStringLiteral("No. Bukti")},
                         {QStringLiteral("total_cash"), QStringLiteral("Total Cash"), zgrid::CellFormat::Amount},
                         {QStringLiteral("total_transfer"), QStringLiteral("Total Transfer"), zgrid::CellFormat::Amount},
                         {QStringLiteral("user_id"), QStringLiteral("User ID")}});
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    DBGrid1->setLook(SessionGridLook());
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    nm_filter = new QLineEdit(this);
    nm_filter->setObjectName(QStringLiteral("nm_filter"));
    nm_filter->setPlaceholderText(QStringLiteral("<No Bukti> atau <Keterangan>"));
    DBGrid1->setSearchBox(nm_filter, zgrid::DataGrid::Typing::Append, QStringLiteral(" -."));
    tgl1 = new QDateEdit(this);
    tgl1->setObjectName(QStringLiteral("tgl1"));
    tgl2 = new QDateEdit(this);
    tgl2->setObjectName(QStringLiteral("tgl2"));
    for (QDateEdit* d : {tgl1, tgl2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_preview_jurnal = ScreenButton(this, "bt_preview_jurnal", QStringLiteral("Preview Jurnal"));
    bt_posting_jurnal = ScreenButton(this, "bt_posting_jurnal", QStringLiteral("Posting Jurnal"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));

    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("Filter"), this));
    filter->addWidget(nm_filter, 1);
    filter->addWidget(new QLabel(QStringLiteral("Dari Tanggal"), this));
    filter->addWidget(tgl1);
    filter->addWidget(new QLabel(QStringLiteral("s/d"), this));
    filter->addWidget(tgl2);
    filter->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    filter->addWidget(cb_kantor);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(filter);
    layout->addLayout(ButtonRow({bt_refresh, bt_preview_jurnal, bt_posting_jurnal, bt_cell, bt_close}));
    resize(1100, 600);

    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_BrowseTransaksiJurnalGaji::bt_refreshClick);
    connect(bt_preview_jurnal, &QPushButton::clicked, this, &Tfr_BrowseTransaksiJurnalGaji::bt_preview_jurnalClick);
    connect(bt_posting_jurnal, &QPushButton::clicked, this, &Tfr_BrowseTransaksiJurnalGaji::bt_posting_jurnalClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_BrowseTransaksiJurnalGaji::bt_cellClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // activated fires only when the user picks an entry, not on setCurrentIndex, so filling the
    // combo in FormCreate does not start a query.
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, &Tfr_BrowseTransaksiJurnalGaji::bt_refreshClick);
    // Has to come last: FormCreate writes to the date fields, the combo and the grid, which are
    // null pointers until they are created above.
    FormCreate();
}

void Tfr_BrowseTransaksiJurnalGaji::FormCreate()
{
    Tfr_template::FormCreate();
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // Privileged logins get the offices of the whole bank; others get only those whose kode_cabang
    // is their own branch.
    const bool privileged = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT"));
    try {
        // The first SELECT makes the "*" entry out of the office row that is its own branch and
        // has sandi_cabang '001'; without such a row the list has no consolidated entry. The ORDER
        // BY at the end sorts the whole union, not just its second half.
        zdb::SqlQuery q(MainConnection(),
                        StatementPrefix()
                            + QStringLiteral("SELECT '*' AS kode_kantor, '* - Konsolidasi' AS nama_kantor FROM %1.app_kode_kantor "
                                             "WHERE kode_cabang=kode_kantor AND sandi_cabang='001' UNION ALL "
                                             "SELECT kode_kantor, CONCAT(kode_kantor,' - ',nama_kantor) FROM %1.app_kode_kantor %2 "
                                             "ORDER BY kode_kantor")
                                  .arg(DbName, privileged ? QString()
                                                          : QStringLiteral("WHERE kode_cabang=") + QuotedStr(LoginKodeCabang)));
        q.openOrThrow();
        for (q.first(); !q.eof(); q.next())
            cb_kantor->addItem(q.text(QStringLiteral("nama_kantor")), q.text(QStringLiteral("kode_kantor")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // findData gives -1 when the login's office is not in the list, and max turns that into 0, the
    // first entry.
    cb_kantor->setCurrentIndex(std::max(0, cb_kantor->findData(LoginKodeKantor)));
    // Column 0 is "id" in the list given to setColumns, so this index and the order text below
    // belong together and change together.
    DBGrid1->setSortColumn(0);
    DBGrid1->setOrderText(QStringLiteral("id"));
}

void Tfr_BrowseTransaksiJurnalGaji::bt_refreshClick()
{
    const QString like = QuotedStr(u'%' + nm_filter->text() + u'%');
    // Both dates are included: the same day in both fields lists that one day. The brackets around
    // the OR are needed because AND binds tighter; without them a matching no_bukti would bring in
    // rows of any date. An empty filter box gives the pattern %%, which matches any text that is
    // not NULL.
    QString where = QStringLiteral("WHERE  (tgl>=") + SqlDate(tgl1->date()) + QStringLiteral(" and tgl<=") + SqlDate(tgl2->date())
        + QStringLiteral(")  and (upper(keterangan) like ") + like + QStringLiteral(" OR upper(no_bukti) like ") + like
        + QStringLiteral(") ");
    const QString office = cb_kantor->currentData().toString();
    // "*" stands for all offices and adds no condition; it must not reach the statement as an
    // office code.
    if (office != QStringLiteral("*"))
        where += QStringLiteral(" AND kode_kantor=") + QuotedStr(office);
    MyQBrowseTabungan.setMacro(QStringLiteral("WHERE"), where);
    if (!MyQBrowseTabungan.open())
        ShowMsg(2, MyQBrowseTabungan.errorText());
}

void Tfr_BrowseTransaksiJurnalGaji::bt_preview_jurnalClick()
{
    // Before the first refresh the query is not active, and after one it may hold no rows; in both
    // cases there is no current record to take an id from.
    if (!MyQBrowseTabungan.isActive() || MyQBrowseTabungan.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    // Dropping the old selection first leaves just the current row marked, the same row whose id
    // goes to the preview.
    DBGrid1->clearSelection();
    DBGrid1->selectCurrentRowIfNone();
    ledger::PreviewModuleJournal(this, kPayrollModule, MyQBrowseTabungan.text(QStringLiteral("id")));
}

void Tfr_BrowseTransaksiJurnalGaji::bt_posting_jurnalClick()
{
    zdb::SqlQuery& q = MyQBrowseTabungan;
    if (!q.isActive() || q.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    // With nothing selected the current row becomes the selection, so the button works on one
    // record without a click in the grid first.
    DBGrid1->selectCurrentRowIfNone();
    const QList<int> selected = DBGrid1->selectedRows();
    std::vector<ledger::PreparedRow> rows;
    // Id and date are copied out by row number, which leaves the query's current record where it
    // is. The posting loop then runs on these copies and needs nothing more from the query.
    for (int r : selected)
        rows.push_back({q.value(r, q.fieldIndex(QStringLiteral("id"))).toString(),
                        q.value(r, q.fieldIndex(QStringLiteral("tgl"))).toDate()});
    // Every selected line is checked, not only the current one.
    if (!ledger::MayPostRows(kPayrollModule, rows, SystemDate))
        return;
    if (!ShowMsg(3, QStringLiteral("Posting Transaksi yang dipilih (") + QString::number(rows.size()) + QStringLiteral(" record) ?")))
        return;
    const QString keterangan = q.text(QStringLiteral("keterangan"));
    const QStringList text{QStringLiteral("Transaksi=Reposting Transaksi Junral Gaji"),
                           QStringLiteral("Tanggal Transaksi=") + LongDateId(q.date(QStringLiteral("tgl"))),
                           QStringLiteral("Kode Kantor=") + q.text(QStringLiteral("kode_kantor")),
                           QStringLiteral("Keterangan =") + keterangan,
                           QStringLiteral("Total Cash=") + q.amount(QStringLiteral("total_cash")).toDisplay(2),
                           QStringLiteral("Total Transfer=") + q.amount(QStringLiteral("total_transfer")).toDisplay(2),
                           QStringLiteral("Nama User=") + LoginUser.toUpper()};
    // The last of three gates: row check, question, approval. The posting calls start below them,
    // so a refusal at any gate leaves the selected records unposted.
    if (!ledger::ApproveReposting(this, QStringLiteral("Reposting Transaksi Jurnal Gaji :") + keterangan, text))
        return;
    QStringList failures;
    // Each record has its own try block, so one refused by the server does not stop those after
    // it. With 5 selected and 2 refused, the other 3 stay posted and the message reads "gagal
    // untuk 2 dari 5 record", followed by one line per refused id.
    for (const ledger::PreparedRow& r : rows) {
        try {
            RunSQLNoLog(QStringLiteral("CALL %1.sp_posting_jurnal_gaji('PYL', %2)").arg(DbName, QuotedStr(r.id)));
        } catch (const zdb::DbError& e) {
            failures << QStringLiteral("ID ") + r.id + QStringLiteral(": ") + e.message();
        }
    }
    // The sizes are cast to int before subtracting, since the vector's size is unsigned.
    const int posted = int(rows.size()) - int(failures.size());
    if (failures.isEmpty())
        ShowMsg(1, QStringLiteral("Proses berhasil memposting (") + QString::number(posted) + QStringLiteral(" record) ?"));
    else
        ShowMsg(2, QStringLiteral("Proses posting gagal untuk ") + QString::number(failures.size()) + QStringLiteral(" dari ")
                       + QString::number(rows.size()) + QStringLiteral(" record:\r\n") + failures.join(QStringLiteral("\r\n")));
    DBGrid1->clearSelection();
    bt_refreshClick();
}

// Switches between whole rows with multiple selection and single cells without it. The present
// mode is read from the grid itself, so no flag has to be kept in step.
void Tfr_BrowseTransaksiJurnalGaji::bt_cellClick()
{
    const bool rows = DBGrid1->selectionBehavior() == QAbstractItemView::SelectRows;
    DBGrid1->setSelectionBehavior(rows ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    DBGrid1->setMultiSelect(!rows);
}
