#pragma once
// The custody code tables in memory: the code a new notary or service
// bureau gets from the bank's template, and the planned return of a lent
// document from the days its handling kind takes.

#include <QDate>
#include <QString>

namespace collateral::rules {

// The template of notary codes with its tokens put in ("###" the office,
// "!!!" the business month in Roman numerals, "***" its year, each at its
// first place), and where its running number stands: the first "[" ... "]".
struct NotaryCodeShape {
    QString expanded;
    int position = 0;  // 1-based place of "["; 0: the template has no counter
    int width = 0;     // characters between "[" and "]"
    // The codes of this shape for LIKE: the fixed text before and after the
    // counter (at most 50 characters after it) around "%", the LIKE
    // wildcards of the fixed text escaped so that they match themselves.
    QString likePattern;
};
// A blank template is "###.[999999]".
NotaryCodeShape NotaryShape(const QString& numberTemplate, const QString& office, const QDate& businessDate);
// The next code after the counter read from the highest stored code of the
// shape: a blank or not all-digit counter counts as 0; the number is padded
// with "0" to the counter's width (a longer one is not cut).
QString NotaryCodeAfter(const NotaryCodeShape& shape, const QString& storedCounter);

// The planned return of a document lent for a handling kind: the business
// date plus the kind's term in whole days. The term is free text in its
// table: what does not read as a whole number of days counts as 0.
QDate PlannedReturn(const QDate& businessDate, const QString& jangkaWaktu);

}  // namespace collateral::rules
