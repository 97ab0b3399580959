#include "reports/loan/LapNominatifKreditPPAPWD.h"

#include "core/BankClock.h"
#include "core/DateUtils.h"
#include "reports/loan/ReportControls.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "reports/loan/LapNominatifKredit.h"
#include "reports/loan/ProvisionStaging.h"

#include <QTime>

using namespace zreport;
using namespace zreport::provision;

const ReportConfig& Tfr_LapNominatifKreditPPAPWD::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapNominatifKreditPPAPWD");
        c.caption = QStringLiteral("Laporan Nominatif PPAPWD Kredit");
        c.office = OfficeShape::A;
        // "*" covers the offices the user may see: his branch's, unless he
        // is entitled (or under the area rule: his area's).
        c.star = zreport::StarMeans::VisibleOffices;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT");
        c.branchList = BranchListRule::BranchOffices;
        c.areaRule = true;
        c.areaRuleForEntitled = false;
        c.ranges = {{RangeKind::Produk, true, false}, {RangeKind::Wilayah}, {RangeKind::Marketing}, {RangeKind::Kolektor}};
        c.dates = DateMode::Period;
        c.tgl1Enabled = false;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Nominatif PPAPWD Kredit");
        c.exportStampNow = true;
        c.workTables = {{QStringLiteral("MyT"), provisionTableColumns()}, {QStringLiteral("MyTW"), comparisonTableColumns()}};
        // The rows are computed into the window's work tables on the main server.
        c.readOnReplica = false;
        return c;
    }();
    return config;
}

Tfr_LapNominatifKreditPPAPWD::Tfr_LapNominatifKreditPPAPWD(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    flg_no_grouping = new QCheckBox(QStringLiteral("Tanpa Grouping Kode Kantor"), this);
    flg_no_grouping->setObjectName(QStringLiteral("flg_no_grouping"));
    flg_minus_diperhitungkan = new QCheckBox(QStringLiteral("PPAP Tanpa Dikurangi Agunan Diperhitungkan"), this);
    flg_minus_diperhitungkan->setObjectName(QStringLiteral("flg_minus_diperhitungkan"));
    cb_status_npl = ReportListCombo(this, "cb_status_npl",
                              {QStringLiteral("Semua"), QStringLiteral("NPL Tetap"), QStringLiteral("NPL Baru"),
                               QStringLiteral("NPL Keluar"), QStringLiteral("NPL Naik"), QStringLiteral("NPL Turun"),
                               QStringLiteral("NPL Yang Berubah")});
    cb_kolektibilitas = ReportListCombo(this, "cb_kolektibilitas",
                                  {QStringLiteral("Kolektibilitas Internal"), QStringLiteral("Kolektibilitas BI")}, 1);
    cb_rekap = ReportListCombo(this, "cb_rekap",
                         {QStringLiteral("Kode Cabang, Kolektibilitas, No Rekening"),
                          QStringLiteral("Kode Cabang, Kolektibilitas, Nama Nasabah"),
                          QStringLiteral("Kode Cabang, Kolektibilitas, Tanggal Realisasi"),
                          QStringLiteral("Kode Cabang, Kolektibilitas, Tanggal Jt. Tempo"),
                          QStringLiteral("Kode Cabang, Kolektibilitas, Jumlah Pinjaman"),
                          QStringLiteral("Kode Cabang, Kolektibilitas, Baki Debet"),
                          QStringLiteral("Kolektibilitas, Kode Cabang, No Rekening")});
    cb_filter_kolektibilitas = ReportListCombo(this, "cb_filter_kolektibilitas",
                                         {QStringLiteral("* - Semua"), QStringLiteral("1 - Lancar"), QStringLiteral("2 - DPK"),
                                          QStringLiteral("3 - Kurang Lancar"), QStringLiteral("4 - Diragukan"),
                                          QStringLiteral("5 - Macet"), QStringLiteral("# - Non Lancar (3,4,5)")});
    cb_report = ReportListCombo(this, "cb_report",
                          {QStringLiteral("Nominatif Kredit PPAPWD"), QStringLiteral("Nominatif Kredit PPAPWD Comparatif Weekly"),
                           QStringLiteral("Nominatif Kredit PPAPWD Comparatif Monthly")});

    QGridLayout* g = filterGrid();
    int row = nextFilterRow();
    g->addWidget(flg_no_grouping, row++, 1);
    g->addWidget(flg_minus_diperhitungkan, row++, 1);
    const std::pair<const char*, QWidget*> labelled[] = {
        {"Filter Status NPL", cb_status_npl}, {"Kolektibilitas", cb_kolektibilitas}, {"Rekap berdasarkan", cb_rekap},
        {"Filter Kolektibilitas", cb_filter_kolektibilitas}, {"Template Report", cb_report}};
    for (const auto& [label, w] : labelled) {
        g->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
        g->addWidget(w, row++, 1, Qt::AlignLeft);
    }
    resize(760, 640);
    FormCreate();
    fr_LapNominatifKreditPPAPWD = this;
}

Tfr_LapNominatifKreditPPAPWD::~Tfr_LapNominatifKreditPPAPWD()
{
    if (fr_LapNominatifKreditPPAPWD == this)
        fr_LapNominatifKreditPPAPWD = nullptr;
}

QString Tfr_LapNominatifKreditPPAPWD::designerTemplate() const { return templateFor(cb_report->currentIndex()); }

std::optional<ReportRun> Tfr_LapNominatifKreditPPAPWD::gatherRun(Output)
{
    // What the window shows when the print starts is what it computes: the
    // choices are read once, before the dialogs.
    ProvisionFilter f;
    f.reportDate = tgl2->date();
    f.reportKind = cb_report->currentIndex();
    f.internalClass = cb_kolektibilitas->currentIndex() == 0;
    f.quality = cb_filter_kolektibilitas->currentText().at(0);
    f.movement = cb_status_npl->currentIndex();
    f.order = cb_rekap->currentIndex();
    f.noGrouping = flg_no_grouping->isChecked();
    ::loan::rules::ProvisionContext context;
    context.reportDate = f.reportDate;
    context.reportKind = f.reportKind;
    context.ignoreCollateral = flg_minus_diperhitungkan->isChecked();

    zreport::loan::ListingFilter dialogs;
    dialogs.reportDate = f.reportDate;
    if (!AskListingFilters(*this, dialogs))
        return std::nullopt;
    f.disbursed = dialogs.disbursed;
    f.maturity = dialogs.maturity;
    f.loanFrom = dialogs.loanFrom;
    f.loanTo = dialogs.loanTo;
    f.outstandingFrom = dialogs.outstandingFrom;
    f.outstandingTo = dialogs.outstandingTo;
    f.term = dialogs.term;
    f.rate = dialogs.rate;

    context.persenIkatanPinjam = GetParam(QStringLiteral("PERSEN_IKATAN_PINJAM"), QStringLiteral("60"));
    context.ikatanAgunanPinjam = GetParam(QStringLiteral("IKATAN_AGUNAN_PINJAM"), QStringLiteral("Z"));
    const QString produkTolu = GetParam(QStringLiteral("KRE_KODE_PRODUK_TOLU"), QStringLiteral("50"));

    const Fragment office = officeFragment(QStringLiteral("kr.kode_kantor"), f.reportDate);
    const Fragment ranges = rangeFragments(QStringLiteral("kr."));
    const auto quote = [](const QString& v) { return QuotedStr(v); };

    StagingRun staging;
    staging.provisionTable = workTable(0);
    staging.comparisonTable = workTable(1);
    staging.dbName = DbName;
    staging.dbApolo = DbApolo;
    staging.filter = f;
    staging.where2 = office.condition + selectionFilters(f, quote) + ranges.condition;
    staging.context = context;
    staging.produkTolu = produkTolu;
    auto cancel = cancelFlag();
    if (!runLong([staging, cancel](zdb::SqlConnection& c, WorkProgress& p) {
            StageProvision(c, staging, p, [cancel] { return cancel->load(); });
        }))
        return std::nullopt;

    description_ = office.description + ranges.description;
    if (f.reportKind != 0 && f.movement != 0)
        description_ += QStringLiteral(", Filter NPL : ") + movementCaption(f.movement);

    const QString t1 = workTable(0), t2 = workTable(1);
    auto read = [&](const QString& sql, zsheet::DataTable& into) {
        auto rows = fetchRowsOnMain(sql);
        if (!rows)
            return false;
        into = *rows;
        return true;
    };
    if (!read(provisionListingSql(t1, f, quote), lapPpap_) || !read(provisionSummarySql(t1, f), sumPpap_)
        || !read(comparisonListingSql(t2, f, quote), lapWeekly_) || !read(comparisonSummarySql(t2, f, quote), sumWeekly_)
        || !read(monthlySummarySql(t2), sumMonthly_))
        return std::nullopt;

    ReportRun run;
    run.templateFile = templateFor(f.reportKind);
    run.description = description_;
    switch (f.reportKind) {
    case 0:
        run.dataset = QStringLiteral("frxDBQLapPPAP");
        run.rows = lapPpap_;
        run.moreDatasets = {{QStringLiteral("frxDBDQSumPPAP"), sumPpap_}};
        run.appended = {{QStringLiteral("LapNominatifKreditPPAPWDRekap.zrpt"), QStringLiteral("frxDBDQSumPPAP")}};
        break;
    case 1:
        run.dataset = QStringLiteral("frxDBQLapPPAPWeekly");
        run.rows = lapWeekly_;
        run.moreDatasets = {{QStringLiteral("frxDBQSumPPAPWeekly"), sumWeekly_}};
        run.appended = {{QStringLiteral("LapNominatifKreditPPAPWDRekapWeekly.zrpt"), QStringLiteral("frxDBQSumPPAPWeekly")}};
        break;
    default:
        run.dataset = QStringLiteral("frxDBQLapPPAPWeekly");
        run.rows = lapWeekly_;
        run.moreDatasets = {{QStringLiteral("frxDBQSumPPAPMonthly"), sumMonthly_}};
        run.appended = {{QStringLiteral("LapNominatifKreditPPAPWDRekapMonthly.zrpt"), QStringLiteral("frxDBQSumPPAPMonthly")}};
        break;
    }

    const PeriodTexts texts = periodTexts(f.reportDate, f.reportKind);
    const QString user = LoginUser.toUpper();
    const QString today = LongDateId(SystemDate);
    const QString address = CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax;
    const QString footer = user + QStringLiteral(", ") + today + u' ' + BankNow().time().toString(QStringLiteral("HH:mm:ss"));
    run.parameters = {{QStringLiteral("cJumlah"), QStringLiteral("0")},
                      {QStringLiteral("cPeriode"), texts.period},
                      {QStringLiteral("cJudul"), description_},
                      {QStringLiteral("flg_no_grouping"), f.noGrouping ? QStringLiteral("1") : QStringLiteral("0")},
                      {QStringLiteral("BULAN_LALU"), texts.previous},
                      {QStringLiteral("BULAN_INI"), texts.current},
                      {QStringLiteral("cNamaUser"), user},
                      {QStringLiteral("NamaPT"), CompanyName},
                      {QStringLiteral("AlamatPT1"), address},
                      {QStringLiteral("cKota"), CompanyCity},
                      {QStringLiteral("cTglIndo"), today},
                      {QStringLiteral("cFooter"), footer}};
    const QHash<QString, QString> memos = {
        {QStringLiteral("MemoCPeriode"), texts.period},     {QStringLiteral("MemoBulanLalu"), texts.previous},
        {QStringLiteral("MemoBulanIni"), texts.current},    {QStringLiteral("MemoCJudul"), description_},
        {QStringLiteral("MemoCNamaUser"), user},            {QStringLiteral("MemoNamaPT"), CompanyName},
        {QStringLiteral("MemoAlamatPT"), address},          {QStringLiteral("MemoCKota"), CompanyCity + u',' + today},
        {QStringLiteral("MemoCFooter"), footer},            {QStringLiteral("MemoCNamaPT"), QString()},
    };
    // The layouts read the texts as parameters or as named labels; the
    // summary page's have the suffix "2".
    for (auto it = memos.constBegin(); it != memos.constEnd(); ++it) {
        for (const QString& name : {it.key(), it.key() + u'2'}) {
            run.memos.insert(name, it.value());
            run.parameters.insert(name, it.value());
        }
    }
    return run;
}
