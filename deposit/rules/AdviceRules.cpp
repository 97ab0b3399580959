/*
 * Builds the texts, file name and rate of the advice mail and decides which gateway URL may carry
 * it; the functions share no state, so each can be called alone and in any order.
 */
#include "deposit/rules/AdviceRules.h"

#include "core/TextHelpers.h"

#include <QRegularExpression>

namespace deposit::rules {

QString AdviceMailSubject(const QString& no_rekening)
{
    return QStringLiteral("Bukti Perpanjangan Deposito No Rekening : ") + no_rekening;
}

QString AdviceMailBody(const QString& nama_nasabah, const QString& no_rekening)
{
    const QString name = nama_nasabah.toUpper();
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Kepada Yth,") + crlf + QStringLiteral("Bpk/Ibu ") + name + crlf + QStringLiteral("Di Tempat") + crlf + crlf
         + QStringLiteral("Bersama ini kami kirimkan Bukti Perpanjangan Deposito No Rekening : ") + no_rekening + QStringLiteral(" an : ")
         + name + crlf + crlf + QStringLiteral("Demikian yang dapat kami sampaikan") + crlf + crlf
         + QStringLiteral("Terima Kasih atas perhatian dan kerjasamanya") + crlf;
}

QString AdvicePdfName(const QString& no_rekening) { return StripSeparators(no_rekening).toLower() + QStringLiteral(".pdf"); }

QString AdviceRate(Amount suku_bunga) { return suku_bunga.toDisplay(2); }

bool GatewayAddressAllowed(const QUrl& url)
{
    // A URL without a host, such as a relative path, is refused before its scheme is looked at.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return true;
    if (scheme != u"http")
        return false;
    const QString host = url.host().toLower();
    static const QRegularExpression loopbackV4(QStringLiteral("^127\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
    return host == u"localhost" || host == u"::1" || loopbackV4.match(host).hasMatch();
}

}  // namespace deposit::rules
