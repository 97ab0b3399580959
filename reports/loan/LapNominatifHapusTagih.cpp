/*
 * Declares a listing that one grouped SQL statement fills from the loan transactions, a row for
 * each loan with both a write-off and a claim cancellation by the report date. The class adds no
 * steps of its own: the declared office choice, dates and template are handled by the base report.
 */
#include "reports/loan/LapNominatifHapusTagih.h"

const ReportDeclaration& Tfr_LapNominatifHapusTagih::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapNominatifHapusTagih");
        c.caption = QStringLiteral("Laporan Nominatif Hapus Tagih");
        c.office = zreport::OfficeShape::B;
        c.areaRule = true;
        c.allName = QStringLiteral("Semua");
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview;
        // The first date starts at the beginning of the month but does not enter the statement,
        // which is limited by :tgl2 alone.
        d.tgl1MonthStart = true;
        d.title = QStringLiteral("Cabang : {office}, Area Kerja : {area}");
        d.period = QStringLiteral("Per : {tgl2}");
        // The branch of the chosen office narrows the listing; the work area
        // is named in the title only.
        d.officeColumn = QStringLiteral("kredit.kode_kantor");
        // The transaction codes split one sum three ways: 800 for 10,000,000, 900 for 2,000,000
        // and 900 with kode_trans 930 for 8,000,000 give a write-off of 10,000,000, a recovery of
        // 2,000,000 and a cancellation of 8,000,000. The date limit applies before grouping, so a
        // loan cancelled after :tgl2 has a cancellation total of 0 and HAVING drops it. The WHERE
        // on kretrans also removes customers without loans or such transactions, despite the LEFT
        // JOINs.
        d.steps = {{QStringLiteral("main"), QStringLiteral(
            "SELECT MAX(IF(kretrans.my_kode_trans = '800', kretrans.tgl_trans, NULL)) AS tgl_wo, "
            "MAX(IF(kretrans.my_kode_trans = '900' AND kretrans.kode_trans = '930', kretrans.tgl_trans, NULL)) AS tgl_hapus_tagih, "
            "kredit.kode_produk, kredit.no_rekening, nasabah.nama_nasabah, nasabah.alamat, kredit.kode_group2, "
            "SUM(IF(kretrans.my_kode_trans = '800', kretrans.pokok, 0)) AS jml_wo, "
            "SUM(IF(kretrans.my_kode_trans = '900' AND kretrans.kode_trans <> '930', kretrans.pokok, 0)) AS pembayaran_wo, "
            "SUM(IF(kretrans.my_kode_trans = '900' AND kretrans.kode_trans = '930', kretrans.pokok, 0)) AS jml_hapus_tagih, "
            "kre_kode_group2.deskripsi_group2, kre_produk.deskripsi_produk "
            "FROM {DbName}.nasabah nasabah LEFT JOIN {DbName}.kredit kredit ON kredit.nasabah_id = nasabah.nasabah_id "
            "LEFT JOIN {DbName}.kretrans_berlaku kretrans ON kretrans.no_rekening = kredit.no_rekening "
            "LEFT JOIN {DbName}.kre_produk kre_produk ON kre_produk.kode_produk = kredit.kode_produk "
            "LEFT JOIN {DbName}.kre_kode_group2 kre_kode_group2 ON kre_kode_group2.kode_group2 = kredit.kode_group2 "
            "WHERE kretrans.tgl_trans <= :tgl2 AND kredit.debius = 1 AND kredit.hapus_tagih = 1 "
            "AND kretrans.my_kode_trans IN ('800', '900'){branchOffices} "
            "GROUP BY kretrans.no_rekening HAVING (jml_wo <> 0 AND jml_hapus_tagih <> 0) ORDER BY no_rekening")}};
        d.templateFile = QStringLiteral("RptLapNominatifHT.zrpt");
        d.dataset = QStringLiteral("RvLapNominatifHT");
        return d;
    }();
    return d;
}
