#pragma once
// The statements of a teller's savings transaction: the identifiers and
// the server time it takes (one round trip), the GL accounts its journals
// use, and its save script. The script is one transaction: the balance
// guard of a save that takes money out (the account row locked, so two
// withdrawals of one account never both pass), the receipt card, the
// block, the rows, the account's status, the withdrawal request, the
// notice, then the balances recomputed and the journals posted, so that a
// booked transaction always has its balance and its journal.

#include "core/SaveScript.h"
#include "savings/rules/TellerRules.h"

#include <QStringList>
#include <vector>

namespace savings {

// What the save takes from the server before it builds its script.
struct TellerStart {
    QTime jam;                  // get_jam(): the time of the save
    rules::RowIds ids;          // get_next_id() for each row the save writes
    bool firstRowOfAccount = false;
};
// One round trip. Raises zdb::DbError.
TellerStart TakeTellerStart(const rules::TellerSave& s);

// The GL accounts of the journals of the account (and of the counter
// account of a transfer), the teller's cash account and the rounding
// account. Raises zdb::DbError.
rules::PostingAccounts ReadPostingAccounts(const QString& no_rekening, const QString& no_rekening_vs,
                                           const QString& kodePerkKas);

// The parts of the script beside the rows.
struct TellerExtras {
    QString cardNumber;        // a receipt card found available (deposits)
    QString cardLoanAccount;   // the loan account of the card
    QString tellerName;        // user.nama of the login user
    bool block = false;        // the deposit goes on the block list
    QString blockText;
    bool closeWithdrawalRequest = false;  // AKTIF_MODUL_TAB_PENARIKAN_TUNAI
    QString noticeRecipients;  // empty: no notice
    QString noticeSubject;
    QString noticeBody;
    // The GL accounts of the save's journals (TellerJournalAccounts), locked
    // together before the first journal.
    QStringList journalAccounts;
};

// The GL accounts of the journals a save posts (its own rows, not the
// counter row of a transfer).
QStringList TellerJournalAccounts(const rules::TellerSave& s, const rules::PostingAccounts& accounts);

// A collector's receipt card (BSS) used for `nominal` paid into
// `no_rekening` on `valueDate`: the card still issued ("3") becomes used
// ("5"); the teller is named in the session's variables first.
QStringList CardUseStatements(const QString& userid, const QString& tellerName, Amount nominal, const QString& no_rekening,
                              const QDate& valueDate, const QString& cardNumber);
// The tabtrans insert of one row.
QString TabtransInsert(const rules::TabtransRow& row);
// The inserts of several rows, in the order given: rows next to each other
// that fill the same columns share one statement.
QStringList TabtransInserts(const std::vector<rules::TabtransRow>& rows);
// The whole script, first line "#" + login user. It locks the accounts it
// moves first (the account, and the counter account of a transfer), in the
// posting lock order (core/SaveScript.h).
QStringList TellerScript(const rules::TellerSave& s, const TellerStart& start, const TellerExtras& x);
// Runs it as `action`'s save, the server's reason before the question, which
// names the account.
SaveOutcome RunTellerScript(SaveAction& action, const QStringList& script, const QString& no_rekening);

}  // namespace savings
