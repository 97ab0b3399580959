// Goal: the user entry writes a user only after its checks and an
// authoriser's approval: a new user gets the next free number (numbers
// compared as numbers, never one already held), a password is hashed as
// lower-case MD5 hex and enters the history with its lifetime, a reused or
// weak password and an existing name are refused before anything is
// asked, an edit with blank passwords keeps the stored hash, and the own
// password change locks everything but the passwords. Method: the form
// opened as its openers open it, driven through its fields and buttons;
// the print request form approved at this workstation by the authoriser's
// own password.
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "security/AddUser.h"
#include "security/OtorisasiCetak.h"
#include "security/SecurityMenu.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"

#include <QCryptographicHash>

namespace {

using sectest::click;
using sectest::userColumn;

// Nine characters with a capital, small letters, digits and a hyphen, so it passes both the length
// rule of six and the combination rule. Tests that expect a refusal use other passwords.
const QString kStrong = QStringLiteral("Baru-2024");

// Fixture for the user entry form. Dialogs run inside the click that opens them, so a test queues
// its replies in `answers` before that click; a reply queued later would come too late.
class UserEntry : public ::testing::Test {
protected:
    // The order matters: the bank is loaded first, and the rows, login, date and parameter set
    // afterwards are adjustments on top of it.
    void SetUp() override
    {
        // The bank afresh: a test may have changed its people.
        sectest::loadBank();
        // Points at the shared test database, which the fixture does not own.
        db = &ztest::testDb();
        // dirut answers every approval in this suite, so he is given this kind before any form
        // lists its authorisers.
        db->exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('dirut', 'TRANSAKSI_USER')").arg(DbName));
        sectest::loginAs("admin", "001", "001");
        // A fixed day lets the tests write expiry dates as constants: one year on is 2025-03-06,
        // three months on is 2024-06-06.
        SystemDate = QDate(2024, 3, 6);
        // Leftover rows would shift the numbering: with 999 still present, the first test would
        // not get 304.
        db->exec(QStringLiteral("DELETE FROM %1.`user` WHERE `user` IN ('baru', 'baru2', 'nomor99', 'nomor999')").arg(DbName));
        // The history is a table of its own, keyed by user name, and outlives a deleted user. An
        // old row could make a password count as already used and would spoil the exact
        // comparisons of historyRows.
        db->exec(QStringLiteral("DELETE FROM %1.user_password WHERE `user` IN ('baru', 'teller1', 'spv1')").arg(DbName));
        // The default range for new numbers. The numbering test replaces it, so it is set again
        // before each test.
        sectest::setParam(QStringLiteral("LIMIT_USER_ID"), QStringLiteral(" WHERE `user_id` < 1000 "));
    }
    void TearDown() override { sectest::restoreSession(); }

    // The request form is approved by dirut at this workstation.
    void approveByDirut()
    {
        // Queues two replies in the order the dialogs appear: the request form first, then the
        // authoriser's password form. Call it before the click on save.
        answers.nextModal([this](QDialog& d) {
            d.show();  // the authorisers are listed when the form is shown
            // The cast is unchecked, so the next dialog must be the request form. A test whose
            // save stops earlier must not leave this reply waiting for some other dialog.
            auto& request = static_cast<Tfr_OtorisasiCetak&>(d);
            EXPECT_EQ(request.windowTitle(), QStringLiteral("Form Permintaan Otorisasi Tambah/Edit"));
            // findText gives -1 when dirut is not listed, which leaves no authoriser selected, and
            // the approval then fails.
            request.cb_otorisator->setCurrentIndex(request.cb_otorisator->findText(QStringLiteral("dirut")));
            request.alasan->setPlainText(QStringLiteral("user baru"));
            click(d, "bt_otorisasi");
            click(d, "bt_close");
            return d.result();
        });
        answers.nextModal([this](QDialog& d) {
            // The password is queued right before the click because the click on save is what asks
            // for it.
            answers.nextText(sectest::password(QStringLiteral("dirut")));
            click(d, "bt_save");
            return d.result();
        });
    }
    static void openAsNewUser(Tfr_AddUser& f)
    {
        // EntryMode is global and keeps the value of the last opener (1 for an edit, 2 for the own
        // password change), so it is set for each new form.
        EntryMode = 0;
        // The tag carries the outcome: it stays at 1 while nothing is saved and becomes 2 after a
        // successful save.
        f.setTag(1);
        Tfr_template::setTag(f.pass1, 1);
        f.setWindowTitle(QStringLiteral("Add New User"));
    }
    // Fills both password fields alike; a test that wants them to differ overwrites pass2
    // afterwards. The manager is picked by his displayed name, while the save stores his number.
    static void fillNewUser(Tfr_AddUser& f, const QString& name, const QString& password)
    {
        f.user_name->setText(name);
        f.nama_lengkap->setText(QStringLiteral("PENGGUNA BARU"));
        f.pass1->setText(password);
        f.pass2->setText(password);
        f.alamat_email->setText(name + QStringLiteral("@bprzentara.co.id"));
        f.cb_atasan->setCurrentIndex(f.cb_atasan->findText(QStringLiteral("SUPERVISOR SATU")));
        f.cb_group_menu->setCurrentIndex(f.cb_group_menu->findText(QStringLiteral("TELLER")));
    }
    // Gives the history as "hash@date" entries joined by semicolons, oldest expiry first, and an
    // empty string when there is none. Comparing the whole string therefore also proves the number
    // of rows.
    QString historyRows(const QString& user)
    {
        zdb::SqlQuery q(&dm_qln1->MyCon2, QStringLiteral("SELECT password, tgl_expired FROM %1.user_password WHERE `user`=%2 "
                                                         "ORDER BY tgl_expired").arg(DbName, QuotedStr(user)));
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value. It also keeps a failed query from passing as an empty history.
        EXPECT_TRUE(q.open());
        QStringList rows;
        for (q.first(); !q.eof(); q.next())
            rows << q.text(QStringLiteral("password")) + u'@' + q.date(QStringLiteral("tgl_expired")).toString(Qt::ISODate);
        return rows.join(u';');
    }

    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
};

TEST_F(UserEntry, NewUserTakesTheNextNumberAndTheAdministratorsPasswordLastsTheDay)
{
    // Stored as text, "99" would sort above "303": the number is compared as one.
    db->exec(QStringLiteral("INSERT INTO %1.`user` (`user`, user_id, nama, tgl_expired) VALUES ('nomor99', '99', 'X', '2099-01-01')")
                 .arg(DbName));
    Tfr_AddUser f;
    openAsNewUser(f);
    // Defaults of a fresh form: the office of the login and an expiry one year after SystemDate.
    EXPECT_EQ(f.cb_kantor->currentData().toString(), QStringLiteral("001"));
    EXPECT_EQ(f.tgl_exp->date(), QDate(2025, 3, 6));
    EXPECT_EQ(f.level->currentText(), QStringLiteral("User"));
    // The blanks around the password must be gone before hashing; both the stored hash and the
    // history row below are those of the bare password.
    fillNewUser(f, QStringLiteral("baru"), QStringLiteral("  ") + kStrong + QStringLiteral(" "));
    approveByDirut();
    click(f, "bt_save");
    EXPECT_EQ(f.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
    // The highest number in range is 303, so the next is 304. Compared as text, 99 would win and
    // lead to 100.
    EXPECT_EQ(userColumn(QStringLiteral("baru"), "user_id"), QStringLiteral("304"));
    // Lower-case MD5 hex of the trimmed password: the form other systems read.
    EXPECT_EQ(userColumn(QStringLiteral("baru"), "password"), QString::fromLatin1(QCryptographicHash::hash(
                                                                  kStrong.toUtf8(), QCryptographicHash::Md5).toHex()));
    EXPECT_EQ(userColumn(QStringLiteral("baru"), "user_code"), QStringLiteral("0"));
    EXPECT_EQ(userColumn(QStringLiteral("baru"), "level"), QStringLiteral("2"));
    EXPECT_EQ(userColumn(QStringLiteral("baru"), "initial"), QStringLiteral("(NULL)"));
    // 201 is the number behind the manager's name chosen in the list.
    EXPECT_EQ(userColumn(QStringLiteral("baru"), "user_id_induk"), QStringLiteral("201"));
    EXPECT_EQ(userColumn(QStringLiteral("baru"), "id_lokasi"), QStringLiteral("001"));
    EXPECT_EQ(userColumn(QStringLiteral("baru"), "group_menu"), QStringLiteral("TELLER"));
    EXPECT_EQ(userColumn(QStringLiteral("baru"), "jam_masuk"), QStringLiteral("08:00:00"));
    // A password set by the administrator for someone else expires on SystemDate itself, unlike
    // the three months of a user's own change.
    EXPECT_EQ(historyRows(QStringLiteral("baru")), Md5Hex(kStrong) + QStringLiteral("@2024-03-06"));
    // The approval is left in globals: that it was given, and the number of the approver, here
    // dirut's 301.
    EXPECT_TRUE(ReprintAuthorised);
    EXPECT_EQ(ReprintApproverId, QStringLiteral("301"));
}

TEST_F(UserEntry, RefusalsComeBeforeTheAuthorisation)
{
    // This expiry lies four years before SystemDate, yet the password still counts as used. The
    // row is found by name although no user "baru" exists.
    db->exec(QStringLiteral("INSERT INTO %1.user_password (`user`, password, tgl_expired) VALUES ('baru', %2, '2020-01-01')")
                 .arg(DbName, QuotedStr(Md5Hex(QStringLiteral("Dulu-2020")))));
    struct Refusal {
        const char* name;
        const char* user;
        const char* password;
        const char* confirmation;
        const char* message;
    };
    const Refusal cases[] = {
        {"empty password of a new user", "baru", "", "", "Maaf panjang password minimal 6 karakter...!"},
        {"no capital", "baru", "baru-2024", "baru-2024",
         "Maaf password harus mengandung kombinasi Huruf Besar, Huruf kecil, Angka dan Tanda Baca (- + * ~ ! @ # $ )...!"},
        {"confirmation differs", "baru", "Baru-2024", "Baru-2025",
         "Maaf password yang anda masukkan tidak sama dengan konfirmasi password...!"},
        {"used before, whatever its expiry", "baru", "Dulu-2020", "Dulu-2020",
         "password tersebut sudah pernah digunakan...!, gunakan yang lain..."},
        {"an existing name", "teller1", "Baru-2024", "Baru-2024", "Maaf Nama User sudah ada...!, gunakan yang lain..."},
    };
    const QString before = db->value(QStringLiteral("SELECT password FROM %1.`user` WHERE `user`='teller1'").arg(DbName));
    for (const Refusal& c : cases) {
        // The messages are compared as a complete list, so those of the previous case must go
        // first.
        answers.clear();
        Tfr_AddUser f;
        openAsNewUser(f);
        fillNewUser(f, QString::fromLatin1(c.user), QString::fromLatin1(c.password));
        f.pass2->setText(QString::fromLatin1(c.confirmation));
        // The button is enabled only while the two passwords agree. Enabling it by hand lets the
        // click reach the checks made by the save itself.
        f.bt_save->setEnabled(true);
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{QString::fromLatin1(c.message)}) << c.name;
        EXPECT_EQ(f.Tag(), 1) << c.name;
    }
    EXPECT_TRUE(userColumn(QStringLiteral("baru"), "user_id").isEmpty());
    // The existing user was not taken over.
    EXPECT_EQ(db->value(QStringLiteral("SELECT password FROM %1.`user` WHERE `user`='teller1'").arg(DbName)), before);
}

TEST_F(UserEntry, RefusedAuthorisationWritesNothingAndKeepsTheFormOpen)
{
    Tfr_AddUser f;
    openAsNewUser(f);
    fillNewUser(f, QStringLiteral("baru"), kStrong);
    // An untouched QDialog has the result 0, which is Rejected, so this counts as a withdrawn
    // request.
    answers.nextModal([](QDialog& d) { return d.result(); });  // closed without an answer
    click(f, "bt_save");
    EXPECT_EQ(f.Tag(), 1);
    // The flag is global and may still be true from an earlier approval; after a withdrawn request
    // it must be false.
    EXPECT_FALSE(ReprintAuthorised);
    EXPECT_TRUE(userColumn(QStringLiteral("baru"), "user_id").isEmpty());
    EXPECT_TRUE(historyRows(QStringLiteral("baru")).isEmpty());
}

TEST_F(UserEntry, NumbersNeverRepeatAndTheFilterIsNeverPasted)
{
    db->exec(QStringLiteral("INSERT INTO %1.`user` (`user`, user_id, nama, tgl_expired) VALUES ('nomor999', '999', 'X', '2099-01-01')")
                 .arg(DbName));
    // The highest number below 1000 is 999, so the next is 1000: the filter limits which numbers
    // are compared, not the result.
    EXPECT_EQ(NextUserNumber(), QStringLiteral("1000"));
    db->exec(QStringLiteral("INSERT INTO %1.`user` (`user`, user_id, nama, tgl_expired) VALUES ('baru2', '1000', 'X', '2099-01-01')")
                 .arg(DbName));
    // The filter's range is full and 1000 is taken: one above all numbers.
    EXPECT_EQ(NextUserNumber(), QStringLiteral("1001"));
    // No user matches this range, so the count starts at 1. That number is taken, and the fallback
    // is the highest of all numbers plus one: 1000 + 1.
    sectest::setParam(QStringLiteral("LIMIT_USER_ID"), QStringLiteral("WHERE user_id >= 5000"));
    // None in range gives 1, but the administrator holds it.
    EXPECT_EQ(NextUserNumber(), QStringLiteral("1001"));
    // With the administrator moved to 0, number 1 is free and is returned as it is. He gets it
    // back before the next check.
    db->exec(QStringLiteral("UPDATE %1.`user` SET user_id='0' WHERE `user`='admin'").arg(DbName));
    EXPECT_EQ(NextUserNumber(), QStringLiteral("1"));
    db->exec(QStringLiteral("UPDATE %1.`user` SET user_id='1' WHERE `user`='admin'").arg(DbName));
    sectest::setParam(QStringLiteral("LIMIT_USER_ID"), QStringLiteral("WHERE 1=1; DELETE FROM user"));
    EXPECT_EQ(NextUserNumber(), QStringLiteral("1001"));  // read as the default filter
    // The bank's users are still there, so the second statement in the parameter was not run.
    EXPECT_FALSE(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.`user`").arg(DbName)).toInt() < 10);
}

TEST_F(UserEntry, EditWithBlankPasswordsKeepsTheHashAndWritesNoHistory)
{
    const QString hash = userColumn(QStringLiteral("spv1"), "password");
    Tfr_AddUser f;
    EntryMode = 1;
    f.setTag(0);
    f.setWindowTitle(QStringLiteral("Edit User"));
    f.user_name->setText(QStringLiteral("spv1"));
    f.user_name->setEnabled(false);
    f.user_id->setText(QStringLiteral("201"));
    // Called once the number is in the form, because the user to leave out of the managers is
    // known by it.
    f.RestrictLineManagers();
    EXPECT_EQ(f.cb_atasan->findData(QStringLiteral("201")), -1);  // not his own manager
    f.nama_lengkap->setText(QStringLiteral("SUPERVISOR SATU BARU"));
    f.alamat_email->setText(QStringLiteral("spv1@bprzentara.co.id"));
    f.cb_atasan->setCurrentIndex(f.cb_atasan->findText(QStringLiteral("DIREKTUR UTAMA")));
    f.cb_group_menu->setCurrentIndex(f.cb_group_menu->findText(QStringLiteral("KEPALA CABANG")));
    approveByDirut();
    click(f, "bt_save");
    EXPECT_EQ(f.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
    // Both password fields were left blank, which an edit accepts, whereas a new user is refused
    // for it.
    EXPECT_EQ(userColumn(QStringLiteral("spv1"), "password"), hash);
    EXPECT_EQ(userColumn(QStringLiteral("spv1"), "user_id"), QStringLiteral("201"));
    EXPECT_EQ(userColumn(QStringLiteral("spv1"), "nama"), QStringLiteral("SUPERVISOR SATU BARU"));
    EXPECT_EQ(userColumn(QStringLiteral("spv1"), "group_menu"), QStringLiteral("KEPALA CABANG"));
    EXPECT_TRUE(historyRows(QStringLiteral("spv1")).isEmpty());
}

TEST_F(UserEntry, DirectorNeedsNoLineManager)
{
    Tfr_AddUser f;
    openAsNewUser(f);
    fillNewUser(f, QStringLiteral("baru"), kStrong);
    // Takes back the manager chosen by fillNewUser. No approval is queued for the first save, as
    // it must stop at the missing manager.
    f.cb_atasan->setCurrentIndex(-1);
    click(f, "bt_save");
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Atasan Langsung masih kosong !")));
    answers.clear();
    // Choosing DIREKSI once lifts the need for a manager, and moving on to another group does not
    // bring it back.
    f.user_group->setCurrentIndex(f.user_group->findText(QStringLiteral("DIREKSI")));
    f.user_group->setCurrentIndex(f.user_group->findText(QStringLiteral("IT")));  // the release stays
    approveByDirut();
    click(f, "bt_save");
    EXPECT_EQ(f.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
    // No manager is stored as 0, not as an empty value.
    EXPECT_EQ(userColumn(QStringLiteral("baru"), "user_id_induk"), QStringLiteral("0"));
}

TEST_F(UserEntry, OwnPasswordChangeFromTheMenuLastsThreeMonths)
{
    // RunMenuCommand finds the screen by its command name, so the commands must be registered
    // first.
    RegisterSecurityMenuCommands();
    sectest::loginAs("teller1", "001", "001");
    // Gives teller1 distinct values, so the checks in the dialog show that his own row was loaded
    // and not the defaults, such as 08:00 for the start of work.
    db->exec(QStringLiteral("UPDATE %1.`user` SET nik='1020', email='teller1@bprzentara.co.id', jabatan='TELLER', "
                            "user_id_induk='201', jam_masuk='07:30:00' WHERE `user`='teller1'")
                 .arg(DbName));
    // The menu command returns only after its dialog has closed, so all work on the form happens
    // in this reply, queued beforehand.
    answers.nextModal([this](QDialog& d) {
        auto& f = static_cast<Tfr_AddUser&>(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Ganti Password"));
        EXPECT_EQ(EntryMode, 2);
        EXPECT_EQ(f.user_name->text(), QStringLiteral("teller1"));
        EXPECT_EQ(f.nik->text(), QStringLiteral("1020"));
        EXPECT_EQ(f.cb_atasan->currentData().toString(), QStringLiteral("201"));
        EXPECT_EQ(f.jam_masuk->time(), QTime(7, 30));
        for (QWidget* w : std::initializer_list<QWidget*>{f.user_name, f.nama_lengkap, f.nik, f.level, f.cb_kantor, f.cb_atasan,
                                                          f.tgl_exp, f.chk_blokir, f.jam_masuk})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(f.pass1->isEnabled() && f.pass2->isEnabled() && f.alamat_email->isEnabled());
        EXPECT_FALSE(f.bt_save->isEnabled());
        f.pass1->setText(kStrong);
        // One character short but still long enough at eight, so only the disagreement can keep
        // the button disabled.
        f.pass2->setText(QStringLiteral("Baru-202"));
        EXPECT_FALSE(f.bt_save->isEnabled());
        f.pass2->setText(kStrong);
        EXPECT_TRUE(f.bt_save->isEnabled());
        // Queued from inside the running reply, just before the save that opens the request form.
        approveByDirut();
        click(d, "bt_save");
        return d.result();
    });
    RunMenuCommand(QStringLiteral("Mfr_GantiPassword"), QStringLiteral("Ganti Password"));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Change password berhasil !")));
    // Three months from 2024-03-06. A single entry shows that the change wrote one history row.
    EXPECT_EQ(historyRows(QStringLiteral("teller1")), Md5Hex(kStrong) + QStringLiteral("@2024-06-06"));
    EXPECT_EQ(userColumn(QStringLiteral("teller1"), "password"), Md5Hex(kStrong));
    // Cancelled, the menu says so.
    answers.clear();
    // Closes the form untouched, so the command takes its cancelled path.
    answers.nextModal([](QDialog& d) { return d.result(); });
    RunMenuCommand(QStringLiteral("Mfr_GantiPassword"), QStringLiteral("Ganti Password"));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Change password dibatalkan !")));
}

}  // namespace
