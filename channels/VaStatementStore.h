#pragma once
// The statements of the virtual-account import: the user's work table of
// statement lines, the match of a line's key to a loan or a savings
// account, and the posting of one line (its statement credit, the savings
// deposit of module "MVA", the movement on the bank's placement at the
// partner bank, the journal job and, for a loan, the auto-debit job) as one
// transaction that locks the savings account first and recomputes the
// balances before it commits. Values reach SQL bound or through the
// connection's quoting. Reads raise zdb::DbError.

#include "channels/rules/VaStatement.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace channels {

// A line of the work table, named after its columns.
struct WorkRow {
    qint64 id = 0;
    QString acc_no;
    QDate posting_date;
    QDate transfer_date;
    QString acc_alias;
    QString description;
    QString reff_no;
    Amount debit;
    Amount kredit;
    Amount balance;
    QString no_rekening;      // the loan the line came through, else empty
    QString no_rek_tabungan;  // the savings account that receives it
};

// The work table: created afresh, emptied, dropped; false after a failure
// (written to the statement log).
bool CreateWorkTable(const QString& table);
bool TruncateWorkTable(const QString& table);
bool DropWorkTable(const QString& table);
void InsertWorkRow(const QString& table, const WorkRow& row);
std::vector<WorkRow> ReadWorkRows(const QString& table);

// The account behind a key: through the loan whose number (without "."
// and "-") is the key, or, when `savingsToo`, the first savings account
// whose number is one of the key's candidates.
struct KeyMatch {
    QString no_rekening;      // the loan; empty for a savings account
    QString no_rek_tabungan;  // the loan's linked savings account, or the savings account
    QString nama_nasabah;
};
std::optional<KeyMatch> MatchKey(const QString& key, bool savingsToo);

// KODE_PERK_MVA, trimmed.
QString PartnerBankAccountSetting();

// What one save holds for all its lines.
struct PostingContext {
    qint64 headerId = 0;  // mva.id
    QDate businessDate;
    QString no_bukti;
    QString jam;            // the server's time when the save started
    QString kode_perk_mva;  // KODE_PERK_MVA
    QString verifikasi;     // "1" or "0"
    QString placement;      // aba.no_rekening of KODE_PERK_MVA, empty when none
    QString placementKind;  // its aba.jenis
    QString userId;
    QString office;  // the booking office
    QString ip_add;
};
// The save's context: its header id, the server time, the settings and the
// placement at the partner bank.
PostingContext NewPostingContext(const QDate& businessDate, const QString& no_bukti);

// The save's refusal when an account its journals need is not set: the
// partner bank's account (`kode_perk_mva`, the setting KODE_PERK_MVA) empty or no detail account of the
// chart, or the savings liability account of the product of one of `rows`
// missing.
// Without them the deposits would be credited while their journal jobs can
// never post. Raises zdb::DbError.
std::optional<QString> MissingPostingAccount(const QString& kode_perk_mva, const std::vector<WorkRow>& rows);

// How many credits of that account, posting date and amount are stored.
int DuplicateCount(const WorkRow& row);
// A new mvatrans id.
qint64 NextLineId();
// The statements of one line under `mvatransId`. They begin with the
// server's lock of the savings account (sp_mva_kunci_baris), under which
// the line is refused when it is stored already (same account, reference,
// posting date and amount; a line without a reference has none to compare)
// or when the count of equal credits is no longer
// `equalCreditsSeen`, the count the user's answer was given on: another
// workstation posted meanwhile. Raises zdb::DbError for a line whose
// auto-debit job cannot be written safely.
QStringList LineScript(const PostingContext& c, const WorkRow& row, qint64 mvatransId, int equalCreditsSeen);
// The header of the save, with the credits committed.
QString HeaderInsert(const PostingContext& c, const QString& keterangan, const Amount& jumlah);

}  // namespace channels
