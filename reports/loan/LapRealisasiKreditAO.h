#pragma once
// "Laporan Realisasi Kredit Per AO": the disbursement transactions of
// verified loans in a period, by marketing officer (or by business
// partner), each marked as the customer's first loan ("NEW") or a repeat
// order ("RO"), with a recap per officer and product of new loans, repeat
// orders and all disbursements. A declared report on cb_kantor with its
// consolidation box; both statements read the loan tables set-based on the
// report connection.

#include "reports/loan/DisbursementReport.h"

class Tfr_LapRealisasiKreditAO : public Tfr_DisbursementReport {
    Q_OBJECT
public:
    explicit Tfr_LapRealisasiKreditAO(QWidget* parent = nullptr);
    ~Tfr_LapRealisasiKreditAO() override;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    // The detail (MyQLapRealisasiKreditAO) and the recap
    // (MyQLapRealisasiKreditAORekap) of the last print; empty before one.
    zsheet::DataTable MyQLapRealisasiKreditAO() const;
    zsheet::DataTable MyQLapRealisasiKreditAORekap() const;
};

inline Tfr_LapRealisasiKreditAO* fr_LapRealisasiKreditAO = nullptr;
