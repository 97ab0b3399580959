#pragma once
// A filter changed while a print reads its rows: another workstation holds
// `table` until the print started on `f` is reading, then `change` runs (the
// user at the filters) and the lock is let go, so the read ends with the
// statement it was started with. The test's TearDown runs UNLOCK TABLES on
// the other connection in case the print never got that far.
#include "core/WuxosoftVAR.h"
#include "reportframe/ReportFrame.h"
#include "tests/support/TestDb.h"

#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace reptest {

inline void holdAndChange(Tfr_ReportFrame& f, const QString& table, std::function<void()> change)
{
    ASSERT_TRUE(ztest::testDb().other().run(QStringLiteral("LOCK TABLES %1.%2 WRITE").arg(DbName, table)));
    auto* timer = new QTimer(&f);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, &f, [timer, &f, change] {
        if (!f.running())
            return;
        timer->stop();
        change();
        ztest::testDb().other().run(QStringLiteral("UNLOCK TABLES"));
    });
    timer->start();
}

}  // namespace reptest
