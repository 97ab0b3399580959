#pragma once
// "Laporan Kredit Batal Cair": the loans whose disbursement date lies in the
// period but whose disbursement transactions (code 100) carry no principal,
// with the customer, the loan amount and the account status. A declared
// report on one office or the whole bank (every office offered to every
// user), with the product and marketing-officer ranges; the company lines
// come from the bank's setup row.

#include "reportframe/ReportDeclaration.h"

class Tfr_lap_kredit_batal : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_lap_kredit_batal(QWidget* parent = nullptr);
    ~Tfr_lap_kredit_batal() override;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    // The rows of the last print (MyQLapKreditBatal); empty before one.
    zsheet::DataTable MyQLapKreditBatal() const;

};

inline Tfr_lap_kredit_batal* fr_lap_kredit_batal = nullptr;
