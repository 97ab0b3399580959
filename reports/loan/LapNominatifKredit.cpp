/*
 * Runs the loan listing and supplies the input builders, filter dialogs and grouping conditions
 * that other loan reports share. A print asks its filters, stores them on the screen as text
 * values, and lets the base class bind and run the declared steps, which turn that text back into
 * a ListingFilter. The rows come either from a view or from a staged TEMPORARY table, chosen by
 * one check box that the staging step and the reading step must judge alike. The rows read are
 * then checked, completed with a recap and given the layout that fits the chosen order.
 */
#include "reports/loan/LapNominatifKredit.h"

#include "core/GetFilterLapBI.h"
#include "core/GetSaldo.h"
#include "core/GetTglPeriode.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "reports/loan/LoanListingRows.h"
#include "reports/loan/LoanListingStaging.h"

using namespace zreport;
using namespace zreport::loan;

// Makes a choice input whose values are "0", "1", "2" and so on. The default is held as the shown
// text, not as the value, and is empty when current lies outside the list.
ReportInput ListingChoice(const char* name, const char* caption, const QStringList& choices, int current)
{
    ReportInput in;
    in.kind = ReportInput::Kind::Choice;
    in.name = QString::fromLatin1(name);
    in.caption = QString::fromLatin1(caption);
    in.choices = choices;
    // Each item's value is its place in the list, as the rules number them.
    for (int i = 0; i < choices.size(); ++i)
        in.values << QString::number(i);
    in.defaultValue = choices.value(current);
    return in;
}

// A check box travels as the text "1" or "0", and the code that reads it compares with "1".
ReportInput ListingCheck(const char* name, const QString& caption, bool ticked)
{
    ReportInput in;
    in.kind = ReportInput::Kind::Check;
    in.name = QString::fromLatin1(name);
    in.caption = caption;
    in.defaultValue = ticked ? QStringLiteral("1") : QStringLiteral("0");
    return in;
}

namespace {

// The listing's filters as the print took them: the dialogs' answers and
// the screen's choices.
ListingFilter filterOf(const ReportRequest& r, bool assetBuying)
{
    // Starts from the dialogs' answers and adds what the screen's own boxes hold. A missing input
    // converts to 0, which stands for all data, all classes and the first order.
    ListingFilter f = ListingFilterOf(r);
    f.related = r.inputs.value(QStringLiteral("cb_keterkaitan")).toInt();
    const QString quality = r.inputs.value(QStringLiteral("cb_filter_kolektibilitas"));
    // The value "0" becomes '*', no quality filter; "3" becomes the character '3'.
    f.quality = quality.toInt() == 0 ? QChar(u'*') : quality.at(0);
    f.order = r.inputs.value(QStringLiteral("cb_rekap")).toInt();
    f.noGrouping = r.inputs.value(QStringLiteral("flg_no_grouping")) == u"1";
    f.assetBuying = assetBuying;
    f.everyOffice = r.office == u"*";
    return f;
}

// The single test for where the rows come from. The staging step and the rows fragment both call
// it: if they disagreed, the print would read a table that was not filled.
bool viewPath(const ReportRequest& r) { return r.inputs.value(QStringLiteral("flg_dev")) == u"1"; }

// The common name of the staging path's session TEMPORARY tables, in the
// work schema.
const QString kStagingTable = QStringLiteral("tmp_lap_nominatif_kredit");

}  // namespace

// Builds the declaration for the listing and its asset-buying variant. The functions stored in it
// capture assetBuying by value, because they are called long after this function has returned.
ReportDeclaration LoanListingDeclaration(const QString& formName, const QString& caption, bool assetBuying)
{
    ReportDeclaration d;
    ReportConfig& c = d.config;
    c.formName = formName;
    c.caption = caption;
    c.office = OfficeShape::A;
    c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT");
    c.branchList = BranchListRule::BranchOffices;
    c.areaRule = true;
    c.areaRuleForEntitled = true;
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

    // The shown choice reaches the title through {words:cb_keterkaitan}, with its own leading
    // comma.
    ReportInput related = ListingChoice("cb_keterkaitan", "Keterkaitan",
                                 {QStringLiteral("Semua Data"), QStringLiteral("Terkait"), QStringLiteral("Tidak Terkait")});
    related.allValue = QStringLiteral("0");
    related.words = QStringLiteral(", {shown}");
    // The places in these lists are used as numbers: filterOf takes the related-party choice, the
    // class and the order from them, and layoutFor picks a layout by the places of cb_rekap and
    // cb_report. Moving an item changes what is read or printed.
    d.inputs = {
        ListingCheck("flg_no_grouping", QStringLiteral("Report Tanpa Grouping Kode Kantor")),
        related,
        ListingChoice("cb_kolektibilitas", "Kolektibilitas",
               {QStringLiteral("Kolektibilitas Internal"), QStringLiteral("Kolektibilitas OJK")}, 1),
        ListingChoice("cb_filter_kolektibilitas", "Filter Kolektibilitas",
               {QStringLiteral("* - Semua"), QStringLiteral("1 - Lancar"), QStringLiteral("2 - Kurang Lancar"),
                QStringLiteral("3 - Diragukan"), QStringLiteral("4 - Macet")}),
        ListingChoice("cb_rekap", "Rekap berdasarkan",
               {QStringLiteral("Kode Cabang, Marketing, Kolektibilitas, No Rekening"),
                QStringLiteral("Kode Cabang, Marketing, Kolektibilitas, Nama Nasabah"),
                QStringLiteral("Kode Cabang, Marketing, Kolektibilitas, Tanggal Realisasi"),
                QStringLiteral("Kode Cabang, Marketing, Kolektibilitas, Tanggal Jt. Tempo"),
                QStringLiteral("Kode Cabang, Marketing, Kolektibilitas, Jumlah Pinjaman"),
                QStringLiteral("Kode Cabang, Marketing, Kolektibilitas, Baki Debet"),
                QStringLiteral("Kode Cabang, No Rekening"), QStringLiteral("Kolektibilitas, Kode Cabang, No Rekening")}),
        ListingChoice("cb_report", "Template Report",
               {QStringLiteral("Nominatif Kredit Rincian Agunan dan Nilai Agunan"),
                QStringLiteral("Nominatif Kredit Rincian Alamat dan Jumlah Pinjaman"),
                QStringLiteral("Nominatif Versi Accounting"), QStringLiteral("Nasabah Kredit Aktif")}),
        ListingCheck("flg_dev", QStringLiteral("Arsip"), true),
    };
    // The title: the office, the related-party choice, the ranges.
    d.title = QStringLiteral("{officeScope}{words:cb_keterkaitan}{ranges}");
    // The shared preview names the report date; the layout print the period
    // from the business date to it.
    d.period = QStringLiteral("Per {tgl2}");
    d.layoutPeriod = QStringLiteral("Periode {tgl1} s/d {tgl2}");
    d.officeColumn = QStringLiteral("kr.kode_kantor");
    d.rangeAlias = QStringLiteral("kr.");
    d.starOfficesOpenedByTgl2 = true;
    // Just the starting template: gatherRun replaces it with the layout of the order and report
    // chosen on the screen.
    d.templateFile = layoutFor(0, 0).file;
    d.dataset = QStringLiteral("frxDLapNominatifKredit");
    d.parameters = {{QStringLiteral("cJumlah"), QStringLiteral("0")},
                    {QStringLiteral("flg_no_grouping"), QStringLiteral("{input:flg_no_grouping}")}};

    // The staging path: its statements on the steps' connection, the
    // loans chosen by the office scope, the ranges and the filters.
    ReportStep staging;
    // Works in two stages. The outer function collects all it needs from the request and the
    // binder and returns the work; the inner one later receives the connection and fills the
    // table. On the view path it returns no work.
    staging.work = [assetBuying](const ReportRequest& r, const ReportBinder& bind) -> Tfr_ReportFrame::StepWork {
        if (viewPath(r))
            return {};
        StagingRun run;
        // Must be the same table that the rows fragment reads as {DbTemp} plus the staging name.
        run.table = DbTemp + u'.' + kStagingTable;
        run.dbName = DbName;
        run.filter = filterOf(r, assetBuying);
        run.internalQuality = r.inputs.value(QStringLiteral("cb_kolektibilitas")) == u"0";
        // StageLoans is handed finished SQL text instead of tokens, so the office and the ranges
        // are resolved here, while the binder is at hand.
        const std::optional<QString> where2 =
            bind(listingFragments(run.filter, {QStringLiteral("{office}"), {}}, {QStringLiteral("{ranges}"), {}},
                                  QStringLiteral("kr."), ReportQuote)
                     .condition);
        // The run and the condition are copied into the work, as the variables of the outer
        // function are gone when it is carried out. A condition that could not be bound is
        // reported from inside the work, as a database error, before any loan is staged.
        return [run, where2](zdb::SqlConnection& c, WorkProgress& p, const std::function<bool()>&) {
            if (!where2)
                throw zdb::DbError(QStringLiteral("Filter laporan tidak dapat disusun"));
            // A copy is needed because the captured run is constant inside the function.
            StagingRun bound = run;
            bound.where2 = *where2;
            StageLoans(c, bound, p);
        };
    };
    // Staging stands first, since on that path the main step reads the table it fills.
    d.steps = {staging, {QStringLiteral("main"), QStringLiteral("{rows}")}};
    // The rows: the view's at the date, or the staged ones read back; with
    // the outstanding rule, the quality filter and the order.
    d.fragments = [assetBuying](const ReportRequest& r) {
        // The same filter is derived again from the same request, so the read applies the rules
        // the loans were staged with.
        const ListingFilter f = filterOf(r, assetBuying);
        // The view's columns carry no alias, so the office and range tokens are given bare names
        // there. The staged read gets an empty where2, because the loans were already narrowed
        // when the table was filled.
        const QString rows = viewPath(r)
            ? viewListingSql(QStringLiteral("{DbName}"), f,
                             listingFragments(f, {QStringLiteral("{office:kode_kantor}"), {}}, {QStringLiteral("{ranges:}"), {}},
                                              QString(), ReportQuote)
                                 .condition,
                             ReportQuote)
            : stagingReadSql(StagingRun{QStringLiteral("{DbTemp}.") + kStagingTable, QStringLiteral("{DbName}"), f, QString(),
                                        r.inputs.value(QStringLiteral("cb_kolektibilitas")) == u"0"},
                             ReportQuote);
        return QHash<QString, QString>{{QStringLiteral("rows"), rows}};
    };
    // The layouts read the texts as parameters or as named labels; the
    // recap page's have the suffix "2".
    d.memoSuffixes = {QStringLiteral("2")};
    d.memosAsParameters = true;
    return d;
}

const ReportDeclaration& Tfr_LapNominatifKredit::Declaration()
{
    static const ReportDeclaration d =
        LoanListingDeclaration(QStringLiteral("fr_LapNominatifKredit"), QStringLiteral("Laporan Nominatif Kredit"), false);
    return d;
}

// Just this constructor sets the global pointer. A screen built through the other one, with a
// declaration of its own, does not take the place of the plain listing.
Tfr_LapNominatifKredit::Tfr_LapNominatifKredit(QWidget* parent) : Tfr_LapNominatifKredit(Declaration(), parent)
{
    fr_LapNominatifKredit = this;
}

// Finds the boxes by their declared names. The declaration passed in must contain flg_dev as a
// check box, because its tooltip is set without a test for null.
Tfr_LapNominatifKredit::Tfr_LapNominatifKredit(const ReportDeclaration& declaration, QWidget* parent)
    : Tfr_DeclaredReport(declaration, parent)
{
    flg_no_grouping = qobject_cast<QCheckBox*>(input(QStringLiteral("flg_no_grouping")));
    cb_keterkaitan = qobject_cast<QComboBox*>(input(QStringLiteral("cb_keterkaitan")));
    cb_kolektibilitas = qobject_cast<QComboBox*>(input(QStringLiteral("cb_kolektibilitas")));
    cb_filter_kolektibilitas = qobject_cast<QComboBox*>(input(QStringLiteral("cb_filter_kolektibilitas")));
    cb_rekap = qobject_cast<QComboBox*>(input(QStringLiteral("cb_rekap")));
    cb_report = qobject_cast<QComboBox*>(input(QStringLiteral("cb_report")));
    flg_dev = qobject_cast<QCheckBox*>(input(QStringLiteral("flg_dev")));
    flg_dev->setToolTip(QStringLiteral("Versi Devlopment"));
    resize(760, 620);
}

Tfr_LapNominatifKredit::~Tfr_LapNominatifKredit()
{
    // Clears the pointer if it still names this window; a newer window that has taken it over
    // keeps it.
    if (fr_LapNominatifKredit == this)
        fr_LapNominatifKredit = nullptr;
}

QString Tfr_LapNominatifKredit::designerTemplate() const
{
    // The designer opens the layout that the two boxes select at this moment, which need not be
    // the one last printed.
    return layoutFor(cb_rekap->currentIndex(), cb_report->currentIndex()).file;
}

// Stores the filter as text, to be read back by ListingFilterOf under the same names; a name
// changed on one side would silently drop that filter. A period that is not set is stored as empty
// text, which also overwrites the dates of an earlier print.
void GiveListingFilters(Tfr_DeclaredReport& screen, const ListingFilter& f)
{
    auto day = [](const QDate& d) { return d.toString(Qt::ISODate); };
    screen.setGivenValue(QStringLiteral("cair1"), f.disbursed ? day(f.disbursed->first) : QString());
    screen.setGivenValue(QStringLiteral("cair2"), f.disbursed ? day(f.disbursed->second) : QString());
    screen.setGivenValue(QStringLiteral("jt1"), f.maturity ? day(f.maturity->first) : QString());
    screen.setGivenValue(QStringLiteral("jt2"), f.maturity ? day(f.maturity->second) : QString());
    screen.setGivenValue(QStringLiteral("pinjaman1"), f.loanFrom.toSql());
    screen.setGivenValue(QStringLiteral("pinjaman2"), f.loanTo.toSql());
    screen.setGivenValue(QStringLiteral("baki1"), f.outstandingFrom.toSql());
    screen.setGivenValue(QStringLiteral("baki2"), f.outstandingTo.toSql());
    screen.setGivenValue(QStringLiteral("jangka"), f.term.toSql());
    screen.setGivenValue(QStringLiteral("bunga"), f.rate.toSql());
}

// The reverse of GiveListingFilters: rebuilds the filter from the request's text values, with the
// request's second date as the report date.
ListingFilter ListingFilterOf(const ReportRequest& r)
{
    ListingFilter f;
    f.reportDate = r.tgl2;
    // Both ends must be valid dates or the period does not filter: "2024-01-01" with an empty end
    // gives no period, not an open one.
    auto period = [&r](const char* from, const char* to) -> std::optional<std::pair<QDate, QDate>> {
        const QDate d1 = QDate::fromString(r.given.value(QString::fromLatin1(from)), Qt::ISODate);
        const QDate d2 = QDate::fromString(r.given.value(QString::fromLatin1(to)), Qt::ISODate);
        if (!d1.isValid() || !d2.isValid())
            return std::nullopt;
        return std::pair{d1, d2};
    };
    // An empty or absent value keeps the amount a new ListingFilter starts with.
    auto amount = [&r](const char* name, const Amount& otherwise) {
        const QString text = r.given.value(QString::fromLatin1(name));
        return text.isEmpty() ? otherwise : Amount::fromText(text);
    };
    f.disbursed = period("cair1", "cair2");
    f.maturity = period("jt1", "jt2");
    f.loanFrom = amount("pinjaman1", f.loanFrom);
    f.loanTo = amount("pinjaman2", f.loanTo);
    f.outstandingFrom = amount("baki1", f.outstandingFrom);
    f.outstandingTo = amount("baki2", f.outstandingTo);
    f.term = amount("jangka", f.term);
    f.rate = amount("bunga", f.rate);
    return f;
}

// Asks the two periods, the two amount ranges, the term and the rate, in that order. It returns
// false on a cancelled period or range dialog, a failed query or an answer that is not a number.
// By then some of the filter may already be filled, so the caller has to drop it, as both
// gatherRun methods do.
bool AskListingFilters(Tfr_ReportFrame& screen, ListingFilter& f)
{
    QWidget* const parent = &screen;
    // The periods are preset from the loans of the chosen office; only what
    // the user changes in a dialog filters.
    const OfficeChoice office = screen.officeChoice();
    QString where;
    if (office.office != QStringLiteral("*"))
        where = screen.officeFragment(QStringLiteral("kode_kantor")).condition;
    // An aggregate without GROUP BY gives one row even when no loan matches, and its dates are
    // then NULL. That is why the dialog tests for NULL before it takes a preset.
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
    // The result has two levels: an empty outer value means the dialog was cancelled and the print
    // ends, an empty inner value means it was confirmed without a period to filter by.
    auto askPeriod = [&](const QString& caption, const char* from, const char* to) -> std::optional<std::optional<std::pair<QDate, QDate>>> {
        Tfr_GetTglPeriode dialog(parent);
        dialog.setWindowTitle(caption);
        dialog.setMinimumWidth(320);  // room for the caption
        if (!periods.isNull(QString::fromLatin1(from)))
            dialog.tgl1->setDate(periods.date(QString::fromLatin1(from)));
        if (!periods.isNull(QString::fromLatin1(to)))
            dialog.tgl2->setDate(periods.date(QString::fromLatin1(to)));
        // The tags are cleared after the presets are set, so that setting a preset does not count
        // as a change by the user.
        Tfr_template::setTag(dialog.tgl1, 0);
        Tfr_template::setTag(dialog.tgl2, 0);
        ExecModal(dialog);
        if (dialog.Tag() != 2)
            return std::nullopt;  // the print ends, silently
        // One changed date is enough, and both dates then filter as they stand. With presets
        // 2020-01-05 and 2024-06-30, moving just the first to 2023-01-01 gives 2023-01-01 to
        // 2024-06-30. With neither changed there is no period, so loans without such a date are
        // not lost.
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

    // Writes the amounts into the filter only after the dialog is confirmed.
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
    // Term and rate are stored together once both answers have proved to be numbers.
    f.term = *termValue;
    f.rate = *rateValue;
    return true;
}

std::optional<ReportRun> Tfr_LapNominatifKredit::gatherRun(Output output)
{
    ListingFilter f;
    f.reportDate = tgl2->date();
    if (!AskListingFilters(*this, f))
        return std::nullopt;
    GiveListingFilters(*this, f);
    // The layout and grouping of the order the rows are read in: taken with
    // the statements, the window staying live while they run.
    const bool noGrouping = flg_no_grouping->isChecked();
    const QString layout = layoutFor(cb_rekap->currentIndex(), cb_report->currentIndex()).file;
    // The stored filters are bound and the statements run inside this call.
    std::optional<ReportRun> run = Tfr_DeclaredReport::gatherRun(output);
    if (!run)
        return std::nullopt;
    QString missing;
    // Turns the rows read into the rows the layouts print. If a needed column is absent its name
    // comes back in missing, and the print stops with a message before a layout is filled.
    listing_ = listingRows(run->rows, &missing);
    if (!missing.isEmpty()) {
        ShowMsg(2, QStringLiteral("Kolom %1 tidak ada pada data laporan...!").arg(missing));
        return std::nullopt;
    }
    // The recap is made from the finished rows, with the same outstanding range and the grouping
    // choice taken before the statements ran, so it agrees with the pages in front of it.
    recap_ = listingRecap(listing_, f.outstandingFrom, f.outstandingTo, noGrouping);
    description_ = run->description;

    run->templateFile = layout;
    run->rows = listing_;
    run->moreDatasets = {{QStringLiteral("frxDSumNominatif"), recap_}};
    // The recap page finds its rows by the dataset name, which must equal the one given in
    // moreDatasets.
    run->appended = {{recapTemplate(), QStringLiteral("frxDSumNominatif")}};
    return run;
}

namespace {

// The regulator grouping's answers as given values, with the loan column
// each one limits.
const std::pair<const char*, const char*> kGroupingFilters[] = {
    {"bi_gol_penjamin", "cb_sandipenjamin"},
    {"bi_sektor_ekonomi", "cb_sektorekonomi"},
    {"bi_jenis_penggunaan", "cb_jenispenggunaan"},
    {"jenis_agunan", "cb_jenisagunan"},
    {"jenis_fasilitas", "fasilitas"},
};

}  // namespace

// Asks the regulator grouping and stores the chosen codes. With facility false the value
// "fasilitas" is left untouched, so a report that does not ask for it gets no condition from this
// call.
bool AskGroupingFilters(Tfr_DeclaredReport& screen, bool facility)
{
    Tfr_GetFilterLapBI bi(&screen);
    ExecModal(bi);
    if (bi.Tag() != 2)
        return false;  // the print ends, silently
    // The boxes stand in the order of the first four entries of kGroupingFilters, as the loop
    // pairs them by place. The fifth entry, the facility, is handled separately below.
    const QComboBox* boxes[] = {bi.cb_sandipenjamin, bi.cb_sektorekonomi, bi.cb_jenispenggunaan, bi.cb_jenisagunan};
    for (int i = 0; i < 4; ++i)
        screen.setGivenValue(QString::fromLatin1(kGroupingFilters[i].second), boxes[i]->currentData().toString());
    if (facility) {
        // "Semua" gives no facility; the others their code.
        const int kind = bi.cb_sidjenisfasilitas->currentIndex();
        // The second item stores 0600 and the third 0605; any other place stores empty text, which
        // GroupingConditions skips.
        screen.setGivenValue(QStringLiteral("fasilitas"),
                             kind == 1 ? QStringLiteral("0600") : kind == 2 ? QStringLiteral("0605") : QString());
    }
    return true;
}

// Returns a run of conditions for a WHERE that already holds one. With alias "kr." and code 9 for
// the guarantor it gives " and kr.bi_gol_penjamin=" followed by the quoted 9; with no codes it
// returns empty text.
QString GroupingConditions(const ReportRequest& request, const QString& alias)
{
    QString where;
    for (const auto& [column, given] : kGroupingFilters) {
        const QString code = request.given.value(QString::fromLatin1(given));
        // Empty text and "*" both mean no limit, so neither may be used as a real code.
        if (!code.isEmpty() && code != u"*")
            where += QStringLiteral(" and %1%2=%3").arg(alias, QString::fromLatin1(column), ReportQuote(code));
    }
    return where;
}
