// Goal: a table edited in place writes back exactly the row that was
// changed, by its stored key (a changed key included), inserts new rows
// with only the cells typed, deletes by key, keeps a refused row pending
// for correction, and opens a table without a primary key read-only; names
// and values never act as SQL. Method: a connection of its own on the test
// schema and small tables made for the test.
#include "platform/db/SqlQuery.h"
#include "platform/grid/TableEditModel.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

namespace {

class TableEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        db->configure(c);
        ASSERT_TRUE(c.connect()) << c.lastError().text().toStdString();
        db->exec(QStringLiteral("DROP TABLE IF EXISTS %1.edit_probe, %1.edit_nokey").arg(db->mainSchema));
        db->exec(QStringLiteral("CREATE TABLE %1.edit_probe (kode VARCHAR(5) PRIMARY KEY, nama VARCHAR(30) NOT NULL, "
                                "flg_aktif TINYINT NOT NULL DEFAULT 1)").arg(db->mainSchema));
        db->exec(QStringLiteral("INSERT INTO %1.edit_probe VALUES ('A1', 'SATU', 1), ('B2', 'DUA', 0)").arg(db->mainSchema));
        db->exec(QStringLiteral("CREATE TABLE %1.edit_nokey (nama VARCHAR(30))").arg(db->mainSchema));
        db->exec(QStringLiteral("INSERT INTO %1.edit_nokey VALUES ('X')").arg(db->mainSchema));
    }
    void TearDown() override { db->exec(QStringLiteral("DROP TABLE IF EXISTS %1.edit_probe, %1.edit_nokey").arg(db->mainSchema)); }

    QString rows()
    {
        return db->value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(kode, ':', nama, ':', flg_aktif) ORDER BY kode) FROM %1.edit_probe")
                             .arg(db->mainSchema));
    }
    static bool setCell(zgrid::TableEditModel& m, int row, int column, const QString& text)
    {
        return m.setData(m.index(row, column), text, Qt::EditRole);
    }

    ztest::TestDb* db = nullptr;
    zdb::SqlConnection c{QStringLiteral("table_edit_test")};
};

TEST_F(TableEdit, EditsInsertsAndDeletesByKey)
{
    zgrid::TableEditModel m(&c);
    ASSERT_TRUE(m.open(db->mainSchema, QStringLiteral("edit_probe"))) << m.errorText().toStdString();
    EXPECT_EQ(m.columnNames(), (QStringList{"kode", "nama", "flg_aktif"}));
    EXPECT_EQ(m.keyColumnNames(), QStringList{"kode"});
    EXPECT_FALSE(m.isReadOnly());
    ASSERT_EQ(m.rowCount(), 2);

    // A cell typed into starts the row's edit; nothing is written before post.
    ASSERT_TRUE(setCell(m, 1, 1, QStringLiteral("DUA'S \\ \"B\"")));
    EXPECT_EQ(m.pendingRow(), 1);
    EXPECT_FALSE(setCell(m, 0, 1, QStringLiteral("X")));  // one row at a time
    EXPECT_EQ(rows(), QStringLiteral("A1:SATU:1,B2:DUA:0"));
    ASSERT_TRUE(m.post()) << m.errorText().toStdString();
    EXPECT_EQ(rows(), QStringLiteral("A1:SATU:1,B2:DUA'S \\ \"B\":0"));
    EXPECT_FALSE(m.hasPendingRow());

    // The key itself changed: the row is found by the key it had.
    ASSERT_TRUE(setCell(m, 0, 0, QStringLiteral("A9")));
    ASSERT_TRUE(m.post());
    EXPECT_EQ(rows(), QStringLiteral("A9:SATU:1,B2:DUA'S \\ \"B\":0"));

    // A new row takes the defaults of the cells left alone.
    const int added = m.appendRow();
    ASSERT_EQ(added, 2);
    EXPECT_EQ(m.appendRow(), -1);
    setCell(m, added, 0, QStringLiteral("C3"));
    setCell(m, added, 1, QStringLiteral("TIGA"));
    ASSERT_TRUE(m.post()) << m.errorText().toStdString();
    EXPECT_EQ(rows(), QStringLiteral("A9:SATU:1,B2:DUA'S \\ \"B\":0,C3:TIGA:1"));

    // Insert then cancel leaves the table as it was.
    const int again = m.appendRow();
    setCell(m, again, 0, QStringLiteral("D4"));
    m.cancel();
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(rows(), QStringLiteral("A9:SATU:1,B2:DUA'S \\ \"B\":0,C3:TIGA:1"));

    ASSERT_TRUE(m.deleteRow(1));
    EXPECT_EQ(rows(), QStringLiteral("A9:SATU:1,C3:TIGA:1"));
}

TEST_F(TableEdit, ARefusedRowStaysPendingUntilCorrectedOrCancelled)
{
    zgrid::TableEditModel m(&c);
    ASSERT_TRUE(m.open(db->mainSchema, QStringLiteral("edit_probe")));
    const int row = m.appendRow();
    setCell(m, row, 0, QStringLiteral("A1"));  // a key that exists
    setCell(m, row, 1, QStringLiteral("KEMBAR"));
    EXPECT_FALSE(m.post());
    EXPECT_TRUE(m.errorText().contains(QStringLiteral("Duplicate"))) << m.errorText().toStdString();
    EXPECT_EQ(m.pendingRow(), row);
    EXPECT_EQ(m.data(m.index(row, 1), Qt::DisplayRole).toString(), QStringLiteral("KEMBAR"));
    setCell(m, row, 0, QStringLiteral("E5"));
    ASSERT_TRUE(m.post());
    EXPECT_EQ(rows(), QStringLiteral("A1:SATU:1,B2:DUA:0,E5:KEMBAR:1"));
    // A value the column cannot hold: refused by the server, row kept.
    ASSERT_TRUE(setCell(m, 0, 2, QStringLiteral("banyak")));
    EXPECT_FALSE(m.post());
    m.cancel();
    EXPECT_EQ(m.data(m.index(0, 2), Qt::DisplayRole).toString(), QStringLiteral("1"));
}

TEST_F(TableEdit, NoPrimaryKeyIsReadOnlyAndNamesAreIdentifiers)
{
    zgrid::TableEditModel m(&c);
    ASSERT_TRUE(m.open(db->mainSchema, QStringLiteral("edit_nokey")));
    EXPECT_TRUE(m.isReadOnly());
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(setCell(m, 0, 0, QStringLiteral("Y")));
    EXPECT_EQ(m.appendRow(), -1);
    EXPECT_FALSE(m.deleteRow(0));
    // A name that tries to be SQL names no table.
    EXPECT_FALSE(m.open(db->mainSchema, QStringLiteral("edit_probe` WHERE 1=0; DROP TABLE edit_nokey; -- ")));
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.edit_nokey").arg(db->mainSchema)), QStringLiteral("1"));
}

}  // namespace
