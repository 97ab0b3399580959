#pragma once
// How values of the customer entry become the values of the customer
// record: dates left at the business date, the letter codes of choice
// lists, the size a scanned picture is stored at, the age shown.

#include <QDate>
#include <QSize>
#include <QString>
#include <optional>

namespace custrules {

// A date picker that still shows the business date stands for no date.
// Also no date for an invalid (empty) date.
std::optional<QDate> DateOrNone(const QDate& picked, const QDate& businessDate);

// The code of a choice-list item: its first character ("Y=Melanggar BMPK"
// is "Y", "T = Tidak" is "T"); empty for an empty item.
QString FirstLetter(const QString& itemText);
// The text before "=" of an item, trimmed; the whole item when it has none.
QString CodeOfItem(const QString& itemText);

// The size a chosen picture is stored at: the longer side 600 pixels (a
// square counts as wide), the shorter side scaled by the factor 600 / longer
// rounded to two decimals, the result rounded to whole pixels (both
// roundings half to even).
QSize ScaledPictureSize(const QSize& source);

// Whole years from the birth date to the business date: the days between
// them divided by 365.25, truncated.
int AgeInYears(const QDate& birth, const QDate& businessDate);

}  // namespace custrules
