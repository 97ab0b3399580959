/*
 * Declares the report on held customer funds as data and passes it to Tfr_DeclaredReport, whose
 * constructor receives the complete declaration. The window's own constructor then fetches the
 * transaction box that the declaration asked for. The code chosen there reaches the main statement
 * as :cb_transaksi, where it decides which dates are tested and how the rows are sorted. A
 * separate header statement supplies the names of the bank and the office.
 */
#include "reports/loan/LapTitipanNasabah.h"

Tfr_LapTitipanNasabah::Tfr_LapTitipanNasabah(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // The name must equal kind.name in Declaration(), because findChild returns null when no combo
    // box carries it.
    cb_transaksi = findChild<QComboBox*>(QStringLiteral("cb_transaksi"));
}

const ReportDeclaration& Tfr_LapTitipanNasabah::Declaration()
{
    // The lambda runs once, at the first call, and later windows share the same constant object,
    // so nothing belonging to a single window can be kept in it.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapTitipanNasabah");
        c.caption = QStringLiteral("Laporan Transaksi Titipan Nasabah");
        c.office = zreport::OfficeShape::D;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.printName = "bt_print";
        c.layoutPrintName = "bt_Cetak2";
        c.layoutPrintCaption = QStringLiteral("Cetak2");
        c.designerName = "bt_Desain";
        c.designerCaption = QStringLiteral("Desain");
        c.designerGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.exportPrefix = QStringLiteral("Laporan Transaksi Titipan Nasabah");
        c.previewModal = true;
        c.noDataText = QStringLiteral("Data Masih Kosong !");
        d.tgl1MonthStart = true;
        // The kind: "0" either, "1" received, "2" withdrawn in the period.
        ReportInput kind;
        kind.kind = ReportInput::Kind::Choice;
        kind.name = QStringLiteral("cb_transaksi");
        kind.caption = QStringLiteral("Transaksi");
        kind.choices = {QStringLiteral("Semua"), QStringLiteral("Penerimaan Titipan"), QStringLiteral("Pengeluaran Titipan")};
        // These pair by position with the choices above and are compared as text in the main
        // statement, so a changed code or order has to be carried through both.
        kind.values = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
        kind.defaultValue = QStringLiteral("Semua");
        d.inputs = {kind};
        d.title = QStringLiteral("Transaksi : {shown:cb_transaksi}, {officeScope}");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("nt.kode_kantor");
        d.settings = {{QStringLiteral("app_kode_kantor"), QStringLiteral("APP_KODE_KANTOR"), QString(), false, QStringLiteral("APP")}};
        d.parameters = {{QStringLiteral("cKota2"), QStringLiteral("{city}, {today}")}};
        // The header as the bank's setup row words it, and the name of the
        // workstation's office.
        ReportStep header;
        header.name = QStringLiteral("header");
        header.parameters = true;
        // The one-row table on the left keeps the header at exactly one row: if setup is empty,
        // the join still yields a row with null bank fields, and the office name is still looked
        // up.
        header.sql = QStringLiteral(
            "SELECT s.kota AS cKota, s.nama AS NamaPT, CONCAT(s.alamat, ' ', s.kota, ' Telp.', s.telp, ' Fax.', s.fax) AS AlamatPT1, "
            "(SELECT o.nama_kantor FROM {DbName}.app_kode_kantor o WHERE o.kode_kantor = :app_kode_kantor) AS cNamaPT "
            "FROM (SELECT 1 AS one) one LEFT JOIN (SELECT * FROM {DbName}.setup LIMIT 1) s ON TRUE");
        ReportStep rows;
        rows.name = QStringLiteral("main");
        // Received 28 January and withdrawn 3 February, a row printed for February fails the first
        // date test and passes the second, so it shows under "0" and "2" but not "1". The 23:59:59
        // takes in the whole last day. The outer brackets make {office} limit both date tests;
        // without them it would bind to the second alone. An id with no customer takes its name
        // from perkiraan.
        rows.sql = QStringLiteral(
            "SELECT nt.id, nt.nasabah_id, IFNULL(ns.nama_nasabah, pk.nama_perk) AS nama_nasabah, "
            "IFNULL(ns.alamat, '') AS alamat, nt.tgl_masuk, nt.keterangan, nt.jumlah, nt.tgl_penarikan, "
            "nt.jumlah_penarikan, nt.`user`, nt.modul_id_source, nt.otorisator, nt.penarikan_tabungan, "
            "nt.penarikan_deposito, nt.penarikan_kredit, nt.kode_kantor FROM {DbName}.nasabah_titipan nt "
            "LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = nt.nasabah_id LEFT JOIN {DbName}.perkiraan pk ON "
            "pk.kode_perk = nt.nasabah_id "
            "WHERE ((:cb_transaksi <> '2' AND nt.tgl_masuk BETWEEN :tgl1 AND TIMESTAMP(:tgl2, '23:59:59')) "
            "OR (:cb_transaksi <> '1' AND nt.tgl_penarikan BETWEEN :tgl1 AND TIMESTAMP(:tgl2, '23:59:59'))){office} "
            "ORDER BY IF(:cb_transaksi = '2', nt.tgl_penarikan, nt.tgl_masuk), IF(:cb_transaksi = '0', nt.tgl_penarikan, NULL), "
            "nama_nasabah");
        d.steps = {header, rows};
        d.templateFile = QStringLiteral("LapTitipanNasabah.zrpt");
        d.dataset = QStringLiteral("RvLapTitipanNasabah");
        return d;
    }();
    return d;
}
