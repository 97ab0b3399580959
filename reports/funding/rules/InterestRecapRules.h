#pragma once
// Once-per-print values of the deposit interest recap, without a widget or
// a connection.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>

namespace zreport::funding {

// How the monthly interest is paid out, by the stored position of the
// deposit's choice (1 to 5); any other value as it is stored.
QString InterestDispositionText(const QString& stored);

// The memo above the recap: the rate ("#,#0.00"), the disposition, the
// principal in whole rupiah ("#,#0", the decimals dropped as the display
// format drops them: rounded half to even) and the placement date in words.
QString InterestRecapMemo(const Amount& rate, const QString& disposition, const Amount& principal, const QString& placedInWords);

}  // namespace zreport::funding
