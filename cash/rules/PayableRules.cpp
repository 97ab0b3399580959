/*
 * Picks the account a payable is booked against, supplies the reference-number template with its
 * tokens, and decides when typed text triggers a search.
 */
#include "cash/rules/PayableRules.h"

namespace cash::rules {

QString CounterAccount(const CounterAccountInput& in)
{
    if (in.tob.trimmed() != u"T")
        return in.typed.trimmed();
    if (in.branchOwnOffice)
        return in.codeAccount.trimmed();
    // Editing is tested together with code "100", so an edit under any other code still books to
    // the main vault account here.
    if (in.editing || in.kode_trans.trimmed() == u"100")
        return in.kodePerkKasUtama.trimmed();
    return in.kodePerkKas.trimmed();
}

QString ReferenceTemplate(const QString& setting)
{
    return setting.trimmed().isEmpty() ? QStringLiteral("###.[999999]") : setting.trimmed();
}

QStringList ReferenceTokens()
{
    return {QStringLiteral("###"), QStringLiteral("!!!"), QStringLiteral("***"), QStringLiteral("MMM"), QStringLiteral("YYY")};
}

bool ReferenceByYear(const QString& numberTemplate) { return numberTemplate.contains(QStringLiteral("YYY")); }

bool SearchTextSearches(const QString& text)
{
    const int n = int(text.trimmed().size());
    return n == 0 || n >= 6;
}

}  // namespace cash::rules
