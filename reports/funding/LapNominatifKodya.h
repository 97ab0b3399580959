#pragma once
// "Laporan Nominatif Tabungan Kodya" and "Laporan Nominatif Deposito Kodya":
// the savings accounts or time deposits at a date with the balance from
// their movements up to it, its balance band, the holder's regency and
// province and the account's relationship to the bank, with a recap by
// relationship, regency and band. One set on the report connection for
// each (never account by account).

#include "reportframe/ReportDeclaration.h"

class Tfr_LapNominatifTabunganKodya : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifTabunganKodya(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
};

class Tfr_LapNominatifDepositoKodya : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifDepositoKodya(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
};
