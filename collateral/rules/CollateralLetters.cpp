/*
 * Builds the texts behind collateral lists and letters: SQL for the listings and the legal
 * address, letter numbers, and the penalty wording. The functions are independent, keep no state
 * and run no query; callers supply counters, names and dates, and fill the macros left in the
 * listing SQL.
 */
#include "collateral/rules/CollateralLetters.h"

#include <QStringList>

namespace collateral::rules {

// Each collateral slot of a loan gets its own SELECT, and the loan, customer and disbursement
// tables are joined around their union. Filters put into &WHERE must therefore use the outer
// names, such as agx and kredit.
QString CollateralListingSql(CollateralListing kind, const QString& dbName, bool limited)
{
    // A certificate is a record with a certificate number; a vehicle one
    // with a vehicle kind.
    const QString condition = kind == CollateralListing::Certificates
        ? QStringLiteral("(IFNULL(ag1.tanah_no_shm, '') <> '' OR IFNULL(ag1.tanah_no_shgb, '') <> '')")
        : QStringLiteral("ag1.kend_jenis_kendaraan IS NOT NULL");
    const QString columns = kind == CollateralListing::Certificates
        ? QStringLiteral("kredit.no_rekening, ag1.TANAH_NO_SHGB, ag1.TANAH_NO_SHM, ag1.TANAH_TGL_SERTIFIKAT, ag1.TANAH_NO_SURAT_UKUR, "
                         "ag1.TANAH_LUAS_TANAH, ag1.TANAH_DESA, ag1.TANAH_KELURAHAN, ag1.TANAH_KECAMATAN, ag1.tanah_kabupaten AS Kota, "
                         "ag1.TANAH_NAMA_PEMILIK")
        : QStringLiteral("kredit.no_rekening, ag1.kend_jenis_kendaraan AS model, ag1.kend_no_rangka AS no_rangka, ag1.kend_no_mesin AS "
                         "no_mesin, ag1.kend_no_polisi AS no_polisi, ag1.kend_warna AS warna, ag1.kend_tahun_pembuatan AS tahun, "
                         "ag1.kend_atas_nama AS atas_nama, ag1.kend_alamat AS alamat, ag1.KEND_NO_BPKB")
            + (kind == CollateralListing::Vehicles ? QStringLiteral(", ag1.nilai_taksasi_detail") : QString());
    // An id held in agunan_id2 is found only by the second SELECT. Every part uses the same column
    // list, as UNION ALL requires.
    QStringList parts;
    for (int slot = 1; slot <= 5; ++slot)
        parts << QStringLiteral("SELECT %1 FROM %2.kre_agunan ag1 JOIN %2.kredit ON kredit.agunan_id%3 = ag1.agunan_id WHERE "
                                "kredit.no_rekening IS NOT NULL AND %4")
                     .arg(columns, dbName, QString::number(slot), condition);
    // DISTINCT folds vehicle rows that repeat because a loan has several code 100 rows in
    // kretrans.
    const QString outer = kind == CollateralListing::Certificates
        ? QStringLiteral("SELECT agx.*, nasabah.nama_nasabah, kredit.TGL_REALISASI, kredit.nilai_njop_agunan, kre_kode_group2.deskripsi_group2")
        : QStringLiteral("SELECT DISTINCT agx.*, nasabah.nama_nasabah, kredit.TGL_REALISASI");
    QString sql = outer
        + QStringLiteral(" FROM (%1) agx LEFT JOIN %2.kredit ON kredit.no_rekening = agx.no_rekening LEFT JOIN %2.nasabah ON "
                         "nasabah.nasabah_id = kredit.nasabah_id LEFT JOIN %2.kretrans ON kretrans.no_rekening = agx.no_rekening AND "
                         "kretrans.my_kode_trans = 100 ")
              .arg(parts.join(QStringLiteral(" UNION ALL ")), dbName);
    // Joined only here because only the certificate columns read deskripsi_group2.
    if (kind == CollateralListing::Certificates)
        sql += QStringLiteral("LEFT JOIN %1.kre_kode_group2 ON kre_kode_group2.kode_group2 = kredit.kode_group2 ").arg(dbName);
    sql += QStringLiteral("&WHERE &ORDER");
    if (limited)
        sql += QStringLiteral(" &LIMIT");
    return sql;
}

// Office 01, counter 7 and a date in March 2024 give 01.007 in front and 03/2024 at the end.
// Padding never cuts, so counter 1234 keeps its four digits.
QString RenewalLetterNumber(const QString& office, qint64 counter, const QDate& businessDate)
{
    return office + u'.' + QString::number(counter).rightJustified(3, u'0') + QStringLiteral("/S.Peng/TRZLV/")
        + QString::number(businessDate.month()).rightJustified(2, u'0') + u'/' + QString::number(businessDate.year());
}

// Counter 12, initials AB, office 01 and month III in 2024 give 012/AB/01/III/2024. Only the year
// comes from businessDate, so the caller must pass the matching Roman month.
QString PickUpLetterNumber(qint64 counter, const QString& initials, const QString& office, const QString& romanMonth,
                           const QDate& businessDate)
{
    return QString::number(counter).rightJustified(3, u'0') + u'/' + initials + u'/' + office + u'/' + romanMonth + u'/'
        + QString::number(businessDate.year());
}

QString PenaltyLine(const Amount& penalty, const QString& words)
{
    // Catches negative amounts as well as zero; the words are then ignored.
    if (!(penalty > Amount()))
        return QStringLiteral("0.00 (nol)");
    return penalty.toDisplay(2) + QStringLiteral(" (") + words + u')';
}

// The query using this must alias its two tables ns and na. The missing na row is tested first, or
// a KTP choice would yield bare RT and RW labels. CONCAT turns NULL if one part is NULL, hence
// IFNULL, while CONCAT_WS skips such parts.
QString LegalAddressSql()
{
    return QStringLiteral(
        "CASE WHEN na.nasabah_id IS NULL THEN CONCAT_WS(' ', ns.alamat, ns.desa, ns.kecamatan, ns.kodepos) "
        "WHEN ns.alamat_legal = 'KTP' THEN CONCAT(IFNULL(na.ktp_alamat, ''), ' RT.', IFNULL(na.ktp_rt, ''), ' RW.', IFNULL(na.ktp_rw, '')) "
        "WHEN ns.alamat_legal = 'SURAT' THEN CONCAT(IFNULL(na.surat_alamat, ''), ' RT.', IFNULL(na.surat_rt, ''), ' RW.', "
        "IFNULL(na.surat_rw, '')) "
        "WHEN ns.alamat_legal = 'KANTOR' THEN CONCAT(IFNULL(na.kerja_alamat, ''), ' RT.', IFNULL(na.kerja_rt, ''), ' RW.', "
        "IFNULL(na.kerja_rw, '')) "
        "ELSE CONCAT_WS(' ', na.lain_alamat, na.lain_desa, na.lain_kecamatan, na.lain_kode_pos) END");
}

}  // namespace collateral::rules
