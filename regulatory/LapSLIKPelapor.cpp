/*
 * Describes a report as data and leaves the running of it to the base Tfr_DeclaredReport, which
 * gets the declaration in the constructor. The declaration ties together the filter settings, two
 * SQL steps run in order, a print template and the column headings. The names have to agree across
 * these parts, since they are matched as text.
 */
#include "regulatory/LapSLIKPelapor.h"

Tfr_LapSLIKPelapor::Tfr_LapSLIKPelapor(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent) {}

const ReportDeclaration& Tfr_LapSLIKPelapor::Declaration()
{
    // Filled once by the lambda on the first call and shared from then on by all instances of the
    // screen, so nothing that belongs to one run may be stored in it.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapSLIKPelapor");
        c.caption = QStringLiteral("Laporan Status SLIK Pelapor");
        // The branch list alone, "* - Konsolidasi" first; a branch stands
        // for all its offices.
        c.office = zreport::OfficeShape::A;
        c.branchOnly = true;
        c.dates = DateMode::Period;
        c.endDateOnly = true;
        c.dateCaption = QStringLiteral("Tanggal Pelaporan");
        c.previousMonthEnd = true;
        c.previewSheetExport = true;
        c.exportPrefix = QStringLiteral("Laporan Status SLIK Pelapor");
        c.exportStampNow = true;
        c.exportExtension = QStringLiteral("xlsx");
        d.title = QStringLiteral("{office}");
        d.period = QStringLiteral("Tanggal Pelaporan SLIK : {tgl2}");
        // Written with the alias v of the main query; renaming the alias there breaks this.
        d.officeColumn = QStringLiteral("v.kode_kantor");
        // The order matters: the date has to be in the session variable before the view is read,
        // and both steps need the same connection. The first step has no name because it yields no
        // rows. WHERE 1 = 1 gives the text put in for {branchOffices} a condition to attach to,
        // and leaves a valid statement if that text is empty.
        d.steps = {
            // The view reads the reporting date from the session.
            {QString(), QStringLiteral("SET @pv_tgl_akhir = :tgl2")},
            {QStringLiteral("main"),
             QStringLiteral("SELECT v.no_rekening, v.cif, v.nik_passport, v.nama, v.nama_lengkap, v.alamat, v.tanggal_mulai, "
                            "v.tanggal_jatuh_tempo, v.kode_kolektibilitas, v.prosentase_suku_bunga, v.baki_debet, v.kode_kondisi, "
                            "v.nama_kondisi, v.tanggal_kondisi, v.jml_jaminan, v.bukti_kepemilikan, v.kode_kantor_cabang, "
                            "v.operasi_data, v.koreksi_ke FROM {DbName}.vzent_slik_pelaporan v WHERE 1 = 1{branchOffices} "
                            "ORDER BY v.no_rekening")},
        };
        d.templateFile = QStringLiteral("RptLapSLIK.zrpt");
        // Has to equal the name of the step that selects the rows.
        d.dataset = QStringLiteral("main");
        // The first string of a pair must be a column of the SELECT above. nama_lengkap,
        // operasi_data and koreksi_ke are selected but have no heading here.
        d.columns = {{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                     {QStringLiteral("cif"), QStringLiteral("CIF")},
                     {QStringLiteral("nik_passport"), QStringLiteral("NIK/Paspor")},
                     {QStringLiteral("nama"), QStringLiteral("Nama")},
                     {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                     {QStringLiteral("tanggal_mulai"), QStringLiteral("Tgl Mulai")},
                     {QStringLiteral("tanggal_jatuh_tempo"), QStringLiteral("Tgl Jatuh Tempo")},
                     {QStringLiteral("kode_kolektibilitas"), QStringLiteral("Kol")},
                     {QStringLiteral("prosentase_suku_bunga"), QStringLiteral("Suku Bunga")},
                     {QStringLiteral("baki_debet"), QStringLiteral("Baki Debet"), true},
                     {QStringLiteral("kode_kondisi"), QStringLiteral("Kondisi")},
                     {QStringLiteral("nama_kondisi"), QStringLiteral("Nama Kondisi")},
                     {QStringLiteral("tanggal_kondisi"), QStringLiteral("Tgl Kondisi")},
                     {QStringLiteral("jml_jaminan"), QStringLiteral("Jml Jaminan")},
                     {QStringLiteral("bukti_kepemilikan"), QStringLiteral("Bukti Kepemilikan")},
                     {QStringLiteral("kode_kantor_cabang"), QStringLiteral("Sandi Cabang")}};
        return d;
    }();
    return d;
}
