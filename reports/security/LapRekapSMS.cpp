#include "reports/security/LapRekapSMS.h"

Tfr_LapRekapSMS::Tfr_LapRekapSMS(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    cb_jenis_laporan = findChild<QComboBox*>(QStringLiteral("cb_jenis_laporan"));
}

const ReportDeclaration& Tfr_LapRekapSMS::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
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
        // The recap ends on the business date at the latest.
        d.endByBusinessDate = true;
        // The status: its value names it in the title and picks the
        // messages ("Terikirim" is the sent ones, as the list spells it).
        ReportInput status;
        status.kind = ReportInput::Kind::Choice;
        status.name = QStringLiteral("cb_jenis_laporan");
        status.caption = QStringLiteral("Status");
        status.choices = {QStringLiteral("Semua Data"), QStringLiteral("Terikirim"), QStringLiteral("Tidak Terkirim")};
        status.values = {QString(), QStringLiteral("Terkirim"), QStringLiteral("Tidak Terkirim")};
        status.defaultValue = QStringLiteral("Semua Data");
        status.words = QStringLiteral(", SMS {value}");
        d.inputs = {status};
        d.title = QStringLiteral("{officeScope}{words:cb_jenis_laporan}");
        d.period = QStringLiteral("Periode {tgl1} s/d {tgl2}");
        d.parameters = {{QStringLiteral("cKota"), QStringLiteral("{city}, {today}")},
                        {QStringLiteral("cKota2"), QStringLiteral("{city}, {today}")}};
        // Each status counts its own prints.
        d.printKeyInput = QStringLiteral("cb_jenis_laporan");
        d.printKeyLines = {QStringLiteral("Kode Cabang={officeCode}"), QStringLiteral("Status Report={shown:cb_jenis_laporan}"),
                           QStringLiteral("Periode Laporan={tgl1} s/d {tgl2}")};
        d.officeColumn = QStringLiteral("kode_kantor_nasabah");
        // The view reads its period from the session's variables.
        d.steps = {{QString(), QStringLiteral("SET @pv_tgl_awal = :tgl1, @pv_tgl_akhir = :tgl2")},
                   {QStringLiteral("main"),
                    QStringLiteral("SELECT * FROM {DbName}.vqln_rekap_sms WHERE 1=1{office} "
                                   "AND (:cb_jenis_laporan = '' OR `status` = IF(:cb_jenis_laporan = 'Terkirim', 1, 2)) "
                                   "ORDER BY kode_kantor_nasabah, tgl_trans, kode_pesan")}};
        d.templateFile = QStringLiteral("LapRekapSMS.zrpt");
        return d;
    }();
    return d;
}
