/*
 * Describes the deposit transaction report as data: its inputs, one query, and two small functions
 * that finish the query and pick the template from the chosen grouping. The inputs reach the SQL
 * as bound names such as :cb_produk, so an input's name and its use in the query must change
 * together. The grouping is different: it is read from cb_rekap in the two functions, once for the
 * sort and once for the template. The constructor hands the declaration to the base class and then
 * adjusts the finished window, which also registers itself in a global pointer.
 */
#include "reports/funding/LapTransaksiDeposito.h"

#include "core/ParamTable.h"
#include "core/pickers/GridSettings.h"
#include "core/Statements.h"
#include "reports/funding/FundingReportParts.h"

using namespace zreport;

const ReportDeclaration& Tfr_LapTransaksiDeposito::Declaration()
{
    // Runs once, on the first call. The inner d hides the static one until it is returned into it.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapTransaksiDeposito");
        c.caption = QStringLiteral("Laporan Transaksi Deposito");
        c.office = OfficeShape::D;
        c.narrowOffices = false;
        c.star = StarMeans::WholeBank;
        c.ranges = {{RangeKind::DepGroup1}, {RangeKind::DepGroup2}, {RangeKind::DepGroup3}};
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.designerName = "bt_desain";
        c.designerGroups = QStringLiteral("*");
        c.exportPrefix = QStringLiteral("Laporan Transaksi Deposito");
        d.multiWindowTicked = true;
        d.tgl1MonthStart = true;
        // The fixed first entry shows "* - Semua" but carries the value *, which the query tests
        // to switch the condition off. The remaining entries come from the table, with the code as
        // value and the code and description as text.
        ReportInput code = ChoiceInput("cb_kode_transaksi", "Kode Transaksi", {QStringLiteral("* - Semua")});
        code.values = {QStringLiteral("*")};
        code.choicesSql = QStringLiteral(
            "SELECT kode_trans, CONCAT(kode_trans, ' - ', deskripsi_trans) FROM {DbName}.dep_kode_trans "
            "WHERE kode_trans IN ('100', '101', '102', '200', '201', '202', '300', '301', '302', '304') ORDER BY kode_trans");
        ReportInput product = ChoiceInput("cb_produk", "Kode Produk", {QStringLiteral("* - Semua")});
        product.values = {QStringLiteral("*")};
        product.choicesSql =
            QStringLiteral("SELECT kode_produk, CONCAT(kode_produk, ' - ', deskripsi_produk) FROM {DbName}.dep_produk ORDER BY kode_produk");
        // No values are given here, so the functions below test the position in this list: 0 is
        // Kode Produk and 1 is No Rekening. Reordering the choices would swap the sort and the
        // template.
        ReportInput order = ChoiceInput("cb_rekap", "Rekap berdasarkan", {QStringLiteral("Kode Produk"), QStringLiteral("No Rekening")});
        order.defaultValue = QStringLiteral("No Rekening");
        // Blanks alone switch this filter off, since the query tests the trimmed text, but the
        // match itself uses the text untrimmed. The query escapes the backslash first and then %
        // and _, so that the backslashes added for those two are not doubled: typing 5% searches
        // for %5\%%, a receipt that contains "5%".
        ReportInput receipt;
        receipt.name = QStringLiteral("no_bukti");
        receipt.caption = QStringLiteral("Filter No. Bukti");
        d.inputs = {code, product, order, receipt};
        d.title = QStringLiteral("{office}{consolidatedWords}, Transaksi {shown:cb_kode_transaksi}, Produk {shown:cb_produk}{ranges}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        // The query gives the table this same alias, and the range conditions below rely on it
        // too.
        d.officeColumn = QStringLiteral("deposito.kode_kantor");
        // The query ends in HAVING because its test is on the computed amounts. A family-200 row
        // with principal 0, interest 50000 and tax 10000 is kept, while a row of neither family
        // has all five at zero and drops out.
        d.rangeAlias = QStringLiteral("deposito.");
        // Amounts by the exact family: principal in for 100; principal out,
        // interest, tax and funds held for 200. A row with all five zero (a
        // month-end interest row) is not listed. The customer and the
        // product must exist. The receipt matches where it contains the
        // text typed, taken literally (its wildcards escaped).
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral(
                        "SELECT deposito.no_rekening, LEFT(CONCAT(IFNULL(nasabah.nama_nasabah, ''), IF(deposito.type_join IS NULL, '', "
                        "CONCAT(' JOIN ', deposito.type_join, ' ', IFNULL(ns2.nama_nasabah, '')))), 100) AS nama_nasabah, "
                        "LEFT(IFNULL(nasabah.alamat, ''), 100) AS alamat, deptrans.tgl_trans, deptrans.kode_trans, deptrans.kuitansi, "
                        "IF(deptrans.my_kode_trans = 100, IFNULL(deptrans.pokok_trans, 0), 0) AS setoran_pokok, "
                        "IF(deptrans.my_kode_trans = 200, IFNULL(deptrans.pokok_trans, 0), 0) AS pengambilan_pokok, "
                        "IF(deptrans.my_kode_trans = 200, IFNULL(deptrans.bunga_trans, 0), 0) AS bunga, "
                        "IF(deptrans.my_kode_trans = 200, IFNULL(deptrans.pajak_trans, 0), 0) AS pajak, "
                        "IF(deptrans.my_kode_trans = 200, IFNULL(deptrans.titipan_trans, 0), 0) AS titipan, "
                        "LEFT(IFNULL(deptrans.keterangan, ''), 250) AS keterangan, LEFT(dep_produk.deskripsi_produk, 40) AS deskripsi_produk "
                        "FROM {DbName}.deposito deposito "
                        "JOIN {DbName}.deptrans_berlaku deptrans ON deptrans.no_rekening = deposito.no_rekening "
                        "JOIN {DbName}.nasabah nasabah ON nasabah.nasabah_id = deposito.nasabah_id "
                        "LEFT JOIN {DbName}.nasabah ns2 ON ns2.nasabah_id = deposito.nasabah_id_join "
                        "JOIN {DbName}.dep_produk dep_produk ON dep_produk.kode_produk = deposito.kode_produk "
                        "WHERE deptrans.tgl_trans >= :tgl1 AND deptrans.tgl_trans <= :tgl2{office}{ranges} "
                        "AND (:cb_kode_transaksi = '*' OR deptrans.kode_trans = :cb_kode_transaksi) "
                        "AND (:cb_produk = '*' OR deposito.kode_produk = :cb_produk) "
                        "AND (TRIM(:no_bukti) = '' OR deptrans.kuitansi LIKE CONCAT('%', "
                        "REPLACE(REPLACE(REPLACE(:no_bukti, '\\\\', '\\\\\\\\'), '%', '\\\\%'), '_', '\\\\_'), '%')) "
                        "HAVING setoran_pokok <> 0 OR pengambilan_pokok <> 0 OR bunga <> 0 OR pajak <> 0 OR titipan <> 0 "
                        "ORDER BY {order}")}};
        // Fills {order}, without which the statement ends in an empty ORDER BY. Within the same
        // account and date the transaction id decides, so rows of one day keep a fixed sequence.
        // Any grouping value other than 0 sorts by account.
        d.fragments = [](const ReportRequest& r) {
            const bool byProduct = r.inputs.value(QStringLiteral("cb_rekap")) == u"0";
            return QHash<QString, QString>{
                {QStringLiteral("order"), byProduct ? QStringLiteral("deposito.kode_produk, deptrans.tgl_trans, deposito.no_rekening, deptrans.deptrans_id")
                                                    : QStringLiteral("deposito.no_rekening, deptrans.tgl_trans, deptrans.deptrans_id")}};
        };
        // Builds the file name from two choices: the layout print drops the Rv prefix, and
        // grouping by account adds a 2. A preview by product gives RvLapTransaksiDeposito.zrpt, a
        // layout print by account LapTransaksiDeposito2.zrpt. A third grouping would need both
        // this function and the sort above extended.
        d.templateFor = [](const ReportRequest& r, const QHash<QString, QVariant>&, bool layout) {
            const QString second = r.inputs.value(QStringLiteral("cb_rekap")) == u"1" ? QStringLiteral("2") : QString();
            return (layout ? QStringLiteral("LapTransaksiDeposito") : QStringLiteral("RvLapTransaksiDeposito")) + second
                + QStringLiteral(".zrpt");
        };
        // The fixed names here and below are the ones the function above returns for No Rekening,
        // the default grouping.
        d.templateFile = QStringLiteral("RvLapTransaksiDeposito2.zrpt");
        d.dataset = QStringLiteral("RvLapTransaksiDeposito");
        d.layoutTemplateFile = QStringLiteral("LapTransaksiDeposito2.zrpt");
        d.layoutDataset = QStringLiteral("frxDBDLapTransaksiDeposito");
        d.layoutMemos = {{QStringLiteral("cPeriode"), QStringLiteral("{tgl1} s/d {tgl2}")},
                         {QStringLiteral("cKota2"), QStringLiteral("{city}, {today}")}};
        return d;
    }();
    return d;
}

Tfr_LapTransaksiDeposito::Tfr_LapTransaksiDeposito(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    flg_konsolidasi->setText(QStringLiteral("Konsolidasi Cabang/Kas"));
    // The kinds are the same three that c.ranges declares, so the two lists change together.
    funding::NameGroupRanges(*this, {{RangeKind::DepGroup1, "NAMA_DEP_KODE_GROUP1", "Dep Kode Group 1"},
                                     {RangeKind::DepGroup2, "NAMA_DEP_KODE_GROUP2", "Dep Kode Group 2"},
                                     {RangeKind::DepGroup3, "NAMA_DEP_KODE_GROUP3", "Dep Kode Group 3"}});
    resize(720, 560);
    // The newest window takes the pointer, also when an earlier one is still open.
    fr_LapTransaksiDeposito = this;
}

Tfr_LapTransaksiDeposito::~Tfr_LapTransaksiDeposito()
{
    // Clears the pointer only if it still names this window. With A opened and then B, closing A
    // must leave the pointer on B.
    if (fr_LapTransaksiDeposito == this)
        fr_LapTransaksiDeposito = nullptr;
}
