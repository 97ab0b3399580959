#pragma once
// A small bank for the authorisation tests: branch 001 with its cash office
// 002, branch 010; authorisers of every office (user_code 3) and of a
// branch (user_code 2) with their limits and kinds, a blocked and an
// expired one, and the tellers who ask. Passwords are known: "pw-" + login.

#include "core/Cipher.h"
#include "core/DataModule.h"
#include "core/SystemInfo.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "security/AuthorisationRequest.h"
#include "security/AuthorisationRequestForm.h"
#include "core/MenuCommands.h"
#include "tests/support/Answers.h"
#include "tests/support/Printers.h"
#include "tests/support/TestDb.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace sectest {

struct Person {
    const char* user;
    const char* user_id;
    const char* nama;
    const char* user_code;
    const char* kd_cabang;
    const char* pengeluaran;
    const char* pengeluaran_ob;
    const char* kinds;  // ";"-separated user_otorisasi kinds
    const char* block = "N";
    int yearsValid = 1;
    const char* level = "0";
    const char* group = "OPERASIONAL";
};

inline const Person kPeople[] = {
    {"dirut", "301", "DIREKTUR UTAMA", "3", "001", "100000000", "50000000", "TRANSAKSI_TAB;BACK_DATE;VALIDASI"},
    {"spv1", "201", "SUPERVISOR SATU", "2", "001", "10000000", "8000000", "TRANSAKSI_TAB;VALIDASI;BATAL_TRANSAKSI_TAB"},
    {"spv2", "202", "SUPERVISOR KAS", "2", "002", "5000000", "5000000", "TRANSAKSI_TAB;BATAL_TRANSAKSI_TAB"},
    {"spv10", "210", "SUPERVISOR SEPULUH", "2", "010", "20000000", "20000000", "TRANSAKSI_TAB;BACK_DATE"},
    {"bdl", "220", "PENYETUJU BACKDATE", "2", "010", "1000000", "0", "BACK_DATE_LOGIN"},
    {"blokir", "302", "DIREKSI DIBLOKIR", "3", "001", "100000000", "100000000", "TRANSAKSI_TAB", "Y"},
    {"kadaluarsa", "303", "DIREKSI KADALUARSA", "3", "001", "100000000", "100000000", "TRANSAKSI_TAB", "N", -1},
    {"teller", "101", "TELLER KAS", "1", "002", "0", "0", ""},
    {"teller1", "102", "TELLER PUSAT", "1", "001", "0", "0", ""},
    {"itspv", "204", "SUPERVISOR IT", "2", "001", "10000000", "10000000", "TRANSAKSI_TAB", "N", 1, "0", "IT"},
};

inline QString password(const QString& user) { return QStringLiteral("pw-") + user; }

// Loads the people, the offices and the settings the forms read; run by
// every suite's SetUpTestSuite (it is idempotent).
inline void loadBank()
{
    auto& db = ztest::testDb();
    db.exec(QStringLiteral("REPLACE INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES "
                           "('001', '001', 'KANTOR PUSAT'), ('002', '001', 'KANTOR KAS SATU'), ('010', '010', 'CABANG SEPULUH')")
                .arg(DbName));
    for (const Person& p : kPeople) {
        db.exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, "
                               "kd_cabang, pengeluaran, pengeluaran_ob, penerimaan, penerimaan_ob, ip_address, flg_block, "
                               "tgl_expired) VALUES (%2, %3, %4, %5, %6, %7, %8, %9, %10, %11, 1500000, 2500000, "
                               "'10.1.1.%12', %13, DATE_ADD(CURDATE(), INTERVAL %14 YEAR))")
                    .arg(DbName, QuotedStr(p.user), QuotedStr(p.user_id), QuotedStr(p.nama),
                         QuotedStr(Md5Hex(password(p.user))), QuotedStr(p.level), QuotedStr(p.user_code),
                         QuotedStr(p.group), QuotedStr(p.kd_cabang))
                    .arg(QString::fromLatin1(p.pengeluaran), QString::fromLatin1(p.pengeluaran_ob), QString::fromLatin1(p.user_id),
                         QuotedStr(QString::fromLatin1(p.block)))
                    .arg(p.yearsValid));
        db.exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user`=%2").arg(DbName, QuotedStr(p.user)));
        for (const QString& kind : QString::fromLatin1(p.kinds).split(u';', Qt::SkipEmptyParts))
            db.exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES (%2, %3)")
                        .arg(DbName, QuotedStr(p.user), QuotedStr(kind)));
    }
}

inline void setParam(const QString& key, const QString& value)
{
    ztest::testDb().exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES (%2, %3)")
                             .arg(DbName, QuotedStr(key), QuotedStr(value)));
}

// Logs a person of the bank in (the session values the forms read).
inline void loginAs(const char* user, const char* office, const char* branch)
{
    LoginUser = QString::fromLatin1(user);
    LoginUserId = ztest::testDb().value(QStringLiteral("SELECT user_id FROM %1.`user` WHERE `user`=%2")
                                            .arg(DbName, QuotedStr(LoginUser)));
    LoginKodeKantor = QString::fromLatin1(office);
    LoginKodeCabang = QString::fromLatin1(branch);
}

// The session as the test harness leaves it for other suites.
inline void restoreSession()
{
    LoginUser = QStringLiteral("admin");
    LoginUserId = QStringLiteral("1");
    LoginKodeKantor = QStringLiteral("001");
    LoginKodeCabang = QStringLiteral("001");
    BackDateMode = false;
    OtorisasiAndroid.clear();
    SystemDate = ztest::bankToday();
}

template <typename T>
T* child(QObject& parent, const char* name)
{
    T* w = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

inline void click(QObject& parent, const char* button)
{
    QTest::mouseClick(child<QPushButton>(parent, button), Qt::LeftButton);
}

// A column of a user's row, as text (empty when there is no such user).
inline QString userColumn(const QString& user, const char* column)
{
    return ztest::testDb().value(QStringLiteral("SELECT %1 FROM %2.`user` WHERE `user`=%3")
                                     .arg(QString::fromLatin1(column), DbName, QuotedStr(user)));
}

// A request for the authoriser `toUserId`, written by the teller's
// workstation (the second connection).
inline QString requestFromOtherWorkstation(const char* toUserId, const char* modul, const QString& pesan, const QDate& date)
{
    auto& db = ztest::testDb();
    const QString id = db.value(QStringLiteral("SELECT %1.get_auto_next_id(%2, 'flg_otorisasi')").arg(DbName, QuotedStr(DbAcc)));
    zdb::SqlConnection& other = db.other();
    EXPECT_TRUE(other.run(QStringLiteral("INSERT INTO %1.flg_otorisasi (id, user_id, modul, pesan, tgl, otorisasi) "
                                         "VALUES (%2, %3, %4, %5, %6, '0')")
                              .arg(DbName, other.quote(id), other.quote(QString::fromLatin1(toUserId)),
                                   other.quote(QString::fromLatin1(modul)), other.quote(pesan),
                                   other.quote(date.toString(Qt::ISODate)))));
    return id;
}

// A request form answered from the authoriser's own workstation: the
// requester chooses `authoriser`, types the reason and sends; the answer is
// written into the request's row (`requestId`: the form's request variable,
// OtorisasiId, CetakId...) through the second connection, the form's next
// poll reads it and the requester goes on. The dialog's result.
inline int answerFromAuthorisersWorkstation(QDialog& dialog, const char* authoriser, const QString& reason,
                                            const QString& requestId, bool approve = true)
{
    auto& f = static_cast<AuthorisationRequestForm&>(dialog);
    dialog.show();
    const int i = f.cb_otorisator->findText(QString::fromLatin1(authoriser));
    EXPECT_GE(i, 0) << authoriser;
    f.cb_otorisator->setCurrentIndex(i);
    f.alasan->setPlainText(reason);
    f.bt_save->click();
    zdb::SqlConnection& other = ztest::testDb().other();
    EXPECT_TRUE(other.run(QStringLiteral("UPDATE %1.flg_otorisasi SET otorisasi=%2 WHERE id=%3")
                              .arg(DbName, other.quote(approve ? RequestApproved : RequestRejected), other.quote(requestId))));
    f.Timer1Timer();
    f.bt_close->click();
    return dialog.result();
}

// Runs a menu command as the menu does; `body` works the screen it opens
// (shown), which is then closed. The registered name defaults to the item's.
template <typename Screen>
void runFromMenu(ztest::ScriptedAnswers& answers, const char* item, const std::function<void(Screen&)>& body,
                 const QString& caption = QString())
{
    bool shown = false;
    answers.nextModal([&](QDialog& d) {
        shown = true;
        d.show();
        body(static_cast<Screen&>(d));
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QString::fromLatin1(item), caption);
    EXPECT_TRUE(shown) << item;
}

inline QString requestColumn(const QString& id, const char* column)
{
    return ztest::testDb().value(QStringLiteral("SELECT %1 FROM %2.flg_otorisasi WHERE id=%3")
                                     .arg(QString::fromLatin1(column), DbName, QuotedStr(id)));
}

}  // namespace sectest
