#include "ledger/rules/ComparativeStatementRules.h"

namespace ledger::statement {

namespace {

int rowOf(const QVector<WorkRow>& rows, const QString& code, bool detailOnly)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].account.kode_perk == code && (!detailOnly || rows[i].account.isDetail()))
            return i;
    return -1;
}

Figures level0(const QVector<WorkRow>& rows, const QString& type)
{
    Figures f;
    for (const WorkRow& r : rows)
        if (r.account.level_perk == 0 && r.account.type_perk == type)
            f += r.figures;
    return f;
}

Amount cents(const Amount& a) { return a.roundToDecimals(2, RoundMode::HalfUp); }

}  // namespace

bool comparativeSkipsResult(int closingJournals, const QDate& tgl2)
{
    return closingJournals > 0 && tgl2.month() != 12;
}

Result comparativeBalanceSheet(const QVector<ChartAccount>& chart, const QHash<QString, TwoDateSums>& sums,
                               bool allOffices, bool skipResult, const Settings& settings)
{
    Result out;
    out.rows.reserve(chart.size());
    for (const ChartAccount& a : chart) {
        WorkRow r{a, QString(a.level_perk * 2, u' ') + a.nama_perk, {}, {}};
        if (a.isDetail()) {
            const TwoDateSums s = sums.value(a.kode_perk);
            r.figures.opening = signedMovement(a.d_or_k, s.beforeDebit, s.beforeCredit);
            r.figures.debit = signedMovement(a.d_or_k, s.uptoDebit, s.uptoCredit);
            r.figures.credit = r.figures.debit - r.figures.opening;
        }
        out.rows << r;
    }
    rollUp(out.rows);

    if (!skipResult) {
        const Figures i = level0(out.rows, QStringLiteral("PENDAPATAN"));
        const Figures e = level0(out.rows, QStringLiteral("BIAYA"));
        const Figures t = level0(out.rows, QStringLiteral("PAJAK"));
        const Amount r1 = i.opening - e.opening - t.opening;
        const Amount r2 = i.debit - e.debit - t.debit;
        if (!r2.isZero()) {
            const bool profit = r2 > Amount();
            const int target = rowOf(out.rows, profit ? settings.profitAccount : settings.lossAccount, true);
            const int other = rowOf(out.rows, profit ? settings.lossAccount : settings.profitAccount, true);
            if (target >= 0)
                out.rows[target].figures = Figures{r1, r2, r2 - r1, r2 - r1};
            else
                out.missingResultAccount = profit ? settings.profitAccount : settings.lossAccount;
            if (other >= 0)
                out.rows[other].figures = Figures();
            rollUp(out.rows);
        }
    }

    for (const WorkRow& r : out.rows) {
        if (r.account.level_perk == 0 && r.account.type_perk == u"HARTA")
            out.assets += r.figures.debit;
        else if (r.account.level_perk == 0
                 && (r.account.type_perk == u"KEWAJIBAN" || r.account.type_perk == u"MODAL" || r.account.type_perk == u"LABA RUGI"))
            out.claims += r.figures.debit;
        if (!r.account.isDetail())
            continue;
        if (r.account.kode_induk == settings.akaParent)
            out.interOffice.first += r.figures;
        else if (r.account.kode_induk == settings.akpParent)
            out.interOffice.second += r.figures;
    }
    const Figures& aka = out.interOffice.first;
    const Figures& akp = out.interOffice.second;
    if (allOffices && cents(aka.opening) == cents(akp.opening) && cents(aka.debit) == cents(akp.debit)) {
        out.eliminated = true;
        out.eliminatedCodes = {settings.akaParent, settings.akpParent};
        if (const int i = rowOf(out.rows, QStringLiteral("1"), false); i >= 0)
            out.rows[i].figures -= aka;
        if (const int i = rowOf(out.rows, QStringLiteral("2"), false); i >= 0)
            out.rows[i].figures -= akp;
    }
    return out;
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
