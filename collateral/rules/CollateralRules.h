#pragma once
// The collateral record and the custody packages in memory: what kind of
// record an entry is (a land certificate or a motor vehicle), its short
// description, the columns its save writes, the guards of a correction and
// a delete, and the custody numbers, package kinds and register filters.
// The screens read the inputs and settings, these functions decide.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace collateral::rules {

// ---- The collateral record (kre_agunan) as the entry dialog keeps it

// The land title kinds of the certificate page, in the order of its list.
inline const QStringList CertificateTypes{QStringLiteral("SHM"), QStringLiteral("SHGB"), QStringLiteral("AJB")};

struct CollateralRecord {
    QString agunan_id;
    QString verifikasi;         // "0" or "1"
    QDate tgl_register;
    QString kode_kantor;
    QString no_rekening_agunan;
    QString nm_nasabah;         // the customer of the loan, for the description
    // Certificate page.
    QString jenis_sertifikat;   // "SHM", "SHGB" or "AJB"
    QString no_shm_shgb;        // the certificate number of that kind
    QDate tgl_sertifikat;
    QString no_surat_ukur;
    Amount luas_tanah;
    QString nm_sertifikat;
    QString kelurahan_sertifikat;
    QString kecamatan_sertifikat;
    QString kota_sertifikat;
    QString no_kohir;
    QString no_persil;
    QString pl_bangunan;
    QString batas_tanah;
    QDate tgl_ajb;
    QString no_ajb;
    QString nama_ppat;
    // Vehicle page.
    QString jenis_kendaraan;
    QString jml_roda;
    QString merk_kendaraan;
    QString tahun_kendaraan;
    QString no_polisi;
    QString no_rangka;
    QString no_mesin;
    QString no_bpkb;
    QString warna;
    QString nm_bpkb;
    QString alamat_bpkb;
    QString no_stnk;
    QDate tgl_exp_stnk;
    QDate tgl_exp_pajak;
    // Common values.
    QDate tgl_penilaian;
    QString jenis_agunan_detail;
    QString ikatan_agunan_detail;
    Amount persen_dijaminkan_detail;
    Amount nilai_taksasi_detail;
    Amount nilai_njop_detail;
    Amount nilai_pasar_detail;
    Amount nilai_apht_detail;
    QString kode_kantor_lokasi_jaminan;
};

// A record is a certificate record when it has a certificate number, else a
// vehicle record when it has a vehicle title (BPKB) number, else nothing
// that can be stored.
enum class RecordKind { None, Certificate, Vehicle };
RecordKind RecordKindOf(const CollateralRecord& r);

// The short description: "NASABAH A/N <name>, <SHM|SHGB|AJB> NO. <number>"
// for a certificate, "NASABAH A/N <name>, <kind> <make> Roda:<wheels> Tahun
// <year>, No.Pol : <plate>" for a vehicle.
QString ShortDescription(const CollateralRecord& r, RecordKind kind);

// The certificate kind a stored record shows: "SHM" when it has an SHM
// number, else "SHGB" when it has an SHGB number, else "AJB"; and the number
// shown for it (the three numbers joined, as they are stored one at a time).
QString StoredCertificateType(const QString& shm, const QString& shgb);
QString StoredCertificateNumber(const QString& shm, const QString& shgb, const QString& ajb);

// One column of a save with its value: text, a date (null when invalid) or
// an amount (as its plain decimal text).
using ColumnValue = std::pair<QString, QVariant>;
// The columns a save writes, in their order: the common ones and those of
// the record's kind. A correction writes the same set (the other kind's
// columns keep what is stored). Empty for RecordKind::None.
std::vector<ColumnValue> RecordColumns(const CollateralRecord& r, RecordKind kind);

// ---- Guards of the collateral master

// The verification flag a new record starts with: "1" under the setting
// KRE_VERIFIKASI_DATA_AGUNAN "OTOMATIS", else "0".
QString InitialVerification(const QString& setting);
// A stored flag as the record shows it: only a stored "0" is unverified.
QString ShownVerification(const QString& stored);
// A verified record opens for correction view-only, whatever the setting.
bool CorrectionViewOnly(const QString& stored);
// The refusal of a delete before anything is locked: a verified record
// while the setting is not "OTOMATIS".
std::optional<QString> DeleteRefusal(const QString& setting, const QString& stored);

// ---- Custody (document packages)

// A package number: the office, a point and the counter, six digits at
// least ("001" and 42 give "001.000042").
QString CustodyNumber(const QString& office, qint64 counter);

// What the documents of a package hold, counted.
struct DocumentCounts {
    int emas = 0;        // documents of kind "EMAS"
    int bpkb = 0;        // documents of kind "BPKB"
    int motorcycle = 0;  // documents whose vehicle kind is "MT"
    int noVehicleKind = 0;  // documents without a vehicle kind
};
struct PackageKindResult {
    QString jenis_jaminan;  // "EMAS", "BPKB" or "SERTIFIKAT"
    int roda_kendaraan = 0; // 2, 0 or 4
};
// Gold wins, then a vehicle title, else a certificate (a package of "LAIN"
// documents only is a certificate package); a motorcycle gives 2 wheels,
// else any document without a vehicle kind 0, else 4.
PackageKindResult PackageKind(const DocumentCounts& counts);

// The receipt setting of a package state: "ASSET_IN" for "MASUK" and
// "WAITING", "ASSET_OUT" for "KELUAR", "ASSET_TEMP_OUT" otherwise.
QString ReceiptSetting(const QString& status);

// The register's filter of a status and a kind ("MOBIL", "MOTOR",
// "SERTIFIKAT", "EMAS", "LAIN"): the wheel count for the vehicles, the
// package kind for the others.
struct KindFilter {
    std::optional<int> roda_kendaraan;
    std::optional<QString> jenis_jaminan;
};
KindFilter RegisterKindFilter(const QString& kind);
// The kind preselected from the first package of the list: a wheel code
// "0" gives "SERTIFIKAT", "2" gives "MOTOR", anything else "MOBIL".
QString KindOfFirstPackage(const QString& rodaKendaraan);

}  // namespace collateral::rules
