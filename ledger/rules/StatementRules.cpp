/*
 * Computes the balance sheet and the profit and loss in memory, and builds the SQL that reads
 * their figures and stores their rows. choosePath decides which stored date, if any, the journal
 * sums build on, and journalSumsSql cuts its date ranges to match. compute then turns chart and
 * sums into rows, rolls them up, places the year's result and takes out equal inter-office
 * balances. The rows are the state the steps share: whatever changes a detail row must be followed
 * by rollUp before group figures are read. workTableInserts and listingWhere carry the finished
 * rows to the listing.
 */
#include "ledger/rules/StatementRules.h"

#include <QSet>

#include <algorithm>
#include <functional>

namespace ledger::statement {

namespace {

// The office code that selects all offices. Both office filters and latestStoredDateSql treat it
// apart from a single branch code.
const QString kAll = QStringLiteral("*");

QString sqlDate(const QDate& d, const Quote& quote) { return quote(d.toString(QStringLiteral("yyyy-MM-dd"))); }

bool isResultType(const QString& type)
{
    return type == u"PENDAPATAN" || type == u"BIAYA" || type == u"PAJAK";
}

int indexOf(const QVector<WorkRow>& rows, const QString& code)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].account.kode_perk == code)
            return i;
    return -1;
}

// A group counts as not found, because a figure written to a group with children would be replaced
// by the next rollUp.
int detailIndexOf(const QVector<WorkRow>& rows, const QString& code)
{
    const int i = indexOf(rows, code);
    return i >= 0 && rows[i].account.isDetail() ? i : -1;
}

// The rows of the ancestors of row i, nearest first.
QVector<int> ancestorsOf(const QVector<WorkRow>& rows, int i)
{
    const QVector<int> parents = parentsOf(rows);
    QVector<int> out;
    // Starting with i itself keeps a looped chart from listing the row among its own ancestors,
    // where compute would subtract its figures from itself.
    QSet<int> seen{i};
    for (int p = parents[i]; p >= 0; p = parents[p]) {
        if (seen.contains(p))
            break;  // a chart whose parents form a loop stops here
        seen.insert(p);
        out << p;
    }
    return out;
}

QString indented(const ChartAccount& a) { return QString(a.level_perk * 2, u' ') + a.nama_perk; }

}  // namespace

// rollUp and topFigures sum through this operator, so a field added to Figures has to be added
// here and in the subtraction, or groups will lose it.
Figures& Figures::operator+=(const Figures& o)
{
    opening += o.opening;
    debit += o.debit;
    credit += o.credit;
    closing += o.closing;
    previousDebit += o.previousDebit;
    previousCredit += o.previousCredit;
    return *this;
}

Figures& Figures::operator-=(const Figures& o)
{
    opening -= o.opening;
    debit -= o.debit;
    credit -= o.credit;
    closing -= o.closing;
    previousDebit -= o.previousDebit;
    previousCredit -= o.previousCredit;
    return *this;
}

// Any value other than "D" is treated as a credit account, an empty one included. Debit 100 and
// credit 30 give 70 for "D" and -70 otherwise.
Amount signedMovement(const QString& d_or_k, Amount debit, Amount credit)
{
    return d_or_k == u"D" ? debit - credit : credit - debit;
}

PathChoice choosePath(bool snapshotsAllowed, const QDate& latestUpToEnd, const QDate& latestBeforeMonthStart,
                      const QDate& end)
{
    if (!snapshotsAllowed)
        return {Path::FullJournal, {}};
    // A store of the end date itself wins, since it needs no journal movements added to it.
    if (latestUpToEnd.isValid() && latestUpToEnd == end)
        return {Path::DateSnapshot, end};
    // Only the last day of the previous month serves as a base. For an end of 15 March a store of
    // the last day of February is used, while one of 20 February falls through to the full
    // journal.
    const QDate monthStart(end.year(), end.month(), 1);
    if (latestBeforeMonthStart.isValid() && latestBeforeMonthStart == monthStart.addDays(-1))
        return {Path::MonthSnapshot, latestBeforeMonthStart};
    return {Path::FullJournal, {}};
}

// A first closing journal dated on the end date does not count as a movement, so compute still
// places the year's result itself in that case.
bool closingJournalsAreMovements(int count, const QDate& firstDate, const QDate& end)
{
    return count > 0 && firstDate != end;
}

Figures detailFigures(const QString& d_or_k, const AccountSums& s)
{
    Figures f;
    // The stored balance is carried to the start of the period: forward by the movements between
    // base and start, or back by those from the start up to the base. For one base at most one of
    // the two ranges holds dates. Stored 500 with 80 debited since the start gives a debit account
    // an opening of 420, and a period debit of 120 then closes it at 540.
    f.opening = s.stored + signedMovement(d_or_k, s.beforeDebit, s.beforeCredit)
        - signedMovement(d_or_k, s.backDebit, s.backCredit);
    f.debit = s.periodDebit;
    f.credit = s.periodCredit;
    f.closing = f.opening + signedMovement(d_or_k, s.periodDebit, s.periodCredit);
    return f;
}

bool InterOffice::equal() const
{
    // Compared in whole cents. Two sides that were never found are both zero and therefore equal,
    // so a consolidated run also marks them as eliminated.
    return first.closing.roundToDecimals(2, RoundMode::HalfUp) == second.closing.roundToDecimals(2, RoundMode::HalfUp);
}

QVector<int> parentsOf(const QVector<WorkRow>& rows)
{
    QHash<QString, int> byCode;
    QHash<qint64, int> byId;
    for (int r = 0; r < rows.size(); ++r) {
        // Summary lines are neither parents nor children. They name themselves as parent and carry
        // ids made from their codes, which must not catch a chart account's id_induk.
        if (rows[r].summaryLine)
            continue;
        byCode.insert(rows[r].account.kode_perk, r);
        // An id of zero means no id, so such accounts cannot become the parent of others through
        // id_induk.
        if (rows[r].account.id_perk != 0)
            byId.insert(rows[r].account.id_perk, r);
    }
    QVector<int> parents(rows.size(), -1);
    for (int r = 0; r < rows.size(); ++r) {
        const ChartAccount& a = rows[r].account;
        if (rows[r].summaryLine)
            continue;
        int p = a.kode_induk.isEmpty() ? -1 : byCode.value(a.kode_induk, -1);
        // The numeric parent is tried when the parent code is empty, unknown or the row's own. A
        // row that still points at itself becomes a top row with -1. Longer loops are left in the
        // result, so code that walks the parents has to guard against them.
        if (p < 0 || p == r)
            p = a.id_induk != 0 ? byId.value(a.id_induk, -1) : -1;
        parents[r] = p == r ? -1 : p;
    }
    return parents;
}

// Replaces the figures of each row that has children with their sum, so it can be run again after
// a change without counting twice: children of 100 and 50 give 150 whatever the parent held. Only
// figures are summed; closingLeftOut stays with the detail rows.
void rollUp(QVector<WorkRow>& rows)
{
    const QVector<int> parents = parentsOf(rows);
    QHash<int, QVector<int>> children;
    for (int r = 0; r < rows.size(); ++r)
        if (parents[r] >= 0)
            children[parents[r]] << r;
    // Post-order from every row: a parent is summed after all its children.
    QVector<char> state(rows.size(), 0);  // 0 new, 1 in progress, 2 done
    std::function<void(int)> visit = [&](int r) {
        // On a loop the row still in progress is added with the figures it holds at that moment,
        // which ends the recursion.
        if (state[r] != 0)
            return;  // done, or a loop in the chart
        state[r] = 1;
        const auto kids = children.value(r);
        // A row without children keeps its own figures. That is how detail accounts enter the
        // sums, and an empty group stays as it was.
        if (!kids.isEmpty()) {
            Figures sum;
            for (int k : kids) {
                visit(k);
                sum += rows[k].figures;
            }
            rows[r].figures = sum;
        }
        state[r] = 2;
    };
    for (int r = 0; r < rows.size(); ++r)
        visit(r);
}

// Adds up only the top rows of a type, as these already hold everything below them once rollUp has
// run. An account under a top row of another type is counted with that top row's type.
Figures topFigures(const QVector<WorkRow>& rows, const QString& type)
{
    const QVector<int> parents = parentsOf(rows);
    Figures f;
    // The summary rows have no parent and carry the type "PAJAK", so without the summaryLine test
    // they would be counted as tax.
    for (int r = 0; r < rows.size(); ++r)
        if (parents[r] < 0 && !rows[r].summaryLine && rows[r].account.type_perk == type)
            f += rows[r].figures;
    return f;
}

Figures assetSide(const QVector<WorkRow>& rows) { return topFigures(rows, QStringLiteral("HARTA")); }

Figures claimSide(const QVector<WorkRow>& rows)
{
    Figures f = topFigures(rows, QStringLiteral("KEWAJIBAN"));
    f += topFigures(rows, QStringLiteral("MODAL"));
    // This adds only result accounts that are top rows themselves. One placed under an equity
    // group is already inside the "MODAL" sum and is not counted twice.
    f += topFigures(rows, QStringLiteral("LABA RUGI"));
    return f;
}

QHash<QString, QString> balanceSheetTotals(const Result& r)
{
    QHash<QString, QString> out;
    auto side = [&out](const char* name, const Figures& f, const QString& d_or_k) {
        const QString p = QString::fromLatin1(name);
        out.insert(p + QStringLiteral("Awal"), f.opening.toSql(2));
        out.insert(p + QStringLiteral("Debet"), f.debit.toSql(2));
        out.insert(p + QStringLiteral("Kredit"), f.credit.toSql(2));
        // The side only decides the sign of the movement: debit 100 and credit 30 give 70 for the
        // assets and -70 for the claims.
        out.insert(p + QStringLiteral("Mutasi"), signedMovement(d_or_k, f.debit, f.credit).toSql(2));
        out.insert(p + QStringLiteral("Akhir"), f.closing.toSql(2));
    };
    side("cTotalAktiva", r.assetTotals, QStringLiteral("D"));
    side("cTotalPasiva", r.claimTotals, QStringLiteral("K"));
    return out;
}

// Needs rolled-up rows, since it reads the result from the top rows. It writes detail rows only,
// so the caller must roll up again. The returned text is the code of the account that should have
// taken the result but is not a detail account of the chart; it is empty when the result was
// placed or is zero.
QString balanceSheetResult(QVector<WorkRow>& rows, const Settings& settings)
{
    const Figures income = topFigures(rows, QStringLiteral("PENDAPATAN"));
    const Figures expense = topFigures(rows, QStringLiteral("BIAYA"));
    const Figures tax = topFigures(rows, QStringLiteral("PAJAK"));
    const Amount r0 = income.opening - expense.opening - tax.opening;
    const Amount r1 = income.closing - expense.closing - tax.closing;
    if (r1.isZero())
        return {};
    // The change of the result becomes the movement of the account. A result going from 100 to 140
    // is written as credit 40, one going from 100 to 60 as debit 40.
    const Amount d = r1 - r0;
    Figures written;
    written.opening = r0;
    written.debit = d <= Amount() ? -d : Amount();
    written.credit = d >= Amount() ? d : Amount();
    written.closing = r1;
    const int profit = detailIndexOf(rows, settings.profitAccount);
    const int loss = detailIndexOf(rows, settings.lossAccount);
    // The sign of the closing result picks the account: 140 goes to the profit account, -20 to the
    // loss account, still as a negative figure that lowers the claims.
    const int target = r1 > Amount() ? profit : loss;
    const int other = r1 > Amount() ? loss : profit;
    if (target >= 0) {
        rows[target].figures = written;
        rows[target].closingLeftOut = Amount();
    }
    if (other >= 0) {
        // The account of the opposite sign is cleared so that a balance it held does not add to
        // the result just written.
        rows[other].figures = Figures();
        rows[other].closingLeftOut = Amount();
    }
    return target >= 0 ? QString() : (r1 > Amount() ? settings.profitAccount : settings.lossAccount);
}

void profitLossResult(QVector<WorkRow>& rows, const Settings& settings)
{
    const Figures i = topFigures(rows, QStringLiteral("PENDAPATAN"));
    const Figures e = topFigures(rows, QStringLiteral("BIAYA"));
    const Figures t = topFigures(rows, QStringLiteral("PAJAK"));
    Figures written;
    written.opening = i.opening - e.opening - t.opening;
    written.debit = e.debit + t.debit - i.debit;
    written.credit = i.credit - e.credit - t.credit;
    written.closing = i.closing - e.closing - t.closing;
    // The result first goes to every detail account of this type; the two checks after the loop
    // then clear the one whose sign does not fit. A closing result of -20 stays on the loss
    // account and leaves the profit account at zero, while a result of exactly zero clears
    // neither.
    for (WorkRow& r : rows)
        if (r.account.isDetail() && r.account.type_perk == u"LABA RUGI")
            r.figures = written;
    const int loss = detailIndexOf(rows, settings.lossAccount);
    const int profit = detailIndexOf(rows, settings.profitAccount);
    if (loss >= 0 && rows[loss].account.type_perk == u"LABA RUGI" && rows[loss].figures.closing > Amount())
        rows[loss].figures = Figures();
    if (profit >= 0 && rows[profit].account.type_perk == u"LABA RUGI" && rows[profit].figures.closing < Amount())
        rows[profit].figures = Figures();
}

Result compute(const Input& in)
{
    Result out;
    // Leaves room for the three summary rows that the profit and loss appends.
    out.rows.reserve(in.chart.size() + 3);
    const bool pl = in.kind == Kind::ProfitLoss;
    for (const ChartAccount& a : in.chart) {
        WorkRow r{.account = a, .nama_perk = indented(a)};
        // The profit and loss reads only its own types; the balance sheet
        // every detail account (its result rows come from income and expense).
        if (a.isDetail() && !pl && in.fromStored) {
            // The stored figures are taken as they are, and an account missing from the store
            // reads as zero. closingLeftOut keeps its initial value on this path.
            r.figures = in.stored.value(a.kode_perk);
        } else if (a.isDetail() && (!pl || isResultType(a.type_perk))) {
            const AccountSums sums = in.sums.value(a.kode_perk);
            r.figures = detailFigures(a.d_or_k, sums);
            // The closing journals' amount is kept beside the figures and not added to them, so
            // the work table can show it in a column of its own.
            if (pl || !in.closingJournalsAreMovements)
                r.closingLeftOut = signedMovement(a.d_or_k, sums.closingDebit, sums.closingCredit);
        }
        out.rows << r;
    }
    // Every group holds the sums of its children, on every path: a stored
    // header is not read, so that a group whose accounts the store did not
    // add up (an account without its numeric parent) still holds them.
    rollUp(out.rows);

    if (pl) {
        profitLossResult(out.rows, in.settings);
        // The result accounts have just changed, so their groups are summed again before any
        // figure is read from them.
        rollUp(out.rows);
        const int income = indexOf(out.rows, in.settings.incomeAka);
        const int expense = indexOf(out.rows, in.settings.expenseAka);
        if (income >= 0) out.interOffice.first = out.rows[income].figures;
        if (expense >= 0) out.interOffice.second = out.rows[expense].figures;
        if (in.consolidated && out.interOffice.equal()) {
            out.eliminated = true;
            out.eliminatedCodes = {in.settings.incomeAka, in.settings.expenseAka};
            // The two accounts leave the listing, and every account above
            // them loses their figures.
            for (int which : {income, expense}) {
                if (which < 0)
                    continue;
                // Only the ancestors are reduced, the two accounts keep their own figures. rollUp
                // must not run after this, as it would add the amounts back into the groups.
                const Figures f = out.rows[which].figures;
                for (int p : ancestorsOf(out.rows, which))
                    out.rows[p].figures -= f;
            }
        }
        // Built after the elimination, so the summary is based on top rows already reduced by the
        // inter-office amounts.
        out.rows += summaryRows(summaryOf(out.rows));
        return out;
    }

    // The year's result, unless a closing journal of the period already
    // moved it into equity. At a stored date the stored income and expense
    // are the accounts' balances: before a closing journal they hold the
    // result that no balance-sheet account holds yet.
    if (!in.closingJournalsAreMovements) {
        out.missingResultAccount = balanceSheetResult(out.rows, in.settings);
        rollUp(out.rows);
    }
    // The foot: assets against liabilities, equity and the year's result.
    out.assets = assetSide(out.rows).closing;
    // Both foot figures are taken before the elimination, so they compare the full balances of the
    // two sides.
    out.claims = claimSide(out.rows).closing;
    for (const WorkRow& r : out.rows) {
        if (!r.account.isDetail())
            continue;
        // Only detail accounts directly under the two configured parents count; an account one
        // group deeper does not match.
        if (r.account.kode_induk == in.settings.akaParent)
            out.interOffice.first += r.figures;
        else if (r.account.kode_induk == in.settings.akpParent)
            out.interOffice.second += r.figures;
    }
    if (in.consolidated && out.interOffice.equal()) {
        out.eliminated = true;
        out.eliminatedCodes = {in.settings.akaParent, in.settings.akpParent};
        const int assets = indexOf(out.rows, QStringLiteral("1"));
        const int liabilities = indexOf(out.rows, QStringLiteral("2"));
        // Only the top accounts "1" and "2" are reduced and the detail rows stay untouched, so a
        // later rollUp would undo this.
        if (assets >= 0) out.rows[assets].figures -= out.interOffice.first;
        if (liabilities >= 0) out.rows[liabilities].figures -= out.interOffice.second;
    }
    // Read after the elimination, so in a consolidated run these totals can be lower than assets
    // and claims.
    out.assetTotals = assetSide(out.rows);
    out.claimTotals = claimSide(out.rows);
    return out;
}

// Builds the text for any figures and does not test them itself; the caller decides whether the
// two sides differ.
QString notFootingMessage(const Result& r)
{
    QString text = QStringLiteral("Neraca Aktiva dengan Pasiva=TIDAK BALANCE...!\r\nTotal Aktiva : ") + formatAmount(r.assets)
        + QStringLiteral(", Total Pasiva : ") + formatAmount(r.claims) + QStringLiteral(", Selisih : ")
        + formatAmount(r.assets - r.claims);
    if (!r.missingResultAccount.isEmpty())
        text += QStringLiteral("\r\nPerkiraan Laba/Rugi Tahun Berjalan ") + r.missingResultAccount
            + QStringLiteral(" tidak ada di daftar perkiraan (KODE_PERK_LABA / KODE_PERK_RUGI)");
    return text;
}

// Expects rolled-up rows. Summary rows already appended do no harm, because topFigures passes over
// them.
Summary summaryOf(const QVector<WorkRow>& rows)
{
    Summary s;
    s.income = topFigures(rows, QStringLiteral("PENDAPATAN"));
    s.expense = topFigures(rows, QStringLiteral("BIAYA"));
    s.tax = topFigures(rows, QStringLiteral("PAJAK"));
    return s;
}

QVector<WorkRow> summaryRows(const Summary& s)
{
    auto row = [](const char* code, const char* name, const Figures& f) {
        ChartAccount a;
        a.kode_perk = QString::fromLatin1(code);
        a.nama_perk = QString::fromLatin1(name);
        // Being its own parent keeps the row outside the chart's tree. The codes 9991 to 9993 must
        // stay free in the chart, as kode_perk is the primary key of the work table.
        a.kode_induk = a.kode_perk;
        a.type_perk = QStringLiteral("PAJAK");
        a.level_perk = 3;
        a.id_perk = a.id_induk = a.kode_perk.toLongLong();
        a.g_or_d = QStringLiteral("K");
        a.d_or_k = QStringLiteral("K");
        return WorkRow{.account = a, .nama_perk = a.nama_perk, .figures = f, .summaryLine = true};
    };
    const Amount dB = s.b1() - s.b0();
    // The result after tax moves by the change before tax, less the tax debited, plus the tax
    // credited: 100 with a tax debit of 20 gives 80.
    const Amount dA = dB - s.tax.debit + s.tax.credit;
    const Amount zero;
    // A fall of the result shows as a negative debit, as the statement always did.
    const Figures before{s.b0(), dB <= zero ? dB : zero, dB >= zero ? dB : zero, s.b1(), {}, {}};
    const Figures tax{-s.tax.opening, s.tax.credit, s.tax.debit, -s.tax.closing, {}, {}};
    const Figures after{s.a0(), dA <= zero ? dA : zero, dA >= zero ? dA : zero, s.a1(), {}, {}};
    return {row("9991", "LABA SEBELUM PAJAK", before), row("9992", "TAKSIRAN PAJAK PENGHASILAN", tax),
            row("9993", "LABA SETELAH PAJAK", after)};
}

QString formatAmount(Amount a) { return a.toDisplay(2); }

QHash<QString, QString> summaryParameters(const Summary& s)
{
    const Amount zero;
    const Amount b0 = s.b0(), b1 = s.b1(), a0 = s.a0(), a1 = s.a1();
    const Amount dB = b1 - b0, dA = a1 - a0;
    const Figures& t = s.tax;
    return {
        {QStringLiteral("cSaldoAwalSebelumPajak"), formatAmount(b0)},
        {QStringLiteral("cSaldoDebetSebelumPajak"), formatAmount(dB > zero ? dB : zero)},
        {QStringLiteral("cSaldoKreditSebelumPajak"), formatAmount(dB < zero ? -dB : zero)},
        {QStringLiteral("cMutasiSebelumPajak"), formatAmount(dB)},
        {QStringLiteral("cSaldoAkhirSebelumPajak"), formatAmount(b1)},
        {QStringLiteral("cSaldoAwalPajak"), formatAmount(-t.opening)},
        {QStringLiteral("cSaldoDebetPajak"), formatAmount(-t.debit)},
        {QStringLiteral("cSaldoKreditPajak"), formatAmount(-t.credit)},
        {QStringLiteral("cMutasiPajak"), formatAmount(t.credit - t.debit)},
        {QStringLiteral("cSaldoAkhirPajak"), formatAmount(-t.closing)},
        {QStringLiteral("cSaldoAwalSetelahPajak"), formatAmount(a0)},
        {QStringLiteral("cSaldoDebetSetelahPajak"), formatAmount(dA > zero ? dA : zero)},
        {QStringLiteral("cSaldoKreditSetelahPajak"), formatAmount(dA < zero ? -dA : zero)},
        {QStringLiteral("cMutasiSetelahPajak"), formatAmount(dA)},
        {QStringLiteral("cSaldoAkhirSetelahPajak"), formatAmount(a1)},
    };
}

// ---- Statements ------------------------------------------------------

QString journalOfficeFilter(const QString& dbName, const QString& code, const Quote& quote)
{
    // The text starts with AND and uses the alias m, so it can only follow an existing condition
    // on the journal header. The code is a branch, and all offices booked under that branch are
    // included.
    if (code == kAll)
        return QString();
    return QStringLiteral(" AND m.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %2)")
        .arg(dbName, quote(code));
}

QString storedOfficeFilter(const QString& dbName, const QString& code, const Quote& quote)
{
    // Even for all offices the rows are limited to offices that still appear in app_kode_kantor,
    // so stored balances of a removed office are not summed.
    if (code == kAll)
        return QStringLiteral(" AND s.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor)").arg(dbName);
    return QStringLiteral(" AND s.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %2)")
        .arg(dbName, quote(code));
}

// The limit is exclusive: to include the end date itself, pass the day after it. Without a
// matching store the date comes back as NULL.
QString latestStoredDateSql(const QString& dbName, const QString& code, const QDate& before, const Quote& quote)
{
    const QString latest = QStringLiteral("SELECT MAX(s.tgl_laporan) AS tgl FROM %1.neraca_saldo s WHERE s.tgl_laporan < %2%3")
                               .arg(dbName, sqlDate(before, quote), storedOfficeFilter(dbName, code, quote));
    if (code != kAll)
        return latest;
    // For all offices the latest date counts only when every office has rows for it. If one of
    // five offices is not stored yet, the answer is NULL and not an earlier complete date.
    return QStringLiteral("SELECT IF(NOT EXISTS (SELECT 1 FROM %1.app_kode_kantor k WHERE NOT EXISTS (SELECT 1 FROM "
                          "%1.neraca_saldo n WHERE n.tgl_laporan = l.tgl AND n.kode_kantor = k.kode_kantor)), l.tgl, NULL) AS tgl "
                          "FROM (%2) l")
        .arg(dbName, latest);
}

// The aggregates always return one row. Without a closing journal n is 0 and tgl is NULL, so the
// count has to be tested before the date is used.
QString closingJournalsSql(const QString& dbName, const QString& code, const QDate& from, const QDate& to,
                           const Quote& quote)
{
    // The first by date: which one was first returned was never fixed, and
    // the date decides whether the closing counts as a movement.
    return QStringLiteral("SELECT COUNT(*) AS n, MIN(tgl_trans) AS tgl FROM %1.transaksi_master "
                          "WHERE kode_jurnal = 'CLS' AND kode_kantor = %2 AND tgl_trans BETWEEN %3 AND %4")
        .arg(dbName, quote(code), sqlDate(from, quote), sqlDate(to, quote));
}

// compute keeps this order, so the rows come out sorted by account code.
QString chartSql(const QString& dbName)
{
    return QStringLiteral("SELECT kode_perk, nama_perk, kode_induk, type_perk, level_perk, id_perk, id_induk, g_or_d, d_or_k "
                          "FROM %1.perkiraan ORDER BY kode_perk")
        .arg(dbName);
}

// Sums all date ranges in one pass over the journal, one row per account. The ranges before and
// back always include closing journals; countClosing only decides about the period. An account
// without lines in the range returns no row, which compute reads as zero sums.
QString journalSumsSql(const QString& dbName, const QString& code, const PathChoice& path, const QDate& tgl1,
                       const QDate& end, bool countClosing, const Quote& quote)
{
    const QString t1 = sqlDate(tgl1, quote);
    const QString d = sqlDate(end, quote);
    const bool based = path.base.isValid();
    const QString base = based ? sqlDate(path.base, quote) : QString();
    const QString before = based ? QStringLiteral("m.tgl_trans > %1 AND m.tgl_trans < %2").arg(base, t1)
                                 : QStringLiteral("m.tgl_trans < %1").arg(t1);
    // Filled only when the period starts on or before the base date, and then the range before is
    // empty. Without a base nothing has to be taken back.
    const QString back = based ? QStringLiteral("m.tgl_trans >= %1 AND m.tgl_trans <= %2").arg(t1, base)
                               : QStringLiteral("FALSE");
    const QString period = QStringLiteral("m.tgl_trans >= %1%2")
                               .arg(t1, countClosing ? QString() : QStringLiteral(" AND m.kode_jurnal <> 'CLS'"));
    // Only the lines the figures need: from the earlier of the base date and
    // the start date (everything up to the end date without a base).
    const QString lower = based ? QStringLiteral(" AND m.tgl_trans >= LEAST(%1 + INTERVAL 1 DAY, %2)").arg(base, t1)
                                : QString();
    // All values go in through one arg call, which fills the places in a single pass, so inserted
    // text is not searched for further place markers.
    return QStringLiteral(
               "SELECT d.kode_perk, "
               "SUM(IF(%3, d.debet, 0)) AS before_debet, SUM(IF(%3, d.kredit, 0)) AS before_kredit, "
               "SUM(IF(%4, d.debet, 0)) AS back_debet, SUM(IF(%4, d.kredit, 0)) AS back_kredit, "
               "SUM(IF(%5, d.debet, 0)) AS period_debet, SUM(IF(%5, d.kredit, 0)) AS period_kredit, "
               "SUM(IF(%8, d.debet, 0)) AS closing_debet, SUM(IF(%8, d.kredit, 0)) AS closing_kredit "
               "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
               "WHERE m.tgl_trans <= %2%6%7 GROUP BY d.kode_perk")
        .arg(dbName, d, before, back, period, lower, journalOfficeFilter(dbName, code, quote),
             QStringLiteral("m.tgl_trans >= %1 AND m.kode_jurnal = 'CLS'").arg(t1));
}

// The balances include the base date itself, which is why journalSumsSql counts forward from the
// day after it.
QString storedClosingsSql(const QString& dbName, const QString& code, const QDate& base, const Quote& quote)
{
    return QStringLiteral("SELECT s.kode_perk, SUM(s.saldo_akhir) AS saldo FROM %1.neraca_saldo s "
                          "WHERE s.tgl_laporan = %2%3 GROUP BY s.kode_perk")
        .arg(dbName, sqlDate(base, quote), storedOfficeFilter(dbName, code, quote));
}

QString storedFiguresSql(const QString& dbName, const QString& code, const QDate& date, const Quote& quote)
{
    return QStringLiteral("SELECT s.kode_perk, SUM(s.saldo_awal) AS saldo_awal, SUM(s.debet_mutasi) AS debet, "
                          "SUM(s.kredit_mutasi) AS kredit, SUM(s.saldo_akhir) AS saldo_akhir FROM %1.neraca_saldo s "
                          "WHERE s.tgl_laporan = %2%3 GROUP BY s.kode_perk")
        .arg(dbName, sqlDate(date, quote), storedOfficeFilter(dbName, code, quote));
}

QString workTableColumns(Kind kind)
{
    QString columns = QStringLiteral(
        "kode_perk CHAR(20) NOT NULL, nama_perk CHAR(200) NOT NULL, kode_induk CHAR(20) NOT NULL, "
        "type_perk CHAR(15) NOT NULL, level_perk INT(11) DEFAULT 0, id_perk INT(11) NOT NULL, id_induk INT(11) NOT NULL, "
        "g_or_d CHAR(1), ");
    // workTableInserts names d_or_k under the same condition, so the two have to change together.
    if (kind == Kind::BalanceSheet)
        columns += QStringLiteral("d_or_k CHAR(1), ");
    // The inserts fill the first five or six of these columns; the others stay at their default of
    // 0.
    for (int i = 1; i <= 10; ++i)
        columns += QStringLiteral("saldo_akhir%1 DECIMAL(18,2) NOT NULL DEFAULT 0, ").arg(i);
    columns += QStringLiteral("PRIMARY KEY (kode_perk), UNIQUE KEY kode (kode_perk)");
    return columns;
}

// The order of the values in each row must follow the column list in the head. Column saldo_akhir5
// holds closingLeftOut, or the previous period's debit when previousPeriod is set, with its credit
// in saldo_akhir6.
QStringList workTableInserts(const QString& table, Kind kind, const QVector<WorkRow>& rows, const Quote& text,
                             int batch, bool previousPeriod)
{
    const bool sides = kind == Kind::BalanceSheet;
    const QString head = QStringLiteral("INSERT INTO %1 (kode_perk, nama_perk, kode_induk, type_perk, level_perk, id_perk, "
                                        "id_induk, g_or_d%2, saldo_akhir1, saldo_akhir2, saldo_akhir3, saldo_akhir4, saldo_akhir5%3) VALUES ")
                             .arg(table, sides ? QStringLiteral(", d_or_k") : QString(),
                                  previousPeriod ? QStringLiteral(", saldo_akhir6") : QString());
    QStringList out;
    QStringList values;
    for (const WorkRow& r : rows) {
        const ChartAccount& a = r.account;
        // Joined, not .arg()-chained: a name holding "%1" must stay as it is.
        QStringList v{text(a.kode_perk),        text(r.nama_perk),          text(a.kode_induk),
                      text(a.type_perk),        QString::number(a.level_perk), QString::number(a.id_perk),
                      QString::number(a.id_induk), text(a.g_or_d)};
        if (sides)
            v << text(a.d_or_k);
        v << r.figures.opening.toSql(2) << r.figures.debit.toSql(2) << r.figures.credit.toSql(2)
          << r.figures.closing.toSql(2);
        if (previousPeriod)
            v << r.figures.previousDebit.toSql(2) << r.figures.previousCredit.toSql(2);
        else
            v << r.closingLeftOut.toSql(2);
        values << u'(' + v.join(u',') + u')';
        // A batch of 100 turns 250 rows into statements of 100, 100 and 50 rows; the last one is
        // added after the loop. No rows give no statement, since an INSERT with an empty VALUES
        // list is not valid.
        if (values.size() >= batch) {
            out << head + values.join(u',');
            values.clear();
        }
    }
    if (!values.isEmpty())
        out << head + values.join(u',');
    return out;
}

QString listingWhere(Kind kind, int level1, int level2, bool printZero, const QStringList& eliminatedCodes,
                     const Quote& quote)
{
    // The query using this text must name its tables perkiraan and tmp. The COLLATE fixes one
    // collation for the join of the two code columns, and the double-quoted types are string
    // literals only while MySQL's ANSI_QUOTES mode is off.
    QString where = kind == Kind::BalanceSheet
        ? QStringLiteral("WHERE perkiraan.kode_perk=tmp.kode_perk COLLATE utf8mb4_unicode_ci  and ((perkiraan.type_perk=\"HARTA\") OR "
                         "(perkiraan.type_perk=\"KEWAJIBAN\")  OR (perkiraan.type_perk=\"MODAL\") OR "
                         "(perkiraan.type_perk=\"LABA RUGI\"))")
        : QStringLiteral("WHERE perkiraan.kode_perk=tmp.kode_perk COLLATE utf8mb4_unicode_ci  and ((perkiraan.type_perk=\"PENDAPATAN\") OR "
                         "(perkiraan.type_perk=\"BIAYA\"))");
    where += QStringLiteral("  AND perkiraan.LEVEL_PERK>=%1 AND perkiraan.LEVEL_PERK<=%2").arg(level1).arg(level2);
    // Only opening and closing are tested, so an account that starts and ends at zero is left out
    // even if 100 was debited and credited in between.
    if (!printZero)
        where += QStringLiteral(" AND (saldo_akhir1<>0 OR saldo_akhir4<>0) ");
    if (!eliminatedCodes.isEmpty()) {
        QStringList quoted;
        for (const QString& c : eliminatedCodes)
            quoted << quote(c);
        // The list is used twice: it removes the eliminated accounts and their direct children.
        // Accounts further down remain unless their own parent is listed.
        const QString list = quoted.join(u',');
        where += QStringLiteral(" AND perkiraan.kode_perk not in (%1) AND perkiraan.kode_induk not in (%1)").arg(list);
    }
    return where;
}

QString applyMacros(QString text, const QHash<QString, QString>& macros)
{
    // Longest names first, so that &TGL1 is never read as &TGL followed by 1.
    QStringList names = macros.keys();
    // Names of equal length may come in any order, since two different ones cannot be the start of
    // each other.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // The names are given without the ampersand. Each replacement works on the text already
    // changed, so a value that contains the marker of a later name is replaced in turn.
    for (const QString& n : names)
        text.replace(u'&' + n, macros.value(n));
    return text;
}

}  // namespace ledger::statement
