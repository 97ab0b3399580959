#pragma once
// "Informasi Nasabah Aktif": how many customers hold a live account, how
// many live savings, deposit and loan accounts there are, and the oldest
// and newest active customer of each, as text beside a bar chart. Nothing
// is written.

#include "core/FormTemplate.h"
#include "customer/rules/ActiveCustomers.h"
#include "platform/db/SqlQuery.h"

#include <QPlainTextEdit>
#include <QPushButton>

class QChartView;
class QChart;

class Tfr_Informasi : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_Informasi(QWidget* parent = nullptr);
    ~Tfr_Informasi() override;

    QPlainTextEdit* sMemo1 = nullptr;
    QChartView* Chart1 = nullptr;
    QPushButton *bt_proses = nullptr, *bt_close = nullptr;
    zdb::SqlQuery MySQLQuery2;

    // What the last Proses found (also what the memo shows).
    const custrules::ActiveCustomerInfo& Info() const { return info_; }
    // The chart's bars, label and value, as shown.
    QList<std::pair<QString, double>> ChartBars() const;

    // What the screen finds: every count, oldest and newest in one grouped
    // pass over the accounts; and the same one statement per line of the
    // memo (the former way, which the tests and the benchmark compare).
    // Raise zdb::DbError.
    static custrules::ActiveCustomerInfo ReadActiveCustomers();
    static custrules::ActiveCustomerInfo ReadActiveCustomersPerFigure();

public slots:
    void bt_prosesClick();

private:
    void fillChart();
    custrules::ActiveCustomerInfo info_;
};

inline Tfr_Informasi* fr_Informasi = nullptr;
