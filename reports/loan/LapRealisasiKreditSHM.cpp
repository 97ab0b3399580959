/*
 * Declares a disbursement listing with a fixed column list and one product left out, on the base
 * shared with the other disbursement reports. The declaration is built once, at the first call,
 * and shared by the windows made from it; the rows are read back from the last run.
 */
#include "reports/loan/LapRealisasiKreditSHM.h"

#include "core/WuxosoftVAR.h"

const ReportDeclaration& Tfr_LapRealisasiKreditSHM::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d = DisbursementListing("fr_LapRealisasiKreditSHM", QStringLiteral("Laporan Realisasi Kredit SHM"));
        d.captions = [](const ReportRequest&) { return DeductionCaptions(); };
        // The view's columns the report keeps, in the order of its rows.
        const QStringList columns = {
            "kretrans_id", "no_rekening", "nama_nasabah", "kode_produk", "deskripsi_produk", "jml_angsuran", "suku_bunga_per_tahun",
            "kode_kantor", "kode_unit", "alamat", "tgl_trans", "kode_trans", "kuitansi", "kode_kantor_user", "realisasi_pokok",
            "realisasi_provisi", "realisasi_materai", "realisasi_premi", "realisasi_notariel", "realisasi_adm_lainnya",
            "realisasi_tabungan", "realisasi_biaya", "tunai_or_ob", "realisasi_potongan1", "realisasi_potongan2", "realisasi_potongan3",
            "realisasi_potongan4", "realisasi_potongan5", "realisasi_potongan6", "realisasi_potongan7", "realisasi_potongan8",
            "realisasi_potongan9", "realisasi_potongan10", "realisasi_potongan11", "realisasi_potongan12", "kode_group2",
            "deskripsi_group2", "kode_group4", "deskripsi_group4", "kode_group5", "deskripsi_group5", "kode_group6",
            "deskripsi_group6", "jenis_mitra"};
        // The condition is appended to the step's own WHERE, hence the leading space and AND. In
        // SQL a null product code fails the <> test as well, so such rows are left out together
        // with product 50.
        d.steps = DisbursementSteps(QStringLiteral("{DbTemp}.tmp_realisasi_shm"), columns, QStringLiteral(" AND kr.kode_produk <> '50'"));
        return d;
    }();
    return d;
}

Tfr_LapRealisasiKreditSHM::Tfr_LapRealisasiKreditSHM(QWidget* parent) : Tfr_DisbursementReport(Declaration(), parent)
{
    // Found by its declared name after the base constructor has run; a name that does not match
    // leaves the pointer null.
    chk_biaya_kredit = qobject_cast<QCheckBox*>(input(QStringLiteral("chk_biaya_kredit")));
    resize(720, 600);
    fr_LapRealisasiKreditSHM = this;
}

Tfr_LapRealisasiKreditSHM::~Tfr_LapRealisasiKreditSHM()
{
    // Cleared just when it still points to this window, since a later window may have taken the
    // global over.
    if (fr_LapRealisasiKreditSHM == this)
        fr_LapRealisasiKreditSHM = nullptr;
}

zsheet::DataTable Tfr_LapRealisasiKreditSHM::MyQLapRealisasiKredit() const
{
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}
