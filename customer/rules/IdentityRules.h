#pragma once
// Rules of a person's identity data as the individual customer entry checks
// them: the identity number (NIK) against the birth date and the sex, the
// family-card and spouse numbers, the tax number's characters, the "QQ"
// names, and which keys the name and number fields take.

#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>

namespace custrules {

// The messages of the NIK consistency, in the order they are given.
inline const QString kNikBirthDateMessage = QStringLiteral("Maaf, Data NIK dengan Tanggal Lahir Tidak Sinkron...!");
inline const QString kNikSexMessage = QStringLiteral("Maaf, Data NIK dengan Jenis Kelamin Tidak Sinkron...!");
inline const QString kNikLengthMessage = QStringLiteral("Maaf Isi NIK Harus 16 Digit...!");

// The values the NIK is compared by. A NIK holds the birth date in its
// characters 7 to 12 as ddmmyy, with 40 added to the day for a woman.
struct NikValues {
    QString birthDay;     // two-digit day of the birth date
    QString birthString;  // ddmmyy of the birth date
    QString nikDay;       // characters 7-8; for sex "P" their number less 40, two digits
    QString nikString;    // nikDay followed by characters 9-12
};
NikValues ComputeNikValues(const QString& nik, const QString& sex, const QDate& birth);

// The warnings of a NIK, in order: the birth-date message when the NIK
// string differs from the birth string, the sex message when the NIK day
// differs from the birth day, the length message when the trimmed NIK is
// not exactly 16 characters. None for a blank NIK. Warnings only: the
// entry goes on.
QStringList NikWarnings(const QString& nik, const QString& sex, const QDate& birth);

// Family-card number and spouse identity number: exactly 16 characters
// once trimmed (an empty one is refused too).
bool HasSixteenCharacters(const QString& number);
inline const QString kKkLengthMessage = QStringLiteral("Maaf Isi KK Harus 16 Digit...!");
inline const QString kSpouseIdLengthMessage = QStringLiteral("Maaf Isi NOID Pasangan Harus 16 Digit...!");

// A name written "for the account of" someone else ("QQ") is refused.
bool NameHasQQ(const QString& name);
inline const QString kQQMessage = QStringLiteral("Nama Nasabah tidak boleh menggunakan QQ...!");

// Tax number: digits and "." only once trimmed; an empty one passes. The
// grouping of the hint is not checked.
bool NpwpCharactersValid(const QString& npwp);
inline const QString kNpwpMessage = QStringLiteral("pengisian format N.P.W.P tidak benar...!");

// Key filters of the entry fields; Backspace and Enter always pass.
enum class KeyFilter {
    Name,     // letters, blank, apostrophe, hyphen (the customer's name)
    Letters,  // letters and blank (place of birth, mother's and spouse's names)
    Digits,   // digits and blank (identity, family-card and spouse numbers)
};
bool KeyAccepted(KeyFilter filter, QChar key);
QString KeyRefusalMessage(KeyFilter filter);

}  // namespace custrules
