// Goal: every user's own tools keep their choice in the settings file as the
// rest of the program reads it: the screen time-out only within 3 to 240
// minutes (241 refused with the maximum named, 240 stored), the printer as
// its index in the list with the default printer shown when none is stored,
// and the about box opens without a right. Method: the screens opened through
// their menu commands, the settings file read back.
#include "app/AboutZentaraOnline.h"
#include "app/AppMenuCommands.h"
#include "app/ScreenTimeOut.h"
#include "app/SetupPrinter.h"
#include "core/IniFile.h"
#include "core/MenuCommands.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

QString configuration(const char* key)
{
    return ReadIniString(IniFileName, QStringLiteral("Configuration"), QString::fromLatin1(key), QStringLiteral("<none>"));
}

class UserTools : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ztest::testDb();
        RegisterAppMenuCommands();
    }
    void SetUp() override
    {
        DeleteIniKey(IniFileName, QStringLiteral("Configuration"), QStringLiteral("ScreenTimeOut"));
        DeleteIniKey(IniFileName, QStringLiteral("Configuration"), QStringLiteral("PrinterDefault"));
        // Not an administrator and no rights: these tools need none.
        savedUser = LoginUser;
        LoginUser = QStringLiteral("teller_tanpa_hak");
    }
    void TearDown() override { LoginUser = savedUser; }

    // Runs the item's command; `body` acts on the screen and gives its result.
    template <typename Screen>
    int run(const char* item, const std::function<void(Screen&)>& body)
    {
        int result = -1;
        answers.nextModal([&](QDialog& d) {
            d.show();
            body(static_cast<Screen&>(d));
            result = d.result();
            return result;
        });
        RunMenuCommand(QString::fromLatin1(item));
        return result;
    }

    ztest::ScriptedAnswers answers;
    QString savedUser;
};

TEST_F(UserTools, TimeOutAboveTheMaximumIsRefusedAndTheMaximumStored)
{
    run<Tfr_ScreenTimeOut>("Mfr_ScreenTimeOut", [&](Tfr_ScreenTimeOut& f) {
        EXPECT_EQ(f.edTimeOut->value(), 3) << "3 minutes when nothing is stored";
        f.edTimeOut->setValue(241);
        f.bt_save->click();
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maksimal Time Out (Menit) 240"});
        EXPECT_EQ(configuration("ScreenTimeOut"), QStringLiteral("<none>"));
        EXPECT_TRUE(f.isVisible()) << "the form stays open after a refusal";
        f.edTimeOut->setValue(240);
        f.bt_save->click();
        EXPECT_EQ(f.Tag(), 2);
    });
    EXPECT_EQ(configuration("ScreenTimeOut"), QStringLiteral("240"));
    run<Tfr_ScreenTimeOut>("Mfr_ScreenTimeOut", [&](Tfr_ScreenTimeOut& f) {
        EXPECT_EQ(f.edTimeOut->value(), 240);
        f.bt_close->click();
    });
    EXPECT_EQ(configuration("ScreenTimeOut"), QStringLiteral("240"));
}

TEST_F(UserTools, PrinterIsKeptAsItsIndex)
{
    const QStringList printers{"Epson LX-310", "HP LaserJet", "PDF"};
    run<Tfr_SetupPrinter>("Mfr_SetupPrinter", [&](Tfr_SetupPrinter& f) {
        f.FillPrinters(printers, QStringLiteral("HP LaserJet"));
        EXPECT_EQ(f.Combobox1->currentText(), QStringLiteral("HP LaserJet")) << "the default printer when none is stored";
        f.Combobox1->setCurrentIndex(2);
        f.bt_save->click();
        EXPECT_EQ(f.Tag(), 2);
    });
    EXPECT_EQ(configuration("PrinterDefault"), QStringLiteral("2"));
    run<Tfr_SetupPrinter>("Mfr_SetupPrinter", [&](Tfr_SetupPrinter& f) {
        f.FillPrinters(printers, QStringLiteral("Epson LX-310"));
        EXPECT_EQ(f.Combobox1->currentText(), QStringLiteral("PDF"));
        // With no printer installed Save keeps the stored choice.
        f.FillPrinters({}, QString());
        f.bt_save->click();
    });
    EXPECT_EQ(configuration("PrinterDefault"), QStringLiteral("2"));
}

TEST_F(UserTools, AboutBoxOpensForEveryone)
{
    const int result = run<Tfr_AboutZentaraOnline>("Mfr_About", [&](Tfr_AboutZentaraOnline& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("About This Program "));
        EXPECT_EQ(f.ProductName->text(), QStringLiteral("Zentara Online"));
        EXPECT_TRUE(f.OKButton->isDefault());
        f.OKButton->click();
    });
    EXPECT_EQ(result, int(QDialog::Accepted));
}

}  // namespace
