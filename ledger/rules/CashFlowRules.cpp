#include "ledger/rules/CashFlowRules.h"

namespace ledger::cashflow {

QStringList cashItems(const QString& list)
{
    QStringList out;
    for (const QString& item : list.split(u';')) {
        if (!item.trimmed().isEmpty())
            out << item.trimmed();
    }
    return out;
}

QString itemsTable(const QStringList& items, const Quote& quote)
{
    if (items.isEmpty())
        return QStringLiteral("(SELECT CAST('' AS CHAR(30)) AS item FROM DUAL WHERE FALSE)");
    QStringList rows;
    for (const QString& item : items)
        rows << QStringLiteral("SELECT CAST(%1 AS CHAR(30)) AS item").arg(quote(item));
    return QStringLiteral("(") + rows.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(")");
}

QString touchesCashCondition(const QString& dbName, const QString& itemsTable, const QString& masterColumn)
{
    // A prefix compared as text: an account code with "_" or "%" matches
    // itself only.
    return QStringLiteral("EXISTS (SELECT 1 FROM %1.transaksi_detail kas_td JOIN %2 kas "
                          "ON LEFT(kas_td.kode_perk, CHAR_LENGTH(kas.item)) = kas.item WHERE kas_td.master_id = %3)")
        .arg(dbName, itemsTable, masterColumn);
}

Amount inUnit(const Amount& rupiah, bool thousands)
{
    // Divided, not rounded: only a fifth decimal (a cent's tenth of a
    // thousand) goes beyond what an amount carries.
    return thousands ? rupiah.mulDiv(1, 1000, RoundMode::HalfEven) : rupiah;
}

}  // namespace ledger::cashflow
