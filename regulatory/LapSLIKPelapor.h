#pragma once
// "Laporan Status SLIK Pelapor": the facilities the bank reports to the
// credit bureau as of a reporting date, for one branch ("* - Konsolidasi":
// the whole bank), each with its debtor, dates, quality class, rate,
// outstanding balance, condition and collateral. A declaration read by the
// report frame; the rows come from the view vzent_slik_pelaporan, which
// reads the date the first step hands it.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapSLIKPelapor : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapSLIKPelapor(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
};
