// Goal: the server's loan figures (outstanding principal, arrears, quality
// class, next instalment, loss date) agree with a hand-worked loan.
#include "core/LoanBalances.h"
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
        {"2024-01-31", "3000000.00", "1", "1", "0;2024-01-10;0;2024-01-10;3000000.00;0.0000;0.00;0.00;0.00;0.00;0.00;0.00;0;3000000.00", ""},
        {"2024-02-10", "2000000.00", "1", "2", "0;2024-01-10;0;2024-01-10;2000000.00;0.0000;1000000.00;1000000.00;30000.00;30000.00;0.00;0.00;0;3000000.00", ""},
        {"2024-03-11", "2000000.00", "2", "2", "1;2024-01-10;0;2024-01-10;2000000.00;0.0000;2000000.00;1000000.00;60000.00;30000.00;1030000.00;1030000.00;0;3000000.00", ""},
        {"2024-03-15", "1500000.00", "2", "2", "5;2024-01-10;0;2024-01-10;1500000.00;0.0000;2000000.00;1500000.00;60000.00;45000.00;515000.00;515000.00;0;3000000.00", ""},
        {"2024-06-08", "1500000.00", "2", "2", "90;2024-01-10;0;2024-01-10;1500000.00;0.0000;3000000.00;1500000.00;90000.00;45000.00;1545000.00;1545000.00;0;3000000.00", ""},
        {"2024-06-09", "1500000.00", "3", "2", "91;2024-01-10;0;2024-01-10;1500000.00;0.0000;3000000.00;1500000.00;90000.00;45000.00;1545000.00;1545000.00;0;3000000.00", ""},
        {"2025-03-06", "1500000.00", "5", "2", "361;2024-01-10;0;2024-01-10;1500000.00;0.0000;3000000.00;1500000.00;90000.00;45000.00;1545000.00;1545000.00;0;3000000.00", "2025-03-06"},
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

// Arrears from the bills and payments: what was billed up to the date and
// not paid, how many instalments are short, since how many days.
TEST_F(LoanRoutines, ArrearsFromBillsAndPayments)
{
    struct Case { const char* date; const char* pokok; const char* bunga; const char* ftPokok; const char* ftBunga; const char* hari; };
    const Case cases[] = {
        {"2024-02-10", "0.00", "0.00", "0", "0", "0"},
        {"2024-03-15", "500000.00", "15000.00", "1", "1", "5"},
        {"2024-06-09", "1500000.00", "45000.00", "2", "2", "91"},
    };
    for (const Case& c : cases) {
        const QString d = QString::fromLatin1(c.date);
        EXPECT_EQ(call(QStringLiteral("get_tunggakan_pokok_value"), d), QString::fromLatin1(c.pokok)) << c.date;
        EXPECT_EQ(call(QStringLiteral("get_tunggakan_bunga_value"), d), QString::fromLatin1(c.bunga)) << c.date;
        EXPECT_EQ(GetSQLValue(QStringLiteral("SELECT %1.get_ft_tunggakan('K1', '%2', 'P')").arg(DbName, d)), QString::fromLatin1(c.ftPokok))
            << c.date;
        EXPECT_EQ(GetSQLValue(QStringLiteral("SELECT %1.get_ft_tunggakan('K1', '%2', 'B')").arg(DbName, d)), QString::fromLatin1(c.ftBunga))
            << c.date;
        EXPECT_EQ(call(QStringLiteral("get_tunggakan_hari"), d), QString::fromLatin1(c.hari)) << c.date;
        EXPECT_EQ(call(QStringLiteral("get_total_denda"), d), QStringLiteral("0.00")) << c.date;
    }
}

// The interest accrued up to a date: the current instalment's interest pro
// rata from the billing day, or the billed interest not yet paid.
TEST_F(LoanRoutines, InterestAccrual)
{
    EXPECT_EQ(LoanAccrualProRata(Amount::fromInt(300000), 30, 5, 20), Amount::fromInt(160000));
    // A billing day after the date counts from the date itself: one day.
    EXPECT_EQ(LoanAccrualProRata(Amount::fromInt(300000), 30, 5, 3), Amount::fromInt(10000));
    // K1 bills on the 10th (its disbursement day); the instalment of 10
    // April carries 30,000 interest.
    EXPECT_EQ(LoanInterestAccrual(QStringLiteral("K1"), false, QDate(2024, 3, 20)), *Amount::parse(u"10645.1613"));
    EXPECT_EQ(LoanInterestAccrual(QStringLiteral("K1"), true, QDate(2024, 3, 20)), Amount::fromInt(15000));
    // Nothing is billed after the loan's last instalment month.
    EXPECT_EQ(LoanInterestAccrual(QStringLiteral("K9"), false, QDate(2024, 3, 20)), Amount());
    EXPECT_EQ(LoanBalanceAt(QStringLiteral("K1"), QDate(2024, 3, 15)), Amount::fromInt(1500000));
}
