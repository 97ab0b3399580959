/*
 * Prints a list of loans from one snapshot query, driven by a static declaration handed to the
 * base window; the class adds no print code of its own. The query's alias and the column names
 * used for its conditions have to agree, as both end up in one SQL text. Both layout names come
 * from two static functions, so the declared default and the callback that picks a file at run
 * time use the same names.
 */
#include "reports/loan/LapNominatifKreditAYDA.h"

#include "core/ReportParams.h"

#include <QFileInfo>

namespace aydareport {

// The snapshot's rows of the report date whose loan is a foreclosed asset
// (ayda 1); the collateral texts are the server's, cut to 250 characters.
const QString kRows = QStringLiteral(
    "SELECT a.kode_kantor, a.no_rekening, a.kode_produk, a.nasabah_id, a.nama_nasabah, a.alamat, a.kecamatan, a.kota, "
    "a.kota_kab, a.kode_group2, a.tgl_ayda, a.jumlah_ayda, a.saldo_ayda, a.nama_area_kerja, "
    "LEFT(IFNULL({DbName}.get_jaminan_rekening(a.no_rekening), ''), 250) AS jaminan, "
    "LEFT(IFNULL({DbName}.get_jaminan_rekening_alamat(a.no_rekening), ''), 250) AS alamat_jaminan "
    "FROM {DbName}.kre_nominatif_ayda a WHERE a.ayda = 1 AND a.tgl_laporan = :tgl2{office}{ranges} ORDER BY a.no_rekening");

}  // namespace aydareport

Tfr_LapNominatifAYDA::Tfr_LapNominatifAYDA(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent) {}

QString Tfr_LapNominatifAYDA::SiteLayout() { return QStringLiteral("LapNominatifAYDA.zrpt"); }
QString Tfr_LapNominatifAYDA::BuiltInLayout() { return QStringLiteral("LapNominatifAYDABawaan.zrpt"); }

const ReportDeclaration& Tfr_LapNominatifAYDA::Declaration()
{
    // The lambda runs once, at the first call, and later windows share the constant; the inner d
    // is a separate local returned into it.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapNominatifAYDA");
        c.caption = QStringLiteral("Laporan Nominatif AYDA");
        c.office = zreport::OfficeShape::A;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT");
        c.areaRule = true;
        c.allName = QStringLiteral("Semua");
        c.ranges = {{zreport::RangeKind::Produk, true}, {zreport::RangeKind::Wilayah}, {zreport::RangeKind::Marketing}};
        c.dates = DateMode::Period;
        // tgl1 only words the period line; the rows are those of tgl2.
        c.tgl1Enabled = false;
        c.outputs = Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerName = "bt_desain";
        c.designerCaption = QStringLiteral("Desain");
        c.designerGroups = QStringLiteral("IT;ACCOUNTING;PUSAT");
        c.exportPrefix = QStringLiteral("Laporan Nominatif AYDA");
        c.exportStampNow = true;
        d.tgl1MonthStart = true;
        d.title = QStringLiteral("Cabang : {office}, Area Kerja : {area}{ranges}");
        d.period = QStringLiteral("Periode {tgl1} s/d {tgl2}");
        // Carries the alias a because the condition is put into the query's WHERE clause right
        // after :tgl2. No AND stands there, so the filled-in text must be empty or bring its own.
        d.officeColumn = QStringLiteral("a.kode_kantor");
        d.rangeAlias = QStringLiteral("a.");
        d.steps = {{QStringLiteral("main"), aydareport::kRows}};
        d.templateFile = BuiltInLayout();
        d.layoutTemplateFile = BuiltInLayout();
        d.dataset = QStringLiteral("LapNominatifWO");
        d.layoutDataset = QStringLiteral("LapNominatifWO");
        d.layoutMemos = {{QStringLiteral("MemoCNamaPT"), QStringLiteral("{company}")}};
        // The bank's layout when it has one; the built-in one otherwise, as
        // the print and the designer both take it.
        d.templateFor = [](const ReportRequest&, const QHash<QString, QVariant>&, bool) {
            // Checked inside the callback and not when the declaration is built, so a bank layout
            // saved while the program runs is found at the next call.
            return QFileInfo::exists(ReportFile(SiteLayout())) ? SiteLayout() : BuiltInLayout();
        };
        return d;
    }();
    return d;
}
