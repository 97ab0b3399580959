// Goal: the cash denomination count writes what the cashier counted and
// nothing else: a fresh workstation opens at 0; 3 coins and 2 notes of
// 1,000 give 5,000 on two rows; a second confirmation without changes
// writes the same count; Esc writes neither the table nor the settings
// file; a count that is no whole number, a table name that is no table, or
// an update that fails leaves both as they were and the dialog open.
// Method: the caller's protocol: a copy of rincian_kasir, its name in
// RincianKasTable, the dialog shown, the counts typed, "OK" pressed; the
// rows and the settings file read back.
#include "tests/reports/ReportsFixture.h"

#include "core/IniFile.h"
#include "reports/accounting/RincianKas.h"

#include <QTest>

namespace rinciankastest {

using namespace reptest;

class RincianKas : public ReportsDb {
protected:
    void SetUp() override
    {
        ReportsDb::SetUp();
        EraseIniSection(IniFileName, QStringLiteral("InitRekapKas"));
        table_ = DbName + QStringLiteral(".MyTkasir_rincian");
        exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table_));
        exec(QStringLiteral("CREATE TABLE %1 LIKE $DB.rincian_kasir").arg(table_));
        exec(QStringLiteral("INSERT INTO %1 SELECT * FROM $DB.rincian_kasir ORDER BY id").arg(table_));
        RincianKasTable = table_;
    }
    void TearDown() override
    {
        exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table_));
        EraseIniSection(IniFileName, QStringLiteral("InitRekapKas"));
        ReportsDb::TearDown();
    }
    // "type pecahan jumlah total" of the rows counted (jumlah > 0), and the sum.
    QStringList counted() const
    {
        return rows(QStringLiteral("SELECT CONCAT(`type`, ' ', pecahan, ' ', jumlah, ' ', total) FROM %1 WHERE jumlah <> 0 ORDER BY id")
                        .arg(table_));
    }
    static QString ini(const char* key)
    {
        return ReadIniString(IniFileName, QStringLiteral("InitRekapKas"), QString::fromLatin1(key), QStringLiteral("(none)"));
    }
    QString table_;
};

TEST_F(RincianKas, CountsNotesAndCoinsOnTheirOwnRows)
{
    {
        Tfr_RincianKas f;
        for (QLineEdit* e : f.counts)
            EXPECT_EQ(e->text(), QStringLiteral("0")) << e->objectName().toStdString();
        EXPECT_EQ(f.cTotal->text(), QStringLiteral("0"));
        f.field(QStringLiteral("c1000_2"))->setText(QStringLiteral("3"));
        f.field(QStringLiteral("c1000"))->setText(QStringLiteral("2"));
        EXPECT_EQ(f.cTotal->text(), QStringLiteral("5,000"));
        f.bt_oke->click();
        EXPECT_EQ(f.Tag(), 2);
    }
    EXPECT_EQ(counted(), (QStringList{"KERTAS 1000 2 2000.00", "LOGAM 1000 3 3000.00"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ifnull(sum(total),0) FROM %1").arg(table_)).value(0), QStringLiteral("5000.00"));
    EXPECT_EQ(ini("1000"), QStringLiteral("2"));
    EXPECT_EQ(ini("L1000"), QStringLiteral("3"));
    EXPECT_EQ(ini("100000"), QStringLiteral("0"));

    // The next count opens on this one; confirmed unchanged it writes the
    // same rows into a fresh copy.
    exec(QStringLiteral("UPDATE %1 SET jumlah = 0, total = 0").arg(table_));
    Tfr_RincianKas g;
    EXPECT_EQ(g.field(QStringLiteral("c1000_2"))->text(), QStringLiteral("3"));
    EXPECT_EQ(g.cTotal->text(), QStringLiteral("5,000"));
    g.bt_oke->click();
    EXPECT_EQ(counted(), (QStringList{"KERTAS 1000 2 2000.00", "LOGAM 1000 3 3000.00"}));
}

TEST_F(RincianKas, EscAndRefusedCountsWriteNothing)
{
    WriteIniString(IniFileName, QStringLiteral("InitRekapKas"), QStringLiteral("50000"), QStringLiteral("4"));
    {
        Tfr_RincianKas f;
        f.setTag(0);
        f.field(QStringLiteral("c50000"))->setText(QStringLiteral("9"));
        f.show();
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_EQ(f.Tag(), 0);
    }
    EXPECT_TRUE(counted().isEmpty());
    EXPECT_EQ(ini("50000"), QStringLiteral("4"));

    struct Case { const char* field; const char* text; };
    for (const Case& c : {Case{"c500", "1.5"}, Case{"c500", "-2"}, Case{"c100", "abc"}}) {
        SCOPED_TRACE(c.text);
        Tfr_RincianKas f;
        f.field(QStringLiteral("c50000"))->setText(QStringLiteral("9"));
        f.field(QString::fromLatin1(c.field))->setText(QString::fromLatin1(c.text));
        f.bt_oke->click();
        EXPECT_NE(f.Tag(), 2);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("harus bilangan bulat 0 atau lebih")));
    }
    EXPECT_TRUE(counted().isEmpty());
    EXPECT_EQ(ini("50000"), QStringLiteral("4"));

    // Counts whose total no amount can hold: no total shown, refused.
    {
        Tfr_RincianKas f;
        f.field(QStringLiteral("c100000"))->setText(QStringLiteral("999,999,999,999"));
        EXPECT_EQ(f.cTotal->text(), QString());
        f.bt_oke->click();
        EXPECT_NE(f.Tag(), 2);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Total rincian kas terlalu besar !")));
    }
    EXPECT_TRUE(counted().isEmpty());
    EXPECT_EQ(ini("100000"), QStringLiteral("(none)"));

    // A name that is no table never reaches the server.
    RincianKasTable = table_ + QStringLiteral(" SET jumlah=1; --");
    Tfr_RincianKas h;
    h.bt_oke->click();
    EXPECT_NE(h.Tag(), 2);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tabel rincian kas tidak dikenal !")));
    EXPECT_TRUE(counted().isEmpty());
}

TEST_F(RincianKas, AFailedUpdateChangesNeitherTheTableNorTheSettings)
{
    // The last denomination's total does not fit: the earlier twelve rows
    // must not stay written.
    exec(QStringLiteral("ALTER TABLE %1 MODIFY total DECIMAL(9,2) NOT NULL DEFAULT 0").arg(table_));
    Tfr_RincianKas f;
    f.field(QStringLiteral("c100000"))->setText(QStringLiteral("1"));
    f.field(QStringLiteral("c25"))->setText(QStringLiteral("999,999,999"));
    f.bt_oke->click();
    EXPECT_NE(f.Tag(), 2);
    EXPECT_TRUE(counted().isEmpty());
    EXPECT_EQ(ini("100000"), QStringLiteral("(none)"));
    EXPECT_EQ(ini("L25"), QStringLiteral("(none)"));
}

}  // namespace rinciankastest
