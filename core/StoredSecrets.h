#pragma once
// The passwords of outside servers that the bank keeps in the settings table:
// the mail server's (MAIL_SMTP_PASSWORD), the update server's FTP accounts
// (FTP_PASSWORD, FTP_PASSWORD_LOKAL) and the funding-request file server's
// (FTP_RFF_PASSWORD). They are stored enciphered with the installation's key
// (core/Cipher.h); earlier versions stored them under a character shift that
// anyone who reads the table can undo.

#include <QString>
#include <QStringList>

// The character shift under which those passwords used to be stored; read
// only to encipher such a value.
inline constexpr int kLegacySecretShift = 7;

// The settings kept this way.
QStringList StoredSecretKeys();

// The password the setting `key` holds, as the server it is for needs it.
// Blank reads blank; a value enciphered under another installation's key
// reads empty. A value still under the shift is read through it and stored
// enciphered at once (only while the row still holds that value, so a
// password saved meanwhile on another workstation stays).
QString StoredSecret(const QString& key);

// Enciphers every secret setting that still stands under the shift; run at
// the start of each session, so that none waits in the table for the first
// use of its server. Settings without a row are left without one.
void EncipherShiftedSecrets();
