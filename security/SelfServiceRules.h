#pragma once
// The plain rules of the self-service screens that unlock a user or reset
// his password with a code sent to his e-mail address. No widget, no
// connection.

#include <QString>

// The bank's own mail host: a typed address must lie there, and the sample
// address of the warning.
inline const QString BankMailHost = QStringLiteral("bprzentara.co.id");
inline const QString BankMailSample = QStringLiteral("nama.anda@bprzentara.co.id");
// The bank's initials before the number of a temporary password.
inline const QString TemporaryPasswordPrefix = QStringLiteral("BPZ");
// Seconds before "Kirim" may be used again.
inline constexpr int ResendSeconds = 120;

// A fresh number from 0 to 999998 from the system's secure random
// generator: approval codes and temporary passwords must not be guessable
// from the time they were drawn.
int DrawSecureNumber();

// The temporary password of a drawn number: the prefix and the number in
// plain decimal digits ("BPZ40213").
QString TemporaryPassword(int number);

// The address contains "@" followed by the bank's mail host.
bool IsBankMailAddress(const QString& address);

// "Kirim Ulang dalam (01:59)": the seconds left as minutes and seconds.
QString ResendCaption(int secondsLeft);
