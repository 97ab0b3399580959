#pragma once
// "Laporan Rekap Nominatif Deposito": per deposit product, or per office,
// the number of deposits with a positive principal at the date, the sum of
// those principals and each line's share of the total in percent. Every
// product (office) of the code table gives a line, with 0 accounts when it
// holds no outstanding deposit. One INSERT ... SELECT and one UPDATE of a
// session table on the report connection.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapRekapNominatifDeposito : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapRekapNominatifDeposito(QWidget* parent = nullptr);
    ~Tfr_LapRekapNominatifDeposito() override;
    static const ReportDeclaration& Declaration();

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};

inline Tfr_LapRekapNominatifDeposito* fr_LapRekapNominatifDeposito = nullptr;
