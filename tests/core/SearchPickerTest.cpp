// Goal: the search picker does for a report screen what its caller contract
// promises: it lists the caller's query, narrows it by what is typed (quotes,
// backslashes and non-ASCII text included, none of it able to change the
// statement), re-sorts on title clicks, and hands back the chosen row or
// rows with Tag 2. Method: a product table on the private server; the picker
// is opened exactly as a report screen opens it and driven headless.
#include "core/pickers/TemplateCari.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SearchPicker : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto& db = ztest::testDb();
        db.exec(QStringLiteral("DELETE FROM %1.kre_produk").arg(DbName));
        db.exec(QStringLiteral("INSERT INTO %1.kre_produk (kode_produk, deskripsi_produk) VALUES "
                               "('01', 'KREDIT UMUM'), ('02', 'O''Neil Pasar'), ('03', 'Jalan\\\\Raya'), "
                               "('04', 'Ñandú Niaga'), ('05', 'Abc Mikro')").arg(DbName));
    }

    // Opened as a report screen opens a product filter.
    static std::unique_ptr<Tfr_TempCari> openAsReportScreen()
    {
        auto f = std::make_unique<Tfr_TempCari>();
        f->setWindowTitle(QStringLiteral("Search Produk"));
        f->MyQReff.setSql(QStringLiteral(
            "select * from (select `kode_produk` as id, `deskripsi_produk` as nama, curdate() as tgl_buat, "
            "curdate() as tgl_use, 'System' as user from %1.kre_produk) xxx &WHERE &ORDER &LIMIT").arg(DbName));
        f->DBGrid1->setTitle(1, QStringLiteral("Nama Produk"));
        f->FormCreate();
        f->setTag(0);
        return f;
    }

    static QStringList ids(Tfr_TempCari& f)
    {
        QStringList out;
        for (int r = 0; r < f.MyQReff.rowCount(); ++r)
            out << f.MyQReff.value(r, f.MyQReff.fieldIndex("id")).toString();
        return out;
    }

    static QPoint title(Tfr_TempCari& f, int column)
    {
        return {f.DBGrid1->horizontalHeader()->sectionViewportPosition(column) + 5, 5};
    }

    ztest::ScriptedAnswers answers;
};

TEST_F(SearchPicker, ASearchFindsTheRowWhateverTheTextHoldsAndChangesNoStatement)
{
    auto f = openAsReportScreen();
    f->show();
    EXPECT_EQ(f->MyQReff.rowCount(), 5);
    const QString designed = f->MyQReff.sql();
    // Rows come in the server's order until a title is clicked: compared sorted.
    struct Case { const char* typed; QStringList expected; };
    const Case cases[] = {
        {"O'Neil", {"02"}},
        {"  o'neil  ", {"02"}},            // trimmed; names match whatever the case
        {"Jalan\\Ra", {"03"}},
        {"Ñandú", {"04"}},
        {"0", {"01", "02", "03", "04", "05"}},  // codes from their start
        {"Pasar", {}},                      // a prefix match, not anywhere
        {"x' OR '1'='1", {}},
        {"'; DELETE FROM kre_produk; #", {}},
        {"\\' OR 1=1 -- ", {}},
        {"", {"01", "02", "03", "04", "05"}},
    };
    for (const auto& c : cases) {
        f->Edit1->setText(QString::fromUtf8(c.typed));
        QStringList got = ids(*f);
        got.sort();
        EXPECT_EQ(got, c.expected) << c.typed;
        EXPECT_TRUE(f->MyQReff.isActive()) << c.typed;
    }
    EXPECT_EQ(f->MyQReff.sql(), designed);
    EXPECT_EQ(ztest::testDb().value(QStringLiteral("SELECT COUNT(*) FROM %1.kre_produk").arg(DbName)), "5");
    EXPECT_TRUE(answers.messages().empty());
}

TEST_F(SearchPicker, TitleClicksSortAscendingDescendingAscendingAndSearchTheClickedColumn)
{
    auto f = openAsReportScreen();
    f->show();
    auto* header = f->DBGrid1->horizontalHeader()->viewport();

    // The first click on the code sorts ascending, although the order was
    // "id DESC" before any click.
    QTest::mouseClick(header, Qt::LeftButton, {}, title(*f, 0));
    EXPECT_EQ(ids(*f), (QStringList{"01", "02", "03", "04", "05"}));
    EXPECT_EQ(CariOrderBy, "id");

    for (const char* expected : {"nama", "nama DESC", "nama"}) {
        QTest::mouseClick(header, Qt::LeftButton, {}, title(*f, 1));
        EXPECT_EQ(CariOrderBy, expected);
        EXPECT_EQ(CariSortColumn, 1);
    }
    EXPECT_EQ(ids(*f).first(), "05");  // "Abc Mikro"
    EXPECT_TRUE(f->DBGrid1->queryModel()->titleBold(1));
    EXPECT_FALSE(f->DBGrid1->queryModel()->titleBold(0));

    // With a search text, a title click looks for it anywhere in that column.
    f->setTag(2);  // keep the text from running its own search
    f->Edit1->setText(QStringLiteral("Pasar"));
    f->setTag(0);
    QTest::mouseClick(header, Qt::LeftButton, {}, title(*f, 1));
    EXPECT_EQ(ids(*f), QStringList{"02"});
    EXPECT_EQ(CariOrderBy, "nama DESC");
}

TEST_F(SearchPicker, TypingInTheGridReplacesTheSearchText)
{
    auto f = openAsReportScreen();
    f->show();
    f->DBGrid1->setFocus();
    QTest::keyClick(f->DBGrid1, Qt::Key_A);
    EXPECT_EQ(f->Edit1->text(), "a");
    EXPECT_EQ(ids(*f), QStringList{"05"});
    QTest::keyClick(f->DBGrid1, Qt::Key_K);
    EXPECT_EQ(f->Edit1->text(), "k");
    EXPECT_EQ(ids(*f), QStringList{"01"});
    // Up and Down in the search box move through the list.
    f->Edit1->setText(QString());
    QTest::keyClick(f->Edit1, Qt::Key_Down);
    QTest::keyClick(f->Edit1, Qt::Key_Down);
    EXPECT_EQ(f->DBGrid1->currentRow(), 2);
    // Ctrl+Delete deletes nothing.
    QTest::keyClick(f->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(f->MyQReff.rowCount(), 5);
}

TEST_F(SearchPicker, APresetCodeIsShownButDoesNotFilter)
{
    auto f = openAsReportScreen();
    f->setTag(1);
    f->Edit1->setText(QStringLiteral("04"));
    f->setTag(0);
    f->show();
    EXPECT_EQ(f->Edit1->text(), "04");
    EXPECT_EQ(f->MyQReff.rowCount(), 5);
}

TEST_F(SearchPicker, TheChoiceIsHandedBack)
{
    // Single choice: OK with nothing highlighted takes the current row.
    {
        auto f = openAsReportScreen();
        answers.nextModal([](QDialog& d) {
            auto& f = static_cast<Tfr_TempCari&>(d);
            d.show();
            f.Edit1->setText(QStringLiteral("Ñan"));
            QTest::mouseClick(f.bt_ok, Qt::LeftButton);
            return d.result();
        });
        ExecModal(*f);
        ASSERT_EQ(f->Tag(), 2);
        EXPECT_EQ(f->MyQReff.text("id"), "04");
        EXPECT_EQ(f->MyQReff.text("nama"), "Ñandú Niaga");
        EXPECT_EQ(f->SelectedRows(), QList<int>{0});
    }
    // Multiple choice: the selected rows in list order; Enter chooses.
    {
        auto f = openAsReportScreen();
        answers.nextModal([](QDialog& d) {
            auto& f = static_cast<Tfr_TempCari&>(d);
            d.show();
            QTest::mouseClick(f.DBGrid1->horizontalHeader()->viewport(), Qt::LeftButton, {}, title(f, 0));
            auto* sel = f.DBGrid1->selectionModel();
            auto* m = f.DBGrid1->queryModel();
            sel->select(m->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            sel->select(m->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            QTest::keyClick(&d, Qt::Key_Return);
            return d.result();
        });
        ExecModal(*f);
        ASSERT_EQ(f->Tag(), 2);
        QStringList chosen;
        for (int row : f->SelectedRows()) {
            f->MyQReff.setRecNo(row);
            chosen << f->MyQReff.text("id");
        }
        EXPECT_EQ(chosen, (QStringList{"02", "04"}));
    }
    // Esc after highlighting returns nothing.
    {
        auto f = openAsReportScreen();
        answers.nextModal([](QDialog& d) {
            auto& f = static_cast<Tfr_TempCari&>(d);
            d.show();
            f.DBGrid1->selectionModel()->select(f.DBGrid1->queryModel()->index(1, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
            QTest::keyClick(&d, Qt::Key_Escape);
            return d.result();
        });
        ExecModal(*f);
        EXPECT_EQ(f->Tag(), 0);
    }
    // OK on an empty list: Tag 2, no row, empty fields.
    {
        auto f = openAsReportScreen();
        answers.nextModal([](QDialog& d) {
            auto& f = static_cast<Tfr_TempCari&>(d);
            d.show();
            f.Edit1->setText(QStringLiteral("zzz"));
            QTest::mouseClick(f.bt_ok, Qt::LeftButton);
            return d.result();
        });
        ExecModal(*f);
        EXPECT_EQ(f->Tag(), 2);
        EXPECT_TRUE(f->SelectedRows().isEmpty());
        EXPECT_EQ(f->MyQReff.text("id"), "");
    }
}

TEST_F(SearchPicker, ACallersBrokenQueryIsReportedAndLeavesAnEmptyList)
{
    auto f = std::make_unique<Tfr_TempCari>();
    f->MyQReff.setSql(QStringLiteral("select * from %1.no_such_table &WHERE &ORDER").arg(DbName));
    f->FormCreate();
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_TRUE(answers.messages()[0].text.startsWith("DbError error raised, with message : "));
    EXPECT_TRUE(answers.messages()[0].text.contains("no_such_table"));
    EXPECT_EQ(f->DBGrid1->queryModel()->rowCount(), 0);
}

}  // namespace
