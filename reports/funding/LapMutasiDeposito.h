#pragma once
// "Laporan Mutasi Transaksi Deposito": every deposit transaction row of a
// period as one line with its credit (family 1), debit (family 2) and net
// amount (principal and interest), with the principal before the period and
// at its end. The balances follow the same office, product and group
// filters as the rows, so that they belong to the deposits listed.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapMutasiDeposito : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapMutasiDeposito(QWidget* parent = nullptr);
    ~Tfr_LapMutasiDeposito() override;
    static const ReportDeclaration& Declaration();
};

inline Tfr_LapMutasiDeposito* fr_LapMutasiDeposito = nullptr;
