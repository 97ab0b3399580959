#pragma once
// For the account officers and collectors:
//  - "Laporan Tagihan dan Pelunasan Per AO": per marketing officer, the
//    loans billed in a period with their principal, and the loans paid off
//    with the principal paid on them in the period;
//  - "Laporan Nasabah Follow Up dan Lunas": the borrowers to follow up
//    (maturing in the period, principal still owed, no payoff date) or those
//    who paid off in the period, with contact data, penalty owed, officer,
//    collector and collateral.

#include "reportframe/ReportDeclaration.h"

class Tfr_lap_tagihan_pelunasan : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_lap_tagihan_pelunasan(QWidget* parent = nullptr);
    ~Tfr_lap_tagihan_pelunasan() override;
    static const ReportDeclaration& Declaration();
    zsheet::DataTable MyQLapTagihanDanPelunasan() const;
};

class Tfr_LapNasabahFollowup_Lunas : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNasabahFollowup_Lunas(QWidget* parent = nullptr);
    ~Tfr_LapNasabahFollowup_Lunas() override;
    static const ReportDeclaration& Declaration();
    zsheet::DataTable MyQLapFollowUpLunas() const;
};

inline Tfr_lap_tagihan_pelunasan* fr_lap_tagihan_pelunasan = nullptr;
inline Tfr_LapNasabahFollowup_Lunas* fr_LapNasabahFollowup_Lunas = nullptr;
