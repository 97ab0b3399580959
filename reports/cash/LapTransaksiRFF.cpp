#include "reports/cash/LapTransaksiRFF.h"

#include "core/BankClock.h"
#include "cash/rules/RffRules.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "platform/sheet/SheetExport.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QStandardPaths>
#include <QTime>

namespace {

const QString kAllKinds = QStringLiteral("Semua");
const QString kAllStatus = QStringLiteral("ALL");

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

const ReportConfig& Tfr_LapTransaksiRFF::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapTransaksiRFF");
        c.caption = QStringLiteral("Laporan Transaksi RFF");
        c.office = zreport::OfficeShape::C;
        c.dates = DateMode::Period;
        c.outputs = Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintName = "bt_cetak";
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Transaksi RFF");
        c.exportStampNow = true;
        // The requests are read where the workflow writes them.
        c.readOnReplica = false;
        return c;
    }();
    return config;
}

Tfr_LapTransaksiRFF::Tfr_LapTransaksiRFF(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    flg_konsolidasi->setText(QStringLiteral("Konsolidasi Cabang/Kas"));
    flg_konsolidasi->setToolTip(QStringLiteral("Jika Pusat Konsolidasi dengan Cabang, Jika Cabang Konsolidasi dengan Kas"));
    cb_jenis_transaksi = new QComboBox(this);
    cb_jenis_transaksi->setObjectName(QStringLiteral("cb_jenis_transaksi"));
    cb_user_id = new QComboBox(this);
    cb_user_id->setObjectName(QStringLiteral("cb_user_id"));
    status = new QComboBox(this);
    status->setObjectName(QStringLiteral("status"));
    status->addItems({kAllStatus, QStringLiteral("ON QUEUE"), QStringLiteral("ON PROCESS"), QStringLiteral("APPROVED"),
                      QStringLiteral("DONE"), QStringLiteral("REJECT"), QStringLiteral("RETURN")});
    QGridLayout* g = filterGrid();
    int row = nextFilterRow();
    for (const auto& [label, box] : {std::pair{"Jenis Transaksi", cb_jenis_transaksi}, std::pair{"User ID", cb_user_id},
                                     std::pair{"Status", status}}) {
        g->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
        g->addWidget(box, row++, 1, Qt::AlignLeft);
    }
    bt_excel_mcm = new QPushButton(QStringLiteral("Excel MCM"), this);
    bt_excel_mcm->setObjectName(QStringLiteral("bt_excel_mcm"));
    buttonRow()->insertWidget(1, bt_excel_mcm);
    connect(bt_excel_mcm, &QPushButton::clicked, this, &Tfr_LapTransaksiRFF::bt_excel_mcmClick);
    FormCreate();
    cb_jenis_transaksi->addItem(kAllKinds);
    cb_user_id->addItem(QStringLiteral("* - Semua"), QStringLiteral("*"));
    try {
        zdb::SqlQuery kinds(MainConnection(), QStringLiteral("SELECT deskripsi_trans FROM %1.rff_kode_trans ORDER BY kode_trans").arg(DbName));
        kinds.openOrThrow();
        for (kinds.first(); !kinds.eof(); kinds.next())
            cb_jenis_transaksi->addItem(kinds.text(QStringLiteral("deskripsi_trans")).trimmed());
        zdb::SqlQuery users(MainConnection(), QStringLiteral("SELECT `user`, CONCAT(UPPER(nama), ' - ', user_id) AS shown FROM %1.`user` "
                                                             "WHERE user_id <> '0' ORDER BY shown")
                                                  .arg(DbName));
        users.openOrThrow();
        for (users.first(); !users.eof(); users.next())
            cb_user_id->addItem(users.text(QStringLiteral("shown")), users.text(QStringLiteral("user")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

QString Tfr_LapTransaksiRFF::condition() const
{
    // Every chosen value goes in through the quoting helper; the column
    // names are fixed here.
    QString c = QStringLiteral(" WHERE request_date BETWEEN ") + SqlDate(tgl1->date()) + QStringLiteral(" AND ") + SqlDate(tgl2->date());
    c += officeFragment(QStringLiteral("kode_kantor")).condition;
    if (cb_jenis_transaksi->currentText() != kAllKinds)
        c += QStringLiteral(" AND deskripsi_trans=") + QuotedStr(cb_jenis_transaksi->currentText());
    if (status->currentText() != kAllStatus)
        c += QStringLiteral(" AND request_status=") + QuotedStr(status->currentText());
    const QString user = cb_user_id->currentData().toString();
    if (user != u"*" && !user.isEmpty())
        c += QStringLiteral(" AND request_by=") + QuotedStr(user);
    return c;
}

QString Tfr_LapTransaksiRFF::description() const
{
    const zreport::OfficeChoice choice = officeChoice();
    QString d = choice.officeText + (choice.consolidated ? QStringLiteral(", Konsolidasi") : QString());
    if (cb_jenis_transaksi->currentText() != kAllKinds)
        d += QStringLiteral(",Jenis Transaksi : ") + cb_jenis_transaksi->currentText();
    if (status->currentText() != kAllStatus)
        d += QStringLiteral(",Status : ") + status->currentText();
    if (cb_user_id->currentData().toString() != u"*")
        d += QStringLiteral(",User ID : ") + cb_user_id->currentText();
    return d;
}

std::optional<ReportRun> Tfr_LapTransaksiRFF::gatherRun(Output)
{
    auto rows = fetchRows(QStringLiteral("SELECT * FROM %1.view_report_rff").arg(DbName) + condition() + QStringLiteral(" ORDER BY id"));
    if (!rows)
        return std::nullopt;
    if (rows->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return std::nullopt;
    }
    const QString today = LongDateId(SystemDate);
    ReportRun run;
    run.templateFile = QStringLiteral("LapTransaksiRFF.zrpt");
    run.dataset = QStringLiteral("frxDBLapTransaksiRFF");
    run.rows = *rows;
    run.description = description();
    run.memos = {{QStringLiteral("MemoCPeriode"), QStringLiteral("Periode ") + LongDateId(tgl1->date()) + QStringLiteral(" s/d ")
                                                      + LongDateId(tgl2->date())},
                 {QStringLiteral("MemoCJudul"), run.description},
                 {QStringLiteral("MemoCNamaUser"), LoginUser.toUpper()},
                 {QStringLiteral("MemoNamaPT"), CompanyName},
                 {QStringLiteral("MemoAlamatPT"), CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax},
                 {QStringLiteral("MemoCKota"), CompanyCity + QStringLiteral(",") + today},
                 {QStringLiteral("MemoCFooter"), LoginUser.toUpper() + QStringLiteral(", ") + today + u' '
                                                     + BankNow().time().toString(QStringLiteral("HH:mm:ss"))},
                 {QStringLiteral("MemoCNamaPT"), QString()}};
    return run;
}

void Tfr_LapTransaksiRFF::bt_excel_mcmClick()
{
    if (!ShowMsg(3, QStringLiteral("Yakin ingin mengexport data Template MCM ?")))
        return;
    const QString where = condition();
    // The header's totals: the lines' count and their sum, rounded once
    // after summing.
    auto amounts = fetchRows(QStringLiteral("SELECT jumlah FROM %1.view_report_rff").arg(DbName) + where);
    if (!amounts)
        return;
    QList<Amount> jumlah;
    for (int r = 0; r < amounts->rowCount(); ++r)
        jumlah << Amount::fromText(amounts->value(r, 0).toString());
    const cash::rules::McmTotals totals = cash::rules::mcmTotals(jumlah);
    if (totals.count == 0) {
        // The header row is always there: a sheet of it alone pays nobody.
        ShowMsg(2, QStringLiteral("Maaf tidak ada data !"));
        return;
    }
    // The views read the variables of the connection the rows are read on:
    // set in the same round trip, just before the rows.
    auto rows = fetchRows(QStringLiteral("SET @pv_tgl = %1, @pv_total_count = %2, @pv_total_sum = %3; "
                                         "SELECT %5 FROM %4.view_report_rff_mcm_header UNION ALL SELECT %5 FROM %4.view_report_rff_mcm_detail")
                              .arg(QuotedStr(tgl2->date().toString(QStringLiteral("yyyy-MM-dd"))), QString::number(totals.count),
                                   totals.sum.toSql(0), DbName, mcmColumns())
                          + where);
    if (!rows)
        return;
    const QString proposed = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(QStringLiteral("Laporan MCM RFF") + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss"))
                                           + QStringLiteral(".xlsx"));
    const QString file = AskSaveFileName(this, QStringLiteral("Simpan File Excel MCM"), proposed,
                                         QStringLiteral("Microsoft Excel Workbook (*.xlsx)"));
    if (file.isEmpty())
        return;
    const QVector<zsheet::SheetExport> sheets{{QStringLiteral("Laporan Transaksi RFF"), {CompanyName, windowTitle(), description()}, *rows, true}};
    WriteSheetExport(file, sheets, false);
}
