#include "security/SelfServiceRules.h"

#include "core/DateUtils.h"

#include <QRandomGenerator>

int DrawSecureNumber() { return int(QRandomGenerator::system()->bounded(999999u)); }

QString TemporaryPassword(int number) { return TemporaryPasswordPrefix + QString::number(number); }

bool IsBankMailAddress(const QString& address) { return address.contains(u'@' + BankMailHost); }

QString ResendCaption(int secondsLeft)
{
    // The last five characters of hh:mm:ss.
    return QStringLiteral("Kirim Ulang dalam (") + SecondsToHMS(secondsLeft).right(5) + u')';
}
