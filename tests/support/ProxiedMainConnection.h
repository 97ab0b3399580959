#pragma once
// The main connection of the data module through a FaultProxy for the
// lifetime of this object, and back to the test server afterwards: the
// screens' saves then cross a network that the test can break.

#include "core/DataModule.h"
#include "tests/support/FaultProxy.h"

#include <gtest/gtest.h>

namespace ztest {

class MainConnectionThroughProxy {
public:
    explicit MainConnectionThroughProxy(FaultProxy& proxy)
    {
        zdb::SqlConnection& c = dm_qln1->MyCon2;
        c.beforeConnect = [&proxy](zdb::SqlConnection& c) {
            dm_qln1->MyCon2BeforeConnect(c);
            c.settings().host = QStringLiteral("127.0.0.1");
            c.settings().port = proxy.port();
            c.settings().compress = false;  // the proxy reads the statements
        };
        EXPECT_TRUE(c.connect());
    }
    ~MainConnectionThroughProxy()
    {
        zdb::SqlConnection& c = dm_qln1->MyCon2;
        c.beforeConnect = [](zdb::SqlConnection& c) { dm_qln1->MyCon2BeforeConnect(c); };
        c.settings().compress = true;
        EXPECT_TRUE(c.connect());
    }
    MainConnectionThroughProxy(const MainConnectionThroughProxy&) = delete;
    MainConnectionThroughProxy& operator=(const MainConnectionThroughProxy&) = delete;
};

}  // namespace ztest
