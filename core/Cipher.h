#pragma once
// Digest of stored passwords and the text cipher of the credentials kept in
// the settings file and in the archive-connection table.

#include <QString>

// MD5 of the text's UTF-8 bytes as 32 lower-case hex digits, the form in
// which user passwords are stored; empty when no digest could be made.
QString Md5Hex(const QString& text);

// The cipher's key password: Configuration/CipherKey of that settings file,
// or the program's long-standing key when the file sets none.
QString CipherKeyFor(const QString& iniFile);

// AES-256-GCM over the text's UTF-8 bytes with a key made from the key
// password by SHA-256, written as upper-case hex of nonce, cipher text and
// tag. A random nonce makes every encipherment different; the tag makes a
// wrong key or a damaged value fail instead of yielding garbage.
// Blank text passes both ways unchanged. DecryptTextWithKey gives an empty
// text for anything it cannot decipher.
QString EncryptTextWithKey(const QString& text, const QString& keyPassword);
QString DecryptTextWithKey(const QString& hexText, const QString& keyPassword);

// The same with the key password of the program's settings file (IniFileName).
QString EncryptText(const QString& text);
QString DecryptText(const QString& hexText);
