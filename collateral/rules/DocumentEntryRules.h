#pragma once
// What the custody document entries decide before they hand a document
// back: the expiry questions of a vehicle title, the codes of genuine or
// copy papers and of the SLIK collateral status, the liquidity of an APOLO
// collateral kind, and where a land certificate's number is kept.

#include <QDate>
#include <QString>
#include <QStringList>

namespace collateral::rules {

// The questions asked before a vehicle title is accepted, in order: the
// vehicle tax, the registration certificate and, only when the route
// permit is ticked, the permit. A date before the business date has
// expired; the business date itself has not.
QStringList ExpiryQuestions(const QDate& businessDate, const QDate& taxExpiry, const QDate& registrationExpiry, bool routePermit,
                            const QDate& routePermitExpiry);

// A paper's genuine-or-copy list ("ASLI", "COPY") and its stored code:
// index 0 is "1", index 1 is "2"; a stored code shows as its index, an
// empty or unknown one as no choice (-1).
QString AsliCode(int index);
int AsliIndex(const QString& stored);

// The SLIK collateral status list ("1 - Tersedia", "2 - Indent") and the
// stored code: its first character.
QString SlikStatusCode(const QString& listText);
// Whether an available collateral's SLIK inputs are required ("1"); an
// indent's are not.
bool SlikInputsRequired(const QString& statusCode);

// An APOLO collateral kind beginning with "1" is a liquid collateral: its
// amount goes into "Likuid", any other (or none) into "Non Likuid".
bool ApoloLiquid(const QString& sandi);

// Where a land certificate's number is kept by its kind: SHM in no_shm,
// SHGB in no_shgb (which alone keeps an expiry date), AJB in no_ajb.
struct CertificateNumbers {
    QString no_shm;
    QString no_shgb;
    QString no_ajb;
    bool keepsShgbExpiry = false;
};
CertificateNumbers CertificateNumbersOf(const QString& kind, const QString& number, const QString& no_ajb);
// The kind and number a stored certificate shows: SHGB when there is no SHM
// number, AJB (its deed number) when there is neither.
struct ShownCertificate {
    QString kind;
    QString number;
};
ShownCertificate ShownCertificateOf(const QString& no_shm, const QString& no_shgb, const QString& no_ajb);

}  // namespace collateral::rules
