#pragma once
// The rules every journal meets before it is posted, on lines held in
// memory: the balance rule (debits equal credits to the last cent, compared
// as fixed-point amounts), one side per line and the balancing proposal of a
// new line, the account rules of a line, the mirror journal that cancels a
// posted one, the cancellation limit and the validation text of a voucher.

#include "platform/money/Amount.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace ledger::rules {

// What a user may type into the journal's and the chart's text columns.
constexpr int NoBuktiWidth = 20;
constexpr int UraianWidth = 110;
constexpr int KodePerkWidth = 20;
constexpr int NamaPerkWidth = 50;

// One line of a journal (transaksi_detail).
struct JournalLine {
    qint64 trans_id = 0;
    QString kode_perk;
    QString nama_perk;
    Amount debet;
    Amount kredit;
    QString keterangan;
};

struct JournalTotals {
    Amount debet;
    Amount kredit;
    bool balanced() const { return debet == kredit; }
    // What a new line must carry to balance the journal.
    Amount difference() const { return (debet - kredit).abs(); }
};
JournalTotals SumLines(const std::vector<JournalLine>& lines);

// An account code as the ledger compares it: the server's collation ignores
// case, accents and trailing blanks, so "ha01 " and "HÁ01" name the account
// HA01. Codes that give one key are one account.
QString AccountCodeKey(const QString& kode_perk);

inline const QString NoLinesMessage = QStringLiteral("Maaf tidak ada data...!");
inline const QString UnbalancedMessage = QStringLiteral("Total Debet dan Kredit belum Balance...!");

// Opening balances ("SA") are booked one side at a time: exempt from the
// balance rule and from the required totals.
inline const QString OpeningBalanceJournal = QStringLiteral("SA");
bool IsBalanceExempt(const QString& kode_jurnal);

// The refusal of a journal before it is posted: no lines, or totals that
// differ by any amount (0.01 included) unless the code is exempt.
std::optional<QString> CheckJournalBalance(const QString& kode_jurnal, const std::vector<JournalLine>& lines);

// The side a new line's balancing amount goes to.
enum class Side { Debet, Kredit };
// After Enter on a line's last column: credit when the debits then exceed the
// credits, otherwise debit.
Side PendingSideAfterLine(const JournalTotals& totals);
// A line that has just received its account gets the difference of the
// totals of the other lines on the pending side (and nothing on the other).
void ProposeBalancingAmount(JournalLine& line, const JournalTotals& otherLines, Side pending);
// Leaving the debit or credit cell with a value other than 0 clears the
// other side of the line.
void KeepOneSide(JournalLine& line, Side edited);

// What a voucher needs to know of an account typed or picked for a line.
struct AccountFacts {
    bool exists = false;
    QString g_or_d;
    bool moduleReserved = false;  // an app_kode_perk_limit row of modul "MOD"
};
struct AccountRuleSettings {
    bool blankCode = false;               // a picked code that is blank
    bool refuseReserved = false;          // LIMIT_KODE_PERK_TRANS "YA" and the user not privileged
    bool refuseInterbank = false;         // general voucher while MODUL_ABA is "YA"
    QString interbankPrefix = QStringLiteral("105");  // KODE_PERK_ABA
};
// The rules in the order the voucher applies them: the account exists, is
// not reserved to a module, is a detail account, is not an interbank
// placement account. The warning of the first rule broken.
std::optional<QString> CheckLineAccount(const QString& kode_perk, const AccountFacts& facts,
                                        const AccountRuleSettings& settings);

// The lines of the journal that cancels `lines`: same accounts and texts,
// debit and credit exchanged, in descending order of the original lines'
// ids. Ids are left at 0 for the writer to give.
std::vector<JournalLine> MirrorLines(std::vector<JournalLine> lines);

// A journal may be cancelled or corrected while it has at most this many
// earlier cancellation records.
constexpr int MaxEarlierCancellations = 10;
bool CancellationLimitReached(int earlierRecords);

// Validation text of a voucher: one line per journal line ("D" or "K",
// "...", the account's name, a blank, debit plus credit with thousands
// separators and no decimals), then the header's description, its recording
// time and the user; every line ends with CR LF.
QString ValidationLine(const JournalLine& line);
QString ValidationClosingLine(const QString& uraian, const QDateTime& waktu, const QString& user);
// "#,#": whole rupiah (halves away from zero) with thousands separators.
QString WholeWithSeparators(Amount amount);

}  // namespace ledger::rules
