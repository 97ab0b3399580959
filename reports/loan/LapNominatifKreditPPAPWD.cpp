/*
 * Turns the user's choices into a provision report in three stages: gatherRun asks for the filters
 * and words the period texts, provisionWork computes the figures into two temporary tables, and
 * the SQL fragments list and sum one of them. The report kind (0 plain, 1 weekly, 2 monthly)
 * decides which table is read and which layouts and data set names go with it. The compute step
 * and the fragments both get their filter from filterOf, so they work from the same choices. The
 * temporary tables belong to one database session, so the steps have to run in their declared
 * order on a single connection.
 */
#include "reports/loan/LapNominatifKreditPPAPWD.h"

#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "reports/loan/LapNominatifKredit.h"
#include "reports/loan/ProvisionStaging.h"

using namespace zreport;
using namespace zreport::provision;

namespace {

// The class filter's items: the first character of each is the class.
const QStringList kQualities = {QStringLiteral("* - Semua"),         QStringLiteral("1 - Lancar"),
                                QStringLiteral("2 - DPK"),           QStringLiteral("3 - Kurang Lancar"),
                                QStringLiteral("4 - Diragukan"),     QStringLiteral("5 - Macet"),
                                QStringLiteral("# - Non Lancar (3,4,5)")};

// The two tables of a print, session TEMPORARY tables of the work schema.
const QString kProvisionTable = QStringLiteral("tmp_ppapwd");
const QString kComparisonTable = QStringLiteral("tmp_ppapwd_banding");

// The filters as the print took them: the dialogs' answers and the
// screen's choices.
ProvisionFilter filterOf(const ReportRequest& r)
{
    // The dialogs' answers travel inside the request: gatherRun puts them there with
    // GiveListingFilters before the frame gathers, and they are taken back out here.
    const zreport::loan::ListingFilter dialogs = ListingFilterOf(r);
    ProvisionFilter f;
    // Only the end date matters to the filter; the start date is disabled on the screen and is not
    // read here.
    f.reportDate = r.tgl2;
    f.disbursed = dialogs.disbursed;
    f.maturity = dialogs.maturity;
    f.loanFrom = dialogs.loanFrom;
    f.loanTo = dialogs.loanTo;
    f.outstandingFrom = dialogs.outstandingFrom;
    f.outstandingTo = dialogs.outstandingTo;
    f.term = dialogs.term;
    f.rate = dialogs.rate;
    f.reportKind = r.inputs.value(QStringLiteral("cb_report")).toInt();
    // Index 0 is the first item of cb_kolektibilitas, "Kolektibilitas Internal"; reordering that
    // list would silently swap the two class sources.
    f.internalClass = r.inputs.value(QStringLiteral("cb_kolektibilitas")) == u"0";
    // The filter keeps one character, not the index: index 3 gives "3 - Kurang Lancar" and so '3',
    // while index 6 gives '#' for the group 3, 4 and 5. An absent input converts to 0 and an index
    // outside the list falls back to the first item, so both end as '*', all classes.
    f.quality = kQualities.value(r.inputs.value(QStringLiteral("cb_filter_kolektibilitas")).toInt(), kQualities.front()).at(0);
    f.movement = r.inputs.value(QStringLiteral("cb_status_npl")).toInt();
    f.order = r.inputs.value(QStringLiteral("cb_rekap")).toInt();
    f.noGrouping = r.inputs.value(QStringLiteral("flg_no_grouping")) == u"1";
    return f;
}

// The provision figures of the chosen loans, computed by the rules a key
// range of loans at a time (its size chosen by the book) into the two
// tables on the steps' connection.
Tfr_ReportFrame::StepWork provisionWork(const ReportRequest& r, const ReportBinder& bind)
{
    // Everything the computation needs is collected into this value now, while the request and the
    // binder are at hand; the returned function carries its own copy and reads neither of them
    // later.
    StagingRun run;
    // The names are built from DbTemp directly because they are not passed through the binder
    // here; they must match the {DbTemp} names that the create steps and the fragments use.
    run.provisionTable = DbTemp + u'.' + kProvisionTable;
    run.comparisonTable = DbTemp + u'.' + kComparisonTable;
    run.dbName = DbName;
    run.dbApolo = DbApolo;
    run.filter = filterOf(r);
    // The rules' context repeats the date and kind of the filter, so the filter has to be filled
    // first; taking them from there keeps the selection and the computation on the same date.
    run.context.reportDate = run.filter.reportDate;
    run.context.reportKind = run.filter.reportKind;
    run.context.ignoreCollateral = r.inputs.value(QStringLiteral("flg_minus_diperhitungkan")) == u"1";
    run.context.persenIkatanPinjam = GetParam(QStringLiteral("PERSEN_IKATAN_PINJAM"), QStringLiteral("60"));
    run.context.ikatanAgunanPinjam = GetParam(QStringLiteral("IKATAN_AGUNAN_PINJAM"), QStringLiteral("Z"));
    run.produkTolu = GetParam(QStringLiteral("KRE_KODE_PRODUK_TOLU"), QStringLiteral("50"));
    const std::optional<QString> scope = bind(QStringLiteral("{office}{ranges}"));
    // The office and range conditions come first and the dialogs' conditions are appended to them.
    // The bound text names its columns through the alias kr, as officeColumn and rangeAlias
    // declare, so the statement that uses where2 needs the loans under that alias.
    if (scope)
        run.where2 = *scope + selectionFilters(run.filter, ReportQuote);
    return [run, known = scope.has_value()](zdb::SqlConnection& c, WorkProgress& p, const std::function<bool()>& cancelled) {
        // A scope that could not be bound is reported only when the step runs, as a database
        // error, and before any staging. Without this check where2 would be empty and the office
        // and range limits would be lost.
        if (!known)
            throw zdb::DbError(QStringLiteral("Filter laporan tidak dapat disusun"));
        StageProvision(c, run, p, cancelled);
    };
}

// CREATE OR REPLACE lets a second print on the same connection start from an empty table instead
// of failing on the one left by the first. Both arguments are filled in one arg call, so a percent
// sign followed by a digit in the column list is not taken for a placeholder. The {DbTemp} token
// stays in the text for the binder.
QString createTable(const QString& table, const QString& columns)
{
    return QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {DbTemp}.%1 (%2) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 "
                          "COLLATE=utf8mb4_unicode_ci")
        .arg(table, columns);
}

}  // namespace

const ReportDeclaration& Tfr_LapNominatifKreditPPAPWD::Declaration()
{
    // Built once, on the first call, and shared by every later one. Nothing that depends on a
    // print may be stored here; such values enter through tokens or through the functions that
    // receive the request.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapNominatifKreditPPAPWD");
        c.caption = QStringLiteral("Laporan Nominatif PPAPWD Kredit");
        c.office = OfficeShape::A;
        // "*" covers the offices the user may see: his branch's, unless he
        // is entitled; a user with an area gets his area's, whatever his
        // group.
        c.star = zreport::StarMeans::VisibleOffices;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT");
        c.branchList = BranchListRule::BranchOffices;
        c.areaRule = true;
        c.areaRuleForEntitled = true;
        c.ranges = {{RangeKind::Produk, true, false}, {RangeKind::Wilayah}, {RangeKind::Marketing}, {RangeKind::Kolektor}};
        c.dates = DateMode::Period;
        c.tgl1Enabled = false;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Nominatif PPAPWD Kredit");
        c.exportStampNow = true;
        c.readOnReplica = true;

        ReportInput quality = ListingChoice("cb_filter_kolektibilitas", "Filter Kolektibilitas", kQualities);
        // The names given here are the keys that filterOf, provisionWork and the constructor look
        // up, and the choices are read back as item numbers. Renaming an input or moving an item
        // therefore means changing those places too.
        d.inputs = {
            ListingCheck("flg_no_grouping", QStringLiteral("Tanpa Grouping Kode Kantor")),
            ListingCheck("flg_minus_diperhitungkan", QStringLiteral("PPAP Tanpa Dikurangi Agunan Diperhitungkan")),
            ListingChoice("cb_status_npl", "Filter Status NPL",
                   {QStringLiteral("Semua"), QStringLiteral("NPL Tetap"), QStringLiteral("NPL Baru"), QStringLiteral("NPL Keluar"),
                    QStringLiteral("NPL Naik"), QStringLiteral("NPL Turun"), QStringLiteral("NPL Yang Berubah")}),
            ListingChoice("cb_kolektibilitas", "Kolektibilitas",
                   {QStringLiteral("Kolektibilitas Internal"), QStringLiteral("Kolektibilitas BI")}, 1),
            ListingChoice("cb_rekap", "Rekap berdasarkan",
                   {QStringLiteral("Kode Cabang, Kolektibilitas, No Rekening"),
                    QStringLiteral("Kode Cabang, Kolektibilitas, Nama Nasabah"),
                    QStringLiteral("Kode Cabang, Kolektibilitas, Tanggal Realisasi"),
                    QStringLiteral("Kode Cabang, Kolektibilitas, Tanggal Jt. Tempo"),
                    QStringLiteral("Kode Cabang, Kolektibilitas, Jumlah Pinjaman"),
                    QStringLiteral("Kode Cabang, Kolektibilitas, Baki Debet"),
                    QStringLiteral("Kolektibilitas, Kode Cabang, No Rekening")}),
            quality,
            ListingChoice("cb_report", "Template Report",
                   {QStringLiteral("Nominatif Kredit PPAPWD"), QStringLiteral("Nominatif Kredit PPAPWD Comparatif Weekly"),
                    QStringLiteral("Nominatif Kredit PPAPWD Comparatif Monthly")}),
        };
        // The comparisons' NPL movement filter, the period and its two dates
        // are worded by the report kind as the print starts; the layouts
        // read every text as a parameter or a named label, the summary
        // page's with the suffix "2".
        d.title = QStringLiteral("{officeScope}{ranges}{given:filter_npl}");
        d.period = QStringLiteral("{given:periode}");
        d.parameters = {{QStringLiteral("cJumlah"), QStringLiteral("0")},
                        {QStringLiteral("flg_no_grouping"), QStringLiteral("{input:flg_no_grouping}")},
                        {QStringLiteral("BULAN_LALU"), QStringLiteral("{given:bulan_lalu}")},
                        {QStringLiteral("BULAN_INI"), QStringLiteral("{given:bulan_ini}")}};
        d.memos = {{QStringLiteral("MemoBulanLalu"), QStringLiteral("{given:bulan_lalu}")},
                   {QStringLiteral("MemoBulanIni"), QStringLiteral("{given:bulan_ini}")}};
        d.memoSuffixes = {QStringLiteral("2")};
        d.memosAsParameters = true;
        d.officeColumn = QStringLiteral("kr.kode_kantor");
        d.rangeAlias = QStringLiteral("kr.");
        d.starOfficesOpenedByTgl2 = true;
        // The plain kind's layout and data set are only the starting values; gatherRun replaces
        // both with those of the chosen kind.
        d.templateFile = templateFor(0);
        d.dataset = QStringLiteral("frxDBQLapPPAP");

        ReportStep compute;
        compute.work = provisionWork;
        // The order is binding: both tables must exist before the compute step fills them, and the
        // listing and summary read what it left. Both are created for every kind, although the
        // fragments read just one. The name "summary" is also what gatherRun searches for when it
        // renames the rows.
        d.steps = {
            {QString(), createTable(kProvisionTable, provisionTableColumns())},
            {QString(), createTable(kComparisonTable, comparisonTableColumns())},
            compute,
            {QStringLiteral("main"), QStringLiteral("{listing}")},
            {QStringLiteral("summary"), QStringLiteral("{summary}")},
        };
        // The report kind's listing and summary, with its class, movement
        // and outstanding filters and its order.
        d.fragments = [](const ReportRequest& r) {
            const ProvisionFilter f = filterOf(r);
            const QString provision = QStringLiteral("{DbTemp}.") + kProvisionTable;
            const QString comparison = QStringLiteral("{DbTemp}.") + kComparisonTable;
            QHash<QString, QString> out;
            // The plain kind reads the provision table, the two comparisons the comparison table.
            // Weekly and monthly share one listing and differ in their summary; the monthly
            // summary is given the table alone, without the filter. Any number other than 0 or 1
            // is handled as monthly.
            switch (f.reportKind) {
            case 0:
                out.insert(QStringLiteral("listing"), provisionListingSql(provision, f, ReportQuote));
                out.insert(QStringLiteral("summary"), provisionSummarySql(provision, f));
                break;
            case 1:
                out.insert(QStringLiteral("listing"), comparisonListingSql(comparison, f, ReportQuote));
                out.insert(QStringLiteral("summary"), comparisonSummarySql(comparison, f, ReportQuote));
                break;
            default:
                out.insert(QStringLiteral("listing"), comparisonListingSql(comparison, f, ReportQuote));
                out.insert(QStringLiteral("summary"), monthlySummarySql(comparison));
                break;
            }
            return out;
        };
        return d;
    }();
    return d;
}

Tfr_LapNominatifKreditPPAPWD::Tfr_LapNominatifKreditPPAPWD(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // The typed pointers are looked up by the declared input names; qobject_cast gives null when
    // the widget is of another type, so a check box in the declaration must stay a QCheckBox here.
    flg_no_grouping = qobject_cast<QCheckBox*>(input(QStringLiteral("flg_no_grouping")));
    flg_minus_diperhitungkan = qobject_cast<QCheckBox*>(input(QStringLiteral("flg_minus_diperhitungkan")));
    cb_status_npl = qobject_cast<QComboBox*>(input(QStringLiteral("cb_status_npl")));
    cb_kolektibilitas = qobject_cast<QComboBox*>(input(QStringLiteral("cb_kolektibilitas")));
    cb_rekap = qobject_cast<QComboBox*>(input(QStringLiteral("cb_rekap")));
    cb_filter_kolektibilitas = qobject_cast<QComboBox*>(input(QStringLiteral("cb_filter_kolektibilitas")));
    cb_report = qobject_cast<QComboBox*>(input(QStringLiteral("cb_report")));
    resize(760, 640);
    fr_LapNominatifKreditPPAPWD = this;
}

Tfr_LapNominatifKreditPPAPWD::~Tfr_LapNominatifKreditPPAPWD()
{
    // If a second screen has been opened since, the global pointer already belongs to it and must
    // be left alone.
    if (fr_LapNominatifKreditPPAPWD == this)
        fr_LapNominatifKreditPPAPWD = nullptr;
}

QString Tfr_LapNominatifKreditPPAPWD::designerTemplate() const { return templateFor(cb_report->currentIndex()); }

std::optional<ReportRun> Tfr_LapNominatifKreditPPAPWD::gatherRun(Output output)
{
    zreport::loan::ListingFilter dialogs;
    // The date goes in before the dialogs open, since they receive this same structure.
    dialogs.reportDate = tgl2->date();
    if (!AskListingFilters(*this, dialogs))
        return std::nullopt;
    GiveListingFilters(*this, dialogs);
    // The choices as the print took them (the window stays as it was).
    const int kind = cb_report->currentIndex();
    const int movement = cb_status_npl->currentIndex();
    const PeriodTexts texts = periodTexts(tgl2->date(), kind);
    setGivenValue(QStringLiteral("periode"), texts.period);
    setGivenValue(QStringLiteral("bulan_lalu"), texts.previous);
    setGivenValue(QStringLiteral("bulan_ini"), texts.current);
    // The text is set on every print, also when it is empty, so that a caption from an earlier
    // comparison does not stay in the title. Kind 1 with movement 2 adds the caption of "NPL
    // Baru"; kind 0 adds nothing whatever the movement is.
    setGivenValue(QStringLiteral("filter_npl"),
                  kind != 0 && movement != 0 ? QStringLiteral(", Filter NPL : ") + movementCaption(movement) : QString());
    std::optional<ReportRun> run = Tfr_DeclaredReport::gatherRun(output);
    if (!run)
        return std::nullopt;

    // The report kind's layouts and the names their data sets go by.
    static const char* const listings[] = {"frxDBQLapPPAP", "frxDBQLapPPAPWeekly", "frxDBQLapPPAPWeekly"};
    static const char* const summaries[] = {"frxDBDQSumPPAP", "frxDBQSumPPAPWeekly", "frxDBQSumPPAPMonthly"};
    static const char* const recaps[] = {"LapNominatifKreditPPAPWDRekap.zrpt", "LapNominatifKreditPPAPWDRekapWeekly.zrpt",
                                         "LapNominatifKreditPPAPWDRekapMonthly.zrpt"};
    // One index serves three parallel arrays, so each needs an entry per kind. A combo box without
    // a selection reports -1, which becomes 0 here. Kind 2 takes the weekly listing name but the
    // monthly summary and recap.
    const int k = std::clamp(kind, 0, 2);
    run->templateFile = templateFor(kind);
    run->dataset = QString::fromLatin1(listings[k]);
    // The rows arrive under their step name, while the layouts look for the kind's own data set
    // name. The loop binds by reference, so the rename reaches the run itself.
    for (auto& [name, rows] : run->moreDatasets)
        if (name == u"summary")
            name = QString::fromLatin1(summaries[k]);
    // The recap page must be given exactly the name its rows were just renamed to.
    run->appended = {{QString::fromLatin1(recaps[k]), QString::fromLatin1(summaries[k])}};
    return run;
}
