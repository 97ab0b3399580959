#pragma once
// The roll-over advice ("Bukti Perpanjangan Deposito") beside its layout:
// the mail that carries it to the customer, the name of its PDF, the
// printed rate and where the e-mail gateway may be reached.

#include "platform/money/Amount.h"

#include <QString>
#include <QUrl>

namespace deposit::rules {

// "Bukti Perpanjangan Deposito No Rekening : " + account.
QString AdviceMailSubject(const QString& no_rekening);
// The letter to the customer, lines ended by CR LF (the name in upper case).
QString AdviceMailBody(const QString& nama_nasabah, const QString& no_rekening);
// The account without separators, in lower case, + ".pdf".
QString AdvicePdfName(const QString& no_rekening);
// The new rate as every advice prints it: two decimals ("6.75", "7.00").
QString AdviceRate(Amount suku_bunga);
// The gateway takes a customer's mail only over HTTPS, or over plain HTTP
// when it runs on this machine (localhost, 127.0.0.1, ::1): the advice and
// the address would otherwise cross the network readable by anyone.
bool GatewayAddressAllowed(const QUrl& url);

}  // namespace deposit::rules
