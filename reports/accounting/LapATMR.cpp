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
#include <QStandardPaths>
#include <QTextStream>

namespace at = ledger::atmr;

namespace {

const QString kStem = QStringLiteral("atmr_lap");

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
    const Amount tax = k.L.mulDiv(125, 1000, RoundMode::HalfEven);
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
    zreport::staging::runOn(c, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 ENGINE=InnoDB AS SELECT %2")
                                   .arg(table, select.join(QStringLiteral(", "))));
}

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
    for (const QString& item : r.given.value(QStringLiteral("assets")).split(u';', Qt::SkipEmptyParts))
        in.monthEndAssets << Amount::fromText(item);
    in.provision.persenIkatanPinjam = r.given.value(QStringLiteral("persenIkatanPinjam"));
    in.provision.ikatanAgunanPinjam = r.given.value(QStringLiteral("ikatanAgunanPinjam"));
    in.produkTolu = r.given.value(QStringLiteral("produkTolu"));
    return [in](zdb::SqlConnection& c, WorkProgress& p, const std::function<bool()>& cancelled) {
        const accounting::atmr::BuildResult result = accounting::atmr::BuildAtmr(c, in, p, cancelled);
        writeParameters(c, in.schema + QStringLiteral(".") + kStem + QStringLiteral("_param"), result);
    };
}

QString linesOf(const char* kinds)
{
    return QStringLiteral("SELECT id, no_id, jenis, deskripsi, bobot_resiko, kode_perk, gol_debitur, gol_penjamin, jenis_agunan, "
                          "jenis_penggunaan, saldo_nominatif, saldo_ppapwd, saldo_nominal, saldo_atmr FROM {DbTemp}.%1 "
                          "WHERE jenis IN (%2) ORDER BY id")
        .arg(kStem, QString::fromLatin1(kinds));
}

}  // namespace

QString AtmrLogPath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return QDir(dir).filePath(QStringLiteral("ATMR.log"));
}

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
        d.tgl2MonthEnd = true;
        d.inputs = {ChoiceInput("cb_pembagi", "Satuan Pembagi",
                                {QStringLiteral("1 - Satuan Rupiah"), QStringLiteral("2 - Ribuan Rupiah")})};
        d.inputs[0].defaultValue = QStringLiteral("2 - Ribuan Rupiah");
        d.title = QStringLiteral("{office}");
        d.period = QStringLiteral("Per {tgl2}");
        ReportStep build;
        build.work = buildWork;
        ReportStep parameters{QStringLiteral("figures"), QStringLiteral("SELECT * FROM {DbTemp}.") + kStem + QStringLiteral("_param")};
        parameters.parameters = true;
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
        unit->setCurrentIndex(1);
        unit->setEnabled(false);
    }
    if (tgl2) {
        const QDate today = SystemDate.isValid() ? SystemDate : QDate::currentDate();
        tgl2->setDate(QDate(today.year(), today.month(), today.daysInMonth()));
    }
    bt_setting = new QPushButton(QStringLiteral("Setting"), this);
    bt_setting->setObjectName(QStringLiteral("bt_setting"));
    buttonRow()->insertWidget(buttonRow()->indexOf(bt_cetak) + 1, bt_setting);
    connect(bt_setting, &QPushButton::clicked, this, &Tfr_LapATMR::bt_settingClick);
}

void Tfr_LapATMR::bt_settingClick()
{
    Tfr_SettingFormLapATMR f(this);
    ExecModal(f);
}

std::optional<ReportRun> Tfr_LapATMR::gatherRun(Output output)
{
    const ReportRequest r = request();
    const bool build = ShowMsg(3, QStringLiteral("Jalankan proses pembentukan data laporan ?"));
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
            if (lines.integer(QStringLiteral("id")) == 480)
                assetAccounts = accounts;
            if (build && !accounts.isEmpty())
                gl << QStringLiteral("%1=%2").arg(lines.integer(QStringLiteral("id")))
                          .arg(GLBalanceOfList(accounts, office, r.tgl2, SaldoAwalNeraca).toSql());
        }
        QVector<Amount> assets;
        QFile log(AtmrLogPath());
        if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            throw zdb::DbError(QStringLiteral("ATMR.log tidak dapat ditulis: ") + log.errorString());
        QTextStream out(&log);
        for (const QDate& monthEnd : at::monthEnds(r.tgl2)) {
            const Amount balance = GLBalanceOfList(assetAccounts, office, monthEnd, SaldoAwalNeraca);
            assets << balance;
            out << QStringLiteral("Asset Per ") << LongDateId(monthEnd) << u'=' << at::clientRound(balance).toSql(0) << u'\n';
        }
        setGivenValue(QStringLiteral("assets"), amountsText(assets));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return std::nullopt;
    }
    setGivenValue(QStringLiteral("build"), build ? QStringLiteral("1") : QStringLiteral("0"));
    setGivenValue(QStringLiteral("gl"), gl.join(u';'));
    setGivenValue(QStringLiteral("trz"), GetParam(QStringLiteral("APP_INITIAL_LEMBAGA"), QString()).trimmed() == u"TRZ"
                                             ? QStringLiteral("1") : QStringLiteral("0"));
    setGivenValue(QStringLiteral("persenIkatanPinjam"), GetParam(QStringLiteral("PERSEN_IKATAN_PINJAM"), QStringLiteral("60")));
    setGivenValue(QStringLiteral("ikatanAgunanPinjam"), GetParam(QStringLiteral("IKATAN_AGUNAN_PINJAM"), QStringLiteral("Z")));
    setGivenValue(QStringLiteral("produkTolu"), GetParam(QStringLiteral("KRE_KODE_PRODUK_TOLU"), QStringLiteral("50")));
    return Tfr_DeclaredReport::gatherRun(output);
}
