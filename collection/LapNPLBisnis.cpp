/*
 * Declares two variants of one non-performing loan report, general and SHM, and adds to the shared
 * report form what they need at run time. A single builder makes both declarations: its steps fill
 * a work table, from which detail, recap and totals are all read. gatherRun() lets the base
 * collect the data, keeps copies of the detail and recap rows and then adds the interbank total.
 * previewShown() puts a CSV button on the layout print's preview that writes those kept detail
 * rows, so it depends on gatherRun() having run first.
 */
#include "collection/LapNPLBisnis.h"

#include "collection/CollectionReport.h"
#include "core/Messages.h"
#include "platform/sheet/SheetExport.h"

#include "reports/loan/LapNPL.h"
#include "reports/loan/NplStaging.h"

#include <QHBoxLayout>
#include <QToolButton>

using namespace zreport;
using namespace zreport::npl;

namespace {

// The variants differ in form name, caption, title, one range setting, the excluded product and
// two city columns. All else is common, so a change here reaches both screens.
ReportDeclaration nplBisnisDeclaration(bool shm)
{
    ReportDeclaration d;
    ReportConfig& c = d.config;
    c.formName = shm ? QStringLiteral("fr_LapNPLBisnisSHM") : QStringLiteral("fr_LapNPLBisnis");
    c.caption = shm ? QStringLiteral("Laporan NPL Bisnis SHM") : QStringLiteral("Laporan NPL Bisnis");
    c.office = OfficeShape::A;
    zcollection::SetCollectionOfficeScope(c);
    zcollection::SetCollectionRanges(c, !shm, true);
    c.dates = DateMode::Period;
    c.tgl1Companion = true;
    c.tgl1Enabled = false;
    c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
    c.layoutPrintCaption = QStringLiteral("Cetak");
    // Copies the caption, so it has to follow the line that sets it.
    c.exportPrefix = c.caption;
    c.cashCloseLock = true;
    // Esc during the build asks "Batalkan Proses ?"; No goes on.
    c.escAsks = true;
    d.tgl2MonthEnd = true;
    d.starOfficesOpenedByTgl2 = true;

    ReportInput kolektibilitas = ChoiceInput("cb_kolektibilitas", "Kolektibilitas",
                                        {QStringLiteral("Kolektibilitas Internal"), QStringLiteral("Kolektibilitas BI")});
    kolektibilitas.defaultValue = QStringLiteral("Kolektibilitas BI");
    // The position of an entry is its meaning: nplBisnisTemplate() compares cb_report with 1 and 2
    // and cb_fid with 3, and gatherRun() takes cb_fid 0 as all loans. New entries therefore belong
    // at the end. The second list holds the words for the title, with their own leading comma
    // because they follow other text there.
    d.inputs = {kolektibilitas,
                ChoiceInput("cb_fid", "Filter FID",
                       {QStringLiteral("All"), QStringLiteral("FID"), QStringLiteral("Non FID"), QStringLiteral("FID-2014")},
                       {QString(), QStringLiteral(", FID"), QStringLiteral(", Non FID"), QStringLiteral(", FID-2014")}),
                ChoiceInput("cb_rekomendasi_ca", "Rekomendasi CA",
                       {QStringLiteral("Semua"), QStringLiteral("Direkomendasikan"), QStringLiteral("Tidak Direkomendasikan")},
                       {QString(), QStringLiteral(", Direkomendasikan CA"), QStringLiteral(", Tidak Direkomendasikan CA")}),
                ChoiceInput("cb_report", "Template Report",
                       {QStringLiteral("NPL Umum"), QStringLiteral("NPL Per Acc. Officer Internal"),
                        QStringLiteral("NPL Per Acc. Officer External")})};
    d.title = shm ? QStringLiteral("{officeScope}, Kode Produk SHM{ranges}{words:cb_rekomendasi_ca}{words:cb_fid}")
                  : QStringLiteral("{officeScope}{ranges}{words:cb_rekomendasi_ca}{words:cb_fid}");
    d.period = QStringLiteral(" s/d {tgl2}");
    d.officeColumn = QStringLiteral("kr.kode_kantor");
    d.rangeAlias = QStringLiteral("kr.");

    LoanRowOptions options;
    options.behindDevChoice = false;
    options.emptyFidDateEarliest = true;
    if (shm) {
        // The group-lending product, kept in the parameter table.
        d.settings = {{QStringLiteral("kode_produk_tolu"), QStringLiteral("KRE_KODE_PRODUK_TOLU"), QStringLiteral("50")}};
        // SHM covers every product except this one. A loan whose product code is NULL is left out
        // too, since NULL NOT IN (...) is not true.
        options.where = QStringLiteral(" AND kr.kode_produk NOT IN (:kode_produk_tolu)");
    }
    const QString table = zreport::npl::workTable();
    // The order is fixed: create the tables, fill them with the loans, then drop the helpers. The
    // work table has to survive that drop, as the steps after this loop read it.
    for (const auto& [name, sql] : createSteps() + loanRowSteps(options) + dropHelperSteps())
        d.steps.push_back({name, sql, Output::None, false,
                           // A line that cannot be made stops the print naming the loan:
                           // the report is never printed without one of its loans.
                           name == u"check" ? QStringLiteral("Proses gagal : No. Rekening {no_rekening} : {alasan}") : QString()});
    d.steps.push_back({QStringLiteral("main"), detailSql(table, zcollection::nplBisnisColumns(shm))});
    // The recap under each print's own data set name.
    d.steps.push_back({QStringLiteral("RvLapNPLRekap"), summarySql(table), Output::SharedPreview});
    // Same query as the line above under another name, because the preview and the layout print
    // each open the recap by their own data set name. gatherRun() looks for both names, so a
    // renamed one has to change there too.
    d.steps.push_back({QStringLiteral("frxDBLapNPLRekap"), summarySql(table), Output::LayoutPrint});
    d.steps.push_back({QStringLiteral("totals"), totalsSql(table), Output::None, true});
    d.templateFile = zcollection::nplBisnisTemplate(0, 0, false);
    d.layoutTemplateFile = zcollection::nplBisnisTemplate(0, 0, true);
    // Chooses the template from the inputs of the run; the two fixed names above are those for
    // choices 0 and 0. An input that is missing converts to 0 and so gives the general report.
    d.templateFor = [](const ReportRequest& r, const QHash<QString, QVariant>&, bool layout) {
        return zcollection::nplBisnisTemplate(r.inputs.value(QStringLiteral("cb_report")).toInt(),
                                              r.inputs.value(QStringLiteral("cb_fid")).toInt(), layout);
    };
    d.dataset = QStringLiteral("RvLapNPLDetail");
    d.layoutDataset = QStringLiteral("frxDBLapNPLDetail");
    d.appended = {{QStringLiteral("RptLapNPLTRZLV_RvLapNPLRekap.zrpt"), QStringLiteral("RvLapNPLRekap")}};
    d.layoutAppended = {{QStringLiteral("LapNPLBisnisRekap.zrpt"), QStringLiteral("frxDBLapNPLRekap")}};
    DeclareNplPrintTexts(d);
    // Fields of the layouts this screen never fills.
    for (const char* zero : {"cBakiDebet", "cBakiDebetKL", "cBakiDebetD", "cBakiDebetM", "cBakiDebetDPK", "cJmlKreditABA", "cJmlKAP",
                             "cKAP_DPK", "cKAP_KL", "cKAP_D"})
        d.parameters.push_back({QString::fromLatin1(zero), QStringLiteral("0")});
    return d;
}

}  // namespace

namespace zcollection {

// Returns the detail's select list as one comma-separated text. The work table's tunggakan_hari is
// renamed to ft_hari here, so the rows, and the CSV made from them, carry the new name.
QString nplBisnisColumns(bool shm)
{
    QStringList names = {QStringLiteral("no_rekening"), QStringLiteral("nasabah_id"), QStringLiteral("kode_kantor")};
    for (int n = 1; n <= 7; ++n)
        names << QStringLiteral("kode_group%1").arg(n);
    names << QStringLiteral("rekomendasi_ca") << QStringLiteral("jml_rekomendasi") << QStringLiteral("keterangan_ca")
          << QStringLiteral("kode_asuransi") << QStringLiteral("kode_integrasi") << QStringLiteral("alamat")
          << QStringLiteral("kecamatan");
    if (!shm)
        names << QStringLiteral("kota_kab") << QStringLiteral("kota");
    names << QStringLiteral("nama_nasabah") << QStringLiteral("tgl_realisasi") << QStringLiteral("jml_angsuran")
          << QStringLiteral("tgl_jatuh_tempo") << QStringLiteral("type_kredit") << QStringLiteral("suku_bunga_per_tahun")
          << QStringLiteral("jml_pinjaman");
    for (int n = 1; n <= 5; ++n)
        names << QStringLiteral("agunan_id%1").arg(n);
    names << QStringLiteral("baki_debet") << QStringLiteral("jumlah_pokok") << QStringLiteral("jumlah_bunga")
          << QStringLiteral("jumlah_tunggakan") << QStringLiteral("tunggakan_hari AS ft_hari") << QStringLiteral("last_payment")
          << QStringLiteral("jaminan") << QStringLiteral("nilai_taksasi_agunan") << QStringLiteral("tgl_lunas")
          << QStringLiteral("janji_bayar") << QStringLiteral("ang_ke") << QStringLiteral("ft_pokok") << QStringLiteral("ft_bunga")
          << QStringLiteral("kolek_bi");
    for (int n = 1; n <= 7; ++n)
        names << QStringLiteral("nm_group%1").arg(n);
    names << QStringLiteral("ikatan_agunan") << QStringLiteral("deskripsi_ikatan_hukum");
    return names.join(QStringLiteral(", "));
}

// An officer report wins over the FID filter: report 2 with fid 3 gives AOEXT, and FID is used
// only with report 0. Report 1 as a layout print gives LapNPLBisnisAOINT.zrpt; report 0 with fid 3
// as a shared preview gives RptLapNPLTRZLV_RvLapNPLFID.zrpt.
QString nplBisnisTemplate(int report, int fid, bool layout)
{
    QString name = QStringLiteral("LapNPL");
    if (report == 1)
        name += QStringLiteral("AOINT");
    else if (report == 2)
        name += QStringLiteral("AOEXT");
    else if (fid == 3)
        name += QStringLiteral("FID");
    // The layout print's files carry "Bisnis"; the shared preview's are the
    // reports of one project, RptLapNPLTRZLV.
    return layout ? name.replace(QStringLiteral("LapNPL"), QStringLiteral("LapNPLBisnis")) + QStringLiteral(".zrpt")
                  : QStringLiteral("RptLapNPLTRZLV_Rv") + name + QStringLiteral(".zrpt");
}

}  // namespace zcollection

const ReportDeclaration& Tfr_LapNPLBisnis::Declaration()
{
    static const ReportDeclaration d = nplBisnisDeclaration(false);
    return d;
}

const ReportDeclaration& Tfr_LapNPLBisnisSHM::Declaration()
{
    static const ReportDeclaration d = nplBisnisDeclaration(true);
    return d;
}

// Only this constructor sets the general screen's global. The SHM screen goes straight to the
// two-argument one below, so opening it does not take over fr_LapNPLBisnis.
Tfr_LapNPLBisnis::Tfr_LapNPLBisnis(QWidget* parent) : Tfr_LapNPLBisnis(Declaration(), parent)
{
    fr_LapNPLBisnis = this;
}

Tfr_LapNPLBisnis::Tfr_LapNPLBisnis(const ReportDeclaration& declaration, QWidget* parent)
    : Tfr_DeclaredReport(declaration, parent)
{
    cb_kolektibilitas = findChild<QComboBox*>(QStringLiteral("cb_kolektibilitas"));
    cb_fid = findChild<QComboBox*>(QStringLiteral("cb_fid"));
    cb_rekomendasi_ca = findChild<QComboBox*>(QStringLiteral("cb_rekomendasi_ca"));
    cb_report = findChild<QComboBox*>(QStringLiteral("cb_report"));
    resize(720, 600);
}

// Also runs when an SHM screen is destroyed; the comparison then fails and an open general screen
// keeps its global.
Tfr_LapNPLBisnis::~Tfr_LapNPLBisnis()
{
    if (fr_LapNPLBisnis == this)
        fr_LapNPLBisnis = nullptr;
}

// Declaration() here is the SHM class's own, which hides the base's function of the same name.
Tfr_LapNPLBisnisSHM::Tfr_LapNPLBisnisSHM(QWidget* parent) : Tfr_LapNPLBisnis(Declaration(), parent)
{
    fr_LapNPLBisnisSHM = this;
}

Tfr_LapNPLBisnisSHM::~Tfr_LapNPLBisnisSHM()
{
    if (fr_LapNPLBisnisSHM == this)
        fr_LapNPLBisnisSHM = nullptr;
}

std::optional<ReportRun> Tfr_LapNPLBisnis::gatherRun(Output output)
{
    // Date and filter are read before the base collects the data, so the interbank total uses them
    // as they stood when the run began.
    const QDate end = tgl2->date();
    const bool allLoans = inputValue(QStringLiteral("cb_fid")) == u"0";
    // Without a run the function returns at once, and the rows kept from an earlier run stay as
    // they were.
    std::optional<ReportRun> run = Tfr_DeclaredReport::gatherRun(output);
    if (!run)
        return run;
    // Copied before AddNplInterbankTotal() gets the run, so detail_ holds the rows as the query
    // gave them.
    detail_ = run->rows;
    // Emptied first: a run that brings no recap data set must not show the recap of the one
    // before.
    recap_ = zsheet::DataTable();
    for (const auto& [name, rows] : run->moreDatasets)
        if (name == u"RvLapNPLRekap" || name == u"frxDBLapNPLRekap")
            recap_ = rows;
    placements_ = AddNplInterbankTotal(*run, end, allLoans);
    return run;
}

void Tfr_LapNPLBisnis::previewShown(Output output, Tfr_FormPreview& preview)
{
    // The search by object name keeps a preview that is shown again from getting a second button.
    if (output != Output::LayoutPrint || !preview.sPanel1 || preview.findChild<QToolButton*>(QStringLiteral("bt_export_csv")))
        return;
    auto* csv = new QToolButton(preview.sPanel1);
    csv->setObjectName(QStringLiteral("bt_export_csv"));
    csv->setText(QStringLiteral("CSV"));
    csv->setToolTip(QStringLiteral("Export CSV"));
    if (auto* row = qobject_cast<QHBoxLayout*>(preview.sPanel1->layout()))
        row->insertWidget(0, csv);
    // The preview may outlive this screen: the rows go with the button.
    const zsheet::DataTable rows = detail_;
    // The preview is the connection's context object, so the connection ends with it and the
    // captured reference cannot outlive it. A later run may refill detail_, but this button still
    // writes the rows of its own preview.
    connect(csv, &QToolButton::clicked, &preview, [rows, &preview] {
        const QString file = AskSaveFileName(&preview, QStringLiteral("Export CSV"), QString(), QStringLiteral("CSV Files (*.csv)"));
        if (file.isEmpty())
            return;
        QString error;
        // Only a failed write is reported; a successful one ends without a message.
        if (!zsheet::writeCsv(file, rows, u',', true, &error))
            ShowMsg(2, error);
    });
}
