// Fifty tellers and a bad network: N teller workstations (default 50), each
// a process of its own with its own connection, book M postings each
// (default 200) through the real teller save path on a small set of shared
// accounts, through a proxy that loses random requests and replies (COMMIT
// replies included), while the server is killed with SIGKILL once and
// started again mid-run. Then the same with loan payments and deposit
// placements. Each run is checked against the rows it left:
//
//   lost                     reported saved, not stored
//   doubled                  stored more than once
//   stored-though-failed     reported not saved, stored all the same
//   unbalanced journals      a journal whose debits differ from its credits,
//                            or a posting without its journal
//   balances off             a stored balance (savings, loan, deposit, GL
//                            account) that differs from the sum of its rows
//
// all of which must be 0; beside them what was attempted, saved, reported
// failed and still unknown at the end, the deadlocks the server met, and
// the postings per second: with faults, without faults, and the floor (the
// same postings sent as plain statements in one transaction each, no token,
// no faults).
//
// Run by bench/load-fault (a private server of its own, which it may kill);
// tests/scripts/LoadFaultRun.sh runs a small version as a test. Options:
//   --tellers N --postings M --accounts K --loss P --seed S
//   --faults-only   only the runs with faults (the test)
//   --phases savings,loans   which of the two to run
// The server: ZENTARA_TEST_HOST/PORT/USER/PASSWORD; its pid file in
// ZENTARA_LOADFAULT_PIDFILE (without it the server is not killed).
#include "core/DataModule.h"
#include "core/DbLoader.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "deposit/PrincipalStore.h"
#include "loan/InstalmentStore.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/SqlScript.h"
#include "savings/TellerStore.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ServerKill.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <cerrno>
#include <unistd.h>

namespace {

// Runs one program in two roles: the coordinator builds a bank in a scratch schema and starts
// copies of its own executable as tellers, which book postings through a proxy. The two sides talk
// over pipes: a teller prints "ready", waits for "go", then prints one line per posting with an
// outcome letter and a marker. The marker is also stored as the receipt number of the posting, so
// it is the key that joins what a teller reported to the rows in the database. Losses begin only
// once the tellers are ready, and the checks wait until the tellers have ended and the server
// answers again. Runs share the one bank, one after the other, and the exit code tells whether the
// checks of every run held.
const QString kSchema = QStringLiteral("zbench_loadfault");

// The bank in one schema, the partner's staging schema apart: its tables
// share names with the bank's own (kretrans, tabung).
SchemaSet LoadFaultSchemas()
{
    SchemaSet set = SchemaSet::allIn(kSchema);
    // The suffix is repeated where prepareBank and coordinatorMain drop this second schema; change
    // the three together, or a stale schema stays behind.
    set.names.insert(QStringLiteral("DbStaging"), kSchema + QStringLiteral("_cms"));
    return set;
}
// The date of each posting. prepareDeposits writes the same day as a literal for the registration
// and start of its deposits, so the two have to move together; the opening rows are dated earlier.
const QDate kDate(2024, 3, 15);
// Large enough that withdrawals do not empty an account: a default run has 50 x 200 = 10,000
// postings of at most 1,000,000 each, so even if one account paid for them all it would lose
// 10,000,000,000, a hundredth of this.
const Amount kOpening = Amount::fromInt(1000000000000LL);

// Settings of the coordinator; a teller process gets its share of them as arguments.
// coordinatorMain repeats the numeric defaults as text, so a new default has to be entered in both
// places.
struct Options {
    int tellers = 50;
    int postings = 200;
    int accounts = 12;
    // A fraction, not a percentage: 0.02 loses about two in a hundred. It stays with the
    // coordinator, since the proxy does the losing.
    double loss = 0.02;
    quint32 seed = 1;
    bool faultsOnly = false;
};

// Takes the word after the first occurrence of the name. A name that is missing or stands last
// gives the fallback; the value itself is not checked, so a following option would be taken as the
// value.
QString arg(const QStringList& a, const QString& name, const QString& fallback = {})
{
    const int i = a.indexOf(name);
    return i >= 0 && i + 1 < a.size() ? a[i + 1] : fallback;
}

// Pads to five digits, so 7 gives 001.100007, and loan 7 gives 001.200007. prepareBank builds the
// same numbers in SQL with CONCAT and LPAD; a change of format here needs the same change there.
QString savingsAccount(int i) { return QStringLiteral("001.1%1").arg(i, 5, 10, QLatin1Char('0')); }
QString loanAccount(int i) { return QStringLiteral("001.2%1").arg(i, 5, 10, QLatin1Char('0')); }
// A fresh deposit per run, teller and posting.
QString depositAccount(int run, int teller, int n)
{
    // Run 2, teller 7, posting 45 gives 302.070045. prepareDeposits must build the identical text,
    // or the placement finds no deposit. The widths of two and four digits are what limits a run
    // to 100 tellers and 10000 postings each.
    return QStringLiteral("3%1.%2%3").arg(run, 2, 10, QLatin1Char('0')).arg(teller, 2, 10, QLatin1Char('0')).arg(n, 4, 10, QLatin1Char('0'));
}
// Teller 0 becomes 800, teller 49 becomes 849. prepareBank stores these ids and tellerMain logs in
// with them.
QString tellerId(int teller) { return QString::number(800 + teller); }
// Each teller has a cash account of his own, teller 7 for instance 1010107, so the tellers share
// the customers' accounts but not their cash accounts.
QString tellerCash(int teller) { return QStringLiteral("10101%1").arg(teller, 2, 10, QLatin1Char('0')); }

// Fills in the settings only; the caller connects afterwards. The port is a parameter because
// tellers go through the proxy while the coordinator talks to the server itself. Host, user and
// password come from the environment, which the teller processes inherit.
void configure(zdb::SqlConnection& c, int port, const QString& database)
{
    c.beforeConnect = nullptr;
    auto& s = c.settings();
    s.host = qEnvironmentVariable("ZENTARA_TEST_HOST", QStringLiteral("127.0.0.1"));
    s.port = port;
    s.user = qEnvironmentVariable("ZENTARA_TEST_USER");
    s.password = qEnvironmentVariable("ZENTARA_TEST_PASSWORD");
    s.database = database;
    s.compress = false;  // the proxy reads the statements
    // Short, so that the loops which try to connect again get their next turn soon while the
    // server is down.
    s.connectTimeoutSeconds = 5;
}

// Prints the error with the first 300 characters of the statement, as the bulk inserts grow with
// the number of tellers. The false result lets a chain of calls joined by || stop at the first
// failure.
bool sql(zdb::SqlConnection& c, const QString& text)
{
    if (c.run(text))
        return true;
    std::fprintf(stderr, "%s\n%s\n", qPrintable(c.lastError().text()), qPrintable(text.left(300)));
    return false;
}

// Reads the first column of the first row. A query that fails or returns no row gives -1, which no
// count can be.
qint64 number(zdb::SqlConnection& c, const QString& text)
{
    zdb::SqlQuery q(&c, text);
    if (!q.open() || q.isEmpty())
        return -1;
    return q.value(0, 0).toLongLong();
}

// ------------------------------------------------------------------ the bank

bool prepareBank(zdb::SqlConnection& c, const Options& o)
{
    // Starts from nothing: schemas left by an interrupted run are dropped, the tables are loaded,
    // then the ledger accounts, users, product settings and shared accounts go in. Rows per
    // account come from the server's sequence tables: with 12 accounts, seq_0_to_11 yields 0 to
    // 11, one row each. The first failing statement ends the method with false, and the next start
    // drops what was left.
    if (!sql(c, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(kSchema))
        || !sql(c, QStringLiteral("DROP DATABASE IF EXISTS %1_cms").arg(kSchema)))
        return false;
    const SchemaSet set = LoadFaultSchemas();
    // Sets the schema names for this process only; each teller process has to do the same for
    // itself.
    set.applyToGlobals();
    const LoadResult r = LoadDatabase(c, QStringLiteral(ZENTARA_BENCH_DB_DIR), set, false);
    if (!r.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(r.error));
        return false;
    }
    const QString d = kSchema;
    // Ledger accounts, among them those that the product settings inserted below refer to by
    // number. The last column gives the normal side, D for debit or K for credit.
    QStringList chart{QStringLiteral("('2010101', 'TABUNGAN', 'D', 'K')"), QStringLiteral("('1030101', 'KREDIT', 'D', 'D')"),
                      QStringLiteral("('4020101', 'PENDAPATAN BUNGA KREDIT', 'D', 'K')"),
                      QStringLiteral("('2020101', 'DEPOSITO', 'D', 'K')"), QStringLiteral("('2030101', 'BUNGA YMH DIBAYAR', 'D', 'K')"),
                      QStringLiteral("('2040101', 'PAJAK BUNGA', 'D', 'K')"), QStringLiteral("('4010101', 'PENDAPATAN ADM', 'D', 'K')"),
                      QStringLiteral("('5010101', 'BIAYA BUNGA', 'D', 'D')"), QStringLiteral("('21201', 'ANTAR KANTOR', 'D', 'K')")};
    QStringList users;
    for (int t = 0; t < o.tellers; ++t) {
        // Teller 3 gets ledger account 1010103 and user t3 with id 803. tellerMain derives the
        // same three values from its number, so both ends must keep using tellerId and tellerCash.
        chart << QStringLiteral("('%1', 'KAS TELLER %2', 'D', 'D')").arg(tellerCash(t)).arg(t);
        users << QStringLiteral("('t%1', '%2', 'TELLER %1', '!', '%3', 'N')").arg(t).arg(tellerId(t), tellerCash(t));
    }
    if (!sql(c, QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, g_or_d, d_or_k) VALUES %2").arg(d, chart.join(u',')))
        || !sql(c, QStringLiteral("INSERT INTO %1.`user` (`user`, user_id, nama, password, kode_perk_kas, flg_block) VALUES %2")
                       .arg(d, users.join(u',')))
        || !sql(c, QStringLiteral("REPLACE INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                                  "('001', '001', 'KANTOR PUSAT', '001')").arg(d))
        || !sql(c, QStringLiteral("INSERT INTO %1.tab_integrasi (kode_integrasi, kode_perk_hutang_pokok, kode_perk_pend_adm) "
                                  "VALUES ('01', '2010101', '4010101')").arg(d))
        || !sql(c, QStringLiteral("INSERT INTO %1.kre_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kredit, "
                                  "kode_perk_bunga) VALUES ('01', 'KREDIT UMUM', '1030101', '4020101')").arg(d))
        || !sql(c, QStringLiteral("INSERT INTO %1.dep_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kas, "
                                  "kode_perk_hutang_pokok, kode_perk_hutang_bunga, kode_perk_biaya_bunga, kode_perk_pajak_bunga, "
                                  "kode_perk_pend_adm) VALUES ('D12', 'DEPOSITO', '1010100', '2020101', '2030101', '5010101', "
                                  "'2040101', '4010101')").arg(d))
        || !sql(c, QStringLiteral("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah, alamat, verifikasi, kode_kantor) VALUES "
                                  "('001.N1', 'NASABAH BERSAMA', 'JL. PASAR 1', '1', '001')").arg(d)))
        return false;
    // The shared accounts: savings with a large opening balance, loans of a
    // large principal (every payment takes a little of it).
    if (!sql(c, QStringLiteral("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, "
                               "verifikasi) SELECT CONCAT('001.1', LPAD(seq, 5, '0')), '001.N1', '001', '01', '01', 1, 1 "
                               "FROM %1.seq_0_to_%2").arg(d).arg(o.accounts - 1))
        || !sql(c, QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, "
                                  "tob, kuitansi, keterangan, userid, kode_kantor, modul_id_source) SELECT %1.get_next_id(), "
                                  "'2024-03-01', CONCAT('001.1', LPAD(seq, 5, '0')), '100', '100', %3, 'T', 'AWAL', 'Saldo awal', "
                                  "'800', '001', 'MIG' FROM %1.seq_0_to_%2").arg(d).arg(o.accounts - 1).arg(kOpening.toSql()))
        || !sql(c, QStringLiteral("UPDATE %1.tabung SET saldo_akhir = %1.TabGetSaldoAkhir(no_rekening, '9999-12-31')").arg(d))
        || !sql(c, QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, "
                                  "type_kredit, tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, status, "
                                  "verifikasi, kode_group3, satuan_waktu_angsuran) SELECT CONCAT('001.2', LPAD(seq, 5, '0')), "
                                  "'001.N1', '001', '01', '01', 100, '2024-02-15', '2034-02-15', %3, 120, 12, 1, 1, '15', 'B' "
                                  "FROM %1.seq_0_to_%2").arg(d).arg(o.accounts - 1).arg(kOpening.toSql()))
        || !sql(c, QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, "
                                  "verifikasi, modul_id_source) SELECT %1.get_next_id(), CONCAT('001.2', LPAD(seq, 5, '0')), '100', "
                                  "'110', '2024-02-15', %3, 1, 'MIG' FROM %1.seq_0_to_%2").arg(d).arg(o.accounts - 1).arg(kOpening.toSql()))
        || !sql(c, QStringLiteral("UPDATE %1.kredit SET saldo_akhir = %1.KreGetSaldoAkhir(no_rekening, '9999-12-31')").arg(d)))
        return false;
    // The stored balances were just set by the same functions runOnce later compares them with, so
    // the accounts start without a difference. The opening rows carry MIG as their source, and the
    // loan ones code 100 instead of 300, which keeps them out of the checks that ask for a journal
    // per posting.
    return true;
}

// A fresh deposit, verified and not yet placed, for every posting of a run
// that may place one.
bool prepareDeposits(zdb::SqlConnection& c, const Options& o, int run)
{
    // Joins two sequences to get one deposit for each pair of teller and posting number: 50
    // tellers and 200 postings give 10,000 rows. Postings that turn out to be loan payments leave
    // theirs unused. The run number in the account number keeps the deposits of different runs
    // apart.
    return sql(c, QStringLiteral("INSERT INTO %1.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, "
                                 "tgl_registrasi, tgl_mulai, jkw, tgl_jt, jml_deposito, suku_bunga, persen_pph, verifikasi, userid, "
                                 "abp, status_aktif) SELECT CONCAT('3', LPAD(%4, 2, '0'), '.', LPAD(t.seq, 2, '0'), LPAD(n.seq, 4, '0')), "
                                 "'001.N1', '001', 'D12', 'D12', '2024-03-15', '2024-03-15', 12, '2025-03-15', 1000000, 6, 20, '1', "
                                 "'800', 0, 5 FROM %1.seq_0_to_%2 t JOIN %1.seq_0_to_%3 n")
                          .arg(kSchema)
                          .arg(o.tellers - 1)
                          .arg(o.postings - 1)
                          .arg(run));
}

// ------------------------------------------------------------------ a teller

enum Kind { SavingsDeposit, SavingsWithdrawal, SavingsTransfer, LoanCash, LoanFromSavings, PlacementCash, PlacementFromSavings };

// What one teller process knows about itself. tellerMain fills it once; after that only
// answersLeft changes, set by save and counted down by the message hook.
struct Teller {
    int id = 0;
    QString phase;     // "savings" or "loans"
    bool plain = false;  // the floor: plain statements, one transaction, no token
    int accounts = 12;
    int answersLeft = 0;  // retry questions the teller still answers Yes
    int run = 0;
    // Read once for the whole process and used for whichever account is drawn, which works because
    // the shared savings accounts carry the same integration code.
    savings::rules::PostingAccounts postingAccounts;
};

// The letter goes into the line the coordinator reads. It counts S as saved and F as failed, and
// anything else, U and ? included, as unknown.
QChar letter(SaveOutcome o)
{
    switch (o) {
    case SaveOutcome::Saved: return u'S';
    case SaveOutcome::NotSaved: return u'F';
    case SaveOutcome::Unknown: return u'U';
    }
    return u'?';
}

// Runs the prepared script as the screen would, pressing "Simpan" again
// while the outcome is not known (the teller waits a moment in between).
SaveOutcome save(Teller& t, const QStringList& script, const std::function<SaveOutcome(SaveAction&)>& first)
{
    // The floor sends the whole script in one go, with no second attempt: an error counts as not
    // saved, and the callback given by the caller is not used.
    if (t.plain)
        return zdb::runScript(dm_qln1->MyCon2, script.join(QStringLiteral("\r\n"))).ok ? SaveOutcome::Saved : SaveOutcome::NotSaved;
    // Granted once per posting, not per press: the first attempt and the resumes after it draw on
    // the same 20 answers.
    t.answersLeft = 20;
    // One action serves the whole posting. The repeated presses resume this same object; a new one
    // for each press would have no tie to the attempt whose outcome is in doubt.
    SaveAction action(QStringLiteral("bench"));
    SaveOutcome o = first(action);
    // Only an unknown outcome leads to another press; saved and not saved are final. Forty presses
    // give about 10 seconds of pauses, plus the time the attempts take. If the outcome is still
    // unknown then, it is returned as such and counted apart.
    for (int press = 0; o == SaveOutcome::Unknown && press < 40; ++press) {
        QThread::msleep(250);
        o = action.resume();
    }
    return o;
}

// What a teller does before the save (identifiers, look-ups) can fail on a
// broken connection; nothing has been sent then, and he simply presses again.
template <typename F>
bool prepare(F&& f)
{
    // Up to 200 tries with 150 ms between them, so at least half a minute of patience for a server
    // that is restarting. The work is run again from its beginning each time and must therefore
    // set its results afresh. Only database errors are caught; another exception leaves the loop.
    for (int tries = 0; tries < 200; ++tries) {
        try {
            f();
            return true;
        } catch (const zdb::DbError&) {
            QThread::msleep(150);
        }
    }
    return false;
}

SaveOutcome postSavings(Teller& t, Kind kind, const QString& marker, QRandomGenerator& rng)
{
    namespace rules = savings::rules;
    rules::TellerSave s;
    // Code 100 pays in, 200 pays out, 204 moves money to a second account. Only the transfer is
    // marked O in the next field; the other two are marked T.
    s.kode_trans = kind == SavingsDeposit ? QStringLiteral("100") : kind == SavingsWithdrawal ? QStringLiteral("200") : QStringLiteral("204");
    s.tob = kind == SavingsTransfer ? QStringLiteral("O") : QStringLiteral("T");
    s.tgl_trans = kDate;
    const int a = rng.bounded(t.accounts);
    s.no_rekening = savingsAccount(a);
    // The offset runs from 1 to accounts - 1, so the partner is never the account itself: with 12
    // accounts, a = 10 and a draw of 3 give 14 % 12 = 2. This needs at least two accounts, which
    // coordinatorMain sees to.
    if (kind == SavingsTransfer)
        s.no_rekening_vs = savingsAccount((a + 1 + rng.bounded(t.accounts - 1)) % t.accounts);
    s.nama_nasabah = QStringLiteral("NASABAH BERSAMA");
    // The receipt number is how runOnce finds the posting again. A save path that dropped or
    // altered it would make the posting look lost.
    s.kuitansi = marker;
    s.keterangan = QStringLiteral("Beban ") + marker;
    s.sandi_trans = rules::DefaultSandi(s.kode_trans);
    // From 1,000 to 99,999, as the upper bound of the draw is excluded.
    s.total = Amount::fromInt(1000 + rng.bounded(99000));
    s.userid = LoginUserId;
    s.kode_kantor = LoginKodeKantor;
    s.otorisasi = QStringLiteral("800");
    s.verifiedAtOnce = true;
    savings::TellerExtras x;
    x.journalAccounts = savings::TellerJournalAccounts(s, t.postingAccounts);
    savings::TellerStart start;
    // If the preparation never succeeds, the script has not been built or sent, so reporting not
    // saved is true to what the database holds.
    if (!prepare([&] { start = savings::TakeTellerStart(s); }))
        return SaveOutcome::NotSaved;
    // Built once, before the first attempt. Identifiers taken at the start are part of it, so
    // building it anew for a repeated press would make a different posting out of the same one.
    const QStringList script = savings::TellerScript(s, start, x);
    return save(t, script, [&](SaveAction& action) { return savings::RunTellerScript(action, script, s.no_rekening); });
}

SaveOutcome postLoan(Teller& t, Kind kind, const QString& marker, QRandomGenerator& rng)
{
    namespace rules = loan::rules;
    rules::PaymentRow p;
    p.tgl_trans = kDate;
    p.no_rekening = loanAccount(rng.bounded(t.accounts));
    p.kode_trans = kind == LoanCash ? rules::KodeTunai : rules::KodeTabungan;
    p.kuitansi = marker;
    // The payment consists of principal alone; the other parts keep their defaults. The amounts
    // are tiny against the opening principal, so the loans are not paid off during a run.
    p.parts.pokok = Amount::fromInt(1000 + rng.bounded(99000));
    p.keterangan = QStringLiteral("Beban ") + marker;
    p.verified = true;
    p.userid = LoginUserId;
    p.tob = kind == LoanCash ? QStringLiteral("T") : QStringLiteral("O");
    p.kolek = 1;
    p.kode_kantor = LoginKodeKantor;
    p.kode_kolektor = QStringLiteral("15");
    p.tgl_transfer = kDate;
    p.ip_add = QStringLiteral("127.0.0.1");
    rules::SavingsLegFacts legs;
    legs.nama_nasabah = QStringLiteral("NASABAH BERSAMA");
    // Only a payment out of savings has a savings side. The paying account goes into both
    // structures and must be the same in each.
    if (kind == LoanFromSavings) {
        legs.paying_account = savingsAccount(rng.bounded(t.accounts));
        legs.kode_kantor_paying = LoginKodeKantor;
        p.no_rekening_tabungan = legs.paying_account;
    }
    loan::PaymentStart start;
    if (!prepare([&] { start = loan::TakePaymentStart(); }))
        return SaveOutcome::NotSaved;
    loan::PaymentExtras x;
    x.loanOffice = QStringLiteral("001");  // the office of every loan of the run
    const QStringList script = loan::PaymentSaveScript(p, legs, start, x);
    return save(t, script, [&](SaveAction& action) { return loan::RunPaymentScript(action, script); });
}

SaveOutcome postPlacement(Teller& t, Kind kind, const QString& marker, int n, QRandomGenerator& rng)
{
    namespace rules = deposit::rules;
    rules::PrincipalPosting p;
    p.kode_trans = kind == PlacementCash ? QStringLiteral("100") : QStringLiteral("101");
    p.tob = kind == PlacementCash ? QStringLiteral("T") : QStringLiteral("O");
    // The posting number picks the deposit, so each one is placed at most once in a run. What the
    // placements share with the other tellers is the savings account they may be paid from.
    p.no_rekening = depositAccount(t.run, t.id, n);
    p.tgl_trans = kDate;
    p.jam = QStringLiteral("10:00:00");
    p.kuitansi = marker;
    p.keterangan = QStringLiteral("Beban ") + marker;
    p.userid = LoginUserId;
    p.kode_kantor = LoginKodeKantor;
    // The same amount prepareDeposits registers for each deposit; change both together.
    p.amounts.setoran = Amount::fromInt(1000000);
    p.total = p.amounts.setoran;
    p.otorisasi = QStringLiteral("0");
    p.verifikasiOtomatis = true;
    if (kind == PlacementFromSavings)
        p.norek_tabungan = savingsAccount(rng.bounded(t.accounts));
    QStringList script;
    std::optional<QString> refusal;
    if (!prepare([&] {
            // Begins with a fresh script on each try, so that lines added before a broken
            // connection are not carried into the next one.
            script = NewScript();
            refusal = deposit::BuildPrincipalScript(p, KodePerkKas, script).refusal;
        }))
        return SaveOutcome::NotSaved;
    // A refusal is an answer, not a fault of the network, so it is not tried again. The script is
    // not sent and the posting counts as failed, with the reason on the error output.
    if (refusal) {
        std::fprintf(stderr, "teller %d: %s\n", t.id, qPrintable(*refusal));
        return SaveOutcome::NotSaved;
    }
    SaveOptions options;
    options.errorFirst = true;
    return save(t, script, [&](SaveAction& action) { return action.run(script, options); });
}

int tellerMain(const QStringList& a)
{
    // The life of a teller process: set up the login, connect, report ready, wait for the start
    // signal, then book the postings one after the other and report each. Setup comes before
    // ready, so it is neither timed nor hit by random losses.
    Teller t;
    t.id = arg(a, QStringLiteral("--teller")).toInt();
    t.phase = arg(a, QStringLiteral("--phase"));
    t.plain = a.contains(QStringLiteral("--plain"));
    t.accounts = arg(a, QStringLiteral("--accounts")).toInt();
    const int postings = arg(a, QStringLiteral("--postings")).toInt();
    const QString run = arg(a, QStringLiteral("--run"));
    t.run = run.toInt();
    LoadFaultSchemas().applyToGlobals();
    // The same login, user id and cash account that prepareBank stored for this number; the save
    // path takes them from these globals.
    LoginUser = QStringLiteral("t%1").arg(t.id);
    LoginUserId = tellerId(t.id);
    LoginKodeKantor = QStringLiteral("001");
    LoginKodeCabang = QStringLiteral("001");
    KodePerkKas = tellerCash(t.id);
    SystemDate = kDate;
    // The teller answers the retry question Yes a good many times while the
    // failure is the network's or the server's (it keeps breaking); a refusal
    // of the bank's rules he takes as final. Other messages he reads and
    // goes on.
    messageHooks().showMsg = [&t](int kind, const QString& text) {
        // Only kind 3 is treated as a question whose answer matters here; other kinds are answered
        // true and cost nothing.
        if (kind != 3)
            return true;
        // Matched as parts of the message text, with upper and lower case distinguished. A
        // reworded or translated message would no longer match and would be taken as final.
        static const char* const transient[] = {"server", "connect", "Lost", "gone away", "Deadlock", "Lock wait"};
        const bool worthRetrying = std::any_of(std::begin(transient), std::end(transient),
                                               [&](const char* w) { return text.contains(QLatin1String(w)); });
        // The order matters: an answer is used up only when the message is worth a retry. Starting
        // from 20, the first 20 such questions get Yes and the 21st gets No.
        if (worthRetrying && t.answersLeft-- > 0) {
            QThread::msleep(200);
            return true;
        }
        std::fprintf(stderr, "teller %d gives up: %s\n", t.id, qPrintable(text.left(200)));
        return false;
    };
    messageHooks().waitNotice = [](const QString&) {};
    CreateDataModule();
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    // The port given by the coordinator is that of the proxy, not of the server.
    configure(c, arg(a, QStringLiteral("--port")).toInt(), kSchema);
    // A reply that never comes (the network keeps the connection but loses
    // what travels on it) ends as a lost connection after a minute, longer
    // than any lock wait the server lets a statement make.
    c.settings().readTimeoutSeconds = 60;
    // Tries without a limit; a teller that cannot connect holds up the start of the whole run.
    while (!c.connect())
        QThread::msleep(200);
    // Accounts 0 and 1 serve as samples; they exist because a run has at least two.
    if (!prepare([&] { t.postingAccounts = savings::ReadPostingAccounts(savingsAccount(0), savingsAccount(1), KodePerkKas); }))
        return 1;
    std::printf("ready\n");
    // Output to a pipe is buffered in blocks. Without the flush the coordinator would wait for
    // "ready" while this process waits for "go".
    std::fflush(stdout);
    char go[16];
    // End of input means the coordinator has gone or closed the pipe; the teller then ends without
    // booking.
    if (!std::fgets(go, sizeof go, stdin))
        return 1;
    // Teller 7 with seed 1 starts from 1007, so tellers differ from each other. The run number is
    // not part of it, and the draws of a posting come before its save, so the floor, the run
    // without faults and the one with faults book the same kinds, accounts and amounts.
    QRandomGenerator rng(arg(a, QStringLiteral("--seed")).toUInt() * 1000 + quint32(t.id));
    for (int n = 0; n < postings; ++n) {
        // For example LF3-7-45 for run 3, teller 7, posting 45. runOnce rebuilds the same text to
        // look up both the report and the rows.
        const QString marker = QStringLiteral("LF%1-%2-%3").arg(run).arg(t.id).arg(n);
        SaveOutcome o;
        if (t.phase == u"savings") {
            // Draws 0 to 2, the savings kinds, which stand first in the enum. The other branch
            // draws 3 to 6, starting at LoanCash, and splits them at LoanFromSavings. Reordering
            // the enum would mix up the phases.
            const Kind k = Kind(rng.bounded(3));
            o = postSavings(t, k, marker, rng);
        } else {
            const Kind k = Kind(LoanCash + rng.bounded(4));
            o = k <= LoanFromSavings ? postLoan(t, k, marker, rng) : postPlacement(t, k, marker, n, rng);
        }
        std::printf("R %c %s\n", letter(o).toLatin1(), qPrintable(marker));
        // Sent at once because the coordinator counts these lines to decide when to kill the
        // server; buffered lines would delay the kill or let it come after the work is done.
        std::fflush(stdout);
    }
    return 0;
}

// ------------------------------------------------------------------ the run

struct Figures {
    QString name;
    int attempted = 0, saved = 0, failed = 0, unknown = 0;
    int lost = 0, doubled = 0, storedFailed = 0, unbalanced = 0, balancesOff = 0;
    qint64 deadlocks = 0;
    double perSecond = 0;
    bool faults = false;
    // Failed and unknown postings do not count against a run, since they are expected under
    // faults. What must be zero is a contradiction between the reports, the rows and the balances.
    bool sound() const { return lost == 0 && doubled == 0 && storedFailed == 0 && unbalanced == 0 && balancesOff == 0; }
};

qint64 deadlockCount(zdb::SqlConnection& c)
{
    // A counter of the whole server since it started, not of one connection or schema. A restart
    // sets it back to zero, which runOnce allows for.
    return number(c, QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME = 'INNODB_DEADLOCKS'"));
}

// One run from start to verdict: start the tellers and wait until they are ready, switch on the
// losses, send "go", collect the reports, kill the server on the way if asked, and compare the
// reports with the database. The connection passed in goes straight to the server, so the counts
// and checks are not subject to losses.
Figures runOnce(zdb::SqlConnection& c, const Options& o, const QString& phase, const QString& tag, bool plain, bool faults)
{
    Figures fig;
    fig.name = QStringLiteral("%1, %2").arg(phase == u"savings" ? QStringLiteral("savings") : QStringLiteral("loans+deposits"),
                                            plain ? QStringLiteral("floor (plain)") : faults ? QStringLiteral("faults+kill")
                                                                                             : QStringLiteral("no faults"));
    fig.faults = faults;
    const int serverPort = qEnvironmentVariableIntValue("ZENTARA_TEST_PORT");
    // The runs without faults go through the proxy too, so its cost is in all the speeds and they
    // can be compared.
    ztest::FaultProxy proxy(QStringLiteral("127.0.0.1"), serverPort);
    const QString pidFile = qEnvironmentVariable("ZENTARA_LOADFAULT_PIDFILE");
    if (phase != u"savings" && !prepareDeposits(c, o, tag.toInt()))
        return fig;
    std::vector<std::unique_ptr<QProcess>> tellers;
    for (int t = 0; t < o.tellers; ++t) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::SeparateChannels);
        // The tellers' error output goes directly to ours. Only the protocol is left in the pipe,
        // so no message can be mistaken for a report and no unread error text can fill a buffer
        // and block a teller.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList args{QStringLiteral("--teller"), QString::number(t), QStringLiteral("--phase"), phase,
                         QStringLiteral("--accounts"), QString::number(o.accounts), QStringLiteral("--postings"),
                         QString::number(o.postings), QStringLiteral("--run"), tag, QStringLiteral("--seed"),
                         QString::number(o.seed), QStringLiteral("--port"), QString::number(proxy.port())};
        if (plain)
            args << QStringLiteral("--plain");
        // The same executable again; the --teller argument makes main take the other role.
        p->start(QCoreApplication::applicationFilePath(), args);
        tellers.push_back(std::move(p));
    }
    for (auto& p : tellers) {
        // Waits for the first line of each teller, or for its end. One that dies early is passed
        // over here, and its postings appear later as unknown because no report exists for them.
        while (!p->canReadLine() && p->state() != QProcess::NotRunning)
            p->waitForReadyRead(100);
        // Takes "ready" out of the pipe, so that what follows is reports only.
        p->readLine();
    }
    const qint64 deadlocksBefore = deadlockCount(c);
    qint64 deadlocksBeforeKill = -1;
    // Only now, with each teller past its setup, may messages get lost.
    if (faults)
        proxy.loseAtRandom(o.loss, o.seed);
    QElapsedTimer clock;
    clock.start();
    for (auto& p : tellers)
        p->write("go\n");
    std::map<QString, QChar> reported;
    const int total = o.tellers * o.postings;
    // True from the start when no kill is wanted, or when no pid file tells which process to kill.
    bool killed = !faults || pidFile.isEmpty();
    int running = o.tellers;
    while (running > 0) {
        running = 0;
        for (auto& p : tellers) {
            // Waits at most 5 ms per teller, so a quiet one does not hold up the rest. The wait
            // also does the reading and notices the end of a process, as no event loop runs here.
            p->waitForReadyRead(5);
            while (p->canReadLine()) {
                const QString line = QString::fromLatin1(p->readLine()).trimmed();
                if (line.startsWith(u'R'))
                    reported[line.section(u' ', 2, 2)] = line.at(2);
            }
            // A teller that has ended but left unread output is given another round, so its last
            // reports are not dropped.
            if (p->state() != QProcess::NotRunning || p->bytesAvailable() > 0)
                ++running;
        }
        // At two fifths of the reports: 4,000 of 10,000 with the defaults, well inside the run, so
        // postings are under way before and after the kill. Failed and unknown reports count as
        // well.
        if (!killed && int(reported.size()) >= total * 2 / 5) {
            killed = true;
            // Has to be read before the kill, because the restarted server counts from zero.
            deadlocksBeforeKill = deadlockCount(c);
            if (!ztest::killAndRestartServer(pidFile, serverPort))
                std::fprintf(stderr, "the server could not be killed and started again\n");
            // This connection belonged to the killed server. It is closed here and opened again
            // after the run.
            c.disconnect();
        }
    }
    // Includes the time the server was down, which lowers the speed shown for a run with a kill.
    const double seconds = clock.elapsed() / 1000.0;
    proxy.stopLosing();
    // The checks need a server that answers, so this waits as long as it takes.
    while (!c.connect())
        QThread::msleep(200);
    const qint64 deadlocksAfter = deadlockCount(c);
    // With a kill two stretches are added: 10 at the start, 25 just before the kill and 4 at the
    // end give 15 + 4 = 19. Without one it is the plain difference.
    fig.deadlocks = deadlocksBeforeKill >= 0 ? (deadlocksBeforeKill - deadlocksBefore) + deadlocksAfter : deadlocksAfter - deadlocksBefore;

    // What is stored per posting: its main row(s), by the receipt number.
    std::map<QString, int> stored;
    // The dash closes the run number, so run 1 does not match the receipts of run 10. Both percent
    // signs stay in the text, and two wildcards in a row match the same as one.
    const QString like = QStringLiteral("'LF%1-%%'").arg(tag);
    // More than one row for a receipt counts as doubled, so each filter must pick only the main
    // row of a posting and leave out rows that another module wrote along with it.
    const QStringList counts{
        QStringLiteral("SELECT kuitansi, COUNT(*) FROM %1.tabtrans WHERE kuitansi LIKE %2 AND modul_id_source IS NULL GROUP BY kuitansi"),
        QStringLiteral("SELECT kuitansi, COUNT(*) FROM %1.kretrans WHERE kuitansi LIKE %2 AND my_kode_trans = '300' GROUP BY kuitansi"),
        QStringLiteral("SELECT kuitansi, COUNT(*) FROM %1.deptrans WHERE kuitansi LIKE %2 AND my_kode_trans = 100 GROUP BY kuitansi")};
    for (const QString& text : counts) {
        // Both values are filled in by one call; in two calls, percent signs in the first value
        // could be read as place markers by the second.
        zdb::SqlQuery q(&c, text.arg(kSchema, like));
        q.open();
        for (int r = 0; r < q.rowCount(); ++r)
            stored[q.value(r, 0).toString()] += q.value(r, 1).toInt();
    }
    fig.attempted = total;
    for (int t = 0; t < o.tellers; ++t)
        for (int n = 0; n < o.postings; ++n) {
            // Goes through each posting that was due rather than those reported, so one without a
            // report is counted too, as unknown.
            const QString marker = QStringLiteral("LF%1-%2-%3").arg(tag).arg(t).arg(n);
            const auto r = reported.find(marker);
            const QChar outcome = r == reported.end() ? u'?' : r->second;
            const int rows = stored.count(marker) ? stored[marker] : 0;
            if (outcome == u'S') {
                ++fig.saved;
                // The comparison adds 1 or 0. An unknown posting may be stored or not without
                // counting as an error, but the test for more than one row applies to it as to the
                // others: a posting reported failed with two rows counts under both headings.
                fig.lost += rows == 0;
            } else if (outcome == u'F') {
                ++fig.failed;
                fig.storedFailed += rows > 0;
            } else {
                ++fig.unknown;
            }
            fig.doubled += rows > 1;
        }
    const QString d = kSchema;
    // Adds journals that do not balance and postings without one. The outer join keeps journals
    // with no lines, which need their own test because their sums are NULL and would not compare
    // as different. A posting finds its journal by module code and by its own id as text. The
    // whole bank is examined, earlier runs included.
    fig.unbalanced = int(number(c, QStringLiteral("SELECT COUNT(*) FROM (SELECT m.trans_id FROM %1.transaksi_master m LEFT JOIN "
                                                  "%1.transaksi_detail x ON x.master_id = m.trans_id GROUP BY m.trans_id HAVING "
                                                  "COUNT(x.trans_id) = 0 OR SUM(x.debet) <> SUM(x.kredit)) j").arg(d)))
        + int(number(c, QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans t WHERE t.modul_id_source IS NULL AND NOT EXISTS (SELECT 1 "
                                       "FROM %1.transaksi_master m WHERE m.modul_id_source = 'TAB' AND m.trans_id_source = "
                                       "CAST(t.tabtrans_id AS CHAR))").arg(d)))
        + int(number(c, QStringLiteral("SELECT COUNT(*) FROM %1.kretrans t WHERE t.my_kode_trans = '300' AND NOT EXISTS (SELECT 1 "
                                       "FROM %1.transaksi_master m WHERE m.modul_id_source = 'KRE' AND m.trans_id_source = "
                                       "CAST(t.kretrans_id AS CHAR))").arg(d)))
        + int(number(c, QStringLiteral("SELECT COUNT(*) FROM %1.deptrans t WHERE t.my_kode_trans = 100 AND NOT EXISTS (SELECT 1 "
                                       "FROM %1.transaksi_master m WHERE m.modul_id_source = 'DEP' AND m.trans_id_source = "
                                       "CAST(t.deptrans_id AS CHAR))").arg(d)));
    // Recomputes each balance and counts the accounts that differ. Savings, loans and deposits use
    // the server's functions with a date so late that no row falls after it; ledger accounts are
    // summed from the journal lines, debit and credit separately. Accounts without lines, and
    // deposits without a stored balance, are compared as zero.
    fig.balancesOff =
        int(number(c, QStringLiteral("SELECT COUNT(*) FROM %1.tabung WHERE saldo_akhir <> %1.TabGetSaldoAkhir(no_rekening, '9999-12-31')").arg(d)))
        + int(number(c, QStringLiteral("SELECT COUNT(*) FROM %1.kredit WHERE saldo_akhir <> %1.KreGetSaldoAkhir(no_rekening, '9999-12-31')").arg(d)))
        + int(number(c, QStringLiteral("SELECT COUNT(*) FROM %1.deposito WHERE IFNULL(saldo_akhir_pokok, 0) <> "
                                       "%1.DepGetSaldoAkhir(no_rekening, '9999-12-31')").arg(d)))
        + int(number(c, QStringLiteral("SELECT COUNT(*) FROM %1.perkiraan p LEFT JOIN (SELECT kode_perk, SUM(debet) d, SUM(kredit) k "
                                       "FROM %1.transaksi_detail GROUP BY kode_perk) x ON x.kode_perk = p.kode_perk WHERE "
                                       "p.saldo_debet <> IFNULL(x.d, 0) OR p.saldo_kredit <> IFNULL(x.k, 0)").arg(d)));
    // Counts the postings attempted, whatever their outcome, not only those saved.
    fig.perSecond = seconds > 0 ? total / seconds : 0;
    return fig;
}

void printHeader()
{
    // The widths are repeated in printFigures and have to stay equal there, or the columns shift.
    std::printf("\n%-30s %9s %7s %7s %8s %5s %8s %13s %11s %9s %10s %11s\n", "run", "attempted", "saved", "failed", "unknown",
                "lost", "doubled", "stored+failed", "unbalanced", "bal.off", "deadlocks", "postings/s");
    std::fflush(stdout);
}

void printFigures(const Figures& f)
{
    std::printf("%-30s %9d %7d %7d %8d %5d %8d %13d %11d %9d %10lld %11.1f\n", qPrintable(f.name), f.attempted, f.saved,
                f.failed, f.unknown, f.lost, f.doubled, f.storedFailed, f.unbalanced, f.balancesOff,
                static_cast<long long>(f.deadlocks), f.perSecond);
    // Shows the line as soon as its run is over, even when the output goes to a file or a pipe.
    std::fflush(stdout);
}

// Checks the options, builds the bank once, then performs the runs one by one. Exit codes: 0 when
// the checks hold, 1 when one fails or the setup does, 2 for sizes out of range, 77 when no server
// is configured, a code test harnesses commonly read as skipped.
int coordinatorMain(const QStringList& a)
{
    Options o;
    o.tellers = arg(a, QStringLiteral("--tellers"), QStringLiteral("50")).toInt();
    o.postings = arg(a, QStringLiteral("--postings"), QStringLiteral("200")).toInt();
    // A transfer needs a second account, so fewer than two is raised to two.
    o.accounts = std::max(2, arg(a, QStringLiteral("--accounts"), QStringLiteral("12")).toInt());
    o.loss = arg(a, QStringLiteral("--loss"), QStringLiteral("0.02")).toDouble();
    o.seed = arg(a, QStringLiteral("--seed"), QStringLiteral("1")).toUInt();
    o.faultsOnly = a.contains(QStringLiteral("--faults-only"));
    if (qEnvironmentVariableIsEmpty("ZENTARA_TEST_PORT")) {
        std::fprintf(stderr, "no server: ZENTARA_TEST_HOST/PORT/USER/PASSWORD (bench/load-fault starts one)\n");
        return 77;
    }
    // Follows from the digits in the account numbers. LPAD cuts what is too long, so teller 100
    // would become 10 and get the deposits of teller 10.
    if (o.tellers > 100 || o.postings > 10000) {
        std::fprintf(stderr, "at most 100 tellers and 10000 postings each\n");
        return 2;
    }
    CreateDataModule();
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    // Names no database, because the schema does not exist before prepareBank has loaded it.
    configure(c, qEnvironmentVariableIntValue("ZENTARA_TEST_PORT"), QString());
    // Possible here because this connection does not pass through the proxy.
    c.settings().compress = true;
    if (!c.connect() || !prepareBank(c, o))
        return 1;
    c.disconnect();
    // The database is chosen when connecting, hence the disconnect before and the new connect
    // after.
    c.settings().database = kSchema;
    if (!c.connect())
        return 1;
    std::printf("%d tellers x %d postings on %d shared accounts, %.1f%% of the statements lost at random in the runs with faults\n",
                o.tellers, o.postings, o.accounts, o.loss * 100);
    std::vector<Figures> all;
    // Counts on across the phases, so with both phases and all runs the tags are 1 to 6. Receipts
    // and deposit numbers contain it and would collide if it started again for each phase.
    int run = 0;
    printHeader();
    // "savings" is recognised by name; another word runs the loans and deposits.
    const QStringList phases = arg(a, QStringLiteral("--phases"), QStringLiteral("savings,loans")).split(u',');
    for (const QString& phase : phases) {
        auto one = [&](bool plain, bool faults) {
            all.push_back(runOnce(c, o, phase, QString::number(++run), plain, faults));
            printFigures(all.back());
        };
        if (!o.faultsOnly) {
            // The floor comes first, then the real save path without faults, then with them, all
            // on the same bank: balances and journals left by one run are examined again after the
            // next.
            one(true, false);
            one(false, false);
        }
        one(false, true);
    }
    c.run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(kSchema));
    c.run(QStringLiteral("DROP DATABASE IF EXISTS %1_cms").arg(kSchema));
    bool sound = true;
    // One unsound run is enough to fail the whole program, even if later runs hold.
    for (const Figures& f : all)
        sound = sound && f.sound();
    std::printf("%s\n", sound ? "every invariant holds" : "AN INVARIANT IS BROKEN");
    return sound ? 0 : 1;
}

}  // namespace

// Picks the role. The arguments are compared as whole words, so the coordinator's --tellers is not
// taken for the --teller that marks a child process. The application object comes first because
// the arguments and the path of the executable are read from it.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.contains(QStringLiteral("--teller")))
        return tellerMain(a);
    return coordinatorMain(a);
}
