#include "reports/assets/AssetReports.h"

#include "assets/rules/AssetReportRules.h"
#include "core/DateUtils.h"
#include "core/GetSaldo.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"

#include <QLabel>

using zreport::OfficeShape;
using zreport::RangeKind;
namespace rules = assets::rules;

namespace {

ReportConfig assetConfig(const char* form, const char* caption, DateMode dates)
{
    ReportConfig c;
    c.formName = QString::fromLatin1(form);
    c.caption = QString::fromLatin1(caption);
    c.office = OfficeShape::C;
    c.ranges = {{RangeKind::Group1}, {RangeKind::Group2}, {RangeKind::Group3}};
    c.dates = dates;
    c.outputs = Output::SharedPreview;
    return c;
}

QString period(const QDate& from, const QDate& to)
{
    return QStringLiteral("Periode : ") + LongDateId(from) + QStringLiteral(" s/d ") + LongDateId(to);
}

void addLabelled(QGridLayout* g, int& row, const char* label, QWidget* w)
{
    g->addWidget(new QLabel(QString::fromLatin1(label), w->parentWidget()), row, 0);
    g->addWidget(w, row++, 1, Qt::AlignLeft);
}

QComboBox* combo(QWidget* parent, const char* name, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    return box;
}

}  // namespace

// ------------------------------------------------------------ depreciation

const ReportConfig& Tfr_LapAmortisasiInventaris::Config()
{
    static const ReportConfig c = [] {
        ReportConfig c = assetConfig("fr_LapAmortisasiInventaris", "Laporan Amortisasi Inventaris", DateMode::Period);
        c.tgl1Companion = true;
        c.previewModal = true;
        return c;
    }();
    return c;
}

Tfr_LapAmortisasiInventaris::Tfr_LapAmortisasiInventaris(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    flg_konsolidasi->setText(QStringLiteral("Konsolidasi Cabang/Kas"));
    FormCreate();
}

std::optional<ReportRun> Tfr_LapAmortisasiInventaris::gatherRun(Output)
{
    const Amount minimum = Amount::parse(GetParam(QStringLiteral("MIN_NILAI_PENYUSUTAN"), QStringLiteral("0"))).value_or(Amount());
    const QString from = SqlDate(tgl1->date());
    const QString to = SqlDate(tgl2->date());
    // The monthly run books its rows in the branch's office: a cash office
    // on its own has none.
    const zreport::Fragment rowsOffice = officeFragment(QStringLiteral("kode_kantor"));
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.invtrans WHERE tgl_trans BETWEEN %2 AND %3 AND kode_trans = '200' "
                                   "AND my_kode_trans = 200 %4")
                        .arg(DbName, from, to, rowsOffice.condition))
            .toInt()
        == 0) {
        ShowMsg(2, QStringLiteral("Data Amortisasi Inventaris pada tanggal tersebut tidak ada...!"));
        return std::nullopt;
    }
    const zreport::Fragment office = officeFragment(QStringLiteral("inv.kode_kantor"));
    const zreport::Fragment ranges = rangeFragments(QStringLiteral("inv."));
    const QString where = office.condition + ranges.condition + QStringLiteral(" AND inv.nilai_perolehan > ") + minimum.toSql(2);
    auto rows = fetchRows(rules::DepreciationReportSql(DbName, from, to, where));
    if (!rows)
        return std::nullopt;
    ReportRun run;
    run.templateFile = QStringLiteral("RptLapAmortisasiInventarisTRZLV.zrpt");
    run.dataset = QStringLiteral("RvLapAmortisasiInventaris");
    run.rows = *rows;
    run.description = officeChoice().officeText;
    run.parameters = {{QStringLiteral("cPeriode"), period(tgl1->date(), tgl2->date())},
                      {QStringLiteral("cJudul"), officeChoice().officeText}};
    return run;
}

// ------------------------------------------------------------ transactions

const ReportConfig& Tfr_LapTransaksiInventaris::Config()
{
    static const ReportConfig c = [] {
        ReportConfig c = assetConfig("fr_LapTransaksiInventaris", "Laporan Transaksi Inventaris", DateMode::Period);
        c.tgl1Companion = true;
        return c;
    }();
    return c;
}

Tfr_LapTransaksiInventaris::Tfr_LapTransaksiInventaris(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    flg_konsolidasi->setText(QStringLiteral("Konsolidasi Cabang/Kas"));
    cb_rekap = combo(this, "cb_rekap", {QStringLiteral("Kode Kantor, Tanggal Transaksi"), QStringLiteral("Kode Kantor, No Bukti")});
    int row = nextFilterRow();
    addLabelled(filterGrid(), row, "Rekap berdasarkan", cb_rekap);
    FormCreate();
}

std::optional<ReportRun> Tfr_LapTransaksiInventaris::gatherRun(Output)
{
    const zreport::Fragment office = officeFragment(QStringLiteral("inv.kode_kantor"));
    const zreport::Fragment ranges = rangeFragments(QStringLiteral("inv."));
    auto rows = fetchRows(rules::TransactionReportSql(DbName, SqlDate(tgl1->date()), SqlDate(tgl2->date()),
                                                      office.condition + ranges.condition, cb_rekap->currentIndex() == 1));
    if (!rows)
        return std::nullopt;
    ReportRun run;
    run.templateFile = QStringLiteral("RptLapTransaksiInventarisTRZLV.zrpt");
    run.dataset = QStringLiteral("DvLapTransaksiInventaris");
    run.rows = *rows;
    run.description = office.description + ranges.description;
    run.parameters = {{QStringLiteral("cPeriode"), period(tgl1->date(), tgl2->date())}, {QStringLiteral("cJudul"), run.description}};
    PreviewExportTitle = run.description;
    return run;
}

// ------------------------------------------------------------ nominative

const ReportConfig& Tfr_LapNominatifInventaris::Config()
{
    static const ReportConfig c = [] {
        ReportConfig c = assetConfig("fr_LapNominatifInventaris", "Laporan Nominatif Inventaris", DateMode::Period);
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.tgl1Enabled = false;
        c.workTables = {{QStringLiteral("MyT"), rules::NominativeTableColumns()}};
        return c;
    }();
    return c;
}

Tfr_LapNominatifInventaris::Tfr_LapNominatifInventaris(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    cb_rekap = combo(this, "cb_rekap", {QStringLiteral("Kode Kantor, Inventaris ID"), QStringLiteral("Kode Kantor, Nama Inventaris"),
                                         QStringLiteral("Kode Kantor, Tanggal Perolehan")});
    cb_status = combo(this, "cb_status", {QStringLiteral("1 - Aktif"), QStringLiteral("2 - Tidak Aktif")});
    flg_cost_center = new QCheckBox(QStringLiteral("Cost Center"), this);
    flg_cost_center->setObjectName(QStringLiteral("flg_cost_center"));
    int row = nextFilterRow();
    addLabelled(filterGrid(), row, "Rekap berdasarkan", cb_rekap);
    addLabelled(filterGrid(), row, "Filter Status", cb_status);
    filterGrid()->addWidget(flg_cost_center, row++, 1);
    FormCreate();
}

std::optional<ReportRun> Tfr_LapNominatifInventaris::gatherRun(Output)
{
    Amount from, to;
    {
        Tfr_GetSaldo dialog(this);
        dialog.setWindowTitle(QStringLiteral("Filter Saldo Nilai Buku Inventaris"));
        dialog.jml_saldo1->setText(QStringLiteral("0"));
        ExecModal(dialog);
        if (dialog.Tag() != 2)
            return std::nullopt;
        from = dialog.amountFrom();
        to = dialog.amountTo();
    }
    const QString date = SqlDate(tgl2->date());
    const QString status = cb_status->currentText().left(1);
    const zreport::Fragment office =
        officeFragment(flg_cost_center->isChecked() ? QStringLiteral("a.cost_center") : QStringLiteral("a.kantor"));
    const zreport::Fragment ranges = rangeFragments(QStringLiteral("a."));
    const QString where = office.condition + QStringLiteral(" AND a.`status` = ") + QuotedStr(status) + ranges.condition;
    const QString table = workTable(0);
    const QString fill = rules::NominativeFillSql(DbName, table, date, where);
    // The work table is filled in one statement: a failure stops the print
    // with its reason instead of a listing with assets missing.
    if (!runLong([table, fill](zdb::SqlConnection& c, WorkProgress& p) {
            p.step(QStringLiteral("Menyiapkan data"));
            for (const QString& sql : {QStringLiteral("TRUNCATE TABLE ") + table, fill})
                if (!c.run(StatementPrefix() + sql))
                    throw zdb::DbError(zdb::errorMessage(c.lastError()), c.lastError().nativeErrorCode().toInt(), sql);
        }))
        return std::nullopt;
    auto rows = fetchRowsOnMain(rules::NominativeReadSql(table, from.toSql(2), to.toSql(2), cb_rekap->currentIndex()));
    if (!rows)
        return std::nullopt;
    ReportRun run;
    run.templateFile = QStringLiteral("RptLapNominatifInventarisTRZLV.zrpt");
    run.dataset = QStringLiteral("RvLapNominatifInventaris");
    run.rows = *rows;
    run.description = office.description + (status == u"1" ? QStringLiteral(", Status 1-Aktif") : QStringLiteral(", Status 2-Tidak Aktif"))
        + ranges.description;
    run.parameters = {{QStringLiteral("cPeriode"), QStringLiteral("Per Tanggal : ") + LongDateId(tgl2->date())},
                      {QStringLiteral("cJudul"), run.description}};
    PreviewExportTitle = run.description;
    return run;
}

void RegisterAssetReportCommands()
{
    MenuCommand depreciation = ScreenMenuCommand<Tfr_LapAmortisasiInventaris>("Mfr_LapAmortisasiInventaris");
    depreciation.modal = false;
    RegisterMenuCommand(depreciation);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapTransaksiInventaris>("Mfr_LapTransaksiInventaris"));
    MenuCommand nominative = ScreenMenuCommand<Tfr_LapNominatifInventaris>("Mfr_LapNominatifInventaris");
    nominative.modal = false;
    RegisterMenuCommand(nominative);
}
