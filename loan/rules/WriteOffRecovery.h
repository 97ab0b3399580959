#pragma once
// Money collected on a written-off loan, as the bank books it: the loan row
// of the recovery family (900, in cash 900, from savings 910, through a GL
// account 920), the savings withdrawal that pays it from savings, and the
// journal that takes the money to recovery income and lowers the
// off-balance books by memorandum lines. The screen reads the loan, the
// accounts and the settings; these functions decide.

#include "ledger/rules/JournalRules.h"
#include "loan/rules/InstalmentRules.h"
#include "loan/rules/TerminalStates.h"
#include "savings/rules/TellerRules.h"

#include <QDate>
#include <QTime>
#include <optional>
#include <vector>

namespace loan::rules {

// The three amounts of a recovery.
struct RecoveryParts {
    Amount pokok;
    Amount bunga;
    Amount denda;
    Amount total() const { return pokok + bunga + denda; }
    bool allZero() const { return pokok.isZero() && bunga.isZero() && denda.isZero(); }
};

// A typed total spread over the loan's bills, date by date in date order:
// each date whose open principal and interest (billed less paid that date)
// fit in what is left takes them; the first date that does not fit stops
// the spread. The penalty stays 0; what no date took is dropped.
RecoveryParts AllocateRecovery(const std::vector<KreMovement>& billsAndPayments, Amount typedTotal);

// Why a loan cannot take a recovery: not found, not verified, not written
// off (a typed account must be a written-off loan, as the picker offers).
std::optional<QString> RecoveryRefusal(const TerminalFlags& loan);
// The loan picker's condition: written off, verified, no principal left.
QString RecoveryPickerCondition();

// The GL accounts of a recovery.
struct RecoveryAccounts {
    QString counter;               // cash (900), the savings product's liability (910), the typed account (920)
    QString pend_pokok_debius;     // kode_perk_pend_pokok_debius
    QString pend_bunga_debius;     // kode_perk_pend_bunga_debius
    QString pokok_administratif;   // kode_perk_pokok_administratif
    QString bunga_administratif;   // kode_perk_bunga_administratif
    QString denda;                 // kode_perk_denda
};
// A role left blank, each only when its amount is not 0.
std::optional<QString> RecoveryAccountRefusal(const RecoveryAccounts& a, const RecoveryParts& p);
// The lines that balance: the money received (debit, the total) against
// principal and interest income after write-off and penalty income.
std::vector<ledger::rules::JournalLine> RecoveryBalancingLines(const RecoveryAccounts& a, const RecoveryParts& p);
// The memorandum lines that lower the off-balance principal and interest
// (credited), without counter-lines in the journal.
std::vector<ledger::rules::JournalLine> RecoveryMemorandumLines(const RecoveryAccounts& a, const RecoveryParts& p);

// The receipt of a cash recovery: "11", the server's date as ddMMyy and the
// NPKT setting as a number (blank or not a number: 0).
QString CashRecoveryReceipt(const QDate& serverDate, const QString& npkt);

// The loan row of a recovery.
struct RecoveryRow {
    qint64 kretrans_id = 0;
    qint64 tabtrans_id = 0;      // the savings withdrawal's, from savings only
    QDate tgl_trans;
    QString no_rekening;
    QString kode_trans;          // 900, 910 or 920
    QString kuitansi;
    int angsuran_ke = 0;
    RecoveryParts parts;
    QString keterangan;
    bool verified = false;
    QString userid;
    QString no_rekening_tabungan;  // 910 only
    QString tob;
    bool accrual = true;
    int kolek = 1;               // 1..5
    QString otorisasi;           // empty: none was needed
    QString kode_kantor;         // the teller's office
    QString kode_perk_ob;        // 920 only
    QString kode_kolektor;
    QTime jam;
    QString ip_add;
};
// The family of a recovery code: its first digit and "00".
QString RecoveryFamily(const QString& kode_trans);
// The savings withdrawal of a recovery from savings (none otherwise, or
// when the total is 0).
std::optional<savings::rules::TabtransRow> RecoverySavingsRow(const RecoveryRow& r);

// "Angsuran Kredit WO Ke <n>, No Rek: <account>, <name>" on a load, and
// "Angsuran WO ke <n>, ..." once a code is chosen.
QString RecoveryDescription(int angsuran_ke, const QString& no_rekening, const QString& nama_nasabah);
QString RecoveryCodeDescription(int angsuran_ke, const QString& no_rekening, const QString& nama_nasabah);

// The authoriser's request: one "name=value" line per fact, CR LF between.
struct RecoveryRequest {
    QString codeText;
    QDate tgl_trans;
    QString no_rekening;
    QString nama;
    QString alamat;
    int angsuran_ke = 0;
    RecoveryParts parts;
    QString keterangan;
    QString teller;
};
QString RecoveryRequestText(const RecoveryRequest& r);

// ---- Claim cancellation: the bank gives up the written-off principal
// still carried (a 900 row of code 930, class "M").

// Why a loan's claim cannot be cancelled: not found, not verified, not
// written off.
std::optional<QString> ClaimCancellationRefusal(const TerminalFlags& loan);
// The picker's condition: written off, verified, written-off principal left.
QString ClaimCancellationPickerCondition();
// An amount above the written-off balance would cancel more than is
// carried (the balance below 0).
std::optional<QString> ClaimCancellationAmountRefusal(Amount amount, Amount writtenOffBalance);
// The loan row of a cancellation of `amount`, with the screen's receipt,
// text and the login's facts on `base`.
RecoveryRow ClaimCancellationRow(RecoveryRow base, Amount amount);
// "Transaksi Hapus Tagih, No Rek: <account>, <name>" (the picker's load
// prefixes the code: "930 - ").
QString ClaimCancellationDescription(const QString& no_rekening, const QString& nama_nasabah);
// The approver's request: one "name=value" line per fact, CR LF between.
QString ClaimCancellationRequestText(const QDate& tgl_trans, const QString& no_rekening, const QString& nama,
                                     const QString& alamat, Amount amount, const QString& keterangan, const QString& teller);

}  // namespace loan::rules
