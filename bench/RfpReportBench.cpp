// The payment-request report and its bulk-transfer lines over generated
// requests (100,000 by default, one line each, over two offices and ten
// days, most of them done): the rows as the report's declared step reads
// them (view_report_rfp, the whole bank, status 6, the period) and the sheet's
// lines as its button reads them (view_report_rfp_mcm_detail under the same
// selection), against the floor: the same two reads written over the base
// tables (rfp_master, rfp_detail with the kind, account and holder joined)
// with the values as literals. Min and median of three passes of each, the
// process's peak memory, and whether each pair of reads is equal cell for
// cell. Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD; skipped without.
// Argument: the number of requests.
#include "bench/BenchDb.h"
#include "channels/LapTransaksiRFP.h"
#include "platform/sheet/DataTable.h"
#include "reportframe/ReportRules.h"

#include <QCryptographicHash>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_rfp");
int g_requests = 100'000;
std::vector<double> g_ours, g_floor;
QByteArray g_ours1, g_ours2, g_floor1, g_floor2;
int g_rows1 = 0, g_rows2 = 0;

QString expand(QString s)
{
    return s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(g_requests));
}

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    const QStringList sql = {
        QStringLiteral("REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('001', '001', 'PUSAT'), "
                       "('002', '001', 'KAS')"),
        QStringLiteral("REPLACE INTO {s}.rff_kode_trans (kode_trans, deskripsi_trans) VALUES ('901', 'BIAYA'), ('902', 'VENDOR')"),
        QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah) SELECT CONCAT('N', seq), CONCAT('NASABAH ', seq) "
                       "FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, verifikasi) "
                       "SELECT CONCAT('T', seq), CONCAT('N', seq), '001', '01', '01', 1, 1 FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.rfp_master (id, no_rfp, request_by, request_date, jenis_pengajuan, payment_status, kode_kantor) "
                       "SELECT seq, CONCAT('RFP/', seq), CONCAT('user', MOD(seq, 7)), DATE '2024-03-09' + INTERVAL MOD(seq, 10) DAY "
                       "+ INTERVAL MOD(seq, 600) MINUTE, 'RFF', IF(MOD(seq, 10) = 3, 5, 6), IF(MOD(seq, 3) = 0, '002', '001') "
                       "FROM seq_1_to_{n}"),
        QStringLiteral("INSERT INTO {s}.rfp_detail (rfp_id, kode_trans, deskripsi_trans, norek_tabungan, jumlah_request) "
                       "SELECT seq, IF(MOD(seq, 2) = 0, '901', '902'), CONCAT('SUBJECT ', seq), CONCAT('T', seq), "
                       "100000 + MOD(seq, 997) + 0.45 FROM seq_1_to_{n}"),
        QStringLiteral("ANALYZE TABLE {s}.rfp_master, {s}.rfp_detail"),
    };
    for (const QString& s : sql)
        if (!RunBenchSql(expand(s)))
            return false;
    return true;
}

// The selection bound as the screen binds it: the whole bank, every kind
// and user, status 6, the ten days.
std::optional<QString> bind(const QString& sql)
{
    auto value = [](const QString& name) -> std::optional<QString> {
        if (name == u"tgl1") return QStringLiteral("'2024-03-09'");
        if (name == u"tgl2") return QStringLiteral("'2024-03-18'");
        if (name == u"cb_jenis_transaksi") return QStringLiteral("''");
        if (name == u"cb_user_id") return QStringLiteral("'*'");
        if (name == u"status") return QStringLiteral("'6'");
        return std::nullopt;
    };
    auto fragment = [](const QString& token) -> std::optional<QString> {
        if (token == u"DbName") return kSchema;
        if (token == u"office") return QString();
        return std::nullopt;
    };
    return zreport::bindStatement(sql, value, fragment);
}

QString columnsAtoAR()
{
    QStringList c;
    for (char a = 'A'; a <= 'Z'; ++a)
        c << QString(QChar::fromLatin1(a));
    for (char a = 'A'; a <= 'R'; ++a)
        c << QStringLiteral("A") + QChar::fromLatin1(a);
    return c.join(QStringLiteral(", "));
}

QByteArray digestOf(const zsheet::DataTable& t)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < t.columnCount(); ++c)
            h.addData(t.text(r, c).toUtf8() + (c + 1 == t.columnCount() ? '\n' : '\t'));
    return h.result().toHex();
}

long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The report's rows and the sheet's lines as the screen reads them.
void BM_Declared(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QString report = bind(Tfr_LapTransaksiRFP::Declaration().steps.first().sql).value_or(QString());
    // The sheet's selection is the report's WHERE.
    const QString where = report.mid(report.indexOf(QStringLiteral(" WHERE ")));
    const QString lines = QStringLiteral("SELECT %1, jumlah AS mcm_jumlah FROM %2.view_report_rfp_mcm_detail").arg(columnsAtoAR(), kSchema)
        + where.left(where.indexOf(QStringLiteral(" ORDER BY "))) + QStringLiteral(" ORDER BY id");
    for (auto _ : state)
        for (int i = 0; i < 3; ++i)
            g_ours.push_back(SecondsOf([&] {
                const zsheet::DataTable rows = zsheet::DataTable::fetch(dm_qln1->MyCon2, report);
                const zsheet::DataTable sheet = zsheet::DataTable::fetch(dm_qln1->MyCon2, lines);
                g_rows1 = rows.rowCount();
                g_rows2 = sheet.rowCount();
                g_ours1 = digestOf(rows.project({QStringLiteral("id"), QStringLiteral("no_rfp"), QStringLiteral("request_date"),
                                                 QStringLiteral("kode_kantor"), QStringLiteral("deskripsi_trans"), QStringLiteral("jumlah")}));
                g_ours2 = digestOf(sheet.project(columnsAtoAR().split(QStringLiteral(", "))));
            }));
    std::printf("peak memory of the process after the declared route %ld KB\n", peakKb());
}
BENCHMARK(BM_Declared)->Unit(benchmark::kSecond)->Iterations(1);

// The floor: the same reads over the base tables, no view.
void BM_Floor(benchmark::State& state)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    const QString from = expand(QStringLiteral(
        "FROM {s}.rfp_detail d JOIN {s}.rfp_master m ON m.id = d.rfp_id LEFT JOIN {s}.rff_kode_trans k ON k.kode_trans = d.kode_trans "
        "LEFT JOIN {s}.tabung t ON t.no_rekening = d.norek_tabungan LEFT JOIN {s}.nasabah n ON n.nasabah_id = t.nasabah_id "
        "WHERE m.request_date >= '2024-03-09' AND m.request_date < '2024-03-19' AND m.payment_status = 6 "));
    const QString report = QStringLiteral("SELECT m.id, m.no_rfp, DATE(m.request_date) AS request_date, m.kode_kantor, "
                                          "IFNULL(k.deskripsi_trans, '') AS deskripsi_trans, d.jumlah_request AS jumlah ")
        + from + QStringLiteral("ORDER BY m.id");
    QStringList blanks;
    for (const QString& c : columnsAtoAR().split(QStringLiteral(", ")).mid(9))
        blanks << QStringLiteral("'' AS %1").arg(c);
    const QString lines = QStringLiteral("SELECT IFNULL(d.norek_tabungan, '') AS A, IFNULL(n.nama_nasabah, '') AS B, '' AS C, '' AS D, "
                                         "'' AS E, 'IDR' AS F, CAST(ROUND(d.jumlah_request, 0) AS CHAR) AS G, m.no_rfp AS H, "
                                         "LEFT(IFNULL(d.deskripsi_trans, ''), 100) AS I, %1 ")
                              .arg(blanks.join(QStringLiteral(", ")))
        + from + QStringLiteral("ORDER BY m.id");
    for (auto _ : state)
        for (int i = 0; i < 3; ++i)
            g_floor.push_back(SecondsOf([&] {
                const zsheet::DataTable rows = zsheet::DataTable::fetch(dm_qln1->MyCon2, report);
                const zsheet::DataTable sheet = zsheet::DataTable::fetch(dm_qln1->MyCon2, lines);
                g_floor1 = digestOf(rows);
                g_floor2 = digestOf(sheet);
            }));
    std::printf("\n%d requests, %d rows, %d sheet lines; peak memory of the process %ld KB\n", g_requests, g_rows1, g_rows2, peakKb());
    PrintAgainstFloor("report rows and sheet lines", "s", g_ours, g_floor);
    std::printf("report rows equal: %s; sheet lines equal: %s\n", g_ours1 == g_floor1 ? "yes" : "NO", g_ours2 == g_floor2 ? "yes" : "NO");
    std::fflush(stdout);
}
BENCHMARK(BM_Floor)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    g_requests = BenchSizes(argc, argv, {100'000}).at(0);
    int benchArgc = 1;
    return RunDbBenchmarks(benchArgc, argv, kSchema, g_ready, prepare);
}
