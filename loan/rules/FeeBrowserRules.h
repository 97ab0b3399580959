#pragma once
// The fee-ledger browsers' rules in memory: what each ledger's rows are
// called and cancelled by (table, row id, module code, journal procedure,
// amount columns), the mirror that cancels a row, and the refusals of a
// preview, a cancellation and a repost, checked on every selected row.

#include "loan/rules/FeeLedgerRules.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace loan::rules {

struct FeeLedgerTable {
    const char* table;      // notaris_trans, asstrans, kre_biaya_pengurusan
    const char* idColumn;   // krenotaris_id, kreass_id, krebiaya_id
    const char* procedure;  // its journal's posting procedure
    QStringList amounts;    // the amount columns, shown, totalled and negated by the mirror
    QStringList copied;     // the columns the mirror copies besides the shared ones
    const char* noun;       // "Pembayaran Notaris", "Pembayaran Asuransi", "Biaya Penanganan"
};
const FeeLedgerTable& FeeLedgerTableOf(FeeLedger ledger);

// What a browser knows of a row when it checks it.
struct FeeRowFacts {
    bool found = false;
    QDate tgl_trans;
    QString my_kode_trans;
    QString kode_trans;
    qint64 trans_id_source = 0;
    int audits = 0;  // audit_trans rows of the ledger's module for the row
};

// A disbursement's own row is handled from the loan module: in the notary
// ledger a row 100 that names a source, in the other two every row 100.
bool IsDisbursementRow(FeeLedger ledger, const FeeRowFacts& f);
std::optional<QString> FeePreviewRefusal(FeeLedger ledger, const FeeRowFacts& f);
std::optional<QString> FeeCancelRefusal(FeeLedger ledger, const FeeRowFacts& f, const QDate& businessDate, bool backDate);
std::optional<QString> FeeRepostRefusal(FeeLedger ledger, const FeeRowFacts& f, const QDate& businessDate);

// A provision payment's deletion: refused once the month end has released
// amortisation from its deferral (a release row of the disbursement dated
// on or after the payment), since the released part is already income.
inline const QString kProvisionAmortised =
    QStringLiteral("Maaf, Amortisasi Provisi/Adm/Biaya Transaksi ini sudah diproses, Transaksi tidak dapat dihapus...!");
std::optional<QString> ProvisionDeleteRefusal(bool found, bool deferred, int releasesSince);

}  // namespace loan::rules
