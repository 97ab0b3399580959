// The loan-application partner's collective disbursement as "Ok, Proses"
// runs it once the authorisation has passed: the list of the run read
// once, then a thousand loans at a time their look-ups (one statement for
// the savings branch and liability, the application's market split and the
// developer accounts' holders; the integration accounts once per code),
// the accounts' check and the identifiers drawn, each in one round trip;
// then each loan's one transaction in one round trip (the loan's guard, the
// loan transaction with its fees, the job and fee-deferral rows, the
// disbursement journal with its fee lines, the insurance rows, the credit
// of the borrower's savings, the market split's transfer pairs each with
// its "TAB" job, the fee withdrawals and the balances). Every tenth loan's
// application names no market: its proceeds stay in the savings.
//
// Against it the set-based floor: the same rows, journal lines and jobs
// written by one statement per kind of row over the whole run, in one
// transaction. Both start from the same loans; what each leaves
// (identifiers and clock times aside, each row tied to its loan) is
// compared table by table. Prints both times, the round trips the client
// sends, the statements the server takes, where the run's time goes per
// loan, and whether both left the same rows.
//
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. At 10,000 and 100,000 loans, three rounds each
// (BENCH_ROUNDS); other counts: bench_NukoDisbursement N ...
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "partner/NukoDisbursement.h"
#include "platform/db/SqlQuery.h"

#include "bench/BenchDb.h"
#include "bench/DisbursementBenchRun.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

// The schema opened for the benchmark. The statements below don't use this name directly: s() puts
// DbName in their place, so DbName has to point at this schema while they run.
const QString kSchema = QStringLiteral("zbench_nuko");
// The same day is written as '2024-03-15' in the loans prepare() inserts. Both the list and the
// floor select loans by tgl_realisasi equal to this date, so changing one without the other leaves
// nothing to disburse.
const QDate kDate(2024, 3, 15);
const QString kReceipt = QStringLiteral("NUKO-BENCH");
const QString kIp = QStringLiteral("127.0.0.1");
// Read by prepare() for the number of rows to generate and by measure() as the number of loans the
// run must save. It has to keep its value between the two, or every pass counts as incomplete.
int g_loans = 1000;
int g_rounds = 3;

// Fills in the schema names: {s} becomes DbName and {lo} the loan-origination schema. The
// replacement is plain text over the whole statement, and it runs after arg() has put the values
// in, so a value containing either marker would be changed too.
QString s(QString sql) { return sql.replace(QStringLiteral("{s}"), DbName).replace(QStringLiteral("{lo}"), DbLoanOrigination); }

// The chart's accounts of the postings, the loan and savings integration,
// the market with the developer's active (70 %) and escrow (30 %) accounts,
// and `g_loans` verified loans of the partner due today, each paying into
// its borrower's own savings account at the head office with every fee,
// another deduction and a transaction cost.
bool prepare()
{
    if (!OpenBenchSchema(kSchema, true))
        return false;
    // runOfTheDay() reads these three globals for the user, the office and the business date, and
    // both the run and the floor start from it. They must be set before the first round, since
    // otherwise the rows would carry other users, offices or dates.
    LoginUserId = QStringLiteral("701");
    LoginKodeKantor = QStringLiteral("001");
    SystemDate = kDate;
    // Messages go to stderr and are answered with false, so text raised during a pass shows up
    // beside the figures instead of asking somebody for an answer.
    messageHooks().showMsg = [](int, const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return false;
    };
    const QString n = QString::number(g_loans);
    // The chain stops at the first failing statement. Sequence number 7 becomes loan 001.L000007
    // of customer 001.N000007, paying into 001.T000007, with application APP7 and 10,000,000 + (7
    // mod 5) * 500,000 = 11,000,000. LPAD cuts longer numbers to six digits, so the keys stay
    // distinct up to 999,999 loans. Multiples of ten name the market TANPA, which has no row in
    // kre_kode_group9. The two bench_ copies come last because they must hold the finished rows.
    return RunBenchSql(s(QStringLiteral(
               "INSERT INTO {s}.perkiraan (kode_perk, nama_perk, g_or_d, d_or_k) VALUES ('1030101', 'KREDIT', 'D', 'D'), "
               "('2010101', 'TABUNGAN', 'D', 'K'), ('4010101', 'PROVISI KREDIT', 'D', 'K'), ('4010102', 'ADM KREDIT', 'D', 'K'), "
               "('2040101', 'TITIPAN ASURANSI JIWA', 'D', 'K'), ('2040102', 'TITIPAN ASURANSI KEBAKARAN', 'D', 'K'), "
               "('1050101', 'BIAYA TRANSAKSI DITANGGUHKAN', 'D', 'D'), ('2040104', 'TITIPAN BIAYA TRANSAKSI', 'D', 'K')")))
        && RunBenchSql(s(QStringLiteral(
               "INSERT INTO {s}.kre_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kredit, kode_perk_provisi, "
               "kode_perk_adm_lainnya, kode_perk_notariel, kode_perk_materai, kode_perk_biaya_trans_accru, "
               "kode_perk_titipan_biaya_trans) VALUES ('07', 'KREDIT NUKO', '1030101', '4010101', '4010102', '2040101', '2040102', "
               "'1050101', '2040104')")))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {s}.tab_integrasi (kode_integrasi, kode_perk_hutang_pokok) VALUES ('01', '2010101')")))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {s}.kre_produk (kode_produk, deskripsi_produk, flg_aktif) VALUES ('56', 'KREDIT NUKO', 1)")))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {s}.nasabah (nasabah_id, nama_nasabah, alamat, verifikasi, kode_kantor) SELECT "
                                        "CONCAT('001.N', LPAD(seq, 6, '0')), CONCAT('PEDAGANG ', LPAD(seq, 6, '0')), 'JL. PASAR', '1', '001' "
                                        "FROM seq_1_to_%1 UNION ALL SELECT '001.DEV', 'PT PASAR RAYA', 'JL. RAYA', '1', '001'")
                             .arg(n)))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {s}.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, "
                                        "verifikasi, tgl_register) SELECT CONCAT('001.T', LPAD(seq, 6, '0')), CONCAT('001.N', LPAD(seq, 6, "
                                        "'0')), '001', '01', '01', 1, 1, '2024-01-02' FROM seq_1_to_%1 UNION ALL SELECT CONCAT('001.D0000', "
                                        "seq), '001.DEV', '001', '01', '01', 1, 1, '2024-01-02' FROM seq_1_to_2")
                             .arg(n)))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {s}.kre_kode_group9 (kode_group9, deskripsi_group9, no_rekening_aktif, "
                                        "porsi_no_rekening_aktif, no_rekening_escrows, porsi_no_rekening_escrows) VALUES ('PSR1', "
                                        "'PASAR RAYA', '001.D00001', 70, '001.D00002', 30)")))
        && RunBenchSql(s(QStringLiteral("INSERT INTO {lo}.aplikasi (aplikasi_id, passcode, pasar_id) SELECT CONCAT('A', seq), "
                                        "CONCAT('APP', seq), IF(MOD(seq, 10) = 0, 'TANPA', 'PSR1') FROM seq_1_to_%1")
                             .arg(n)))
        && RunBenchSql(s(QStringLiteral(
                               "INSERT INTO {s}.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, type_kredit, "
                               "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, status, verifikasi, norek_tabungan, "
                               "provisi, adm_lainnya, notariel, materai, potongan12, biaya_transaksi, satuan_waktu_angsuran, saldo_akhir, "
                               "application_id) SELECT CONCAT('001.L', LPAD(seq, 6, '0')), CONCAT('001.N', LPAD(seq, 6, '0')), '001', "
                               "'56', '07', '700', '2024-03-15', '2025-03-15', 10000000 + MOD(seq, 5) * 500000, 12, 18, 0, 1, "
                               "CONCAT('001.T', LPAD(seq, 6, '0')), 100000, 50000, 15000, 25000, 20000, 5000, 'B', 0, CONCAT('APP', seq) "
                               "FROM seq_1_to_%1")
                             .arg(n)))
        // The state both passes start from.
        && RunBenchSql(s(QStringLiteral("CREATE TABLE {s}.bench_kredit AS SELECT * FROM {s}.kredit")))
        && RunBenchSql(s(QStringLiteral("CREATE TABLE {s}.bench_tabung AS SELECT * FROM {s}.tabung")));
}

// Both passes undone: the loans, savings accounts and chart as prepared, no
// rows of a disbursement.
bool reset()
{
    // The loans and savings accounts are reloaded last, so whatever clearing the transaction rows
    // did to them is overwritten. The chart returns to its opening balance with no movement.
    // SELECT * works because the copies were created from the same tables with the same column
    // order. TRUNCATE commits implicitly, so these steps can't be wrapped in one transaction, and
    // a failure in the middle leaves the tables partly reset.
    for (const char* sql :
         {"DELETE FROM {s}.kretrans", "DELETE FROM {s}.sys_jobtodo", "DELETE FROM {s}.kre_accru_kyd", "TRUNCATE {s}.transaksi_detail",
          "TRUNCATE {s}.transaksi_master", "DELETE FROM {s}.asstrans", "DELETE FROM {s}.tabtrans",
          "UPDATE {s}.perkiraan SET saldo_debet = 0, saldo_kredit = 0, saldo_akhir = saldo_awal", "DELETE FROM {s}.kredit",
          "INSERT INTO {s}.kredit SELECT * FROM {s}.bench_kredit", "DELETE FROM {s}.tabung",
          "INSERT INTO {s}.tabung SELECT * FROM {s}.bench_tabung"})
        if (!RunBenchSql(s(QString::fromLatin1(sql))))
            return false;
    return true;
}

// ---- The run

// What the screen fixes for the run before its first loan (the kind, the
// codes and date shown, the settings), read the way it reads them.
partner::NukoRun runOfTheDay()
{
    partner::NukoRun run;
    run.verified = true;  // KRE_VERIFIKASI_TRANSAKSI_REALISASI "OTOMATIS"
    run.kode_cabang_pusat =
        GetSQLValue(QStringLiteral("SELECT kode_cabang AS hasil FROM %1.app_kode_kantor WHERE sandi_cabang='001'").arg(DbName));
    run.kode_trans = QStringLiteral("110");
    run.deskripsi_trans =
        GetSQLValue(QStringLiteral("SELECT deskripsi_trans AS hasil FROM %1.kre_kode_trans WHERE kode_trans='110'").arg(DbName));
    run.tob = GetSQLValue(QStringLiteral("SELECT tob AS hasil FROM %1.kre_kode_trans WHERE kode_trans='110'").arg(DbName)).trimmed();
    run.kode_kantor = LoginKodeKantor;
    run.kode_cabang = GetBranchOfOffice(run.kode_kantor);
    // Two dates that the rows keep apart: the loan transaction, the journal, the savings credit
    // and the transfers carry tgl_realisasi, while the insurance rows and the fee withdrawals
    // carry businessDate. Here both are 15 March 2024.
    run.tgl_realisasi = kDate;
    run.businessDate = SystemDate;
    run.no_rek_coa_d =
        GetSQLValue(QStringLiteral("SELECT kode_perk_kredit AS hasil FROM %1.kre_integrasi WHERE kode_integrasi=%2")
                        .arg(DbName, QuotedStr(GetParam(QStringLiteral("KRE_INTEGRASI_KREDIT_NUKO"), QStringLiteral("07")))))
            .trimmed();
    run.no_kuitansi = kReceipt;
    run.userid = LoginUserId;
    run.userOffice = LoginKodeKantor;
    run.ip_add = kIp;
    // Looked up when it is called, since the branch is not known beforehand: branch 001 reads the
    // parameter KODE_PERK_AKA_001, with the caller's account as the default. It captures nothing,
    // so it stays valid after this function has returned and the run has been copied.
    run.interOffice = [](const QString& branch, const QString& defaultAccount) {
        return GetParam(QStringLiteral("KODE_PERK_AKA_") + branch, defaultAccount).trimmed();
    };
    return run;
}

using bench::RunFigures;

// The run as "Ok, Proses" takes it over every listed loan.
RunFigures throughTheRun()
{
    RunFigures f;
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    qint64 trips = 0;
    // Each call of the monitor counts as one round trip. The lambda holds a reference to the local
    // counter, which is why the monitor is taken off again before this function returns.
    c.monitor = [&trips](const QString&) { ++trips; };
    QElapsedTimer t;
    // Adds the time and the round trips of one piece of work to the totals it is given, so a phase
    // entered once per batch adds up over the run. If the counter stands at 5 before and 8 after,
    // 3 are added. All phases share the timer t, so one phase must not be started inside another:
    // the inner start would cut the outer time short.
    auto phase = [&](double& seconds, qint64& phaseTrips, const std::function<void()>& body) {
        const qint64 before = trips;
        t.start();
        body();
        seconds += double(t.nsecsElapsed()) / 1e9;
        phaseTrips += trips - before;
    };
    // Declared outside the phase because the batches below still need it. Reading the settings is
    // timed with the list, just as setBased() times its own call of runOfTheDay(), so both sides
    // carry that cost.
    partner::NukoRun run;
    zdb::SqlQuery list(&c, partner::NukoLoanListSql());
    phase(f.listSeconds, f.listTrips, [&] {
        run = runOfTheDay();
        list.bindValue(QStringLiteral("tgl_realisasi"), kDate.toString(Qt::ISODate));
        list.bindValue(QStringLiteral("kode_kantor"), run.kode_kantor);
        list.bindValue(QStringLiteral("kode_produk"), GetParam(QStringLiteral("KRE_PRODUK_KREDIT_NUKO"), QStringLiteral("56")));
        list.openOrThrow();
    });
    // Finds the column by name for each value, so the order of columns in the list's SELECT
    // doesn't matter here.
    auto field = [&list](int r, const char* name) { return list.value(r, list.fieldIndex(QString::fromLatin1(name))); };
    // The amount goes through its text and not through a double, so the sum below picks up no
    // binary rounding.
    auto amount = [&field](int r, const char* name) { return Amount::fromText(field(r, name).toString()); };
    f.listed = list.rowCount();
    // The total over all listed loans must be complete before the first batch, because
    // PrepareNukoBatch gets the run with every batch and would otherwise see a partial sum. Five
    // consecutive loans make 55,000,000, so a run of 1,000 comes to 11,000,000,000.
    for (int r = 0; r < f.listed; ++r)
        run.jml_pencairan += amount(r, "jml_pinjaman");
    // Kept here and handed to every batch, so that integration accounts found for one batch are
    // still there for the next. The generated loans all share code '07'.
    QHash<QString, QHash<QString, QString>> integrations;
    loan::SandiOf sandiOf;
    // The savings codes are fetched once for the whole run and counted with the list, so they
    // don't weigh on the figures per loan.
    phase(f.listSeconds, f.listTrips, [&] { sandiOf = loan::SavingsReportCodes(); });
    // The first function turns a row of the open list into a loan, the second prepares a whole
    // batch. Both hold references to locals of this function (the list, the run, the integration
    // accounts), which must outlive the call, and phase sorts the time and trips into the fields
    // of f.
    bench::SaveListedLoans<partner::NukoLoan>(
        f, phase, [&list](int r) { return partner::NukoListedLoan(list, r); },
        [&](std::vector<partner::NukoLoan>& loans) { return partner::PrepareNukoBatch(run, loans, integrations, sandiOf); });
    c.monitor = nullptr;
    return f;
}

// ---- The set-based floor

// The run's loans with what the run looks up for them, each with its loan
// transaction's identifier; then every row of the run, one statement per
// kind, in one transaction.
QStringList floorStatements(const partner::NukoRun& run)
{
    // This is an SQL expression and not a finished text: it takes each loan's number and borrower
    // from the alias w, so a statement using it must join nuko_w under that name. It goes into the
    // statements through arg() calls with several values at once, which replace the markers in one
    // pass, so a percent sign in the description is not taken for a marker.
    const QString loanText = QStringLiteral("CONCAT(%1, ' No Rek:', w.no_rekening, ' an.:', w.nama_nasabah)")
                                 .arg(QuotedStr(run.kode_trans + QStringLiteral(" - ") + run.deskripsi_trans));
    const QString receipt = QuotedStr(run.no_kuitansi);
    const QString user = QuotedStr(run.userid);
    const QString office = QuotedStr(run.userOffice);
    const QString date = SqlDate(run.tgl_realisasi);
    const QString business = SqlDate(run.businessDate);
    const QString ip = QuotedStr(run.ip_add);
    QStringList out;
    // One row per loan with everything the later statements need. The loan transaction's
    // identifier is drawn here once and stored, because the jobs, fee deferrals, journals,
    // insurance and savings rows must all refer to the same one. The market tables are left joins,
    // so a loan without a market stays in with empty account numbers; a loan without a savings
    // account or integration drops out. The primary key makes the statement fail if a join yields
    // a loan twice.
    out << s(QStringLiteral(
               "CREATE TEMPORARY TABLE {s}.nuko_w (PRIMARY KEY (no_rekening)) AS SELECT k.no_rekening, IFNULL(n.nama_nasabah, '') AS "
               "nama_nasabah, k.norek_tabungan, k.jml_pinjaman, k.provisi, k.materai, k.premi, k.notariel, k.adm_lainnya, k.tabungan, "
               "k.potongan12, k.biaya_transaksi, k.jml_angsuran, k.tgl_jatuh_tempo, k.jml_pinjaman - k.provisi - k.adm_lainnya - "
               "k.materai - k.potongan1 - k.potongan2 - k.potongan12 AS dana_cair, k.provisi + k.adm_lainnya + k.notariel + "
               "k.materai AS fee_sum, ti.kode_perk_hutang_pokok AS hutang, i.kode_perk_provisi, i.kode_perk_adm_lainnya, "
               "i.kode_perk_notariel, i.kode_perk_materai, i.kode_perk_biaya_trans_accru, i.kode_perk_titipan_biaya_trans, "
               "IFNULL(g.no_rekening_aktif, '') AS aktif, IFNULL(g.porsi_no_rekening_aktif, 0) AS porsi_aktif, "
               "IFNULL(na.nama_nasabah, '') AS nama_aktif, IFNULL(g.no_rekening_escrows, '') AS escrows, "
               "IFNULL(g.porsi_no_rekening_escrows, 0) AS porsi_escrows, IFNULL(ne.nama_nasabah, '') AS nama_escrows, "
               "{s}.get_next_id() AS kretrans_id "
               "FROM {s}.kredit k LEFT JOIN {s}.nasabah n ON n.nasabah_id = k.nasabah_id "
               "JOIN {s}.tabung tb ON tb.no_rekening = k.norek_tabungan JOIN {s}.tab_integrasi ti ON ti.kode_integrasi = tb.kode_integrasi "
               "JOIN {s}.kre_integrasi i ON i.kode_integrasi = k.kode_integrasi "
               "LEFT JOIN {lo}.aplikasi ap ON ap.passcode = k.application_id LEFT JOIN {s}.kre_kode_group9 g ON g.kode_group9 = ap.pasar_id "
               "LEFT JOIN {s}.tabung ta ON ta.no_rekening = g.no_rekening_aktif LEFT JOIN {s}.nasabah na ON na.nasabah_id = ta.nasabah_id "
               "LEFT JOIN {s}.tabung te ON te.no_rekening = g.no_rekening_escrows LEFT JOIN {s}.nasabah ne ON ne.nasabah_id = te.nasabah_id "
               "WHERE k.verifikasi = '1' AND IFNULL(k.status, 0) = 0 AND k.tgl_realisasi = %1 AND k.kode_produk = '56' AND "
               "k.kode_kantor IN (SELECT kode_kantor FROM {s}.app_kode_kantor WHERE kode_cabang = %2) AND NOT EXISTS (SELECT 1 FROM "
               "{s}.kretrans t WHERE t.no_rekening = k.no_rekening AND t.my_kode_trans = '100')")
               .arg(date, QuotedStr(run.kode_cabang)));
    // The run's loans and borrowers' savings accounts locked.
    out << s(QStringLiteral("SELECT COUNT(*) FROM {s}.kredit k JOIN {s}.nuko_w w ON w.no_rekening = k.no_rekening FOR UPDATE"));
    // The locks last until the commit or rollback, which works because setBased() opens the
    // transaction first. The developer's accounts are not locked, as their balances are not
    // changed here.
    out << s(QStringLiteral("SELECT COUNT(*) FROM {s}.tabung k JOIN {s}.nuko_w w ON w.norek_tabungan = k.no_rekening FOR UPDATE"));
    // The names potongan1 to potongan12, joined into the column list below, with a row of zeros of
    // the same length as their values. The two must stay equally long or the INSERT fails.
    QStringList potongan;
    for (int i = 1; i <= 12; ++i)
        potongan << QStringLiteral("potongan%1").arg(i);
    out << s(QStringLiteral(
                 "INSERT INTO {s}.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, pokok, provisi, materai, premi, "
                 "notariel, adm_lainnya, tabungan, keterangan, verifikasi, userid, kode_trans, tob, kode_perk_ob, no_rekening_tabungan, "
                 "kode_kantor, posted_to_gl, rek_tab_premi, rek_tab_notariel, %1, biaya_transaksi, rek_tab_potongan1, "
                 "rek_tab_potongan2, rek_tab_potongan3, rek_tab_potongan4, jam, ip_add) SELECT w.kretrans_id, %2, w.no_rekening, "
                 "'100', %3, w.jml_pinjaman, w.provisi, w.materai, w.premi, w.notariel, w.adm_lainnya, w.tabungan, %4, '1', %5, "
                 "'110', %6, '', w.norek_tabungan, %7, '1', '', '', %8, 0, '', '', '', '', {s}.get_jam(), %9 FROM {s}.nuko_w w")
                 .arg(potongan.join(QStringLiteral(", ")), date, receipt, loanText, user, QuotedStr(run.tob), office,
                      QStringList(potongan.size(), QStringLiteral("0")).join(QStringLiteral(", ")), ip));
    // Queues the call as text; nothing here executes it. kinds() cuts the identifier out between
    // the last comma with its space and the closing bracket, so that form has to stay.
    out << s(QStringLiteral("INSERT INTO {s}.sys_jobtodo (modul, job_todo, created) SELECT 'KRR', CONCAT('CALL {s}.sp_posting_pyad_restruktur"
                            "(\"KRR\", ', w.kretrans_id, ')'), NOW() FROM {s}.nuko_w w"));
    // Nothing is amortised yet, so each fee stands in full both as amount and as balance, and the
    // _amr columns are 0. Both identifier columns hold the loan transaction's number, and the
    // comparison checks that they are equal rather than what they contain.
    out << s(QStringLiteral("INSERT INTO {s}.kre_accru_kyd (tgl_trans, jkw, tgl_jt, no_rekening, my_kode_trans, provisi, provisi_saldo, "
                            "adm_lainnya, adm_saldo, adm_lainnya1, adm1_saldo, biaya, biaya_saldo, provisi_amr, adm_amr, adm1_amr, biaya_amr, "
                            "trans_id_source, trans_id_hapus, userid, keterangan, TRANSFER, kode_kantor) SELECT %1, w.jml_angsuran, "
                            "w.tgl_jatuh_tempo, w.no_rekening, '100', w.provisi, w.provisi, w.adm_lainnya, w.adm_lainnya, 0, 0, "
                            "w.biaya_transaksi, w.biaya_transaksi, 0, 0, 0, 0, w.kretrans_id, w.kretrans_id, %2, %3, 0, %4 "
                            "FROM {s}.nuko_w w")
                 .arg(date, user, loanText, office));
    // The disbursement journal of each loan with its fee lines; a line
    // without an amount is not written, the transaction cost only with fees.
    out << s(QStringLiteral("CREATE TEMPORARY TABLE {s}.nuko_m (trans_id BIGINT PRIMARY KEY, no_rekening VARCHAR(30))"));
    // The journal numbers are drawn into a table of their own first, because the journal header
    // and its up to nine lines need the same number.
    out << s(QStringLiteral("INSERT INTO {s}.nuko_m SELECT {s}.get_next_id(), w.no_rekening FROM {s}.nuko_w w"));
    // The office of the user goes into kode_kantor and the office of the run into cost_center.
    // Both are 001 here.
    out << s(QStringLiteral("INSERT INTO {s}.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                            "trans_id_source, userid, kode_kantor, cost_center, waktu) SELECT m.trans_id, 'KRE', %1, %2, %3, 'KRE', "
                            "w.kretrans_id, %4, %5, %6, NOW() FROM {s}.nuko_m m JOIN {s}.nuko_w w ON w.no_rekening = m.no_rekening")
                 .arg(receipt, date, loanText, user, office, QuotedStr(run.kode_kantor)));
    // Set just around the insert of the journal lines and the UPDATE that adds their sums to the
    // chart in one go.
    out << s(QStringLiteral("SET @zentara_saldo_per_set = 1"));
    out << s(QStringLiteral(
                 "INSERT INTO {s}.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) SELECT {s}.get_next_id(), m.trans_id, "
                 "CASE l.seq WHEN 1 THEN %1 WHEN 2 THEN w.hutang WHEN 3 THEN w.hutang WHEN 4 THEN w.kode_perk_provisi WHEN 5 THEN "
                 "w.kode_perk_adm_lainnya WHEN 6 THEN w.kode_perk_notariel WHEN 7 THEN w.kode_perk_materai WHEN 8 THEN "
                 "w.kode_perk_biaya_trans_accru ELSE w.kode_perk_titipan_biaya_trans END, "
                 "CASE l.seq WHEN 1 THEN w.jml_pinjaman WHEN 3 THEN w.fee_sum WHEN 8 THEN w.biaya_transaksi ELSE 0 END, "
                 "CASE l.seq WHEN 2 THEN w.jml_pinjaman WHEN 4 THEN w.provisi WHEN 5 THEN w.adm_lainnya WHEN 6 THEN w.notariel "
                 "WHEN 7 THEN w.materai WHEN 9 THEN w.biaya_transaksi ELSE 0 END "
                 "FROM {s}.nuko_m m JOIN {s}.nuko_w w ON w.no_rekening = m.no_rekening JOIN seq_1_to_9 l "
                 "WHERE CASE l.seq WHEN 3 THEN w.fee_sum > 0 WHEN 4 THEN w.provisi > 0 WHEN 5 THEN w.adm_lainnya > 0 "
                 "WHEN 6 THEN w.notariel > 0 WHEN 7 THEN w.materai > 0 WHEN 8 THEN w.biaya_transaksi > 0 AND w.fee_sum > 0 "
                 "WHEN 9 THEN w.biaya_transaksi > 0 AND w.fee_sum > 0 ELSE 1 END")
                 .arg(QuotedStr(run.no_rek_coa_d)));
    // The lines are summed per account first, since a joined UPDATE changes a row once however
    // many rows match it. saldo_akhir is assigned before the two totals because it adds the new
    // movement to their old values; the other way round the movement would count twice. From a
    // zero opening balance, one loan of 10,500,000 brings the savings liability, a credit account,
    // to 10,500,000 - 190,000 = 10,310,000.
    out << s(QStringLiteral("UPDATE {s}.perkiraan p JOIN (SELECT d.kode_perk, SUM(d.debet) AS debet, SUM(d.kredit) AS kredit FROM "
                            "{s}.transaksi_detail d JOIN {s}.nuko_m m ON m.trans_id = d.master_id GROUP BY d.kode_perk) x ON "
                            "x.kode_perk = p.kode_perk SET p.saldo_akhir = p.saldo_awal + IF(p.d_or_k = 'D', p.saldo_debet + x.debet - "
                            "p.saldo_kredit - x.kredit, p.saldo_kredit + x.kredit - p.saldo_debet - x.debet), p.saldo_debet = "
                            "p.saldo_debet + x.debet, p.saldo_kredit = p.saldo_kredit + x.kredit"));
    // A user variable belongs to the session and not to the transaction, so a commit doesn't clear
    // it. Left set, it would still hold when the next round's run posts on the same connection.
    out << s(QStringLiteral("SET @zentara_saldo_per_set = NULL"));
    // Up to two rows a loan: notariel as JIWA and materai as JAMINAN, each with its own account.
    // An amount of zero gives no row. The generated loans have 15,000 and 25,000, so both are
    // written.
    out << s(QStringLiteral("INSERT INTO {s}.asstrans (kreass_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, kuitansi, pokok, "
                            "keterangan, userid, kode_kantor, trans_id_source, jenis, kode_perk_ass) SELECT {s}.get_next_id(), %1, "
                            "w.no_rekening, 100, '110', %2, IF(j.seq = 1, w.notariel, w.materai), CONCAT(IF(j.seq = 1, "
                            "'Ass.Jiwa Pencairan Kredit No Rek: ', 'Ass.Kebakaran Pencairan Kredit No Rek: '), w.no_rekening), %3, %4, "
                            "w.kretrans_id, IF(j.seq = 1, 'JIWA', 'JAMINAN'), IF(j.seq = 1, w.kode_perk_notariel, w.kode_perk_materai) "
                            "FROM {s}.nuko_w w JOIN seq_1_to_2 j WHERE IF(j.seq = 1, w.notariel, w.materai) > 0")
                 .arg(business, receipt, user, office));
    // Shared by the two inserts into tabtrans below. Their select lists follow this order by
    // position, so a column added or moved here must be added or moved in both.
    const QString tabColumns = QStringLiteral(
        "tabtrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, pokok, adm, kuitansi, tob, verifikasi, userid, keterangan, "
        "sandi_trans, kode_perk_ob, no_rekening_vs, kode_kantor, adm_penutupan, jam, ip_add, no_bss, kode_kolektor, modul_id_source, "
        "trans_id_source");
    // The credit of the loan and the fees withdrawn again (1 .. 4).
    out << s(QStringLiteral(
                 "INSERT INTO {s}.tabtrans (%1) SELECT {s}.get_next_id(), IF(l.seq = 0, %2, %3), w.norek_tabungan, IF(l.seq = 0, '100', "
                 "'200'), IF(l.seq = 0, '110', '210'), CASE l.seq WHEN 0 THEN w.jml_pinjaman WHEN 1 THEN w.provisi WHEN 2 THEN "
                 "w.adm_lainnya WHEN 3 THEN w.notariel ELSE w.materai END, 0, %4, 'O', 1, %5, CASE l.seq WHEN 0 THEN CONCAT(%6, "
                 "w.nama_nasabah) WHEN 1 THEN CONCAT('Provisi Pencairan Kredit No Rek: ', w.no_rekening) WHEN 2 THEN CONCAT('Adm "
                 "Pencairan Kredit No Rek: ', w.no_rekening) WHEN 3 THEN CONCAT('Ass.Jiwa Pencairan Kredit No Rek: ', w.no_rekening) "
                 "ELSE CONCAT('Ass.Kebakaran Pencairan Kredit No Rek: ', w.no_rekening) END, IFNULL(c.sandi_trans_default, ''), '', '', "
                 "%7, 0, {s}.get_jam(), %8, '', '', 'KRE', w.kretrans_id FROM {s}.nuko_w w JOIN seq_0_to_4 l LEFT JOIN "
                 "{s}.tab_kode_trans c ON c.kode_trans = IF(l.seq = 0, '110', '210') WHERE CASE l.seq WHEN 0 THEN w.jml_pinjaman "
                 "WHEN 1 THEN w.provisi WHEN 2 THEN w.adm_lainnya WHEN 3 THEN w.notariel ELSE w.materai END > 0")
                 .arg(tabColumns, date, business, receipt, user,
                      QuotedStr(run.kode_trans + QStringLiteral(" - ") + run.deskripsi_trans + QStringLiteral(" a.n. : ")), office, ip));
    // The market split: the active share (1), the other deduction (2) and
    // the escrow share (3), each a debit and a credit row and a job.
    out << s(QStringLiteral(
                 "CREATE TEMPORARY TABLE {s}.nuko_t (debit_id BIGINT PRIMARY KEY, credit_id BIGINT, no_rekening VARCHAR(30), seq INT, "
                 "ke VARCHAR(30), pokok DECIMAL(20,2), ket_d VARCHAR(250), ket_k VARCHAR(250))"));
    // Loan 1 (10,500,000) has a dana_cair of 10,305,000, with potongan1 and potongan2 at zero: 70
    // % gives 7,213,500 for the active account and 30 % gives 3,091,500 for the escrow account,
    // with the 20,000 of potongan12 as a transfer between them. Loan 10 names no known market, so
    // both account numbers are empty and it gets no row. The ORDER BY has the rows go in by loan
    // and step.
    out << s(QStringLiteral(
                 "INSERT INTO {s}.nuko_t SELECT {s}.get_next_id(), 0, w.no_rekening, l.seq, IF(l.seq = 3, w.escrows, w.aktif), CASE "
                 "l.seq WHEN 1 THEN ROUND(w.dana_cair * w.porsi_aktif / 100, 2) WHEN 2 THEN w.potongan12 ELSE ROUND(w.dana_cair * "
                 "w.porsi_escrows / 100, 2) END, CONCAT(IF(l.seq = 2, 'Lainnya Pencairan Kredit ', 'Pemindahbukuan '), 'Ke  No.Rek ', "
                 "IF(l.seq = 3, CONCAT(w.escrows, ' an: ', w.nama_escrows), CONCAT(w.aktif, ' an: ', w.nama_aktif))), CONCAT(IF(l.seq "
                 "= 2, 'Lainnya Pencairan Kredit ', 'Pemindahbukuan '), 'dari  No.Rek ', w.norek_tabungan, ' an: ', w.nama_nasabah) "
                 "FROM {s}.nuko_w w JOIN seq_1_to_3 l WHERE CASE l.seq WHEN 1 THEN w.aktif <> '' WHEN 2 THEN w.aktif <> '' AND "
                 "w.potongan12 > 0 ELSE w.escrows <> '' END ORDER BY w.no_rekening, l.seq"));
    // The credit side gets its identifier in a second statement. Until then every credit_id is 0,
    // and the insert below would write all the credit rows under that number.
    out << s(QStringLiteral("UPDATE {s}.nuko_t SET credit_id = {s}.get_next_id()"));
    // Each transfer becomes two rows: a debit (200/204) on the borrower's savings and a credit
    // (100/104) on the market's account, each naming the other in no_rekening_vs. A loan with all
    // three transfers thus has eleven savings rows, six from here and five from the credit and its
    // fees; one without a market has five.
    out << s(QStringLiteral(
                 "INSERT INTO {s}.tabtrans (%1, flag) SELECT IF(d.seq = 1, t.debit_id, t.credit_id), %2, IF(d.seq = 1, w.norek_tabungan, "
                 "t.ke), IF(d.seq = 1, '200', '100'), IF(d.seq = 1, '204', '104'), t.pokok, 0, %3, 'O', 1, %4, IF(d.seq = 1, t.ket_d, "
                 "t.ket_k), IF(d.seq = 1, '04', '03'), '', IF(d.seq = 1, t.ke, w.norek_tabungan), %5, 0, {s}.get_jam(), %6, '', '', "
                 "'KRE', w.kretrans_id, 0 FROM {s}.nuko_t t JOIN {s}.nuko_w w ON w.no_rekening = t.no_rekening JOIN seq_1_to_2 d")
                 .arg(tabColumns, date, receipt, user, office, ip));
    // One job per transfer, naming the debit row. The credit row is not named, so a reader of the
    // job finds the other account through the debit's no_rekening_vs.
    out << s(QStringLiteral("INSERT INTO {s}.sys_jobtodo (modul, job_todo, created) SELECT 'TAB', CONCAT('CALL {s}.sp_posting_aka_tab"
                            "(\"TAB\", ', t.debit_id, ')'), NOW() FROM {s}.nuko_t t ORDER BY t.debit_id"));
    // The balances from the rows: the loans and the borrowers' savings (the
    // developer's accounts move when their jobs post).
    out << s(QStringLiteral(
        "UPDATE {s}.kredit k JOIN (SELECT t.no_rekening, SUM(CASE WHEN t.my_kode_trans LIKE '1%' THEN t.pokok WHEN t.my_kode_trans "
        "LIKE '3%' THEN -t.pokok ELSE 0 END) AS pokok, SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 8 THEN t.pokok WHEN 9 THEN "
        "-t.pokok ELSE 0 END) AS debius, SUM(IF(FLOOR(t.my_kode_trans / 100) = 7, t.pokok * CASE WHEN t.kode_trans = '385' THEN 1 "
        "WHEN t.kode_trans IN ('700', '710', '711') THEN -1 ELSE 0 END, 0)) AS ayda_pokok, SUM(IF(FLOOR(t.my_kode_trans / 100) = "
        "7, t.bunga * CASE WHEN t.kode_trans = '385' THEN 1 WHEN t.kode_trans IN ('700', '710', '711') THEN -1 ELSE 0 END, 0)) "
        "AS ayda_bunga FROM {s}.nuko_w w JOIN {s}.kretrans t ON t.no_rekening = w.no_rekening GROUP BY t.no_rekening) x ON "
        "x.no_rekening = k.no_rekening SET k.saldo_akhir = x.pokok, k.saldo_akhir_debius = x.debius, k.saldo_akhir_ayda_pokok = "
        "x.ayda_pokok, k.saldo_akhir_ayda_bunga = x.ayda_bunga"));
    // Computes the balance afresh from all rows of the account, so it must come after the last
    // insert into tabtrans. It relies on each loan having a savings account of its own, as
    // prepared: two loans in nuko_w on one account would join every row twice and double the sum.
    out << s(QStringLiteral("UPDATE {s}.tabung b JOIN (SELECT t.no_rekening, SUM(CASE t.my_kode_trans WHEN '100' THEN t.pokok WHEN '200' "
                            "THEN -t.pokok ELSE 0 END) AS saldo FROM {s}.nuko_w w JOIN {s}.tabtrans t ON t.no_rekening = "
                            "w.norek_tabungan GROUP BY t.no_rekening) x ON x.no_rekening = b.no_rekening SET b.saldo_akhir = x.saldo"));
    // The next round creates the same names again on this connection, which would fail if they
    // still existed. Dropping a temporary table does not commit the open transaction.
    for (const char* table : {"nuko_t", "nuko_m", "nuko_w"})
        out << s(QStringLiteral("DROP TEMPORARY TABLE {s}.%1").arg(QString::fromLatin1(table)));
    return out;
}

// ok stays false until the commit has succeeded, so figures of a pass that stopped early are not
// taken for a result. The seconds cover reading the settings, all statements and the commit.
struct FloorFigures {
    bool ok = false;
    double seconds = 0;
    qint64 trips = 0;
};

FloorFigures setBased()
{
    FloorFigures f;
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    // Refers to the local f, so it has to be taken off before f is returned.
    c.monitor = [&f](const QString&) { ++f.trips; };
    f.seconds = SecondsOf([&] {
        // Built before the transaction opens, so the look-ups of the run's settings stay outside
        // it but inside the measured time.
        const QStringList statements = floorStatements(runOfTheDay());
        c.startTransaction();
        for (const QString& sql : statements)
            if (!RunBenchSql(sql)) {
                // Undoes the rows of the whole pass. The return leaves the lambda and not
                // setBased(), so the time is still stored and the monitor still removed, with ok
                // left false.
                c.rollback();
                return;
            }
        f.ok = c.commit();
    });
    c.monitor = nullptr;
    return f;
}

// ---- What a pass leaves

using Kind = BenchRowKind;

// The columns in braces hold identifiers and clock times, which differ between two passes that did
// the same work. The last expression ties a row to its loan instead: a job ending in ("KRR", 123)
// is read as ("KRR", #) with the loan's number beside it. The loans, savings accounts and chart
// need no such tie, as their own keys are the same in both passes. A new column with a drawn
// number or a time must join the list in braces.
const std::vector<Kind>& kinds()
{
    // A job names a row by its identifier: the loan transaction's (KRR) or
    // the transfer's debit row (TAB); each is tied to what it names.
    static const std::vector<Kind> k{
        {"loan transactions", "{s}", "kretrans", "", "x.my_kode_trans = '100'", {"kretrans_id", "jam"}, "''"},
        {"job rows", "{s}", "sys_jobtodo",
         "LEFT JOIN {s}.kretrans t ON t.kretrans_id = SUBSTRING_INDEX(SUBSTRING_INDEX(x.job_todo, ', ', -1), ')', 1) "
         "LEFT JOIN {s}.tabtrans b ON b.tabtrans_id = SUBSTRING_INDEX(SUBSTRING_INDEX(x.job_todo, ', ', -1), ')', 1) "
         "LEFT JOIN {s}.kretrans bt ON bt.kretrans_id = b.trans_id_source",
         "1", {"job_todo", "created"},
         "CONCAT_WS('|', REPLACE(x.job_todo, SUBSTRING_INDEX(SUBSTRING_INDEX(x.job_todo, ', ', -1), ')', 1), '#'), "
         "t.no_rekening, bt.no_rekening, b.no_rekening, b.no_rekening_vs, b.pokok, b.my_kode_trans)"},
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
    RunFigures run;
    FloorFigures floor;
    // Each round overwrites run and floor, so the details printed below are those of the last
    // round. A run that saves fewer loans than were generated reports failure, as does a floor
    // that didn't commit.
    const RoundsAgainstFloor r = RunRoundsAgainstFloor(
        g_rounds, kinds(), s, reset, [&] { run = throughTheRun(); return run.saved == g_loans; },
        [&] { floor = setBased(); return floor.ok; });
    if (!r.ok)
        return;
    // Stays 0 when nothing was listed, which keeps the divisions below from failing.
    const double perLoan = run.listed > 0 ? 1.0 / run.listed : 0;
    const qint64 trips = run.listTrips + run.readTrips + run.saveTrips;
    // Round trips are counted by the client's monitor, while the statement counts come from the
    // comparison. They differ because one trip can carry many statements, as it does when a loan
    // is saved.
    std::printf("%d NUKO loans (last round): %d disbursed, %lld round trips (%.2f a loan), %lld server statements (%.1f a loan) | "
                "floor %lld round trips, %lld server statements\n",
                run.listed, run.saved, static_cast<long long>(trips), double(trips) * perLoan,
                static_cast<long long>(r.oursStatements), double(r.oursStatements) * perLoan, static_cast<long long>(floor.trips),
                static_cast<long long>(r.floorStatements));
    // Seconds over the whole run are turned into milliseconds per loan: 2.5 s over 10,000 loans
    // prints as 0.250 ms. The list and settings are read once, so their time is printed whole and
    // not divided.
    std::printf("  a loan: batch look-ups, checks and scripts %.3f ms (%.3f round trips), save %.3f ms (%.2f); list and run "
                "settings once %.1f ms (%lld)\n",
                run.readSeconds * 1000 * perLoan, double(run.readTrips) * perLoan, run.saveSeconds * 1000 * perLoan,
                double(run.saveTrips) * perLoan, run.listSeconds * 1000.0, static_cast<long long>(run.listTrips));
    PrintAgainstFloor(qPrintable(QStringLiteral("NUKO disbursement, %1 loans").arg(g_loans)), "s", r.ours, r.floor);
}

}  // namespace

// prepare() and measure() take no arguments and find the loan count in g_loans, so a count has to
// be in place there before prepare() generates the loans, and another count needs the data
// prepared anew.
int main(int argc, char** argv)
{
    return bench::RunDisbursementBenchmark(argc, argv, g_loans, g_rounds, prepare, measure, kSchema);
}
