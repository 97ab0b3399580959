/*
 * Declares the instalment report and prepares each print of it. gatherRun() looks for the bank's
 * copy of the statement, refuses one that cannot be filled and stores the text as a given value;
 * the fragments function then takes that text or the built-in one and fills its macros for
 * {statement}. The steps put the result into a numbered temporary table, which the print and the
 * export both read. The choice in cb_template decides the sort order as well as the template, so
 * the lists indexed by it must stay in step.
 */
#include "reports/loan/LapAngsuranKredit.h"

#include "core/Messages.h"
#include "core/SystemInfo.h"
#include "reports/loan/rules/InstalmentReportSql.h"

#include <QComboBox>
#include <QLineEdit>

using namespace zreport::loan;

namespace {

const QString kAngsuranTable = QStringLiteral("{DbTemp}.tmp_angsuran_kredit");
// The given value that carries the bank's copy of the statement.
const QString kAngsuranSiteCopy = QStringLiteral("site_statement");

// Indexed by the position chosen in cb_template: 0 by date, 1 by AO, 2 by collector. This list,
// the one below and the input's choices must keep the same order and length.
const QStringList kAngsuranRaveTemplates = {QStringLiteral("RvLapAngsuranKredit.zrpt"), QStringLiteral("RvLapAngsuranKreditAO.zrpt"),
                                    QStringLiteral("RvLapAngsuranKreditKolektor.zrpt")};
const QStringList kAngsuranLayoutTemplates = {QStringLiteral("LapAngsuranKredit.zrpt"), QStringLiteral("LapAngsuranKreditPerAO.zrpt"),
                                      QStringLiteral("LapAngsuranKreditPerKolektor.zrpt")};

// A missing or non-numeric choice becomes 0 through toInt(), the layout by date, and the bounds
// keep the result a valid index into the three-entry lists: 7 would give 2.
int angsuranLayout(const ReportRequest& r) { return qBound(0, r.inputs.value(QStringLiteral("cb_template")).toInt(), 2); }

// The payments in the layout's order, numbered as read, so that the print
// and the export keep that order; the export's own columns after them.
QVector<ReportStep> angsuranSteps()
{
    // Steps run only for their effect have an empty name; the two reads are named, and exportStep
    // refers to "export" by that name.
    auto effect = [](const QString& sql) { return ReportStep{QString(), sql}; };
    // The drop comes first because the session may still hold the table of an earlier print, and
    // the CREATE would then fail. AUTO_INCREMENT numbers the rows as the statement delivers them,
    // so its ORDER BY decides zr_urut. In the export, amounts of 100, 20, 5 and 1 give a jumlah of
    // 126.
    return {
        effect(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1").arg(kAngsuranTable)),
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1 (zr_urut INT NOT NULL AUTO_INCREMENT PRIMARY KEY) ENGINE=InnoDB "
                              "DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci AS {statement}")
                   .arg(kAngsuranTable)),
        {QStringLiteral("main"), QStringLiteral("SELECT * FROM %1 ORDER BY zr_urut").arg(kAngsuranTable)},
        {QStringLiteral("export"),
         QStringLiteral("SELECT tgl_trans, no_rekening, nama_nasabah, alamat, kode_trans, kuitansi, tunai_or_ob, angsuran_pokok, "
                        "angsuran_bunga, angsuran_denda, angsuran_adm_lainnya AS pinalty, "
                        "angsuran_pokok + angsuran_bunga + angsuran_denda + angsuran_adm_lainnya AS jumlah "
                        "FROM %1 ORDER BY zr_urut")
             .arg(kAngsuranTable)},
    };
}

}  // namespace

// Built on the first call and shared by every window of the report, so its functions must take
// what changes from print to print out of the request and hold no screen state.
const ReportDeclaration& Tfr_LapAngsuranKredit::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapAngsuranKredit");
        c.caption = QStringLiteral("Laporan Angsuran Kredit");
        c.office = zreport::OfficeShape::D;
        // "*" covers the offices the user may see: every office for an
        // entitled user, his branch's for the others, his area's for a
        // user with an area.
        c.star = zreport::StarMeans::VisibleOffices;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT");
        c.branchList = zreport::BranchListRule::BranchOffices;
        c.areaRule = true;
        c.areaRuleForEntitled = true;
        RangeSpec officer{zreport::RangeKind::Marketing};
        officer.descriptionLabel = ", AO ";
        c.ranges = {{zreport::RangeKind::Produk}, {zreport::RangeKind::Wilayah}, officer, {zreport::RangeKind::Kolektor}};
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerName = "bt_Design";
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Angsuran Kredit");
        c.exportStampNow = true;
        d.multiWindowTicked = true;

        ReportInput receipt;
        receipt.name = QStringLiteral("no_bukti");
        receipt.caption = QStringLiteral("Filter No. Bukti");
        receipt.words = QStringLiteral(", No Bukti : {value}");
        d.inputs = {BookingOfficeInput(), receipt,
                    ChoiceInput("cb_template", "Template Report",
                                {QStringLiteral("Angsuran Per Tanggal"), QStringLiteral("Angsuran Per AO"),
                                 QStringLiteral("Angsuran Per Kolektor")})};
        d.title = QStringLiteral("{officeScope}{ranges}{words:no_bukti}");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        d.layoutPeriod = QStringLiteral("Periode {tgl1} s/d {tgl2}");
        // The office and range filters are written against the name kredit, so the built-in
        // statement and a bank's copy alike must know the loan table by that name.
        d.officeColumn = QStringLiteral("kredit.kode_kantor");
        d.rangeAlias = QStringLiteral("kredit.");
        d.steps = angsuranSteps();
        // The statement of the print: the bank's copy when the screen read
        // one, else the program's own; its macros filled with bound text.
        d.fragments = [](const ReportRequest& r) {
            // Empty when the last gatherRun() found no copy, which selects the program's own
            // statement on the next line.
            const QString own = r.given.value(kAngsuranSiteCopy);
            const QString text = own.isEmpty() ? InstalmentStatement() : own;
            // Only the order depends on the layout; the WHERE and HAVING parts are the same for
            // all three. The empty text of value_or() is not reached through a bank's copy without
            // its macros, since gatherRun() has refused that one already.
            return QHash<QString, QString>{
                {QStringLiteral("statement"),
                 FillInstalmentMacros(text, InstalmentWhere(), QString::fromLatin1(kInstalmentHaving), InstalmentOrder(angsuranLayout(r)))
                     .value_or(QString())}};
        };
        // The first template of each list is the default; templateFor picks the actual one at each
        // print.
        d.templateFile = kAngsuranRaveTemplates.front();
        d.dataset = QStringLiteral("RvLapAngsuranKredit");
        d.layoutTemplateFile = kAngsuranLayoutTemplates.front();
        d.layoutDataset = QStringLiteral("frxDBDataset1");
        d.templateFor = [](const ReportRequest& r, const QHash<QString, QVariant>&, bool layout) {
            // Choice 1 gives LapAngsuranKreditPerAO.zrpt for the layout print and
            // RvLapAngsuranKreditAO.zrpt otherwise.
            return (layout ? kAngsuranLayoutTemplates : kAngsuranRaveTemplates).value(angsuranLayout(r));
        };
        d.exportStep = QStringLiteral("export");
        // Without a caption the field name itself becomes the heading, as for no_rekening.
        auto column = [](const char* name, const char* caption = nullptr) {
            return ExportColumn{QString::fromLatin1(name), QString::fromLatin1(caption ? caption : name)};
        };
        // The names must match the columns of the "export" step; pinalty and jumlah exist only
        // there, as aliases, and not in the temporary table.
        d.columns = {column("tgl_trans", "Tanggal"),
                     column("no_rekening"),
                     column("nama_nasabah"),
                     column("alamat"),
                     column("kode_trans"),
                     column("kuitansi"),
                     column("tunai_or_ob"),
                     column("angsuran_pokok", "Angsuran Pokok"),
                     column("angsuran_bunga", "Angsuran Bunga"),
                     column("angsuran_denda", "Angsuran Denda"),
                     column("pinalty", "Pinalty"),
                     column("jumlah", "Jumlah")};
        return d;
    }();
    return d;
}

Tfr_LapAngsuranKredit::Tfr_LapAngsuranKredit(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // The inputs are looked up by the names given in Declaration(); a renamed input, or one of
    // another widget type, would leave its pointer null.
    cb_kantor_user = qobject_cast<QComboBox*>(input(QStringLiteral("cb_kantor_user")));
    no_bukti = qobject_cast<QLineEdit*>(input(QStringLiteral("no_bukti")));
    cb_template = qobject_cast<QComboBox*>(input(QStringLiteral("cb_template")));
    flg_konsolidasi->setToolTip(QStringLiteral("Jika Pusat Konsolidasi dengan Cabang, Jika Cabang Konsolidasi dengan Kas"));
    resize(720, 560);
    fr_LapAngsuranKredit = this;
}

Tfr_LapAngsuranKredit::~Tfr_LapAngsuranKredit()
{
    // With two windows open the global points to the later one; closing the earlier must not clear
    // it.
    if (fr_LapAngsuranKredit == this)
        fr_LapAngsuranKredit = nullptr;
}

std::optional<ReportRun> Tfr_LapAngsuranKredit::gatherRun(Output output)
{
    // The bank's copy is read at every print, from the program folder only.
    QString error;
    // There are three outcomes: an error stops the print with its message, no copy and no error
    // means the built-in statement, and a text goes on to the macro check.
    const std::optional<QString> own = ReadInstalmentSiteCopy(AppDir(), &error);
    if (!error.isEmpty()) {
        ShowMsg(2, error);
        return std::nullopt;
    }
    // A trial fill with empty parts, whose result is thrown away: it only finds out whether the
    // macros are there, before any step has touched the database.
    if (own && !FillInstalmentMacros(*own, {}, {}, {})) {
        ShowMsg(2, QStringLiteral("Berkas %1 tidak memuat &WHERE, &HAVING dan &ORDER").arg(QString::fromLatin1(kInstalmentSiteCopy)));
        return std::nullopt;
    }
    // Set even when there is no copy, so that a text read for an earlier print does not stay in
    // use after its file is gone. It has to precede the base call, which gathers the run.
    setGivenValue(kAngsuranSiteCopy, own.value_or(QString()));
    return Tfr_DeclaredReport::gatherRun(output);
}

zsheet::DataTable Tfr_LapAngsuranKredit::MyQLapAngsuranKredit() const
{
    // Before the first print lastRun() is null and an empty table is returned.
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}

zsheet::DataTable Tfr_LapAngsuranKredit::MySQLQuery2() const
{
    // exportRows is optional, so it is tested before it is dereferenced; a run without export rows
    // gives an empty table too.
    return lastRun() && lastRun()->exportRows ? *lastRun()->exportRows : zsheet::DataTable();
}
