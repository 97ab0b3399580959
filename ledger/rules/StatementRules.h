#pragma once
// The daily balance sheet and the daily profit and loss, computed without a
// widget or a connection: which figures a print starts from, the opening,
// debit, credit and closing of every account of the chart, the roll-up of
// headers, the current-year result, the inter-office elimination and the
// profit-and-loss summary lines; and the statements that read the journal
// and the stored trial balance for it.
//
// Sign rule: for an account whose d_or_k is "D" a balance or movement is
// debit minus credit, for any other credit minus debit. Header sums are
// plain sums of their children, whatever the children's sides.
//
// Every path gives the figures of the printed period: the opening is the
// balance before the start date, the movements are those of the start date
// to the end date and the closing is the opening plus the movement. A
// stored trial balance only shortens the read of the journal: its closing
// at a date is the balance at that date, and the journal lines between it
// and the start date are added or taken back.

#include "platform/money/Amount.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace ledger::statement {

using Quote = std::function<QString(const QString&)>;

// One account of the chart (perkiraan), with the columns a print copies.
struct ChartAccount {
    QString kode_perk;
    QString nama_perk;
    QString kode_induk;
    QString type_perk;
    int level_perk = 0;
    qint64 id_perk = 0;
    qint64 id_induk = 0;
    QString g_or_d;
    QString d_or_k;
    bool isDetail() const { return g_or_d == QStringLiteral("D"); }
};

// saldo_akhir1 to saldo_akhir4 of the work table (and, for the comparative
// profit and loss, saldo_akhir5 and saldo_akhir6: the previous period's
// debits and credits; 0 in every other statement).
struct Figures {
    Amount opening;
    Amount debit;
    Amount credit;
    Amount closing;
    Amount previousDebit;
    Amount previousCredit;
    Figures& operator+=(const Figures& o);
    Figures& operator-=(const Figures& o);
    friend bool operator==(const Figures&, const Figures&) = default;
};

Amount signedMovement(const QString& d_or_k, Amount debit, Amount credit);

enum class Kind { BalanceSheet, ProfitLoss };

// Where a print starts from.
enum class Path {
    DateSnapshot,   // the stored trial balance at the end date
    MonthSnapshot,  // the stored trial balance at the previous month end
    FullJournal,    // the whole journal
};

struct PathChoice {
    Path path = Path::FullJournal;
    QDate base;  // the stored date the figures start from (invalid: none)
};

// `latestUpToEnd`: the latest stored date on or before the end date;
// `latestBeforeMonthStart`: the latest stored date before the first day of
// the end date's month (invalid dates: none). Snapshots are used only when
// allowed (SaldoAwalNeraca, or "Gunakan Data Arsip" ticked).
PathChoice choosePath(bool snapshotsAllowed, const QDate& latestUpToEnd, const QDate& latestBeforeMonthStart,
                      const QDate& end);

// The balance sheet's closing-journal rule: with `count` "CLS" journals of
// the chosen code in the period and `firstDate` the date of the first one,
// true when closing journals count as movements (a closing journal inside
// the period, before the end date); false when they are left out of the
// movements and the current-year result is recomputed.
bool closingJournalsAreMovements(int count, const QDate& firstDate, const QDate& end);

// What the database gives for one detail account.
struct AccountSums {
    Amount stored;                      // stored closing at the base date (0 without one)
    Amount beforeDebit, beforeCredit;   // every line after the base date and before the start date
    Amount backDebit, backCredit;       // every line from the start date up to the base date
    Amount periodDebit, periodCredit;   // lines of the period under the closing-journal rule
    Amount closingDebit, closingCredit; // closing-journal lines of the period (whether counted or not)
};

// opening = stored + signed(before) - signed(back); closing = opening + signed(period).
Figures detailFigures(const QString& d_or_k, const AccountSums& sums);

struct Settings {
    QString akaParent = QStringLiteral("112");       // KODE_PERK_AKA_INDUK
    QString akpParent = QStringLiteral("212");       // KODE_PERK_AKP_INDUK
    QString profitAccount = QStringLiteral("310421"); // KODE_PERK_LABA
    QString lossAccount = QStringLiteral("310422");   // KODE_PERK_RUGI
    QString incomeAka = QStringLiteral("40202");      // KODE_PERK_PENDAPATAN_AKA
    QString expenseAka = QStringLiteral("50204");     // KODE_PERK_BIAYA_AKA
};

// The input of one print's computation.
struct Input {
    Kind kind = Kind::BalanceSheet;
    QVector<ChartAccount> chart;       // in kode_perk order
    QHash<QString, AccountSums> sums;  // by kode_perk, detail accounts only (missing: zeros)
    bool consolidated = false;         // the choice "*"
    bool closingJournalsAreMovements = false;  // balance sheet only
    Settings settings;
    // Balance sheet at a stored report date: every detail row takes the
    // stored figures by kode_perk (missing: zeros) instead of `sums`; the
    // headers are the sums of their children as on every path.
    bool fromStored = false;
    QHash<QString, Figures> stored;
};

struct InterOffice {
    Figures first;   // AKA (balance sheet) or inter-office income (profit and loss)
    Figures second;  // AKP, or inter-office expense
    // Each closing rounded to two decimals, compared as the print shows them.
    bool equal() const;
};

// One row of the work table.
struct WorkRow {
    ChartAccount account;
    QString nama_perk;  // indented by two spaces per level
    Figures figures{};
    // The signed closing-journal lines a detail row's period left out: its
    // closing plus this is the account's balance at the end date (what a
    // stored trial balance holds). 0 for rows the result was written into.
    Amount closingLeftOut{};
    // A summary line after the chart (the profit and loss's 9991 to 9993),
    // no account of it.
    bool summaryLine = false;
};

struct Result {
    QVector<WorkRow> rows;  // the chart in its order (for profit and loss, the summary rows after it)
    InterOffice interOffice;
    bool eliminated = false;  // consolidated and the two closings equal
    QStringList eliminatedCodes;  // accounts left out of the listing: the two and their children
    // Balance sheet: the closings of the top assets (the accounts of type
    // "HARTA" without a parent in the chart) and of the top liabilities,
    // equity and result ("KEWAJIBAN", "MODAL", "LABA RUGI"), before any
    // elimination (which takes the same from both).
    Amount assets, claims;
    // Balance sheet: the figures of the two sides as the print lists them
    // (after the elimination): the sums of their top accounts.
    Figures assetTotals, claimTotals;
    // Balance sheet: the profit or loss account the current-year result
    // belongs in when the chart has no detail account of that code (empty
    // when it was written, or nothing was to be written).
    QString missingResultAccount;
    bool foots() const { return assets == claims; }
};

// A balance sheet that does not foot, as the print says it: the two totals
// and their difference, and the result account missing from the chart.
QString notFootingMessage(const Result& result);

// The computation of a print: detail figures, roll-up, current-year result,
// inter-office totals and, for "*", the elimination.
Result compute(const Input& input);

// The parent of every row (its index, -1 for a top account): the account
// its kode_induk names, else the one its id_induk names (a chart written
// without the numeric parent still has its groups); never the row itself.
// Summary lines have none.
QVector<int> parentsOf(const QVector<WorkRow>& rows);

// Sets every account with children to the plain sums of its direct
// children, from the lowest level up (parentsOf), whatever the levels the
// chart gives its accounts.
void rollUp(QVector<WorkRow>& rows);

// The sums of the top accounts (no parent in the chart) of one type: a
// class of the chart whole, however deep or shallow its tops stand.
Figures topFigures(const QVector<WorkRow>& rows, const QString& type);
// The balance sheet's two sides: assets ("HARTA") and liabilities, equity
// and result ("KEWAJIBAN", "MODAL", "LABA RUGI"), each the sums of its tops.
Figures assetSide(const QVector<WorkRow>& rows);
Figures claimSide(const QVector<WorkRow>& rows);

// The balance sheet's grand totals as report parameters: "cTotalAktiva" and
// "cTotalPasiva" followed by "Awal", "Debet", "Kredit", "Mutasi" (signed by
// the side: debit less credit for the assets, credit less debit for the
// others) and "Akhir", each as a plain decimal.
QHash<QString, QString> balanceSheetTotals(const Result& result);

// The balance sheet's current-year result: R0 and R1 from the top
// income, expense and tax rows; R1 > 0 into the profit account, R1 < 0 into
// the loss account (the other one zeroed), R1 = 0 neither.
// Returns the code of the account the result belongs in when the chart has
// no detail account of that code (empty otherwise).
QString balanceSheetResult(QVector<WorkRow>& rows, const Settings& settings);

// The profit and loss's result: every detail "LABA RUGI" row gets the
// differences of the top rows; the loss account is zeroed when above 0, the profit
// account when below 0.
void profitLossResult(QVector<WorkRow>& rows, const Settings& settings);

// The profit-and-loss summary: the sums of the top income (I), expense (E)
// and tax (T) rows.
struct Summary {
    Figures income, expense, tax;
    Amount b0() const { return income.opening - expense.opening; }   // before tax, opening
    Amount b1() const { return income.closing - expense.closing; }   // before tax, closing
    Amount a0() const { return b0() - tax.opening; }                 // after tax
    Amount a1() const { return b1() - tax.closing; }
};
Summary summaryOf(const QVector<WorkRow>& rows);
// The three summary rows "9991", "9992", "9993" of the work table.
QVector<WorkRow> summaryRows(const Summary& s);
// The report's summary parameters ("cSaldoAwalSebelumPajak", ...), each
// formatted "#,#0.00".
QHash<QString, QString> summaryParameters(const Summary& s);

// "#,#0.00": thousands separated by ",", two decimals, a leading "-".
QString formatAmount(Amount a);

// ---- Statements ------------------------------------------------------

// The office filter of the journal (alias m) and of the stored rows (alias
// s) for a chosen code: the offices of that branch, or for "*" every
// journal and the rows of every office (whose sums the whole bank's are:
// the consolidated rows a finalisation stored are not read back).
QString journalOfficeFilter(const QString& dbName, const QString& code, const Quote& quote);
QString storedOfficeFilter(const QString& dbName, const QString& code, const Quote& quote);

// The latest stored date before `before` among the rows the print would
// read (the branch's offices), one row "tgl" (NULL when none); for "*" the
// latest date any office stored, when every office of the bank stored
// rows at it (NULL otherwise: the whole bank prints from the journal
// rather than from part of its offices).
QString latestStoredDateSql(const QString& dbName, const QString& code, const QDate& before, const Quote& quote);

// The closing journals of the code itself in the period: count and first date.
QString closingJournalsSql(const QString& dbName, const QString& code, const QDate& from, const QDate& to,
                           const Quote& quote);

// The chart in kode_perk order (the columns of ChartAccount).
QString chartSql(const QString& dbName);

// One GROUP BY over the journal lines the print needs: kode_perk,
// before_debet, before_kredit, back_debet, back_kredit, period_debet,
// period_kredit. `countClosing`: closing journals count as movements.
QString journalSumsSql(const QString& dbName, const QString& code, const PathChoice& path, const QDate& tgl1,
                       const QDate& end, bool countClosing, const Quote& quote);

// The stored closings at the base date by kode_perk (kode_perk, saldo).
QString storedClosingsSql(const QString& dbName, const QString& code, const QDate& base, const Quote& quote);

// The stored figures at the date by kode_perk, every row (kode_perk,
// saldo_awal, debet, kredit, saldo_akhir).
QString storedFiguresSql(const QString& dbName, const QString& code, const QDate& date, const Quote& quote);

// The work table's columns (for CREATE TABLE): the balance sheet's with
// d_or_k, the profit and loss's without. saldo_akhir1 to 4 hold opening,
// debit, credit and closing; saldo_akhir5 the closing journals left out.
QString workTableColumns(Kind kind);

// INSERT statements writing the rows into the work table, `batch` rows each.
// `previousPeriod`: saldo_akhir5 and saldo_akhir6 take the previous period's
// debits and credits (else saldo_akhir5 the closing journals left out).
QStringList workTableInserts(const QString& table, Kind kind, const QVector<WorkRow>& rows, const Quote& quote,
                             int batch = 500, bool previousPeriod = false);

// The listing's WHERE macro: the statement's types and the level range,
// the zero filter unless zero lines are printed, and the eliminated
// accounts left out.
QString listingWhere(Kind kind, int level1, int level2, bool printZero, const QStringList& eliminatedCodes,
                     const Quote& quote);

// The report statement's text with its macros (&DB, &TEMP_TABLE, &WHERE,
// &ORDER, &TGL1, &TGL2) replaced.
QString applyMacros(QString text, const QHash<QString, QString>& macros);

}  // namespace ledger::statement
