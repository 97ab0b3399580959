// The cash-flow reports over a generated book (100,000 accounts by default:
// five journals of two lines each over 2024 per account, spread over 2,000
// GL accounts and 30 offices, every second journal against cash), for the
// whole bank and December 2024:
// - by account: the declared steps as the screen runs them, against the
//   floor: one GROUP BY over the period's journals whose master has a cash
//   line;
// - recap: the ten form lines, the cash and the profit line through the
//   ledger's balance function (all lists at once, one call a date) at both
//   dates, as the screen reads them, against the floor: one GROUP BY
//   per account over the journal up to the end date, summed per line.
// Min and median of three passes each, the process's peak memory, and
// whether the rows (or figures) are equal. Needs ZENTARA_TEST_HOST/PORT/
// USER/PASSWORD (scripts/lib.sh start_db gives them); skipped without.
// Argument: the number of accounts.
#include "bench/DeclaredSteps.h"
#include "core/LedgerBalances.h"
#include "ledger/rules/CashFlowRules.h"
#include "platform/db/SqlConnection.h"
#include "reports/accounting/LapArusKas.h"

#include <cstdio>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_cashflow");
const QDate kFrom(2024, 12, 1), kTo(2024, 12, 31);
constexpr int kGlAccounts = 2'000;
constexpr int kLines = 10;
int g_accounts = 100'000;
std::vector<double> g_byAccount, g_byAccountFloor, g_recap, g_recapFloor;
QStringList g_byAccountRows, g_byAccountFloorRows, g_recapFigures, g_recapFloorFigures;

QString expand(QString s)
{
    return s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{j}"), QString::number(5 * g_accounts));
}

// Line k (1..10) lists two detail accounts of the chart.
QString lineAccounts(int k)
{
    return QStringLiteral("%1;%2").arg((1 + k % 5) * 100000 + k).arg((1 + (k + 1) % 5) * 100000 + 100 + k);
}

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    QStringList sql = {
        QStringLiteral("DROP TRIGGER IF EXISTS {s}.transaksi_detail_ai"),
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) SELECT LPAD(seq, 3, '0'), '001', "
                       "CONCAT('KANTOR ', seq) FROM seq_1_to_30"),
        QStringLiteral("DELETE FROM {s}.perkiraan"),
        QStringLiteral("INSERT INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, type_perk, level_perk, id_perk, id_induk, g_or_d, "
                       "d_or_k) VALUES ('1', 'AKTIVA', '', 'HARTA', 0, 1, 0, 'G', 'D'), ('2', 'KEWAJIBAN', '', 'KEWAJIBAN', 0, 2, 0, 'G', 'K'), "
                       "('3', 'MODAL', '', 'MODAL', 0, 3, 0, 'G', 'K'), ('4', 'PENDAPATAN', '', 'PENDAPATAN', 0, 4, 0, 'G', 'K'), "
                       "('5', 'BIAYA', '', 'BIAYA', 0, 5, 0, 'G', 'D'), ('101', 'KAS', '1', 'HARTA', 1, 6, 1, 'G', 'D'), "
                       "('1010101', 'KAS TELLER', '101', 'HARTA', 2, 7, 6, 'D', 'D'), "
                       "('1010102', 'KAS BESAR', '101', 'HARTA', 2, 8, 6, 'D', 'D')"),
        QStringLiteral("INSERT INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, type_perk, level_perk, id_perk, id_induk, g_or_d, "
                       "d_or_k) SELECT (1 + seq % 5) * 100000 + seq, CONCAT('AKUN ', seq), 1 + seq % 5, "
                       "ELT(1 + seq % 5, 'HARTA', 'KEWAJIBAN', 'MODAL', 'PENDAPATAN', 'BIAYA'), 1, 100 + seq, 1 + seq % 5, 'D', "
                       "IF(seq % 5 IN (0, 4), 'D', 'K') FROM seq_1_to_%1").arg(kGlAccounts),
        QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, tgl_trans, modul_id_source, kode_kantor) SELECT "
                       "seq, 'JU', DATE '2024-01-01' + INTERVAL (seq % 366) DAY, 'GL', LPAD(1 + seq % 30, 3, '0') FROM seq_1_to_{j}"),
        // Each journal: an account line, and cash (even journals, teller or
        // vault) or a second account.
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT 100000000 + seq, seq, "
                       "(1 + (1 + seq % %1) % 5) * 100000 + 1 + seq % %1, "
                       "IF(seq % 4 < 2, 0, 1000 + seq % 50000), IF(seq % 4 < 2, 1000 + seq % 50000, 0) FROM seq_1_to_{j}").arg(kGlAccounts),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT 200000000 + seq, seq, "
                       "IF(seq % 2 = 0, IF(seq % 3 = 0, '1010101', '1010102'), (1 + (7 + seq % %1) % 5) * 100000 + 1 + (seq * 7) % %1), "
                       "IF(seq % 4 < 2, 1000 + seq % 50000, 0), IF(seq % 4 < 2, 0, 1000 + seq % 50000) FROM seq_1_to_{j}").arg(kGlAccounts),
        QStringLiteral("DELETE FROM {s}.acc_laporanbi_2010 WHERE id = 100 OR jenis_form = 'AK'"),
        QStringLiteral("INSERT INTO {s}.acc_laporanbi_2010 (id, no_urut, deskripsi, kode_perk, hal, `type`, jenis_form) VALUES "
                       "(100, 1, 'Kas', '1010101;1010102', 1, 'D', 'BS'), (9300, 1, 'Laba', '', 1, 'D', 'AK')"),
        QStringLiteral("ANALYZE TABLE {s}.transaksi_master, {s}.transaksi_detail, {s}.perkiraan"),
    };
    for (int k = 1; k <= kLines; ++k)
        sql << QStringLiteral("INSERT INTO {s}.acc_laporanbi_2010 (id, no_urut, deskripsi, kode_perk, hal, `type`, jenis_form) "
                              "VALUES (%1, %2, 'Baris %2', '%3', 1, 'D', 'AK')")
                   .arg(9300 + k)
                   .arg(k + 1)
                   .arg(lineAccounts(k));
    for (const QString& s : sql)
        if (!RunBenchSql(expand(s)))
            return false;
    return true;
}

QStringList rowsOf(const zsheet::DataTable& t, const QList<int>& columns)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList cells;
        cells << t.text(r, columns[0]);
        for (int c : columns.mid(1))
            cells << Amount::fromText(t.text(r, c)).toSql(2);
        out << cells.join(u'|');
    }
    return out;
}

const QStringList kCash{QStringLiteral("1010101"), QStringLiteral("1010102")};

// The by-account screen's steps bound as it binds them for "*".
BoundSteps byAccountSteps()
{
    auto value = [](const QString& name) -> std::optional<QString> {
        if (name == u"tgl1") return u'\'' + kFrom.toString(Qt::ISODate) + u'\'';
        if (name == u"tgl2") return u'\'' + kTo.toString(Qt::ISODate) + u'\'';
        return QStringLiteral("''");
    };
    auto fragment = [](const QString& token) -> std::optional<QString> {
        if (token == u"DbName") return kSchema;
        if (token.startsWith(QStringLiteral("office"))) return QString();
        if (token == u"touchesCash") {
            const auto quote = [](const QString& v) { return dm_qln1->MyCon2.quote(v); };
            return ledger::cashflow::touchesCashCondition(kSchema, ledger::cashflow::itemsTable(kCash, quote),
                                                          QStringLiteral("tm.trans_id"));
        }
        return std::nullopt;
    };
    return BindDeclaredSteps(Tfr_LapArusKasPerkiraan::Declaration().steps, value, fragment);
}

void BM_ByAccount(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const auto steps = byAccountSteps();
    for (auto _ : state)
        for (int i = 0; i < 3; ++i)
            g_byAccount.push_back(SecondsOf([&] { g_byAccountRows = rowsOf(RunDeclaredSteps(steps), {0, 3, 4}); }));
    std::printf("peak memory of the process after the by-account steps %ld KB\n", PeakMemoryKb());
}
BENCHMARK(BM_ByAccount)->Unit(benchmark::kSecond)->Iterations(1);

void BM_ByAccountFloor(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QString sql = expand(QStringLiteral(
        "SELECT d.kode_perk, SUM(d.debet), SUM(d.kredit) FROM {s}.transaksi_master m "
        "JOIN {s}.transaksi_detail d ON d.master_id = m.trans_id WHERE m.tgl_trans BETWEEN '2024-12-01' AND '2024-12-31' "
        "AND m.trans_id IN (SELECT c.master_id FROM {s}.transaksi_detail c WHERE c.kode_perk IN ('1010101', '1010102')) "
        "GROUP BY d.kode_perk ORDER BY d.kode_perk"));
    for (auto _ : state)
        for (int i = 0; i < 3; ++i)
            g_byAccountFloor.push_back(
                SecondsOf([&] { g_byAccountFloorRows = rowsOf(zsheet::DataTable::fetch(dm_qln1->MyCon2, sql), {0, 1, 2}); }));
    std::printf("\n%d accounts, %d journal lines; peak memory of the process %ld KB\n", g_accounts, 10 * g_accounts, PeakMemoryKb());
    PrintAgainstFloor("by account: declared steps", "s", g_byAccount, g_byAccountFloor);
    std::printf("account rows: declared %lld, floor %lld, equal row for row: %s\n", static_cast<long long>(g_byAccountRows.size()),
                static_cast<long long>(g_byAccountFloorRows.size()), g_byAccountRows == g_byAccountFloorRows ? "yes" : "NO");
    std::fflush(stdout);
}
BENCHMARK(BM_ByAccountFloor)->Unit(benchmark::kSecond)->Iterations(1);

// The recap's figures as the screen computes them: each line, the cash and
// the profit line at both dates through GLBalancesOfLists.
void BM_Recap(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state)
        for (int i = 0; i < 3; ++i)
            g_recap.push_back(SecondsOf([&] {
                QStringList lists{kCash.join(u';'), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
                for (int k = 1; k <= kLines; ++k)
                    lists << lineAccounts(k);
                QStringList figures;
                for (const QDate& d : {kFrom, kTo}) {
                    const QVector<Amount> b = GLBalancesOfLists(lists, QString(), d, false);
                    for (int k = 1; k <= kLines; ++k)
                        figures << b[3 + k].toSql(2);
                    figures << b[0].toSql(2) << ledger::cashflow::profit(b[1], b[2], b[3]).toSql(2);
                }
                g_recapFigures = figures;
            }));
    std::printf("peak memory of the process after the recap %ld KB\n", PeakMemoryKb());
}
BENCHMARK(BM_Recap)->Unit(benchmark::kSecond)->Iterations(1);

// The floor: one GROUP BY per account over the journal up to the end date
// (both dates' balances at once), summed per line, cash and class.
void BM_RecapFloor(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    QStringList pairs;
    for (int k = 1; k <= kLines; ++k)
        for (const QString& a : lineAccounts(k).split(u';'))
            pairs << QStringLiteral("SELECT %1 AS n, '%2' AS kode").arg(k).arg(a);
    pairs << QStringLiteral("SELECT 11, '1010101'") << QStringLiteral("SELECT 11, '1010102'");
    const QString sql = expand(QStringLiteral(
        "WITH b AS (SELECT d.kode_perk, LEFT(d.kode_perk, 1) AS cls, "
        "SUM(IF(m.tgl_trans <= '2024-12-01', IF(p.d_or_k = 'D', d.debet - d.kredit, d.kredit - d.debet), 0)) AS s1, "
        "SUM(IF(p.d_or_k = 'D', d.debet - d.kredit, d.kredit - d.debet)) AS s2 "
        "FROM {s}.transaksi_master m JOIN {s}.transaksi_detail d ON d.master_id = m.trans_id "
        "JOIN {s}.perkiraan p ON p.kode_perk = d.kode_perk WHERE m.tgl_trans <= '2024-12-31' GROUP BY d.kode_perk), "
        "l AS (%1) "
        "SELECT 1 AS w, l.n, SUM(b.s1) AS v FROM l LEFT JOIN b ON b.kode_perk = l.kode GROUP BY l.n "
        "UNION ALL SELECT 1, 12, SUM(IF(cls = '4', s1, 0)) - SUM(IF(cls IN ('5', '6'), s1, 0)) FROM b "
        "UNION ALL SELECT 2, l.n, SUM(b.s2) FROM l LEFT JOIN b ON b.kode_perk = l.kode GROUP BY l.n "
        "UNION ALL SELECT 2, 12, SUM(IF(cls = '4', s2, 0)) - SUM(IF(cls IN ('5', '6'), s2, 0)) FROM b ORDER BY 1, 2")
                                   .arg(pairs.join(QStringLiteral(" UNION ALL "))));
    for (auto _ : state)
        for (int i = 0; i < 3; ++i)
            g_recapFloor.push_back(SecondsOf([&] {
                const zsheet::DataTable t = zsheet::DataTable::fetch(dm_qln1->MyCon2, sql);
                QStringList figures;
                for (int r = 0; r < t.rowCount(); ++r)
                    figures << Amount::fromText(t.text(r, 2)).toSql(2);
                g_recapFloorFigures = figures;
            }));
    PrintAgainstFloor("recap: 10 lines, cash and profit at two dates", "s", g_recap, g_recapFloor);
    std::printf("recap figures: program %lld, floor %lld, equal: %s\n", static_cast<long long>(g_recapFigures.size()),
                static_cast<long long>(g_recapFloorFigures.size()), g_recapFigures == g_recapFloorFigures ? "yes" : "NO");
    std::fflush(stdout);
}
BENCHMARK(BM_RecapFloor)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    g_accounts = BenchSizes(argc, argv, {100'000}).at(0);
    int benchArgc = 1;
    return RunDbBenchmarks(benchArgc, argv, kSchema, g_ready, prepare);
}
