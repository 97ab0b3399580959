#pragma once
// What the effective-interest screens read of one loan: its master row, its
// deferred provision, administration fee and transaction cost (the code-100
// rows of kre_accru_kyd) and the rounding settings of its instalment, and
// the contractual effective rate that follows from them.

#include "loan/rules/EirRate.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <optional>

namespace zdb { class SqlConnection; }

namespace loan {

struct EirLoanFacts {
    QString no_rekening, nasabah_id, nama_nasabah, alamat, kode_produk, nm_produk, type_kredit, nm_type;
    QString satuan_waktu_angsuran, verifikasi;
    QDate tgl_realisasi, tgl_jatuh_tempo;
    Amount jml_pinjaman, pokok_saldo_akhir;
    int jml_angsuran = 0, tgl_tagihan = 0, flg_annuitas = 0, is_advance = 0, grace_period = 0;
    double suku_bunga_per_tahun = 0, suku_bunga_vs = 0;
    Amount provisi, adm, biaya;  // deferred at disbursement (adm: both administration columns)
};

// The loan, or nullopt when kredit has no such account. Raises zdb::DbError.
std::optional<EirLoanFacts> ReadEirLoan(zdb::SqlConnection& c, const QString& no_rekening);

// KRE_PEMBULATAN_PERHITUNGAN and KRE_PEMBULATAN_PERHITUNGAN_DESIMAL; an empty
// or unreadable multiple counts 0.
struct EirRounding {
    Amount multiple;
    int digits = 0;
};
EirRounding ReadEirRounding();

// The rule's input for the loan, as the entry screen computes it (monthly,
// payments at the end of each month).
rules::EicInput EicInputOf(const EirLoanFacts& l, const EirRounding& r);

// The EIC shown on the entry screen and used by the batch: the yearly rate
// itself for an effective-rate loan, else the flat loan's equivalent
// (nullopt when none is found).
std::optional<double> EntryEic(const EirLoanFacts& l, const EirRounding& r);

// The effective rate the month end stores for a loan (kredit.suku_bunga_vs):
// the yearly rate itself for an effective-rate loan and for weekly ("M") or
// daily ("H") instalments; for a flat monthly ("B") loan the EIC with
// payments at the start of each month when it bills in advance and, for
// type "762", the annuity over the months after the grace period. Any other
// unit or rate type has no rate (rate nullopt, not failed); a flat monthly
// loan whose rate cannot be found has failed.
// The straight-line figures of the deferral ledger at a date: what was
// deferred at disbursement (code 100), released by the date (code 200) and
// still deferred then (rows 1xx less rows 2xx up to the date).
struct DeferralFigures {
    Amount provisi, adm, biaya;
    Amount amor_provisi, amor_adm, amor_biaya;
    Amount saldo_provisi, saldo_adm, saldo_biaya;
};
// Raises zdb::DbError.
DeferralFigures ReadDeferrals(zdb::SqlConnection& c, const QString& no_rekening, const QDate& date);

struct SukuBungaVs {
    std::optional<double> rate;
    bool failed = false;
};
SukuBungaVs SukuBungaVsOf(const EirLoanFacts& l, const EirRounding& r);

// One run of a month-end batch per key (a branch) at a time, across every
// workstation: a server lock of the main connection, gone with it should
// the workstation fail.
class BatchLock {
public:
    explicit BatchLock(const QString& key);
    ~BatchLock();
    BatchLock(const BatchLock&) = delete;
    BatchLock& operator=(const BatchLock&) = delete;
    bool held() const { return held_; }

private:
    QString name_;
    bool held_ = false;
};

}  // namespace loan
