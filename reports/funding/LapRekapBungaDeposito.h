#pragma once
// "Laporan Rekap Bunga Deposito": one deposit's principal placements and
// month-end interest over a period, each with its tax and net amount and the
// rate in force on the date, headed by the account's rate, how its interest
// is paid out, its principal and its placement date.

#include "core/WuxosoftVAR.h"
#include "reports/funding/DepositAccountReport.h"

class Tfr_LapRekapBungaDeposito : public Tfr_DepositAccountReport {
    Q_OBJECT
public:
    explicit Tfr_LapRekapBungaDeposito(QWidget* parent = nullptr);
    ~Tfr_LapRekapBungaDeposito() override;

    static const ReportDeclaration& Declaration();

protected:
    // An account chosen: the period from its registration.
    QDate periodStartFor(const QDate& registered) const override { return registered.isValid() ? registered : SystemDate; }
    std::optional<ReportRun> gatherRun(Output output) override;
};

inline Tfr_LapRekapBungaDeposito* fr_LapRekapBungaDeposito = nullptr;
