#pragma once
// The writers of the watch lists, which the list screens (the master
// screen, its entry dialogs and its spreadsheet import) call. Each keeps the
// lists' invariants:
//   - an owner's aliases (and an organisation's addresses) are replaced as
//     a whole set, in one transaction with the owner's row: never left half
//     written. Stored entries keep the user and time they were added with.
//   - aliases are written and removed by the owner's kind and id together;
//     individuals and organisations draw their ids separately, so an id
//     alone could touch another owner's aliases.
//   - deleting an owner removes only its row; a new owner that receives a
//     freed id first clears what an earlier owner of that id left.
//   - an import replaces a kind only after every row of the file has been
//     checked, in one transaction: a bad row or a failure leaves the list as
//     it was, never empty. AML newsletter items are appended.
// Values reach SQL only through the connection's quoting. The saves run
// through the shared save routine (one transaction, retry on failure).

#include "regulatory/rules/WatchListRules.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace regulatory {

// The statements that replace an owner's alias set, `ownerId` an SQL
// expression (a number or a session variable).
QStringList AliasSetStatements(const QString& jenis, const QString& ownerId, const std::vector<rules::SetEntry>& aliases);
// The statements that replace an organisation's address set.
QStringList AddressSetStatements(const QString& ownerId, const std::vector<rules::SetEntry>& addresses);

// A new individual or organisation of kind `jenis` with its sets, entered
// by the logged-in user now. The new id; nullopt when the row was refused
// (shown) or not saved. Raises zdb::DbError when no id can be drawn.
// `logLine`, when given, is the activity line of the screen's user log,
// written in the same transaction (it stands or falls with the row).
std::optional<qint64> InsertParty(const QString& jenis, const rules::ListedParty& party, const QString& logLine = {});
// Rewrites an individual or organisation (its kind stays) with its sets.
bool UpdateParty(const QString& jenis, qint64 id, const rules::ListedParty& party, const QString& logLine = {});
// A newsletter item entered through the dialog (entry day today) and its
// rewrite; `jenis` stays "AML NEWSLETTER".
std::optional<qint64> InsertNewsletterItem(const rules::NewsletterItem& item, const QString& logLine = {});
bool UpdateNewsletterItem(qint64 id, const rules::NewsletterItem& item, const QString& logLine = {});
// The alias set of an owner alone (and its address set for an organisation).
bool SaveAliasSet(const QString& jenis, qint64 id, const std::vector<rules::SetEntry>& aliases);
bool SaveAddressSet(qint64 id, const std::vector<rules::SetEntry>& addresses);
// Deletes one row of a watch-list table by kind and id.
bool DeleteListed(const QString& jenis, qint64 id, const QString& logLine = {});

// The aliases of an owner as stored, oldest first.
std::vector<rules::SetEntry> StoredAliases(const QString& jenis, qint64 id);
std::vector<rules::SetEntry> StoredAddresses(qint64 id);

// An import of one kind: `refusal` names the first bad row when nothing was
// written; `saved` tells whether the transaction committed.
// `failure` holds the server's reason when the transaction was rolled back.
struct ImportOutcome {
    bool saved = false;
    std::optional<QString> refusal;
    std::optional<QString> failure;
    int rows = 0;
};
// Called after each batch sent (batches done, batches in all), so that a
// long import shows its progress and lets the window repaint.
using ImportProgress = std::function<void(int done, int total)>;
// An import runs in one transaction on the main connection, its rows sent
// in multi-row statements a batch at a time; `logLine`, when given, is
// written in the same transaction.
// Individuals or organisations replace every row of the kind, with the
// kind's aliases (and its organisations' addresses).
ImportOutcome ReplaceKind(const QString& jenis, const std::vector<rules::ListedParty>& parties, const QString& logLine = {},
                          const ImportProgress& progress = {});
// The gambling accounts replace the whole list.
ImportOutcome ReplaceGamblingAccounts(const std::vector<rules::GamblingAccount>& accounts, const QString& logLine = {},
                                      const ImportProgress& progress = {});
// Newsletter items are appended, dated `entryDate` (the business date).
ImportOutcome AppendNewsletterItems(const std::vector<rules::NewsletterItem>& items, const QDate& entryDate, const QString& logLine = {},
                                    const ImportProgress& progress = {});

}  // namespace regulatory
