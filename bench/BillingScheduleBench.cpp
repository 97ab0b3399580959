// The billing-schedule report ("Laporan Jadwal Tagihan Kredit") for June
// 2024 over 100,000 generated loans: the screen's declared steps (its set
// statements into session temporary tables) and the rows read back on the
// same connection, against a set-based floor on the base tables (kredit,
// kretrans, collateral and promise rows) that gives every printed figure
// but the schedule records of type-300 loans: a few statements and a
// SELECT read whole. A checksum of the figures of both is compared; three
// runs each, min and median, and the process's peak memory.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. ZENTARA_BENCH_LOANS sets the number of loans;
// ZENTARA_BENCH_KEEP keeps the generated schema; ZENTARA_BENCH_PASSES sets
// the passes (three unless set).
#include "bench/LoanBookFixture.h"
#include "collection/LapJadwalTagihanKredit.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/sheet/DataTable.h"
#include "reportframe/ReportRules.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_jadwal");
const QDate kStart(2024, 6, 1);
int g_loans = 100'000;

// A declared statement bound as the screen binds it for every office, the
// internal class, "Filter Tagihan > 0" ticked and no billing-day filter.
QString bound(const QString& sql)
{
    auto value = [](const QString& name) -> std::optional<QString> {
        if (name == u"tgl1") return QStringLiteral("'%1'").arg(kStart.toString(Qt::ISODate));
        if (name == u"tgl2") return QStringLiteral("'%1'").arg(kLoanBookDate.toString(Qt::ISODate));
        if (name == u"flg_ada_tagihan") return QStringLiteral("'1'");
        if (name == u"tgl_tagih_hari") return QStringLiteral("'1'");
        return QStringLiteral("'0'");  // cb_kolektibilitas, tgl_tagih
    };
    auto fragment = [](const QString& token) -> std::optional<QString> {
        if (token == u"DbName") return kSchema;
        if (token == u"DbTemp") return DbTemp;
        if (token == u"office" || token == u"ranges") return QString();
        return std::nullopt;
    };
    return zreport::bindStatement(sql, value, fragment).value_or(QString());
}

// The floor: the loans of the period with their arrears at its start and
// bills within it, the outstanding and last payment, the bills behind, the
// collateral text and the latest promise (the loan reports' floor tables),
// and the customer's name. The period's arrears and bills are summed over
// the transactions that stand, as the report sums them.
QStringList floorSteps()
{
    QStringList steps = LoanBookFloorSteps();
    steps.front() += QStringLiteral(", {s}.floor_p");
    const QString start = kStart.toString(Qt::ISODate);
    steps << QStringLiteral(
                 "CREATE TEMPORARY TABLE {s}.floor_p (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT kt.no_rekening, "
                 "SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans < '%1', kt.pokok, 0)) "
                 "- SUM(IF(kt.my_kode_trans = '300' AND kt.tgl_trans < '%1', kt.pokok, 0)) AS tunggakan_pokok, "
                 "SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans < '%1', kt.bunga, 0)) "
                 "- SUM(IF(kt.my_kode_trans = '300' AND kt.tgl_trans < '%1', kt.bunga, 0)) AS tunggakan_bunga, "
                 "SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans >= '%1', kt.pokok, 0)) AS tagihan_pokok, "
                 "SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans >= '%1', kt.bunga, 0)) AS tagihan_bunga "
                 "FROM %2 WHERE kt.tgl_trans <= '{d}' GROUP BY kt.no_rekening")
                 .arg(start, LoanBookFloorTransactions());
    return steps;
}

QString floorSelect()
{
    return QStringLiteral(
               "SELECT kr.no_rekening, IFNULL(ns.nama_nasabah, '') AS nama_nasabah, f.baki_debet, p.tunggakan_pokok, p.tunggakan_bunga, "
               "p.tagihan_pokok, p.tagihan_bunga, f.last_payment, IFNULL(cj.deskripsi, '') AS jaminan, "
               "IFNULL(jb.keterangan, '') AS janji_bayar, IFNULL(b.ft, 0) AS jml_ft, IFNULL(b.ft_pokok, 0) AS jml_ft_pokok, "
               "IFNULL(b.ft_bunga, 0) AS jml_ft_bunga FROM {s}.kredit kr ")
        + LoanBookFloorJoins()
        + QStringLiteral("JOIN {s}.floor_p p ON p.no_rekening = kr.no_rekening LEFT JOIN {s}.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
                         "WHERE kr.verifikasi = 1 AND kr.tgl_realisasi <= '{d}' AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' "
                         "OR kr.tgl_lunas >= '%1') AND (p.tunggakan_pokok > 0 OR p.tunggakan_bunga > 0 OR p.tagihan_pokok > 0 "
                         "OR p.tagihan_bunga > 0)")
              .arg(kStart.toString(Qt::ISODate));
}

const QStringList kFigures = {
    QStringLiteral("no_rekening"), QStringLiteral("nama_nasabah"), QStringLiteral("baki_debet"), QStringLiteral("tunggakan_pokok"),
    QStringLiteral("tunggakan_bunga"), QStringLiteral("tagihan_pokok"), QStringLiteral("tagihan_bunga"), QStringLiteral("last_payment"),
    QStringLiteral("jaminan"), QStringLiteral("janji_bayar"), QStringLiteral("jml_ft"), QStringLiteral("jml_ft_pokok"),
    QStringLiteral("jml_ft_bunga"),
};

void BM_BillingSchedule(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    std::vector<double> reportMs, floorMs;
    int rows = 0, floorRows = 0;
    QString ours, theirs, stopped;
    long ownPeakMb = 0;
    for (auto _ : state) {
        const int passes = qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") > 0
            ? qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") : 3;
        for (int i = 0; i < passes; ++i) {
            QElapsedTimer t;
            t.start();
            zsheet::DataTable printed;
            for (const ReportStep& s : Tfr_LapJadwalTagihanKredit::Declaration().steps) {
                const QString sql = bound(s.sql);
                QElapsedTimer st;
                st.start();
                if (s.name.isEmpty()) {
                    if (!dm_qln1->MyCon2.run(sql)) {
                        state.SkipWithError(qPrintable(zdb::errorMessage(dm_qln1->MyCon2.lastError()) + QStringLiteral(" in ")
                                                       + sql.left(120)));
                        return;
                    }
                    // ZENTARA_BENCH_STEPS prints the time of each statement of the first pass.
                    if (i == 0 && qEnvironmentVariableIsSet("ZENTARA_BENCH_STEPS"))
                        std::printf("  step %5lld ms  %s\n", st.elapsed(), qPrintable(sql.left(90)));
                    continue;
                }
                zsheet::DataTable got = zsheet::DataTable::fetch(dm_qln1->MyCon2, sql);
                if (s.failure && got.rowCount() > 0)
                    stopped = got.text(0, 0);
                if (s.name == u"main")
                    printed = std::move(got);
            }
            reportMs.push_back(double(t.elapsed()));
            rows = printed.rowCount();
            ours = FiguresChecksum(printed, kFigures);
            if (i == 0)
                ownPeakMb = PeakMemoryMb();
            printed = zsheet::DataTable();
            t.restart();
            for (const QString& step : floorSteps())
                if (!RunBenchSql(LoanBookFloorText(step, kSchema))) {
                    state.SkipWithError("a floor step failed");
                    return;
                }
            const zsheet::DataTable floor = zsheet::DataTable::fetch(dm_qln1->MyCon2, LoanBookFloorText(floorSelect(), kSchema));
            floorMs.push_back(double(t.elapsed()));
            floorRows = floor.rowCount();
            theirs = FiguresChecksum(floor, kFigures);
            RunBenchSql(LoanBookFloorText(floorSteps().front(), kSchema));
        }
    }
    state.counters["rows"] = rows;
    std::printf("\nBilling schedule over %d loans: %d rows%s; floor %d rows; figures of the report %s, of the floor %s: %s; "
                "peak memory %ld MB (%ld MB after the report's first read, before the floor's)\n",
                g_loans, rows, stopped.isEmpty() ? "" : qPrintable(QStringLiteral(" (STOPPED: ") + stopped + u')'), floorRows,
                qPrintable(ours), qPrintable(theirs), ours == theirs ? "the same" : "DIFFERENT", PeakMemoryMb(), ownPeakMb);
    PrintAgainstFloor("Billing schedule build and read (ms)", "ms", reportMs, floorMs);
}
BENCHMARK(BM_BillingSchedule)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    g_loans = LoanBookSize(g_loans);
    g_ready = GenerateLoanBook(kSchema, g_loans);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (qEnvironmentVariableIsEmpty("ZENTARA_BENCH_KEEP"))
        DropBenchSchema(kSchema);
    return 0;
}
