// Selecting loans for the asset buyer as the selection screen does (a
// thousand loans a call and a transaction: the guard under the loans' locks,
// the buyer's customer, loan, collateral and schedule rows) and writing
// their four loan-sale files, against a floor: the same buyer rows made by
// set-based statements over every loan at once and the file rows fetched
// plainly. Min and median of three rounds at each size, whether the buyer
// rows and the files are equal; at 10,000 loans and fewer also the
// loan-by-loan path (one transaction a loan) once, with its rows compared.
//
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. The command line's numbers are the sizes (10000
// and 100000 without any); BENCH_ROUNDS sets the rounds.
#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/WuxosoftVAR.h"
#include "partner/AbssStore.h"
#include "partner/rules/AbssRules.h"
#include "platform/db/SqlScript.h"
#include "platform/sheet/DataTable.h"

#include "bench/BenchDb.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// main appends BENCH_SCHEMA_SUFFIX before the schema is opened, so every statement must read the
// name at call time.
QString kSchema = QStringLiteral("zbench_abss");
int g_loans = 10000;
int g_rounds = 3;

// g_loans loans of g_loans / 2 customers, each disbursed with three bills
// and a first payment.
bool generate()
{
    const QString s = kSchema;
    // Runs again for each size on the same schema. The keys are built from the sequence number, so
    // rows of the previous size would otherwise be inserted a second time.
    for (const char* t : {"kretrans", "kredit", "nasabah"})
        if (!RunBenchSql(QStringLiteral("DELETE FROM %1.%2").arg(s, QString::fromLatin1(t))))
            return false;
    // Loans 1 and 2 go to customer C1, 3 and 4 to C2, and so on. Each loan gets five movements
    // from k.n: 0 is the disbursement of 12000000 on 2024-01-15, 1 to 3 are bills of 4000000 plus
    // 125000 interest due one to three months later, and 4 is a payment that settles bill 1 on its
    // due date. That leaves 12000000 - 4000000 = 8000000, the saldo_akhir written on the loan. The
    // ids step by 10 a loan, so the five never overlap with the next loan's.
    return RunBenchSql(QStringLiteral("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah, alamat, kota_kab) "
                                      "SELECT CONCAT('C', seq), CONCAT('NASABAH ', seq), CONCAT('JL MAWAR ', seq), 'GARUT' "
                                      "FROM seq_1_to_%2")
                           .arg(s)
                           .arg(g_loans / 2))
        && RunBenchSql(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, type_kredit, tgl_realisasi, "
                                      "jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, saldo_akhir, satuan_waktu_angsuran) "
                                      "SELECT CONCAT('001-01-', LPAD(seq, 6, '0')), CONCAT('C', (seq - 1) DIV 2 + 1), '001', 100, "
                                      "'2024-01-15', 12000000, 3, 12.5, 1, 8000000, 'B' FROM seq_1_to_%2")
                              .arg(s)
                              .arg(g_loans))
        && RunBenchSql(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, "
                                      "bunga) SELECT 900000000 + seq * 10 + k.n, CONCAT('001-01-', LPAD(seq, 6, '0')), "
                                      "CASE k.n WHEN 0 THEN '100' WHEN 4 THEN '300' ELSE '200' END, "
                                      "DATE_ADD('2024-01-15', INTERVAL LEAST(k.n, 1) * IF(k.n = 4, 1, k.n) MONTH), "
                                      "IF(k.n = 4, 1, k.n), IF(k.n = 0, 12000000, 4000000), IF(k.n = 0, 0, 125000) "
                                      "FROM seq_1_to_%2 JOIN (SELECT seq AS n FROM seq_0_to_4) k")
                              .arg(s)
                              .arg(g_loans));
}

QStringList allAccounts()
{
    QStringList accounts;
    // Must build the same numbers as the LPAD in generate: loan 42 is 001-01-000042 in both. This
    // holds up to 999999 loans, since LPAD cuts a longer number to six characters and arg() does
    // not.
    for (int i = 1; i <= g_loans; ++i)
        accounts << QStringLiteral("001-01-%1").arg(i, 6, 10, QLatin1Char('0'));
    return accounts;
}

// Every buyer row, one text a table, for comparing two ways of making them.
QString buyerRows()
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    // Each query has a fixed order, so the digest does not depend on the order in which the rows
    // were inserted. The loan query names its columns and leaves out id_abss, which holds the
    // number of the selection run and not something the two ways should agree on. The last query
    // brings in the abss mark on the loans themselves.
    for (const char* sql : {"SELECT * FROM %1.abss_cif ORDER BY refnocustid",
                            "SELECT refno, refnocustid, abss, kode_kantor, objectvalue, principaltotal, tenor, tenorunit, loantype, "
                            "effectiverate, installment, firstinstdate, branchcode, Intrestratecust, disbursedate FROM %1.abss_loan "
                            "ORDER BY refno",
                            "SELECT refno, period, duedate, principal, interest, principalpaid, interestpaid, paidsts, paiddate "
                            "FROM %1.abss_loan_schedule ORDER BY refno, period",
                            "SELECT no_rekening, abss FROM %1.kredit ORDER BY no_rekening"}) {
        const zsheet::DataTable t = zsheet::DataTable::fetch(dm_qln1->MyCon2, QString::fromLatin1(sql).arg(kSchema));
        // The bar after each value keeps neighbouring cells apart; without it "1", "23" and "12",
        // "3" would hash alike. One hash runs through all the queries, so the result is a single
        // digest.
        for (int r = 0; r < t.rowCount(); ++r)
            for (int c = 0; c < t.columnCount(); ++c)
                h.addData(t.text(r, c).toUtf8() + '|');
    }
    return QString::fromLatin1(h.result().toHex());
}

QString filesDigest(const QString& folder)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    // Both writers must use the batch name "Batch1", as the file names are rebuilt from it here. A
    // file that cannot be opened adds nothing to the digest.
    for (partner::rules::SaleFile f : partner::rules::SaleFiles()) {
        QFile file(QDir(folder).filePath(partner::rules::SaleFileName(f, QStringLiteral("Batch1"))));
        if (file.open(QIODevice::ReadOnly))
            h.addData(file.readAll());
    }
    return QString::fromLatin1(h.result().toHex());
}

void resetProgramme()
{
    // Puts the loans back to unselected so that each way of selecting starts from the same state.
    // The customers, loans and movements from generate stay; only the buyer tables are emptied and
    // the mark on the loans cleared.
    for (const char* t : {"abss_cif", "abss_loan", "abss_collateral", "abss_loan_schedule", "abss_master"})
        RunBenchSql(QStringLiteral("DELETE FROM %1.%2").arg(kSchema, QString::fromLatin1(t)));
    RunBenchSql(QStringLiteral("UPDATE %1.kredit SET abss = 0").arg(kSchema));
}

// The floor: the procedure's rows for every loan at once.
void selectSetBased(qint64 run)
{
    const QString s = kSchema;
    // Grouping by customer makes one row for the two loans that share him, with the lowest office
    // code of his loans as the branch.
    RunBenchSql(QStringLiteral("INSERT IGNORE INTO %1.abss_cif (refnocustid, din, custtype, fullname, custname, custaddress, custkel, custkec, "
                               "custcity, custprov, custzip, idtype, idnumber, idexpired, gender, maritalstatus, birthdate, birthplace, "
                               "mmn, npwp, phoneno, mobileno, branchcode) "
                               "SELECT CONCAT('50606', n.nasabah_id), n.nasabah_id, 'I', n.nama_nasabah, n.nama_nasabah, n.alamat, n.desa, "
                               "n.kecamatan, n.kota_kab, n.propinsi, n.kodepos, n.jenis_id, n.no_id, n.masa_berlaku_ktp, n.jenis_kelamin, "
                               "n.status_marital, n.tgllahir, n.tempatlahir, n.nama_ibu_kandung, n.npwp, n.telpon, n.hp, MIN(k.kode_kantor) "
                               "FROM %1.kredit k JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id WHERE k.abss = 0 GROUP BY n.nasabah_id")
                    .arg(s));
    // The inner query gathers each loan's movements into one row. The balance is family 1 less
    // family 3, here 8000000. The instalment is the first entry of a list of bills sorted by date:
    // GROUP_CONCAT skips the NULLs of other movements and SUBSTRING_INDEX cuts at the first comma,
    // giving 4125000. The first due date is 2024-02-15.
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
    // Bills are matched with payments by loan and period. The left join keeps unpaid bills: period
    // 1 has 4000000 and 125000 paid and gets paidsts 1, while periods 2 and 3 find no payment,
    // count 0 as paid and keep an empty date. There is no filter on abss, so this relies on every
    // loan being selected in the same pass.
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
    // Has to come last, because the customer and loan statements above pick their loans by abss =
    // 0.
    RunBenchSql(QStringLiteral("UPDATE %1.kredit SET abss = 3 WHERE abss = 0").arg(s));
}

void writeFloorFiles(const QString& folder)
{
    // The caller passes only a path inside its temporary directory, so the folder must be made
    // before a file can be opened in it.
    QDir().mkpath(folder);
    for (partner::rules::SaleFile f : partner::rules::SaleFiles()) {
        // The 3 is the abss value that selectSetBased stores on its loans. The whole result is
        // fetched before the first line is written.
        const zsheet::DataTable rows = zsheet::DataTable::fetch(dm_qln1->MyCon2, partner::rules::SaleFileQuery(f, 3, kSchema));
        QFile out(QDir(folder).filePath(partner::rules::SaleFileName(f, QStringLiteral("Batch1"))));
        out.open(QIODevice::WriteOnly);
        const auto& columns = partner::rules::SaleFileColumns(f);
        for (int r = 0; r < rows.rowCount(); ++r) {
            // SaleFileLine takes the row as a list of values together with the column
            // descriptions, so the cells are copied over in query order.
            QVector<QVariant> values(rows.columnCount());
            for (int col = 0; col < rows.columnCount(); ++col)
                values[col] = rows.value(r, col);
            out.write(partner::rules::Windows1252(partner::rules::SaleFileLine(values, columns)));
        }
    }
}

void measure()
{
    const QStringList accounts = allAccounts();
    QTemporaryDir dir;
    std::vector<double> ours, floor, oursFiles, floorFiles;
    bool sameRows = true;
    bool sameFiles = true;
    // This is overwritten each round and ends as the last round's count, whereas oneByOne adds up
    // over all rounds: 5 loans in each of three rounds print as 15.
    int refusedCount = 0;
    int oneByOne = 0;
    for (int round = 0; round < g_rounds; ++round) {
        // Stays outside the timed part, as do the digests, so that only selecting and writing are
        // measured.
        resetProgramme();
        ours.push_back(SecondsOf([&] {
            const qint64 run = partner::InsertAbssSelectionRun(SystemDate);
            refusedCount = int(partner::SelectAbssLoans(accounts, run, [&](const QString&) { ++oneByOne; }).size());
        }));
        const QString oursFolder = dir.filePath(QStringLiteral("ours%1").arg(round));
        QString error;
        // Needs the buyer rows just selected, so it runs before the next reset. Each round writes
        // to its own folder, which keeps an earlier round's files out of the comparison.
        oursFiles.push_back(SecondsOf([&] { partner::WriteAbssSaleFiles(oursFolder, QStringLiteral("Batch1"), 3, &error); }));
        if (!error.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(error));
        // Taken now because the reset that follows deletes these rows.
        const QString oursRows = buyerRows();

        resetProgramme();
        // Creating the run is timed here too, as it is for the other side.
        floor.push_back(SecondsOf([&] { selectSetBased(partner::InsertAbssSelectionRun(SystemDate)); }));
        const QString floorFolder = dir.filePath(QStringLiteral("floor%1").arg(round));
        floorFiles.push_back(SecondsOf([&] { writeFloorFiles(floorFolder); }));
        // Once a round has differed the flag stays false, and the later rounds skip the digest.
        sameRows = sameRows && buyerRows() == oursRows;
        sameFiles = sameFiles && filesDigest(floorFolder) == filesDigest(oursFolder);
    }
    std::printf("%d loans: %d left out, %d saved one by one; buyer rows %s, files %s\n", g_loans, refusedCount, oneByOne,
                sameRows ? "equal" : "DIFFERENT", sameFiles ? "equal" : "DIFFERENT");
    PrintAgainstFloor(qPrintable(QStringLiteral("selection, %1 loans").arg(g_loans)), "s", ours, floor);
    PrintAgainstFloor(qPrintable(QStringLiteral("loan-sale files, %1 loans").arg(g_loans)), "s", oursFiles, floorFiles);

    // The loan-by-loan path of before (one transaction a loan) for its rows
    // and its time, where it takes less than a minute.
    if (g_loans <= 10000) {
        // The tables still hold the floor rows of the last round, which serve as the reference.
        // This depends on at least one round having run.
        const QString floorRows = buyerRows();
        resetProgramme();
        const double single = SecondsOf([&] {
            const qint64 run = partner::InsertAbssSelectionRun(SystemDate);
            // One run number serves all the loans; each account's statements are joined into a
            // script of its own and sent separately.
            for (const QString& account : accounts)
                zdb::runScript(dm_qln1->MyCon2, partner::AbssSelectionScript(account, run).join(QStringLiteral("\r\n")));
        });
        // Seconds times 1000 over the loans gives milliseconds a loan: 25 s for 10000 loans is
        // 2.50 ms.
        std::printf("%d loans one transaction each: %.3f s (%.2f ms a loan); buyer rows %s\n", g_loans, single, single * 1000 / g_loans,
                    buyerRows() == floorRows ? "equal" : "DIFFERENT");
    }
    // Shows the figures of this size before the next one starts, even when the output goes to a
    // pipe or a file.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Messages go to stderr, apart from the results printed on stdout. The hook is in place before
    // the database is opened.
    messageHooks().showMsg = [](int, const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return false;
    };
    kSchema += qEnvironmentVariable("BENCH_SCHEMA_SUFFIX");
    if (!OpenBenchSchema(kSchema)) {
        std::fprintf(stderr, "no test server\n");
        // Without a server the benchmark counts as skipped, not as failed.
        return 0;
    }
    LoginUserId = QStringLiteral("701");
    LoginKodeKantor = QStringLiteral("001");
    // Must be set before measure, which passes it to every selection run. It is the due date of
    // the second bill.
    SystemDate = QDate(2024, 3, 15);
    // An unset or unreadable variable reads as 0 and leaves the default of 3, so there is always
    // at least one round.
    if (const int r = qEnvironmentVariableIntValue("BENCH_ROUNDS"); r > 0)
        g_rounds = r;
    // A database error gives up the remaining sizes but still reaches the drop of the schema
    // below, as does a failed generate through the break.
    try {
        for (int n : BenchSizes(argc, argv, {10000, 100000})) {
            // generate, allAccounts and measure all read the size from this global, so it has to
            // be set first.
            g_loans = n;
            if (!generate())
                break;
            measure();
        }
    } catch (const zdb::DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    DropBenchSchema(kSchema);
    return 0;
}
