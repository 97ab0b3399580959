#pragma once
// The fees a borrower pays after the disbursement (provision,
// administration fee) and the transaction cost the bank bears for the loan,
// in memory: which part is deferred and which goes straight to income or
// expense, the journal of a payment and of an incentive, when a payment
// needs the back-date approval, whether a savings account covers it, and the
// texts of the approval request and the validation line.

#include "ledger/rules/JournalRules.h"
#include "loan/rules/DisbursementRules.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <vector>

namespace loan::rules {

// The three kinds of the provision payment, by their index in the list.
enum class FeeSource { Cash = 0, Savings = 1, Account = 2 };
const QStringList& ProvisionKindTexts();
inline const QString IncentiveKindText = QStringLiteral("102 - Pembayaran Insentif dari COA");

// The thresholds that decide whether a fee is deferred, and the deferral
// itself, are the disbursement's (FeeThresholds, DeferredFees, FeeAccount).

// The accounts of a payment's journal. Each line carries its role's name
// in nama_perk; the source line's is kSourceRole.
inline const QString kSourceRole = QStringLiteral("Sumber");
struct FeePaymentAccounts {
    QString source;        // cash, the savings liability or the chosen GL account
    QString provisi;       // deferred or income, by the threshold
    QString adm;
    QString biaya;         // deferred cost or expense
    QString titipanBiaya;  // the cost payable
};
// The journal of a provision payment, in this order and each only above 0:
// D source (provision + administration), K provision, K administration,
// D cost, K cost payable. The cost takes no money from the source.
std::vector<ledger::rules::JournalLine> ProvisionJournal(const FeePaymentAccounts& a, Amount provisi, Amount adm, Amount biaya,
                                                         const QString& keterangan);
// The incentive: D cost, K cost payable.
std::vector<ledger::rules::JournalLine> IncentiveJournal(const QString& biaya, const QString& titipanBiaya, Amount amount,
                                                         const QString& keterangan);
// A payment in a later month than the disbursement's (year and month
// compared, so a loan disbursed in the same month of an earlier year is a
// back date too) needs the "BACK_DATE" approval.
bool NeedsBackDateApproval(const QDate& tgl_realisasi, const QDate& businessDate);

// What must stay on a savings account: the payment is refused when the
// blocked, minimum and loan-pledged amounts are above what the balance
// leaves after it (equal is accepted).
inline const QString kSavingsShort =
    QStringLiteral("Jumlah Saldo Tabungan tidak cukup untuk melakukan transaksi, Transaksi tidak dapat dilanjutkan !");
std::optional<QString> CheckSavingsCover(Amount saldo_akhir, Amount saldo_blokir, Amount minimum, Amount saldo_jam_kredit,
                                         Amount total);

// The proposed description: the kind, " a.n. ", name, " No.rek ", account.
QString FeePaymentDescription(const QString& kindText, const QString& nama, const QString& no_rekening);

// The approval request's ten lines (joined by CR LF).
struct FeeRequestFacts {
    QString firstLine;  // "Transaksi=..." as the step says
    QDate tgl;
    QString no_rekening;
    QString nama;
    QString alamat;
    Amount provisi, adm, biaya;
    QString keterangan;
    QString teller;
};
QString FeeRequestText(const FeeRequestFacts& f);

}  // namespace loan::rules
