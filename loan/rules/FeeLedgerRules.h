#pragma once
// The three fee ledgers of a running loan in memory (notary "NTS",
// insurance "ASS", handling cost "BPG"): the insurance codes with their
// labels, proposed accounts and texts, the descriptions the screens
// compose, the amount a save books, the journal lines the server's posting
// procedures write for a row, and the validation line.

#include "ledger/rules/JournalRules.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

namespace loan::rules {

enum class FeeLedger { Notary, Insurance, HandlingCost };
// "NTS", "ASS", "BPG": the module code of a ledger's journals.
QString FeeLedgerModule(FeeLedger ledger);

// ---- Insurance codes

struct InsuranceCode {
    const char* itemText;       // "110 - Pembayaran Titipan Asuransi"
    const char* amountLabel;    // the amount field's caption
    const char* proposedAccount;  // empty: the GL group is hidden (301)
    const char* descriptionStart;
};
// The six codes in the order of the list.
const std::vector<InsuranceCode>& InsuranceCodes();
// The code of an item text (its first three characters).
QString CodeOfItem(const QString& itemText);
// my_kode_trans of a code: its first character followed by "00".
QString FeeFamily(const QString& kode_trans);
inline const QString KindJaminan = QStringLiteral("JAMINAN");
inline const QString KindJiwa = QStringLiteral("JIWA");

// ---- Descriptions

// Notary: the code's text after "ccc - ", " a.n ", name, " No.rek ", account.
QString NotaryDescription(const QString& codeItem, const QString& nama, const QString& no_rekening);
// Insurance: the code's description start, "Jaminan" or "Jiwa", " ", the
// insurer, " a.n " (code 110) or " a.n. " (the others), name, " No.rek ",
// account.
QString InsuranceDescription(const QString& kode_trans, const QString& jenis, const QString& insurer, const QString& nama,
                             const QString& no_rekening);
// Handling cost: "Biaya Penanganan Kredit Bermasalah a.n ", name, " No.rek ",
// account, " ", the kind of handling.
QString HandlingCostDescription(const QString& nama, const QString& no_rekening, const QString& jenis);

// ---- Amounts

// What an insurance row books: the amount, plus the policy fee only for the
// commission code 301 (a fee typed under 301 does not follow the amount to
// another code).
Amount InsuranceTotal(const QString& kode_trans, Amount amount, Amount fee);
// Whether the row draws on the money held: notary codes outside families 1
// and 2, insurance codes 301, 302 and 303.
bool DrawsOnFundsHeld(FeeLedger ledger, const QString& kode_trans);
// The refusal of a draw the money held does not cover (equal is covered).
std::optional<QString> CheckFundsHeld(Amount held, Amount total);

// ---- Journal

struct FeeLedgerRow {
    FeeLedger ledger = FeeLedger::Notary;
    QString kode_trans;
    Amount pokok;        // the total the row books
    Amount komisi;       // insurance 301
    Amount fee_polis;    // insurance 301
    QString kode_perk;   // the row's GL account
    QString keterangan;
};
struct FeeLedgerAccounts {
    QString titipan;     // the money held (notary payable, or the loan's premium account of the kind)
    QString feeAsuransi; // KODE_PERK_FEE_ASURANSI
    QString rabAsuransi; // KODE_PERK_RAB_ASURANSI
    QString piutang;     // KODE_PERK_BIAYA_PENANGANAN
};
// The lines the ledger's posting procedure writes for the row; a line with
// no account keeps its role's name for the refusal (MissingJournalAccount).
std::vector<ledger::rules::JournalLine> FeeLedgerJournal(const FeeLedgerRow& row, const FeeLedgerAccounts& a);

// ---- Validation line

struct FeeValidationFacts {
    QString no_rekening;
    QString nama;
    QString kuitansi;
    QString codeItem;
    Amount amount;
    QString teller;
    QDate tgl;
    QTime jam;
    QString approver;  // after the voucher and " / "; empty when nobody approved
};
// The four lines of "cKetValidasi", joined by CR LF.
QString FeeValidationText(const FeeValidationFacts& f);

}  // namespace loan::rules
