// The shop-owner programme's collective disbursement of the ticked loans
// as "Ok, Proses" runs it once the authorisation has passed: the list of
// the run read once, then a thousand loans at a time their look-ups
// (savings branch and liability, the loan master's fees; the integration
// accounts once per code), the accounts' check and the identifiers drawn,
// each in one round trip; then each loan's one transaction in one round
// trip (the loan's guard, the prospect taken, the loan transaction, the
// job and fee-deferral rows, the disbursement and settlement journals, the
// insurance rows, the credit and every withdrawal of the borrower's
// savings, the placement payments, the prospect at 5 and the balances).
// Every deduction is withdrawn and the debt settlement and transfer are
// paid from the placement on the day.
//
// Against it the set-based floor: the same rows and journal lines written
// by one statement per kind of row over the whole run, in one transaction.
// Both start from the same loans; what each leaves (identifiers and clock
// times aside, each row tied to its loan) is compared table by table.
// Prints both times, the round trips the client sends, the statements the
// server takes, where the run's time goes per loan, and whether both left
// the same rows.
//
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. At 10,000 and 100,000 loans, three rounds each
// (BENCH_ROUNDS); other counts: bench_LantoDisbursement N ...
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "partner/LantoDisbursement.h"
#include "platform/db/SqlQuery.h"

#include "bench/BenchDb.h"
#include "bench/DisbursementBenchRun.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

// Handed to OpenBenchSchema and RunDisbursementBenchmark only. The statements of this bench take
// their schema names from DbName and DbPartnerSe through s().
const QString kSchema = QStringLiteral("zbench_lanto");
// One date plays the system date, the realisation date and the transfer date. It must equal the
// '2024-03-15' that prepare writes into tgl_realisasi: the list and the floor's work table both
// select by that date, so a different value would leave both passes without loans.
const QDate kDate(2024, 3, 15);
const QString kReceipt = QStringLiteral("LNT-BENCH");
// prepare inserts this placement with account 1040101. Both passes pay from it, and reset puts its
// balance back to 0.
const QString kAba = QStringLiteral("ABA-LANTO");
const QString kIp = QStringLiteral("127.0.0.1");
// prepare creates this many loans, and measure accepts a run only when it saved exactly this many,
// so the value must not change between the two.
int g_loans = 1000;
int g_rounds = 3;

// Call it after arg() has filled the numbered markers, as the statements here do: a "{s}" inside
// an inserted text is then replaced as well. DbName and DbPartnerSe are read at the moment of the
// call.
QString s(QString sql)
{
    // The two markers cannot disturb each other: "{s}" needs its closing brace right after the s,
    // so it does not match inside "{se}", and the order of the replacements does not matter.
    return sql.replace(QStringLiteral("{s}"), DbName).replace(QStringLiteral("{se}"), DbPartnerSe);
}

// The chart's accounts of the programme's postings, its loan and savings
// integration, the placement that pays the settlements and transfers, and
// `g_loans` booked programme loans due today (prospects at 6), each paying
// into its borrower's own savings account at the head office with every
// deduction, a debt settlement and a transfer.
bool prepare()
{
    // Everything below writes into what this opens, so a failure ends the preparation before the
    // first insert.
    if (!OpenBenchSchema(kSchema, true))
        return false;
    // runOfTheDay copies these globals into the run (user, office and user's office), and
    // floorStatements writes them into its rows, so they have to be set before a pass starts.
    LoginUserId = QStringLiteral("701");
    LoginKodeKantor = QStringLiteral("001");
    // Becomes run.businessDate, the date the floor gives the savings rows 2 to 7. The other
    // savings rows take the realisation date; here both are the same day.
    SystemDate = kDate;
    // A message is printed to stderr and answered with false, so the bench can run with nobody at
    // a screen.
    messageHooks().showMsg = [](int, const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return false;
    };
    const QString n = QString::number(g_loans);
    // The chain stops at the first statement that fails. The bench_ copies come last because they
    // must hold the finished rows. Loan 1, for example, is 3,000,000 + 1 * 500,000 = 3,500,000,
    // with deductions of 150,000, a transaction cost of 5,000 beside them, a settlement of 400,000
    // + 1 * 100,000 = 500,000 and a transfer of 100,000. The worked figures further down use this
    // loan.
    return RunBenchSql(s(QStringLiteral(
               "INSERT INTO {s}.perkiraan (kode_perk, nama_perk, g_or_d, d_or_k) VALUES ('1030101', 'KREDIT', 'D', 'D'), "
               "('2010101', 'TABUNGAN', 'D', 'K'), ('4010101', 'PROVISI KREDIT', 'D', 'K'), ('4010102', 'ADM KREDIT', 'D', 'K'), "
               "('2040101', 'TITIPAN ASURANSI JIWA', 'D', 'K'), ('2040102', 'TITIPAN ASURANSI KEBAKARAN', 'D', 'K'), "
               "('2040103', 'TITIPAN NOTARIS', 'D', 'K'), ('1050101', 'BIAYA TRANSAKSI DITANGGUHKAN', 'D', 'D'), "
               "('2040104', 'TITIPAN BIAYA TRANSAKSI', 'D', 'K'), ('1040101', 'GIRO BANK LAIN', 'D', 'D'), "
               "('2130503', 'RAB TABUNGAN', 'D', 'K')")))
        && RunBenchSql(s(QStringLiteral(
               "INSERT INTO {s}.kre_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kredit, kode_perk_provisi, "
               "kode_perk_adm_lainnya, kode_perk_notariel, kode_perk_materai, kode_perk_potongan1, kode_perk_biaya_trans_accru, "
               "kode_perk_titipan_biaya_trans) VALUES ('01', 'KREDIT LANTO', '1030101', '4010101', '4010102', '2040101', '2040102', "
               "'2040103', '1050101', '2040104')")))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {s}.tab_integrasi (kode_integrasi, kode_perk_hutang_pokok) VALUES ('01', '2010101')")))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {s}.kre_produk (kode_produk, deskripsi_produk, flg_aktif) VALUES ('71', 'KREDIT LANTO', 1)")))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {s}.aba (no_rekening, nama_bank, kode_kantor, kode_integrasi, jenis, kode_perk, verifikasi, "
                                        "status) VALUES (%1, 'BANK MITRA', '001', '01', '10', '1040101', 1, 1)")
                             .arg(QuotedStr(kAba))))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah, alamat, verifikasi, kode_kantor) SELECT "
                                        "CONCAT('001.N', LPAD(seq, 6, '0')), CONCAT('PEDAGANG ', LPAD(seq, 6, '0')), 'JL. PASAR', '1', '001' "
                                        "FROM seq_1_to_%1")
                             .arg(n)))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, "
                                        "verifikasi, tgl_register) SELECT CONCAT('001.T', LPAD(seq, 6, '0')), CONCAT('001.N', LPAD(seq, 6, "
                                        "'0')), '001', '01', '01', 1, 1, '2024-01-02' FROM seq_1_to_%1")
                             .arg(n)))
        && RunBenchSql(s(QStringLiteral(
                               "INSERT INTO {s}.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, type_kredit, "
                               "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, status, verifikasi, norek_tabungan, "
                               "provisi, adm_lainnya, notariel, materai, tabungan, potongan1, biaya_transaksi, satuan_waktu_angsuran, "
                               "saldo_akhir) SELECT CONCAT('001.L', LPAD(seq, 6, '0')), CONCAT('001.N', LPAD(seq, 6, '0')), '001', '71', "
                               "'01', '760', '2024-03-15', '2025-03-15', 3000000 + MOD(seq, 5) * 500000, 12, 18, 0, 1, CONCAT('001.T', "
                               "LPAD(seq, 6, '0')), 30000, 20000, 15000, 10000, 25000, 50000, 5000, 'B', 0 FROM seq_1_to_%1")
                             .arg(n)))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {se}.prospek (id, status) SELECT seq, 6 FROM seq_1_to_%1").arg(n)))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {se}.kredit (prospek_id, nasabah_id, no_perjanjian, NO_ALTERNATIF, pelunasan_lanto, "
                                        "transfer_debitur) SELECT seq, CONCAT('P', seq), CONCAT('L-', seq), CONCAT('001.L', LPAD(seq, 6, "
                                        "'0')), 400000 + MOD(seq, 3) * 100000, 100000 FROM seq_1_to_%1")
                             .arg(n)))
        // The state both passes start from.
        && RunBenchSql(s(QStringLiteral("CREATE TABLE {s}.bench_kredit AS SELECT * FROM {s}.kredit")))
        && RunBenchSql(s(QStringLiteral("CREATE TABLE {s}.bench_tabung AS SELECT * FROM {s}.tabung")))
        && RunBenchSql(s(QStringLiteral("CREATE TABLE {s}.bench_prospek AS SELECT * FROM {se}.prospek")));
}

// Both passes undone: the loans, savings accounts, prospects and chart as
// prepared, no rows of a disbursement.
bool reset()
{
    // TRUNCATE fires no delete triggers, so the chart's totals are set back by a statement of
    // their own after the journals are gone. INSERT ... SELECT * matches columns by position,
    // which holds because prepare made the bench_ tables with SELECT * from the same tables. A
    // table that a pass newly writes to has to be added here, or the second pass starts from what
    // the first one left.
    for (const char* sql :
         {"DELETE FROM {s}.kretrans", "DELETE FROM {s}.sys_jobtodo", "DELETE FROM {s}.kre_accru_kyd", "TRUNCATE {s}.transaksi_detail",
          "TRUNCATE {s}.transaksi_master", "DELETE FROM {s}.asstrans", "DELETE FROM {s}.tabtrans", "DELETE FROM {s}.abatrans",
          "DELETE FROM {se}.tabtrans", "UPDATE {s}.perkiraan SET saldo_debet = 0, saldo_kredit = 0, saldo_akhir = saldo_awal",
          "DELETE FROM {s}.kredit", "INSERT INTO {s}.kredit SELECT * FROM {s}.bench_kredit", "DELETE FROM {s}.tabung",
          "INSERT INTO {s}.tabung SELECT * FROM {s}.bench_tabung", "DELETE FROM {se}.prospek",
          "INSERT INTO {se}.prospek SELECT * FROM {s}.bench_prospek", "UPDATE {s}.aba SET saldo_akhir_pokok = 0, status = 1"})
        if (!RunBenchSql(s(QString::fromLatin1(sql))))
            return false;
    return true;
}

// ---- The run

// What the screen fixes for the run before its first loan (the kind, the
// codes and dates shown, the settings), read the way it reads them.
partner::LantoRun runOfTheDay()
{
    // Both passes call this inside their timed part, so the cost of these look-ups counts on
    // either side of the comparison.
    partner::LantoRun run;
    run.verified = true;  // KRE_VERIFIKASI_TRANSAKSI_REALISASI "OTOMATIS"
    run.kode_cabang_pusat =
        GetSQLValue(QStringLiteral("SELECT kode_cabang AS hasil FROM %1.app_kode_kantor WHERE sandi_cabang='001'").arg(DbName));
    run.kode_trans = QStringLiteral("110");
    // Joined with the code into the text of the loan's rows, "110 - <description> No Rek:...
    // an.:...". The floor builds the same text in SQL from these two fields.
    run.deskripsi_trans =
        GetSQLValue(QStringLiteral("SELECT deskripsi_trans AS hasil FROM %1.kre_kode_trans WHERE kode_trans='110'").arg(DbName));
    // The floor writes this only to the loan transaction; its savings and placement rows carry a
    // fixed 'O'.
    run.tob = GetSQLValue(QStringLiteral("SELECT tob AS hasil FROM %1.kre_kode_trans WHERE kode_trans='110'").arg(DbName)).trimmed();
    run.kode_kantor = LoginKodeKantor;
    // Reads the kode_kantor set on the line before, so the order matters. The floor takes loans
    // from every office whose kode_cabang equals this value, not just from the one office.
    run.kode_cabang = GetBranchOfOffice(run.kode_kantor);
    run.tgl_realisasi = kDate;
    // Kept apart from the realisation date because the placement's payments are dated by it: the
    // floor uses tgl_transfer for the abatrans rows and tgl_realisasi for the loan transaction and
    // the journals.
    run.tgl_transfer = kDate;
    run.businessDate = SystemDate;
    // The debit account of the first line in the disbursement journal. One look-up serves the
    // whole run because prepare gives each loan the integration code '01'.
    run.no_rek_coa_d =
        GetSQLValue(QStringLiteral("SELECT kode_perk_kredit AS hasil FROM %1.kre_integrasi WHERE kode_integrasi='01'").arg(DbName)).trimmed();
    run.no_kuitansi = kReceipt;
    run.userid = LoginUserId;
    // Equal to kode_kantor here, but the floor uses the two differently: a disbursement journal
    // gets userOffice as its office and kode_kantor as its cost centre, while settlement and
    // transfer journals get kode_kantor for both.
    run.userOffice = LoginKodeKantor;
    run.ip_add = kIp;
    // The account between the disbursement and the placement. The disbursement journal credits it
    // with the settlement and the transfer, and their own journals debit it again, so it nets to
    // zero per loan: for loan 1, 600,000 in and 600,000 out. The fallback 2130503 is in the chart
    // that prepare inserts.
    run.transit = GetParam(QStringLiteral("KODE_PERK_RAB_TABUNGAN"), QStringLiteral("2130503")).trimmed();
    run.aba_rekening = kAba;
    // Needs aba_rekening from the line above. The floor credits this account in the settlement and
    // transfer journals.
    run.aba_kode_perk = partner::LantoPlacementAccount(run.aba_rekening);
    // Looked up when called, by a parameter name made from the branch: "002" asks for
    // KODE_PERK_AKA_002 and falls back to the account passed in. The lambda captures nothing, so
    // it stays valid after this function has returned. The prepared loans and their savings share
    // office 001, and the floor writes no inter-office lines.
    run.interOffice = [](const QString& branch, const QString& defaultAccount) {
        return GetParam(QStringLiteral("KODE_PERK_AKA_") + branch, defaultAccount).trimmed();
    };
    return run;
}

using bench::RunFigures;

// The run as "Ok, Proses" takes it with every listed loan ticked.
RunFigures throughTheRun()
{
    RunFigures f;
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    qint64 trips = 0;
    // The lambda refers to the local counter, so the monitor must be taken off the connection
    // again before this function returns.
    c.monitor = [&trips](const QString&) { ++trips; };
    QElapsedTimer t;
    // Adds a body's time and round trips to the pair of totals it is given, so several calls can
    // feed the same pair, as the two list phases do. The phases share one timer and one counter:
    // nesting them would restart the outer phase's clock.
    auto phase = [&](double& seconds, qint64& phaseTrips, const std::function<void()>& body) {
        const qint64 before = trips;
        t.start();
        body();
        seconds += double(t.nsecsElapsed()) / 1e9;
        phaseTrips += trips - before;
    };
    partner::LantoRun run;
    // Declared outside the phase because its rows are still read after it, by the sum of the loans
    // and by the callback that turns a row into a loan.
    zdb::SqlQuery list(&c, partner::LantoLoanListSql());
    phase(f.listSeconds, f.listTrips, [&] {
        // Settings first: the query's office comes from run.kode_kantor, which is empty until this
        // assignment.
        run = runOfTheDay();
        list.bindValue(QStringLiteral("tgl_realisasi"), kDate.toString(Qt::ISODate));
        list.bindValue(QStringLiteral("kode_kantor"), run.kode_kantor);
        list.bindValue(QStringLiteral("kode_produk"), QStringLiteral("71"));
        list.openOrThrow();
    });
    // Finds the column by its name on every call, so the position of a field in the list's SELECT
    // does not matter.
    auto field = [&list](int r, const char* name) { return list.value(r, list.fieldIndex(QString::fromLatin1(name))); };
    // The total of the loans must be complete before the first batch is prepared, because
    // PrepareLantoBatch receives the run that carries it. The loans of seq 1 to 5, for example,
    // add up to 3.5 + 4 + 4.5 + 5 + 3 = 20 million. The loop runs outside phase, so its time is in
    // none of the figures.
    f.listed = list.rowCount();
    for (int r = 0; r < f.listed; ++r)
        run.jml_pencairan += Amount::fromText(field(r, "jml_pinjaman").toString());
    loan::SandiOf sandiOf;
    // Read once for the whole run and counted with the list. The batch callback below holds
    // sandiOf by reference, so it has to live until SaveListedLoans is done.
    phase(f.listSeconds, f.listTrips, [&] { sandiOf = loan::SavingsReportCodes(); });
    // The run's figures come together here: the helper gets f and phase, a callback that reads one
    // listed row into a loan, and a callback that prepares a batch of loans with the run's
    // settings. The callbacks use list, run and sandiOf by reference, so these must not change or
    // go away while it works.
    bench::SaveListedLoans<partner::LantoLoan>(
        f, phase, [&list](int r) { return partner::LantoListedLoan(list, r); },
        [&](std::vector<partner::LantoLoan>& loans) { return partner::PrepareLantoBatch(run, loans, sandiOf); });
    // Removes the reference to the local counter, and keeps the statements of the floor and of the
    // comparison out of this run's round trips.
    c.monitor = nullptr;
    return f;
}

// ---- The set-based floor

// The run's loans with what the run looks up for them, each with its loan
// transaction's identifier; then every row of the run, one statement per
// kind, in one transaction.
QStringList floorStatements(const partner::LantoRun& run)
{
    // An SQL expression, not a finished text: it reads the columns of w, so it fits only into
    // statements that have lanto_w under that alias. For loan 1 it gives "110 - <description> No
    // Rek:001.L000001 an.:PEDAGANG 000001". The spacing matters, since the texts of both passes
    // are compared.
    const QString loanText = QStringLiteral("CONCAT(%1, ' No Rek:', w.no_rekening, ' an.:', w.nama_nasabah)")
                                 .arg(QuotedStr(run.kode_trans + QStringLiteral(" - ") + run.deskripsi_trans));
    // The prefix goes between quotes as it stands, so it must contain no quote. It must also be
    // free of a percent sign followed by a digit, which a later arg() would take for a marker.
    auto deduction = [](const char* prefix) {
        return QStringLiteral("CONCAT('%1', w.no_rekening, ' an.:', w.nama_nasabah)").arg(QString::fromLatin1(prefix));
    };
    const QString receipt = QuotedStr(run.no_kuitansi);
    const QString user = QuotedStr(run.userid);
    const QString office = QuotedStr(run.userOffice);
    const QString date = SqlDate(run.tgl_realisasi);
    const QString ip = QuotedStr(run.ip_add);
    QStringList out;
    // The later statements take their loans from this table, so its WHERE clause alone decides
    // what is disbursed. A loan without a savings account or an integration row drops out through
    // the inner joins; one without a borrower's record stays, with an empty name. t_total is what
    // leaves the savings account beyond the transaction cost: for loan 1, 150,000 + 500,000 +
    // 100,000 = 750,000. The identifier is drawn here so that the rows written later can refer to
    // it. Creating a temporary table does not end the open transaction.
    out << s(QStringLiteral(
               "CREATE TEMPORARY TABLE {s}.lanto_w (PRIMARY KEY (no_rekening)) AS SELECT STRAIGHT_JOIN k.no_rekening, IFNULL(n.nama_nasabah, '') AS nama_nasabah, "
               "k.norek_tabungan, k.jml_pinjaman, k.provisi, k.materai, k.premi, k.notariel, k.adm_lainnya, k.tabungan, k.potongan1, "
               "k.biaya_transaksi, k.jml_angsuran, k.tgl_jatuh_tempo, r.prospek_id, r.pelunasan_lanto, r.transfer_debitur, "
               "ti.kode_perk_hutang_pokok AS hutang, i.kode_perk_provisi, i.kode_perk_adm_lainnya, i.kode_perk_notariel, "
               "i.kode_perk_materai, i.kode_perk_potongan1, i.kode_perk_biaya_trans_accru, i.kode_perk_titipan_biaya_trans, "
               "k.provisi + k.adm_lainnya + k.notariel + k.materai + k.tabungan + k.potongan1 + r.pelunasan_lanto + "
               "r.transfer_debitur AS t_total, {s}.get_next_id() AS kretrans_id "
               // From the partner's loans to the bank's by its key, and on
               // in the order written: read from the savings accounts
               // first, the partner's loans were scanned once per account.
               // Each prospect by its key too.
               "FROM {s}.view_report_lanto r STRAIGHT_JOIN {s}.kredit k ON k.no_rekening = r.no_rekening "
               "LEFT JOIN {s}.nasabah n ON n.nasabah_id = k.nasabah_id JOIN {s}.tabung tb ON tb.no_rekening = k.norek_tabungan "
               "JOIN {s}.tab_integrasi ti ON ti.kode_integrasi = tb.kode_integrasi JOIN {s}.kre_integrasi i ON "
               "i.kode_integrasi = k.kode_integrasi WHERE k.verifikasi = '1' AND IFNULL(k.status, 0) = 0 AND k.tgl_realisasi = %1 "
               "AND k.kode_produk = '71' AND k.kode_kantor IN (SELECT kode_kantor FROM {s}.app_kode_kantor WHERE kode_cabang = %2) "
               "AND NOT EXISTS (SELECT 1 FROM {s}.kretrans t WHERE t.no_rekening = k.no_rekening AND t.my_kode_trans = '100') "
               "AND EXISTS (SELECT 1 FROM {se}.prospek p FORCE INDEX (PRIMARY) WHERE p.id = r.prospek_id AND p.status = 6)")
               .arg(date, QuotedStr(run.kode_cabang)));
    // The run's loans, savings accounts and prospects locked, the prospects
    // only while still booked and not disbursed.
    out << s(QStringLiteral("SELECT COUNT(*) FROM {s}.kredit k JOIN {s}.lanto_w w ON w.no_rekening = k.no_rekening FOR UPDATE"));
    // The count is there only to have a small result; the purpose is the lock, which the join
    // takes on the matching rows until the commit. The balances written at the end are computed
    // from rows that nobody else can then add to through these locked accounts.
    out << s(QStringLiteral("SELECT COUNT(*) FROM {s}.tabung k JOIN {s}.lanto_w w ON w.norek_tabungan = k.no_rekening FOR UPDATE"));
    out << s(QStringLiteral("SELECT COUNT(*) FROM {se}.prospek p JOIN {s}.lanto_w w ON w.prospek_id = p.id WHERE p.status = 6 FOR UPDATE"));
    QStringList potongan, rekTab;
    // Gives the eleven column names potongan2 to potongan12. The insert below fills them with as
    // many zeros, taken from the size of this list, so names and values stay in step when the
    // range changes.
    for (int i = 2; i <= 12; ++i)
        potongan << QStringLiteral("potongan%1").arg(i);
    // The identifier comes from the work table rather than being drawn here, because the job,
    // deferral, journal, insurance, savings and placement rows all store it as their source. Nine
    // values in one arg() call are put in together, so text inside one of them is not searched for
    // the markers of the others.
    out << s(QStringLiteral(
                 "INSERT INTO {s}.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, pokok, provisi, materai, premi, "
                 "notariel, adm_lainnya, tabungan, keterangan, verifikasi, userid, kode_trans, tob, kode_perk_ob, no_rekening_tabungan, "
                 "kode_kantor, posted_to_gl, rek_tab_premi, rek_tab_notariel, potongan1, %1, biaya_transaksi, rek_tab_potongan1, "
                 "rek_tab_potongan2, rek_tab_potongan3, rek_tab_potongan4, jam, ip_add) SELECT w.kretrans_id, %2, w.no_rekening, "
                 "'100', %3, w.jml_pinjaman, w.provisi, w.materai, w.premi, w.notariel, w.adm_lainnya, w.tabungan, %4, '1', %5, "
                 "'110', %6, '', w.norek_tabungan, %7, '1', '', '', w.potongan1, %8, w.biaya_transaksi, '', '', '', '', "
                 "{s}.get_jam(), %9 FROM {s}.lanto_w w")
                 .arg(potongan.join(QStringLiteral(", ")), date, receipt, loanText, user, QuotedStr(run.tob), office,
                      QStringList(potongan.size(), QStringLiteral("0")).join(QStringLiteral(", ")), ip));
    // One job per loan, its text ending in ', <identifier>)'. The job row entry in kinds() cuts
    // the identifier out by the last comma and space and the closing bracket, so this form must be
    // kept.
    out << s(QStringLiteral("INSERT INTO {s}.sys_jobtodo (modul, job_todo, created) SELECT 'KRR', CONCAT('CALL {s}.sp_posting_pyad_restruktur"
                            "(\"KRR\", ', w.kretrans_id, ')'), NOW() FROM {s}.lanto_w w"));
    // Each fee is written twice, as the amount to defer and as the balance still open, with
    // nothing amortised yet: loan 1 gets 30,000 and 30,000 for provisi, 20,000 and 20,000 for
    // adm_lainnya, 5,000 and 5,000 for biaya.
    out << s(QStringLiteral("INSERT INTO {s}.kre_accru_kyd (tgl_trans, jkw, tgl_jt, no_rekening, my_kode_trans, provisi, provisi_saldo, "
                            "adm_lainnya, adm_saldo, adm_lainnya1, adm1_saldo, biaya, biaya_saldo, provisi_amr, adm_amr, adm1_amr, biaya_amr, "
                            "trans_id_source, trans_id_hapus, userid, keterangan, TRANSFER, kode_kantor) SELECT %1, w.jml_angsuran, "
                            "w.tgl_jatuh_tempo, w.no_rekening, '100', w.provisi, w.provisi, w.adm_lainnya, w.adm_lainnya, 0, 0, "
                            "w.biaya_transaksi, w.biaya_transaksi, 0, 0, 0, 0, w.kretrans_id, w.kretrans_id, %2, %3, 0, %4 "
                            "FROM {s}.lanto_w w")
                 .arg(date, user, loanText, office));
    // The journals: the disbursement (1), the settlement (2) and the
    // transfer (3) paid from the placement.
    out << s(QStringLiteral("CREATE TEMPORARY TABLE {s}.lanto_m (trans_id BIGINT PRIMARY KEY, no_rekening VARCHAR(30), jenis INT)"));
    // The join has no condition, so each loan meets the numbers 1 to 3 and the WHERE clause keeps
    // those it needs. With a settlement and a transfer on each prepared loan, 1,000 loans give
    // 3,000 journals; a loan with neither would keep only number 1.
    out << s(QStringLiteral("INSERT INTO {s}.lanto_m SELECT {s}.get_next_id(), w.no_rekening, j.seq FROM {s}.lanto_w w JOIN seq_1_to_3 j "
                            "WHERE j.seq = 1 OR (j.seq = 2 AND w.pelunasan_lanto > 0) OR (j.seq = 3 AND w.transfer_debitur > 0)"));
    // jenis selects the journal's text. These texts also tell a loan's three journals apart when
    // the journal lines are compared, so they must differ from each other.
    out << s(QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                            "trans_id_source, userid, kode_kantor, cost_center, waktu) SELECT m.trans_id, 'KRE', %1, %2, CASE m.jenis "
                            "WHEN 1 THEN %3 WHEN 2 THEN %4 ELSE %5 END, 'KRE', w.kretrans_id, %6, IF(m.jenis = 1, %7, %8), %8, NOW() "
                            "FROM {s}.lanto_m m JOIN {s}.lanto_w w ON w.no_rekening = m.no_rekening")
                 .arg(receipt, date, loanText, deduction("Pelunasan Debitur, Pencairan Kredit No Rek: "),
                      deduction("Transfer Debitur, Pencairan Kredit No Rek: "), user, office, QuotedStr(run.kode_kantor)));
    // Each journal's lines by their place in it; a line without an amount
    // (or without its account, for the transaction cost) is not written.
    const QString transit = QuotedStr(run.transit);
    const QString aba = QuotedStr(run.aba_kode_perk);
    // A user variable belongs to the connection and outlives the transaction. It is set only
    // around the insert of the lines and the update of the chart, which adds the lines' totals
    // itself.
    out << s(QStringLiteral("SET @zentara_saldo_per_set = 1"));
    // The CASE lists for account, debit and credit and the one in WHERE describe the same fifteen
    // places, so a change to one place has to be made in each of them. For loan 1 the disbursement
    // debits 3,500,000 + 750,000 + 5,000 = 4,255,000; its credits are 3,500,000, deductions of
    // 150,000, the cost of 5,000 and 600,000 to the transit account, again 4,255,000. Places 14
    // and 15 move the settlement or the transfer from transit to the placement, so a prepared loan
    // gets 13 + 2 + 2 = 17 lines.
    out << s(QStringLiteral(
                 "INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT {s}.get_next_id(), m.trans_id, "
                 "CASE l.seq WHEN 1 THEN %1 WHEN 2 THEN w.hutang WHEN 3 THEN w.hutang WHEN 4 THEN w.hutang WHEN 5 THEN "
                 "w.kode_perk_provisi WHEN 6 THEN w.kode_perk_adm_lainnya WHEN 7 THEN w.kode_perk_notariel WHEN 8 THEN "
                 "w.kode_perk_materai WHEN 9 THEN w.kode_perk_biaya_trans_accru WHEN 10 THEN w.kode_perk_titipan_biaya_trans "
                 "WHEN 11 THEN w.kode_perk_potongan1 WHEN 15 THEN %3 ELSE %2 END, "
                 "CASE l.seq WHEN 1 THEN w.jml_pinjaman WHEN 3 THEN w.t_total WHEN 9 THEN w.biaya_transaksi WHEN 14 THEN "
                 "IF(m.jenis = 2, w.pelunasan_lanto, w.transfer_debitur) ELSE 0 END, "
                 "CASE l.seq WHEN 2 THEN w.jml_pinjaman WHEN 4 THEN w.tabungan WHEN 5 THEN w.provisi WHEN 6 THEN w.adm_lainnya "
                 "WHEN 7 THEN w.notariel WHEN 8 THEN w.materai WHEN 10 THEN w.biaya_transaksi WHEN 11 THEN w.potongan1 WHEN 12 THEN "
                 "w.pelunasan_lanto WHEN 13 THEN w.transfer_debitur WHEN 15 THEN IF(m.jenis = 2, w.pelunasan_lanto, "
                 "w.transfer_debitur) ELSE 0 END "
                 "FROM {s}.lanto_m m JOIN {s}.lanto_w w ON w.no_rekening = m.no_rekening JOIN seq_1_to_15 l ON "
                 "IF(m.jenis = 1, l.seq <= 13, l.seq >= 14) "
                 "WHERE CASE l.seq WHEN 3 THEN w.t_total > 0 WHEN 4 THEN w.tabungan > 0 AND w.t_total > 0 "
                 "WHEN 5 THEN w.provisi > 0 AND w.t_total > 0 WHEN 6 THEN w.adm_lainnya > 0 AND w.t_total > 0 "
                 "WHEN 7 THEN w.notariel > 0 AND w.t_total > 0 WHEN 8 THEN w.materai > 0 AND w.t_total > 0 "
                 "WHEN 9 THEN w.biaya_transaksi > 0 AND w.t_total > 0 AND IFNULL(w.kode_perk_biaya_trans_accru, '') <> '' "
                 "WHEN 10 THEN w.biaya_transaksi > 0 AND w.t_total > 0 AND IFNULL(w.kode_perk_titipan_biaya_trans, '') <> '' "
                 "WHEN 11 THEN w.potongan1 > 0 AND w.t_total > 0 WHEN 12 THEN w.pelunasan_lanto > 0 "
                 "WHEN 13 THEN w.transfer_debitur > 0 ELSE 1 END")
                 .arg(QuotedStr(run.no_rek_coa_d), transit, aba));
    // The lines are summed per account first, because a joined UPDATE changes a matching row once,
    // however many rows it is joined to. The sign follows d_or_k: the savings account 2010101 is a
    // 'K' account, and loan 1 raises its balance by 3,525,000 credit less 750,000 debit, which is
    // 2,775,000.
    out << s(QStringLiteral("UPDATE {s}.perkiraan p JOIN (SELECT d.kode_perk, SUM(d.debet) AS debet, SUM(d.kredit) AS kredit FROM "
                            "{s}.transaksi_detail d JOIN {s}.lanto_m m ON m.trans_id = d.master_id GROUP BY d.kode_perk) x ON "
                            "x.kode_perk = p.kode_perk SET p.saldo_akhir = p.saldo_awal + IF(p.d_or_k = 'D', p.saldo_debet + x.debet - "
                            "p.saldo_kredit - x.kredit, p.saldo_kredit + x.kredit - p.saldo_debet - x.debet), p.saldo_debet = "
                            "p.saldo_debet + x.debet, p.saldo_kredit = p.saldo_kredit + x.kredit"));
    out << s(QStringLiteral("SET @zentara_saldo_per_set = NULL"));
    // The column names mislead here: notariel holds the amount written as 'JIWA' and materai the
    // one written as 'JAMINAN', while the notary's fee is in potongan1 and gets no row. Loan 1
    // gives rows of 15,000 and 10,000; an amount of zero gives none.
    out << s(QStringLiteral("INSERT INTO {s}.asstrans (kreass_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, kuitansi, pokok, "
                            "keterangan, userid, kode_kantor, trans_id_source, jenis, kode_perk_ass) SELECT {s}.get_next_id(), %1, "
                            "w.no_rekening, 100, '110', %2, IF(j.seq = 1, w.notariel, w.materai), %3, %4, %5, w.kretrans_id, "
                            "IF(j.seq = 1, 'JIWA', 'JAMINAN'), IF(j.seq = 1, w.kode_perk_notariel, w.kode_perk_materai) FROM "
                            "{s}.lanto_w w JOIN seq_1_to_2 j WHERE IF(j.seq = 1, w.notariel, w.materai) > 0")
                 .arg(date, receipt, loanText, user, office));
    // The borrower's savings: the credit of the loan (1), the compulsory
    // savings in and out (2, 3), each deduction (4 .. 8), the settlement
    // and the transfer (9, 10).
    out << s(QStringLiteral(
                 "INSERT INTO {s}.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, adm, kuitansi, tob, "
                 "verifikasi, userid, keterangan, sandi_trans, kode_perk_ob, no_rekening_vs, kode_kantor, adm_penutupan, jam, ip_add, "
                 "no_bss, kode_kolektor, modul_id_source, trans_id_source) SELECT {s}.get_next_id(), IF(l.seq IN (2, 3, 4, 5, 6, 7), "
                 "%1, %2), w.norek_tabungan, IF(l.seq <= 2, '100', '200'), CASE l.seq WHEN 1 THEN '110' WHEN 2 THEN '111' ELSE "
                 "'210' END, CASE l.seq WHEN 1 THEN w.jml_pinjaman WHEN 2 THEN w.tabungan WHEN 3 THEN w.tabungan WHEN 4 THEN "
                 "w.provisi WHEN 5 THEN w.adm_lainnya WHEN 6 THEN w.notariel WHEN 7 THEN w.materai WHEN 8 THEN w.potongan1 WHEN 9 "
                 "THEN w.pelunasan_lanto ELSE w.transfer_debitur END, 0, %3, 'O', 1, %4, CASE l.seq WHEN 1 THEN CONCAT(%5, "
                 "w.nama_nasabah) WHEN 2 THEN %6 WHEN 3 THEN %6 WHEN 4 THEN %7 WHEN 5 THEN %8 WHEN 6 THEN %9 WHEN 7 THEN %10 WHEN 8 "
                 "THEN %11 WHEN 9 THEN %12 ELSE %13 END, IFNULL(c.sandi_trans_default, ''), '', '', %14, 0, {s}.get_jam(), %15, '', "
                 "'', 'KRE', w.kretrans_id FROM {s}.lanto_w w JOIN seq_1_to_10 l LEFT JOIN {s}.tab_kode_trans c ON c.kode_trans = "
                 "CASE l.seq WHEN 1 THEN '110' WHEN 2 THEN '111' ELSE '210' END WHERE CASE l.seq WHEN 1 THEN w.jml_pinjaman WHEN 2 "
                 "THEN w.tabungan WHEN 3 THEN w.tabungan WHEN 4 THEN w.provisi WHEN 5 THEN w.adm_lainnya WHEN 6 THEN w.notariel WHEN "
                 "7 THEN w.materai WHEN 8 THEN w.potongan1 WHEN 9 THEN w.pelunasan_lanto ELSE w.transfer_debitur END > 0 "
                 "AND (l.seq IN (1, 9, 10) OR w.t_total > 0)")
                 .arg(SqlDate(run.businessDate), date, receipt, user,
                      QuotedStr(run.kode_trans + QStringLiteral(" - ") + run.deskripsi_trans + QStringLiteral(" a.n. : ")),
                      deduction("Tab. Wajib Pencairan Kredit No Rek: "), deduction("Provisi Pencairan Kredit No Rek: "),
                      deduction("Adm Pencairan Kredit No Rek: "), deduction("Ass.Jiwa Pencairan Kredit No Rek: "))
                 .arg(deduction("Ass.Kebakaran Pencairan Kredit No Rek: "), deduction("Notaris Pencairan Kredit No Rek: "),
                      deduction("Pelunasan Debitur, Pencairan Kredit No Rek: "), deduction("Transfer Debitur, Pencairan Kredit No Rek: "),
                      office, ip));
    // The settlement and the transfer each become a withdrawal ('200') from the placement, for
    // loan 1 500,000 and 100,000. These rows must be in place before the next statement, which
    // computes the placement's balance from them.
    out << s(QStringLiteral("INSERT INTO {s}.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, tob, giro_pokok, adm, "
                            "keterangan, verifikasi, userid, kode_trans, kode_perk_ob, kode_kantor, jam, ip_add, no_rekening_vs, "
                            "bunga_trans, pajak_trans, adm_trans, bunga_pad, modul_id_source, trans_id_source) SELECT {s}.get_next_id(), "
                            "%1, %2, '200', %3, 'O', IF(j.seq = 1, w.pelunasan_lanto, w.transfer_debitur), 0, IF(j.seq = 1, %4, %5), '1', "
                            "%6, '202', %7, %8, {s}.get_jam(), %9, '', 0, 0, 0, 0, 'KRE', w.kretrans_id FROM {s}.lanto_w w JOIN "
                            "seq_1_to_2 j WHERE IF(j.seq = 1, w.pelunasan_lanto, w.transfer_debitur) > 0")
                 .arg(SqlDate(run.tgl_transfer), QuotedStr(run.aba_rekening), receipt,
                      deduction("Pelunasan Debitur, Pencairan Kredit No Rek: "), deduction("Transfer Debitur, Pencairan Kredit No Rek: "),
                      user, transit, QuotedStr(run.kode_kantor), ip));
    // The placement's balance from its rows.
    out << s(QStringLiteral("UPDATE {s}.aba a SET a.saldo_akhir_pokok = (SELECT COALESCE(SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 1 "
                            "THEN 1 WHEN 2 THEN -1 ELSE 0 END * CASE WHEN TRIM(a.jenis) = '10' THEN t.giro_pokok WHEN TRIM(a.jenis) IN "
                            "('20', '25') THEN t.tab_pokok WHEN TRIM(a.jenis) IN ('30', '35') THEN t.dep_pokok ELSE 0 END), 0) FROM "
                            "{s}.abatrans t WHERE t.no_rekening = a.no_rekening), a.status = 1 WHERE a.no_rekening = %1")
                 .arg(QuotedStr(run.aba_rekening)));
    // Joins by the identifier alone: that the prospect stood at 6 was tested when the work table
    // was filled and again when the prospects were locked.
    out << s(QStringLiteral("UPDATE {se}.prospek p JOIN {s}.lanto_w w ON w.prospek_id = p.id SET p.tgl_jatuh_tempo = w.tgl_jatuh_tempo, "
                            "p.tgl_realisasi = %1, p.pelunasan_debitur = w.pelunasan_lanto, p.transfer_debitur = w.transfer_debitur, "
                            "p.status = 5")
                 .arg(date));
    // The balances from the rows.
    out << s(QStringLiteral(
        "UPDATE {s}.kredit k JOIN (SELECT t.no_rekening, SUM(CASE WHEN t.my_kode_trans LIKE '1%' THEN t.pokok WHEN t.my_kode_trans "
        "LIKE '3%' THEN -t.pokok ELSE 0 END) AS pokok, SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 8 THEN t.pokok WHEN 9 THEN "
        "-t.pokok ELSE 0 END) AS debius, SUM(IF(FLOOR(t.my_kode_trans / 100) = 7, t.pokok * CASE WHEN t.kode_trans = '385' THEN 1 "
        "WHEN t.kode_trans IN ('700', '710', '711') THEN -1 ELSE 0 END, 0)) AS ayda_pokok, SUM(IF(FLOOR(t.my_kode_trans / 100) = "
        "7, t.bunga * CASE WHEN t.kode_trans = '385' THEN 1 WHEN t.kode_trans IN ('700', '710', '711') THEN -1 ELSE 0 END, 0)) "
        "AS ayda_bunga FROM {s}.lanto_w w JOIN {s}.kretrans t ON t.no_rekening = w.no_rekening GROUP BY t.no_rekening) x ON "
        "x.no_rekening = k.no_rekening SET k.saldo_akhir = x.pokok, k.saldo_akhir_debius = x.debius, k.saldo_akhir_ayda_pokok = "
        "x.ayda_pokok, k.saldo_akhir_ayda_bunga = x.ayda_bunga"));
    // The balance is computed anew from the account's savings rows, so it has to follow their
    // insert. Loan 1 leaves 3,525,000 in and 750,000 out, 2,775,000, the same amount its journal
    // adds to account 2010101. It relies on each loan having its own savings account, as prepare
    // sets them up: two loans on one account would join its rows twice.
    out << s(QStringLiteral("UPDATE {s}.tabung b JOIN (SELECT t.no_rekening, SUM(CASE t.my_kode_trans WHEN '100' THEN t.pokok WHEN '200' "
                            "THEN -t.pokok ELSE 0 END) AS saldo FROM {s}.lanto_w w JOIN {s}.tabtrans t ON t.no_rekening = "
                            "w.norek_tabungan GROUP BY t.no_rekening) x ON x.no_rekening = b.no_rekening SET b.saldo_akhir = x.saldo"));
    // The temporary tables would otherwise last as long as the connection, and the next round
    // could not create them under the same names. Dropping them with TEMPORARY leaves the
    // transaction open for the commit that follows.
    out << s(QStringLiteral("DROP TEMPORARY TABLE {s}.lanto_m"));
    out << s(QStringLiteral("DROP TEMPORARY TABLE {s}.lanto_w"));
    return out;
}

// ok starts as false and is set only by the commit's result, so a pass that stops early reports
// failure without further steps.
struct FloorFigures {
    bool ok = false;
    double seconds = 0;
    qint64 trips = 0;
};

// Runs the floor's statements in order within one transaction: the first one that fails rolls the
// pass back, and the caller sees it through ok.
FloorFigures setBased()
{
    FloorFigures f;
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    c.monitor = [&f](const QString&) { ++f.trips; };
    f.seconds = SecondsOf([&] {
        // The settings are read and the SQL is built inside the timed part, as the run's own
        // settings are, but before the transaction starts.
        const QStringList statements = floorStatements(runOfTheDay());
        c.startTransaction();
        for (const QString& sql : statements)
            if (!RunBenchSql(sql)) {
                // Leaves the lambda only, not the function, so the monitor is still removed below
                // and f is returned with ok at false.
                c.rollback();
                return;
            }
        f.ok = c.commit();
    });
    // The monitor refers to the local f and must not remain on the connection after the return.
    c.monitor = nullptr;
    return f;
}

// ---- What a pass leaves

using Kind = BenchRowKind;

// Each entry names a table, how its rows reach their loan, which rows count, the columns left out
// because they differ from pass to pass, and an expression that stands in for them. Without that
// expression, rows attached to the wrong loan would still compare as equal. A column newly filled
// with a drawn identifier or a clock time must join the left-out ones, or the passes never match.
const std::vector<Kind>& kinds()
{
    // Built once and kept, so the returned reference stays valid. For a job text ending in ',
    // 123)', the part after the last comma and space is '123)', which cut at the bracket gives 123
    // to find the loan by; replacing 123 with '#' then makes the texts of both passes equal. A fee
    // deferral compares whether its two identifiers agree, since their values cannot be compared.
    // Journal lines add the journal's text, because a loan has three journals.
    static const std::vector<Kind> k{
        {"loan transactions", "{s}", "kretrans", "", "x.my_kode_trans = '100'", {"kretrans_id", "jam"}, "''"},
        {"job rows", "{s}", "sys_jobtodo",
         "LEFT JOIN {s}.kretrans t ON t.kretrans_id = SUBSTRING_INDEX(SUBSTRING_INDEX(x.job_todo, ', ', -1), ')', 1)", "1",
         {"job_todo", "created"}, "CONCAT(REPLACE(x.job_todo, t.kretrans_id, '#'), t.no_rekening)"},
        {"fee deferrals", "{s}", "kre_accru_kyd", "LEFT JOIN {s}.kretrans t ON t.kretrans_id = x.trans_id_source", "1",
         {"trans_id_source", "trans_id_hapus"}, "CONCAT(t.no_rekening, x.trans_id_source = x.trans_id_hapus)"},
        {"journals", "{s}", "transaksi_master", "LEFT JOIN {s}.kretrans t ON t.kretrans_id = x.trans_id_source", "1",
         {"trans_id", "trans_id_source", "waktu"}, "t.no_rekening"},
        {"journal lines", "{s}", "transaksi_detail",
         "LEFT JOIN {s}.transaksi_master m ON m.trans_id = x.master_id LEFT JOIN {s}.kretrans t ON t.kretrans_id = "
         "m.trans_id_source",
         "1", {"trans_id", "master_id"}, "CONCAT(t.no_rekening, m.uraian)"},
        {"insurance rows", "{s}", "asstrans", "LEFT JOIN {s}.kretrans t ON t.kretrans_id = x.trans_id_source", "1",
         {"kreass_id", "trans_id_source"}, "t.no_rekening"},
        {"savings rows", "{s}", "tabtrans", "LEFT JOIN {s}.kretrans t ON t.kretrans_id = x.trans_id_source", "1",
         {"tabtrans_id", "jam", "trans_id_source"}, "t.no_rekening"},
        {"placement rows", "{s}", "abatrans", "LEFT JOIN {s}.kretrans t ON t.kretrans_id = x.trans_id_source", "1",
         {"abatrans_id", "jam", "trans_id_source"}, "t.no_rekening"},
        {"staged partner rows", "{se}", "tabtrans", "LEFT JOIN {s}.kretrans t ON t.kretrans_id = x.TRANS_ID_SOURCE", "1",
         {"TRANS_ID_SOURCE"}, "t.no_rekening"},
        {"prospects", "{se}", "prospek", "", "1", {}, "''"},
        {"placements", "{s}", "aba", "", "1", {}, "''"},
        {"loans", "{s}", "kredit", "", "1", {}, "''"},
        {"savings accounts", "{s}", "tabung", "", "1", {}, "''"},
        {"chart totals", "{s}", "perkiraan", "", "1", {}, "''"},
    };
    return k;
}

// The run and its floor `g_rounds` times each from the same loans: min and
// median of each, side by side, and whether every round left the same rows.
void measure()
{
    // Both are overwritten in each round, so the round trips and times per loan printed below come
    // from the last round, while PrintAgainstFloor gets the times collected over the rounds.
    RunFigures run;
    FloorFigures floor;
    // The run counts as successful only when it saved as many loans as were prepared: a loan left
    // out would make it look faster than the floor, which writes them all in one go.
    const RoundsAgainstFloor r = RunRoundsAgainstFloor(
        g_rounds, kinds(), s, reset, [&] { run = throughTheRun(); return run.saved == g_loans; },
        [&] { floor = setBased(); return floor.ok; });
    // Without a complete set of rounds there is nothing to compare, so no figures are printed.
    if (!r.ok)
        return;
    // A list without loans gives 0 here, so the figures per loan print as 0 instead of dividing by
    // zero.
    const double perLoan = run.listed > 0 ? 1.0 / run.listed : 0;
    const qint64 trips = run.listTrips + run.readTrips + run.saveTrips;
    std::printf("%d ticked LANTO loans (last round): %d disbursed, %lld round trips (%.2f a loan), %lld server statements (%.1f a "
                "loan) | floor %lld round trips, %lld server statements\n",
                run.listed, run.saved, static_cast<long long>(trips), double(trips) * perLoan,
                static_cast<long long>(r.oursStatements), double(r.oursStatements) * perLoan, static_cast<long long>(floor.trips),
                static_cast<long long>(r.floorStatements));
    // The times are kept in seconds and printed in milliseconds: 20 seconds of saving over 10,000
    // loans, for example, print as 2.000 ms a loan. The list and settings are shown as a total
    // because they are read once, whatever the number of loans.
    std::printf("  a loan: batch look-ups, checks and scripts %.3f ms (%.3f round trips), save %.3f ms (%.2f); list and run "
                "settings once %.1f ms (%lld)\n",
                run.readSeconds * 1000 * perLoan, double(run.readTrips) * perLoan, run.saveSeconds * 1000 * perLoan,
                double(run.saveTrips) * perLoan, run.listSeconds * 1000.0, static_cast<long long>(run.listTrips));
    // The text behind qPrintable is a temporary that lives until the end of this call, so the
    // pointer must not be kept beyond it.
    PrintAgainstFloor(qPrintable(QStringLiteral("shop-owner disbursement, %1 loans").arg(g_loans)), "s", r.ours, r.floor);
}

}  // namespace

// prepare and measure take no arguments and read g_loans and g_rounds themselves, which is why the
// counts are globals and are handed over here together with the two functions.
int main(int argc, char** argv)
{
    return bench::RunDisbursementBenchmark(argc, argv, g_loans, g_rounds, prepare, measure, kSchema);
}
