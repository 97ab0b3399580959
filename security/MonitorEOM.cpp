/*
 * Shows how far each step of the month-end run has come for one month and year, and reads it again
 * every two seconds. The constructor sets up the query and the grid, chooses the current business
 * month and makes the first read; from then on bt_refreshClick, called by hand or by Timer1, reads
 * and restarts the timer. A newly chosen month or year therefore shows at the next read.
 */
#include "security/MonitorEOM.h"

#include "core/DateUtils.h"
#include "core/WuxosoftVAR.h"

#include <QLabel>

// A step without a gauge counts as unfinished, as does any below 100: 50 of 200 records give 25,
// 200 of 200 give 100.
bool EomStepUnfinished(const QVariant& gauge) { return gauge.isNull() || gauge.toDouble() < 100.0; }

Tfr_MonitorEOM::Tfr_MonitorEOM(QWidget* parent)
    : Tfr_MonitorForm(QStringLiteral("fr_MonitorEOM"), QStringLiteral("Monitor Status EOM Otomatis"), parent)
{
    setMonitorQuery(MyQMonitorEOM);
    sBulan = new QComboBox(this);
    sBulan->setObjectName(QStringLiteral("sBulan"));
    // The months are added in calendar order, so the index plus one is the month's number; the
    // year 2000 only completes the date.
    for (int m = 1; m <= 12; ++m)
        sBulan->addItem(MonthNameId(QDate(2000, m, 1)));
    sTahun = new QSpinBox(this);
    sTahun->setObjectName(QStringLiteral("sTahun"));
    sTahun->setRange(2000, 2030);
    topPanel->addWidget(new QLabel(QStringLiteral("Bulan"), this));
    topPanel->addWidget(sBulan);
    topPanel->addWidget(new QLabel(QStringLiteral("Tahun"), this));
    topPanel->addWidget(sTahun);
    topPanel->addStretch(1);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &Tfr_MonitorEOM::bt_refreshClick);

    DBGrid1->setColumns({{QStringLiteral("last_update_t"), QStringLiteral("Last Update")},
                         {QStringLiteral("step_eom"), QStringLiteral("Nama Proses")},
                         {QStringLiteral("progress_t"), QStringLiteral("Progress")},
                         {QStringLiteral("jml_record_t"), QStringLiteral("Jml Record")},
                         {QStringLiteral("jml_gauge_t"), QStringLiteral("% Gauge")}});
    // A step without a record count has no gauge (the division gives null).
    MyQMonitorEOM.setSql(QStringLiteral(
        "SELECT id, bulan, tahun, step_eom, progress, jml_record, last_update, (progress / jml_record) * 100 AS jml_gauge, "
        "DATE_FORMAT(last_update, '%d-%m-%Y %H:%i:%s') AS last_update_t, FORMAT(progress, 0) AS progress_t, "
        "FORMAT(jml_record, 0) AS jml_record_t, FORMAT((progress / jml_record) * 100, 0) AS jml_gauge_t "
        "FROM %1.wuxo_monitor_eom &WHERE ORDER BY id")
                             .arg(DbName));
    // Tests the exact gauge and not the rounded text in the grid: 999 of 1000 records show as 100
    // but are 99.9, so the row stays bold.
    DBGrid1->queryModel()->setRowBold(
        [this](int row) { return EomStepUnfinished(MyQMonitorEOM.value(row, MyQMonitorEOM.fieldIndex(QStringLiteral("jml_gauge")))); });
    // Without a valid system date the computer's own date chooses the month.
    const QDate business = SystemDate.isValid() ? SystemDate : QDate::currentDate();
    sBulan->setCurrentIndex(business.month() - 1);
    sTahun->setValue(business.year());
    bt_refreshClick();
}

void Tfr_MonitorEOM::bt_refreshClick()
{
    MyQMonitorEOM.clearBindings();
    MyQMonitorEOM.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE bulan = :bulan AND tahun = :tahun"));
    // The month is compared as two digits, so June, at index 5, is bound as "06".
    MyQMonitorEOM.bindValue(QStringLiteral("bulan"), QStringLiteral("%1").arg(sBulan->currentIndex() + 1, 2, 10, QLatin1Char('0')));
    MyQMonitorEOM.bindValue(QStringLiteral("tahun"), QString::number(sTahun->value()));
    // The grid stays where the user stands across the re-reads.
    const int row = DBGrid1->currentRow();
    runQuery();
    if (row >= 0 && row < MyQMonitorEOM.rowCount())
        DBGrid1->setCurrentRow(row);
    // Starting a running timer begins its two seconds anew, so they count from the end of the
    // latest read and a slow query is not followed at once by the next.
    Timer1->start();
}
