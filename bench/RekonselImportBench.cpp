// The payment-point reconciliation import of a partner file of P payments
// (default 50000) against a bank of N loans (the sizes on the command line,
// default 100000): the workbook read and checked, the rows staged and
// stored with their loans, the partner's payments and the savings rows
// already booked, and the day coloured (the payment list read and every
// payment's state worked out) -- against its set-based floor: the same
// file already staged on the server, stored by one INSERT ... SELECT
// joining it to the loans, the partner's view and the savings rows. Times
// (min and median of BENCH_ROUNDS rounds, default 3), the client's peak
// memory growth, and whether the stored rows agree are printed. Needs
// ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. BENCH_PAYMENTS sets P.
#include "bench/BenchDb.h"
#include "channels/RekonselStore.h"
#include "channels/rules/PaymentPoint.h"
#include "platform/sheet/SheetExport.h"
#include "platform/sheet/XlsReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QString kSchema = QStringLiteral("zbench_rekonsel");
// This day is repeated as the literal '2024-03-18' in the statements of prepare, importFile and
// importFloor, and as the prefix 20240318 of the file's time stamps. Changing it here alone would
// leave the import looking for a day that has no payments.
const QDate kDay(2024, 3, 18);
namespace rules = channels::rules;

// Reads the VmHWM line of /proc/self/status, the largest resident size the process has had so far,
// and turns its kB into MiB: 204800 kB gives 200. The value does not fall when memory is released,
// so callers compare two readings. It is 0 where the file or the line is absent.
double peakMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Fills in the schema, the loan count and the payment count, then runs the statements one after
// the other. It stops at the first that fails, and what ran before it stays done. The text is
// taken by value because the replacing changes it in place.
bool runAll(QString sql, int n, int p)
{
    sql.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(n)).replace(QStringLiteral("{p}"), QString::number(p));
    // The split is plain text and knows nothing of quotes, so no literal in a script may contain a
    // semicolon.
    for (const QString& s : sql.split(u';', Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty() && !RunBenchSql(s))
            return false;
    return true;
}

// The bank: n loans "001-NNNNNNN" with their savings accounts and a
// savings row each; the partner: p payments of the day, every tenth one
// booked already; the file of those payments (every 25th one naming a
// contract the bank does not have, every 50th one of another day), and the
// same file staged on the server for the floor.
bool prepare(int n, int p, const QString& path)
{
    // Payment seq belongs to loan 1 + (seq * 7 mod n): with n = 100000, payment 3 is for
    // 001-0000022 and has the amount 1203.50. The booked savings rows are numbered from n + 1 to
    // stay clear of the first n, and point back to their payment through modul_id_source 'PPT' and
    // trans_id_source. The payment table has to exist before the view over it. Each 50th line is
    // also a 25th, so the lines of the other day all name unknown contracts too.
    if (!runAll(QStringLiteral(
                    "DELETE FROM {s}.kredit; DELETE FROM {s}.tabtrans; DELETE FROM {s}.rekonsel_boq;"
                    "INSERT INTO {s}.kredit (no_rekening, nasabah_id, kode_kantor, norek_tabungan) SELECT CONCAT('001-', LPAD(seq, 7, '0')), "
                    "CONCAT('N', seq), '001', CONCAT('T', seq) FROM seq_1_to_{n};"
                    "INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, modul_id_source, "
                    "trans_id_source) SELECT seq, '2024-03-01', CONCAT('T', seq), '100', '100', 100000, 'TAB', NULL FROM seq_1_to_{n};"
                    "DROP TABLE IF EXISTS {s}.payment;"
                    "CREATE TABLE {s}.payment (id INT NOT NULL PRIMARY KEY, no_rekening VARCHAR(20) NOT NULL, nama_nasabah VARCHAR(50) NOT NULL, "
                    "PartnerID VARCHAR(5) NOT NULL, InstallmentNumber VARCHAR(20) NOT NULL, TotalAmount DECIMAL(20,2) NOT NULL, ReceiptCode "
                    "VARCHAR(20) NOT NULL, tgl DATE NOT NULL, via VARCHAR(50) NOT NULL, nominal DECIMAL(20,2) NOT NULL, fee_base DECIMAL(20,2) "
                    "NOT NULL, pph DECIMAL(20,2) NOT NULL, KEY ix_receipt (ReceiptCode), KEY ix_tgl (tgl));"
                    "INSERT INTO {s}.payment SELECT seq, CONCAT('001-', LPAD(1 + MOD(seq * 7, {n}), 7, '0')), CONCAT('NASABAH ', seq), 'P01', '1', "
                    "1200.5 + seq, CONCAT('RC', seq), '2024-03-18', 'POS', 1200.5 + seq, 2500, 500 FROM seq_1_to_{p};"
                    "CREATE OR REPLACE VIEW {s}.view_rekonsel_payment AS SELECT id, no_rekening, nama_nasabah, PartnerID, InstallmentNumber, "
                    "TotalAmount, ReceiptCode, tgl, via, nominal, fee_base, pph FROM {s}.payment;"
                    "INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, modul_id_source, "
                    "trans_id_source) SELECT {n} + seq, '2024-03-18', CONCAT('T', 1 + MOD(seq * 7, {n})), '100', '100', 1200.5 + seq, 'PPT', seq "
                    "FROM seq_1_to_{p} WHERE MOD(seq, 10) = 0;"
                    "DROP TABLE IF EXISTS {s}.stg_file;"
                    "CREATE TABLE {s}.stg_file (urut INT PRIMARY KEY, nomor_kontrak VARCHAR(25), nama_nasabah VARCHAR(250), ang_ke SMALLINT, "
                    "tgl_transaksi VARCHAR(15), total_tagihan DECIMAL(20,2), id_pembayaran VARCHAR(20), nominal_dibayar DECIMAL(20,2), "
                    "KEY ix_kontrak (nomor_kontrak));"
                    "INSERT INTO {s}.stg_file SELECT seq, IF(MOD(seq, 25) = 0, CONCAT('999', seq), CONCAT('001', LPAD(1 + MOD(seq * 7, {n}), 7, '0'))), "
                    "CONCAT('NASABAH ', seq), 1, IF(MOD(seq, 50) = 0, '20240317', '20240318101500'), 1200.5 + seq, CONCAT('RC', seq), "
                    "1200.5 + seq FROM seq_1_to_{p}"),
                n, p))
        return false;
    zsheet::DataTable t;
    // Eight columns, in the order of stg_file: running number, contract, name, instalment, time
    // stamp, billed amount, receipt and paid amount.
    for (char c = 'A'; c <= 'H'; ++c)
        t.addColumn(QString(QChar(c)));
    t.reserveRows(p);
    QLocale id(QLocale::Indonesian);
    for (int i = 1; i <= p; ++i) {
        // Has to give the same contract text as the server's expression for stg_file, otherwise
        // the two routes would store different loans: i = 3 with n = 100000 gives 0010000022, and
        // i = 25 gives 99925. The product is taken in 64 bits so that a large payment count cannot
        // overflow int.
        const QString contract = i % 25 == 0 ? QStringLiteral("999%1").arg(i) : QStringLiteral("001%1").arg(1 + qint64(i) * 7 % n, 7, 10, QChar(u'0'));
        // The amounts go into the sheet as formatted text, so reading them back is part of the
        // measured import. Each one ends in ,5, so a single decimal loses nothing against the
        // staged DECIMAL values.
        const QString amount = id.toString(1200.5 + i, 'f', 1);  // "1.201,5"
        t.addRow({QString::number(i), contract, QStringLiteral("NASABAH %1").arg(i), QStringLiteral("1"),
                  i % 50 == 0 ? QStringLiteral("20240317") : QStringLiteral("20240318101500"), amount, QStringLiteral("RC%1").arg(i), amount});
    }
    QString error;
    if (!zsheet::writeXlsx(path, {{QStringLiteral("Sheet1"), {}, t, false}}, zsheet::ExportStyle(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    return true;
}

// Ours: read, check, store, colour the day.
int importFile(const QString& path, int p)
{
    QString error;
    const auto book = zsheet::readWorkbook(path, &error);
    if (!book || book->sheets.isEmpty()) {
        std::fprintf(stderr, "read: %s\n", qPrintable(error));
        return -1;
    }
    const auto rows = rules::PartnerRows(book->sheets.front().rows, rules::PartnerLayout::Workbook);
    // The reading step has to hand over every line, including those with unknown contracts or of
    // the other day. A smaller count would make the import look faster than it is, so it counts as
    // a failure.
    if (int(rows.size()) != p) {
        std::fprintf(stderr, "read %lld rows of %d\n", (long long)rows.size(), p);
        return -1;
    }
    // Has to come before the query below, which joins the payments to the rekonsel_boq rows stored
    // here.
    const channels::RekonselImport stored = channels::ImportPartnerRows(dm_qln1->MyCon2, rows, kDay, QStringLiteral("1"));
    // The day coloured as the screen paints it.
    zdb::SqlQuery q(&dm_qln1->MyCon2,
                    QStringLiteral("SELECT aa.ReceiptCode, aa.TotalAmount, bb.id_pembayaran, ifnull(bb.nominal_dibayar,0) AS nominal_dibayar, "
                                   "ifnull(bb.trans_id_source,0) AS trans_id_source FROM %1.view_rekonsel_payment aa LEFT JOIN %1.rekonsel_boq bb "
                                   "ON aa.ReceiptCode = bb.id_pembayaran WHERE aa.tgl = '2024-03-18' ORDER BY aa.id")
                        .arg(kSchema));
    q.openOrThrow();
    int red = 0;
    // The left join keeps payments without a stored row, with 0 for the amount and the source.
    // Working out each state is the cost to be measured; the count itself is not printed.
    for (int r = 0; r < q.rowCount(); ++r)
        if (rules::PaymentStateOf(q.value(r, 0).toString(), q.value(r, 2).toString(), Amount::fromText(q.value(r, 3).toString()),
                                  Amount::fromText(q.value(r, 1).toString()), q.value(r, 4).toString())
            == rules::PaymentState::Unmatched)
            ++red;
    (void)red;
    return stored.stored;
}

// Loans are matched by their number without dashes, so 001-0000022 meets 0010000022 from the file.
// Grouping by that plain number leaves one loan for each, so the join cannot multiply the file's
// lines. An unknown contract keeps its line with an empty loan and customer, and a payment not yet
// booked gets source 0. Of 50000 lines the day filter drops 1000, and 1000 of the remaining 49000
// have no loan. The script has no {n} or {p}, hence the zeros.
bool importFloor()
{
    return runAll(QStringLiteral(
                      "INSERT INTO {s}.rekonsel_boq (tgl, no_rekening, nasabah_id, nomor_kontrak, nama_nasabah, ang_ke, tgl_transaksi, "
                      "total_tagihan, id_pembayaran, nominal_dibayar, user_id, trans_id_source) SELECT '2024-03-18', IFNULL(k.no_rekening, ''), "
                      "IFNULL(k.nasabah_id, ''), f.nomor_kontrak, f.nama_nasabah, f.ang_ke, f.tgl_transaksi, f.total_tagihan, f.id_pembayaran, "
                      "f.nominal_dibayar, 1, IFNULL(t.trans_id_source, 0) FROM {s}.stg_file f LEFT JOIN (SELECT REPLACE(no_rekening, '-', '') "
                      "AS polos, MIN(no_rekening) AS no_rekening, MIN(nasabah_id) AS nasabah_id FROM {s}.kredit GROUP BY polos) k "
                      "ON k.polos = f.nomor_kontrak LEFT JOIN {s}.view_rekonsel_payment v "
                      "ON v.ReceiptCode = f.id_pembayaran LEFT JOIN {s}.tabtrans t ON t.modul_id_source = 'PPT' AND t.trans_id_source = v.id "
                      "WHERE f.nomor_kontrak <> '' AND LEFT(f.tgl_transaksi, 8) = '20240318' ORDER BY f.urut"),
                  0, 0);
}

// Gives each stored row as one text, sorted by receipt so that the order of insertion does not
// matter when the two lists are compared. Just these seven columns take part; a difference in
// another, such as nama_nasabah or ang_ke, would not show.
QStringList storedRows()
{
    QStringList out;
    dm_qln1->MyCon2.run(QStringLiteral("SELECT CONCAT_WS('|', id_pembayaran, no_rekening, nasabah_id, nomor_kontrak, total_tagihan, "
                                       "nominal_dibayar, trans_id_source) FROM %1.rekonsel_boq ORDER BY id_pembayaran")
                            .arg(kSchema),
                        [&](QSqlQuery& q) {
                            while (q.next())
                                out << q.value(0).toString();
                            return true;
                        });
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!OpenBenchSchema(kSchema)) {
        std::fprintf(stderr, "no test server: skipped\n");
        // A missing server counts as a skip, so the exit status is that of success.
        return 0;
    }
    LoginUserId = QStringLiteral("1");
    const int rounds = std::max(1, qEnvironmentVariableIntValue("BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 3);
    const int p = qEnvironmentVariableIntValue("BENCH_PAYMENTS") > 0 ? qEnvironmentVariableIntValue("BENCH_PAYMENTS") : 50000;
    // Line buffering lets each round's result appear at once even when the output goes to a pipe
    // or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir dir;
    for (int n : BenchSizes(argc, argv, {100000})) {
        const QString path = dir.filePath(QStringLiteral("rekon%1.xlsx").arg(n));
        if (!prepare(n, p, path))
            return 1;
        std::printf("-- %d payments against %d loans (file %.1f MiB)\n", p, n, QFile(path).size() / 1048576.0);
        std::vector<double> ours, floor;
        double peakGrowth = 0;
        for (int r = 0; r < rounds; ++r) {
            // Both routes start from an empty table, and the clearing stays outside the measured
            // time.
            RunBenchSql(QStringLiteral("DELETE FROM %1.rekonsel_boq").arg(kSchema));
            const double before = peakMiB();
            int stored = 0;
            ours.push_back(SecondsOf([&] {
                try {
                    stored = importFile(path, p);
                } catch (const zdb::DbError& e) {
                    std::fprintf(stderr, "%s\n", qPrintable(e.message()));
                    std::exit(1);
                }
                // A failed import ends the run, so its time never enters the results.
                if (stored < 0)
                    std::exit(1);
            }));
            // Taken before storedRows builds its list, so that this round's comparison is not
            // counted. Later rounds often add little to a peak already reached, which is why the
            // largest growth is kept and not the last.
            peakGrowth = std::max(peakGrowth, peakMiB() - before);
            // The import's rows have to be fetched before the next statement empties the table for
            // the floor.
            const QStringList oursRows = storedRows();
            RunBenchSql(QStringLiteral("DELETE FROM %1.rekonsel_boq").arg(kSchema));
            floor.push_back(SecondsOf([&] {
                if (!importFloor())
                    std::exit(1);
            }));
            const QStringList floorRows = storedRows();
            // A difference is only reported here; the run goes on and the exit status stays 0.
            std::printf("round %d: rows ours %lld (stored %d) floor %lld %s\n", r + 1, (long long)oursRows.size(), stored,
                        (long long)floorRows.size(), oursRows == floorRows ? "equal" : "DIFFERENT");
        }
        PrintAgainstFloor("reconciliation import (read+check+store+colour), s", "s", ours, floor);
        std::printf("client peak memory growth of the import: %.0f MiB\n", peakGrowth);
    }
    if (qEnvironmentVariableIsEmpty("ZENTARA_BENCH_KEEP"))
        DropBenchSchema(kSchema);
    return 0;
}
