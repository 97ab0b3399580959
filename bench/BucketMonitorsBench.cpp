// The collection monitors over a generated loan book, driven on their own
// screen (widgets, no display) as a user drives them: the non-starter
// monitor ("Internal" ticked), the per-collector monitor and the roll-rate
// flow of March 2024 against February, every office ("* - Konsolidasi"),
// every filter ("ALL"), the summary panel shown; each pass is the screen's
// own refresh (the grid's query read whole and the summary's queries).
// Against each a set-based floor of our own on the base tables (the
// snapshot bucket_nol, the loan master kredit, the offices; the collector
// monitor's month collector rows kpi_kode_group3): one SELECT for the rows,
// one GROUP BY for the summary. The rows' figures are compared by checksum,
// the summary's counts, amounts and shares line by line; min and median of
// the passes of each, in the same run, and the process's peak memory.
// February's and March's snapshots and March's collector rows are produced
// first by the server's month producers (sp_bucket_nol_bulan,
// sp_kpi_kolektor_bulan), as the month-end job does.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. ZENTARA_BENCH_LOANS sets the number of loans
// (100,000 unless set); ZENTARA_BENCH_PASSES the passes (five unless set);
// ZENTARA_BENCH_KEEP keeps the schema, ZENTARA_BENCH_REUSE takes it again;
// BENCH_TRACE prints every statement with the time since the one before.
#include "bench/LoanBookFixture.h"
#include "collection/BucketZeroNEW.h"
#include "core/WuxosoftVAR.h"
#include "platform/sheet/DataTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString kSchema = QStringLiteral("zbench_bucket");
int g_loans = 100'000;

// March 2024 seen from a business date in April: the report date is the
// month's last day; the non-starter window is September 2023 to February
// 2024, in which every loan of the book was disbursed.
const QDate kBusinessDate(2024, 4, 15);

// The bucket of a loan by class c, days past due h and days to maturity m,
// as the monitors' grids show it (a NULL fails its line).
QString bucketOf(const QString& c, const QString& h, const QString& m)
{
    return QStringLiteral("CASE WHEN %1 = 1 AND %2 = 0 THEN 0 WHEN %1 = 1 AND %2 BETWEEN 1 AND 30 THEN 1 "
                          "WHEN %1 = 2 AND %2 BETWEEN 31 AND 60 THEN 2 WHEN %1 = 2 AND %2 BETWEEN 61 AND 90 THEN 3 "
                          "WHEN %1 > 2 THEN 4 WHEN %1 = 2 AND %3 BETWEEN 0 AND 15 THEN 2 ELSE 5 END")
        .arg(c, h, m);
}

// The offices opened by March's end.
const QString kOpened = QStringLiteral("JOIN {s}.app_kode_kantor o ON o.kode_kantor = b.kode_kantor "
                                       "AND (o.tgl_mulai IS NULL OR o.tgl_mulai <= '2024-03-31') ");

// A summary floor over a rows floor: per bucket (column `b` of the rows)
// the count, the outstanding and its share of the total `total` (an SQL
// expression over the whole set).
QString summaryFloor(const QString& rows, const QString& bucket, const QString& total)
{
    return QStringLiteral("SELECT g.b, g.n, g.bd, g.t, IF(g.bd > 0 AND g.t <> 0, ROUND(100 * g.bd / g.t, 2), 0) AS share "
                          "FROM (SELECT %2 AS b, COUNT(*) AS n, SUM(r.baki_debet) AS bd, %3 AS t FROM (%1) r GROUP BY b) g")
        .arg(rows, bucket, total);
}

// The non-starter rows: the snapshot's loans of the window, the class the
// screen shows with "Internal" ticked.
QString nonStarterRows()
{
    return QStringLiteral("SELECT b.no_rekening, b.kode_kantor, b.baki_debet, b.tunggakan_hari, b.ft_pokok, b.ft_bunga, "
                          "b.kolek_internal AS kolek_bi, %1 AS bucket, ns.nama_nasabah, ns.alamat FROM {s}.bucket_nol b "
                          "JOIN {s}.kredit k ON k.no_rekening = b.no_rekening LEFT JOIN {s}.nasabah ns ON ns.nasabah_id = b.nasabah_id ")
               .arg(bucketOf(QStringLiteral("b.kolek_internal"), QStringLiteral("b.tunggakan_hari"),
                             QStringLiteral("DATEDIFF(k.tgl_jatuh_tempo, '2024-03-31')")))
        + kOpened
        + QStringLiteral("WHERE b.tahun = 2024 AND b.bulan = 3 AND b.tgl_realisasi BETWEEN '2023-09-01' AND '2024-02-29'");
}

// Its summary buckets: class 1 by days (0, up to 30), class 2 up to 60 and
// up to 90, above class 2 or 91 days and more the NPL bucket, else none.
const QString kNonStarterBucket = QStringLiteral(
    "CASE WHEN r.kolek_bi = 1 AND r.tunggakan_hari = 0 THEN 0 WHEN r.kolek_bi = 1 AND r.tunggakan_hari BETWEEN 1 AND 30 THEN 1 "
    "WHEN r.kolek_bi = 2 AND r.tunggakan_hari <= 60 THEN 2 WHEN r.kolek_bi = 2 AND r.tunggakan_hari BETWEEN 61 AND 90 THEN 3 "
    "WHEN r.kolek_bi > 2 OR r.tunggakan_hari >= 91 THEN 4 ELSE 5 END");

// The collector rows: the snapshot's loans through the month's collector
// rows, the regulator's class, maturity seen from the server's date.
QString collectorRows()
{
    return QStringLiteral("SELECT b.no_rekening, g.kode_group3, b.kode_kantor, b.baki_debet, b.tunggakan_hari, b.ft_pokok, "
                          "b.ft_bunga, b.kolek_bi, %1 AS bucket, ns.nama_nasabah, ns.alamat FROM {s}.bucket_nol b "
                          "JOIN {s}.kpi_kode_group3 g ON g.no_rekening = b.no_rekening AND g.tahun = 2024 AND g.bulan = 3 "
                          "JOIN {s}.kredit k ON k.no_rekening = b.no_rekening LEFT JOIN {s}.nasabah ns ON ns.nasabah_id = b.nasabah_id ")
               .arg(bucketOf(QStringLiteral("b.kolek_bi"), QStringLiteral("b.tunggakan_hari"),
                             QStringLiteral("DATEDIFF(k.tgl_jatuh_tempo, CURDATE())")))
        + kOpened + QStringLiteral("WHERE b.tahun = 2024 AND b.bulan = 3");
}

// The flow order of last month's missed count l against this month's n:
// 1 rolled on, 2 rolled back, 3 unchanged in arrears, 4 current.
QString flowOrder(const QString& l, const QString& n)
{
    return QStringLiteral("CASE WHEN %1 < %2 THEN 1 WHEN %1 > %2 AND %2 > 0 THEN 2 WHEN %1 = %2 AND %2 > 0 THEN 3 ELSE 4 END").arg(l, n);
}

QString flowName(const QString& l, const QString& n)
{
    return QStringLiteral("ELT(%1, 'Roll Rate', 'Roll Back', 'UnRoll', 'Current')").arg(flowOrder(l, n));
}

// The roll-rate rows: every loan with a snapshot row in February or March,
// this month's outstanding, both months' missed counts, the categories.
QString flowRows()
{
    const QString base = QStringLiteral(
        "SELECT k.no_rekening, IFNULL(n.baki_debet, 0) AS baki_debet, IFNULL(l.ft_pokok, 0) AS ftp_lalu, "
        "IFNULL(n.ft_pokok, 0) AS ftp_now, IFNULL(l.ft_bunga, 0) AS ftb_lalu, IFNULL(n.ft_bunga, 0) AS ftb_now, "
        "COALESCE(n.kolek_bi, l.kolek_bi) AS kolek_bi, ns.nama_nasabah, ns.alamat FROM {s}.kredit k "
        "LEFT JOIN {s}.bucket_nol n ON n.no_rekening = k.no_rekening AND n.tahun = 2024 AND n.bulan = 3 "
        "LEFT JOIN {s}.bucket_nol l ON l.no_rekening = k.no_rekening AND l.tahun = 2024 AND l.bulan = 2 "
        "LEFT JOIN {s}.nasabah ns ON ns.nasabah_id = IFNULL(n.nasabah_id, l.nasabah_id) "
        "WHERE n.no_rekening IS NOT NULL OR l.no_rekening IS NOT NULL");
    return QStringLiteral("SELECT x.*, %2 AS keterangan_flow_pokok, %3 AS keterangan_flow_bunga, %4 AS urutan_flow FROM (%1) x")
        .arg(base, flowName(QStringLiteral("x.ftp_lalu"), QStringLiteral("x.ftp_now")),
             flowName(QStringLiteral("x.ftb_lalu"), QStringLiteral("x.ftb_now")),
             flowOrder(QStringLiteral("x.ftb_lalu"), QStringLiteral("x.ftb_now")));
}

struct Monitor {
    const char* name;
    const BucketMonitorConfig& config;
    QString rows;         // the floor's rows
    QString summary;      // the floor's summary (b, n, bd, t, share)
    QStringList figures;  // compared between the grid and the rows
};

// The summary the panel shows, as a line per bucket that the floor's
// summary gives too.
QString summaryText(const collection::rules::BucketSummary& s)
{
    QStringList out{QStringLiteral("%1 rows, total %2").arg(s.jml_rec).arg(s.jml_bakidebet.toSql(2))};
    for (int b = 0; b <= collection::rules::kBucketNpl; ++b)
        out << QStringLiteral("bucket %1: %2 / %3 / %4%").arg(b).arg(s.bucketCount[b]).arg(s.bucketAmount[b].toSql(2), s.bucketShare[b].toSql(2));
    return out.join(QStringLiteral("; "));
}

QString floorSummaryText(const zsheet::DataTable& t)
{
    collection::rules::BucketSummary s;
    for (int r = 0; r < t.rowCount(); ++r) {
        const int b = t.text(r, 0).toInt();
        const int n = t.text(r, 1).toInt();
        s.jml_rec += n;
        s.jml_bakidebet = Amount::fromText(t.text(r, 3));
        if (b >= 0 && b <= collection::rules::kBucketNpl) {
            s.bucketCount[b] = n;
            s.bucketAmount[b] = Amount::fromText(t.text(r, 2));
            s.bucketShare[b] = Amount::fromText(t.text(r, 4));
        }
    }
    return summaryText(s);
}

void measure(const Monitor& m)
{
    const auto text = [](const QString& sql) { return LoanBookFloorText(sql, kSchema); };
    Tfr_BucketZeroNEW f(nullptr, m.config);
    f.show();
    {
        const QSignalBlocker b1(f.cb_bulan), b2(f.tahun), b3(f.cb_kantor);
        f.cb_bulan->setCurrentIndex(2);  // March
        f.tahun->setValue(2024);
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("*")));
    }
    f.cb_kantorClick();
    f.bt_showClick();  // the summary panel: every refresh computes it
    const int passes = qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") > 0 ? qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") : 5;
    std::vector<double> ours, floor;
    QString ourRows, floorRows, ourSummary, floorSummary;
    long ownPeakMb = 0;
    for (int i = 0; i < passes; ++i) {
        QElapsedTimer t;
        t.start();
        f.RefreshGrid();
        ours.push_back(double(t.elapsed()));
        ourRows = FiguresChecksum(zsheet::DataTable::fromQuery(f.MyQBucketZero), m.figures);
        ourSummary = summaryText(f.Summary());
        if (i == 0)
            ownPeakMb = PeakMemoryMb();
        t.restart();
        const zsheet::DataTable rows = zsheet::DataTable::fetch(dm_qln1->MyCon2, text(m.rows));
        const zsheet::DataTable sums = zsheet::DataTable::fetch(dm_qln1->MyCon2, text(m.summary));
        floor.push_back(double(t.elapsed()));
        floorRows = FiguresChecksum(rows, m.figures);
        floorSummary = floorSummaryText(sums);
    }
    f.hide();
    std::printf("\n%s over %d loans: rows of the screen %s, of the floor %s: %s\n  summary of the screen %s\n"
                "  summary of the floor  %s: %s\n  peak memory %ld MB (%ld MB after the screen's first refresh)\n",
                m.name, g_loans, qPrintable(ourRows), qPrintable(floorRows), ourRows == floorRows ? "the same" : "DIFFERENT",
                qPrintable(ourSummary), qPrintable(floorSummary), ourSummary == floorSummary ? "the same" : "DIFFERENT",
                PeakMemoryMb(), ownPeakMb);
    PrintAgainstFloor(qPrintable(QString::fromLatin1(m.name) + QStringLiteral(" (ms)")), "ms", ours, floor);
}

}  // namespace

int main(int argc, char** argv)
{
    // The monitors run on their screen: widgets, without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AnswerScreenMessages();
    g_loans = LoanBookSize(g_loans);
    if (!GenerateLoanBook(kSchema, g_loans)) {
        std::fprintf(stderr, "no test server\n");
        return 0;
    }
    TraceBenchStatementsWhenAsked();
    bool ready = true;
    if (qEnvironmentVariableIsEmpty("ZENTARA_BENCH_REUSE")) {
        // A hundred collectors; February's and March's snapshots and March's
        // collector rows as the month-end job produces them.
        QElapsedTimer t;
        t.start();
        for (const QString& s : {QStringLiteral("UPDATE {s}.kredit SET kode_group3 = CONCAT('C', RIGHT(no_rekening, 2))"),
                                 QStringLiteral("CALL {s}.sp_bucket_nol_bulan(2024, 2)"),
                                 QStringLiteral("CALL {s}.sp_bucket_nol_bulan(2024, 3)"),
                                 QStringLiteral("CALL {s}.sp_kpi_kolektor_bulan(2024, 3)"),
                                 QStringLiteral("ANALYZE TABLE {s}.bucket_nol, {s}.kpi_kode_group3, {s}.kre_nominatif")})
            ready = ready && RunBenchSql(LoanBookFloorText(s, kSchema));
        std::fprintf(stderr, "produced the months in %.1f s\n", double(t.elapsed()) / 1000.0);
    }
    SystemDate = kBusinessDate;
    LoginUser = QStringLiteral("bench");
    LoginKodeKantor = QStringLiteral("001");
    LoginKodeCabang = QStringLiteral("001");
    if (ready) {
        const QStringList grid = {QStringLiteral("no_rekening"), QStringLiteral("kode_kantor"), QStringLiteral("baki_debet"),
                                  QStringLiteral("tunggakan_hari"), QStringLiteral("ft_pokok"), QStringLiteral("ft_bunga"),
                                  QStringLiteral("kolek_bi"), QStringLiteral("bucket"), QStringLiteral("nama_nasabah"),
                                  QStringLiteral("alamat")};
        const QString bucket = QStringLiteral("r.bucket");
        const QString total = QStringLiteral("SUM(SUM(r.baki_debet)) OVER ()");
        measure({"Non starter", BucketZeroNonStarterConfig(), nonStarterRows(),
                 summaryFloor(nonStarterRows(), kNonStarterBucket, total), grid});
        measure({"Per collector", BucketZeroKolektorConfig(), collectorRows(), summaryFloor(collectorRows(), bucket, total),
                 grid + QStringList{QStringLiteral("kode_group3")}});
        // The flow's total: both months' snapshot rows.
        measure({"Bucket flow", BucketFlowConfig(), flowRows(),
                 summaryFloor(flowRows(), QStringLiteral("r.urutan_flow - 1"),
                              QStringLiteral("(SELECT SUM(baki_debet) FROM {s}.bucket_nol WHERE tahun = 2024 AND bulan IN (2, 3))")),
                 {QStringLiteral("no_rekening"), QStringLiteral("baki_debet"), QStringLiteral("ftp_lalu"), QStringLiteral("ftp_now"),
                  QStringLiteral("ftb_lalu"), QStringLiteral("ftb_now"), QStringLiteral("kolek_bi"),
                  QStringLiteral("keterangan_flow_pokok"), QStringLiteral("keterangan_flow_bunga"), QStringLiteral("urutan_flow"),
                  QStringLiteral("nama_nasabah"), QStringLiteral("alamat")}});
    }
    if (qEnvironmentVariableIsEmpty("ZENTARA_BENCH_KEEP"))
        DropBenchSchema(kSchema);
    return 0;
}
