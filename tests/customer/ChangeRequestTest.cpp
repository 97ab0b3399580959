// Goal: a customer's change request goes maker -> checker and nowhere else:
// one open request per customer, created (copied) and abandoned, saved,
// edited and deleted by its maker, applied by a checker other than its maker
// in one transaction with the customer's history, refused when it is no
// longer open, expired, or the apply fails.
// Method: customers written straight into the test schema; the change
// browser opened from the menu as the maker (cs1) or the checker (cs2); the
// change dialog filled as an officer would; the rows read back.
#include "tests/customer/CustomerScreenFixture.h"

#include "core/pickers/DaftarNasabah.h"
#include "core/Cipher.h"
#include "customer/MasterDataNasabahSLIK.h"
#include "customer/PerubahanDataNasabah.h"
#include "customer/UpdateKTPdanKCTTNasabah.h"
#include "customer/UpdateMasterDataNasabah.h"
#include "customer/UpdateMasterDataNasabahBadanUsaha.h"
#include "customer/rules/ChangeRequestRules.h"
#include "security/AuthorisationRequestForm.h"
#include "security/KodeOTP.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QBuffer>
#include <QImage>
#include <QKeyEvent>

using namespace custtest;

namespace {

// The customer the person tests work on. The SQL in the fixture and the tests spells the same id
// out as '.000001', so a change here has to be made there too.
const QString kId = QStringLiteral(".000001");

}  // namespace

// Pins two pure rules without a screen. The table holds the edge of the expiry rule: for a request
// dated 2024-03-11, a verification dated 2024-03-11 or earlier leaves it usable, and one dated
// 2024-03-12 makes it expired.
TEST(ChangeRequestRules, ExpiryAndLockKey)
{
    const QDate day(2024, 3, 11);
    struct Case {
        const char* name;
        QList<QDate> verified;
        bool expired;
    } cases[] = {
        {"none", {}, false},
        {"sameDay", {day}, false},
        {"dayBefore", {day.addDays(-1)}, false},
        {"nextDay", {day.addDays(1)}, true},
    };
    // Expectations rather than assertions, so that one failing row does not hide the rows after
    // it; the name tells which one failed.
    for (const Case& c : cases)
        EXPECT_EQ(custrules::RequestExpired(day, c.verified), c.expired) << c.name;
    // The key is a fixed prefix, the number and the customer id joined without separators: 57 and
    // "001.000123" give "NASU57001.000123".
    EXPECT_EQ(custrules::RequestLockKey(57, QStringLiteral("001.000123")), "NASU57001.000123");
}

// Prepares one verified person with an address, a child and a picture, and drives the change
// browser and its dialogs through queued answers. An answer has to be queued before the press that
// opens its dialog, because the modal dialog runs to its end inside that press. The usual path is
// makeRequest as the maker, then verifyAs as the checker, then the rows read back with count,
// request and customer. The company and photo fixtures below build on the same tables and helpers.
class ChangeRequests : public CustomerScreens {
protected:
    // Runs once for each suite built on this class, since the company fixture inherits it and the
    // photo fixture calls it from its own.
    static void SetUpTestSuite()
    {
        CustomerScreens::SetUpTestSuite();
        // Both officers get the maker's and the checker's right, eight rows in all. When cs1 is
        // refused a verification, the cause is therefore the rule about his own request and not a
        // missing right.
        for (const char* right : {"fr_PerubahanDataNasabah", "fr_VerifikasiPerubahanDataNasabah", "fr_PerubahanDataNasabahBadanUsaha",
                                  "fr_VerifikasiPerubahanDataNasabahBadanUsaha"})
            for (const char* who : {"cs1", "cs2"})
                exec(QStringLiteral("REPLACE INTO %1.trust VALUES (%2, %3)")
                         .arg(DbName, QuotedStr(QString::fromLatin1(who)), QuotedStr(QString::fromLatin1(right))));
    }

    // Empties whole tables, because count() reads them without a filter. user_log is among them,
    // as the checker's test expects exactly one matching log line; nasabah_history is not, so a
    // test that repeats itself has to clear that one.
    static void clearRequests()
    {
        for (const char* t : {"nasabah_update", "nasabah_update_alamat", "nasabah_update_anak", "nasabah_update_waris",
                              "nasabah_update_image", "user_log"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
    }

    // Tests with several cases call this again inside their loop to start each case afresh, so it
    // must be repeatable within one test and not only between tests.
    void SetUp() override
    {
        CustomerScreens::SetUp();
        clearRequests();
        // Dropped before the rows are written: a trigger left by a run that stopped midway would
        // reject the picture insert at the end of this method. Statements go to execMain with %1
        // still in them, while those given to exec have the schema name filled in.
        execMain(QStringLiteral("DROP TRIGGER IF EXISTS %1.tr_test_image"));
        addCustomer(kId, QStringLiteral("BUDI SANTOSO"), QStringLiteral("3273010503900001"), QString(), QString(),
                    QStringLiteral("0"), QStringLiteral("1"));
        // Both employer columns start as LAMA so that an apply shows in each of them. The userid
        // is the maker's, which lets a later check see that the checker's number does not replace
        // it.
        execMain(QStringLiteral("UPDATE %1.nasabah SET userid='501', nama_instansi='LAMA', tempat_bekerja='LAMA' "
                                "WHERE nasabah_id='.000001'"));
        execMain(QStringLiteral("INSERT INTO %1.nasabah_alamat (nasabah_id, ktp_alamat) VALUES ('.000001', 'JL. LAMA')"));
        execMain(QStringLiteral("INSERT INTO %1.nasabah_anak (nasabah_id, nama_anak, tgl_lahir_anak) VALUES "
                                "('.000001', 'ANAK LAMA', '2015-01-01')"));
        // These four bytes are no real image; the data change tests compare them only as hex. The
        // photo tests replace them with JPEGs, since their dialog has to show a picture.
        execMain(QStringLiteral("INSERT INTO %1.nasabah_image (nasabah_id, scan_ktp) VALUES ('.000001', 0x01020304)"));
    }
    // The trigger goes first and the requests before the base class's own cleaning, so that
    // neither is left for another suite on the same schema.
    void TearDown() override
    {
        execMain(QStringLiteral("DROP TRIGGER IF EXISTS %1.tr_test_image"));
        // Other customer tests find a customer with requests in use.
        clearRequests();
        CustomerScreens::TearDown();
    }

    // Counts come back as text, hence the comparisons with "1" and not 1.
    static QString count(const char* table)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    }
    // Reads the request with the highest number. The text is pasted into the SELECT as it is, so a
    // test that plants a row numbered 9000 may get that row here instead of the one it made.
    static QString request(const QString& column)
    {
        return value(QStringLiteral("SELECT %2 FROM %1.nasabah_update ORDER BY update_id DESC LIMIT 1").arg(DbName, column));
    }
    // Tied to the fixture's person; company tests read their rows with valueMain and the stored
    // id.
    static QString customer(const QString& column)
    {
        return value(QStringLiteral("SELECT %2 FROM %1.nasabah WHERE nasabah_id='.000001'").arg(DbName, column));
    }

    // Opens the change browser from the menu as the maker or the checker,
    // on persons' or companies' requests.
    void withChanges(const std::function<void(Tfr_PerubahanDataNasabah&)>& steps, bool checker = false, bool companies = false)
    {
        // The menu command is put together from two choices. A checker on companies, for example,
        // runs Mfr_VerifikasiPerubahanDataNasabahBadanUsaha.
        const QString suffix = companies ? QStringLiteral("BadanUsaha") : QString();
        bool opened = false;
        // Queued before the menu command, which returns only after the browser has closed; the
        // captured references are still valid when the answer runs. The cast is unchecked, so the
        // first dialog the command opens must be the change browser.
        answers.nextModal([&](QDialog& d) {
            opened = true;
            d.show();
            steps(static_cast<Tfr_PerubahanDataNasabah&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand((checker ? QStringLiteral("Mfr_VerifikasiPerubahanDataNasabah") : QStringLiteral("Mfr_PerubahanDataNasabah")) + suffix,
                       QStringLiteral("Perubahan Data Master Nasabah"));
        // Catches a menu command that opened nothing, in which case the steps and every check in
        // them would have been skipped unnoticed. An assertion in a helper leaves only the helper,
        // so the calling test still runs on after a failure here.
        ASSERT_TRUE(opened) << answers.messageTexts().join(u'|').toStdString();
    }

    // The maker's Insert: the customer picked, then `dialog` on the change
    // dialog (its result is the dialog's).
    void create(Tfr_PerubahanDataNasabah& f, const std::function<int(Tfr_UpdateMasterDataNasabah&)>& dialog,
                const QString& id = kId)
    {
        // Two answers are queued in the order the dialogs appear, the picker first and the change
        // dialog second. One press of Insert then uses both.
        pick(id);
        // Copied, and only for the change dialog: when the creation is
        // refused before it, this answer must not serve a later dialog.
        answers.nextModal([dialog](QDialog& d) {
            // A checked cast, because a refused or different creation could bring up another
            // dialog; that is reported as a failure instead of being driven as the wrong type.
            auto* change = qobject_cast<Tfr_UpdateMasterDataNasabah*>(&d);
            if (!change) {
                ADD_FAILURE() << "the change dialog did not open";
                return int(QDialog::Rejected);
            }
            d.show();
            return dialog(*change);
        });
        press(f, "bt_insert");
    }
    // The customer picked for a new request.
    void pick(const QString& id)
    {
        // The id is captured by value, since the answer runs after this method has returned.
        answers.nextModal([id](QDialog& d) {
            auto& picker = static_cast<Tfr_DaftarNasabah&>(d);
            picker.Edit1->setText(id);
            picker.bt_searchClick();
            // Makes sure the search landed on the wanted customer before the picker is accepted;
            // otherwise a request for someone else would fail much later and less clearly.
            EXPECT_EQ(picker.MyQNasabah.text(QStringLiteral("nasabah_id")), id);
            // The test sets the tag and accepts by itself, without pressing a button in the
            // picker. Tag 2 is also the value the change dialogs carry after a completed save.
            picker.setTag(2);
            return int(QDialog::Accepted);
        });
    }

    // A complete change: every field the maker must give, the name changed.
    static int saveAs(Tfr_UpdateMasterDataNasabah& d, const QString& name)
    {
        // Starts from the default person and changes the name alone, then types all of it. The
        // address in the dialog is therefore the person's and no longer the copied one.
        Person p;
        p.name = name;
        fillIndividual(d, p);
        // One field on the dialog that the apply later has to write to two customer columns,
        // nama_instansi and tempat_bekerja.
        type(d, "nm_istansi", QStringLiteral("INSTANSI BARU"));
        press(d, "bt_save");
        // The tag tells a completed save from a refused one: the photo tests see it stay at 0 when
        // the save is stopped. The dialog's own result is passed on so that the browser reacts as
        // it would to an officer.
        EXPECT_EQ(d.Tag(), 2);
        return d.result();
    }

    // A request created and saved by the maker cs1.
    void makeRequest(const QString& name = QStringLiteral("BUDI BARU"))
    {
        // Runs as whoever is logged in and does not log in itself. After verifyAs the session
        // belongs to cs2, so a test that wants another request must log cs1 in again first.
        withChanges([&](Tfr_PerubahanDataNasabah& f) { create(f, [&](Tfr_UpdateMasterDataNasabah& d) { return saveAs(d, name); }); });
        // Exactly one row in the whole table, so this helper fits only a test that has no request
        // yet.
        ASSERT_EQ(count("nasabah_update"), "1") << answers.messageTexts().join(u'|').toStdString();
    }

    // The checker's verification of the listed request: `choose` "1" applies.
    void verifyAs(const char* user, const char* id, const QString& choose = QStringLiteral("1"),
                  const std::function<void()>& whileOpen = {})
    {
        // The login comes before the browser is opened, and it stays in force after this method
        // returns.
        loginAs(user, id);
        withChanges(
            [&](Tfr_PerubahanDataNasabah& f) {
                // At least one and not exactly one, because RefusedVerifications comes here with a
                // second row in the table. Inside the lambda a failed assertion only ends the
                // steps; the browser is still closed.
                ASSERT_GE(f.MyQNasabah.rowCount(), 1);
                answers.nextModal([&](QDialog& dlg) {
                    auto& d = static_cast<Tfr_UpdateMasterDataNasabah&>(dlg);
                    // The checker sees the request but cannot alter it; the verification box is
                    // the one input left to him.
                    EXPECT_TRUE(d.nm_nasabah->isReadOnly());
                    EXPECT_TRUE(d.cb_verifikasi->isEnabled());
                    // Runs when the request has been loaded and before it is saved. The tests use
                    // this gap to let another checker get in first, or to arm the loss of a reply.
                    if (whileOpen)
                        whileOpen();
                    d.cb_verifikasi->setCurrentText(choose);
                    press(d, "bt_save");
                    return d.result();
                });
                press(f, "bt_verifikasi");
            },
            true);
    }
};

// Creation writes its copy to the database before the dialog opens, so cancelling has real rows to
// remove. The test covers that removal, the release of the lock and the numbering.
TEST_F(ChangeRequests, CreateThenCancelLeavesNothingAndTheNumberIsNotReused)
{
    withChanges([&](Tfr_PerubahanDataNasabah& f) {
        create(f, [&](Tfr_UpdateMasterDataNasabah& d) {
            // The copy is shown: the customer's name, children and picture.
            EXPECT_EQ(d.nm_nasabah->text(), "BUDI SANTOSO");
            EXPECT_EQ(d.MyQTempAnak.rowCount(), 1);
            // The maker's dialog shows the verification box but does not let him use it.
            EXPECT_FALSE(d.cb_verifikasi->isEnabled());
            return int(QDialog::Rejected);
        });
    });
    for (const char* t : {"nasabah_update", "nasabah_update_alamat", "nasabah_update_image", "nasabah_update_anak"})
        EXPECT_EQ(count(t), "0") << t;
    // A lock row still at status 'Y' would show that the cancelled creation had not given its lock
    // back.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'").arg(DbName)), "0");
    // Takes a number between the cancelled request and the next one. The comparison below is
    // strict, so the next request must get a higher number than this one, not the same.
    const qint64 first = value(QStringLiteral("SELECT %1.get_auto_next_id('%1', 'nasabah_update')").arg(DbName)).toLongLong();
    makeRequest();
    EXPECT_GT(request(QStringLiteral("update_id")).toLongLong(), first);
}

// Follows the three sources of a staged row: what the officer typed (name, address), what was
// copied from the customer (child, picture) and what the program adds (maker, state, kind).
TEST_F(ChangeRequests, ASavedRequestHoldsTheChangeAndTheCustomerIsUntouched)
{
    makeRequest();
    EXPECT_EQ(request(QStringLiteral("verifikasi")), "0");
    EXPECT_EQ(request(QStringLiteral("user_id")), "501");
    EXPECT_EQ(request(QStringLiteral("nama_nasabah")), "BUDI BARU");
    // Persons' requests carry 0 here and companies' carry 1, as the corporate test further down
    // expects.
    EXPECT_EQ(request(QStringLiteral("jenis_debitur")), "0");
    EXPECT_EQ(count("nasabah_update_alamat"), "1");
    // The typed address, not the 'JL. LAMA' that the copy brought along: the save has overwritten
    // the copied row, and the count above shows that it did not add a second one.
    EXPECT_EQ(value(QStringLiteral("SELECT ktp_alamat FROM %1.nasabah_update_alamat").arg(DbName)), "JL. MAWAR NO. 5");
    // The children copied from the customer are the request's; the picture too.
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(nama_anak) FROM %1.nasabah_update_anak").arg(DbName)), "ANAK LAMA");
    EXPECT_EQ(value(QStringLiteral("SELECT HEX(scan_ktp) FROM %1.nasabah_update_image").arg(DbName)), "01020304");
    EXPECT_EQ(customer(QStringLiteral("nama_nasabah")), "BUDI SANTOSO");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'").arg(DbName)), "0");
}

// Each case breaks one condition for a new request and expects its own message, with no row added
// and no address copied.
TEST_F(ChangeRequests, RefusedCreations)
{
    struct Case {
        const char* name;
        const char* prepare;
        QString message;
    } cases[] = {
        {"unverified", "UPDATE %1.nasabah SET verifikasi='0'", QStringLiteral("Nasabah ID tersebut belum di verifikasi...!")},
        {"blacklisted", "UPDATE %1.nasabah SET flag_backlist=1",
         QStringLiteral("Nasabah ID tersebut masuk dalam daftar hitam / black list...!")},
        {"openRequest", "INSERT INTO %1.nasabah_update (update_id, nasabah_id, verifikasi) VALUES (9000, '.000001', 0)",
         QStringLiteral("Nasabah ID : .000001 tersebut sudah ada dan belum diverifikasi...!,\r\n silahkan dirubah melalui tombol edit...!")},
    };
    for (const Case& c : cases) {
        // Undoes the previous case's change. Without it the customer made unverified by the first
        // case would be refused for that reason in the following ones too.
        SetUp();
        execMain(QString::fromLatin1(c.prepare));
        // One for the open request case, where the preparation itself inserts a row, and zero for
        // the other two; hence a comparison with the count before and not with a fixed number.
        const QString before = count("nasabah_update");
        withChanges([&](Tfr_PerubahanDataNasabah& f) {
            // Only the picker's answer is queued, since no change dialog may open. Using create
            // here would leave its second answer waiting for some later dialog.
            pick(kId);
            press(f, "bt_insert");
        });
        // value(0) yields an empty string when there was no message, so a missing refusal fails
        // the comparison instead of reading past the end of the list.
        EXPECT_EQ(answers.messageTexts().value(0), c.message) << c.name;
        EXPECT_EQ(count("nasabah_update"), before) << c.name;
        EXPECT_EQ(count("nasabah_update_alamat"), "0") << c.name;
        answers.clear();
    }
}

// Bypasses the screens to show that the limit is kept by the database itself, for the moment when
// two makers have both passed the program's check.
TEST_F(ChangeRequests, TheServerKeepsOneOpenRequestPerCustomer)
{
    // Two makers that both passed their count: the second copy fails.
    execMain(QStringLiteral("INSERT INTO %1.nasabah_update (update_id, nasabah_id, verifikasi) VALUES (1, '.000001', 0)"));
    // The new row has a different update_id from the stored one, so a clash of request numbers
    // cannot be what refuses it.
    EXPECT_FALSE(ztest::testDb().other().run(
        QStringLiteral("INSERT INTO %1.nasabah_update (update_id, nasabah_id, verifikasi) VALUES (2, '.000001', 0)").arg(DbName)));
    // Verified requests do not count.
    execMain(QStringLiteral("UPDATE %1.nasabah_update SET verifikasi=1"));
    // Number 2 is still free because the first attempt was refused. The same statement now
    // succeeds, the one difference being that the stored request is verified.
    EXPECT_TRUE(ztest::testDb().other().run(
        QStringLiteral("INSERT INTO %1.nasabah_update (update_id, nasabah_id, verifikasi) VALUES (2, '.000001', 0)").arg(DbName)));
}

// Two visits to the maker's browser: the first edits the name alone, the second deletes the
// request.
TEST_F(ChangeRequests, EditKeepsUntouchedChildrenAndDeleteKeepsThePictures)
{
    makeRequest();
    withChanges([&](Tfr_PerubahanDataNasabah& f) {
        ASSERT_EQ(f.MyQNasabah.rowCount(), 1);
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_UpdateMasterDataNasabah&>(dlg);
            // The caption shows that the dialog was opened to correct an existing request.
            EXPECT_EQ(d.sLabelCaption->text(), "Koreksi Perubahan Data Master Nasabah");
            EXPECT_EQ(d.nm_nasabah->text(), "BUDI BARU");
            EXPECT_EQ(d.MyQTempAnak.rowCount(), 1);
            type(d, "nm_nasabah", QStringLiteral("BUDI KEDUA"));
            press(d, "bt_save");
            EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
            return d.result();
        });
        press(f, "bt_edit");
    });
    EXPECT_EQ(request(QStringLiteral("nama_nasabah")), "BUDI KEDUA");
    // Saving after a change of name must neither drop the child that was not touched nor store it
    // twice.
    EXPECT_EQ(count("nasabah_update_anak"), "1");

    withChanges([&](Tfr_PerubahanDataNasabah& f) {
        // The consent is queued before the press, as the delete asks for confirmation.
        answers.nextQuestion(true);
        press(f, "bt_delete");
        EXPECT_EQ(f.MyQNasabah.rowCount(), 0);
    });
    for (const char* t : {"nasabah_update", "nasabah_update_alamat", "nasabah_update_anak"})
        EXPECT_EQ(count(t), "0") << t;
    // Deleting a request leaves its picture row behind, unlike cancelling a new one, where the
    // first test expects that table to be empty as well. The fixture's cleaning removes the row
    // afterwards.
    EXPECT_EQ(count("nasabah_update_image"), "1");
}

// Under manual verification, opening a verified request for editing still shows it, but with a
// message, locked fields and no save; deleting it is refused.
TEST_F(ChangeRequests, AVerifiedRequestIsReadOnlyUnderManualVerification)
{
    makeRequest();
    execMain(QStringLiteral("UPDATE %1.nasabah_update SET verifikasi=1"));
    withChanges([&](Tfr_PerubahanDataNasabah& f) {
        // The verified row is expected after a refresh, although the automatic verification test
        // finds a request gone from the list right after it was applied.
        press(f, "bt_refresh");
        ASSERT_EQ(f.MyQNasabah.rowCount(), 1);
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_UpdateMasterDataNasabah&>(dlg);
            EXPECT_FALSE(d.bt_save->isEnabled());
            EXPECT_TRUE(d.nm_nasabah->isReadOnly());
            return int(QDialog::Rejected);
        });
        press(f, "bt_edit");
        // Consent is given in advance, so it is the verified state and not a declined question
        // that keeps the row.
        answers.nextQuestion(true);
        press(f, "bt_delete");
    });
    // The whole list is compared, which also fixes the order, edit before delete, and rules out
    // any further message.
    EXPECT_EQ(answers.messageTexts(), (QStringList{"Data sudah di Verifikasi, tidak dapat di Koreksi !",
                                                   "Data sudah di Verifikasi, tidak dapat di Hapus !"}));
    EXPECT_EQ(count("nasabah_update"), "1");
}

// The maker's own save both stages and applies the change here, with no checker involved. This is
// the counterpart of the manual tests, where the customer stays as he was until cs2 acts.
TEST_F(ChangeRequests, UnderAutomaticVerificationAnEditIsAppliedAndVerifiedTogether)
{
    makeRequest();
    // Set after the request was made, so that only the edit runs under the automatic setting.
    setParam(QStringLiteral("CSS_VERIFIKASI_DATA"), QStringLiteral("OTOMATIS"));
    withChanges([&](Tfr_PerubahanDataNasabah& f) {
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_UpdateMasterDataNasabah&>(dlg);
            // The box is already at 1 when the dialog opens; the test does not set it.
            EXPECT_EQ(d.cb_verifikasi->currentText(), "1");
            type(d, "nm_nasabah", QStringLiteral("BUDI OTOMATIS"));
            press(d, "bt_save");
            return d.result();
        });
        press(f, "bt_edit");
        // Verified: off the maker's list.
        EXPECT_EQ(f.MyQNasabah.rowCount(), 0);
    });
    EXPECT_EQ(request(QStringLiteral("verifikasi")), "1");
    EXPECT_EQ(customer(QStringLiteral("nama_nasabah")), "BUDI OTOMATIS");
}

// Changes the staged rows behind the screens so that each part differs from the customer's, then
// checks every part after a single verification.
TEST_F(ChangeRequests, ACheckerAppliesEveryPartInOneTransaction)
{
    makeRequest();
    // The maker removes every child in a later edit: the customer then has none.
    execMain(QStringLiteral("DELETE FROM %1.nasabah_update_anak"));
    // Different bytes from the customer's 01020304, so that a picture left unapplied would show.
    execMain(QStringLiteral("UPDATE %1.nasabah_update_image SET scan_ktp=0x0A0B"));
    verifyAs("cs2", "502");
    EXPECT_EQ(request(QStringLiteral("verifikasi")), "1") << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(customer(QStringLiteral("nama_nasabah")), "BUDI BARU");
    EXPECT_EQ(customer(QStringLiteral("nama_instansi")), "INSTANSI BARU");
    // The staged employer's name has to reach this second column too, not only nama_instansi.
    EXPECT_EQ(customer(QStringLiteral("tempat_bekerja")), "INSTANSI BARU");
    EXPECT_EQ(customer(QStringLiteral("tempatlahir")), "BANDUNG");
    EXPECT_EQ(customer(QStringLiteral("no_id")), "3273010503900001");
    // The customer's own verification and maker stay as they were.
    EXPECT_EQ(customer(QStringLiteral("verifikasi")), "1");
    EXPECT_EQ(customer(QStringLiteral("userid")), "501");
    EXPECT_EQ(value(QStringLiteral("SELECT ktp_alamat FROM %1.nasabah_alamat").arg(DbName)), "JL. MAWAR NO. 5");
    EXPECT_EQ(value(QStringLiteral("SELECT ktp_kota_kab FROM %1.nasabah_alamat").arg(DbName)), "0191");
    // The apply replaces the children and does not merge them: none staged means that ANAK LAMA is
    // removed.
    EXPECT_EQ(count("nasabah_anak"), "0");
    EXPECT_EQ(value(QStringLiteral("SELECT HEX(scan_ktp) FROM %1.nasabah_image").arg(DbName)), "0A0B");
    // The old identity data went to the history.
    EXPECT_EQ(value(QStringLiteral("SELECT nama_nasabah FROM %1.nasabah_history").arg(DbName)), "BUDI SANTOSO");
    // LIKE checks the start of the log text and leaves the rest open. The % before the closing
    // quote is no place marker for arg(), since no digit follows it.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE 'Verifikasi Perubahan Master Data Nasabah :%'")
                        .arg(DbName)),
              "1");
}

// Makes one part of the apply fail and looks for traces of the others. The name, the history and
// the verified flag must all be as they were before the press.
TEST_F(ChangeRequests, AFailedApplyRollsEverythingBack)
{
    makeRequest();
    // Set on the customer's picture table and not on the staged one, and after the request exists,
    // so that it strikes during the apply. SQLSTATE 45000 makes the insert fail with the given
    // text, which the checker is then expected to see.
    execMain(QStringLiteral("CREATE TRIGGER %1.tr_test_image BEFORE INSERT ON %1.nasabah_image FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'gambar ditolak'"));
    verifyAs("cs2", "502");
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("gambar ditolak"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(request(QStringLiteral("verifikasi")), "0");
    EXPECT_EQ(customer(QStringLiteral("nama_nasabah")), "BUDI SANTOSO");
    EXPECT_EQ(count("nasabah_history"), "0");
    EXPECT_EQ(count("nasabah_anak"), "1");
    EXPECT_EQ(value(QStringLiteral("SELECT HEX(scan_ktp) FROM %1.nasabah_image").arg(DbName)), "01020304");
}

// Takes one request through two refusals and then an accepted verification, so that the last step
// shows it was the refusal's cause and not the request that stood in the way.
TEST_F(ChangeRequests, RefusedVerifications)
{
    // The maker never verifies his own request.
    makeRequest();
    loginAs("cs1", "501");
    // No dialog answer is queued, because the refusal has to come before the change dialog opens.
    withChanges([&](Tfr_PerubahanDataNasabah& f) { press(f, "bt_verifikasi"); }, true);
    EXPECT_EQ(answers.messageTexts(),
              QStringList{"Maaf, Data Nasabah tidak dapat diverifikasi oleh user yang menginput atau mengubah data tersebut...!"});
    EXPECT_EQ(request(QStringLiteral("verifikasi")), "0");

    // A request overtaken by one verified on a later day is expired; one
    // verified on the same day is not.
    answers.clear();
    // Copies the single stored request into a verified one dated a day later: a request of 11
    // March gets a rival of 12 March. The SELECT reads the whole table, so exactly one request may
    // exist at this point.
    execMain(QStringLiteral("INSERT INTO %1.nasabah_update (update_id, nasabah_id, verifikasi, tgl_update) "
                            "SELECT 9000, nasabah_id, 1, DATE_ADD(tgl_update, INTERVAL 1 DAY) FROM %1.nasabah_update"));
    loginAs("cs2", "502");
    withChanges([&](Tfr_PerubahanDataNasabah& f) { press(f, "bt_verifikasi"); }, true);
    EXPECT_EQ(answers.messageTexts(),
              QStringList{"Data yang akan diverifikasi sudah expired karena sudah ada update lebih terbaru !"});
    // Moves the rival back to the request's own day, which the expiry rule still accepts.
    execMain(QStringLiteral("UPDATE %1.nasabah_update SET tgl_update=DATE_SUB(tgl_update, INTERVAL 1 DAY) WHERE update_id=9000"));
    answers.clear();
    verifyAs("cs2", "502");
    // The customer is checked rather than the request, as request() picks the highest number and
    // could return the planted row, which was verified from the start.
    EXPECT_EQ(customer(QStringLiteral("nama_nasabah")), "BUDI BARU") << answers.messageTexts().join(u'|').toStdString();
}

// The dialog holds a state that has gone stale by the time it is saved, so the save has to look at
// the stored request again. The later name BUDI TERBARU shows that the stale copy did not
// overwrite the customer.
TEST_F(ChangeRequests, TwoCheckersOneRequestOnlyOneApplies)
{
    makeRequest();
    // While this checker reads the request, another one verifies it (and
    // the customer changes again afterwards).
    verifyAs("cs2", "502", QStringLiteral("1"), [] {
        execMain(QStringLiteral("UPDATE %1.nasabah_update SET verifikasi=1"));
        execMain(QStringLiteral("UPDATE %1.nasabah SET nama_nasabah='BUDI TERBARU'"));
    });
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Data sudah di Verifikasi, tidak dapat di Koreksi !")));
    EXPECT_EQ(customer(QStringLiteral("nama_nasabah")), "BUDI TERBARU");
}

// Save is pressed with the box at 0, which must count as no decision: the request stays open and
// the customer unchanged.
TEST_F(ChangeRequests, TheCheckerLeavingZeroChangesNothing)
{
    makeRequest();
    verifyAs("cs2", "502", QStringLiteral("0"));
    EXPECT_EQ(request(QStringLiteral("verifikasi")), "0");
    EXPECT_EQ(customer(QStringLiteral("nama_nasabah")), "BUDI SANTOSO");
}


// The reply to the checker's commit is lost. When the commit landed the
// request is applied once and nothing says it failed; when it never reached
// the server nothing is applied and the failure is shown. A further press
// then starts a new verification.
TEST_F(ChangeRequests, ALostReplyToTheVerificationIsAskedAboutNotRepeated)
{
    for (const ztest::LossCase& c : ztest::kLossCases) {
        // Each kind of loss starts from a fresh customer and request, since the one before may
        // have been applied.
        SetUp();
        // From the second round on the session still belongs to cs2, who could not verify a
        // request he had made himself.
        loginAs("cs1", "501");
        makeRequest();
        answers.clear();
        {
            // The rerouting ends with this block, before the results are read. The connection
            // object is declared second and so goes first, while the proxy it uses still exists.
            ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
            ztest::MainConnectionThroughProxy through(proxy);
            verifyAs("cs2", "502", QStringLiteral("1"),
                     [&] { proxy.loseNext(QStringLiteral("sys_save_token"), c.loss); });
            // With no loss the case would have tested nothing; exactly one shows that the fault
            // struck, and struck once.
            EXPECT_EQ(proxy.losses(), 1) << c.name;
        }
        // The two sides must agree: no message at all when the change was applied, and at least
        // one when it was not.
        EXPECT_EQ(answers.messageTexts().isEmpty(), c.applied) << c.name << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(request(QStringLiteral("verifikasi")), c.applied ? "1" : "0") << c.name;
        EXPECT_EQ(customer(QStringLiteral("nama_nasabah")), c.applied ? "BUDI BARU" : "BUDI SANTOSO") << c.name;
        // The history counts the applies: a second one after the lost reply would leave two rows
        // here, although the customer would look the same.
        EXPECT_EQ(count("nasabah_history"), c.applied ? "1" : "0") << c.name;
        // Done by hand because clearRequests leaves the history alone, and the next round expects
        // to start from none.
        execMain(QStringLiteral("DELETE FROM %1.nasabah_history"));
        answers.clear();
    }
}

// The reply to the copy of a new request is lost after it was committed:
// the change dialog opens on the stored copy, and the saved request is the
// only one.
TEST_F(ChangeRequests, ALostReplyToTheCreationKeepsOneRequest)
{
    {
        ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
        ztest::MainConnectionThroughProxy through(proxy);
        withChanges([&](Tfr_PerubahanDataNasabah& f) {
            // Armed after the browser has opened and just before the creation, so the first
            // matching traffic is that of the copy. Only the reply is lost, which means the server
            // has already stored it.
            proxy.loseNext(QStringLiteral("sys_save_token"), ztest::FaultProxy::Loss::Reply);
            create(f, [&](Tfr_UpdateMasterDataNasabah& d) { return saveAs(d, QStringLiteral("BUDI BARU")); });
            EXPECT_EQ(proxy.losses(), 1);
        });
    }
    EXPECT_EQ(count("nasabah_update"), "1") << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(request(QStringLiteral("nama_nasabah")), "BUDI BARU");
    EXPECT_EQ(count("nasabah_update_alamat"), "1");
}

// The list is read a page of MAX_LIMIT_ROW requests at a time: Down on a
// full page's last row reads the next page, Up on its first row goes back.
TEST_F(ChangeRequests, TheListIsReadAPageAtATime)
{
    // The page size is a global, so it has to be put back for the tests that follow. Assertions
    // inside the lambda or the helper do not leave this test, so the last line is reached even
    // when they fail.
    const QString keep = MaxLimitRow;
    MaxLimitRow = QStringLiteral("2");
    // Row 2, for instance, is customer .000002, named N2 and dated 2024-03-02. The pattern puts a
    // single digit in each place, so it works up to nine rows.
    for (int i = 1; i <= 3; ++i)
        exec(QStringLiteral("INSERT INTO %1.nasabah_update (update_id, nasabah_id, nama_nasabah, verifikasi, kode_kantor, "
                            "tgl_update, jenis_debitur) VALUES (%2, '.00000%2', 'N%2', 0, '001', '2024-03-0%2', 0)")
                 .arg(DbName, QString::number(i)));
    withChanges([&](Tfr_PerubahanDataNasabah& f) {
        ASSERT_EQ(f.MyQNasabah.rowCount(), 2);
        // Newest first: the pages are N3 with N2, then N1. Number and date rise together here, so
        // the test does not tell which of them sets the order.
        EXPECT_EQ(f.MyQNasabah.text(QStringLiteral("nama_nasabah")), "N3");
        auto key = [&](int k) {
            QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
            // sendEvent delivers the key at once, so the new page can be checked on the very next
            // line.
            QCoreApplication::sendEvent(f.DBGrid1, &e);
        };
        // Index 1 is the last row of a full page of two; Down there has to read on instead of
        // moving within the page.
        f.DBGrid1->setCurrentRow(1);
        key(Qt::Key_Down);
        ASSERT_EQ(f.MyQNasabah.rowCount(), 1);
        EXPECT_EQ(f.MyQNasabah.text(QStringLiteral("nama_nasabah")), "N1");
        // The second page has a single row, which is also its first, so Up goes back without
        // moving the cursor beforehand.
        key(Qt::Key_Up);
        EXPECT_EQ(f.MyQNasabah.rowCount(), 2);
        // A search starts on the first page again.
        f.DBGrid1->setCurrentRow(1);
        key(Qt::Key_Down);
        press(f, "bt_search");
        // The search box is empty, so the search itself filters nothing; one row here would mean
        // that the second page had been kept.
        EXPECT_EQ(f.MyQNasabah.rowCount(), 2);
    });
    MaxLimitRow = keep;
}

// Companies go the same way in their own lists: the copy takes the
// company's row, address, officers, financial statement and regulator
// segment; the checker applies them together.
class CorporateChangeRequests : public ChangeRequests {
protected:
    // Builds the company through its entry screen after the person fixture is in place, then marks
    // it verified.
    void SetUp() override
    {
        ChangeRequests::SetUp();
        for (const char* t : {"nasabah_update_pengurus_pemilik", "nasabah_update_laporan_keuangan", "slik_update_debitur_badan_usaha",
                              "slik_debitur_badan_usaha", "nasabah_pengurus_pemilik", "nasabah_laporan_keuangan"})
            execMain(QStringLiteral("DELETE FROM %1.") + QString::fromLatin1(t));
        // Companies from earlier tests go, because the picker in createCompanyRequest expects
        // exactly one, and so does the lookup of the new id below.
        execMain(QStringLiteral("DELETE FROM %1.nasabah WHERE jenis_debitur='1'"));
        withCorporateEntry([&](Tfr_EntryMasterDataNasabahBadanUsaha& d) {
            fillCorporate(d);
            addOfficer(d);
            // The first figure is the one stored as aset; the tests follow it from 1000000 to
            // 7500000.
            d.figures[0]->setValue(1000000.0);
            press(d, "bt_save");
            return d.result();
        });
        // The entry assigns the number, so it is read back. An empty value means the entry was not
        // saved, and the messages then say why.
        company_ = valueMain(QStringLiteral("SELECT nasabah_id FROM %1.nasabah WHERE jenis_debitur='1'"));
        ASSERT_FALSE(company_.isEmpty()) << answers.messageTexts().join(u'|').toStdString();
        // Without this the creation would be refused, as the unverified case in RefusedCreations
        // shows. It is written directly, since verifying a new company is not what is tested here.
        execMain(QStringLiteral("UPDATE %1.nasabah SET verifikasi=1 WHERE jenis_debitur='1'"));
        answers.clear();
    }
    void TearDown() override
    {
        for (const char* t : {"nasabah_update_pengurus_pemilik", "nasabah_update_laporan_keuangan", "slik_update_debitur_badan_usaha"})
            execMain(QStringLiteral("DELETE FROM %1.") + QString::fromLatin1(t));
        ChangeRequests::TearDown();
    }

    void withCompanies(const std::function<void(Tfr_PerubahanDataNasabah&)>& steps, bool checker = false)
    {
        withChanges(steps, checker, true);
    }

    // The maker's request: the company picked and `dialog` run on the change dialog.
    void createCompanyRequest(const std::function<int(Tfr_UpdateMasterDataNasabahBadanUsaha&)>& dialog)
    {
        withCompanies([&](Tfr_PerubahanDataNasabah& f) {
            // Both answers are queued before the single press, the picker's first. No id is typed:
            // the one company found by the open search is taken.
            answers.nextModal([&](QDialog& d) {
                auto& picker = static_cast<Tfr_DaftarNasabah&>(d);
                // Only companies are offered.
                picker.bt_searchClick();
                EXPECT_EQ(picker.MyQNasabah.rowCount(), 1);
                picker.setTag(2);
                return int(QDialog::Accepted);
            });
            answers.nextModal([&](QDialog& d) {
                auto* change = qobject_cast<Tfr_UpdateMasterDataNasabahBadanUsaha*>(&d);
                if (!change) {
                    ADD_FAILURE() << "the corporate change dialog did not open";
                    return int(QDialog::Rejected);
                }
                d.show();
                return dialog(*change);
            });
            press(f, "bt_insert");
        });
    }

    void verifyCompany(const char* user, const char* id)
    {
        loginAs(user, id);
        withCompanies(
            [&](Tfr_PerubahanDataNasabah& f) {
                // Exactly one, also on the second call in the whole-company test, when an already
                // verified request is in the table too: the checker's list must leave that one
                // out.
                ASSERT_EQ(f.MyQNasabah.rowCount(), 1);
                answers.nextModal([&](QDialog& dlg) {
                    auto& d = static_cast<Tfr_UpdateMasterDataNasabahBadanUsaha&>(dlg);
                    EXPECT_TRUE(d.cb_verifikasi->isEnabled());
                    d.cb_verifikasi->setCurrentText(QStringLiteral("1"));
                    press(d, "bt_save");
                    return d.result();
                });
                press(f, "bt_verifikasi");
            },
            true);
    }

    // Reads staged columns as one text, such as "7500000.00|202312". The "%1" argument puts the
    // schema marker back for valueMain to fill. CONCAT_WS skips NULL values, so a NULL column
    // makes the text one part shorter instead of leaving a gap.
    QString staged(const QString& columns, const char* table)
    {
        return valueMain(QStringLiteral("SELECT CONCAT_WS('|', %2) FROM %1.%3").arg(QStringLiteral("%1"), columns, QString::fromLatin1(table)));
    }

    QString company_;
};

// Follows every part of a company through copy, staging and apply, twice: the first time its
// regulator segment does not exist yet, the second time it does.
TEST_F(CorporateChangeRequests, ACompanyIsCopiedStagedAndAppliedWhole)
{
    // 250 characters whose letter changes after the hundredth, so that a split at any other place
    // would show in alamat2.
    const QString street = QString(100, u'A') + QString(150, u'B');
    // A position different from the one saved later, so the dialog has to show June 2023 from the
    // stored 202306 and store December 2023 as 202312.
    execMain(QStringLiteral("UPDATE %1.nasabah_laporan_keuangan SET posisi_laporan_keuangan_tahunan='202306'"));
    createCompanyRequest([&](Tfr_UpdateMasterDataNasabahBadanUsaha& d) {
        // The copy is shown: name, officers, figures and the statement's
        // position (June 2023).
        EXPECT_EQ(d.nama_badan_usaha->text(), "PT MAJU BERSAMA");
        EXPECT_EQ(d.MyQPengurusPemilik.rowCount(), 1);
        EXPECT_DOUBLE_EQ(d.figures[0]->value(), 1000000.0);
        EXPECT_EQ(d.bulan->currentText() + u' ' + d.tahun->currentText(), "Jun 2023");
        EXPECT_FALSE(d.cb_verifikasi->isEnabled());
        type(d, "nama_badan_usaha", QStringLiteral("PT MAJU JAYA"));
        type(d, "alamat", street);
        d.figures[0]->setValue(7500000.0);
        d.bulan->setCurrentText(QStringLiteral("Des"));
        d.tahun->setCurrentText(QStringLiteral("2023"));
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
        return d.result();
    });
    ASSERT_EQ(count("nasabah_update"), "1") << answers.messageTexts().join(u'|').toStdString();
    // Staged: the company's row (characters 101 to 250 in alamat2), its
    // address, officers, figures as numbers and a regulator segment.
    EXPECT_EQ(staged(QStringLiteral("jenis_debitur, verifikasi, nama_nasabah, LENGTH(alamat), alamat2, status_gelar"), "nasabah_update"),
              "1|0|PT MAJU JAYA|100|" + QString(150, u'B') + "|01");
    EXPECT_EQ(staged(QStringLiteral("ktp_alamat = ") + QuotedStr(street), "nasabah_update_alamat"), "1");
    EXPECT_EQ(staged(QStringLiteral("COUNT(*)"), "nasabah_update_pengurus_pemilik"), "1");
    EXPECT_EQ(staged(QStringLiteral("aset, posisi_laporan_keuangan_tahunan"), "nasabah_update_laporan_keuangan"), "7500000.00|202312");
    EXPECT_EQ(staged(QStringLiteral("cif, nama_badan_usaha, operasi_data"), "slik_update_debitur_badan_usaha"),
              company_ + "|PT MAJU JAYA|U");
    // Staging alone must not reach the live company.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT nama_nasabah FROM %1.nasabah WHERE nasabah_id=") + QuotedStr(company_)), "PT MAJU BERSAMA");

    // A company's request is not in the persons' list, nor the reverse.
    withChanges([&](Tfr_PerubahanDataNasabah& f) { EXPECT_EQ(f.MyQNasabah.rowCount(), 0); });

    // The staged officers are replaced by none; the tax number carries points.
    execMain(QStringLiteral("DELETE FROM %1.nasabah_update_pengurus_pemilik"));
    execMain(QStringLiteral("UPDATE %1.slik_update_debitur_badan_usaha SET no_identitas_badan_usaha='01.234.567'"));
    verifyCompany("cs2", "502");
    const QString id = QuotedStr(company_);
    EXPECT_EQ(staged(QStringLiteral("verifikasi"), "nasabah_update"), "1") << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(valueMain(QStringLiteral("SELECT CONCAT_WS('|', nama_nasabah, alamat2) FROM %1.nasabah WHERE nasabah_id=") + id),
              "PT MAJU JAYA|" + QString(150, u'B'));
    EXPECT_EQ(valueMain(QStringLiteral("SELECT ktp_alamat = ") + QuotedStr(street)
                        + QStringLiteral(" FROM %1.nasabah_alamat WHERE nasabah_id=") + id),
              "1");
    // As with a person's children, an empty staged list replaces the stored one.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah_pengurus_pemilik")), "0");
    EXPECT_EQ(valueMain(QStringLiteral("SELECT CONCAT_WS('|', aset, posisi_laporan_keuangan_tahunan) FROM %1.nasabah_laporan_keuangan "
                                       "WHERE nasabah_id=") + id),
              "7500000.00|202312");
    // A segment the company did not have is inserted, its tax number
    // without points.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT CONCAT_WS('|', no_identitas_badan_usaha, nama_badan_usaha) FROM %1.slik_debitur_badan_usaha")),
              "01234567|PT MAJU JAYA");

    // The next request finds the segment stored: it is updated as staged.
    loginAs("cs1", "501");
    createCompanyRequest([&](Tfr_UpdateMasterDataNasabahBadanUsaha& d) {
        EXPECT_EQ(d.nama_badan_usaha->text(), "PT MAJU JAYA");
        press(d, "bt_save");
        return d.result();
    });
    // Two staged segments exist by now, one for each request, and only the newest may get the new
    // number. The earlier one keeps its own and would show if the wrong row were applied.
    execMain(QStringLiteral("UPDATE %1.slik_update_debitur_badan_usaha SET no_identitas_badan_usaha='01.234.999' WHERE update_id="
                            "(SELECT MAX(update_id) FROM %1.nasabah_update)"));
    verifyCompany("cs2", "502");
    // One row shows that the segment was updated and not added again. The points in 01.234.999
    // stay on this path, whereas the insert above turned 01.234.567 into 01234567.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), MAX(no_identitas_badan_usaha)) FROM %1.slik_debitur_badan_usaha")),
              "1|01.234.999")
        << answers.messageTexts().join(u'|').toStdString();
}

// Typing searches the companies' requests from the sixth character on; an
// emptied box lists them all again.
TEST_F(CorporateChangeRequests, TypingSearchesFromTheSixthCharacter)
{
    // Saved without typing anything, since the test needs no more than one listed request.
    createCompanyRequest([&](Tfr_UpdateMasterDataNasabahBadanUsaha& d) {
        press(d, "bt_save");
        return d.result();
    });
    withCompanies([&](Tfr_PerubahanDataNasabah& f) {
        ASSERT_EQ(f.MyQNasabah.rowCount(), 1);
        // Five characters that match nothing: the row staying in the list shows that no search has
        // run yet. The sixth one below empties it.
        f.Edit1->setText(QStringLiteral("XYZXY"));
        EXPECT_EQ(f.MyQNasabah.rowCount(), 1);
        f.Edit1->setText(QStringLiteral("XYZXYZ"));
        EXPECT_EQ(f.MyQNasabah.rowCount(), 0);
        f.Edit1->setText(QString());
        EXPECT_EQ(f.MyQNasabah.rowCount(), 1);
    });
}

// The maker never applies his own company's request; a forced failure
// leaves the company and the request as they were.
TEST_F(CorporateChangeRequests, TheMakerIsRefusedAndAFailedApplyChangesNothing)
{
    // One request serves both halves: refusing the maker must leave it open for cs2 to try
    // afterwards.
    createCompanyRequest([&](Tfr_UpdateMasterDataNasabahBadanUsaha& d) {
        type(d, "nama_badan_usaha", QStringLiteral("PT MAJU JAYA"));
        press(d, "bt_save");
        return d.result();
    });
    ASSERT_EQ(count("nasabah_update"), "1") << answers.messageTexts().join(u'|').toStdString();
    loginAs("cs1", "501");
    withCompanies([&](Tfr_PerubahanDataNasabah& f) { press(f, "bt_verifikasi"); }, true);
    EXPECT_EQ(answers.messageTexts(),
              QStringList{"Maaf, Data Nasabah tidak dapat diverifikasi oleh user yang menginput atau mengubah data tersebut...!"});
    answers.clear();
    // The trigger has the same name as in the persons' tests although it sits on another table, so
    // the fixture's drop finds it here too.
    execMain(QStringLiteral("CREATE TRIGGER %1.tr_test_image BEFORE INSERT ON %1.nasabah_laporan_keuangan FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'laporan ditolak'"));
    // The trigger fires on inserts only. With the stored statement gone, the apply has to insert
    // one and so meets it.
    execMain(QStringLiteral("DELETE FROM %1.nasabah_laporan_keuangan"));
    verifyCompany("cs2", "502");
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("laporan ditolak"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(staged(QStringLiteral("verifikasi"), "nasabah_update"), "0");
    EXPECT_EQ(valueMain(QStringLiteral("SELECT nama_nasabah FROM %1.nasabah WHERE nasabah_id=") + QuotedStr(company_)), "PT MAJU BERSAMA");
    // The officer and the missing segment below show that the other parts of the apply were undone
    // or not reached.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah_pengurus_pemilik")), "1");
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.slik_debitur_badan_usaha")), "0");
}

// ---------------------------------------------------------------- photo requests

namespace {

// Produces JPEG bytes in memory for the picture columns, which the photo dialog must be able to
// decode.
QByteArray jpegOf(QSize size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Writes a JPEG to disk for the file dialog's answer. The name is joined to the directory as it
// stands, and a second call with the same name overwrites the first file.
QString pictureFile(const QString& name, QSize size)
{
    const QString path = ztest::testDb().appDir + name;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(path, "JPEG");
    return path;
}

}  // namespace

// Covers requests that change a customer's pictures and nothing else. They start from the customer
// browser instead of the menu, yet share the request tables with the data changes, so the tests
// also check that neither kind shows up in the other's list. One-time codes are off unless a test
// turns them on; approveCode then plays the authoriser.
class PhotoRequests : public ChangeRequests {
protected:
    static void SetUpTestSuite()
    {
        ChangeRequests::SetUpTestSuite();
        for (const char* right : {"fr_UpdateKTPdanKCTTNasabah", "fr_VerifikasiUpdateKTPdanKCTTNasabah"})
            for (const char* who : {"cs1", "cs2"})
                exec(QStringLiteral("REPLACE INTO %1.trust VALUES (%2, %3)")
                         .arg(DbName, QuotedStr(QString::fromLatin1(who)), QuotedStr(QString::fromLatin1(right))));
        // The supervisor who allows a one-time code.
        exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, "
                            "flg_block, tgl_expired) VALUES ('spvcs', '503', 'SUPERVISOR CS', %2, '0', '3', 'OPERASIONAL', '001', "
                            "'N', DATE_ADD(CURDATE(), INTERVAL 1 YEAR))")
                 .arg(DbName, QuotedStr(Md5Hex(QStringLiteral("pw-spvcs")))));
        // Clears what the supervisor held before, which leaves him exactly one kind of
        // authorisation, the one for codes.
        exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user`='spvcs'").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvcs', 'VERIFIKASI_OTP')").arg(DbName));
    }

    void SetUp() override
    {
        ChangeRequests::SetUp();
        // Two real JPEGs, one wide and one tall, so that a mix-up of card and signature shows in
        // the size. The first argument puts %1 back, leaving the schema name for execMain to fill.
        execMain(QStringLiteral("UPDATE %1.nasabah_image SET scan_ktp=0x%2, scan_tanda_tangan=0x%3")
                     .arg(QStringLiteral("%1"), QString::fromLatin1(jpegOf(QSize(60, 40), Qt::red).toHex()),
                          QString::fromLatin1(jpegOf(QSize(40, 60), Qt::blue).toHex())));
        // The number a one-time code is sent to; the code test blanks it to see the save refused.
        execMain(QStringLiteral("UPDATE %1.nasabah_alamat SET ktp_telpon='081234567890'"));
        for (const char* t : {"sys_pesan", "sys_otp"})
            execMain(QStringLiteral("DELETE FROM %1.") + QString::fromLatin1(t));
        // Set for each test, as the code test switches it to YA.
        setParam(QStringLiteral("MODUL_OTP001"), QStringLiteral("TIDAK"));
    }

    // The maker's "Upload KTP dan KCTT" on the customer browser; `dialog`
    // runs on the photo dialog (its result is the dialog's).
    void upload(const std::function<int(Tfr_UpdateKTPdanKCTTNasabah&)>& dialog, bool companies = false)
    {
        withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
            if (companies)
                press(f, "bt_debitur_perorangan");
            // Queued inside the browser's steps and just before the press. The cast is checked,
            // since a refused upload opens no photo dialog.
            answers.nextModal([dialog](QDialog& d) {
                auto* photo = qobject_cast<Tfr_UpdateKTPdanKCTTNasabah*>(&d);
                if (!photo) {
                    ADD_FAILURE() << "the photo dialog did not open";
                    return int(QDialog::Rejected);
                }
                d.show();
                return dialog(*photo);
            });
            press(f, "bt_upload_ktp_kctt");
        });
    }

    // A new identity-card picture chosen, then Simpan.
    static int newPictureAndSave(Tfr_UpdateKTPdanKCTTNasabah& d, ztest::ScriptedAnswers& answers)
    {
        // The file name is queued first because the button asks for it at once. The picture is
        // larger than the size kept in the request: 900 by 1200 becomes 450 by 600, the longer
        // side at 600.
        answers.nextFileName(pictureFile(QStringLiteral("ktp_baru.jpg"), QSize(900, 1200)));
        press(d, "bt_ganti_ktp");
        press(d, "bt_save");
        return d.result();
    }

    // The photo requests' list of the customer browser, as `user`.
    void withPhotoList(const char* user, const char* id, const std::function<void(Tfr_PerubahanDataNasabah&)>& steps)
    {
        loginAs(user, id);
        withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
            bool opened = false;
            answers.nextModal([&](QDialog& d) {
                opened = true;
                // The list has to be shown, because isVisible() is false for every child of a
                // hidden window and the check that Insert is absent would then prove nothing.
                d.show();
                steps(static_cast<Tfr_PerubahanDataNasabah&>(d));
                return int(QDialog::Rejected);
            });
            press(f, "bt_verifikasi_upload_ktp_kctt");
            EXPECT_TRUE(opened);
        });
    }

    // The checker's verification of the listed photo request, ticked or not.
    void verifyPhotos(const char* user, const char* id, bool tick = true)
    {
        withPhotoList(user, id, [&](Tfr_PerubahanDataNasabah& f) {
            ASSERT_EQ(f.MyQNasabah.rowCount(), 1);
            answers.nextModal([&](QDialog& dlg) {
                auto& d = static_cast<Tfr_UpdateKTPdanKCTTNasabah&>(dlg);
                EXPECT_TRUE(d.chek_verif->isEnabled());
                // The checker may tick the box but not choose another picture.
                EXPECT_FALSE(d.bt_ganti_ktp->isEnabled());
                d.chek_verif->setChecked(tick);
                press(d, "bt_save");
                return d.result();
            });
            press(f, "bt_verifikasi");
        });
    }

    // Decodes the staged picture so that its size can be compared. It expects a single picture
    // row; bytes that are no image give an empty size and fail the comparison.
    static QSize stagedKtpSize()
    {
        QImage image;
        image.loadFromData(QByteArray::fromHex(value(QStringLiteral("SELECT HEX(scan_ktp) FROM %1.nasabah_update_image").arg(DbName)).toLatin1()));
        return image.size();
    }

    // An authoriser's approval of the code at this workstation.
    void approveCode()
    {
        // Queues two answers for nested dialogs: pressing bt_otorisasi in the first opens the
        // second, and bt_close is reached once that has ended. Any further answer a test needs,
        // such as the one for the code dialog, has to be queued after this call.
        answers.nextModal([](QDialog& d) {
            d.show();
            auto& f = static_cast<AuthorisationRequestForm&>(d);
            // The supervisor has to be among those offered, which rests on the authorisation row
            // written in SetUpTestSuite.
            const int i = f.cb_otorisator->findText(QStringLiteral("spvcs"));
            EXPECT_GE(i, 0);
            f.cb_otorisator->setCurrentIndex(i);
            f.alasan->setPlainText(QStringLiteral("nasabah hadir"));
            press(d, "bt_otorisasi");
            press(d, "bt_close");
            return d.result();
        });
        answers.nextModal([this](QDialog& d) {
            // The password is queued as text before the press that asks for it.
            answers.nextText(QStringLiteral("pw-spvcs"));
            press(d, "bt_save");
            return d.result();
        });
    }
};

// Follows one photo request from staging to apply and checks along the way which lists show it and
// who may verify it.
TEST_F(PhotoRequests, TheMakerStagesNewPicturesAndTheCheckerAppliesOnlyThem)
{
    // Kept to show that the signature passes through staging and apply byte for byte when only the
    // card is replaced.
    const QString oldTtd = value(QStringLiteral("SELECT HEX(scan_tanda_tangan) FROM %1.nasabah_image").arg(DbName));
    upload([&](Tfr_UpdateKTPdanKCTTNasabah& d) {
        // The customer as stored, read only; only the pictures can change.
        EXPECT_EQ(d.nm_nasabah->text(), "BUDI SANTOSO");
        EXPECT_TRUE(d.nm_nasabah->isReadOnly());
        EXPECT_FALSE(d.cb_agama->isEnabled());
        EXPECT_TRUE(d.bt_ganti_ktp->isEnabled());
        EXPECT_FALSE(d.chek_verif->isEnabled());
        EXPECT_EQ(d.scan_ktp->picture().size(), QSize(60, 40));
        EXPECT_EQ(d.MyQTempAnak.rowCount(), 1);
        return newPictureAndSave(d, answers);
    });
    ASSERT_EQ(count("nasabah_update"), "1") << answers.messageTexts().join(u'|').toStdString();
    // Compared with the program's own constant, so that a new wording needs no change here.
    EXPECT_EQ(request(QStringLiteral("keterangan")), custrules::kPhotoRequestNote);
    EXPECT_EQ(request(QStringLiteral("verifikasi")), "0");
    EXPECT_EQ(request(QStringLiteral("user_id")), "501");
    EXPECT_EQ(request(QStringLiteral("no_id")), "3273010503900001");
    // A photo request copies neither address nor children. Applied like a data change it would
    // blank the customer's, which the checks after the verification look for.
    EXPECT_EQ(count("nasabah_update_alamat"), "0");
    EXPECT_EQ(count("nasabah_update_anak"), "0");
    // Stored at the longer side 600 pixels; the signature stays the customer's.
    EXPECT_EQ(stagedKtpSize(), QSize(450, 600));
    EXPECT_EQ(value(QStringLiteral("SELECT HEX(scan_tanda_tangan) FROM %1.nasabah_update_image").arg(DbName)), oldTtd);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'").arg(DbName)), "0");

    // Each kind of request is listed and applied in its own list only.
    withChanges([&](Tfr_PerubahanDataNasabah& f) { EXPECT_EQ(f.MyQNasabah.rowCount(), 0); }, true);

    // Its maker never verifies it.
    answers.clear();
    withPhotoList("cs1", "501", [&](Tfr_PerubahanDataNasabah& f) {
        EXPECT_EQ(f.windowTitle(), "Verifikasi Perubahan Data KTP dan KCTT");
        EXPECT_FALSE(f.bt_insert->isVisible());
        press(f, "bt_verifikasi");
    });
    EXPECT_EQ(answers.messageTexts(),
              QStringList{"Maaf, Data Nasabah tidak dapat diverifikasi oleh user yang menginput atau mengubah data tersebut...!"});

    // The box left clear writes nothing.
    answers.clear();
    verifyPhotos("cs2", "502", false);
    EXPECT_EQ(request(QStringLiteral("verifikasi")), "0");

    // Taken before the apply so that the customer's new picture can be compared with exactly what
    // was staged.
    const QString staged = value(QStringLiteral("SELECT HEX(scan_ktp) FROM %1.nasabah_update_image").arg(DbName));
    verifyPhotos("cs2", "502");
    EXPECT_EQ(request(QStringLiteral("verifikasi")), "1") << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT verifikasi FROM %1.nasabah_update_image").arg(DbName)), "1");
    EXPECT_EQ(value(QStringLiteral("SELECT HEX(scan_ktp) FROM %1.nasabah_image").arg(DbName)), staged);
    EXPECT_EQ(value(QStringLiteral("SELECT HEX(scan_tanda_tangan) FROM %1.nasabah_image").arg(DbName)), oldTtd);
    // The customer's data stay: no blanked name, address or children.
    EXPECT_EQ(customer(QStringLiteral("nama_nasabah")), "BUDI SANTOSO");
    EXPECT_EQ(customer(QStringLiteral("tempat_bekerja")), "LAMA");
    EXPECT_EQ(value(QStringLiteral("SELECT ktp_alamat FROM %1.nasabah_alamat").arg(DbName)), "JL. LAMA");
    EXPECT_EQ(count("nasabah_anak"), "1");
    EXPECT_EQ(count("nasabah_history"), "0");

    // A data change request is not in the photo list.
    loginAs("cs1", "501");
    // A new request is possible because the photo request is verified by now; an open one would
    // have refused it.
    withChanges([&](Tfr_PerubahanDataNasabah& f) {
        create(f, [&](Tfr_UpdateMasterDataNasabah& d) { return saveAs(d, QStringLiteral("BUDI BARU")); });
    });
    ASSERT_EQ(count("nasabah_update"), "2") << answers.messageTexts().join(u'|').toStdString();
    withPhotoList("cs2", "502", [&](Tfr_PerubahanDataNasabah& f) { EXPECT_EQ(f.MyQNasabah.rowCount(), 0); });
}

// Four ways an upload ends without a new request: cancelled, no signature picture, a company, and
// a customer who already has an open request.
TEST_F(PhotoRequests, RefusedAndAbandonedUploads)
{
    // Cancelled: nothing stays.
    upload([](Tfr_UpdateKTPdanKCTTNasabah&) { return int(QDialog::Rejected); });
    for (const char* t : {"nasabah_update", "nasabah_update_image"})
        EXPECT_EQ(count(t), "0") << t;
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'").arg(DbName)), "0");

    // Without a signature picture Simpan stops.
    execMain(QStringLiteral("UPDATE %1.nasabah_image SET scan_tanda_tangan=NULL"));
    upload([&](Tfr_UpdateKTPdanKCTTNasabah& d) {
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 0);
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(answers.messageTexts().value(0), "Gambar TTD Masih Kosong, silakan pilih gambar...!");
    EXPECT_EQ(count("nasabah_update"), "0");

    // The companies' list, and a customer with an open request of any kind.
    answers.clear();
    // The first press switches the browser to companies. No dialog answers are queued, since both
    // photo buttons must stop at their message.
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        press(f, "bt_debitur_perorangan");
        press(f, "bt_upload_ktp_kctt");
        press(f, "bt_verifikasi_upload_ktp_kctt");
    });
    EXPECT_EQ(answers.messageTexts(), (QStringList{"Maaf, KTP dan KCTT Hanya untuk nasabah individu...!",
                                                   "Maaf, KTP dan KCTT Hanya untuk nasabah individu...!"}));
    answers.clear();
    execMain(QStringLiteral("INSERT INTO %1.nasabah_update (update_id, nasabah_id, verifikasi) VALUES (9000, '.000001', 0)"));
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) { press(f, "bt_upload_ktp_kctt"); });
    // The customer himself is verified here; it is the open request that brings this message.
    EXPECT_EQ(answers.messageTexts(), QStringList{"Nasabah ID tersebut belum di verifikasi...!"});
    EXPECT_EQ(count("nasabah_update"), "1");
}

// Presses save four times on the one open dialog, each time getting a step further: approval
// declined, no phone number, then a wrong and a right code within the last two stages. This fixes
// the order of the checks.
TEST_F(PhotoRequests, WithOneTimeCodesTheCustomerConfirmsAndTheCheckerIsAskedNoCode)
{
    setParam(QStringLiteral("MODUL_OTP001"), QStringLiteral("YA"));
    upload([&](Tfr_UpdateKTPdanKCTTNasabah& d) {
        answers.nextFileName(pictureFile(QStringLiteral("ktp_baru.jpg"), QSize(700, 900)));
        press(d, "bt_ganti_ktp");
        // No approval: the dialog stays open, nothing is sent.
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });
        press(d, "bt_save");
        EXPECT_NE(d.Tag(), 2);
        EXPECT_EQ(count("sys_pesan"), "0");
        // No phone number.
        execMain(QStringLiteral("UPDATE %1.nasabah_alamat SET ktp_telpon=''"));
        // The approval is given before the missing number is noticed, so both of its dialogs need
        // their answers in this round as well.
        approveCode();
        press(d, "bt_save");
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("No. Handphone Kosong...!!!")));
        EXPECT_NE(d.Tag(), 2);
        // A wrong code, then the right one.
        execMain(QStringLiteral("UPDATE %1.nasabah_alamat SET ktp_telpon='081234567890'"));
        // Every attempt needs a new approval; the one given in the round before is not carried
        // over.
        approveCode();
        answers.nextModal([&](QDialog& c) {
            c.show();
            auto& otp = static_cast<Tfr_KodeOTP&>(c);
            EXPECT_TRUE(otp.label_ket->text().startsWith(QStringLiteral("Verifikasi KTP dan KCTT \r\n a/n BUDI SANTOSO")));
            // The code is read from the stored message under the number the code dialog shows, as
            // the customer would read it on the phone.
            const QString sms = value(QStringLiteral("SELECT pesan FROM %1.sys_pesan WHERE id=%2").arg(DbName, otp.id_otp->text()));
            const QString code = sms.mid(QStringLiteral("Kode OTP Anda adalah ").size(), 6);
            // One more than the real code, kept to six digits: 000041 gives 000042, and 999999
            // wraps round to 000000. The result therefore differs from the right code in every
            // case.
            otp.kode_otp->setText(QStringLiteral("%1").arg((code.toInt() + 1) % 1000000, 6, 10, QLatin1Char('0')));
            press(c, "bt_MasukanOTP");
            // After the wrong code the dialog has not been completed, so the right one can be
            // entered in the same dialog.
            EXPECT_EQ(otp.Tag(), 0);
            otp.kode_otp->setText(code);
            press(c, "bt_MasukanOTP");
            return c.result();
        });
        press(d, "bt_save");
        EXPECT_EQ(d.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
        return d.result();
    });
    EXPECT_EQ(value(QStringLiteral("SELECT subject FROM %1.sys_pesan").arg(DbName)), "Verifikasi KTP dan KCTT a/n : BUDI SANTOSO");
    // The middle value counts the one wrong entry and the last marks the code as used.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(tujuan, '|', jml_salah, '|', terpakai) FROM %1.sys_otp").arg(DbName)), "2|1|1");
    EXPECT_EQ(stagedKtpSize(), QSize(469, 600));
    // The checker's verification asks for no code (an unexpected dialog
    // would find no answer).
    verifyPhotos("cs2", "502");
    EXPECT_EQ(request(QStringLiteral("verifikasi")), "1") << answers.messageTexts().join(u'|').toStdString();
    // Still the single message from the maker's save: neither the refused attempts nor the
    // checker's verification sent one.
    EXPECT_EQ(count("sys_pesan"), "1");
}

