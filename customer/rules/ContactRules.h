#pragma once
// Telephone numbers, e-mail addresses and street texts of a customer.

#include <QString>

namespace custrules {

// A telephone number in its local mobile form: 10 to 14 characters, all
// digits, starting "08" (so the international "62..." is refused too).
bool PhoneFormValid(const QString& number);
QString PhoneFormMessage(const QString& number);
QString PhoneTakenMessage(const QString& number);

// Every character is "+", "-", ".", "_", a digit or a letter A-Z / a-z;
// true for an empty text.
bool IsEmailCharset(const QString& text);
// A well-formed address: an "@" with a non-empty name before it; no "..",
// "@@" or ".@", not starting with "." or "@"; after the first "@" at least
// five characters, among them a "." followed by at least two characters;
// both parts of allowed characters only. An empty address is not valid.
bool IsValidEmail(const QString& address);
inline const QString kEmailMessage = QStringLiteral("Periksa kembali penulisan Alamat Email, Format tidak sesuai");

// A street typed with its neighbourhood, village, district or regency in it
// (they have inputs of their own): "KEL.", "KEC.", " RT ", " RW ",
// "KELURAHAN", "KECAMATAN" or "KABUPATEN" anywhere, letter case ignored.
bool StreetHasRegionWords(const QString& street);

// The identity-card street as the customer row keeps it: characters 1 to
// 100 in alamat, 101 to 300 in alamat2.
struct StreetParts {
    QString alamat;
    QString alamat2;
};
StreetParts SplitStreet(const QString& street);

}  // namespace custrules
