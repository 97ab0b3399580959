/*
 * Declares two reports as data and gives each a thin window that hands its declaration to the
 * shared base. A declaration is built once, on first use: shared set-up comes from
 * setOverbookingConfig, and the report adds its SQL, column aliases and template names. The
 * constructors then adjust the widgets that the base has created and publish the window in a
 * global pointer, which the destructors clear. The menu registration ties both windows to their
 * commands.
 */
#include "reports/funding/OverbookingReports.h"

#include "core/MenuCommands.h"
#include "core/ParamTable.h"
#include "core/pickers/GridSettings.h"
#include "core/Statements.h"

#include "reports/funding/FundingReportParts.h"

using namespace zreport;

namespace {

// The holder's name, with the joint holder's after the join kind.
QString holderName(const QString& account, int width)
{
    // The first arg call fills each %1 with the table alias, the second fills %2 with the width.
    // IFNULL is needed because CONCAT gives NULL as soon as one part is NULL, which would blank
    // the whole name. Holders A and B joined by QQ give "A JOIN QQ B"; without a join kind or a
    // second holder only "A" is left. The query using this must alias the two customer rows ns and
    // ns2.
    return QStringLiteral("LEFT(CONCAT(IFNULL(ns.nama_nasabah, ''), IF(%1.type_join IS NULL, '', CONCAT(' JOIN ', %1.type_join, ' ')), "
                          "IFNULL(ns2.nama_nasabah, '')), %2)")
        .arg(account)
        .arg(width);
}

// The frame's set-up both screens share: the office combo with its
// consolidation box, the period on the business date's month, the three
// ranges, both prints, the designer and the export.
void setOverbookingConfig(ReportDeclaration& d, RangeKind product, RangeKind group1, RangeKind group2)
{
    // A reference, so the settings land in the caller's declaration; the fields a caller has
    // filled before, such as the form name and caption, are left as they were.
    ReportConfig& c = d.config;
    c.office = OfficeShape::D;
    c.narrowOffices = false;
    c.star = StarMeans::WholeBank;
    // The ranges stand in the order product, first group, second group; both callers pass their
    // kinds in that order.
    c.ranges = {{product}, {group1}, {group2}};
    c.dates = DateMode::Period;
    c.tgl1Companion = true;
    c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
    c.layoutPrintCaption = QStringLiteral("Cetak");
    c.designerGroups = QStringLiteral("IT");
    d.tgl1MonthStart = true;
    d.tgl2MonthEnd = true;
    d.inputs << funding::AccountKindInput();
    d.title = QStringLiteral("{office}{consolidatedWords}{words:cb_jenis_laporan}{ranges}");
    d.period = QStringLiteral("Periode : {tgl1} s/d {tgl2}");
    d.layoutPeriod = QStringLiteral("Periode {tgl1} s/d {tgl2}");
}

// Kept out of the declaration because it works on the widgets of one window, while the declaration
// is shared by every window of its class. It may run only once the base constructor has finished.
// Each group range is paired with its own setting key and default label.
void nameGroups(Tfr_DeclaredReport& screen, RangeKind group1, const char* key1, const char* default1, RangeKind group2,
                const char* key2, const char* default2)
{
    screen.flg_konsolidasi->setToolTip(QStringLiteral("Jika Pusat Konsolidasi dengan Cabang, Jika Cabang Konsolidasi dengan Kas"));
    funding::NameGroupRanges(screen, {{group1, key1, default1}, {group2, key2, default2}});
}

}  // namespace

// Savings: the verified accounts registered by the end date with a
// transaction up to it; interest (101), tax (201) and fee (205) booked in
// the range, the balance at the end date; the accounts with any of the
// three not zero.
const ReportDeclaration& Tfr_LapBungaPajakTabungan::Declaration()
{
    // The static local is filled by the lambda on the first call and lives until the program ends,
    // so the reference given to the base constructor stays valid for each window.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        d.config.formName = QStringLiteral("fr_LapBungaPajakTabungan");
        d.config.caption = QStringLiteral("Laporan OB Bunga, Pajak dan Adm Tabungan");
        d.config.exportPrefix = QStringLiteral("Laporan OBBungaPajakAdmTabungan");
        d.config.noDataText = QStringLiteral("Data Masih Kosong !");
        setOverbookingConfig(d, RangeKind::TabProduk, RangeKind::TabWilayah, RangeKind::TabMarketing);
        d.consolidatedWords = QStringLiteral(", Konsolidasi");
        // The office column and the range prefix must use the alias that the statement below gives
        // the account table, since their conditions are put into its WHERE clause.
        d.officeColumn = QStringLiteral("tb.kode_kantor");
        d.rangeAlias = QStringLiteral("tb.");
        // The subquery reads everything up to tgl2 because the balance needs the earlier
        // transactions too; the tgl1 test therefore sits inside the three sums, and moving it to
        // the WHERE clause would cut the balance short. With 1,000 credited before tgl1, then
        // interest of 10 and tax of 2 in the range, the row shows 10, 2 and a balance of 1,008.
        // The inner join drops accounts without transactions, the LEFT JOINs keep those without a
        // product or group. The text put in for %2, {office} and {ranges} must bring its own
        // leading AND.
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral(
                        "SELECT tb.no_rekening, %1 AS nama_nasabah, LEFT(IFNULL(ns.alamat, ''), 250) AS alamat, tb.kode_produk, "
                        "tb.kode_group1, tb.kode_group2, pr.deskripsi_produk AS nama_produk, g1.deskripsi_group1, "
                        "g2.deskripsi_group2, tb.abp, s.bunga, s.pajak, s.admin, s.saldo_akhir "
                        "FROM {DbName}.tabung tb "
                        "JOIN (SELECT t.no_rekening, "
                        "SUM(IF(t.my_kode_trans = '100' AND t.kode_trans = '101' AND t.tgl_trans >= :tgl1, t.pokok, 0)) AS bunga, "
                        "SUM(IF(t.my_kode_trans = '200' AND t.kode_trans = '201' AND t.tgl_trans >= :tgl1, t.pokok, 0)) AS pajak, "
                        "SUM(IF(t.my_kode_trans = '200' AND t.kode_trans = '205' AND t.tgl_trans >= :tgl1, t.pokok, 0)) AS admin, "
                        "SUM(IF(t.my_kode_trans = '100', t.pokok, 0)) - SUM(IF(t.my_kode_trans = '200', t.pokok, 0)) AS saldo_akhir "
                        "FROM {DbName}.tabtrans_berlaku t WHERE t.tgl_trans <= :tgl2 GROUP BY t.no_rekening) s "
                        "ON s.no_rekening = tb.no_rekening "
                        "LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = tb.nasabah_id "
                        "LEFT JOIN {DbName}.nasabah ns2 ON ns2.nasabah_id = tb.nasabah_id_join "
                        "LEFT JOIN {DbName}.tab_produk pr ON pr.kode_produk = tb.kode_produk "
                        "LEFT JOIN {DbName}.tab_kode_group1 g1 ON g1.kode_group1 = tb.kode_group1 "
                        "LEFT JOIN {DbName}.tab_kode_group2 g2 ON g2.kode_group2 = tb.kode_group2 "
                        "WHERE tb.verifikasi = '1' AND tb.tgl_register <= :tgl2%2{office}{ranges} "
                        "AND (s.bunga <> 0 OR s.pajak <> 0 OR s.admin <> 0) ORDER BY tb.no_rekening")
                        .arg(holderName(QStringLiteral("tb"), 250), funding::AccountKindCondition(QStringLiteral("tb")))}};
        d.templateFile = QStringLiteral("RptOBBungaPajakAdmTabunganTRZLV_RvLapOBBungaPajakAdmTabungan.zrpt");
        d.dataset = QStringLiteral("RvOBBungaPajakAdmTabungan");
        d.layoutTemplateFile = QStringLiteral("LapOBBungaPajakAdmTabungan.zrpt");
        d.layoutDataset = QStringLiteral("frxdbLapOBBungaPajakAdmTabungan");
        return d;
    }();
    return d;
}

// Declaration() is static, so it can be called here before the object itself exists.
Tfr_LapBungaPajakTabungan::Tfr_LapBungaPajakTabungan(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    nameGroups(*this, RangeKind::TabWilayah, "NAMA_TAB_KODE_GROUP1", "Tab Kode Group 1", RangeKind::TabMarketing,
               "NAMA_TAB_KODE_GROUP2", "Tab Kode Group 2");
    flg_konsolidasi->setText(QStringLiteral("Konsolidasi"));
    resize(720, 520);
    // The global holds the window created last; an earlier one still open is no longer reached
    // through it.
    fr_LapBungaPajakTabungan = this;
}

Tfr_LapBungaPajakTabungan::~Tfr_LapBungaPajakTabungan()
{
    // Cleared only when it still points here: if window A is opened, then B, closing A must leave
    // the pointer on B.
    if (fr_LapBungaPajakTabungan == this)
        fr_LapBungaPajakTabungan = nullptr;
}

// Deposits, verified or not: the month-end interest and tax (500, 501)
// booked in the range and the principal before it; the deposits with
// interest or tax above zero.
const ReportDeclaration& Tfr_LapBungaPajakDeposito::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        d.config.formName = QStringLiteral("fr_LapBungaPajakDeposito");
        d.config.caption = QStringLiteral("Laporan OB Bunga dan Pajak Deposito");
        d.config.exportPrefix = QStringLiteral("Laporan OBBungaPajakAdmDeposito");
        // The same shared set-up as for savings, but with the deposit kinds, so the range
        // conditions fit the deposit table.
        setOverbookingConfig(d, RangeKind::DepProduk, RangeKind::DepWilayah, RangeKind::DepMarketing);
        d.multiWindowTicked = true;
        d.consolidatedWords = QStringLiteral(", Konsolidasi Kas");
        d.officeColumn = QStringLiteral("dp.kode_kantor");
        d.rangeAlias = QStringLiteral("dp.");
        // Interest and tax are two columns of the same transaction row here, not separate codes.
        // The balance stops before tgl1, unlike the savings one: 10,000,000 placed earlier, with
        // interest of 50,000 and tax of 10,000 in the range, gives a net of 40,000 and a balance
        // of 10,000,000, while a deposit placed inside the range shows 0. FLOOR(code / 100) counts
        // 100 to 199 as placements and 200 to 299 as payouts. A deposit whose interest and tax
        // both sum to zero or less is left out, where the savings report keeps negative sums.
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral(
                        "SELECT dp.no_rekening, dp.jml_deposito, %1 AS nama_nasabah, LEFT(IFNULL(ns.jenis_kelamin, ''), 2) AS jenis_kelamin, "
                        "LEFT(IFNULL(ns.alamat, ''), 100) AS alamat, dp.kode_group1, dp.kode_group2, dp.kode_group3, s.saldo_akhir, "
                        "CAST(NULL AS DATE) AS tanggal_temp1, dp.no_rekening_tabungan, dp.kode_kantor, dp.abp, dp.tgl_registrasi, "
                        "dp.jkw, dp.tgl_jt, dp.suku_bunga, dp.kode_produk, dp.no_alternatif, s.bunga_bln_ini, s.pajak_bln_ini, "
                        "s.bunga_bln_ini - s.pajak_bln_ini AS bunga_netto, LEFT(IFNULL(g1.deskripsi_group1, ''), 100) AS deskripsi_group1, "
                        "LEFT(IFNULL(g2.deskripsi_group2, ''), 100) AS deskripsi_group2, "
                        "LEFT(IFNULL(g3.deskripsi_group3, ''), 100) AS deskripsi_group3, IFNULL(ns.npwp, '') AS npwp "
                        "FROM {DbName}.deposito dp "
                        "JOIN (SELECT t.no_rekening, "
                        "SUM(IF(t.kode_trans IN ('500', '501') AND t.tgl_trans >= :tgl1, t.bunga_trans, 0)) AS bunga_bln_ini, "
                        "SUM(IF(t.kode_trans IN ('500', '501') AND t.tgl_trans >= :tgl1, t.pajak_trans, 0)) AS pajak_bln_ini, "
                        "SUM(IF(FLOOR(t.my_kode_trans / 100) = 1 AND t.tgl_trans < :tgl1, t.pokok_trans, 0)) "
                        "- SUM(IF(FLOOR(t.my_kode_trans / 100) = 2 AND t.tgl_trans < :tgl1, t.pokok_trans, 0)) AS saldo_akhir "
                        "FROM {DbName}.deptrans_berlaku t WHERE t.tgl_trans <= :tgl2 GROUP BY t.no_rekening) s "
                        "ON s.no_rekening = dp.no_rekening "
                        "LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
                        "LEFT JOIN {DbName}.nasabah ns2 ON ns2.nasabah_id = dp.nasabah_id_join "
                        "LEFT JOIN {DbName}.dep_kode_group1 g1 ON g1.kode_group1 = dp.kode_group1 "
                        "LEFT JOIN {DbName}.dep_kode_group2 g2 ON g2.kode_group2 = dp.kode_group2 "
                        "LEFT JOIN {DbName}.dep_kode_group3 g3 ON g3.kode_group3 = dp.kode_group3 "
                        "WHERE (s.bunga_bln_ini > 0 OR s.pajak_bln_ini > 0)%2{office}{ranges} ORDER BY dp.no_rekening")
                        .arg(holderName(QStringLiteral("dp"), 100), funding::AccountKindCondition(QStringLiteral("dp")))}};
        d.templateFile = QStringLiteral("RptLapBungaPajakDepositoTRZLV_RvLapBungaPajakDeposito.zrpt");
        d.dataset = QStringLiteral("RvLapBungaPajakDeposito");
        d.layoutTemplateFile = QStringLiteral("LapBungaPajakDeposito.zrpt");
        d.layoutDataset = QStringLiteral("frxdbLapBungaPajakDeposito");
        return d;
    }();
    return d;
}

Tfr_LapBungaPajakDeposito::Tfr_LapBungaPajakDeposito(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // Needs the widgets made by the base constructor, as in the savings window, but names the
    // deposit groups from their own setting keys.
    nameGroups(*this, RangeKind::DepWilayah, "NAMA_DEP_KODE_GROUP1", "Dep Kode Group 1", RangeKind::DepMarketing,
               "NAMA_DEP_KODE_GROUP2", "Dep Kode Group 2");
    resize(720, 520);
    fr_LapBungaPajakDeposito = this;
}

Tfr_LapBungaPajakDeposito::~Tfr_LapBungaPajakDeposito()
{
    // The same guard as for savings: an older window that closes must not clear the pointer to a
    // newer one.
    if (fr_LapBungaPajakDeposito == this)
        fr_LapBungaPajakDeposito = nullptr;
}

// The registered names are not the window captions ("Laporan Transaksi OB ..." against "Laporan OB
// ..."), so changing one does not change the other. Each name is set before its command is
// registered.
void RegisterOverbookingReportCommands()
{
    MenuCommand savings = ScreenMenuCommand<Tfr_LapBungaPajakTabungan>("Mfr_LapBungaPajakTabungan");
    savings.registeredName = QStringLiteral("Laporan Transaksi OB Bunga, Pajak dan Adm Tabungan");
    RegisterMenuCommand(savings);
    MenuCommand deposits = ScreenMenuCommand<Tfr_LapBungaPajakDeposito>("Mfr_LapBungaPajakDeposito");
    deposits.registeredName = QStringLiteral("Laporan Transaksi OB Bunga dan Pajak Deposito");
    RegisterMenuCommand(deposits);
}
