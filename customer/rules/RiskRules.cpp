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

ProfileAverage AverageOfProfile(const std::array<int, 7>& levels)
{
    int sum = 0;
    for (int l : levels)
        sum += RiskItemOfStored(l) ? l : 0;
    // sum / 7 in hundredths, rounded half-up (a seventh never ends in an
    // exact half, so the rounding mode cannot change a class).
    ProfileAverage a;
    a.hundredths = (sum * 100 * 2 + 7) / 14;
    if (a.hundredths >= 100 && a.hundredths <= 140)
        a.riskClass = 'R';
    else if (a.hundredths >= 141 && a.hundredths <= 230)
        a.riskClass = 'M';
    else if (a.hundredths >= 231 && a.hundredths <= 300)
        a.riskClass = 'T';
    return a;
}

}  // namespace custrules
