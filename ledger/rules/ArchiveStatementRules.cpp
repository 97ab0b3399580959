/*
 * Computes profit and loss and balance sheet from per-office archive sums, and builds the SQL that
 * reads those sums. In both statements figuresOver fills the detail accounts, rollUp carries them
 * to the parents, and the inter-office amounts are then taken out of the rolled-up parents. That
 * order matters, because the elimination edits parent rows directly. The computing functions work
 * on values alone; the SQL functions return text with named placeholders for the caller to bind.
 */
#include "ledger/rules/ArchiveStatementRules.h"

namespace ledger::statement {

namespace {

// Tied to the parent codes "402", "4", "502" and "5" written out in archiveProfitLoss; a change
// here needs the same change there.
const QString kIncomeInterOffice = QStringLiteral("40202");
const QString kExpenseInterOffice = QStringLiteral("50204");

bool isProfitLossType(const QString& type)
{
    return type == u"PENDAPATAN" || type == u"BIAYA" || type == u"PAJAK";
}

int archiveIndexOf(const QVector<WorkRow>& rows, const QString& code)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].account.kode_perk == code)
            return i;
    return -1;
}

// A detail account's figures in every office, each signed by the account's
// side, then added.
Figures figuresOver(const ChartAccount& a, const QVector<OfficeSums>& offices)
{
    Figures sum;
    for (const OfficeSums& office : offices) {
        // An account without lines in this office yields default sums, so it adds nothing.
        const ArchiveSums s = office.value(a.kode_perk);
        Figures f;
        f.opening = signedMovement(a.d_or_k, s.openingDebit, s.openingCredit);
        f.debit = s.periodDebit;
        f.credit = s.periodCredit;
        // For a credit-side account with opening debit 100 and credit 500, the opening is 400;
        // period debit 50 and credit 200 bring the closing to 550. Debit and credit themselves
        // stay unsigned.
        f.closing = f.opening + signedMovement(a.d_or_k, s.periodDebit, s.periodCredit);
        sum += f;
    }
    return sum;
}

}  // namespace

ArchiveResult archiveProfitLoss(const QVector<ChartAccount>& chart, const QVector<OfficeSums>& offices, bool allOffices)
{
    ArchiveResult out;
    out.rows.reserve(chart.size() + 3);
    for (const ChartAccount& a : chart) {
        WorkRow r{.account = a, .nama_perk = QString(a.level_perk * 2, u' ') + a.nama_perk};
        if (a.isDetail() && isProfitLossType(a.type_perk)) {
            r.figures = figuresOver(a, offices);
            if (a.kode_perk == kIncomeInterOffice)
                out.interIncome += r.figures;
            else if (a.kode_perk == kExpenseInterOffice)
                out.interExpense += r.figures;
        }
        out.rows << r;
    }
    // The summary is taken between roll-up and elimination, so it still contains the inter-office
    // amounts. Equal closings leave the net closing unchanged: 1000 - 700 with 200 on both sides
    // equals 800 - 500.
    rollUp(out.rows);
    out.summary = summaryOf(out.rows);

    const InterOffice inter{out.interIncome, out.interExpense};
    if (allOffices && inter.equal()) {
        out.eliminated = true;
        // The two rows remain in out.rows; this list tells the consumer which codes to leave out.
        out.eliminatedCodes = {kIncomeInterOffice, kExpenseInterOffice};
        // The two accounts leave the listing; the income and expense tops
        // and their inter-office parents lose their figures.
        for (const char* code : {"402", "4"})
            if (const int i = archiveIndexOf(out.rows, QString::fromLatin1(code)); i >= 0)
                out.rows[i].figures -= out.interIncome;
        for (const char* code : {"502", "5"})
            if (const int i = archiveIndexOf(out.rows, QString::fromLatin1(code)); i >= 0)
                out.rows[i].figures -= out.interExpense;
    }
    // Appended last, so that the roll-up and the code lookups above see chart rows only.
    out.rows += summaryRows(out.summary);
    return out;
}

Result archiveBalanceSheet(const QVector<ChartAccount>& chart, const QVector<OfficeSums>& offices, bool allOffices,
                           bool closingInPeriod, const Settings& settings)
{
    Result out;
    out.rows.reserve(chart.size());
    for (const ChartAccount& a : chart) {
        WorkRow r{.account = a, .nama_perk = QString(a.level_perk * 2, u' ') + a.nama_perk};
        if (a.isDetail()) {
            r.figures = figuresOver(a, offices);
            if (a.kode_induk == settings.akaParent)
                out.interOffice.first += r.figures;
            else if (a.kode_induk == settings.akpParent)
                out.interOffice.second += r.figures;
        }
        out.rows << r;
    }
    rollUp(out.rows);
    // A closing journal in the period already moved the year's result into
    // equity: the income and expense accounts keep what the journal gives.
    if (!closingInPeriod) {
        // The result is placed on a single account, so a second roll-up is needed to carry it into
        // the parents.
        out.missingResultAccount = balanceSheetResult(out.rows, settings);
        rollUp(out.rows);
    }
    // These two closings are from before the elimination; assetTotals and claimTotals are taken
    // again after it, from the reduced roots.
    out.assets = assetSide(out.rows).closing;
    out.claims = claimSide(out.rows).closing;
    if (allOffices && out.interOffice.equal()) {
        out.eliminated = true;
        out.eliminatedCodes = {settings.akaParent, settings.akpParent};
        // Only the two roots lose the groups; the groups' own parents keep
        // their figures (they leave the listing with the groups' codes).
        if (const int i = archiveIndexOf(out.rows, QStringLiteral("1")); i >= 0)
            out.rows[i].figures -= out.interOffice.first;
        if (const int i = archiveIndexOf(out.rows, QStringLiteral("2")); i >= 0)
            out.rows[i].figures -= out.interOffice.second;
    }
    out.assetTotals = assetSide(out.rows);
    out.claimTotals = claimSide(out.rows);
    return out;
}

QString quoteIdentifier(const QString& name)
{
    QString n = name;
    // Doubling comes before wrapping; the other way round, the enclosing backquotes would be
    // doubled as well.
    n.replace(u'`', QStringLiteral("``"));
    return u'`' + n + u'`';
}

QString archiveOfficesSql(const QString& dbName, bool allOffices)
{
    // The :kantor placeholder exists only for a single office, so it must not be bound for all
    // offices.
    return QStringLiteral("SELECT kode_kantor, initial FROM %1.kode_kantor%2 ORDER BY kode_kantor")
        .arg(dbName, allOffices ? QString() : QStringLiteral(" WHERE kode_kantor = :kantor"));
}

QString schemaExistsSql()
{
    // The schema name is compared as a value here, so :schema takes the bare name, not the result
    // of quoteIdentifier.
    return QStringLiteral("SELECT COUNT(*) AS n FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = :schema");
}

QString archiveSumsSql(const QString& s, bool closingAsMovement)
{
    // The WHERE clause sets just the upper limit, because older lines are needed for the opening.
    // With :tgl1 = 1 January, a line of 31 December goes to the opening and one of 1 January to
    // the period. Closing journals before :tgl1 count in the opening in both modes; the flag
    // affects the period alone.
    const QString period = closingAsMovement ? QStringLiteral("m.tgl_trans >= :tgl1")
                                             : QStringLiteral("m.tgl_trans >= :tgl1 AND m.kode_jurnal <> 'CLS'");
    return QStringLiteral(
               "SELECT d.kode_perk, "
               "SUM(IF(m.tgl_trans < :tgl1, d.debet, 0)) AS open_debet, "
               "SUM(IF(m.tgl_trans < :tgl1, d.kredit, 0)) AS open_kredit, "
               "SUM(IF(%2, d.debet, 0)) AS period_debet, "
               "SUM(IF(%2, d.kredit, 0)) AS period_kredit "
               "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
               "WHERE m.tgl_trans <= :tgl2 GROUP BY d.kode_perk")
        .arg(s, period);
}

QString archiveClosingCountSql(const QString& s)
{
    // Uses the same inclusive dates as the period in archiveSumsSql, so a journal counted here
    // falls into those period sums when closings count as movements.
    return QStringLiteral("SELECT COUNT(*) AS n FROM %1.transaksi_master WHERE kode_jurnal = 'CLS' "
                          "AND tgl_trans BETWEEN :tgl1 AND :tgl2")
        .arg(s);
}

}  // namespace ledger::statement
