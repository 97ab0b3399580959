#pragma once
// The bank of the security tests, made ready for logging in: known
// passwords with a current password history, the branch's last closing
// yesterday (so the login's first business date is today), no limit of
// running copies in the way, and the login form's helpers: the business
// date confirmed in its dialog, the main menu closed again at once.

#include "app/GetSystemDate.h"
#include "app/LoginQLN.h"
#include "app/LoginRules.h"
#include "app/Menu.h"
#include "core/Locks.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"

#include <QFile>

namespace logintest {

// A Wednesday: a working day under every weekend setting.
inline const QDate kWorkingDay(2024, 3, 6);

inline QString closingText(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

inline void loadLoginBank()
{
    sectest::loadBank();
    auto& db = ztest::testDb();
    db.exec(QStringLiteral("UPDATE %1.`user` SET password=%2, `level`='1', initial='HO', tgl_expired='2099-12-31' WHERE `user`='admin'")
                .arg(DbName, QuotedStr(Md5Hex(sectest::password(QStringLiteral("admin"))))));
    db.exec(QStringLiteral("DELETE FROM %1.user_password").arg(DbName));
    db.exec(QStringLiteral("INSERT INTO %1.user_password (`user`, password, tgl_expired) SELECT `user`, password, '2099-12-31' "
                           "FROM %1.`user`").arg(DbName));
    db.exec(QStringLiteral("UPDATE %1.`user` SET email=CONCAT(`user`, '@bprzentara.co.id')").arg(DbName));
    db.exec(QStringLiteral("DELETE FROM %1.user_delegasi").arg(DbName));
    db.exec(QStringLiteral("DELETE FROM %1.user_log").arg(DbName));
    db.exec(QStringLiteral("DELETE FROM %1.daftar_dblock").arg(DbName));
    db.exec(QStringLiteral("DELETE FROM %1.hari_libur").arg(DbName));
    sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI001"), closingText(ztest::bankToday().addDays(-1)));
    sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN001"), QStringLiteral("31/12/2023"));
    sectest::setParam(QStringLiteral("SYS_AKTIF_TUTUP_TRANSAKSI"), QString());
    sectest::setParam(QStringLiteral("SYS_AKTIF_EOM_OTOMATIS"), QStringLiteral("TIDAK"));
    sectest::setParam(QStringLiteral("SYS_TRANSAKSI_SABTU"), QStringLiteral("YA"));
    sectest::setParam(QStringLiteral("SYS_TRANSAKSI_MINGGU"), QStringLiteral("TIDAK"));
    sectest::setParam(QStringLiteral("SYS_TRANSAKSI_HARI_LIBUR"), QStringLiteral("TIDAK"));
    sectest::setParam(QStringLiteral("MAX_LIMIT_PC"), QStringLiteral("50"));
    sectest::setParam(QStringLiteral("MAINTENANCE"), QStringLiteral("TIDAK"));
    sectest::setParam(QStringLiteral("CEK_LAST_VERSION"), QStringLiteral("YA"));
    sectest::setParam(QStringLiteral("LAST_VERSION"), QStringLiteral("1.0.0.0"));
    QFile::remove(LogBinFile());
}

// The business-date dialog confirms `date`.
inline void confirmDate(ztest::ScriptedAnswers& answers, const QDate& date = kWorkingDay)
{
    answers.nextModal([date](QDialog& d) {
        auto& dialog = static_cast<Tfr_GetSystemDate&>(d);
        dialog.tgl->setDate(date);
        sectest::click(d, "bt_ok");
        return d.result();
    });
}

// The main menu is closed at once; `during` sees the session first.
inline void closeMenu(ztest::ScriptedAnswers& answers, std::function<void()> during = {})
{
    answers.nextModal([during](QDialog& d) {
        EXPECT_EQ(&d, static_cast<QDialog*>(fr_menu));
        if (during)
            during();
        return int(QDialog::Accepted);
    });
}

inline void typeLogin(Tfr_LoginQLN& f, const QString& user, const QString& password)
{
    f.log_user->setText(user);
    f.log_password->setText(password);
}

inline void submit(Tfr_LoginQLN& f) { sectest::click(f, "bt_ok"); }

inline int registrations(const QString& user)
{
    return ztest::testDb()
        .value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE key_name=%2").arg(DbName, QuotedStr(LoginKey(user))))
        .toInt();
}

inline QStringList userLog(const QString& menuKey)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2, QStringLiteral("SELECT ket FROM %1.user_log WHERE kd_menu=%2 ORDER BY id")
                                          .arg(DbName, QuotedStr(menuKey)));
    EXPECT_TRUE(q.open());
    QStringList lines;
    for (q.first(); !q.eof(); q.next())
        lines << q.text(QStringLiteral("ket"));
    return lines;
}

}  // namespace logintest
