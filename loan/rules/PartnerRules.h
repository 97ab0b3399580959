#pragma once
// Business partners (mitra) of the loans: their kinds, what reports call
// them, and how a new partner's code is numbered.

#include <QDate>
#include <QString>

namespace loan::rules {

// "MITRA BISNIS" for "MB", "MITRA MARKETING" for "MM", ...; "MITRA" for any
// other kind (the member-get-member referrers among them).
QString PartnerKindLabel(const QString& jenis_mitra);

// The setting that holds a kind's code template ("KRE_TEMPLATE_MITRA_..."),
// empty for the kinds that always number by the default template.
QString PartnerTemplateSetting(const QString& jenis_mitra);

// The default template: the office code, a point and six digits.
inline const QString kDefaultPartnerTemplate = QStringLiteral("###.[999999]");

// A partner code template with its office, Roman month and year put in, and
// where its running number stands.
struct PartnerCodeShape {
    QString expanded;  // the template with "###", "!!!" and "***" replaced
    int position = 0;  // 1-based position of "["; 0: the template has no running number
    int width = 0;     // characters between "[" and "]"
    QString prefix;    // the text before "["
    QString suffix;    // the text after "]", at most 50 characters
};

// The shape of `numberTemplate` (blank: the default) for an office and
// business date: the first "###" becomes the office, the first "!!!" the
// Roman month, the first "***" the four-digit year.
PartnerCodeShape PartnerCodeShapeOf(const QString& numberTemplate, const QString& office, const QDate& date);

// The LIKE pattern of the codes of this shape (prefix, any characters,
// suffix), with "\" escaping the pattern characters of the fixed parts.
QString PartnerCodePattern(const PartnerCodeShape& shape);

// The next code after `highestCode` (the highest code of the shape; empty
// when there is none): its `width` characters from `position` plus 1, zero
// padded; counted from 0 when they are not all digits. A longer number is
// written in full.
QString NextPartnerCode(const PartnerCodeShape& shape, const QString& highestCode);

}  // namespace loan::rules
