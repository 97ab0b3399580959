/*
 * Declares a savings-block report as data. A ReportDeclaration built once holds the screen's
 * set-up, one SELECT and the texts around it, and the constructor passes it to Tfr_DeclaredReport.
 * Office and product filters, dates and words enter the query and the headings through
 * placeholders in braces and named parameters, so the alias in officeColumn and rangeAlias has to
 * be the one the query gives to tabung.
 */
#include "reports/funding/LapBlokirTabungan.h"

using namespace zreport;

const ReportDeclaration& Tfr_LapBlokirTabungan::Declaration()
{
    // Built on the first call and kept until the program ends, so the reference returned here
    // stays valid for each window opened later.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapBlokirTabungan");
        c.caption = QStringLiteral("Laporan Transaksi Blokir Tabungan");
        c.office = OfficeShape::D;
        c.narrowOffices = false;
        c.dates = DateMode::Period;
        c.dateCaption = QStringLiteral("Tanggal Laporan");
        c.ranges = {{RangeKind::TabProduk}};
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintName = "bt_Cetak2";
        c.designerName = "bt_Design";
        c.designerGathers = true;
        c.exportPrefix = QStringLiteral("Laporan Blokir Tabungan");
        c.noDataText = QStringLiteral("Data Masih Kosong !");
        d.multiWindowTicked = true;
        d.title = QStringLiteral("{office}{consolidatedWords}{ranges}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi");
        // With 1 to 31 March, a block placed on 10 February and released on 5 March is listed; one
        // placed on 10 February and released on 2 April is not, though it stood all month. An
        // empty release date matches nothing, so such a block counts by its placing date alone.
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("tb.kode_kantor");
        d.rangeAlias = QStringLiteral("tb.");
        // A block counts when it was placed or released within the period;
        // the office is the account's (a record whose account is gone shows
        // under "*" only).
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral("SELECT tbt.*, tb.nasabah_id, CONCAT(IFNULL(ns.nama_nasabah, ''), IF(tb.type_join IS NULL, '', "
                                   "CONCAT(' JOIN ', tb.type_join, ' ')), IFNULL(ns2.nama_nasabah, '')) AS nama_nasabah, ns.alamat "
                                   "FROM {DbName}.tab_blokir_titipan tbt LEFT JOIN {DbName}.tabung tb ON tb.no_rekening = tbt.no_rekening "
                                   "LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = tb.nasabah_id "
                                   "LEFT JOIN {DbName}.nasabah ns2 ON ns2.nasabah_id = tb.nasabah_id_join "
                                   "WHERE ((tbt.tgl_masuk BETWEEN :tgl1 AND :tgl2) OR (tbt.tgl_penarikan BETWEEN :tgl1 AND :tgl2)) "
                                   "{office}{ranges} ORDER BY tbt.tgl_masuk, tbt.no_rekening, tbt.id")}};
        d.templateFile = QStringLiteral("RvLapBlokirTabungan.zrpt");
        d.dataset = QStringLiteral("RvLapBlokirTabungan");
        d.parameters = {{QStringLiteral("cKota2"), QStringLiteral("{city}, {today}")}};
        return d;
    }();
    return d;
}

Tfr_LapBlokirTabungan::Tfr_LapBlokirTabungan(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent) { resize(640, 320); }
