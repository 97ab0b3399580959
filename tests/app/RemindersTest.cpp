// Goal: "My Reminder" keeps each user's own reminders and never shows
// another's, also when searching; the entry dialog's repetition rules hold
// (custom needs a weekday, the last weekday unticked turns into every day,
// a stored row shows the period its flags give); no end is stored as null
// and opens with the end equal to the start, disabled. The rich editor's
// RTF codec keeps what the editor makes and skips what it does not know.
// Method: the screens from their menu commands, the dialog driven by its
// controls, the rows of sys_reminder read back; documents round-tripped.
#include "app/AppMenuCommands.h"
#include "app/EntryReminder.h"
#include "app/Reminder.h"
#include "app/RtfCodec.h"
#include "core/MenuCommands.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "security/rules/ReminderRules.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <gtest/gtest.h>

namespace {

using namespace security::rules;

TEST(ReminderRules, PeriodFromFlagsLastOnWins)
{
    struct Case {
        const char* name;
        ReminderFlags flags;
        ReminderPeriod period;
    } cases[] = {
        {"none", {}, ReminderPeriod::None},
        {"custom", {{0, 0, 1, 0, 0, 0, 0}}, ReminderPeriod::Custom},
        {"customAndDaily", {{1, 0, 0, 0, 0, 0, 0}, 1}, ReminderPeriod::Day},
        {"yearAndMonth", {{}, 0, 0, 1, 1}, ReminderPeriod::Month},
        {"weekOnly", {{}, 0, 1}, ReminderPeriod::Week},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PeriodOfFlags(c.flags), c.period) << c.name;
    const std::array<int, 7> none{};
    EXPECT_EQ(ReminderRefusal(true, ReminderPeriod::Custom, none).value_or(QString()),
              QStringLiteral("Maaf, Repeat Custom harus memilih 1 hari...!"));
    EXPECT_FALSE(ReminderRefusal(false, ReminderPeriod::Custom, none));
    EXPECT_FALSE(ReminderRefusal(true, ReminderPeriod::Custom, {0, 0, 0, 0, 1, 0, 0}));
    const ReminderFlags f = FlagsOfPeriod(ReminderPeriod::Week, {1, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(f.weekly, 1);
    EXPECT_EQ(f.daily, 0);
    EXPECT_EQ(f.weekdays[0], 1);  // kept as ticked
}

class Reminders : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ztest::testDb();
        RegisterAppMenuCommands();
    }
    void SetUp() override
    {
        db = &ztest::testDb();
        db->exec(QStringLiteral("DELETE FROM %1.sys_reminder").arg(DbName));
        db->exec(QStringLiteral("INSERT INTO %1.sys_reminder (user_id, subject, waktu_mulai, flg_daily, flg_aktif) VALUES "
                                "('77', 'rapat direksi', '2024-05-01 09:00:00', 1, 1), "
                                "('78', 'rapat rahasia orang lain', '2024-05-02 09:00:00', 1, 1), "
                                "('77', 'lama', '2024-04-01 09:00:00', 1, 0)")
                     .arg(DbName));
        saved = {LoginUser, LoginUserId};
        LoginUser = QStringLiteral("teller_tanpa_hak");  // no menu right needed
        LoginUserId = QStringLiteral("77");
    }
    void TearDown() override
    {
        LoginUser = saved.first;
        LoginUserId = saved.second;
    }
    void withBrowser(const std::function<void(Tfr_Reminder&)>& body)
    {
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            body(static_cast<Tfr_Reminder&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_Reminder"));
        EXPECT_TRUE(shown);
    }
    static QStringList subjects(const Tfr_Reminder& f)
    {
        QStringList out;
        for (int r = 0; r < f.MyQReminder.rowCount(); ++r)
            out << f.MyQReminder.value(r, f.MyQReminder.fieldIndex(QStringLiteral("subject"))).toString();
        return out;
    }
    QString value(const QString& sql)
    {
        return db->value(QString(sql).replace(QStringLiteral("$DB"), DbName).replace(QStringLiteral("$SEC"), DbSecurity));
    }

    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
    std::pair<QString, QString> saved;
};

TEST_F(Reminders, OnlyTheUsersOwnAlsoWhenSearching)
{
    withBrowser([&](Tfr_Reminder& f) {
        EXPECT_EQ(subjects(f), QStringList{QStringLiteral("rapat direksi")});
        f.chk_show_non_aktif->click();
        EXPECT_EQ(subjects(f), (QStringList{QStringLiteral("rapat direksi"), QStringLiteral("lama")}));
        f.Edit1->setText(QStringLiteral("rapat"));
        f.bt_search->click();
        EXPECT_EQ(subjects(f), QStringList{QStringLiteral("rapat direksi")});
        f.Edit1->setText(QStringLiteral("rahasia"));
        f.bt_search->click();
        EXPECT_TRUE(subjects(f).isEmpty());
    });
}

TEST_F(Reminders, InsertEditAndDeleteTheirOwnRow)
{
    withBrowser([&](Tfr_Reminder& f) {
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& e = static_cast<Tfr_EntryReminder&>(d);
            EXPECT_EQ(e.lbl_judul->text(), QStringLiteral("Entry My Reminder"));
            EXPECT_TRUE(e.rd_repeat_day->isChecked());
            e.nama_reminder->setText(QStringLiteral("setor pajak"));
            e.tgl_mulai->setDate(QDate(2024, 6, 10));
            e.jam_mulai->setTime(QTime(8, 30));
            e.chk_repeat->setChecked(true);
            e.rd_repeat_custom->click();
            EXPECT_TRUE(e.chk_days[0]->isChecked());  // Custom names Monday
            EXPECT_TRUE(e.gb_day->isEnabled());
            e.chk_days[0]->setChecked(false);  // the last weekday: every day again
            EXPECT_TRUE(e.rd_repeat_day->isChecked());
            EXPECT_FALSE(e.gb_day->isEnabled());
            e.rd_repeat_custom->click();
            e.chk_days[4]->setChecked(true);  // Friday, then Monday off: still custom
            e.chk_days[0]->setChecked(false);
            EXPECT_TRUE(e.rd_repeat_custom->isChecked());
            e.chk_send_email->setChecked(true);
            e.bt_save->click();
            EXPECT_TRUE(answers.messageTexts().last().startsWith(QStringLiteral("Alamat Email masih kosong !")));
            e.alamat_email->setText(QStringLiteral("a@bpr.id"));
            e.bt_save->click();
            return e.Tag() == 2 ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        f.bt_insert->click();
    });
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', user_id, waktu_mulai, IFNULL(waktu_selesai, 'null'), flg_jumat, flg_senin, "
                                   "flg_daily, flg_repeat, via_email, email_to, flg_aktif) FROM $DB.sys_reminder WHERE subject='setor pajak'")),
              QStringLiteral("77|2024-06-10 08:30:00|null|1|0|0|1|1|a@bpr.id|1"));

    withBrowser([&](Tfr_Reminder& f) {
        f.Edit1->setText(QStringLiteral("pajak"));
        f.bt_search->click();
        ASSERT_EQ(f.MyQReminder.rowCount(), 1);
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& e = static_cast<Tfr_EntryReminder&>(d);
            EXPECT_TRUE(e.rd_repeat_custom->isChecked());
            EXPECT_FALSE(e.chk_tgl_selesai->isChecked());
            EXPECT_EQ(e.tgl_selesai->date(), QDate(2024, 6, 10));  // no end: the start
            EXPECT_FALSE(e.tgl_selesai->isEnabled());
            EXPECT_FALSE(e.bt_reset->isVisible());
            e.chk_aktif->setChecked(false);
            e.bt_save->click();
            return int(QDialog::Accepted);
        });
        f.bt_edit->click();
        EXPECT_TRUE(subjects(f).isEmpty());  // inactive now: hidden
        f.chk_show_non_aktif->click();
        ASSERT_EQ(subjects(f), QStringList{QStringLiteral("setor pajak")});
        answers.nextQuestion(true);
        f.bt_delete->click();
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.sys_reminder WHERE subject='setor pajak'")), QStringLiteral("0"));
    EXPECT_TRUE(value(QStringLiteral("SELECT ket FROM $SEC.user_log WHERE kd_menu='fr_Reminder' AND ket LIKE 'Hapus%'"))
                    .endsWith(QStringLiteral(" Subject=setor pajak")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.sys_reminder")), QStringLiteral("3"));  // the others untouched
}

// Cell mode: the shown columns are changed in place, each change saved as
// the entry dialog saves the row, with its checks; row mode edits nothing.
TEST_F(Reminders, CellModeSavesAChangeThroughTheDialogsChecks)
{
    withBrowser([&](Tfr_Reminder& f) {
        QAbstractItemModel* m = f.DBGrid1->model();
        const int subject = f.DBGrid1->queryModel()->columnOfField(QStringLiteral("subject"));
        const int start = f.DBGrid1->queryModel()->columnOfField(QStringLiteral("waktu_mulai"));
        ASSERT_EQ(f.MyQReminder.rowCount(), 1);
        EXPECT_FALSE(m->flags(m->index(0, subject)) & Qt::ItemIsEditable);
        EXPECT_FALSE(m->setData(m->index(0, subject), QStringLiteral("diam-diam"), Qt::EditRole));
        f.bt_cell->click();
        EXPECT_TRUE(f.DBGrid1->cellMode());
        EXPECT_TRUE(m->flags(m->index(0, subject)) & Qt::ItemIsEditable);
        EXPECT_EQ(m->data(m->index(0, start), Qt::EditRole).toString(), QStringLiteral("01/05/2024 09:00"));

        // The user's other workstation changes the note after the list was
        // read: a cell's save keeps it.
        db->exec(QStringLiteral("UPDATE %1.sys_reminder SET keterangan='dari meja lain' WHERE subject='rapat direksi'").arg(DbName));
        EXPECT_TRUE(m->setData(m->index(0, subject), QStringLiteral("rapat komisaris"), Qt::EditRole));
        QCoreApplication::processEvents();  // the list is read again
        EXPECT_EQ(subjects(f), QStringList{QStringLiteral("rapat komisaris")});
        EXPECT_TRUE(m->setData(m->index(0, start), QStringLiteral("03/05/2024 10:15"), Qt::EditRole));
        QCoreApplication::processEvents();
        // A blank subject is refused by the dialog's own check, a start that
        // is no time by the cell.
        answers.clear();
        EXPECT_FALSE(m->setData(m->index(0, subject), QStringLiteral(" "), Qt::EditRole));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("masih kosong !"))) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_FALSE(m->setData(m->index(0, start), QStringLiteral("besok pagi"), Qt::EditRole));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Waktu Mulai harus berbentuk dd/mm/yyyy jj:mm...!")));
        QCoreApplication::processEvents();
        f.bt_cell->click();
        EXPECT_FALSE(f.DBGrid1->cellMode());
    });
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', subject, waktu_mulai, flg_daily, flg_aktif, keterangan) FROM $DB.sys_reminder "
                                   "WHERE user_id='77' AND flg_aktif=1")),
              QStringLiteral("rapat komisaris|2024-05-03 10:15:00|1|1|dari meja lain"));
    // Another user's reminder is never reached.
    EXPECT_EQ(value(QStringLiteral("SELECT subject FROM $DB.sys_reminder WHERE user_id='78'")), QStringLiteral("rapat rahasia orang lain"));
}

// A cell's change the server does not take (a subject past the column's
// 255 characters) is refused with the save's failure, not shown as saved;
// a subject changed at the user's other workstation since the list was read
// is not overwritten unseen; quotes and backslashes reach the row as typed.
TEST_F(Reminders, CellModeReportsAWriteTheServerRefused)
{
    const QString typed = QStringLiteral("rapat 'direksi' \\ \"A\"");
    withBrowser([&](Tfr_Reminder& f) {
        QAbstractItemModel* m = f.DBGrid1->model();
        const QModelIndex subject = m->index(0, f.DBGrid1->queryModel()->columnOfField(QStringLiteral("subject")));
        f.bt_cell->click();
        db->exec(QStringLiteral("UPDATE %1.sys_reminder SET subject='dari meja lain' WHERE subject='rapat direksi'").arg(DbName));
        answers.clear();
        EXPECT_FALSE(m->setData(subject, QStringLiteral("rapat saya"), Qt::EditRole));
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Data sudah diubah oleh user lain, silahkan di cek kembali...!")});
        f.bt_searchClick();
        EXPECT_EQ(subjects(f), QStringList{QStringLiteral("dari meja lain")});
        answers.clear();
        EXPECT_FALSE(m->setData(subject, QString(256, u'r'), Qt::EditRole));
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Proses Simpan Gagal...!")});
        QCoreApplication::processEvents();
        EXPECT_EQ(subjects(f), QStringList{QStringLiteral("dari meja lain")});
        EXPECT_TRUE(m->setData(subject, typed, Qt::EditRole)) << answers.messageTexts().join(u'|').toStdString();
        QCoreApplication::processEvents();
        EXPECT_EQ(subjects(f), QStringList{typed});
    });
    EXPECT_EQ(value(QStringLiteral("SELECT subject FROM $DB.sys_reminder WHERE user_id='77' AND flg_aktif=1")), typed);
}

// A start time typed into its cell moves the reminder in the list's order:
// the list read again stands on that reminder.
TEST_F(Reminders, CellModeListReadAgainStandsOnTheChangedReminder)
{
    db->exec(QStringLiteral("INSERT INTO %1.sys_reminder (user_id, subject, waktu_mulai, flg_daily, flg_aktif) VALUES "
                            "('77', 'rapat kedua', '2024-05-03 09:00:00', 1, 1)")
                 .arg(DbName));
    withBrowser([&](Tfr_Reminder& f) {
        QAbstractItemModel* m = f.DBGrid1->model();
        ASSERT_EQ(subjects(f), (QStringList{QStringLiteral("rapat kedua"), QStringLiteral("rapat direksi")}));
        f.bt_cell->click();
        f.DBGrid1->setCurrentRow(0);
        const QModelIndex start = m->index(0, f.DBGrid1->queryModel()->columnOfField(QStringLiteral("waktu_mulai")));
        EXPECT_TRUE(m->setData(start, QStringLiteral("30/04/2024 08:00"), Qt::EditRole)) << answers.messageTexts().join(u'|').toStdString();
        QCoreApplication::processEvents();  // the list is read again
        ASSERT_EQ(subjects(f), (QStringList{QStringLiteral("rapat direksi"), QStringLiteral("rapat kedua")}));
        EXPECT_EQ(f.DBGrid1->currentRow(), 1);
    });
}

TEST(RtfCodec, RoundTripKeepsTextAndStyles)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontPointSize(14);
    bold.setFontFamilies({QStringLiteral("Courier New")});
    c.insertText(QStringLiteral("Judul {tebal} \\ "), bold);
    QTextBlockFormat indented;
    indented.setLeftMargin(36);
    c.insertBlock(indented);
    QTextCharFormat plain;
    plain.setFontPointSize(10);
    c.insertText(QStringLiteral("biasa "), plain);
    QTextCharFormat it;
    it.setFontItalic(true);
    it.setFontUnderline(true);
    it.setFontPointSize(10);
    c.insertText(QStringLiteral("miring Rp ë"), it);
    c.insertBlock(QTextBlockFormat());
    c.createList(QTextListFormat::ListDisc);
    c.insertText(QStringLiteral("butir"), plain);

    QTextDocument back;
    ASSERT_TRUE(RtfToDocument(DocumentToRtf(doc), back));
    ASSERT_EQ(back.blockCount(), 3);
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    const QTextBlock first = back.begin();
    EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    const QTextCharFormat f0 = first.begin().fragment().charFormat();
    EXPECT_EQ(f0.fontWeight(), QFont::Bold);
    EXPECT_EQ(f0.fontPointSize(), 14);
    EXPECT_EQ(f0.fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));
    const QTextBlock second = first.next();
    EXPECT_EQ(second.blockFormat().leftMargin(), 36);
    bool sawItalic = false;
    for (auto i = second.begin(); !i.atEnd(); ++i)
        if (i.fragment().text().contains(QStringLiteral("miring")))
            sawItalic = i.fragment().charFormat().fontItalic() && i.fragment().charFormat().fontUnderline();
    EXPECT_TRUE(sawItalic);
    EXPECT_NE(second.next().textList(), nullptr);
    EXPECT_EQ(second.textList(), nullptr);
    // In the file the indent is in twips: 36 pixels are 27 points.
    EXPECT_TRUE(DocumentToRtf(doc).contains("\\li540")) << DocumentToRtf(doc).toStdString();

    // A file written elsewhere: one inch (1440 twips, 72 points) is 96 pixels on screen.
    QTextDocument inch;
    ASSERT_TRUE(RtfToDocument(QByteArray("{\\rtf1\\ansi \\li1440\\fi-720 satu\\par}"), inch));
    EXPECT_EQ(inch.begin().blockFormat().leftMargin(), 96);
    EXPECT_EQ(inch.begin().blockFormat().textIndent(), -48);
}

TEST(RtfCodec, UnknownControlWordsAndDestinationsAreSkipped)
{
    QTextDocument doc;
    ASSERT_TRUE(RtfToDocument("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                              "{\\*\\generator Riched20;}{\\info{\\author X}}\\viewkind4\\uc1\\pard\\sa200\\f0\\fs22 "
                              "Halo \\cf1\\b dunia\\b0  \\'e9\\par}",
                              doc));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Halo dunia \u00e9"));
    EXPECT_FALSE(RtfToDocument("teks biasa", doc));
}

}  // namespace
