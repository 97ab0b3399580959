#pragma once
// The rows of one payment of a deposit's monthly interest, built in memory:
// paid out net of tax in cash (code "300"), to a savings account ("301") or
// through a GL account ("302"), or added to the principal ("304", with its
// companion row "104" that carries the net amount into the principal). The
// journal debits the accrued interest payable and the interest expense and
// credits what is paid, the tax and the fee; a payment across branches adds
// the inter-office journal, a payment to savings its savings row.
//
// The month-end rows carry in bunga_trans_bmhd the part of their interest
// not accrued as payable; the payment's row carries the same part of what it
// pays (never more than the interest paid), and its journal debits the
// payable with the rest, the part the month-end accrued, and the expense
// with the part not accrued. A line without a GL account or a journal that
// does not balance refuses the posting before any statement exists.

#include "deposit/rules/PrincipalPosting.h"

namespace deposit::rules {

struct InterestPosting {
    QString kode_trans;       // "300", "301", "302" or "304"
    QString tob;              // of the code
    QString no_rekening;
    QDate tgl_trans;
    QString jam;              // "HH:mm:ss"
    QString kuitansi;
    QString keterangan;
    Amount saldo_bunga;       // the month's interest not yet paid, as the account was loaded
    Amount bunga;             // the interest shown (jml_bunga; "Hitung Bunga" may recompute it)
    Amount penarikan;         // interest withdrawn, gross (jml_penarikan)
    Amount pajak;             // tax withheld (jml_pajak)
    Amount adm;               // fee (jml_adm_penutupan)
    Amount total;             // paid net: bunga - pajak - adm (jml_total_terima)
    QString norek_tabungan;   // "301"
    QString kode_perk_ob;     // "302"
    QString otorisasi = QStringLiteral("0");
    bool verifikasiOtomatis = true;  // DEP_VERIFIKASI_TRANSAKSI "OTOMATIS"
    bool accrual = true;             // DEP_TRANSAKSI_ACCRUAL "YA"
    QString userid;
    QString kode_kantor;      // the user's office
    QString ip_add;
    QString keterangan104;    // "304": the remark of the principal row
};

struct InterestRows {
    DeptransRow main;                      // family 200: the interest taken off
    std::optional<DeptransRow> principal;  // "104" of a "304"
    std::vector<JournalRow> journals;      // in the order they are written
    std::optional<SavingsRow> savings;     // "301"
};

struct InterestBuild {
    std::optional<QString> refusal;
    InterestRows rows;
};

// The part of the interest paid that was not accrued: the month's family-1
// bunga_trans_bmhd (`s.bmhd`), at most the interest paid; 0 without
// accrual. The payment's row carries it in bunga_trans_bmhd.
Amount NotAccruedPart(const InterestPosting& p, const PostingSetup& s);
// The part of the interest paid that the month-end accrued and the payment
// clears from the payable: the interest paid less the part not accrued; 0
// without accrual (then the whole interest is debited to the payable).
Amount AccruedPart(const InterestPosting& p, const PostingSetup& s);

// Builds the rows. `s` as for a principal posting, with `bmhd` the part not
// accrued that the month's family-1 rows carry (bunga_trans_bmhd).
InterestBuild BuildInterestRows(const InterestPosting& p, const PostingSetup& s, const std::function<qint64()>& nextId);

}  // namespace deposit::rules
