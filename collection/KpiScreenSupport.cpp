/*
 * Supplies the KPI list screens with their choices, totals, search, customer and loan windows, and
 * the bulk move of loans to another code. The functions work on the query, grid and widgets the
 * caller hands in, and address rows by index, so grid and query must show the same rows. Choices
 * are refilled with signals blocked, so that filling them does not set off the screen's own slots.
 * ChangeCodes runs the caller's statements loan by loan, each loan in its own transaction; it does
 * not reopen the list, which shows the old codes until the caller refreshes it.
 */
#include "collection/KpiScreenSupport.h"

#include "collection/GetKolektor.h"
#include "collection/rules/BucketRules.h"
#include "collection/rules/KpiRules.h"
#include "core/LoanHistoryLink.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/InformasiProfileNasabah.h"
#include "loan/BackOfficeSupport.h"
#include "platform/db/SqlScript.h"
#include "reportframe/ReportRules.h"

#include <QApplication>
#include <QSqlQuery>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

// Only stores the SQL and builds the window; nothing is read until bt_resetClick, because the
// table macro has no value yet and the opener still has its own macros to set.
Tfr_RekapKPI::Tfr_RekapKPI(QWidget* parent, const QString& name, const QString& caption, const QString& sql,
                           const QVector<zgrid::GridColumn>& columns, const QString& tableMacro, const QString& table)
    : Tfr_template(parent), Query(MainConnection()), tableMacro_(tableMacro), table_(table)
{
    setObjectName(name);
    setWindowTitle(caption);
    setSizeGripEnabled(true);
    Query.setSql(sql);
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&Query);
    DBGrid1->setColumns(columns);
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Refresh"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_reset, bt_keluar}));
    resize(900, 500);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_RekapKPI::bt_resetClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
}

void Tfr_RekapKPI::bt_resetClick()
{
    // Set before each open. With a report schema "rpt" and a table "kpi_x" the macro becomes
    // rpt.`kpi_x`; the backticks enclose the table name alone.
    Query.setMacro(tableMacro_, DbReport + QStringLiteral(".`") + table_ + u'`');
    if (!Query.open())
        ShowMsg(2, Query.errorText());
}

namespace collection {

namespace {

// Trimmed, so that codes compared with a choice or put into SQL carry no padding. The row must
// exist: callers test isEmpty() first and turn "no current row" into row 0.
QString cell(zdb::SqlQuery& q, int row, const char* field)
{
    return q.value(row, q.fieldIndex(QString::fromLatin1(field))).toString().trimmed();
}

}  // namespace

// The rights lookups and the office list share one catch. The combo is cleared only after the list
// has been read, so a failure up to then leaves its former offices standing.
bool FillKpiOffices(QComboBox* combo, const KpiOfficeList& list)
{
    zreport::UserScope user;
    try {
        user.entitled = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, list.entitledGroups);
        user.branch = LoginKodeCabang;
        user.office = LoginKodeKantor;
        user.area = GetUserArea(LoginUser).trimmed();
        user.areaRule = list.areaRule;
        zdb::SqlQuery offices(MainConnection());
        // %2 and %3 are filled here, &WHERE by the macro below. With byBranch the order is
        // "kode_cabang, kode_kantor", without it the office code alone.
        offices.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', %3) AS nama FROM %1.app_kode_kantor "
                                      "&WHERE ORDER BY %2kode_kantor")
                           .arg(DbName, list.byBranch ? QStringLiteral("kode_cabang, ") : QString(),
                                list.areaName ? QStringLiteral("nama_area_kerja") : QStringLiteral("nama_kantor")));
        offices.setMacro(QStringLiteral("WHERE"), zreport::officeListWhere(user, DbName, &QuotedStr));
        offices.openOrThrow();
        const QSignalBlocker block(combo);
        combo->clear();
        // The star row carries "*" as its data where the other rows carry their office code, so
        // the data and not the caption tells them apart.
        if (!list.starText.isEmpty())
            combo->addItem(list.starText, QStringLiteral("*"));
        for (int r = 0; r < offices.rowCount(); ++r)
            combo->addItem(offices.value(r, 1).toString(), offices.value(r, 0).toString());
        // When the user's own office is not in the list, index 0 is taken: the star row if there
        // is one, else the first office. An empty combo stays without a choice.
        const int own = combo->findData(LoginKodeKantor);
        combo->setCurrentIndex(own >= 0 ? own : 0);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    return true;
}

// The widgets belong to `parent`, but the caller must lay them out. Until ShowKpiPeriodOfToday
// runs the period stands at the first month of 2000, since setRange lifts the spin box's initial 0
// to its minimum.
KpiPeriod MakeKpiPeriod(QWidget* parent)
{
    KpiPeriod p;
    p.month = new QComboBox(parent);
    p.month->setObjectName(QStringLiteral("cb_bulan"));
    p.month->addItems(rules::MonthCaptions());
    p.year = new QSpinBox(parent);
    p.year->setObjectName(QStringLiteral("tahun"));
    p.year->setRange(2000, 2045);
    return p;
}

void ShowKpiPeriodOfToday(const KpiPeriod& period)
{
    // Both are blocked before either changes, so that no slot runs with the new month and the old
    // year.
    const QSignalBlocker b1(period.month), b2(period.year);
    // The list counts from 0 and QDate from 1: March is month 3 and index 2.
    period.month->setCurrentIndex(SystemDate.month() - 1);
    period.year->setValue(SystemDate.year());
}

void FillKpiMonthCodes(QComboBox* list, const QString& sql, bool keepChosen)
{
    // Taken before clear(), which would lose it. The whole "code - name" text is remembered, so a
    // code whose name differs in the new month counts as gone.
    const QString current = keepChosen ? list->currentText() : QString();
    try {
        zdb::SqlQuery codes(MainConnection());
        codes.setSql(sql);
        codes.openOrThrow();
        const QSignalBlocker block(list);
        list->clear();
        for (int r = 0; r < codes.rowCount(); ++r)
            list->addItem(codes.value(r, 0).toString() + QStringLiteral(" - ") + codes.value(r, 1).toString());
        // findText answers -1 for a choice the new month lacks; max() turns that into the first
        // row. For an empty list index 0 selects nothing.
        const int keep = current.isEmpty() ? 0 : list->findText(current);
        list->setCurrentIndex(std::max(0, keep));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

QLineEdit* KpiTotalField(QWidget* parent, const char* name)
{
    QLineEdit* e = ::loan::TotalField(parent, name);
    e->setText(QStringLiteral("0"));
    return e;
}

// The returned layout has no parent yet; the caller must add it to the screen's layout, which then
// owns it. The captions belong to `parent`.
QHBoxLayout* KpiTotalsRow(QWidget* parent, const std::vector<std::pair<const char*, QLineEdit*>>& totals)
{
    auto* row = new QHBoxLayout;
    for (const auto& [caption, field] : totals) {
        row->addWidget(new QLabel(QString::fromLatin1(caption), parent));
        row->addWidget(field);
    }
    return row;
}

CollectionTotals MakeCollectionTotals(QWidget* parent)
{
    CollectionTotals t;
    t.jml_rec = KpiTotalField(parent, "jml_rec");
    t.jml_tagihan = KpiTotalField(parent, "jml_tagihan");
    t.jml_pembayaran = KpiTotalField(parent, "jml_pembayaran");
    t.cr_rasio = KpiTotalField(parent, "cr_rasio");
    t.row = KpiTotalsRow(parent, {{"Jumlah Record", t.jml_rec}, {"Jumlah Tagihan", t.jml_tagihan},
                                  {"Jumlah Pembayaran", t.jml_pembayaran}, {"CR", t.cr_rasio}});
    return t;
}

// These field names must exist in the caller's query; "tunggakan", "tagihan" and "pembayaran" are
// also the ones ShowCollectionTotals adds up.
QVector<zgrid::GridColumn> CollectorRowColumns()
{
    using zgrid::CellFormat;
    return {{QStringLiteral("tgl_tagihan"), QStringLiteral("Tgl")},
            {QStringLiteral("tunggakan_hari"), QStringLiteral("Due Days")},
            {QStringLiteral("tunggakan"), QStringLiteral("Tunggakan"), CellFormat::Amount},
            {QStringLiteral("tagihan"), QStringLiteral("Tagihan"), CellFormat::Amount},
            {QStringLiteral("pembayaran"), QStringLiteral("Pembayaran"), CellFormat::Amount},
            {QStringLiteral("baki_debet"), QStringLiteral("Baki Debet"), CellFormat::Amount},
            {QStringLiteral("tgl_bayar"), QStringLiteral("Tgl Bayar")}};
}

// Adds up the rows the query holds now, so it must be called again after each refresh or change of
// filter. The ratio comes from the two sums, not from an average of row ratios: rows with arrears
// 100, bill 50, paid 60 and arrears 0, bill 50, paid 40 give due 200 and paid 100. An empty list
// passes two zero sums to CollectionRatio.
void ShowCollectionTotals(const zdb::SqlQuery& q, QLineEdit* count, QLineEdit* due, QLineEdit* paid, QLineEdit* ratio)
{
    Amount dueSum, paidSum;
    const int arrears = q.fieldIndex(QStringLiteral("tunggakan"));
    const int bill = q.fieldIndex(QStringLiteral("tagihan"));
    const int paidCol = q.fieldIndex(QStringLiteral("pembayaran"));
    for (int r = 0; r < q.rowCount(); ++r) {
        dueSum += Amount::fromText(q.value(r, arrears).toString()) + Amount::fromText(q.value(r, bill).toString());
        paidSum += Amount::fromText(q.value(r, paidCol).toString());
    }
    // The English locale groups thousands with commas: 1234 rows show as "1,234".
    count->setText(QLocale(QLocale::English).toString(q.rowCount()));
    due->setText(dueSum.toDisplay(2));
    paid->setText(paidSum.toDisplay(2));
    ratio->setText(rules::CollectionRatio(paidSum, dueSum).toDisplay(2));
}

void FindKpiRow(zdb::SqlQuery& q, zgrid::DataGrid* grid, const QString& text, const CustomerFields& fields)
{
    if (text.trimmed().isEmpty() || q.isEmpty())
        return;
    // The field is the outer loop, so a name match in the last row wins over an account match in
    // the first. Each search starts again at row 0, and without a match the current row stays.
    for (const char* field : {fields.name, "no_rekening"}) {
        const int col = q.fieldIndex(QString::fromLatin1(field));
        for (int r = 0; r < q.rowCount(); ++r)
            if (q.value(r, col).toString().contains(text, Qt::CaseInsensitive)) {
                grid->setCurrentRow(r);
                return;
            }
    }
}

void ShowKpiCustomer(QWidget* owner, zdb::SqlQuery& q, zgrid::DataGrid* grid, bool hideEmptyPanels, const CustomerFields& fields)
{
    if (q.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Data Masih Kosong !"));
        return;
    }
    // The grid answers a negative row when none is current; the first row is then taken, which
    // exists because the list is not empty.
    const int row = std::max(0, grid->currentRow());
    const QString nasabah = cell(q, row, "nasabah_id");
    Tfr_InformasiProfileNasabah info(owner);
    info.nm_nasabah->setText(cell(q, row, fields.name));
    info.alamat->setPlainText(cell(q, row, fields.address));
    // The name and address come from the list's row, the two phone numbers from the customer
    // table. A failed lookup ends here, before the dialog is shown.
    try {
        const QString table = DbName + QStringLiteral(".nasabah");
        info.no_telp->setText(LookupText(table, QStringLiteral("nasabah_id"), nasabah, QStringLiteral("telpon")));
        info.no_hp->setText(LookupText(table, QStringLiteral("nasabah_id"), nasabah, QStringLiteral("hp")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!info.OpenCustomer(nasabah))
        return;
    // Tested after OpenCustomer, since the emptiness of the dialog's three queries decides which
    // panels are shown.
    if (hideEmptyPanels) {
        info.PanelTabungan->setVisible(!info.MyQFasilitasTabungan.isEmpty());
        info.PanelDeposito->setVisible(!info.MyQFasilitasDeposito.isEmpty());
        info.PanelKredit->setVisible(!info.MyQFasilitasKredit.isEmpty());
    }
    ExecModal(info);
}

void ShowKpiLoanHistory(QWidget* owner, zdb::SqlQuery& q, zgrid::DataGrid* grid, const CustomerFields& fields, const QDate& date,
                        bool lockAccount)
{
    // OpenLoanHistory is a hook that may be unset; then nothing happens. This comes before the
    // right is checked, so an empty list brings no refusal message.
    if (q.isEmpty() || !OpenLoanHistory)
        return;
    if (!CheckMenuRight(LoginUser, QStringLiteral("fr_LapRiwayatKredit"), QStringLiteral("Laporan Riwayat Kredit"), true))
        return;
    const int row = std::max(0, grid->currentRow());
    LoanHistoryPreset preset;
    preset.no_rekening = cell(q, row, "no_rekening");
    preset.nm_nasabah = cell(q, row, fields.name);
    preset.tgl1 = date.isValid() ? date : SystemDate;
    preset.tgl2 = preset.tgl1;
    preset.lockAccount = lockAccount;
    OpenLoanHistory(owner, preset);
}

QString MonthRowLock(const QString& table, const QString& codeColumn, const QString& account, const QString& code, int month,
                     int year)
{
    // The current code is part of the condition: if another user has moved the loan from K01 to
    // K02, the search under K01 finds no row. The lock lasts only as long as the transaction this
    // runs in. Table and column names go in unquoted, so they must be program constants. All
    // values go into one arg() call, so a % inside an account is not taken for a marker.
    return QStringLiteral("SELECT no_rekening FROM %1.%2 WHERE no_rekening = %3 AND %4 = %5 AND bulan = %6 AND tahun = %7 FOR UPDATE")
        .arg(DbReport, table, QuotedStr(account), codeColumn, QuotedStr(code), QString::number(month), QString::number(year));
}

// Runs in three stages: choose an active code, confirm, then change the selected rows one by one.
// Up to the confirmation nothing is written, and each way out answers 0.
int ChangeCodes(QWidget* owner, zdb::SqlQuery& q, zgrid::DataGrid* grid, const CodeChange& change)
{
    if (q.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Data Masih Kosong !"));
        return 0;
    }
    Tfr_GetKolektor dialog(owner);
    if (!change.caption.isEmpty()) {
        dialog.setWindowTitle(change.caption);
        dialog.label_kode->setText(change.codeLabel);
        dialog.label_nama->setText(change.nameLabel);
    }
    try {
        zdb::SqlQuery codes(MainConnection());
        codes.setSql(QStringLiteral("SELECT %2, %3 FROM %1.%4 WHERE flg_aktif = 1 ORDER BY %2")
                         .arg(DbName, change.codeColumn, change.nameColumn, change.table));
        codes.openOrThrow();
        const QSignalBlocker block(dialog.kd_kolektor);
        for (int r = 0; r < codes.rowCount(); ++r)
            dialog.kd_kolektor->addItem(codes.value(r, 0).toString() + QStringLiteral(" - ") + codes.value(r, 1).toString());
        // The current row's code; none chosen when it is not an active one.
        const QString current = cell(q, std::max(0, grid->currentRow()), change.rowCodeField.toLatin1().constData());
        int at = -1;
        for (int i = 0; i < dialog.kd_kolektor->count(); ++i)
            if (rules::CodeOfItem(dialog.kd_kolektor->itemText(i)) == current)
                at = i;
        dialog.kd_kolektor->setCurrentIndex(at);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return 0;
    }
    // The signal was blocked while the codes were filled, so the dialog's handler is run by hand
    // once for the preselected code.
    dialog.kd_kolektorChange();
    // Cleared before the dialog opens; only a tag of 2 afterwards counts as a confirmed choice, so
    // closing the window changes nothing.
    dialog.setTag(0);
    ExecModal(dialog);
    if (dialog.Tag() != 2)
        return 0;
    const QString code = dialog.Code();
    if (code.isEmpty()) {
        // Never write an empty code to the loans.
        ShowMsg(2, QStringLiteral("Kode belum dipilih, tidak ada perubahan...!"));
        return 0;
    }
    // Done before the rows are read, so that the count in the question matches what will be
    // changed.
    grid->selectCurrentRowIfNone();
    const QList<int> rows = grid->selectedRows();
    if (!ShowMsg(3, change.confirmStart + code + QStringLiteral(" - ") + dialog.nm_kolektor->text() + QStringLiteral(" sebanyak ")
                        + QString::number(rows.size()) + QStringLiteral(" record ?")))
        return 0;
    // Disabled while the loop runs, because processEvents below lets the window work between loans
    // and the row numbers in `rows` must keep their meaning.
    grid->setEnabled(false);
    int changed = 0;
    QStringList failed;
    zdb::SqlConnection& connection = *MainConnection();
    for (int row : rows) {
        const QString account = cell(q, row, "no_rekening");
        // Lives for one pass of the loop and so also ends at each `continue`: a transaction left
        // open by a failed guard or script is undone before the next loan starts.
        const zdb::RollbackOpenTransaction undo{connection};
        if (change.guard) {
            int found = 0;
            // The guard's read opens the transaction and keeps the month's row locked until commit
            // or rollback, so nobody can move the loan between this check and the change.
            if (!connection.startTransaction(change.guard(row), [&found](QSqlQuery& r) {
                    while (r.next())
                        ++found;
                    return true;
                })) {
                failed << account + QStringLiteral(" : ") + connection.lastError().text();
                continue;
            }
            if (found == 0) {
                connection.rollback();
                failed << account + QStringLiteral(" : sudah dirubah oleh user lain, refresh lalu ulangi");
                continue;
            }
        }
        // Joins the guard's transaction, when there is one, and commits it.
        const zdb::ScriptResult r = zdb::runScript(connection, change.statements(row, code).join(QStringLiteral(";\n")));
        // After a lost connection the commit may or may not have reached the server, so the loan
        // is not counted and is listed as having an unknown result. The count can therefore be
        // lower than what was really changed.
        if (r.ok)
            ++changed;
        else
            failed << account + QStringLiteral(" : ")
                    + (r.connectionLost ? QStringLiteral("koneksi terputus, hasilnya belum diketahui") : r.error);
        // Lets the window repaint between loans while clicks and keys are held back until later.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    grid->setEnabled(true);
    ShowMsg(1, QStringLiteral("Proses berhasil memperbaharui (") + QString::number(changed) + QStringLiteral(" record) ?"));
    if (!failed.isEmpty())
        ShowMsg(2, QStringLiteral("No Rekening berikut gagal diperbaharui :\r\n") + failed.join(QStringLiteral("\r\n")));
    grid->clearSelection();
    return changed;
}

}  // namespace collection
