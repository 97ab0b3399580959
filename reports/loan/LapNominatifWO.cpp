/*
 * Lists written-off loans with the amount written off, the amount recovered and the balance still
 * open at the end date. A first step collects the collateral texts into a session temporary table,
 * and the listing statement then joins it, so both must run in that order on one connection. The
 * screen runs them through its declaration; CollateralSql and RowsSql give the same two statements
 * as finished text, with the values already bound, for use without the screen.
 */
#include "reports/loan/LapNominatifWO.h"

#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "reports/loan/CollateralTexts.h"

namespace {

// The listing: one statement. Collected: the recoveries (9xx) without the
// claim cancellations (930). Each loan's figures are summed first over its
// own transactions with the few loan columns the listing needs, so the
// grouping carries narrow rows; the customer, the names, the addresses and
// the collateral texts are joined once per listed loan afterwards.
const QString kRows = QStringLiteral(
    "SELECT w.tgl_trans, w.kode_produk, w.no_rekening, nasabah.nasabah_id, nasabah.nama_nasabah, nasabah.alamat, "
    "nasabah.kecamatan, IFNULL(dd.deskripsi_kode_dati, '') AS kota, nasabah.kota_kab, w.kode_group2, "
    "w.jml_debius, w.jml_ditagih, w.saldo_wo, w.tertagih_bln_ini, "
    "kre_kode_group2.deskripsi_group2, kre_produk.deskripsi_produk, "
    "LEFT(IFNULL(cj.deskripsi, ''), 250) AS jaminan, LEFT(IFNULL(cj.alamat, ''), 250) AS alamat_jaminan, "
    "IFNULL(TRIM(CONCAT(na.surat_alamat, ' ', na.surat_desa, ' ', na.surat_kecamatan)), '') AS alamat_surat, "
    "ak.nama_area_kerja "
    "FROM (SELECT kredit.no_rekening, kredit.nasabah_id, kredit.kode_produk, kredit.kode_group2, kredit.kode_kantor, "
    "MAX(IF(kretrans.my_kode_trans = '800', kretrans.tgl_trans, NULL)) AS tgl_trans, "
    "SUM(IF(kretrans.my_kode_trans = '800', kretrans.pokok, 0)) AS jml_debius, "
    "SUM(IF(kretrans.my_kode_trans = '900' AND kretrans.kode_trans <> '930', kretrans.pokok, 0)) AS jml_ditagih, "
    "SUM(IF(FLOOR(kretrans.my_kode_trans/100) = 8, kretrans.pokok, 0)) - SUM(IF(FLOOR(kretrans.my_kode_trans/100) = 9, "
    "kretrans.pokok, 0)) AS saldo_wo, "
    "SUM(IF(kretrans.my_kode_trans = '900' AND kretrans.kode_trans <> '930' AND kretrans.tgl_trans BETWEEN :tgl1 AND :tgl2, "
    "kretrans.pokok, 0)) AS tertagih_bln_ini "
    "FROM {DbName}.kredit kredit JOIN {DbName}.kretrans_berlaku kretrans ON kretrans.no_rekening = kredit.no_rekening "
    "WHERE kretrans.tgl_trans <= :tgl2 AND (kredit.debius = 1) AND kretrans.my_kode_trans IN ('800', '900'){office}{ranges} "
    "GROUP BY kredit.no_rekening HAVING (saldo_wo >= :saldo1 AND saldo_wo <= :saldo2)) w "
    // A loan is listed with its customer only.
    "JOIN {DbName}.vzent_nasabah nasabah ON nasabah.nasabah_id = w.nasabah_id "
    "LEFT JOIN {DbName}.kre_produk kre_produk ON kre_produk.kode_produk = w.kode_produk "
    "LEFT JOIN {DbName}.kre_kode_group2 kre_kode_group2 ON kre_kode_group2.kode_group2 = w.kode_group2 "
    "LEFT JOIN {DbName}.app_kode_kantor ak ON ak.kode_kantor = w.kode_kantor "
    "LEFT JOIN {DbName}.css_kode_dati dd ON dd.kode_dati = nasabah.kota_kab "
    "LEFT JOIN {DbName}.nasabah_alamat na ON na.nasabah_id = nasabah.nasabah_id "
    // The collateral texts of the written-off loans, grouped once (below).
    "LEFT JOIN {DbTemp}.tmp_wo_jaminan cj ON cj.no_rekening = w.no_rekening "
    "ORDER BY w.no_rekening");

// The collateral texts of the written-off loans in a table of their own,
// which keeps the long texts out of the listing's grouping (joining them
// grouped directly doubled its time); two functions per row read a grouped
// view on every call.
QString collateralStep()
{
    // The primary key requires one row per loan, so a loan appearing twice in the grouped texts
    // would make the step fail rather than double its line in the listing. The condition on debius
    // matches the listing's own. A loan without collateral has no row here and is listed with
    // empty texts.
    return QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {DbTemp}.tmp_wo_jaminan (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS ") +
           zreport::loan::collateralTextsSql(QStringLiteral("{DbName}"), QStringLiteral(" AND k2.debius = 1"));
}

// The session's schemas for a statement bound outside the screen.
std::optional<QString> schemaToken(const QString& token)
{
    // Only the two schema names are answered; any other token gets nullopt, meaning that it has no
    // value here.
    if (token == u"DbName") return DbName;
    if (token == u"DbTemp") return DbTemp;
    return std::nullopt;
}

}  // namespace

Tfr_LapNominatifWO::Tfr_LapNominatifWO(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent) {}

const ReportDeclaration& Tfr_LapNominatifWO::Declaration()
{
    // Created once and shared. The schema names stay as tokens in the stored statements, so they
    // are not fixed by the first call.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapNominatifWO");
        c.caption = QStringLiteral("Laporan Nominatif Write Off");
        c.office = zreport::OfficeShape::A;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.areaRule = true;
        c.allName = QStringLiteral("Semua");
        c.ranges = {{zreport::RangeKind::Produk, true}, {zreport::RangeKind::Wilayah}, {zreport::RangeKind::Marketing}};
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintName = "bt_Cetak2";
        c.designerName = "bt_desain";
        c.designerCaption = QStringLiteral("Desain");
        c.designerGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.exportPrefix = QStringLiteral("Laporan Nominatif Write Off");
        // The start date limits only tertagih_bln_ini; the other sums take every transaction up to
        // the end date. With a period of 1 to 31 March, a recovery on 10 February counts in
        // jml_ditagih but not in tertagih_bln_ini.
        d.tgl1MonthStart = true;
        // The range is tested on saldo_wo after grouping, with both bounds included. That balance
        // subtracts all 9xx amounts, also those with code 930, which jml_ditagih leaves out: 1000
        // written off, 300 recovered and 50 under 930 give a jml_ditagih of 300 and a balance of
        // 650.
        d.balanceRangeTitle = QStringLiteral("Filter Saldo WO");
        d.title = QStringLiteral("Cabang : {office}, Area Kerja : {area}{ranges}");
        d.period = QStringLiteral("Per : {tgl2}");
        d.layoutPeriod = QStringLiteral("Periode {tgl1} s/d {tgl2}");
        // The office and range conditions are placed inside the grouped subquery, where the loan
        // table is called kredit; the outer alias w is not visible there.
        d.officeColumn = QStringLiteral("kredit.kode_kantor");
        d.rangeAlias = QStringLiteral("kredit.");
        // The listing joins the table made by the first step, so it cannot come before it.
        d.steps = {{QString(), collateralStep()}, {QStringLiteral("main"), kRows}};
        d.templateFile = QStringLiteral("RptLapNominatifWO.zrpt");
        d.dataset = QStringLiteral("RvLapNominatifWO");
        d.layoutTemplateFile = QStringLiteral("LapNominatifWO.zrpt");
        d.layoutDataset = QStringLiteral("LapNominatifWO");
        d.layoutMemos = {{QStringLiteral("MemoCNamaPT"), QStringLiteral("{company}")}};
        return d;
    }();
    return d;
}

// This must name the same table that collateralStep creates and the listing joins.
QString Tfr_LapNominatifWO::CollateralTable() { return DbTemp + QStringLiteral(".tmp_wo_jaminan"); }

QString Tfr_LapNominatifWO::CollateralSql()
{
    // The statement is bound with schema names alone, so the value lookup answers nullopt to
    // everything. If binding fails the result is an empty string, which callers can test for.
    return zreport::bindStatement(collateralStep(), [](const QString&) { return std::optional<QString>(); }, schemaToken)
        .value_or(QString());
}

// The collateral statement has to be run first on the same connection, because the text returned
// here joins its temporary table. The filters are inserted straight after a finished condition, so
// a non-empty text must begin with " AND " and name its columns through kredit.
QString Tfr_LapNominatifWO::RowsSql(const QDate& d1, const QDate& d2, const QString& filters, const Amount& from, const Amount& to)
{
    const auto day = [](const QDate& d) { return QuotedStr(d.toString(QStringLiteral("yyyy-MM-dd"))); };
    return zreport::bindStatement(
               kRows,
               [&](const QString& name) -> std::optional<QString> {
                   if (name == u"tgl1") return day(d1);
                   if (name == u"tgl2") return day(d2);
                   // The bounds are written into the text with two decimals and compared
                   // inclusively.
                   if (name == u"saldo1") return from.toSql(2);
                   if (name == u"saldo2") return to.toSql(2);
                   return std::nullopt;
               },
               [&](const QString& token) -> std::optional<QString> {
                   if (token == u"DbName" || token == u"DbTemp") return schemaToken(token);
                   if (token == u"office") return filters;
                   // The caller's filters already stand in the office position, so the ranges
                   // token becomes empty text; nullopt would instead mean that the token is
                   // unknown.
                   if (token == u"ranges") return QString();
                   return std::nullopt;
               })
        .value_or(QString());
}
