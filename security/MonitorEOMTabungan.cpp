/*
 * Shows, for the last day of a chosen month, how many savings postings with codes 101 and 205 each
 * branch has. The constructor builds the controls, sets SQL that leaves a &WHERE place open, and
 * runs the first refresh itself. A refresh moves the date to its month's end, fills the place,
 * binds the date and runs the query through the base form, then updates the row count.
 */
#include "security/MonitorEOMTabungan.h"

#include "core/WuxosoftVAR.h"

// Goes to the first of the month, one month on, then one day back, so month lengths and leap years
// need no table: 10/02/2024 becomes 01/02, 01/03, then 29/02/2024. A month end gives itself, so
// calling this again changes nothing.
QDate MonthEndOf(const QDate& date) { return QDate(date.year(), date.month(), 1).addMonths(1).addDays(-1); }

Tfr_MonitorEOMTabungan::Tfr_MonitorEOMTabungan(QWidget* parent)
    : Tfr_MonitorForm(QStringLiteral("fr_MonitorEOMTabungan"), QStringLiteral("Monitor EOM Tabungan"), parent)
{
    setMonitorQuery(MyQEOMTAB);
    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateTimePicker1->setCalendarPopup(true);
    LblRecord = new QLabel(this);
    LblRecord->setObjectName(QStringLiteral("LblRecord"));
    bottomPanel->insertWidget(0, DateTimePicker1);
    bottomPanel->insertWidget(1, LblRecord);
    DBGrid1->setColumns({{QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
                         {QStringLiteral("nama_kantor"), QStringLiteral("Nama Kantor")},
                         {QStringLiteral("total"), QStringLiteral("Total")}});
    // One row per branch, named by one of its offices; a branch without
    // month-end postings on that day gives no row.
    MyQEOMTAB.setSql(QStringLiteral(
        "SELECT g.kode_kantor, o.nama_kantor, g.total FROM (SELECT MIN(k.kode_kantor) AS kode_kantor, COUNT(*) AS total "
        "FROM %1.app_kode_kantor k JOIN %1.tabtrans t ON t.kode_kantor = k.kode_kantor &WHERE GROUP BY k.kode_cabang) g "
        "JOIN %1.app_kode_kantor o ON o.kode_kantor = g.kode_kantor ORDER BY g.kode_kantor")
                         .arg(DbName));
    connect(DateTimePicker1, &QDateEdit::editingFinished, this, &Tfr_MonitorEOMTabungan::DateTimePicker1Exit);
    // The business month's end: the run this screen is opened to watch.
    DateTimePicker1->setDate(MonthEndOf(SystemDate.isValid() ? SystemDate : QDate::currentDate()));
    bt_refreshClick();
}

void Tfr_MonitorEOMTabungan::DateTimePicker1Exit() { DateTimePicker1->setDate(MonthEndOf(DateTimePicker1->date())); }

void Tfr_MonitorEOMTabungan::bt_refreshClick()
{
    DateTimePicker1Exit();
    MyQEOMTAB.clearBindings();
    // The condition lands inside the grouped subquery, so postings are filtered before COUNT(*)
    // counts them.
    MyQEOMTAB.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE t.tgl_trans = :tgl AND t.kode_trans IN ('101', '205')"));
    MyQEOMTAB.bindValue(QStringLiteral("tgl"), DateTimePicker1->date());
    runQuery();
    // Counts the grid's rows, which are branches, not postings.
    LblRecord->setText(QStringLiteral("Record Count : %1").arg(MyQEOMTAB.rowCount()));
}
