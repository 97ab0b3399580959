#include "channels/LapTransaksiRFP.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "platform/sheet/SheetExport.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace {

// The period and office of both sheets; the request sheet adds the kind,
// the user and the status.
const QString kPeriodOffice = QStringLiteral(" WHERE request_date >= :tgl1 AND request_date <= :tgl2{office}");
const QString kRequestChoice = QStringLiteral(
    " AND (:cb_jenis_transaksi = '' OR deskripsi_trans = :cb_jenis_transaksi)"
    " AND (:status = '*' OR payment_status = :status)"
    " AND (:cb_user_id IN ('*', '') OR request_by = :cb_user_id)");

QString sheetColumns()
{
    QStringList c;
    for (char a = 'A'; a <= 'Z'; ++a)
        c << QString(QChar::fromLatin1(a));
    for (char a = 'A'; a <= 'R'; ++a)
        c << QStringLiteral("A") + QChar::fromLatin1(a);
    return c.join(QStringLiteral(", "));
}

}  // namespace

const ReportDeclaration& Tfr_LapTransaksiRFP::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapTransaksiRFP");
        c.caption = QStringLiteral("Laporan Transaksi RFP");
        c.office = zreport::OfficeShape::C;
        c.star = zreport::StarMeans::WholeBank;
        c.dates = DateMode::Period;
        c.outputs = Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintName = "bt_cetak";
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Transaksi RFF");
        c.exportStampNow = true;

        ReportInput kind;
        kind.kind = ReportInput::Kind::Choice;
        kind.name = QStringLiteral("cb_jenis_transaksi");
        kind.caption = QStringLiteral("Jenis Transaksi");
        kind.choices = {QStringLiteral("Semua")};
        kind.values = {QString()};
        kind.choicesSql = QStringLiteral("SELECT DESKRIPSI_TRANS, DESKRIPSI_TRANS FROM {DbName}.rff_kode_trans");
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
        state.choices = {QStringLiteral("* - KONSOLIDASI"),
                         QStringLiteral("0 - ON QUEUE"),
                         QStringLiteral("1 - ON PROCESS PENGAJUAN"),
                         QStringLiteral("2 - APPROVE PENGAJUAN"),
                         QStringLiteral("3 - RECEIVED"),
                         QStringLiteral("4 - ON PROCESS PEMBAYARAN"),
                         QStringLiteral("5 - APPROVE PEMBAYARAN"),
                         QStringLiteral("6 - DONE"),
                         QStringLiteral("7 - RETURN"),
                         QStringLiteral("8 - REJECT"),
                         QStringLiteral("9 - DELETE")};
        for (const QString& s : state.choices)
            state.values << s.left(1);
        state.allValue = QStringLiteral("*");
        state.words = QStringLiteral(",Status : {shown}");
        ReportInput lanto;
        lanto.kind = ReportInput::Kind::Check;
        lanto.name = QStringLiteral("flg_ProdukLanto");
        lanto.caption = QStringLiteral("Produk Lanto");
        lanto.defaultValue = QStringLiteral("0");
        d.inputs = {kind, user, state, lanto};

        d.title = QStringLiteral("{office}{consolidatedWords}{words:cb_jenis_transaksi}{words:status}{words:cb_user_id}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi");
        d.period = QStringLiteral("Periode {tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("kode_kantor");
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral("SELECT * FROM {DbName}.view_report_rfp") + kPeriodOffice + kRequestChoice + QStringLiteral(" ORDER BY id")}};
        d.templateFile = QStringLiteral("LapTransaksiRFP.zrpt");
        d.dataset = QStringLiteral("frxDBLapTransaksiRFP");
        return d;
    }();
    return d;
}

Tfr_LapTransaksiRFP::Tfr_LapTransaksiRFP(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    cb_jenis_transaksi = findChild<QComboBox*>(QStringLiteral("cb_jenis_transaksi"));
    cb_user_id = findChild<QComboBox*>(QStringLiteral("cb_user_id"));
    status = findChild<QComboBox*>(QStringLiteral("status"));
    flg_ProdukLanto = findChild<QCheckBox*>(QStringLiteral("flg_ProdukLanto"));
    flg_ProdukLanto->setToolTip(QStringLiteral("Produk Lanto"));
    bt_excel_mcm = new QPushButton(QStringLiteral("Excel MCM"), this);
    bt_excel_mcm->setObjectName(QStringLiteral("bt_excel_mcm"));
    bt_excel_mcm->setAutoDefault(false);
    buttonRow()->insertWidget(1, bt_excel_mcm);
    connect(bt_excel_mcm, &QPushButton::clicked, this, &Tfr_LapTransaksiRFP::bt_excel_mcmClick);
}

void Tfr_LapTransaksiRFP::bt_excel_mcmClick()
{
    if (running() || !ShowMsg(3, QStringLiteral("Yakin ingin mengexport data Template MCM ?")))
        return;
    // The LANTO programme's transfers are chosen by period and office only.
    const bool lanto = flg_ProdukLanto->isChecked();
    const QString view = lanto ? QStringLiteral("view_report_lanto") : QStringLiteral("view_report_rfp");
    const QString amount = lanto ? QStringLiteral("transfer_debitur") : QStringLiteral("jumlah");
    const QString where = lanto ? kPeriodOffice : kPeriodOffice + kRequestChoice;
    QString fault;
    // The lines and the amounts they are rounded from, in one read: the
    // header's count and total are those of the lines under it.
    const std::optional<QString> linesSql = boundStatement(
        QStringLiteral("SELECT %1, %2 AS mcm_jumlah FROM {DbName}.%3_mcm_detail").arg(sheetColumns(), amount, view) + where, &fault);
    if (!linesSql) {
        ShowMsg(2, QStringLiteral("Laporan %1 tidak dapat disusun : %2 tidak dikenal").arg(windowTitle(), fault));
        return;
    }
    auto lines = fetchRows(*linesSql);
    if (!lines)
        return;
    if (lines->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf tidak ada data !"));
        return;
    }
    // The total of the lines, rounded once to whole rupiah.
    const int amountColumn = lines->columnIndex(QStringLiteral("mcm_jumlah"));
    Amount sum;
    for (int r = 0; r < lines->rowCount(); ++r)
        sum += Amount::fromText(lines->text(r, amountColumn));
    sum = sum.roundTo(Amount::fromInt(1), RoundMode::HalfUp);
    // The header view reads the variables of the connection it is read on:
    // set in the same round trip, just before it.
    const std::optional<QString> headerSql =
        boundStatement(QStringLiteral("SET @pv_tgl = :tgl2, @pv_total_count = %1, @pv_total_sum = %2; SELECT %3 FROM {DbName}.%4_mcm_header")
                           .arg(QString::number(lines->rowCount()), sum.toSql(0), sheetColumns(), view),
                       &fault);
    if (!headerSql) {
        ShowMsg(2, QStringLiteral("Laporan %1 tidak dapat disusun : %2 tidak dikenal").arg(windowTitle(), fault));
        return;
    }
    auto rows = fetchRows(*headerSql);
    if (!rows)
        return;
    const zsheet::DataTable detail = lines->project(sheetColumns().split(QStringLiteral(", ")));
    rows->reserveRows(rows->rowCount() + detail.rowCount());
    for (int r = 0; r < detail.rowCount(); ++r) {
        QVector<QVariant> row;
        for (int c = 0; c < detail.columnCount(); ++c)
            row << detail.value(r, c);
        rows->addRow(row);
    }
    const QString proposed = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(QStringLiteral("Laporan MCM RFP") + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss"))
                                           + QStringLiteral(".xlsx"));
    const QString file = AskSaveFileName(this, QStringLiteral("Simpan File Excel MCM"), proposed,
                                         QStringLiteral("Microsoft Excel Workbook (*.xlsx)"));
    if (file.isEmpty())
        return;
    // The title: the office part for the LANTO sheet, the whole selection otherwise.
    const QString title = wording(lanto ? QStringLiteral("{office}{consolidatedWords}") : Declaration().title);
    const QVector<zsheet::SheetExport> sheets{{QStringLiteral("Laporan Transaksi RFP"), {CompanyName, windowTitle(), title}, *rows, true}};
    WriteSheetExport(file, sheets, false);
}
