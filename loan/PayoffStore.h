#pragma once
// The statements of a loan payoff: the quotation of the loan from an
// approved waiver or from the outside system's payoff view, the GL accounts
// of its journal, the identifiers and server time the save takes in one
// round trip, and the save script. The script is one transaction: the
// guard that locks the loan and reads its state and principal again
// (sp_KreKunciPelunasan), the guard of a paying savings account
// (sp_TabKunciSaldo, after the loan: one lock order), then the payoff row,
// its accrual reversal, the handling-cost rows, the receipt card, the paid
// mark of the waiver, the savings debit and the notice, the recomputed
// balances and the journal (sp_posting_jurnal_aka_kre_pelunasan). A payoff
// is never booked without its journal.

#include "loan/rules/PayoffRules.h"

#include <QStringList>

namespace loan {

// The outside system's schema of a loan's quotation and waiver: the
// loan-origination system's (NUKO) when MODUL_WAIVE is "YA" and the loan's
// integration code is KRE_KODE_INTEGRASI_NUKO, else the loan-application
// system's (LOMBE).
QString PayoffSchema(bool modulWaive, const QString& kode_integrasi, const QString& nukoIntegration);

// The quotation: the first approved waiver of the account still valid on
// `tgl` (status_app 1, DATE(tgl_max_bayar) not before it), else the payoff
// view for the account, the date and the late charges of get_total_denda.
// No row of either: nullopt. Raises zdb::DbError.
std::optional<rules::PayoffQuote> ReadPayoffQuote(const QString& schema, const QString& no_rekening, const QDate& tgl);

struct PayoffAccountFacts {
    QString kode_integrasi;
    QString kode_trans;
    QString savingsAccount;   // the savings codes
    QString kodePerkOb;       // the GL codes
    QString kodePerkKas;      // the teller's cash account
    QString loanBranch;
    QString userBranch;
};
rules::PayoffAccounts ReadPayoffAccounts(const PayoffAccountFacts& f);

struct PayoffStart {
    QTime jam;
    qint64 kretrans_id = 0;
    qint64 reversal_id = 0;
    qint64 handling[2] = {0, 0};
    qint64 savings_id = 0;
};
PayoffStart TakePayoffStart();

struct PayoffExtras {
    QString status_kredit;       // the quotation's state, checked again under the lock
    // The quotation's principal before its waiver, checked again under the
    // lock against the balance the payoff settles; unset: the row's
    // principal (a written-off loan's row takes it net of its waiver).
    std::optional<Amount> quotedPokok;
    bool accrualShare = false;   // KRE_TRANSAKSI_ACCRUAL and KRE_ACCRUAL_PER_REKENING "YA"
    QString nama_nasabah;
    Amount paid;
    QString cardNumber;          // the accepted BSS card (300 and 320 with MODUL_BSS "YA")
    QString tellerName;
    QString waiverSchema;        // empty: the waiver is not marked (MODUL_WAIVE not "YA")
    QString savingsOffice;       // of the paying savings account
    QString noticeRecipients;    // empty: no notice
    QString noticeSubject;
    QString noticeBody;
};
QString PayoffRowInsert(const rules::PayoffRow& row);
QStringList PayoffScript(const rules::PayoffRow& row, const PayoffStart& start, const PayoffExtras& x);

}  // namespace loan
