#pragma once
// Re-posting turns a stored deposit row back into the posting that wrote
// it, so that its journal, savings row and generated rows are rebuilt by
// the very builders of the postings (PrincipalPosting, InterestPosting):
// line for line what the teller's save wrote, fee and administration lines
// included. A row is re-posted with its journal whether or not it was
// verified when it was saved; its savings row keeps the row's verification.

#include "deposit/rules/InterestPosting.h"
#include "deposit/rules/PrincipalPosting.h"

namespace deposit::rules {

// A deptrans row as it is stored.
struct StoredRow {
    qint64 deptrans_id = 0;
    QDate tgl_trans;
    QString no_rekening;
    QString kode_trans;
    int my_kode_trans = 0;
    QString kuitansi;
    QString keterangan;
    QString userid;
    QString kode_kantor;
    QString verifikasi;
    QString tob;
    QString norek_tabungan;
    QString kode_perk_ob;
    QString otorisasi;
    QString jam;
    QString ip_add;
    Amount pokok_trans;
    Amount bunga_trans;
    Amount pajak_trans;
    Amount adm_trans;
    Amount suku_bunga_break;
    Amount bunga_break;
    Amount pajak_break;
    Amount bunga_trans_bmhd;
};

enum class RepostKind {
    Principal,    // 100-102, 200-202
    Interest,     // 300-302, 304
    NoMoney,      // a row that moves nothing (the reversal of a month's accrual): no journal
    Unsupported,  // any other code
};
RepostKind RepostKindOf(const StoredRow& r);

// The principal posting of a stored row and the month's accrued interest it
// used (B), given the deposit's maturity date.
struct RebuiltPrincipal {
    PrincipalPosting posting;
    Amount bmhd;
};
RebuiltPrincipal PrincipalPostingOf(const StoredRow& r, const QDate& maturity, bool accrual);

// The interest posting of a stored row ("300" to "304"); its accrued part is
// the row's bunga_trans_bmhd.
InterestPosting InterestPostingOf(const StoredRow& r, bool accrual, const QString& keterangan104);

}  // namespace deposit::rules
