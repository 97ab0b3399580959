// Entry point of every test program: a Qt application (offscreen under
// ctest) around GoogleTest.
#include <QApplication>
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    ztest::shutdownTestDb();
    return rc;
}
