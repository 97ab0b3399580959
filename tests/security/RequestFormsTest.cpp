// Goal: the request forms carry a request from the teller to the chosen
// authoriser and back: Send writes one open row (its id never shared with
// another workstation), the poll reads the answer the authoriser's
// workstation wrote (approved, rejected with a reason, no response), Batal
// withdraws an open request but never an answered one, closing while
// waiting asks first, approval at the teller's workstation needs the chosen
// authoriser's own password, and nobody but an administrator or IT member
// may choose himself. Method: the forms opened as their callers open them
// (create, set the request variables, show modally), driven through their
// buttons; a second connection plays the authoriser's workstation.
#include "core/Messages.h"
#include "core/SettingEmail.h"
#include "security/AuthorisationRequest.h"
#include "security/Otorisasi.h"
#include "security/OtorisasiBatalTransaksi.h"
#include "security/OtorisasiCetak.h"
#include "security/OtorisasiFinger.h"
#include "security/SecurityMenu.h"
#include "core/MenuCommands.h"
#include "core/DateUtils.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"
#include "tests/support/FormPostServer.h"

#include <QSet>
#include <QTableWidget>
#include <thread>

namespace {

using sectest::click;
using sectest::requestColumn;

// Several tests compare the whole list of shown messages with this text, so the line break and the
// punctuation have to match the form's warning exactly. A second message box during the same run
// would make those comparisons fail too.
const QString kLimitWarning = QStringLiteral("Maaf, Transaksi tidak dapat dilanjutkan..!\n"
                                             "penerimaan/pengeluaran melebihi wewenang otoritas user !");

// The forms take their request from global variables and give their results back through them, so
// a test creates the form, sets the variables, queues a lambda that plays the user, and then calls
// ExecModal. The lambda runs inside ExecModal, which is why most checks stand in the lambda and
// those on what the caller sees come after it.
class RequestForms : public ::testing::Test {
protected:
    // The bank is loaded once for a suite, not before each test, so a test that changes rows which
    // others read has to put them back itself. PrintRequests inherits this function and, being a
    // suite of its own, loads the bank once more.
    static void SetUpTestSuite() { sectest::loadBank(); }
    void SetUp() override
    {
        db = &ztest::testDb();
        sectest::loginAs("teller", "002", "001");
    }
    // The login and the request variables are global and would otherwise reach the next test.
    // After this call the session is the administrator's, which the e-mail settings test uses in
    // mid-test.
    void TearDown() override { sectest::restoreSession(); }

    // The authoriser's workstation writes into the row.
    void answerFromOtherWorkstation(const QString& id, const QString& state, const QString& reason = QString())
    {
        // The write goes through a second connection, so the form under test learns of it only by
        // polling the row. A failed ASSERT_TRUE leaves just this helper; the calling test runs on
        // and fails at its next check of the form's state.
        zdb::SqlConnection& other = db->other();
        ASSERT_TRUE(other.run(QStringLiteral("UPDATE %1.flg_otorisasi SET otorisasi=%2, keterangan=%3 WHERE id=%4")
                                  .arg(DbName, other.quote(state), other.quote(reason), other.quote(id))));
    }
    // Works for the three forms that are driven here, since they share the base class. findText
    // gives -1 for a name that is not in the list; the assertion then returns before
    // setCurrentIndex(-1) could silently clear the selection.
    static void choose(AuthorisationRequestForm& f, const char* user)
    {
        const int i = f.cb_otorisator->findText(QString::fromLatin1(user));
        ASSERT_GE(i, 0) << user;
        f.cb_otorisator->setCurrentIndex(i);
    }
    static void setWithdrawalRequest()
    {
        // The message is a list of key=value lines separated by CRLF, and the approver's dialog
        // splits it into a grid. These three lines give three rows, and row 1 holds "No. Rekening"
        // beside "0101000123". The amount also decides who is listed: at 6,000,000 an authoriser
        // with a limit of 5,000,000 is left out.
        OtorisasiModul = QStringLiteral("TRANSAKSI_TAB");
        OtorisasiPesan = QStringLiteral("Transaksi=Penarikan Tunai\r\nNo. Rekening=0101000123\r\nJumlah=6,000,000");
        OtorisasiSubject = QStringLiteral("Penarikan Tunai a/n:BUDI");
        OtorisasiTob = QStringLiteral("T");
        OtorisasiNominal = Amount::fromInt(6000000);
    }
    int requestCount() const
    {
        // Counts the whole table, including requests left by earlier tests, so callers take the
        // count before an action and compare the difference, not an absolute number.
        return db->value(QStringLiteral("SELECT COUNT(*) FROM %1.flg_otorisasi").arg(DbName)).toInt();
    }

    // Points at the shared test database and does not own it. GoogleTest builds a new fixture
    // object for each test, so SetUp has to set the pointer every time, and the scripted answers
    // start afresh.
    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
};

TEST_F(RequestForms, SentRequestApprovedAtTheAuthorisersWorkstation)
{
    Tfr_Otorisasi f;
    // The constructor publishes the form in the global pointer. The fingerprint test at the end
    // checks the other side of this for the print form, whose pointer is null again once the menu
    // command has finished.
    EXPECT_EQ(fr_Otorisasi, &f);
    setWithdrawalRequest();
    // Only queued here; the lambda runs when ExecModal opens the form further down. It captures
    // the form by reference, so the form has to outlive that call. It must also show the dialog
    // itself before it checks or clicks anything.
    answers.nextModal([&](QDialog& d) {
        d.show();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Form Permintaan Otorisasi"));
        // spv2's limit of 5,000,000 does not cover 6,000,000.
        EXPECT_EQ(f.cb_otorisator->count(), 3);
        // Nothing is preselected, so the user has to name an authoriser before sending. Selecting
        // one fills the limits panel, which the next checks read: both of spv1's limits,
        // 10,000,000 and 8,000,000, cover the 6,000,000 asked for.
        EXPECT_EQ(f.cb_otorisator->currentIndex(), -1);
        choose(f, "spv1");
        EXPECT_EQ(f.limits->max_pengeluaran->text(), QStringLiteral("10,000,000.00"));
        EXPECT_EQ(f.limits->max_pengeluaran_ob->text(), QStringLiteral("8,000,000.00"));
        EXPECT_EQ(f.limits->no_ip_address->text(), QStringLiteral("10.1.1.201"));
        click(d, "bt_save");
        // Tag is the form's state and its result: 0 is idle, 1 is waiting for an answer, 2 is
        // approved. The print form adds 3 for a rejection that ends the request. Callers read it
        // after ExecModal to decide whether to go on.
        EXPECT_EQ(f.Tag(), 1);
        EXPECT_EQ(f.status->text(), QStringLiteral("Menunggu Otorisasi..."));
        EXPECT_FALSE(f.cb_otorisator->isEnabled());
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_TRUE(f.Timer1->isActive());
        // The interval is in milliseconds, so the row is polled every five seconds. The tests call
        // Timer1Timer directly and do not have to wait for it.
        EXPECT_EQ(f.Timer1->interval(), 5000);

        // Copied because the global holds the id of the latest request and changes with the next
        // send. The copy also lets the hide-and-show step below prove that the id stayed the same.
        const QString id = OtorisasiId;
        EXPECT_EQ(requestColumn(id, "user_id"), QStringLiteral("201"));
        EXPECT_EQ(requestColumn(id, "modul"), QStringLiteral("TRANSAKSI_TAB"));
        EXPECT_EQ(requestColumn(id, "otorisasi"), QStringLiteral("0"));
        EXPECT_EQ(requestColumn(id, "pesan"), OtorisasiPesan);
        EXPECT_EQ(requestColumn(id, "subject"), OtorisasiSubject);
        // The date comes from the system date the program works with, not from the computer's
        // clock. The time of day cannot be foretold, so it is only checked for being filled.
        EXPECT_EQ(requestColumn(id, "tgl"), SystemDate.toString(Qt::ISODate));
        EXPECT_FALSE(requestColumn(id, "jam").isEmpty());

        f.Timer1Timer();  // no answer yet: the poll goes on
        EXPECT_EQ(f.Tag(), 1);
        EXPECT_TRUE(f.Timer1->isActive());
        // Hidden and shown again while waiting (minimised and restored): the
        // request is still the one polled.
        d.hide();
        d.show();
        EXPECT_EQ(OtorisasiId, id);
        EXPECT_FALSE(f.cb_otorisator->isEnabled());

        // The state column holds "0" for an open request, "1" for approved, "2" for rejected and
        // "9" for no response, as the checks in this suite show. The form notices the change at
        // its next poll, not when the row is written.
        answerFromOtherWorkstation(id, RequestApproved);
        f.Timer1Timer();
        EXPECT_EQ(f.Tag(), 2);
        EXPECT_EQ(f.status->text(), QStringLiteral("Otorisasi DISETUJUI..."));
        EXPECT_EQ(f.bt_close->text(), QStringLiteral("Lanjut"));
        EXPECT_FALSE(f.Timer1->isActive());
        click(d, "bt_close");
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    ExecModal(f);
    EXPECT_EQ(f.Tag(), 2);
    EXPECT_EQ(OtorisasiUserId, QStringLiteral("201"));
    // An approval from the other workstation leaves the login name here, while one given at the
    // teller's workstation leaves the full name, "SUPERVISOR SATU". Code that shows or stores this
    // value has to expect both; the user id is the same either way.
    EXPECT_EQ(OtorisasiUserName, QStringLiteral("spv1"));
    EXPECT_EQ(answers.messageTexts(), QStringList{kLimitWarning});
}

// The size a form had when its window was created (the first time its
// native window id was set).
class SizeAtCreation : public QObject {
public:
    // A default QSize is invalid, with width and height of -1, and that marks "not recorded yet".
    // If the window were never created after the filter was installed, the size would stay at -1
    // and the comparisons with the layout's minimum would fail.
    QSize size;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // The validity test keeps the first size and ignores later changes of the window id.
        // Returning false at the end lets the form still receive each event, so watching it does
        // not alter its behaviour.
        if (e->type() == QEvent::WinIdChange && !size.isValid())
            size = static_cast<QWidget*>(watched)->size();
        return false;
    }
};

// The request forms show their warning while they are being shown; the
// window must already be created at its layout's size then, or the window
// system's report of the creation shrinks it to 100x30 pixels (seen without
// a window manager).
TEST_F(RequestForms, FormsAreCreatedAtTheirLayoutsSize)
{
    // Declared before the forms so that it outlives them. Each form is a child of this dialog but
    // is deleted by its unique_ptr at the end of its turn; Qt then takes it off the parent's list,
    // so it is not deleted twice.
    QDialog owner;
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> forms[] = {
        {"fr_Otorisasi", [&] { return std::make_unique<Tfr_Otorisasi>(&owner); }},
        {"fr_OtorisasiCetak", [&] { return std::make_unique<Tfr_OtorisasiCetak>(&owner); }},
        {"fr_OtorisasiBatalTransaksi", [&] { return std::make_unique<Tfr_OtorisasiBatalTransaksi>(&owner); }},
        {"fr_OtorisasiFinger", [&] { return std::make_unique<Tfr_OtorisasiFinger>(&owner); }},
    };
    for (const auto& [name, make] : forms) {
        setWithdrawalRequest();
        const std::unique_ptr<QDialog> form = make();
        SizeAtCreation created;
        // Has to be in place before ExecModal, because showing the form is what creates the native
        // window. The filter object dies before the form does, and Qt drops a destroyed filter by
        // itself.
        form->installEventFilter(&created);
        // Forgets the warnings of the form before, so that the check for a shown warning speaks of
        // the current form alone.
        answers.clear();
        QSize shown;
        answers.nextModal([&](QDialog& d) {
            d.show();
            shown = d.size();
            return int(QDialog::Rejected);
        });
        ExecModal(*form);
        EXPECT_FALSE(answers.messageTexts().isEmpty()) << name;  // its warning was shown
        EXPECT_GE(created.size.width(), form->minimumSizeHint().width()) << name;
        EXPECT_GE(created.size.height(), form->minimumSizeHint().height()) << name;
        // Equality shows that the size at creation survived the showing and the warning box. The
        // minimum checks above would miss a window that was created large enough and shrunk
        // afterwards.
        EXPECT_TRUE(shown == created.size) << name;
    }
}

TEST_F(RequestForms, RejectionShowsTheReasonAndANewSendTakesANewId)
{
    Tfr_Otorisasi f;
    setWithdrawalRequest();
    answers.nextModal([&](QDialog& d) {
        d.show();
        EXPECT_FALSE(f.alasan->isVisible());
        choose(f, "dirut");
        click(d, "bt_save");
        // Kept as a copy because the second send overwrites the global id, and the rejected row is
        // looked up again after that.
        const QString first = OtorisasiId;
        answerFromOtherWorkstation(first, RequestRejected, QStringLiteral("Saldo tidak cukup"));
        f.Timer1Timer();
        EXPECT_EQ(f.Tag(), 0);
        EXPECT_EQ(f.status->text(), QStringLiteral("Otorisasi DITOLAK..."));
        EXPECT_TRUE(f.alasan->isVisible());
        // The memo is empty at first, so the rejection block starts with a single newline. In the
        // cancellation form, where the memo already holds a reason, the same block follows an
        // empty line.
        EXPECT_EQ(f.alasan->toPlainText(), QStringLiteral("\n----- Ditolak dengan alasan -----\nSaldo tidak cukup"));
        EXPECT_TRUE(f.bt_save->isEnabled());
        EXPECT_TRUE(f.bt_otorisasi->isEnabled());
        EXPECT_FALSE(f.cb_otorisator->isEnabled());  // the same authoriser is asked again

        click(d, "bt_save");
        EXPECT_EQ(f.Tag(), 1);
        // A second send writes a new row and leaves the rejected one with state "2", so the table
        // keeps the record of the refusal.
        EXPECT_NE(OtorisasiId, first);
        EXPECT_EQ(requestColumn(first, "otorisasi"), QStringLiteral("2"));
        EXPECT_EQ(requestColumn(OtorisasiId, "otorisasi"), QStringLiteral("0"));
        // The form is waiting again, and rejecting the dialog in that state raises the
        // confirmation question. The answer must be queued first, because the question opens
        // inside the call to reject.
        answers.nextQuestion(true);
        d.reject();
        return d.result();
    });
    ExecModal(f);
    EXPECT_NE(f.Tag(), 2);
}

TEST_F(RequestForms, BatalWithdrawsAnOpenRequestButNeverAnAnsweredOne)
{
    Tfr_Otorisasi f;
    setWithdrawalRequest();
    answers.nextModal([&](QDialog& d) {
        d.show();
        choose(f, "spv1");
        click(d, "bt_save");
        const QString id = OtorisasiId;
        click(d, "bt_close");  // withdraw
        EXPECT_EQ(f.Tag(), 0);
        // requestColumn gives an empty text when no row has that id, so this proves the withdrawal
        // deleted the row and did not just mark it.
        EXPECT_TRUE(requestColumn(id, "id").isEmpty());
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_TRUE(f.status->text().isEmpty());
        EXPECT_TRUE(f.cb_otorisator->isEnabled());
        EXPECT_TRUE(d.isVisible());

        // The answer arrives at the moment of the withdrawal: it survives.
        click(d, "bt_save");
        // The approval is written after the last poll, so the form still believes it is waiting
        // when Batal is pressed. The withdrawal must therefore depend on the state in the row, not
        // on the form's own Tag; otherwise it would delete an answer that has already been given.
        const QString answered = OtorisasiId;
        answerFromOtherWorkstation(answered, RequestApproved);
        click(d, "bt_close");
        EXPECT_EQ(requestColumn(answered, "otorisasi"), QStringLiteral("1"));

        // Closing the window while waiting asks; No keeps waiting.
        click(d, "bt_save");
        const QString waiting = OtorisasiId;
        // Close and Escape take the same path through the question. With No the dialog stays, Tag
        // remains 1 and the row stays open; with Yes the row is withdrawn and the dialog goes.
        answers.nextQuestion(false);
        d.close();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(f.Tag(), 1);
        EXPECT_EQ(requestColumn(waiting, "otorisasi"), QStringLiteral("0"));
        answers.nextQuestion(true);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(requestColumn(waiting, "id").isEmpty());
        return d.result();
    });
    ExecModal(f);
    EXPECT_NE(f.Tag(), 2);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Yakin membatalkan Permintaan Otorisasi ?")));
    // Two questions, one for the close and one for Escape. The Batal button was pressed twice
    // while waiting and asked nothing.
    EXPECT_EQ(answers.questionsAsked(), 2);
}

TEST_F(RequestForms, BatalWhenIdleClosesWithTagZero)
{
    Tfr_Otorisasi f;
    setWithdrawalRequest();
    answers.nextModal([&](QDialog& d) {
        d.show();
        // The button has three meanings by state: while waiting it withdraws the request and keeps
        // the dialog open, after an approval it reads "Lanjut" and closes, and when idle, as here,
        // it closes at once without a question and leaves Tag at 0.
        click(d, "bt_close");
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    ExecModal(f);
    EXPECT_EQ(f.Tag(), 0);
    EXPECT_EQ(answers.questionsAsked(), 0);
}

TEST_F(RequestForms, NoResponseEndsTheWaitOnlyOnFormsThatKnowIt)
{
    Tfr_Otorisasi f;
    setWithdrawalRequest();
    answers.nextModal([&](QDialog& d) {
        d.show();
        choose(f, "spv1");
        click(d, "bt_save");
        answerFromOtherWorkstation(OtorisasiId, RequestNoResponse);
        f.Timer1Timer();
        EXPECT_EQ(f.Tag(), 0);
        EXPECT_EQ(f.status->text(), QStringLiteral("USER NOT RESPONDING..."));
        EXPECT_TRUE(f.alasan->toPlainText().endsWith(QStringLiteral("User tidak menanggapi, silahkan dicoba kembali...")));
        EXPECT_TRUE(f.bt_save->isEnabled());
        return d.result();
    });
    ExecModal(f);

    Tfr_OtorisasiBatalTransaksi b;
    // The cancellation form reads and writes its own set of variables, separate from those of the
    // form above. Setting the wrong set would leave this form with whatever an earlier request had
    // put there.
    BatalModul = QStringLiteral("BATAL_TRANSAKSI_TAB");
    BatalPesan = QStringLiteral("Transaksi=Pembatalan Setoran");
    answers.nextModal([&](QDialog& d) {
        d.show();
        choose(b, "spv2");
        b.alasan->setPlainText(QStringLiteral("salah rekening"));
        click(d, "bt_save");
        answerFromOtherWorkstation(BatalId, RequestNoResponse);
        b.Timer1Timer();
        // State "9" is no answer to this form, so it goes on polling, while the form above
        // returned to idle on the same value. Batal then finds a row that is no longer open and
        // leaves it in the table.
        EXPECT_EQ(b.Tag(), 1);  // still waiting
        EXPECT_TRUE(b.Timer1->isActive());
        click(d, "bt_close");
        EXPECT_EQ(requestColumn(BatalId, "otorisasi"), QStringLiteral("9"));  // answered rows stay
        return d.result();
    });
    ExecModal(b);
}

TEST_F(RequestForms, ApprovalHereNeedsTheChosenAuthorisersPassword)
{
    Tfr_Otorisasi f;
    setWithdrawalRequest();
    // The row is written after the password has been accepted. A wrong password therefore leaves
    // the count unchanged and the form idle, and the second attempt adds exactly one row, already
    // in state "1".
    const int before = requestCount();
    // 1: the form; 2: the approver's dialog with the teller's own password;
    // 3: the dialog again with the authoriser's.
    answers.nextModal([&](QDialog& d) {
        d.show();
        choose(f, "spv1");
        click(d, "bt_otorisasi");
        EXPECT_EQ(f.Tag(), 0);
        EXPECT_TRUE(f.status->text().isEmpty());
        EXPECT_TRUE(f.bt_save->isEnabled() && f.bt_otorisasi->isEnabled() && f.cb_otorisator->isEnabled());
        EXPECT_EQ(requestCount(), before);
        click(d, "bt_otorisasi");
        EXPECT_EQ(f.Tag(), 2);
        EXPECT_EQ(f.status->text(), QStringLiteral("Otorisasi DISETUJUI..."));
        EXPECT_EQ(f.bt_close->text(), QStringLiteral("Lanjut"));
        click(d, "bt_close");
        return d.result();
    });
    // Queued after the form's own lambda, because scripted dialogs are used in the order they
    // open: the form first, then one approver's dialog for each click on bt_otorisasi. The typed
    // text is captured by value since the parameter is gone by the time the dialog opens.
    const auto approver = [&](const char* typed) {
        answers.nextModal([&, typed](QDialog& d) {
            EXPECT_EQ(d.objectName(), QStringLiteral("fr_KonfirmasiOtorisasi"));
            // Refusing is not offered when the approval is given at the teller's workstation,
            // where the dialog can simply be left without approving.
            EXPECT_TRUE(sectest::child<QPushButton>(d, "bt_tolak")->isHidden());
            auto* grid = sectest::child<QTableWidget>(d, "lst_data_konfirmasi");
            EXPECT_EQ(grid->rowCount(), 3);
            EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("No. Rekening"));
            EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("0101000123"));
            // The text answers the password prompt that bt_save raises, so it has to be queued
            // before the click.
            answers.nextText(QString::fromLatin1(typed));
            click(d, "bt_save");
            return d.result();
        });
    };
    approver("pw-teller");
    approver("pw-spv1");
    ExecModal(f);
    EXPECT_EQ(f.Tag(), 2);
    EXPECT_EQ(requestCount(), before + 1);
    EXPECT_EQ(requestColumn(OtorisasiId, "otorisasi"), QStringLiteral("1"));
    EXPECT_EQ(requestColumn(OtorisasiId, "user_id"), QStringLiteral("201"));
    EXPECT_EQ(requestColumn(OtorisasiId, "modul"), QStringLiteral("TRANSAKSI_TAB"));
    EXPECT_EQ(OtorisasiUserId, QStringLiteral("201"));
    EXPECT_EQ(OtorisasiUserName, QStringLiteral("SUPERVISOR SATU"));
    EXPECT_EQ(answers.messageTexts(), (QStringList{kLimitWarning, QStringLiteral("Password salah !")}));
}

TEST_F(RequestForms, NobodyButAdministratorsAndITChoosesHimself)
{
    struct Case { const char* login; const char* office; bool mayChooseSelf; };
    for (const Case& c : {Case{"spv1", "001", false}, Case{"itspv", "001", true}}) {
        sectest::loginAs(c.login, c.office, "001");
        Tfr_Otorisasi f;
        setWithdrawalRequest();
        // Must follow setWithdrawalRequest, which would set the 6,000,000 again. With a default
        // amount the test turns on who is logged in, not on a withdrawal limit.
        OtorisasiNominal = Amount();
        answers.nextModal([&](QDialog& d) {
            d.show();
            choose(f, c.login);
            EXPECT_EQ(f.bt_save->isEnabled(), c.mayChooseSelf) << c.login;
            EXPECT_EQ(f.bt_otorisasi->isEnabled(), c.mayChooseSelf) << c.login;
            const int before = requestCount();
            f.bt_saveClick();  // even called directly, a refused choice sends nothing
            EXPECT_EQ(requestCount(), before + (c.mayChooseSelf ? 1 : 0)) << c.login;
            // A request was sent only in the allowed case, and withdrawing it makes the list
            // usable again for the next choice. In the refused case the form is idle, and the same
            // click would close the dialog before the rest of the checks.
            if (c.mayChooseSelf)
                click(d, "bt_close");
            choose(f, "dirut");
            EXPECT_TRUE(f.bt_save->isEnabled());
            return d.result();
        });
        ExecModal(f);
    }
    // "Y" leaves the requester out of the list altogether.
    sectest::loginAs("spv1", "001", "001");
    Tfr_Otorisasi f;
    setWithdrawalRequest();
    OtorisasiNominal = Amount();
    // Set after the form is created and before it is shown, as the callers do. Unlike the two
    // cases above, where the user's own name is listed but the buttons stay disabled, the name is
    // now missing from the list.
    OtorisasiExcludeSelf = QStringLiteral("Y");
    answers.nextModal([&](QDialog& d) {
        d.show();
        EXPECT_EQ(f.cb_otorisator->findText(QStringLiteral("spv1")), -1);
        EXPECT_GE(f.cb_otorisator->findText(QStringLiteral("dirut")), 0);
        return d.result();
    });
    ExecModal(f);
}

TEST_F(RequestForms, TwoWorkstationsAskingAtOnceGetTwoIds)
{
    // Two workstations, each on its own connection, reserve ids and insert
    // their requests as fast as they can.
    QStringList ids[2];
    // Each thread writes only the array elements with its own number, so no lock is needed. The
    // main thread reads them after both joins.
    bool inserted[2] = {true, true};
    const auto workstation = [&](int n) {
        // A Qt database connection may be used only in the thread that created it, so each thread
        // builds, uses and closes its own. The number in the name keeps the two apart in Qt's
        // registry of connections, where a repeated name would replace the earlier one.
        zdb::SqlConnection c(QStringLiteral("zt_workstation_%1").arg(n));
        c.settings().host = db->host;
        c.settings().port = db->port;
        c.settings().user = db->user;
        c.settings().password = db->password;
        c.settings().database = db->mainSchema;
        if (!c.connect()) {
            inserted[n] = false;
            return;
        }
        for (int i = 0; i < 40; ++i) {
            QString id;
            // The row callback fails when there is no row or the id is empty. The id is then still
            // empty, and it goes into the list all the same, so the last check of the test finds
            // it.
            c.run(QStringLiteral("SELECT %1.get_auto_next_id(%2, 'flg_otorisasi')").arg(DbName, c.quote(DbAcc)),
                  [&](QSqlQuery& q) { return q.next() && !(id = q.value(0).toString()).isEmpty(); });
            ids[n] << id;
            // The insert stands before the && so that it runs even after an earlier failure, and
            // the old flag is then joined in so that one failure is not forgotten. A shared id
            // would be refused here if the column is unique, and is caught by the count of
            // distinct ids in any case.
            inserted[n] = c.run(QStringLiteral("INSERT INTO %1.flg_otorisasi (id, user_id, modul, otorisasi) "
                                               "VALUES (%2, '201', 'TRANSAKSI_TAB', '0')").arg(DbName, c.quote(id)))
                && inserted[n];
        }
        c.disconnect();
    };
    std::thread a(workstation, 0);
    std::thread b(workstation, 1);
    a.join();
    b.join();
    EXPECT_TRUE(inserted[0] && inserted[1]);
    QSet<QString> distinct;
    for (const QStringList& list : ids)
        for (const QString& id : list)
            distinct.insert(id);
    // Two workstations with 40 ids each give 80. A single id handed to both would leave 79, and a
    // thread that could not connect would leave at most 40.
    EXPECT_EQ(distinct.size(), 80);
    EXPECT_FALSE(distinct.contains(QString()));
}

TEST_F(RequestForms, RequestThatCouldNotBeWrittenIsReportedAndNotAwaited)
{
    Tfr_Otorisasi f;
    setWithdrawalRequest();
    answers.nextModal([&](QDialog& d) {
        d.show();
        choose(f, "spv1");
        click(d, "bt_save");
        // The request is sent and withdrawn to learn where the numbering stands, and it leaves the
        // form idle for the failing send.
        const QString taken = OtorisasiId;
        click(d, "bt_close");
        // The server refuses the request row.
        db->exec(QStringLiteral("CREATE TRIGGER %1.zt_refuse_request BEFORE INSERT ON %1.flg_otorisasi FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'tabel penuh'").arg(DbName));
        // Drops the limit warning that was shown on opening, so that the next comparison sees just
        // the message of the failed send.
        answers.clear();
        click(d, "bt_save");
        // Removed straight after the one send it is meant for. The trigger belongs to the shared
        // table and would otherwise refuse the inserts of the following steps and tests.
        db->exec(QStringLiteral("DROP TRIGGER %1.zt_refuse_request").arg(DbName));
        EXPECT_EQ(answers.messageTexts(), QStringList{RequestNotSavedMessage});
        EXPECT_EQ(f.Tag(), 0);
        EXPECT_FALSE(f.Timer1->isActive());
        // An outside client took the next ids behind the reserving routine's
        // back: the next send goes past them and waits as usual.
        const qint64 outside = taken.toLongLong() + 5;
        // If the first id was 40, this row takes 45 and the next send must get 46 or more. The two
        // lookups below then show that the outside row kept its own user and was not overwritten.
        db->exec(QStringLiteral("INSERT INTO %1.flg_otorisasi (id, user_id, modul, otorisasi) VALUES (%2, '999', 'CUTI', '0')")
                     .arg(DbName).arg(outside));
        click(d, "bt_save");
        EXPECT_EQ(f.Tag(), 1);
        EXPECT_GT(OtorisasiId.toLongLong(), outside);
        EXPECT_EQ(requestColumn(OtorisasiId, "user_id"), QStringLiteral("201"));
        EXPECT_EQ(requestColumn(QString::number(outside), "user_id"), QStringLiteral("999"));
        click(d, "bt_close");
        return d.result();
    });
    ExecModal(f);
}

TEST_F(RequestForms, PushAndWebNoticesGoToTheConfiguredServices)
{
    if (!IsInternetConnected())
        GTEST_SKIP() << "this workstation reports no network connection, so no notice would be posted";
    ztest::FormPostServer push;
    ztest::FormPostServer web(3137);  // the web service's fixed port
    if (!web.isListening())
        GTEST_SKIP() << "port 3137 on 127.0.0.1 is taken";
    // The push parameter holds a complete URL, while the web parameter holds just a host, to which
    // the form adds its port and path. That is why the web server above has to listen on one given
    // port.
    sectest::setParam(QStringLiteral("NEW_NOTIF_OTORISASI"), push.url());
    sectest::setParam(QStringLiteral("WEB_OTORISASI"), QStringLiteral("127.0.0.1"));
    db->exec(QStringLiteral("UPDATE %1.`user` SET fcm_token='tok:spv1' WHERE `user`='spv1'").arg(DbName));
    OtorisasiAndroid = QStringLiteral("YA");

    Tfr_Otorisasi f;
    setWithdrawalRequest();
    // Contains an equals sign and an ampersand, which separate fields in a form body. They must
    // arrive encoded: "Transaksi=Tarik & Setor" becomes "Transaksi%3DTarik%20%26%20Setor". Sent as
    // it is, the text would be cut at the ampersand.
    OtorisasiPesan = QStringLiteral("Transaksi=Tarik & Setor");
    answers.nextModal([&](QDialog& d) {
        d.show();
        choose(f, "spv1");
        click(d, "bt_save");
        const QString id = OtorisasiId;
        // Guards the indexing below, since element 0 of an empty list must not be read. ASSERT
        // macros cannot be used here because they return nothing, while the lambda has to return a
        // dialog result.
        if (push.bodies.size() != 1 || web.bodies.size() != 1) {
            ADD_FAILURE() << "push " << push.bodies.size() << ", web " << web.bodies.size();
            return d.result();
        }
        EXPECT_EQ(push.bodies[0], "title=Penarikan%20Tunai%20a%2Fn%3ABUDI&body=Transaksi%3DTarik%20%26%20Setor&id_otorisasi="
                                      + id.toLatin1()
                                      + "&token=tok%3Aspv1&title=Notifikasi%20Zentara%20Online&type=otorisasi");
        EXPECT_TRUE(web.heads[0].startsWith("POST /api/o/sendNotifikasi HTTP/1.1"));
        EXPECT_EQ(web.bodies[0], "id=" + id.toLatin1()
                                     + "&subject=Penarikan%20Tunai%20a%2Fn%3ABUDI&pesan=Transaksi%3DTarik%20%26%20Setor"
                                       "&fcm_token=tok%3Aspv1");
        EXPECT_TRUE(f.lastBalloon().isEmpty());
        click(d, "bt_close");

        // A failing web service is only a tray notice: the request waits.
        web.status = 500;
        // The row is written whatever becomes of the notice, so the form waits although the
        // service answered 500. The authoriser can still answer through the row.
        click(d, "bt_save");
        EXPECT_EQ(f.lastBalloon(), QStringLiteral("Anda tidak terhubung ke internet...!"));
        EXPECT_EQ(f.Tag(), 1);
        click(d, "bt_close");
        return d.result();
    });
    ExecModal(f);
    EXPECT_TRUE(answers.messageTexts() == QStringList{kLimitWarning});  // the token is never shown
    // The token sits in the shared user table. Left in place, it would make spv1 a receiver of
    // notices in later tests as well.
    db->exec(QStringLiteral("UPDATE %1.`user` SET fcm_token='' WHERE `user`='spv1'").arg(DbName));
}

TEST_F(RequestForms, EmailSettingsAreForAdministratorsOnly)
{
    Tfr_Otorisasi teller;
    EXPECT_FALSE(teller.bt_setting_email->isEnabled());
    // Calls the handler past the disabled button, which shows that the handler checks the right
    // itself and does not rely on the button's state.
    teller.bt_setting_emailClick();
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Anda tidak berhak menggunakan menu ini !")});

    sectest::restoreSession();  // the administrator
    // A new form is needed after the change of login. The button's state is read without showing
    // the form, so it is settled during construction.
    Tfr_Otorisasi admin;
    EXPECT_TRUE(admin.bt_setting_email->isEnabled());
    // Without this flag the test would also pass if the click opened no dialog, because the checks
    // inside the lambda would simply not run.
    bool opened = false;
    answers.nextModal([&](QDialog& d) {
        opened = d.objectName() == QStringLiteral("fr_SettingEmail");
        EXPECT_EQ(static_cast<Tfr_SettingEmail&>(d).mail_password->echoMode(), QLineEdit::Password);  // never shown
        return int(QDialog::Rejected);
    });
    sectest::click(admin, "bt_setting_email");
    EXPECT_TRUE(opened);
}

// ---- cancellation request --------------------------------------------------

TEST_F(RequestForms, CancellationCarriesItsReasonBothWays)
{
    Tfr_OtorisasiBatalTransaksi f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Form Permintaan Otorisasi Pembatalan Transaksi"));
    BatalModul = QStringLiteral("BATAL_TRANSAKSI_TAB");
    BatalSubject = QStringLiteral("Pembatalan Setoran a/n:BUDI");
    BatalPesan = QStringLiteral("Transaksi=Pembatalan Setoran Tunai\r\nNo. Rekening=0101000123");
    BatalTob = QStringLiteral("O");
    answers.nextModal([&](QDialog& d) {
        d.show();
        EXPECT_EQ(f.cb_otorisator->count(), 2);  // spv1, spv2
        choose(f, "spv2");
        const int before = requestCount();
        click(d, "bt_save");  // no reason yet
        EXPECT_EQ(requestCount(), before);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Alasan Pembatalan Transaksi masih kosong !")));
        // Approval at the teller's workstation is refused for a missing reason just as sending is.
        // No approver's dialog is queued here, as none is expected to open.
        click(d, "bt_otorisasi");
        EXPECT_EQ(requestCount(), before);

        f.alasan->setPlainText(QStringLiteral("salah rekening"));
        click(d, "bt_save");
        // The reason goes into the row's message while BatalPesan keeps its text. The second send
        // below starts again from the unchanged message and so carries one reason entry, where the
        // print form would add a second.
        EXPECT_EQ(requestColumn(BatalId, "pesan"), BatalPesan + QStringLiteral("\r\nAlasan Pembatalan Transaksi=salah rekening"));
        EXPECT_EQ(requestColumn(BatalId, "modul"), QStringLiteral("BATAL_TRANSAKSI_TAB"));
        answerFromOtherWorkstation(BatalId, RequestRejected, QStringLiteral("minta slip"));
        f.Timer1Timer();
        EXPECT_EQ(f.Tag(), 0);
        EXPECT_EQ(f.alasan->toPlainText(), QStringLiteral("salah rekening\n\n----- Ditolak dengan alasan -----\nminta slip"));
        // A new send carries the whole memo as the reason.
        click(d, "bt_save");
        // The memo separates lines with a bare newline, and the row gets CRLF like the rest of the
        // message. The reason then spans several lines, of which just the first begins with the
        // key.
        EXPECT_EQ(requestColumn(BatalId, "pesan"),
                  BatalPesan + QStringLiteral("\r\nAlasan Pembatalan Transaksi=salah rekening\r\n\r\n"
                                              "----- Ditolak dengan alasan -----\r\nminta slip"));
        answerFromOtherWorkstation(BatalId, RequestApproved);
        f.Timer1Timer();
        EXPECT_EQ(f.Tag(), 2);
        click(d, "bt_close");
        return d.result();
    });
    ExecModal(f);
    EXPECT_EQ(f.Tag(), 2);
    // The caller reads the approver from the list's current row.
    EXPECT_EQ(f.MyQDaftarOtorisasi.text(QStringLiteral("user_id")), QStringLiteral("202"));
}

TEST_F(RequestForms, CancellationApprovedHereKeepsItsKeyAndReason)
{
    Tfr_OtorisasiBatalTransaksi f;
    BatalModul = QStringLiteral("BATAL_TRANSAKSI_TAB");
    BatalPesan = QStringLiteral("Transaksi=Pembatalan Setoran Tunai");
    answers.nextModal([&](QDialog& d) {
        d.show();
        choose(f, "spv1");
        f.alasan->setPlainText(QStringLiteral("dobel input"));
        click(d, "bt_otorisasi");
        click(d, "bt_close");
        return d.result();
    });
    answers.nextModal([&](QDialog& d) {
        auto* grid = sectest::child<QTableWidget>(d, "lst_data_konfirmasi");
        // The request has a single line of its own, which is row 0, so the reason that the form
        // appended for the approver is row 1.
        EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("Alasan Pembatalan Transaksi"));
        EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("dobel input"));
        answers.nextText(QStringLiteral("pw-spv1"));
        click(d, "bt_save");
        return d.result();
    });
    ExecModal(f);
    EXPECT_EQ(f.Tag(), 2);
    EXPECT_EQ(requestColumn(BatalId, "modul"), QStringLiteral("BATAL_TRANSAKSI_TAB"));
    EXPECT_EQ(requestColumn(BatalId, "otorisasi"), QStringLiteral("1"));
    EXPECT_EQ(requestColumn(BatalId, "pesan"), QStringLiteral("Transaksi=Pembatalan Setoran Tunai\r\n"
                                                              "Alasan Pembatalan Transaksi=dobel input"));
    EXPECT_EQ(BatalUserId, QStringLiteral("201"));
    EXPECT_EQ(BatalUserName, QStringLiteral("SUPERVISOR SATU"));
    EXPECT_EQ(f.alasan->toPlainText(), QStringLiteral("dobel input"));
}

// ---- print request ---------------------------------------------------------

class PrintRequests : public RequestForms {
protected:
    // The base has to run first because it sets the database pointer and logs in as its own
    // teller; the second login then replaces that user. The variables set here are the print
    // form's own set.
    void SetUp() override
    {
        RequestForms::SetUp();
        sectest::loginAs("teller1", "001", "001");
        CetakModul = QStringLiteral("VALIDASI");
        CetakSubject = QStringLiteral("Otorisasi Cetak Dokumen Laporan Kas");
        CetakPesan = QStringLiteral("Transaksi=Cetak Dokumen Laporan Kas\r\nTanggal=11 Maret 2024");
        CetakTob = QStringLiteral("O");
        CetakNominal = Amount();
    }
};

TEST_F(PrintRequests, RejectionEndsTheRequestAndReturnsTheReason)
{
    Tfr_OtorisasiCetak f;
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Alasan Cetak Ulang"));
    answers.nextModal([&](QDialog& d) {
        d.show();
        EXPECT_EQ(f.cb_otorisator->count(), 2);  // dirut, spv1
        choose(f, "spv1");
        f.alasan->setPlainText(QStringLiteral("kertas macet"));
        click(d, "bt_save");
        // Sending changes CetakPesan itself, so the caller finds the reason in it afterwards. The
        // row's module is stored as "CTK" although CetakModul says "VALIDASI".
        EXPECT_EQ(CetakPesan, QStringLiteral("Transaksi=Cetak Dokumen Laporan Kas\r\nTanggal=11 Maret 2024\r\n"
                                             "Keterangan=kertas macet"));
        EXPECT_EQ(requestColumn(CetakId, "modul"), QStringLiteral("CTK"));
        EXPECT_EQ(requestColumn(CetakId, "pesan"), CetakPesan);
        // The authoriser's id and name are filled at sending, while the request is still open. A
        // caller must therefore look at Tag, not at these two, to learn whether approval was
        // given.
        EXPECT_EQ(CetakUserId, QStringLiteral("201"));
        EXPECT_EQ(CetakUserName, QStringLiteral("SUPERVISOR SATU"));

        answerFromOtherWorkstation(CetakId, RequestRejected, QStringLiteral("sudah dicetak dua kali"));
        f.Timer1Timer();
        // A rejection is final on this form: the send buttons are disabled and the close button
        // moves on. The withdrawal form returns to 0 on the same answer and lets the user ask
        // again.
        EXPECT_EQ(f.Tag(), 3);
        EXPECT_EQ(f.status->text(), QStringLiteral("Otorisasi DITOLAK..."));
        EXPECT_EQ(f.bt_close->text(), QStringLiteral("Lanjut"));
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_FALSE(f.bt_otorisasi->isEnabled());
        click(d, "bt_close");
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    ExecModal(f);
    EXPECT_EQ(f.Tag(), 3);
    EXPECT_EQ(CetakAlasanTolak, QStringLiteral("sudah dicetak dua kali"));
}

TEST_F(PrintRequests, NoResponseAllowsASecondSendWithASecondReasonLine)
{
    Tfr_OtorisasiCetak f;
    answers.nextModal([&](QDialog& d) {
        d.show();
        choose(f, "dirut");
        f.alasan->setPlainText(QStringLiteral("kertas macet"));
        click(d, "bt_save");
        answerFromOtherWorkstation(CetakId, RequestNoResponse);
        f.Timer1Timer();
        EXPECT_EQ(f.Tag(), 0);
        EXPECT_EQ(f.status->text(), QStringLiteral("USER NOT RESPONDING..."));
        click(d, "bt_save");
        // The first send already added its reason line to CetakPesan, and the second adds another
        // to that longer text, so the row holds two.
        EXPECT_EQ(requestColumn(CetakId, "pesan").count(QStringLiteral("Keterangan=")), 2);
        answerFromOtherWorkstation(CetakId, RequestApproved);
        f.Timer1Timer();
        EXPECT_EQ(f.Tag(), 2);
        EXPECT_TRUE(CetakAlasanTolak.isEmpty());
        click(d, "bt_close");
        return d.result();
    });
    ExecModal(f);
    EXPECT_EQ(f.Tag(), 2);
}

TEST_F(PrintRequests, ApprovalHereShowsTheReasonButRecordsTheRequestAsItWas)
{
    Tfr_OtorisasiCetak f;
    const QString asked = CetakPesan;
    answers.nextModal([&](QDialog& d) {
        d.show();
        choose(f, "spv1");
        // Refused before any dialog opens, so the approver's lambda queued below is still waiting
        // when the second click needs it.
        click(d, "bt_otorisasi");  // no reason yet: refused before the dialog
        EXPECT_EQ(f.Tag(), 0);
        f.alasan->setPlainText(QStringLiteral("arsip"));
        click(d, "bt_otorisasi");
        EXPECT_EQ(f.Tag(), 2);
        EXPECT_TRUE(f.bt_close->isDefault());
        click(d, "bt_close");
        return d.result();
    });
    answers.nextModal([&](QDialog& d) {
        auto* grid = sectest::child<QTableWidget>(d, "lst_data_konfirmasi");
        EXPECT_EQ(grid->item(grid->rowCount() - 1, 0)->text(), QStringLiteral("Keterangan"));
        EXPECT_EQ(grid->item(grid->rowCount() - 1, 1)->text(), QStringLiteral("arsip"));
        answers.nextText(QStringLiteral("pw-spv1"));
        click(d, "bt_save");
        return d.result();
    });
    ExecModal(f);
    EXPECT_EQ(f.Tag(), 2);
    // Approval here gives the dialog a copy with the reason added, and leaves both CetakPesan and
    // the row without it. Sending, in contrast, writes the reason into both.
    EXPECT_EQ(CetakPesan, asked);
    EXPECT_EQ(requestColumn(CetakId, "pesan"), asked);
    EXPECT_EQ(requestColumn(CetakId, "modul"), QStringLiteral("CTK"));
    EXPECT_EQ(CetakUserName, QStringLiteral("SUPERVISOR SATU"));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Alasan Cetak Ulang masih kosong !")));
}

TEST_F(PrintRequests, BackDatedSessionAndBackDatedLoginListTheirOwnKinds)
{
    // A back-dated session lists the "BACK_DATE" authorisers, whatever the
    // request key (here a reprint), as the form's activation says.
    BackDateMode = true;
    {
        // The braces end the life of this form before the next one of the same class is created,
        // as both use the same global variables.
        Tfr_OtorisasiCetak f;
        answers.nextModal([&](QDialog& d) {
            d.show();
            QStringList names;
            for (int i = 0; i < f.cb_otorisator->count(); ++i)
                names << f.cb_otorisator->itemText(i);
            EXPECT_EQ(names, (QStringList{QStringLiteral("dirut"), QStringLiteral("spv10")}));
            return d.result();
        });
        ExecModal(f);
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Transaksi Backdate harus melalu otorisasi...!")});
    }
    BackDateMode = false;
    answers.clear();
    Tfr_OtorisasiCetak f;
    // Must come after the constructor, which switches this mode off, and before the form is shown,
    // when the list is read. Set one line earlier, it would be lost.
    CetakBackDateLogin = true;
    answers.nextModal([&](QDialog& d) {
        d.show();
        EXPECT_EQ(f.cb_otorisator->count(), 1);
        EXPECT_EQ(f.cb_otorisator->itemText(0), QStringLiteral("bdl"));
        return d.result();
    });
    ExecModal(f);
    EXPECT_TRUE(answers.messages().empty());
    // Creating the form ends the back-dated-login mode.
    Tfr_OtorisasiCetak next;
    EXPECT_FALSE(CetakBackDateLogin);
}

TEST_F(PrintRequests, SwitchingTheFingerprintModuleOffNeedsAnApprovedRequest)
{
    RegisterSecurityMenuCommands();
    // The parameter's key ends in the office code, here the 001 of the logged-in teller, so the
    // module is switched for one office at a time.
    const QString officeSwitch = QStringLiteral("MODUL_FINGER_PRINT001");
    // Gives spv1 the kind of authority that the form asks for, which makes him the one entry in
    // the list. The row is deleted at the end because the table is shared.
    db->exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('spv1', 'NON_AKTIF_FINGER_PRINT')").arg(DbName));
    const auto logRows = [&] {
        return db->value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_menu' AND ket LIKE 'Non Aktifkan%'")
                             .arg(DbName));
    };

    // With the module already off, the command shows a message, opens no form and returns null. No
    // modal answer is queued for this call.
    sectest::setParam(officeSwitch, QStringLiteral("TIDAK"));
    EXPECT_EQ(RunMenuCommand(QStringLiteral("Mfr_NonAktifFingerPrint"), QStringLiteral("Non Aktifkan Modul Finger Print")), nullptr);
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Modul Finger Print sudah dinon-aktifkan...!")});

    // Refused: the switch stays on and nothing is logged.
    sectest::setParam(officeSwitch, QStringLiteral("YA"));
    // The menu command creates the form, so the test reaches it through the dialog it is given.
    // The title and the reason's label differ from those of a reprint because the command sets
    // them for its own request.
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_OtorisasiCetak&>(d);
        d.show();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Permintaan Non Aktifkan Modul Finger Print"));
        EXPECT_EQ(f.Label2->text(), QStringLiteral("Alasan"));
        EXPECT_EQ(f.cb_otorisator->count(), 1);
        f.cb_otorisator->setCurrentIndex(0);
        f.alasan->setPlainText(QStringLiteral("alat rusak"));
        click(d, "bt_save");
        answerFromOtherWorkstation(CetakId, RequestRejected, QStringLiteral("ganti alat saja"));
        f.Timer1Timer();
        click(d, "bt_close");
        return d.result();
    });
    RunMenuCommand(QStringLiteral("Mfr_NonAktifFingerPrint"), QStringLiteral("Non Aktifkan Modul Finger Print"));
    // Read from the table and not from the form, since what counts is that the rejection left the
    // switch at "YA". The log count of 0 covers the other half of the command's work.
    EXPECT_EQ(db->value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id=%2").arg(DbName, QuotedStr(officeSwitch))),
              QStringLiteral("YA"));
    EXPECT_EQ(logRows(), QStringLiteral("0"));

    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_OtorisasiCetak&>(d);
        d.show();
        f.cb_otorisator->setCurrentIndex(0);
        f.alasan->setPlainText(QStringLiteral("alat rusak"));
        click(d, "bt_save");
        // Worked out with the program's own date routine, because the request's message, its
        // subject and the log entry all carry the date in that long form.
        const QString today = LongDateId(SystemDate);
        EXPECT_EQ(requestColumn(CetakId, "pesan"),
                  QStringLiteral("Transaksi=Permintaan Non Aktifkan Modul Finger Print\r\nTanggal System=") + today
                      + QStringLiteral("\r\nNama User=TELLER1\r\nKode Kantor=001\r\nKeterangan=alat rusak"));
        EXPECT_EQ(requestColumn(CetakId, "subject"), QStringLiteral("Permintaan Non Aktifkan Modul Finger Print Tanggal ") + today);
        answerFromOtherWorkstation(CetakId, RequestApproved);
        f.Timer1Timer();
        click(d, "bt_close");
        return d.result();
    });
    RunMenuCommand(QStringLiteral("Mfr_NonAktifFingerPrint"), QStringLiteral("Non Aktifkan Modul Finger Print"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id=%2").arg(DbName, QuotedStr(officeSwitch))),
              QStringLiteral("TIDAK"));
    // The approval has two effects, the switch set to "TIDAK" and this log entry, which names the
    // authoriser by id, 201, and not by name.
    EXPECT_EQ(db->value(QStringLiteral("SELECT ket FROM %1.user_log WHERE kd_menu='fr_menu' AND ket LIKE 'Non Aktifkan%'")
                            .arg(DbName)),
              QStringLiteral("Non Aktifkan Modul Finger Tgl System ") + LongDateId(SystemDate)
                  + QStringLiteral(" User ID Otorisator 201"));
    EXPECT_EQ(fr_OtorisasiCetak, nullptr);
    db->exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE jenis='NON_AKTIF_FINGER_PRINT'").arg(DbName));
}

}  // namespace
