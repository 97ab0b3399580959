/*
 * Fills the recap in memory by comparing trimmed account codes for full equality. The jenis that
 * CashRecapLayoutType finds for a cash account is the type DistributeCashRecap filters on, so it
 * has to be known first.
 */
#include "ledger/rules/CashRecapRules.h"

#include <QStringList>

namespace ledger::rules {

bool ListsAccount(const QString& list, const QString& account)
{
    const QString wanted = account.trimmed();
    if (wanted.isEmpty())
        return false;
    const QStringList items = list.split(u';');
    for (const QString& item : items)
        if (item.trimmed() == wanted)
            return true;
    return false;
}

QString CashRecapLayoutType(const QVector<CashRecapLine>& lines, const QString& cashAccount)
{
    for (const CashRecapLine& l : lines)
        if (l.no_urut == 1 && ListsAccount(l.kode_perk, cashAccount))
            return l.jenis;
    return QString();
}

QVector<CashRecapLine> DistributeCashRecap(QVector<CashRecapLine> lines, const QString& type,
                                           const QVector<CashRecapCounter>& counters)
{
    // Clearing comes before the empty-type return, so amounts passed in never survive.
    for (CashRecapLine& l : lines) {
        l.debet = Amount();
        l.kredit = Amount();
    }
    if (type.isEmpty())
        return lines;
    for (const CashRecapCounter& c : counters) {
        for (CashRecapLine& l : lines) {
            if (l.jenis != type)
                continue;
            // A cash counter 10101 with debit 500 adds 500 to each line of the type listing it, so
            // two such lines show 1000 together.
            const bool takes = c.cashOrBank ? ListsAccount(l.kode_perk, c.kode_perk) : l.kode_perk.trimmed() == u"OPS";
            if (takes) {
                l.debet += c.debet;
                l.kredit += c.kredit;
            }
        }
    }
    return lines;
}

}  // namespace ledger::rules
