#pragma once
// "Laporan Neraca Harian Comparatif": the balance sheet of the live journal
// at two dates (the end of the day before the first date, and the second
// date) with the difference, for one office, a branch with its cash offices
// ("Konsolidasi Cabang/Kas") or all offices ("*"); the current-year result
// placed in the profit or the loss account unless a closing journal of the
// period already moved it (outside December); under "*" the inter-office
// assets and liabilities leave the roots "1" and "2" when they are equal at
// both dates. A failing read or write stops the print with its reason.

#include "reports/ledger/DailyStatement.h"

// "Mar 2024": the month's name cut to three letters and the year, as the
// comparative statements head their columns.
QString MonthYearId(const QDate& date);

StatementOutcome RunComparativeBalanceSheet(zdb::SqlConnection& connection, const StatementRequest& request,
                                            WorkProgress& progress);

class Tfr_LapNeracaHarianComparatif : public Tfr_DailyStatement {
    Q_OBJECT
public:
    explicit Tfr_LapNeracaHarianComparatif(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
};
