#pragma once
// The two past-due twins for collectors and officers: "Laporan Pastdue
// Kredit (Detail Pokok dan Bunga)", whose rows split each loan's arrears of
// principal and interest over the period (in arrears at its start, billed,
// paid, in arrears at its end), and "Laporan Pastdue Kredit (Alamat)", whose
// rows carry one chosen address with the telephone numbers, the extension
// number, the repossession date and the collateral's legal binding. Both
// behind the cash-close lock; rows built set-based in session TEMPORARY
// tables on the connection they are read on.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapPastdueKreditDetail : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapPastdueKreditDetail(QWidget* parent = nullptr);
    ~Tfr_LapPastdueKreditDetail() override;
    static const ReportDeclaration& Declaration();

    // The rows of the last print (the report table as the layout reads it).
    zsheet::DataTable MyQLapPastdueKredit() const;
};

class Tfr_LapPastdueKreditAlamat : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapPastdueKreditAlamat(QWidget* parent = nullptr);
    ~Tfr_LapPastdueKreditAlamat() override;
    static const ReportDeclaration& Declaration();

    zsheet::DataTable MyQLapPastdueKredit() const;
};

inline Tfr_LapPastdueKreditDetail* fr_LapPastdueKreditDetail = nullptr;
inline Tfr_LapPastdueKreditAlamat* fr_LapPastdueKreditAlamat = nullptr;
