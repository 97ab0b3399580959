#pragma once
// The partner bank's account statement as the virtual-account import reads
// it, in memory: the four layouts ("Versi 1" to "Versi 4") as column maps,
// one statement row read into a line, the virtual-account key inside a
// line's description, the savings-account numbers the key may stand for,
// the texts a matched line carries, the posting-date check of the save and
// the texts of the jobs a posted line queues. Nothing here reads or writes
// the database.
//
// Layouts (columns of the statement; the first row is the heading):
//   field          Versi 1  Versi 2  Versi 3  Versi 4
//   acc_no         A        setting  setting  setting
//   posting_date   C        B        B        B
//   transfer_date  D        B        B        B
//   acc_alias      E        setting  setting  setting
//   description    F        F        F        E
//   reff_no        G        I        I        H
//   debit          H        K        K        J
//   kredit         I        M        M        L
//   balance        J        Q        Q        P   (read into nothing)
// Versions 2 and 3 share their columns: version 2 reads its dates as
// "dd-Mon-yyyy hh:mm:ss" and matches loans only; versions 1, 3 and 4 read
// "dd/mm/yyyy", and versions 3 and 4 also match savings accounts.

#include "core/JobCalls.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <optional>
#include <vector>

namespace channels::rules {

// "Versi 1" .. "Versi 4"; the screen starts on version 4.
QStringList UploadVersionNames();
inline constexpr int kDefaultVersion = 4;
// 1 to 4 for a version's name, 0 for anything else.
int VersionOfName(const QString& name);

// Zero-based column of each field; -1: not read from the sheet.
struct ColumnMap {
    int acc_no = -1;
    int posting_date = -1;
    int transfer_date = -1;
    int acc_alias = -1;
    int description = -1;
    int reff_no = -1;
    int debit = -1;
    int kredit = -1;
    // The column that decides whether a row is a statement line at all (a
    // blank cell there is no line): acc_no in version 1, the posting date
    // in the others.
    int deciding = -1;
};
ColumnMap ColumnMapOf(int version);

// The installation's values that fill acc_no and acc_alias in versions 2
// to 4 (the bank's own account at the partner bank).
struct BankAccount {
    QString acc_no;
    QString acc_alias;
};

// A statement row as read, before matching.
struct StatementLine {
    int sheetRow = 0;  // 1-based, as the spreadsheet numbers it
    QString acc_no;
    QDate posting_date;
    QDate transfer_date;
    QString acc_alias;
    QString statementText;  // the statement's own description
    QString reff_no;
    Amount debit;
    Amount kredit;
    // What could not be read (a date, an amount); empty when the row read.
    QString unreadable;
};

// The line of a row; nullopt when its deciding cell is blank (no line).
std::optional<StatementLine> ReadStatementRow(int version, const QVector<QVariant>& cells, int sheetRow, const BankAccount& bank);

// "dd/mm/yyyy" as ReadSheetDmyDate reads it (a cell that holds a date is
// taken as it is); nullopt when it is no date.
std::optional<QDate> ReadDmyDate(const QVariant& cell);
// "dd-Mon-yyyy hh:mm:ss" (the day in two digits, the English month
// abbreviation, the year in four digits from 1900, the time after a blank),
// read whole: "15-Mar-99999", "31-Feb-2024" and "00-Jan-2024" are refused;
// a date cell as it is; nullopt for anything else.
std::optional<QDate> ReadMonthNameDate(const QVariant& cell);
// An amount with "," as thousands separator (groups of three) and "." as
// decimal point with at most two decimals, a blank cell 0; nullopt for
// anything else (a "1.234,56", a third decimal, an amount of 10^15 or more).
inline constexpr int64_t kMaxStatementAmount = 1'000'000'000'000'000;
std::optional<Amount> ReadStatementAmount(const QVariant& cell);

// The virtual-account key of a description: of its first 37 characters,
// those from the 26th on (at most 12), blanks trimmed. Empty for a shorter
// description.
QString VirtualAccountKey(const QString& description);
// Whether the version looks for savings accounts when no loan matches.
bool MatchesSavings(int version);
// The savings-account numbers (without separators) a key may stand for, in
// the order they are tried: the key's last 9 characters; its last 10 with
// their characters 3 to 5 in letter code; the whole key with its
// characters 3 to 5 in letter code ("99" X, 1 A, 2 B, 3 P). Empty for an
// empty key.
QStringList SavingsCandidates(const QString& key);

// " (Trf tgl dd/mm/yyyy)" for a credit transferred on another day than the
// business date, else empty.
QString TransferSuffix(const QDate& transferDate, const QDate& businessDate);
QString LoanLineDescription(const QString& loanAccount, const QString& customerName, const QString& savingsAccount, const QString& suffix);
QString SavingsLineDescription(const QString& savingsAccount, const QString& customerName, const QString& suffix);

// Why a statement line is not imported; nullopt when it is.
enum class LineRefusal { Unreadable, NoKey, NoAccount, NoCredit };
QString RefusalText(LineRefusal refusal, const QString& detail = QString());
// A line is kept when a savings account receives it and it carries a credit.
std::optional<LineRefusal> RefusalOf(const StatementLine& line, const QString& key, const QString& no_rek_tabungan);

// The last working day before the business date: n from 1 up while the
// business date less n is a holiday.
QDate LastWorkingDay(const QDate& businessDate, const std::function<bool(const QDate&)>& isHoliday);
// The index of the first line posted before the last working day; nullopt
// when every line may be posted.
std::optional<size_t> FirstLinePostedBefore(const std::vector<QDate>& postingDates, const QDate& lastWorkingDay);

// The call of a credit's journal job: CALL <schema>.sp_posting_jurnal_mva("MVA", <id>).
QString JournalJobCall(const QString& schema, qint64 mvatransId);
// The call of a loan's instalment auto-debit job, shared with the loan
// area's own auto-debit.
using ::AutoDebitJobCall;

}  // namespace channels::rules
