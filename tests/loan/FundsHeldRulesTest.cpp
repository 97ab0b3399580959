// Goal: money held for customers is dated and released as the bank needs:
// a cash receipt taken before the teller's first cash movement belongs to
// the previous working day (Monday: Saturday, or Friday when Saturdays are
// closed; holidays skipped), after cash movements only once the teller's
// cash is back to 0 (then today); a row is withdrawn whole, once, and not
// on its own receipt day; the browser looks back 11 days with a search text
// and 1 day without; cards, customers and target accounts are refused with
// their own messages. Expected dates are read off the 2024 calendar.

#include "loan/rules/FundsHeld.h"

#include <gtest/gtest.h>

#include <set>

namespace fundsheldrules {

namespace fr = loan::rules;

Amount rp(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

// Sundays are always closed; Saturdays only when `saturdayClosed`; and the
// listed holidays.
struct Calendar {
    bool saturdayClosed = false;
    std::set<QDate> holidays;
    bool operator()(const QDate& d) const
    {
        return d.dayOfWeek() == Qt::Sunday || (saturdayClosed && d.dayOfWeek() == Qt::Saturday) || holidays.count(d) > 0;
    }
};

struct EntryCase {
    const char* name;
    QDate business;
    bool cashLines;
    const char* tellerCash;
    Calendar calendar;
    QDate expected;  // invalid: refused
};

class CashEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(CashEntry, IsDatedOrRefused)
{
    const EntryCase& c = GetParam();
    const fr::EntryDate d = fr::CashEntryDate({c.business, c.cashLines, rp(c.tellerCash)}, c.calendar);
    EXPECT_EQ(d.date, c.expected);
    if (c.expected.isValid())
        EXPECT_TRUE(d.refusal.isEmpty());
    else
        EXPECT_EQ(d.refusal,
                  QStringLiteral("Maaf, Anda sudah melakukan Dropping kas...!, Titipan Nasabah Hanya Setelah Tutup Teller"));
}

INSTANTIATE_TEST_SUITE_P(
    FundsHeld, CashEntry,
    ::testing::Values(
        // Friday 15 March: before any cash movement, Thursday.
        EntryCase{"fridayBeforeFirstCash_thursday", QDate(2024, 3, 15), false, "0", {}, QDate(2024, 3, 14)},
        // Monday 18 March: Sunday is skipped, the bank opens on Saturdays.
        EntryCase{"mondayBeforeFirstCash_saturday", QDate(2024, 3, 18), false, "0", {}, QDate(2024, 3, 16)},
        // Saturdays closed: back to Friday.
        EntryCase{"mondaySaturdayClosed_friday", QDate(2024, 3, 18), false, "0", {true, {}}, QDate(2024, 3, 15)},
        // Tuesday 2 April after a run of closed days (Monday 1 April and
        // Friday 29 March holidays, Saturdays closed): Thursday 28 March.
        EntryCase{"holidayRunSkipped", QDate(2024, 4, 2), false, "0", {true, {QDate(2024, 4, 1), QDate(2024, 3, 29)}},
                  QDate(2024, 3, 28)},
        // Cash moved today and still held: refused; handed back: today.
        EntryCase{"cashStillHeld_refused", QDate(2024, 3, 15), true, "250000", {}, QDate()},
        EntryCase{"cashHeldNegative_refused", QDate(2024, 3, 15), true, "-1", {}, QDate()},
        EntryCase{"tellerClosed_today", QDate(2024, 3, 15), true, "0", {}, QDate(2024, 3, 15)}),
    [](const auto& info) { return std::string(info.param.name); });

struct WithdrawCase {
    const char* name;
    const char* jumlah;
    const char* ditarik;
    QDate masuk;
    QDate business;
    const char* refusal;  // empty: passes
};

class Withdrawal : public ::testing::TestWithParam<WithdrawCase> {};

TEST_P(Withdrawal, PassesOrIsRefused)
{
    const WithdrawCase& c = GetParam();
    const auto refusal = fr::CheckWithdrawal(rp(c.jumlah), rp(c.ditarik), c.masuk, c.business);
    if (*c.refusal == 0)
        EXPECT_FALSE(refusal.has_value()) << refusal.value_or(QString()).toStdString();
    else
        EXPECT_EQ(refusal.value_or(QString()), QString::fromLatin1(c.refusal));
}

INSTANTIATE_TEST_SUITE_P(
    FundsHeld, Withdrawal,
    ::testing::Values(WithdrawCase{"nextDay_passes", "500000", "0", QDate(2024, 3, 14), QDate(2024, 3, 15), ""},
                      WithdrawCase{"sameDay_refused", "500000", "0", QDate(2024, 3, 15), QDate(2024, 3, 15),
                                   "Maaf, Titipan hanya bisa dilakukan minimal H+1...!"},
                      WithdrawCase{"withdrawn_refused", "500000", "500000", QDate(2024, 3, 1), QDate(2024, 3, 15),
                                   "Maaf, Titipan tersebut sudah ditarik...!"},
                      // Withdrawn counts before the date: both buttons say so.
                      WithdrawCase{"withdrawnSameDay_saysWithdrawn", "500000", "500000", QDate(2024, 3, 15),
                                   QDate(2024, 3, 15), "Maaf, Titipan tersebut sudah ditarik...!"},
                      WithdrawCase{"overdrawn_refused", "500000", "500001", QDate(2024, 3, 1), QDate(2024, 3, 15),
                                   "Maaf, Titipan tersebut sudah ditarik...!"},
                      WithdrawCase{"oneRupiahLeft_passes", "500000", "499999", QDate(2024, 3, 1), QDate(2024, 3, 15), ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FundsHeldRules, SearchLooksBackElevenDaysWithTextAndOneWithout)
{
    EXPECT_EQ(fr::SearchWindowDays(true), 11);
    EXPECT_EQ(fr::SearchWindowDays(false), 1);
    // Every value of the search is bound, none pasted.
    const QString both = fr::FundsHeldWhere({true, true});
    EXPECT_TRUE(both.contains(QStringLiteral(":cari")) && both.contains(QStringLiteral(":dari")));
    EXPECT_FALSE(fr::FundsHeldWhere({false, false}).contains(QStringLiteral("tgl_masuk")));
    EXPECT_FALSE(fr::FundsHeldWhere({false, true}).contains(QStringLiteral(":cari")));
}

TEST(FundsHeldRules, RefusalsOfCustomersAccountsAndCards)
{
    struct CustomerCase {
        fr::ReceiptCustomer c;
        bool picked;
        const char* refusal;
    };
    for (const CustomerCase& c :
         {CustomerCase{{false, false, false}, false, "Nasabah ID tersebut tidak ada"},
          CustomerCase{{true, false, false}, false, "Nasabah tersebut belum di verifikasi...!"},
          CustomerCase{{true, false, false}, true, "Nasabah ID tersebut belum di verifikasi...!"},
          CustomerCase{{true, true, true}, false, "Nasabah tersebut masuk dalam daftar hitam / black list...!"},
          CustomerCase{{true, true, true}, true, "Nasabah ID tersebut masuk dalam daftar hitam / black list...!"},
          CustomerCase{{true, true, false}, false, ""}})
        EXPECT_EQ(fr::CustomerRefusal(c.c, c.picked).value_or(QString()), QString::fromLatin1(c.refusal));

    struct AccountCase {
        fr::TargetAccount a;
        const char* refusal;
    };
    for (const AccountCase& c :
         {AccountCase{{false, false, "1", false}, "No Rekening tersebut tidak ada"},
          AccountCase{{true, false, "1", true}, "Nomor Rekening tersebut belum di verifikasi...!"},
          AccountCase{{true, true, "2", true}, "Nomor Rekening tersebut sudah tidak aktif/ditutup...!"},
          AccountCase{{true, true, "3", true}, "Nomor Rekening tersebut sudah tidak aktif/ditutup...!"},
          AccountCase{{true, true, "1", false}, "Nasabah ID tidak sama...!"},
          AccountCase{{true, true, "1", true}, ""}})
        EXPECT_EQ(fr::TargetAccountRefusal(c.a).value_or(QString()), QString::fromLatin1(c.refusal));

    // Prefixed cards: initials and the seven characters after them.
    EXPECT_EQ(fr::CardLookupKey(QStringLiteral(" vxr1234567 ")).inisial, QStringLiteral("VXR"));
    EXPECT_EQ(fr::CardLookupKey(QStringLiteral("VXR1234567")).no_bss, QStringLiteral("1234567"));
    EXPECT_EQ(fr::CardLookupKey(QStringLiteral("PVH0000042")).inisial, QStringLiteral("PVH"));
    // Any other series stands whole, without initials.
    EXPECT_EQ(fr::CardLookupKey(QStringLiteral("FYW1234567")).inisial, QString());
    EXPECT_EQ(fr::CardLookupKey(QStringLiteral("FYW1234567")).no_bss, QStringLiteral("FYW1234567"));
    EXPECT_EQ(fr::CardLookupKey(QStringLiteral("0012345")).no_bss, QStringLiteral("0012345"));
}

}  // namespace fundsheldrules
