// Selecting 10,000 loans for the asset buyer as the selection screen does
// (one transaction a loan: the guard, the buyer's customer, loan,
// collateral and schedule rows) and writing their four loan-sale files,
// against a floor: the same buyer rows made by set-based statements and the
// file rows fetched plainly. Prints both times, whether the buyer rows are
// equal and whether the files are equal byte for byte.
//
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without.
#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/WuxosoftVAR.h"
#include "partner/AbssStore.h"
#include "partner/rules/AbssRules.h"
#include "platform/db/SqlScript.h"
#include "platform/sheet/DataTable.h"

#include "bench/BenchDb.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_abss");
constexpr int kLoans = 10000;

bool prepare()
{
    if (!OpenBenchSchema(kSchema))
        return false;
    LoginUserId = QStringLiteral("701");
    LoginKodeKantor = QStringLiteral("001");
    SystemDate = QDate(2024, 3, 15);
    messageHooks().showMsg = [](int, const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return false;
    };
    // kLoans loans of kLoans / 2 customers, each disbursed with three bills
    // and a first payment.
    const QString s = kSchema;
    return RunBenchSql(QStringLiteral("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah, alamat, kota_kab) "
                                      "SELECT CONCAT('C', seq), CONCAT('NASABAH ', seq), CONCAT('JL MAWAR ', seq), 'GARUT' "
                                      "FROM seq_1_to_%2")
                           .arg(s)
                           .arg(kLoans / 2))
        && RunBenchSql(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, type_kredit, tgl_realisasi, "
                                      "jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, saldo_akhir, satuan_waktu_angsuran) "
                                      "SELECT CONCAT('001-01-', LPAD(seq, 6, '0')), CONCAT('C', (seq - 1) DIV 2 + 1), '001', 100, "
                                      "'2024-01-15', 12000000, 3, 12.5, 1, 8000000, 'B' FROM seq_1_to_%2")
                              .arg(s)
                              .arg(kLoans))
        && RunBenchSql(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, "
                                      "bunga) SELECT 900000000 + seq * 10 + k.n, CONCAT('001-01-', LPAD(seq, 6, '0')), "
                                      "CASE k.n WHEN 0 THEN '100' WHEN 4 THEN '300' ELSE '200' END, "
                                      "DATE_ADD('2024-01-15', INTERVAL LEAST(k.n, 1) * IF(k.n = 4, 1, k.n) MONTH), "
                                      "IF(k.n = 4, 1, k.n), IF(k.n = 0, 12000000, 4000000), IF(k.n = 0, 0, 125000) "
                                      "FROM seq_1_to_%2 JOIN (SELECT seq AS n FROM seq_0_to_4) k")
                              .arg(s)
                              .arg(kLoans));
}

// Every buyer row, one text a table, for comparing two ways of making them.
QString buyerRows()
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const char* sql : {"SELECT * FROM %1.abss_cif ORDER BY refnocustid",
                            "SELECT refno, refnocustid, abss, kode_kantor, objectvalue, principaltotal, tenor, tenorunit, loantype, "
                            "effectiverate, installment, firstinstdate, branchcode, Intrestratecust, disbursedate FROM %1.abss_loan "
                            "ORDER BY refno",
                            "SELECT refno, period, duedate, principal, interest, principalpaid, interestpaid, paidsts, paiddate "
                            "FROM %1.abss_loan_schedule ORDER BY refno, period"}) {
        const zsheet::DataTable t = zsheet::DataTable::fetch(dm_qln1->MyCon2, QString::fromLatin1(sql).arg(kSchema));
        for (int r = 0; r < t.rowCount(); ++r)
            for (int c = 0; c < t.columnCount(); ++c)
                h.addData(t.text(r, c).toUtf8() + '|');
    }
    return QString::fromLatin1(h.result().toHex());
}

QString filesDigest(const QString& folder)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (partner::rules::SaleFile f : partner::rules::SaleFiles()) {
        QFile file(QDir(folder).filePath(partner::rules::SaleFileName(f, QStringLiteral("Batch1"))));
        if (file.open(QIODevice::ReadOnly))
            h.addData(file.readAll());
    }
    return QString::fromLatin1(h.result().toHex());
}

void resetProgramme()
{
    for (const char* t : {"abss_cif", "abss_loan", "abss_collateral", "abss_loan_schedule", "abss_master"})
        RunBenchSql(QStringLiteral("DELETE FROM %1.%2").arg(kSchema, QString::fromLatin1(t)));
    RunBenchSql(QStringLiteral("UPDATE %1.kredit SET abss = 0").arg(kSchema));
}

// The floor: the procedure's rows for every loan at once.
void selectSetBased(qint64 run)
{
    const QString s = kSchema;
    RunBenchSql(QStringLiteral("INSERT IGNORE INTO %1.abss_cif (refnocustid, din, custtype, fullname, custname, custaddress, custkel, custkec, "
                               "custcity, custprov, custzip, idtype, idnumber, idexpired, gender, maritalstatus, birthdate, birthplace, "
                               "mmn, npwp, phoneno, mobileno, branchcode) "
                               "SELECT CONCAT('50606', n.nasabah_id), n.nasabah_id, 'I', n.nama_nasabah, n.nama_nasabah, n.alamat, n.desa, "
                               "n.kecamatan, n.kota_kab, n.propinsi, n.kodepos, n.jenis_id, n.no_id, n.masa_berlaku_ktp, n.jenis_kelamin, "
                               "n.status_marital, n.tgllahir, n.tempatlahir, n.nama_ibu_kandung, n.npwp, n.telpon, n.hp, MIN(k.kode_kantor) "
                               "FROM %1.kredit k JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id WHERE k.abss = 0 GROUP BY n.nasabah_id")
                    .arg(s));
    RunBenchSql(QStringLiteral("INSERT INTO %1.abss_loan (refno, refnocustid, id_abss, abss, kode_kantor, objectvalue, principaltotal, tenor, "
                               "tenorunit, loantype, effectiverate, installment, firstinstdate, branchcode, Intrestratecust, disbursedate) "
                               "SELECT CONCAT('50606', k.no_rekening), CONCAT('50606', k.nasabah_id), %2, 3, k.kode_kantor, k.jml_pinjaman, "
                               "t.saldo, k.jml_angsuran, k.satuan_waktu_angsuran, k.type_kredit, k.suku_bunga, t.angsuran, t.pertama, "
                               "k.kode_kantor, k.suku_bunga, k.tgl_realisasi FROM %1.kredit k JOIN "
                               "(SELECT no_rekening, SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN pokok WHEN 3 THEN -pokok ELSE 0 END) AS saldo, "
                               "MIN(IF(my_kode_trans = '200', tgl_trans, NULL)) AS pertama, "
                               "SUBSTRING_INDEX(GROUP_CONCAT(IF(my_kode_trans = '200', pokok + bunga, NULL) ORDER BY tgl_trans, angsuran_ke), ',', 1) "
                               "AS angsuran FROM %1.kretrans GROUP BY no_rekening) t ON t.no_rekening = k.no_rekening WHERE k.abss = 0")
                    .arg(s)
                    .arg(run));
    RunBenchSql(QStringLiteral("INSERT INTO %1.abss_loan_schedule (refno, period, duedate, principal, interest, principalpaid, interestpaid, "
                               "penaltypaid, paidsts, paiddate, paidtxndate) "
                               "SELECT CONCAT('50606', b.no_rekening), b.angsuran_ke, b.tgl, b.pokok, b.bunga, IFNULL(p.pokok, 0), "
                               "IFNULL(p.bunga, 0), 0, IF(IFNULL(p.pokok, 0) >= b.pokok AND IFNULL(p.bunga, 0) >= b.bunga, 1, 0), p.tgl, p.tgl "
                               "FROM (SELECT no_rekening, angsuran_ke, MIN(tgl_trans) AS tgl, SUM(pokok) AS pokok, SUM(bunga) AS bunga "
                               "FROM %1.kretrans WHERE my_kode_trans = '200' GROUP BY no_rekening, angsuran_ke) b "
                               "LEFT JOIN (SELECT no_rekening, angsuran_ke, SUM(pokok) AS pokok, SUM(bunga) AS bunga, MAX(tgl_trans) AS tgl "
                               "FROM %1.kretrans WHERE FLOOR(my_kode_trans / 100) = 3 GROUP BY no_rekening, angsuran_ke) p "
                               "ON p.no_rekening = b.no_rekening AND p.angsuran_ke = b.angsuran_ke")
                    .arg(s));
    RunBenchSql(QStringLiteral("UPDATE %1.kredit SET abss = 3 WHERE abss = 0").arg(s));
}

void BM_SelectTenThousandLoans(benchmark::State& state)
{
    if (!g_ready) {
        state.SkipWithError("no test server");
        return;
    }
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    for (auto _ : state) {
        QTemporaryDir dir;
        resetProgramme();
        QElapsedTimer timer;
        timer.start();
        const qint64 run = partner::InsertAbssSelectionRun(SystemDate);
        int selected = 0;
        for (int i = 1; i <= kLoans; ++i) {
            const QString account = QStringLiteral("001-01-%1").arg(i, 6, 10, QLatin1Char('0'));
            if (zdb::runScript(c, partner::AbssSelectionScript(account, run).join(QStringLiteral("\r\n"))).ok)
                ++selected;
        }
        const double selectMs = double(timer.nsecsElapsed()) / 1e6;
        timer.start();
        QString error;
        const QString oursFolder = dir.filePath(QStringLiteral("ours"));
        partner::WriteAbssSaleFiles(oursFolder, QStringLiteral("Batch1"), 3, &error);
        const double filesMs = double(timer.nsecsElapsed()) / 1e6;
        const QString oursRows = buyerRows();
        const QString oursFiles = filesDigest(oursFolder);

        resetProgramme();
        timer.start();
        selectSetBased(partner::InsertAbssSelectionRun(SystemDate));
        const double floorSelectMs = double(timer.nsecsElapsed()) / 1e6;
        timer.start();
        const QString floorFolder = dir.filePath(QStringLiteral("floor"));
        QDir().mkpath(floorFolder);
        for (partner::rules::SaleFile f : partner::rules::SaleFiles()) {
            const zsheet::DataTable rows = zsheet::DataTable::fetch(c, partner::rules::SaleFileQuery(f, 3, kSchema));
            QFile out(QDir(floorFolder).filePath(partner::rules::SaleFileName(f, QStringLiteral("Batch1"))));
            out.open(QIODevice::WriteOnly);
            const auto& columns = partner::rules::SaleFileColumns(f);
            for (int r = 0; r < rows.rowCount(); ++r) {
                QVector<QVariant> values(rows.columnCount());
                for (int col = 0; col < rows.columnCount(); ++col)
                    values[col] = rows.value(r, col);
                out.write(partner::rules::Windows1252(partner::rules::SaleFileLine(values, columns)));
            }
        }
        const double floorFilesMs = double(timer.nsecsElapsed()) / 1e6;
        const bool sameRows = buyerRows() == oursRows;
        const bool sameFiles = filesDigest(floorFolder) == oursFiles;
        std::printf("%d loans: %d selected one transaction each in %.0f ms (%.2f ms a loan), files in %.0f ms%s; "
                    "set-based floor %.0f ms, plain fetch of the file rows %.0f ms; buyer rows %s, files %s\n",
                    kLoans, selected, selectMs, selectMs / kLoans, filesMs, error.isEmpty() ? "" : qPrintable(QStringLiteral(" (") + error + u')'),
                    floorSelectMs, floorFilesMs, sameRows ? "equal" : "DIFFERENT", sameFiles ? "equal" : "DIFFERENT");
        std::fflush(stdout);
        state.counters["select_ms"] = selectMs;
        state.counters["files_ms"] = filesMs;
        state.counters["floor_select_ms"] = floorSelectMs;
        state.counters["floor_files_ms"] = floorFilesMs;
        if (!sameRows || !sameFiles)
            state.SkipWithError("the two ways differ");
    }
}
BENCHMARK(BM_SelectTenThousandLoans)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare); }
