#pragma once
// The save of an asset transaction and what the screen reads around it:
// the statement that books one movement (sp_inv_transaksi_simpan, which
// locks the asset and checks again under the lock), the saved row found
// again after the save (also after a lost reply), and the validation text
// read back from its journal. Texts are quoted on the main connection.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <optional>

namespace assets {

// One movement as the screen books it.
struct AssetTransaction {
    QString inventaris_id;
    QString kode_trans;
    QDate tgl_trans;
    QString kuitansi;
    QString userid;
    QString verifikasi;          // "1" under INV_VERIFIKASI_TRANSAKSI "OTOMATIS"
    Amount pokok;
    QString keterangan;
    QString otorisasi = QStringLiteral("0");
    QString kode_kantor_tujuan;  // the transfer's office (105, 305)
    QString kode_kantor;         // the booking office
    QString ip_add;
    QString kode_perk_ob;
    QString jam;                 // HH:mm:ss, read when the save starts
    QString cost_center;         // 304: the cost centre chosen, empty keeps it
    std::optional<Amount> persen_penyusutan;  // 103, 104
};

QString AssetTransactionStatement(const AssetTransaction& t);

// The first row of a saved movement (the row the journal names), found by
// what the save fixed before it ran; nullopt when it was not saved. Raises
// zdb::DbError.
std::optional<qint64> FindSavedAssetTransaction(const AssetTransaction& t);

}  // namespace assets
