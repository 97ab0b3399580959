#pragma once
// The statements of the fee payment browsers: the listing of a fee ledger
// (notary, insurance, handling cost) or of the provision payments, its
// totals and the customer filter; what a row's checks read; and the
// script of each row's cancellation (the audit row first, whose key refuses
// a second cancellation, then the mirror row and its queued journal), its
// repost, and a provision payment's deletion (savings debit and balance,
// journal, deferral row found by the payment's key, history row). Each
// script is one row's transaction.

#include "loan/rules/FeeBrowserRules.h"
#include "platform/grid/DataGrid.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <QVector>

namespace loan {

// ---- Fee ledgers

QString FeeLedgerListSql(rules::FeeLedger ledger);
QVector<zgrid::GridColumn> FeeLedgerColumns(rules::FeeLedger ledger);
// The condition of the office, the period and the typed text (which stands
// for itself: "%" and "_" escaped); the insurance and handling-cost
// listings keep to the codes 100 and 300.
QString FeeLedgerWhere(rules::FeeLedger ledger, const QString& office, const QDate& from, const QDate& to, const QString& typed);
// The totals of the amount columns under `where`, in the ledger's order.
// Raises zdb::DbError.
std::vector<Amount> FeeLedgerTotals(rules::FeeLedger ledger, const QString& where);
// Raises zdb::DbError.
rules::FeeRowFacts ReadFeeRowFacts(rules::FeeLedger ledger, qint64 id);

struct FeeCancellation {
    qint64 id = 0;        // the cancelled row
    qint64 mirrorId = 0;  // its mirror's id
    QDate businessDate;
    QTime jam;            // the server's time of the cancellation
    QString userid;
    QString alasan;
    QString otorisasi;
    QString ip_add;
};
QStringList FeeCancellationScript(rules::FeeLedger ledger, const FeeCancellation& c);
QStringList FeeRepostScript(rules::FeeLedger ledger, qint64 id);

// ---- Provision payments

QString ProvisionListSql();
QVector<zgrid::GridColumn> ProvisionColumns();
QString ProvisionWhere(const QString& office, const QDate& from, const QDate& to, const QString& typed);

struct ProvisionPayment {
    bool found = false;
    qint64 trans_id = 0;
    qint64 master_id = 0;
    QString no_rekening;
    QDate tgl_trans;
    bool deferred = false;    // its deferral row carries an amount
    int releasesSince = 0;    // the month end's releases of its disbursement from its date on
    QStringList savings;      // the savings accounts its debit moved
};
// Raises zdb::DbError.
ProvisionPayment ReadProvisionPayment(qint64 trans_id);
QStringList ProvisionDeletionScript(const ProvisionPayment& p);

}  // namespace loan
