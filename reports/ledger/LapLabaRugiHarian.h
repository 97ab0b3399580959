#pragma once
// "Laporan Laba Rugi Harian": the daily profit and loss of a branch with its
// cash offices or of the whole bank, with its three summary lines (profit
// before tax, estimated income tax, profit after tax).

#include "reports/ledger/DailyStatement.h"

class Tfr_LapLabaRugiHarian : public Tfr_DailyStatement {
    Q_OBJECT
public:
    explicit Tfr_LapLabaRugiHarian(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};
