#pragma once
// The three masters of the loans in a terminal state (written off,
// foreclosed, claim cancelled) are one browser configured per state: what
// it lists and how, which posting "Insert" opens, and how "Delete" takes a
// loan back out of the state. These functions hold that configuration and
// build the browser's filter and the reversal's script; the browser reads
// the grid and the user, they decide.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace loan::rules {

enum class TerminalState { WriteOff, Foreclosure, ClaimCancellation };

// One column of the master's grid: the field and its title; money columns
// are amounts, date columns dates.
struct TerminalMasterColumn {
    const char* field;
    const char* title;
    enum class Kind { Text, Date, Amount } kind = Kind::Text;
};

struct TerminalMasterVariant {
    TerminalState state;
    const char* formName;          // the menu key and the screen's name
    const char* caption;
    const char* flagColumn;        // kredit column that is 1 in the state
    const char* dateColumn;        // the state's date: initial sort, user log
    const char* amountColumn;      // the user log's amount (none for a foreclosure)
    std::vector<TerminalMasterColumn> columns;
    const char* dateFormat;
    const char* officeLabel;
    QString officeGroups;          // groups that may choose another branch
    bool paged;
    // Delete is refused while the loan has recoveries or cancellations
    // (900 rows).
    bool guardRecoveries;
    // The posting row that "Delete" takes back.
    const char* postingMyKode;
    const char* postingKode;
    // The kredit columns the reversal resets.
    const char* resetColumns;
    const char* logPrefix;         // "Hapus Kredit WO", ...
};

const TerminalMasterVariant& TerminalMaster(TerminalState state);

// The grid's WHERE: the loans in the state in the offices of `branch`,
// narrowed by a typed search to those whose sort field, account or name
// contains it (a typed "%" or "_" stays a wildcard). `sortField` must be
// one of the variant's grid fields; another is left out of the search.
QString TerminalMasterWhere(const TerminalMasterVariant& v, const QString& dbName, const QString& branch,
                            const QString& search, const QString& sortField,
                            const std::function<QString(const QString&)>& quote);

// The reversal of a loan's state as one script (after the script's first
// line): the guard, which locks the loan, re-reads its state, its refusing
// rows and the posting row's id under the lock (@kre_batal_id); the loan's
// state columns reset; the rows chained to the posting row, its journal and
// the posting row deleted; the balances recomputed.
QStringList TerminalRevertStatements(const TerminalMasterVariant& v, const QString& dbName, const QString& account,
                                     const std::function<QString(const QString&)>& quote);

// The user-log text of a reversal: the date in words, the account, the
// name and the amount (the write-off and claim-cancellation masters).
QString TerminalRevertLogText(const TerminalMasterVariant& v, const QString& dateInWords, const QString& account,
                              const QString& name, const QString& amount);

}  // namespace loan::rules
