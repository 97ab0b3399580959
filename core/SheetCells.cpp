/*
 * Turns spreadsheet cells into amounts and dates, and words the reason when a value is out of
 * range. The two readers answer nullopt for a cell they refuse; the note functions then examine
 * the same cell on their own and answer an empty string when the limit or the year is not the
 * trouble. ReadSheetAmount and SheetAmountLimitNote lower the caller's limit in the same way, so
 * the note names the limit that was applied.
 */
#include "core/SheetCells.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

std::optional<Amount> ReadSheetAmount(const QVariant& cell, SheetAmountForm form, int64_t maxWhole)
{
    if (!cell.isValid() || cell.isNull())
        return Amount();
    // Past what the money type holds a number cell would not convert at all:
    // the row is refused instead of the whole upload failing.
    maxWhole = std::min(maxWhole, std::numeric_limits<int64_t>::max() / Amount::kScale);
    const int type = cell.typeId();
    if (type == QMetaType::Double || type == QMetaType::Float || type == QMetaType::Int || type == QMetaType::LongLong) {
        const double v = cell.toDouble();
        if (!std::isfinite(v) || std::fabs(v) >= double(maxWhole))
            return std::nullopt;
        // A sheet's number is binary: its cents are taken when it is cents
        // up to the float's noise, and a third decimal is refused.
        const double cents = v * 100.0;
        // The absolute part covers small amounts, and the relative part takes over above
        // 250,000,000 cents, where a double's own spacing grows. A cell of 0.1+0.2 gives about
        // 30.000000000000004 cents and passes; 12.345 gives 1234.5 and is refused.
        const double tolerance = std::max(1e-6, std::fabs(cents) * 4e-15);
        if (std::fabs(cents - std::round(cents)) > tolerance)
            return std::nullopt;
        return Amount::fromDouble(v, RoundMode::HalfEven).roundToDecimals(2, RoundMode::HalfEven);
    }
    QString text = cell.toString().trimmed();
    if (text.isEmpty())
        return Amount();
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]{1,18}(\\.[0-9]{1,2})?$"));
    static const QRegularExpression grouped(QStringLiteral("^-?[0-9]{1,3}(,[0-9]{3})+(\\.[0-9]{1,2})?$"));
    if (plain.match(text).hasMatch()) {
        // taken as it is
    } else if (form == SheetAmountForm::CommaGrouped && grouped.match(text).hasMatch()) {
        // Only commas between groups of three get here: "1,234.50" becomes "1234.50", while
        // "12,34" matched neither pattern.
        text.remove(u',');
    } else {
        return std::nullopt;
    }
    const std::optional<Amount> a = Amount::parse(text);
    // The limit is exclusive on both sides: with maxWhole 100, "99.99" passes and "100" and "-100"
    // are refused.
    if (!a || a->wholePart() >= maxWhole || a->wholePart() <= -maxWhole)
        return std::nullopt;
    return a;
}

std::optional<QDate> ReadSheetDmyDate(const QVariant& cell)
{
    if (!cell.isValid() || cell.isNull())
        return std::nullopt;
    if (cell.typeId() == QMetaType::QDate)
        return cell.toDate().isValid() ? std::optional<QDate>(cell.toDate()) : std::nullopt;
    if (cell.typeId() == QMetaType::QDateTime)
        return cell.toDateTime().date().isValid() ? std::optional<QDate>(cell.toDateTime().date()) : std::nullopt;
    if (cell.typeId() != QMetaType::QString)
        return std::nullopt;
    // A statement's date may carry its time after a blank; nothing else
    // may follow the year.
    static const QRegularExpression dmy(
        QStringLiteral("^([0-9]{2})[^0-9]([0-9]{2})[^0-9]([0-9]{4})(?:[ T][0-9]{1,2}:[0-9]{2}(?::[0-9]{2}(?:\\.[0-9]+)?)?)?$"));
    const auto m = dmy.match(cell.toString().trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const int year = m.captured(3).toInt();
    // The pattern checks only the shape; QDate checks the calendar, so "31/02/2024" matches and is
    // still refused.
    const QDate d(year, m.captured(2).toInt(), m.captured(1).toInt());
    if (year < 1900 || !d.isValid())
        return std::nullopt;
    return d;
}

QString SheetAmountLimitNote(const QVariant& cell, int64_t maxWhole)
{
    if (!cell.isValid() || cell.isNull())
        return QString();
    maxWhole = std::min(maxWhole, std::numeric_limits<int64_t>::max() / Amount::kScale);
    const QString limit = QStringLiteral("jumlah harus di bawah ") + Amount::fromInt(maxWhole).toDisplay(0);
    const int type = cell.typeId();
    if (type == QMetaType::Double || type == QMetaType::Float || type == QMetaType::Int || type == QMetaType::LongLong) {
        const double v = cell.toDouble();
        return std::isfinite(v) && std::fabs(v) >= double(maxWhole) ? limit : QString();
    }
    // Looser than the reader's patterns, with any number of digits and decimals, so that a number
    // too long for the reader still gets its note.
    static const QRegularExpression number(QStringLiteral("^-?[0-9][0-9,]*(\\.[0-9]+)?$"));
    const QString text = cell.toString().trimmed();
    if (!number.match(text).hasMatch())
        return QString();
    // The digits are compared as text, so no length can overflow. Without commas, sign and leading
    // zeros, the longer number is the larger, and equal lengths compare digit by digit: against
    // 1000, "999" is within and "1,000" is beyond.
    QString whole = text.section(u'.', 0, 0).remove(u',').remove(u'-');
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    const QString max = QString::number(maxWhole);
    const bool beyond = whole.size() > max.size() || (whole.size() == max.size() && whole >= max);
    return beyond ? limit : QString();
}

QString SheetYearNote(const QString& yearText)
{
    bool ok = false;
    const int year = yearText.toInt(&ok);
    // The length is tested as well as the value, because "01950" converts to 1950.
    if (yearText.size() == 4 && ok && year >= kSheetFirstYear && year <= kSheetLastYear)
        return QString();
    return QStringLiteral("tahun harus %1 s/d %2").arg(QString::number(kSheetFirstYear), QString::number(kSheetLastYear));
}

QString SheetDateYearNote(const QVariant& cell)
{
    if (!cell.isValid() || cell.typeId() != QMetaType::QString)
        return QString();
    // The year may have a sign and any number of digits here, so the years ReadSheetDmyDate
    // refuses can be captured and judged: "15/03/20245" gets the note, "1/3/2024" does not.
    static const QRegularExpression shape(
        QStringLiteral("^[0-9]{1,2}[^0-9]([0-9]{1,2})[^0-9](-?[0-9]+)(?:[ T][0-9]{1,2}:[0-9]{2}(?::[0-9]{2}(?:\\.[0-9]+)?)?)?$"));
    const auto m = shape.match(cell.toString().trimmed());
    return m.hasMatch() ? SheetYearNote(m.captured(2)) : QString();
}

QString SheetColumnLetter(int column)
{
    QString letters;
    // Letters have no zero digit, hence the c - 1 in both places: column 27 starts as c = 28,
    // gives "B", goes on with c = 1 and ends as "AB".
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters;
}
