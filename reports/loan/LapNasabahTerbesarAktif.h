#pragma once
// Loan customers at a date: "Laporan Nasabah Kredit Terbesar" ranks the
// loans with the largest outstanding principal (or loan amount) at the date
// and prints the first N; "Laporan Nasabah Kredit Aktif" lists every loan
// disbursed by the date that still has an outstanding, with address, phones
// and collateral, behind the print-count limit.

#include "reportframe/ReportDeclaration.h"

class Tfr_lap_nasabah_terbesar : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_lap_nasabah_terbesar(QWidget* parent = nullptr);
    ~Tfr_lap_nasabah_terbesar() override;
    static const ReportDeclaration& Declaration();
    zsheet::DataTable MyQKreditTerbesar() const;
};

class Tfr_lap_nasabah_aktif : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_lap_nasabah_aktif(QWidget* parent = nullptr);
    ~Tfr_lap_nasabah_aktif() override;
    static const ReportDeclaration& Declaration();
    zsheet::DataTable MyQKreditAktif() const;

protected:
    // Counted per branch, work area and date.
    PrintKey printKey() const override;
};

inline Tfr_lap_nasabah_terbesar* fr_lap_nasabah_terbesar = nullptr;
inline Tfr_lap_nasabah_aktif* fr_lap_nasabah_aktif = nullptr;
