#pragma once
// A test archive: a second schema of the test run holding copies of the
// tables the archive screens read, listed in sys_koneksi_arsip with the
// test server's address and its credentials enciphered with the
// installation key, as the archive maintenance writes them.

#include "core/Cipher.h"
#include "reports/accounting/ArchiveAccess.h"
#include "security/AuthorisationRequest.h"
#include "tests/reports/ReportsFixture.h"

namespace reptest {

// Creates (again) schema <prefix><suffix> with the structure of the named
// main tables and lists it under `code` with archive end date `end`.
inline QString makeArchive(const QString& code, const QString& suffix, const QDate& end, const QStringList& tables)
{
    ztest::TestDb& db = ztest::testDb();
    const QString schema = db.prefix + suffix;
    exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(schema));
    exec(QStringLiteral("CREATE DATABASE `%1`").arg(schema));
    for (const QString& t : tables)
        exec(QStringLiteral("CREATE TABLE `%1`.`%2` LIKE $DB.`%2`").arg(schema, t));
    // The archive is a bank database of its own: the user-name function its
    // statements call reads its own user table.
    if (tables.contains(QStringLiteral("user")))
        exec(QStringLiteral("CREATE FUNCTION `%1`.get_nama_user(p_user_id VARCHAR(20)) RETURNS VARCHAR(100) READS SQL DATA "
                            "RETURN IFNULL((SELECT nama FROM `%1`.`user` WHERE user_id = p_user_id LIMIT 1), '')")
                 .arg(schema));
    exec(QStringLiteral("DELETE FROM $DB.sys_koneksi_arsip WHERE id = %1").arg(code));
    exec(QStringLiteral("INSERT INTO $DB.sys_koneksi_arsip (id, deskripsi, host, port, nama_database, user, password, tgl_akhir_arsip) "
                        "VALUES (%1, %2, %3, %4, %5, %6, %7, %8)")
             .arg(code, QuotedStr(QStringLiteral("ARSIP ") + code), QuotedStr(db.host), QString::number(db.port), QuotedStr(schema),
                  QuotedStr(EncryptText(db.user)), QuotedStr(EncryptText(db.password)), QuotedStr(end.toString(Qt::ISODate))));
    return schema;
}

// Access as the user reaches it: the print refused while the request it
// files waits, then the head of operations approves it. The answers are
// cleared for the next print.
template <class Screen>
inline void grantArchiveAccess(ztest::ScriptedAnswers& answers, Screen& f)
{
    exec(QStringLiteral("DELETE FROM $DB.request_arsip"));
    answers.nextQuestion(true);
    answers.nextModal([](QDialog& d) {
        auto& e = static_cast<Tfr_EntryRequestArsip&>(d);
        e.keterangan->setPlainText(QStringLiteral("pemeriksaan"));
        e.bt_save->click();
        return e.Tag();
    });
    f.bt_cetak->click();
    EXPECT_FALSE(f.lastRun());
    const QString notice = value(QStringLiteral("SELECT MAX(id) FROM $DB.flg_otorisasi WHERE modul = 'REQUEST_ARSIP'"));
    EXPECT_TRUE(AnswerRequest(notice, QStringLiteral("207"), true, QString()));
    answers.clear();
}

inline void dropArchive(const QString& suffix)
{
    exec(QStringLiteral("DROP DATABASE IF EXISTS `%1%2`").arg(ztest::testDb().prefix, suffix));
}

}  // namespace reptest
