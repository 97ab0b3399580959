#pragma once
// One-time codes that confirm a cash withdrawal in the customer's presence:
// the code drawn from the system's secure random generator, always six
// digits; the salted digest that is all the database keeps of it; the
// judgement of a typed code (expiry, wrong tries, the lock that asks for a
// new code); the masked phone number every text shows; the texts of the
// SMS and of the dialog.

#include <QString>

namespace security::rules {

inline constexpr int OtpDigits = 6;
// Wrong codes after which the entry locks until a new code is sent: the
// warning at the second wrong code says so ("Untuk ke 3 kali silahkan
// dirim ulang kode OTP...").
inline constexpr int OtpWrongLimit = 2;

// A new code: six digits, leading zeros kept ("004211").
QString NewOtpCode();
// A new salt: 32 hexadecimal digits from the secure generator.
QString NewOtpSalt();
// SHA-256 (64 hexadecimal digits) of the salt, the message id and the code.
QString OtpDigest(const QString& salt, const QString& messageId, const QString& code);

// What the dialog does with a typed code.
enum class OtpVerdict {
    Accepted,
    Wrong,           // a wrong code, the entry stays open
    WrongAndLocked,  // the wrong code that reached the limit: a new code is needed
    Expired,         // the code's time is over
    Spent,           // the code was used already, or its entry is locked
};
struct OtpState {
    bool found = false;     // the message id has a code
    bool expired = false;   // its expiry is past (the server's clock)
    bool spent = false;     // used, or locked after wrong tries
    int wrongBefore = 0;    // wrong tries before this one
    bool matches = false;   // the typed code's digest is the stored one
};
OtpVerdict JudgeOtp(const OtpState& s);

// The phone as every text shows it: its first 4 characters, six "*" and its
// last 2 characters; a number too short to hide anything that way is shown
// as "*" only.
QString MaskPhone(const QString& phone);

// "mm:ss" of a countdown (seconds below 0 read 0).
QString CountdownText(int seconds);

// The SMS text: "Kode OTP Anda adalah " + code + the fixed sentences + the
// bank's closing line.
QString OtpMessageText(const QString& code, const QString& closingLine);
// The dialog's text: "Penarikan Tabungan \r\n a/n " + name + CR LF + "Kode OTP
// dikirim ke No : " + masked phone.
QString OtpDialogText(const QString& name, const QString& maskedPhone);

}  // namespace security::rules
