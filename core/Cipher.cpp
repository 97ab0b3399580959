#include "core/Cipher.h"

#include "core/IniFile.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext()
{
    return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

QByteArray keyFrom(const QString& keyPassword)
{
    return QCryptographicHash::hash(keyPassword.toUtf8(), QCryptographicHash::Sha256);
}

const unsigned char* bytes(const QByteArray& a)
{
    return reinterpret_cast<const unsigned char*>(a.constData());
}

unsigned char* bytes(QByteArray& a) { return reinterpret_cast<unsigned char*>(a.data()); }

bool isHex(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')))
            return false;
    }
    return true;
}

}  // namespace

QString Md5Hex(const QString& text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString CipherKeyFor(const QString& iniFile)
{
    // The default key password. A workstation that sets its own CipherKey
    // must have its stored credentials entered again under the new one.
    const QString builtIn = QStringLiteral("quvzot");
    return iniFile.isEmpty()
               ? builtIn
               : ReadIniString(iniFile, QStringLiteral("Configuration"), QStringLiteral("CipherKey"),
                               builtIn);
}

QString EncryptTextWithKey(const QString& text, const QString& keyPassword)
{
    if (IsBlank(text))
        return text;
    const QByteArray key = keyFrom(keyPassword);
    const QByteArray plain = text.toUtf8();

    QByteArray out(kNonceBytes + plain.size() + kTagBytes, '\0');
    unsigned char* nonce = bytes(out);
    unsigned char* body = nonce + kNonceBytes;
    if (RAND_bytes(nonce, kNonceBytes) != 1)
        return QString();

    CipherContext ctx = newContext();
    int len = 0;
    int total = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(key), nonce) != 1
        || EVP_EncryptUpdate(ctx.get(), body, &len, bytes(plain), int(plain.size())) != 1)
        return QString();
    total = len;
    if (EVP_EncryptFinal_ex(ctx.get(), body + total, &len) != 1)
        return QString();
    total += len;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, body + total) != 1)
        return QString();
    out.truncate(kNonceBytes + total + kTagBytes);
    return QString::fromLatin1(out.toHex().toUpper());
}

QString DecryptTextWithKey(const QString& hexText, const QString& keyPassword)
{
    if (IsBlank(hexText))
        return hexText;
    if (hexText.size() % 2 != 0 || !isHex(hexText))
        return QString();
    const QByteArray data = QByteArray::fromHex(hexText.toLatin1());
    if (data.size() <= kNonceBytes + kTagBytes)
        return QString();

    const QByteArray key = keyFrom(keyPassword);
    const unsigned char* nonce = bytes(data);
    const int bodySize = int(data.size()) - kNonceBytes - kTagBytes;
    const unsigned char* body = nonce + kNonceBytes;
    QByteArray tag = data.right(kTagBytes);
    QByteArray plain(bodySize, '\0');

    CipherContext ctx = newContext();
    int len = 0;
    int total = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(key), nonce) != 1
        || EVP_DecryptUpdate(ctx.get(), bytes(plain), &len, body, bodySize) != 1)
        return QString();
    total = len;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, bytes(tag)) != 1
        || EVP_DecryptFinal_ex(ctx.get(), bytes(plain) + total, &len) != 1)
        return QString();  // wrong key or altered text
    total += len;
    plain.truncate(total);
    return QString::fromUtf8(plain);
}

QString EncryptText(const QString& text)
{
    return EncryptTextWithKey(text, CipherKeyFor(IniFileName));
}

QString DecryptText(const QString& hexText)
{
    return DecryptTextWithKey(hexText, CipherKeyFor(IniFileName));
}
