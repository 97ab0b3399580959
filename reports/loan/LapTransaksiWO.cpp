/*
 * Declares the report on write-offs and the payments received on them, with one row per loan and
 * day and a separate amount for each kind. The constructor hands the declaration to the base class
 * and then finds the two input fields made from it. The receipt pattern selects transactions
 * before they are summed, whereas the kind of transaction is applied to the finished sums. Preview
 * and layout print share the statement but have their own templates.
 */
#include "reports/loan/LapTransaksiWO.h"

Tfr_LapTransaksiWO::Tfr_LapTransaksiWO(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // Both lookups go by the names declared for the inputs below and give null if a name no longer
    // matches.
    cb_jenis_transaksi = findChild<QComboBox*>(QStringLiteral("cb_jenis_transaksi"));
    no_bukti = findChild<QLineEdit*>(QStringLiteral("no_bukti"));
}

const ReportDeclaration& Tfr_LapTransaksiWO::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapTransaksiWO");
        c.caption = QStringLiteral("Laporan Transaksi WO");
        c.office = zreport::OfficeShape::A;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.areaRule = true;
        c.allName = QStringLiteral("Semua");
        c.ranges = {{zreport::RangeKind::Produk, true}};
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintCaption = QStringLiteral("Cetak");
        // Narrower than entitledGroups above: of the four groups named there, only IT is listed
        // for the designer.
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Transaksi WO");
        d.tgl1MonthStart = true;
        // The kind of transaction: its value names it in the title, and
        // keeps the other kind's lines out.
        ReportInput kind;
        kind.kind = ReportInput::Kind::Choice;
        kind.name = QStringLiteral("cb_jenis_transaksi");
        kind.caption = QStringLiteral("Jenis Transaksi");
        kind.choices = {QStringLiteral("Semua"), QStringLiteral("Transaksi Write Off"), QStringLiteral("Pembayaran WO")};
        // These texts do double duty: they appear in the title through {value} and are compared
        // literally in the HAVING clause, so rewording one for the title also changes the filter.
        // "Semua" carries neither name, which leaves both HAVING conditions open.
        kind.values = {QString(), QStringLiteral("Write Off"), QStringLiteral("Angsuran WO")};
        kind.defaultValue = QStringLiteral("Semua");
        kind.words = QStringLiteral(", Transaksi : {value}");
        // The receipt as typed, so that "%" and "_" keep their meaning as
        // wildcards; blank leaves the receipts open.
        ReportInput receipt;
        receipt.name = QStringLiteral("no_bukti");
        receipt.caption = QStringLiteral("No Bukti");
        receipt.words = QStringLiteral(", No Bukti : {value}");
        d.inputs = {kind, receipt};
        d.title = QStringLiteral("Cabang : {office}, Area Kerja : {area}{ranges}{words:no_bukti}{words:cb_jenis_transaksi}");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        // The layout print has its own period line, with the word "Periode" in it, beside the
        // plain one for the preview.
        d.layoutPeriod = QStringLiteral("Periode {tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("kredit.kode_kantor");
        d.rangeAlias = QStringLiteral("kredit.");
        // Code 800 adds to jml_wo and code 900 to jml_bayar, with 930 kept out of both. A loan
        // written off for 1000 that pays 200 on the same day gives one row with 1000 and 200. That
        // row passes HAVING for either kind and shows both amounts, while a day with only the
        // payment has jml_wo 0 and is dropped when "Write Off" is chosen. The test must stand in
        // HAVING because the sums do not exist yet in WHERE.
        d.steps = {{QStringLiteral("main"), QStringLiteral(
            "SELECT kredit.kode_kantor, kretrans.tgl_trans, kredit.no_rekening, nasabah.nama_nasabah, nasabah.alamat, "
            "MAX(kretrans.kuitansi) AS no_bukti, kredit.kode_group2, "
            "SUM(IF(kretrans.my_kode_trans = '800' AND kretrans.tgl_trans BETWEEN :tgl1 AND :tgl2, kretrans.pokok, 0)) AS jml_wo, "
            "SUM(IF(kretrans.my_kode_trans = '900' AND kretrans.kode_trans <> '930' AND kretrans.tgl_trans BETWEEN :tgl1 "
            "AND :tgl2, kretrans.pokok, 0)) AS jml_bayar, kre_kode_group2.deskripsi_group2, kredit.kode_produk, "
            "kre_produk.deskripsi_produk, MAX(kretrans.tob) AS tunai_or_ob "
            "FROM {DbName}.nasabah nasabah LEFT JOIN {DbName}.kredit kredit ON kredit.nasabah_id = nasabah.nasabah_id "
            "LEFT JOIN {DbName}.kretrans_berlaku kretrans ON kretrans.no_rekening = kredit.no_rekening "
            "LEFT JOIN {DbName}.kre_produk kre_produk ON kre_produk.kode_produk = kredit.kode_produk "
            "LEFT JOIN {DbName}.kre_kode_group2 kre_kode_group2 ON kre_kode_group2.kode_group2 = kredit.kode_group2 "
            "WHERE kredit.debius = 1 AND kretrans.tgl_trans >= :tgl1 AND kretrans.tgl_trans <= :tgl2 "
            "AND kretrans.my_kode_trans IN ('800', '900') AND kretrans.kode_trans <> '930'{office}{ranges} "
            "AND (:no_bukti = '' OR kretrans.kuitansi LIKE :no_bukti) "
            "GROUP BY kretrans.tgl_trans, kredit.no_rekening "
            "HAVING (:cb_jenis_transaksi <> 'Angsuran WO' AND jml_wo <> 0) OR (:cb_jenis_transaksi <> 'Write Off' AND jml_bayar <> 0) "
            "ORDER BY tgl_trans, no_rekening")}};
        d.templateFile = QStringLiteral("RptLapTransaksiWOTRZLV.zrpt");
        d.dataset = QStringLiteral("RvLapTransaksiWO");
        // Template and dataset name for the layout print; the pair above belongs to the preview,
        // so a renamed column in the statement concerns both templates.
        d.layoutTemplateFile = QStringLiteral("LapTransaksiWO.zrpt");
        d.layoutDataset = QStringLiteral("frxDBLapTransaksiWO");
        return d;
    }();
    return d;
}
