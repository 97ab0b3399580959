// "Laporan Rekap Kasir" of one cash account, office and day, run through
// its declaration (its bound steps read whole, then the recap lines
// distributed in C++ as the screen does), beside a set-based floor on the
// base journal tables: the day's counter sums grouped over the cash
// journals, the cash account's lines and the branch-wide opening each one
// plain query.
//
// The book: a bank of N accounts (100,000 by default) with 10 journal
// lines per account over 2023-12-01 .. 2024-12-31 (two lines a journal,
// four offices in turn, three of them in branch 001; modules TAB, DEP,
// KRE, GL and none in turn). Half the journals have the cash account 10101
// on one side; the other side is one of 86 accounts: four other cash
// accounts, two bank accounts and 80 GL accounts. The recap: cash account
// 10101, office 001, 31 December 2024, every module and teller, the
// opening from the journal (no stored trial balance: the longest path).
//
// Min and median of ZENTARA_BENCH_PASSES passes (3) of each, the process's
// peak memory after the floor's first pass and after the report's, and
// whether the figures agree (counter sums, cash lines, opening). Needs
// ZENTARA_TEST_HOST/PORT/USER/PASSWORD; skipped without. Argument: the
// number of accounts.
#include "bench/DeclaredSteps.h"
#include "core/WuxosoftVAR.h"
#include "ledger/rules/CashRecapRules.h"
#include "reports/accounting/LapRekapKasir.h"

#include <cstdio>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_cashier_recap");
const QDate kDay(2024, 12, 31);
int g_accounts = 100'000;
int g_passes = 0;

QString expand(QString s)
{
    return s.replace(QStringLiteral("{s}"), kSchema)
        .replace(QStringLiteral("{lines}"), QString::number(qint64(g_accounts) * 10))
        .replace(QStringLiteral("{journals}"), QString::number(qint64(g_accounts) * 5));
}

bool run(const QString& sql) { return RunBenchSql(expand(sql)); }

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    SystemDate = kDay;
    LoginKodeKantor = QStringLiteral("001");
    SaldoAwalNeraca = false;
    QElapsedTimer t;
    t.start();
    // The counter account of line `seq`: 0..3 other cash accounts, 4..5
    // bank accounts, then 80 GL accounts under heads 2 to 5.
    const QString counter = QStringLiteral(
        "CASE WHEN k < 4 THEN CONCAT('1010', k + 2) WHEN k < 6 THEN CONCAT('105010', k - 3) "
        "ELSE CONCAT(2 + (k - 6) DIV 20, LPAD(1 + MOD(k - 6, 20), 3, '0')) END");
    const QStringList sql = {
        QStringLiteral("INSERT IGNORE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang) VALUES ('001','001'), ('002','001'), "
                       "('003','001'), ('004','004')"),
        QStringLiteral("INSERT INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, g_or_d, type_perk, d_or_k) VALUES "
                       "('101', 'KAS', '1', 'G', 'HARTA', 'D'), ('10101', 'KAS TELLER', '101', 'D', 'HARTA', 'D'), "
                       "('10102', 'KAS 2', '101', 'D', 'HARTA', 'D'), ('10103', 'KAS 3', '101', 'D', 'HARTA', 'D'), "
                       "('10104', 'KAS 4', '101', 'D', 'HARTA', 'D'), ('10105', 'KAS 5', '101', 'D', 'HARTA', 'D'), "
                       "('1050101', 'BANK 1', '10501', 'D', 'HARTA', 'D'), ('1050102', 'BANK 2', '10501', 'D', 'HARTA', 'D')"),
        QStringLiteral("INSERT INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, g_or_d, type_perk, d_or_k) "
                       "SELECT CONCAT(h.seq, LPAD(n.seq, 3, '0')), CONCAT('DETAIL ', h.seq, n.seq), h.seq, 'D', "
                       "ELT(h.seq - 1, 'KEWAJIBAN', 'MODAL', 'PENDAPATAN', 'BIAYA'), IF(h.seq = 5, 'D', 'K') "
                       "FROM seq_2_to_5 h JOIN seq_1_to_20 n"),
        QStringLiteral("DELETE FROM {s}.rekap_kas"),
        QStringLiteral("INSERT INTO {s}.rekap_kas (jenis, no_urut, deskripsi, kode_perk) VALUES ('KU', 1, 'Kas Umum', '10101'), "
                       "('KU', 2, 'Kas Lain', '10102;10103'), ('KU', 3, 'Bank', '1050101'), ('KU', 4, 'Operasional', 'OPS')"),
        QStringLiteral("INSERT INTO {s}.`user` (`user`, user_id, nama, kode_perk_kas) SELECT CONCAT('bench', seq), CONCAT('b', seq), "
                       "CONCAT('PETUGAS ', seq), '10101' FROM seq_1_to_5"),
        // The lines' triggers would move the GL totals row by row: the
        // recap reads the lines only.
        QStringLiteral("SET @zentara_saldo_per_set = 1"),
        QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, userid, kode_kantor, "
                       "modul_id_source, waktu) "
                       "SELECT seq, 'UMUM', CONCAT('BK', seq), DATE '2023-12-01' + INTERVAL MOD(seq, 397) DAY, CONCAT('jurnal ', seq), "
                       "CONCAT('b', 1 + MOD(seq, 5)), LPAD(1 + MOD(seq, 4), 3, '0'), ELT(1 + MOD(seq DIV 4, 5), 'TAB', 'DEP', 'KRE', 'GL', ''), "
                       "TIMESTAMP '2023-12-01 08:00:00' + INTERVAL MOD(seq, 397) DAY FROM seq_1_to_{journals}"),
        // Odd lines: the cash account on every other journal; even lines:
        // the counter account. A journal's cash side is debit or credit in
        // turn.
        QStringLiteral("INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) "
                       "SELECT seq, m, IF(MOD(seq, 2) = 1 AND MOD(m, 2) = 0, '10101', %1), "
                       "IF((MOD(seq, 2) = 1) = (MOD(CRC32(m), 2) = 0), a, 0), IF((MOD(seq, 2) = 1) = (MOD(CRC32(m), 2) = 0), 0, a) "
                       "FROM (SELECT seq, (seq + 1) DIV 2 AS m, MOD(CRC32(seq), 86) AS k, MOD(((seq + 1) DIV 2) * 37, 100000) * 100 + 0.50 AS a "
                       "FROM seq_1_to_{lines}) g")
            .arg(counter),
        QStringLiteral("SET @zentara_saldo_per_set = NULL"),
        QStringLiteral("ANALYZE TABLE {s}.transaksi_master, {s}.transaksi_detail, {s}.perkiraan"),
    };
    for (const QString& s : sql)
        if (!run(s))
            return false;
    std::fprintf(stderr, "generated %s journal lines in %.1f s\n", qPrintable(expand(QStringLiteral("{lines}"))),
                 double(t.elapsed()) / 1000.0);
    return true;
}

ReportRequest request()
{
    ReportRequest r;
    r.office = QStringLiteral("001");
    r.tgl1 = r.tgl2 = kDay;
    r.dbName = kSchema;
    r.inputs = {{QStringLiteral("cb_kode_perk"), QStringLiteral("10101")}, {QStringLiteral("cb_jenis_trans"), QString()},
                {QStringLiteral("cb_user_id"), QString()}, {QStringLiteral("flg_test"), QStringLiteral("1")}};
    return r;
}

// A step bound as the screen binds it: the declaration's fragments put in
// first (their own names bound with the step's), one office.
std::optional<QString> bound(const ReportRequest& r, QString text)
{
    const QHash<QString, QString> fragments = Tfr_LapRekapKasir::Declaration().fragments(r);
    for (auto it = fragments.constBegin(); it != fragments.constEnd(); ++it)
        text.replace(u'{' + it.key() + u'}', it.value());
    auto value = [&r](const QString& name) -> std::optional<QString> {
        if (name == u"tgl1") return QuotedStr(r.tgl1.toString(Qt::ISODate));
        if (name == u"tgl2") return QuotedStr(r.tgl2.toString(Qt::ISODate));
        if (name == u"kode_kantor") return QuotedStr(r.office);
        if (name == u"kode_kas_induk") return QuotedStr(QStringLiteral("101"));
        if (name == u"kode_perk_bank") return QuotedStr(QStringLiteral("10501"));
        if (r.inputs.contains(name)) return QuotedStr(r.inputs.value(name));
        return std::nullopt;
    };
    auto fragment = [&r](const QString& token) -> std::optional<QString> {
        if (token == u"DbName") return kSchema;
        if (token.startsWith(QStringLiteral("office:")))
            return QStringLiteral(" AND %1=%2").arg(token.mid(7), QuotedStr(r.office));
        return std::nullopt;
    };
    return zreport::bindStatement(text, value, fragment);
}

struct Figures {
    QStringList counters;  // kode_perk|debet|kredit
    QStringList lines;     // no_urut|debet|kredit (the printed recap lines)
    qlonglong cashLines = 0;
    QString opening;
};

// The declaration's steps in the frame's order, then the screen's C++.
Figures ours()
{
    const ReportRequest r = request();
    Figures f;
    zsheet::DataTable main, rekap;
    for (const ReportStep& s : Tfr_LapRekapKasir::Declaration().steps) {
        const zsheet::DataTable rows = zsheet::DataTable::fetch(dm_qln1->MyCon2, bound(r, s.sql).value_or(QString()));
        if (s.name == u"main")
            main = rows;
        else if (s.name == u"rekap")
            rekap = rows;
        else if (s.name == u"RvLapRekapKas2")
            f.cashLines = rows.rowCount();
        else if (s.parameters && rows.rowCount() > 0)
            f.opening = rows.text(0, 0);
    }
    QVector<ledger::rules::CashRecapLine> lines;
    for (int i = 0; i < rekap.rowCount(); ++i)
        lines.push_back({rekap.text(i, 0).toInt(), rekap.text(i, 1).trimmed(), rekap.text(i, 2).toInt(), rekap.text(i, 3), rekap.text(i, 4), {}, {}});
    QVector<ledger::rules::CashRecapCounter> counters;
    const int perk = main.columnIndex(QStringLiteral("kode_perk")), d = main.columnIndex(QStringLiteral("debet")),
              k = main.columnIndex(QStringLiteral("kredit")), kas = main.columnIndex(QStringLiteral("kas_atau_bank"));
    for (int i = 0; i < main.rowCount(); ++i)
        counters.push_back({main.text(i, perk), Amount::fromText(main.text(i, d)), Amount::fromText(main.text(i, k)), main.text(i, kas) == u"1"});
    const QString type = ledger::rules::CashRecapLayoutType(lines, QStringLiteral("10101"));
    for (const auto& l : ledger::rules::DistributeCashRecap(lines, type, counters))
        if (l.jenis == type && l.no_urut != 1)
            f.lines << QStringLiteral("%1|%2|%3").arg(l.no_urut).arg(l.debet.toSql(2), l.kredit.toSql(2));
    f.counters = BenchPrintedLines(main, {QStringLiteral("kode_perk"), QStringLiteral("debet"), QStringLiteral("kredit")});
    return f;
}

// The same figures straight from the base tables.
Figures floorFigures()
{
    Figures f;
    const zsheet::DataTable main = zsheet::DataTable::fetch(
        dm_qln1->MyCon2,
        expand(QStringLiteral(
            "SELECT td.kode_perk, SUM(td.debet) AS debet, SUM(td.kredit) AS kredit, MAX(pk.kode_induk IN ('101', '10501')) AS kas "
            "FROM (SELECT DISTINCT k.master_id FROM {s}.transaksi_master m JOIN {s}.transaksi_detail k ON k.master_id = m.trans_id "
            "WHERE m.tgl_trans = '2024-12-31' AND m.kode_kantor = '001' AND m.modul_id_source <> '' AND k.kode_perk = '10101') j "
            "JOIN {s}.transaksi_detail td ON td.master_id = j.master_id LEFT JOIN {s}.perkiraan pk ON pk.kode_perk = td.kode_perk "
            "WHERE td.kode_perk <> '10101' AND IFNULL(pk.type_perk, '') <> 'ADMINISTRATIF' GROUP BY td.kode_perk ORDER BY td.kode_perk")));
    f.counters = BenchPrintedLines(main, {QStringLiteral("kode_perk"), QStringLiteral("debet"), QStringLiteral("kredit")});
    const zsheet::DataTable cash = zsheet::DataTable::fetch(
        dm_qln1->MyCon2,
        expand(QStringLiteral("SELECT tm.tgl_trans, td.kode_perk, tm.uraian, tm.no_bukti, td.debet, td.kredit "
                              "FROM {s}.transaksi_master tm JOIN {s}.transaksi_detail td ON td.master_id = tm.trans_id "
                              "WHERE td.kode_perk = '10101' AND tm.tgl_trans = '2024-12-31' AND tm.kode_kantor = '001' "
                              "AND tm.modul_id_source <> '' ORDER BY tm.tgl_trans, tm.trans_id, td.trans_id")));
    f.cashLines = cash.rowCount();
    const zsheet::DataTable opening = zsheet::DataTable::fetch(
        dm_qln1->MyCon2,
        expand(QStringLiteral("SELECT IFNULL(SUM(td.debet - td.kredit), 0) FROM {s}.transaksi_detail td "
                              "JOIN {s}.transaksi_master tm ON tm.trans_id = td.master_id "
                              "WHERE td.kode_perk = '10101' AND tm.tgl_trans < '2024-12-31' AND tm.kode_kantor IN ('001', '002', '003')")));
    f.opening = opening.rowCount() ? opening.text(0, 0) : QString();
    // The lines by hand from the sums: 10102 and 10103 on line 2, 1050101
    // on line 3, every non-cash, non-bank account on OPS.
    Amount d2, k2, d3, k3, d4, k4;
    for (int i = 0; i < main.rowCount(); ++i) {
        const QString a = main.text(i, 0);
        const Amount d = Amount::fromText(main.text(i, 1)), k = Amount::fromText(main.text(i, 2));
        if (a == u"10102" || a == u"10103") { d2 += d; k2 += k; }
        else if (a == u"1050101") { d3 += d; k3 += k; }
        else if (main.text(i, 3) != u"1") { d4 += d; k4 += k; }
    }
    f.lines = {QStringLiteral("2|%1|%2").arg(d2.toSql(2), k2.toSql(2)), QStringLiteral("3|%1|%2").arg(d3.toSql(2), k3.toSql(2)),
               QStringLiteral("4|%1|%2").arg(d4.toSql(2), k4.toSql(2))};
    return f;
}

void BM_CashierRecap(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state) {
        std::vector<double> oursTimes, floorTimes;
        Figures a, b;
        long floorPeak = 0, oursPeak = 0;
        bool same = true;
        for (int i = 0; i < g_passes; ++i) {
            floorTimes.push_back(SecondsOf([&] { b = floorFigures(); }));
            if (i == 0)
                floorPeak = PeakMemoryKb();
            oursTimes.push_back(SecondsOf([&] { a = ours(); }));
            if (i == 0)
                oursPeak = PeakMemoryKb();
            same = same && !a.counters.isEmpty() && a.counters == b.counters && a.lines == b.lines && a.cashLines == b.cashLines
                && Amount::fromText(a.opening) == Amount::fromText(b.opening);
        }
        PrintAgainstFloor("cashier recap, 10101, 001, one day", "s", oursTimes, floorTimes);
        std::printf("  counter accounts ours %lld, floor %lld; cash lines %lld / %lld; opening %s / %s; lines %s / %s; "
                    "equal in every pass: %s; peak memory after the floor %ld KB, after the report %ld KB\n",
                    qlonglong(a.counters.size()), qlonglong(b.counters.size()), a.cashLines, b.cashLines, qPrintable(a.opening),
                    qPrintable(b.opening), qPrintable(a.lines.join(u' ')), qPrintable(b.lines.join(u' ')), same ? "yes" : "NO",
                    floorPeak, oursPeak);
        std::fflush(stdout);
    }
}
BENCHMARK(BM_CashierRecap)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    g_accounts = BenchSizes(argc, argv, {100'000}).at(0);
    g_passes = BenchPasses(3);
    int benchArgc = 1;
    return RunDbBenchmarks(benchArgc, argv, kSchema, g_ready, prepare);
}
