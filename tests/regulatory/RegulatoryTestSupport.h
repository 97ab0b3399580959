#pragma once
// Statements on the test schema for the regulatory tests: "$DB" in a text
// stands for the main schema.

#include "core/WuxosoftVAR.h"
#include "tests/support/TestDb.h"

#include <QString>
#include <QStringList>

namespace regtest {

inline QString onMain(const QString& sql) { return QString(sql).replace(QStringLiteral("$DB"), DbName); }
inline void exec(const QString& sql) { ztest::testDb().exec(onMain(sql)); }
inline QString value(const QString& sql) { return ztest::testDb().value(onMain(sql)); }
inline QStringList rows(const QString& sql) { return ztest::testDb().rows(onMain(sql)); }

}  // namespace regtest
