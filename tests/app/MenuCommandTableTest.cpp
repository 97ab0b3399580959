// Goal: a click on a menu item runs its command as the command table says:
// a refused right opens nothing and says nothing, a code-table item opens
// the code-table editor on its table under the name its setting gives at
// that click, the items that open nothing do only what they should, and an
// item whose screen is not in the program yet is greyed and inert. Method:
// the menu form opened as the login opens it, its items triggered as a
// click triggers them, the editor answered from a script.
#include "core/DataModule.h"
#include "core/pickers/TemplateMasterData.h"
#include "tests/app/MenuFixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

using menutest::MenuTest;

class MenuCommandTable : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        sectest::loginAs("kasir", "001", "001");
        for (const char* key : {"NAMA_TAB_KODE_GROUP1", "NAMA_KRE_ASET_MERK"})
            db->exec(QStringLiteral("DELETE FROM %1.parameter WHERE id=%2").arg(DbName, QuotedStr(QString::fromLatin1(key))));
        openMenu().SetupAfterLogin(QString());
    }
    // What the editor showed when it opened.
    struct EditorSeen {
        int shown = 0;
        QString name, title, table, keyField, nameField, caption;
        bool pickHidden = false, loadShown = false;
        int tag = -1;
        QPointer<QDialog> dialog;
    };
    void expectEditor(EditorSeen& seen)
    {
        answers.nextModal([&seen](QDialog& d) {
            auto& f = static_cast<Tfr_TemplateMasterData&>(d);
            ++seen.shown;
            seen.name = f.objectName();
            seen.title = f.windowTitle();
            seen.table = PickTable;
            seen.keyField = PickKeyField;
            seen.nameField = PickNameField;
            seen.caption = PickCaption;
            seen.pickHidden = f.bt_pilih->isHidden();
            seen.loadShown = !f.bt_load->isHidden();
            seen.tag = f.Tag();
            seen.dialog = &f;
            return int(QDialog::Rejected);
        });
    }
};

}  // namespace

TEST_F(MenuCommandTable, RefusedCommandOpensNothing)
{
    EditorSeen seen;
    expectEditor(seen);
    menu->SetupAfterLogin(QString());
    // Hidden from him in hide mode; even a click that reaches it opens nothing.
    item("Mfr_TabKodeGroup1")->trigger();
    EXPECT_EQ(seen.shown, 0);
    EXPECT_TRUE(answers.messages().empty());
    // The first check registers the key under its registered name, and logs no use.
    EXPECT_EQ(db->value(QStringLiteral("SELECT nm_menu FROM %1.menu WHERE kd_menu='fr_TabKodeGroup1'").arg(DbName)),
              QStringLiteral("Data Master Tab Kode Group 1"));
    EXPECT_EQ(userLogContaining(QStringLiteral("Data Master Tab Kode Group 1")), QStringLiteral("0"));
}

TEST_F(MenuCommandTable, CodeTableItemsOpenTheEditorOnTheirTable)
{
    grant("kasir", {"fr_TabKodeGroup1", "fr_KreKodeGroup6", "fr_KreAsetMerkKendaraan", "fr_MasterINVMerk", "fr_MasterJenisCAB",
                    "fr_MasterINVJenis", "fr_MasterINVType", "fr_MasterINVStatus", "fr_MasterINVKodeGroup1",
                    "fr_MasterINVKodeGroup2", "fr_MasterINVKodeGroup3"});
    struct Case {
        const char* item;
        const char* title;
        const char* table;
        const char* keyField;
        const char* nameField;
        const char* caption;
        bool loadShown;
    };
    const QString mainSchema = dm_qln1->MyCon2.settings().database;
    const Case cases[] = {
        {"Mfr_TabKodeGroup1", "Data Master Tab Kode Group 1", "tab_kode_group1", "kode_group1", "deskripsi_group1",
         "Nama Tab Kode Group 1", false},
        {"Mfr_KreKodeGroup6", "Data Master Kre Kode Group 6", "kre_kode_group6", "kode_group6", "deskripsi_group6",
         "Nama Kre Kode Group 6", true},
        // Checked under a key of its own.
        {"Mfr_MasterMerkKendaraan", "Data Master Merk Kendaraan", "jaminan_merk_kendaraan", "kd_merk", "nm_merk",
         "Nama Merk Kendaraan", false},
        {"Mfr_MasterINVMerk", "Data Master Merk Inventaris", "inv_merk", "merk_id", "nama", "Nama Merk Inventaris", false},
        {"Mfr_MasterINVJenis", "Data Master Jenis Inventaris", "inv_jenis", "jenis_id", "nama", "Nama Jenis Inventaris", false},
        {"Mfr_MasterINVType", "Data Master Type Inventaris", "inv_type", "type_id", "nama", "Nama Type Inventaris", false},
        {"Mfr_MasterINVStatus", "Data Master Status Inventaris", "inv_status", "status_id", "nama", "Nama Status Inventaris", false},
        {"Mfr_MasterINVKodeGroup1", "Data Master Kode Group 1", "inv_kode_group1", "kode_group1", "deskripsi_group1",
         "Nama Kode Group 1", false},
        {"Mfr_MasterINVKodeGroup2", "Data Master Kode Group 2", "inv_kode_group2", "kode_group2", "deskripsi_group2",
         "Nama Kode Group 2", false},
        {"Mfr_MasterINVKodeGroup3", "Data Master Kode Group 3", "inv_kode_group3", "kode_group3", "deskripsi_group3",
         "Nama Kode Group 3", false},
        {"Mfr_MasterJenisCAB", "Data Master Jenis Transaksi Cadangan, Amortisasi dan Biaya", "acc_kode_cadamor", "kode_trans",
         "keterangan", "Nama Jenis CAB", false},
    };
    for (const Case& c : cases) {
        EditorSeen seen;
        expectEditor(seen);
        item(c.item)->trigger();
        ASSERT_EQ(seen.shown, 1) << c.item;
        EXPECT_EQ(seen.name, QStringLiteral("fr_TemplateMasterData")) << c.item;
        EXPECT_EQ(seen.title, QString::fromLatin1(c.title)) << c.item;
        const QString schema = QString::fromLatin1(c.table).startsWith(QStringLiteral("inv_")) ? mainSchema : DbName;
        EXPECT_EQ(seen.table, schema + u'.' + QString::fromLatin1(c.table)) << c.item;
        EXPECT_EQ(seen.keyField, QString::fromLatin1(c.keyField)) << c.item;
        EXPECT_EQ(seen.nameField, QString::fromLatin1(c.nameField)) << c.item;
        EXPECT_EQ(seen.caption, QString::fromLatin1(c.caption)) << c.item;
        EXPECT_TRUE(seen.pickHidden) << c.item;  // an editor, not a picker
        EXPECT_EQ(seen.loadShown, c.loadShown) << c.item;
        EXPECT_EQ(seen.tag, 0) << c.item;
        EXPECT_TRUE(seen.dialog.isNull()) << c.item;  // freed when it closed
        EXPECT_EQ(userLogContaining(QString::fromLatin1(c.title)), QStringLiteral("1")) << c.item;
    }
    EXPECT_EQ(db->value(QStringLiteral("SELECT nm_menu FROM %1.menu WHERE kd_menu='fr_KreAsetMerkKendaraan'").arg(DbName)),
              QStringLiteral("Data Master Merk Kendaraan"));
    EXPECT_TRUE(answers.messages().empty());
}

TEST_F(MenuCommandTable, ARenamedCodeTableShowsItsNewNameAtOnce)
{
    grant("kasir", {"fr_TabKodeGroup1"});
    EditorSeen first;
    expectEditor(first);
    item("Mfr_TabKodeGroup1")->trigger();
    EXPECT_EQ(first.title, QStringLiteral("Data Master Tab Kode Group 1"));

    sectest::setParam(QStringLiteral("NAMA_TAB_KODE_GROUP1"), QStringLiteral("Segmen Nasabah"));
    EditorSeen second;
    expectEditor(second);
    item("Mfr_TabKodeGroup1")->trigger();
    EXPECT_EQ(second.title, QStringLiteral("Data Master Segmen Nasabah"));
    EXPECT_EQ(second.caption, QStringLiteral("Nama Segmen Nasabah"));
    EXPECT_EQ(userLogContaining(QStringLiteral("Data Master Segmen Nasabah")), QStringLiteral("1"));
    // The register keeps the name of the first registration.
    EXPECT_EQ(db->value(QStringLiteral("SELECT nm_menu FROM %1.menu WHERE kd_menu='fr_TabKodeGroup1'").arg(DbName)),
              QStringLiteral("Data Master Tab Kode Group 1"));
}

TEST_F(MenuCommandTable, ItemsThatOpenNoScreen)
{
    // Moved elsewhere: a warning and nothing more, for everybody.
    RunMenuCommand(QStringLiteral("Mfr_SLIK"), QStringLiteral("Laporan Bulanan SLIK"), menu.get());
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Menu ini Sudah dipindahkan di aplikasi SLIK")});
    EXPECT_EQ(answers.messages().front().kind, 2);
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.menu WHERE kd_menu='fr_SLIK'").arg(DbName)), QStringLiteral("0"));

    // Only the right check: the use is registered and logged, nothing opens.
    answers.clear();
    grant("kasir", {"fr_BatalTransaksiPinjamanYangDiterima"});
    RunMenuCommand(QStringLiteral("Mfr_BatalTransaksiPinjamanYangDiterima"),
                   QStringLiteral("Pembatalan Transaksi Angsuran Pinjaman Yg Diterima"), menu.get());
    EXPECT_EQ(userLogContaining(QStringLiteral("Pembatalan Transaksi Pinjaman Yg Diterima")), QStringLiteral("1"));
    EXPECT_TRUE(answers.messages().empty());
    EXPECT_EQ(answers.questionsAsked(), 0);
}

TEST_F(MenuCommandTable, AnItemWithoutItsScreenIsGreyedAndInert)
{
    sectest::loginAs("admin", "001", "001");
    openMenu().SetupAfterLogin(QString());
    int modals = 0;
    answers.nextModal([&](QDialog&) { ++modals; return int(QDialog::Rejected); });
    for (const char* name : {"K1"}) {
        EXPECT_FALSE(MenuItemEnabled(item(name))) << name;
        item(name)->trigger();
    }
    EXPECT_EQ(modals, 0);
    EXPECT_TRUE(answers.messages().empty());
    // Items with their screens are offered as the rights say.
    EXPECT_TRUE(offered("Mfr_TabKodeGroup1"));
    EXPECT_TRUE(offered("Mfr_RefreshMenu"));
    // A refresh greys them again.
    RunMenuCommand(QStringLiteral("Mfr_RefreshMenu"), QStringLiteral("Refresh Menu"), menu.get());
    EXPECT_FALSE(MenuItemEnabled(item("K1")));
    EXPECT_TRUE(offered("Mfr_TabKodeGroup1"));
    EXPECT_TRUE(offered("Mfr_RebuildMenu"));

    // A submenu none of whose items has its screen disappears, even for the
    // administrator; one with a screen under it stays. (Whether any submenu
    // is still without screens depends on what has been built.)
    int headers = 0;
    for (QAction* top : menu->MainMenu1->actions())
        for (QAction* header : top->menu()->actions()) {
            if (!header->menu() || Tfr_template::tagOf(header) != 1)
                continue;
            ++headers;
            bool anyScreen = false;
            for (const QAction* leaf : header->menu()->actions())
                anyScreen = anyScreen || (!leaf->isSeparator() && FindMenuCommand(leaf->objectName()));
            if (!anyScreen)
                EXPECT_FALSE(header->isVisible()) << header->objectName().toStdString();
        }
    EXPECT_GT(headers, 0);
    EXPECT_TRUE(offered("MQLNfr_TellerTabungan"));
}
