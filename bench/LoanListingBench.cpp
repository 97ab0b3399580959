// The loan listing over a million generated loans, the view path as the
// screen runs it: the listing's statement on view_report_kre_nominatif
// (one round trip, the report date in @pv_per_tgl) read into the report's
// rows, the 141 fields and the recap worked out, the listing's first
// layout and its recap page written to a PDF page by page, and the 141
// columns exported to an XLSX; each against the plain SELECT of the same
// rows, with rows per second and the process's peak memory. Beside it the
// staging path (set-based per-loan tables, read in one SELECT) over the
// 10,000 loans of one cash office and over the whole bank, against its
// floor (one statement on the base tables giving every printed figure,
// checked row for row), and, with ZENTARA_BENCH_VIEW, the view path.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. ZENTARA_BENCH_LOANS sets the number of loans;
// ZENTARA_BENCH_KEEP keeps the generated schema for a look afterwards.
#include "bench/BenchDb.h"
#include "bench/LoanBookFixture.h"
#include "core/DateUtils.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "platform/report/ReportEngine.h"
#include "platform/sheet/DataTable.h"
#include "platform/sheet/SheetExport.h"
#include "reports/loan/LoanListingRows.h"
#include "reports/loan/LoanListingRules.h"
#include "reports/loan/LoanListingStaging.h"
#include "reports/loan/StagingSql.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace zreport::loan;

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_listing");
const QDate kReportDate(2024, 6, 30);
constexpr int kStagedLoans = 10'000;  // the loans of cash office 002
int g_loans = 1'000'000;

bool run(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(g_loans));
    return RunBenchSql(s);
}

QString reportDir() { return QStringLiteral(ZENTARA_BENCH_DB_DIR "/../Report/"); }

long peakMemoryMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong() / 1024;
    return -1;
}

// A million loans over one branch and its cash office (the last 10,000),
// twenty marketing officers, five products; each disbursed in the first
// half of 2024 over 12 months, billed three times and paid twice (every
// seventh loan paid once: a month behind); one loan in a thousand of type
// 300 (extended once).
bool prepare()
{
    g_loans = qEnvironmentVariableIntValue("ZENTARA_BENCH_LOANS") > 0 ? qEnvironmentVariableIntValue("ZENTARA_BENCH_LOANS")
                                                                       : g_loans;
    if (!OpenBenchSchema(kSchema))
        return false;
    SystemDate = kReportDate;
    if (!qEnvironmentVariableIsEmpty("ZENTARA_BENCH_REUSE"))
        return true;
    QElapsedTimer t;
    t.start();
    const QString cash = QString::number(g_loans - kStagedLoans);
    QStringList sql = LoanBookReferenceSql() + QStringList{
        QStringLiteral("INSERT INTO {s}.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, "
                       "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, agunan_id1, kode_so, "
                       "bi_sektor_ekonomi, jenis_agunan, ikatan_agunan) "
                       "SELECT CONCAT('K', LPAD(seq, 8, '0')), LPAD(seq, 8, '0'), IF(seq > %1, '002', '001'), "
                       "LPAD(1 + MOD(seq, 5), 2, '0'), CONCAT('M', LPAD(1 + MOD(seq, 20), 2, '0')), "
                       "IF(MOD(seq, 1000) = 0, 300, 100), DATE '2024-01-01' + INTERVAL MOD(seq, 28) DAY, "
                       "DATE '2025-01-01' + INTERVAL MOD(seq, 28) DAY, 1200000 * (1 + MOD(seq, 10)), 12, 18, 1, "
                       "IF(MOD(seq, 3) = 0, CONCAT('AGK', LPAD(seq, 8, '0')), ''), IF(MOD(seq, 3) = 0, 'SO1', ''), "
                       "IF(MOD(seq, 3) = 0, '9990', ''), IF(MOD(seq, 3) = 0, '3', ''), IF(MOD(seq, 3) = 0, 'H', '') "
                       "FROM seq_1_to_{n}").arg(cash),
        // Every third loan names a collateral record, every ninth has a
        // second one that names the loan; every fifth a promise to pay
        // (every fifteenth two, the later one listed); one in fifty
        // repossessed.
        QStringLiteral("INSERT INTO {s}.kre_agunan (kode_kantor, agunan_id, deskripsi_ringkas, no_rekening_agunan) "
                       "SELECT '001', CONCAT('AGK', LPAD(seq, 8, '0')), CONCAT('BPKB HONDA D ', seq, ' AB'), '' "
                       "FROM seq_1_to_{n} WHERE MOD(seq, 3) = 0"),
        QStringLiteral("INSERT INTO {s}.kre_agunan (kode_kantor, agunan_id, deskripsi_ringkas, no_rekening_agunan) "
                       "SELECT '001', CONCAT('AGX', LPAD(seq, 8, '0')), CONCAT('SHM NO. ', seq), CONCAT('K', LPAD(seq, 8, '0')) "
                       "FROM seq_1_to_{n} WHERE MOD(seq, 9) = 0"),
        QStringLiteral("INSERT INTO {s}.janji_bayar (tgl, no_rekening, keterangan, tgl_janji_bayar) "
                       "SELECT DATE '2024-05-10' + INTERVAL MOD(seq, 20) DAY, CONCAT('K', LPAD(seq, 8, '0')), "
                       "CONCAT('JANJI BAYAR ', seq), '2024-07-05' FROM seq_1_to_{n} WHERE MOD(seq, 5) = 0"),
        QStringLiteral("INSERT INTO {s}.janji_bayar (tgl, no_rekening, keterangan, tgl_janji_bayar) "
                       "SELECT '2024-06-15', CONCAT('K', LPAD(seq, 8, '0')), CONCAT('JANJI ULANG ', seq), '2024-07-15' "
                       "FROM seq_1_to_{n} WHERE MOD(seq, 15) = 0"),
        QStringLiteral("INSERT INTO {s}.tarikan (no_kontrak, tgl_tertarik, keterangan) "
                       "SELECT CONCAT('K', LPAD(seq, 8, '0')), '2024-06-20', 'TARIK' FROM seq_1_to_{n} WHERE MOD(seq, 50) = 0"),
        QStringLiteral("REPLACE INTO {s}.kre_kode_so (nik, nama_so) VALUES ('SO1', 'SURVEYOR SATU')"),
        QStringLiteral("REPLACE INTO {s}.kre_kode_sektor_ekonomi (kode_sektor_ekonomi, deskripsi_sektor_ekonomi) "
                       "VALUES ('9990', 'LAINNYA')"),
        QStringLiteral("REPLACE INTO {s}.kre_kode_jenis_agunan (kode_jenis_agunan, deskripsi_jenis_agunan) VALUES ('3', 'KENDARAAN')"),
        QStringLiteral("REPLACE INTO {s}.kre_kode_ikatan_hukum_agunan (kode_ikatan_hukum, deskripsi_ikatan_hukum) "
                       "VALUES ('H', 'HAK TANGGUNGAN')"),
    };
    sql += LoanBookTransactionsSql();
    sql += QStringList{
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                       "SELECT seq * 10 + 9, CONCAT('K', LPAD(seq, 8, '0')), '101', DATE '2024-04-01', 0, 0, 0 "
                       "FROM seq_1_to_{n} WHERE MOD(seq, 1000) = 0"),
        QStringLiteral("ANALYZE TABLE {s}.kredit, {s}.kretrans, {s}.nasabah"),
    };
    for (const QString& s : sql)
        if (!run(s))
            return false;
    std::fprintf(stderr, "generated %d loans in %.1f s\n", g_loans, double(t.elapsed()) / 1000.0);
    return true;
}

QString quote(const QString& v) { return dm_qln1->MyCon2.quote(v); }

ListingFilter filter()
{
    ListingFilter f;
    f.reportDate = kReportDate;
    return f;
}

QString viewSql(const QString& office)
{
    ListingFilter f = filter();
    f.everyOffice = office.isEmpty();
    zreport::Fragment o;
    if (!office.isEmpty())
        o.condition = QStringLiteral(" AND kode_kantor=") + quote(office);
    const zreport::Fragment w = listingFragments(f, o, {}, QString(), quote);
    return viewListingSql(kSchema, f, w.condition, quote);
}

struct Figures {
    int rows = 0;
    double selectMs = 0, listingMs = 0, pdfMs = 0, xlsxMs = 0;
    int pages = 0;
    qint64 pdfBytes = 0, xlsxBytes = 0;
};
Figures g;

void BM_PlainSelect(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const zsheet::DataTable rows = zsheet::DataTable::fetch(dm_qln1->MyCon2, viewSql(QString()));
        g.selectMs = double(t.elapsed());
        g.rows = rows.rowCount();
    }
    state.counters["rows"] = g.rows;
    state.counters["rows_per_s"] = g.rows / (g.selectMs / 1000.0);
}
BENCHMARK(BM_PlainSelect)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ListingPdfAndXlsx(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    QTemporaryDir dir;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const zsheet::DataTable read = zsheet::DataTable::fetch(dm_qln1->MyCon2, viewSql(QString()));
        const double fetched = double(t.elapsed());
        const zsheet::DataTable listing = listingRows(read);
        const ListingFilter f = filter();
        const zsheet::DataTable recap = listingRecap(listing, f.outstandingFrom, f.outstandingTo, false);
        g.listingMs = double(t.elapsed()) - fetched;

        // The first layout and the recap page, as the shared preview gets
        // them, straight into a PDF.
        t.restart();
        const QString pdf = dir.filePath(QStringLiteral("listing.pdf"));
        zrep::PdfStream out(pdf, QStringLiteral("Nominatif Kredit"));
        for (const QString& file : {layoutFor(0, 0).file, recapTemplate()}) {
            zrep::ReportEngine engine = zrep::ReportEngine::fromFile(reportDir() + file);
            SetStandardReportParameters(engine);
            engine.setParameter(QStringLiteral("MemoCPeriode"), QStringLiteral("Per ") + LongDateId(kReportDate));
            engine.setParameter(QStringLiteral("MemoCJudul"), QStringLiteral("* - Konsolidasi"));
            engine.addDataset(QStringLiteral("frxDLapNominatifKredit"), listing);
            engine.addDataset(QStringLiteral("frxDSumNominatif"), recap);
            engine.renderTo(out);
        }
        g.pages = out.pageCount();
        QString error;
        if (!out.finish(&error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        g.pdfMs = double(t.elapsed());
        g.pdfBytes = QFile(pdf).size();

        t.restart();
        const QString xlsx = dir.filePath(QStringLiteral("listing.xlsx"));
        if (!zsheet::writeXlsx(xlsx, {{QStringLiteral("Laporan Nominatif Kredit"),
                                       {QStringLiteral("PT BPR ZENTARA"), QStringLiteral("Laporan Nominatif Kredit"),
                                        QStringLiteral("* - Konsolidasi")},
                                       listing, true}},
                               zsheet::ExportStyle(), &error)) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        g.xlsxMs = double(t.elapsed());
        g.xlsxBytes = QFile(xlsx).size();
    }
    state.counters["pages"] = g.pages;
    const auto rate = [](double ms) { return ms > 0 ? g.rows / (ms / 1000.0) : 0.0; };
    std::printf("\nloan listing of %d loans, view path, %d rows listed:\n"
                "  plain SELECT of the rows from the view  %9.0f ms  %9.0f rows/s\n"
                "  141 fields and recap from the rows      %9.0f ms\n"
                "  rendered to PDF (%d pages, %lld MB)     %9.0f ms  %9.0f rows/s\n"
                "  exported to XLSX (141 columns, %lld MB) %9.0f ms  %9.0f rows/s\n"
                "  peak memory of the process              %9ld MB\n",
                g_loans, g.rows, g.selectMs, rate(g.selectMs), g.listingMs, g.pages,
                static_cast<long long>(g.pdfBytes >> 20), g.pdfMs, rate(g.pdfMs),
                static_cast<long long>(g.xlsxBytes >> 20), g.xlsxMs, rate(g.xlsxMs), peakMemoryMb());
}
BENCHMARK(BM_ListingPdfAndXlsx)->Unit(benchmark::kMillisecond)->Iterations(1);

// The set-based floor of the staging path on the base tables: one statement
// that gives every listed loan's row with the figures the listing prints --
// the same loans (verified, disbursed and running at the date, in `office`
// or all, with an outstanding), their customers, the sums of their
// transactions up to the date, the bills the payments leave unpaid by
// running sums in instalment order (days late, instalments behind, the
// class by days), an extended loan's (type 300) period, terms and arrears
// from the same sums, the latest promise to pay, the repossession date, the
// collateral texts and the names of every code -- in the listing's order,
// read whole.
QString stagingFloorSql(const QString& office)
{
    const QString d = QStringLiteral("'%1'").arg(kReportDate.toString(Qt::ISODate));
    const QString m = QStringLiteral("'%1'").arg(QDate(kReportDate.year(), kReportDate.month(), 1).toString(Qt::ISODate));
    const QString sel = office.isEmpty() ? QString() : QStringLiteral(" AND kr.kode_kantor = '%1'").arg(office);
    // A code's name ('' without one), by the code table's key.
    const auto name = [](const char* alias, const char* table, const char* key, const char* code) {
        return QStringLiteral("LEFT JOIN {s}.%2 %1 ON %1.%3 = kr.%4 ")
            .arg(QString::fromLatin1(alias), QString::fromLatin1(table), QString::fromLatin1(key), QString::fromLatin1(code));
    };
    // The loans to list, on kredit kr.
    const QString loans = QStringLiteral(
        "kr.verifikasi = 1 AND kr.tgl_realisasi <= {d} AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' "
        "OR kr.tgl_lunas > {d}) AND kr.jml_pinjaman >= 1 AND kr.jml_pinjaman <= 9999999999999{sel}");
    QString sql = QStringLiteral(
        // One pass over each loan's rows (by the covering key), whatever
        // their date: what was paid by the date, and every bill's running
        // sum in instalment order (a bill dated later but numbered lower
        // counts before it).
        "WITH t AS (SELECT kt.no_rekening, kt.my_kode_trans AS c, kt.angsuran_ke AS ke, kt.tgl_trans AS tg, kt.pokok AS p, "
        "kt.bunga AS b, kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0 AS bill, "
        "SUM(IF(kt.my_kode_trans LIKE '3%' AND kt.tgl_trans <= {d}, kt.pokok + kt.bunga, 0)) "
        "OVER (PARTITION BY kt.no_rekening) AS dibayar, "
        "SUM(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0, kt.pokok + kt.bunga, 0)) OVER (PARTITION BY kt.no_rekening "
        "ORDER BY IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0, kt.angsuran_ke, 0)) AS kumulatif "
        "FROM {s}.kredit kr JOIN {s}.kretrans kt FORCE INDEX (ix_rek_angsuran) ON kt.no_rekening = kr.no_rekening WHERE {loans}), "
        // Each loan's figures at the date; a loan without a row by then is
        // not listed.
        "f AS (SELECT t.no_rekening, "
        "SUM(IF(t.tg <= {d} AND t.c = '100', t.p, 0)) - SUM(IF(t.tg <= {d} AND t.c = '300', t.p, 0)) AS baki_debet, "
        "SUM(IF(t.tg <= {d} AND t.c = '200' AND t.ke = 1, t.p + t.b, 0)) AS angsuran_perbulan, "
        "SUM(IF(t.tg BETWEEN {m} AND {d} AND t.c = '200', t.p, 0)) AS pokok_bulan_ini, "
        "SUM(IF(t.tg BETWEEN {m} AND {d} AND t.c = '200', t.b, 0)) AS bunga_bulan_ini, "
        "SUM(IF(t.tg <= {d} AND t.c = '200', t.p, 0)) - SUM(IF(t.tg <= {d} AND t.c = '300', t.p, 0)) AS sisa_pokok, "
        "SUM(IF(t.tg <= {d} AND t.c = '200', t.b, 0)) - SUM(IF(t.tg <= {d} AND t.c = '300', t.b, 0)) AS sisa_bunga, "
        "SUM(t.tg <= {d} AND t.bill) AS tagihan, MAX(IF(t.tg <= {d} AND t.c = '300', t.tg, NULL)) AS last_payment, "
        "SUM(t.tg <= {d} AND t.bill AND t.p + t.b > 0 AND t.kumulatif > t.dibayar) AS ft, "
        "CAST(SUBSTRING(MIN(IF(t.tg <= {d} AND t.bill AND t.kumulatif > t.dibayar, CONCAT(LPAD(t.ke, 10, '0'), t.tg), NULL)), 11) "
        "AS DATE) AS tgl_tunggakan, "
        // An extended loan's (type 300) record from the same rows.
        "MAX(IF(t.tg <= {d} AND t.c LIKE '1%', t.tg, NULL)) AS mulai, SUM(t.tg <= {d} AND t.c LIKE '1%') AS cair, "
        "SUM(IF(t.tg <= {d} AND t.c LIKE '1%', t.p, 0)) - SUM(IF(t.tg <= {d} AND t.c LIKE '3%', t.p, 0)) AS saldo, "
        "SUM(IF(t.tg <= {d} AND t.bill, t.p, 0)) - SUM(IF(t.tg <= {d} AND t.c LIKE '3%', t.p, 0)) AS ptab_pokok, "
        "SUM(IF(t.tg <= {d} AND t.bill, t.b, 0)) - SUM(IF(t.tg <= {d} AND t.c LIKE '3%', t.b, 0)) AS ptab_bunga, "
        "SUM(t.tg <= {d}) AS baris FROM t GROUP BY t.no_rekening HAVING baris > 0), "
        // The latest promise to pay.
        "jb AS (SELECT j.no_rekening, SUBSTRING(MAX(CONCAT(j.tgl, j.keterangan)), 11) AS keterangan "
        "FROM {s}.kredit kr JOIN {s}.janji_bayar j ON j.no_rekening = kr.no_rekening WHERE {loans} GROUP BY j.no_rekening), "
        // Each collateral record of a loan once, at the first place that
        // names it (slots 1 to 5, then the records naming the loan).
        "ag AS (SELECT c.no_rekening, LEFT(GROUP_CONCAT(IF(c.deskripsi <> '', c.deskripsi, NULL) "
        "ORDER BY c.urut, c.agunan_id SEPARATOR '; '), 1000) AS deskripsi FROM ("
        "SELECT kr.no_rekening, ka.agunan_id, n.seq AS urut, ka.deskripsi_ringkas AS deskripsi "
        "FROM {s}.kredit kr JOIN seq_1_to_5 n "
        "JOIN {s}.kre_agunan ka ON ka.agunan_id = ELT(n.seq, kr.agunan_id1, kr.agunan_id2, kr.agunan_id3, kr.agunan_id4, kr.agunan_id5) "
        "WHERE {loans} AND FIELD(ka.agunan_id, kr.agunan_id1, kr.agunan_id2, kr.agunan_id3, kr.agunan_id4, kr.agunan_id5) = n.seq "
        "UNION ALL SELECT kr.no_rekening, ka.agunan_id, 6, ka.deskripsi_ringkas "
        "FROM {s}.kredit kr JOIN {s}.kre_agunan ka ON ka.no_rekening_agunan = kr.no_rekening WHERE {loans} "
        "AND FIELD(ka.agunan_id, kr.agunan_id1, kr.agunan_id2, kr.agunan_id3, kr.agunan_id4, kr.agunan_id5) = 0) c "
        "GROUP BY c.no_rekening) "
        "SELECT * FROM (SELECT kr.kode_kantor, IFNULL(ak.nama_area_kerja, '') AS nama_kantor, kr.no_rekening, ns.nasabah_id, "
        "ns.nama_nasabah, CONCAT(IFNULL(ns.alamat, ''), ' KEC.', IFNULL(ns.kecamatan, ''), ' ', IFNULL(dt.deskripsi_kode_dati, '')) "
        "AS alamat, kr.type_kredit, kr.kode_group2, kr.kode_produk, "
        "IF(kr.type_kredit = 300, IFNULL(f.mulai, '1899-12-30'), kr.tgl_realisasi) AS tgl_realisasi, "
        "kr.jml_angsuran, GREATEST(IFNULL(kr.jml_angsuran, 0) - f.tagihan, 0) AS sisa_bulan_angsuran, "
        "IF(f.tgl_tunggakan IS NULL, 0, GREATEST(DATEDIFF({d}, f.tgl_tunggakan), 0)) AS denda_hari, "
        "IF(kr.type_kredit = 300, IFNULL(f.mulai + INTERVAL kr.jml_angsuran MONTH, '1899-12-30'), "
        "IFNULL(kr.tgl_jatuh_tempo, '1899-12-30')) "
        "AS tgl_jatuh_tempo, IF(kr.type_kredit = 300, GREATEST(f.cair - 1, 0), 0) AS perpanjangan, "
        "tr.tgl_tertarik, kr.suku_bunga AS suku_bunga_per_tahun, kr.jml_pinjaman, IFNULL(ag.deskripsi, '') AS deskripsi_agunan, "
        "f.baki_debet, f.pokok_bulan_ini AS jumlah_pokok_bulan_ini, f.bunga_bulan_ini AS jumlah_bunga_bulan_ini, "
        "f.pokok_bulan_ini + f.bunga_bulan_ini AS jumlah_angsuran_bulan_ini, "
        "GREATEST(IF(kr.type_kredit = 300, f.ptab_pokok, f.sisa_pokok), 0) AS jumlah_pokok, "
        "GREATEST(IF(kr.type_kredit = 300, f.ptab_bunga, f.sisa_bunga), 0) AS jumlah_bunga, "
        "IF(kr.type_kredit = 300, GREATEST(f.ptab_pokok, 0) + GREATEST(f.ptab_bunga, 0), "
        "GREATEST(f.sisa_pokok + f.sisa_bunga, 0)) AS jumlah_tunggakan, "
        // An extended loan pays the year's rate on its outstanding a month,
        // to whole rupiah with halves to the even number.
        "IF(kr.type_kredit = 300, IF({v} - FLOOR({v}) = 0.5 AND MOD(FLOOR({v}), 2) = 0, FLOOR({v}), ROUND({v})), "
        "f.angsuran_perbulan) AS jumlah_angsuran, "
        "f.last_payment, IFNULL(jb.keterangan, '') AS janji_bayar, f.ft AS ft_angsuran, "
        "CASE WHEN f.tgl_tunggakan IS NULL OR DATEDIFF({d}, f.tgl_tunggakan) <= 0 THEN 1 "
        "WHEN DATEDIFF({d}, f.tgl_tunggakan) <= 90 THEN 2 WHEN DATEDIFF({d}, f.tgl_tunggakan) <= 180 THEN 3 "
        "WHEN DATEDIFF({d}, f.tgl_tunggakan) <= 360 THEN 4 ELSE 5 END AS kolek_bi, "
        "IFNULL(g1.deskripsi_group1, '') AS nm_group1, IFNULL(g2.deskripsi_group2, '') AS nm_group2, "
        "IFNULL(g3.deskripsi_group3, '') AS nm_group3, IFNULL(g4.deskripsi_group4, '') AS nm_group4, "
        "IFNULL(g5.deskripsi_group5, '') AS nm_group5, IFNULL(g6.deskripsi_group6, '') AS nm_group6, "
        "IFNULL(so.nama_so, '') AS nm_so, IFNULL(pr.deskripsi_produk, '') AS deskripsi_produk, "
        "IFNULL(gp.deskripsi_gol_penjamin, '') AS nm_bi_gol_penjamin, IFNULL(se.deskripsi_sektor_ekonomi, '') AS nm_bi_sektor_ekonomi, "
        "IFNULL(jp.deskripsi_jenis_penggunaan, '') AS nm_bi_jenis_penggunaan, "
        "IFNULL(ja.deskripsi_jenis_agunan, '') AS nm_jenis_agunan, IFNULL(ih.deskripsi_ikatan_hukum, '') AS nm_ikatan_agunan, "
        "IFNULL(ch.deskripsi_chanelling, '') AS deskripsi_chanelling "
        "FROM f JOIN {s}.kredit kr ON kr.no_rekening = f.no_rekening "
        "LEFT JOIN jb ON jb.no_rekening = f.no_rekening LEFT JOIN ag ON ag.no_rekening = f.no_rekening "
        "LEFT JOIN {s}.tarikan tr ON tr.no_kontrak = f.no_rekening "
        "LEFT JOIN {s}.nasabah ns ON ns.nasabah_id = kr.nasabah_id LEFT JOIN {s}.css_kode_dati dt ON dt.kode_dati = ns.kota_kab ");
    sql += name("ak", "app_kode_kantor", "kode_kantor", "kode_kantor") + name("g1", "kre_kode_group1", "kode_group1", "kode_group1")
           + name("g2", "kre_kode_group2", "kode_group2", "kode_group2") + name("g3", "kre_kode_group3", "kode_group3", "kode_group3")
           + name("g4", "kre_kode_group4", "kode_group4", "kode_group4") + name("g5", "kre_kode_group5", "kode_group5", "kode_group5")
           + name("g6", "kre_kode_group6", "kode_group6", "kode_group6") + name("so", "kre_kode_so", "nik", "kode_so")
           + name("pr", "kre_produk", "kode_produk", "kode_produk")
           + name("gp", "kre_kode_gol_penjamin", "kode_gol_penjamin", "bi_gol_penjamin")
           + name("se", "kre_kode_sektor_ekonomi", "kode_sektor_ekonomi", "bi_sektor_ekonomi")
           + name("jp", "kre_kode_jenis_penggunaan", "kode_jenis_penggunaan", "bi_jenis_penggunaan")
           + name("ja", "kre_kode_jenis_agunan", "kode_jenis_agunan", "jenis_agunan")
           + name("ih", "kre_kode_ikatan_hukum_agunan", "kode_ikatan_hukum", "ikatan_agunan")
           + name("ch", "kre_kode_chanelling", "kode_chanelling", "kode_chanelling");
    sql += QStringLiteral(") x WHERE (type_kredit = 500 AND baki_debet = 0 AND tgl_jatuh_tempo >= {d}) "
                          "OR (baki_debet >= 1 AND baki_debet <= 9999999999999) "
                          "ORDER BY kode_kantor, kode_group2, kolek_bi, ft_angsuran, no_rekening");
    return sql.replace(QStringLiteral("{loans}"), loans).replace(QStringLiteral("{v}"), QStringLiteral("(kr.suku_bunga * f.saldo / 1200)"))
        .replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{d}"), d).replace(QStringLiteral("{m}"), m)
        .replace(QStringLiteral("{sel}"), sel);
}

// The figures both reads print, row by row in their order: one line a loan
// (BenchPrintedLines). The view
// gives no repossession date: `repossession` false leaves it out.
QStringList printedFigures(const zsheet::DataTable& t, bool repossession = true)
{
    static const char* const kColumns[] = {
        "kode_kantor", "nama_kantor", "no_rekening", "nasabah_id", "nama_nasabah", "alamat", "kode_group2", "kode_produk",
        "tgl_realisasi", "jml_angsuran", "sisa_bulan_angsuran", "denda_hari", "tgl_jatuh_tempo", "perpanjangan", "tgl_tertarik",
        "suku_bunga_per_tahun", "jml_pinjaman", "deskripsi_agunan", "baki_debet", "jumlah_pokok_bulan_ini",
        "jumlah_bunga_bulan_ini", "jumlah_angsuran_bulan_ini", "jumlah_pokok", "jumlah_bunga", "jumlah_tunggakan",
        "jumlah_angsuran", "last_payment", "janji_bayar", "ft_angsuran", "kolek_bi", "nm_group1", "nm_group2", "nm_group3",
        "nm_group4", "nm_group5", "nm_group6", "nm_so", "deskripsi_produk", "nm_bi_gol_penjamin", "nm_bi_sektor_ekonomi",
        "nm_bi_jenis_penggunaan", "nm_jenis_agunan", "nm_ikatan_agunan", "deskripsi_chanelling"};
    QStringList columns;
    for (const char* c : kColumns)
        if (repossession || qstrcmp(c, "tgl_tertarik") != 0)
            columns << QString::fromLatin1(c);
    return BenchPrintedLines(t, columns);
}

// The runs of each path: BENCH_ROUNDS, else three.
int rounds()
{
    const int r = qEnvironmentVariableIntValue("BENCH_ROUNDS");
    return r > 0 ? r : 3;
}

long maxRssMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

// The staging path (set-based into session temporary tables, read back) over
// one cash office's loans and over the whole bank, each against its floor
// (three runs: min and median) and against the view path.
void stagingRun(benchmark::State& state, const QString& office)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QString table = DbTemp + QStringLiteral(".tmp_bench_listing");
    int staged = 0, viewRows = 0, stagedRows = 0, floorRows = 0;
    std::vector<double> stagingMs, floorMs, buildMs;
    std::vector<double> stepMs;  // each statement of the last run, then the read
    QStringList staging, stagingForView, floor, view;
    std::vector<double> viewMs;
    // The view path is timed beside the others when asked (ZENTARA_BENCH_VIEW).
    const bool withView = qEnvironmentVariableIsSet("ZENTARA_BENCH_VIEW");
    for (auto _ : state) {
        StagingRun r;
        r.table = table;
        r.dbName = kSchema;
        r.filter = filter();
        r.where2 = listingFragments(r.filter,
                                    {office.isEmpty() ? QString() : QStringLiteral(" AND kr.kode_kantor=") + quote(office), QString()},
                                    {}, QStringLiteral("kr."), quote).condition;
        for (int i = 0; i < rounds(); ++i) {
            // The run as StageLoans runs it, each statement timed.
            stepMs.clear();
            QElapsedTimer t;
            t.start();
            for (const QString& sql : stagingStatements(r, quote)) {
                QElapsedTimer step;
                step.start();
                if (!dm_qln1->MyCon2.run(sql)) {
                    state.SkipWithError(qPrintable(dm_qln1->MyCon2.lastError().text()));
                    return;
                }
                stepMs.push_back(double(step.elapsed()));
            }
            buildMs.push_back(double(t.elapsed()));
            QElapsedTimer step;
            step.start();
            const zsheet::DataTable rows = zsheet::DataTable::fetch(dm_qln1->MyCon2, stagingReadSql(r, quote));
            stepMs.push_back(double(step.elapsed()));
            stagingMs.push_back(double(t.elapsed()));
            stagedRows = rows.rowCount();
            t.restart();
            const zsheet::DataTable floorTable = zsheet::DataTable::fetch(dm_qln1->MyCon2, stagingFloorSql(office));
            floorMs.push_back(double(t.elapsed()));
            floorRows = floorTable.rowCount();
            if (i == 0) {
                staging = printedFigures(rows);
                stagingForView = printedFigures(rows, false);
                floor = printedFigures(floorTable);
            }
            if (withView) {
                t.restart();
                const zsheet::DataTable viewTable = zsheet::DataTable::fetch(dm_qln1->MyCon2, viewSql(office));
                viewMs.push_back(double(t.elapsed()));
                viewRows = viewTable.rowCount();
                if (i == 0)
                    view = printedFigures(viewTable, false);
            }
        }
        staged = zreport::staging::firstValue(dm_qln1->MyCon2, QStringLiteral("SELECT COUNT(*) FROM %1_fig").arg(table)).toInt();
    }
    RunBenchSql(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1_src, %1_fig, %1_tg, %1_ptab, %1_cj").arg(table));
    std::sort(stagingMs.begin(), stagingMs.end());
    std::sort(floorMs.begin(), floorMs.end());
    std::sort(buildMs.begin(), buildMs.end());
    std::sort(viewMs.begin(), viewMs.end());
    const double viewMin = viewMs.empty() ? 0 : viewMs.front(), viewMedian = viewMs.empty() ? 0 : viewMs[viewMs.size() / 2];
    state.counters["staged"] = staged;
    QStringList steps;
    for (double ms : stepMs)
        steps << QString::number(ms, 'f', 0);
    // The first line where two reads differ, for a look.
    const auto firstDifference = [](const QStringList& a, const QStringList& b) {
        for (int i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i])
                return QStringLiteral("\n    %1\n    %2").arg(a[i], b[i]);
        return QString();
    };
    std::printf("\nstaging path over %s (%d loans generated): %d staged, %d listed; min %.0f ms, median %.0f ms "
                "(the build alone: min %.0f ms, median %.0f ms; last run's steps %s ms, the last the read); "
                "floor (one statement on the base tables, every printed figure, %d rows): min %.0f ms, median %.0f ms; "
                "%.2fx the floor (min), %.2fx (medians); figures equal to the floor's: %s (checksum %u)%s; "
                "view path (ZENTARA_BENCH_VIEW): %d listed, min %.0f ms, median %.0f ms, %.2fx the floor (min), %.2fx (medians); "
                "same rows and figures as the view: %s%s; peak memory %ld MB\n",
                office.isEmpty() ? "the whole bank" : qPrintable(QStringLiteral("office ") + office), g_loans, staged, stagedRows,
                stagingMs.front(), stagingMs[stagingMs.size() / 2], buildMs.front(), buildMs[buildMs.size() / 2],
                qPrintable(steps.join(u'/')), floorRows, floorMs.front(), floorMs[floorMs.size() / 2],
                stagingMs.front() / floorMs.front(), stagingMs[stagingMs.size() / 2] / floorMs[floorMs.size() / 2],
                staging == floor ? "yes" : "NO", unsigned(qHash(staging.join(u'\n'))),
                qPrintable(firstDifference(staging, floor)), viewRows, viewMin, viewMedian, viewMin / floorMs.front(),
                viewMedian / floorMs[floorMs.size() / 2], view.isEmpty() ? "not compared" : stagingForView == view ? "yes" : "NO",
                qPrintable(firstDifference(stagingForView, view)), maxRssMb());
    std::fflush(stdout);
}
void BM_StagingPathOneOffice(benchmark::State& state) { stagingRun(state, QStringLiteral("002")); }
BENCHMARK(BM_StagingPathOneOffice)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_StagingPathWholeBank(benchmark::State& state) { stagingRun(state, QString()); }
BENCHMARK(BM_StagingPathWholeBank)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    // Pages are laid out with fonts: a GUI application, without a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    g_ready = prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (qEnvironmentVariableIsEmpty("ZENTARA_BENCH_KEEP"))
        DropBenchSchema(kSchema);
    return 0;
}
