#include "core/SheetCells.h"

#include <QRegularExpression>
#include <cmath>

std::optional<Amount> ReadSheetAmount(const QVariant& cell, SheetAmountForm form, int64_t maxWhole)
{
    if (!cell.isValid() || cell.isNull())
        return Amount();
    const int type = cell.typeId();
    if (type == QMetaType::Double || type == QMetaType::Float || type == QMetaType::Int || type == QMetaType::LongLong) {
        const double v = cell.toDouble();
        if (!std::isfinite(v) || std::fabs(v) >= double(maxWhole))
            return std::nullopt;
        // A sheet's number is binary: its cents are taken when it is cents
        // up to the float's noise, and a third decimal is refused.
        const double cents = v * 100.0;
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
        text.remove(u',');
    } else {
        return std::nullopt;
    }
    const std::optional<Amount> a = Amount::parse(text);
    if (!a || a->wholePart() >= maxWhole || a->wholePart() <= -maxWhole)
        return std::nullopt;
    return a;
}
