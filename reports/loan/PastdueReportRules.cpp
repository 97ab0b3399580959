#include "reports/loan/PastdueReportRules.h"

namespace zreport::pastdue {

namespace {
QString dayOf(const QDate& d, const Quote& quote) { return quote(d.toString(QStringLiteral("yyyy-MM-dd"))); }
}  // namespace

QString resultTableColumns()
{
    return QStringLiteral(
        "no_rekening char(25) NOT NULL, nasabah_id char(20) NOT NULL, kode_kantor char(4) default NULL, "
        "kode_group1 char(5) default NULL, kode_group2 char(5) default NULL, kode_group3 char(5) default NULL, "
        "kode_asuransi char(3) default NULL, kode_integrasi char(5) default NULL, alamat varchar(186) default NULL, "
        "nama_nasabah char(100) default NULL, tgl_realisasi date default NULL, jml_angsuran int(11) default NULL, "
        "tgl_jatuh_tempo date default NULL, type_kredit char(3) default NULL, suku_bunga_per_tahun decimal(7,4) default NULL, "
        "jml_pinjaman decimal(18,2) default NULL, agunan_id1 char(20) default NULL, agunan_id2 char(20) default NULL, "
        "agunan_id3 char(20) default NULL, agunan_id4 char(20) default NULL, agunan_id5 char(20) default NULL, "
        "baki_debet decimal(18,2) default NULL, jumlah_pokok decimal(18,2) default NULL, jumlah_bunga decimal(18,2) default NULL, "
        "jumlah_tunggakan decimal(18,2) default NULL, last_payment date default NULL, jaminan text, "
        "nilai_taksasi_agunan decimal(18,2) default NULL, tgl_lunas date default NULL, janji_bayar varchar(200) default NULL, "
        "ang_ke decimal(10,2) default NULL, ft_pokok decimal(10,2) default NULL, ft_bunga decimal(10,2) default NULL, "
        "kolek_bi varchar(30) default NULL, nm_group1 varchar(100) default NULL, nm_group2 varchar(100) default NULL, "
        "nm_group3 varchar(100) default NULL, ikatan_agunan varchar(1) default NULL, deskripsi_ikatan_hukum varchar(20) default NULL");
}

QString exportTableColumns()
{
    return QStringLiteral(
        "kode_kantor char(4) default NULL, no_rekening char(25) NOT NULL, nama_nasabah char(100) default NULL, "
        "tgl_realisasi date default NULL, jml_angsuran int(11) default NULL, tgl_jatuh_tempo date default NULL, "
        "baki_debet decimal(18,2) default NULL, jumlah_pokok decimal(18,2) default NULL, jumlah_bunga decimal(18,2) default NULL, "
        "jumlah_tunggakan decimal(18,2) default NULL, last_payment date default NULL, jaminan text, "
        "nilai_taksasi_agunan decimal(18,2) default NULL, janji_bayar varchar(200) default NULL, "
        "ft_pokok decimal(10,2) default NULL, ft_bunga decimal(10,2) default NULL, kolek_bi varchar(30) default NULL, "
        "nm_group2 varchar(100) default NULL, nm_group3 varchar(100) default NULL");
}

QString selectionSql(const QString& dbName, const QDate& endDate, const QString& where2, const Quote& quote)
{
    const QString d = dayOf(endDate, quote);
    return QStringLiteral(
               "SELECT kr.no_rekening, ns.nasabah_id, kr.kode_kantor, kr.kode_group1, kr.kode_group2, kr.kode_group3, "
               "kr.kode_produk, kr.kode_asuransi, kr.kode_integrasi, "
               "CASE WHEN na.nasabah_id IS NULL THEN CONCAT_WS(' ', ns.alamat, ns.desa, ns.kecamatan, ns.kodepos) "
               "WHEN ns.alamat_legal = 'KTP' THEN CONCAT(na.ktp_alamat, ' RT.', na.ktp_rt, ' RW.', na.ktp_rw) "
               "WHEN ns.alamat_legal = 'SURAT' THEN CONCAT(na.surat_alamat, ' RT.', na.surat_rt, ' RW.', na.surat_rw) "
               "WHEN ns.alamat_legal = 'KANTOR' THEN CONCAT(na.kerja_alamat, ' RT.', na.kerja_rt, ' RW.', na.kerja_rw) "
               "ELSE CONCAT_WS(' ', na.lain_alamat, na.lain_desa, na.lain_kecamatan, na.lain_kode_pos) END AS alamat, "
               "ns.nama_nasabah, kr.tgl_realisasi, kr.jml_angsuran, kr.tgl_jatuh_tempo, kr.type_kredit, "
               "kr.suku_bunga AS suku_bunga_per_tahun, kr.jml_pinjaman, kr.agunan_id1, kr.agunan_id2, kr.agunan_id3, "
               "kr.agunan_id4, kr.agunan_id5, kr.nilai_taksasi_agunan, kr.tgl_lunas, kr.ikatan_agunan, "
               "DATE_ADD(kr.tgl_realisasi, INTERVAL 6 MONTH) AS tgl_fid "
               "FROM %1.kredit kr LEFT JOIN %1.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
               "LEFT JOIN %1.nasabah_alamat na ON na.nasabah_id = kr.nasabah_id "
               "LEFT JOIN %1.css_kode_dati dt ON dt.kode_dati = ns.kota_kab "
               "WHERE kr.verifikasi=1 AND kr.tgl_realisasi <= %2 "
               "AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas > %2) %3 "
               "GROUP BY kr.no_rekening")
        .arg(dbName, d, where2);
}

QString sumsSql(const QString& dbName, const QString& account, const QDate& endDate, const Quote& quote)
{
    const QString d = dayOf(endDate, quote);
    return QStringLiteral(
               "SELECT kr.no_rekening, "
               "SUM(IF(kt.my_kode_trans='100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS baki_debet, "
               "SUM(IF(kt.my_kode_trans='200', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS jumlah_pokok, "
               "SUM(IF(kt.my_kode_trans='200', kt.bunga, 0)) - SUM(IF(kt.my_kode_trans='300', kt.bunga, 0)) AS jumlah_bunga, "
               "SUM(IF(kt.my_kode_trans='200', kt.pokok + kt.bunga, 0)) "
               "- SUM(IF(kt.my_kode_trans='300', kt.pokok + kt.bunga, 0)) AS jumlah_tunggakan, "
               "%1.get_sisa_bulan(kr.no_rekening, %2) AS sisa_bulan "
               "FROM %1.kredit kr LEFT JOIN %1.kretrans kt ON kt.no_rekening = kr.no_rekening "
               "WHERE kt.my_kode_trans IN ('100', '200', '300') AND kr.verifikasi=1 AND kt.tgl_trans <= %2 "
               "AND kr.tgl_realisasi <= %2 AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas > %2) "
               "AND kr.no_rekening=%3 GROUP BY kr.no_rekening")
        .arg(dbName, d, quote(account));
}

QString repossessedCondition(const QString& dbName, bool includeRepossessed)
{
    return includeRepossessed ? QString()
                              : QStringLiteral("  and kr.no_rekening not in (select no_kontrak from %1.tarikan) ").arg(dbName);
}

bool passesFid(npl::Fid fid, const Amount& bakiDebet, int jmlAngsuran, int sisaBulan, const QDate& tglFid,
               const QDate& tglRealisasi, const QDate& endDate)
{
    if (fid != npl::Fid::Fid2014)
        return npl::passesFid(fid, bakiDebet, jmlAngsuran, sisaBulan, tglFid, tglRealisasi, endDate);
    if (!(bakiDebet > Amount()))
        return false;
    const QDate month(endDate.year(), endDate.month(), 1);
    return tglRealisasi >= month.addMonths(-8) && tglRealisasi <= month.addMonths(-1).addDays(-1);
}

QString resultCondition(bool arrearsOnly, bool nonPerformingOnly)
{
    QString w;
    if (arrearsOnly)
        w = QStringLiteral(" WHERE jumlah_tunggakan > 0");
    if (nonPerformingOnly)
        w += (arrearsOnly ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ")) + QStringLiteral("kolek_bi <> '1'");
    return w;
}

QString resultOrder(int report, int rekap)
{
    static const char* const leads[] = {"", "kode_group2,", "kode_group3,"};
    static const char* const keys[] = {"no_rekening", "nama_nasabah", "day(tgl_realisasi)"};
    return QStringLiteral(" ORDER BY %1kolek_bi,ang_ke,%2")
        .arg(QLatin1String(leads[report >= 0 && report <= 2 ? report : 0]), QLatin1String(keys[rekap >= 0 && rekap <= 2 ? rekap : 0]));
}

QString exportInsertSql(const QString& exportTable, const QString& resultTable, const QString& condition, const QString& order)
{
    return QStringLiteral(
               "INSERT INTO %1 (kode_kantor, no_rekening, nama_nasabah, tgl_realisasi, jml_angsuran, tgl_jatuh_tempo, "
               "baki_debet, jumlah_pokok, jumlah_bunga, jumlah_tunggakan, last_payment, jaminan, nilai_taksasi_agunan, "
               "janji_bayar, ft_pokok, ft_bunga, kolek_bi, nm_group2, nm_group3) "
               "SELECT kode_kantor, no_rekening, nama_nasabah, IFNULL(tgl_realisasi, '1899-12-30'), jml_angsuran, "
               "IFNULL(tgl_jatuh_tempo, '1899-12-30'), baki_debet, jumlah_pokok, jumlah_bunga, jumlah_tunggakan, "
               "IFNULL(last_payment, '1899-12-30'), jaminan, nilai_taksasi_agunan, janji_bayar, ft_pokok, ft_bunga, "
               "CASE CAST(kolek_bi AS SIGNED) WHEN 1 THEN 'L' WHEN 2 THEN 'KL' WHEN 3 THEN 'D' ELSE 'M' END, nm_group2, nm_group3 "
               "FROM %2%3%4")
        .arg(exportTable, resultTable, condition, order);
}

QString templateFor(int report)
{
    switch (report) {
    case 1: return QStringLiteral("RptLapPastdueKreditMarketing.zrpt");
    case 2: return QStringLiteral("RptLapPastdueKreditKolektor.zrpt");
    default: return QStringLiteral("RptLapPastdueKredit.zrpt");
    }
}

}  // namespace zreport::pastdue
