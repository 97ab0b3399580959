/*
 * Declares a customer list filtered by period, office and risk class, and adds a direct workbook
 * export to what the frame offers. Printing and the direct export both start from the same
 * declaration; the export button gathers its rows through gatherRun and writes them itself, while
 * printKey says under which office and filters a print is counted. The risk class is an SQL
 * expression worked out in the query, not a stored column.
 */
#include "regulatory/LaporanDaftarNasabahAPUPPT.h"

#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/WuxosoftVAR.h"
#include "customer/rules/RiskRules.h"

#include <QDateTime>
#include <QHBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Laporan Daftar Nasabah APU-PPT");

// A customer's class as his risk profile sheet gives it.
QString riskClass()
{
    // Returns SQL text, not a class. The "c" is the alias that nasabah_cdd_edd has in the query
    // below, and the three labels must match the choices of cb_resiko letter for letter, since the
    // filter compares them as text.
    return custrules::ProfileClassSql(QStringLiteral("c"), {QStringLiteral("Rendah"), QStringLiteral("Menengah"), QStringLiteral("Tinggi")});
}

}  // namespace

const ReportDeclaration& Tfr_LaporanDaftarNasabahAPUPPT::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LaporanDaftarNasabahAPUPPT");
        c.caption = kCaption;
        // Branch and office lists, each with "* - Konsolidasi" first.
        c.office = zreport::OfficeShape::A;
        c.star = zreport::StarMeans::VisibleOffices;
        c.areaRule = true;
        c.dates = DateMode::Period;
        c.outputs = Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintName = "bt_cetak2";
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Nasabah APU-PPT");
        c.exportStampNow = true;
        c.exportExtension = QStringLiteral("xlsx");
        // Both exports read as the print: its headings, the office as its
        // code and name.
        c.layoutExportAsPrinted = true;
        c.printLimit = true;

        ReportInput risk;
        risk.kind = ReportInput::Kind::Choice;
        risk.name = QStringLiteral("cb_resiko");
        risk.caption = QStringLiteral("Resiko");
        risk.choices = {QStringLiteral("ALL"), QStringLiteral("Rendah"), QStringLiteral("Menengah"), QStringLiteral("Tinggi")};
        risk.defaultValue = QStringLiteral("ALL");
        d.inputs = {risk};

        d.title = QStringLiteral("{office}{starArea}");
        d.period = QStringLiteral("Periode {tgl1} s/d {tgl2}");
        d.exportTitle = QStringLiteral("Periode {tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("n.kode_kantor");
        // The one arg() call fills both places of %1, so the class shown and the class filtered on
        // can't drift apart. The brackets around the OR are needed, as AND binds tighter and "ALL"
        // would otherwise lift the period and office conditions. A profile without its customer
        // row drops out through the inner JOIN, whereas a missing occupation or office name comes
        // out as an empty text.
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral("SELECT n.nasabah_id, n.nama_nasabah, n.no_id AS no_identitas, n.alamat, "
                                   "IFNULL(g.deskripsi_group1, '') AS pekerjaan, c.tglcddedd, %1 AS resiko, n.kode_kantor, "
                                   "IFNULL(k.nama_kantor, '') AS nama_kantor "
                                   "FROM {DbName}.nasabah_cdd_edd c "
                                   "JOIN {DbName}.nasabah n ON n.nasabah_id = c.nasabah_id "
                                   "LEFT JOIN {DbName}.css_kode_group1 g ON g.kode_group1 = n.kode_group1 "
                                   "LEFT JOIN {DbName}.app_kode_kantor k ON k.kode_kantor = n.kode_kantor "
                                   "WHERE c.tglcddedd BETWEEN :tgl1 AND :tgl2{office} "
                                   "AND (:cb_resiko = 'ALL' OR %1 = :cb_resiko) "
                                   "ORDER BY n.kode_kantor, n.nasabah_id")
                        .arg(riskClass())}};
        d.templateFile = QStringLiteral("LapAPUPPTPerResiko.zrpt");
        d.dataset = QStringLiteral("frxDBLapAPUPPT");
        return d;
    }();
    return d;
}

Tfr_LaporanDaftarNasabahAPUPPT::Tfr_LaporanDaftarNasabahAPUPPT(QWidget* parent)
    : Tfr_DeclaredReport(Declaration(), parent)
{
    // Null if the declared input is not a combo box; its name must stay the one given in the
    // declaration.
    cb_resiko = qobject_cast<QComboBox*>(input(QStringLiteral("cb_resiko")));
    tgl1->setDate(QDate(2019, 5, 1));
    tgl2->setDate(SystemDate);
    // "Excel" beside "Cetak": the list straight into a workbook.
    btn_excel = ScreenButton(this, "btn_excel", QStringLiteral("Excel"));
    // The frame built the button rows, so the one holding bt_cetak2 is searched for. indexOf gives
    // -1 for a row without it; found at position 2, the new button goes in at 3.
    for (QHBoxLayout* row : findChildren<QHBoxLayout*>()) {
        const int at = row->indexOf(bt_cetak2);
        if (at >= 0) {
            row->insertWidget(at + 1, btn_excel);
            break;
        }
    }
    connect(btn_excel, &QPushButton::clicked, this, &Tfr_LaporanDaftarNasabahAPUPPT::btn_excelClick);
    fr_LaporanDaftarNasabahAPUPPT = this;
}

Tfr_LaporanDaftarNasabahAPUPPT::~Tfr_LaporanDaftarNasabahAPUPPT()
{
    if (fr_LaporanDaftarNasabahAPUPPT == this)
        fr_LaporanDaftarNasabahAPUPPT = nullptr;
}

PrintKey Tfr_LaporanDaftarNasabahAPUPPT::printKey() const
{
    // Counted per office chosen (the key) within the branch chosen.
    PrintKey k = Tfr_DeclaredReport::printKey();
    const zreport::OfficeChoice c = officeChoice();
    // In the choice, office holds the branch and area the office within it, as the filter lines
    // show. With branch 01 and office 0102 the key is 0102, counted under 01.
    k.keyNo = c.area;
    k.office = c.office;
    k.filterLines = {QStringLiteral("Kode Cabang=") + c.office, QStringLiteral("Kode Area Kerja=") + c.area,
                     QStringLiteral("Periode Laporan=") + LongDateId(k.start) + QStringLiteral(" s/d ") + LongDateId(k.end)};
    return k;
}

void Tfr_LaporanDaftarNasabahAPUPPT::btn_excelClick()
{
    if (!ShowMsg(3, QStringLiteral("Yakin ingin mengexport data dalam bentuk file excel ?")))
        return;
    // Not a print: no limit, no print-log row.
    btn_excel->setEnabled(false);
    const std::optional<ReportRun> run = gatherRun(Output::SimpleExport);
    btn_excel->setEnabled(true);
    if (!run)
        return;
    // Checked before a file name is asked for, so an empty list doesn't leave an empty workbook.
    if (run->rows.rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    bool xml = false;
    // The proposed name carries the time to the second: on 5 March 2024 at 14:07:09 the stamp is
    // 05032024140709, so repeated exports get different names.
    const QString file = AskSheetFileName(
        this,
        ProposedReportFileName(QStringLiteral("Laporan Nasabah APU-PPT")
                                   + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss")),
                               QStringLiteral("xlsx")),
        QStringLiteral("Microsoft Excel Workbook (*.xlsx)"), &xml);
    if (file.isEmpty())
        return;
    // The three heading lines are the company, the caption and the period, the last one being the
    // declaration's export title with its dates filled in.
    WriteSheetExport(file, {{kCaption, {CompanyName, kCaption, wording(Declaration().exportTitle)}, exportAsPrinted(*run, ExportOf::SharedPreview), true}},
                     false);
}
