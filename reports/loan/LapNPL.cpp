#include "reports/loan/LapNPL.h"

#include "core/BankClock.h"
#include "core/DateUtils.h"
#include "reports/loan/ReportControls.h"
#include "core/LedgerBalances.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "reports/loan/NplStaging.h"

#include <QTime>

using namespace zreport;
using namespace zreport::npl;

const ReportConfig& Tfr_LapNPL::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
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
        return c;
    }();
    return config;
}

Tfr_LapNPL::Tfr_LapNPL(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    cb_kolektibilitas = ReportListCombo(this, "cb_kolektibilitas",
                                  {QStringLiteral("Kolektibilitas Internal"), QStringLiteral("Kolektibilitas BI"),
                                   QStringLiteral("Kolektibilitas OJK")}, 1);
    cb_fid = ReportListCombo(this, "cb_fid", {QStringLiteral("All"), QStringLiteral("FID"), QStringLiteral("Non FID"),
                                        QStringLiteral("FID-2014")});
    cb_rekomendasi_ca = ReportListCombo(this, "cb_rekomendasi_ca",
                                  {QStringLiteral("Semua"), QStringLiteral("Direkomendasikan"),
                                   QStringLiteral("Tidak Direkomendasikan")});
    cb_report = ReportListCombo(this, "cb_report",
                          {QStringLiteral("NPL Umum"), QStringLiteral("NPL Per Acc. Officer Internal"),
                           QStringLiteral("NPL Per Acc. Officer External")});
    flg_dev = new QCheckBox(QStringLiteral("Dev"), this);
    flg_dev->setObjectName(QStringLiteral("flg_dev"));
    flg_dev->setToolTip(QStringLiteral("Versi Devlopment"));
    flg_dev->setChecked(true);

    QGridLayout* g = filterGrid();
    int row = nextFilterRow();
    const std::pair<const char*, QWidget*> labelled[] = {{"Kolektibilitas", cb_kolektibilitas},
                                                         {"Filter FID", cb_fid},
                                                         {"Rekomendasi CA", cb_rekomendasi_ca},
                                                         {"Template Report", cb_report}};
    for (const auto& [label, w] : labelled) {
        g->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
        g->addWidget(w, row++, 1, Qt::AlignLeft);
    }
    g->addWidget(flg_dev, row++, 1);
    resize(720, 600);
    FormCreate();
    // The end of the business month.
    tgl2->setDate(QDate(SystemDate.year(), SystemDate.month(), 1).addMonths(1).addDays(-1));
    fr_LapNPL = this;
}

Tfr_LapNPL::~Tfr_LapNPL()
{
    if (fr_LapNPL == this)
        fr_LapNPL = nullptr;
}

QString Tfr_LapNPL::designerTemplate() const { return templateFor(cb_report->currentIndex(), Fid(cb_fid->currentIndex())); }

std::optional<ReportRun> Tfr_LapNPL::gatherRun(Output)
{
    // The choices as the window shows them when the print starts; nothing
    // read later can change what this run gathers.
    const QDate end = tgl2->date();
    const Fid fid = Fid(cb_fid->currentIndex());
    const int report = cb_report->currentIndex();
    const int kolektibilitas = cb_kolektibilitas->currentIndex();
    const bool setBased = flg_dev->isChecked();
    const auto quote = [](const QString& v) { return QuotedStr(v); };

    const Fragment office = officeFragment(QStringLiteral("kr.kode_kantor"), end);
    const Fragment ranges = rangeFragments(QStringLiteral("kr."));
    const Fragment choices = choiceFragments(cb_rekomendasi_ca->currentIndex(), fid, end, setBased, quote);
    title_ = office.description + ranges.description + choices.description;

    GatherRun gather;
    // A session TEMPORARY table of the work schema on the connection the
    // lines are read on.
    gather.table = DbTemp + QStringLiteral(".tmp_npl");
    gather.dbName = DbName;
    // A kre_nominatif snapshot of the end date is dated the end date: the
    // report date is the end date either way.
    gather.endDate = end;
    gather.where2 = office.condition + ranges.condition + choices.condition;
    gather.fid = fid;
    gather.internalClass = kolektibilitas == 0;
    Steps steps = createSteps(gather);
    steps += setBased ? setBasedSteps(gather, quote) : loanRowSteps(gather);
    steps += dropHelperSteps(gather);
    steps.push_back({QStringLiteral("detail"), detailSql(gather.table, report, fid)});
    steps.push_back({QStringLiteral("summary"), summarySql(gather.table, DbName, fourClassLabels(kolektibilitas, end))});
    const auto sets = fetchSteps(steps);
    if (!sets)
        return std::nullopt;
    for (const auto& [name, rows] : *sets) {
        if (name == u"check" && rows.rowCount() > 0) {
            // The run stops naming the loan: the report is never printed
            // without one of its lines.
            ShowMsg(2, QStringLiteral("Proses gagal : No. Rekening %1 : %2")
                           .arg(rows.text(0, rows.columnIndex(QStringLiteral("no_rekening"))).trimmed(),
                                rows.text(0, rows.columnIndex(QStringLiteral("alasan")))));
            return std::nullopt;
        }
        if (name == u"detail")
            detail_ = rows;
        else if (name == u"summary")
            summary_ = rows;
    }

    // The interbank placements of the offices in the report (all loans only).
    interbank_ = Amount();
    if (fid == Fid::All) {
        const QString accounts = GetParam(QStringLiteral("KODE_PERK_ABA"), QStringLiteral("105"));
        QStringList offices;
        const int column = detail_.columnIndex(QStringLiteral("kode_kantor"));
        for (int r = 0; r < detail_.rowCount(); ++r)
            offices << detail_.text(r, column).trimmed();
        offices.removeDuplicates();
        offices.sort();
        for (const QString& o : offices)
            interbank_ += GLBalanceOfList(accounts, o, end, false);
    }

    Amount total;
    const int bd = detail_.columnIndex(QStringLiteral("baki_debet"));
    for (int r = 0; r < detail_.rowCount(); ++r)
        total += Amount::fromText(detail_.text(r, bd));

    ReportRun run;
    run.templateFile = templateFor(report, fid);
    run.dataset = QStringLiteral("frxLapNPLDetail");
    run.rows = detail_;
    run.moreDatasets = {{QStringLiteral("frxLapNPLRekap"), summary_}};
    run.appended = {{QStringLiteral("LapNPLRekap.zrpt"), QStringLiteral("frxLapNPLRekap")}};
    run.description = title_;
    const QString user = LoginUser.toUpper();
    const QString today = LongDateId(SystemDate);
    const QString address = CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax;
    const QString footer = user + QStringLiteral(", ") + today + u' ' + BankNow().time().toString(QStringLiteral("HH:mm:ss"));
    run.parameters = {{QStringLiteral("cTotalBD"), total.toSql(2)},
                      {QStringLiteral("nJmlABA"), interbank_.toSql(2)},
                      {QStringLiteral("cJumlahNPL"), QStringLiteral("0")},
                      {QStringLiteral("cVersiKolek"), versiKolek(kolektibilitas, end)},
                      {QStringLiteral("cPeriode"), QStringLiteral(" s/d ") + LongDateId(end)},
                      {QStringLiteral("cJudul"), title_},
                      {QStringLiteral("cNamaUser"), user},
                      {QStringLiteral("NamaPT"), CompanyName},
                      {QStringLiteral("AlamatPT1"), address},
                      {QStringLiteral("cKota"), CompanyCity},
                      {QStringLiteral("cTglIndo"), today},
                      {QStringLiteral("cFooter"), footer}};
    for (const char* zero : {"cBakiDebet", "cBakiDebetDPK", "cBakiDebetKL", "cBakiDebetD", "cBakiDebetM", "cJmlKreditABA", "cJmlKAP"})
        run.parameters.insert(QString::fromLatin1(zero), QStringLiteral("0"));
    const QHash<QString, QString> memos = {
        {QStringLiteral("MemoCPeriode"), QStringLiteral("Periode s/d ") + LongDateId(end)},
        {QStringLiteral("MemoCJudul"), title_},
        {QStringLiteral("MemoCNamaUser"), user},
        {QStringLiteral("MemoNamaPT"), CompanyName},
        {QStringLiteral("MemoAlamatPT"), address},
        {QStringLiteral("MemoCKota"), CompanyCity + u',' + today},
        {QStringLiteral("MemoCFooter"), footer},
        {QStringLiteral("MemoCNamaPT"), QString()},
    };
    for (auto it = memos.constBegin(); it != memos.constEnd(); ++it) {
        for (const QString& name : {it.key(), it.key() + u'2'}) {
            run.memos.insert(name, it.value());
            run.parameters.insert(name, it.value());
        }
    }
    return run;
}
