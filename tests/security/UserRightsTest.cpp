// Goal: the user administration changes rights only within what the
// operator may hand out, each change whole or not at all, and the lists
// show what is stored. Group grants reach the members above level 1 without
// doubling; an administrator's rights are locked; a blocked target is
// refused; a copy that fails halfway keeps the old rights; two copies onto
// one user leave one whole set; a removal needs an authoriser; the matrix
// export holds the active users. Method: the screen opened from the menu
// and driven through its buttons on the real server; a trigger makes a
// copy fail halfway; spare connections play a second workstation.
#include "core/MenuCommands.h"
#include "core/SaveScript.h"
#include "platform/sheet/XlsxReader.h"
#include "security/OtorisasiCetak.h"
#include "security/SecurityMenu.h"
#include "security/TreeMenu.h"
#include "security/UserAdministrator.h"
#include "security/UserRights.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <thread>

namespace {

using sectest::click;

// Rebuilds the data before each test, so a test can compare whole right sets as exact strings. The
// items it works with carry the prefix zr_, which keeps them apart from the rows loadBank brings.
// In TELLERZ are two level 2 users and one level 1 user; lepas stands outside it.
class UserRights : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterSecurityMenuCommands(); }
    void SetUp() override
    {
        sectest::loadBank();
        db = &ztest::testDb();
        sectest::loginAs("admin", "001", "001");
        SystemDate = ztest::bankToday();
        // An underscore in LIKE matches any character, so it is escaped: the server sees zr\_% and
        // matches zr_a but not zrxa. The rights go along with the items, as a leftover trust row
        // would show up in rights().
        db->exec(QStringLiteral("DELETE FROM %1.menu WHERE kd_menu LIKE 'zr\\_%'").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.trust WHERE kd_menu LIKE 'zr\\_%'").arg(DbName));
        db->exec(QStringLiteral("INSERT INTO %1.menu (kd_menu, nm_menu, `level`, kd_urut, `public`) VALUES "
                                "('zr_a', 'Menu A', 1, '900100', 0), ('zr_b', 'Menu B', 1, '900200', 0), "
                                "('zr_c', 'Menu C', 1, '900300', 0), ('zr_d', 'Menu D', 1, '900400', 0), "
                                "('zr_pub', 'Menu Umum', 1, '900500', 1)")
                     .arg(DbName));
        // REPLACE, because the row may still be there from the test before; the removal test, on
        // the other hand, deletes it, so it must be written afresh each time.
        db->exec(QStringLiteral("REPLACE INTO %1.group_menu (kode_menu, nama_group, flg_aktif) VALUES ('ZG1', 'TELLERZ', 1)").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.`user` WHERE `user` IN ('anggota1', 'anggota2', 'anggotaadm', 'lepas')").arg(DbName));
        // The flag N and the far expiry date make all four count as active in the query of the
        // export test. They differ in level and group: anggotaadm has level 1, and lepas is in
        // TELLER, so a grant to TELLERZ must pass both by.
        db->exec(QStringLiteral("INSERT INTO %1.`user` (`user`, user_id, nama, `level`, group_menu, flg_block, tgl_expired) VALUES "
                                "('anggota1', '501', 'ANGGOTA SATU', '2', 'TELLERZ', 'N', '2099-01-01'), "
                                "('anggota2', '502', 'ANGGOTA DUA', '2', 'TELLERZ', 'N', '2099-01-01'), "
                                "('anggotaadm', '503', 'ANGGOTA ADMIN', '1', 'TELLERZ', 'N', '2099-01-01'), "
                                "('lepas', '504', 'LAIN GROUP', '2', 'TELLER', 'N', '2099-01-01')")
                     .arg(DbName));
        // Held before the group gets anything, so the group grant meets a member who already has
        // the item. The test with two copies counts on this row too.
        grant("anggota2", {"zr_a"});
        // itspv (group IT, no administrator) holds only A and B.
        grant("itspv", {"zr_a", "zr_b"});
        // Both may open the screen; what they may do there is the screen's to decide.
        grant("itspv", {"fr_UserAdministrator"});
        grant("teller1", {"fr_UserAdministrator"});
        db->exec(QStringLiteral("UPDATE %1.`user` SET group_menu = 'TELLER' WHERE `user` = 'teller1'").arg(DbName));
    }
    void TearDown() override
    {
        // The trigger is part of the schema and would outlive the test that creates it, refusing
        // zr_c for lepas in later ones. IF EXISTS lets the other tests pass through here.
        db->exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.zr_fail_trust").arg(DbName));
        // Their numbers would be the highest: other suites number new users.
        db->exec(QStringLiteral("DELETE FROM %1.`user` WHERE `user` IN ('anggota1', 'anggota2', 'anggotaadm', 'lepas')").arg(DbName));
        sectest::restoreSession();
    }

    // Writes straight into trust, past the rules under test, and adds to what is held without
    // removing anything. IGNORE turns a duplicate key into a skipped row, as when the refusal
    // table gives teller1 the same items three times.
    void grant(const char* user, std::initializer_list<const char*> keys)
    {
        for (const char* k : keys)
            db->exec(QStringLiteral("INSERT IGNORE INTO %1.trust (`user`, kd_menu) VALUES (%2, %3)")
                         .arg(DbName, QuotedStr(QString::fromLatin1(user)), QuotedStr(QString::fromLatin1(k))));
    }
    // The zr_ items a user or group holds, sorted, ";"-joined.
    QString rights(const char* user)
    {
        // The sort order makes the result comparable as one string: rights c and a give
        // "zr_a;zr_c". GROUP_CONCAT gives NULL when no row matches, which COALESCE turns into an
        // empty text. The prefix filter leaves out rights such as fr_UserAdministrator.
        return db->value(QStringLiteral("SELECT COALESCE(GROUP_CONCAT(kd_menu ORDER BY kd_menu SEPARATOR ';'), '') FROM %1.trust "
                                        "WHERE `user` = %2 AND kd_menu LIKE 'zr\\_%'")
                             .arg(DbName, QuotedStr(QString::fromLatin1(user))));
    }
    int rowsOf(const char* user, const char* key)
    {
        return db->value(QStringLiteral("SELECT COUNT(*) FROM %1.trust WHERE `user` = %2 AND kd_menu = %3")
                             .arg(DbName, QuotedStr(QString::fromLatin1(user)), QuotedStr(QString::fromLatin1(key))))
            .toInt();
    }
    // Filters on the key kept under Qt::UserRole but returns the visible captions, in list order.
    // Other menu items in the list are dropped, so the result can be compared with an exact list.
    static QStringList texts(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->data(Qt::UserRole).toString().startsWith(u"zr_"))
                out << list->item(i)->text();
        return out;
    }
    // The assertion guards first(), which must not be called on an empty list. It ends this
    // helper, not the test that called it. Both the current item and the selection are set, so a
    // button finds the choice whichever of the two it reads.
    static void choose(QListWidget* list, const QString& text)
    {
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        list->setCurrentItem(found.first());
        found.first()->setSelected(true);
    }
    // An ASSERT inside the body leaves the body alone; what the test does after withScreen still
    // runs. Answers needed by the screen must be queued before the click that asks for them.
    void withScreen(const std::function<void(Tfr_UserAdministrator&)>& body)
    {
        sectest::runFromMenu<Tfr_UserAdministrator>(answers, "Mfr_UserAdministrator", body);
    }

    ztest::TestDb* db = nullptr;
    // As a member it exists before SetUp runs, so the hooks are in place from the start, and since
    // gtest builds a new fixture for each test, no queued answer passes from one to the next.
    ztest::ScriptedAnswers answers;
};

TEST_F(UserRights, AdministratorEntryIsLockedOthersAreOpen)
{
    withScreen([&](Tfr_UserAdministrator& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("User Administrator"));
        // Groups come first, then the active users; blocked ones only on request.
        EXPECT_EQ(f.ListUser->item(0)->text(), QStringLiteral("TELLERZ"));
        EXPECT_TRUE(f.ListUser->findItems(QStringLiteral("blokir"), Qt::MatchExactly).isEmpty());
        EXPECT_TRUE(f.cb_user->findText(QStringLiteral("admin")) < 0);  // administrators are no copy source
        f.chk_user_non_aktif->click();
        EXPECT_FALSE(f.ListUser->findItems(QStringLiteral("blokir"), Qt::MatchExactly).isEmpty());

        ASSERT_TRUE(f.SelectEntry(QStringLiteral("admin")));
        // The list type is spelled out because the widgets are of different classes and share only
        // the base QWidget. The names of those still enabled are printed, so a failure shows which
        // control was left open.
        for (QWidget* w : std::initializer_list<QWidget*>{f.ListTrustee, f.ListAvailable, f.sb_add, f.sb_del, f.sb_add_all,
                                                          f.sb_del_all, f.bt_tree_menu, f.cb_user, f.bt_copy})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // Comes after the administrator on purpose: choosing a group or an ordinary user has to
        // lift the lock again, not merely leave it unset.
        for (const char* entry : {"TELLERZ", "teller1"}) {
            ASSERT_TRUE(f.SelectEntry(QString::fromLatin1(entry)));
            EXPECT_TRUE(f.sb_add->isEnabled() && f.bt_copy->isEnabled() && f.ListAvailable->isEnabled()) << entry;
        }
        // A public item needs no right and is in neither list.
        EXPECT_FALSE(texts(f.ListAvailable).contains(QStringLiteral("Menu Umum")));
    });
}

// A group's rights are rows in trust under the group's name, and the members get rows of their
// own. The test therefore checks both after a single grant, a grant of all, a single withdrawal
// and a withdrawal of all.
TEST_F(UserRights, GroupGrantReachesMembersAboveLevelOneWithoutDoubles)
{
    withScreen([&](Tfr_UserAdministrator& f) {
        ASSERT_TRUE(f.SelectEntry(QStringLiteral("TELLERZ")));
        choose(f.ListAvailable, QStringLiteral("Menu A"));
        f.sb_add->click();
        EXPECT_EQ(texts(f.ListTrustee), QStringList{QStringLiteral("Menu A")});
        EXPECT_EQ(rights("TELLERZ"), QStringLiteral("zr_a"));
        EXPECT_EQ(rights("anggota1"), QStringLiteral("zr_a"));
        EXPECT_EQ(rowsOf("anggota2", "zr_a"), 1);  // held already: not doubled
        EXPECT_EQ(rights("anggotaadm"), QString());  // an administrator holds everything anyway
        EXPECT_EQ(rights("lepas"), QString());

        // Menu A is held by now, so this grants several items of which one is already there:
        // anggota1 goes from zr_a to all four, each once.
        f.sb_add_all->click();
        EXPECT_EQ(rights("anggota1"), QStringLiteral("zr_a;zr_b;zr_c;zr_d"));
        EXPECT_TRUE(texts(f.ListAvailable).isEmpty());

        choose(f.ListTrustee, QStringLiteral("Menu B"));
        // A withdrawal reaches the members as well: anggota2 loses the zr_b that came through the
        // group and keeps a, c and d.
        f.sb_del->click();
        EXPECT_EQ(rights("TELLERZ"), QStringLiteral("zr_a;zr_c;zr_d"));
        EXPECT_EQ(rights("anggota2"), QStringLiteral("zr_a;zr_c;zr_d"));
        f.sb_del_all->click();
        EXPECT_EQ(rights("anggota1"), QString());
        EXPECT_EQ(rights("TELLERZ"), QString());
    });
}

// Each row logs in, opens a fresh screen, presses one button and then looks at the stored rights.
// A refusal must show its message and leave the rights as they were; the one allowed row must
// empty them.
TEST_F(UserRights, RefusalsAsATable)
{
    db->exec(QStringLiteral("UPDATE %1.`user` SET flg_block = 'Y' WHERE `user` = 'blokir'").arg(DbName));
    // The single right of the blocked user. The withdrawal in the table takes it away, which is
    // why the allowed case expects an empty set.
    grant("blokir", {"zr_c"});
    struct Case {
        const char* name;
        const char* operatorLogin;
        const char* target;
        const char* button;  // sb_add, bt_copy, sb_del, bt_tree_menu
        const char* message;  // nullptr: allowed
    };
    const Case cases[] = {
        {"grant to a blocked user", "admin", "blokir", "sb_add", "Maaf, User blokir sudah diblokir/expired...!"},
        {"copy onto a blocked user", "admin", "blokir", "bt_copy", "Maaf, User blokir sudah diblokir/expired...!"},
        {"withdraw from a blocked user", "admin", "blokir", "sb_del", nullptr},
        {"teller may not grant", "teller1", "lepas", "sb_add", "Maaf, Anda tidak dapat merubah...!"},
        {"teller may not copy", "teller1", "lepas", "bt_copy", "Maaf, Anda tidak dapat merubah...!"},
        {"teller may not save the tree", "teller1", "lepas", "bt_tree_menu", "Maaf, Anda tidak dapat merubah...!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sectest::loginAs(c.operatorLogin, "001", "001");
        // The operator holds all four items, so a refused teller1 is refused for who he is and not
        // for lacking the item. It also puts Menu D within his reach, where choose() must find it.
        grant(c.operatorLogin, {"zr_a", "zr_b", "zr_c", "zr_d"});
        // Drops the messages of the row before. Three rows expect the same text, so an old message
        // could otherwise satisfy a later row that showed none.
        answers.clear();
        const QString before = rights(c.target);
        withScreen([&](Tfr_UserAdministrator& f) {
            // Blocked users are listed only after this click, and without it SelectEntry could not
            // find blokir.
            f.chk_user_non_aktif->click();
            ASSERT_TRUE(f.SelectEntry(QString::fromLatin1(c.target)));
            if (QString::fromLatin1(c.button) == u"sb_add")
                choose(f.ListAvailable, QStringLiteral("Menu D"));
            if (QString::fromLatin1(c.button) == u"sb_del")
                choose(f.ListTrustee, QStringLiteral("Menu C"));
            f.cb_user->setCurrentText(QStringLiteral("teller"));
            // No modal handler is queued, so a dialog asked for through the hook would come back
            // as rejected. The refusal must therefore show in the message.
            if (QString::fromLatin1(c.button) == u"bt_tree_menu")
                f.bt_tree_menu->click();
            else if (QString::fromLatin1(c.button).startsWith(u"sb"))
                f.findChild<QToolButton*>(QString::fromLatin1(c.button))->click();
            else
                click(f, c.button);
        });
        if (c.message) {
            EXPECT_TRUE(answers.anyMessageContains(QString::fromLatin1(c.message))) << answers.messageTexts().join(u'|').toStdString();
            EXPECT_EQ(rights(c.target), before);
        } else {
            EXPECT_EQ(rights(c.target), QString());
        }
    }
}

// The operator reaches A and B only. The target starts with C and the copy source holds B and D,
// so each step mixes items inside and outside his reach, and those outside must come through
// unchanged.
TEST_F(UserRights, NonAdministratorHandsOutOnlyWhatHeHolds)
{
    sectest::loginAs("itspv", "001", "001");
    grant("lepas", {"zr_c"});
    grant("anggota1", {"zr_b", "zr_d"});
    withScreen([&](Tfr_UserAdministrator& f) {
        ASSERT_TRUE(f.SelectEntry(QStringLiteral("lepas")));
        // Only his own items, in both lists.
        EXPECT_EQ(texts(f.ListTrustee), QStringList());
        // The target does hold C, yet it appears in neither list, as the operator does not hold
        // it.
        EXPECT_EQ(texts(f.ListAvailable), (QStringList{QStringLiteral("Menu A"), QStringLiteral("Menu B")}));
        f.sb_add_all->click();
        EXPECT_EQ(rights("lepas"), QStringLiteral("zr_a;zr_b;zr_c"));

        // A copy replaces only what lies within his reach: C stays, D is not his to give.
        f.cb_user->setCurrentText(QStringLiteral("anggota1"));
        // Before the copy the target has A, B and C. Of these A and B are within reach and are
        // replaced by the source's B; C stays and D is not passed on, which leaves zr_b;zr_c.
        click(f, "bt_copy");
        EXPECT_EQ(rights("lepas"), QStringLiteral("zr_b;zr_c"));

        // The tree offers boxes only on his items; the save leaves the rest.
        answers.nextModal([](QDialog& d) {
            auto& tree = static_cast<Tfr_TreeMenu&>(d);
            d.show();
            EXPECT_FALSE(tree.ItemOf(QStringLiteral("zr_c"))->flags() & Qt::ItemIsUserCheckable);
            EXPECT_FALSE(tree.ItemOf(QStringLiteral("zr_d"))->flags() & Qt::ItemIsUserCheckable);
            tree.ItemOf(QStringLiteral("zr_a"))->setCheckState(0, Qt::Checked);
            tree.ItemOf(QStringLiteral("zr_b"))->setCheckState(0, Qt::Unchecked);
            tree.bt_PilihClick();
            return d.result();
        });
        f.bt_tree_menu->click();
        EXPECT_EQ(rights("lepas"), QStringLiteral("zr_a;zr_c"));
    });
    // Even a script that names an item he lacks grants nothing of it.
    const userrights::Operator itspv{QStringLiteral("itspv"), false};
    // The script is expected to succeed and yet change nothing: the limit lies in what it writes,
    // not in an error. So the result alone proves nothing, and the rights are read again.
    EXPECT_TRUE(SaveScriptWithRetry(userrights::GrantScript(itspv, QStringLiteral("anggota1"), {QStringLiteral("zr_c")}), QStringLiteral("t")));
    EXPECT_EQ(rights("anggota1"), QStringLiteral("zr_b;zr_d"));
}

// An empty selection is a valid set and must delete what is stored, not be taken for a missing
// input. The first box is checked to be ticked on opening, so the emptiness comes from the
// unticking.
TEST_F(UserRights, TreeSaveWithNothingTickedLeavesNoRights)
{
    grant("lepas", {"zr_a", "zr_c"});
    withScreen([&](Tfr_UserAdministrator& f) {
        ASSERT_TRUE(f.SelectEntry(QStringLiteral("lepas")));
        answers.nextModal([](QDialog& d) {
            auto& tree = static_cast<Tfr_TreeMenu&>(d);
            d.show();
            EXPECT_EQ(tree.ItemOf(QStringLiteral("zr_a"))->checkState(0), Qt::Checked);
            for (const char* k : {"zr_a", "zr_c"})
                tree.ItemOf(QString::fromLatin1(k))->setCheckState(0, Qt::Unchecked);
            tree.bt_PilihClick();
            return d.result();
        });
        f.bt_tree_menu->click();
        EXPECT_EQ(rights("lepas"), QString());
        EXPECT_TRUE(texts(f.ListTrustee).isEmpty());
    });
}

// The target holds A and the source B, C and D, with the row for C refused. Whatever was deleted
// or written before that row must be undone, so the target ends with A, neither empty nor with a
// part of the new set.
TEST_F(UserRights, CopyFailingHalfwayKeepsTheOldRightsAndSaysWhy)
{
    grant("lepas", {"zr_a"});
    grant("anggota1", {"zr_b", "zr_c", "zr_d"});
    // The server refuses one of the rows the copy writes.
    db->exec(QStringLiteral("CREATE TRIGGER %1.zr_fail_trust BEFORE INSERT ON %1.trust FOR EACH ROW "
                            "IF NEW.`user` = 'lepas' AND NEW.kd_menu = 'zr_c' THEN "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'hak ditolak server'; END IF")
                 .arg(DbName));
    withScreen([&](Tfr_UserAdministrator& f) {
        ASSERT_TRUE(f.SelectEntry(QStringLiteral("lepas")));
        f.cb_user->setCurrentText(QStringLiteral("anggota1"));
        // Declines the offer to try again; the trigger is still there, so another attempt would
        // meet the same refusal.
        answers.nextQuestion(false);  // no further attempt
        click(f, "bt_copy");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("hak ditolak server")));
        EXPECT_EQ(rights("lepas"), QStringLiteral("zr_a"));
        // The list must follow the table after the failure and not show the set the copy was
        // aiming for.
        EXPECT_EQ(texts(f.ListTrustee), QStringList{QStringLiteral("Menu A")});  // the stored state
    });
}

// Runs a script's statements on a connection of this thread, in one
// transaction left open for the caller.
bool runOpen(zdb::SqlConnection& c, const QStringList& script, QString& error)
{
    // A failure here leaves the error text untouched; a failed statement fills it and returns with
    // the transaction still open. Ending the transaction is up to the caller in either outcome, by
    // commit or by closing the connection.
    if (!c.startTransaction())
        return false;
    for (const QString& s : script) {
        if (s.startsWith(u'#'))
            continue;
        if (!c.run(s)) {
            error = c.lastError().text();
            return false;
        }
    }
    return true;
}

// Both copies replace the rights of the same user, from sources holding C and A with D. If they
// mixed, the result would hold C beside A and D; the later one must win as a whole.
TEST_F(UserRights, TwoCopiesOntoOneUserLeaveOneWholeSet)
{
    grant("lepas", {"zr_b"});
    grant("anggota1", {"zr_c"});
    grant("anggota2", {"zr_d"});  // and zr_a, from the fixture
    const userrights::Operator admin{QStringLiteral("admin"), true};
    // Both scripts are built while the target still holds zr_b, so the second cannot know of the
    // zr_c that the first will store. Its statements have to clear that when they run.
    const QStringList first = userrights::CopyScript(admin, QStringLiteral("lepas"), QStringLiteral("anggota1"));
    const QStringList second = userrights::CopyScript(admin, QStringLiteral("lepas"), QStringLiteral("anggota2"));

    zdb::SqlConnection a(QStringLiteral("zr_copy_a"));
    db->configure(a);
    ASSERT_TRUE(a.connect());
    QString error;
    ASSERT_TRUE(runOpen(a, first, error)) << error.toStdString();
    // The second workstation's copy starts while the first is not committed.
    std::atomic<bool> secondOk{false};
    std::atomic<qint64> secondId{0};
    std::thread other([&] {
        // This connection is made, used and closed within the thread that runs the second copy.
        // Its id is published before the script starts, so the main thread can watch it while it
        // waits.
        zdb::SqlConnection b(QStringLiteral("zr_copy_b"));
        db->configure(b);
        if (!b.connect())
            return;
        secondId = b.connectionId();
        QString e;
        // The commit is reached only when every statement went through.
        secondOk = runOpen(b, second, e) && b.commit();
        b.disconnect();
    });
    // It waits on the first one's lock.
    for (int i = 0; i < 200; ++i) {
        if (secondId != 0 && !db->value(QStringLiteral("SELECT state FROM information_schema.processlist WHERE id = %1").arg(secondId.load()))
                                  .isEmpty())
            break;
        QThread::msleep(20);
    }
    QThread::msleep(200);
    EXPECT_EQ(rights("lepas"), QStringLiteral("zr_b"));  // nothing of either is visible yet
    // Must come before join(): the second copy waits for the lock held here, so joining first
    // would leave both sides waiting.
    ASSERT_TRUE(a.commit());
    other.join();
    EXPECT_TRUE(secondOk);
    // The later copy's set, whole: none of the first's rows left over.
    EXPECT_EQ(rights("lepas"), QStringLiteral("zr_a;zr_d"));
}

TEST_F(UserRights, RemovingAUserNeedsAnAuthoriserAndTakesHisRightsAndKinds)
{
    // The first row makes dirut an authoriser for removals; the second gives lepas a kind of his
    // own, so that its disappearance can be checked.
    db->exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('dirut', 'HAPUS_USER'), ('lepas', 'VALIDASI')").arg(DbName));
    grant("lepas", {"zr_a"});
    auto approve = [&](bool yes) {
        // Captures by value what belongs to the call, because the handler runs long after
        // approve() has returned.
        answers.nextModal([this, yes](QDialog& d) {
            d.show();
            auto& request = static_cast<Tfr_OtorisasiCetak&>(d);
            EXPECT_EQ(request.windowTitle(), QStringLiteral("Form Permintaan Otorisasi Hapus User"));
            EXPECT_TRUE(CetakPesan.contains(QStringLiteral("Nama User=lepas")));
            if (!yes) {
                click(d, "bt_close");
                return d.result();
            }
            request.cb_otorisator->setCurrentIndex(request.cb_otorisator->findText(QStringLiteral("dirut")));
            request.alasan->setPlainText(QStringLiteral("keluar"));
            click(d, "bt_otorisasi");
            click(d, "bt_close");
            return d.result();
        });
        // The second handler is for the dialog that bt_otorisasi opens while the first handler is
        // still running. Handlers are taken in the order queued, so this one must come second.
        if (yes)
            answers.nextModal([this](QDialog& d) {
                answers.nextText(sectest::password(QStringLiteral("dirut")));
                click(d, "bt_save");
                return d.result();
            });
    };
    withScreen([&](Tfr_UserAdministrator& f) {
        ASSERT_TRUE(f.SelectEntry(QStringLiteral("lepas")));
        approve(false);
        f.RemoveUser1Click();
        EXPECT_EQ(f.Tag(), 1);
        EXPECT_EQ(sectest::userColumn(QStringLiteral("lepas"), "user_id"), QStringLiteral("504"));

        const int row = f.ListUser->currentRow();
        approve(true);
        // The removal asks for confirmation besides the authorisation. An unscripted question is
        // answered with No, which would stop it.
        answers.nextQuestion(true);
        f.RemoveUser1Click();
        EXPECT_EQ(sectest::userColumn(QStringLiteral("lepas"), "user_id"), QString());
        EXPECT_EQ(rights("lepas"), QString());
        EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.user_otorisasi WHERE `user` = 'lepas'").arg(DbName)), QStringLiteral("0"));
        // With the entry gone, the selection moves to the one above it, so that a user is not left
        // chosen who no longer exists.
        EXPECT_EQ(f.ListUser->currentRow(), row - 1);

        // A group is only a template: it is not removed as a user; removed as
        // a group its template rights stay.
        grant("TELLERZ", {"zr_b"});
        ASSERT_TRUE(f.SelectEntry(QStringLiteral("TELLERZ")));
        f.RemoveUser1Click();
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf User ID ini hanya untuk template")));
        answers.nextQuestion(true);
        f.R1Click();
        EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.group_menu WHERE nama_group = 'TELLERZ'").arg(DbName)), QStringLiteral("0"));
        EXPECT_EQ(rights("TELLERZ"), QStringLiteral("zr_b"));
    });
}

TEST_F(UserRights, MatrixExportHoldsTheActiveUsersAndReadsBack)
{
    grant("anggota1", {"zr_a", "zr_b"});
    db->exec(QStringLiteral("UPDATE %1.`user` SET flg_block = 'Y' WHERE `user` = 'blokir'").arg(DbName));
    QTemporaryDir dir;
    // Counted by the server under the condition an active user must meet, not blocked and not yet
    // expired, so the expected number follows the loaded data.
    const int active = db->value(QStringLiteral("SELECT COUNT(*) FROM %1.`user` WHERE flg_block = 'N' AND tgl_expired > CURDATE()").arg(DbName)).toInt();
    withScreen([&](Tfr_UserAdministrator& f) {
        answers.nextQuestion(true);
        answers.nextFileName(dir.filePath(QStringLiteral("matrix.xls")));
        click(f, "bt_export");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Data telah berhasil di export ke file ")));
    });
    QStringList users;
    QString anggota;
    // The chosen name is matrix.xls, but the output is read from numbered parts:
    // matrix_part1.xlsx, matrix_part2.xlsx and so on until a number is missing. Without a first
    // part the list stays empty and the count below fails.
    for (int part = 1; QFileInfo::exists(dir.filePath(QStringLiteral("matrix_part%1.xlsx").arg(part))); ++part) {
        const auto book = zsheet::readXlsx(dir.filePath(QStringLiteral("matrix_part%1.xlsx").arg(part)));
        ASSERT_TRUE(book.has_value());
        const auto& sheet = book->sheets.front();
        EXPECT_EQ(sheet.name, QStringLiteral("Data"));
        EXPECT_EQ(sheet.rows.front().front().toString(), QStringLiteral("user"));
        // Row 0 holds the headings, so the users start at row 1. Column 0 is the user and column 3
        // holds his rights joined with semicolons.
        for (int r = 1; r < sheet.rowCount(); ++r) {
            users << sheet.rows[r][0].toString();
            if (sheet.rows[r][0].toString() == u"anggota1")
                anggota = sheet.rows[r][3].toString();
        }
    }
    // Taken over all parts together, so a user dropped or written twice where one part ends and
    // the next begins would change the count.
    EXPECT_EQ(users.size(), active);
    EXPECT_FALSE(users.contains(QStringLiteral("blokir")));
    EXPECT_FALSE(users.contains(QStringLiteral("kadaluarsa")));
    EXPECT_TRUE(anggota.contains(QStringLiteral("zr_a;zr_b")));
}

}  // namespace
