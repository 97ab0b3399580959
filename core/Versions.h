#pragma once
// Program versions as the update settings write them: numbers separated by
// dots ("3.0.10.0").

#include <QString>

// Negative when `a` is older than `b`, zero when they are the same version,
// positive when `a` is newer. The parts are compared number by number, so
// "3.0.10.0" is newer than "3.0.9.0"; a missing part counts as 0 ("3.1"
// equals "3.1.0.0"), and a part that is no number counts as 0. Blanks around
// the text and its parts are ignored.
int CompareVersions(const QString& a, const QString& b);
