#pragma once
// Inter-office payables (haktrans): the counter account a payable is booked
// against, and what the reference-number proposal is built from.

#include <QString>
#include <QStringList>

namespace cash::rules {

// Where the counter account comes from. A code whose tob is not "T" takes
// the account the user typed. For "T": at an office that is not its
// branch's own office (a cash office) the user's cash accounts: the main
// vault for code "100" (on an edit for every code), the teller cash for the
// other codes; at a branch's own office the code's own account.
struct CounterAccountInput {
    QString tob;
    QString kode_trans;
    bool branchOwnOffice = false;  // the browser's office is its branch's own office
    bool editing = false;
    QString typed;                 // the dialog's "Kode Perk"
    QString codeAccount;           // hak_kode_trans.kode_perk
    QString kodePerkKasUtama;
    QString kodePerkKas;
};
QString CounterAccount(const CounterAccountInput& in);

// The reference template's default, and the tokens it replaces, in order.
QString ReferenceTemplate(const QString& setting);
QStringList ReferenceTokens();
// Whether the highest number in use is looked for in the date's year only.
bool ReferenceByYear(const QString& numberTemplate);

// Whether a typed search text searches: blank, or at least six characters
// (trimmed).
bool SearchTextSearches(const QString& text);

}  // namespace cash::rules
