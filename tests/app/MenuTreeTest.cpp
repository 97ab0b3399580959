// Goal: the menu bar carries the whole tree in menu order with the names,
// captions, hints, Tags, shortcuts and shipped states the rights walk and
// the commands rely on; and the list of leaves still waiting for their
// screens can only shrink. Method: the tree built into a bare menu bar;
// the command table filled as the program fills it and compared with the
// checked-in list file.
#include "app/MenuCommandTable.h"
#include "app/MenuTree.h"
#include "core/FormTemplate.h"
#include "core/MenuCommands.h"
#include "tests/support/Printers.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

QStringList childNames(const QAction* a)
{
    QStringList names;
    for (const QAction* c : a->menu()->actions())
        names << c->objectName();
    return names;
}

// The checked-in list: one item name a line, "#" lines are comments.
QStringList listedLeavesWithoutScreen()
{
    QFile f(QStringLiteral(ZENTARA_SOURCE_DIR "/tests/app/LeavesWithoutScreen.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << "tests/app/LeavesWithoutScreen.txt";
    QStringList names;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            names << line;
    }
    return names;
}

}  // namespace

TEST(MainMenuTree, ThirteenTopMenusInOrder)
{
    QMenuBar bar;
    BuildMainMenu(bar, [](QAction*) {});
    QStringList captions, names;
    for (const QAction* top : bar.actions()) {
        captions << top->text();
        names << top->objectName();
        EXPECT_EQ(Tfr_template::tagOf(top), 1) << top->objectName().toStdString();
    }
    EXPECT_EQ(captions, (QStringList{"File", "CS", "Teller", "Tabungan", "Deposito", "Kredit", "Antar Bank", "Akuntansi",
                                     "Regulator", "Inventaris", "Setting", "Utility", "Help"}));
    EXPECT_EQ(names, (QStringList{"Mfr_QLNFile", "Mfr_QLNCustomerService", "Mfr_QLNTeller", "Mfr_QLNTabungan",
                                  "Mfr_QLNDeposito", "Mfr_QLNKredit", "Mfr_QLNAntarBank", "Mfr_QLNAkuntansi",
                                  "Mfr_QLNRegualtor", "Mfr_QLNInventaris", "Mfr_QLNSetting", "Mfr_QLNUtility", "Mfr_QLNHelp"}));
}

TEST(MainMenuTree, ItemsCarryWhatTheRightsWalkAndCommandsReadFromThem)
{
    QMenuBar bar;
    QStringList clicked;
    BuildMainMenu(bar, [&](QAction* a) { clicked << a->objectName(); });
    auto item = [&](const char* name) {
        QAction* a = bar.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    };
    EXPECT_EQ(childNames(item("Mfr_QLNFile")),
              (QStringList{"Mfr_GetSystemDate", "Mfr_RefreshMenu", "Mfr_SetupPrinter", "Mfr_LockSystem", "Mfr_MyFastReport",
                           "Mfr_ScreenTimeOut", "Mfr_CekUpdate", "Mfr_keluar"}));
    EXPECT_EQ(childNames(item("MQLNfr_TellerTitipan")), (QStringList{"Mfr_TransaksiTitipanNasabah", "Mfr_LapTitipanNasabah"}));
    EXPECT_EQ(childNames(item("Mfr_QLNHelp")), (QStringList{"Mfr_About", "Mfr_ChangeHistory"}));
    EXPECT_EQ(item("Mfr_QLNUtility")->menu()->actions().size(), 24);
    EXPECT_EQ(item("MQLNfr_LaporanKredit")->menu()->actions().size(), 34);

    // Tag, hint and shipped state.
    EXPECT_EQ(Tfr_template::tagOf(item("Mfr_TransaksiTabungan")), 0);
    EXPECT_EQ(Tfr_template::tagOf(item("MQLNfr_TellerTabungan")), 1);
    EXPECT_EQ(Tfr_template::tagOf(item("MQLNfr_LaporanRFF")), 0);  // a header inside the rights system
    EXPECT_EQ(item("Mfr_TransaksiTabungan")->statusTip(), QStringLiteral("Transaksi Tabungan"));
    EXPECT_EQ(item("Mfr_keluar")->statusTip(), QStringLiteral("Keluar dari program"));
    EXPECT_EQ(item("MQLNfr_Administator")->text(), QStringLiteral("Administator"));
    EXPECT_EQ(item("MQLNfr_Administator")->statusTip(), QStringLiteral("Administrator"));
    EXPECT_EQ(item("Mfr_SkinWood")->statusTip(), QStringLiteral("Aktifkan skin Wood (internal)"));
    EXPECT_EQ(item("Mfr_MasterDataDTTOT")->text(), QStringLiteral("Data Master DTTOT"));
    EXPECT_EQ(item("Mfr_TransaksiRealisasiKredit")->text(), QStringLiteral("Transaksi Kredit - Realisasi "));
    for (const char* shipped : {"Mfr_RebuildMenu", "Mfr_MyFastReport", "Mfr_LapBulBI2013", "MQLNfr_AssetBSS"}) {
        EXPECT_FALSE(item(shipped)->isVisible()) << shipped;
        EXPECT_FALSE(MenuItemEnabled(item(shipped))) << shipped;
    }
    EXPECT_FALSE(item("Mfr_BungaPRK")->isVisible());
    EXPECT_TRUE(MenuItemEnabled(item("Mfr_BungaPRK")));  // hidden only: a rights refresh can offer it
    EXPECT_EQ(item("Mfr_LockSystem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+L")));
    EXPECT_EQ(item("Mfr_keluar")->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));

    // Leaves run their command; items without one run nothing.
    item("Mfr_TransaksiTabungan")->trigger();
    item("K1")->trigger();
    item("Mfr_DaftarNasabahCekList")->trigger();
    EXPECT_EQ(clicked, QStringList{"Mfr_TransaksiTabungan"});
}

TEST(MainMenuTree, NamesAreUniqueAndEveryLeafIsListedOnce)
{
    QSet<QString> names;
    for (const MenuTreeEntry& e : MainMenuTree())
        EXPECT_FALSE(names.contains(QString::fromLatin1(e.name))) << e.name;
    for (const MenuTreeEntry& e : MainMenuTree())
        names.insert(QString::fromLatin1(e.name));
    const QStringList leaves = MainMenuCommandLeaves();
    EXPECT_EQ(QSet<QString>(leaves.begin(), leaves.end()).size(), leaves.size());
    EXPECT_FALSE(leaves.contains(QStringLiteral("K1")));
    EXPECT_FALSE(leaves.contains(QStringLiteral("MQLNfr_TellerTabungan")));
    EXPECT_TRUE(leaves.contains(QStringLiteral("Mfr_TransaksiTabungan")));
}

// The list of leaves whose screens are not in the program yet. An area that
// registers a command removes its item from the list file in the same
// change. The menu's leaves are counted, and the list is never longer than
// when this check was written: a leaf without its screen cannot be added,
// neither to the menu nor to the list.
TEST(MainMenuTree, LeavesWithoutScreenListOnlyShrinks)
{
    RegisterAllMenuCommands();
    const QStringList leaves = MainMenuCommandLeaves();
    const QStringList listed = listedLeavesWithoutScreen();
    EXPECT_EQ(leaves.size(), 429) << "the menu's leaves changed: a new leaf comes with its screen";
    EXPECT_LE(listed.size(), 324) << "LeavesWithoutScreen.txt grew: a leaf without its screen was added";
    QStringList missing;
    for (const QString& leaf : leaves) {
        const bool hasCommand = FindMenuCommand(leaf) != nullptr;
        if (hasCommand && listed.contains(leaf))
            ADD_FAILURE() << leaf.toStdString() << " has a command now: remove it from LeavesWithoutScreen.txt";
        if (!hasCommand && !listed.contains(leaf))
            missing << leaf;
    }
    EXPECT_TRUE(missing.isEmpty()) << "leaves without a command that are not listed:\n"
                                   << missing.join(u'\n').toStdString();
    for (const QString& name : listed)
        EXPECT_TRUE(leaves.contains(name)) << name.toStdString() << " is listed but is no leaf of the menu";
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()).size(), listed.size()) << "a name is listed twice";
}
