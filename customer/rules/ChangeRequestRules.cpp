#include "customer/rules/ChangeRequestRules.h"

#include <algorithm>

namespace custrules {

namespace {

QHash<QString, QVariant> keys(qint64 updateId, const QString& nasabahId)
{
    return {{QStringLiteral("update_id"), updateId}, {QStringLiteral("nasabah_id"), nasabahId}};
}

QStringList prefixed(const QString& prefix, const QStringList& names)
{
    QStringList out;
    for (const QString& n : names)
        out << prefix + n;
    return out;
}

}  // namespace

QString RequestLockKey(qint64 updateId, const QString& nasabahId)
{
    return QStringLiteral("NASU") + QString::number(updateId) + nasabahId;
}

const QStringList& RequestCopiedColumns()
{
    static const QStringList columns = QStringLiteral(
        "kode_kantor tgl_register gelar1 gelar2 nama_nasabah nama_alias jenis_kelamin tempatlahir tgllahir jenis_id no_id "
        "flag_masa_berlaku masa_berlaku_ktp kode_agama status_marital nama_ibu_kandung alamat alamat2 desa kecamatan kota_kab "
        "propinsi kodepos kode_area telpon hp kode_group1 kode_group2 kode_group3 "
        "alamat_legal alamat_tagih nama_kantor nama_instansi telpon_kantor email keterangan no_kk nama_suami_atau_istri "
        "no_identitas_suami_atau_istri tgl_lahir_suami_atau_istri tgl_pernikahan_suami_atau_istri hobi email_kantor "
        "jumlah_tanggungan janji_pisah_harta").split(u' ');
    return columns;
}

const QStringList& IndividualAppliedColumns()
{
    static const QStringList columns = QStringLiteral(
        "kode_kantor gelar1 gelar2 nama_nasabah nama_alias jenis_kelamin tempatlahir tgllahir jenis_id no_id flag_masa_berlaku "
        "masa_berlaku_ktp kode_agama status_marital nama_ibu_kandung alamat alamat2 desa kecamatan kota_kab propinsi kodepos "
        "kode_area telpon hp kode_group1 kode_group2 kode_group3 alamat_legal "
        "alamat_tagih nama_kantor nama_instansi tempat_bekerja telpon_kantor email email_kantor keterangan no_kk "
        "nama_suami_atau_istri tgl_lahir_suami_atau_istri tgl_pernikahan_suami_atau_istri hobi no_identitas_suami_atau_istri "
        "jumlah_tanggungan janji_pisah_harta").split(u' ');
    return columns;
}

const QStringList& AddressColumns()
{
    static const QStringList columns = [] {
        const QStringList block = QStringLiteral("alamat rt rw id_kelurahan desa id_kecamatan kecamatan id_kabupaten "
                                                 "nama_kabupaten kota_kab id_provinsi nama_provinsi propinsi telpon hp fax kodepos")
                                      .split(u' ');
        QStringList all = prefixed(QStringLiteral("ktp_"), block) + prefixed(QStringLiteral("surat_"), block)
            + prefixed(QStringLiteral("kerja_"), block);
        all += prefixed(QStringLiteral("lain_"), QStringLiteral("alamat rt rw desa kecamatan kota_kab propinsi telpon hp fax "
                                                                "kode_pos")
                                                     .split(u' '));
        return all;
    }();
    return columns;
}

BoundStatement CustomerStateStatement(const QString& schema, const QString& nasabahId)
{
    return {QStringLiteral("SELECT verifikasi, flag_backlist, jenis_debitur FROM %1.nasabah WHERE nasabah_id=:nasabah_id FOR UPDATE")
                .arg(schema),
            {{QStringLiteral("nasabah_id"), nasabahId}}};
}

BoundStatement OpenRequestCountStatement(const QString& schema, const QString& nasabahId)
{
    return {QStringLiteral("SELECT COUNT(*) FROM %1.nasabah_update WHERE verifikasi=0 AND nasabah_id=:nasabah_id").arg(schema),
            {{QStringLiteral("nasabah_id"), nasabahId}}};
}

std::vector<BoundStatement> RequestCopyStatements(const QString& schema, qint64 updateId, const QString& nasabahId,
                                                  const QDate& businessDate, const QString& userId)
{
    const QString columns = RequestCopiedColumns().join(QStringLiteral(", "));
    QHash<QString, QVariant> v = keys(updateId, nasabahId);
    v.insert(QStringLiteral("tgl"), businessDate);
    v.insert(QStringLiteral("user_id"), userId.toLongLong());
    const QString address = AddressColumns().join(QStringLiteral(", "));
    return {
        {QStringLiteral("INSERT INTO %1.nasabah_update (update_id, nasabah_id, verifikasi, jenis_debitur, tgl_update, user_id, %2) "
                        "SELECT :update_id, nasabah_id, 0, 0, :tgl, :user_id, %2 FROM %1.nasabah WHERE nasabah_id=:nasabah_id")
             .arg(schema, columns),
         v},
        {QStringLiteral("INSERT INTO %1.nasabah_update_alamat (update_id, nasabah_id, tgl_update, user_id, %2) "
                        "SELECT :update_id, nasabah_id, :tgl, :user_id, %2 FROM %1.nasabah_alamat WHERE nasabah_id=:nasabah_id")
             .arg(schema, address),
         v},
        {QStringLiteral("INSERT INTO %1.nasabah_update_image (update_id, nasabah_id, scan_ktp, scan_tanda_tangan) "
                        "SELECT :update_id, nasabah_id, scan_ktp, scan_tanda_tangan FROM %1.nasabah_image "
                        "WHERE nasabah_id=:nasabah_id")
             .arg(schema),
         keys(updateId, nasabahId)},
    };
}

std::vector<BoundStatement> RequestDeleteStatements(const QString& schema, qint64 updateId, const QString& nasabahId,
                                                    bool withPictures)
{
    std::vector<BoundStatement> out;
    QStringList tables{QStringLiteral("nasabah_update"), QStringLiteral("nasabah_update_alamat"),
                       QStringLiteral("nasabah_update_anak"), QStringLiteral("nasabah_update_waris")};
    if (withPictures)
        tables << QStringLiteral("nasabah_update_image");
    for (const QString& t : tables)
        out.push_back({QStringLiteral("DELETE FROM %1.%2 WHERE update_id=:update_id AND nasabah_id=:nasabah_id").arg(schema, t),
                       keys(updateId, nasabahId)});
    return out;
}

BoundStatement RequestStateStatement(const QString& schema, qint64 updateId, const QString& nasabahId)
{
    return {QStringLiteral("SELECT verifikasi, user_id, tgl_update, IFNULL(keterangan, '') AS keterangan, "
                           "IFNULL(jenis_debitur, 0) AS jenis_debitur FROM %1.nasabah_update "
                           "WHERE update_id=:update_id AND nasabah_id=:nasabah_id FOR UPDATE")
                .arg(schema),
            keys(updateId, nasabahId)};
}

BoundStatement LaterVerifiedStatement(const QString& schema, const QString& nasabahId, const QDate& requestDate)
{
    return {QStringLiteral("SELECT COUNT(*) AS jml FROM %1.nasabah_update WHERE nasabah_id=:nasabah_id AND verifikasi=1 "
                           "AND DATE(tgl_update) > :tgl")
                .arg(schema),
            {{QStringLiteral("nasabah_id"), nasabahId}, {QStringLiteral("tgl"), requestDate}}};
}

bool RequestExpired(const QDate& requestDate, const QList<QDate>& verifiedDates)
{
    return std::any_of(verifiedDates.begin(), verifiedDates.end(), [&](const QDate& d) { return d > requestDate; });
}

BoundStatement RequestMarkStatement(const QString& schema, qint64 updateId, const QString& nasabahId)
{
    return {QStringLiteral("UPDATE %1.nasabah_update SET verifikasi=1 WHERE update_id=:update_id AND nasabah_id=:nasabah_id "
                           "AND verifikasi=0")
                .arg(schema),
            keys(updateId, nasabahId)};
}

std::vector<BoundStatement> IndividualApplyStatements(const QString& schema, qint64 updateId, const QString& nasabahId)
{
    QStringList assignments;
    for (const QString& c : IndividualAppliedColumns())
        assignments << QStringLiteral("aa.%1=bb.%2").arg(c, c == QStringLiteral("tempat_bekerja") ? QStringLiteral("nama_instansi") : c);
    QStringList again;
    for (const QString& c : AddressColumns())
        again << QStringLiteral("%1=VALUES(%1)").arg(c);
    const QString address = AddressColumns().join(QStringLiteral(", "));
    const auto k = keys(updateId, nasabahId);
    const QHash<QString, QVariant> customer{{QStringLiteral("nasabah_id"), nasabahId}};
    return {
        {QStringLiteral("UPDATE %1.nasabah aa JOIN %1.nasabah_update bb ON bb.update_id=:update_id AND bb.nasabah_id=aa.nasabah_id "
                        "SET %2 WHERE aa.nasabah_id=:nasabah_id")
             .arg(schema, assignments.join(QStringLiteral(", "))),
         k},
        {QStringLiteral("INSERT INTO %1.nasabah_alamat (nasabah_id, %2) SELECT nasabah_id, %2 FROM %1.nasabah_update_alamat "
                        "WHERE update_id=:update_id AND nasabah_id=:nasabah_id ON DUPLICATE KEY UPDATE %3")
             .arg(schema, address, again.join(QStringLiteral(", "))),
         k},
        {QStringLiteral("DELETE FROM %1.nasabah_anak WHERE nasabah_id=:nasabah_id").arg(schema), customer},
        {QStringLiteral("INSERT INTO %1.nasabah_anak (nasabah_id, nama_anak, tgl_lahir_anak) SELECT nasabah_id, nama_anak, "
                        "tgl_lahir_anak FROM %1.nasabah_update_anak WHERE update_id=:update_id AND nasabah_id=:nasabah_id ORDER BY id")
             .arg(schema),
         k},
        {QStringLiteral("DELETE FROM %1.nasabah_waris WHERE nasabah_id=:nasabah_id").arg(schema), customer},
        {QStringLiteral("INSERT INTO %1.nasabah_waris (nasabah_id, waris_nama, waris_sex, waris_tgl_lahir, waris_hub, waris_alamat) "
                        "SELECT nasabah_id, waris_nama, waris_sex, waris_tgl_lahir, waris_hub, waris_alamat FROM %1.nasabah_update_waris "
                        "WHERE update_id=:update_id AND nasabah_id=:nasabah_id ORDER BY id")
             .arg(schema),
         k},
        {QStringLiteral("DELETE FROM %1.nasabah_image WHERE nasabah_id=:nasabah_id").arg(schema), customer},
        {QStringLiteral("INSERT INTO %1.nasabah_image (nasabah_id, scan_ktp, scan_tanda_tangan) SELECT nasabah_id, scan_ktp, "
                        "scan_tanda_tangan FROM %1.nasabah_update_image WHERE update_id=:update_id AND nasabah_id=:nasabah_id")
             .arg(schema),
         k},
    };
}


}  // namespace custrules
