/*
 * Sets up the disbursement listing as data: it starts from the common DisbursementListing and adds
 * what this report has of its own, a tick box, the deduction captions, the column list and the
 * steps that fill the temporary table. The constructor passes the finished declaration to
 * Tfr_DisbursementReport and afterwards picks up the inputs by name, so a name changed in one
 * place must be changed in the other. The rows are read back from lastRun().
 */
#include "reports/loan/LapRealisasiKredit.h"

#include "reports/loan/LapNominatifKredit.h"

const ReportDeclaration& Tfr_LapRealisasiKredit::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d = DisbursementListing("fr_LapRealisasiKredit", QStringLiteral("Laporan Realisasi Kredit"));
        d.inputs += ListingCheck("chkReport", QStringLiteral("Report Internal"));
        d.captions = [](const ReportRequest&) { return DeductionCaptions(); };
        // The view's columns in the rows' order (the collateral text follows
        // jenis_mitra).
        const QStringList columns = {
            "kretrans_id", "no_rekening", "nama_nasabah", "kode_produk", "deskripsi_produk", "jml_angsuran", "suku_bunga_per_tahun",
            "kode_kantor", "kode_unit", "nama_area_kerja", "alamat", "tgl_trans", "kode_trans", "kuitansi", "kode_kantor_user",
            "realisasi_pokok", "realisasi_provisi", "realisasi_materai", "realisasi_premi", "realisasi_notariel",
            "realisasi_adm_lainnya", "realisasi_tabungan", "realisasi_biaya", "tunai_or_ob", "realisasi_potongan1",
            "realisasi_potongan2", "realisasi_potongan3", "realisasi_potongan4", "realisasi_potongan5", "realisasi_potongan6",
            "realisasi_potongan7", "realisasi_potongan8", "realisasi_potongan9", "realisasi_potongan10", "realisasi_potongan11",
            "realisasi_potongan12", "kode_group2", "deskripsi_group2", "kode_group4", "deskripsi_group4", "kode_group5",
            "deskripsi_group5", "kode_group6", "deskripsi_group6", "jenis_mitra", "kode_so", "nama_so", "kode_asuransi",
            "nm_asuransi", "NILAI_ASURANSI", "kode_asuransi_jiwa", "nm_asuransi_jiwa", "NILAI_ASURANSI_jiwa", "no_rekening_old",
            "application_id", "jml_realisasi_ro", "jam"};
        // The empty text is the extra row condition, of which this report has none. The last
        // argument replaces the plain column by an expression; its alias keeps the name
        // nama_area_kerja whichever text {areaKerja} becomes.
        d.steps = DisbursementSteps(QStringLiteral("{DbTemp}.tmp_realisasi_kredit"), columns, QString(),
                                    {{QStringLiteral("nama_area_kerja"), QStringLiteral("{areaKerja} AS nama_area_kerja")}});
        d.fragments = [](const ReportRequest& r) {
            QHash<QString, QString> f = PartnerFragments(r, QStringLiteral("kr."));
            // One of two fixed texts: the view's work area, or the collecting
            // office's for the internal report.
            f.insert(QStringLiteral("areaKerja"), r.inputs.value(QStringLiteral("chkReport")) == u"1"
                                                      ? QStringLiteral("{DbName}.get_area_kerja(kr.no_rekening)")
                                                      : QStringLiteral("kr.nama_area_kerja"));
            return f;
        };
        return d;
    }();
    return d;
}

Tfr_LapRealisasiKredit::Tfr_LapRealisasiKredit(QWidget* parent) : Tfr_DisbursementReport(Declaration(), parent)
{
    // A null pointer here means that the name or the widget type no longer matches the declared
    // input.
    chk_biaya_kredit = qobject_cast<QCheckBox*>(input(QStringLiteral("chk_biaya_kredit")));
    chkReport = qobject_cast<QCheckBox*>(input(QStringLiteral("chkReport")));
    resize(720, 620);
    fr_LapRealisasiKredit = this;
}

Tfr_LapRealisasiKredit::~Tfr_LapRealisasiKredit()
{
    // A window opened later has already put itself in the global, so an older one closing must
    // leave the pointer alone: open A, then B, close A, and it still points to B.
    if (fr_LapRealisasiKredit == this)
        fr_LapRealisasiKredit = nullptr;
}

zsheet::DataTable Tfr_LapRealisasiKredit::MyQLapRealisasiKredit() const
{
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}
