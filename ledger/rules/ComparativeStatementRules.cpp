/*
 * Builds two comparative statements from a chart and journal sums per account, and composes the
 * SQL texts whose grouped columns match those sums. Both builders walk the chart once, give detail
 * rows their figures, roll them up, and then subtract inter-office accounts that balance from the
 * rows above them. The fields of Figures serve as print columns: in the balance sheet debit and
 * credit hold the second balance and the change, while in profit and loss they hold journal sides.
 * No state is kept between calls.
 */
#include "ledger/rules/ComparativeStatementRules.h"

namespace ledger::statement {

namespace {

// Gives the first match or -1, which callers must test before indexing. With detailOnly a parent
// row bearing the same code is passed over.
int rowOf(const QVector<WorkRow>& rows, const QString& code, bool detailOnly)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].account.kode_perk == code && (!detailOnly || rows[i].account.isDetail()))
            return i;
    return -1;
}

// Used for the inter-office tests only, so differences below a cent do not block an elimination:
// 100.0012 and 100.0049 both become 100.00, while 100.0050 becomes 100.01.
Amount cents(const Amount& a) { return a.roundToDecimals(2, RoundMode::HalfUp); }

}  // namespace

bool comparativeSkipsResult(int closingJournals, const QDate& tgl2)
{
    // One closing journal and a second date of 31 March skip the result; the same journal with 31
    // December does not.
    return closingJournals > 0 && tgl2.month() != 12;
}

Result comparativeBalanceSheet(const QVector<ChartAccount>& chart, const QHash<QString, TwoDateSums>& sums,
                               bool allOffices, bool skipResult, const Settings& settings)
{
    Result out;
    out.rows.reserve(chart.size());
    for (const ChartAccount& a : chart) {
        WorkRow r{.account = a, .nama_perk = QString(a.level_perk * 2, u' ') + a.nama_perk};
        if (a.isDetail()) {
            // An account without journal lines has no entry in the hash; value() then yields
            // default sums and the account stays listed with zeros.
            const TwoDateSums s = sums.value(a.kode_perk);
            r.figures.opening = signedMovement(a.d_or_k, s.beforeDebit, s.beforeCredit);
            r.figures.debit = signedMovement(a.d_or_k, s.uptoDebit, s.uptoCredit);
            r.figures.credit = r.figures.debit - r.figures.opening;
        }
        out.rows << r;
    }
    // Parents must hold their children's sums before the class totals are read below.
    rollUp(out.rows);

    if (!skipResult) {
        const Figures i = topFigures(out.rows, QStringLiteral("PENDAPATAN"));
        const Figures e = topFigures(out.rows, QStringLiteral("BIAYA"));
        const Figures t = topFigures(out.rows, QStringLiteral("PAJAK"));
        const Amount r1 = i.opening - e.opening - t.opening;
        const Amount r2 = i.debit - e.debit - t.debit;
        // The sign at the second date alone picks the account. With r1 = 300 and r2 = -200 the
        // loss account gets opening 300, debit -200, and -500 in both credit and closing. When r2
        // is zero both accounts keep their journal figures, whatever r1 is.
        if (!r2.isZero()) {
            const bool profit = r2 > Amount();
            const int target = rowOf(out.rows, profit ? settings.profitAccount : settings.lossAccount, true);
            const int other = rowOf(out.rows, profit ? settings.lossAccount : settings.profitAccount, true);
            if (target >= 0)
                out.rows[target].figures = Figures{r1, r2, r2 - r1, r2 - r1, {}, {}};
            else
                out.missingResultAccount = profit ? settings.profitAccount : settings.lossAccount;
            // The result replaces figures instead of adding to them, and the opposite account is
            // cleared, even when the target is missing, so no earlier balance stands beside the
            // new result.
            if (other >= 0)
                out.rows[other].figures = Figures();
            // The parents still hold the sums from before the two rows were changed.
            rollUp(out.rows);
        }
    }

    // Both totals are taken before the elimination, so they still include the inter-office
    // balances.
    out.assets = assetSide(out.rows).debit;
    out.claims = claimSide(out.rows).debit;
    for (const WorkRow& r : out.rows) {
        if (!r.account.isDetail())
            continue;
        // Only direct children of the two configured parents count; a detail account one level
        // deeper is left out.
        if (r.account.kode_induk == settings.akaParent)
            out.interOffice.first += r.figures;
        else if (r.account.kode_induk == settings.akpParent)
            out.interOffice.second += r.figures;
    }
    const Figures& aka = out.interOffice.first;
    const Figures& akp = out.interOffice.second;
    // Both dates must agree: 100 and 250 against 100 and 240 eliminates nothing. Two groups
    // without balances are equal too, so the flag is set and zeros are subtracted.
    if (allOffices && cents(aka.opening) == cents(akp.opening) && cents(aka.debit) == cents(akp.debit)) {
        out.eliminated = true;
        out.eliminatedCodes = {settings.akaParent, settings.akpParent};
        // The inter-office rows stay in out.rows with their figures; eliminatedCodes tells which
        // groups to leave out of the listing.
        if (const int i = rowOf(out.rows, QStringLiteral("1"), false); i >= 0)
            out.rows[i].figures -= aka;
        if (const int i = rowOf(out.rows, QStringLiteral("2"), false); i >= 0)
            out.rows[i].figures -= akp;
    }
    return out;
}

QDate previousPeriodStart(const QDate& tgl1)
{
    // January steps into the year before: 15 January 2024 gives 1 December 2023.
    return QDate(tgl1.year(), tgl1.month(), 1).addMonths(-1);
}

QDate previousPeriodEnd(const QDate& tgl2)
{
    // Stepping back a day from the first of the month copes with month lengths: 10 March 2024
    // gives 29 February 2024.
    return QDate(tgl2.year(), tgl2.month(), 1).addDays(-1);
}

namespace {

bool isProfitLossClass(const QString& type)
{
    return type == u"PENDAPATAN" || type == u"BIAYA" || type == u"PAJAK";
}

}  // namespace

ComparativeProfitLoss comparativeProfitLoss(const QVector<ChartAccount>& chart, const QHash<QString, PeriodSums>& sums,
                                            bool allOffices, bool closingFlag, const Settings& settings)
{
    ComparativeProfitLoss out;
    out.rows.reserve(chart.size() + 3);
    Amount incomeBalance, expenseBalance;  // the inter-office accounts' opening plus current movement
    for (const ChartAccount& a : chart) {
        WorkRow r{.account = a, .nama_perk = QString(a.level_perk * 2, u' ') + a.nama_perk};
        // Other accounts keep their place in the chart order with zero figures.
        if (a.isDetail() && isProfitLossClass(a.type_perk)) {
            const PeriodSums s = sums.value(a.kode_perk);
            Figures& f = r.figures;
            f.opening = signedMovement(a.d_or_k, s.openingDebit, s.openingCredit);
            f.debit = s.debit;
            f.credit = s.credit;
            const Amount movement = signedMovement(a.d_or_k, s.debit, s.credit);
            // With an opening of 1000 and a signed movement of 300 the closing is 1300, or 300
            // under the closing flag.
            f.closing = closingFlag ? movement : f.opening + movement;
            f.previousDebit = s.previousDebit;
            f.previousCredit = s.previousCredit;
            // The opening counts here even under the closing flag, so this balance can differ from
            // the row's closing.
            if (a.kode_perk == settings.incomeAka)
                incomeBalance = f.opening + movement;
            else if (a.kode_perk == settings.expenseAka)
                expenseBalance = f.opening + movement;
        }
        out.rows << r;
    }
    rollUp(out.rows);
    out.summary = summaryOf(out.rows);

    if (allOffices && cents(incomeBalance) == cents(expenseBalance)) {
        out.eliminated = true;
        out.eliminatedCodes = {settings.incomeAka, settings.expenseAka};
        // The parents lose the rows' own figures: with the closing flag the
        // rows' closing is the movement alone, and so is what the parents
        // hold of it.
        const struct { const QString& account; const char* parent; const char* root; } groups[] = {
            {settings.incomeAka, "402", "4"}, {settings.expenseAka, "502", "5"}};
        // No roll-up follows, so the parent and the root are each reduced by hand. An account
        // absent from the chart is skipped, and the account's own row keeps its figures.
        for (const auto& g : groups) {
            const int i = rowOf(out.rows, g.account, true);
            if (i < 0)
                continue;
            const Figures f = out.rows[i].figures;
            for (const char* code : {g.parent, g.root})
                if (const int p = rowOf(out.rows, QString::fromLatin1(code), false); p >= 0)
                    out.rows[p].figures -= f;
        }
    }
    // Appended last, so neither the roll-up nor the elimination touches the summary rows.
    out.rows += summaryRows(out.summary);
    return out;
}

QHash<QString, QString> comparativeProfitLossParameters(const Summary& s, bool closingFlag)
{
    const Amount zero;
    const Amount open0 = s.income.opening - s.expense.opening;
    const Amount close0 = closingFlag ? zero : s.income.closing - s.expense.closing;
    // An opening of 500 and a closing of 700 give a change of 200, printed on the debit side with
    // 0 on the credit side. Under the closing flag the change is -500, printed as 500 on the
    // credit side.
    const Amount change0 = close0 - open0;
    return {
        {QStringLiteral("cTotalPajakSaldoAwal"), (-s.tax.opening).toSql(2)},
        {QStringLiteral("cTotalPajakSaldoDebet"), (-s.tax.previousDebit).toSql(2)},
        {QStringLiteral("cTotalPajakSaldoKredit"), QStringLiteral("0")},
        {QStringLiteral("cTotalPajakSaldoMutasi"), (-s.tax.credit).toSql(2)},
        {QStringLiteral("cTotalPajakSaldoAkhir"), (-s.tax.closing).toSql(2)},
        {QStringLiteral("cTotalPajakSaldoNaikTurun"), (s.tax.credit - s.tax.previousDebit).toSql(2)},
        {QStringLiteral("cSaldoAwalSebelumPajak"), formatAmount(open0)},
        {QStringLiteral("cSaldoDebetSebelumPajak"), formatAmount(change0 > zero ? change0 : zero)},
        {QStringLiteral("cSaldoKreditSebelumPajak"), formatAmount(change0 < zero ? -change0 : zero)},
        {QStringLiteral("cMutasiSebelumPajak"), formatAmount(change0)},
        {QStringLiteral("cSaldoAkhirSebelumPajak"), formatAmount(close0)},
    };
}

QString profitLossOfficeCondition(const QString& dbName, const QString& code, bool costCentre, bool consolidated,
                                  const Quote& quote)
{
    if (code.trimmed() == u"*")
        return QString();
    // IFNULL falls back to the journal's own office for a NULL cost centre only; an empty one is
    // compared as it is.
    const QString column = costCentre ? QStringLiteral("IFNULL(m.cost_center, m.kode_kantor)") : QStringLiteral("m.kode_kantor");
    if (consolidated)
        return QStringLiteral(" AND %1 IN (SELECT kode_kantor FROM %2.app_kode_kantor WHERE kode_cabang = %3)")
            .arg(column, dbName, quote(code.trimmed()));
    // The leading AND lets the text follow an existing WHERE condition. Column and code go through
    // one arg call, so a "%1" inside the code is not taken for a placeholder.
    return QStringLiteral(" AND %1 = %2").arg(column, quote(code.trimmed()));
}

QString previousClosingCountSql(const QString& dbName, const QString& officeCondition)
{
    return QStringLiteral("SELECT COUNT(*) AS n FROM %1.transaksi_master m WHERE m.kode_jurnal = 'CLS' "
                          "AND m.tgl_trans BETWEEN :prev1 AND :prev2%2")
        .arg(dbName, officeCondition);
}

// The windows may overlap: for January 2024 a December journal counts in both the previous and the
// opening columns. With :flag 1 a closing dated 31 December 2023 is kept out of the opening, which
// would otherwise lose the year's figures to it.
QString periodSumsSql(const QString& dbName, const QString& officeCondition)
{
    return QStringLiteral(
               "SELECT d.kode_perk, "
               "SUM(IF(m.tgl_trans BETWEEN :prev1 AND :prev2 AND m.kode_jurnal <> 'CLS', d.debet, 0)) AS prev_debet, "
               "SUM(IF(m.tgl_trans BETWEEN :prev1 AND :prev2 AND m.kode_jurnal <> 'CLS', d.kredit, 0)) AS prev_kredit, "
               "SUM(IF(m.tgl_trans < :tgl1 AND NOT (:flag = 1 AND m.kode_jurnal = 'CLS' AND m.tgl_trans > :prev1), d.debet, 0)) "
               "AS open_debet, "
               "SUM(IF(m.tgl_trans < :tgl1 AND NOT (:flag = 1 AND m.kode_jurnal = 'CLS' AND m.tgl_trans > :prev1), d.kredit, 0)) "
               "AS open_kredit, "
               "SUM(IF(m.tgl_trans BETWEEN :tgl1 AND :tgl2 AND m.kode_jurnal <> 'CLS', d.debet, 0)) AS debet, "
               "SUM(IF(m.tgl_trans BETWEEN :tgl1 AND :tgl2 AND m.kode_jurnal <> 'CLS', d.kredit, 0)) AS kredit "
               "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
               "WHERE m.tgl_trans <= :tgl2%2 GROUP BY d.kode_perk")
        .arg(dbName, officeCondition);
}

QString comparativeOfficeCondition(const QString& dbName, const QString& code, bool consolidated, const Quote& quote)
{
    if (code.trimmed() == u"*")
        return QString();
    if (consolidated)
        return QStringLiteral(" AND m.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %2)")
            .arg(dbName, quote(code.trimmed()));
    return QStringLiteral(" AND m.kode_kantor = %1").arg(quote(code.trimmed()));
}

// The upto sums contain the before sums: 100 booked before :tgl1 and 40 from then to :tgl2 give
// 100 and 140.
QString twoDateSumsSql(const QString& dbName, const QString& officeCondition)
{
    return QStringLiteral(
               "SELECT d.kode_perk, "
               "SUM(IF(m.tgl_trans < :tgl1, d.debet, 0)) AS before_debet, "
               "SUM(IF(m.tgl_trans < :tgl1, d.kredit, 0)) AS before_kredit, "
               "SUM(d.debet) AS upto_debet, SUM(d.kredit) AS upto_kredit "
               "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
               "WHERE m.tgl_trans <= :tgl2%2 GROUP BY d.kode_perk")
        .arg(dbName, officeCondition);
}

QString closingJournalCountSql(const QString& dbName)
{
    return QStringLiteral("SELECT COUNT(*) AS n FROM %1.transaksi_master WHERE kode_jurnal = 'CLS' "
                          "AND tgl_trans BETWEEN :tgl1 AND :tgl2")
        .arg(dbName);
}

}  // namespace ledger::statement
