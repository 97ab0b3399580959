#include "channels/AttendanceTerminalKey.h"

#include "core/Cipher.h"
#include "core/IniFile.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"

namespace {
const QString kSection = QStringLiteral("Configuration");
const QString kKey = QStringLiteral("Att2000Password");
// The shift the settings screens applied to every scrambled password.
constexpr int kLegacyShift = 7;
}  // namespace

std::optional<int> TerminalCommKey()
{
    const QString stored = ReadIniString(IniFileName, kSection, kKey, QString()).trimmed();
    if (stored.isEmpty())
        return std::nullopt;
    QString plain;
    if (IsCipherText(stored)) {
        plain = DecryptText(stored);
    } else {
        // Scrambled by the character shift, which anyone can undo: enciphered now.
        plain = ShiftCharsDown(stored, kLegacyShift);
        StoreTerminalCommKey(plain);
    }
    bool number = false;
    const int key = plain.trimmed().toInt(&number);
    if (!number)
        return std::nullopt;
    return key;
}

bool StoreTerminalCommKey(const QString& key)
{
    const QString enciphered = EncryptText(key);
    if (enciphered.isEmpty() && !key.isEmpty())
        return false;
    return WriteIniString(IniFileName, kSection, kKey, enciphered);
}
