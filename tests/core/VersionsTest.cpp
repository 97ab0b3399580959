// Goal: versions compare number by number, so that an update check never
// takes 3.0.9.0 for newer than 3.0.10.0; the expected results are worked
// out by hand.
#include "core/Versions.h"

#include <gtest/gtest.h>

namespace {

// A table of version pairs is compared in both directions, and only the sign of the result is
// checked. Each row isolates one rule, such as missing parts, leading zeros, blanks or text parts,
// and its name appears in the failure message.
struct VersionCase {
    const char* name;
    const char* a;
    const char* b;
    int expected;  // sign of CompareVersions(a, b)
};

// Reduces any result to -1, 0 or 1, so CompareVersions may return any magnitude.
int versionSign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

TEST(Versions, CompareNumberByNumber)
{
    // The twenty-digit parts exceed 64 bits, so converting them to integers would lose the
    // difference in the last digit.
    const VersionCase cases[] = {
        {"same", "3.0.3.5", "3.0.3.5", 0},
        {"last part older", "3.0.3.4", "3.0.3.5", -1},
        {"last part newer", "3.0.3.6", "3.0.3.5", 1},
        {"two digits beat one", "3.0.10.0", "3.0.9.0", 1},
        {"one digit below two", "3.0.9.0", "3.0.10.0", -1},
        {"first part decides", "4.0.0.0", "3.9.99.99", 1},
        {"missing parts are zero", "3.0", "3.0.0.0", 0},
        {"missing part below one", "3.0", "3.0.0.1", -1},
        {"leading zeros do not count", "3.00.010", "3.0.10", 0},
        {"blanks around the text", " 3.0.3.5 ", "3.0.3.5", 0},
        {"long part without overflow", "3.0.99999999999999999999", "3.0.99999999999999999998", 1},
        {"empty is zero", "", "0.0", 0},
        {"number before text", "3.0.1", "3.0.beta", -1},
        {"texts by characters", "3.0.alpha", "3.0.beta", -1},
    };
    for (const VersionCase& c : cases) {
        const QString a = QString::fromLatin1(c.a);
        const QString b = QString::fromLatin1(c.b);
        EXPECT_EQ(versionSign(CompareVersions(a, b)), c.expected) << c.name;
        // Swapping the arguments must flip the sign, and equal versions must stay at 0; a
        // comparison that favours one side fails here.
        EXPECT_EQ(versionSign(CompareVersions(b, a)), -c.expected) << c.name << " (reversed)";
    }
}

}  // namespace
