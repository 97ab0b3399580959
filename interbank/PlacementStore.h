#pragma once
// The statements of a placement movement: what the save looks up for the
// posting (the placements' kinds, GL accounts and branches, the
// inter-office accounts), the receipt number of the bank's template, and
// the rows and journals of interbank/rules/PlacementPosting turned into one
// save script that locks the placements first, takes its identifiers and
// its receipt number inside the transaction and recomputes the balances
// before it commits.

#include "interbank/rules/PlacementPosting.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace interbank {

// "KODE_PERK_AKA_" + branch. A missing key is created with the ledger
// writer's default ("21201"), whichever leg reads it first: a key created
// with an inter-office asset account by one site while the others book the
// branch on the liability account leaves the two sides of one branch on
// accounts of opposite directions. `legDefault` (the rule's "11201" or
// "21201") is not used for that.
QString InterOfficeAccount(const QString& branch, const QString& legDefault);

// The accounts, kinds and branches of a posting on `no_rekening` (and the
// target of a transfer) booked by `bookingOffice`. Raises zdb::DbError.
rules::PostingSetup LookupPostingSetup(const QString& no_rekening, const QString& no_rekening_tujuan,
                                       const QString& bookingOffice);

// The refusal of a posting whose journals name an account that is not a
// detail account of the chart; nullopt when every line may be posted.
// Raises zdb::DbError.
std::optional<QString> CheckJournalAccounts(const rules::PlacementRows& rows);

// The fixed parts of the receipt template APP_TEMPLATE_NO_KUITANSI_ABA
// ("###.[999999]" when blank) for the office and date: the text before and
// after the running number and its width. No running field: the template
// is the number itself.
struct ReceiptShape {
    QString prefix;
    QString suffix;
    int width = 0;
    bool running() const { return width > 0; }
};
ReceiptShape ReceiptShapeOf(const QDate& date, const QString& office);
// The number the next save of that shape would take (nothing is taken).
// Raises zdb::DbError.
QString ProposeReceipt(const ReceiptShape& shape);

// What the script adds to the rows and journals.
struct PlacementExtras {
    // The receipt number is taken inside the save from this shape (the
    // screen's field still holds the proposal); otherwise the posting's
    // kuitansi is written as typed.
    std::optional<ReceiptShape> takeReceipt;
    // The withdrawal notice; no row when the recipients are blank.
    QString noticeSubject;
    QString noticeBody;
    QString noticeRecipients;
};

// The whole save: the placements locked in key order (the money leaving
// one checked against its balance on the server), the receipt number, the
// identifiers, the rows, the journals, the notice and the recomputed
// balances.
QStringList PlacementScript(const rules::PlacementPosting& p, const rules::PlacementRows& rows, const PlacementExtras& x);

// The main row a committed save wrote, found by what the save set on it:
// its identifier and its receipt number. nullopt when there is none.
// Raises zdb::DbError.
struct SavedMainRow {
    qint64 abatrans_id = 0;
    QString kuitansi;
};
std::optional<SavedMainRow> FindSavedMainRow(const rules::PlacementPosting& p);

// The stored balance recomputed from the rows (sp_ABASetSaldoAkhir), as a
// statement of its own; false when the server refused it.
bool RecalcPlacementBalance(const QString& no_rekening);

}  // namespace interbank
