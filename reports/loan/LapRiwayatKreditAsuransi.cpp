/*
 * Declares the insurance print of a loan's history by taking the common history declaration and
 * adding its own schedule, dated figures and layouts. The schedule steps run in order on one
 * session: the early ones leave variables and a work table behind, and the named ones read them.
 * The layout is chosen twice, for a print from that print's parameters and for the designer from
 * the type of the account typed in.
 */
#include "reports/loan/LapRiwayatKreditAsuransi.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "platform/db/SqlConnection.h"
#include "reports/loan/LoanHistoryRules.h"

using namespace zreport::loan;

namespace {

const QString kSchema = QStringLiteral("{DbName}");
const QString kAccount = QStringLiteral(":no_rekening");
// The schedule's session work table: out of replication, gone with the
// connection.
const QString kSchedule = QStringLiteral("{DbTemp}.zr_riwayat_asuransi");
const QString kLayout = QStringLiteral("LapRiwayatKreditAsuransi.zrpt");
const QString kOverdraftLayout = QStringLiteral("LapRiwayatKreditPRKAsuransi.zrpt");

// A step without a name, run for what it leaves in the session.
ReportStep effect(const QString& sql) { return {QString(), sql}; }

// A named step whose columns become parameters of the layout, run for the layout print alone.
ReportStep figures(const char* name, const QString& sql)
{
    ReportStep step;
    step.name = QString::fromLatin1(name);
    step.parameters = true;
    step.output = Output::LayoutPrint;
    step.sql = sql;
    return step;
}

// The order matters: the penalty step reads @zr_penerus, which must be set by then, and the two
// named steps need the filled table. The table is dropped first because a temporary table outlives
// one print on the same connection and creating it again would fail.
QVector<ReportStep> scheduleSteps()
{
    const QString tgl2 = QStringLiteral(":tgl2");
    return {
        effect(InsuredLoanFiguresSql(kSchema, kAccount)),
        // The successor's penalty rows beside the account's.
        effect(QStringLiteral("SELECT IF(@zr_penerus IS NULL, 0, {DbName}.get_total_denda(@zr_penerus, :tgl2)) INTO @zr_denda_penerus")),
        effect(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS ") + kSchedule),
        effect(InsuredScheduleTableSql(kSchedule)),
        effect(InsuredScheduleFillSql(kSchema, kSchedule, kAccount)),
        {QStringLiteral("jadwal"), InsuredScheduleSql(kSchema, kSchedule, kAccount, tgl2)},
        figures("jadwal_akhir", InsuredScheduleFiguresSql(kSchema, kSchedule, kAccount, tgl2)),
    };
}

QVector<ReportStep> datedSteps()
{
    ReportStep date;
    date.name = QStringLiteral("tanggal");
    date.memos = true;
    date.output = Output::LayoutPrint;
    date.sql = QStringLiteral("SELECT DATE_FORMAT(:tgl2, '%d-%m-%Y') AS Memotanggal");
    return {figures("kolek", QStringLiteral("SELECT DATE_FORMAT(:tgl2, '%d-%m-%Y') AS cPertanggal, "
                                            "{DbName}.get_kolek_bi(:no_rekening, :tgl2) AS cKolekBI")),
            date};
}

}  // namespace

const ReportDeclaration& Tfr_LapRiwayatKreditAsuransi::Declaration()
{
    // Built once, on first use; whatever depends on the account or the period is therefore left to
    // bound names and to templateFor.
    static const ReportDeclaration d = [] {
        ReportDeclaration d = HistoryDeclaration(scheduleSteps(), datedSteps());
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapRiwayatKreditAsuransi");
        c.caption = QStringLiteral("Laporan Riwayat Kredit Asuransi");
        // One print, through the layout, with its export and the designer.
        c.outputs = Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.printName = "bt_cetak_rave";
        c.layoutPrintName = "bt_cetak";
        c.layoutPrintCaption = QStringLiteral("Cetak");
        d.templateFile = kLayout;
        d.layoutTemplateFile = kLayout;
        d.templateFor = [](const ReportRequest&, const QHash<QString, QVariant>& parameters, bool) {
            return PrintedOverdraft(parameters) ? kOverdraftLayout : kLayout;
        };
        // The schedule's two pages: principal, interest and penalty apart,
        // then principal and interest as one instalment.
        d.appended = {{QStringLiteral("LapRiwayatKreditAsuransiJadwal.zrpt"), QStringLiteral("jadwal")},
                      {QStringLiteral("LapRiwayatKreditAsuransiAngsuran.zrpt"), QStringLiteral("jadwal")}};
        d.layoutSheetSteps = {QStringLiteral("jadwal")};
        return d;
    }();
    return d;
}

Tfr_LapRiwayatKreditAsuransi::Tfr_LapRiwayatKreditAsuransi(QWidget* parent) : Tfr_LapRiwayatKredit(Declaration(), parent) {}

// Looks the type up instead of using a print's parameters, so it works before anything has been
// printed. An empty account field skips the lookup.
QString Tfr_LapRiwayatKreditAsuransi::designerTemplate() const
{
    const QString account = no_rekening->text().trimmed();
    QString type;
    try {
        if (!account.isEmpty())
            type = LookupText(QStringLiteral("kredit"), QStringLiteral("no_rekening"), account, QStringLiteral("type_kredit"));
    } catch (const zdb::DbError& e) {
        // Said; the designer opens the instalment loans' layout.
        ShowMsg(2, e.message());
    }
    return IsOverdraftType(type) ? kOverdraftLayout : kLayout;
}
