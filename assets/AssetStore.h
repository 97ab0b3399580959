#pragma once
// The statements that store the fixed-asset register: the asset as the entry
// dialog holds it read into the register's 31 columns, its insert, its
// correction, the change of its user and location with the history row, its
// verification, its relabelling and its delete, each preceded in its script
// by the server's check under the asset's row lock; and what the register
// counts of an asset's movements before it opens the dialog. Texts are
// quoted on the main connection; amounts are Amounts.

#include "assets/rules/AssetRules.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Tfr_EntryMasterDataInventaris;

namespace assets {

// The register's 31 columns.
struct AssetRecord {
    QString inventaris_id;
    QString kode_inventaris;
    QString jenis_id;
    QString merk_id;
    QString type_id;
    QString kode_integrasi;
    QString deskripsi_ringkas;
    QString kode_group1;
    QString kode_group2;
    QString kode_group3;
    QString sandi_bi;
    QDate tanggal_perolehan;
    QDate tanggal_valuta;
    Amount nilai_perolehan;
    int usia_pemakaian = 0;
    QDate tanggal_habis_buku;
    Amount persen_penyusutan;
    Amount penyusutan_per_bulan;
    Amount penyusutan_per_tahun;
    Amount migrasi_akumulasi_penyusutan;
    Amount akumulasi_penyusutan;
    Amount penyusutan_bulan_ini;
    Amount nilai_buku;
    QString keterangan;
    QString verifikasi;
    QString status;
    QString kode_kantor;
    QString cost_center;
    QString lokasi;
    QDate tanggal_serah_terima;
    QString user_pengguna;
};

// The dialog's fields as a new register row takes them: no migrated and no
// current-month depreciation, the cost as book value, status "1" (the
// migration pair, when there is one, and the balance recomputation then put
// the book value right).
AssetRecord ReadAssetRecord(const Tfr_EntryMasterDataInventaris& d);

// The operations whose server check sp_inv_kunci_inventaris repeats under
// the asset's row lock.
enum class AssetAction { Correction, Verification, Delete, UserChange };
// What the check is given besides the asset: the business date, the
// settings the screen read and the user.
struct GuardContext {
    QDate businessDate;
    QString lockLive;          // LOCK_INVENTARIS_LIVE
    bool manualVerification = false;
    QString userId;
};
QString GuardStatement(const QString& inventaris_id, AssetAction action, const GuardContext& c);

// The insert of a new asset, with the user who entered it.
QString InsertAssetStatement(const AssetRecord& r, const QString& userId);
// The correction: every column the dialog edits; the migrated and current
// depreciation, the book value and the status stay.
QString UpdateAssetStatement(const AssetRecord& r);
// The change of user and location: those three columns only, and the
// history row of the dialog's values (the remark typed there is stored only
// in it).
QStringList UserChangeStatements(const AssetRecord& r);
QString VerificationStatement(const QString& inventaris_id, const QString& verifikasi);
// The label of an asset that has none (a label given meanwhile stays).
QString LabelStatement(const QString& inventaris_id, const QString& kode_inventaris);
QString DeleteStatement(const QString& inventaris_id);

// The migration pair of a new or corrected asset (sp_inv_migrasi_saldo
// decides whether to write, rewrite or leave it), then the recomputed
// balances.
struct MigrationContext {
    QDate businessDate;
    QString userId;
    QString verifikasi;  // the rows' flag by INV_VERIFIKASI_TRANSAKSI
    QString ip_add;
};
QStringList MigrationStatements(const AssetRecord& r, Amount bookValue, const MigrationContext& c);

// The counts the guards read, on the business date. Raises zdb::DbError.
rules::Activity ReadActivity(const QString& inventaris_id, const QDate& businessDate);

}  // namespace assets
