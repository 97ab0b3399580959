#pragma once
// The collateral listings and letters in memory: the listing statement
// over the five collateral slots of the loans, the letters' numbers, the
// borrower's legal address and the penalty line of the pick-up letter.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>

namespace collateral::rules {

// What a listing lists: land certificates (records with a certificate
// number), motor vehicles (DISTINCT), or the renewal letter's vehicles.
enum class CollateralListing { Certificates, Vehicles, RenewalLetters };

// The listing's statement: for each slot 1..5 the collateral records a
// loan names there (with the loan's account), joined to the loan, its
// customer and its disbursement transaction; then &WHERE &ORDER &LIMIT
// (`limited`). `dbName` qualifies every table.
QString CollateralListingSql(CollateralListing kind, const QString& dbName, bool limited);

// "<office>.<nnn>/S.Peng/TRZLV/<MM>/<yyyy>".
QString RenewalLetterNumber(const QString& office, qint64 counter, const QDate& businessDate);
// "<nnn>/<initials>/<office>/<Roman month>/<yyyy>".
QString PickUpLetterNumber(qint64 counter, const QString& initials, const QString& office, const QString& romanMonth,
                           const QDate& businessDate);
// The penalty line: "1,500.50 (<words>)"; "0.00 (nol)" when nothing is
// owed.
QString PenaltyLine(const Amount& penalty, const QString& words);
// The borrower's legal address from nasabah `ns` and nasabah_alamat `na`:
// without an address row the customer's own, else by alamat_legal the KTP,
// SURAT or KANTOR address with its RT and RW, otherwise the other address.
QString LegalAddressSql();

}  // namespace collateral::rules
