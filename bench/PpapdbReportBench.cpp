// "Laporan Nominatif PPKADB Kredit" at 31 March 2024 over a generated loan
// book (the report benchmarks' book) with its daily snapshot of that date
// written as the assessment writes it (every loan outstanding, classes 1 to
// 5, collateral types, provision, PD, LGD and allowance varying by loan),
// every office, no range, the dialogs' defaults, through its declared steps
// read back on the bench session as the frame runs them: the work table
// filled from view_kre_nominatif_new in one statement, the listing and the
// recap read whole; against a set-based floor on the base tables
// (kre_nominatif, kredit, nasabah): the listing's rows in the report's order
// and the recap's GROUP BY, read whole. The checksums of the listing's and
// the recap's figures (row counts and an order-free sum of the rows, so a
// loan skipped or doubled shows) are compared with the floor's; three runs
// each (ZENTARA_BENCH_PASSES), min and median, and the process's peak memory.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD; skipped without.
// ZENTARA_BENCH_LOANS sets the number of loans (100,000 unless set);
// ZENTARA_BENCH_KEEP keeps the schema, ZENTARA_BENCH_REUSE reads the book
// a run before kept.
#include "bench/DeclaredAgainstFloor.h"
#include "reports/loan/LapNominatifKreditPPAPDB.h"

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_ppapdb");
int g_loans = 100'000;

bool prepare()
{
    g_loans = LoanBookSize(g_loans);
    if (!GenerateLoanBook(kSchema, g_loans))
        return false;
    if (!qEnvironmentVariableIsEmpty("ZENTARA_BENCH_REUSE"))
        return true;
    // The snapshot of the month's end: every loan with 60 % of its amount
    // outstanding, the class by its number, the collateral by its third.
    return RunBenchSql(LoanBookMonthText(
               QStringLiteral(
                   "INSERT INTO {s}.kre_nominatif (tgl_laporan, no_rekening, kode_kantor, nasabah_id, kode_produk, baki_debet, "
                   "JML_PINJAMAN, TGL_REALISASI, TGL_JATUH_TEMPO, kolek_bi, jenis_agunan, ikatan_agunan, persen_ikatan_agunan, "
                   "jml_diperhitungkan, persen_ppapwd, jml_ppapdb, pd, lgd, ckpn) "
                   "SELECT '{d}', k.no_rekening, k.kode_kantor, k.nasabah_id, k.kode_produk, k.jml_pinjaman * 0.6, k.jml_pinjaman, "
                   "k.tgl_realisasi, k.tgl_jatuh_tempo, 1 + MOD(CAST(k.nasabah_id AS UNSIGNED), 5), "
                   "IF(MOD(CAST(k.nasabah_id AS UNSIGNED), 3) = 0, '3', ''), IF(MOD(CAST(k.nasabah_id AS UNSIGNED), 3) = 0, 'H', ''), "
                   "IF(MOD(CAST(k.nasabah_id AS UNSIGNED), 3) = 0, 80, 0), "
                   "IF(MOD(CAST(k.nasabah_id AS UNSIGNED), 3) = 0, k.jml_pinjaman * 0.2, 0), 0.5, k.jml_pinjaman * 0.003, "
                   "1 + MOD(CAST(k.nasabah_id AS UNSIGNED), 97) / 10, 40 + MOD(CAST(k.nasabah_id AS UNSIGNED), 7), "
                   "k.jml_pinjaman * 0.002 FROM {s}.kredit k "
                   "ON DUPLICATE KEY UPDATE baki_debet = VALUES(baki_debet)"),
               kSchema))
        && RunBenchSql(QStringLiteral("ANALYZE TABLE %1.kre_nominatif").arg(kSchema));
}

// The declared steps bound as a print of 31 March for every office with
// the dialogs' defaults.
BoundSteps boundSteps()
{
    const QHash<QString, QString> inputs{{QStringLiteral("tgl2"), kLoanBookMonthEnd}, {QStringLiteral("cb_rekap"), QStringLiteral("0")},
                                         {QStringLiteral("cb_filter_kolektibilitas"), QStringLiteral("0")},
                                         {QStringLiteral("flg_no_grouping"), QStringLiteral("0")}};
    ReportRequest request;
    request.tgl2 = QDate::fromString(kLoanBookMonthEnd, Qt::ISODate);
    request.inputs = inputs;
    const QHash<QString, QString> fragments = Tfr_LapNominatifKreditPPAPDB::Declaration().fragments(request);
    std::function<std::optional<QString>(const QString&)> fragment;
    auto value = [&inputs](const QString& name) -> std::optional<QString> {
        if (!inputs.contains(name)) return std::nullopt;
        return QStringLiteral("'%1'").arg(inputs.value(name));
    };
    fragment = [&](const QString& token) -> std::optional<QString> {
        if (token == u"DbName" || token == u"DbReport" || token == u"DbTemp") return kSchema;
        if (token == u"office" || token == u"ranges") return QString();
        if (fragments.contains(token)) return zreport::bindStatement(fragments.value(token), value, fragment);
        return std::nullopt;
    };
    return BindDeclaredSteps(Tfr_LapNominatifKreditPPAPDB::Declaration().steps, value, fragment);
}

// The floor: the snapshot's rows of the date in the listing's order with
// their names, and the recap grouped on the snapshot itself.
QString floorListing()
{
    return LoanBookMonthText(
        QStringLiteral("SELECT n.kode_kantor, n.no_rekening, ns.nama_nasabah, n.baki_debet, n.JML_PINJAMAN AS jml_pinjaman, "
                       "n.kolek_bi, n.jml_diperhitungkan AS jumlah_diperhitungkan, n.persen_ppapwd AS persen_ppap, "
                       "n.jml_ppapdb AS jumlah_ppap, n.pd, n.lgd, n.ckpn "
                       "FROM {s}.kre_nominatif n JOIN {s}.kredit k ON k.no_rekening = n.no_rekening "
                       "LEFT JOIN {s}.nasabah ns ON ns.nasabah_id = n.nasabah_id "
                       "WHERE n.tgl_laporan = '{d}' AND n.baki_debet >= 1 AND n.baki_debet <= 9999999999999 "
                       "AND k.jml_pinjaman >= 1 AND k.jml_pinjaman <= 9999999999999 "
                       "ORDER BY n.kode_kantor, n.kolek_bi, n.no_rekening"),
        kSchema);
}
QString floorRecap()
{
    return LoanBookMonthText(
        QStringLiteral("SELECT n.kolek_bi, n.jenis_agunan, n.ikatan_agunan, n.persen_ikatan_agunan, MIN(n.persen_ppapwd) AS persen_ppap, "
                       "MIN(n.pd) AS pd, MIN(n.lgd) AS lgd, SUM(n.jml_diperhitungkan) AS total_diperhitungkan, "
                       "SUM(n.jml_ppapdb) AS total_ppapwd, SUM(n.JML_PINJAMAN) AS total_pinjaman, SUM(n.baki_debet) AS total_baki_debet, "
                       "SUM(n.ckpn) AS total_ckpn FROM {s}.kre_nominatif n "
                       "WHERE n.tgl_laporan = '{d}' AND n.baki_debet >= 1 AND n.baki_debet <= 9999999999999 "
                       "GROUP BY n.kolek_bi, n.jenis_agunan, n.persen_ikatan_agunan, n.ikatan_agunan"),
        kSchema);
}

const QStringList kListingFigures = {
    QStringLiteral("kode_kantor"), QStringLiteral("no_rekening"), QStringLiteral("nama_nasabah"), QStringLiteral("baki_debet"),
    QStringLiteral("jml_pinjaman"), QStringLiteral("kolek_bi"), QStringLiteral("jumlah_diperhitungkan"), QStringLiteral("persen_ppap"),
    QStringLiteral("jumlah_ppap"), QStringLiteral("pd"), QStringLiteral("lgd"), QStringLiteral("ckpn")};
const QStringList kRecapFigures = {
    QStringLiteral("kolek_bi"), QStringLiteral("jenis_agunan"), QStringLiteral("ikatan_agunan"), QStringLiteral("persen_ikatan_agunan"),
    QStringLiteral("persen_ppap"), QStringLiteral("pd"), QStringLiteral("lgd"), QStringLiteral("total_diperhitungkan"),
    QStringLiteral("total_ppapwd"), QStringLiteral("total_pinjaman"), QStringLiteral("total_baki_debet"), QStringLiteral("total_ckpn")};

void BM_LapNominatifKreditPPAPDB(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    BenchFloor floor;
    floor.select = floorListing();
    floor.moreSelects = {floorRecap()};
    RunDeclaredAgainstFloor(state, "PD/LGD provision listing and recap", g_loans, boundSteps(), floor, kListingFigures,
                            {{QStringLiteral("RvSumPPAP"), kRecapFigures}});
}
BENCHMARK(BM_LapNominatifKreditPPAPDB)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare); }
