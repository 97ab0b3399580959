/*
 * Declares the report on cancelled claims, whose single statement sums the principal of
 * transactions 900/930 per loan and day. The constructor gives the declaration to the base class,
 * then picks up the receipt field created from it. What is typed there serves twice: as the LIKE
 * pattern in the statement and as words in the title.
 */
#include "reports/loan/LapTransaksiHapusTagih.h"

Tfr_LapTransaksiHapusTagih::Tfr_LapTransaksiHapusTagih(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // Found by the name that receipt.name declares; a rename in one place only leaves this pointer
    // null.
    no_bukti = findChild<QLineEdit*>(QStringLiteral("no_bukti"));
}

const ReportDeclaration& Tfr_LapTransaksiHapusTagih::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapTransaksiHapusTagih");
        c.caption = QStringLiteral("Laporan Transaksi Hapus Tagih");
        c.office = zreport::OfficeShape::A;
        c.areaRule = true;
        c.allName = QStringLiteral("Semua");
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview;
        d.tgl1MonthStart = true;
        // The receipt as typed, so that "%" and "_" keep their meaning as
        // wildcards; blank leaves the receipts open.
        ReportInput receipt;
        receipt.name = QStringLiteral("no_bukti");
        receipt.caption = QStringLiteral("No Bukti");
        receipt.words = QStringLiteral(", No Bukti : {value}");
        d.inputs = {receipt};
        d.title = QStringLiteral("Cabang : {office}, Area Kerja : {area}{words:no_bukti}");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("kredit.kode_kantor");
        // Two cancellations of 300 and 200 on one loan and day give one row of 500, showing the
        // higher of the two receipt numbers by text order; amounts that cancel out to 0 are
        // dropped by HAVING. The receipt pattern is tested before grouping, so the sum then covers
        // the matching transactions only. Customers without a loan or transaction fall out because
        // WHERE tests those columns, while a missing product or officer description only leaves
        // that column null.
        d.steps = {{QStringLiteral("main"), QStringLiteral(
            "SELECT kredit.kode_kantor, kretrans.tgl_trans, kredit.no_rekening, nasabah.nama_nasabah, nasabah.alamat, "
            "MAX(kretrans.kuitansi) AS no_bukti, kredit.kode_group2, "
            "SUM(IF(kretrans.my_kode_trans = '900' AND kretrans.kode_trans = '930', kretrans.pokok, 0)) AS jml_hapus_tagih, "
            "kre_kode_group2.deskripsi_group2, kredit.kode_produk, kre_produk.deskripsi_produk, "
            "MAX(kretrans.tob) AS tunai_or_ob "
            "FROM {DbName}.nasabah nasabah LEFT JOIN {DbName}.kredit kredit ON kredit.nasabah_id = nasabah.nasabah_id "
            "LEFT JOIN {DbName}.kretrans_berlaku kretrans ON kretrans.no_rekening = kredit.no_rekening "
            "LEFT JOIN {DbName}.kre_produk kre_produk ON kre_produk.kode_produk = kredit.kode_produk "
            "LEFT JOIN {DbName}.kre_kode_group2 kre_kode_group2 ON kre_kode_group2.kode_group2 = kredit.kode_group2 "
            "WHERE kredit.debius = 1 AND kretrans.tgl_trans >= :tgl1 AND kretrans.tgl_trans <= :tgl2 "
            "AND kretrans.my_kode_trans = '900' AND kretrans.kode_trans = '930'{office} "
            "AND (:no_bukti = '' OR kretrans.kuitansi LIKE :no_bukti) "
            "GROUP BY kretrans.tgl_trans, kredit.no_rekening HAVING (jml_hapus_tagih <> 0) ORDER BY tgl_trans, no_rekening")}};
        d.templateFile = QStringLiteral("RptLapTransaksiHapusTagih.zrpt");
        d.dataset = QStringLiteral("RvLapTransaksiHT");
        return d;
    }();
    return d;
}
