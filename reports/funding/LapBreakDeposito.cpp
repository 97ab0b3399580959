/*
 * Declares the report of deposits broken before maturity and keeps a global pointer to its latest
 * window. The set-up shared with a sister report comes from the funding helpers, and this code
 * adds its own choices, texts and query. The query first reduces the transaction rows to one line
 * per deposit, then joins the customer, group and office names and drops the deposits that do not
 * qualify. The cb_rekap choice reaches it as the {order} fragment, the account kind as a bound
 * value.
 */
#include "reports/funding/LapBreakDeposito.h"

#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/pickers/GridSettings.h"

#include "reports/funding/FundingReportParts.h"

using namespace zreport;

const ReportDeclaration& Tfr_LapBreakDeposito::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapBreakDeposito");
        c.caption = QStringLiteral("Laporan Break Deposito");
        // Fills both the config and the declaration, so this report's own settings come after it;
        // set earlier, they could be overwritten by the shared ones.
        funding::SetDepositPeriodListing(d);
        c.designerName = "bt_Desain";
        c.consolidateEveryOffice = true;
        // Appended, not assigned, so inputs already in the declaration stay. The query compares
        // the kind's position as text: '0' lets every deposit through, '1' asks for abp = 1 and
        // '2' for abp = 0. A deposit whose abp is NULL therefore shows under '0' only.
        d.inputs << funding::AccountKindInput()
                 << ChoiceInput("cb_rekap", "Rekap berdasarkan",
                                {QStringLiteral("No Rekening"), QStringLiteral("Nama Nasabah"), QStringLiteral("Tanggal Break")});
        d.title = QStringLiteral("{office}{consolidatedWords}{words:cb_jenis_laporan}{ranges}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi Kas");
        // For March, take a deposit of 10,000,000 maturing on 30 June, with 4,000,000 withdrawn on
        // 20 February and 6,000,000 on 20 March. The balance is 0 and the break date 20 March, so
        // it is listed, with bunga_break and pajak_break summed over both withdrawals, the
        // February one included. Were the last withdrawal on 30 June itself, the strict comparison
        // with tgl_jt would leave it out of June's report.
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        // tgl_trans is the break date the grouped subquery returns, so the third choice sorts by
        // it; renaming that column in the query means changing it here too.
        d.fragments = funding::AccountNameOrThird("tgl_trans");
        // Per deposit over its rows up to the end date that stand: the
        // principal left, the latest withdrawal of principal (the break
        // date) and the interest and tax settled at every withdrawal of
        // principal. A break cancelled and redone counts once: the
        // cancelled break and its mirror are no withdrawal.
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral(
                        "SELECT dp.no_rekening, dp.no_alternatif, dp.nasabah_id, dp.kode_group1, dp.kode_group2, dp.kode_group3, "
                        "dp.kode_integrasi, LEFT(CONCAT(IFNULL(ns.alamat, ''), ' KEC.', IFNULL(ns.kecamatan, ''), ' ', "
                        "IFNULL(kd.deskripsi_kode_dati, '')), 186) AS alamat, LEFT(CONCAT(IFNULL(ns.nama_nasabah, ''), "
                        "IF(dp.type_join IS NULL, '', CONCAT(' JOIN ', dp.type_join, ' ', IFNULL(ns2.nama_nasabah, '')))), 100) AS nama_nasabah, "
                        "ns.jenis_kelamin, dp.tgl_registrasi AS tgl_register, dp.tgl_mulai, dp.jkw, dp.tgl_jt, "
                        "dp.suku_bunga AS suku_bunga_per_tahun, dp.jml_deposito, s.saldo_akhir, g1.deskripsi_group1 AS nm_group1, "
                        "g2.deskripsi_group2 AS nm_group2, g3.deskripsi_group3 AS nm_group3, dp.kode_kantor, kk.nama_kantor, "
                        "s.tgl_trans, s.bunga_break, s.pajak_break "
                        "FROM {DbName}.deposito dp "
                        "JOIN (SELECT t.no_rekening, "
                        "SUM(IF(t.my_kode_trans = 100, IFNULL(t.pokok_trans, 0), 0)) - SUM(IF(t.my_kode_trans = 200, IFNULL(t.pokok_trans, 0), 0)) "
                        "AS saldo_akhir, MAX(IF(t.my_kode_trans = 200 AND t.pokok_trans > 0, t.tgl_trans, NULL)) AS tgl_trans, "
                        "SUM(IF(t.my_kode_trans = 200 AND t.pokok_trans > 0, IFNULL(t.bunga_break, 0), 0)) AS bunga_break, "
                        "SUM(IF(t.my_kode_trans = 200 AND t.pokok_trans > 0, IFNULL(t.pajak_break, 0), 0)) AS pajak_break "
                        "FROM {DbName}.deptrans_berlaku t WHERE t.tgl_trans <= :tgl2 GROUP BY t.no_rekening "
                        "HAVING tgl_trans BETWEEN :tgl1 AND :tgl2) s ON s.no_rekening = dp.no_rekening "
                        "LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
                        "LEFT JOIN {DbName}.nasabah ns2 ON ns2.nasabah_id = dp.nasabah_id_join "
                        "LEFT JOIN {DbName}.css_kode_dati kd ON kd.kode_dati = ns.kota_kab "
                        "LEFT JOIN {DbName}.dep_kode_group1 g1 ON g1.kode_group1 = dp.kode_group1 "
                        "LEFT JOIN {DbName}.dep_kode_group2 g2 ON g2.kode_group2 = dp.kode_group2 "
                        "LEFT JOIN {DbName}.dep_kode_group3 g3 ON g3.kode_group3 = dp.kode_group3 "
                        "LEFT JOIN {DbName}.app_kode_kantor kk ON kk.kode_kantor = dp.kode_kantor "
                        "WHERE dp.verifikasi = '1' AND dp.tgl_registrasi <= :tgl2 AND s.tgl_trans < dp.tgl_jt AND s.saldo_akhir = 0"
                        "{office}{ranges} AND (:cb_jenis_laporan = '0' OR dp.abp = IF(:cb_jenis_laporan = '1', 1, 0)) "
                        "ORDER BY {order}")}};
        d.templateFile = QStringLiteral("RptLapBreakDeposito_RvLapBreakDeposito.zrpt");
        d.dataset = QStringLiteral("RvLapBreakDeposito");
        d.layoutTemplateFile = QStringLiteral("LapBreakDeposito.zrpt");
        d.layoutDataset = QStringLiteral("frxDBDLapBreakDeposito");
        d.layoutMemos = {{QStringLiteral("cPeriode"), QStringLiteral("{tgl1} s/d {tgl2}")},
                         {QStringLiteral("cKota2"), QStringLiteral("{city}, {today}")}};
        return d;
    }();
    return d;
}

Tfr_LapBreakDeposito::Tfr_LapBreakDeposito(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // Has to wait for the body: the base constructor comes first, and the inherited controls are
    // ready only after it.
    flg_konsolidasi->setText(QStringLiteral("Konsolidasi Cabang/Kas"));
    funding::NameDepositGroupRanges(*this);
    resize(720, 560);
    fr_LapBreakDeposito = this;
}

Tfr_LapBreakDeposito::~Tfr_LapBreakDeposito()
{
    // With two windows open the pointer holds the later one. Closing the earlier must leave it
    // alone, hence the comparison; closing the later sets it to null even while the earlier is
    // still open.
    if (fr_LapBreakDeposito == this)
        fr_LapBreakDeposito = nullptr;
}
