// Goal: the menu form starts from the workstation's settings, asks before
// it lets the user go and then logs him out completely (user row, use log,
// login registration), and its own switches (skins, side bar, log panel,
// mouse wheel, calculator) do what they promise and remember it. Method:
// the form opened as the login opens it, keys, clicks and wheel turns sent
// as a user makes them, the settings file and the tables read afterwards.
#include "app/Calculator.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Locks.h"
#include "core/SystemInfo.h"
#include "tests/app/MenuFixture.h"

#include <QApplication>
#include <QFile>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

namespace {

using menutest::MenuTest;

// Fixture of the form tests: each one starts with the user kasir logged in and opens the form
// itself, after writing the settings it needs.
class MenuForm : public MenuTest {
protected:
    void SetUp() override
    {
        // An override replaces the base SetUp, so it has to be called here by hand, ahead of the
        // login.
        MenuTest::SetUp();
        sectest::loginAs("kasir", "001", "001");
    }
};

}  // namespace

TEST_F(MenuForm, CreationReadsTheWorkstationsSettings)
{
    // A stored text that is no number, or an empty one, gives 3 minutes; "7" is kept. One element
    // must name std::pair, or the list's type cannot be deduced.
    for (const auto& [stored, minutes] : {std::pair{"abc", "3"}, {"", "3"}, {"7", "7"}}) {
        setIni("ScreenTimeOut", QString::fromLatin1(stored));
        // The form is opened anew for each value, because the setting is read at creation.
        EXPECT_EQ(openMenu().ScreenTimeOutMinutes, QString::fromLatin1(minutes)) << stored;
    }
    setIni("SkinAktif", QStringLiteral("1"));
    setIni("Skin", QStringLiteral("Foo"));
    setIni("NotifikasiAktif", QStringLiteral("1"));
    openMenu();
    // "Foo" names no known skin, so the check mark falls on Wood while the skins stay switched on.
    EXPECT_TRUE(item("Mfr_SkinWood")->isChecked());
    EXPECT_FALSE(item("Mfr_SkinWLM")->isChecked());
    EXPECT_TRUE(item("Mfr_SkinOn")->isChecked());
    EXPECT_TRUE(menu->chk_skin_enable->isChecked());
    EXPECT_TRUE(SkinEngineActive());
    EXPECT_TRUE(menu->chk_notification->isChecked());
    EXPECT_EQ(PublicIP, QStringLiteral("N/A"));
    // The plain title lasts until SetupAfterLogin puts the company and the user into it.
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("Menu Utama"));
}

TEST_F(MenuForm, EscAsksAndLeavingLogsTheUserOutCompletely)
{
    // Emptied first, so that rows left from earlier neither refuse this login nor spoil the count
    // of 0 at the end.
    db->exec(QStringLiteral("DELETE FROM %1.daftar_dblock").arg(DbName));
    // Flag and address get values that differ from those expected after the logout, so the later
    // "0|" proves that both were reset.
    db->exec(QStringLiteral("UPDATE %1.`user` SET flag=1, ip_address='10.1.1.9' WHERE user_id='501'").arg(DbName));
    ASSERT_FALSE(CheckPcLoginLimit(QStringLiteral("LOGIN_KASIR")));
    openMenu().SetupAfterLogin(QString());
    menu->show();
    // Two copies side by side are told apart by their titles.
    EXPECT_EQ(menu->windowTitle(), ApplicationTitle + QStringLiteral(" - ") + CompanyName + QStringLiteral(" - ") + LoginUser
                                       + QStringLiteral(" (") + LoginKodeKantor + u')');
    // The user name is written out here, since the check above would also pass with a wrong
    // LoginUser.
    EXPECT_TRUE(menu->windowTitle().endsWith(QStringLiteral(" - kasir (") + LoginKodeKantor + u')'));

    // No answer is queued for this question, so the script answers No.
    QTest::keyClick(menu.get(), Qt::Key_Escape);
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Keluar sekarang ?")});
    EXPECT_TRUE(menu->isVisible());  // No keeps the session
    EXPECT_EQ(userLogContaining(QStringLiteral("Logout Sukses")), QStringLiteral("0"));

    // The answer must be queued before the key is sent: the question opens and closes inside
    // keyClick.
    answers.nextQuestion(true);
    QTest::keyClick(menu.get(), Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(dm_qln1->MyCon2.isConnected());  // closed with the session
    // The searched text stops before the OS user's name, which depends on the machine. The count
    // of 1 also rules out a logout logged twice.
    EXPECT_EQ(userLogContaining(QStringLiteral("Logout Sukses : kasir Tanggal System : ") + LongDateId(SystemDate)
                                + QStringLiteral(" IP : ") + GetLocalIP() + QStringLiteral(" OS User : ")),
              QStringLiteral("1"));
    // CONCAT gives NULL as soon as one part is NULL, so "0|" means an address that is empty, not
    // NULL.
    EXPECT_EQ(db->value(QStringLiteral("SELECT CONCAT(flag, '|', ip_address) FROM %1.`user` WHERE user_id='501'").arg(DbName)),
              QStringLiteral("0|"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE key_name='LOGIN_KASIR'").arg(DbName)),
              QStringLiteral("0"));
    EXPECT_EQ(ini("ShowMaximize"), QStringLiteral("True"));  // it opened maximised, as by default
}

TEST_F(MenuForm, SkinsAndSwitchesRememberTheirChoice)
{
    openMenu();
    RunMenuCommand(QStringLiteral("Mfr_SkinBlackBox"), QStringLiteral("Black Box (internal)"), menu.get());
    EXPECT_EQ(ini("Skin"), QStringLiteral("Black Box (internal)"));
    // Choosing a skin also switches the skins on, and the check box has to follow the menu.
    EXPECT_EQ(ini("SkinAktif"), QStringLiteral("1"));
    EXPECT_TRUE(item("Mfr_SkinBlackBox")->isChecked());
    EXPECT_FALSE(item("Mfr_SkinWood")->isChecked());
    EXPECT_TRUE(menu->chk_skin_enable->isChecked());
    EXPECT_EQ(CurrentSkinName(), QStringLiteral("Black Box (internal)"));

    item("Mfr_SkinOff")->trigger();  // through the menu, as a click
    EXPECT_EQ(ini("SkinAktif"), QStringLiteral("0"));
    EXPECT_FALSE(menu->chk_skin_enable->isChecked());
    EXPECT_TRUE(item("Mfr_SkinOff")->isChecked());
    EXPECT_FALSE(item("Mfr_SkinOn")->isChecked());
    EXPECT_FALSE(SkinEngineActive());

    // setChecked emits toggled, not clicked, and just when the state changes, so the saving must
    // not depend on a click.
    menu->chk_notification->setChecked(true);
    EXPECT_EQ(ini("NotifikasiAktif"), QStringLiteral("1"));

    item("Mfr_DbMonitor")->trigger();
    EXPECT_TRUE(item("Mfr_DbMonitor")->isChecked());
    EXPECT_TRUE(dm_qln1->monitorActive());
    item("Mfr_DbMonitor")->trigger();
    EXPECT_FALSE(dm_qln1->monitorActive());

    // The background picture: none chosen, the dialog is asked and cancelled.
    setIni("NamaFileBackGround", QString());
    answers.nextFileName(QString());
    item("Mfr_BackGround")->trigger();
    // Cancelling the file dialog does not take the switch back: the background counts as on,
    // without a picture.
    EXPECT_TRUE(menu->chk_bg_enable->isChecked());
    EXPECT_TRUE(item("Mfr_BackGround")->isChecked());
    EXPECT_EQ(ini("BackGroundAktif"), QStringLiteral("1"));
    item("Mfr_BackGround")->trigger();
    EXPECT_EQ(ini("BackGroundAktif"), QStringLiteral("0"));
    EXPECT_FALSE(item("Mfr_BackGround")->isChecked());
}

TEST_F(MenuForm, SideBarAndLogPanel)
{
    openMenu();
    menu->bt_side_barClick();
    // Folded, the panel is as wide as its button, which stays reachable to unfold it; the button's
    // tag holds the state, 1 for folded and 0 for open.
    EXPECT_EQ(menu->sPanelKanan->maximumWidth(), menu->bt_side_bar->width());
    EXPECT_EQ(Tfr_template::tagOf(menu->bt_side_bar), 1);
    menu->bt_side_barClick();
    EXPECT_EQ(menu->sPanelKanan->maximumWidth(), 200);
    EXPECT_EQ(Tfr_template::tagOf(menu->bt_side_bar), 0);

    // A child of a hidden window reports isVisible() as false, so without this the checks for true
    // below would fail.
    menu->show();
    // Without the file the command reports its name and leaves the panel closed. Once a line is
    // written, the same command opens the panel and the next call closes it.
    QFile::remove(ConnectionLogFile());
    RunMenuCommand(QStringLiteral("Mfr_ShowLog"), QStringLiteral("Show Log"), menu.get());
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("ZentaraOnline.err")));
    EXPECT_FALSE(menu->sMemoLog->isVisible());

    AppendTextLine(ConnectionLogFile(), QStringLiteral("Lost Connection 01 Januari 2024 10:00:00"));
    RunMenuCommand(QStringLiteral("Mfr_ShowLog"), QStringLiteral("Show Log"), menu.get());
    EXPECT_TRUE(menu->sMemoLog->isVisible());
    // The company label and the log panel take turns: one is hidden while the other shows.
    EXPECT_FALSE(menu->label_perusahaan->isVisible());
    EXPECT_TRUE(menu->sMemoLog->toPlainText().contains(QStringLiteral("Lost Connection 01 Januari 2024")));
    RunMenuCommand(QStringLiteral("Mfr_ShowLog"), QStringLiteral("Show Log"), menu.get());
    EXPECT_FALSE(menu->sMemoLog->isVisible());
    EXPECT_TRUE(menu->label_perusahaan->isVisible());
}

TEST_F(MenuForm, TheWheelMovesTheSelectionOneRowInAnyScreen)
{
    openMenu();
    // The grid has no parent and is no part of the menu form, so the form must catch wheel turns
    // outside its own widgets.
    QTableWidget grid(5, 1);
    grid.show();
    // The middle row leaves room for a move both ways.
    grid.setCurrentCell(2, 0);
    grid.setFocus();
    QApplication::setActiveWindow(&grid);
    auto turn = [&](int delta) {
        // An angle of 120 is one notch of a usual mouse wheel, positive when turned away from the
        // user.
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // A scroll area gets its wheel events through the viewport, so the event goes there and
        // not to the grid.
        QApplication::sendEvent(grid.viewport(), &wheel);
    };
    turn(120);
    EXPECT_EQ(grid.currentRow(), 1);
    turn(-120);
    turn(-120);
    // From row 2 one notch up gave 1; two notches down give 2, then 3.
    EXPECT_EQ(grid.currentRow(), 3);
    // Without the menu the wheel scrolls as it always does.
    menu.reset();
    turn(120);
    // Row 2 here would mean that the wheel handling outlived the form.
    EXPECT_EQ(grid.currentRow(), 3);
}

TEST(MenuCalculator, KeysGiveTheDeskCalculatorsResults)
{
    struct Case { const char* keys; const char* shown; };
    // Operations run as they are typed: 12*3 is 36, less 6 is 30. The percent key finishes without
    // "=": 200*15/100 is 30. C drops the 5, leaving 8+1, and a second point is ignored, so "1..5"
    // counts as 1.5. The sum 0.1+0.2 must not show the rounding error of a double.
    for (const Case& c : {Case{"0.1+0.2=", "0.3"}, Case{"12*3-6=", "30"}, Case{"7/2=", "3.5"}, Case{"7/0=", "Error"},
                          Case{"200*15%", "30"}, Case{"5C8+1=", "9"}, Case{"1..5+1=", "2.5"}}) {
        // A new dialog for each case keeps an "Error" or a pending operation out of the next one.
        CalculatorDialog calc;
        for (QChar k : QString::fromLatin1(c.keys))
            calc.press(QString(k));
        EXPECT_EQ(calc.display->text(), QString::fromLatin1(c.shown)) << c.keys;
    }
}
