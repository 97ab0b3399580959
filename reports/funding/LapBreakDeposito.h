#pragma once
// "Laporan Break Deposito": the verified deposits broken in a period: the
// last principal withdrawal inside the period and before maturity, and no
// principal left at the period's end; with the break date and the interest
// and tax settled at the breaks. One grouped read of the deposits and their
// rows up to the end date on the report connection.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapBreakDeposito : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapBreakDeposito(QWidget* parent = nullptr);
    ~Tfr_LapBreakDeposito() override;
    static const ReportDeclaration& Declaration();
};

inline Tfr_LapBreakDeposito* fr_LapBreakDeposito = nullptr;
