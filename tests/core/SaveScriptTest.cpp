// Goal: a save script is all or nothing and is applied exactly once, even
// when the connection breaks around its commit; a transaction the caller
// holds open is saved with it, never discarded; every failed attempt is
// written to logbin.txt whole and the retry question counts 0, 1, ...
// Method: the main connection on the private server, for lost connections
// through a proxy that loses the save's request or its reply.
#include "core/DataModule.h"
#include "core/MyWuxLib.h"
#include "core/SaveLanes.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"
#include "tests/support/TestDb.h"

#include <QFile>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class SaveScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        db->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.probe (id INT PRIMARY KEY, txt VARCHAR(200))").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.probe").arg(DbName));
        QFile::remove(LogBinFile());
    }
    QString count() { return db->value(QStringLiteral("SELECT COUNT(*) FROM %1.probe").arg(DbName)); }
    QString logBin()
    {
        QFile f(LogBinFile());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
};

QStringList threeStatements(const QString& third)
{
    QStringList s = NewScript();
    s << QStringLiteral("INSERT INTO %1.probe VALUES (1, 'one');").arg(DbName)
      << QStringLiteral("INSERT INTO %1.probe VALUES (2, 'two; with '' quote');").arg(DbName) << third;
    return s;
}

}  // namespace

TEST_F(SaveScript, CommitsEveryStatement)
{
    const QStringList s = threeStatements(QStringLiteral("UPDATE %1.probe SET txt='uno' WHERE id=1;").arg(DbName));
    EXPECT_TRUE(SaveScriptWithRetry(s, QStringLiteral("fr_Probe")));
    EXPECT_EQ(count(), QStringLiteral("2"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT txt FROM %1.probe WHERE id=1").arg(DbName)), QStringLiteral("uno"));
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_TRUE(logBin().isEmpty());
}

TEST_F(SaveScript, ThirdStatementFailingLeavesNothingAndAsksWithAttemptNumbers)
{
    const QStringList s = threeStatements(QStringLiteral("INSERT INTO %1.probe VALUES (1, 'duplicate key');").arg(DbName));
    QStringList failures;
    answers.nextQuestion(true);   // retry once
    answers.nextQuestion(false);  // then give up
    SaveOptions o;
    o.onFailure = [&](const QString& e) { failures << e; };
    EXPECT_FALSE(SaveScriptWithRetry(s, QStringLiteral("fr_Probe"), o));
    EXPECT_EQ(count(), QStringLiteral("0"));
    ASSERT_EQ(answers.questionsAsked(), 2);
    EXPECT_EQ(answers.messages()[0].text, QStringLiteral("Proses Simpan Gagal...!, Coba lagi (Retry 0) ?"));
    EXPECT_EQ(answers.messages()[1].text, QStringLiteral("Proses Simpan Gagal...!, Coba lagi (Retry 1) ?"));
    EXPECT_EQ(answers.messages()[0].kind, 3);
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("Duplicate"))) << failures[0].toStdString();
    // Each failed attempt logs the whole script once, with its attempt number.
    const QString log = logBin();
    EXPECT_EQ(log.count(s.join(QStringLiteral("\r\n"))), 2);
    EXPECT_TRUE(log.contains(QStringLiteral("/* admin :: fr_Probe :: \r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral(":: Retry Time = 0 */")));
    EXPECT_TRUE(log.contains(QStringLiteral(":: Retry Time = 1 */")));
    EXPECT_EQ(RetryCount, 2);
}

TEST_F(SaveScript, ErrorFirstWordingAndRetrySucceeding)
{
    db->exec(QStringLiteral("INSERT INTO %1.probe VALUES (9, 'blocker')").arg(DbName));
    const QStringList s = threeStatements(QStringLiteral("INSERT INTO %1.probe VALUES (9, 'again');").arg(DbName));
    SaveOptions o;
    o.question = SaveQuestion::SimpanRek(QStringLiteral("001.000123"));
    o.errorFirst = true;
    // The screen's failure action removes the blocker; the retry then commits.
    o.onFailure = [&](const QString&) { db->exec(QStringLiteral("DELETE FROM %1.probe WHERE id=9").arg(DbName)); };
    answers.nextQuestion(true);
    EXPECT_TRUE(SaveScriptWithRetry(s, QStringLiteral("fr_Probe"), o));
    EXPECT_EQ(count(), QStringLiteral("3"));
    ASSERT_EQ(answers.questionsAsked(), 1);
    const QString q = answers.messages()[0].text;
    EXPECT_TRUE(q.endsWith(QStringLiteral(" Proses Simpan untuk Rek 001.000123, Gagal...!, Coba lagi (Retry 0) ?")))
        << q.toStdString();
    EXPECT_TRUE(q.startsWith(QStringLiteral("Duplicate"))) << q.toStdString();
}

TEST_F(SaveScript, AFailureTheScreenCanMendRunsAgainWithoutAQuestion)
{
    // Another workstation holds the key this save wanted: the screen takes
    // the next one itself, and the user is asked nothing.
    db->exec(QStringLiteral("INSERT INTO %1.probe VALUES (1, 'lain')").arg(DbName));
    QStringList s = NewScript();
    s << QStringLiteral("INSERT INTO %1.probe VALUES (1, 'saya');").arg(DbName);
    int mends = 0;
    SaveOptions o;
    o.mend = [&](const QString& error, QStringList& script) {
        ++mends;
        EXPECT_TRUE(error.contains(QStringLiteral("Duplicate")));
        script = NewScript();
        script << QStringLiteral("INSERT INTO %1.probe VALUES (%2, 'saya');").arg(DbName).arg(mends + 1);
        return true;
    };
    EXPECT_TRUE(SaveScriptWithRetry(s, QStringLiteral("fr_Probe"), o));
    EXPECT_EQ(mends, 1);
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_EQ(db->value(QStringLiteral("SELECT txt FROM %1.probe WHERE id=1").arg(DbName)), QStringLiteral("lain"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT txt FROM %1.probe WHERE id=2").arg(DbName)), QStringLiteral("saya"));

    // A failure it cannot mend is asked about as ever.
    o.mend = [](const QString&, QStringList&) { return false; };
    EXPECT_FALSE(SaveScriptWithRetry(s, QStringLiteral("fr_Probe"), o));
    EXPECT_EQ(answers.questionsAsked(), 1);
}

TEST_F(SaveScript, CallersOpenTransactionIsSavedWithTheScriptNeverDiscarded)
{
    // A writer that must run inside the save (the loan schedule) leaves its
    // rows in the caller's open transaction; the save commits them with the
    // script, and a failed attempt keeps them for the retry.
    auto& con = dm_qln1->MyCon2;
    db->exec(QStringLiteral("INSERT INTO %1.probe VALUES (9, 'blocker')").arg(DbName));
    ASSERT_TRUE(con.startTransaction());
    ASSERT_TRUE(con.run(QStringLiteral("INSERT INTO %1.probe VALUES (5, 'written by the caller')").arg(DbName)));
    const QStringList s = threeStatements(QStringLiteral("INSERT INTO %1.probe VALUES (9, 'again');").arg(DbName));
    SaveOptions o;
    o.onFailure = [&](const QString&) {
        EXPECT_TRUE(con.inTransaction());
        EXPECT_TRUE(con.run(QStringLiteral("DELETE FROM %1.probe WHERE id=9").arg(DbName)));
    };
    answers.nextQuestion(true);
    EXPECT_TRUE(SaveScriptWithRetry(s, QStringLiteral("fr_Probe"), o));
    EXPECT_EQ(answers.questionsAsked(), 1);
    EXPECT_FALSE(con.inTransaction());
    zdb::SqlQuery q(&db->other(), QStringLiteral("SELECT GROUP_CONCAT(id ORDER BY id) FROM %1.probe").arg(DbName));
    ASSERT_TRUE(q.open());
    EXPECT_EQ(q.value(0, 0).toString(), QStringLiteral("1,2,5,9"));
}

TEST_F(SaveScript, AFailedSaveLeavesNoTransactionOpen)
{
    // Nothing of ours stays open for a later save to find (and commit or
    // discard): the retry starts clean.
    const QStringList s = threeStatements(QStringLiteral("INSERT INTO %1.probe VALUES (1, 'duplicate key');").arg(DbName));
    EXPECT_FALSE(SaveScriptWithRetry(s, QStringLiteral("fr_Probe")));
    EXPECT_FALSE(dm_qln1->MyCon2.inTransaction());
    EXPECT_EQ(GetSQLValue(QStringLiteral("SELECT @@in_transaction")), QStringLiteral("0"));
    EXPECT_EQ(count(), QStringLiteral("0"));
}

TEST_F(SaveScript, TokensOlderThanADayArePurged)
{
    // Each save leaves its token; the old ones go now and then (within a
    // thousand saves), the recent ones stay for a look-up after a lost
    // connection.
    db->exec(QStringLiteral("INSERT INTO %1.sys_save_token (token, waktu) VALUES "
                            "('old', NOW() - INTERVAL 2 DAY), ('recent', NOW() - INTERVAL 1 HOUR)").arg(DbName));
    QStringList s = NewScript();
    s << QStringLiteral("DO 0;");
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(SaveScriptWithRetry(s, QStringLiteral("fr_Probe")));
    EXPECT_EQ(db->value(QStringLiteral("SELECT GROUP_CONCAT(token ORDER BY token) FROM %1.sys_save_token "
                                       "WHERE token IN ('old', 'recent')").arg(DbName)),
              QStringLiteral("recent"));
    EXPECT_GE(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_save_token").arg(DbName)).toInt(), 1000);
}

TEST_F(SaveScript, ConnectionKilledBeforeTheSaveIsReopenedAndTheScriptRuns)
{
    const QString id = GetSQLValue(QStringLiteral("SELECT CONNECTION_ID()"));
    ASSERT_TRUE(db->other().run(QStringLiteral("KILL ") + id));
    const QStringList s = threeStatements(QStringLiteral("DELETE FROM %1.probe WHERE id=99;").arg(DbName));
    EXPECT_TRUE(SaveScriptWithRetry(s, QStringLiteral("fr_Probe")));
    EXPECT_EQ(count(), QStringLiteral("2"));
    EXPECT_EQ(answers.questionsAsked(), 0);
}

namespace {

using ztest::FaultProxy;

using ztest::MainConnectionThroughProxy;

class LostSave : public SaveScript {
protected:
    void SetUp() override
    {
        SaveScript::SetUp();
        db->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.saldo_probe (no_rek VARCHAR(20) PRIMARY KEY, "
                                "saldo DECIMAL(20,2) NOT NULL)").arg(DbName));
        db->exec(QStringLiteral("REPLACE INTO %1.saldo_probe VALUES ('A1', 100)").arg(DbName));
        db->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.jurnal_probe (id INT AUTO_INCREMENT PRIMARY KEY, "
                                "no_rek VARCHAR(20), jumlah DECIMAL(20,2), ket VARCHAR(50))").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.jurnal_probe").arg(DbName));
        proxy = std::make_unique<FaultProxy>(db->host, db->port);
    }
    // One save: balance + 50 and one journal row.
    QStringList deposit() const
    {
        QStringList s = NewScript();
        s << QStringLiteral("UPDATE %1.saldo_probe SET saldo = saldo + 50 WHERE no_rek='A1';").arg(DbName)
          << QStringLiteral("INSERT INTO %1.jurnal_probe (no_rek, jumlah, ket) VALUES ('A1', 50, 'setoran');").arg(DbName);
        return s;
    }
    QString saldo() { return db->value(QStringLiteral("SELECT saldo FROM %1.saldo_probe WHERE no_rek='A1'").arg(DbName)); }
    QString journalRows() { return db->value(QStringLiteral("SELECT COUNT(*) FROM %1.jurnal_probe").arg(DbName)); }
    QString sessions(qint64 id)
    {
        return db->value(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = %1").arg(id));
    }
    std::unique_ptr<FaultProxy> proxy;
};

struct LostSaveCase {
    const char* name;
    FaultProxy::Loss loss;
    bool serverSessionLingers;  // only the client's side of the network broke
};

class LostSaveOnce : public LostSave, public ::testing::WithParamInterface<LostSaveCase> {};

// The reply to the save's one round trip (its COMMIT included) is lost, or
// its request is: the save is applied exactly once and reported as saved,
// without asking the user anything.
TEST_P(LostSaveOnce, IsAppliedExactlyOnce)
{
    const LostSaveCase& c = GetParam();
    MainConnectionThroughProxy through(*proxy);
    const qint64 lostSession = dm_qln1->MyCon2.connectionId();
    proxy->loseNext(QStringLiteral("saldo = saldo + 50"), c.loss, c.serverSessionLingers);
    EXPECT_TRUE(SaveScriptWithRetry(deposit(), QStringLiteral("fr_Probe")));
    EXPECT_EQ(proxy->losses(), 1);
    EXPECT_EQ(saldo(), QStringLiteral("150.00"));
    EXPECT_EQ(journalRows(), QStringLiteral("1"));
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_TRUE(logBin().isEmpty());
    EXPECT_EQ(sessions(lostSession), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(
    SaveScript, LostSaveOnce,
    ::testing::Values(LostSaveCase{"replyLost", FaultProxy::Loss::Reply, false},
                      LostSaveCase{"replyLostServerSessionLingers", FaultProxy::Loss::Reply, true},
                      LostSaveCase{"requestLost", FaultProxy::Loss::Request, false},
                      LostSaveCase{"requestLostServerSessionLingers", FaultProxy::Loss::Request, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct JoinedLostCase {
    const char* name;
    FaultProxy::Loss loss;
    bool saved;
    const char* saldo;
    const char* journalRows;  // the caller's row and the script's
};

class LostSaveOfACallersTransaction : public LostSave, public ::testing::WithParamInterface<JoinedLostCase> {};

// The save joined the caller's open transaction and the connection broke:
// committed together (reply lost) is a save; lost before the server had it,
// the caller's work is gone too, so the script alone is not saved and no
// retry is offered.
TEST_P(LostSaveOfACallersTransaction, IsSavedWholeOrNotAtAll)
{
    const JoinedLostCase& c = GetParam();
    MainConnectionThroughProxy through(*proxy);
    zdb::SqlConnection& con = dm_qln1->MyCon2;
    ASSERT_TRUE(con.startTransaction());
    ASSERT_TRUE(con.run(QStringLiteral("INSERT INTO %1.jurnal_probe (no_rek, jumlah, ket) VALUES ('A1', 0, 'caller')").arg(DbName)));
    proxy->loseNext(QStringLiteral("saldo = saldo + 50"), c.loss);
    QStringList failures;
    SaveOptions o;
    o.onFailure = [&](const QString& e) { failures << e; };
    EXPECT_EQ(SaveScriptWithRetry(deposit(), QStringLiteral("fr_Probe"), o), c.saved);
    EXPECT_FALSE(con.inTransaction());
    EXPECT_EQ(saldo(), QString::fromLatin1(c.saldo));
    EXPECT_EQ(journalRows(), QString::fromLatin1(c.journalRows));
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_EQ(failures.size(), c.saved ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(SaveScript, LostSaveOfACallersTransaction,
                         ::testing::Values(JoinedLostCase{"replyLost", FaultProxy::Loss::Reply, true, "150.00", "2"},
                                           JoinedLostCase{"requestLost", FaultProxy::Loss::Request, false, "100.00", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

using ztest::FaultProxy;

// The save's own look-up of its token, as the proxy sees it.
const QString kLookUp = QStringLiteral("sys_save_token WHERE token=");

struct LostLookUpCase {
    const char* name;
    int lostLookUps;
};

class LostCommitAndLookUps : public LostSave, public ::testing::WithParamInterface<LostLookUpCase> {};

// The reply to the save (its COMMIT included) is lost, and then the replies
// to the next 1, 2 or 5 look-ups of its token: each look-up runs on a fresh
// connection until one is answered, and the save is reported saved, once,
// without asking the user. While it waits the user sees the time left.
TEST_P(LostCommitAndLookUps, IsReportedSavedOnceTheLookUpAnswers)
{
    MainConnectionThroughProxy through(*proxy);
    proxy->loseNext(QStringLiteral("saldo = saldo + 50"), FaultProxy::Loss::Reply);
    proxy->lose(kLookUp, FaultProxy::Loss::Reply, GetParam().lostLookUps);
    SaveAction action(QStringLiteral("fr_Probe"));
    EXPECT_EQ(action.run(deposit()), SaveOutcome::Saved);
    EXPECT_FALSE(action.pending());
    EXPECT_EQ(proxy->losses(), 1 + GetParam().lostLookUps);
    EXPECT_EQ(saldo(), QStringLiteral("150.00"));
    EXPECT_EQ(journalRows(), QStringLiteral("1"));
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_TRUE(logBin().isEmpty());
    ASSERT_FALSE(answers.waitNotices().isEmpty());
    EXPECT_TRUE(answers.waitNotices().first().contains(QStringLiteral("sisa 30 detik"))) << answers.waitNotices().first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(SaveScript, LostCommitAndLookUps,
                         ::testing::Values(LostLookUpCase{"oneLookUpLost", 1}, LostLookUpCase{"twoLookUpsLost", 2},
                                           LostLookUpCase{"fiveLookUpsLost", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnknownCase {
    const char* name;
    FaultProxy::Loss loss;  // of the save's own round trip
    const char* saldoWhileUnknown;
};

class UnknownOutcome : public LostSave, public ::testing::WithParamInterface<UnknownCase> {};

// The server cannot be asked before the deadline: the save is reported
// neither saved nor failed but "status belum diketahui", and the action keeps
// its token. A press meanwhile asks again and stores nothing twice; once the
// look-up answers, the press reports it saved (the lost attempt committed)
// or sends the same script again (it did not), and the posting is there once.
TEST_P(UnknownOutcome, IsToldAsSuchAndARePressSavesOnce)
{
    const UnknownCase& c = GetParam();
    MainConnectionThroughProxy through(*proxy);
    proxy->loseNext(QStringLiteral("saldo = saldo + 50"), c.loss);
    proxy->lose(kLookUp, FaultProxy::Loss::Reply, 1000000);
    SaveAction action(QStringLiteral("fr_Probe"));
    SaveOptions o;
    o.lookUpSeconds = 1;
    QStringList failures;
    o.onFailure = [&](const QString& e) { failures << e; };
    EXPECT_EQ(action.run(deposit(), o), SaveOutcome::Unknown);
    EXPECT_TRUE(action.pending());
    EXPECT_EQ(answers.questionsAsked(), 0);
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].text, SaveUnknownText(1));
    EXPECT_TRUE(answers.messages()[0].text.contains(QStringLiteral("status belum diketahui")));
    EXPECT_TRUE(failures.isEmpty());  // never reported as failed
    EXPECT_EQ(saldo(), QString::fromLatin1(c.saldoWhileUnknown));

    // Pressed again while the server still cannot be asked: the same.
    EXPECT_EQ(action.resume(), SaveOutcome::Unknown);
    EXPECT_TRUE(action.pending());
    EXPECT_EQ(saldo(), QString::fromLatin1(c.saldoWhileUnknown));

    // The network is back: the next press (a run with a new script is the
    // same press while pending) settles it.
    proxy->stopLosing();
    EXPECT_EQ(action.run(deposit(), o), SaveOutcome::Saved);
    EXPECT_FALSE(action.pending());
    EXPECT_EQ(saldo(), QStringLiteral("150.00"));
    EXPECT_EQ(journalRows(), QStringLiteral("1"));
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_TRUE(failures.isEmpty());

    // The outcome known, a further run is a new action.
    EXPECT_EQ(action.run(deposit(), o), SaveOutcome::Saved);
    EXPECT_EQ(saldo(), QStringLiteral("200.00"));
}

INSTANTIATE_TEST_SUITE_P(SaveScript, UnknownOutcome,
                         ::testing::Values(UnknownCase{"committedBeforeTheReplyWasLost", FaultProxy::Loss::Reply, "150.00"},
                                           UnknownCase{"requestLostNothingCommitted", FaultProxy::Loss::Request, "100.00"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The reply is lost of a save that the server refused (it did not commit):
// the look-up shows it was not saved, it runs again, is refused again with
// the server's reason and the user's "No" reports it not saved. Pressed
// again once the cause is gone, it is saved once.
TEST_F(LostSave, ALostReplyOfARefusedSaveIsReportedNotSavedAndARePressSavesOnce)
{
    db->exec(QStringLiteral("INSERT INTO %1.jurnal_probe (id, no_rek, jumlah, ket) VALUES (7, 'A1', 0, 'blocker')").arg(DbName));
    MainConnectionThroughProxy through(*proxy);
    QStringList s = NewScript();
    s << QStringLiteral("UPDATE %1.saldo_probe SET saldo = saldo + 50 WHERE no_rek='A1';").arg(DbName)
      << QStringLiteral("INSERT INTO %1.jurnal_probe (id, no_rek, jumlah, ket) VALUES (7, 'A1', 50, 'setoran');").arg(DbName);
    proxy->loseNext(QStringLiteral("saldo = saldo + 50"), FaultProxy::Loss::Reply);
    SaveAction action(QStringLiteral("fr_Probe"));
    QStringList failures;
    SaveOptions o;
    o.onFailure = [&](const QString& e) { failures << e; };
    answers.nextQuestion(false);
    EXPECT_EQ(action.run(s, o), SaveOutcome::NotSaved);
    EXPECT_FALSE(action.pending());
    EXPECT_EQ(proxy->losses(), 1);
    ASSERT_EQ(answers.questionsAsked(), 1);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("Duplicate"))) << failures[0].toStdString();
    EXPECT_EQ(saldo(), QStringLiteral("100.00"));

    db->exec(QStringLiteral("DELETE FROM %1.jurnal_probe WHERE id = 7").arg(DbName));
    EXPECT_EQ(action.run(s, o), SaveOutcome::Saved);
    EXPECT_EQ(saldo(), QStringLiteral("150.00"));
    EXPECT_EQ(journalRows(), QStringLiteral("1"));
}

// A deadlock rolls the attempt back whole on the server; the save runs it
// again by itself and the user is asked nothing.
TEST_F(LostSave, ADeadlockIsRetriedInsideTheSave)
{
    db->exec(QStringLiteral("REPLACE INTO %1.saldo_probe VALUES ('B1', 100)").arg(DbName));
    auto deadlocks = [&] {
        return db->value(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS "
                                        "WHERE VARIABLE_NAME = 'INNODB_DEADLOCKS'"))
            .toLongLong();
    };
    const qint64 before = deadlocks();
    // Another workstation holds B1 (and many rows more, so that the server
    // picks the save as the deadlock's victim), and asks for A1 once the
    // save, holding A1, waits for B1.
    std::atomic<bool> holding{false};
    std::atomic<bool> otherCommitted{false};
    std::thread otherSide([&] {
        zdb::SqlConnection c(QStringLiteral("deadlock-other"));
        db->configure(c);
        if (!c.connect() || !c.startTransaction()
            || !c.run(QStringLiteral("INSERT INTO %1.jurnal_probe (no_rek, jumlah, ket) SELECT 'X', seq, 'berat' "
                                     "FROM %1.seq_1_to_200").arg(DbName))
            || !c.run(QStringLiteral("UPDATE %1.saldo_probe SET saldo = saldo + 1 WHERE no_rek = 'B1'").arg(DbName))) {
            holding = true;
            return;
        }
        holding = true;
        // The save's lock wait cannot be seen without the PROCESS right; it
        // waits well within this.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        otherCommitted = c.run(QStringLiteral("UPDATE %1.saldo_probe SET saldo = saldo + 1 WHERE no_rek = 'A1'").arg(DbName))
            && c.commit();
        c.disconnect();
    });
    while (!holding)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    QStringList s = NewScript();
    s << QStringLiteral("UPDATE %1.saldo_probe SET saldo = saldo + 50 WHERE no_rek='A1';").arg(DbName)
      << QStringLiteral("UPDATE %1.saldo_probe SET saldo = saldo + 50 WHERE no_rek='B1';").arg(DbName);
    QStringList failures;
    SaveOptions o;
    o.onFailure = [&](const QString& e) { failures << e; };
    SaveAction action(QStringLiteral("fr_Probe"));
    EXPECT_EQ(action.run(s, o), SaveOutcome::Saved);
    otherSide.join();
    EXPECT_TRUE(otherCommitted);
    EXPECT_GE(deadlocks() - before, 1);
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_EQ(saldo(), QStringLiteral("151.00"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT saldo FROM %1.saldo_probe WHERE no_rek='B1'").arg(DbName)), QStringLiteral("151.00"));
    db->exec(QStringLiteral("DELETE FROM %1.jurnal_probe WHERE ket = 'berat'").arg(DbName));
}

}  // namespace

// Goal: units saved over the lanes come back in the order they were sent,
// whatever order the server finishes them in; each is saved once, a lost
// reply included (looked up by its token, no question); a unit the server
// refuses comes back not saved and leaves nothing, the others are saved.
// Method: units that wait on the server the longer the earlier they were
// sent, through a proxy that loses the reply of one of them; one unit whose
// second statement meets a key taken by an earlier unit.
TEST_F(LostSave, LaneSavesComeBackInOrderEachSavedOnce)
{
    MainConnectionThroughProxy through(*proxy);
    proxy->loseNext(QStringLiteral("VALUES (105, 'lane')"), FaultProxy::Loss::Reply);
    constexpr int kUnits = 12;
    std::vector<SaveLanes::Result> results;
    {
        SaveLanes lanes;
        SaveOverLanes(
            lanes, kUnits,
            [&](int i) -> std::optional<QStringList> {
                QStringList s = NewScript();
                s << QStringLiteral("INSERT INTO %1.probe VALUES (%2, 'lane');").arg(DbName).arg(100 + i);
                if (i == 7)
                    s << QStringLiteral("INSERT INTO %1.probe VALUES (101, 'twice');").arg(DbName);
                s << QStringLiteral("DO SLEEP(%1);").arg(0.01 * (kUnits - i));
                return s;
            },
            [&](int i, const SaveLanes::Result& r) {
                EXPECT_EQ(i, int(results.size()));
                results.push_back(r);
            });
        EXPECT_EQ(lanes.inFlight(), 0);
    }
    EXPECT_EQ(proxy->losses(), 1);
    ASSERT_EQ(results.size(), size_t(kUnits));
    for (int i = 0; i < kUnits; ++i)
        EXPECT_EQ(results[size_t(i)].outcome, i == 7 ? SaveOutcome::NotSaved : SaveOutcome::Saved) << i;
    EXPECT_TRUE(results[7].error.contains(QStringLiteral("Duplicate entry"))) << results[7].error.toStdString();
    EXPECT_EQ(count(), QString::number(kUnits - 1));
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.probe WHERE id = 107").arg(DbName)), QStringLiteral("0"));
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_TRUE(logBin().isEmpty());
}

// Goal: a run that stops sending (its office taken) still takes back every
// unit already on its way, and sends none after.
TEST_F(SaveScript, LanesStopSendingButTakeBackWhatIsOnItsWay)
{
    int sent = 0;
    int back = 0;
    {
        SaveLanes lanes(2);
        SaveOverLanes(
            lanes, 10,
            [&](int i) -> std::optional<QStringList> {
                ++sent;
                return NewScript() << QStringLiteral("INSERT INTO %1.probe VALUES (%2, 'lane');").arg(DbName).arg(200 + i);
            },
            [&](int, const SaveLanes::Result& r) {
                EXPECT_EQ(r.outcome, SaveOutcome::Saved);
                ++back;
            },
            [&] { return back == 0; });
    }
    EXPECT_EQ(sent, 3);  // two lanes and one waiting, all before the first came back
    EXPECT_EQ(back, sent);
    EXPECT_EQ(count(), QString::number(sent));
}

// Goal: every session of a lane reads committed and waits for a lock as
// long as the window's connection, also the session a lost request makes
// the lane open again for the same unit.
TEST_F(LostSave, ALaneSessionKeepsItsSettingsThroughAReconnect)
{
    MainConnectionThroughProxy through(*proxy);
    ASSERT_TRUE(dm_qln1->MyCon2.run(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 7")));
    proxy->loseNext(QStringLiteral("VALUES (302, "), FaultProxy::Loss::Request);
    std::vector<SaveOutcome> outcomes;
    {
        SaveLanes lanes(1);
        SaveOverLanes(
            lanes, 3,
            [&](int i) -> std::optional<QStringList> {
                return NewScript() << QStringLiteral("INSERT INTO %1.probe VALUES (%2, CONCAT(@@tx_isolation, ' ', "
                                                     "@@innodb_lock_wait_timeout));")
                                          .arg(DbName)
                                          .arg(301 + i);
            },
            [&](int, const SaveLanes::Result& r) { outcomes.push_back(r.outcome); });
    }
    ASSERT_TRUE(dm_qln1->MyCon2.run(QStringLiteral("SET SESSION innodb_lock_wait_timeout = DEFAULT")));
    EXPECT_EQ(proxy->losses(), 1);
    EXPECT_EQ(outcomes, std::vector<SaveOutcome>(3, SaveOutcome::Saved));
    EXPECT_EQ(db->rows(QStringLiteral("SELECT txt FROM %1.probe ORDER BY id").arg(DbName)),
              QStringList(3, QStringLiteral("READ-COMMITTED 7")));
}
