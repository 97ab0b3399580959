#pragma once
// "Laporan Riwayat Deposito": the history of one deposit over a period, day
// by day in five parts (placements, interest, its tax, net interest with
// interest added to principal, payouts), each with the rate in force on the
// date, and the principal and interest balances before the period.

#include "core/WuxosoftVAR.h"
#include "reports/funding/DepositAccountReport.h"

class Tfr_LapRiwayatDeposito : public Tfr_DepositAccountReport {
    Q_OBJECT
public:
    explicit Tfr_LapRiwayatDeposito(QWidget* parent = nullptr);
    ~Tfr_LapRiwayatDeposito() override;

    static const ReportDeclaration& Declaration();

protected:
    // An account chosen: the period from the first day of the business
    // month.
    QDate periodStartFor(const QDate&) const override { return QDate(SystemDate.year(), SystemDate.month(), 1); }
};

inline Tfr_LapRiwayatDeposito* fr_LapRiwayatDeposito = nullptr;
