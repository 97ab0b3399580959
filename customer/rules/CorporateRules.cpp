/*
 * Judges a corporate customer's entry values with functions that keep no state between calls. The
 * identity and share checks return a fault value, which a message function turns into the dialog's
 * text, empty when there is no fault. The deed rules take the old and new numbers as arguments, so
 * the caller must still hold the founding number from before the edit.
 */
#include "customer/rules/CorporateRules.h"

namespace custrules {

CorporateIdentityFault CheckCorporateIdentity(const QString& identity)
{
    const QString trimmed = identity.trimmed();
    // The explicit range admits only ASCII digits. It runs before the length test, so a
    // 20-character text with a letter in it is NotDigits, not TooLong.
    for (const QChar c : trimmed)
        if (c < u'0' || c > u'9')
            return CorporateIdentityFault::NotDigits;
    if (trimmed.size() > 16)
        return CorporateIdentityFault::TooLong;
    return CorporateIdentityFault::None;
}

QString CorporateIdentityMessage(CorporateIdentityFault fault)
{
    switch (fault) {
    case CorporateIdentityFault::NotDigits: return QStringLiteral("pengisian format NPWP tidak benar...!");
    case CorporateIdentityFault::TooLong:
        return QStringLiteral("Maaf Isi Identitas Badan Harus Kurang Dari/Sama Dengan 16 Digit...!");
    case CorporateIdentityFault::None: break;
    }
    return QString();
}

QString CorporateIdentityCddAnswer(const QString& identity)
{
    // The leading "1" is the level ParseCddAnswer reads; the first ";" ends it.
    return QStringLiteral("1;NPWP : ") + identity + QStringLiteral(", Alamat KTP = Alamat Domisili");
}

bool RatingInstitutionRequired(const QString& rating) { return !rating.trimmed().isEmpty(); }

bool RelatedPartyCodesRequired(const QString& relationCode) { return relationCode != QStringLiteral("N"); }

QString LastDeedNumberAfter(const QString& previousFounding, const QString& foundingNumber, const QString& lastNumber)
{
    // With the founding number going from "12" to "123", a last number "12" becomes "123", while
    // "7" stays as a separate amendment.
    return lastNumber.trimmed().isEmpty() || lastNumber == previousFounding ? foundingNumber : lastNumber;
}

bool LastDeedDateFollows(const QString& foundingNumber, const QString& lastNumber) { return foundingNumber == lastNumber; }

OfficerShareFault CheckOfficerShare(const QString& positionCode, const Amount& share)
{
    // Both bands rely on two-digit codes: as text, "2" sorts after "19" and before "51", so it
    // falls in neither.
    const bool owner = positionCode >= QStringLiteral("01") && positionCode <= QStringLiteral("19");
    const bool nonOwner = positionCode >= QStringLiteral("51") && positionCode <= QStringLiteral("69");
    // A negative share counts as no share here.
    if (owner && share <= Amount())
        return OfficerShareFault::OwnerWithoutShare;
    if (nonOwner && share > Amount())
        return OfficerShareFault::NonOwnerWithShare;
    return OfficerShareFault::None;
}

QString OfficerShareMessage(OfficerShareFault fault)
{
    switch (fault) {
    case OfficerShareFault::OwnerWithoutShare:
        return QStringLiteral("Maaf untuk Jabatan Pemilik, harus mengisi Pangsa Kepemilikan...!");
    case OfficerShareFault::NonOwnerWithShare:
        return QStringLiteral("Maaf untuk Jabatan Bukan Pemilik, harus mengisi Pangsa Kepemilikan=0 !");
    case OfficerShareFault::None: break;
    }
    return QString();
}

QString OfficerShareText(const Amount& share) { return share.toSql(2); }

Amount OfficerShareOfText(const QString& text) { return Amount::fromText(text.trimmed()); }

}  // namespace custrules
