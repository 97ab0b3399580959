#pragma once
// How GoogleTest prints the Qt and money values of failed expectations.

#include "platform/money/Amount.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const Amount& a, std::ostream* os) { *os << a.toSql().toStdString(); }
