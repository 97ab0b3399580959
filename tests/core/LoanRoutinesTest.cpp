// Goal: the server's loan figures (outstanding principal, arrears, quality
// class, next instalment, loss date) agree with a hand-worked loan.
#include "core/MyWuxLib.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Printers.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// 3,000,000 over 3 months, due on the 10th, 1,000,000 principal and 30,000
// interest each (the billed rows, code 200); the first instalment paid in
// full, the second only half.
class LoanRoutines : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto& db = ztest::testDb();
        db.exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, jml_pinjaman, tgl_realisasi) VALUES ('K1', 3000000, '2024-01-10')").arg(DbName));
        db.exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
                               "(1, 'K1', '100', '2024-01-10', 0, 3000000, 0), "
                               "(11, 'K1', '200', '2024-02-10', 1, 1000000, 30000), (12, 'K1', '200', '2024-03-10', 2, 1000000, 30000), "
                               "(13, 'K1', '200', '2024-04-10', 3, 1000000, 30000), "
                               "(2, 'K1', '300', '2024-02-09', 1, 1000000, 30000), (3, 'K1', '300', '2024-03-15', 2, 500000, 15000)").arg(DbName));
    }
    QString call(const QString& fn, const QString& date)
    {
        return GetSQLValue(QStringLiteral("SELECT %1.%2('K1', '%3')").arg(DbName, fn, date));
    }
};

}  // namespace

TEST_F(LoanRoutines, FiguresOnDates)
{
    struct Case { const char* date; const char* saldo; const char* kolek; const char* next; const char* ptab; const char* macet; };
    const Case cases[] = {
        {"2024-01-31", "3000000.00", "1", "1", "0;2024-01-10;0.00", ""},
        {"2024-02-10", "2000000.00", "1", "2", "0;2024-01-10;0.00", ""},
        {"2024-03-11", "2000000.00", "2", "2", "1;2024-01-10;1030000.00", ""},
        {"2024-03-15", "1500000.00", "2", "2", "5;2024-01-10;515000.00", ""},
        {"2024-06-08", "1500000.00", "2", "2", "90;2024-01-10;1545000.00", ""},
        {"2024-06-09", "1500000.00", "3", "2", "91;2024-01-10;1545000.00", ""},
        {"2025-03-06", "1500000.00", "5", "2", "361;2024-01-10;1545000.00", "2025-03-06"},
    };
    for (const Case& c : cases) {
        const QString d = QString::fromLatin1(c.date);
        EXPECT_EQ(call(QStringLiteral("KreGetSaldoAkhir"), d), QString::fromLatin1(c.saldo)) << c.date;
        EXPECT_EQ(call(QStringLiteral("get_kolek_bi"), d), QString::fromLatin1(c.kolek)) << c.date;
        EXPECT_EQ(call(QStringLiteral("get_next_angsuran"), d), QString::fromLatin1(c.next)) << c.date;
        EXPECT_EQ(call(QStringLiteral("get_ptab"), d), QString::fromLatin1(c.ptab)) << c.date;
        EXPECT_EQ(call(QStringLiteral("get_tgl_macet"), d), QString::fromLatin1(c.macet)) << c.date;
    }
    ASSERT_TRUE(RunSQL(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir('K1')").arg(DbName)));
    EXPECT_EQ(ztest::testDb().value(QStringLiteral("SELECT saldo_akhir FROM %1.kredit WHERE no_rekening='K1'").arg(DbName)),
              QStringLiteral("1500000.00"));
}

// A staged schedule with a broken first period numbers its instalments from
// 2: the next instalment is a number of the schedule, not a count of rows.
TEST_F(LoanRoutines, NextInstalmentIsANumberOfTheSchedule)
{
    auto& db = ztest::testDb();
    db.exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
                           "(21, 'K2', '200', '2024-03-04', 2, 500000, 10000), (22, 'K2', '200', '2024-04-04', 3, 500000, 5000), "
                           "(23, 'K2', '300', '2024-03-04', 2, 500000, 10000)").arg(DbName));
    EXPECT_EQ(GetSQLValue(QStringLiteral("SELECT %1.get_next_angsuran('K2', '2024-03-01')").arg(DbName)), QStringLiteral("2"));
    EXPECT_EQ(GetSQLValue(QStringLiteral("SELECT %1.get_next_angsuran('K2', '2024-03-05')").arg(DbName)), QStringLiteral("3"));
    EXPECT_EQ(GetSQLValue(QStringLiteral("SELECT %1.get_next_angsuran('NONE', '2024-03-05')").arg(DbName)), QStringLiteral("1"));
    db.exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
                           "(24, 'K2', '300', '2024-04-04', 3, 500000, 5000)").arg(DbName));
    EXPECT_EQ(GetSQLValue(QStringLiteral("SELECT %1.get_next_angsuran('K2', '2024-04-05')").arg(DbName)), QStringLiteral("4"));
}
