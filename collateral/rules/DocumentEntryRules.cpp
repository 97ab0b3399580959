/*
 * Small conversions between what a document entry shows and what is stored, plus the expiry
 * questions asked before a vehicle title is accepted. The functions hold no state and work in
 * pairs: AsliCode with AsliIndex, and CertificateNumbersOf, which splits a number by kind, with
 * ShownCertificateOf, which puts it back together.
 */
#include "collateral/rules/DocumentEntryRules.h"

#include "collateral/rules/CollateralRules.h"

namespace collateral::rules {

namespace {

// An empty or invalid expiry date never counts as expired, so a date left blank raises no
// question.
bool expired(const QDate& businessDate, const QDate& expiry) { return expiry.isValid() && businessDate > expiry; }

}  // namespace

QStringList ExpiryQuestions(const QDate& businessDate, const QDate& taxExpiry, const QDate& registrationExpiry, bool routePermit,
                            const QDate& routePermitExpiry)
{
    QStringList out;
    if (expired(businessDate, taxExpiry))
        out << QStringLiteral("Masa Berlaku Pajak STNK Sudah Expired...!, lanjutkan ?");
    if (expired(businessDate, registrationExpiry))
        out << QStringLiteral("Masa Berlaku STNK Sudah Expired...!, lanjutkan ?");
    if (routePermit && expired(businessDate, routePermitExpiry))
        out << QStringLiteral("Masa Berlaku SK Trayek Sudah Expired...!, lanjutkan ?");
    return out;
}

// No choice (-1) becomes "0", which AsliIndex reads back as -1.
QString AsliCode(int index) { return QString::number(index + 1); }

int AsliIndex(const QString& stored)
{
    const QString s = stored.trimmed();
    if (s == u"1")
        return 0;
    if (s == u"2")
        return 1;
    return -1;
}

QString SlikStatusCode(const QString& listText) { return listText.trimmed().left(1); }

bool SlikInputsRequired(const QString& statusCode) { return statusCode.trimmed() == u"1"; }

bool ApoloLiquid(const QString& sandi) { return sandi.trimmed().startsWith(u'1'); }

// The deed number passed in survives for SHM and SHGB; for any other kind, an empty one included,
// `number` replaces it.
CertificateNumbers CertificateNumbersOf(const QString& kind, const QString& number, const QString& no_ajb)
{
    CertificateNumbers n;
    n.no_ajb = no_ajb;
    const QString k = kind.trimmed();
    if (k == u"SHM")
        n.no_shm = number;
    else if (k == u"SHGB") {
        n.no_shgb = number;
        n.keepsShgbExpiry = true;
    } else
        n.no_ajb = number;
    return n;
}

ShownCertificate ShownCertificateOf(const QString& no_shm, const QString& no_shgb, const QString& no_ajb)
{
    // One of the two title numbers is kept; a deed alone shows its number.
    const QString kind = StoredCertificateType(no_shm, no_shgb);
    // Joining works because one side is empty: "" and "12" show "12".
    return {kind, kind == u"AJB" ? no_ajb.trimmed() : no_shm.trimmed() + no_shgb.trimmed()};
}

}  // namespace collateral::rules
