/*
 * Sets up the NPL print as data and adds what the declaration leaves to C++: an interbank total
 * worked out after the rows, and a guard on the Esc key. The declaration is built once; its steps
 * create and fill a work table, then read the lines, summary and totals back from it. On each
 * print gatherRun hands the steps to the base class, keeps copies of the results for the
 * accessors, then adds the interbank figure to the run. The flag escCloses_ links gatherRun, which
 * sets it by outcome, with keyPressEvent, which reads it.
 */
#include "reports/loan/LapNPL.h"

#include "core/LedgerBalances.h"
#include "core/ParamTable.h"
#include "reports/loan/NplStaging.h"

#include <QKeyEvent>

using namespace zreport;
using namespace zreport::npl;

// Call it only after the rows are gathered: the offices come from their kode_kantor column, so a
// run without rows gives a total of zero. It changes the run's parameters and leaves the rows
// alone.
Amount AddNplInterbankTotal(ReportRun& run, const QDate& end, bool allLoans)
{
    const zsheet::DataTable& detail = run.rows;
    // The interbank placements of the offices in the report (all loans
    // only): the ledger's balance of the accounts per office, by the
    // ledger's own rules for account lists and snapshots.
    Amount interbank;
    if (allLoans) {
        const QString accounts = GetParam(QStringLiteral("KODE_PERK_ABA"), QStringLiteral("105"));
        QStringList offices;
        const int column = detail.columnIndex(QStringLiteral("kode_kantor"));
        for (int r = 0; r < detail.rowCount(); ++r)
            offices << detail.text(r, column).trimmed();
        // Without this an office would be added once for each of its loans: lines of offices 01,
        // 01 and 02 must give two ledger balances, not three. The codes are trimmed first so that
        // padding does not make one office look like two.
        offices.removeDuplicates();
        offices.sort();
        for (const QString& o : offices)
            interbank += GLBalanceOfList(accounts, o, end, false);
    }
    // Set outside the branch, so a filtered print also carries the parameter, with zero in it.
    run.parameters.insert(QStringLiteral("nJmlABA"), interbank.toSql(2));
    return interbank;
}

void DeclareNplPrintTexts(ReportDeclaration& d)
{
    // The layouts read the user, bank and footer texts as parameters of
    // their own, every memo also under a name ending in "2", and the
    // memos as parameters too; the period memo names the end date alone.
    d.standardParameters = true;
    d.memos = {{QStringLiteral("MemoCPeriode"), QStringLiteral("Periode s/d {tgl2}")}};
    d.memoSuffixes = {QStringLiteral("2")};
    d.memosAsParameters = true;
}

const ReportDeclaration& Tfr_LapNPL::Declaration()
{
    // Built on the first call and shared by every window after that, so nothing here may depend on
    // a user's choice. Choices come in later, through the placeholders and the request given to
    // templateFor.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapNPL");
        c.caption = QStringLiteral("Laporan NPL");
        c.office = OfficeShape::A;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.branchList = BranchListRule::BranchRow;
        c.areaRule = true;
        c.areaRuleForEntitled = true;
        c.ranges = {{RangeKind::Produk, true}, {RangeKind::Wilayah}, {RangeKind::Marketing}, {RangeKind::Kolektor},
                    {RangeKind::CreditAnalyst}};
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.tgl1Enabled = false;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerName = "bt_desain";
        c.designerCaption = QStringLiteral("Desain");
        c.designerGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.exportPrefix = QStringLiteral("Laporan NPL");
        c.cashCloseLock = true;
        // Esc during the gathering asks before it stops; No goes on.
        c.escAsks = true;
        // The end date opens on the last day of the business month.
        d.tgl2MonthEnd = true;
        // "*" without an area: the offices opened by the end date.
        d.starOfficesOpenedByTgl2 = true;
        ReportInput kolektibilitas =
            ChoiceInput("cb_kolektibilitas", "Kolektibilitas",
                      {QStringLiteral("Kolektibilitas Internal"), QStringLiteral("Kolektibilitas BI"), QStringLiteral("Kolektibilitas OJK")});
        kolektibilitas.defaultValue = QStringLiteral("Kolektibilitas BI");
        ReportInput dev;
        dev.kind = ReportInput::Kind::Check;
        dev.name = QStringLiteral("flg_dev");
        dev.caption = QStringLiteral("Dev");
        dev.defaultValue = QStringLiteral("1");
        // The order of the cb_fid and cb_report choices matters: templateFor reads their positions
        // as numbers, and gatherRun takes cb_fid "0" for all loans. The second list holds the
        // title's words by position, so cb_fid at 1 adds ", FID" and at 0 adds nothing.
        d.inputs = {kolektibilitas,
                    ChoiceInput("cb_fid", "Filter FID",
                              {QStringLiteral("All"), QStringLiteral("FID"), QStringLiteral("Non FID"), QStringLiteral("FID-2014")},
                              {QString(), QStringLiteral(", FID"), QStringLiteral(", Non FID"), QStringLiteral(", FID-2014")}),
                    ChoiceInput("cb_rekomendasi_ca", "Rekomendasi CA",
                              {QStringLiteral("Semua"), QStringLiteral("Direkomendasikan"), QStringLiteral("Tidak Direkomendasikan")},
                              {QString(), QStringLiteral(", Direkomendasikan CA"), QStringLiteral(", Tidak Direkomendasikan CA")}),
                    ChoiceInput("cb_report", "Template Report",
                              {QStringLiteral("NPL Umum"), QStringLiteral("NPL Per Acc. Officer Internal"),
                               QStringLiteral("NPL Per Acc. Officer External")}),
                    dev};
        d.title = QStringLiteral("{officeScope}{ranges}{words:cb_rekomendasi_ca}{words:cb_fid}");
        d.period = QStringLiteral(" s/d {tgl2}");
        d.officeColumn = QStringLiteral("kr.kode_kantor");
        d.rangeAlias = QStringLiteral("kr.");
        const QString table = zreport::npl::workTable();
        // Both ways of filling the table are in the list, because it is built before any state of
        // flg_dev is known. The helpers go before the three reads below, so those may use only the
        // work table itself.
        Steps steps = createSteps() + setBasedSteps() + loanRowSteps() + dropHelperSteps();
        // The message hangs on the step's name: if "check" were renamed in the staging code, its
        // failure text would be empty.
        for (const auto& [name, sql] : steps)
            d.steps.push_back({name, sql, Output::None, false,
                               // The run stops naming the loan: the report is
                               // never printed without one of its lines.
                               name == u"check" ? QStringLiteral("Proses gagal : No. Rekening {no_rekening} : {alasan}") : QString()});
        d.steps.push_back({QStringLiteral("main"), detailSql(table)});
        d.steps.push_back({QStringLiteral("frxLapNPLRekap"), summarySql(table)});
        d.steps.push_back({QStringLiteral("totals"), totalsSql(table), Output::None, true});
        d.templateFor = [](const ReportRequest& r, const QHash<QString, QVariant>&, bool) {
            // Text that is not a number becomes 0, the first choice of its box.
            return zreport::npl::templateFor(r.inputs.value(QStringLiteral("cb_report")).toInt(), Fid(r.inputs.value(QStringLiteral("cb_fid")).toInt()));
        };
        d.dataset = QStringLiteral("frxLapNPLDetail");
        d.appended = {{QStringLiteral("LapNPLRekap.zrpt"), QStringLiteral("frxLapNPLRekap")}};
        DeclareNplPrintTexts(d);
        for (const char* zero : {"cJumlahNPL", "cBakiDebet", "cBakiDebetDPK", "cBakiDebetKL", "cBakiDebetD", "cBakiDebetM",
                                 "cJmlKreditABA", "cJmlKAP"})
            d.parameters.push_back({QString::fromLatin1(zero), QStringLiteral("0")});
        return d;
    }();
    return d;
}

// The base class must have built the inputs before they are looked up by their declared names. A
// name that differs from the declaration gives a null pointer, and flg_dev is used straight away.
Tfr_LapNPL::Tfr_LapNPL(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    cb_kolektibilitas = findChild<QComboBox*>(QStringLiteral("cb_kolektibilitas"));
    cb_fid = findChild<QComboBox*>(QStringLiteral("cb_fid"));
    cb_rekomendasi_ca = findChild<QComboBox*>(QStringLiteral("cb_rekomendasi_ca"));
    cb_report = findChild<QComboBox*>(QStringLiteral("cb_report"));
    flg_dev = findChild<QCheckBox*>(QStringLiteral("flg_dev"));
    flg_dev->setToolTip(QStringLiteral("Versi Devlopment"));
    resize(720, 600);
    fr_LapNPL = this;
}

Tfr_LapNPL::~Tfr_LapNPL()
{
    // With two windows open the pointer names the newer one; closing the older must not clear it.
    if (fr_LapNPL == this)
        fr_LapNPL = nullptr;
}

std::optional<ReportRun> Tfr_LapNPL::gatherRun(Output output)
{
    // The date and filter are read before the base class gathers, so a change in the boxes during
    // the run cannot give an interbank total for other choices than those read here.
    const QDate end = tgl2->date();
    const bool allLoans = inputValue(QStringLiteral("cb_fid")) == u"0";
    escCloses_ = false;
    std::optional<ReportRun> run = Tfr_DeclaredReport::gatherRun(output);
    if (!run) {
        // Only a cancelled run lets the next Esc close the screen at once; one that ended without
        // a result for another reason still needs two. The early return also leaves the previous
        // print's lines, summary and title in place.
        escCloses_ = cancelled();
        return run;
    }
    detail_ = run->rows;
    // Emptied first, so that a run without the summary dataset does not show the last print's
    // summary.
    summary_ = zsheet::DataTable();
    for (const auto& [name, rows] : run->moreDatasets)
        if (name == u"frxLapNPLRekap")
            summary_ = rows;
    title_ = run->description;

    interbank_ = AddNplInterbankTotal(*run, end, allLoans);
    return run;
}

void Tfr_LapNPL::keyPressEvent(QKeyEvent* e)
{
    // After a finished print the first Esc is accepted here and goes no further; it sets the flag,
    // so the second reaches the base class. During a run Esc goes straight to the base class.
    if (e->key() == Qt::Key_Escape && !running() && !escCloses_) {
        escCloses_ = true;
        e->accept();
        return;
    }
    Tfr_DeclaredReport::keyPressEvent(e);
}
