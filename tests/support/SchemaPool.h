#pragma once
// The test run's pool of schema sets: a program that is done with its set
// puts it back as the template has it (ResetSchemaSet, SchemaCopy.h) and
// leaves it here, and the next program takes it instead of copying the
// template again (a copy costs four times a reset). The pool is a folder
// (scripts/test makes one per run): one file per set, named by its prefix,
// holding the prefix of the template it is a copy of.

#include <QString>

namespace ztest {

// A set of the template's copies that no other program holds, taken out of
// the pool: its prefix, or an empty text when the pool has none. A set is
// taken by one program only, however many look at once.
QString TakePooledSet(const QString& poolDir, const QString& templatePrefix);

// Leaves the set (already put back as the template has it) to the pool;
// false when it could not be written there.
bool OfferPooledSet(const QString& poolDir, const QString& templatePrefix, const QString& prefix);

}  // namespace ztest
