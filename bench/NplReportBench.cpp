// The NPL report's gathering from the loans' own rows (the "Dev" box
// unticked) over 100,000 generated loans: the screen's declared steps (its
// set statements into session temporary tables, the copy from the view
// finding nothing to do) and the lines and summary read back on the same
// connection, as the screen runs them, against a set-based floor on the
// base tables that gives every line's figures (a few statements and a
// SELECT read whole; a checksum of the figures of both is compared), and
// beside it the sums alone (one GROUP BY: no floor); three runs each, min
// and median, and the process's peak memory.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. ZENTARA_BENCH_LOANS sets the number of loans;
// ZENTARA_BENCH_KEEP keeps the generated schema for a look afterwards;
// ZENTARA_BENCH_STEPS prints the time of each statement of the first run;
// ZENTARA_BENCH_PASSES sets the passes (three unless set).
#include "bench/LoanBookFixture.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/sheet/DataTable.h"
#include "reportframe/ReportRules.h"
#include "reports/loan/NplStaging.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace zreport::npl;

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_npl");
const QDate kEndDate = kLoanBookDate;
int g_loans = 100'000;

bool prepare()
{
    g_loans = LoanBookSize(g_loans);
    return GenerateLoanBook(kSchema, g_loans);
}

// A declared statement bound as the screen binds it for every office, the
// BI class, every FID group and recommendation, the general layout and
// "Dev" unticked.
QString bound(const QString& sql)
{
    auto value = [](const QString& name) -> std::optional<QString> {
        if (name == u"tgl2") return QStringLiteral("'%1'").arg(kEndDate.toString(Qt::ISODate));
        if (name == u"cb_kolektibilitas") return QStringLiteral("'1'");
        return QStringLiteral("'0'");  // flg_dev, cb_fid, cb_rekomendasi_ca, cb_report
    };
    auto fragment = [](const QString& token) -> std::optional<QString> {
        if (token == u"DbName") return kSchema;
        if (token == u"DbTemp") return DbTemp;
        if (token == u"office" || token == u"ranges") return QString();
        return std::nullopt;
    };
    return zreport::bindStatement(sql, value, fragment).value_or(QString());
}

// The floor: every loan the report lists with the figures its lines print,
// a few statements over the base tables and a SELECT read into the client —
// the customer and his correspondence address, the period (an extended
// loan's current one), the outstanding and arrears, the bills behind in
// whole and by part, the days late and the class by them, the collateral
// texts, the latest promise to pay, the code names.
QString floorSql()
{
    QString groups;
    QString groupJoins;
    for (int n = 1; n <= 7; ++n) {
        groups += QStringLiteral("IFNULL(g%1.deskripsi_group%1, '') AS nm_group%1, ").arg(n);
        groupJoins += QStringLiteral("LEFT JOIN {s}.kre_kode_group%1 g%1 ON g%1.kode_group%1 = kr.kode_group%1 ").arg(n);
    }
    const QString days = QStringLiteral("COALESCE(DATEDIFF('{d}', b.tgl_tunggakan), 0)");
    return QStringLiteral(
        "SELECT kr.no_rekening, kr.kode_kantor, IFNULL(ns.nasabah_id, '') AS nasabah_id, IFNULL(ns.nama_nasabah, '') AS nama_nasabah, "
        "IFNULL(ns.alamat, '') AS alamat, IFNULL(ns.kecamatan, '') AS kecamatan, IFNULL(dt.deskripsi_kode_dati, '') AS kota, "
        "IF(na.nasabah_id IS NULL, '', CONCAT(na.surat_alamat, ' RT.', na.surat_rt, ' RW.', na.surat_rw, ' ', na.surat_desa)) "
        "AS domisili_alamat, IF(na.nasabah_id IS NULL, '', na.surat_kecamatan) AS domisili_kecamatan, "
        "IF(na.nasabah_id IS NULL, '', UPPER(REPLACE(REPLACE(dd.deskripsi_kode_dati, 'Kab.', 'Kabupaten'), 'Kota', 'Kotamadya'))) "
        "AS domisili_kota, ")
        + LoanBookFloorFigures() + QStringLiteral("kr.jml_angsuran, kr.suku_bunga AS suku_bunga_per_tahun, kr.jml_pinjaman, "
        "IFNULL(jb.keterangan, '') AS janji_bayar, IFNULL(b.ft, 0) AS ang_ke, GREATEST(%1, 0) AS tunggakan_hari, "
        "CASE WHEN %1 <= 0 THEN 1 WHEN %1 <= 90 THEN 2 WHEN %1 <= 180 THEN 3 WHEN %1 <= 360 THEN 4 ELSE 5 END AS kolek_bi, "
        "%2IFNULL(h.deskripsi_ikatan_hukum, '') AS deskripsi_ikatan_hukum "
        "FROM {s}.kredit kr %4"
        "LEFT JOIN {s}.nasabah ns ON ns.nasabah_id = kr.nasabah_id LEFT JOIN {s}.css_kode_dati dt ON dt.kode_dati = ns.kota_kab "
        "LEFT JOIN {s}.nasabah_alamat na ON na.nasabah_id = ns.nasabah_id "
        "LEFT JOIN {s}.css_kode_dati dd ON dd.kode_dati = na.surat_kota_kab "
        "%3"
        "LEFT JOIN {s}.kre_kode_ikatan_hukum_agunan h ON h.kode_ikatan_hukum = kr.ikatan_agunan WHERE ")
        .arg(days, groups, groupJoins, LoanBookFloorJoins()) + LoanBookRunningWhere();
}

// The figures a line prints, compared between the report and its floor.
const QStringList kFigures = {
    QStringLiteral("no_rekening"), QStringLiteral("kode_kantor"), QStringLiteral("nasabah_id"), QStringLiteral("nama_nasabah"),
    QStringLiteral("alamat"), QStringLiteral("kecamatan"), QStringLiteral("kota"), QStringLiteral("domisili_alamat"),
    QStringLiteral("domisili_kecamatan"), QStringLiteral("domisili_kota"), QStringLiteral("tgl_realisasi"),
    QStringLiteral("jml_angsuran"), QStringLiteral("tgl_jatuh_tempo"), QStringLiteral("suku_bunga_per_tahun"),
    QStringLiteral("jml_pinjaman"), QStringLiteral("baki_debet"), QStringLiteral("jumlah_pokok"), QStringLiteral("jumlah_bunga"),
    QStringLiteral("jumlah_tunggakan"), QStringLiteral("last_payment"), QStringLiteral("jaminan"), QStringLiteral("janji_bayar"),
    QStringLiteral("ang_ke"), QStringLiteral("tunggakan_hari"), QStringLiteral("ft_pokok"), QStringLiteral("ft_bunga"),
    QStringLiteral("kolek_bi"), QStringLiteral("nm_group1"), QStringLiteral("nm_group2"), QStringLiteral("nm_group3"),
    QStringLiteral("nm_group4"), QStringLiteral("nm_group5"), QStringLiteral("nm_group6"), QStringLiteral("nm_group7"),
    QStringLiteral("deskripsi_ikatan_hukum"),
};

void BM_NplFromLoanRows(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QString table = bound(workTable());
    std::vector<double> buildMs, reportMs;
    LoanBookFloors floors;
    int lines = 0, summaryRows = 0;
    QString stopped, ourFigures;
    long ownPeakMb = 0;
    for (auto _ : state) {
        // ZENTARA_BENCH_PASSES sets the passes (three unless set).
        const int passes = qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") > 0
            ? qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") : 3;
        for (int i = 0; i < passes; ++i) {
            QElapsedTimer t;
            t.start();
            Steps steps = createSteps() + setBasedSteps() + loanRowSteps() + dropHelperSteps();
            for (auto [name, sql] : steps) {
                sql = bound(sql);
                QElapsedTimer st;
                st.start();
                const auto stepTime = qScopeGuard([&] {
                    if (i == 0 && qEnvironmentVariableIsSet("ZENTARA_BENCH_STEPS"))
                        std::printf("  step %5lld ms  %s\n", st.elapsed(), qPrintable(sql.left(90)));
                });
                if (name.isEmpty()) {
                    if (!dm_qln1->MyCon2.run(sql)) {
                        state.SkipWithError(qPrintable(zdb::errorMessage(dm_qln1->MyCon2.lastError())));
                        return;
                    }
                } else if (zsheet::DataTable::fetch(dm_qln1->MyCon2, sql).text(0, 0).trimmed() != u"1") {
                    stopped = name;  // the check names a loan
                }
            }
            buildMs.push_back(double(t.elapsed()));
            const zsheet::DataTable detail = zsheet::DataTable::fetch(dm_qln1->MyCon2, bound(detailSql(workTable())));
            lines = detail.rowCount();
            summaryRows = zsheet::DataTable::fetch(dm_qln1->MyCon2, bound(summarySql(workTable()))).rowCount();
            reportMs.push_back(double(t.elapsed()));
            if (i == 0)
                ownPeakMb = PeakMemoryMb();  // before any floor's rows are read
            ourFigures = FiguresChecksum(detail, kFigures);
            if (!RunLoanBookFloors(kSchema, floorSql(), kFigures, floors)) {
                state.SkipWithError("a floor step failed");
                return;
            }
        }
    }
    RunBenchSql(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS ") + table);
    std::sort(buildMs.begin(), buildMs.end());
    state.counters["lines"] = lines;
    std::printf("\nNPL from the loans' rows over %d loans: %d lines, %d summary rows%s (the build alone: min %.0f ms, median %.0f ms; "
                "the rest reads the lines and the summary back); floor %d rows; figures of the report %s, of the floor %s: %s; "
                "sums alone %d rows; peak memory %ld MB (%ld MB after the report's first read, before the floor's)\n",
                g_loans, lines, summaryRows, stopped.isEmpty() ? "" : " (STOPPED by its check)", buildMs.front(), buildMs[buildMs.size() / 2],
                floors.floorRows, qPrintable(ourFigures), qPrintable(floors.figures),
                ourFigures == floors.figures ? "the same" : "DIFFERENT", floors.sumsRows, PeakMemoryMb(), ownPeakMb);
    PrintAgainstFloor("NPL build and read (ms)", "ms", reportMs, floors.floorMs);
    PrintAgainstFloor("NPL against the sums alone (no floor)", "ms", reportMs, floors.sumsMs);
}
BENCHMARK(BM_NplFromLoanRows)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    g_ready = prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (qEnvironmentVariableIsEmpty("ZENTARA_BENCH_KEEP"))
        DropBenchSchema(kSchema);
    return 0;
}
