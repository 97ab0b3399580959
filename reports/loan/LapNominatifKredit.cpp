#include "reports/loan/LapNominatifKredit.h"

#include "core/BankClock.h"
#include "core/DateUtils.h"
#include "reports/loan/ReportControls.h"
#include "core/GetSaldo.h"
#include "core/GetTglPeriode.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "reports/loan/LoanListingRows.h"
#include "reports/loan/LoanListingStaging.h"

#include <QTime>

using namespace zreport;
using namespace zreport::loan;

const ReportConfig& Tfr_LapNominatifKredit::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapNominatifKredit");
        c.caption = QStringLiteral("Laporan Nominatif Kredit");
        c.office = OfficeShape::A;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT");
        c.branchList = BranchListRule::BranchOffices;
        c.areaRule = true;
        c.areaRuleForEntitled = false;
        c.ranges = {{RangeKind::Produk, true},        {RangeKind::Wilayah},
                    {RangeKind::Marketing},           {RangeKind::Kolektor},
                    {RangeKind::Chanelling, false, true, false}, {RangeKind::CreditAnalyst, false, true, false}};
        c.dates = DateMode::Period;
        c.tgl1Enabled = false;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintName = "bt_Cetak2";
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerName = "bt_Design";
        c.designerGroups = QStringLiteral("IT");
        c.layoutPrintEntitledOnly = true;
        c.exportPrefix = QStringLiteral("Laporan Nominatif Kredit");
        c.exportStampNow = true;
        c.readOnReplica = true;
        return c;
    }();
    return config;
}

Tfr_LapNominatifKredit::Tfr_LapNominatifKredit(QWidget* parent) : Tfr_LapNominatifKredit(Config(), false, parent) {}

Tfr_LapNominatifKredit::Tfr_LapNominatifKredit(const ReportConfig& config, bool assetBuying, QWidget* parent)
    : Tfr_ReportFrame(config, parent), assetBuying_(assetBuying)
{
    flg_no_grouping = new QCheckBox(QStringLiteral("Report Tanpa Grouping Kode Kantor"), this);
    flg_no_grouping->setObjectName(QStringLiteral("flg_no_grouping"));
    cb_keterkaitan = ReportListCombo(this, "cb_keterkaitan",
                               {QStringLiteral("Semua Data"), QStringLiteral("Terkait"), QStringLiteral("Tidak Terkait")});
    cb_kolektibilitas = ReportListCombo(this, "cb_kolektibilitas",
                                  {QStringLiteral("Kolektibilitas Internal"), QStringLiteral("Kolektibilitas OJK")}, 1);
    cb_filter_kolektibilitas = ReportListCombo(this, "cb_filter_kolektibilitas",
                                         {QStringLiteral("* - Semua"), QStringLiteral("1 - Lancar"),
                                          QStringLiteral("2 - Kurang Lancar"), QStringLiteral("3 - Diragukan"),
                                          QStringLiteral("4 - Macet")});
    cb_rekap = ReportListCombo(this, "cb_rekap",
                         {QStringLiteral("Kode Cabang, Marketing, Kolektibilitas, No Rekening"),
                          QStringLiteral("Kode Cabang, Marketing, Kolektibilitas, Nama Nasabah"),
                          QStringLiteral("Kode Cabang, Marketing, Kolektibilitas, Tanggal Realisasi"),
                          QStringLiteral("Kode Cabang, Marketing, Kolektibilitas, Tanggal Jt. Tempo"),
                          QStringLiteral("Kode Cabang, Marketing, Kolektibilitas, Jumlah Pinjaman"),
                          QStringLiteral("Kode Cabang, Marketing, Kolektibilitas, Baki Debet"),
                          QStringLiteral("Kode Cabang, No Rekening"),
                          QStringLiteral("Kolektibilitas, Kode Cabang, No Rekening")});
    cb_report = ReportListCombo(this, "cb_report",
                          {QStringLiteral("Nominatif Kredit Rincian Agunan dan Nilai Agunan"),
                           QStringLiteral("Nominatif Kredit Rincian Alamat dan Jumlah Pinjaman"),
                           QStringLiteral("Nominatif Versi Accounting"), QStringLiteral("Nasabah Kredit Aktif")});
    flg_dev = new QCheckBox(QStringLiteral("Arsip"), this);
    flg_dev->setObjectName(QStringLiteral("flg_dev"));
    flg_dev->setToolTip(QStringLiteral("Versi Devlopment"));
    flg_dev->setChecked(true);

    QGridLayout* g = filterGrid();
    int row = nextFilterRow();
    g->addWidget(flg_no_grouping, row++, 1);
    const std::pair<const char*, QWidget*> labelled[] = {
        {"Keterkaitan", cb_keterkaitan}, {"Kolektibilitas", cb_kolektibilitas},
        {"Filter Kolektibilitas", cb_filter_kolektibilitas}, {"Rekap berdasarkan", cb_rekap},
        {"Template Report", cb_report}};
    for (const auto& [label, w] : labelled) {
        g->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
        g->addWidget(w, row++, 1, Qt::AlignLeft);
    }
    g->addWidget(flg_dev, row++, 1);
    resize(760, 620);
    FormCreate();
    if (!assetBuying_)
        fr_LapNominatifKredit = this;
}

Tfr_LapNominatifKredit::~Tfr_LapNominatifKredit()
{
    if (fr_LapNominatifKredit == this)
        fr_LapNominatifKredit = nullptr;
}

void Tfr_LapNominatifKredit::FormCreate() { Tfr_ReportFrame::FormCreate(); }

QString Tfr_LapNominatifKredit::designerTemplate() const
{
    return layoutFor(cb_rekap->currentIndex(), cb_report->currentIndex()).file;
}

bool Tfr_LapNominatifKredit::askFilters(ListingFilter& f) { return AskListingFilters(*this, f); }

bool AskListingFilters(Tfr_ReportFrame& screen, ListingFilter& f)
{
    QWidget* const parent = &screen;
    // The periods are preset from the loans of the chosen office; only what
    // the user changes in a dialog filters.
    const OfficeChoice office = screen.officeChoice();
    QString where;
    if (office.office != QStringLiteral("*"))
        where = screen.officeFragment(QStringLiteral("kode_kantor")).condition;
    zdb::SqlQuery periods(MainConnection(),
                          StatementPrefix()
                              + QStringLiteral("SELECT MIN(tgl_realisasi) AS min_tgl_realisasi, MAX(tgl_realisasi) AS "
                                               "max_tgl_realisasi, MIN(tgl_jatuh_tempo) AS min_tgl_jt_tempo, "
                                               "MAX(tgl_jatuh_tempo) AS max_tgl_jt_tempo FROM %1.kredit WHERE verifikasi=1 %2")
                                    .arg(DbName, where));
    if (!periods.open()) {
        ShowMsg(2, periods.errorText());
        return false;
    }
    auto askPeriod = [&](const QString& caption, const char* from, const char* to) -> std::optional<std::optional<std::pair<QDate, QDate>>> {
        Tfr_GetTglPeriode dialog(parent);
        dialog.setWindowTitle(caption);
        dialog.setMinimumWidth(320);  // room for the caption
        if (!periods.isNull(QString::fromLatin1(from)))
            dialog.tgl1->setDate(periods.date(QString::fromLatin1(from)));
        if (!periods.isNull(QString::fromLatin1(to)))
            dialog.tgl2->setDate(periods.date(QString::fromLatin1(to)));
        Tfr_template::setTag(dialog.tgl1, 0);
        Tfr_template::setTag(dialog.tgl2, 0);
        ExecModal(dialog);
        if (dialog.Tag() != 2)
            return std::nullopt;  // the print ends, silently
        if (Tfr_template::tagOf(dialog.tgl1) == 1 || Tfr_template::tagOf(dialog.tgl2) == 1)
            return std::optional<std::pair<QDate, QDate>>(std::pair{dialog.tgl1->date(), dialog.tgl2->date()});
        return std::optional<std::pair<QDate, QDate>>();
    };
    const auto disbursed = askPeriod(QStringLiteral("Periode Tanggal Pencairan"), "min_tgl_realisasi", "max_tgl_realisasi");
    if (!disbursed)
        return false;
    const auto maturity = askPeriod(QStringLiteral("Periode Tanggal Jatuh Tempo"), "min_tgl_jt_tempo", "max_tgl_jt_tempo");
    if (!maturity)
        return false;
    f.disbursed = *disbursed;
    f.maturity = *maturity;

    auto askRange = [&](const QString& caption, Amount& from, Amount& to) {
        Tfr_GetSaldo dialog(parent);
        dialog.setWindowTitle(caption);
        dialog.setMinimumWidth(320);
        ExecModal(dialog);
        if (dialog.Tag() != 2)
            return false;
        from = dialog.amountFrom();
        to = dialog.amountTo();
        return true;
    };
    if (!askRange(QStringLiteral("Filter Jumlah Pinjaman"), f.loanFrom, f.loanTo))
        return false;
    if (!askRange(QStringLiteral("Filter Baki Debet"), f.outstandingFrom, f.outstandingTo))
        return false;

    // A cancelled box keeps "0": no filter. What is typed must be a number:
    // it is compared as one.
    const QString term = AskText(QStringLiteral("Filter Jangka Waktu"), QStringLiteral("Jangka Waktu"), QStringLiteral("0"))
                             .value_or(QStringLiteral("0")).trimmed();
    const auto termValue = termAnswer(term);
    if (!termValue) {
        ShowMsg(2, QStringLiteral("Jangka Waktu harus diisi dengan angka bulat...!"));
        return false;
    }
    const QString rate = AskText(QStringLiteral("Filter Suku Bunga"), QStringLiteral("Jumlah Suku Bunga"), QStringLiteral("0"))
                             .value_or(QStringLiteral("0")).trimmed();
    const auto rateValue = rateAnswer(rate);
    if (!rateValue) {
        ShowMsg(2, QStringLiteral("Jumlah Suku Bunga harus diisi dengan angka...!"));
        return false;
    }
    f.term = *termValue;
    f.rate = *rateValue;
    return true;
}

std::optional<ReportRun> Tfr_LapNominatifKredit::gatherRun(Output output)
{
    ListingFilter f;
    f.reportDate = tgl2->date();
    f.related = cb_keterkaitan->currentIndex();
    f.quality = cb_filter_kolektibilitas->currentText().left(1).at(0);
    f.order = cb_rekap->currentIndex();
    f.noGrouping = flg_no_grouping->isChecked();
    f.assetBuying = assetBuying_;
    if (!askFilters(f))
        return std::nullopt;

    const auto quote = [](const QString& v) { return QuotedStr(v); };
    const bool viewPath = flg_dev->isChecked();
    const QString alias = viewPath ? QString() : QStringLiteral("kr.");
    const Fragment filters = listingFragments(f, officeFragment(alias + QStringLiteral("kode_kantor"), f.reportDate),
                                              rangeFragments(alias), alias, quote);
    std::optional<zsheet::DataTable> rows;
    if (viewPath) {
        rows = fetchRows(viewListingSql(DbName, f, filters.condition, quote));
    } else {
        // Built set-based where the rows are read (the report replica when
        // it is up and current), in session TEMPORARY tables of the work
        // schema, and read back on the same connection.
        StagingRun staging;
        staging.table = DbTemp + QStringLiteral(".tmp_lap_nominatif_kredit");
        staging.dbName = DbName;
        staging.filter = f;
        staging.where2 = filters.condition;
        staging.internalQuality = cb_kolektibilitas->currentIndex() == 0;
        QVector<QPair<QString, QString>> steps;
        for (const QString& sql : stagingStatements(staging, quote))
            steps.push_back({QString(), sql});
        steps.push_back({QString(), stagingCleanup(staging)});
        steps.push_back({QStringLiteral("rows"), stagingReadSql(staging.table, f, quote)});
        const auto sets = fetchSteps(steps);
        if (!sets || sets->isEmpty())
            return std::nullopt;
        rows = sets->first().second;
    }
    if (!rows)
        return std::nullopt;
    QString missing;
    listing_ = listingRows(*rows, &missing);
    if (!missing.isEmpty()) {
        ShowMsg(2, QStringLiteral("Kolom %1 tidak ada pada data laporan...!").arg(missing));
        return std::nullopt;
    }
    recap_ = listingRecap(listing_, f.outstandingFrom, f.outstandingTo, f.noGrouping);
    description_ = filters.description;

    ReportRun run;
    const LayoutChoice layout = layoutFor(f.order, cb_report->currentIndex());
    run.templateFile = layout.file;
    run.dataset = QStringLiteral("frxDLapNominatifKredit");
    run.rows = listing_;
    run.moreDatasets = {{QStringLiteral("frxDSumNominatif"), recap_}};
    run.appended = {{recapTemplate(), QStringLiteral("frxDSumNominatif")}};
    run.description = description_;
    // The shared preview names the report date; the layout print the
    // period from the business date to it.
    const QString period = output == Output::LayoutPrint
        ? QStringLiteral("Periode ") + LongDateId(tgl1->date()) + QStringLiteral(" s/d ") + LongDateId(tgl2->date())
        : QStringLiteral("Per ") + LongDateId(tgl2->date());
    run.parameters = {{QStringLiteral("cJumlah"), QStringLiteral("0")},
                      {QStringLiteral("cPeriode"), period},
                      {QStringLiteral("cJudul"), description_},
                      {QStringLiteral("flg_no_grouping"), f.noGrouping ? QStringLiteral("1") : QStringLiteral("0")}};
    const QString user = LoginUser.toUpper();
    const QString today = LongDateId(SystemDate);
    const QHash<QString, QString> memos = {
        {QStringLiteral("MemoCPeriode"), period},
        {QStringLiteral("MemoCJudul"), description_},
        {QStringLiteral("MemoCNamaUser"), user},
        {QStringLiteral("MemoNamaPT"), CompanyName},
        {QStringLiteral("MemoAlamatPT"), CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax},
        {QStringLiteral("MemoCKota"), CompanyCity + u',' + today},
        {QStringLiteral("MemoCFooter"), user + QStringLiteral(", ") + today + u' ' + BankNow().time().toString(QStringLiteral("HH:mm:ss"))},
        {QStringLiteral("MemoCNamaPT"), QString()},
    };
    // The layouts read the texts as parameters or as named labels; the
    // recap page's have the suffix "2".
    for (auto it = memos.constBegin(); it != memos.constEnd(); ++it) {
        for (const QString& name : {it.key(), it.key() + u'2'}) {
            run.memos.insert(name, it.value());
            run.parameters.insert(name, it.value());
        }
    }
    return run;
}
