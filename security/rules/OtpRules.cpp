/*
 * Creates and judges one-time codes and builds the texts around them. A typed code can match only
 * when digested with the salt and message id used before. JudgeOtp stores nothing, so its caller
 * keeps the count of wrong tries.
 */
#include "security/rules/OtpRules.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace security::rules {

QString NewOtpCode()
{
    // The bound is exclusive: n runs from 0 to 999999, and 42 is padded to "000042".
    const quint32 n = QRandomGenerator::system()->bounded(1000000u);
    return QStringLiteral("%1").arg(n, OtpDigits, 10, QLatin1Char('0'));
}

QString NewOtpSalt()
{
    quint64 bits[2];
    QRandomGenerator::system()->fillRange(bits);
    return QStringLiteral("%1%2").arg(bits[0], 16, 16, QLatin1Char('0')).arg(bits[1], 16, 16, QLatin1Char('0'));
}

QString OtpDigest(const QString& salt, const QString& messageId, const QString& code)
{
    // The salt is not trimmed, so it must come back exactly as made.
    const QByteArray text = (salt + u':' + messageId.trimmed() + u':' + code.trimmed()).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

OtpVerdict JudgeOtp(const OtpState& s)
{
    // Spent and expired are tested before the match, so even a right code is then refused.
    if (!s.found || s.spent)
        return OtpVerdict::Spent;
    if (s.expired)
        return OtpVerdict::Expired;
    if (s.matches)
        return OtpVerdict::Accepted;
    // With a limit of 2, wrongBefore 0 gives Wrong and 1 gives WrongAndLocked.
    return s.wrongBefore + 1 >= OtpWrongLimit ? OtpVerdict::WrongAndLocked : OtpVerdict::Wrong;
}

QString MaskPhone(const QString& phone)
{
    const QString p = phone.trimmed();
    if (p.size() <= 6)
        return QString(qMax<qsizetype>(p.size(), 6), u'*');
    // The fixed six stars also hide the length: "081234567890" becomes "0812******90".
    return p.left(4) + QStringLiteral("******") + p.right(2);
}

QString CountdownText(int seconds)
{
    const int s = qMax(0, seconds);
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString OtpMessageText(const QString& code, const QString& closingLine)
{
    return QStringLiteral("Kode OTP Anda adalah ") + code
        + QStringLiteral(". Gunakan kode ini untuk verifikasi nomor telepon dan setiap transaksi ")
        + QStringLiteral("tabungan akan masuk kedalam notifikasi pesan. Jangan bagikan kode ini ke siapa pun.")
        + closingLine;
}

QString OtpDialogText(const QString& name, const QString& maskedPhone)
{
    return QStringLiteral("Penarikan Tabungan \r\n a/n ") + name + QStringLiteral("\r\nKode OTP dikirim ke No : ")
        + maskedPhone;
}

}  // namespace security::rules
