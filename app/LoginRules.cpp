/*
 * Stateless helpers that turn a name into a key, a failure count into a message and a text into a
 * yes or no; the address check picks one of three tests by the characters it finds.
 */
#include "app/LoginRules.h"

#include "core/SystemInfo.h"

#include <QRegularExpression>
#include <QStringList>

#include <arpa/inet.h>

namespace {
const QString kBreak = QStringLiteral("\r\n");
}

QString LoginKey(const QString& userName) { return QStringLiteral("LOGIN_") + userName.trimmed().toUpper(); }

QString WrongPasswordMessage(int failCount)
{
    if (failCount >= LoginFailLimit)
        return QStringLiteral("Maaf User ID anda kami block...!") + kBreak + QStringLiteral("Kejadian ini telah kami catat di log")
            + kBreak + QStringLiteral("Harap hubungi Administrator") + kBreak + QStringLiteral("Terima kasih...");
    QString text = QStringLiteral("Maaf, user dan password yang anda masukkan salah...!") + kBreak
        + QStringLiteral("Periksa kembali penulisan user dan password anda !") + kBreak;
    if (failCount == 2)
        text += QStringLiteral("Anda sudah melakukan kesalahan 2 kali...") + kBreak
            + QStringLiteral("Untuk ke 3 kali User ID anda akan kami block...") + kBreak + QStringLiteral("Terima kasih...");
    return text;
}

bool IsValidServerAddress(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 253)
        return false;
    static const QRegularExpression dottedNumbers(QStringLiteral("^[0-9.]+$"));
    // Digits and dots alone are judged as IPv4, so "10.0.0" does not get a second chance as a host
    // name.
    if (dottedNumbers.match(t).hasMatch())
        return !IsInvalidIPv4(t);
    if (t.contains(u':')) {
        const QByteArray address = t.toLatin1();
        in6_addr a;
        // inet_pton stops at a NUL and would judge just the part before it.
        return !address.contains('\0') && inet_pton(AF_INET6, address.constData(), &a) == 1;
    }
    static const QRegularExpression label(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    const QStringList labels = t.split(u'.');
    // split keeps empty parts, so "a..b" and a trailing dot fail: the pattern needs at least one
    // character.
    for (const QString& l : labels)
        if (!label.match(l).hasMatch())
            return false;
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // "server.10" fails here, though both labels fit the pattern.
    return !digits.match(labels.last()).hasMatch();
}
