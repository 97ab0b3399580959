/*
 * Builds the month ends and shown values of an internal statement; lines are indexed by id first,
 * so children can then reach parents placed anywhere in the list.
 */
#include "ledger/rules/InternalReportRules.h"

#include <QHash>

namespace ledger::rules {

bool IsDetailLine(const InternalLine& line) { return line.type.trimmed() == QStringLiteral("D"); }

std::vector<QDate> InternalMonthEnds(const QDate& upTo)
{
    std::vector<QDate> ends;
    if (!upTo.isValid())
        return ends;
    // 15 March 2024 gives 31 January, 29 February and 31 March, so the last end may lie after the
    // date.
    for (int m = 1; m <= upTo.month(); ++m) {
        const QDate first(upTo.year(), m, 1);
        ends.push_back(QDate(upTo.year(), m, first.daysInMonth()));
    }
    return ends;
}

std::vector<std::array<Amount, InternalReportMonths>> RollUpInternalLines(const std::vector<InternalLine>& lines)
{
    std::vector<std::array<Amount, InternalReportMonths>> shown(lines.size());
    QHash<qint64, std::vector<size_t>> byId;
    for (size_t i = 0; i < lines.size(); ++i) {
        byId[lines[i].id].push_back(i);
        if (IsDetailLine(lines[i]))
            shown[i] = lines[i].own;
    }
    for (const InternalLine& child : lines) {
        if (!IsDetailLine(child) || child.id_induk == 0 || child.id_induk == child.id)
            continue;
        // Adds the child's own value, not its shown one, so values climb one level only; an
        // unknown parent id yields an empty list.
        for (size_t parent : byId.value(child.id_induk))
            for (int m = 0; m < InternalReportMonths; ++m)
                shown[parent][size_t(m)] += child.own[size_t(m)];
    }
    return shown;
}

}  // namespace ledger::rules
