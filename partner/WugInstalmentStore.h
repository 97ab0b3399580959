#pragma once
// The save of WUG partner payments: the deposit into the borrower's
// savings, the partner's staging row marked booked (instalments) or copied
// into its history (sinking-fund payments), the savings journal and the
// loan's auto-debit queued as server jobs, and the borrower's balance
// recomputed. The batch books its payments a chunk at a time (one
// transaction each); the script of one payment is the path a single
// payment takes.

#include "core/SaveScript.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>
#include <functional>

namespace zdb { class SqlConnection; class SqlQuery; }

namespace partner {

// What every payment of one batch shares.
struct WugBatch {
    QDate tgl_trans;
    bool instalments = true;   // "CMS VXR"; else "SINGKING FUND"
    QString kind;              // the text of the transaction code ("102 - ...")
    QString tob = QStringLiteral("T");
    QString instalmentAccount; // KRE_TABUNGAN_ANGSURAN_WUG, named in each description
    QString kode_perk_ob;      // the GL account the deposits come from
    QString kuitansi;
    bool verified = false;     // KRE_VERIFIKASI_TRANSAKSI_ANGSURAN is "OTOMATIS"
    QString userid;
    QString kode_kantor;
    QString otorisasi;
    QString ip_add;
};

// One payment as the partner's views give it.
struct WugPayment {
    qint64 kretrans_id = 0;
    QString norek_tabungan;
    QString no_rekening;
    QString no_alternatif;
    QString nama_nasabah;
    Amount pokok_saldo_akhir;
    Amount total_pembayaran;
    Amount pokok;
    Amount bunga;
    QDate tgl_jt_tempo;
    QDate tgl_bayar;
    int angsuran_ke = 0;
    int ft_hari = 0;
};

// Row `row` of a query over one of the partner's payment views.
WugPayment WugPaymentAt(const zdb::SqlQuery& q, int row);

// The statements of one payment (without the script's first line), its
// deposit numbered `tabtrans_id`, stamped `jam`; values quoted by `quote`.
QStringList WugPaymentScript(const WugBatch& batch, const WugPayment& p, qint64 tabtrans_id, const QTime& jam,
                             const std::function<QString(const QString&)>& quote);

// Payments of one chunk: what one transaction of the batch books.
inline constexpr int kWugChunkSize = 1000;

// Why a payment is refused when its staging row is already marked (another
// batch booked it) or gone.
inline const QString kWugAlreadyBooked = QStringLiteral("Angsuran WUG tersebut sudah diverifikasi atau tidak ada...!");

// The check of a chunk, sent as the first round trip of its transaction:
// the payments into a session work table, the borrowers' savings accounts
// locked in key order, the partner's staging rows marked where not yet
// marked (instalments; sinking-fund payments are all taken), and last the
// positions (0-based in `chunk`) of the payments refused.
QString WugChunkCheckSql(const WugBatch& batch, const QVector<WugPayment>& chunk,
                         const std::function<QString(const QString&)>& quote);
// The save of the chunk's payments that passed the check (without the
// script's first line): the ids drawn, the deposits, the sinking-fund
// history rows, the two jobs of each payment in the payments' order, and
// the credited balances recomputed, each one statement.
QStringList WugChunkScript(const WugBatch& batch, const QVector<WugPayment>& chunk, const QVector<int>& refused,
                           const std::function<QString(const QString&)>& quote);

// What a chunk came to: payments booked, refused or given up (each named
// "<loan> : <reason>"), and those whose outcome is not known.
struct WugChunkOutcome {
    int saved = 0;
    QStringList givenUp;
    QStringList unknown;
};
// Books one chunk on `c` for screen `formName`: the check, then the save in
// the same transaction, committed once (a lost reply is looked up, never
// booked twice). A payment refused by the check is listed and the others
// are booked. When the chunk fails otherwise, nothing of it is left and
// its payments are saved one by one (SaveWugPayment).
WugChunkOutcome BookWugChunk(zdb::SqlConnection& c, const QString& formName, const WugBatch& batch,
                             const QVector<WugPayment>& chunk);
// One payment in its own transaction, as one save action of screen
// `formName` (its id and time read first, the retry question on failure).
// Raises zdb::DbError when the id cannot be read.
SaveOutcome SaveWugPayment(zdb::SqlConnection& c, const QString& formName, const WugBatch& batch, const WugPayment& p);

}  // namespace partner
