#pragma once
// The daily profit and loss from the offices' archive schemas, computed
// without a widget or a connection: every archive schema gives, in one
// grouped read, the debits and credits of each account before the start
// date (the closing journal included) and in the period (the closing
// journal left out); the income, expense and tax detail accounts of the
// first office's chart take the opening, debit, credit and closing of every
// office, the chart rolls them up, and for all offices ("*") the
// inter-office income and expense are removed when their closings are
// equal. The balance sheet and the comparative statements reuse the same
// read and roll-up.

#include "ledger/rules/StatementRules.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>

namespace ledger::statement {

// One account's journal lines in one archive schema.
struct ArchiveSums {
    Amount openingDebit, openingCredit;  // dated before the start date
    Amount periodDebit, periodCredit;    // start to end date, without the closing journal
};

// The archive schemas' sums by kode_perk, one entry per office in the
// office list's order.
using OfficeSums = QHash<QString, ArchiveSums>;

struct ArchiveResult {
    QVector<WorkRow> rows;   // the chart in its order, then the three summary rows
    Figures interIncome;     // 40202's figures over every office
    Figures interExpense;    // 50204's
    bool eliminated = false;
    QStringList eliminatedCodes;
    Summary summary;         // taken before the elimination
};

// `allOffices`: the choice "*". The chart is the first office's.
ArchiveResult archiveProfitLoss(const QVector<ChartAccount>& chart, const QVector<OfficeSums>& offices, bool allOffices);

// The balance sheet from the archives: every detail account takes each
// office's opening and period (closing journals of the period counted as
// movements), the chart rolls them up; without a closing journal in the
// period (`closingInPeriod` false) the current-year result goes into the
// profit or the loss account of `settings`; under "*" the inter-office
// assets (children of settings.akaParent) and liabilities (of akpParent)
// leave the roots "1" and "2" and the listing when their closings are
// equal. The rows carry no summary rows.
Result archiveBalanceSheet(const QVector<ChartAccount>& chart, const QVector<OfficeSums>& offices, bool allOffices,
                           bool closingInPeriod, const Settings& settings);

// ---- Statements ------------------------------------------------------

// A schema name as an identifier: in backquotes, a backquote doubled.
QString quoteIdentifier(const QString& name);

// The offices and their archive schemas (kode_kantor, initial), for one
// office (:kantor) or all of them.
QString archiveOfficesSql(const QString& dbName, bool allOffices);
// Whether a schema exists (:schema): one row "n".
QString schemaExistsSql();
// One grouped read of an archive schema's journal (the schema quoted as an
// identifier): kode_perk, open_debet, open_kredit, period_debet,
// period_kredit, for :tgl1 and :tgl2. The period leaves the closing journals
// out unless `closingAsMovement`.
QString archiveSumsSql(const QString& quotedSchema, bool closingAsMovement = false);
// The closing journals of an archive schema dated :tgl1 to :tgl2: one row "n".
QString archiveClosingCountSql(const QString& quotedSchema);

}  // namespace ledger::statement
