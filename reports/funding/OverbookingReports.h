#pragma once
// What the month-end postings booked on accounts within a date range, for
// accounting to check: "Laporan OB Bunga, Pajak dan Adm Tabungan" (savings
// interest credited, tax and administration fee debited, balance at the
// end date) and "Laporan OB Bunga dan Pajak Deposito" (the month-end
// interest and tax of deposits, net interest, principal before the range).
// Both are one grouped read on the report connection: the savings accounts'
// figures as a set, never one statement per account.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapBungaPajakTabungan : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapBungaPajakTabungan(QWidget* parent = nullptr);
    ~Tfr_LapBungaPajakTabungan() override;
    static const ReportDeclaration& Declaration();
};

class Tfr_LapBungaPajakDeposito : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapBungaPajakDeposito(QWidget* parent = nullptr);
    ~Tfr_LapBungaPajakDeposito() override;
    static const ReportDeclaration& Declaration();
};

inline Tfr_LapBungaPajakTabungan* fr_LapBungaPajakTabungan = nullptr;
inline Tfr_LapBungaPajakDeposito* fr_LapBungaPajakDeposito = nullptr;

void RegisterOverbookingReportCommands();
