// Goal: the base form's required-input check, view-only mode, keys and the
// administrator's caption editor behave as every screen relies on.
#include "core/FormTemplate.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/MyWuxLib.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Drives a small dialog derived from Tfr_template through key, mouse and focus events and checks
// the outcome in widget state, in the scripted message log and in the caption file. Probe supplies
// the object names, tooltips and tags that the base class works from. The fixture opens the test
// database, fixes SystemDate and holds the scripted answers before a test body creates its Probe.
// SystemDate and LoginUser are globals: SetUp resets the first, and the tests that change the
// second put it back themselves.
class Probe : public Tfr_template {
public:
    Probe()
    {
        // Caption edits are stored under this name as the INI section, so the reads of section
        // fr_Probe below depend on it.
        setObjectName(QStringLiteral("fr_Probe"));
        auto* l = new QVBoxLayout(this);
        judul = add<QLabel>("lbl_judul", l);
        judul->setText(QStringLiteral("Judul"));
        ed_nama = add<QLineEdit>("ed_nama", l);
        // The tooltip doubles as the field's name in the required-input message: "Nama" becomes
        // "Nama masih kosong !".
        ed_nama->setToolTip(QStringLiteral("Nama"));
        // Tag 1 marks the field as required; ed_opsional gets no tag and reads back as 0.
        setTag(ed_nama, 1);
        // Created right after ed_nama. Qt's default tab order follows creation order, so Enter and
        // Tab from ed_nama are expected to land here.
        ed_opsional = add<QLineEdit>("ed_opsional", l);
        dt_jatuh_tempo = add<QDateEdit>("dt_jatuh_tempo", l);
        dt_jatuh_tempo->setToolTip(QStringLiteral("Jatuh Tempo"));
        setTag(dt_jatuh_tempo, 1);
        // The two buttons differ here in nothing but their object names, yet view-only mode must
        // disable this one and keep the next, so the names are part of the test.
        bt_save = add<QPushButton>("bt_save", l);
        bt_keluar = add<QPushButton>("bt_keluar", l);
    }
    // The form is the parent, so Qt deletes the widget with it and the returned pointer stays
    // valid as long as the Probe does. Returning W* spares the caller a cast.
    template <typename W>
    W* add(const char* name, QVBoxLayout* l)
    {
        auto* w = new W(this);
        w->setObjectName(QString::fromLatin1(name));
        l->addWidget(w);
        return w;
    }
    QLabel* judul;
    QLineEdit *ed_nama, *ed_opsional;
    QDateEdit* dt_jatuh_tempo;
    QPushButton *bt_save, *bt_keluar;
};

class FormTemplate : public ::testing::Test {
protected:
    // With the business date fixed at 10 March 2024, the due-date checks do not depend on the day
    // the tests run.
    void SetUp() override { ztest::testDb(); SystemDate = QDate(2024, 3, 10); }
    ztest::ScriptedAnswers answers;
};

}  // namespace

TEST_F(FormTemplate, RequiredFieldsAreReportedTogether)
{
    Probe f;
    f.dt_jatuh_tempo->setDate(SystemDate);  // the business date itself counts as not set
    EXPECT_FALSE(f.CheckRequiredFields());
    // One message for two failing fields proves that the lines are collected first and shown once.
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0].kind, 2);
    EXPECT_EQ(answers.messages()[0].text,
              QStringLiteral("Nama masih kosong !\r\nJatuh Tempo belum diset atau sudah expired !\r\n"));
    // Blanks around the text do not make the field count as empty.
    f.ed_nama->setText(QStringLiteral("  budi "));
    // 11 March is the first date that passes, since 10 March, the business date, was refused
    // above.
    f.dt_jatuh_tempo->setDate(SystemDate.addDays(1));
    EXPECT_TRUE(f.CheckRequiredFields());
    // The log was not cleared, so a count still at 1 means the passing check added no message.
    EXPECT_EQ(answers.messages().size(), 1u);
}

TEST_F(FormTemplate, ViewOnlyKeepsOnlyTheLeavingButtons)
{
    Probe f;
    // The disabled label is the switch for view-only mode. It has to be set before FormActivate,
    // which applies the mode.
    f.lbl_view_only->setEnabled(false);
    f.FormActivate();
    EXPECT_TRUE(f.ed_nama->isReadOnly());
    EXPECT_FALSE(f.bt_save->isEnabled());
    EXPECT_TRUE(f.bt_keluar->isEnabled());
    // The line edit is checked for read-only, while the date edit has to be disabled outright.
    EXPECT_FALSE(f.dt_jatuh_tempo->isEnabled());
}

TEST_F(FormTemplate, EnterMovesOnAndEscCloses)
{
    Probe f;
    f.show();
    // Qt reports a focus widget only for an active window; without this call the focus checks
    // below could not hold.
    QApplication::setActiveWindow(&f);
    f.ed_nama->setFocus();
    QTest::keyClick(f.ed_nama, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.ed_opsional);
    QTest::keyClick(f.ed_opsional, Qt::Key_Escape);  // closes even with a required field empty
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    // The filter is static and needs no form. It accepts digits and the decimal point and refuses
    // letters.
    EXPECT_TRUE(Tfr_template::log_portKeyPress(u'7'));
    EXPECT_TRUE(Tfr_template::log_portKeyPress(u'.'));
    EXPECT_FALSE(Tfr_template::log_portKeyPress(u'a'));
}

TEST_F(FormTemplate, ExitRunsWhenTheFocusMovesOnNotWhenTheWindowLosesIt)
{
    Probe f;
    int exits = 0;
    OnExit(f.ed_nama, [&] { ++exits; });
    f.show();
    QApplication::setActiveWindow(&f);
    f.ed_nama->setFocus();
    QTest::keyClick(f.ed_nama, Qt::Key_Tab);  // unchanged text: the check still runs
    EXPECT_EQ(QApplication::focusWidget(), f.ed_opsional);
    EXPECT_EQ(exits, 1);
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        // The event is sent straight to the edit, so its handler sees the reason without the real
        // focus moving.
        QFocusEvent out(QEvent::FocusOut, reason);  // a message box or another window
        QApplication::sendEvent(f.ed_nama, &out);
    }
    EXPECT_EQ(exits, 1);
    f.ed_nama->setFocus();
    // A focus change made by code carries neither of the two ignored reasons, so it counts as an
    // exit and takes the counter from 1 to 2.
    f.ed_opsional->setFocus();
    EXPECT_EQ(exits, 2);
}

TEST_F(FormTemplate, CaptionEditorIsForAdministratorsOnly)
{
    // Puts a dummy entry in the file so that it exists; otherwise the check after the constructor
    // would pass without proving a deletion.
    WriteIniString(LabelIniFile(), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
    Probe f;
    EXPECT_FALSE(QFile::exists(LabelIniFile()));  // every screen creation deletes it
    f.show();
    // EXPECT failures do not leave the test body, so the restore at the end is still reached and
    // later tests see the former user.
    const QString saved = LoginUser;
    LoginUser = QStringLiteral("teller_nobody");
    QTest::mouseClick(f.judul, Qt::RightButton);
    EXPECT_EQ(f.judul->text(), QStringLiteral("Judul"));
    LoginUser = QStringLiteral("admin");
    // Queued before the click, because the prompt opens and is answered while the click is being
    // handled.
    answers.nextText(QStringLiteral("Judul Baru"));
    QTest::mouseClick(f.judul, Qt::RightButton);
    EXPECT_EQ(f.judul->text(), QStringLiteral("Judul Baru"));
    // The key for a label is its bare object name; tags, hints and grid titles use a prefix, as
    // the next test shows.
    EXPECT_EQ(ReadIniString(LabelIniFile(), QStringLiteral("fr_Probe"), QStringLiteral("lbl_judul"), QString()),
              QStringLiteral("Judul Baru"));
    LoginUser = saved;
}

TEST_F(FormTemplate, CaptionEditorChangesTagsHintsAndGridTitles)
{
    Probe f;
    auto* grid = new QTableView(&f);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    auto* model = new QStandardItemModel(1, 2, grid);
    model->setHorizontalHeaderLabels({QStringLiteral("kode"), QStringLiteral("nama")});
    grid->setModel(model);
    f.layout()->addWidget(grid);
    f.show();
    const QString saved = LoginUser;
    LoginUser = QStringLiteral("admin");
    const QString section = QStringLiteral("fr_Probe");

    // An edit: first its tag, then its hint.
    answers.nextText(QStringLiteral("0"));
    answers.nextText(QStringLiteral("Nama Nasabah"));
    QTest::mouseClick(f.ed_nama, Qt::RightButton);
    EXPECT_EQ(Tfr_template::tagOf(f.ed_nama), 0);
    EXPECT_EQ(f.ed_nama->toolTip(), QStringLiteral("Nama Nasabah"));
    // Tag and hint of one widget share a section, so each key is the object name with its own
    // prefix.
    EXPECT_EQ(ReadIniString(LabelIniFile(), section, QStringLiteral("tag_ed_nama"), QString()), QStringLiteral("0"));
    EXPECT_EQ(ReadIniString(LabelIniFile(), section, QStringLiteral("hint_ed_nama"), QString()), QStringLiteral("Nama Nasabah"));

    // A tag that is no number ends the editing: the hint is not asked (the
    // next answer goes to the next prompt, the grid's first title).
    answers.nextText(QStringLiteral("satu"));
    QTest::mouseClick(f.ed_opsional, Qt::RightButton);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("'satu' is not a valid integer value")));
    EXPECT_EQ(Tfr_template::tagOf(f.ed_opsional), 0);

    // A grid: every column title in turn; a cancelled prompt keeps the title.
    answers.nextText(QStringLiteral("Kode Kantor"));
    answers.nextText(QString(), false);
    // A table view receives mouse clicks on its viewport, not on the outer widget, so the click is
    // sent there.
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Kode Kantor"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("nama"));
    // The key is built from the title before the edit: "kode" gives grid_kode although the column
    // now reads "Kode Kantor".
    EXPECT_EQ(ReadIniString(LabelIniFile(), section, QStringLiteral("grid_kode"), QString()), QStringLiteral("Kode Kantor"));
    // The cancelled column is written too, with its unchanged title.
    EXPECT_EQ(ReadIniString(LabelIniFile(), section, QStringLiteral("grid_nama"), QString()), QStringLiteral("nama"));

    // Nobody else changes anything.
    LoginUser = QStringLiteral("teller_nobody");
    // All queued answers are used up by now, so an unwanted prompt would have no scripted reply.
    QTest::mouseClick(f.ed_nama, Qt::RightButton);
    EXPECT_EQ(f.ed_nama->toolTip(), QStringLiteral("Nama Nasabah"));
    LoginUser = saved;
}

TEST(Prompts, PasswordQueryReturnsTheTypedTextOnlyAfterOk)
{
    // There is no fixture here, so the test holds its own scripted answers.
    ztest::ScriptedAnswers answers;
    QString value = QStringLiteral("old");
    answers.nextText(QStringLiteral("rahasia"));
    EXPECT_TRUE(PasswordQuery(QStringLiteral("Password"), QStringLiteral("Masukkan password"), value));
    EXPECT_EQ(value, QStringLiteral("rahasia"));
    answers.nextText(QString(), false);
    // A cancelled query must leave the variable alone; it still holds the text of the first,
    // confirmed query.
    EXPECT_FALSE(PasswordQuery(QStringLiteral("Password"), QStringLiteral("Masukkan password"), value));
    EXPECT_EQ(value, QStringLiteral("rahasia"));
    // Unscripted confirmations answer No, the default button; other kinds show nothing.
    EXPECT_FALSE(ShowMsg(3, QStringLiteral("Lanjut ?")));
    EXPECT_TRUE(ShowMsg(1, QStringLiteral("Info")));
    EXPECT_FALSE(ShowMsg(4, QStringLiteral("nothing")));
    // The two are the question and the information. Neither the password prompts nor kind 4 are
    // logged.
    EXPECT_EQ(answers.messages().size(), 2u);
    const QSize unit = AvgCharSize(QFontMetrics(QApplication::font()));
    EXPECT_GT(unit.width(), 0);
    // Comparing height with width instead of fixed pixels keeps the check independent of the font
    // in use.
    EXPECT_GT(unit.height(), unit.width());
}
