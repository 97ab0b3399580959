/*
 * Declares the report on loan term extensions: one statement reads the extensions dated within the
 * period and adds customer, product, area, officer and collector from the loan. The constructor
 * passes the declaration to the base class and then looks up the sort box made from it. The value
 * of that box reaches only the ORDER BY, so it changes the sequence of the rows and not their
 * selection.
 */
#include "reports/loan/LapTransaksiPerpanjanganPTAB.h"

using zreport::OfficeShape;
using zreport::RangeKind;

Tfr_LapTransaksiPerpanjanganPTAB::Tfr_LapTransaksiPerpanjanganPTAB(QWidget* parent)
    : Tfr_DeclaredReport(Declaration(), parent)
{
    // Depends on order.name in Declaration(); with another name there the lookup gives null.
    cb_rekap = findChild<QComboBox*>(QStringLiteral("cb_rekap"));
}

const ReportDeclaration& Tfr_LapTransaksiPerpanjanganPTAB::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapTransaksiPerpanjanganPTAB");
        c.caption = QStringLiteral("Laporan Transaksi Perpanjangan Kredit");
        c.office = OfficeShape::C;
        c.ranges = {{RangeKind::Wilayah}, {RangeKind::Marketing}, {RangeKind::Kolektor}};
        // Supplies :tgl1 and :tgl2, and BETWEEN includes both of these dates. Nothing is grouped,
        // so a loan extended twice in the period prints two rows.
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview | Output::SheetExport;
        c.exportPrefix = QStringLiteral("Laporan Perpanjangan Kredit");
        d.multiWindowTicked = true;
        // The period runs from the first day of the business month.
        d.tgl1MonthStart = true;
        ReportInput order;
        order.kind = ReportInput::Kind::Choice;
        order.name = QStringLiteral("cb_rekap");
        order.caption = QStringLiteral("Urut");
        order.choices = {QStringLiteral("No Rekening"), QStringLiteral("Nama Nasabah")};
        // Compared as text in two CASE terms of the ORDER BY. With "nama" the first gives the
        // customer's name and the second is null for each row, so it has no effect; with
        // "rekening" it is the other way round. A value changed here alone would match neither,
        // leaving only the order by officer.
        order.values = {QStringLiteral("rekening"), QStringLiteral("nama")};
        d.inputs = {order};
        d.title = QStringLiteral("{officeScope}{ranges}");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        // Office and ranges are tested on the loan (alias k), not on the extension. The loan is
        // joined with a plain JOIN, so an extension without its loan is left out, while a missing
        // customer or description prints as blank.
        d.officeColumn = QStringLiteral("k.kode_kantor");
        d.rangeAlias = QStringLiteral("k.");
        // Within the marketing officer, by name or by account as chosen.
        d.steps = {{QStringLiteral("main"), QStringLiteral(
            "SELECT p.no_rekening, p.tgl_realisasi, p.tgl_jatuh_tempo, p.jkw, p.perpanjangan_ke, "
            "p.plafond_awal, p.suku_bunga, p.tgl_trans, p.tgl_mulai, p.tgl_selesai, p.jkw_perpanjangan, "
            "p.plafond_perpanjangan, p.suku_bunga_perpanjangan, p.denda_pokok, p.verifikasi, "
            "IFNULL(n.nama_nasabah, '') AS nama_nasabah, IFNULL(n.alamat, '') AS alamat, k.kode_produk, "
            "IFNULL(pr.deskripsi_produk, '') AS deskripsi_produk, k.kode_group1, IFNULL(g1.deskripsi_group1, '') AS nama_wilayah, "
            "k.kode_group2, IFNULL(g2.deskripsi_group2, '') AS nama_marketing, "
            "k.kode_group3, IFNULL(g3.deskripsi_group3, '') AS nama_kolektor FROM {DbName}.kre_perpanjangan_ptab p "
            "JOIN {DbName}.kredit k ON k.no_rekening = p.no_rekening LEFT JOIN {DbName}.nasabah n ON n.nasabah_id = k.nasabah_id "
            "LEFT JOIN {DbName}.kre_produk pr ON pr.kode_produk = k.kode_produk "
            "LEFT JOIN {DbName}.kre_kode_group1 g1 ON g1.kode_group1 = k.kode_group1 "
            "LEFT JOIN {DbName}.kre_kode_group2 g2 ON g2.kode_group2 = k.kode_group2 "
            "LEFT JOIN {DbName}.kre_kode_group3 g3 ON g3.kode_group3 = k.kode_group3 "
            "WHERE p.tgl_trans BETWEEN :tgl1 AND :tgl2 {office} {ranges} "
            "ORDER BY k.kode_group2, CASE WHEN :cb_rekap = 'nama' THEN n.nama_nasabah END, "
            "CASE WHEN :cb_rekap = 'rekening' THEN p.no_rekening END")}};
        d.templateFile = QStringLiteral("RvLapPerpanjanganPTAB.zrpt");
        return d;
    }();
    return d;
}
