#pragma once
// What the repeat-order follow-up list decides without a widget or a
// connection: which rows of a print's work set are printed (and sent), and
// how a customer's telephone numbers become the telemarketing targets'
// numbers.

#include "platform/money/Amount.h"

#include <QString>

namespace zreport::loan {

// The filters the printed list (and the telemarketing export, with the
// values held when it runs) applies to the work set.
struct FollowUpSelection {
    Amount outstandingFrom = Amount::fromInt(1);
    Amount outstandingTo = Amount::fromInt(9999999999999LL);
    int maxPenaltyDays = 30;  // "Max. Hari Denda"; 0: no limit
    QChar quality = u'*';     // first character of "Filter Kolektibilitas"
};

// A work row is selected when it is a credit line (type 500) or its
// outstanding lies in the range (both bounds included); with a penalty-day
// limit above 0 its largest penalty days are at most the limit; with a
// class filter its class is that class.
bool followUpSelected(const QString& typeKredit, const Amount& bakiDebet, int maxDendaHari, const QString& kolek,
                      const FollowUpSelection& s);

// The mobile network prefixes: a number is "listed" when its first four
// characters occur in this text.
inline constexpr const char* kMobilePrefixes = "0811_0812_0813_0851_0852_0853_0821_0822_0823";

// A telephone as typed, in national form: the separators stripped, a
// leading "+620" and then a leading "+62" each turning every occurrence of
// itself into "0".
QString nationalPhone(const QString& typed);
// Whether a national number's first four characters occur in the prefix
// list (a blank number is not listed).
bool mobileListed(const QString& national);
// The international form as stored: "+62" followed by characters 2 to 14 of
// the national form (its first character dropped, whatever it is), at most
// 15 characters; empty for a blank number.
QString internationalPhone(const QString& national);

// The numbers of one telemarketing target.
struct TelePhones {
    QString noTelp;
    QString noTelp2;
    QString provider;  // "1": the first number is a listed mobile, else "2"
    bool skipped() const { return noTelp.isEmpty() && noTelp2.isEmpty(); }
};
// The target's numbers from the customer's telephone (`telpon`) and mobile
// (`hp`): both in international form, the provider by the first; when the
// first is not a listed mobile and gives no number, an unlisted mobile
// fills the first number too.
TelePhones telePhones(const QString& telpon, const QString& hp);

}  // namespace zreport::loan
