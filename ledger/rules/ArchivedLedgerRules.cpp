/*
 * Settles, from dates and codes alone, which source and date range an opening balance uses and
 * which accounts get special treatment in the ledger.
 */
#include "ledger/rules/ArchivedLedgerRules.h"

namespace ledger::rules {

LedgerOpening ChooseLedgerOpening(const QString& office, bool storedBalances, const QDate& lastStored, const QDate& tgl1,
                                  const QDate& tgl2, const QDate& archiveEnd)
{
    LedgerOpening o;
    o.linesTo = tgl1.addDays(-1);
    // An archive ending 31 December still serves a period ending that day; one ending 1 January
    // reads the live books, as does a missing archive end.
    o.fromLive = !archiveEnd.isValid() || tgl2 > archiveEnd;
    if (office.trimmed() == u"*") {
        o.kind = LedgerOpeningKind::AllOffices;
    } else if (storedBalances && lastStored.isValid() && lastStored != QDate(1950, 1, 1)) {
        o.kind = LedgerOpeningKind::StoredSnapshot;
        o.snapshotDate = lastStored;
        // Snapshot 31 May with tgl1 1 July gives lines from 1 to 30 June. A snapshot on the day
        // before tgl1 leaves linesFrom after linesTo, an empty range.
        o.linesFrom = lastStored.addDays(1);
    } else {
        o.kind = LedgerOpeningKind::JournalOnly;
    }
    return o;
}

bool IsCashAccount(const QString& kodePerk) { return kodePerk.trimmed().left(3) == u"101"; }

const QStringList& LedgerAllAccountsLeftOut()
{
    static const QStringList codes{QStringLiteral("7"),  QStringLiteral("71"), QStringLiteral("72"), QStringLiteral("721"),
                                   QStringLiteral("722"), QStringLiteral("73"), QStringLiteral("74"), QStringLiteral("75"),
                                   QStringLiteral("76"), QStringLiteral("8"),  QStringLiteral("80"), QStringLiteral("81")};
    return codes;
}

}  // namespace ledger::rules
