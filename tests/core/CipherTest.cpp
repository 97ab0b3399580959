// Goal: stored credentials decipher to exactly what was enciphered, under
// the installation's own key (a private key file beside the settings file,
// made when missing), and anything that is not such a value (garbage,
// tampering, another key, the key once built into the program) deciphers to
// nothing, never to junk.
#include "core/Cipher.h"
#include "core/IniFile.h"
#include "core/WuxosoftVAR.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kDefaultKey = QStringLiteral("quvzot");

bool isUpperHex(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[0-9A-F]+$"));
    return re.match(s).hasMatch();
}

TEST(Cipher, Md5HexOfUtf8Bytes)
{
    // Reference digests from an independent MD5 implementation.
    EXPECT_EQ(Md5Hex(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(Md5Hex(QStringLiteral("abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(Md5Hex(QStringLiteral("Rahasia123")),
              QStringLiteral("33b2e7f44f3c403ba522549936ddf2f9"));
    EXPECT_EQ(Md5Hex(QString::fromUtf8("é")), QStringLiteral("66ddcd97cfdeabb2f6fb8a999b4bc76f"));
}

TEST(Cipher, RoundTripsAnyText)
{
    const QString samples[] = {
        QStringLiteral("root"),
        QStringLiteral("p@ss w0rd;=\"'\\"),
        QString::fromUtf8("Kata sandi Rp 1.000 — José ☃ 日本"),
        QString(QChar(0)) + QStringLiteral("after a NUL"),
        QString(300, u'x'),
    };
    for (const QString& plain : samples) {
        const QString hex = EncryptTextWithKey(plain, kDefaultKey);
        EXPECT_TRUE(isUpperHex(hex)) << hex.toStdString();
        EXPECT_NE(hex, plain);
        EXPECT_EQ(DecryptTextWithKey(hex, kDefaultKey), plain);
        EXPECT_EQ(DecryptTextWithKey(hex.toLower(), kDefaultKey), plain);
    }
}

TEST(Cipher, EveryEnciphermentDiffers)
{
    const QString a = EncryptTextWithKey(QStringLiteral("root"), kDefaultKey);
    const QString b = EncryptTextWithKey(QStringLiteral("root"), kDefaultKey);
    EXPECT_NE(a, b);
    EXPECT_EQ(DecryptTextWithKey(b, kDefaultKey), QStringLiteral("root"));
}

TEST(Cipher, BlankTextPassesUnchanged)
{
    for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral("\t")}) {
        EXPECT_EQ(EncryptTextWithKey(blank, kDefaultKey), blank);
        EXPECT_EQ(DecryptTextWithKey(blank, kDefaultKey), blank);
    }
}

TEST(Cipher, UndecipherableTextGivesEmpty)
{
    const QString good = EncryptTextWithKey(QStringLiteral("secret"), kDefaultKey);
    QString tampered = good;
    tampered[30] = tampered[30] == u'0' ? u'1' : u'0';

    const QString bad[] = {
        QStringLiteral("root"),                       // the plain default of a missing key
        QStringLiteral("ABC"),                        // odd length
        QStringLiteral("ZZZZ"),                       // not hex
        QStringLiteral("00112233"),                   // too short to hold nonce and tag
        good.left(good.size() - 2),                   // cut short
        tampered,                                     // one digit changed
        QString::fromUtf8("ÄÖ") + good,
    };
    for (const QString& text : bad)
        EXPECT_EQ(DecryptTextWithKey(text, kDefaultKey), QString()) << text.toStdString();
    EXPECT_EQ(DecryptTextWithKey(good, QStringLiteral("another")), QString());
}

// EncryptText / DecryptText use the key file of the program's settings file.
class InstallationKeyFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = IniFileName;
        ASSERT_TRUE(dir_.isValid());
        IniFileName = dir_.filePath(QStringLiteral("ZentaraOnline.ini"));
    }
    void TearDown() override { IniFileName = saved_; }

    QString keyPath() const { return dir_.filePath(QStringLiteral("ZentaraOnline.key")); }

    QTemporaryDir dir_;
    QString saved_;
};

const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions modeOf(const QString& path)
{
    // Only the owner/group/other bits: Qt adds the current user's as well.
    return QFile::permissions(path) & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                       | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                       | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

TEST_F(InstallationKeyFile, MadeOnFirstUseOwnerOnlyAndKept)
{
    EXPECT_EQ(CipherKeyFile(IniFileName), keyPath());
    ASSERT_FALSE(QFile::exists(keyPath()));
    const QString hex = EncryptText(QStringLiteral("root"));
    ASSERT_TRUE(QFile::exists(keyPath()));
    EXPECT_EQ(modeOf(keyPath()), kOwnerOnly);
    const QString key = InstallationKey(IniFileName);
    EXPECT_TRUE(isUpperHex(key.toUpper()) && key.size() == 64) << key.toStdString();
    EXPECT_EQ(DecryptText(hex), QStringLiteral("root"));
    EXPECT_EQ(DecryptTextWithKey(hex, key), QStringLiteral("root"));
    EXPECT_EQ(InstallationKey(IniFileName), key);  // read again, not made anew

    // A key file whose rights were widened by hand is narrowed on its next use.
    ASSERT_TRUE(QFile::setPermissions(keyPath(), kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_EQ(InstallationKey(IniFileName), key);
    EXPECT_EQ(modeOf(keyPath()), kOwnerOnly);
}

TEST_F(InstallationKeyFile, TheBuiltInKeyNoLongerReadsOrWrites)
{
    const QString hex = EncryptText(QStringLiteral("root"));
    EXPECT_EQ(DecryptTextWithKey(hex, kDefaultKey), QString());
    EXPECT_EQ(DecryptText(EncryptTextWithKey(QStringLiteral("sa"), kDefaultKey)), QString());
    // Nor does a key password set in the settings file, beside the values.
    ASSERT_TRUE(WriteIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("CipherKey"),
                               QStringLiteral("kunci-cabang-07")));
    EXPECT_EQ(DecryptText(EncryptTextWithKey(QStringLiteral("sa"), QStringLiteral("kunci-cabang-07"))), QString());
    EXPECT_EQ(DecryptText(EncryptText(QStringLiteral("sa"))), QStringLiteral("sa"));
    EXPECT_EQ(LegacyCipherKey(IniFileName), QStringLiteral("kunci-cabang-07"));
    EXPECT_EQ(LegacyCipherKey(dir_.filePath(QStringLiteral("none.ini"))), kDefaultKey);
}

TEST_F(InstallationKeyFile, EachInstallationHasItsOwnKey)
{
    QTemporaryDir other;
    const QString hex = EncryptText(QStringLiteral("root"));
    IniFileName = other.filePath(QStringLiteral("ZentaraOnline.ini"));
    EXPECT_NE(InstallationKey(IniFileName), InstallationKey(dir_.filePath(QStringLiteral("ZentaraOnline.ini"))));
    EXPECT_EQ(DecryptText(hex), QString());
}

TEST_F(InstallationKeyFile, WithoutAKeyNothingIsEnciphered)
{
    IniFileName = dir_.filePath(QStringLiteral("no-such-folder/ZentaraOnline.ini"));
    EXPECT_EQ(InstallationKey(IniFileName), QString());
    EXPECT_EQ(EncryptText(QStringLiteral("root")), QString());  // a failure, never the plain text
    EXPECT_EQ(EncryptText(QStringLiteral("  ")), QStringLiteral("  "));

    // A key file cut short (one being written) is no key either.
    QFile f(keyPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0123");
    f.close();
    IniFileName = dir_.filePath(QStringLiteral("ZentaraOnline.ini"));
    EXPECT_EQ(InstallationKey(IniFileName), QString());
    EXPECT_EQ(EncryptText(QStringLiteral("root")), QString());
}

TEST(CipherTextShape, OnlyHexOfNonceBodyAndTag)
{
    EXPECT_TRUE(IsCipherText(EncryptTextWithKey(QStringLiteral("x"), kDefaultKey)));
    EXPECT_TRUE(IsCipherText(EncryptTextWithKey(QStringLiteral("x"), kDefaultKey).toLower()));
    EXPECT_FALSE(IsCipherText(QString(56, u'A')));  // nonce and tag, nothing inside
    EXPECT_FALSE(IsCipherText(QString(59, u'A')));
    EXPECT_FALSE(IsCipherText(QString(58, u'G')));
    EXPECT_FALSE(IsCipherText(QStringLiteral("Yhoh(hz")));
}

}  // namespace
