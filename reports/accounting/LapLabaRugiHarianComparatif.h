#pragma once
// "Laporan Laba Rugi Harian Comparatif": the profit and loss of a period
// from the live journal beside the movement of the previous months (the
// month before the first date's to the month before the second date's),
// for one office, a branch with its cash offices or all offices ("*"), or
// by the office a journal is charged to ("Kode Cost Center"). A closing
// journal in the previous period leaves the opening with last year's
// figures and starts the closing from 0; under "*" the inter-office income
// and expense leave the statement when equal. A failing read or write stops
// the print with its reason.

#include "reports/ledger/DailyStatement.h"

StatementOutcome RunComparativeProfitLoss(zdb::SqlConnection& connection, const StatementRequest& request,
                                          WorkProgress& progress);

class Tfr_LapLabaRugiHarianComparatif : public Tfr_DailyStatement {
    Q_OBJECT
public:
    explicit Tfr_LapLabaRugiHarianComparatif(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();

    QCheckBox* flg_cost_center = nullptr;
    void flg_cost_centerClick();
};
