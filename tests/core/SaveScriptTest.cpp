// Goal: a save script is all or nothing; every failed attempt is written to
// logbin.txt whole and the retry question counts 0, 1, ...
#include "core/DataModule.h"
#include "core/MyWuxLib.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QFile>
#include <gtest/gtest.h>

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

TEST_F(SaveScript, OpenTransactionLeftByAnEarlierErrorIsRolledBack)
{
    auto& con = dm_qln1->MyCon2;
    ASSERT_TRUE(con.startTransaction());
    ASSERT_TRUE(con.run(QStringLiteral("INSERT INTO %1.probe VALUES (5, 'stray')").arg(DbName)));
    const QStringList s = threeStatements(QStringLiteral("DELETE FROM %1.probe WHERE id=99;").arg(DbName));
    EXPECT_TRUE(SaveScriptWithRetry(s, QStringLiteral("fr_Probe")));
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.probe WHERE id=5").arg(DbName)), QStringLiteral("0"));
    EXPECT_EQ(count(), QStringLiteral("2"));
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
