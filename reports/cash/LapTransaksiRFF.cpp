#include "reports/cash/LapTransaksiRFF.h"

#include "cash/rules/RffRules.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/sheet/SheetExport.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace {

// The selection, shared by the print and the bulk-transfer sheet: the
// period, the office scope, and the kind, status and requester chosen.
const QString kSelection = QStringLiteral(
    " WHERE request_date BETWEEN :tgl1 AND :tgl2{office}"
    " AND (:cb_jenis_transaksi = '' OR deskripsi_trans = :cb_jenis_transaksi)"
    " AND (:status = '' OR request_status = :status)"
    " AND (:cb_user_id IN ('*', '') OR request_by = :cb_user_id)");

QString mcmColumns()
{
    QStringList c;
    for (char a = 'A'; a <= 'Z'; ++a)
        c << QString(QChar::fromLatin1(a));
    for (char a = 'A'; a <= 'R'; ++a)
        c << QStringLiteral("A") + QChar::fromLatin1(a);
    return c.join(QStringLiteral(", "));
}

}  // namespace

const ReportDeclaration& Tfr_LapTransaksiRFF::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapTransaksiRFF");
        c.caption = QStringLiteral("Laporan Transaksi RFF");
        c.office = zreport::OfficeShape::C;
        // "*" is every office, for every user.
        c.star = zreport::StarMeans::WholeBank;
        c.dates = DateMode::Period;
        c.outputs = Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintName = "bt_cetak";
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Transaksi RFF");
        c.exportStampNow = true;
        // The requests are read where the workflow writes them.
        c.readOnReplica = false;

        ReportInput kind;
        kind.kind = ReportInput::Kind::Choice;
        kind.name = QStringLiteral("cb_jenis_transaksi");
        kind.caption = QStringLiteral("Jenis Transaksi");
        kind.choices = {QStringLiteral("Semua")};
        kind.values = {QString()};
        kind.choicesSql = QStringLiteral("SELECT deskripsi_trans, deskripsi_trans FROM {DbName}.rff_kode_trans ORDER BY kode_trans");
        kind.words = QStringLiteral(",Jenis Transaksi : {value}");
        ReportInput user;
        user.kind = ReportInput::Kind::Choice;
        user.name = QStringLiteral("cb_user_id");
        user.caption = QStringLiteral("User ID");
        user.choices = {QStringLiteral("* - Semua")};
        user.values = {QStringLiteral("*")};
        user.allValue = QStringLiteral("*");
        user.choicesSql = QStringLiteral("SELECT `user`, shown FROM (SELECT `user`, CONCAT(UPPER(nama), ' - ', user_id) AS shown "
                                         "FROM {DbName}.`user` WHERE user_id <> '0') u ORDER BY shown");
        user.words = QStringLiteral(",User ID : {shown}");
        ReportInput state;
        state.kind = ReportInput::Kind::Choice;
        state.name = QStringLiteral("status");
        state.caption = QStringLiteral("Status");
        state.choices = {QStringLiteral("ALL"), QStringLiteral("ON QUEUE"), QStringLiteral("ON PROCESS"), QStringLiteral("APPROVED"),
                         QStringLiteral("DONE"), QStringLiteral("REJECT"), QStringLiteral("RETURN")};
        state.values = {QString(), QStringLiteral("ON QUEUE"), QStringLiteral("ON PROCESS"), QStringLiteral("APPROVED"),
                        QStringLiteral("DONE"), QStringLiteral("REJECT"), QStringLiteral("RETURN")};
        state.words = QStringLiteral(",Status : {value}");
        d.inputs = {kind, user, state};

        d.title = QStringLiteral("{office}{consolidatedWords}{words:cb_jenis_transaksi}{words:status}{words:cb_user_id}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi");
        d.period = QStringLiteral("Periode {tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("kode_kantor");
        d.steps = {{QStringLiteral("main"), QStringLiteral("SELECT * FROM {DbName}.view_report_rff") + kSelection + QStringLiteral(" ORDER BY id")}};
        d.templateFile = QStringLiteral("LapTransaksiRFF.zrpt");
        d.dataset = QStringLiteral("frxDBLapTransaksiRFF");
        return d;
    }();
    return d;
}

Tfr_LapTransaksiRFF::Tfr_LapTransaksiRFF(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    cb_jenis_transaksi = findChild<QComboBox*>(QStringLiteral("cb_jenis_transaksi"));
    cb_user_id = findChild<QComboBox*>(QStringLiteral("cb_user_id"));
    status = findChild<QComboBox*>(QStringLiteral("status"));
    bt_excel_mcm = new QPushButton(QStringLiteral("Excel MCM"), this);
    bt_excel_mcm->setObjectName(QStringLiteral("bt_excel_mcm"));
    bt_excel_mcm->setAutoDefault(false);
    buttonRow()->insertWidget(1, bt_excel_mcm);
    connect(bt_excel_mcm, &QPushButton::clicked, this, &Tfr_LapTransaksiRFF::bt_excel_mcmClick);
}

void Tfr_LapTransaksiRFF::bt_excel_mcmClick()
{
    if (running() || !ShowMsg(3, QStringLiteral("Yakin ingin mengexport data Template MCM ?")))
        return;
    QString fault;
    // The lines and the amounts they are rounded from, in one read: the
    // header's count and total are those of the lines under it.
    const std::optional<QString> linesSql = boundStatement(
        QStringLiteral("SELECT %1, jumlah AS mcm_jumlah FROM {DbName}.view_report_rff_mcm_detail").arg(mcmColumns()) + kSelection,
        &fault);
    if (!linesSql) {
        ShowMsg(2, QStringLiteral("Laporan %1 tidak dapat disusun : %2 tidak dikenal").arg(windowTitle(), fault));
        return;
    }
    auto lines = fetchRows(*linesSql);
    if (!lines)
        return;
    const int amountColumn = lines->columnIndex(QStringLiteral("mcm_jumlah"));
    QList<Amount> jumlah;
    for (int r = 0; r < lines->rowCount(); ++r)
        jumlah << Amount::fromText(lines->text(r, amountColumn));
    const cash::rules::McmTotals totals = cash::rules::mcmTotals(jumlah);
    if (totals.count == 0) {
        // The header row is always there: a sheet of it alone pays nobody.
        ShowMsg(2, QStringLiteral("Maaf tidak ada data !"));
        return;
    }
    // The header view reads the variables of the connection it is read on:
    // set in the same round trip, just before it.
    const std::optional<QString> headerSql =
        boundStatement(QStringLiteral("SET @pv_tgl = :tgl2, @pv_total_count = %1, @pv_total_sum = %2; "
                                      "SELECT %3 FROM {DbName}.view_report_rff_mcm_header")
                           .arg(QString::number(totals.count), totals.sum.toSql(0), mcmColumns()),
                       &fault);
    if (!headerSql) {
        ShowMsg(2, QStringLiteral("Laporan %1 tidak dapat disusun : %2 tidak dikenal").arg(windowTitle(), fault));
        return;
    }
    auto rows = fetchRows(*headerSql);
    if (!rows)
        return;
    const zsheet::DataTable detail = lines->project(mcmColumns().split(QStringLiteral(", ")));
    rows->reserveRows(rows->rowCount() + detail.rowCount());
    for (int r = 0; r < detail.rowCount(); ++r) {
        QVector<QVariant> row;
        for (int c = 0; c < detail.columnCount(); ++c)
            row << detail.value(r, c);
        rows->addRow(row);
    }
    const QString proposed = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(QStringLiteral("Laporan MCM RFF") + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss"))
                                           + QStringLiteral(".xlsx"));
    const QString file = AskSaveFileName(this, QStringLiteral("Simpan File Excel MCM"), proposed,
                                         QStringLiteral("Microsoft Excel Workbook (*.xlsx)"));
    if (file.isEmpty())
        return;
    const QVector<zsheet::SheetExport> sheets{
        {QStringLiteral("Laporan Transaksi RFF"), {CompanyName, windowTitle(), wording(Declaration().title)}, *rows, true}};
    WriteSheetExport(file, sheets, false);
}
