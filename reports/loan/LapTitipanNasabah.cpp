#include "reports/loan/LapTitipanNasabah.h"

#include "core/BankClock.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "reports/loan/FundsHeldReportRules.h"

#include <QLocale>
#include <QTime>

using zreport::OfficeShape;
namespace fr = zreport::loan;

const ReportConfig& Tfr_LapTitipanNasabah::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapTitipanNasabah");
        c.caption = QStringLiteral("Laporan Transaksi Titipan Nasabah");
        c.office = OfficeShape::D;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.printName = "bt_print";
        c.layoutPrintName = "bt_Cetak2";
        c.layoutPrintCaption = QStringLiteral("Cetak2");
        c.designerName = "bt_Desain";
        c.designerCaption = QStringLiteral("Desain");
        c.designerGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.exportPrefix = QStringLiteral("Laporan Transaksi Titipan Nasabah");
        c.previewModal = true;
        return c;
    }();
    return config;
}

Tfr_LapTitipanNasabah::Tfr_LapTitipanNasabah(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    cb_transaksi = new QComboBox(this);
    cb_transaksi->setObjectName(QStringLiteral("cb_transaksi"));
    cb_transaksi->addItems({QStringLiteral("Semua"), QStringLiteral("Penerimaan Titipan"), QStringLiteral("Pengeluaran Titipan")});
    QGridLayout* g = filterGrid();
    const int row = nextFilterRow();
    g->addWidget(new QLabel(QStringLiteral("Transaksi"), this), row, 0);
    g->addWidget(cb_transaksi, row, 1, Qt::AlignLeft);
    FormCreate();
    // The period runs from the first day of the business date's month.
    tgl1->setDate(QDate(SystemDate.year(), SystemDate.month(), 1));
    tgl2->setDate(SystemDate);
}

std::optional<ReportRun> Tfr_LapTitipanNasabah::gatherRun(Output)
{
    const fr::FundsHeldKind kind = fr::FundsHeldKindOf(cb_transaksi->currentText());
    const QString from = SqlDateTime(QDateTime(tgl1->date(), QTime(0, 0, 0)));
    const QString to = SqlDateTime(QDateTime(tgl2->date(), QTime(23, 59, 59)));
    const zreport::Fragment office = officeFragment(QStringLiteral("nt.kode_kantor"));
    auto rows = fetchRows(QStringLiteral("SELECT nt.id, nt.nasabah_id, IFNULL(ns.nama_nasabah, pk.nama_perk) AS nama_nasabah, "
                                         "IFNULL(ns.alamat, '') AS alamat, nt.tgl_masuk, nt.keterangan, nt.jumlah, nt.tgl_penarikan, "
                                         "nt.jumlah_penarikan, nt.`user`, nt.modul_id_source, nt.otorisator, nt.penarikan_tabungan, "
                                         "nt.penarikan_deposito, nt.penarikan_kredit, nt.kode_kantor FROM %1.nasabah_titipan nt "
                                         "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = nt.nasabah_id LEFT JOIN %1.perkiraan pk ON "
                                         "pk.kode_perk = nt.nasabah_id WHERE %2 %3 %4")
                                  .arg(DbName, fr::FundsHeldPeriodCondition(kind, from, to), office.condition,
                                       fr::FundsHeldOrder(kind)));
    if (!rows)
        return std::nullopt;
    if (rows->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return std::nullopt;
    }
    const zreport::OfficeChoice choice = officeChoice();
    QString title = QStringLiteral("Transaksi : ") + cb_transaksi->currentText() + QStringLiteral(", ") + choice.officeText;
    if (choice.consolidated)
        title += QStringLiteral(", Konsolidasi");
    const QString setup = QStringLiteral("FROM %1.setup LIMIT 1").arg(DbName);
    ReportRun run;
    run.templateFile = QStringLiteral("LapTitipanNasabah.zrpt");
    run.dataset = QStringLiteral("RvLapTitipanNasabah");
    run.rows = *rows;
    run.description = title;
    const QString when = LongDateId(SystemDate);
    run.parameters = {
        {QStringLiteral("cPeriode"), LongDateId(tgl1->date()) + QStringLiteral(" s/d ") + LongDateId(tgl2->date())},
        {QStringLiteral("cJudul"), title},
        {QStringLiteral("cKota"), GetSQLValue(QStringLiteral("SELECT kota AS hasil ") + setup)},
        {QStringLiteral("cTglIndo"), when},
        {QStringLiteral("cFooter"), LoginUser.toUpper() + QStringLiteral(", ") + when + u' '
                                        + QLocale().toString(BankNow().time(), QLocale::LongFormat)},
        {QStringLiteral("cNamaUser"), LoginUser.toUpper()},
        {QStringLiteral("NamaPT"), GetSQLValue(QStringLiteral("SELECT nama AS hasil ") + setup)},
        {QStringLiteral("AlamatPT1"),
         GetSQLValue(QStringLiteral("SELECT CONCAT(alamat, ' ', kota, ' Telp.', telp, ' Fax.', fax) AS hasil ") + setup)},
        {QStringLiteral("cNamaPT"),
         GetSQLValue(QStringLiteral("SELECT nama_kantor AS hasil FROM %1.app_kode_kantor WHERE kode_kantor = %2")
                         .arg(DbName, QuotedStr(GetSetting(QStringLiteral("APP"), QStringLiteral("APP_KODE_KANTOR"), QString()))))},
        {QStringLiteral("cKota2"), CompanyCity + QStringLiteral(", ") + when}};
    return run;
}
