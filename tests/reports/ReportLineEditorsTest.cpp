// Goal: the report-form line editors keep the lines as accounting staff
// expect: the first line of an empty kind takes the kind's base id and the
// next one the table's highest id plus one; a cash-flow line inserted in the
// middle of a page takes the current line's place and moves only that
// page's "AK" lines, a delete closes the gap, a delete on an empty list
// warns and deletes nothing; picked codes are appended (twice when picked
// twice); a typed weight that is no number is refused.
// Method: the editors opened as their report screens open them, their
// buttons pressed, the questions and pickers answered by script; the rows
// read back from acc_camel and acc_laporanbi_2010.
#include "tests/reports/ReportsFixture.h"

#include "core/pickers/TemplateCari.h"
#include "reports/accounting/SettingFormLines.h"
#include "reports/accounting/rules/ReportLineRules.h"

#include <QTest>

namespace reportlineeditorstest {

using namespace reptest;

class ReportLineEditors : public ReportsDb {
protected:
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("akuntan", "53", "001", "001");
    }
    static QString ids(const char* where)
    {
        return rows(QStringLiteral("SELECT GROUP_CONCAT(id ORDER BY id) FROM $DB.acc_camel WHERE %1").arg(QString::fromLatin1(where)))
            .value(0);
    }
    // "hal/no_urut/deskripsi" of the "AK" lines and of the other forms' lines.
    static QStringList pages(const char* form)
    {
        return rows(QStringLiteral("SELECT CONCAT(hal, '/', no_urut, '/', deskripsi) FROM $DB.acc_laporanbi_2010 "
                                   "WHERE jenis_form = '%1' ORDER BY hal, no_urut, id")
                        .arg(QString::fromLatin1(form)));
    }
};

TEST_F(ReportLineEditors, FirstLineOfAKindTakesItsBaseIdTheNextTheHighestPlusOne)
{
    exec(QStringLiteral("DELETE FROM $DB.acc_camel"));
    Tfr_SettingFormLapATMR f;
    struct Case { int index; const char* jenis; const char* first; const char* second; };
    // Each kind in turn: its base id, then one above the table's highest.
    for (const Case& c : {Case{2, "MODAL2", "70", "71"}, Case{0, "ATMR", "1", "72"}, Case{3, "LAINNYA", "400", "401"},
                          Case{1, "MODAL1", "50", "402"}}) {
        SCOPED_TRACE(c.jenis);
        f.cb_form->setCurrentIndex(c.index);
        f.bt_insert->click();
        f.bt_insert->click();
        EXPECT_EQ(ids(QStringLiteral("jenis='%1'").arg(QString::fromLatin1(c.jenis)).toLatin1().constData()),
                  QStringLiteral("%1,%2").arg(QString::fromLatin1(c.first), QString::fromLatin1(c.second)));
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(no_id, '|', deskripsi) FROM $DB.acc_camel WHERE id = 70")).value(0),
              QStringLiteral("1.01|new"));

    // Delete asks first; No keeps the line, Yes removes it.
    f.cb_form->setCurrentIndex(2);
    answers.nextQuestion(false);
    f.bt_delete->click();
    EXPECT_EQ(ids("jenis='MODAL2'"), QStringLiteral("70,71"));
    answers.nextQuestion(true);
    f.bt_delete->click();
    EXPECT_EQ(ids("jenis='MODAL2'").split(u',').size(), 1);
}

TEST_F(ReportLineEditors, PickedCodesAreAppendedAndAWeightMustBeANumber)
{
    exec(QStringLiteral("DELETE FROM $DB.acc_camel"));
    exec(QStringLiteral("INSERT INTO $DB.acc_camel (id, no_id, jenis, deskripsi) VALUES (5, '1.01', 'ATMR', 'Kredit')"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_kode_gol_debitur (kode_gol_debitur, deskripsi_gol_debitur) VALUES ('874', 'PERORANGAN')"));
    Tfr_SettingFormLapATMR f;
    for (int n = 0; n < 2; ++n) {
        answers.nextModal([](QDialog& d) {
            auto& picker = static_cast<Tfr_TempCari&>(d);
            for (picker.MyQReff.first(); !picker.MyQReff.eof(); picker.MyQReff.next())
                if (picker.MyQReff.text(QStringLiteral("id")) == u"874")
                    break;
            picker.setTag(picker.MyQReff.eof() ? 0 : 2);
            return 0;
        });
        QTest::keyClick(&f, Qt::Key_F3);
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT gol_debitur FROM $DB.acc_camel WHERE id = 5")).value(0), QStringLiteral("874;874"));
    // A picker closed without a choice changes nothing.
    answers.nextModal([](QDialog& d) {
        static_cast<Tfr_template&>(d).setTag(0);
        return 0;
    });
    QTest::keyClick(&f, Qt::Key_F3);
    EXPECT_EQ(rows(QStringLiteral("SELECT gol_debitur FROM $DB.acc_camel WHERE id = 5")).value(0), QStringLiteral("874;874"));

    // Typed cells: a weight that is no number is refused, one is written.
    auto* model = f.DBGrid1->queryModel();
    const int weight = f.MyQLines.fieldIndex(QStringLiteral("bobot_resiko"));
    int column = -1;
    for (int c = 0; c < model->columnCount(); ++c)
        if (f.DBGrid1->fieldAt(c) == u"bobot_resiko")
            column = c;
    ASSERT_GE(column, 0);
    Q_UNUSED(weight);
    EXPECT_FALSE(model->setData(model->index(0, column), QStringLiteral("12,5%"), Qt::EditRole));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("BR (%) harus angka")));
    EXPECT_TRUE(model->setData(model->index(0, column), QStringLiteral("12.5"), Qt::EditRole));
    EXPECT_EQ(rows(QStringLiteral("SELECT bobot_resiko FROM $DB.acc_camel WHERE id = 5")).value(0), QStringLiteral("12.50"));
}

TEST_F(ReportLineEditors, CashFlowInsertRenumbersOnlyItsPageAndDeleteClosesTheGap)
{
    exec(QStringLiteral("DELETE FROM $DB.acc_laporanbi_2010 WHERE jenis_form IN ('AK', 'XX')"));
    exec(QStringLiteral("INSERT INTO $DB.acc_laporanbi_2010 (no_urut, hal, deskripsi, `type`, jenis_form) VALUES "
                        "(1, 1, 'a', 'D', 'AK'), (2, 1, 'b', 'D', 'AK'), (3, 1, 'c', 'D', 'AK'), "
                        "(1, 2, 'd', 'D', 'AK'), (2, 2, 'e', 'D', 'AK'), (2, 1, 'other', 'D', 'XX')"));
    Tfr_SettingFormLapArusKas f;
    EXPECT_FALSE(f.cb_form->isEnabled());
    f.DBGrid1->setCurrentRow(1);  // page 1, line 2 "b"
    f.bt_insert->click();
    EXPECT_EQ(pages("AK"), (QStringList{"1/1/a", "1/2/new", "1/3/b", "1/4/c", "2/1/d", "2/2/e"}));
    EXPECT_EQ(pages("XX"), QStringList{"1/2/other"});

    // The new line is current after the refresh's row: delete it.
    f.DBGrid1->setCurrentRow(1);
    ASSERT_EQ(f.MyQLines.text(QStringLiteral("deskripsi")), QStringLiteral("new"));
    answers.nextQuestion(true);
    f.bt_delete->click();
    EXPECT_EQ(pages("AK"), (QStringList{"1/1/a", "1/2/b", "1/3/c", "2/1/d", "2/2/e"}));
    EXPECT_EQ(pages("XX"), QStringList{"1/2/other"});

    // An empty list: delete warns and removes nothing; insert starts a line.
    exec(QStringLiteral("DELETE FROM $DB.acc_laporanbi_2010 WHERE jenis_form = 'AK'"));
    f.cb_formChange();
    f.bt_delete->click();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf tidak ada data !")));
    EXPECT_EQ(pages("XX"), QStringList{"1/2/other"});
    f.bt_insert->click();
    EXPECT_EQ(pages("AK"), QStringList{"0/0/"});
}

// Two editors open on the same page: the second deletes from a list the
// first has already changed. The gap is closed where the line stood when
// it was deleted, and a line already gone renumbers nothing.
TEST_F(ReportLineEditors, CashFlowDeleteFromAStaleListKeepsThePageInOrder)
{
    exec(QStringLiteral("DELETE FROM $DB.acc_laporanbi_2010 WHERE jenis_form = 'AK'"));
    exec(QStringLiteral("INSERT INTO $DB.acc_laporanbi_2010 (no_urut, hal, deskripsi, `type`, jenis_form) VALUES "
                        "(1, 1, 'a', 'D', 'AK'), (2, 1, 'b', 'D', 'AK'), (3, 1, 'c', 'D', 'AK'), (4, 1, 'd', 'D', 'AK'), "
                        "(5, 1, 'e', 'D', 'AK')"));
    Tfr_SettingFormLapArusKas first;
    Tfr_SettingFormLapArusKas second;
    first.DBGrid1->setCurrentRow(1);  // "b"
    answers.nextQuestion(true);
    first.bt_delete->click();
    ASSERT_EQ(pages("AK"), (QStringList{"1/1/a", "1/2/c", "1/3/d", "1/4/e"}));

    // The second still shows "b" at 2: deleting it again changes nothing.
    second.DBGrid1->setCurrentRow(1);
    ASSERT_EQ(second.MyQLines.text(QStringLiteral("deskripsi")), QStringLiteral("b"));
    answers.nextQuestion(true);
    second.bt_delete->click();
    EXPECT_EQ(pages("AK"), (QStringList{"1/1/a", "1/2/c", "1/3/d", "1/4/e"}));

    // A stale list shows "d" at 4, where it no longer stands: the lines
    // after where it stood close up.
    Tfr_SettingFormLapArusKas third;
    exec(QStringLiteral("DELETE FROM $DB.acc_laporanbi_2010 WHERE jenis_form = 'AK' AND deskripsi = 'a'"));
    exec(QStringLiteral("UPDATE $DB.acc_laporanbi_2010 SET no_urut = no_urut - 1 WHERE jenis_form = 'AK' AND hal = 1"));
    third.DBGrid1->setCurrentRow(2);
    ASSERT_EQ(third.MyQLines.text(QStringLiteral("deskripsi")), QStringLiteral("d"));
    answers.nextQuestion(true);
    third.bt_delete->click();
    EXPECT_EQ(pages("AK"), (QStringList{"1/1/c", "1/2/e"}));
}

TEST(ReportLineRules, CodesAppendAndStatementsStayOnTheirPage)
{
    EXPECT_EQ(accounting::appendCode(QString(), QStringLiteral("101")), QStringLiteral("101"));
    EXPECT_EQ(accounting::appendCode(QStringLiteral(" "), QStringLiteral("101")), QStringLiteral("101"));
    EXPECT_EQ(accounting::appendCode(QStringLiteral("101"), QStringLiteral("101")), QStringLiteral("101;101"));
    for (const char* good : {"0", "100", "12.5", "1.25", "9999.99"})
        EXPECT_FALSE(accounting::cellRefusal(QStringLiteral("bobot_resiko"), QString::fromLatin1(good))) << good;
    for (const char* bad : {"", "abc", "1.255", "-1", "12,5", "10000"})
        EXPECT_TRUE(accounting::cellRefusal(QStringLiteral("bobot_resiko"), QString::fromLatin1(bad))) << bad;
    EXPECT_TRUE(accounting::cellRefusal(QStringLiteral("hal"), QStringLiteral("1a")));
    EXPECT_FALSE(accounting::cellRefusal(QStringLiteral("deskripsi"), QStringLiteral("anything ' \\")));
}

}  // namespace reportlineeditorstest
