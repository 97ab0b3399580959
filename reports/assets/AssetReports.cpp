/*
 * Declares three fixed-asset reports as data and registers their menu commands. Each Declaration()
 * starts from the shared assetDeclaration, adds its own inputs, texts and SQL steps, and is handed
 * to the Tfr_DeclaredReport base by the constructor. The names tie the parts together: an input
 * called cb_rekap is read in the SQL as :cb_rekap and found as a widget under the same name, so a
 * rename must be made in all of these places.
 */
#include "reports/assets/AssetReports.h"

#include "assets/rules/AssetReportRules.h"
#include "core/MenuCommands.h"

using zreport::OfficeShape;
using zreport::RangeKind;
namespace rules = assets::rules;

namespace {

// What the three share: the office picker with its consolidation box
// ("*" every office, for every user), the three group ranges, the shared
// preview.
ReportDeclaration assetDeclaration(const char* form, const char* caption)
{
    ReportDeclaration d;
    ReportConfig& c = d.config;
    c.formName = QString::fromLatin1(form);
    c.caption = QString::fromLatin1(caption);
    c.office = OfficeShape::C;
    c.star = zreport::StarMeans::WholeBank;
    c.ranges = {{RangeKind::Group1}, {RangeKind::Group2}, {RangeKind::Group3}};
    c.dates = DateMode::Period;
    c.outputs = Output::SharedPreview;
    // The alias must match the one the report's SQL gives the table holding the group columns; the
    // nominative report replaces it with its own.
    d.rangeAlias = QStringLiteral("inv.");
    d.period = QStringLiteral("Periode : {tgl1} s/d {tgl2}");
    return d;
}

// The shown texts and the values are parallel lists, paired by position, so both need the same
// length and order. The first shown text is the default.
ReportInput choice(const char* name, const char* caption, const QStringList& shown, const QStringList& values)
{
    ReportInput in;
    in.kind = ReportInput::Kind::Choice;
    in.name = QString::fromLatin1(name);
    in.caption = QString::fromLatin1(caption);
    in.choices = shown;
    in.values = values;
    in.defaultValue = shown.value(0);
    return in;
}

}  // namespace

// ------------------------------------------------------------ depreciation

const ReportDeclaration& Tfr_LapAmortisasiInventaris::Declaration()
{
    // Built once, on the first call, and kept until the program ends, so the reference returned
    // stays valid for every window opened later.
    static const ReportDeclaration d = [] {
        ReportDeclaration d = assetDeclaration("fr_LapAmortisasiInventaris", "Laporan Amortisasi Inventaris");
        d.config.tgl1Companion = true;
        d.config.previewModal = true;
        d.title = QStringLiteral("{office}");
        d.officeColumn = QStringLiteral("inv.kode_kantor");
        // The first name is the one the main step reads as :min_nilai, and "0" is the fallback
        // value.
        d.settings = {{QStringLiteral("min_nilai"), QStringLiteral("MIN_NILAI_PENYUSUTAN"), QStringLiteral("0"), true}};
        // The monthly run books its rows in the branch's office: a cash
        // office on its own has none.
        ReportStep booked;
        booked.name = QStringLiteral("booked");
        // This count looks at the period, the transaction code and the office only. The group
        // ranges and the minimum value act in the main step alone, so a count above zero does not
        // promise rows in the report.
        booked.sql = QStringLiteral("SELECT COUNT(*) FROM {DbName}.invtrans inv WHERE inv.tgl_trans BETWEEN :tgl1 AND :tgl2 "
                                    "AND inv.kode_trans = '200' AND inv.my_kode_trans = 200 {office}");
        booked.refusal = QStringLiteral("Data Amortisasi Inventaris pada tanggal tersebut tidak ada...!");
        // The booked step stands before the main one because its refusal concerns the same period
        // and office. The comparison with min_nilai is strict: with a minimum of 500, an asset
        // acquired for exactly 500 is left out and one for 501 is listed.
        d.steps = {booked, {QStringLiteral("main"), rules::DepreciationReportSql(QStringLiteral("{DbName}"), QStringLiteral(":tgl1"),
                                                                                QStringLiteral(":tgl2"),
                                                                                QStringLiteral("{office}{ranges} AND inv.nilai_perolehan > :min_nilai"))}};
        d.templateFile = QStringLiteral("RptLapAmortisasiInventarisTRZLV.zrpt");
        d.dataset = QStringLiteral("RvLapAmortisasiInventaris");
        return d;
    }();
    return d;
}

Tfr_LapAmortisasiInventaris::Tfr_LapAmortisasiInventaris(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent) {}

// ------------------------------------------------------------ transactions

const ReportDeclaration& Tfr_LapTransaksiInventaris::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d = assetDeclaration("fr_LapTransaksiInventaris", "Laporan Transaksi Inventaris");
        d.config.tgl1Companion = true;
        // The values "0" and "1" are what the SQL below compares with, so a new choice needs its
        // own value there too.
        d.inputs = {choice("cb_rekap", "Rekap berdasarkan",
                           {QStringLiteral("Kode Kantor, Tanggal Transaksi"), QStringLiteral("Kode Kantor, No Bukti")},
                           {QStringLiteral("0"), QStringLiteral("1")})};
        d.title = QStringLiteral("{officeScope}{ranges}");
        d.officeColumn = QStringLiteral("inv.kode_kantor");
        // One of the two keys is NULL for every row and so has no effect: with "1" the rows go by
        // kuitansi, with "0" by tgl_trans. Two separate IFs keep the text and the date from being
        // forced into one common type.
        d.steps = {{QStringLiteral("main"),
                    rules::TransactionReportSql(QStringLiteral("{DbName}"), QStringLiteral(":tgl1"), QStringLiteral(":tgl2"),
                                                QStringLiteral("{office}{ranges}"),
                                                QStringLiteral("IF(:cb_rekap = '1', kuitansi, NULL), IF(:cb_rekap = '1', NULL, tgl_trans)"))}};
        d.templateFile = QStringLiteral("RptLapTransaksiInventarisTRZLV.zrpt");
        d.dataset = QStringLiteral("DvLapTransaksiInventaris");
        return d;
    }();
    return d;
}

Tfr_LapTransaksiInventaris::Tfr_LapTransaksiInventaris(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // The lookup goes by object name and finds only widgets that exist once the base constructor
    // has finished; without a match the pointer stays null.
    cb_rekap = findChild<QComboBox*>(QStringLiteral("cb_rekap"));
}

// ------------------------------------------------------------ nominative

const ReportDeclaration& Tfr_LapNominatifInventaris::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d = assetDeclaration("fr_LapNominatifInventaris", "Laporan Nominatif Inventaris");
        d.config.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        // The report stands at a single date: its statement and its period text use tgl2 alone.
        d.config.tgl1Enabled = false;
        // The box is a plain yes or no, which the main step tests as :flg_cost_center = '1' to
        // choose between the asset's office and its cost centre.
        ReportInput costCentre;
        costCentre.kind = ReportInput::Kind::Check;
        costCentre.name = QStringLiteral("flg_cost_center");
        costCentre.caption = QStringLiteral("Cost Center");
        // The status values must keep their digit in front, since the SQL compares only
        // LEFT(:cb_status, 1): "2-Tidak Aktif" filters on '2'.
        d.inputs = {choice("cb_rekap", "Rekap berdasarkan",
                           {QStringLiteral("Kode Kantor, Inventaris ID"), QStringLiteral("Kode Kantor, Nama Inventaris"),
                            QStringLiteral("Kode Kantor, Tanggal Perolehan")},
                           {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}),
                    choice("cb_status", "Filter Status", {QStringLiteral("1 - Aktif"), QStringLiteral("2 - Tidak Aktif")},
                           {QStringLiteral("1-Aktif"), QStringLiteral("2-Tidak Aktif")}),
                    costCentre};
        d.title = QStringLiteral("{officeScope}, Status {input:cb_status}{ranges}");
        d.period = QStringLiteral("Per Tanggal : {tgl2}");
        // The office is the asset's office at the date, or its cost centre.
        d.officeColumn = QStringLiteral("a.kantor_laporan");
        // Here the office, status and range conditions all apply to the alias a, so the shared
        // "inv." is replaced; leaving it would point the group ranges at the wrong alias.
        d.rangeAlias = QStringLiteral("a.");
        // The book value within the range asked at each print.
        d.balanceRangeTitle = QStringLiteral("Filter Saldo Nilai Buku Inventaris");
        d.balanceRangeStart = QStringLiteral("0");
        // The book value limits are passed apart from the other conditions because they test
        // saldo_akhir, a figure of the report. Both ends are included, so 0 to 0 lists just the
        // assets with a book value of exactly 0. The office always leads the keys, and of the
        // three IFs after it one is active: with "1" the rows go by deskripsi_ringkas, while the
        // other two are NULL throughout.
        d.steps = {{QStringLiteral("main"),
                    rules::NominativeSql(QStringLiteral("{DbName}"), QStringLiteral(":tgl2"), QStringLiteral(":flg_cost_center = '1'"),
                                         QStringLiteral("{office} AND a.`status` = LEFT(:cb_status, 1){ranges}"),
                                         QStringLiteral("AND saldo_akhir >= :saldo1 AND saldo_akhir <= :saldo2"),
                                         QStringLiteral("kode_kantor, IF(:cb_rekap = '0', inventaris_id, NULL), "
                                                        "IF(:cb_rekap = '1', deskripsi_ringkas, NULL), IF(:cb_rekap = '2', tgl_perolehan, NULL)"))}};
        d.templateFile = QStringLiteral("RptLapNominatifInventarisTRZLV.zrpt");
        d.dataset = QStringLiteral("RvLapNominatifInventaris");
        return d;
    }();
    return d;
}

Tfr_LapNominatifInventaris::Tfr_LapNominatifInventaris(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // These names repeat the ones given to the inputs in Declaration(); a mismatch compiles and
    // leaves a null pointer.
    cb_rekap = findChild<QComboBox*>(QStringLiteral("cb_rekap"));
    cb_status = findChild<QComboBox*>(QStringLiteral("cb_status"));
    flg_cost_center = findChild<QCheckBox*>(QStringLiteral("flg_cost_center"));
}

void RegisterAssetReportCommands()
{
    // The modal flag is cleared before the command is registered, so the registration receives the
    // final setting. The transactions command keeps what ScreenMenuCommand sets.
    MenuCommand depreciation = ScreenMenuCommand<Tfr_LapAmortisasiInventaris>("Mfr_LapAmortisasiInventaris");
    depreciation.modal = false;
    RegisterMenuCommand(depreciation);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapTransaksiInventaris>("Mfr_LapTransaksiInventaris"));
    MenuCommand nominative = ScreenMenuCommand<Tfr_LapNominatifInventaris>("Mfr_LapNominatifInventaris");
    nominative.modal = false;
    RegisterMenuCommand(nominative);
}
