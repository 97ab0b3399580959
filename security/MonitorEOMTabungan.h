#pragma once
// "Monitor EOM Tabungan": per branch, how many month-end interest credits
// (101) and administration-fee debits (205) the savings month-end posted on
// a month's last day.

#include "security/MonitorForm.h"

#include <QDateEdit>
#include <QLabel>

// The last day of `date`'s month: the savings month end is always posted there.
QDate MonthEndOf(const QDate& date);

class Tfr_MonitorEOMTabungan : public Tfr_MonitorForm {
    Q_OBJECT
public:
    explicit Tfr_MonitorEOMTabungan(QWidget* parent = nullptr);

    QDateEdit* DateTimePicker1 = nullptr;
    QLabel* LblRecord = nullptr;
    zdb::SqlQuery MyQEOMTAB;

public slots:
    void bt_refreshClick() override;
    void DateTimePicker1Exit();
};
