#pragma once
// Masking of secrets in what the program writes to its logs (failed
// statements in wuxo_logbin, failed save scripts in logbin.txt). A log is
// read by support staff and kept for years; a password, its digest or a
// one-time code in it would outlive every change of password.

#include <QString>

// What stands in for a masked value.
inline const QString kMaskedSecret = QStringLiteral("***");

// The text with these replaced by kMaskedSecret (quotes around a value are
// kept, so the statement stays readable):
// - the value given to a password-like name: password, passwd, pwd, pass,
//   sandi, pin, otp, token, secret, as a whole name or a part of one
//   (MAIL_SMTP_PASSWORD, kode_otp, fcm_token), after =, :=, <>, != or :
//   (SQL, connection strings, "key: value" texts, JSON);
// - the values of such columns in INSERT/REPLACE ... (columns) VALUES (...);
// - the `value` of a settings row (the parameter table) whose key is such a
//   name (FTP_PASSWORD), in SET, UPDATE and VALUES forms;
// - the arguments of digest and cipher functions (MD5('...'), PASSWORD(...),
//   AES_ENCRYPT(...)) and the secret of IDENTIFIED BY / USING;
// - runs of 32 or more hexadecimal digits: password digests and the
//   enciphered settings values;
// - the digits that follow "OTP" in a message text (the SMS of a one-time
//   code), and the value after "Kode Persetujuan Anda :" and "Password
//   Sementara Anda :" (the e-mails of an approval code and of a temporary
//   password).
// Masking may hide a harmless value too; it never leaves one of these.
QString MaskSecrets(const QString& text);
