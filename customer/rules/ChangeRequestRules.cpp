/*
 * Builds the SQL that stages a customer change in the request tables, guards its verification and
 * writes it back to the customer. Copy statements fill a request from the stored rows, the state,
 * later-verified and mark statements serve the decision, and apply statements carry the staged
 * rows over, with separate paths for individual, corporate and photo requests. Shared column lists
 * keep both directions in step. Nothing is executed here: the caller runs the returned statements,
 * and lists depend on their order. Values are bound by name, while the schema is spliced in, since
 * an identifier cannot be a parameter.
 */
#include "customer/rules/ChangeRequestRules.h"

#include <algorithm>

namespace custrules {

namespace {

// The pair that identifies a request in the statements below. Tables that call the customer number
// cif still take it from :nasabah_id, so the same values serve them too.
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

// Request 15 of customer 0012 gives "NASU150012".
QString RequestLockKey(qint64 updateId, const QString& nasabahId)
{
    return QStringLiteral("NASU") + QString::number(updateId) + nasabahId;
}

// What a new request takes over from the customer's row. The names serve as both the INSERT and
// the SELECT list, so each must exist in nasabah and in nasabah_update. tgl_register is staged
// here but is not in IndividualAppliedColumns, so applying an individual request leaves the
// registration date as it was.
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

// Columns shared by the stored segment table and its staging table. flag_detail and cif are left
// out because the statements name them separately; adding them here would name them twice in one
// INSERT.
const QStringList& SegmentColumns()
{
    static const QStringList columns = QStringLiteral(
        "no_identitas_badan_usaha nama_badan_usaha kode_jenis_badan_usaha tempat_pendirian no_akte_pendirian "
        "tanggal_akte_pendirian no_akte_perubahan_terakhir tanggal_akte_perubahan_terakhir telepon telp_seluler alamat_email "
        "alamat kelurahan kecamatan kode_sandi_dati2 kode_pos kode_negara_domisili kode_bidang_usaha kode_hub_ljk "
        "melanggar_bmpk melampaui_bmpk go_public kode_golongan_debitur peringkat_rating lembaga_pemeringkat_rating "
        "tanggal_pemeringkatan nama_group_debitur kode_kantor_cabang operasi_data").split(u' ');
    return columns;
}

// nasabah_id is part of this list, so the officer statements do not name it again, unlike those
// for addresses and financial statements. The row's own id is left out, so a copied officer does
// not carry over the id of its source row.
const QStringList& OfficerColumns()
{
    static const QStringList columns = QStringLiteral(
        "nomor_identitas nasabah_id jenis_identitas npwp nama_pengurus jenis_kelamin alamat rt rw id_kelurahan kelurahan "
        "id_kecamatan kecamatan id_kabupaten kabupaten kode_sandi_kab id_provinsi provinsi kode_sandi_prov kode_sandi_jabatan "
        "pangsa_kepemilikan status_pengurus kode_kantor telpon hp email kode_pos").split(u' ');
    return columns;
}

namespace {

// The statement's columns of a financial statement after nasabah_id.
QStringList financialColumns()
{
    // Staging and applying both build their column lists from this one, so a figure added to
    // kFinancialFigures enters both statements and needs its column in both tables.
    QStringList out{QStringLiteral("posisi_laporan_keuangan_tahunan")};
    for (const FinancialFigure& f : kFinancialFigures)
        out << QString::fromLatin1(f.column);
    out << QStringLiteral("kode_kantor");
    return out;
}

// "aa.c=bb.c" for each column.
QString copiedBack(const QStringList& columns)
{
    // aa is the customer's row and bb the request's: "alamat" becomes "aa.alamat=bb.alamat".
    QStringList out;
    for (const QString& c : columns)
        out << QStringLiteral("aa.%1=bb.%1").arg(c);
    return out.join(QStringLiteral(", "));
}

// The request's address row into the customer's, inserted or updated.
// The customer's pictures replaced by the request's: the old row goes, the
// request's row (when it has one) comes in.
BoundStatement pictureDelete(const QString& schema, const QString& nasabahId)
{
    return {QStringLiteral("DELETE FROM %1.nasabah_image WHERE nasabah_id=:nasabah_id").arg(schema),
            {{QStringLiteral("nasabah_id"), nasabahId}}};
}

// Has to run after pictureDelete, as it is a plain INSERT that does not replace a stored row. When
// the request has no picture row it inserts nothing, and the customer is left without pictures.
BoundStatement pictureCopy(const QString& schema, const QHash<QString, QVariant>& k)
{
    return {QStringLiteral("INSERT INTO %1.nasabah_image (nasabah_id, scan_ktp, scan_tanda_tangan) SELECT nasabah_id, scan_ktp, "
                           "scan_tanda_tangan FROM %1.nasabah_update_image WHERE update_id=:update_id AND nasabah_id=:nasabah_id")
                .arg(schema),
            k};
}

// ON DUPLICATE KEY UPDATE relies on a unique key over nasabah_id in nasabah_alamat; without one,
// each applied request would add another row. VALUES(c) is the value the INSERT would have stored.
// A request without an address row selects nothing and leaves the stored addresses untouched.
BoundStatement addressApply(const QString& schema, const QHash<QString, QVariant>& k)
{
    QStringList again;
    for (const QString& c : AddressColumns())
        again << QStringLiteral("%1=VALUES(%1)").arg(c);
    const QString address = AddressColumns().join(QStringLiteral(", "));
    return {QStringLiteral("INSERT INTO %1.nasabah_alamat (nasabah_id, %2) SELECT nasabah_id, %2 FROM %1.nasabah_update_alamat "
                           "WHERE update_id=:update_id AND nasabah_id=:nasabah_id ON DUPLICATE KEY UPDATE %3")
                .arg(schema, address, again.join(QStringLiteral(", "))),
            k};
}

}  // namespace

// What an approved individual request overwrites in the customer's row. The names are also read
// from the request's row, except tempat_bekerja, which is not staged and is filled from
// nama_instansi by IndividualApplyStatements.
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
    // Built once, on the first call. The ktp_, surat_ and kerja_ addresses share 17 names and
    // lain_ has 11 of its own, 62 columns in all.
    static const QStringList columns = [] {
        const QStringList block = QStringLiteral("alamat rt rw id_kelurahan desa id_kecamatan kecamatan id_kabupaten "
                                                 "nama_kabupaten kota_kab id_provinsi nama_provinsi propinsi telpon hp fax kodepos")
                                      .split(u' ');
        QStringList all = prefixed(QStringLiteral("ktp_"), block) + prefixed(QStringLiteral("surat_"), block)
            + prefixed(QStringLiteral("kerja_"), block);
        // This block cannot reuse the one above: it has no id_ columns, and its postcode is
        // kode_pos instead of kodepos.
        all += prefixed(QStringLiteral("lain_"), QStringLiteral("alamat rt rw desa kecamatan kota_kab propinsi telpon hp fax "
                                                                "kode_pos")
                                                     .split(u' '));
        return all;
    }();
    return columns;
}

// FOR UPDATE holds the customer's row until the transaction ends, so this has to run inside the
// transaction that acts on the answer. Under autocommit the lock would be gone as soon as the
// statement finished.
BoundStatement CustomerStateStatement(const QString& schema, const QString& nasabahId)
{
    return {QStringLiteral("SELECT verifikasi, flag_backlist, jenis_debitur FROM %1.nasabah WHERE nasabah_id=:nasabah_id FOR UPDATE")
                .arg(schema),
            {{QStringLiteral("nasabah_id"), nasabahId}}};
}

// Counts the customer's requests that are still unverified, whatever their date or kind, photo
// requests included.
BoundStatement OpenRequestCountStatement(const QString& schema, const QString& nasabahId)
{
    return {QStringLiteral("SELECT COUNT(*) FROM %1.nasabah_update WHERE verifikasi=0 AND nasabah_id=:nasabah_id").arg(schema),
            {{QStringLiteral("nasabah_id"), nasabahId}}};
}

// Fills a new request from the stored rows. Every part is an INSERT ... SELECT, so a customer
// without an address or picture row simply gets no staged one. The date is the business date
// handed in, not the server's clock, and RequestExpired and LaterVerifiedStatement compare
// requests by date. A userId that is not a number is stored as 0.
std::vector<BoundStatement> RequestCopyStatements(const QString& schema, qint64 updateId, const QString& nasabahId,
                                                  const QDate& businessDate, const QString& userId, bool corporate)
{
    QStringList copied = RequestCopiedColumns();
    if (corporate)
        for (const QString& c : CorporateStagedColumns())
            if (!copied.contains(c))
                copied << c;
    const QString columns = copied.join(QStringLiteral(", "));
    QHash<QString, QVariant> v = keys(updateId, nasabahId);
    v.insert(QStringLiteral("tgl"), businessDate);
    v.insert(QStringLiteral("user_id"), userId.toLongLong());
    const QString address = AddressColumns().join(QStringLiteral(", "));
    // The picture statement gets only the two keys, as its text has no :tgl or :user_id to bind.
    // The corporate flag is written as the literal 1 or 0 in jenis_debitur instead of being copied
    // from the customer.
    std::vector<BoundStatement> out{
        {QStringLiteral("INSERT INTO %1.nasabah_update (update_id, nasabah_id, verifikasi, jenis_debitur, tgl_update, user_id, %2) "
                        "SELECT :update_id, nasabah_id, 0, %3, :tgl, :user_id, %2 FROM %1.nasabah WHERE nasabah_id=:nasabah_id")
             .arg(schema, columns, corporate ? QStringLiteral("1") : QStringLiteral("0")),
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
    if (!corporate)
        return out;
    const QString segment = SegmentColumns().join(QStringLiteral(", "));
    const QString officers = OfficerColumns().join(QStringLiteral(", "));
    const QString figures = financialColumns().join(QStringLiteral(", "));
    out.push_back({QStringLiteral("INSERT INTO %1.slik_update_debitur_badan_usaha (update_id, flag_detail, cif, %2, tgl_update, "
                                  "user_id) SELECT :update_id, flag_detail, cif, %2, :tgl, :user_id FROM %1.slik_debitur_badan_usaha "
                                  "WHERE cif=:nasabah_id")
                       .arg(schema, segment),
                   v});
    // Reading in id order stages the officers in the order in which they were stored.
    out.push_back({QStringLiteral("INSERT INTO %1.nasabah_update_pengurus_pemilik (update_id, %2, tgl_update, user_id) "
                                  "SELECT :update_id, %2, :tgl, :user_id FROM %1.nasabah_pengurus_pemilik WHERE nasabah_id=:nasabah_id "
                                  "ORDER BY id")
                       .arg(schema, officers),
                   v});
    out.push_back({QStringLiteral("INSERT INTO %1.nasabah_update_laporan_keuangan (update_id, nasabah_id, %2, tgl_update, user_id) "
                                  "SELECT :update_id, nasabah_id, %2, :tgl, :user_id FROM %1.nasabah_laporan_keuangan "
                                  "WHERE nasabah_id=:nasabah_id")
                       .arg(schema, figures),
                   v});
    return out;
}

// Clears a request from its tables whatever its kind: a table holding nothing for it just deletes
// no rows, so individual and corporate requests need no separate lists. Without withPictures the
// staged scans stay behind.
std::vector<BoundStatement> RequestDeleteStatements(const QString& schema, qint64 updateId, const QString& nasabahId,
                                                    bool withPictures)
{
    std::vector<BoundStatement> out;
    QStringList tables{QStringLiteral("nasabah_update"), QStringLiteral("nasabah_update_alamat"),
                       QStringLiteral("nasabah_update_anak"), QStringLiteral("nasabah_update_waris"),
                       QStringLiteral("nasabah_update_pengurus_pemilik"), QStringLiteral("nasabah_update_laporan_keuangan")};
    if (withPictures)
        tables << QStringLiteral("nasabah_update_image");
    for (const QString& t : tables)
        out.push_back({QStringLiteral("DELETE FROM %1.%2 WHERE update_id=:update_id AND nasabah_id=:nasabah_id").arg(schema, t),
                       keys(updateId, nasabahId)});
    // Kept out of the loop because this table knows the customer as cif.
    out.push_back({QStringLiteral("DELETE FROM %1.slik_update_debitur_badan_usaha WHERE update_id=:update_id AND cif=:nasabah_id")
                       .arg(schema),
                   keys(updateId, nasabahId)});
    return out;
}

// Locks the request's row for the rest of the transaction, so two checkers cannot both read it as
// open and go on to apply it. A NULL keterangan arrives as empty text and a NULL jenis_debitur as
// 0, the value staged for an individual.
BoundStatement RequestStateStatement(const QString& schema, qint64 updateId, const QString& nasabahId)
{
    return {QStringLiteral("SELECT verifikasi, user_id, tgl_update, IFNULL(keterangan, '') AS keterangan, "
                           "IFNULL(jenis_debitur, 0) AS jenis_debitur FROM %1.nasabah_update "
                           "WHERE update_id=:update_id AND nasabah_id=:nasabah_id FOR UPDATE")
                .arg(schema),
            keys(updateId, nasabahId)};
}

// DATE() drops a time of day from tgl_update. Without it, a request verified at 10:00 on the same
// date would count as later than the bare date bound to :tgl.
BoundStatement LaterVerifiedStatement(const QString& schema, const QString& nasabahId, const QDate& requestDate)
{
    return {QStringLiteral("SELECT COUNT(*) AS jml FROM %1.nasabah_update WHERE nasabah_id=:nasabah_id AND verifikasi=1 "
                           "AND DATE(tgl_update) > :tgl")
                .arg(schema),
            {{QStringLiteral("nasabah_id"), nasabahId}, {QStringLiteral("tgl"), requestDate}}};
}

// The same strict comparison as LaterVerifiedStatement, on dates already at hand. A request of 10
// March is expired by one verified for 11 March but not by another of 10 March, and an empty list
// expires nothing.
bool RequestExpired(const QDate& requestDate, const QList<QDate>& verifiedDates)
{
    return std::any_of(verifiedDates.begin(), verifiedDates.end(), [&](const QDate& d) { return d > requestDate; });
}

// The condition verifikasi=0 lets the mark succeed once: a second run changes no row, so the
// affected-row count shows whether this call closed the request.
BoundStatement RequestMarkStatement(const QString& schema, qint64 updateId, const QString& nasabahId)
{
    return {QStringLiteral("UPDATE %1.nasabah_update SET verifikasi=1 WHERE update_id=:update_id AND nasabah_id=:nasabah_id "
                           "AND verifikasi=0")
                .arg(schema),
            keys(updateId, nasabahId)};
}

// Writes an individual request over the customer. Children, heirs and pictures are deleted and
// inserted again, so a request that holds none leaves the customer with none. The deletes do not
// look at the request at all and would run even for a missing one, so its state has to be read
// first. The list belongs in one transaction, as stopping between a delete and its insert would
// lose the stored rows.
std::vector<BoundStatement> IndividualApplyStatements(const QString& schema, qint64 updateId, const QString& nasabahId)
{
    QStringList assignments;
    // Two customer columns are fed from one staged column: nama_instansi fills itself and
    // tempat_bekerja.
    for (const QString& c : IndividualAppliedColumns())
        assignments << QStringLiteral("aa.%1=bb.%2").arg(c, c == QStringLiteral("tempat_bekerja") ? QStringLiteral("nama_instansi") : c);
    const auto k = keys(updateId, nasabahId);
    const QHash<QString, QVariant> customer{{QStringLiteral("nasabah_id"), nasabahId}};
    return {
        {QStringLiteral("UPDATE %1.nasabah aa JOIN %1.nasabah_update bb ON bb.update_id=:update_id AND bb.nasabah_id=aa.nasabah_id "
                        "SET %2 WHERE aa.nasabah_id=:nasabah_id")
             .arg(schema, assignments.join(QStringLiteral(", "))),
         k},
        addressApply(schema, k),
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
        pictureDelete(schema, nasabahId),
        pictureCopy(schema, k),
    };
}

// Writes a corporate request over the customer. The officers are replaced as a whole, while the
// segment and financial rows are inserted or updated in place, which relies on unique keys in
// those two tables. A request without a segment or financial row leaves the stored one as it is;
// one without officers removes them all.
std::vector<BoundStatement> CorporateApplyStatements(const QString& schema, qint64 updateId, const QString& nasabahId)
{
    const auto k = keys(updateId, nasabahId);
    const QStringList segment = SegmentColumns();
    QStringList segmentPicked;
    // For the INSERT part only: a staged "12.345.6" is stored as "123456" in a new row.
    for (const QString& c : segment)
        segmentPicked << (c == QStringLiteral("no_identitas_badan_usaha") ? QStringLiteral("REPLACE(bb.%1, '.', '')").arg(c)
                                                                         : QStringLiteral("bb.") + c);
    QStringList segmentAgain;
    // Reads bb directly instead of VALUES(), which would carry the number already stripped of its
    // points.
    for (const QString& c : segment)
        segmentAgain << QStringLiteral("%1=bb.%1").arg(c);
    const QString officers = OfficerColumns().join(QStringLiteral(", "));
    const QStringList figures = financialColumns();
    QStringList figuresAgain;
    for (const QString& c : figures)
        figuresAgain << QStringLiteral("%1=bb.%1").arg(c);
    return {
        {QStringLiteral("UPDATE %1.nasabah aa JOIN %1.nasabah_update bb ON bb.update_id=:update_id AND bb.nasabah_id=aa.nasabah_id "
                        "SET %2 WHERE aa.nasabah_id=:nasabah_id")
             .arg(schema, copiedBack(CorporateStagedColumns())),
         k},
        addressApply(schema, k),
        // A new segment row takes the tax number without its points; a
        // stored one takes it as staged.
        {QStringLiteral("INSERT INTO %1.slik_debitur_badan_usaha (flag_detail, cif, %2) SELECT bb.flag_detail, bb.cif, %3 "
                        "FROM %1.slik_update_debitur_badan_usaha bb WHERE bb.update_id=:update_id AND bb.cif=:nasabah_id "
                        "ON DUPLICATE KEY UPDATE %4")
             .arg(schema, segment.join(QStringLiteral(", ")), segmentPicked.join(QStringLiteral(", ")),
                  segmentAgain.join(QStringLiteral(", "))),
         k},
        {QStringLiteral("DELETE FROM %1.nasabah_pengurus_pemilik WHERE nasabah_id=:nasabah_id").arg(schema),
         {{QStringLiteral("nasabah_id"), nasabahId}}},
        {QStringLiteral("INSERT INTO %1.nasabah_pengurus_pemilik (%2) SELECT %2 FROM %1.nasabah_update_pengurus_pemilik "
                        "WHERE update_id=:update_id AND nasabah_id=:nasabah_id")
             .arg(schema, officers),
         k},
        {QStringLiteral("INSERT INTO %1.nasabah_laporan_keuangan (nasabah_id, %2) SELECT bb.nasabah_id, %3 "
                        "FROM %1.nasabah_update_laporan_keuangan bb WHERE bb.update_id=:update_id AND bb.nasabah_id=:nasabah_id "
                        "ON DUPLICATE KEY UPDATE %4")
             .arg(schema, figures.join(QStringLiteral(", ")), QStringLiteral("bb.") + figures.join(QStringLiteral(", bb.")),
                  figuresAgain.join(QStringLiteral(", "))),
         k},
    };
}

// Stages a photo change with just enough of the customer's row to recognise him by. The columns
// not named here keep their defaults in the request, so it must go through PhotoApplyStatements;
// the individual list would write those defaults over the customer's data.
std::vector<BoundStatement> PhotoRequestCopyStatements(const QString& schema, qint64 updateId, const QString& nasabahId,
                                                       const QDate& businessDate, const QString& userId)
{
    QHash<QString, QVariant> v = keys(updateId, nasabahId);
    v.insert(QStringLiteral("tgl"), businessDate);
    v.insert(QStringLiteral("user_id"), userId.toLongLong());
    // Stored in keterangan in place of the customer's own remark. RequestStateStatement returns
    // that column, so the note can be read back when the request is verified.
    v.insert(QStringLiteral("keterangan"), kPhotoRequestNote);
    return {
        {QStringLiteral("INSERT INTO %1.nasabah_update (update_id, nasabah_id, jenis_debitur, kode_kantor, verifikasi, nama_nasabah, "
                        "jenis_kelamin, jenis_id, no_id, keterangan, tgl_update, user_id) SELECT :update_id, nasabah_id, "
                        "IFNULL(jenis_debitur, 0), kode_kantor, 0, nama_nasabah, jenis_kelamin, jenis_id, no_id, :keterangan, :tgl, "
                        ":user_id FROM %1.nasabah WHERE nasabah_id=:nasabah_id")
             .arg(schema),
         v},
        {QStringLiteral("INSERT INTO %1.nasabah_update_image (update_id, nasabah_id, scan_ktp, scan_tanda_tangan) "
                        "SELECT :update_id, nasabah_id, scan_ktp, scan_tanda_tangan FROM %1.nasabah_image "
                        "WHERE nasabah_id=:nasabah_id")
             .arg(schema),
         keys(updateId, nasabahId)},
    };
}

// Replaces the pictures and touches no other customer data. The verifikasi set here belongs to the
// staged picture row; the request itself is closed by RequestMarkStatement. The old pictures go
// before the copy, as in the individual list.
std::vector<BoundStatement> PhotoApplyStatements(const QString& schema, qint64 updateId, const QString& nasabahId)
{
    const auto k = keys(updateId, nasabahId);
    return {
        {QStringLiteral("UPDATE %1.nasabah_update_image SET verifikasi=1 WHERE update_id=:update_id AND nasabah_id=:nasabah_id")
             .arg(schema),
         k},
        pictureDelete(schema, nasabahId),
        pictureCopy(schema, k),
    };
}

}  // namespace custrules
