/*
 * Prints the risk-weighted assets report and repeats its ratios in fields on the screen. gatherRun
 * reads the GL figures first and stores them as text under the keys build, gl, assets and trz;
 * buildWork turns that text back into a BuildInput for BuildAtmr. writeParameters then puts the
 * results into one row of a temporary table, which the last report step reads as parameters. After
 * the preview, previewShown copies those parameters into the fields that buildRatioGroups created.
 * The parameter and field names are the only link between these stages, so a rename has to be made
 * at both ends.
 */
#include "reports/accounting/LapATMR.h"

#include "core/DateUtils.h"
#include "core/LedgerBalances.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/pickers/GridSettings.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "reports/accounting/AtmrBuild.h"
#include "reports/accounting/SettingFormLines.h"
#include "reports/loan/StagingSql.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTextStream>

namespace at = ledger::atmr;

namespace {

// Stem shared by the build's work tables, the line queries in linesOf and the _param table. The
// reading steps find what the build wrote only because all of them take the name from here.
const QString kStem = QStringLiteral("atmr_lap");

// Packs amounts into one text separated by semicolons, in their given order, for buildWork to
// split again. An empty list gives an empty text, which comes back as an empty list.
QString amountsText(const QVector<Amount>& amounts)
{
    QStringList out;
    for (const Amount& a : amounts)
        out << a.toSql();
    return out.join(u';');
}

// The figures as template parameters, one row of a session table that the
// parameter step reads.
void writeParameters(zdb::SqlConnection& c, const QString& table, const accounting::atmr::BuildResult& r)
{
    const at::Capital& k = r.capital;
    const at::Pairs& p = r.pairs;
    // 125/1000 is 12.5%, rounded half to even: an L of 1,000,000 gives 125,000. The percentage is
    // written out again in cKeteranganPajak below, so the two must change together.
    const Amount tax = k.L.mulDiv(125, 1000, RoundMode::HalfEven);
    // Each value is pasted into the SELECT as SQL text. Amounts go in through toSql, and strings
    // have to pass through c.quote, as the ratings and the tax note do.
    QVector<QPair<QString, QString>> values{
        {QStringLiteral("cJumlahATMR"), k.T.toSql()},
        {QStringLiteral("cJumlahModalInti"), k.K.toSql()},
        {QStringLiteral("cJumlahModalPelengkap"), k.S.toSql()},
        {QStringLiteral("cJumlahModal"), k.C.toSql()},
        {QStringLiteral("cJumlahModalMinimum"), k.M.toSql()},
        {QStringLiteral("cJumlahLebihKurang"), k.D.toSql()},
        {QStringLiteral("cJumlahRatioModal"), at::percent(k.C, k.T).toSql()},
        {QStringLiteral("cJumlahLabaSebelumPajak"), k.L.toSql()},
        {QStringLiteral("cJumlahPajak"), tax.toSql()},
        {QStringLiteral("cJumlahLabaSetelahPajak"), k.N.toSql()},
        {QStringLiteral("jml_aktiva_produktif"), r.loans.classified.toSql()},
        {QStringLiteral("jml_ppapwd"), r.loans.requiredAllowance.toSql()},
    };
    // One row for each printed ratio. The last three, ROE, NPLQLN and NPLBI, carry no at::Ratio,
    // so they get a pair and a percentage but no rating parameter.
    const struct {
        const char* name;
        at::Pair pair;
        std::optional<at::Ratio> ratio;
    } pairs[] = {
        {"Capital", p.capital, at::Ratio::Car}, {"KAP", p.kap, at::Ratio::Kap},   {"PPAP", p.ppap, at::Ratio::Ppap},
        {"ROA", p.roa, at::Ratio::Roa},         {"BOPO", p.bopo, at::Ratio::Bopo}, {"CR", p.cash, at::Ratio::Cash},
        {"LDR", p.ldr, at::Ratio::Ldr},         {"ROE", p.roe, std::nullopt},      {"NPLQLN", p.nplOwn, std::nullopt},
        {"NPLBI", p.nplBi, std::nullopt},
    };
    // The name completes the parameter names: "KAP" yields cJumlahKAP_a, cJumlahKAP_b, cRasioKAP
    // and cNilaiKAP. The screen's RatioRow table and the template rely on this pattern.
    for (const auto& x : pairs) {
        const QString name = QString::fromLatin1(x.name);
        values << qMakePair(QStringLiteral("cJumlah%1_a").arg(name), x.pair.a.toSql())
               << qMakePair(QStringLiteral("cJumlah%1_b").arg(name), x.pair.b.toSql())
               << qMakePair(QStringLiteral("cRasio%1").arg(name), at::percent(x.pair.a, x.pair.b).toSql());
        if (x.ratio)
            values << qMakePair(QStringLiteral("cNilai%1").arg(name), c.quote(at::rating(*x.ratio, x.pair.a, x.pair.b)));
    }
    values << qMakePair(QStringLiteral("cKeteranganPajak"),
                        c.quote(QStringLiteral("12.5% x ") + k.L.toDisplay(0) + QStringLiteral(" = ") + tax.toDisplay(0)));
    QStringList select;
    for (const auto& [name, value] : values)
        select << value + QStringLiteral(" AS ") + name;
    // A temporary table is visible only on the connection that made it, so the parameter step must
    // read it on this same connection. OR REPLACE lets a second run on that connection start
    // afresh.
    zreport::staging::runOn(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 ENGINE=InnoDB AS SELECT %2")
                                   .arg(table, select.join(QStringLiteral(", "))));
}

// Everything is copied into the BuildInput now and captured by value, so the returned work depends
// neither on the request nor on later changes to the form.
Tfr_ReportFrame::StepWork buildWork(const ReportRequest& r, const ReportBinder&)
{
    accounting::atmr::BuildInput in;
    in.dbName = r.dbName;
    in.dbApolo = DbApolo;
    in.schema = DbTemp;
    in.tablePrefix = kStem;
    in.date = r.tgl2;
    in.build = r.given.value(QStringLiteral("build")) == u"1";
    in.trz = r.given.value(QStringLiteral("trz")) == u"1";
    for (const QString& item : r.given.value(QStringLiteral("gl")).split(u';', Qt::SkipEmptyParts))
        in.glBalances.insert(item.section(u'=', 0, 0).toInt(), Amount::fromText(item.section(u'=', 1)));
    // The amounts carry no dates; their order alone ties them to the month-ends from which
    // gatherRun read them.
    for (const QString& item : r.given.value(QStringLiteral("assets")).split(u';', Qt::SkipEmptyParts))
        in.monthEndAssets << Amount::fromText(item);
    return [in](zdb::SqlConnection& c, WorkProgress& p, const std::function<bool()>& cancelled) {
        // A DbError thrown by the build leaves before the parameters are written, so the row never
        // holds figures from a failed build.
        const accounting::atmr::BuildResult result = accounting::atmr::BuildAtmr(c, in, p, cancelled);
        writeParameters(c, in.schema + QStringLiteral(".") + kStem + QStringLiteral("_param"), result);
    };
}

// The screen's ratio groups: each ratio's printed pair (the parameters
// cJumlah<param>_a and _b), its ratio cRasio<param> and rating cNilai<param>
// in the fields named as the bank's screen always named them.
struct RatioRow {
    const char* group;
    const char* name;
    // Must equal a name in the pairs table of writeParameters that also has a rating; otherwise
    // the fields of this row would look for parameters that do not exist.
    const char* param;
    const char* numeratorField;
    const char* denominatorField;
    const char* ratioField;
    const char* ratingLabel;
    const char* numerator;
    const char* denominator;
};

// Ratios of one group have to stand next to each other, because buildRatioGroups opens a new box
// whenever the group text differs from the previous row. Field names must be unique on the form,
// since previewShown looks them up by name.
const RatioRow kRatioRows[] = {
    {"1. Capital", "KPMM / CAR", "Capital", "jml_modal_bank", "jml_atmr", "rasio_car", "nilai_car",
     "Modal Bank (Modal Inti + Modal Pelengkap)", "Aktiva Tertimbang Menurut Resiko (ATMR)"},
    {"2. Assets", "KAP", "KAP", "jml_aktiva_produktif", "jml_total_aktiva", "rasio_kap", "nilai_kap",
     "Aktiva Produktif yang Diklasifikasikan", "Total Aktiva Produktif"},
    {"2. Assets", "PPAP", "PPAP", "jml_ppap", "jml_ppapwd", "rasio_ppap", "nilai_ppap", "PPAP Yang Dibentuk Bank",
     "PPAP Yang Wajib Dibentuk Bank"},
    {"4. Earning / Rentabilitas", "ROA", "ROA", "jml_laba", "jml_rata_aset", "rasio_ROA", "nilai_ROA", "Laba Sebelum Pajak 12 bln",
     "Rata-Rata Asset 12 bln"},
    {"4. Earning / Rentabilitas", "BOPO", "BOPO", "jml_biaya", "jml_pendapatan", "rasio_BOPO", "nilai_BOPO",
     "Biaya Operasional 12 Bulan", "Pendapatan Operasional 12 bulan"},
    {"5. Likuiditas", "Cash Ratio", "CR", "jml_alat_likuid", "jml_hutang_lancar", "rasio_cash", "nilai_cash_ratio",
     "Alat Likuid (Kas, Dep < 1 bln,Tab)", "Hutang Lancar (Tab, Dep, Pinj Jk Pendek, Kewajiban YSHD)"},
    {"5. Likuiditas", "LDR", "LDR", "jml_kredit", "jml_dana", "rasio_ldr", "nilai_ldr", "Kredit yang diberikan",
     "Dana yang diterima (Tab + Dep + Pinj > 3bln + Modal Inti)"},
};

// The object name matters: no pointer is kept, and previewShown reaches the field through it
// alone.
QLineEdit* figureField(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// Builds the query for lines of the given kinds. The kinds are inserted as they stand, so callers
// pass a ready SQL list with its quotes, such as 'MODAL1','MODAL2'. {DbTemp} stays in the text as
// a placeholder, unlike the table name, which is filled in here.
QString linesOf(const char* kinds)
{
    return QStringLiteral("SELECT id, no_id, jenis, deskripsi, bobot_resiko, kode_perk, gol_debitur, gol_penjamin, jenis_agunan, "
                          "jenis_penggunaan, saldo_nominatif, saldo_ppapwd, saldo_nominal, saldo_atmr FROM {DbTemp}.%1 "
                          "WHERE jenis IN (%2) ORDER BY id")
        .arg(kStem, QString::fromLatin1(kinds));
}

}  // namespace

// Creates the folder if needed. A failure to do so is not reported here; it shows when gatherRun
// cannot open the log.
QString AtmrLogPath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return QDir(dir).filePath(QStringLiteral("ATMR.log"));
}

// The declaration is built on the first call and then shared. Being static, it outlives every
// form, so the constructor can hand the reference to its base class.
const ReportDeclaration& Tfr_LapATMR::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapATMR");
        c.caption = QStringLiteral("Laporan ATMR dan CAME (Capital, Assets, Management, Earning, dan Likuiditas)");
        c.office = zreport::OfficeShape::D;
        c.consolidationBox = false;
        c.narrowOffices = false;
        c.star = zreport::StarMeans::WholeBank;
        c.dates = DateMode::Period;
        c.tgl1Enabled = false;
        c.endDateOnly = true;
        c.dateCaption = QStringLiteral("Per Tanggal");
        c.outputs = Output::SharedPreview;
        c.readOnReplica = true;
        // The capital and the ratios print even when the form holds no
        // weighted-asset line yet: zeros, never "no data".
        c.printEmpty = true;
        d.tgl2MonthEnd = true;
        d.inputs = {ChoiceInput("cb_pembagi", "Satuan Pembagi",
                                {QStringLiteral("1 - Satuan Rupiah"), QStringLiteral("2 - Ribuan Rupiah")})};
        // Has to repeat one of the choice texts above letter for letter.
        d.inputs[0].defaultValue = QStringLiteral("2 - Ribuan Rupiah");
        d.title = QStringLiteral("{office}");
        d.period = QStringLiteral("Per {tgl2}");
        // cKota, cTglIndo and cNamaUser are the frame's standard ones; the
        // signing office is the one the settings name for the bank.
        d.parameters = {{QStringLiteral("cNamaPT"), QStringLiteral("{headOfficeName}")}};
        ReportStep build;
        build.work = buildWork;
        ReportStep parameters{QStringLiteral("figures"), QStringLiteral("SELECT * FROM {DbTemp}.") + kStem + QStringLiteral("_param")};
        parameters.parameters = true;
        // The order is binding: the build step creates the tables that the three reading steps
        // select from. It has work but no SQL of its own.
        d.steps = {build, {QStringLiteral("main"), linesOf("'ATMR'")}, {QStringLiteral("MyQMODAL"), linesOf("'MODAL1','MODAL2'")},
                   parameters};
        d.templateFile = QStringLiteral("RptLapATMR.zrpt");
        d.dataset = QStringLiteral("MyQATMR");
        return d;
    }();
    return d;
}

Tfr_LapATMR::Tfr_LapATMR(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // Thousands only.
    if (auto* unit = qobject_cast<QComboBox*>(input(QStringLiteral("cb_pembagi")))) {
        // Index 1 is the second choice, thousands; the box is then locked, so it only shows the
        // unit.
        unit->setCurrentIndex(1);
        unit->setEnabled(false);
    }
    if (tgl2) {
        const QDate today = SystemDate.isValid() ? SystemDate : QDate::currentDate();
        // Moves the date to the last day of its month: 10 February 2024 becomes 29 February 2024.
        // Without a valid SystemDate the computer's date is used.
        tgl2->setDate(QDate(today.year(), today.month(), today.daysInMonth()));
    }
    bt_setting = new QPushButton(QStringLiteral("Setting"), this);
    bt_setting->setObjectName(QStringLiteral("bt_setting"));
    // Places the button directly after bt_cetak. Were that one not in the row, indexOf would give
    // -1 and the button would come first.
    buttonRow()->insertWidget(buttonRow()->indexOf(bt_cetak) + 1, bt_setting);
    connect(bt_setting, &QPushButton::clicked, this, &Tfr_LapATMR::bt_settingClick);
    buildRatioGroups();
}

// Creates the boxes and empty fields from kRatioRows. It has to run before the first preview,
// because previewShown uses the fields it finds without checking for null.
void Tfr_LapATMR::buildRatioGroups()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pn_rasio"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    QGroupBox* box = nullptr;
    QGridLayout* grid = nullptr;
    for (const RatioRow& r : kRatioRows) {
        const QString group = QString::fromLatin1(r.group);
        if (!box || box->title() != group) {
            box = new QGroupBox(group, panel);
            grid = new QGridLayout(box);
            column->addWidget(box);
        }
        // An empty grid layout already counts one row, so the first ratio sits in rows 1 and 2 and
        // the next in 3 and 4. The value is taken once, because adding widgets raises the count.
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(QString::fromLatin1(r.name), box), row, 0, 2, 1);
        grid->addWidget(new QLabel(QString::fromLatin1(r.numerator), box), row, 1);
        grid->addWidget(new QLabel(QString::fromLatin1(r.denominator), box), row + 1, 1);
        grid->addWidget(figureField(box, r.numeratorField), row, 2);
        grid->addWidget(figureField(box, r.denominatorField), row + 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("x 100 %   ="), box), row, 3, 2, 1);
        grid->addWidget(figureField(box, r.ratioField), row, 4, 2, 1);
        grid->addWidget(new QLabel(QStringLiteral("%"), box), row, 5, 2, 1);
        auto* rating = new QLabel(QStringLiteral("Sehat"), box);
        rating->setObjectName(QString::fromLatin1(r.ratingLabel));
        grid->addWidget(rating, row, 6, 2, 1);
    }
    // A column span of -1 stretches the panel to the last column of the filter grid.
    filterGrid()->addWidget(panel, nextFilterRow(), 0, 1, -1);
}

// Fills the ratio fields from the parameters of the last run, so screen and print show the same
// figures. With no run on hand the fields keep what they had.
void Tfr_LapATMR::previewShown(Output output, Tfr_FormPreview& preview)
{
    Tfr_DeclaredReport::previewShown(output, preview);
    if (!lastRun())
        return;
    const QHash<QString, QVariant>& p = lastRun()->parameters;
    // The value passes from text to Amount and never through a floating-point number; pairs are
    // shown without decimals, ratios with two.
    const auto shown = [&p](const QString& name, int decimals) {
        return Amount::fromText(p.value(name).toString()).toDisplay(decimals);
    };
    for (const RatioRow& r : kRatioRows) {
        const QString param = QString::fromLatin1(r.param);
        findChild<QLineEdit*>(QString::fromLatin1(r.numeratorField))->setText(shown(QStringLiteral("cJumlah%1_a").arg(param), 0));
        findChild<QLineEdit*>(QString::fromLatin1(r.denominatorField))->setText(shown(QStringLiteral("cJumlah%1_b").arg(param), 0));
        findChild<QLineEdit*>(QString::fromLatin1(r.ratioField))->setText(shown(QStringLiteral("cRasio%1").arg(param), 2));
        findChild<QLabel*>(QString::fromLatin1(r.ratingLabel))->setText(p.value(QStringLiteral("cNilai%1").arg(param)).toString());
    }
}

// Nothing is read back from the dialog: gatherRun reads acc_camel anew on each run.
void Tfr_LapATMR::bt_settingClick()
{
    Tfr_SettingFormLapATMR f(this);
    ExecModal(f);
}

// Collects what the build needs before the run is put together. Any DbError on the way, including
// the one thrown for the log, is shown and gives no run.
std::optional<ReportRun> Tfr_LapATMR::gatherRun(Output output)
{
    const ReportRequest r = request();
    // Answering no does not cancel the report: it goes on with build set to "0" and no GL
    // balances, while the month-end assets are still read.
    const bool build = ShowMsg(3, QStringLiteral("Jalankan proses pembentukan data laporan ?"));
    // The star for the whole bank is passed to the balance calls as an empty office code.
    const QString office = r.office.trimmed() == u"*" ? QString() : r.office;
    // The GL lines' balances and the month-end assets, read here on the main
    // server: every line with accounts, as acc_camel holds them now.
    QStringList gl;
    QString assetAccounts;
    try {
        zdb::SqlQuery lines(MainConnection(), QStringLiteral("SELECT id, kode_perk FROM %1.acc_camel ORDER BY id").arg(DbName));
        lines.openOrThrow();
        for (lines.first(); !lines.eof(); lines.next()) {
            const QString accounts = lines.text(QStringLiteral("kode_perk")).trimmed();
            // Remembered whatever the answer was, since the month-end loop below needs these
            // accounts in both cases.
            if (lines.integer(QStringLiteral("id")) == 480)
                assetAccounts = accounts;
            if (build && !accounts.isEmpty())
                gl << QStringLiteral("%1=%2").arg(lines.integer(QStringLiteral("id")))
                          .arg(GLBalanceOfList(accounts, office, r.tgl2, SaldoAwalNeraca).toSql());
        }
        QVector<Amount> assets;
        QFile log(AtmrLogPath());
        // Truncate keeps only the latest run in the log. Failure is thrown as a DbError so that it
        // ends in the same catch as a failed query.
        if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            throw zdb::DbError(QStringLiteral("ATMR.log tidak dapat ditulis: ") + log.errorString());
        QTextStream out(&log);
        for (const QDate& monthEnd : at::monthEnds(r.tgl2)) {
            const Amount balance = GLBalanceOfList(assetAccounts, office, monthEnd, SaldoAwalNeraca);
            assets << balance;
            // Only the logged figure is rounded; the list passed to the build keeps the balance as
            // read.
            out << QStringLiteral("Asset Per ") << LongDateId(monthEnd) << u'=' << at::clientRound(balance).toSql(0) << u'\n';
        }
        setGivenValue(QStringLiteral("assets"), amountsText(assets));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return std::nullopt;
    }
    // These values must be in place before the base call at the end, as buildWork takes its input
    // from them.
    setGivenValue(QStringLiteral("build"), build ? QStringLiteral("1") : QStringLiteral("0"));
    setGivenValue(QStringLiteral("gl"), gl.join(u';'));
    setGivenValue(QStringLiteral("trz"), GetParam(QStringLiteral("APP_INITIAL_LEMBAGA"), QString()).trimmed() == u"TRZ"
                                             ? QStringLiteral("1") : QStringLiteral("0"));
    return Tfr_DeclaredReport::gatherRun(output);
}
