#pragma once
// Values that report expressions compute and fields print, and how a value
// is written with a format.
//
// Numbers are Amounts (four decimals, no double): money sums to the cent.
// DECIMAL columns arrive as text and count as numbers wherever a number is
// needed (sum, arithmetic, a number format).

#include "platform/money/Amount.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>
#include <optional>
#include <stdexcept>

namespace zrep {

// A template that cannot be read or a report that cannot be rendered; the
// message says where (file, line, field) and why.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message, bool inTheData = false)
        : std::runtime_error(message.toStdString()), message_(message), inTheData_(inTheData) {}
    const QString& message() const { return message_; }
    // The fault lies in the rows printed (a stored figure the report cannot
    // add), not in the template: its message is shown as it stands, without
    // the template's line.
    bool inTheData() const { return inTheData_; }
private:
    QString message_;
    bool inTheData_ = false;
};

struct Value {
    enum class Kind { Null, Text, Number, Date, DateTime, Bool, Image };
    Kind kind = Kind::Null;
    QString text;
    Amount number;
    QDateTime dateTime;  // Date: its date part at midnight
    bool flag = false;
    QImage image;

    static Value ofText(const QString& t) { Value v; v.kind = Kind::Text; v.text = t; return v; }
    static Value ofNumber(Amount a) { Value v; v.kind = Kind::Number; v.number = a; return v; }
    static Value ofDate(const QDate& d);
    static Value ofDateTime(const QDateTime& dt);
    static Value ofBool(bool b) { Value v; v.kind = Kind::Bool; v.flag = b; return v; }
    // Column and parameter values: text, integers, Amount, double (rounded
    // half-up to four decimals), dates, date-times, bool, QImage or image
    // bytes (QByteArray that decodes as an image; other bytes are text).
    // An integer too large for an Amount stays text.
    static Value fromVariant(const QVariant& v);

    bool isNull() const { return kind == Kind::Null; }
    // As a condition: false for null, false, zero and empty text.
    bool truthy() const;
    // Number, or text that reads as a plain decimal number ("1234.50",
    // "-3", "1,234.5"); nullopt otherwise.
    std::optional<Amount> asNumber() const;
    // Default display: numbers without trailing zeros ("1234.5"), dates
    // dd/MM/yyyy, date-times dd/MM/yyyy HH:mm:ss, booleans "1"/"0", null "".
    QString toText() const;
};

// Writes the value with a format:
// - numbers (and numeric text): "#,##0.00" style patterns: "," groups
//   thousands, the count of "0"/"#" after "." gives the decimals (rounded
//   half-up), text before and after the pattern is kept ("Rp #,##0");
//   a second section after ";" is used for negative values, given the
//   absolute value ("#,##0.00;(#,##0.00)");
// - dates and date-times: Qt date/time format ("dd/MM/yyyy", "dd-MM-yyyy HH:mm");
// - anything else, or an empty format: toText().
QString formatValue(const Value& value, const QString& format);
QString formatNumber(Amount number, const QString& format);

}  // namespace zrep
