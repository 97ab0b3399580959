/*
 * Labels partner kinds and numbers new partner codes from a template. PartnerCodeShapeOf fills in
 * the template and locates its bracketed running number; PartnerCodePattern turns that shape into
 * a search for existing codes, and NextPartnerCode counts on from the highest one found. The same
 * shape must serve both steps, because the number is read back by its position.
 */
#include "loan/rules/PartnerRules.h"

#include "core/DateUtils.h"

namespace loan::rules {

namespace {

QString replaceFirst(QString text, const QString& token, const QString& value)
{
    const qsizetype at = text.indexOf(token);
    if (at >= 0)
        text.replace(at, token.size(), value);
    return text;
}

// Without the escape an underscore in an office code or template would match any character and
// bring in codes of another shape.
QString escapeLike(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            out += u'\\';
        out += c;
    }
    return out;
}

}  // namespace

QString PartnerKindLabel(const QString& jenis_mitra)
{
    if (jenis_mitra == u"MB") return QStringLiteral("MITRA BISNIS");
    if (jenis_mitra == u"MM") return QStringLiteral("MITRA MARKETING");
    if (jenis_mitra == u"MU") return QStringLiteral("MITRA USAHA");
    if (jenis_mitra == u"MF") return QStringLiteral("MITRA FINTECH");
    if (jenis_mitra == u"MK") return QStringLiteral("MITRA KOMUNITAS");
    if (jenis_mitra == u"MA") return QStringLiteral("MITRA BISNIS AGENCY");
    return QStringLiteral("MITRA");
}

QString PartnerTemplateSetting(const QString& jenis_mitra)
{
    if (jenis_mitra == u"MB") return QStringLiteral("KRE_TEMPLATE_MITRA_BISNIS_ID");
    if (jenis_mitra == u"MM") return QStringLiteral("KRE_TEMPLATE_MITRA_MARKETING_ID");
    if (jenis_mitra == u"MU") return QStringLiteral("KRE_TEMPLATE_MITRA_USAHA_ID");
    if (jenis_mitra == u"MF") return QStringLiteral("KRE_TEMPLATE_MITRA_FINTECH_ID");
    if (jenis_mitra == u"MK") return QStringLiteral("KRE_TEMPLATE_MITRA_KOMUNITAS_ID");
    if (jenis_mitra == u"MA") return QStringLiteral("KRE_TEMPLATE_MITRA_AGENCY_ID");
    return QString();
}

PartnerCodeShape PartnerCodeShapeOf(const QString& numberTemplate, const QString& office, const QDate& date)
{
    PartnerCodeShape s;
    QString t = numberTemplate.trimmed().isEmpty() ? kDefaultPartnerTemplate : numberTemplate;
    t = replaceFirst(t, QStringLiteral("###"), office);
    // An invalid date leaves the month and year tokens standing in the text.
    if (date.isValid()) {
        t = replaceFirst(t, QStringLiteral("!!!"), RomanMonth(date.month()));
        t = replaceFirst(t, QStringLiteral("***"), QString::number(date.year()).rightJustified(4, u'0'));
    }
    s.expanded = t;
    const qsizetype open = t.indexOf(u'[');
    // The search starts at the opening bracket, so a stray "]" before it is ignored.
    const qsizetype close = open >= 0 ? t.indexOf(u']', open) : -1;
    if (open < 0 || close < 0)
        return s;
    // "001.[999999]" gives position 5, width 6, prefix "001." and an empty suffix. The position is
    // 1-based so that 0 can mean no number.
    s.position = int(open) + 1;
    s.width = int(close - open - 1);
    s.prefix = t.left(open);
    s.suffix = t.mid(close + 1, 50);
    return s;
}

QString PartnerCodePattern(const PartnerCodeShape& shape)
{
    if (shape.position == 0)
        return escapeLike(shape.expanded);
    return escapeLike(shape.prefix) + u'%' + escapeLike(shape.suffix);
}

QString NextPartnerCode(const PartnerCodeShape& shape, const QString& highestCode)
{
    // Without a running number the code is the same on every call, whatever the highest code is.
    if (shape.position == 0)
        return shape.expanded;
    // With position 5 and width 6, "001.000041" yields "000041", and the next code is
    // "001.000042".
    const QString part = highestCode.mid(shape.position - 1, shape.width);
    bool digits = !part.isEmpty();
    // isDigit also accepts digits of other scripts, hence the ASCII bound.
    for (const QChar c : part)
        digits = digits && c.isDigit() && c.unicode() < 128;
    const qint64 next = (digits ? part.toLongLong() : 0) + 1;
    const QString number = QString::number(next).rightJustified(shape.width, u'0');
    QString code = shape.expanded;
    // The two extra characters are the brackets, which the number replaces together with the text
    // between them.
    code.replace(shape.position - 1, shape.width + 2, number);
    return code;
}

}  // namespace loan::rules
