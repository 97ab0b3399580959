#include "reports/loan/LapAmortisasiPBYDKreditRestruktur.h"

#include "core/WuxosoftVAR.h"

#include <QSignalBlocker>

namespace amortisasipbydreport {

// Every row of the view at the end date, of one office or all (see
// LapNominatifKreditRestruktur.h); no date condition of the screen's own.
const QString kRows = QStringLiteral(
    "SELECT v.no_rekening, v.nasabah_id, v.nama_nasabah, v.alamat, v.tgl_restrukturisasi, v.tgl_mulai, v.tenor, v.tgl_jt, "
    "v.jml_pinjaman, v.pbyd, v.pbyd_amr, v.pyad_count, v.saldo_pbyd, v.kolektibilitas, v.kode_kantor "
    "FROM {DbName}.vzent_amortisasi_kredit_restruktur v "
    "WHERE 1=1{office} ORDER BY v.no_rekening");

}  // namespace amortisasipbydreport

Tfr_LapAmortisasiPBYDKreditRestruktur::Tfr_LapAmortisasiPBYDKreditRestruktur(QWidget* parent)
    : RestructuredLoanReport(Declaration(), false, true, parent)
{
    // This listing proposes the business date itself.
    const QSignalBlocker block(tgl2);
    tgl2->setDate(SystemDate);
}

const ReportDeclaration& Tfr_LapAmortisasiPBYDKreditRestruktur::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d = restructuredDeclaration(
            "fr_LapAmortisasiPBYDKreditRestruktur", "Laporan Amortisasi PBYD Kredit Restruktur", "Laporan Amortisasi PBYD Restruktur");
        d.steps = {{QString(), QStringLiteral("SET @pv_tgl_akhir = :tgl2")}, {QStringLiteral("main"), amortisasipbydreport::kRows}};
        d.templateFile = QStringLiteral("LapAmortisasiPBYDKreditRestruktur.zrpt");
        d.layoutTemplateFile = d.templateFile;
        return d;
    }();
    return d;
}
