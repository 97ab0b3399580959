// Goal: a menu command runs its checks in order (pre-check, right check),
// shows a modal screen once and frees it, and keeps one instance of a
// non-modal screen.
#include "core/MenuCommands.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

class MenuCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        db->exec(QStringLiteral("INSERT IGNORE INTO %1.`user` (`user`, user_id, nama, `level`, group_menu) VALUES "
                                "('menutester', '71', 'MENU TESTER', '0', 'OPERASIONAL')").arg(DbName));
        saved = {LoginUser, LoginUserId};
        LoginUser = QStringLiteral("menutester");
        LoginUserId = QStringLiteral("71");
        SystemDate = QDate(2024, 3, 10);
    }
    void TearDown() override
    {
        LoginUser = saved[0];
        LoginUserId = saved[1];
    }
    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
    QStringList saved;
};

}  // namespace

TEST_F(MenuCommands, RightPrecheckModalAndNonModal)
{
    int created = 0;
    int prechecks = 0;
    bool allow = false;
    QPointer<QDialog> lastModal;
    MenuCommand c;
    c.item = QStringLiteral("Mfr_UjiMenu");
    c.precheck = [&] { ++prechecks; return allow; };
    c.create = [&](QWidget* owner) { ++created; auto* d = new QDialog(owner); lastModal = d; return d; };
    c.prepare = [](QDialog& d) { d.setWindowTitle(QStringLiteral("Uji")); };
    RegisterMenuCommand(c);

    // A refusing pre-check stops before the right check: nothing registered.
    EXPECT_EQ(RunMenuCommand(QStringLiteral("Mfr_UjiMenu"), QStringLiteral("Uji Menu")), nullptr);
    EXPECT_EQ(prechecks, 1);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.menu WHERE kd_menu='fr_UjiMenu'").arg(DbName)), "0");

    // Without the right: registered with its name, nothing opens, no message.
    allow = true;
    EXPECT_EQ(RunMenuCommand(QStringLiteral("Mfr_UjiMenu"), QStringLiteral("Uji Menu")), nullptr);
    EXPECT_EQ(created, 0);
    EXPECT_TRUE(answers.messages().empty());
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.menu WHERE kd_menu='fr_UjiMenu'").arg(DbName)), "1");

    // With the right: the modal screen is shown once, named by the rule, then freed.
    db->exec(QStringLiteral("INSERT INTO %1.trust VALUES ('menutester', 'fr_UjiMenu')").arg(DbName));
    QString shownName, shownTitle;
    answers.nextModal([&](QDialog& d) { shownName = d.objectName(); shownTitle = d.windowTitle(); return int(QDialog::Accepted); });
    EXPECT_EQ(RunMenuCommand(QStringLiteral("Mfr_UjiMenu"), QStringLiteral("Uji Menu")), nullptr);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(shownName, QStringLiteral("fr_UjiMenu"));
    EXPECT_EQ(shownTitle, QStringLiteral("Uji"));
    EXPECT_TRUE(lastModal.isNull());

    // Non-modal: the second run brings up the same instance.
    MenuCommand n = c;
    n.item = QStringLiteral("Mfr_UjiLaporan");
    n.rightCheck = false;
    n.modal = false;
    RegisterMenuCommand(n);
    QDialog* first = RunMenuCommand(QStringLiteral("Mfr_UjiLaporan"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(RunMenuCommand(QStringLiteral("Mfr_UjiLaporan")), first);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(FindOpenScreen(QStringLiteral("FR_UJILAPORAN")), first);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FindOpenScreen(QStringLiteral("fr_UjiLaporan")), nullptr);
}
