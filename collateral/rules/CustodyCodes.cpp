/*
 * Turns a code template into the next free-running notary code, and a lending term into a return
 * date. NotaryShape fills in the tokens and locates the counter; its result goes to
 * NotaryCodeAfter together with the counter text the caller read from the stored codes.
 */
#include "collateral/rules/CustodyCodes.h"

#include "core/DateUtils.h"
#include "core/TextUtils.h"

namespace collateral::rules {

namespace {

QString likeEscaped(QString text)
{
    // Backslashes go first, or those added for "%" and "_" would be doubled again.
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'%', QStringLiteral("\\%"));
    text.replace(u'_', QStringLiteral("\\_"));
    return text;
}

}  // namespace

NotaryCodeShape NotaryShape(const QString& numberTemplate, const QString& office, const QDate& businessDate)
{
    QString t = numberTemplate.trimmed().isEmpty() ? QStringLiteral("###.[999999]") : numberTemplate;
    t = ReplaceFirst(t, QStringLiteral("###"), office);
    t = ReplaceFirst(t, QStringLiteral("!!!"), RomanMonth(businessDate.month()));
    t = ReplaceFirst(t, QStringLiteral("***"), QString::number(businessDate.year()).rightJustified(4, u'0'));
    NotaryCodeShape s;
    s.expanded = t;
    const int open = t.indexOf(u'[');
    const int close = open < 0 ? -1 : t.indexOf(u']', open);
    if (open < 0 || close < 0) {
        s.likePattern = likeEscaped(t);
        return s;
    }
    // For office "001" the default template becomes "001.[999999]": position 5, width 6, pattern
    // "001.%". NotaryCodeAfter relies on these positions in the still bracketed text: stored
    // counter "000041" gives "001." and "000042", and the rest starts right after "]".
    s.position = open + 1;
    s.width = close - open - 1;
    s.likePattern = likeEscaped(t.left(open)) + u'%' + likeEscaped(t.mid(close + 1, 50));
    return s;
}

QString NotaryCodeAfter(const NotaryCodeShape& shape, const QString& storedCounter)
{
    if (shape.position == 0)
        return shape.expanded;  // nothing runs: the template is the code
    const QString counter = storedCounter.trimmed();
    const qint64 last = counter.isEmpty() || !IsDigits(counter) ? 0 : counter.toLongLong();
    return shape.expanded.left(shape.position - 1) + ZeroPad(last + 1, shape.width)
        + shape.expanded.mid(shape.position + shape.width + 1);
}

QDate PlannedReturn(const QDate& businessDate, const QString& jangkaWaktu)
{
    bool ok = false;
    // Negative terms parse too and move the date back.
    const int days = jangkaWaktu.trimmed().toInt(&ok);
    return businessDate.addDays(ok ? days : 0);
}

}  // namespace collateral::rules
