#pragma once
// Rules of a corporate customer's entry as its dialog checks them: the
// business identity number, which inputs become required by what was typed
// (the rating institution, the related-party codes), how the two deed
// numbers and dates follow each other, and the share of ownership an
// officer's position asks for.

#include "platform/money/Amount.h"

#include <QString>

namespace custrules {

// The business identity (tax) number: digits only once trimmed, at most 16
// of them. A blank number passes.
enum class CorporateIdentityFault { None, NotDigits, TooLong };
CorporateIdentityFault CheckCorporateIdentity(const QString& identity);
QString CorporateIdentityMessage(CorporateIdentityFault fault);

// The computed identity factor of a company's due-diligence profile: always
// low risk, described by its tax number ("level;text" as the server's
// profile functions answer).
QString CorporateIdentityCddAnswer(const QString& identity);

// The rating institution is required while a rating is typed.
bool RatingInstitutionRequired(const QString& rating);
// Both related-party codes are required while the customer is related to
// the bank (any relation code but "N").
bool RelatedPartyCodesRequired(const QString& relationCode);

// The last-amendment deed follows the founding deed: a last number that is
// blank, or still the founding number as it was before this change, takes
// the new founding number (so typing the founding number letter by letter
// carries all of it over) ...
QString LastDeedNumberAfter(const QString& previousFounding, const QString& foundingNumber, const QString& lastNumber);
// ... and while the two numbers are one deed, the last date is the founding
// date.
bool LastDeedDateFollows(const QString& foundingNumber, const QString& lastNumber);

// Positions "01" to "19" own a share of the company, "51" to "69" own none
// (codes compared as text); any other position may hold either.
enum class OfficerShareFault { None, OwnerWithoutShare, NonOwnerWithShare };
OfficerShareFault CheckOfficerShare(const QString& positionCode, const Amount& share);
QString OfficerShareMessage(OfficerShareFault fault);

// The share as the list keeps it: two decimals, "100.00" at most.
QString OfficerShareText(const Amount& share);
// The share of a list row's text; 0 for an empty or unreadable text.
Amount OfficerShareOfText(const QString& text);

}  // namespace custrules
