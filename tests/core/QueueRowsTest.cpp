// Goal: the rows that hand work to the job runner and the notice sender are
// stored exactly as given, whatever quotes, backslashes or line breaks a
// name, a request text or a call carries; a job whose kind or call the
// queue cannot hold is refused before anything is sent. Method: the
// inserts run on the test database and the rows are read back.
#include "core/QueueRows.h"

#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

namespace {

class QueueRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* table : {"sys_pesan", "sys_jobtodo"})
            db.exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    }
    ztest::TestDb& db = ztest::testDb();
};

}  // namespace

TEST_F(QueueRows, NoticeAndJobKeepEveryCharacterOfTheirTexts)
{
    const QString subject = QStringLiteral("Laporan Hasil Otorisasi Transaksi No.Rek : 001.K'01\\");
    const QString body = QStringLiteral("Nama Nasabah=O'NEIL \"JR\"\r\nNama Otorisator=SPV\r\n\r\nUser : tel1');DROP TABLE x;--");
    db.exec(NoticeRowInsert(subject, body, QStringLiteral("spv@bank.test, direksi@bank.test")));
    EXPECT_EQ(db.value(QStringLiteral("SELECT subject FROM %1.sys_pesan").arg(DbName)), subject);
    EXPECT_EQ(db.value(QStringLiteral("SELECT pesan FROM %1.sys_pesan").arg(DbName)), body);
    EXPECT_EQ(db.rows(QStringLiteral("SELECT CONCAT_WS('|', user_id, email_to, via_email, flg_aktif, waktu IS NOT NULL) "
                                     "FROM %1.sys_pesan")
                          .arg(DbName)),
              QStringList{QStringLiteral("0|spv@bank.test, direksi@bank.test|1|1|1")});

    const QString call = QStringLiteral("CALL %1.sp_posting_pyad_restruktur(\"KRR\", 911084)").arg(DbName);
    db.exec(JobRowInsert(QStringLiteral("KRR"), call));
    db.exec(JobRowInsert(QStringLiteral("KRE"), QStringLiteral("CALL sp_accru_kredit_rekening('2024-02-29','001.K''01')")));
    EXPECT_EQ(db.rows(QStringLiteral("SELECT CONCAT_WS('|', modul, job_todo, IFNULL(is_done, 0), no_rekening, created IS NOT NULL) "
                                     "FROM %1.sys_jobtodo ORDER BY id")
                          .arg(DbName)),
              (QStringList{QStringLiteral("KRR|%1|0||1").arg(call),
                           QStringLiteral("KRE|CALL sp_accru_kredit_rekening('2024-02-29','001.K''01')|0||1")}));
}

TEST_F(QueueRows, JobThatTheQueueCannotHoldIsRefused)
{
    const QString fits = QStringLiteral("CALL x(") + QString(242, QLatin1Char('9')) + QStringLiteral(")");
    ASSERT_EQ(fits.size(), 250);
    EXPECT_NO_THROW(JobRowInsert(QStringLiteral("ADB"), fits));
    EXPECT_THROW(JobRowInsert(QStringLiteral("ADB"), fits + QLatin1Char(' ')), zdb::DbError);
    for (const char* kind : {"", "KRED", "K'R", "K1"})
        EXPECT_THROW(JobRowInsert(QString::fromLatin1(kind), QStringLiteral("CALL x()")), zdb::DbError) << kind;
}
