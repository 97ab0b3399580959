/*
 * Declares a report as data and supplies the one value that differs per opening. Declaration()
 * builds the settings, input, texts and SQL once, and the constructor hands them to the base form.
 * At print time beforePrint passes JenisMitra on under the names that the statement and the report
 * parameter use, and previewShown then keeps the result rows in RvLapMB. JenisMitra must therefore
 * be set before printing starts.
 */
#include "loan/origination/LapDaftarMitra.h"

#include "loan/rules/PartnerRules.h"

// The base receives the declaration before this body runs, so the check box is looked up here by
// its declared name.
Tfr_LapDaftarMitra::Tfr_LapDaftarMitra(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    fr_LapDaftarMitra = this;
    chk_aktif = findChild<QCheckBox*>(QStringLiteral("chk_aktif"));
    // A second name for the base form's own button, not a new widget.
    bt_close = bt_keluar;
}

Tfr_LapDaftarMitra::~Tfr_LapDaftarMitra()
{
    // If a second form was opened meanwhile, the global points to that one and must survive the
    // end of this one.
    if (fr_LapDaftarMitra == this)
        fr_LapDaftarMitra = nullptr;
}

const ReportDeclaration& Tfr_LapDaftarMitra::Declaration()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapDaftarMitra");
        c.caption = QStringLiteral("Laporan Daftar Master Mitra");
        // Every office for every user; "*" is the whole bank.
        c.office = zreport::OfficeShape::D;
        c.narrowOffices = false;
        c.star = zreport::StarMeans::WholeBank;
        c.consolidationBox = false;
        c.outputs = Output::SharedPreview;
        c.exitName = "bt_close";
        c.exitCaption = QStringLiteral("&Close");
        ReportInput active;
        active.kind = ReportInput::Kind::Check;
        // This name recurs in findChild, in the title's {words:chk_aktif} and as :chk_aktif in the
        // SQL; rename all of them together.
        active.name = QStringLiteral("chk_aktif");
        active.caption = QStringLiteral("Flag Aktif");
        active.defaultValue = QStringLiteral("1");
        active.words = QStringLiteral(", Flag : Aktif");
        d.inputs = {active};
        d.title = QStringLiteral("Kantor : {office}{words:chk_aktif}");
        d.period = QStringLiteral("Per {today}");
        d.parameters = {{QStringLiteral("JenisMitra"), QStringLiteral("{given:jenis_mitra_label}")}};
        // Uses the alias g5 that the statement below gives the partner table, so the two must
        // change together.
        d.officeColumn = QStringLiteral("g5.kode_kantor");
        // The register's partners always come from the loan partner table;
        // a code that matches nothing leaves its name empty.
        d.steps = {{QStringLiteral("main"), QStringLiteral(
            "SELECT g5.kode_group5, g5.deskripsi_group5, g5.kode_kantor, g5.jenis_id_group5, g5.no_id_group5, "
            "g5.alamat_group5, g5.rt_group5, g5.rw_group5, g5.desa_group5, g5.kecamatan_group5, "
            "g5.kota_kab_group5, g5.propinsi_group5, g5.telpon_group5, g5.hp_group5, g5.fax_group5, "
            "g5.kodepos_group5, g5.jenis_kelamin, g5.tempatlahir, g5.tgllahir, g5.masa_berlaku_ktp, "
            "g5.flag_masa_berlaku, g5.kode_agama, g5.flg_aktif, g5.tgl_register, g5.kode_group2, "
            "g5.kode_segmentasi, g5.posisi_pekerjaan, g5.nama_perusahaan, "
            "IFNULL(g2.deskripsi_group2, '') AS deskripsi_group2, IFNULL(k.nama_kantor, '') AS nama_kantor, "
            "IFNULL(k.alamat, '') AS alamat_kantor, IFNULL(d.deskripsi_kode_dati, '') AS deskripsi_kode_dati, "
            "IFNULL(p.nama_provinsi, '') AS nama_provinsi, IFNULL(g7.deskripsi_group7, '') AS deskripsi_group7 "
            "FROM {DbName}.kre_kode_group5 g5 "
            "LEFT JOIN {DbName}.kre_kode_group2 g2 ON g2.kode_group2 = g5.kode_group2 "
            "LEFT JOIN {DbName}.app_kode_kantor k ON k.kode_kantor = g5.kode_kantor "
            "LEFT JOIN {DbName}.css_kode_dati d ON d.kode_dati = g5.kota_kab_group5 "
            "LEFT JOIN {DbName}.css_kode_propvinsi p ON p.kode_provinsi = g5.propinsi_group5 "
            "LEFT JOIN {DbName}.kre_kode_group7 g7 ON g7.kode_group7 = g5.kode_segmentasi "
            "WHERE g5.jenis_mitra = :jenis_mitra {office} AND (:chk_aktif = '0' OR g5.flg_aktif = 1) "
            "ORDER BY g5.kode_kantor, g5.kode_group5")}};
        d.templateFile = QStringLiteral("RptLapMB.zrpt");
        d.dataset = QStringLiteral("RvLapMB");
        return d;
    }();
    return d;
}

bool Tfr_LapDaftarMitra::beforePrint(Output)
{
    // The kind as the opener left it when the print starts.
    setGivenValue(QStringLiteral("jenis_mitra"), JenisMitra);
    // The label feeds the JenisMitra report parameter through {given:jenis_mitra_label}; the raw
    // code above feeds :jenis_mitra in the WHERE clause.
    setGivenValue(QStringLiteral("jenis_mitra_label"), loan::rules::PartnerKindLabel(JenisMitra));
    return true;
}

void Tfr_LapDaftarMitra::previewShown(Output, Tfr_FormPreview&)
{
    // Without a run to read, RvLapMB keeps the rows it had.
    if (lastRun())
        RvLapMB = lastRun()->rows;
}
