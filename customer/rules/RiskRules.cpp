#include "customer/rules/RiskRules.h"

#include "core/TextUtils.h"

namespace custrules {

std::optional<int> RiskItemOfStored(int stored)
{
    if (stored < 1 || stored > 3)
        return std::nullopt;
    return stored - 1;
}

int StoredOfRiskItem(int item) { return item >= 0 && item <= 2 ? item + 1 : 0; }

std::optional<CddAnswer> ParseCddAnswer(const QString& answer)
{
    if (answer.isNull())
        return std::nullopt;
    CddAnswer a;
    const QString first = GetItem(answer, 1, QStringLiteral(";"));
    bool ok = false;
    const int level = first.trimmed().toInt(&ok);
    a.level = ok && level >= 1 && level <= 3 ? level : 0;
    a.description = answer.contains(u';') ? answer.mid(answer.indexOf(u';') + 1) : answer;
    return a;
}

QString ProfileAverage::text() const
{
    return QString::number(hundredths / 100) + u'.' + ZeroPad(hundredths % 100, 2);
}

std::optional<ProfileAverage> AverageOfProfile(const std::array<int, 7>& levels)
{
    int sum = 0;
    for (int l : levels) {
        if (l < 1 || l > 3)
            return std::nullopt;
        sum += l;
    }
    // sum / 7 in hundredths, rounded half-up (a seventh never ends in an
    // exact half, so the rounding mode cannot change a class).
    ProfileAverage a;
    a.hundredths = (sum * 100 * 2 + 7) / 14;
    a.riskClass = a.hundredths <= 140 ? 'R' : a.hundredths <= 230 ? 'M' : 'T';
    return a;
}

}  // namespace custrules
