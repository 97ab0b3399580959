#pragma once
// Program versions ("3.0.10.0"): the login's expected-version check and the
// updater compare them number by number, so that 3.0.10.0 is newer than
// 3.0.9.0 (a comparison of the texts would say the opposite and offer an
// older program as an update).

#include <QString>

// Negative when `a` is older than `b`, 0 when they are the same version,
// positive when `a` is newer. Parts are separated by "." and compared from
// the left as whole numbers (leading zeros and blanks around a part do not
// count); a missing part counts as 0, so "3.0" equals "3.0.0.0". A part that
// is no number is compared with the other as text, after the numbers.
int CompareVersions(const QString& a, const QString& b);
