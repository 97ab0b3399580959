#pragma once
// The save of one WUG partner payment: the deposit into the borrower's
// savings, the partner's staging row marked booked (instalments) or copied
// into its history (sinking-fund payments), the savings journal and the
// loan's auto-debit queued as server jobs, and the borrower's balance
// recomputed, as one script for one transaction.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>

namespace zdb { class SqlQuery; }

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

}  // namespace partner
