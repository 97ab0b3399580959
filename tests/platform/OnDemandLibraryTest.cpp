// The libraries the program opens on first use are where the loader looks
// on this machine and hold the functions forwarded to them: a machine set
// up without their runtime, or a package that moved to another name, fails
// here instead of at a teller's first mail or first connection.
#include "platform/OnDemandLibrary.h"

#include <gtest/gtest.h>

TEST(OnDemandLibrary, CurlAndTheMariaDbClientOpenWithTheirFunctions)
{
    using Any = void (*)();
    for (const char* name : {"curl_easy_perform", "curl_easy_setopt", "curl_mime_filedata"})
        EXPECT_NE(zplat::onDemandFunction<Any>(zplat::kCurlLibrary, name), nullptr) << name;
    for (const char* name : {"mysql_real_query", "mysql_use_result", "mysql_fetch_lengths"})
        EXPECT_NE(zplat::onDemandFunction<Any>(zplat::kMariaDbLibrary, name), nullptr) << name;
    // A name the library does not have is no function, not a crash.
    EXPECT_EQ(zplat::onDemandFunction<Any>(zplat::kCurlLibrary, "zentara_no_such_function"), nullptr);
}
