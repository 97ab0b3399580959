/*
 * Sums a period's savings transactions into deposits, withdrawals and fees, per transaction code
 * or per product. One SQL pattern serves both groupings. The declaration's only step is a
 * placeholder, and a function looks at the grouping in the request and supplies the finished
 * statement for it. The window itself adds no logic beyond finding its two choice boxes.
 */
#include "reports/funding/LapRekapTransaksiTabungan.h"

#include <QComboBox>

using namespace zreport;

namespace {

// The recap's two statements, per code and per product: the period's
// transactions of the chosen accounts, family 100 summed as deposits,
// family 200 as withdrawals, and the fee column `adm` of every row. The
// code, product and customer tables are joined to name the group only: a
// transaction whose code or product lacks its row is still summed.
QString recapSql(const QString& code, const QString& description, const QString& group)
{
    // The three arguments become part of the SQL text, so they must be column expressions written
    // in the code, never user input. A deposit of 500,000 and a withdrawal of 200,000 in one group
    // give setoran_pokok 500,000 and pengambilan_pokok 200,000, not a net 300,000. A row with
    // another my_kode_trans adds to neither sum but its adm still counts. The account join is an
    // inner one, so a transaction without its account is left out.
    return QStringLiteral(
               "SELECT %1 AS kode, %2 AS deskripsi_trans, "
               "SUM(IF(tabtrans.my_kode_trans = '100', tabtrans.pokok, 0)) AS setoran_pokok, "
               "SUM(IF(tabtrans.my_kode_trans = '200', tabtrans.pokok, 0)) AS pengambilan_pokok, SUM(tabtrans.adm) AS adm "
               "FROM {DbName}.tabtrans_berlaku tabtrans JOIN {DbName}.tabung tabung ON tabung.no_rekening = tabtrans.no_rekening "
               "LEFT JOIN {DbName}.tab_kode_trans tab_kode_trans ON tab_kode_trans.kode_trans = tabtrans.kode_trans "
               "LEFT JOIN {DbName}.tab_produk tab_produk ON tab_produk.kode_produk = tabung.kode_produk "
               "WHERE tabtrans.tgl_trans >= :tgl1 AND tabtrans.tgl_trans <= :tgl2 {office}{ranges} "
               "AND (:cb_kode_trans = '*' OR tabtrans.kode_trans = :cb_kode_trans) "
               "GROUP BY %3 ORDER BY kode")
        .arg(code, description, group);
}

// The order counts: the declaration's fragment function takes "1", the second entry, as the
// product grouping.
const QStringList kRecapGroupings{QStringLiteral("Kode Transaksi"), QStringLiteral("Kode Produk")};

}  // namespace

// Built on the first call and shared by all windows. The statement is not fixed here: only the
// function that makes it is stored, and it reads the grouping from the request it is given.
const ReportDeclaration& Tfr_LapRekapTransaksiTabungan::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapRekapTransaksiTabungan");
        c.caption = QStringLiteral("Laporan Rekap Transaksi Tabungan");
        c.office = OfficeShape::D;
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.ranges = {{RangeKind::TabProduk}, {RangeKind::TabWilayah}, {RangeKind::TabMarketing}};
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintName = "bt_Cetak2";
        c.designerGathers = true;
        c.exportPrefix = QStringLiteral("Laporan Rekap Transaksi Tabungan");
        d.multiWindowTicked = true;

        // Filled in field by field because its list has two sources: one fixed entry for all codes
        // and the rows of the code table.
        ReportInput code;
        code.kind = ReportInput::Kind::Choice;
        code.name = QStringLiteral("cb_kode_trans");
        code.caption = QStringLiteral("Kode Transaksi");
        // The shown text and the value behind it are parallel lists, so an entry added to one
        // needs its partner in the other. The SELECT tests for exactly "*" to skip the code
        // filter.
        code.choices = {QStringLiteral("* - Semua")};
        code.values = {QStringLiteral("*")};
        // The first column is the value compared with tabtrans.kode_trans, the second the text the
        // user sees.
        code.choicesSql = QStringLiteral("SELECT kode_trans, CONCAT(kode_trans, ' - ', deskripsi_trans) FROM {DbName}.tab_kode_trans "
                                         "ORDER BY kode_trans");
        d.inputs = {code, ChoiceInput("cb_rekap", "Rekap Berdasarkan", kRecapGroupings)};

        // The heading names office, code and grouping; the export's title
        // the office, the ranges and the code.
        d.title = QStringLiteral("{office}{consolidatedWords}, {shown:cb_kode_trans}, Rekap Berdasarkan: {shown:cb_rekap}");
        d.exportTitle = QStringLiteral("{office}{consolidatedWords}{ranges}, Kode Transaksi {shown:cb_kode_trans}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        // "tabung" is the alias in recapSql's FROM clause, here and in the range prefix below;
        // renaming it there means changing both.
        d.officeColumn = QStringLiteral("tabung.kode_kantor");
        d.rangeAlias = QStringLiteral("tabung.");
        d.steps = {{QStringLiteral("main"), QStringLiteral("{recap}")}};
        // The description is wrapped in MAX because the query groups by the code alone. Rows of
        // one group share the same code and so the same description, which makes MAX pick that one
        // text. With no matching row in the code table it is null, and the line still appears.
        d.fragments = [](const ReportRequest& r) {
            const bool perProduct = r.inputs.value(QStringLiteral("cb_rekap")) == u"1";
            return QHash<QString, QString>{
                {QStringLiteral("recap"),
                 perProduct ? recapSql(QStringLiteral("tabung.kode_produk"), QStringLiteral("MAX(tab_produk.deskripsi_produk)"),
                                       QStringLiteral("tabung.kode_produk"))
                            : recapSql(QStringLiteral("tabtrans.kode_trans"), QStringLiteral("MAX(tab_kode_trans.deskripsi_trans)"),
                                       QStringLiteral("tabtrans.kode_trans"))}};
        };
        d.templateFile = QStringLiteral("RvLapRekapTransaksiTabungan.zrpt");
        d.dataset = QStringLiteral("RvLapRekapTransaksiTabungan");
        d.parameters = {{QStringLiteral("cKota2"), QStringLiteral("{city}, {today}")}};
        return d;
    }();
    return d;
}

// The base constructor has to create the inputs before they can be found by the names given in the
// declaration. The two pointers only refer to widgets that belong to the form, so they are not
// deleted here, and either is null if no such box exists.
Tfr_LapRekapTransaksiTabungan::Tfr_LapRekapTransaksiTabungan(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    cb_kode_trans = findChild<QComboBox*>(QStringLiteral("cb_kode_trans"));
    cb_rekap = findChild<QComboBox*>(QStringLiteral("cb_rekap"));
    resize(680, 460);
}
