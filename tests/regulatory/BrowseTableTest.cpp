// Goal: the table browser writes a corrected cell and deletes a row by the
// row's primary key and nothing else, asks before an edit and a delete, and
// opens read-only any query whose rows it could not name by their key.
// Method: the browser opened the way its caller opens it (its query's text
// replaced and opened), cells typed through the grid's model, buttons
// pressed with scripted answers; rows read back from the table.
#include "core/WuxosoftVAR.h"
#include "regulatory/BrowseTable.h"
#include "tests/support/Answers.h"
#include "tests/regulatory/RegulatoryTestSupport.h"
#include "tests/support/TestDb.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using regtest::exec;
using regtest::rows;


class BrowseTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        ztest::testDb();
        exec(QStringLiteral("DELETE FROM $DB.slik_summary_fasilitas"));
        // Two rows with the same account: only the key tells them apart.
        exec(
            QStringLiteral("INSERT INTO $DB.slik_summary_fasilitas (id, no_rekening, kode_kolektibilitas, baki_debet) VALUES "
                           "(11, '001.200002', '1', 500000), (12, '001.200001', '2', 750000), (13, '001.200001', '2', 250000)"));
    }

    // Opens the browser as its caller does.
    void open(Tfr_BrowseTable& f, const QString& sql)
    {
        f.MyQBrowseTable.setSql(sql);
        ASSERT_TRUE(f.MyQBrowseTable.open()) << f.MyQBrowseTable.errorText().toStdString();
        f.show();
    }
    int column(Tfr_BrowseTable& f, const char* name)
    {
        QAbstractItemModel* m = f.DBGrid1->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == QString::fromLatin1(name))
                return c;
        ADD_FAILURE() << "no column " << name;
        return -1;
    }
    int rowOf(Tfr_BrowseTable& f, const char* id)
    {
        QAbstractItemModel* m = f.DBGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, column(f, "id")).data().toString() == QString::fromLatin1(id))
                return r;
        ADD_FAILURE() << "no row " << id;
        return 0;
    }
    QStringList stored()
    {
        return rows(
            QStringLiteral("SELECT CONCAT_WS(' ', id, no_rekening, kode_kolektibilitas, baki_debet) FROM "
                           "$DB.slik_summary_fasilitas ORDER BY id"));
    }
    ztest::ScriptedAnswers answers;
};

TEST_F(BrowseTable, ACorrectedCellIsWrittenByTheRowsKeyWhenTheRowIsLeft)
{
    Tfr_BrowseTable f;
    open(f, QStringLiteral("#admin\nSELECT * FROM %1.slik_summary_fasilitas ORDER BY no_rekening").arg(DbName));
    ASSERT_TRUE(f.IsEditable());
    ASSERT_EQ(f.RowCount(), 3);
    QAbstractItemModel* m = f.DBGrid1->model();
    // Ordered by account as the caller asked: rows 12 and 13 first.
    EXPECT_EQ(m->index(2, column(f, "id")).data().toString(), QStringLiteral("11"));

    // "Edit" asks first; No leaves the row as it is.
    const int row12 = rowOf(f, "12");
    f.DBGrid1->setCurrentIndex(m->index(row12, column(f, "kode_kolektibilitas")));
    answers.nextQuestion(false);
    f.bt_editClick();
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Yakin mengedit data ini ?")});

    answers.nextQuestion(true);
    f.bt_editClick();
    // The cell's editor is open on the current cell; the user types over it.
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : f.DBGrid1->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("5"));
    EXPECT_EQ(stored()[1], QStringLiteral("12 001.200001 2 750000.00"));  // not written yet
    // Leaving the row writes it: row 12 alone, though row 13 has the same account.
    f.DBGrid1->setCurrentIndex(m->index(rowOf(f, "11"), 0));
    EXPECT_EQ(stored(),
              (QStringList{QStringLiteral("11 001.200002 1 500000.00"), QStringLiteral("12 001.200001 5 750000.00"),
                           QStringLiteral("13 001.200001 2 250000.00")}));
}

TEST_F(BrowseTable, DeleteRemovesTheCurrentRowByItsKeyOnlyAfterYes)
{
    Tfr_BrowseTable f;
    open(f, QStringLiteral("SELECT * FROM %1.slik_summary_fasilitas ORDER BY no_rekening").arg(DbName));
    QAbstractItemModel* m = f.DBGrid1->model();
    const int row13 = rowOf(f, "13");
    f.DBGrid1->setCurrentIndex(m->index(row13, 0));
    answers.nextQuestion(false);
    f.bt_deleteClick();
    EXPECT_EQ(stored().size(), 3);
    EXPECT_EQ(f.RowCount(), 3);  // refreshed, nothing gone

    f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(row13, 0));
    answers.nextQuestion(true);
    f.bt_deleteClick();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("11 001.200002 1 500000.00"), QStringLiteral("12 001.200001 2 750000.00")}));
    EXPECT_EQ(f.RowCount(), 2);
}

TEST_F(BrowseTable, AQueryThatCannotNameItsRowsByKeyOpensReadOnly)
{
    exec(QStringLiteral("DROP TABLE IF EXISTS $DB.zt_tanpa_kunci"));
    exec(QStringLiteral("CREATE TABLE $DB.zt_tanpa_kunci (no_rekening VARCHAR(25), baki_debet DECIMAL(20,2))"));
    exec(QStringLiteral("INSERT INTO $DB.zt_tanpa_kunci VALUES ('001.200001', 100), ('001.200001', 100)"));
    const QString queries[] = {
        QStringLiteral("SELECT no_rekening, baki_debet FROM %1.slik_summary_fasilitas ORDER BY no_rekening").arg(DbName),
        QStringLiteral("SELECT * FROM %1.slik_summary_fasilitas WHERE kode_kolektibilitas = '2'").arg(DbName),
        QStringLiteral("SELECT * FROM %1.zt_tanpa_kunci").arg(DbName),
    };
    for (const QString& sql : queries) {
        Tfr_BrowseTable f;
        open(f, sql);
        EXPECT_FALSE(f.IsEditable()) << sql.toStdString();
        EXPECT_GT(f.RowCount(), 0) << sql.toStdString();
        EXPECT_FALSE(f.bt_edit->isEnabled());
        EXPECT_FALSE(f.bt_delete->isEnabled());
        QAbstractItemModel* m = f.DBGrid1->model();
        EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
        f.bt_deleteClick();
        EXPECT_EQ(answers.questionsAsked(), 0);
    }
    EXPECT_EQ(stored().size(), 3);
    exec(QStringLiteral("DROP TABLE $DB.zt_tanpa_kunci"));
}

}  // namespace
