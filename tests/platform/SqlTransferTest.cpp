// Goal: a table written out by the backup object and run back by the script
// object is the same table, row for row, awkward values included (quotes,
// backslashes, line breaks, NULL, exact decimals, binary bytes); the bulk
// loader inserts all rows or none; an amount column reads exactly, NULL as
// zero, and one too large to hold is refused, never read as zero. Method: a connection of its own on the
// test schema.
#include "platform/db/SqlQuery.h"
#include "platform/db/SqlTransfer.h"
#include "tests/support/TestDb.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SqlTransfer : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        db->configure(c);
        ASSERT_TRUE(c.connect()) << c.lastError().text().toStdString();
        db->exec(QStringLiteral("DROP TABLE IF EXISTS %1.transfer_probe").arg(db->mainSchema));
        db->exec(QStringLiteral("CREATE TABLE %1.transfer_probe (id INT PRIMARY KEY, teks VARCHAR(100) NULL, "
                                "jumlah DECIMAL(20,2) NULL, gambar BLOB NULL)").arg(db->mainSchema));
    }
    void TearDown() override { db->exec(QStringLiteral("DROP TABLE IF EXISTS %1.transfer_probe").arg(db->mainSchema)); }

    QStringList rows()
    {
        zdb::SqlQuery q(&c, QStringLiteral("SELECT id, teks, jumlah, HEX(gambar) FROM %1.transfer_probe ORDER BY id")
                                .arg(db->mainSchema));
        EXPECT_TRUE(q.open()) << q.errorText().toStdString();
        QStringList out;
        for (int r = 0; r < q.rowCount(); ++r) {
            QStringList fields;
            for (int f = 0; f < q.fieldCount(); ++f)
                fields << (q.value(r, f).isNull() ? QStringLiteral("<null>") : q.value(r, f).toString());
            out << fields.join(u'|');
        }
        return out;
    }

    ztest::TestDb* db = nullptr;
    zdb::SqlConnection c{QStringLiteral("transfer_test")};
};

TEST_F(SqlTransfer, BackupRunBackGivesTheSameRows)
{
    zdb::SqlLoader loader(&c);
    loader.table = db->mainSchema + QStringLiteral(".transfer_probe");
    loader.columns = {QStringLiteral("id"), QStringLiteral("teks"), QStringLiteral("jumlah"), QStringLiteral("gambar")};
    loader.rowsPerInsert = 2;  // several statements in one transaction
    const QVector<QVector<QVariant>> input{
        {1, QStringLiteral("O'Brien \\ \"kutip\""), QStringLiteral("12345678901234.56"), QByteArray("\x00\xff\x27", 3)},
        {2, QStringLiteral("baris\nkedua"), QVariant(), QVariant()},
        {3, QString(), QStringLiteral("-0.01"), QByteArray()},
    };
    QString error;
    ASSERT_TRUE(loader.load(input, &error)) << error.toStdString();
    const QStringList before = rows();
    ASSERT_EQ(before.size(), 3);
    EXPECT_EQ(before[0], QStringLiteral("1|O'Brien \\ \"kutip\"|12345678901234.56|00FF27"));

    QTemporaryDir dir;
    zdb::SqlBackup backup(&c);
    backup.tables = {db->mainSchema + QStringLiteral(".transfer_probe")};
    backup.rowsPerInsert = 2;
    const QString file = dir.filePath(QStringLiteral("backup.sql"));
    ASSERT_TRUE(backup.backupToFile(file, &error)) << error.toStdString();

    db->exec(QStringLiteral("DELETE FROM %1.transfer_probe").arg(db->mainSchema));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    zdb::SqlScriptObject script(&c);
    script.setSql(QString::fromUtf8(f.readAll()));
    const zdb::ScriptResult r = script.execute();
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(rows(), before);
}

TEST_F(SqlTransfer, LoaderInsertsAllRowsOrNone)
{
    zdb::SqlLoader loader(&c);
    loader.table = db->mainSchema + QStringLiteral(".transfer_probe");
    loader.columns = {QStringLiteral("id"), QStringLiteral("teks")};
    loader.rowsPerInsert = 1;
    QString error;
    // The third row repeats a key: the first two must not stay behind.
    EXPECT_FALSE(loader.load({{1, QStringLiteral("a")}, {2, QStringLiteral("b")}, {1, QStringLiteral("c")}}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(rows().isEmpty());
    // A table name is one identifier: it cannot carry a statement.
    loader.table = QStringLiteral("transfer_probe`; DROP TABLE transfer_probe; --");
    EXPECT_FALSE(loader.load({{1, QStringLiteral("a")}}, &error));
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA='%1' "
                                       "AND TABLE_NAME='transfer_probe'").arg(db->mainSchema)),
              QStringLiteral("1"));
}

TEST_F(SqlTransfer, AmountsReadExactlyAndOneTooLargeIsRefusedNotZero)
{
    db->exec(QStringLiteral("INSERT INTO %1.transfer_probe (id, jumlah) VALUES (1, 876543210987654.32), (2, NULL), "
                            "(3, -0.01), (4, 987654321098765.43)").arg(db->mainSchema));
    zdb::SqlQuery q(&c, QStringLiteral("SELECT id, jumlah FROM %1.transfer_probe ORDER BY id").arg(db->mainSchema));
    ASSERT_TRUE(q.open()) << q.errorText().toStdString();
    EXPECT_EQ(q.amount(QStringLiteral("jumlah")).toSql(2), QStringLiteral("876543210987654.32"));
    q.next();
    EXPECT_TRUE(q.amount(QStringLiteral("jumlah")).isZero());
    q.next();
    EXPECT_EQ(q.amount(QStringLiteral("jumlah")).toSql(2), QStringLiteral("-0.01"));
    q.next();
    try {
        q.amount(QStringLiteral("jumlah"));
        ADD_FAILURE() << "a figure past the money type read";
    } catch (const zdb::DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Jumlah tersimpan 987,654,321,098,765.43 pada jumlah melebihi jumlah terbesar yang "
                                              "dapat dihitung program (922,337,203,685,477.58)...!"));
    }
}

}  // namespace
