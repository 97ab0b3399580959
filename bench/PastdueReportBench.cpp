// The past-due report's build over 100,000 generated loans (the loan book
// of the NPL benchmark): its declared steps into session temporary tables
// and the result and export rows read back on the same connection, as the
// screen runs them, with both result filters off (every running loan
// listed), against a set-based floor on the base tables that gives every
// row's figures (a few statements and a SELECT read whole; a checksum of
// the figures of both is compared), and beside it the sums alone (one
// GROUP BY: no floor); three runs each, min and median, and the process's
// peak memory.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. ZENTARA_BENCH_LOANS sets the number of loans;
// ZENTARA_BENCH_STEPS prints the time of each statement of the first run;
// ZENTARA_BENCH_PASSES sets the passes (three unless set).
#include "bench/LoanBookFixture.h"
#include "platform/db/SqlConnection.h"
#include "platform/sheet/DataTable.h"
#include "reports/loan/LapPastdueKredit.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_pastdue");
int g_loans = 100'000;

bool prepare()
{
    g_loans = LoanBookSize(g_loans);
    return GenerateLoanBook(kSchema, g_loans);
}

// The floor: every loan the report lists with the figures its rows print,
// over the base tables read into the client — the customer and his legal
// address, the period (an extended loan's current one), the outstanding and
// arrears, the bills behind in whole and by part and the class by them, the
// collateral texts, the latest promise to pay, the code names; the
// repossessed loans left out.
QString floorSql()
{
    QString groups, groupJoins;
    for (int n = 1; n <= 3; ++n) {
        groups += QStringLiteral("IFNULL(LEFT(g%1.deskripsi_group%1, 100), '') AS nm_group%1, ").arg(n);
        groupJoins += QStringLiteral("LEFT JOIN {s}.kre_kode_group%1 g%1 ON g%1.kode_group%1 = kr.kode_group%1 ").arg(n);
    }
    const QString address = QStringLiteral(
        "CASE WHEN na.nasabah_id IS NULL THEN CONCAT_WS(' ', ns.alamat, ns.desa, ns.kecamatan, ns.kodepos) "
        "WHEN ns.alamat_legal = 'KTP' THEN CONCAT(na.ktp_alamat, ' RT.', na.ktp_rt, ' RW.', na.ktp_rw) "
        "WHEN ns.alamat_legal = 'SURAT' THEN CONCAT(na.surat_alamat, ' RT.', na.surat_rt, ' RW.', na.surat_rw) "
        "WHEN ns.alamat_legal = 'KANTOR' THEN CONCAT(na.kerja_alamat, ' RT.', na.kerja_rt, ' RW.', na.kerja_rw) "
        "ELSE CONCAT_WS(' ', na.lain_alamat, na.lain_desa, na.lain_kecamatan, na.lain_kode_pos) END");
    const QString ft = QStringLiteral("IFNULL(b.ft, 0)");
    return QStringLiteral("SELECT kr.no_rekening, kr.kode_kantor, IFNULL(ns.nama_nasabah, '') AS nama_nasabah, "
                          "LEFT(TRIM(IFNULL(%1, '')), 186) AS alamat, ").arg(address)
        + LoanBookFloorFigures()
        + QStringLiteral("IFNULL(kr.jml_angsuran, 0) AS jml_angsuran, IFNULL(kr.suku_bunga, 0) AS suku_bunga_per_tahun, "
          "IFNULL(kr.jml_pinjaman, 0) AS jml_pinjaman, "
          "LEFT(IFNULL(jb.keterangan, ''), 200) AS janji_bayar, %1 AS ang_ke, "
          "CASE WHEN %1 <= 0 THEN 1 WHEN %1 <= 3 THEN 2 WHEN %1 <= 6 THEN 3 WHEN %1 <= 12 THEN 4 ELSE 5 END AS kolek_bi, "
          "%2IFNULL(LEFT(h.deskripsi_ikatan_hukum, 20), '') AS deskripsi_ikatan_hukum "
          "FROM {s}.kredit kr %3LEFT JOIN {s}.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
          "LEFT JOIN {s}.nasabah_alamat na ON na.nasabah_id = kr.nasabah_id %4"
          "LEFT JOIN {s}.kre_kode_ikatan_hukum_agunan h ON h.kode_ikatan_hukum = kr.ikatan_agunan "
          "WHERE kr.no_rekening NOT IN (SELECT no_kontrak FROM {s}.tarikan) AND ")
              .arg(ft, groups, LoanBookFloorJoins(), groupJoins)
        + LoanBookRunningWhere();
}

// The figures a row prints, compared between the report and its floor.
const QStringList kFigures = {
    QStringLiteral("no_rekening"), QStringLiteral("kode_kantor"), QStringLiteral("nama_nasabah"), QStringLiteral("alamat"),
    QStringLiteral("tgl_realisasi"), QStringLiteral("jml_angsuran"), QStringLiteral("tgl_jatuh_tempo"),
    QStringLiteral("suku_bunga_per_tahun"), QStringLiteral("jml_pinjaman"), QStringLiteral("baki_debet"),
    QStringLiteral("jumlah_pokok"), QStringLiteral("jumlah_bunga"), QStringLiteral("jumlah_tunggakan"),
    QStringLiteral("last_payment"), QStringLiteral("jaminan"), QStringLiteral("janji_bayar"), QStringLiteral("ang_ke"),
    QStringLiteral("ft_pokok"), QStringLiteral("ft_bunga"), QStringLiteral("kolek_bi"), QStringLiteral("nm_group1"),
    QStringLiteral("nm_group2"), QStringLiteral("nm_group3"), QStringLiteral("deskripsi_ikatan_hukum"),
};

void BM_PastdueBuild(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    DbName = kSchema;
    const QHash<QString, QString> unfiltered{{QStringLiteral("flg_tunggakan"), QStringLiteral("0")},
                                             {QStringLiteral("flg_non_lancar"), QStringLiteral("0")}};
    const auto steps = Tfr_LapPastdueKredit::StepsSql(QDate(2024, 6, 1), kLoanBookDate, unfiltered, QString());
    std::vector<double> ours;
    LoanBookFloors floors;
    int rows = 0, exported = 0;
    QString stopped, ourFigures;
    long ownPeakMb = 0;
    for (auto _ : state) {
        // ZENTARA_BENCH_PASSES sets the passes (three unless set).
        const int passes = qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") > 0
            ? qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") : 3;
        for (int i = 0; i < passes; ++i) {
            zsheet::DataTable main;
            QElapsedTimer t;
            t.start();
            for (const auto& [name, sql] : steps) {
                QElapsedTimer st;
                st.start();
                if (name.isEmpty()) {
                    if (!dm_qln1->MyCon2.run(sql)) {
                        state.SkipWithError(qPrintable(zdb::errorMessage(dm_qln1->MyCon2.lastError())));
                        return;
                    }
                } else {
                    const zsheet::DataTable t = zsheet::DataTable::fetch(dm_qln1->MyCon2, sql);
                    if (name == u"main") {
                        rows = t.rowCount();
                        main = t;
                    }
                    else if (name == u"export")
                        exported = t.rowCount();
                    else if (t.rowCount() > 0)
                        stopped = t.text(0, 0);
                }
                if (i == 0 && qEnvironmentVariableIsSet("ZENTARA_BENCH_STEPS"))
                    std::printf("  step %5lld ms  %s\n", st.elapsed(), qPrintable(sql.left(90)));
            }
            ours.push_back(double(t.elapsed()));
            if (i == 0)
                ownPeakMb = PeakMemoryMb();  // before any floor's rows are read
            ourFigures = FiguresChecksum(main, kFigures);
            main = zsheet::DataTable();
            if (!RunLoanBookFloors(kSchema, floorSql(), kFigures, floors)) {
                state.SkipWithError("a floor step failed");
                return;
            }
        }
    }
    RunBenchSql(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1.tmp_pastdue_hasil, %1.tmp_pastdue_ekspor").arg(DbTemp));
    state.counters["rows"] = rows;
    std::printf("\nPast-due report over %d loans: %d rows, %d export rows%s%s; floor %d rows; figures of the report %s, of the "
                "floor %s: %s; sums alone %d rows; peak memory %ld MB (%ld MB after the report's first read, before the floor's)\n",
                g_loans, rows, exported, stopped.isEmpty() ? "" : " (stopped by its check: ", stopped.isEmpty() ? "" : qPrintable(stopped + u')'),
                floors.floorRows, qPrintable(ourFigures), qPrintable(floors.figures),
                ourFigures == floors.figures ? "the same" : "DIFFERENT", floors.sumsRows, PeakMemoryMb(), ownPeakMb);
    PrintAgainstFloor("past-due build and read (ms)", "ms", ours, floors.floorMs);
    PrintAgainstFloor("past-due against the sums alone (no floor)", "ms", ours, floors.sumsMs);
}
BENCHMARK(BM_PastdueBuild)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare); }
