/*
 * Turns the QVariants of columns and parameters into typed report values and writes those values
 * as text. fromVariant settles the kind once; the conversions and formatters then branch on it and
 * read the field that belongs to it. Input that holds nothing usable, such as an invalid date or a
 * null image, becomes Null, so later steps need no validity checks. formatValue passes numbers and
 * numeric text to formatNumber, which falls back to the plain form when the format has no digit
 * pattern.
 */
#include "platform/report/ReportValue.h"

#include <QBuffer>
#include <QImageReader>

#include <limits>

namespace zrep {

namespace {

// Largest whole number that still fits in 64 bits once multiplied by kScale; integers are compared
// with it before Amount::fromInt.
constexpr int64_t kMaxWholeAmount = std::numeric_limits<int64_t>::max() / Amount::kScale;

QString plainNumber(Amount a)
{
    QString s = a.toSql(Amount::kDecimals);
    // Zeros are cut only after a decimal point, so 1200.0000 becomes "1200" and never "12".
    if (s.contains(u'.')) {
        while (s.endsWith(u'0')) s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    return s == QStringLiteral("-0") ? QStringLiteral("0") : s;
}

bool isPatternChar(QChar c) { return c == u'#' || c == u'0' || c == u',' || c == u'.'; }

}  // namespace

Value Value::ofDate(const QDate& d)
{
    if (!d.isValid()) return {};
    Value v;
    v.kind = Kind::Date;
    // The time part carries no meaning for this kind: toText and formatValue read only the date.
    v.dateTime = d.startOfDay();
    return v;
}

Value Value::ofDateTime(const QDateTime& dt)
{
    if (!dt.isValid()) return {};
    Value v;
    v.kind = Kind::DateTime;
    v.dateTime = dt;
    return v;
}

Value Value::fromVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    // Amount's type id is not a compile-time constant, so it cannot be a case label below.
    if (v.metaType() == QMetaType::fromType<Amount>())
        return ofNumber(v.value<Amount>());
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::Short: case QMetaType::Long: case QMetaType::LongLong:
    case QMetaType::SChar: case QMetaType::Char: {
        const qint64 n = v.toLongLong();
        if (n > kMaxWholeAmount || n < -kMaxWholeAmount) return ofText(v.toString());
        return ofNumber(Amount::fromInt(n));
    }
    case QMetaType::UInt: case QMetaType::UShort: case QMetaType::ULong: case QMetaType::ULongLong:
    case QMetaType::UChar: {
        const quint64 n = v.toULongLong();
        // Compared while still unsigned: a value above the signed range would turn negative in the
        // cast and pass a signed test.
        if (n > quint64(kMaxWholeAmount)) return ofText(v.toString());
        return ofNumber(Amount::fromInt(qint64(n)));
    }
    case QMetaType::Double: case QMetaType::Float: {
        try {
            return ofNumber(Amount::fromDouble(v.toDouble(), RoundMode::HalfUp));
        } catch (const std::exception&) {
            return ofText(v.toString());
        }
    }
    case QMetaType::QDate: return ofDate(v.toDate());
    case QMetaType::QDateTime: return ofDateTime(v.toDateTime());
    case QMetaType::QTime: return ofText(v.toTime().toString(QStringLiteral("HH:mm:ss")));
    case QMetaType::Bool: return ofBool(v.toBool());
    case QMetaType::QImage: {
        Value r;
        r.kind = Kind::Image;
        r.image = v.value<QImage>();
        return r.image.isNull() ? Value() : r;
    }
    case QMetaType::QByteArray: {
        QByteArray bytes = v.toByteArray();
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        if (reader.canRead()) {
            Value r;
            r.kind = Kind::Image;
            r.image = reader.read();
            // canRead looks only at the start of the data, so decoding can still fail; such bytes
            // go on as text.
            if (!r.image.isNull()) return r;
        }
        return ofText(QString::fromUtf8(bytes));
    }
    default: return ofText(v.toString());
    }
}

std::optional<Amount> Value::asNumber() const
{
    if (kind == Kind::Number) return number;
    if (kind == Kind::Text) return Amount::parse(text);
    return std::nullopt;
}

QString Value::toText() const
{
    switch (kind) {
    case Kind::Null: return {};
    case Kind::Text: return text;
    case Kind::Number: return plainNumber(number);
    case Kind::Date: return dateTime.date().toString(QStringLiteral("dd/MM/yyyy"));
    case Kind::DateTime: return dateTime.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case Kind::Bool: return flag ? QStringLiteral("1") : QStringLiteral("0");
    case Kind::Image: return {};
    }
    return {};
}

QString formatNumber(Amount number, const QString& format)
{
    const QStringList sections = format.split(u';');
    const bool negative = number.isNegative();
    // With a section of its own, a negative number gets its sign from that section's text: -1234.5
    // with "#,##0.00;(#,##0.00)" gives "(1,234.50)".
    const bool ownNegative = negative && sections.size() > 1;
    const QString section = ownNegative ? sections[1] : sections[0];

    qsizetype start = -1;
    for (qsizetype i = 0; i < section.size(); ++i)
        if (section[i] == u'#' || section[i] == u'0') { start = i; break; }
    if (start < 0)
        return plainNumber(number);
    // The pattern starts at the first # or 0, so the point in "Rp. #,##0" stays in the text before
    // it.
    qsizetype end = start;
    while (end < section.size() && isPatternChar(section[end])) ++end;
    while (end > start && section[end - 1] == u'.') --end;  // "0." ends a sentence, not a pattern
    const QString pattern = section.mid(start, end - start);
    const bool grouping = pattern.contains(u',');
    const qsizetype point = pattern.indexOf(u'.');
    // For "#,##0.00" the size is 8 and the point is at 5, giving 8 - 5 - 1 = 2 decimals.
    const int decimals = point < 0 ? 0 : std::min<int>(int(pattern.size() - point - 1), Amount::kDecimals);

    const Amount shown = number.abs().roundToDecimals(decimals, RoundMode::HalfUp);
    const QString digits = grouping ? shown.toDisplay(decimals) : shown.toSql(decimals);
    // Decided after rounding, so -0.004 with "0.00" prints "0.00" without a minus. The sign goes
    // before the leading text: -5 with "Rp #,##0" gives "-Rp 5".
    const bool minus = negative && !ownNegative && !shown.isZero();
    return (minus ? QStringLiteral("-") : QString()) + section.left(start) + digits + section.mid(end);
}

QString formatValue(const Value& value, const QString& format)
{
    if (format.isEmpty())
        return value.toText();
    switch (value.kind) {
    case Value::Kind::Date: return value.dateTime.date().toString(format);
    case Value::Kind::DateTime: return value.dateTime.toString(format);
    case Value::Kind::Number: return formatNumber(value.number, format);
    case Value::Kind::Text:
        if (const auto n = value.asNumber()) return formatNumber(*n, format);
        return value.text;
    default: return value.toText();
    }
}

// Text is tested only for being empty, so the text "0" is true while the number 0 is false.
bool Value::truthy() const
{
    switch (kind) {
    case Kind::Null: return false;
    case Kind::Bool: return flag;
    case Kind::Number: return !number.isZero();
    case Kind::Text: return !text.isEmpty();
    default: return true;
    }
}

}  // namespace zrep
