/*
 * Decides, from values handed in by the caller, what kind of collateral record is at hand, which
 * columns its save writes, whether it may be corrected or deleted, and how custody packages are
 * numbered, classified and filtered. The functions hold no changing state and reach no database.
 * RecordKindOf yields the kind that RecordColumns takes, and RecordColumns calls ShortDescription
 * for one of its values. StoredCertificateType and StoredCertificateNumber turn the three stored
 * number columns back into the single type and number of the entry page.
 */
#include "collateral/rules/CollateralRules.h"

#include "core/TextUtils.h"

namespace collateral::rules {

namespace {

// Compared after trimming but case-sensitively, so "otomatis" counts as a different setting.
const QString kOtomatis = QStringLiteral("OTOMATIS");

// An invalid date becomes a null variant that still has the date type, so the column is written as
// a null date rather than as text.
QVariant dateValue(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }
QVariant amountValue(Amount a) { return QVariant(a.toSql(2)); }

}  // namespace

// The certificate number is tested first, so a record with both numbers is a certificate, and
// RecordColumns then leaves its vehicle values out. A number of blanks only counts as missing.
RecordKind RecordKindOf(const CollateralRecord& r)
{
    if (!r.no_shm_shgb.trimmed().isEmpty())
        return RecordKind::Certificate;
    if (!r.no_bpkb.trimmed().isEmpty())
        return RecordKind::Vehicle;
    return RecordKind::None;
}

// The kind is taken as given and not checked against the record: whatever is not Certificate gets
// the vehicle text. RecordColumns returns before this call for None.
QString ShortDescription(const CollateralRecord& r, RecordKind kind)
{
    const QString owner = QStringLiteral("NASABAH A/N ") + r.nm_nasabah + QStringLiteral(", ");
    if (kind == RecordKind::Certificate)
        return owner + r.jenis_sertifikat + QStringLiteral(" NO. ") + r.no_shm_shgb;
    // Labels stay when their values are empty: without a plate the text still ends in ", No.Pol :
    // ".
    return owner + r.jenis_kendaraan + u' ' + r.merk_kendaraan + QStringLiteral(" Roda:") + r.jml_roda + u' '
        + QStringLiteral("Tahun ") + r.tahun_kendaraan + QStringLiteral(", No.Pol : ") + r.no_polisi;
}

QString StoredCertificateType(const QString& shm, const QString& shgb)
{
    if (!shm.trimmed().isEmpty())
        return QStringLiteral("SHM");
    if (!shgb.trimmed().isEmpty())
        return QStringLiteral("SHGB");
    // AJB is the fallback, so a record with no number at all also shows as "AJB".
    return QStringLiteral("AJB");
}

QString StoredCertificateNumber(const QString& shm, const QString& shgb, const QString& ajb)
{
    // Joining works because RecordColumns fills at most one of the three columns: "", "123" and ""
    // give "123". Two filled columns would run together, "12" and "34" giving "1234".
    return shm.trimmed() + shgb.trimmed() + ajb.trimmed();
}

// Builds the list in three parts: common columns, those of the kind, then the valuation columns.
// Each name stands beside its value, so a new column needs just one entry here.
std::vector<ColumnValue> RecordColumns(const CollateralRecord& r, RecordKind kind)
{
    if (kind == RecordKind::None)
        return {};
    std::vector<ColumnValue> c{{QStringLiteral("agunan_id"), r.agunan_id},
                               {QStringLiteral("deskripsi_ringkas"), ShortDescription(r, kind)},
                               {QStringLiteral("verifikasi"), r.verifikasi},
                               {QStringLiteral("tgl_register"), dateValue(r.tgl_register)},
                               {QStringLiteral("kode_kantor"), r.kode_kantor},
                               {QStringLiteral("no_rekening_agunan"), r.no_rekening_agunan}};
    if (kind == RecordKind::Certificate) {
        // Puts the certificate number under the column of its own type and an empty string under
        // the other two. When a correction changes SHM 123 to SHGB 123, tanah_no_shm is thereby
        // emptied; otherwise StoredCertificateType would go on showing "SHM".
        auto numberOf = [&](const char* type) { return r.jenis_sertifikat == QLatin1String(type) ? r.no_shm_shgb : QString(); };
        // Two AJB numbers are kept apart: tanah_no_ajb gets the certificate number when the type
        // is AJB, while tanah_nomor_ajb further down gets no_ajb whatever the type.
        c.insert(c.end(), {{QStringLiteral("tanah_no_shm"), numberOf("SHM")},
                           {QStringLiteral("tanah_no_shgb"), numberOf("SHGB")},
                           {QStringLiteral("tanah_no_ajb"), numberOf("AJB")},
                           {QStringLiteral("tanah_tgl_sertifikat"), dateValue(r.tgl_sertifikat)},
                           {QStringLiteral("tanah_no_surat_ukur"), r.no_surat_ukur},
                           {QStringLiteral("tanah_luas_tanah"), amountValue(r.luas_tanah)},
                           {QStringLiteral("tanah_nama_pemilik"), r.nm_sertifikat},
                           // The village is kept under both of its names.
                           {QStringLiteral("tanah_desa"), r.kelurahan_sertifikat},
                           {QStringLiteral("tanah_kelurahan"), r.kelurahan_sertifikat},
                           {QStringLiteral("tanah_kecamatan"), r.kecamatan_sertifikat},
                           {QStringLiteral("tanah_kabupaten"), r.kota_sertifikat},
                           {QStringLiteral("tanah_no_kohir"), r.no_kohir},
                           {QStringLiteral("tanah_no_persil"), r.no_persil},
                           {QStringLiteral("tanah_p_l_bangunan"), r.pl_bangunan},
                           {QStringLiteral("tanah_batas"), r.batas_tanah},
                           {QStringLiteral("tanah_tanggal_ajb"), dateValue(r.tgl_ajb)},
                           {QStringLiteral("tanah_nomor_ajb"), r.no_ajb},
                           {QStringLiteral("tanah_nama_ppat"), r.nama_ppat}});
    } else {
        c.insert(c.end(), {{QStringLiteral("kend_jenis_kendaraan"), r.jenis_kendaraan},
                           {QStringLiteral("kend_jumlah_roda"), r.jml_roda},
                           {QStringLiteral("kend_merk"), r.merk_kendaraan},
                           {QStringLiteral("kend_tahun_pembuatan"), r.tahun_kendaraan},
                           {QStringLiteral("kend_no_polisi"), r.no_polisi},
                           {QStringLiteral("kend_no_rangka"), r.no_rangka},
                           {QStringLiteral("kend_no_mesin"), r.no_mesin},
                           {QStringLiteral("kend_no_bpkb"), r.no_bpkb},
                           {QStringLiteral("kend_warna"), r.warna},
                           {QStringLiteral("kend_atas_nama"), r.nm_bpkb},
                           {QStringLiteral("kend_alamat"), r.alamat_bpkb},
                           {QStringLiteral("kend_no_stnk"), r.no_stnk},
                           {QStringLiteral("kend_masa_berlaku_bpkb"), dateValue(r.tgl_exp_stnk)},
                           {QStringLiteral("kend_masa_berlaku_pajak"), dateValue(r.tgl_exp_pajak)}});
    }
    c.insert(c.end(), {{QStringLiteral("tgl_penilaian"), dateValue(r.tgl_penilaian)},
                       {QStringLiteral("jenis_agunan_detail"), r.jenis_agunan_detail},
                       {QStringLiteral("ikatan_agunan_detail"), r.ikatan_agunan_detail},
                       {QStringLiteral("persen_dijaminkan_detail"), amountValue(r.persen_dijaminkan_detail)},
                       {QStringLiteral("nilai_taksasi_detail"), amountValue(r.nilai_taksasi_detail)},
                       {QStringLiteral("nilai_njop_detail"), amountValue(r.nilai_njop_detail)},
                       {QStringLiteral("nilai_pasar_detail"), amountValue(r.nilai_pasar_detail)},
                       {QStringLiteral("nilai_apht_detail"), amountValue(r.nilai_apht_detail)},
                       {QStringLiteral("kode_kantor_lokasi_jaminan"), r.kode_kantor_lokasi_jaminan}});
    return c;
}

QString InitialVerification(const QString& setting)
{
    return setting.trimmed() == kOtomatis ? QStringLiteral("1") : QStringLiteral("0");
}

// A blank flag shows as "1" here, whereas CorrectionViewOnly and DeleteRefusal look for a stored
// "1", so a blank one neither locks the correction nor refuses the delete.
QString ShownVerification(const QString& stored)
{
    return stored.trimmed() == u"0" ? QStringLiteral("0") : QStringLiteral("1");
}

bool CorrectionViewOnly(const QString& stored) { return stored.trimmed() == u"1"; }

// Both conditions must hold for a refusal. Under "OTOMATIS" InitialVerification marks new records
// "1" from the start, so refusing on the flag alone would block the delete of each of them. An
// empty optional means no objection from this check.
std::optional<QString> DeleteRefusal(const QString& setting, const QString& stored)
{
    if (setting.trimmed() != kOtomatis && stored.trimmed() == u"1")
        return QStringLiteral("Data sudah di Verifikasi, tidak dapat di Hapus !");
    return std::nullopt;
}

QString CustodyNumber(const QString& office, qint64 counter) { return office + u'.' + ZeroPad(counter, 6); }

PackageKindResult PackageKind(const DocumentCounts& counts)
{
    PackageKindResult r;
    // Package kind and wheels are decided independently. One BPKB document with a motorcycle plus
    // one certificate without a vehicle kind gives "BPKB" and 2; with all counts 0 the result is
    // "SERTIFIKAT" and 4.
    r.jenis_jaminan = counts.emas > 0 ? QStringLiteral("EMAS") : counts.bpkb > 0 ? QStringLiteral("BPKB") : QStringLiteral("SERTIFIKAT");
    r.roda_kendaraan = counts.motorcycle > 0 ? 2 : counts.noVehicleKind > 0 ? 0 : 4;
    return r;
}

// The state is compared untrimmed, so a value with stray blanks lands in the last case, as
// "PINJAM" does.
QString ReceiptSetting(const QString& status)
{
    if (status == u"MASUK" || status == u"WAITING")
        return QStringLiteral("ASSET_IN");
    if (status == u"KELUAR")
        return QStringLiteral("ASSET_OUT");
    return QStringLiteral("ASSET_TEMP_OUT");
}

KindFilter RegisterKindFilter(const QString& kind)
{
    // At most one of the two fields gets filled. A kind outside the five leaves both empty, which
    // means no restriction by kind.
    KindFilter f;
    if (kind == u"MOBIL")
        f.roda_kendaraan = 4;
    else if (kind == u"MOTOR")
        f.roda_kendaraan = 2;
    else if (kind == u"SERTIFIKAT" || kind == u"EMAS" || kind == u"LAIN")
        f.jenis_jaminan = kind;
    return f;
}

// Reads back the wheel codes PackageKind assigns. As only the wheels are looked at, a gold package
// with code 0 also preselects "SERTIFIKAT", and a blank code gives "MOBIL".
QString KindOfFirstPackage(const QString& rodaKendaraan)
{
    const QString r = rodaKendaraan.trimmed();
    if (r == u"0")
        return QStringLiteral("SERTIFIKAT");
    if (r == u"2")
        return QStringLiteral("MOTOR");
    return QStringLiteral("MOBIL");
}

}  // namespace collateral::rules
