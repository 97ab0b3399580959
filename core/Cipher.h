#pragma once
// Digest of stored passwords and the text cipher of the credentials kept in
// the settings file and in the archive-connection table.

#include <QString>

// MD5 of the text's UTF-8 bytes as 32 lower-case hex digits, the form in
// which user passwords are stored; empty when no digest could be made.
QString Md5Hex(const QString& text);

// Each installation has its own key password, kept in a key file beside its
// settings file and readable by its owner only, so that a copy of the
// settings file alone (a backup, a support ticket) gives away no password.
// The key file of the settings file `iniFile`: the same name ending in
// ".key" (ZentaraOnline.key beside ZentaraOnline.ini); for an empty name,
// that of the program's own settings file.
QString CipherKeyFile(const QString& iniFile);

// The installation's key password, from its key file. A missing key file is
// made (a random key, owner-only); when it can be neither read nor made the
// result is empty and nothing can be enciphered.
QString InstallationKey(const QString& iniFile);

// The key password of values written before installations had a key file:
// the settings file's Configuration/CipherKey when it sets one, else the key
// that used to be built into the program. Read only to migrate such values
// to the installation key (ReadConnectionProfile does so).
QString LegacyCipherKey(const QString& iniFile);

// True when the text has the shape of an enciphered value (hex digits of a
// nonce, at least one byte and a tag), whatever its key.
bool IsCipherText(const QString& text);

// AES-256-GCM over the text's UTF-8 bytes with a key made from the key
// password by SHA-256, written as upper-case hex of nonce, cipher text and
// tag. A random nonce makes every encipherment different; the tag makes a
// wrong key or a damaged value fail instead of yielding garbage.
// Blank text passes both ways unchanged. DecryptTextWithKey gives an empty
// text for anything it cannot decipher.
QString EncryptTextWithKey(const QString& text, const QString& keyPassword);
QString DecryptTextWithKey(const QString& hexText, const QString& keyPassword);

// The same with the installation key of the program's settings file
// (IniFileName). EncryptText gives an empty text for a non-blank one when
// there is no installation key: callers treat that as a failed write.
QString EncryptText(const QString& text);
QString DecryptText(const QString& hexText);

// Whether `signatureBase64` is the Ed25519 signature of `message` by the key
// whose raw 32 bytes `publicKeyBase64` holds. False for anything malformed,
// and when the crypto library cannot be loaded.
bool VerifyEd25519Signature(const QByteArray& message, const QString& signatureBase64, const QString& publicKeyBase64);
