#pragma once
// What the effective-interest screens read of one loan: its master row, its
// deferred provision, administration fee and transaction cost (the code-100
// rows of kre_accru_kyd) and the rounding settings of its instalment, and
// the contractual effective rate that follows from them.

#include "loan/rules/EirAmortisation.h"
#include "loan/rules/EirRate.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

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

// A loan of a month-end batch at its turn. The batch lists its candidates
// first and takes them one by one, each in a transaction of its own: the
// loan's kredit row is locked, and only then, in the same round trip, is
// the rest read, so a loan that a workstation changed or stored while the
// batch waited for it is seen as that workstation left it.
enum class BatchRun {
    Eir,           // done: the loan has an effective-interest computation
    Amortisation,  // done: the loan has a batch assessment at the date; also its class and next instalment
};
struct BatchLoan {
    bool found = false;  // kredit has the account
    bool done = false;
    // The loan's own columns (type_kredit, dates, amounts, term, billing
    // day, rate type, rates) and its deferred amounts; no names.
    EirLoanFacts facts;
    DeferralFigures deferrals;  // at the date
    int kolektibilitas = 0;     // get_kolek_bi at the date (Amortisation)
    int next_angsuran = 0;      // get_next_angsuran at the date (Amortisation)
    std::vector<rules::BilledInstalment> billed;  // kretrans rows 200, by number
};
// Opens the loan's transaction on `c` (the caller commits or rolls it
// back). Raises zdb::DbError, with no transaction left open.
BatchLoan LockBatchLoan(zdb::SqlConnection& c, BatchRun run, const QString& no_rekening, const QDate& date);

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
    // Whether the lock is still held, taken again when the main connection
    // was lost and reopened since (the server freed it with the old
    // session). False when another session took it meanwhile. A round trip
    // only after a reconnect.
    bool keep();
    // keep() asked of the server itself: also when the main connection has
    // not noticed yet that its session is gone (the run saves elsewhere).
    // One round trip.
    bool confirm();
    // Why the lock could not be asked for (the server's message); empty
    // when the server answered, whatever the answer.
    const QString& error() const { return error_; }
    // The lock's name and the session of the main connection that took it
    // last (a save on another connection checks both).
    const QString& name() const { return name_; }
    qint64 session() const { return session_; }

private:
    bool take();

    QString name_;
    QString error_;
    bool held_ = false;
    qint64 session_ = 0;
};

}  // namespace loan
