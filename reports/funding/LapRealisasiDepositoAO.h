#pragma once
// "Laporan Realisasi Deposito Per AO": the new deposits of a period, one
// line per principal placement booked on the deposit's registration day,
// by marketing officer (group 2). One read on the report connection.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapRealisasiDepositoAO : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapRealisasiDepositoAO(QWidget* parent = nullptr);
    ~Tfr_LapRealisasiDepositoAO() override;
    static const ReportDeclaration& Declaration();
};

inline Tfr_LapRealisasiDepositoAO* fr_LapRealisasiDepositoAO = nullptr;
