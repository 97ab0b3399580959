#include "reports/ledger/DailyStatement.h"

#include "core/DataModule.h"
#include "core/pickers/GridSettings.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WorkerRun.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/TemplateMasterData3.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>

namespace st = ledger::statement;

namespace {

const QString kWholeBankCode = QStringLiteral("*");
const QString kEntitled = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");

QHash<QString, st::AccountSums> readSums(zdb::SqlConnection& c, const StatementRequest& r, const st::PathChoice& path,
                                         bool countClosing, const st::Quote& quote)
{
    QHash<QString, st::AccountSums> sums;
    if (path.base.isValid()) {
        zdb::SqlQuery stored(&c, st::storedClosingsSql(r.dbName, r.code, path.base, quote));
        stored.openOrThrow();
        for (stored.first(); !stored.eof(); stored.next())
            sums[stored.text(QStringLiteral("kode_perk"))].stored = stored.amount(QStringLiteral("saldo"));
    }
    // From the previous month end's snapshot the opening is that stored
    // closing and the movement the days after it, whatever start date was
    // chosen.
    const QDate start = path.path == st::Path::MonthSnapshot ? path.base.addDays(1) : r.tgl1;
    zdb::SqlQuery lines(&c, st::journalSumsSql(r.dbName, r.code, path, start, r.tgl2, countClosing, quote));
    lines.openOrThrow();
    for (lines.first(); !lines.eof(); lines.next()) {
        st::AccountSums& s = sums[lines.text(QStringLiteral("kode_perk"))];
        s.beforeDebit = lines.amount(QStringLiteral("before_debet"));
        s.beforeCredit = lines.amount(QStringLiteral("before_kredit"));
        s.backDebit = lines.amount(QStringLiteral("back_debet"));
        s.backCredit = lines.amount(QStringLiteral("back_kredit"));
        s.periodDebit = lines.amount(QStringLiteral("period_debet"));
        s.periodCredit = lines.amount(QStringLiteral("period_kredit"));
        s.closingDebit = lines.amount(QStringLiteral("closing_debet"));
        s.closingCredit = lines.amount(QStringLiteral("closing_kredit"));
    }
    return sums;
}

QDate latestStored(zdb::SqlConnection& c, const StatementRequest& r, const QDate& before, const st::Quote& quote)
{
    zdb::SqlQuery q(&c, st::latestStoredDateSql(r.dbName, r.code, before, quote));
    q.openOrThrow();
    return q.isEmpty() || q.isNull(QStringLiteral("tgl")) ? QDate() : q.date(QStringLiteral("tgl"));
}

void runOrThrow(zdb::SqlConnection& c, const QString& sql, const QString& what)
{
    if (!c.run(sql))
        throw zdb::DbError(what + QStringLiteral(" : ") + zdb::errorMessage(c.lastError()), 0, sql);
}

}  // namespace

StatementOutcome RunStatement(zdb::SqlConnection& c, const StatementRequest& r, WorkProgress& progress)
{
    const st::Quote quote = [&c](const QString& v) { return c.quote(v); };
    StatementOutcome out;
    progress.step(QStringLiteral("Membaca saldo"), 4);

    if (r.snapshotsAllowed) {
        const QDate monthStart(r.tgl2.year(), r.tgl2.month(), 1);
        out.path = st::choosePath(true, latestStored(c, r, r.tgl2.addDays(1), quote), latestStored(c, r, monthStart, quote),
                                  r.tgl2);
    }
    if (r.kind == st::Kind::BalanceSheet) {
        zdb::SqlQuery cls(&c, st::closingJournalsSql(r.dbName, r.code, r.tgl1, r.tgl2, quote));
        cls.openOrThrow();
        out.closingJournalsAreMovements = st::closingJournalsAreMovements(cls.integer(QStringLiteral("n")),
                                                                          cls.date(QStringLiteral("tgl")), r.tgl2);
    }
    progress.advance(1);

    st::Input in;
    in.kind = r.kind;
    in.consolidated = r.code == kWholeBankCode;
    in.closingJournalsAreMovements = out.closingJournalsAreMovements;
    in.settings = r.settings;
    zdb::SqlQuery chart(&c, st::chartSql(r.dbName));
    chart.openOrThrow();
    for (chart.first(); !chart.eof(); chart.next()) {
        st::ChartAccount a;
        a.kode_perk = chart.text(QStringLiteral("kode_perk"));
        a.nama_perk = chart.text(QStringLiteral("nama_perk"));
        a.kode_induk = chart.text(QStringLiteral("kode_induk"));
        a.type_perk = chart.text(QStringLiteral("type_perk"));
        a.level_perk = chart.integer(QStringLiteral("level_perk"));
        a.id_perk = chart.int64(QStringLiteral("id_perk"));
        a.id_induk = chart.int64(QStringLiteral("id_induk"));
        a.g_or_d = chart.text(QStringLiteral("g_or_d"));
        a.d_or_k = chart.text(QStringLiteral("d_or_k"));
        in.chart << a;
    }
    progress.advance(2);
    if (r.kind == st::Kind::BalanceSheet && out.path.path == st::Path::DateSnapshot) {
        // At a stored report date the stored figures print as stored.
        in.asStored = true;
        zdb::SqlQuery stored(&c, st::storedFiguresSql(r.dbName, r.code, out.path.base, quote));
        stored.openOrThrow();
        for (stored.first(); !stored.eof(); stored.next())
            in.stored.insert(stored.text(QStringLiteral("kode_perk")),
                             st::Figures{stored.amount(QStringLiteral("saldo_awal")), stored.amount(QStringLiteral("debet")),
                                         stored.amount(QStringLiteral("kredit")), stored.amount(QStringLiteral("saldo_akhir"))});
    } else {
        in.sums = readSums(c, r, out.path, r.kind == st::Kind::BalanceSheet && out.closingJournalsAreMovements, quote);
    }
    progress.advance(3);

    out.result = st::compute(in);
    runOrThrow(c, QStringLiteral("TRUNCATE TABLE ") + r.table, QStringLiteral("Pengisian table temp gagal !"));
    for (const QString& insert : st::workTableInserts(r.table, r.kind, out.result.rows, quote))
        runOrThrow(c, insert, QStringLiteral("Pengisian table temp gagal !"));
    progress.advance(4);
    return out;
}

ReportConfig DailyStatementConfig(const QString& formName, const QString& caption, st::Kind kind)
{
    ReportConfig c;
    c.formName = formName;
    c.caption = caption;
    c.dates = DateMode::Period;
    c.outputs = Output::SharedPreview;
    c.workTables = {{QStringLiteral("MyT"), st::workTableColumns(kind)}};
    c.readOnReplica = false;
    return c;
}

Tfr_DailyStatement::Tfr_DailyStatement(const ReportConfig& config, st::Kind kind, QWidget* parent)
    : Tfr_ReportFrame(config, parent), kind_(kind)
{
    QGridLayout* g = filterGrid();
    // The office row goes first, above the frame's dates.
    kodekantor = new QLineEdit(this);
    kodekantor->setObjectName(QStringLiteral("kodekantor"));
    kodekantor->setReadOnly(true);
    kodekantor->setFixedWidth(60);
    Deskripsikantor = new QLineEdit(this);
    Deskripsikantor->setObjectName(QStringLiteral("Deskripsikantor"));
    Deskripsikantor->setReadOnly(true);
    bt_Searchkantor = new QPushButton(QStringLiteral("..."), this);
    bt_Searchkantor->setObjectName(QStringLiteral("bt_Searchkantor"));
    bt_Searchkantor->setAutoDefault(false);
    bt_Searchkantor->setFixedWidth(28);
    auto* office = new QHBoxLayout;
    office->addWidget(kodekantor);
    office->addWidget(Deskripsikantor, 1);
    office->addWidget(bt_Searchkantor);
    int row = nextFilterRow();
    g->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this), row, 0);
    g->addLayout(office, row++, 1);

    level1 = new QSpinBox(this);
    level1->setObjectName(QStringLiteral("level1"));
    level1->setRange(0, 9);
    level1->setValue(0);
    level2 = new QSpinBox(this);
    level2->setObjectName(QStringLiteral("level2"));
    level2->setRange(0, 9);
    level2->setValue(9);
    auto* levels = new QHBoxLayout;
    levels->addWidget(level1);
    levels->addWidget(new QLabel(QStringLiteral("s/d"), this));
    levels->addWidget(level2);
    levels->addStretch(1);
    g->addWidget(new QLabel(QStringLiteral("Level Perkiraan"), this), row, 0);
    g->addLayout(levels, row++, 1);

    flg_cetak_saldo_nol = new QCheckBox(QStringLiteral("Cetak Saldo Nol"), this);
    flg_cetak_saldo_nol->setObjectName(QStringLiteral("flg_cetak_saldo_nol"));
    flg_test = new QCheckBox(QStringLiteral("Gunakan Data Arsip"), this);
    flg_test->setObjectName(QStringLiteral("flg_test"));
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(flg_cetak_saldo_nol);
    boxes->addWidget(flg_test);
    boxes->addStretch(1);
    g->addLayout(boxes, row++, 1);

    connect(bt_Searchkantor, &QPushButton::clicked, this, &Tfr_DailyStatement::bt_SearchkantorClick);
    connect(tgl1, &QDateEdit::dateChanged, this, &Tfr_DailyStatement::tgl1Change);
}

void Tfr_DailyStatement::FormCreate()
{
    Tfr_ReportFrame::FormCreate();
    if (!bt_Searchkantor)
        return;  // the base constructor's call, before the controls exist
    kodekantor->setText(LoginKodeKantor);
    Deskripsikantor->setText(MainConnectionUp() ? GetOfficeName(LoginKodeKantor) : QString());
    bt_Searchkantor->setEnabled(MainConnectionUp()
                                && (IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, kEntitled)));
    const QDate first(SystemDate.year(), SystemDate.month(), 1);
    {
        const QSignalBlocker block(tgl1);
        tgl1->setDate(first);
    }
    tgl1Change();
}

void Tfr_DailyStatement::tgl1Change()
{
    const QDate start = tgl1->date();
    // LIMIT_PERIODE_LAPORAN: a period of at most one month from its start.
    if (MainConnectionUp() && GetParam(QStringLiteral("LIMIT_PERIODE_LAPORAN"), QStringLiteral("YA")) == u"YA")
        tgl2->setMaximumDate(start.addMonths(1));
    else
        tgl2->clearMaximumDate();
    tgl2->setDate(zreport::lastDayOfMonth(start));
}

void Tfr_DailyStatement::setControlsEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{tgl1, tgl2, level1, level2, flg_cetak_saldo_nol, flg_test, bt_keluar})
        w->setEnabled(on);
}

void Tfr_DailyStatement::bt_SearchkantorClick()
{
    if (busy())
        return;
    const bool everyOffice = !pickerLimitedForEveryone()
        && (IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, kEntitled));
    auto picker = std::make_unique<Tfr_TemplateMasterData3>(this);
    picker->setWindowTitle(QStringLiteral("Data Master ") + QStringLiteral("Kantor"));
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    picker->chk_filter_aktif->setChecked(false);
    PickCaption = QStringLiteral("Keterangan");
    PickTable = DbName + QStringLiteral(".app_kode_kantor");
    PickKeyField = QStringLiteral("kode_kantor");
    PickNameField = QStringLiteral("nama_kantor");
    if (!everyOffice)
        picker->MyQMasterData.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kode_kantor=kode_cabang"));
    picker->setTag(0);
    ExecModal(*picker);
    const bool chosen = picker->Tag() == 2;
    if (chosen) {
        const QString code = picker->MyQMasterData.text(QStringLiteral("kode"));
        kodekantor->setText(code);
        Deskripsikantor->setText(code == kWholeBankCode ? QStringLiteral("Konsolidasi") : GetOfficeName(code));
    }
    officeChanged(chosen);
}

StatementOutcome Tfr_DailyStatement::computeStatement(zdb::SqlConnection& c, const StatementRequest& request,
                                                     WorkProgress& progress) const
{
    return RunStatement(c, request, progress);
}

QString Tfr_DailyStatement::officeTitle(const QString& code, const QString& name) const
{
    // A branch is printed with its cash offices: "Konsolidasi" says so.
    return code + QStringLiteral(" - ") + name + (code == kWholeBankCode ? QString() : QStringLiteral(", Konsolidasi"));
}

QString Tfr_DailyStatement::reportText(bool archive) const
{
    const char* name = kind_ == st::Kind::ProfitLoss ? ":/reports/LapLabaRugiHarian2.sql"
        : archive                                     ? ":/reports/LapNeracaSaldoHarian2.sql"
                                                      : ":/reports/LapNeracaHarian2.sql";
    QFile f(QString::fromLatin1(name));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // The comment lines at the top are for the reader of the file.
    QStringList lines;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (!line.startsWith(QStringLiteral("--")))
            lines << line;
    return lines.join(u'\n');
}

std::optional<ReportRun> Tfr_DailyStatement::gatherRun(Output)
{
    if (busy())
        return std::nullopt;
    // Everything the print uses, taken once now: the screen may change
    // while it runs, the print does not.
    StatementRequest request;
    request.kind = kind_;
    request.dbName = DbName;
    request.table = workTable(0);
    request.code = kodekantor->text();
    const QString name = Deskripsikantor->text();
    request.tgl1 = tgl1->date();
    request.tgl2 = tgl2->date();
    const int lv1 = level1->value();
    const int lv2 = level2->value();
    const bool printZero = flg_cetak_saldo_nol->isChecked();
    const bool archive = flg_test->isChecked();
    request.snapshotsAllowed = SaldoAwalNeraca || archive;
    st::Settings& s = request.settings;
    s.akaParent = GetParam(QStringLiteral("KODE_PERK_AKA_INDUK"), QStringLiteral("112"));
    s.akpParent = GetParam(QStringLiteral("KODE_PERK_AKP_INDUK"), QStringLiteral("212"));
    s.profitAccount = GetParam(QStringLiteral("KODE_PERK_LABA"), QStringLiteral("310421"));
    s.lossAccount = GetParam(QStringLiteral("KODE_PERK_RUGI"), QStringLiteral("310422"));
    if (kind_ == st::Kind::ProfitLoss) {
        s.incomeAka = GetParam(QStringLiteral("KODE_PERK_PENDAPATAN_AKA"), QStringLiteral("40202"));
        s.expenseAka = GetParam(QStringLiteral("KODE_PERK_BIAYA_AKA"), QStringLiteral("50204"));
    }
    QHash<QString, QVariant> parameters{
        {QStringLiteral("cPeriode"), LongDateId(request.tgl1) + QStringLiteral(" s/d ") + LongDateId(request.tgl2)},
        {QStringLiteral("cJudul"), officeTitle(request.code, name)},
        {QStringLiteral("cJudulMutasi"), request.tgl2.toString(QStringLiteral("dd ")) + MonthNameId(request.tgl2).left(3)
                                             + request.tgl2.toString(QStringLiteral(" yyyy"))},
        {QStringLiteral("cJabatanPimpinan1"), GetSetting(QStringLiteral("APP"), QStringLiteral("APP_JABATAN_PIMPINAN1"), QString())},
        {QStringLiteral("cJabatanPimpinan2"), GetSetting(QStringLiteral("APP"), QStringLiteral("APP_JABATAN_PIMPINAN2"), QString())},
        {QStringLiteral("cNamaPimpinan1"), GetSetting(QStringLiteral("APP"), QStringLiteral("APP_NAMA_PIMPINAN1"), QString())},
        {QStringLiteral("cNamaPimpinan2"), GetSetting(QStringLiteral("APP"), QStringLiteral("APP_NAMA_PIMPINAN2"), QString())},
    };
    for (const char* total : {"cTotalSaldoAwal", "cTotalSaldoDebet", "cTotalSaldoKredit", "cTotalSaldoMutasi", "cTotalSaldoAkhir"})
        parameters.insert(QString::fromLatin1(total), QStringLiteral("0"));

    setControlsEnabled(false);
    bt_Searchkantor->setEnabled(false);
    const bool pickerWas = MainConnectionUp() && (IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, kEntitled));
    // Until this run has written the work table, it holds no print's figures.
    printedCode_.clear();
    printedDate_ = QDate();
    StatementOutcome outcome;
    const bool ok = runWork([this, &outcome, request](zdb::SqlConnection& c, WorkProgress& p) {
        outcome = computeStatement(c, request, p);
    });
    setControlsEnabled(true);
    bt_Searchkantor->setEnabled(pickerWas);
    if (!ok)
        return std::nullopt;  // said by the frame: nothing is listed from part of the figures
    lastOutcome_ = outcome;
    afterCompute(outcome);

    const QString where = st::listingWhere(kind_, lv1, lv2, printZero, outcome.result.eliminatedCodes,
                                           [](const QString& v) { return QuotedStr(v); });
    const QHash<QString, QString> macros{
        {QStringLiteral("DB"), outcome.chartSchema.isEmpty() ? DbName : outcome.chartSchema},
        {QStringLiteral("TEMP_TABLE"), request.table},
        {QStringLiteral("WHERE"), where},
        {QStringLiteral("ORDER"), QStringLiteral("ORDER BY perkiraan.KODE_PERK")},
        {QStringLiteral("TGL1"), SqlDate(request.tgl1)},
        {QStringLiteral("TGL2"), SqlDate(request.tgl2)},
    };
    const QString text = reportText(archive && kind_ == st::Kind::BalanceSheet);
    if (text.isEmpty()) {
        ShowMsg(2, QStringLiteral("Query laporan tidak ditemukan !"));
        return std::nullopt;
    }
    auto rows = fetchRowsOnMain(st::applyMacros(text, macros));
    if (!rows)
        return std::nullopt;

    // The export: the listed accounts (of the chart the listing joins), and
    // for the profit and loss its three summary rows after them.
    QString exportSql = QStringLiteral(
        "SELECT tmp.kode_perk, tmp.nama_perk, tmp.saldo_akhir1 AS saldo_awal, tmp.saldo_akhir2 AS mut_debet, "
        "tmp.saldo_akhir3 AS mut_kredit, IF(perkiraan.d_or_k = 'D', tmp.saldo_akhir2 - tmp.saldo_akhir3, "
        "tmp.saldo_akhir3 - tmp.saldo_akhir2) AS mutasi_bulan_ini, tmp.saldo_akhir4 AS saldo_akhir "
        "FROM %1.perkiraan perkiraan, %2 tmp %3").arg(macros.value(QStringLiteral("DB")), request.table, where);
    if (kind_ == st::Kind::ProfitLoss)
        exportSql = QStringLiteral(
            "SELECT * FROM (%1 UNION ALL SELECT tmp.kode_perk, tmp.nama_perk, tmp.saldo_akhir1, tmp.saldo_akhir2, "
            "tmp.saldo_akhir3, IF(tmp.g_or_d = 'D', tmp.saldo_akhir2 - tmp.saldo_akhir3, tmp.saldo_akhir3 - tmp.saldo_akhir2), "
            "tmp.saldo_akhir4 FROM %2 tmp WHERE tmp.kode_perk IN ('9991','9992','9993')) x ORDER BY x.kode_perk")
                        .arg(exportSql, request.table);
    else
        exportSql += QStringLiteral(" ORDER BY kode_perk");
    auto exported = fetchRowsOnMain(exportSql);
    if (!exported)
        return std::nullopt;
    exportRows_ = *exported;
    exportTitle_ = QStringLiteral("Periode : ") + LongDateId(request.tgl1) + QStringLiteral(" s/d ") + LongDateId(request.tgl2)
        + QStringLiteral(", ") + officeTitle(request.code, name);

    if (kind_ == st::Kind::ProfitLoss) {
        const auto summary = st::summaryParameters(outcome.summary ? *outcome.summary : st::summaryOf(outcome.result.rows));
        for (auto it = summary.constBegin(); it != summary.constEnd(); ++it)
            parameters.insert(it.key(), it.value());
    }
    if (rows->rowCount() > 0) {
        printedCode_ = request.code;
        printedDate_ = request.tgl2;
    }
    ReportRun run;
    run.templateFile = kind_ == st::Kind::ProfitLoss ? QStringLiteral("RvLapLabaRugiHarian.zrpt")
                                                     : QStringLiteral("RvLapNeracaHarian.zrpt");
    run.rows = *rows;
    run.parameters = parameters;
    run.description = exportTitle_;
    return run;
}

bool Tfr_DailyStatement::runWork(const WorkFunction& work)
{
    const bool ok = runLong(work);
    if (closeAfterRun_) {
        closeAfterRun_ = false;
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
    }
    return ok;
}

void Tfr_DailyStatement::closeEvent(QCloseEvent* e)
{
    if (running()) {
        closeAfterRun_ = true;
        e->ignore();
        return;
    }
    Tfr_ReportFrame::closeEvent(e);
}

void Tfr_DailyStatement::done(int result)
{
    if (running()) {
        closeAfterRun_ = true;
        return;
    }
    Tfr_ReportFrame::done(result);
}

void Tfr_DailyStatement::previewShown(Output, Tfr_FormPreview& preview)
{
    preview.SetExportRows(0, exportRows_, exportTitle_);
}
