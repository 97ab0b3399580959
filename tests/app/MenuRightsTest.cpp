// Goal: the rights walk offers each user exactly the items his rights
// allow, with and without delegation, hiding or greying the others as the
// setting says, empties no header that still offers something, registers
// the items it meets for the first time, and the rebuild registers the
// whole tree with its levels and order codes. Method: the tree built into a
// bare menu bar and walked for users of the test bank whose trust rows,
// delegations and register rows each test writes.
#include "app/MenuRights.h"
#include "tests/app/MenuFixture.h"

#include <QMenuBar>

namespace {

using menutest::MenuTest;

class MenuRights : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        BuildMainMenu(bar, [](QAction*) {});
        sectest::setParam(QStringLiteral("VISIBLE_MENU_DISABLE"), QStringLiteral("YA"));
    }
    QAction* at(const char* name) const
    {
        QAction* a = bar.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    bool shown(const char* name) const { return at(name)->isVisible(); }
    bool usable(const char* name) const { return at(name)->isVisible() && MenuItemEnabled(at(name)); }
    QStringList visibleTopMenus() const
    {
        QStringList out;
        for (const QAction* top : bar.actions())
            if (top->isVisible())
                out << top->text();
        return out;
    }
    // Rights count only for registered items: a first refresh (here an
    // administrator's, on a menu of its own) registers the whole tree.
    void registerTree()
    {
        QMenuBar scratch;
        BuildMainMenu(scratch, [](QAction*) {});
        sectest::loginAs("admin", "001", "001");
        ApplyMenuRights(scratch, MenuRightsWalk::Refresh);
    }
    void walk(const char* user, MenuRightsWalk how = MenuRightsWalk::Refresh)
    {
        sectest::loginAs(user, "001", "001");
        ApplyMenuRights(bar, how);
    }
    void delegate(const char* to, const char* from, const QDate& start, const QDate& end)
    {
        db->exec(QStringLiteral("INSERT INTO %1.user_delegasi (user_id, from_user_id, tgl_mulai, tgl_akhir) VALUES (%2, %3, %4, %5)")
                     .arg(DbName, QuotedStr(QString::fromLatin1(to)), QuotedStr(QString::fromLatin1(from)),
                          QuotedStr(start.toString(Qt::ISODate)), QuotedStr(end.toString(Qt::ISODate))));
    }
    QString menuRow(const char* key, const char* column)
    {
        return db->value(QStringLiteral("SELECT %1 FROM %2.menu WHERE kd_menu=%3")
                             .arg(QString::fromLatin1(column), DbName, QuotedStr(QString::fromLatin1(key))));
    }

    QMenuBar bar;
};

}  // namespace

TEST_F(MenuRights, NoRightsInHideModeLeavesOnlyTheFreeItems)
{
    walk("kasir");
    EXPECT_EQ(visibleTopMenus(), (QStringList{"File", "CS", "Setting", "Utility", "Help"}));
    EXPECT_TRUE(usable("Mfr_RefreshMenu"));
    EXPECT_TRUE(usable("Mfr_SimulasiKredit"));
    EXPECT_FALSE(shown("Mfr_GetSystemDate"));
    EXPECT_FALSE(shown("Mfr_PerubahanDataNasabah"));
    EXPECT_FALSE(shown("MQLNfr_LaporanCS"));      // a header with nothing offered under it
    EXPECT_FALSE(shown("MQLNfr_Administator"));
    EXPECT_TRUE(shown("Mfr_Skin"));               // its items stand outside the rights
    EXPECT_TRUE(usable("Mfr_SkinWood"));
    EXPECT_FALSE(MenuItemEnabled(at("Mfr_MyFastReport")));  // shown by the refresh, still disabled
    EXPECT_TRUE(shown("Mfr_MyFastReport"));
}

TEST_F(MenuRights, HeldKeysOfferTheirItemsAndTheirHeaders)
{
    grant("kasir", {"fr_TransaksiTabungan", "fr_DroppingKas"});
    walk("kasir");
    EXPECT_FALSE(shown("Mfr_TransaksiTabungan"));  // not registered yet: offered to administrators only
    walk("kasir");
    EXPECT_EQ(visibleTopMenus(), (QStringList{"File", "CS", "Teller", "Setting", "Utility", "Help"}));
    EXPECT_TRUE(usable("MQLNfr_TellerTabungan"));
    EXPECT_TRUE(usable("Mfr_TransaksiTabungan"));
    EXPECT_TRUE(usable("Mfr_DroppingKas"));
    EXPECT_FALSE(shown("Mfr_BatalTransaksiTabungan"));
    EXPECT_FALSE(shown("MQLNfr_TellerDeposito"));

    // The same user in disable mode sees the others greyed; headers with
    // nothing usable still go.
    sectest::setParam(QStringLiteral("VISIBLE_MENU_DISABLE"), QStringLiteral("TIDAK"));
    walk("kasir");
    EXPECT_TRUE(usable("Mfr_TransaksiTabungan"));
    EXPECT_TRUE(shown("Mfr_BatalTransaksiTabungan"));
    EXPECT_FALSE(MenuItemEnabled(at("Mfr_BatalTransaksiTabungan")));
    EXPECT_FALSE(shown("MQLNfr_TellerDeposito"));
    EXPECT_FALSE(shown("Mfr_QLNRegualtor"));

    // A key held in another case grants nothing: the held key must match exactly.
    db->exec(QStringLiteral("DELETE FROM %1.trust").arg(DbName));
    grant("kasir", {"FR_TRANSAKSITABUNGAN"});
    sectest::setParam(QStringLiteral("VISIBLE_MENU_DISABLE"), QStringLiteral("YA"));
    walk("kasir");
    EXPECT_FALSE(shown("Mfr_TransaksiTabungan"));
}

// A leaf whose screen is not in the program is greyed whatever the rights;
// a submenu all of whose items end greyed disappears, in either mode.
TEST_F(MenuRights, SubmenuWithEveryItemGreyedDisappears)
{
    registerTree();
    grant("kasir", {"fr_TransaksiTitipanNasabah", "fr_LapTitipanNasabah", "fr_TransaksiTabungan"});
    const MenuLeafRuns titipanWithoutScreens = [](const QAction& a) {
        return a.objectName() != QStringLiteral("Mfr_TransaksiTitipanNasabah")
            && a.objectName() != QStringLiteral("Mfr_LapTitipanNasabah");
    };
    for (const char* mode : {"YA", "TIDAK"}) {
        SCOPED_TRACE(mode);
        sectest::setParam(QStringLiteral("VISIBLE_MENU_DISABLE"), QString::fromLatin1(mode));
        sectest::loginAs("kasir", "001", "001");
        ApplyMenuRights(bar, MenuRightsWalk::Refresh);
        EXPECT_TRUE(usable("MQLNfr_TellerTitipan"));  // its items have their screens
        ApplyMenuRights(bar, MenuRightsWalk::Refresh, titipanWithoutScreens);
        EXPECT_FALSE(MenuItemEnabled(at("Mfr_TransaksiTitipanNasabah")));
        EXPECT_FALSE(shown("MQLNfr_TellerTitipan"));
        EXPECT_TRUE(usable("Mfr_TransaksiTabungan"));  // its neighbours stay
        EXPECT_TRUE(shown("Mfr_QLNTeller"));
        // The administrator too: rights cannot give a leaf its screen.
        sectest::loginAs("admin", "001", "001");
        ApplyMenuRights(bar, MenuRightsWalk::Refresh, titipanWithoutScreens);
        EXPECT_FALSE(shown("MQLNfr_TellerTitipan"));
        EXPECT_TRUE(usable("MQLNfr_TellerTabungan"));
    }
}

TEST_F(MenuRights, DelegationGivesTheDelegatorsRightsOnlyOnItsDays)
{
    registerTree();
    grant("kasir", {"fr_TransaksiTabungan"});
    grant("wakil", {"fr_DroppingKas"});
    delegate("502", "501", SystemDate.addDays(-1), SystemDate.addDays(1));
    DelegatorUserId = QStringLiteral("501");
    walk("wakil");
    EXPECT_TRUE(usable("Mfr_TransaksiTabungan"));
    EXPECT_FALSE(shown("Mfr_DroppingKas"));  // a stand-in works with the delegator's rights only

    // Past its last day the delegation gives nothing more.
    SystemDate = SystemDate.addDays(2);
    walk("wakil");
    EXPECT_FALSE(shown("Mfr_TransaksiTabungan"));
    EXPECT_FALSE(shown("Mfr_DroppingKas"));

    // Without a delegation the user has his own rights.
    SystemDate = ztest::bankToday();
    DelegatorUserId.clear();
    walk("wakil");
    EXPECT_FALSE(shown("Mfr_TransaksiTabungan"));
    EXPECT_TRUE(usable("Mfr_DroppingKas"));

    // As the level-up of a delegation he keeps his own and gains the stand-in's.
    db->exec(QStringLiteral("INSERT INTO %1.user_delegasi (user_id, from_user_id, user_id_level_up, tgl_mulai, tgl_akhir) "
                            "VALUES ('501', '101', '502', %2, %2)")
                 .arg(DbName, QuotedStr(SystemDate.toString(Qt::ISODate))));
    LevelUpUserId = QStringLiteral("501");
    walk("wakil");
    EXPECT_TRUE(usable("Mfr_TransaksiTabungan"));
    EXPECT_TRUE(usable("Mfr_DroppingKas"));
}

TEST_F(MenuRights, AdministratorsSeeEverythingRegisteredButPublicTwo)
{
    grant("kasir", {"fr_TransaksiTabungan"});
    walk("kasir");  // registers every item met
    db->exec(QStringLiteral("UPDATE %1.menu SET public=2 WHERE kd_menu='fr_TransaksiTabungan'").arg(DbName));
    walk("kasir");
    EXPECT_FALSE(shown("Mfr_TransaksiTabungan"));  // left out of the query: as if unregistered

    walk("admin");
    EXPECT_TRUE(usable("Mfr_TransaksiTabungan"));
    EXPECT_TRUE(usable("Mfr_RebuildMenu"));   // shipped hidden and disabled
    EXPECT_TRUE(usable("MQLNfr_AssetBSS"));
    EXPECT_TRUE(usable("Mfr_LapBulBI2013"));
}

TEST_F(MenuRights, TheLoginsWalkRegistersNothingAndShowsNothingShippedHidden)
{
    walk("admin", MenuRightsWalk::Login);
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.menu").arg(DbName)), QStringLiteral("0"));
    EXPECT_FALSE(shown("Mfr_RebuildMenu"));
    EXPECT_FALSE(shown("Mfr_BungaPRK"));
    EXPECT_TRUE(usable("Mfr_TransaksiTabungan"));
    EXPECT_EQ(visibleTopMenus().size(), 13);

    // A refresh registers what it meets, with the path name, level 0.
    walk("kasir");
    EXPECT_EQ(menuRow("fr_DroppingKas", "nm_menu"), QStringLiteral("Teller - Dropping Kas"));
    EXPECT_EQ(menuRow("fr_DroppingKas", "level"), QStringLiteral("0"));
    EXPECT_EQ(menuRow("fr_DroppingKas", "kd_urut"), QString());
    EXPECT_EQ(menuRow("fr_DroppingKas", "public"), QStringLiteral("0"));
    EXPECT_EQ(menuRow("fr_TransaksiTabungan", "nm_menu"), QStringLiteral("Teller - Teller Tabungan - Transaksi Tabungan"));
    EXPECT_EQ(menuRow("fr_RefreshMenu", "nm_menu"), QString());  // outside the rights: never registered here
    EXPECT_EQ(at("Mfr_DroppingKas")->text(), QStringLiteral("Dropping Kas"));

    // A later walk names an item as the first did.
    db->exec(QStringLiteral("DELETE FROM %1.menu WHERE kd_menu='fr_DroppingKas'").arg(DbName));
    walk("kasir");
    EXPECT_EQ(menuRow("fr_DroppingKas", "nm_menu"), QStringLiteral("Teller - Dropping Kas"));
    EXPECT_EQ(at("Mfr_DroppingKas")->text(), QStringLiteral("Dropping Kas"));
}

TEST_F(MenuRights, CaptionsComeFromTheRegister)
{
    db->exec(QStringLiteral("INSERT INTO %1.menu (kd_menu, nm_menu) VALUES ('fr_DroppingKas', 'Teller - Kiriman Kas'), "
                            "('fr_PengembalianKas', 'Setoran Kas Kembali'), "
                            "('fr_TransaksiTabungan', 'Teller - Teller Tabungan - Setor Tarik')")
                 .arg(DbName));
    walk("admin");
    EXPECT_EQ(at("Mfr_DroppingKas")->text(), QStringLiteral("Kiriman Kas"));
    EXPECT_EQ(at("Mfr_DroppingKas")->statusTip(), QStringLiteral("Teller - Kiriman Kas"));
    EXPECT_EQ(at("Mfr_PengembalianKas")->text(), QStringLiteral("Setoran Kas Kembali"));
    EXPECT_EQ(at("Mfr_TransaksiTabungan")->text(), QStringLiteral("Setor Tarik"));
    EXPECT_EQ(at("Mfr_RefreshMenu")->text(), QStringLiteral("Refresh Menu"));

    struct CaptionCase { const char* name; int limit; const char* caption; };
    for (const CaptionCase& c : {CaptionCase{"Teller - Dropping Kas", 100, "Dropping Kas"},
                                 CaptionCase{"Dropping Kas", 100, "Dropping Kas"},
                                 CaptionCase{"Data Master APU-PPT", 100, "PT"},  // two characters after the "-", whatever they are
                                 CaptionCase{"A - Lima Huruf", 4, "Lima"}})
        EXPECT_EQ(CaptionWithoutPath(QString::fromLatin1(c.name), c.limit), QString::fromLatin1(c.caption)) << c.name;
}

TEST_F(MenuRights, RebuildRegistersLevelsAndOrderCodes)
{
    sectest::loginAs("admin", "001", "001");
    db->exec(QStringLiteral("INSERT INTO %1.menu (kd_menu, nm_menu) VALUES ('fr_DroppingKas', 'Nama Lama')").arg(DbName));
    RebuildMenuRegister(bar);
    struct Row { const char* key; const char* level; const char* order; const char* isPublic; };
    for (const Row& r : {Row{"fr_QLNFile", "1", "000000", "1"},
                         Row{"fr_GetSystemDate", "2", "000000", "0"},   // a leaf of the first level: i j "00"
                         Row{"fr_RefreshMenu", "2", "000100", "1"},
                         Row{"QLNfr_TellerTabungan", "2", "0200", "1"},  // a header keeps i j
                         Row{"fr_TransaksiTabungan", "3", "020000", "0"},
                         Row{"fr_DroppingKas", "2", "020400", "0"},
                         Row{"QLNfr_LaporanRFF", "2", "0723", "0"},
                         Row{"fr_LapTransaksiRFP", "3", "072301", "0"},
                         Row{"fr_ChangeHistory", "2", "120100", "1"}}) {
        EXPECT_EQ(menuRow(r.key, "level"), QString::fromLatin1(r.level)) << r.key;
        EXPECT_EQ(menuRow(r.key, "kd_urut"), QString::fromLatin1(r.order)) << r.key;
        EXPECT_EQ(menuRow(r.key, "public"), QString::fromLatin1(r.isPublic)) << r.key;
    }
    EXPECT_EQ(menuRow("fr_DroppingKas", "nm_menu"), QStringLiteral("Nama Lama"));  // a name once given stays
    EXPECT_EQ(menuRow("fr_TransaksiTabungan", "nm_menu"), QStringLiteral("Teller - Teller Tabungan - Transaksi Tabungan"));
    EXPECT_EQ(at("Mfr_TransaksiTabungan")->statusTip(), QStringLiteral("Teller - Teller Tabungan - Transaksi Tabungan"));
    EXPECT_EQ(at("Mfr_TransaksiTabungan")->text(), QStringLiteral("Transaksi Tabungan"));
    EXPECT_FALSE(shown("MQLNfr_AssetBSS"));
}
