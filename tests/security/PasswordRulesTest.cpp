// Goal: the password rules refuse, in their order, a short password, one
// without each kind of character, and one that differs from its
// confirmation; the numbering filter of new users is read as a range and
// never pasted into SQL; the self-service values (temporary passwords,
// codes, the bank's mail host, the resend caption) are as the e-mails and
// the screen show them. Expected values worked out by hand.
#include "security/PasswordRules.h"
#include "security/SelfServiceRules.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const char* const kTooShort = "Maaf panjang password minimal 6 karakter...!";
const char* const kComposition =
    "Maaf password harus mengandung kombinasi Huruf Besar, Huruf kecil, Angka dan Tanda Baca (- + * ~ ! @ # $ )...!";
const char* const kMismatch = "Maaf password yang anda masukkan tidak sama dengan konfirmasi password...!";

struct PasswordCase {
    const char* name;
    const char* password;
    const char* confirmation;
    const char* refusal;  // nullptr: accepted
};

TEST(PasswordRules, RefusesInTheirOrder)
{
    const PasswordCase cases[] = {
        {"empty", "", "", kTooShort},
        {"five characters", "Ab1-x", "Ab1-x", kTooShort},
        {"blanks do not count for length", "  Ab1-  ", "  Ab1-  ", kTooShort},
        {"six with every kind", "Ab1-xy", "Ab1-xy", nullptr},
        {"no capital", "ab1-xyz", "ab1-xyz", kComposition},
        {"no small letter", "AB1-XYZ", "AB1-XYZ", kComposition},
        {"no digit", "Abc-xyz", "Abc-xyz", kComposition},
        {"no sign", "Abc1xyz", "Abc1xyz", kComposition},
        {"percent is no sign of the set", "Abc1%xyz", "Abc1%xyz", kComposition},
        {"an inner blank is no sign", "Abc1 xyz", "Abc1 xyz", kComposition},
        {"an inner blank does not hinder", "Ab c1#xy", "Ab c1#xy", nullptr},
        {"each sign of the set counts", "Abc1$xyz", "Abc1$xyz", nullptr},
        {"tilde counts", "Abc1~xyz", "Abc1~xyz", nullptr},
        {"composition before confirmation", "abcdefg", "other", kComposition},
        {"confirmation differs", "Ab1-xyz", "Ab1-xyZ", kMismatch},
        {"blanks around are trimmed on both", " Ab1-xyz ", "Ab1-xyz  ", nullptr},
    };
    for (const PasswordCase& c : cases) {
        const auto refusal = CheckPasswordRules(QString::fromLatin1(c.password), QString::fromLatin1(c.confirmation));
        if (c.refusal)
            EXPECT_EQ(refusal.value_or(QStringLiteral("(accepted)")), QString::fromLatin1(c.refusal)) << c.name;
        else
            EXPECT_FALSE(refusal.has_value()) << c.name << ": " << refusal.value_or(QString()).toStdString();
    }
}

struct FilterCase {
    const char* name;
    const char* setting;
    bool valid;
    qint64 low;
    qint64 high;
};

TEST(PasswordRules, UserNumberFilterIsReadAsARange)
{
    const qint64 top = std::numeric_limits<qint64>::max() - 1;
    const FilterCase cases[] = {
        {"default", " WHERE `user_id` < 1000 ", true, 1, 999},
        {"without backquotes or WHERE", "user_id<=500", true, 1, 500},
        {"two bounds", "WHERE user_id >= 2000 AND `user_id` < 3000", true, 2000, 2999},
        {"lower bound only", "where user_id > 5000", true, 5001, top},
        {"one number", "user_id = 7", true, 7, 7},
        {"blank admits every number", "  ", true, 1, top},
        {"another column", "WHERE nik < 1000", false, 0, 0},
        {"an injected statement", "WHERE user_id < 1000; DROP TABLE user", false, 0, 0},
        {"OR is not understood", "user_id < 10 OR 1=1", false, 0, 0},
        {"mismatched quotes", "`user_id < 1000", false, 0, 0},
    };
    for (const FilterCase& c : cases) {
        const auto range = ParseUserIdFilter(QString::fromLatin1(c.setting));
        ASSERT_EQ(range.has_value(), c.valid) << c.name;
        if (!c.valid)
            continue;
        EXPECT_EQ(range->low, c.low) << c.name;
        EXPECT_EQ(range->high, c.high) << c.name;
    }
    EXPECT_TRUE(ParseUserIdFilter(QStringLiteral("user_id > 10 AND user_id < 5"))->empty());
}

TEST(SelfServiceRules, TemporaryPasswordsCodesAndCaptions)
{
    EXPECT_EQ(TemporaryPassword(40213), QStringLiteral("BPZ40213"));
    EXPECT_EQ(TemporaryPassword(7), QStringLiteral("BPZ7"));  // no leading zeros, as the e-mail writes it
    EXPECT_TRUE(IsBankMailAddress(QStringLiteral("ani@bprzentara.co.id")));
    EXPECT_FALSE(IsBankMailAddress(QStringLiteral("ani@gmail.com")));
    EXPECT_FALSE(IsBankMailAddress(QStringLiteral("bprzentara.co.id")));
    EXPECT_EQ(ResendCaption(120), QStringLiteral("Kirim Ulang dalam (02:00)"));
    EXPECT_EQ(ResendCaption(61), QStringLiteral("Kirim Ulang dalam (01:01)"));
    EXPECT_EQ(ResendCaption(1), QStringLiteral("Kirim Ulang dalam (00:01)"));

    // Codes come from the whole range and do not repeat in a row the way a
    // clock-seeded generator drawn twice in one tick would.
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int n = DrawSecureNumber();
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 999998);
        seen.insert(n);
    }
    EXPECT_GT(seen.size(), 190u);
}

}  // namespace
