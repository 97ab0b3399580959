// Goal: delegations are written only when approved and only together with
// their notice; the overlap of a new start date with the absent user's
// periods is refused for ordinary users, confirmed by administrators and IT,
// and counts the changed row itself; a delegation already started is
// changed or deleted by an administrator only; a failed write queues no
// notice. Method: the browser opened from the menu, the entry dialog
// filled as a user does, the approval given from the authoriser's
// workstation (the second connection).
#include "core/MenuCommands.h"
#include "security/MasterDataUserCadangan.h"
#include "security/OtorisasiCetak.h"
#include "security/SecurityMenu.h"
#include "security/SettingUserCadangan.h"
#include "security/TemplateMasterUser.h"
#include "security/rules/DelegationRules.h"
#include "tests/security/SecurityFixture.h"

namespace {

using namespace security::rules;

// Runs the pure rule functions with plain values, without database, session or dialogs, so a
// failure here points at the rule itself and not at the forms that call it.
TEST(DelegationRules, IdClashesOfTheThreeBoxes)
{
    // a, r and l are the ids in the absent, replacement and level-up boxes, and box is the one
    // being left. The " 5" row shows that surrounding blanks don't make two ids differ; the row of
    // three empty strings shows that blank boxes don't clash with each other. The wording of the
    // refusal depends on the box being left, so the same pair of ids can give different texts.
    struct Case {
        DelegationBox box;
        const char *a, *r, *l;
        const char* refusal;  // nullptr: passes
    } cases[] = {
        {DelegationBox::Absent, "5", " 5", "", "User ID tidak boleh sama dengan User ID Pengganti"},
        {DelegationBox::Absent, "5", "6", "5", nullptr},  // only the replacement is compared
        {DelegationBox::Replacement, "5", "5", "7", "User ID tidak boleh sama dengan User ID atau User Level UP"},
        {DelegationBox::Replacement, "5", "7", "7", "User ID tidak boleh sama dengan User ID atau User Level UP"},
        {DelegationBox::Replacement, "", "", "", nullptr},
        {DelegationBox::LevelUp, "5", "6", "6", "User ID tidak boleh sama dengan User ID atau User Pengganti"},
        {DelegationBox::LevelUp, "5", "6", "7", nullptr},
    };
    // A pass comes back as an empty optional, which value_or turns into an empty string so that it
    // compares with the nullptr rows. The three ids are printed on failure because the cases have
    // no names.
    for (const Case& c : cases) {
        const auto got = DelegationIdClash(c.box, QString::fromLatin1(c.a), QString::fromLatin1(c.r), QString::fromLatin1(c.l));
        EXPECT_EQ(got.value_or(QString()), QString::fromLatin1(c.refusal ? c.refusal : "")) << c.a << '/' << c.r << '/' << c.l;
    }
    // The first argument is the number of overlapping periods found, the second whether the user
    // may override. Zero saves for an ordinary user; one or more refuses him, while a user with
    // the right is asked, as with 2 and true.
    EXPECT_EQ(DelegationOverlap(0, false), OverlapAnswer::Save);
    EXPECT_EQ(DelegationOverlap(1, false), OverlapAnswer::Refuse);
    EXPECT_EQ(DelegationOverlap(2, true), OverlapAnswer::AskToContinue);
    // A fixed day keeps the result independent of the clock. The boundary is the start date
    // itself: a delegation starting today may still be altered by anyone, one that started
    // yesterday only when the last argument is true.
    const QDate today(2024, 5, 10);
    EXPECT_TRUE(MayAlterDelegation(today, today, false));
    EXPECT_FALSE(MayAlterDelegation(today.addDays(-1), today, false));
    EXPECT_TRUE(MayAlterDelegation(today.addDays(-1), today, true));
}

TEST(DelegationRules, RecipientsKeepBothDefaultsAndSkipBlanks)
{
    EXPECT_EQ(DelegationRecipients("EMAIL", "EMAIL", "", ""), QStringLiteral("EMAIL,EMAIL"));
    EXPECT_EQ(DelegationRecipients("EMAIL", "EMAIL", "a@b.id", "ops@b.id"), QStringLiteral("EMAIL,EMAIL, a@b.id, ops@b.id"));
    EXPECT_EQ(DelegationRecipients("p@b.id", "", "", "ops@b.id"), QStringLiteral("p@b.id,, ops@b.id"));
    // Both settings blank: the list so far is only the "," between them.
    EXPECT_EQ(DelegationRecipients("", "", "", "ops@b.id"), QStringLiteral(",, ops@b.id"));
}

// Works the real forms against the test database. The dialogs are modal, so a test must queue its
// answers before the click that opens them. Session data such as SystemDate, LoginEmail and the
// Cetak values are globals, which is why SetUp sets a known state and TearDown restores the
// session for the next test.
class Delegation : public ::testing::Test {
protected:
    // Needed once before any test, since withBrowser opens the form through its menu command and
    // not by constructing it.
    static void SetUpTestSuite() { RegisterSecurityMenuCommands(); }
    void SetUp() override
    {
        // The bank data is loaded first; the statements below then adjust it, so they must stay
        // after this call.
        sectest::loadBank();
        db = &ztest::testDb();
        for (const char* t : {"user_delegasi", "sys_pesan"})
            db->exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
        // The log is emptied because the deletion test reads its entry back as a single value and
        // must not meet one left by an earlier test.
        db->exec(QStringLiteral("DELETE FROM %1.user_log").arg(DbSecurity));
        // TearDown drops the trigger as well, but a run that was aborted would leave it in the
        // database, and then every insert into user_delegasi would fail.
        db->exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.tr_delegasi_gagal").arg(DbName));
        // Registers dirut as authoriser for the module name that CetakModul holds once an approval
        // has been requested.
        db->exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('dirut', 'SETTING_USER_CADANGAN')").arg(DbName));
        // Without these parameters the first two recipients fall back to "EMAIL" each, which the
        // insert test relies on. That test sets the third one itself.
        for (const char* key : {"DELEGASI_USER_EMAIL_PUSAT", "DELEGASI_USER_EMAIL_AOM", "EMAIL_HEAD_OPS001"})
            db->exec(QStringLiteral("DELETE FROM %1.parameter WHERE id='%2'").arg(DbName, QString::fromLatin1(key)));
        // Both ordinary logins used below need the right to the browser, otherwise the menu route
        // would not be open to them.
        for (const char* who : {"spv1", "itspv"})
            db->exec(QStringLiteral("REPLACE INTO %1.trust VALUES ('%2', 'fr_MasterDataUserCadangan')").arg(DbSecurity, QString::fromLatin1(who)));
        // Every date in the tests is chosen around 10 May 2024: a start on the 9th counts as
        // already started, one on the 10th does not. LoginEmail is cleared because a filled one
        // adds a recipient to the notice.
        SystemDate = QDate(2024, 5, 10);
        LoginEmail.clear();
        sectest::loginAs("spv1", "001", "001");
    }
    void TearDown() override
    {
        db->exec(QStringLiteral("DROP TRIGGER IF EXISTS %1.tr_delegasi_gagal").arg(DbName));
        sectest::restoreSession();
    }

    // Replaces $DB and $SEC with the schema names and returns the result as one string. Tests fold
    // a whole row into that string with CONCAT_WS, which skips NULL columns, so an unexpected NULL
    // shortens the text and fails the comparison.
    QString value(const QString& sql)
    {
        return db->value(QString(sql).replace(QStringLiteral("$DB"), DbName).replace(QStringLiteral("$SEC"), DbSecurity));
    }

    // The ids default to three different users, so the clash rules pass. The dates have no default
    // and are null until set; each test must fill both before handing the entry to fillAndSave.
    struct Entry {
        const char *absent = "102", *replacement = "201", *levelUp = "204";
        QDate start, end;
        const char* remark = "cuti tahunan";
    };
    // The approval from dirut's workstation, queued for the next request.
    void approveNextRequest()
    {
        // Only queues the answer; the lambda runs when the request dialog opens. CetakId is
        // therefore read at that moment, when it belongs to the current request, and not while the
        // answer is being queued.
        answers.nextModal([](QDialog& r) {
            return sectest::answerFromAuthorisersWorkstation(r, "dirut", QStringLiteral("setuju"), CetakId) == QDialog::Accepted
                ? QDialog::Accepted
                : QDialog::Rejected;
        });
    }
    // Fills the dialog and presses "Save" once, approved; `questions` are
    // the answers of the questions that follow the approval.
    void fillAndSave(Tfr_SettingUserCadangan& d, const Entry& e, std::initializer_list<bool> questions, bool fill = true)
    {
        // With fill false the ids and the remark already in the dialog are kept and only the dates
        // of the entry are used. The change tests need this, because their dialog opens with the
        // stored row.
        if (fill) {
            // setText doesn't leave the box as a user would, so the exit handlers are called by
            // hand. The order follows the form: each handler can compare its id with the boxes
            // filled before it, here 102, then 201, then 204.
            d.user_id->setText(QString::fromLatin1(e.absent));
            EXPECT_TRUE(d.user_idExit());
            d.user_id_pengganti->setText(QString::fromLatin1(e.replacement));
            EXPECT_TRUE(d.user_id_penggantiExit());
            d.user_id_level_up->setText(QString::fromLatin1(e.levelUp));
            EXPECT_TRUE(d.user_id_level_upExit());
            d.keterangan->setPlainText(QString::fromLatin1(e.remark));
        }
        d.tgl_mulai->setDate(e.start);
        d.tgl_akhir->setDate(e.end);
        // Everything must be queued before the click, because the click returns only after the
        // approval and the questions have been answered.
        approveNextRequest();
        for (bool q : questions)
            answers.nextQuestion(q);
        d.bt_save->click();
    }
    // Runs the browser from the menu; `body` works it.
    void withBrowser(const std::function<void(Tfr_MasterDataUserCadangan&)>& body)
    {
        sectest::runFromMenu<Tfr_MasterDataUserCadangan>(answers, "Mfr_MasterDataUserCadangan", body);
    }
    // Inserts through the browser; answers whether the dialog closed saved.
    bool insert(Tfr_MasterDataUserCadangan& f, const Entry& e, std::initializer_list<bool> questions)
    {
        // The result tells only how the dialog closed, not whether a row reached the table;
        // FailedWriteQueuesNoNotice gets true here and still finds no row. Tests that care about
        // the data must count the rows as well.
        bool saved = false;
        // Capturing by reference is sound because the handler runs inside the click below, while
        // saved, e and questions still exist. The static_cast relies on the entry dialog being the
        // next modal to open; the approval is queued from within, so it comes after it.
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& s = static_cast<Tfr_SettingUserCadangan&>(d);
            fillAndSave(s, e, questions);
            saved = s.Tag() == 2;
            return saved ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        f.bt_insert->click();
        return saved;
    }
    int delegations() { return value(QStringLiteral("SELECT COUNT(*) FROM $DB.user_delegasi")).toInt(); }
    int notices() { return value(QStringLiteral("SELECT COUNT(*) FROM $DB.sys_pesan")).toInt(); }

    ztest::TestDb* db = nullptr;
    // A new one is made for each test, but its message list keeps growing within a test. That is
    // why the checks look at the last message or the last few.
    ztest::ScriptedAnswers answers;
};

TEST_F(Delegation, ApprovedInsertWritesRowAndNoticeTogether)
{
    // Together with the parameter set next, this fills both optional recipients, so the notice
    // must carry all four entries.
    LoginEmail = QStringLiteral("spv1@bpr.id");
    sectest::setParam(QStringLiteral("EMAIL_HEAD_OPS001"), QStringLiteral("ops001@bpr.id"));
    withBrowser([&](Tfr_MasterDataUserCadangan& f) {
        Entry e;
        e.start = e.end = SystemDate;  // a one-day delegation
        // The table is empty, so only the save question is asked and no overlap question follows.
        // A failing ASSERT leaves just this lambda; the checks after withBrowser still run.
        ASSERT_TRUE(insert(f, e, {true}));
        EXPECT_EQ(CetakModul, QStringLiteral("SETTING_USER_CADANGAN"));
        EXPECT_TRUE(CetakPesan.startsWith(QStringLiteral("Transaksi=Otorisasi SETTING DELEGASI USER CADANGAN Setting Delegasi "
                                                         "User Cadangan\r\nUser ID=TELLER PUSAT\r\nTanggal Mulai=10 Mei 2024")))
            << CetakPesan.toStdString();
        // The browser must show the new row without being reopened.
        EXPECT_EQ(f.MyQUserCadangan.rowCount(), 1) << answers.messageTexts().join(u'\n').toStdString();
    });
    // The column names are easy to swap: user_id holds the replacement (201) and from_user_id the
    // absent user (102). The last value, 301, is the approver.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', user_id, from_user_id, user_id_level_up, tgl_mulai, tgl_akhir, "
                                   "keterangan, otorisasi) FROM $DB.user_delegasi")),
              QStringLiteral("201|102|204|2024-05-10|2024-05-10|cuti tahunan|301"));
    // The notice is addressed to the replacement, 201. Its recipient list is the two defaults
    // joined by a bare comma, then the login's address and the head's address, each after ", ".
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', user_id, via_email, flg_aktif, email_to, subject) FROM $DB.sys_pesan")),
              QStringLiteral("201|1|1|EMAIL,EMAIL, spv1@bpr.id, ops001@bpr.id|Perhatian Pemberitahuan Setting User Cadangan "
                             "KANTOR PUSAT"));
    const QString text = value(QStringLiteral("SELECT pesan FROM $DB.sys_pesan"));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nUser ID Level UP : 204\r\nNama User ID Level UP : SUPERVISOR IT\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("otorisasi di system Zentara dan Beluta.\r\n\r\nTerima Kasih")));
}

TEST_F(Delegation, RejectedOrRefusedEntryWritesNothing)
{
    withBrowser([&](Tfr_MasterDataUserCadangan& f) {
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& s = static_cast<Tfr_SettingUserCadangan&>(d);
            // The same user twice, an administrator, an unknown id.
            s.user_id->setText(QStringLiteral("201"));
            // 201 in both boxes breaks the clash rule. User 1 and the unknown 999 then give the
            // same text, so an administrator is treated as if the id didn't exist.
            s.user_id_pengganti->setText(QStringLiteral("201"));
            EXPECT_FALSE(s.user_id_penggantiExit());
            s.user_id_pengganti->setText(QStringLiteral("1"));
            EXPECT_FALSE(s.user_id_penggantiExit());
            s.user_id_pengganti->setText(QStringLiteral("999"));
            EXPECT_FALSE(s.user_id_penggantiExit());
            // Takes the last three messages, one per refused exit, in the order of the attempts.
            EXPECT_EQ(answers.messageTexts().mid(answers.messageTexts().size() - 3),
                      (QStringList{QStringLiteral("User ID tidak boleh sama dengan User ID atau User Level UP"),
                                   QStringLiteral("User ID tersebut tidak ada"), QStringLiteral("User ID tersebut tidak ada")}));
            // Start after end: refused before any authorisation.
            s.tgl_mulai->setDate(SystemDate.addDays(1));
            // Start on the 11th and end on the 10th. No approval is queued, since the refusal must
            // come before one is requested.
            s.tgl_akhir->setDate(SystemDate);
            s.bt_save->click();
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Tanggal Akhir < Tanggal Mulai...Periksa kembali...!"));
            // Closing with changes asks; No keeps it open.
            answers.nextQuestion(false);
            s.bt_close->click();
            EXPECT_TRUE(s.isVisible());
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Batalkan perubahan data ?"));
            return int(QDialog::Rejected);
        });
        f.bt_insert->click();
    });
    EXPECT_EQ(delegations(), 0);
    EXPECT_EQ(notices(), 0);
}

// Existing period of teller1: 10 to 15 May. Each row a new delegation.
TEST_F(Delegation, OverlapOfTheStartDate)
{
    // The replacement here is 202, while the cases insert 201, so the clean-up at the end of each
    // case can remove its own row and leave this one. It is written directly and has no notice.
    db->exec(QStringLiteral("INSERT INTO %1.user_delegasi (user_id, from_user_id, user_id_level_up, tgl_mulai, tgl_akhir) "
                            "VALUES ('202', '102', '204', '2024-05-10', '2024-05-15')")
                 .arg(DbName));
    // Only the new start is compared with the stored period, both ends included: the 12th and the
    // 15th hit 10 to 15 May, the 16th doesn't. 8 to 11 May passes although its end lies inside.
    // The arrays behind the questions live as long as cases because they are initialised in place;
    // a Case copied out of it would not keep them alive.
    struct Case {
        const char* name;
        const char* login;
        QDate start, end;
        std::initializer_list<bool> questions;  // "Yakin menyimpan", then the overlap question
        bool saved;
        const char* lastMessage;
    } cases[] = {
        {"startInsideOrdinaryUser", "spv1", QDate(2024, 5, 12), QDate(2024, 5, 20), {true}, false,
         "user tersebut masih aktif di delegasikan ke user lain...!"},
        {"startOnLastDayOrdinaryUser", "spv1", QDate(2024, 5, 15), QDate(2024, 5, 20), {true}, false,
         "user tersebut masih aktif di delegasikan ke user lain...!"},
        {"startInsideItDeclines", "itspv", QDate(2024, 5, 12), QDate(2024, 5, 20), {true, false}, false,
         "user tersebut masih aktif di delegasikan ke user lain...!, Tetap Lanjutkan Proses ini ?"},
        {"startInsideItConfirms", "itspv", QDate(2024, 5, 12), QDate(2024, 5, 20), {true, true}, true, nullptr},
        {"onlyEndInside", "spv1", QDate(2024, 5, 8), QDate(2024, 5, 11), {true}, true, nullptr},
        {"afterThePeriod", "spv1", QDate(2024, 5, 16), QDate(2024, 5, 16), {true}, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The login decides between refusal and question, so it must be set before the browser is
        // opened.
        sectest::loginAs(c.login, "001", "001");
        const int before = delegations();
        withBrowser([&](Tfr_MasterDataUserCadangan& f) {
            Entry e;
            e.start = c.start;
            e.end = c.end;
            EXPECT_EQ(insert(f, e, c.questions), c.saved);
        });
        EXPECT_EQ(delegations(), before + (c.saved ? 1 : 0));
        // The stored row has no notice, hence the minus one: a refused case leaves 1 row and 0
        // notices, a saved one 2 rows and 1 notice.
        EXPECT_EQ(notices(), delegations() - 1);
        if (c.lastMessage)
            EXPECT_EQ(answers.messageTexts().last(), QString::fromLatin1(c.lastMessage));
        // Without this the confirmed row of 12 to 20 May would remain, and the later case starting
        // on the 16th would fall inside it and be refused.
        db->exec(QStringLiteral("DELETE FROM %1.user_delegasi WHERE user_id='201'").arg(DbName));
        db->exec(QStringLiteral("DELETE FROM %1.sys_pesan").arg(DbName));
    }
}

TEST_F(Delegation, ChangeFindsItsOwnRowAndStartedOnesAreForAdministrators)
{
    // The row of 102 starts on the system date and can still be changed by anyone; the row of 101
    // started a day earlier and can't.
    db->exec(QStringLiteral("INSERT INTO %1.user_delegasi (user_id, from_user_id, user_id_level_up, tgl_mulai, tgl_akhir, keterangan, otorisasi) "
                            "VALUES ('201', '102', '204', '2024-05-10', '2024-05-15', 'diklat', '301'), "
                            "('202', '101', '204', '2024-05-09', '2024-05-12', 'cuti', '301')")
                 .arg(DbName));
    withBrowser([&](Tfr_MasterDataUserCadangan& f) {
        // An ASSERT, because the row numbers below are only 0 and 1, with the second derived as 1
        // - started.
        ASSERT_EQ(f.MyQUserCadangan.rowCount(), 2);  // teller 101's office 002 lies in branch 001
        // Started yesterday: an ordinary user neither changes nor deletes it.
        const int started = f.MyQUserCadangan.text(QStringLiteral("from_user_id")) == QStringLiteral("101") ? 0 : 1;
        f.DBGrid1->setCurrentRow(started);
        f.bt_edit->click();
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data sudah melewati tgl system ,tidak dapat dirubah !"));
        f.bt_delete->click();
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Tanggal Mulai sudah melewati Tanggal System ,tidak dapat dihapus !"));

        // Starts today: the change keeps its start, so it finds itself.
        f.DBGrid1->setCurrentRow(1 - started);
        // A change goes through the same overlap count as an insert, and the stored row is part of
        // it. Keeping the start of 10 May puts it inside its own period of 10 to 15 May, so an
        // ordinary user can't even move the end date.
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& s = static_cast<Tfr_SettingUserCadangan&>(d);
            EXPECT_EQ(s.keterangan->toPlainText(), QStringLiteral("diklat"));
            EXPECT_EQ(s.nama_user->text(), QStringLiteral("TELLER PUSAT"));
            Entry e;
            e.start = QDate(2024, 5, 10);
            e.end = QDate(2024, 5, 20);
            fillAndSave(s, e, {true}, false);
            return s.Tag() == 2 ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        f.bt_edit->click();
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("user tersebut masih aktif di delegasikan ke user lain...!"));
    });
    // The refused change must leave the stored end date as it was.
    EXPECT_EQ(value(QStringLiteral("SELECT tgl_akhir FROM $DB.user_delegasi WHERE from_user_id='102'")), QStringLiteral("2024-05-15"));

    // The administrator confirms: the row moves, the approver stays, one notice.
    sectest::restoreSession();
    // Set again after the session change, so that the two rows keep their meaning of starting
    // today and started yesterday.
    SystemDate = QDate(2024, 5, 10);
    withBrowser([&](Tfr_MasterDataUserCadangan& f) {
        // The row is looked up by the absent user's id, since this is a newly opened browser and
        // the order of its rows is not assumed.
        for (int r = 0; r < f.MyQUserCadangan.rowCount(); ++r)
            if (f.MyQUserCadangan.value(r, f.MyQUserCadangan.fieldIndex(QStringLiteral("from_user_id"))).toString() == QStringLiteral("102"))
                f.DBGrid1->setCurrentRow(r);
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& s = static_cast<Tfr_SettingUserCadangan&>(d);
            Entry e;
            e.start = QDate(2024, 5, 10);
            e.end = QDate(2024, 5, 20);
            // The apostrophe checks that free text reaches the table intact. It is set before
            // fillAndSave, which leaves the remark alone when fill is false.
            s.keterangan->setPlainText(QStringLiteral("diklat O'Neil"));
            // The second true answers the overlap question, which the same change didn't offer to
            // spv1.
            fillAndSave(s, e, {true, true}, false);
            return s.Tag() == 2 ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        f.bt_edit->click();

        // The administrator deletes the started one: logged, no notice.
        for (int r = 0; r < f.MyQUserCadangan.rowCount(); ++r)
            if (f.MyQUserCadangan.value(r, f.MyQUserCadangan.fieldIndex(QStringLiteral("from_user_id"))).toString() == QStringLiteral("101"))
                f.DBGrid1->setCurrentRow(r);
        // Deleting asks one question and needs no approval, so nothing else is queued.
        answers.nextQuestion(true);
        f.bt_delete->click();
    });
    // Read without a WHERE, which works because the row of 101 has just been deleted and one row
    // is left.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', tgl_akhir, keterangan, otorisasi) FROM $DB.user_delegasi")),
              QStringLiteral("2024-05-20|diklat O'Neil|301"));
    // The one notice comes from the confirmed change; neither the refused change nor the deletion
    // may add another.
    EXPECT_EQ(notices(), 1);
    // The date in the log entry is the start of the deleted delegation, 9 May, not the system
    // date.
    EXPECT_EQ(value(QStringLiteral("SELECT ket FROM $SEC.user_log WHERE kd_menu='fr_MasterDataUserCadangan' AND ket LIKE 'Hapus%'")),
              QStringLiteral("Hapus Data User Cadangan=SUPERVISOR KAS Tgl=09 Mei 2024"));
}

TEST_F(Delegation, UserPickerOffersOnlyEligibleUsersOfTheBranchAndFillsIdAndName)
{
    Tfr_SettingUserCadangan d;
    d.show();
    // The replacement is filled first because it decides what the picker offers for the absent
    // user: his branch, and not himself.
    d.user_id_pengganti->setText(QStringLiteral("201"));
    QStringList offered;
    answers.nextModal([&](QDialog& dlg) {
        auto& p = static_cast<Tfr_TemplateMasterUser&>(dlg);
        p.show();
        for (int r = 0; r < p.MyQMasterUser.rowCount(); ++r)
            offered << p.MyQMasterUser.value(r, 0).toString();
        // Selects by id, as the position of 204 in the list isn't fixed. Column 0 holds the id.
        for (int r = 0; r < p.MyQMasterUser.rowCount(); ++r)
            if (p.MyQMasterUser.value(r, 0).toString() == QStringLiteral("204"))
                p.DbGrid1->setCurrentRow(r);
        p.bt_pilih->click();
        return p.Tag() == 2 ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    d.bt_search_user_id->click();
    // Same branch as the replacement (offices 001 and 002), not the
    // replacement himself, nobody blocked or expired.
    for (const char* yes : {"301", "202", "204"})
        EXPECT_TRUE(offered.contains(QString::fromLatin1(yes))) << yes << ' ' << offered.join(u',').toStdString();
    for (const char* no : {"201", "210", "220", "302", "303"})
        EXPECT_FALSE(offered.contains(QString::fromLatin1(no))) << no;
    EXPECT_EQ(d.user_id->text(), QStringLiteral("204"));
    EXPECT_EQ(d.nama_user->text(), QStringLiteral("SUPERVISOR IT"));

    // The id in the box becomes the picker's search; leaving it fills nothing.
    QString search;
    d.user_id_level_up->setText(QStringLiteral("301"));
    // Reads the search box as the picker opens and then cancels, so the checks below also show
    // that a cancelled pick leaves the typed id and the empty name untouched.
    answers.nextModal([&](QDialog& dlg) {
        search = static_cast<Tfr_TemplateMasterUser&>(dlg).txt_search->text();
        return int(QDialog::Rejected);
    });
    d.bt_search_user_id_level_up->click();
    EXPECT_EQ(search, QStringLiteral("301"));
    EXPECT_EQ(d.user_id_level_up->text(), QStringLiteral("301"));
    EXPECT_TRUE(d.nama_user_level_up->text().isEmpty());
}

TEST_F(Delegation, FailedWriteQueuesNoNotice)
{
    // The trigger makes only the insert into user_delegasi fail. An insert into sys_pesan would
    // still succeed if it were tried, so an empty sys_pesan proves that the notice depends on the
    // row.
    db->exec(QStringLiteral("CREATE TRIGGER %1.tr_delegasi_gagal BEFORE INSERT ON %1.user_delegasi FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'ditolak'")
                 .arg(DbName));
    withBrowser([&](Tfr_MasterDataUserCadangan& f) {
        Entry e;
        e.start = e.end = SystemDate;
        EXPECT_TRUE(insert(f, e, {true, false}));  // saved in the dialog; the retry question refused
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Simpan Gagal...!")));
    EXPECT_EQ(delegations(), 0);
    EXPECT_EQ(notices(), 0);
}

}  // namespace
