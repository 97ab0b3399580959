#pragma once
// What the loan book lent out and took back, for management:
//  - "Laporan Pencairan, Tagihan dan Pembayaran": per office, marketing
//    officer and product, the loans and principal disbursed, billed and paid
//    in each of the six months ending with the end date's month (everything
//    earlier in one opening bucket), with each bucket's ratios;
//  - "Laporan Pencairan dan Pembayaran Kredit": from the ledger, what the
//    loan module posted to the loan principal accounts (107...) in a date
//    range, debits as disbursements and credits as payments, per marketing
//    officer or per product; correction journals left out.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapPencairanTagihanPembayaran : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapPencairanTagihanPembayaran(QWidget* parent = nullptr);
    ~Tfr_LapPencairanTagihanPembayaran() override;
    static const ReportDeclaration& Declaration();
    zsheet::DataTable MyQLapPTP() const;
};

class Tfr_LapPencairanPembayaran : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapPencairanPembayaran(QWidget* parent = nullptr);
    ~Tfr_LapPencairanPembayaran() override;
    static const ReportDeclaration& Declaration();
    zsheet::DataTable MyQLapPencairanPembayaran() const;
};

inline Tfr_LapPencairanTagihanPembayaran* fr_LapPencairanTagihanPembayaran = nullptr;
inline Tfr_LapPencairanPembayaran* fr_LapPencairanPembayaran = nullptr;
