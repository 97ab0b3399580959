// Goal: the APOLO code picker lists, searches and refuses as its callers
// rely on: the search applies to the table's own rows only (a quote and a
// "%" are looked for as written), a group row cannot be chosen, a row the
// caller's condition does not hold is refused with the criteria message,
// the "*" row of the UNION text stays first and is chosen whatever the
// condition, typing in the grid builds the search, and a present caller
// still gets its code and description.
// Method: code rows written into the test's APOLO schema; the picker driven
// headless, answers scripted.
#include "core/WuxosoftVAR.h"
#include "customer/CodeInputs.h"
#include "customer/RegulatorPickers.h"
#include "tests/regulatory/RegulatoryTestSupport.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using regtest::exec;

QStringList shownCodes(Tfr_MasterRefAPOLO& p)
{
    QStringList codes;
    const int col = p.MyQMasterReferensi.fieldIndex(QStringLiteral("sandi"));
    for (int r = 0; r < p.MyQMasterReferensi.rowCount(); ++r)
        codes << p.MyQMasterReferensi.value(r, col).toString();
    return codes;
}

int rowOf(Tfr_MasterRefAPOLO& p, const QString& code) { return int(shownCodes(p).indexOf(code)); }

class ApoloPicker : public ::testing::Test {
protected:
    void SetUp() override
    {
        ztest::testDb();
        exec(QStringLiteral("DELETE FROM %1.apolo_ref_jenis_usaha").arg(DbApolo));
        // Ids out of insertion order: the list follows id.
        exec(QStringLiteral("INSERT INTO %1.apolo_ref_jenis_usaha (id, sandi, jenis_usaha, selectable) VALUES "
                            "(5, '40', 'LAINNYA', 1), (1, '1X', 'KELOMPOK PERTANIAN', 0), (2, '10', 'PERTANIAN PADI', 1), "
                            "(3, '20', 'WARUNG O''BRIEN', 1), (4, '30', 'JASA 100%', 1)")
                 .arg(DbApolo));
    }
    void TearDown() override { exec(QStringLiteral("DELETE FROM %1.apolo_ref_jenis_usaha").arg(DbApolo)); }

    // The picker as a caller sets it up, shown.
    void open(Tfr_MasterRefAPOLO& p, const QString& filter2 = {}, const QString& unionRows = {})
    {
        p.nm_table->setText(DbApolo + QStringLiteral(".apolo_ref_jenis_usaha"));
        p.MyQMasterReferensi.setMacro(QStringLiteral("FIELD2"), QStringLiteral("`jenis_usaha`"));
        p.filter2->setText(filter2);
        p.MyQMasterReferensi.setMacro(QStringLiteral("UNION"), unionRows);
        p.FormCreate();
        p.show();
    }
    ztest::ScriptedAnswers answers;
};

TEST_F(ApoloPicker, SearchListsTheTablesOwnRowsByIdWithTypedTextTakenAsWritten)
{
    Tfr_MasterRefAPOLO p;
    open(p);
    struct Case {
        const char* search;
        QStringList codes;
    };
    const Case cases[] = {
        {"", {"1X", "10", "20", "30", "40"}},
        {"  ", {"1X", "10", "20", "30", "40"}},
        {"pertanian", {"1X", "10"}},       // the description, any case
        {"0", {"10", "20", "30", "40"}},   // the code
        {"o'b", {"20"}},                   // a quote searches for itself
        {"100%", {"30"}},                  // "%" is no wildcard
        {"_", {}},                         // nor "_"
        {"' OR 1=1 -- ", {}},
    };
    for (const Case& c : cases) {
        p.Edit1->setText(QString::fromLatin1(c.search));
        EXPECT_EQ(shownCodes(p), c.codes) << c.search;
    }
    EXPECT_TRUE(answers.messageTexts().isEmpty());
    EXPECT_TRUE(p.bt_pilih->isDefault()) << "after a search Enter chooses";
}

TEST_F(ApoloPicker, AGroupRowIsRefusedSilentlyAndAnEmptyListChoosesNothing)
{
    Tfr_MasterRefAPOLO p;
    open(p);
    p.DBGrid1->setCurrentRow(rowOf(p, QStringLiteral("1X")));
    emit p.DBGrid1->rowDoubleClicked(p.DBGrid1->currentRow());
    EXPECT_EQ(p.Tag(), 0);
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(answers.messageTexts().isEmpty());
    p.Edit1->setText(QStringLiteral("tidak ada"));
    p.bt_pilihClick();
    EXPECT_EQ(p.Tag(), 0);
    EXPECT_TRUE(answers.messageTexts().isEmpty());
    p.Edit1->setText(QStringLiteral("padi"));
    p.bt_pilihClick();
    EXPECT_EQ(p.Tag(), 2);
    EXPECT_EQ(p.MyQMasterReferensi.text(QStringLiteral("sandi")), QStringLiteral("10"));
}

// The caller's "*" row is chosen with or without a condition (the table
// does not hold it, so the condition is not asked of it); a table code is
// held to the condition when chosen.
TEST_F(ApoloPicker, TheUnionRowStaysFirstAndIsChosenWhateverTheCondition)
{
    struct Case {
        const char* filter2;
        const char* search;
        QStringList codes;
    };
    const Case cases[] = {
        {"sandi IN ('10','20')", "", {"*", "10", "20"}},
        {"sandi IN ('*','10','20')", "warung", {"*", "20"}},
        {"", "jasa", {"*", "30"}},
        {"", "", {"*", "1X", "10", "20", "30", "40"}},
    };
    for (const Case& c : cases) {
        answers.clear();
        Tfr_MasterRefAPOLO p;
        open(p, QString::fromLatin1(c.filter2), ApoloConsolidatedRow());
        p.Edit1->setText(QString::fromLatin1(c.search));
        ASSERT_EQ(shownCodes(p), c.codes) << c.filter2 << " / " << c.search;
        p.DBGrid1->setCurrentRow(0);
        EXPECT_EQ(p.MyQMasterReferensi.text(QStringLiteral("keterangan")), QStringLiteral("Konsolidasi"));
        p.bt_pilihClick();
        EXPECT_EQ(p.Tag(), 2) << c.filter2;
        EXPECT_EQ(p.MyQMasterReferensi.text(QStringLiteral("sandi")), QStringLiteral("*"));
        EXPECT_TRUE(answers.messageTexts().isEmpty()) << c.filter2;
    }
}

// A listed code that no longer meets the condition when chosen (changed
// meanwhile) is refused with the criteria message; one that does is taken.
TEST_F(ApoloPicker, AChosenTableCodeIsHeldToTheCondition)
{
    Tfr_MasterRefAPOLO p;
    open(p, QStringLiteral("selectable = 1 AND sandi IN ('10','20')"), ApoloConsolidatedRow());
    ASSERT_EQ(shownCodes(p), (QStringList{"*", "10", "20"}));
    exec(QStringLiteral("UPDATE %1.apolo_ref_jenis_usaha SET selectable = 2 WHERE sandi = '10'").arg(DbApolo));
    p.DBGrid1->setCurrentRow(rowOf(p, QStringLiteral("10")));
    p.bt_pilihClick();
    EXPECT_EQ(p.Tag(), 0);
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Sandi tersebut tidak masuk dalam kriteria...!")});
    p.DBGrid1->setCurrentRow(rowOf(p, QStringLiteral("20")));
    p.bt_pilihClick();
    EXPECT_EQ(p.Tag(), 2);
    EXPECT_EQ(p.MyQMasterReferensi.text(QStringLiteral("sandi")), QStringLiteral("20"));
}

TEST_F(ApoloPicker, TypingInTheGridBuildsTheSearchAndBackspaceShortensIt)
{
    Tfr_MasterRefAPOLO p;
    open(p);
    p.DBGrid1->setFocus();
    const struct {
        Qt::Key key;
        const char* text;
        QStringList codes;
    } steps[] = {
        {Qt::Key_J, "J", {"30"}},
        {Qt::Key_A, "JA", {"30"}},
        {Qt::Key_X, "JAX", {}},
        {Qt::Key_Backspace, "JA", {"30"}},
        {Qt::Key_Backspace, "J", {"30"}},
        {Qt::Key_Backspace, "", {"1X", "10", "20", "30", "40"}},
    };
    for (const auto& s : steps) {
        QTest::keyClick(p.DBGrid1, s.key);
        EXPECT_EQ(p.Edit1->text().toUpper(), QString::fromLatin1(s.text));
        EXPECT_EQ(shownCodes(p), s.codes) << s.text;
        p.DBGrid1->setFocus();
    }
    // Down in the search text moves the list and makes Enter choose.
    p.Edit1->setFocus();
    QTest::keyClick(p.Edit1, Qt::Key_Down);
    EXPECT_EQ(p.MyQMasterReferensi.text(QStringLiteral("sandi")), QStringLiteral("10"));
    EXPECT_TRUE(p.bt_pilih->isDefault());
    QTest::keyClick(&p, Qt::Key_Return);
    EXPECT_EQ(p.Tag(), 2);
}

TEST_F(ApoloPicker, OnlyTheKnownTablesAndColumnsAreOpened)
{
    const struct {
        QString table;
        const char* field2;
    } refused[] = {
        {QStringLiteral("mysql.user"), "`jenis_usaha`"},
        {QStringLiteral("apolo_ref_jenis_usaha"), "`jenis_usaha`"},
        {DbApolo + QStringLiteral(".apolo_ref_jenis_usaha WHERE 1=1"), "`jenis_usaha`"},
        {DbApolo + QStringLiteral(".apolo_ref_jenis_usaha"), "(SELECT password FROM mysql.user LIMIT 1)"},
        {DbApolo + QStringLiteral(".apolo_ref_jenis_usaha"), "jenis_usaha"},
    };
    for (const auto& r : refused) {
        answers.clear();
        Tfr_MasterRefAPOLO p;
        p.nm_table->setText(r.table);
        p.MyQMasterReferensi.setMacro(QStringLiteral("FIELD2"), QString::fromLatin1(r.field2));
        p.FormCreate();
        p.show();
        EXPECT_FALSE(p.MyQMasterReferensi.isActive()) << r.table.toStdString() << r.field2;
        ASSERT_EQ(answers.messageTexts().size(), 1);
        EXPECT_TRUE(answers.messageTexts().first().startsWith(QStringLiteral("Tabel referensi tidak dikenal")));
    }
}

TEST_F(ApoloPicker, APresentCallerGetsTheChosenCodeOrNothingAfterClose)
{
    QLineEdit code, name;
    code.setText(QStringLiteral("40"));
    name.setText(QStringLiteral("LAINNYA"));
    answers.nextModal([](QDialog& d) {
        d.show();
        static_cast<Tfr_MasterRefAPOLO&>(d).bt_closeClick();
        return d.result();
    });
    EXPECT_FALSE(entryui::PickApoloCode(nullptr, &code, &name, QStringLiteral("apolo_ref_jenis_usaha"), QStringLiteral("jenis_usaha")));
    EXPECT_EQ(code.text(), QStringLiteral("40"));
    answers.nextModal([](QDialog& d) {
        d.show();
        auto& p = static_cast<Tfr_MasterRefAPOLO&>(d);
        EXPECT_EQ(fr_MasterRefAPOLO, &p);
        p.Edit1->setText(QStringLiteral("brien"));
        p.bt_pilih->click();
        return d.result();
    });
    EXPECT_TRUE(entryui::PickApoloCode(nullptr, &code, &name, QStringLiteral("apolo_ref_jenis_usaha"), QStringLiteral("jenis_usaha")));
    EXPECT_EQ(code.text(), QStringLiteral("20"));
    EXPECT_EQ(name.text(), QStringLiteral("WARUNG O'BRIEN"));
    EXPECT_EQ(fr_MasterRefAPOLO, nullptr);
}

}  // namespace
