// Entry point of every test program: a Qt application (offscreen under
// ctest) around GoogleTest, on the run's clock when scripts/test sets one.
#include <QApplication>
#include "tests/support/BooksAgree.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!ztest::applyRunClock()) {
        std::fprintf(stderr, "ZENTARA_TEST_CLOCK is not a time of the form \"yyyy-MM-dd HH:mm:ss\"\n");
        return 2;
    }
    ztest::installSuiteReset();
    ztest::installBooksListener();
    const int rc = RUN_ALL_TESTS();
    ztest::closeBooksConnection();
    ztest::shutdownTestDb();
    return rc;
}
