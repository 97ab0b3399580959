#pragma once
// The code of a new deposit mediator ("mitra"), numbered from the template
// setting KRE_TEMPLATE_MITRA_BISNIS_ID ("###.[999999]" when blank): the
// first "###" is the office, the first "!!!" the business month in Roman
// numerals, the first "***" its year; the bracket run is the counter, one
// above the highest stored code of the same prefix and suffix, zero-padded
// to the run's width (a longer number is written in full). A highest code
// whose counter is blank or not a number counts as 0.

#include <QDate>
#include <QString>

namespace deposit::rules {

struct MediatorNumbering {
    QString expanded;   // the template with the office, month and year in it
    QString prefix;     // before "["
    QString suffix;     // after "]"
    int position = 0;   // 1-based position of "[" (where the counter starts in a code)
    int width = 0;      // characters between "[" and "]"
};

MediatorNumbering MediatorNumberingOf(const QString& setting, const QString& office, const QDate& businessDate);
// The next code, given the counter part read from the highest stored code
// (SUBSTR(kode_group5, position, width)).
QString NextMediatorCode(const MediatorNumbering& n, const QString& highestCounter);

}  // namespace deposit::rules
