// Goal: a new mediator's code as the register numbers it: the default
// template at office 001 gives 001.000001 and then 001.000002; the month,
// year and office tokens; a highest code whose counter is not a number
// restarts at 1; a number longer than the run is written in full.

#include "deposit/rules/MediatorRules.h"

#include <gtest/gtest.h>

using namespace deposit::rules;

namespace {

TEST(MediatorRules, CodesFromTheTemplate)
{
    struct Case {
        const char* name;
        const char* setting;
        const char* office;
        const char* highest;
        const char* code;
        int position, width;
    };
    const Case cases[] = {
        {"first", "", "001", "", "001.000001", 5, 6},
        {"next", "", "001", "000001", "001.000002", 5, 6},
        {"nonNumeric", "", "001", "00A1x9", "001.000001", 5, 6},
        {"tokens", "MB/###/!!!/***/[9999]", "002", "0041", "MB/002/III/2024/0042", 17, 4},
        {"suffix", "[999]-###", "003", "999", "1000-003", 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MediatorNumbering n =
            MediatorNumberingOf(QString::fromLatin1(c.setting), QString::fromLatin1(c.office), QDate(2024, 3, 15));
        EXPECT_EQ(n.position, c.position);
        EXPECT_EQ(n.width, c.width);
        EXPECT_EQ(NextMediatorCode(n, QString::fromLatin1(c.highest)), QString::fromLatin1(c.code));
    }
}

}  // namespace
