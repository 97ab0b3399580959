// The month-end accrual of interest receivable on 10k time deposits held at
// other banks (one branch, two offices; every 10th of a quality other than
// "1", start days spread over the month): the program's path as the screen
// saves it (interbank/PlacementAccrualStore: the candidates read, each
// accrual computed by interbank/rules/PlacementAccount, the computation
// script and the posting script with per-placement journals, each run by a
// SaveAction) against the floor: the same accruals computed by one UPDATE
// in SQL (n days of rate x balance / 36500, halves to even), then the same
// rows and journals written by INSERT ... SELECT. Per path min and median
// of three rounds, and whether the accruals, rows and journals of both are
// equal. Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh
// start_db gives them); skipped without.
#include "bench/BenchDb.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/WorkTables.h"
#include "core/WuxosoftVAR.h"
#include "interbank/PlacementAccrualStore.h"

#include <cstdio>

namespace {

const QString kSchema = QStringLiteral("zbench_abaaccrual");
const QString kBranch = QStringLiteral("001");
const QDate kBusinessDate(2024, 3, 31);
// Not const because main sets it for each size it runs; expand puts the current value into the
// statements, so it has to be set before generate.
int kPlacements = 10'000;
QString g_work;

// Fills the placeholders {s}, {n} and {w} at the moment of the call, so g_work and kPlacements
// must already hold their values. They stand apart from the %1 markers, which callers fill with
// arg() first; a statement can use both.
QString expand(const QString& sql)
{
    QString s = sql;
    return s.replace(QStringLiteral("{s}"), kSchema).replace(QStringLiteral("{n}"), QString::number(kPlacements)).replace(QStringLiteral("{w}"), g_work);
}

// Turns a failed statement into an exception, which leaves the rounds at once for the handler in
// main, so no times are printed after a step that did not run.
void mustRun(const QString& sql)
{
    if (!RunBenchSql(expand(sql)))
        throw zdb::DbError(QStringLiteral("statement failed"));
}

// An empty result gives an empty string, which main's comparison with "0" then reports as NOT
// EQUAL; a statement that fails throws.
QString single(const QString& sql)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2, expand(sql));
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

// Every figure follows from seq, so each run has the same book. Placement 8 is account
// 001.30.000008 at office 001, started on 9 March at 4.25 % with a deposit of 9,012,345; placement
// 7 gets quality '2' and so no accrual in the floor. Due dates fall in September, past the
// business date, so the floor's filter on tgl_jt drops none.
void generate()
{
    for (const char* sql :
         {"DELETE FROM {s}.abatrans", "DELETE FROM {s}.aba", "DELETE FROM {s}.aba_integrasi",
          "REPLACE INTO {s}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('001', '001', 'PUSAT'), ('002', '001', 'KAS')",
          "DELETE FROM {s}.perkiraan WHERE kode_perk IN ('1050103', '1080101', '4030101')",
          "INSERT INTO {s}.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
          "('1050103', 'DEPOSITO BANK LAIN', '105', 2, 'D', 'D'), ('1080101', 'PYAD ABA', '108', 2, 'D', 'D'), "
          "('4030101', 'PENDAPATAN BUNGA ABA', '403', 2, 'D', 'K')",
          "INSERT INTO {s}.aba_integrasi (kode_aba, deskripsi_aba, perk_pokok, perk_pend_bunga, perk_bunga_yad) VALUES "
          "('30', 'DEPOSITO BANK LAIN', '1050103', '4030101', '1080101')",
          "INSERT INTO {s}.aba (no_rekening, nama_bank, kode_kantor, kode_integrasi, jenis, kode_perk, tgl_mulai, tgl_jt, jkw, suku_bunga, "
          "kualitas, verifikasi, status) SELECT CONCAT('001.30.', LPAD(seq, 6, '0')), CONCAT('BANK ', seq), IF(MOD(seq, 3) = 0, '002', '001'), "
          "'30', '30', '1050103', DATE '2024-03-01' + INTERVAL MOD(seq, 28) DAY, DATE '2024-09-01' + INTERVAL MOD(seq, 28) DAY, 6, "
          "4 + MOD(seq, 7) * 0.25, IF(MOD(seq, 10) = 7, '2', '1'), 1, 1 FROM seq_1_to_{n}",
          "INSERT INTO {s}.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, dep_pokok, verifikasi, kode_kantor, "
          "modul_id_source) SELECT 900000000 + seq, '2024-03-01', CONCAT('001.30.', LPAD(seq, 6, '0')), '100', '900', 1000000 * (1 + MOD(seq, 50)) + 12345, "
          "'1', IF(MOD(seq, 3) = 0, '002', '001'), '' FROM seq_1_to_{n}"})
        mustRun(QString::fromLatin1(sql));
}

// Puts the book back to its state before an accrual, so both paths start alike. The '100' deposits
// stay, as the balances come from them; the accrual columns must go to 0 because floorPath picks
// its rows by accru_yad_temp > 0.
void resetRun()
{
    mustRun(QStringLiteral("DELETE FROM {s}.transaksi_master WHERE kode_jurnal = 'ABA'"));
    mustRun(QStringLiteral("DELETE FROM {s}.abatrans WHERE my_kode_trans = '400'"));
    mustRun(QStringLiteral("UPDATE {s}.aba SET accru_yad_temp = 0, anggaran_pyad = 0"));
    mustRun(QStringLiteral("DELETE FROM {w}"));
}

// The values have to agree with the literals in floorPath (branch 001, 31 March 2024, PYAD-BENCH,
// user 1). LoginUserId is read here, so main must set it before the first round.
interbank::PlacementAccrualPosting posting()
{
    interbank::PlacementAccrualPosting p;
    p.cabang = kBranch;
    p.workTable = g_work;
    p.kuitansi = QStringLiteral("PYAD-BENCH");
    p.verifikasi = QStringLiteral("1");
    p.userid = LoginUserId;
    p.tgl = kBusinessDate;
    p.perPlacement = true;
    p.integrationCodes = {QStringLiteral("30")};
    return p;
}

void programPath()
{
    const auto rows = interbank::ComputePlacementAccrual(kBranch, kBusinessDate, kBusinessDate);
    SaveOptions options;
    options.errorFirst = true;
    SaveAction compute(QStringLiteral("bench"));
    if (compute.run(interbank::PlacementAccrualComputationScript(kBranch, g_work, rows), options) != SaveOutcome::Saved)
        throw zdb::DbError(QStringLiteral("computation not saved"));
    // The posting is given the name of the work table and not the computed rows, so the
    // computation has to be saved before it.
    SaveAction post(QStringLiteral("bench"));
    if (post.run(interbank::PlacementAccrualPostingScript(posting()), options) != SaveOutcome::Saved)
        throw zdb::DbError(QStringLiteral("posting not saved"));
}

// The accrual in SQL: x = balance x rate x n / 36500 exactly, halves to
// the even whole rupiah.
void floorPath()
{
    // Both the start day and the last day count: a start on 9 March gives 31 - 9 + 1 = 23 days.
    // Subtracting days of the month works because generate starts every placement in March 2024.
    const QString x = QStringLiteral("(b.pokok * a.suku_bunga * (DAY('2024-03-31') - DAY(a.tgl_mulai) + 1) / 36500)");
    // ROUND takes exact halves away from zero, so they get a branch of their own: 2.5 gives 2 +
    // MOD(2, 2) = 2, and 3.5 gives 3 + 1 = 4. For a balance of 9,012,345 at 4.25 % over 23 days x
    // is about 24135.80, stored as 24136. A placement without a positive balance or of another
    // quality gets 0, which keeps it out of the inserts below.
    mustRun(QStringLiteral("UPDATE {s}.aba a JOIN (SELECT no_rekening, {s}.ABAGetSaldoAkhir(no_rekening, '2024-03-31') AS pokok FROM {s}.aba) b "
                           "ON b.no_rekening = a.no_rekening SET a.anggaran_pyad = 0, a.accru_yad_temp = IF(b.pokok > 0 AND a.kualitas IN ('', '1') "
                           "AND DAY('2024-03-31') - DAY(a.tgl_mulai) + 1 >= 1, IF(%1 - FLOOR(%1) = 0.5, FLOOR(%1) + MOD(FLOOR(%1), 2), ROUND(%1)), 0) "
                           "WHERE a.verifikasi = 1 AND a.jenis IN ('30', '35') AND a.tgl_jt > '2024-03-31'")
                .arg(x));
    mustRun(QStringLiteral("INSERT INTO {w} (kode_integrasi, verifikasi, no_rekening, nama_bank, kode_kantor, anggaran_pyad, accru_yad_temp) "
                           "SELECT kode_integrasi, verifikasi, no_rekening, nama_bank, kode_kantor, 0, accru_yad_temp FROM {s}.aba "
                           "WHERE accru_yad_temp > 0"));
    mustRun(QStringLiteral("CALL {s}.sp_aba_accrual_mulai('001', '2024-03-31', 0)"));
    // The description must match the program's letter for letter, since main compares keterangan
    // too. The abatrans_id given here is the key by which keep finds a row's journal.
    mustRun(QStringLiteral("INSERT INTO {s}.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, bunga_trans, adm_trans, "
                           "keterangan, verifikasi, userid, kode_trans, tob, bunga_pad, kode_kantor, modul_id_source) SELECT {s}.get_next_id(), "
                           "'2024-03-31', no_rekening, '400', 'PYAD-BENCH', accru_yad_temp, accru_yad_temp, CONCAT('Anggaran Accrual ABA No Rek : ', "
                           "no_rekening, ' a.n:', nama_bank), '1', '1', '', 'O', accru_yad_temp, kode_kantor, '' FROM {s}.aba "
                           "WHERE accru_yad_temp > 0 ORDER BY no_rekening"));
    mustRun(QStringLiteral("CALL {s}.sp_aba_accrual_jurnal('001', '2024-03-31', 0, 'PYAD-BENCH', '1')"));
}

// Copies one path's outcome into a table of its own before resetRun deletes it. The left joins
// keep placements without an accrual, with NULL in the transaction and journal columns. Journal
// lines are summed per source before the join so that several lines do not multiply a placement,
// and the primary key makes the statement fail if one placement got two '400' rows.
void keep(const QString& table)
{
    mustRun(QStringLiteral("CREATE OR REPLACE TABLE {s}.%1 (no_rekening VARCHAR(30) PRIMARY KEY) SELECT a.no_rekening, a.accru_yad_temp, "
                           "t.bunga_trans, t.bunga_pad, t.keterangan, t.kode_kantor, d.debet, d.kredit FROM {s}.aba a LEFT JOIN {s}.abatrans t "
                           "ON t.no_rekening = a.no_rekening AND t.my_kode_trans = '400' LEFT JOIN (SELECT m.trans_id_source, SUM(l.debet) AS debet, "
                           "SUM(l.kredit) AS kredit FROM {s}.transaksi_master m JOIN {s}.transaksi_detail l ON l.master_id = m.trans_id "
                           "WHERE m.kode_jurnal = 'ABA' GROUP BY m.trans_id_source) d ON d.trans_id_source = CAST(t.abatrans_id AS CHAR)")
                .arg(table));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!OpenBenchSchema(kSchema)) {
        std::fprintf(stderr, "no test server\n");
        return 0;
    }
    SystemDate = kBusinessDate;
    LoginUserId = QStringLiteral("1");
    LoginKodeKantor = QStringLiteral("001");
    // Messages go to stderr, so the run needs nobody to answer them.
    messageHooks().showMsg = [](int, const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return false;
    };
    try {
        for (int n : BenchSizes(argc, argv, {10'000})) {
            kPlacements = n;
            g_work = UserWorkTableName(QStringLiteral("MyTPYADABA"));
            mustRun(QStringLiteral("CREATE TABLE {w} (%1)").arg(interbank::PlacementAccrualColumns()));
            generate();
            std::vector<double> ours, floors;
            QString differing;
            for (int round = 0; round < 3; ++round) {
                // The reset and the copy by keep stay outside SecondsOf, so only the path itself
                // is timed.
                resetRun();
                ours.push_back(SecondsOf(programPath));
                keep(QStringLiteral("hasil_program"));
                resetRun();
                floors.push_back(SecondsOf(floorPath));
                keep(QStringLiteral("hasil_floor"));
                // The null-safe <=> counts two NULLs as equal; with a plain = a placement without
                // an accrual on either side would not compare as true. Each round overwrites the
                // result, so the one printed is the last round's.
                differing = single(DifferingAccountsSql(QStringLiteral("hasil_program"), QStringLiteral("hasil_floor"),
                                                        QStringLiteral("x.accru_yad_temp <=> y.accru_yad_temp AND x.bunga_trans <=> y.bunga_trans "
                                                                       "AND x.bunga_pad <=> y.bunga_pad AND x.keterangan <=> y.keterangan "
                                                                       "AND x.kode_kantor <=> y.kode_kantor AND x.debet <=> y.debet AND x.kredit <=> y.kredit")));
            }
            const QString label = QStringLiteral("accrual computation and posting, %1 placements").arg(n);
            PrintAgainstFloor(qPrintable(label), "s", ours, floors);
            // The count is a check that work was done: of 10,000 placements 1,000 have quality
            // '2', so the floor can give at most 9,000 rows.
            std::printf("  accruals %s; placements differing: %s (%s)\n",
                        qPrintable(single(QStringLiteral("SELECT CONCAT(COUNT(*), ' rows, ', SUM(bunga_trans)) FROM {s}.hasil_floor WHERE bunga_trans IS NOT NULL"))),
                        qPrintable(differing), differing == u"0" ? "equal" : "NOT EQUAL");
            // The next size creates the table again without IF NOT EXISTS, so it has to be gone by
            // then.
            mustRun(QStringLiteral("DROP TABLE IF EXISTS {w}"));
        }
    } catch (const zdb::DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    // Reached after a caught error as well, so the schema is dropped either way.
    DropBenchSchema(kSchema);
    return 0;
}
