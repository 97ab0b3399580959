#pragma once
// The accrued-interest-payable report of one office or of all ("*", the
// whole bank): the month-end interest rows of the month after the chosen
// date, per deposit (deposit/AccruedInterestReport.h). A declared report;
// only IT, ACCOUNTING and PUSAT users pick an office, the others print
// their own.

#include "reportframe/ReportDeclaration.h"

class Tfr_LaporanBMHDDeposito : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LaporanBMHDDeposito(QWidget* parent = nullptr);
    ~Tfr_LaporanBMHDDeposito() override;
    static const ReportDeclaration& Declaration();

protected:
    bool beforePrint(Output output) override;
};

inline Tfr_LaporanBMHDDeposito* fr_LaporanBMHDDeposito = nullptr;
