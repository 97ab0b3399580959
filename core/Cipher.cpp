/*
 * Enciphers texts to hex and back with AES-256-GCM, digests passwords and checks Ed25519
 * signatures. EncryptText and DecryptText get the key password from InstallationKey, which reads
 * or creates the key file, and hand it to the two functions that take a key, where keyFrom hashes
 * it into the AES key. Both directions and IsCipherText rely on one byte layout, nonce, body, tag,
 * so a change to it must be made in all three. Failures come back as an empty text or false, which
 * callers have to test.
 */
#include "core/Cipher.h"

#include "core/IniFile.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include <unistd.h>

namespace {

// A new key file holds this many random bytes as 64 hex digits; the AES key is the SHA-256 of that
// text, again 32 bytes.
constexpr int kKeyBytes = 32;

// 12 bytes is OpenSSL's default GCM nonce length, which is why neither direction sets one; another
// value here would need that extra call in both.
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Holds null when no context could be made, so both users test it before the first EVP call.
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

QString CipherKeyFile(const QString& iniFile)
{
    if (iniFile.isEmpty())
        return AppDir() + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".key");
    const QFileInfo ini(iniFile);
    return ini.path() + u'/' + ini.completeBaseName() + QStringLiteral(".key");
}

namespace {

// The key password in a key file; empty when the file is missing, cannot be
// read or holds no whole key (one being written this very moment).
QString readKeyFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // At most 128 bytes are read, ample for 64 digits; the trim drops the newline that makeKeyFile
    // appends.
    const QString key = QString::fromLatin1(f.read(4 * kKeyBytes)).trimmed();
    if (key.size() < 2 * kKeyBytes)
        return QString();
    MakePrivateFile(path);  // a key file whose rights were widened by hand is narrowed again
    return key;
}

// A new random key, written whole to a private file that is then linked
// under the key file's name: link() fails when the name is taken, so two
// programs starting at once agree on the one key that was linked first.
QString makeKeyFile(const QString& path)
{
    QByteArray random(kKeyBytes, '\0');
    // Anything but 1 is a failure; going on would store the zero-filled buffer as the key.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(random.data()), kKeyBytes) != 1)
        return QString();
    // Created in the key file's own directory, because a hard link cannot cross file systems.
    QTemporaryFile temp(path + QStringLiteral(".XXXXXX"));  // owner-only from its creation
    if (!temp.open())
        return QString();
    const QByteArray key = random.toHex();
    // Flushed before linking, so the final name appears with the whole key behind it: 64 digits
    // and a newline, 65 bytes.
    if (temp.write(key + '\n') != key.size() + 1 || !temp.flush())
        return QString();
    const bool linked = ::link(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) == 0;
    return linked ? QString::fromLatin1(key) : readKeyFile(path);
}

}  // namespace

QString InstallationKey(const QString& iniFile)
{
    const QString path = CipherKeyFile(iniFile);
    const QString key = readKeyFile(path);
    // A key file that exists but yields no key is not replaced: a new key would make values
    // enciphered under the old one undecipherable.
    return key.isEmpty() && !QFileInfo::exists(path) ? makeKeyFile(path) : key;
}

QString LegacyCipherKey(const QString& iniFile)
{
    const QString builtIn = QStringLiteral("quvzot");
    return iniFile.isEmpty()
               ? builtIn
               : ReadIniString(iniFile, QStringLiteral("Configuration"), QStringLiteral("CipherKey"), builtIn);
}

bool IsCipherText(const QString& text)
{
    // Nonce and tag take 28 bytes, or 56 digits, so the shortest text accepted has 58 digits, a
    // body of one byte.
    return text.size() % 2 == 0 && text.size() > 2 * (kNonceBytes + kTagBytes) && isHex(text);
}

QString EncryptTextWithKey(const QString& text, const QString& keyPassword)
{
    if (IsBlank(text))
        return text;
    const QByteArray key = keyFrom(keyPassword);
    const QByteArray plain = text.toUtf8();

    // GCM adds no padding: 5 bytes of text give 12 + 5 + 16 = 33 bytes, or 66 digits. The pointers
    // below write into this buffer, so it must keep its size until the tag is stored.
    QByteArray out(kNonceBytes + plain.size() + kTagBytes, '\0');
    unsigned char* nonce = bytes(out);
    unsigned char* body = nonce + kNonceBytes;
    // GCM loses its protection when a nonce repeats under the same key, so each call draws a new
    // one.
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
    // The tag can be fetched only after the final call, and goes directly behind the body.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, body + total) != 1)
        return QString();
    out.truncate(kNonceBytes + total + kTagBytes);
    return QString::fromLatin1(out.toHex().toUpper());
}

QString DecryptTextWithKey(const QString& hexText, const QString& keyPassword)
{
    if (IsBlank(hexText))
        return hexText;
    // fromHex skips characters that are not hex digits, so the shape is checked first; this also
    // keeps bodySize at 1 or more.
    if (!IsCipherText(hexText))
        return QString();
    const QByteArray data = QByteArray::fromHex(hexText.toLatin1());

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
    // The final call compares the tag set here. Until it succeeds, plain holds unverified text
    // that must not be returned.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, bytes(tag)) != 1
        || EVP_DecryptFinal_ex(ctx.get(), bytes(plain) + total, &len) != 1)
        return QString();  // wrong key or altered text
    total += len;
    plain.truncate(total);
    return QString::fromUtf8(plain);
}

QString EncryptText(const QString& text)
{
    // Leaves before InstallationKey, which could otherwise create a key file for nothing.
    if (IsBlank(text))
        return text;
    const QString key = InstallationKey(IniFileName);
    return key.isEmpty() ? QString() : EncryptTextWithKey(text, key);
}

QString DecryptText(const QString& hexText)
{
    if (IsBlank(hexText))
        return hexText;
    // Deciphering can create a missing key file too; a value written under an earlier key then
    // fails its tag check and gives an empty text.
    const QString key = InstallationKey(IniFileName);
    return key.isEmpty() ? QString() : DecryptTextWithKey(hexText, key);
}

bool VerifyEd25519Signature(const QByteArray& message, const QString& signatureBase64, const QString& publicKeyBase64)
{
    const auto strict = QByteArray::AbortOnBase64DecodingErrors;
    const auto key = QByteArray::fromBase64Encoding(publicKeyBase64.trimmed().toLatin1(), strict);
    const auto signature = QByteArray::fromBase64Encoding(signatureBase64.trimmed().toLatin1(), strict);
    // Ed25519 fixes these sizes; a key or signature of another length is refused before the
    // library sees it.
    if (!key || !signature || key.decoded.size() != 32 || signature.decoded.size() != 64)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes(key.decoded), size_t(key.decoded.size())), &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // No digest is named because Ed25519 does its own hashing, which is also why the message is
    // verified in one call.
    if (!pkey || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
        return false;
    // 0 means a mismatch and a negative value an error, so the result must be compared with 1, not
    // used as a truth value.
    return EVP_DigestVerify(ctx.get(), bytes(signature.decoded), size_t(signature.decoded.size()), bytes(message),
                            size_t(message.size()))
        == 1;
}
