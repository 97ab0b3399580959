#pragma once
// The statements of the browser's reposting and accrual repair. Each row is
// one transaction: the loan row and the savings and ledger accounts it
// touches are locked first, the server's guard re-checks the row under that
// lock (still there, not cancelled), then the postings are rebuilt and the
// balances recomputed. A failed row leaves its old postings as they were.
//
// A disbursement: its old journal, savings legs (with the hold of a held
// deduction), child loan rows and fee deferral go, and are written again as
// the disbursement writes them. A payment: its posting routine rewrites its
// journal. The repair: the payment's accrued-interest share is worked out
// again on the server, its accrual-return row written again, and its
// journal rewritten by its posting routine; its savings legs stay.

#include "loan/rules/Reposting.h"

#include <QStringList>

namespace loan {

// The settings a reposting run reads once.
struct RepostRun {
    rules::FeeThresholds thresholds;
    QString produkTolu;          // KRE_KODE_PRODUK_TOLU
    QString ndkAktif;            // SETTING_NDK_AKTIF
    QDate ndkStart;              // TGL_NDK
    std::array<QString, rules::DeductionCount> labels;  // NAMA_KRE_POT_*
    QString kodeCabangPusat;     // the branch of office "001"
    QString hutangNotaris;       // KODE_PERK_HUTANG_NOTARIS
    QString pendapatanNotaris;   // KODE_PERK_PENDAPATAN_NOTARIS
};
RepostRun ReadRepostRun();

// The facts the refusals look at; raises zdb::DbError (also for a row gone).
rules::KreRepostFacts ReadKreRepostFacts(qint64 kretrans_id);

// The script that reposts one row of the kind given; raises zdb::DbError.
QStringList KreRepostScript(qint64 kretrans_id, rules::RepostKind kind, const RepostRun& run);

// The accrual repair of one payment.
struct KreRepair {
    qint64 kretrans_id = 0;
    rules::KreRepairFacts facts;
    QString no_rekening;
    QDate tgl_trans;
    Amount bunga;
    Amount bunga_yad;       // as stored
    Amount share;           // as it is worked out now
    bool ownPosting = true; // not written by another module
};
// `accrualShare`: the interest is split between income and the accrual
// (KRE_TRANSAKSI_ACCRUAL and KRE_ACCRUAL_PER_REKENING "YA"); otherwise the
// share is 0, as the payment posting books it. Raises zdb::DbError.
KreRepair ReadKreRepair(qint64 kretrans_id, bool accrualShare);
QStringList KreRepairScript(const KreRepair& r, bool accrualShare, const QString& produkTolu);

}  // namespace loan
