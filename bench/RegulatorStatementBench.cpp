// The regulator-layout balance sheet and profit and loss over a generated
// book (100,000 accounts by default: five journals of two lines each over
// 2024 per account, spread over 2,000 GL accounts under the classes 1 to 6
// and 30 offices), for the whole bank at 31 December 2024, as the screens
// compute them (the form's lines through the ledger's list balances, one
// read per statement, and the rules in memory), against the floor: one
// GROUP BY per account over the journal up to the date, summed per line in
// the same statement. Min and median of three passes each, the process's
// peak memory, and whether the line figures are equal (the balance sheet's
// lines with accounts, and the results 330, 340, 350, 360 and 370).
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. Argument: the number of accounts.
#include "bench/DeclaredSteps.h"
#include "ledger/rules/RegulatorLines.h"
#include "reports/accounting/RegulatorStatement.h"

#include <cstdio>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_regulator");
const QDate kDate(2024, 12, 31);
constexpr int kGlAccounts = 2'000;
int g_accounts = 100'000;
std::vector<double> g_sheet, g_profitLoss, g_floor;
QStringList g_ours, g_floorFigures;

QString expand(QString s)
{
    return s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{j}"), QString::number(5 * g_accounts));
}

// The balance sheet's lines with accounts: each class's header, and per
// class two detail accounts; the profit and loss: the income class as a
// header with a counterpart, expense and tax classes, the results.
struct LayoutLine {
    int id;
    const char* form;
    int hal;
    const char* sandi;
    const char* minus;
    QString kode;
};
QVector<LayoutLine> layout()
{
    QVector<LayoutLine> out;
    int id = 1;
    for (int c = 1; c <= 3; ++c) {
        out.push_back({id++, "BS", c == 1 ? 1 : 2, "1", "", QString::number(c)});
        // Accounts 6 + c - 1 and 12 + c - 1 belong to class c.
        out.push_back({id++, "BS", c == 1 ? 1 : 2, "2", "", QStringLiteral("%1;%2").arg(c * 100000 + 5 + c).arg(c * 100000 + 11 + c)});
    }
    out.push_back({id++, "BS", 2, "307", "", QString()});
    out.push_back({id++, "BS", 2, "308", "", QString()});
    out.push_back({id++, "IS", 1, "112", "169", QStringLiteral("4")});
    out.push_back({id++, "IS", 1, "161", "", QStringLiteral("5")});
    out.push_back({id++, "IS", 1, "169", "", QString()});
    for (const char* sandi : {"100", "150", "270", "280", "330", "340", "350", "360", "370"})
        out.push_back({id++, "IS", 2, sandi, "", QString()});
    return out;
}

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    SaldoAwalNeraca = false;
    if (!qEnvironmentVariableIsEmpty("ZENTARA_BENCH_REUSE"))
        return true;  // the book a run before left
    QStringList sql = {
        QStringLiteral("DROP TRIGGER IF EXISTS {s}.transaksi_detail_ai"),
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) SELECT LPAD(seq, 3, '0'), '001', "
                       "CONCAT('KANTOR ', seq) FROM seq_1_to_30"),
        QStringLiteral("DELETE FROM {s}.perkiraan"),
        QStringLiteral("INSERT INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, type_perk, g_or_d, d_or_k) SELECT seq, "
                       "CONCAT('KELAS ', seq), '', ELT(seq, 'HARTA', 'KEWAJIBAN', 'MODAL', 'PENDAPATAN', 'BIAYA', 'BIAYA'), 'G', "
                       "IF(seq IN (1, 5, 6), 'D', 'K') FROM seq_1_to_6"),
        // Account seq under class 1 + seq % 6.
        QStringLiteral("INSERT INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, type_perk, g_or_d, d_or_k) "
                       "SELECT (1 + seq % 6) * 100000 + seq, CONCAT('AKUN ', seq), 1 + seq % 6, "
                       "ELT(1 + seq % 6, 'HARTA', 'KEWAJIBAN', 'MODAL', 'PENDAPATAN', 'BIAYA', 'BIAYA'), 'D', "
                       "IF(seq % 6 IN (0, 4, 5), 'D', 'K') FROM seq_1_to_%1").arg(kGlAccounts),
        QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, tgl_trans, modul_id_source, kode_kantor) SELECT "
                       "seq, 'JU', DATE '2024-01-01' + INTERVAL (seq % 366) DAY, 'GL', LPAD(1 + seq % 30, 3, '0') FROM seq_1_to_{j}"),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT 100000000 + seq, seq, "
                       "(1 + (1 + seq % %1) % 6) * 100000 + 1 + seq % %1, "
                       "IF(seq % 4 < 2, 0, 1000 + seq % 50000), IF(seq % 4 < 2, 1000 + seq % 50000, 0) FROM seq_1_to_{j}").arg(kGlAccounts),
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT 200000000 + seq, seq, "
                       "(1 + (1 + (seq * 7) % %1) % 6) * 100000 + 1 + (seq * 7) % %1, "
                       "IF(seq % 4 < 2, 1000 + seq % 50000, 0), IF(seq % 4 < 2, 0, 1000 + seq % 50000) FROM seq_1_to_{j}").arg(kGlAccounts),
        QStringLiteral("DELETE FROM {s}.acc_laporanbi_2010 WHERE jenis_form IN ('BS', 'IS')"),
        QStringLiteral("ANALYZE TABLE {s}.transaksi_master, {s}.transaksi_detail, {s}.perkiraan"),
    };
    for (const LayoutLine& l : layout())
        sql << QStringLiteral("INSERT INTO {s}.acc_laporanbi_2010 (id, jenis_form, hal, sandi_bi, sandi_bi_minus, deskripsi, kode_perk) "
                              "VALUES (%1, '%2', %3, '%4', '%5', 'Baris %1', '%6')")
                   .arg(l.id)
                   .arg(QString::fromLatin1(l.form))
                   .arg(l.hal)
                   .arg(QString::fromLatin1(l.sandi), QString::fromLatin1(l.minus), l.kode);
    for (const QString& s : sql)
        if (!RunBenchSql(expand(s)))
            return false;
    return true;
}

// The figures the floor gives too: the balance sheet's lines with
// accounts, the profit and loss's results.
QStringList comparedFigures(const QVector<ledger::regulator::Line>& sheet, const QVector<ledger::regulator::Line>& profitLoss)
{
    static const QStringList results = {"330", "340", "350", "360", "370"};
    QStringList out;
    for (const auto& l : sheet)
        if (!l.kode_perk.isEmpty())
            out << QStringLiteral("%1:%2").arg(l.id).arg(l.saldo_satuan.toSql(2));
    for (const auto& l : profitLoss)
        if (results.contains(l.sandi_bi))
            out << QStringLiteral("%1:%2").arg(l.id).arg(l.saldo_satuan.toSql(2));
    return out;
}

void BM_Statements(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state)
        for (int i = 0; i < 3; ++i) {
            QVector<ledger::regulator::Line> sheet, profitLoss;
            g_sheet.push_back(SecondsOf([&] { sheet = ComputeRegulatorLines(RegulatorForm::BalanceSheet, QStringLiteral("*"), kDate); }));
            g_profitLoss.push_back(
                SecondsOf([&] { profitLoss = ComputeRegulatorLines(RegulatorForm::ProfitLoss, QStringLiteral("*"), kDate); }));
            g_ours = comparedFigures(sheet, profitLoss);
        }
    std::printf("peak memory of the process after the statements %ld KB\n", PeakMemoryKb());
}
BENCHMARK(BM_Statements)->Unit(benchmark::kSecond)->Iterations(1);

// The floor: one GROUP BY per account over the journal up to the date
// (signed by the account's side), rows read to the client and summed there
// per line (a class code stands for its accounts) and per class for the
// results.
void BM_Floor(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QString sql = expand(QStringLiteral(
        "SELECT g.kode_perk, IF(p.d_or_k = 'D', g.debet - g.kredit, g.kredit - g.debet) AS s "
        "FROM (SELECT d.kode_perk, SUM(d.debet) AS debet, SUM(d.kredit) AS kredit "
        "FROM {s}.transaksi_master m JOIN {s}.transaksi_detail d ON d.master_id = m.trans_id "
        "WHERE m.tgl_trans <= '2024-12-31' GROUP BY d.kode_perk) g JOIN {s}.perkiraan p ON p.kode_perk = g.kode_perk"));
    for (auto _ : state)
        for (int i = 0; i < 3; ++i)
            g_floor.push_back(SecondsOf([&] {
                const zsheet::DataTable t = zsheet::DataTable::fetch(dm_qln1->MyCon2, sql);
                QHash<QString, Amount> account, cls;
                for (int r = 0; r < t.rowCount(); ++r) {
                    const Amount a = Amount::fromText(t.text(r, 1));
                    account.insert(t.text(r, 0), a);
                    cls[t.text(r, 0).left(1)] += a;
                }
                const Amount r1 = cls.value(QStringLiteral("4")) - cls.value(QStringLiteral("5"));
                const Amount c6 = cls.value(QStringLiteral("6")), r2 = r1 - c6;
                QStringList figures;
                for (const LayoutLine& l : layout()) {
                    const QString sandi = QString::fromLatin1(l.sandi);
                    std::optional<Amount> a;
                    if (QString::fromLatin1(l.form) == u"BS" && !l.kode.isEmpty()) {
                        a = Amount();
                        for (const QString& code : l.kode.split(u';'))
                            *a += code.size() == 1 ? cls.value(code) : account.value(code);
                    } else if (sandi == u"330") a = r1 > Amount() ? r1 : Amount();
                    else if (sandi == u"340") a = r1 > Amount() ? Amount() : r1.abs();
                    else if (sandi == u"350") a = c6.abs();
                    else if (sandi == u"360") a = r2 > Amount() ? r2 : Amount();
                    else if (sandi == u"370") a = r2 > Amount() ? Amount() : r2.abs();
                    if (a)
                        figures << QStringLiteral("%1:%2").arg(l.id).arg(a->toSql(2));
                }
                g_floorFigures = figures;
            }));
    std::printf("\n%d accounts, %d journal lines\n", g_accounts, 10 * g_accounts);
    std::vector<double> ours;
    for (size_t i = 0; i < g_sheet.size(); ++i)
        ours.push_back(g_sheet[i] + g_profitLoss[i]);
    PrintAgainstFloor("balance sheet alone", "s", g_sheet, g_floor);
    PrintAgainstFloor("profit and loss alone", "s", g_profitLoss, g_floor);
    PrintAgainstFloor("both statements (two reads of the book)", "s", ours, g_floor);
    std::printf("line figures: program %lld, floor %lld, equal: %s\n", static_cast<long long>(g_ours.size()),
                static_cast<long long>(g_floorFigures.size()), g_ours == g_floorFigures ? "yes" : "NO");
    if (g_ours != g_floorFigures)
        std::printf("program %s\nfloor   %s\n", qPrintable(g_ours.join(u' ')), qPrintable(g_floorFigures.join(u' ')));
    std::fflush(stdout);
}
BENCHMARK(BM_Floor)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    g_accounts = BenchSizes(argc, argv, {100'000}).at(0);
    int benchArgc = 1;
    return RunDbBenchmarks(benchArgc, argv, kSchema, g_ready, prepare);
}
