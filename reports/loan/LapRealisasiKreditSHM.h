#pragma once
// "Laporan Realisasi Kredit SHM": the loan disbursement transactions of a
// period (every product but "50"), one row each, with the principal, the
// fees and the twelve numbered deductions taken at disbursement, the
// loan's collateral text, its officer, group-4 code, business partner and
// credit analyst. A declared report on the branch and work-area lists with
// the area rule; the rows come from the server view vzent_kredit_realisasi
// into a session TEMPORARY table on the report connection, the collateral
// texts joined set-based. Three layouts: plain, by business partner and
// with the deductions; the deduction captions come from the settings or
// from the loan-file checklist groups.

#include "reports/loan/DisbursementReport.h"

class Tfr_LapRealisasiKreditSHM : public Tfr_DisbursementReport {
    Q_OBJECT
public:
    explicit Tfr_LapRealisasiKreditSHM(QWidget* parent = nullptr);
    ~Tfr_LapRealisasiKreditSHM() override;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QCheckBox* chk_biaya_kredit = nullptr;

    // The rows of the last print (MyQLapRealisasiKredit); empty before one.
    zsheet::DataTable MyQLapRealisasiKredit() const;
};

inline Tfr_LapRealisasiKreditSHM* fr_LapRealisasiKreditSHM = nullptr;
