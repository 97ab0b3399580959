#pragma once
// The main menu's test bank: the authorisation tests' people (known
// passwords "pw-" + login) plus two menu users of branch 001: "kasir"
// (teller, user id 501) with the rights the tests give him and "wakil"
// (502), who stands in for others. Each test starts from an empty rights
// register (menu, trust, delegations), the settings it needs, and the
// command table filled as the program fills it.

#include "app/Menu.h"
#include "app/MenuCommandTable.h"
#include "app/MenuTree.h"
#include "app/Skins.h"
#include "core/IniFile.h"
#include "core/MenuCommands.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"

#include <QAction>
#include <QMenu>
#include <memory>

namespace menutest {

inline void loadMenuUsers()
{
    sectest::loadBank();
    auto& db = ztest::testDb();
    db.exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, nama, `level`, kd_cabang, tgl_expired) VALUES "
                           "('kasir', '501', 'KASIR SATU', '0', '001', '2099-12-31'), "
                           "('wakil', '502', 'WAKIL KASIR', '0', '001', '2099-12-31')")
                .arg(DbName));
}

class MenuTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        loadMenuUsers();
        RegisterAllMenuCommands();
    }
    void SetUp() override
    {
        db = &ztest::testDb();
        for (const char* table : {"menu", "trust", "user_delegasi", "user_log"})
            db->exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        DelegatorUserId.clear();
        LevelUpUserId.clear();
        AuthoriserProfile.clear();
        SystemDate = ztest::bankToday();
        SessionSeconds = 0;
        BackDateMode = false;
        // The workstation's own settings as a fresh install has them; the
        // screen lock far away, so that a long test run never locks.
        for (const char* key : {"SkinAktif", "BackGroundAktif", "NotifikasiAktif"})
            setIni(key, QStringLiteral("0"));
        setIni("ScreenTimeOut", QStringLiteral("99999"));
    }
    void TearDown() override
    {
        menu.reset();
        SetSkinEngineActive(false);
        DelegatorUserId.clear();
        LevelUpUserId.clear();
        AuthoriserProfile.clear();
        sectest::restoreSession();
        if (!dm_qln1->MyCon2.isConnected())
            dm_qln1->MyCon2.connect();
    }

    void grant(const char* user, std::initializer_list<const char*> keys)
    {
        for (const char* key : keys)
            db->exec(QStringLiteral("INSERT INTO %1.trust (`user`, kd_menu) VALUES (%2, %3)")
                         .arg(DbName, QuotedStr(QString::fromLatin1(user)), QuotedStr(QString::fromLatin1(key))));
    }
    static void setIni(const char* key, const QString& value)
    {
        WriteIniString(IniFileName, QStringLiteral("Configuration"), QString::fromLatin1(key), value);
    }
    static QString ini(const char* key)
    {
        return ReadIniString(IniFileName, QStringLiteral("Configuration"), QString::fromLatin1(key), QString());
    }
    Tfr_menu& openMenu()
    {
        menu = std::make_unique<Tfr_menu>();
        return *menu;
    }
    QAction* item(const char* name) const
    {
        QAction* a = menu->MenuItem(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Visible and enabled: the item is offered.
    bool offered(const char* name) const
    {
        const QAction* a = item(name);
        return a && a->isVisible() && MenuItemEnabled(a);
    }
    QString userLogContaining(const QString& part)
    {
        return db->value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE %2")
                             .arg(DbName, QuotedStr(u'%' + part + u'%')));
    }

    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
    std::unique_ptr<Tfr_menu> menu;
};

}  // namespace menutest
