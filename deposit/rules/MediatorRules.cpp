/*
 * Splits a numbering template into fixed text and a counter slot, then fills the slot with the
 * next number. The tokens are replaced before the bracket is looked for, so position counts in the
 * finished code.
 */
#include "deposit/rules/MediatorRules.h"

#include "core/DateUtils.h"

namespace deposit::rules {

MediatorNumbering MediatorNumberingOf(const QString& setting, const QString& office, const QDate& businessDate)
{
    MediatorNumbering n;
    QString t = setting.trimmed().isEmpty() ? QStringLiteral("###.[999999]") : setting;
    auto replaceFirst = [&t](const QString& token, const QString& value) {
        const qsizetype at = t.indexOf(token);
        if (at >= 0)
            t.replace(at, token.size(), value);
    };
    replaceFirst(QStringLiteral("###"), office);
    replaceFirst(QStringLiteral("!!!"), RomanMonth(businessDate.month()));
    replaceFirst(QStringLiteral("***"), businessDate.toString(QStringLiteral("yyyy")));
    n.expanded = t;
    const qsizetype open = t.indexOf(u'[');
    const qsizetype close = open < 0 ? -1 : t.indexOf(u']', open);
    // Without a complete bracket pair position stays 0, which NextMediatorCode takes as "no
    // counter".
    if (open < 0 || close < 0) {
        n.prefix = t;
        return n;
    }
    // Office "01" in the default template gives "01.[999999]": position 4, width 6, prefix "01.".
    n.position = int(open) + 1;
    n.width = int(close - open - 1);
    n.prefix = t.left(open);
    n.suffix = t.mid(close + 1);
    return n;
}

QString NextMediatorCode(const MediatorNumbering& n, const QString& highestCounter)
{
    if (n.position == 0)
        return n.expanded;  // a template without a counter gives itself
    bool numeric = false;
    const qlonglong last = highestCounter.trimmed().toLongLong(&numeric);
    // A negative counter also restarts at 1; "000041" gives "000042".
    const qlonglong next = (numeric && last >= 0 ? last : 0) + 1;
    return n.prefix + QStringLiteral("%1").arg(next, n.width, 10, QLatin1Char('0')) + n.suffix;
}

}  // namespace deposit::rules
