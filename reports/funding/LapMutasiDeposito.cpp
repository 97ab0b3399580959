/*
 * Declares the list of deposit transactions in a period, with the principal balance before and
 * after it. Two steps run over the same deposits: the first returns the two balances as a single
 * row, the second one line per transaction. Both sort transactions into families by the hundreds
 * of my_kode_trans, so a change to that rule belongs in both. The window class passes the
 * declaration to its base and keeps a global pointer to the latest window.
 */
#include "reports/funding/LapMutasiDeposito.h"

#include "core/ParamTable.h"
#include "core/pickers/GridSettings.h"
#include "core/Statements.h"

#include "reports/funding/FundingReportParts.h"

using namespace zreport;

const ReportDeclaration& Tfr_LapMutasiDeposito::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapMutasiDeposito");
        c.caption = QStringLiteral("Laporan Mutasi Transaksi Deposito");
        c.office = OfficeShape::C;
        c.narrowOffices = false;
        c.ranges = {{RangeKind::DepProduk}, {RangeKind::DepWilayah}, {RangeKind::DepMarketing}};
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview;
        d.multiWindowTicked = true;
        d.tgl1MonthStart = true;
        d.title = QStringLiteral("{office}{consolidatedWords}{ranges}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi");
        d.period = QStringLiteral("Periode : {tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("dp.kode_kantor");
        // Both steps call the deposits dp, as the office column and this prefix do; the filters
        // would not resolve in a step that used another alias.
        d.rangeAlias = QStringLiteral("dp.");
        // The principal (family 1 less family 2) before the period and at
        // its end, of the deposits the filters choose.
        ReportStep balances;
        // For March, a placement of 10,000,000 with code 100 on 5 February and a withdrawal of
        // 4,000,000 with code 200 on 10 March give cSaldoAwal 10,000,000 and cSaldoAkhir
        // 6,000,000. FLOOR(code / 100) puts 100 to 199 in family 1 and 200 to 299 in family 2;
        // other codes add nothing.
        balances.name = QStringLiteral("saldo");
        balances.parameters = true;
        // Only principal is summed here, while the lines of the main step add interest. A
        // withdrawal of 4,000,000 with 50,000 interest shows as a debit of 4,050,000 but lowers
        // the closing balance by 4,000,000, so opening balance plus the lines' total need not
        // equal the closing one. The upper date limit stands in WHERE, the lower one inside the
        // first SUM, so one pass yields both figures. The outer IFNULL turns the NULL of a SUM
        // over no rows into 0.
        balances.sql = QStringLiteral(
            "SELECT IFNULL(SUM(IF(dt.tgl_trans < :tgl1, IF(FLOOR(dt.my_kode_trans / 100) = 1, IFNULL(dt.pokok_trans, 0), 0) "
            "- IF(FLOOR(dt.my_kode_trans / 100) = 2, IFNULL(dt.pokok_trans, 0), 0), 0)), 0) AS cSaldoAwal, "
            "IFNULL(SUM(IF(FLOOR(dt.my_kode_trans / 100) = 1, IFNULL(dt.pokok_trans, 0), 0) "
            "- IF(FLOOR(dt.my_kode_trans / 100) = 2, IFNULL(dt.pokok_trans, 0), 0)), 0) AS cSaldoAkhir "
            "FROM {DbName}.deposito dp JOIN {DbName}.deptrans dt ON dt.no_rekening = dp.no_rekening "
            "WHERE dt.tgl_trans <= :tgl2{office}{ranges}");
        // One line per row of the period; principal and interest together,
        // credit for family 1, debit for family 2, other families and
        // empty rows left out. By date, account and row.
        d.steps = {balances,
                   {QStringLiteral("main"),
                    QStringLiteral(
                        "SELECT dp.nasabah_id, LEFT(CONCAT(IFNULL(ns.nama_nasabah, ''), IF(dp.type_join IS NULL, '', "
                        "CONCAT(' JOIN ', dp.type_join, ' ', IFNULL(ns2.nama_nasabah, '')))), 210) AS nama_nasabah, dp.no_rekening, "
                        "dp.kode_produk, LEFT(IFNULL(pr.deskripsi_produk, ''), 40) AS deskripsi_produk, dt.tob, dt.tgl_trans, "
                        "dt.kode_trans, dt.kuitansi, "
                        "IF(FLOOR(dt.my_kode_trans / 100) = 1, IFNULL(dt.pokok_trans, 0) + IFNULL(dt.bunga_trans, 0), 0.00) AS kredit, "
                        "IF(FLOOR(dt.my_kode_trans / 100) = 2, IFNULL(dt.pokok_trans, 0) + IFNULL(dt.bunga_trans, 0), 0.00) AS debet, "
                        "IF(FLOOR(dt.my_kode_trans / 100) = 1, IFNULL(dt.pokok_trans, 0) + IFNULL(dt.bunga_trans, 0), 0.00) "
                        "- IF(FLOOR(dt.my_kode_trans / 100) = 2, IFNULL(dt.pokok_trans, 0) + IFNULL(dt.bunga_trans, 0), 0.00) AS total "
                        "FROM {DbName}.deposito dp JOIN {DbName}.deptrans dt ON dt.no_rekening = dp.no_rekening "
                        "LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
                        "LEFT JOIN {DbName}.nasabah ns2 ON ns2.nasabah_id = dp.nasabah_id_join "
                        "LEFT JOIN {DbName}.dep_produk pr ON pr.kode_produk = dp.kode_produk "
                        "WHERE dt.tgl_trans BETWEEN :tgl1 AND :tgl2{office}{ranges} "
                        "HAVING debet <> 0 OR kredit <> 0 ORDER BY dt.tgl_trans, dp.no_rekening, dt.deptrans_id")}};
        d.templateFile = QStringLiteral("RptLapMutasiDeposito_RvLapMutasiDeposito.zrpt");
        d.dataset = QStringLiteral("RvLapMutasiDeposito");
        return d;
    }();
    return d;
}

Tfr_LapMutasiDeposito::Tfr_LapMutasiDeposito(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    flg_konsolidasi->setToolTip(QStringLiteral("Jika Pusat Konsolidasi dengan Cabang, Jika Cabang Konsolidasi dengan Kas"));
    funding::NameDepositGroupRanges(*this);
    resize(720, 520);
    fr_LapMutasiDeposito = this;
}

Tfr_LapMutasiDeposito::~Tfr_LapMutasiDeposito()
{
    // Clears the pointer only when it still names this window, so that closing an older one does
    // not drop a newer one.
    if (fr_LapMutasiDeposito == this)
        fr_LapMutasiDeposito = nullptr;
}
