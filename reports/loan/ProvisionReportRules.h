#pragma once
// The provision nominative report ("Laporan Nominatif PPAPWD Kredit")
// without widgets: its two tables (the provision table at the report
// date and the comparison table with the comparison date beside it), the
// loan selection and the per-loan figures, the listings and summaries read
// back, and the texts of its layouts. Values reach SQL through the caller's
// quoting function; the numbers typed by the user are checked numbers
// written in their plain form.

#include "loan/rules/ProvisionRules.h"
#include "reportframe/ReportRules.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace zreport::provision {

// The columns of the two tables (between CREATE TABLE's parentheses).
QString provisionTableColumns();
QString comparisonTableColumns();

// What the print asked for, besides the office and the code ranges.
struct ProvisionFilter {
    QDate reportDate;                                  // tgl2
    int reportKind = 0;                                // cb_report
    bool internalClass = false;                        // cb_kolektibilitas "Kolektibilitas Internal"
    std::optional<std::pair<QDate, QDate>> disbursed;  // changed in the period dialog
    std::optional<std::pair<QDate, QDate>> maturity;
    Amount loanFrom = Amount::fromInt(1);
    Amount loanTo = Amount::fromInt(9999999999999LL);
    Amount outstandingFrom = Amount::fromInt(1);
    Amount outstandingTo = Amount::fromInt(9999999999999LL);
    Amount term;   // 0: no filter
    Amount rate;   // 0: no filter
    QChar quality = u'*';  // first character of cb_filter_kolektibilitas ('*', '1'..'5', '#')
    int movement = 0;      // cb_status_npl: 0 all, 1 Tetap, 2 Baru, 3 Keluar, 4 Naik, 5 Turun, 6 changed
    int order = 0;         // cb_rekap
    bool noGrouping = false;
};

// The WHERE2 of the loan selection after the office fragment: periods,
// loan amount, term, rate (all on alias kr.).
QString selectionFilters(const ProvisionFilter& f, const Quote& quote);
// The loans to compute: verified, disbursed by the date, not paid off by it,
// with `where2`; one row each, with the customer and its address.
QString selectionSql(const QString& dbName, const ProvisionFilter& f, const QString& where2, const Quote& quote);
// The class filter of the listings (on `column`).
QString qualityCondition(QChar quality, const QDate& reportDate, const QString& column, const Quote& quote);
// The movement filter of the comparison listing and summary.
QString movementCondition(int movement);
// The listing names of cb_status_npl's items.
QString movementCaption(int movement);

QString provisionListingSql(const QString& table, const ProvisionFilter& f, const Quote& quote);
QString comparisonListingSql(const QString& table, const ProvisionFilter& f, const Quote& quote);
QString provisionSummarySql(const QString& table, const ProvisionFilter& f);
QString comparisonSummarySql(const QString& table, const ProvisionFilter& f, const Quote& quote);
QString monthlySummarySql(const QString& table);

// The period texts of the layouts.
struct PeriodTexts {
    QString period;    // cPeriode
    QString previous;  // BULAN_LALU (empty for kind 0)
    QString current;   // BULAN_INI
};
PeriodTexts periodTexts(const QDate& reportDate, int reportKind);

// The template of a report kind.
QString templateFor(int reportKind);

}  // namespace zreport::provision
