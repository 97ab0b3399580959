#pragma once
// "Laporan Transaksi Deposito": the placements, withdrawals, breaks and
// interest payments of deposits in a period, one line per transaction row
// with principal in, principal out, interest, tax and funds held, by product
// or by account; filtered by office, transaction code, product, the three
// groups and a receipt number the rows contain.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapTransaksiDeposito : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapTransaksiDeposito(QWidget* parent = nullptr);
    ~Tfr_LapTransaksiDeposito() override;
    static const ReportDeclaration& Declaration();
};

inline Tfr_LapTransaksiDeposito* fr_LapTransaksiDeposito = nullptr;
