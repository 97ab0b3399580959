// "Laporan Angsuran Kredit" (by date) for March 2024 over a generated loan
// book (the NPL and past-due benchmarks' book: every loan's March
// instalment paid but every seventh's), every office, no range, through its
// declared steps read back on the bench session as the frame runs them:
// the payments built into the session table, the printed rows and the
// export table read whole; against a set-based floor on the base tables
// (kredit, kretrans, nasabah and the officer and collector names): one
// SELECT of the period's 3xx payments with the export's figures, in the
// report's order, read whole. A checksum of the export's figures and of the
// floor's is compared; three runs each (ZENTARA_BENCH_PASSES), min and
// median, and the process's peak memory.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD; skipped without.
// ZENTARA_BENCH_LOANS sets the number of loans (100,000 unless set);
// ZENTARA_BENCH_KEEP keeps the schema, ZENTARA_BENCH_REUSE reads the book
// a run before kept.
#include "bench/DeclaredAgainstFloor.h"
#include "reports/loan/LapAngsuranKredit.h"

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_angsuran");
int g_loans = 100'000;

bool prepare()
{
    g_loans = LoanBookSize(g_loans);
    if (!GenerateLoanBook(kSchema, g_loans))
        return false;
    if (!qEnvironmentVariableIsEmpty("ZENTARA_BENCH_REUSE"))
        return true;
    // The receipts and the office each payment was booked at.
    return RunBenchSql(QStringLiteral("UPDATE %1.kretrans SET kuitansi = CONCAT('KW', kretrans_id), kode_kantor = '001', "
                                      "tob = IF(MOD(kretrans_id, 3) = 0, 'O', 'T') WHERE my_kode_trans = '300'")
                           .arg(kSchema));
}

// The declared steps bound as a print of March for every office: the
// statement's own fragment bound as a step's.
BoundSteps boundSteps()
{
    const QHash<QString, QString> inputs{{QStringLiteral("tgl1"), kLoanBookMonthStart}, {QStringLiteral("tgl2"), kLoanBookMonthEnd},
                                         {QStringLiteral("cb_kantor_user"), QStringLiteral("*")},
                                         {QStringLiteral("no_bukti"), QString()}, {QStringLiteral("cb_template"), QStringLiteral("0")}};
    ReportRequest request;
    request.inputs = inputs;
    const QHash<QString, QString> fragments = Tfr_LapAngsuranKredit::Declaration().fragments(request);
    std::function<std::optional<QString>(const QString&)> fragment;
    auto value = [&inputs](const QString& name) -> std::optional<QString> {
        if (!inputs.contains(name)) return std::nullopt;
        return QStringLiteral("'%1'").arg(inputs.value(name));
    };
    fragment = [&](const QString& token) -> std::optional<QString> {
        if (token == u"DbName" || token == u"DbReport" || token == u"DbTemp") return kSchema;
        if (token.startsWith(QStringLiteral("office")) || token.startsWith(QStringLiteral("ranges"))) return QString();
        if (fragments.contains(token)) return zreport::bindStatement(fragments.value(token), value, fragment);
        return std::nullopt;
    };
    return BindDeclaredSteps(Tfr_LapAngsuranKredit::Declaration().steps, value, fragment);
}

QString floorSelect()
{
    return LoanBookMonthText(
        QStringLiteral(
            "SELECT kt.tgl_trans, kr.no_rekening, ns.nama_nasabah, ns.alamat, kt.kode_trans, kt.kuitansi, kt.tob AS tunai_or_ob, "
            "kt.pokok AS angsuran_pokok, kt.bunga AS angsuran_bunga, kt.denda AS angsuran_denda, kt.adm_lainnya AS pinalty, "
            "kt.pokok + kt.bunga + kt.denda + kt.adm_lainnya AS jumlah, g2.deskripsi_group2, g3.deskripsi_group3 "
            "FROM {s}.kretrans kt JOIN {s}.kredit kr ON kr.no_rekening = kt.no_rekening "
            "JOIN {s}.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
            "LEFT JOIN {s}.kre_kode_group2 g2 ON g2.kode_group2 = kr.kode_group2 "
            "LEFT JOIN {s}.kre_kode_group3 g3 ON g3.kode_group3 = kr.kode_group3 "
            "WHERE kt.tgl_trans BETWEEN '{a}' AND '{d}' AND kt.my_kode_trans LIKE '3%' "
            "AND (kt.pokok <> 0 OR kt.bunga <> 0 OR kt.denda <> 0) ORDER BY kt.tgl_trans, kr.no_rekening"),
        kSchema);
}

const QStringList kFigures = {
    QStringLiteral("tgl_trans"),      QStringLiteral("no_rekening"),    QStringLiteral("nama_nasabah"),   QStringLiteral("kuitansi"),
    QStringLiteral("tunai_or_ob"),    QStringLiteral("angsuran_pokok"), QStringLiteral("angsuran_bunga"), QStringLiteral("angsuran_denda"),
    QStringLiteral("pinalty"),        QStringLiteral("jumlah"),
};

void BM_LapAngsuranKredit(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const BoundSteps steps = boundSteps();
    for (const auto& [name, sql] : steps)
        if (sql.isEmpty()) { state.SkipWithError(qPrintable(QStringLiteral("step ") + name + QStringLiteral(" not bound"))); return; }
    const QString floor = floorSelect();
    const int passes = qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") > 0 ? qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES") : 3;
    std::vector<double> reportMs, floorMs;
    int printed = 0, exported = 0, floorRows = 0;
    QString ours, theirs;
    long ownPeakMb = 0;
    for (auto _ : state) {
        for (int i = 0; i < passes; ++i) {
            QElapsedTimer t;
            t.start();
            zsheet::DataTable main, exportRows;
            for (const auto& [name, sql] : steps) {
                if (name.isEmpty()) {
                    if (!RunBenchSql(sql)) { state.SkipWithError("a report step failed"); return; }
                } else {
                    (name == u"main" ? main : exportRows) = zsheet::DataTable::fetch(dm_qln1->MyCon2, sql);
                }
            }
            reportMs.push_back(double(t.elapsed()));
            printed = main.rowCount();
            exported = exportRows.rowCount();
            ours = FiguresChecksum(exportRows, kFigures);
            if (i == 0)
                ownPeakMb = PeakMemoryMb();
            main = exportRows = zsheet::DataTable();
            t.restart();
            const zsheet::DataTable read = zsheet::DataTable::fetch(dm_qln1->MyCon2, floor);
            floorMs.push_back(double(t.elapsed()));
            floorRows = read.rowCount();
            theirs = FiguresChecksum(read, kFigures);
        }
    }
    state.counters["rows"] = printed;
    std::printf("\nInstalment report (rows and export table) over %d loans: %d rows printed, %d exported; floor %d rows; "
                "figures of the export %s, of the floor %s: %s; peak memory %ld MB (%ld MB after the report's first read)\n",
                g_loans, printed, exported, floorRows, qPrintable(ours), qPrintable(theirs), ours == theirs ? "the same" : "DIFFERENT",
                PeakMemoryMb(), ownPeakMb);
    PrintAgainstFloor("Instalment report build and reads (ms)", "ms", reportMs, floorMs);
    RunBenchSql(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1.tmp_angsuran_kredit").arg(kSchema));
}
BENCHMARK(BM_LapAngsuranKredit)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare); }
