#pragma once
// "Laporan Realisasi Kredit": the loan disbursement transactions of a
// period, one row each, with the principal, the fees and the twelve
// numbered deductions taken at disbursement (on the row dated on the
// loan's disbursement date only), the product, office and work area, the
// customer's legal address, receipt, groups, business partner, sales
// officer, collateral text, insurances, previous account and application.
// A declared report on the branch and work-area lists with the area rule;
// the rows come from the server view vzent_kredit_realisasi into a session
// TEMPORARY table on the report connection, the collateral texts joined
// set-based. Three layouts (plain, by business partner, with the
// deductions), both prints, the designer and the spreadsheet export; the
// deduction captions come from the settings or the loan-file checklist
// groups. "Report Internal" names the work area of the office that
// collects the loan (get_area_kerja).

#include "reports/loan/DisbursementReport.h"

class Tfr_LapRealisasiKredit : public Tfr_DisbursementReport {
    Q_OBJECT
public:
    explicit Tfr_LapRealisasiKredit(QWidget* parent = nullptr);
    ~Tfr_LapRealisasiKredit() override;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QCheckBox* chk_biaya_kredit = nullptr;
    QCheckBox* chkReport = nullptr;

    // The rows of the last print (MyQLapRealisasiKredit); empty before one.
    zsheet::DataTable MyQLapRealisasiKredit() const;
};

inline Tfr_LapRealisasiKredit* fr_LapRealisasiKredit = nullptr;
