// Goal: stored credentials decipher to exactly what was enciphered, under
// the key password of the settings file, and anything that is not such a
// value (garbage, tampering, another key) deciphers to nothing, never to junk.
#include "core/Cipher.h"
#include "core/IniFile.h"
#include "core/WuxosoftVAR.h"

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

// EncryptText / DecryptText take their key password from the settings file.
class CipherKeySetting : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = IniFileName;
        ASSERT_TRUE(dir_.isValid());
        IniFileName = dir_.filePath(QStringLiteral("ZentaraOnline.ini"));
    }
    void TearDown() override { IniFileName = saved_; }

    QTemporaryDir dir_;
    QString saved_;
};

TEST_F(CipherKeySetting, DefaultKeyWhenTheFileSetsNone)
{
    EXPECT_EQ(CipherKeyFor(IniFileName), kDefaultKey);
    const QString hex = EncryptText(QStringLiteral("root"));
    EXPECT_EQ(DecryptTextWithKey(hex, kDefaultKey), QStringLiteral("root"));
    EXPECT_EQ(DecryptText(EncryptTextWithKey(QStringLiteral("sa"), kDefaultKey)),
              QStringLiteral("sa"));

    IniFileName.clear();  // before any screen has set the file name
    EXPECT_EQ(DecryptText(hex), QStringLiteral("root"));
}

TEST_F(CipherKeySetting, ConfiguredKeyIsUsed)
{
    ASSERT_TRUE(WriteIniString(IniFileName, QStringLiteral("Configuration"),
                               QStringLiteral("CipherKey"), QStringLiteral("kunci-cabang-07")));
    EXPECT_EQ(CipherKeyFor(IniFileName), QStringLiteral("kunci-cabang-07"));

    const QString hex = EncryptText(QStringLiteral("root"));
    EXPECT_EQ(DecryptText(hex), QStringLiteral("root"));
    EXPECT_EQ(DecryptTextWithKey(hex, QStringLiteral("kunci-cabang-07")), QStringLiteral("root"));
    EXPECT_EQ(DecryptTextWithKey(hex, kDefaultKey), QString());
    // A value enciphered under the default key no longer reads.
    EXPECT_EQ(DecryptText(EncryptTextWithKey(QStringLiteral("root"), kDefaultKey)), QString());
}

}  // namespace
