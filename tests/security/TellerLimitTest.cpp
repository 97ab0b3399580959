// Goal: the teller limits write a user's row, his kinds and (after a
// confirmed group change) his rights together; a change of the kinds, the
// limits, the level or the group asks an authoriser, who must hold
// "BACK_DATE"; nobody edits his own row, and a group change by an operator
// who is no administrator gives only items he holds; a password is written only
// when both fields agree under the password rules and history. The lists
// of blocked and online users read only ("Cell Mode" selects and copies);
// the user picker lists newest first and its search replaces the caller's
// filter. Method: the screens opened from the menu (the dialog as the
// browser opens it) and driven on the real server; the request form
// approved at this workstation by the authoriser's own password.
#include "core/Cipher.h"
#include "core/MenuCommands.h"
#include "security/DaftarIPOnline.h"
#include "security/DaftarUserBlokir.h"
#include "security/EntrySettingUserTeller.h"
#include "security/OtorisasiCetak.h"
#include "security/SecurityMenu.h"
#include "security/SettingUserTeller.h"
#include "security/TemplateMasterUser.h"
#include "security/rules/TellerLimitRules.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"

#include <QApplication>
#include <QClipboard>

namespace {

using sectest::click;
using sectest::userColumn;

class TellerLimits : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterSecurityMenuCommands(); }
    void SetUp() override
    {
        sectest::loadBank();
        db = &ztest::testDb();
        sectest::loginAs("admin", "001", "001");
        SystemDate = ztest::bankToday();
        db->exec(QStringLiteral("REPLACE INTO %1.perkiraan (kode_perk, nama_perk) VALUES ('1010101', 'KAS TELLER'), ('1010100', 'KAS UTAMA')")
                     .arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.trust WHERE `user` IN ('teller1', 'blokir', 'TELLER KAS')").arg(DbName));
        db->exec(QStringLiteral("INSERT INTO %1.trust (`user`, kd_menu) VALUES ('teller1', 'fr_lama'), ('blokir', 'fr_lama'), "
                                "('TELLER KAS', 'fr_kas1'), ('TELLER KAS', 'fr_kas2')")
                     .arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.user_password WHERE `user` = 'teller1'").arg(DbName));
        db->exec(QStringLiteral("UPDATE %1.`user` SET group_menu = 'TELLER' WHERE `user` IN ('teller1', 'blokir')").arg(DbName));
        db->exec(QStringLiteral("REPLACE INTO %1.menu (kd_menu, nm_menu, `public`) VALUES ('fr_kas1', 'Kas 1', 0), ('fr_kas2', 'Kas 2', 0)")
                     .arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.trust WHERE `user` = 'spv1'").arg(DbName));
    }
    void TearDown() override { sectest::restoreSession(); }

    // Opens the dialog on `user` as the browser's Edit does; `body` works it.
    void editUser(const char* user, const std::function<void(Tfr_EntrySettingUserTeller&)>& body)
    {
        sectest::runFromMenu<Tfr_SettingUserTeller>(answers, "Mfr_SettingUserTeller", [&](Tfr_SettingUserTeller& f) {
            f.chk_user_non_aktif->click();
            f.Edit1->setText(QString::fromLatin1(user));
            f.bt_searchClick();
            ASSERT_EQ(f.MyQUser.rowCount(), 1) << user;
            f.DBGrid1->setCurrentRow(0);
            answers.nextModal([&](QDialog& d) {
                d.show();
                body(static_cast<Tfr_EntrySettingUserTeller&>(d));
                return d.result();
            });
            click(f, "bt_edit");
        });
    }
    QString kinds(const char* user)
    {
        return db->value(QStringLiteral("SELECT COALESCE(GROUP_CONCAT(jenis ORDER BY jenis SEPARATOR ';'), '') FROM %1.user_otorisasi "
                                        "WHERE `user` = %2")
                             .arg(DbName, QuotedStr(QString::fromLatin1(user))));
    }
    QString rights(const char* user)
    {
        return db->value(QStringLiteral("SELECT COALESCE(GROUP_CONCAT(kd_menu ORDER BY kd_menu SEPARATOR ';'), '') FROM %1.trust "
                                        "WHERE `user` = %2")
                             .arg(DbName, QuotedStr(QString::fromLatin1(user))));
    }
    static void tick(Tfr_EntrySettingUserTeller& f, const char* jenis, bool on)
    {
        for (int i = 0; i < f.sCheckListBox1->count(); ++i)
            if (f.sCheckListBox1->item(i)->data(Qt::UserRole).toString() == QString::fromLatin1(jenis))
                f.sCheckListBox1->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    // The request form: `authoriser` approves at this workstation, or the
    // request is withdrawn (nullptr). The listed authorisers are kept.
    void answerRequest(const char* authoriser, QStringList* listed = nullptr)
    {
        answers.nextModal([this, authoriser, listed](QDialog& d) {
            d.show();
            auto& request = static_cast<Tfr_OtorisasiCetak&>(d);
            EXPECT_EQ(request.windowTitle(), QStringLiteral("Permintaan Otorisasi Wewenang Otorisasi"));
            if (listed)
                for (int i = 0; i < request.cb_otorisator->count(); ++i)
                    *listed << request.cb_otorisator->itemText(i);
            if (!authoriser) {
                click(d, "bt_close");
                return d.result();
            }
            request.cb_otorisator->setCurrentIndex(request.cb_otorisator->findText(QString::fromLatin1(authoriser)));
            request.alasan->setPlainText(QStringLiteral("wewenang"));
            click(d, "bt_otorisasi");
            click(d, "bt_close");
            return d.result();
        });
        if (authoriser)
            answers.nextModal([this, authoriser](QDialog& d) {
                answers.nextText(sectest::password(QString::fromLatin1(authoriser)));
                click(d, "bt_save");
                return d.result();
            });
    }

    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
};

TEST(TellerLimitRules, KindsChangeOnlyWhenTheSetDiffers)
{
    using security::rules::KindsChanged;
    EXPECT_FALSE(KindsChanged({QStringLiteral("VALIDASI")}, {QStringLiteral("validasi")}));
    EXPECT_FALSE(KindsChanged({}, {}));
    EXPECT_TRUE(KindsChanged({}, {QStringLiteral("BACK_DATE")}));
    EXPECT_TRUE(KindsChanged({QStringLiteral("BACK_DATE")}, {}));
    security::rules::TellerRequest r;
    r.caption = QStringLiteral("Permintaan Otorisasi Wewenang Otorisasi");
    r.user = QStringLiteral("teller1");
    r.level = QStringLiteral("Otorisator");
    r.kinds = {QStringLiteral("Validasi / Cetak Ulang"), QStringLiteral("Transaksi Tabungan")};
    r.loginUser = QStringLiteral("admin");
    const QString text = security::rules::TellerRequestText(r);
    EXPECT_TRUE(text.contains(QStringLiteral("Level=OTORISATOR\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Otorisasi=\r\n- Validasi / Cetak Ulang\r\n- Transaksi Tabungan\r\nTanggal System=")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Nama User=ADMIN")));
}

TEST_F(TellerLimits, UntouchedKindsAskNobodyAndTheRowIsWritten)
{
    db->exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('teller1', 'VALIDASI'), ('teller1', 'LEMBUR')").arg(DbName));
    const QString hash = userColumn(QStringLiteral("teller1"), "password");
    editUser("teller1", [&](Tfr_EntrySettingUserTeller& f) {
        EXPECT_TRUE(f.passwd1->text().isEmpty());  // never the stored hash
        EXPECT_TRUE(f.passwd2->text().isEmpty());
        EXPECT_FALSE(f.user_name->isEnabled());
        f.jabatan->setText(QStringLiteral("kasir"));
        f.kd_perk->setText(QStringLiteral("1010101"));
        // A limit typed again with its own value is no change.
        f.max_keluar_tunai->setText(f.max_keluar_tunai->text());
        // Ticked and unticked again: no change of the kinds.
        tick(f, "BACK_DATE", true);
        tick(f, "BACK_DATE", false);
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_EQ(userColumn(QStringLiteral("teller1"), "jabatan"), QStringLiteral("KASIR"));
    EXPECT_EQ(userColumn(QStringLiteral("teller1"), "kode_perk_kas"), QStringLiteral("1010101"));
    EXPECT_EQ(userColumn(QStringLiteral("teller1"), "password"), hash);
    // A kind that another program grants (outside the catalogue) stays.
    EXPECT_EQ(kinds("teller1"), QStringLiteral("LEMBUR;VALIDASI"));
    EXPECT_EQ(rights("teller1"), QStringLiteral("fr_lama"));
}

TEST_F(TellerLimits, ATickedKindNeedsAnApproverHoldingBackDate)
{
    QStringList listed;
    editUser("teller1", [&](Tfr_EntrySettingUserTeller& f) {
        tick(f, "TRANSAKSI_TAB", true);
        answerRequest(nullptr, &listed);  // withdrawn: nothing written, the dialog stays
        click(f, "bt_save");
        EXPECT_NE(f.Tag(), 2);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(kinds("teller1"), QString());
        answerRequest("dirut");
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 2);
    });
    EXPECT_TRUE(listed.contains(QStringLiteral("dirut")));
    EXPECT_FALSE(listed.contains(QStringLiteral("spv1")));  // holds no BACK_DATE
    EXPECT_TRUE(CetakPesan.contains(QStringLiteral("Otorisasi=\r\n- Transaksi Tabungan")));
    EXPECT_EQ(kinds("teller1"), QStringLiteral("TRANSAKSI_TAB"));
}

// Goal: what a user may do with money and whom he may approve changes only
// with an authoriser: a limit, the level and the menu group each ask, a
// withdrawn request writes nothing, an approved one writes the row.
// Method: each change alone on the dialog, withdrawn first, then approved.
TEST_F(TellerLimits, LimitsLevelAndGroupNeedAnApprover)
{
    struct Case {
        const char* name;
        std::function<void(Tfr_EntrySettingUserTeller&)> change;
        const char* column;
        const char* after;
    };
    const Case cases[] = {
        {"cash payment limit", [](Tfr_EntrySettingUserTeller& f) { f.max_keluar_tunai->setText(QStringLiteral("7,500,000.00")); },
         "pengeluaran", "7500000.00"},
        {"transfer receipt limit", [](Tfr_EntrySettingUserTeller& f) { f.max_terima_ob->setText(QStringLiteral("9,000,000.00")); },
         "penerimaan_ob", "9000000.00"},
        {"level", [](Tfr_EntrySettingUserTeller& f) { f.rd_level->button(3)->setChecked(true); }, "user_code", "3"},
        {"group, not confirmed", [](Tfr_EntrySettingUserTeller& f) { f.cb_group_menu->setCurrentText(QStringLiteral("IT")); },
         "group_menu", "IT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        answers.clear();
        const QString before = userColumn(QStringLiteral("teller1"), c.column);
        editUser("teller1", [&](Tfr_EntrySettingUserTeller& f) {
            c.change(f);
            answerRequest(nullptr);
            click(f, "bt_save");
            EXPECT_NE(f.Tag(), 2);
            EXPECT_EQ(userColumn(QStringLiteral("teller1"), c.column), before);
            answerRequest("dirut");
            click(f, "bt_save");
            EXPECT_EQ(f.Tag(), 2);
        });
        EXPECT_EQ(userColumn(QStringLiteral("teller1"), c.column), QString::fromLatin1(c.after));
        EXPECT_EQ(rights("teller1"), QStringLiteral("fr_lama"));
    }
}

// Goal: nobody, an administrator neither, edits his own row (his limits,
// level, group and kinds): the browser refuses before the dialog opens.
// Method: a supervisor holding only the teller-settings screen, then the
// administrator, each on his own row.
TEST_F(TellerLimits, NobodyEditsHisOwnRow)
{
    db->exec(QStringLiteral("INSERT INTO %1.trust (`user`, kd_menu) VALUES ('spv1', 'fr_SettingUserTeller')").arg(DbName));
    for (const char* user : {"spv1", "admin"}) {
        SCOPED_TRACE(user);
        answers.clear();
        sectest::loginAs(user, "001", "001");
        const QString limit = userColumn(QString::fromLatin1(user), "pengeluaran");
        sectest::runFromMenu<Tfr_SettingUserTeller>(answers, "Mfr_SettingUserTeller", [&](Tfr_SettingUserTeller& f) {
            f.chk_user_non_aktif->click();
            f.Edit1->setText(QString::fromLatin1(user));
            f.bt_searchClick();
            for (int r = 0; r < f.MyQUser.rowCount(); ++r)
                if (f.MyQUser.value(r, f.MyQUser.fieldIndex(QStringLiteral("user_name"))).toString() == QString::fromLatin1(user))
                    f.DBGrid1->setCurrentRow(r);
            // Refused before the dialog: had it opened, unanswered, it would
            // have been closed without a word.
            click(f, "bt_edit");
        });
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, setting user anda sendiri tidak dapat diubah...!")});
        EXPECT_EQ(userColumn(QString::fromLatin1(user), "pengeluaran"), limit);
    }
}

// Goal: a group change made by an operator who is no administrator gives
// the user only the group's items that the operator holds himself, and
// leaves the user's other items alone (the rule of the user
// administration's copy). Method: spv1, holding the screen and one of the
// group's two items, moves teller1 to the group; dirut approves.
TEST_F(TellerLimits, GroupChangeByAnOperatorGivesOnlyWhatHeHolds)
{
    db->exec(QStringLiteral("INSERT INTO %1.trust (`user`, kd_menu) VALUES ('spv1', 'fr_SettingUserTeller'), ('spv1', 'fr_kas1')")
                 .arg(DbName));
    sectest::loginAs("spv1", "001", "001");
    editUser("teller1", [&](Tfr_EntrySettingUserTeller& f) {
        f.cb_group_menu->setCurrentText(QStringLiteral("TELLER KAS"));
        answers.nextQuestion(true);
        f.cb_group_menuChange();
        answerRequest("dirut");
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(userColumn(QStringLiteral("teller1"), "group_menu"), QStringLiteral("TELLER KAS"));
    EXPECT_EQ(rights("teller1"), QStringLiteral("fr_kas1;fr_lama"));
}

TEST_F(TellerLimits, ConfirmedGroupChangeResetsRightsBlockedUsersDoesNot)
{
    struct Case {
        const char* name;
        const char* user;
        bool confirm;
        const char* rightsAfter;
    };
    const Case cases[] = {
        {"active, confirmed", "teller1", true, "fr_kas1;fr_kas2"},
        {"active, not confirmed", "teller1", false, "fr_lama"},
        {"blocked", "blokir", true, "fr_lama"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        answers.clear();
        editUser(c.user, [&](Tfr_EntrySettingUserTeller& f) {
            f.cb_group_menu->setCurrentText(QStringLiteral("TELLER KAS"));
            answers.nextQuestion(c.confirm);
            f.cb_group_menuChange();
            answerRequest("dirut");  // a change of the group, whether the rights follow or not
            click(f, "bt_save");
            EXPECT_EQ(f.Tag(), 2);
        });
        if (QString::fromLatin1(c.user) == u"blokir")
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, User blokir sudah diblokir/expired...!")));
        EXPECT_EQ(userColumn(QString::fromLatin1(c.user), "group_menu"), QStringLiteral("TELLER KAS"));
        EXPECT_EQ(rights(c.user), QString::fromLatin1(c.rightsAfter));
    }
}

TEST_F(TellerLimits, PasswordOnlyWhenBothAgreeUnderTheRules)
{
    const QString old = userColumn(QStringLiteral("teller1"), "password");
    db->exec(QStringLiteral("INSERT INTO %1.user_password (`user`, password, tgl_expired) VALUES ('teller1', %2, '2020-01-01')")
                 .arg(DbName, QuotedStr(Md5Hex(QStringLiteral("Dulu-2020")))));
    struct Case {
        const char* name;
        const char* pass1;
        const char* pass2;
        const char* message;
    };
    const Case refusals[] = {
        {"only the confirmation typed", "", "Baru-2024", "Maaf panjang password minimal 6 karakter...!"},
        {"the two differ", "Baru-2024", "Baru-2025", nullptr},
        {"too weak", "baru2024", "baru2024", "Maaf password harus mengandung"},
        {"used before", "Dulu-2020", "Dulu-2020", "password tersebut sudah pernah digunakan...!, gunakan yang lain..."},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.name);
        answers.clear();
        editUser("teller1", [&](Tfr_EntrySettingUserTeller& f) {
            f.passwd1->setText(QString::fromLatin1(c.pass1));
            f.passwd2->setText(QString::fromLatin1(c.pass2));
            click(f, "bt_save");
            EXPECT_NE(f.Tag(), 2);
        });
        ASSERT_FALSE(answers.messages().empty());
        if (c.message)
            EXPECT_TRUE(answers.anyMessageContains(QString::fromLatin1(c.message))) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(userColumn(QStringLiteral("teller1"), "password"), old);
    }
    editUser("teller1", [&](Tfr_EntrySettingUserTeller& f) {
        f.passwd1->setText(QStringLiteral("Baru-2024"));
        f.passwd2->setText(QStringLiteral("Baru-2024"));
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 2);
    });
    EXPECT_EQ(userColumn(QStringLiteral("teller1"), "password"), Md5Hex(QStringLiteral("Baru-2024")));
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.user_password WHERE `user` = 'teller1' AND password = %2 AND tgl_expired = %3")
                            .arg(DbName, QuotedStr(Md5Hex(QStringLiteral("Baru-2024"))), QuotedStr(SystemDate.toString(Qt::ISODate)))),
              QStringLiteral("1"));
}

TEST_F(TellerLimits, UnknownCashAccountIsRefused)
{
    editUser("teller1", [&](Tfr_EntrySettingUserTeller& f) {
        f.kd_perk->setText(QStringLiteral("9999999"));
        click(f, "bt_save");
        EXPECT_NE(f.Tag(), 2);
        f.kd_perk->clear();  // empty is accepted and stored empty
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 2);
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Kode Perkiraan tersebut tidak ada")));
    EXPECT_EQ(userColumn(QStringLiteral("teller1"), "kode_perk_kas"), QString());
}

// Cell mode copies single cells and edits only "Blokir", whose change to
// "N" is the release (its question, its statement); the other columns and
// any other value are refused and change nothing.
TEST_F(TellerLimits, BlockedListReleasesAndCellModeEditsOnlyTheBlock)
{
    db->exec(QStringLiteral("UPDATE %1.`user` SET flg_block = 'Y', nik = '777' WHERE `user` = 'blokir'").arg(DbName));
    db->exec(QStringLiteral("UPDATE %1.`user` SET flg_block = 'Y' WHERE `user` = 'kadaluarsa'").arg(DbName));
    sectest::runFromMenu<Tfr_DaftarUserBlokir>(answers, "Mfr_DaftarUserBlokir", [&](Tfr_DaftarUserBlokir& f) {
        EXPECT_EQ(f.sLabelCaption->text(), QStringLiteral("Daftar User Blokir"));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Daftar User Blokir"));  // the frame names a window by its heading
        f.bt_searchClick();
        // Blocked and already expired: not listed, cannot be released here.
        QStringList listed;
        for (int r = 0; r < f.MyQUser.rowCount(); ++r)
            listed << f.MyQUser.value(r, f.MyQUser.fieldIndex(QStringLiteral("user"))).toString();
        EXPECT_TRUE(listed.contains(QStringLiteral("blokir")));
        EXPECT_FALSE(listed.contains(QStringLiteral("kadaluarsa")));

        f.Edit1->setText(QStringLiteral("BLOKIR"));
        f.bt_searchClick();
        const int row = f.DBGrid1->currentRow();
        ASSERT_GE(row, 0);
        EXPECT_EQ(f.MyQUser.value(row, f.MyQUser.fieldIndex(QStringLiteral("user"))).toString(), QStringLiteral("blokir"));

        answers.nextQuestion(false);
        click(f, "bt_release");
        EXPECT_EQ(userColumn(QStringLiteral("blokir"), "flg_block"), QStringLiteral("Y"));
        answers.nextQuestion(true);
        click(f, "bt_release");
        EXPECT_EQ(userColumn(QStringLiteral("blokir"), "flg_block"), QStringLiteral("N"));

        // Blocked again: now through the cell.
        db->exec(QStringLiteral("UPDATE %1.`user` SET flg_block = 'Y' WHERE `user` = 'blokir'").arg(DbName));
        f.bt_searchClick();
        const int again = f.DBGrid1->currentRow();
        ASSERT_GE(again, 0);
        click(f, "bt_cell");
        EXPECT_EQ(f.DBGrid1->selectionBehavior(), QAbstractItemView::SelectItems);
        f.DBGrid1->selectionModel()->clearSelection();
        f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(again, 1), QItemSelectionModel::Select);
        f.CopySelection();
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("777"));
        zgrid::QueryModel& model = *f.DBGrid1->queryModel();
        const QModelIndex nik = model.index(again, model.columnOfField(QStringLiteral("nik")));
        const QModelIndex block = model.index(again, model.columnOfField(QStringLiteral("flg_block")));
        EXPECT_FALSE(model.flags(nik) & Qt::ItemIsEditable);
        EXPECT_FALSE(model.setData(nik, QStringLiteral("888"), Qt::EditRole));
        EXPECT_EQ(userColumn(QStringLiteral("blokir"), "nik"), QStringLiteral("777"));
        EXPECT_TRUE(model.flags(block) & Qt::ItemIsEditable);
        answers.clear();
        EXPECT_FALSE(model.setData(block, QStringLiteral("X"), Qt::EditRole));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Blokir hanya dapat diubah menjadi N")));
        answers.nextQuestion(false);
        EXPECT_FALSE(model.setData(block, QStringLiteral("n"), Qt::EditRole));
        EXPECT_EQ(userColumn(QStringLiteral("blokir"), "flg_block"), QStringLiteral("Y"));
        answers.nextQuestion(true);
        EXPECT_TRUE(model.setData(block, QStringLiteral("n"), Qt::EditRole));
        QApplication::processEvents();
        EXPECT_EQ(userColumn(QStringLiteral("blokir"), "flg_block"), QStringLiteral("N"));
        for (int r = 0; r < f.MyQUser.rowCount(); ++r)
            EXPECT_NE(f.MyQUser.value(r, f.MyQUser.fieldIndex(QStringLiteral("user"))).toString(), QStringLiteral("blokir"));
        // Row mode again: nothing is edited.
        click(f, "bt_cell");
        EXPECT_EQ(f.DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Release User menjadi Aktif ?")));
}

TEST_F(TellerLimits, OnlineListShowsTheLoggedInUsersWithTheirPublicAddress)
{
    db->exec(QStringLiteral("UPDATE %1.`user` SET ip_address = '', ip_public = ''").arg(DbName));
    db->exec(QStringLiteral("UPDATE %1.`user` SET ip_address = '10.1.1.102', ip_public = '36.1.2.3' WHERE `user` = 'teller1'").arg(DbName));
    sectest::runFromMenu<Tfr_DaftarIPOnline>(answers, "Mfr_DaftarIPOnline", [&](Tfr_DaftarIPOnline& f) {
        EXPECT_FALSE(f.panel_search->isVisible());
        f.bt_searchClick();
        ASSERT_EQ(f.MyQUser.rowCount(), 1);
        EXPECT_EQ(f.MyQUser.value(0, f.MyQUser.fieldIndex(QStringLiteral("ip_public"))).toString(), QStringLiteral("36.1.2.3"));
    });
}

TEST_F(TellerLimits, UserPickerListsNewestFirstAndItsSearchReplacesTheCallersFilter)
{
    Tfr_TemplateMasterUser picker;
    picker.MyQMasterUser.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE user_id = '301'"));
    picker.setTag(0);
    picker.show();
    ASSERT_GE(picker.MyQMasterUser.rowCount(), 1);
    EXPECT_EQ(picker.MyQMasterUser.text(QStringLiteral("user_id")), QStringLiteral("301"));
    EXPECT_EQ(PickOrder, QStringLiteral("user_id DESC"));

    picker.txt_search->setText(QStringLiteral("SUPERVISOR"));
    QStringList names;
    for (int r = 0; r < picker.MyQMasterUser.rowCount(); ++r)
        names << picker.MyQMasterUser.value(r, 1).toString();
    EXPECT_TRUE(names.contains(QStringLiteral("SUPERVISOR SATU")));
    EXPECT_FALSE(names.contains(QStringLiteral("DIREKTUR UTAMA")));

    picker.txt_search->setText(QStringLiteral("TIDAK ADA SIAPAPUN"));
    click(picker, "bt_pilih");
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, tidak ada data...!")));
    EXPECT_EQ(picker.Tag(), 0);
    picker.txt_search->setText(QStringLiteral("DIREKTUR"));
    click(picker, "bt_pilih");
    EXPECT_EQ(picker.Tag(), 2);
    EXPECT_EQ(picker.MyQMasterUser.text(QStringLiteral("nama")), QStringLiteral("DIREKTUR UTAMA"));
}

}  // namespace
