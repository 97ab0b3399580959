#include "reports/security/LapRekapSMS.h"

#include "core/BankClock.h"
#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "reports/security/RekapSmsRules.h"

#include <QLabel>
#include <QTime>

const ReportConfig& Tfr_LapRekapSMS::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapRekapSMS");
        c.caption = QStringLiteral("Laporan Rekap SMS");
        c.office = zreport::OfficeShape::D;
        c.dates = DateMode::Period;
        c.outputs = Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintName = "bt_cetak";
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerName = "bt_Design";
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Rekap SMS");
        c.exportStampNow = true;
        c.printLimit = true;
        // The sender's log is read where it is written.
        c.readOnReplica = false;
        return c;
    }();
    return config;
}

Tfr_LapRekapSMS::Tfr_LapRekapSMS(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    cb_jenis_laporan = new QComboBox(this);
    cb_jenis_laporan->setObjectName(QStringLiteral("cb_jenis_laporan"));
    cb_jenis_laporan->addItems({QStringLiteral("Semua Data"), QStringLiteral("Terikirim"), QStringLiteral("Tidak Terkirim")});
    QGridLayout* g = filterGrid();
    const int row = nextFilterRow();
    g->addWidget(new QLabel(QStringLiteral("Status"), this), row, 0);
    g->addWidget(cb_jenis_laporan, row, 1, Qt::AlignLeft);
    FormCreate();
    // The recap ends on the business date at the latest.
    if (tgl2 && SystemDate.isValid())
        tgl2->setMaximumDate(SystemDate);
}

PrintKey Tfr_LapRekapSMS::printKey() const
{
    PrintKey k = Tfr_ReportFrame::printKey();
    k.keyNo = cb_jenis_laporan->currentText();
    k.filterLines = {QStringLiteral("Kode Cabang=") + officeChoice().office,
                     QStringLiteral("Status Report=") + cb_jenis_laporan->currentText(),
                     QStringLiteral("Periode Laporan=") + LongDateId(k.start) + QStringLiteral(" s/d ") + LongDateId(k.end)};
    return k;
}

std::optional<ReportRun> Tfr_LapRekapSMS::gatherRun(Output)
{
    const zreport::Fragment office = officeFragment(QStringLiteral("kode_kantor_nasabah"));
    const zreport::SmsStatusFilter status = zreport::SmsStatus(cb_jenis_laporan->currentText());
    auto rows = fetchRows(zreport::RekapSmsSql(DbName, tgl1->date(), tgl2->date(), office.condition + status.condition));
    if (!rows)
        return std::nullopt;
    ReportRun run;
    run.templateFile = QStringLiteral("LapRekapSMS.zrpt");
    run.rows = *rows;
    const QString title = officeChoice().officeText + office.description + status.title;
    run.description = title;
    const QString today = LongDateId(SystemDate);
    run.parameters.insert(QStringLiteral("cPeriode"),
                          QStringLiteral("Periode ") + LongDateId(tgl1->date()) + QStringLiteral(" s/d ") + LongDateId(tgl2->date()));
    run.parameters.insert(QStringLiteral("cJudul"), title);
    run.parameters.insert(QStringLiteral("cNamaUser"), LoginUser.toUpper());
    run.parameters.insert(QStringLiteral("NamaPT"), CompanyName);
    run.parameters.insert(QStringLiteral("AlamatPT1"),
                          QStringList{CompanyAddress, CompanyCity, CompanyPhoneFax}.join(QStringLiteral(", ")));
    run.parameters.insert(QStringLiteral("cKota"), CompanyCity + QStringLiteral(", ") + today);
    run.parameters.insert(QStringLiteral("cKota2"), CompanyCity + QStringLiteral(", ") + today);
    run.parameters.insert(QStringLiteral("cFooter"), LoginUser.toUpper() + QStringLiteral(", ") + today + u' '
                                                         + BankNow().time().toString(QStringLiteral("HH:mm:ss")));
    return run;
}
