#include "reports/cash/LapNominatifCashAdvance.h"

const ReportDeclaration& Tfr_LapNominatifCashAdvance::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapNominatifCashAdvance");
        c.caption = QStringLiteral("Laporan Nominatif Cash Advance");
        c.office = zreport::OfficeShape::C;
        c.consolidationBox = false;
        c.allName = QStringLiteral("Semua");
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview | Output::SheetExport;
        c.simpleExportTitle = QStringLiteral("Laporan Nominatif Cash Advance");
        // The advances are read where they are written: a settlement saved a
        // moment ago must not still show its advance as open.
        c.readOnReplica = false;
        d.tgl1MonthStart = true;
        d.title = QStringLiteral("Kode Kantor : {office}");
        d.period = QStringLiteral("Per : {tgl2}");
        d.officeColumn = QStringLiteral("a.kode_kantor");
        // Open at the end date: handed out up to it, and no settlement dated
        // up to it (a settlement saved later still leaves it open on that date).
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral("SELECT a.catrans_id, a.kode_kantor, a.tgl_trans, a.no_bukti, a.no_nota, a.jml_nominal, "
                                   "a.jml_refund, a.flg_selesai, a.keterangan FROM {DbName}.catrans a WHERE a.kode_trans = '01' "
                                   "AND a.tgl_trans <= :tgl2 AND NOT EXISTS (SELECT 1 FROM {DbName}.catrans s "
                                   "WHERE s.kode_trans = '02' AND s.trans_id_source = a.catrans_id AND s.tgl_trans <= :tgl2) "
                                   "{office} ORDER BY a.no_nota")}};
        d.templateFile = QStringLiteral("RptLapNomCashAdvance.zrpt");
        d.dataset = QStringLiteral("RvLapNomCashAdvance");
        d.columns = {{QStringLiteral("catrans_id"), QStringLiteral("Trans ID")},
                     {QStringLiteral("kode_kantor"), QStringLiteral("Kantor")},
                     {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
                     {QStringLiteral("no_nota"), QStringLiteral("No. Nota")},
                     {QStringLiteral("no_bukti"), QStringLiteral("No. Bukti")},
                     {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                     {QStringLiteral("jml_nominal"), QStringLiteral("Nominal"), true}};
        return d;
    }();
    return d;
}
