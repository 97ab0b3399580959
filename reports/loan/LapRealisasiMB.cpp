/*
 * Lists partners with their loan totals through one statement whose variable parts, the level
 * column, its join, the conditions and the order, are put in as fragments. The fragments are
 * chosen from the entry numbers of the filter and sort pickers, so what is put into the text comes
 * from fixed pieces and numbers, while dates and the partner kind are bound as parameters. The
 * constructor then presets the kind picker from the settings.
 */
#include "reports/loan/LapRealisasiMB.h"

#include "core/ParamTable.h"
#include "reports/loan/LapNominatifKredit.h"
#include "reports/loan/rules/DisbursementRules.h"

using namespace zreport;
using namespace zreport::loan;

namespace {

// Per partner of the chosen kind: the loans of that kind (their group-4
// code) disbursed in the period in the office scope, whatever their
// verification; the partner's own data; the level when asked for.
const QString kPartnerRows = QStringLiteral(
    "SELECT kg5.kode_group5, kg5.deskripsi_group5, kg5.kode_kantor AS kode_kantor_mb, kg5.jenis_id_group5, kg5.no_id_group5, "
    "kg5.alamat_group5, kg5.rt_group5, kg5.rw_group5, kg5.desa_group5, kg5.kecamatan_group5, kg5.kota_kab_group5, "
    "kg5.propinsi_group5, kg5.telpon_group5, kg5.hp_group5, kg5.fax_group5, kg5.kodepos_group5, kg5.jenis_kelamin, kg5.tempatlahir, "
    "kg5.tgllahir, kg5.masa_berlaku_ktp, kg5.flag_masa_berlaku, kg5.kode_agama, "
    "CAST(IFNULL(mb.jml_map, 0) AS DECIMAL(18,2)) AS jml_map, CAST(IFNULL(mb.jml_nominal, 0) AS DECIMAL(18,2)) AS jml_nominal, "
    "mb.tgl_kontribusi_awal, mb.tgl_kontribusi_akhir, mb.kode_kantor_kr, dt.deskripsi_kode_dati, kk.nama_kantor, {levelField} "
    "FROM {DbName}.kre_kode_group5 kg5 "
    "LEFT JOIN (SELECT kode_group5 AS kode_mb, MIN(kode_kantor) AS kode_kantor_kr, COUNT(*) AS jml_map, "
    "SUM(jml_pinjaman) AS jml_nominal, MIN(tgl_realisasi) AS tgl_kontribusi_awal, MAX(tgl_realisasi) AS tgl_kontribusi_akhir "
    "FROM {DbName}.kredit WHERE kode_group5 IS NOT NULL AND kode_group5 <> '' AND tgl_realisasi >= :tgl1 "
    "AND tgl_realisasi <= :tgl2 {office:kode_kantor} AND kode_group4 = :cb_jenis_mitra GROUP BY kode_group5) mb "
    "ON mb.kode_mb = kg5.kode_group5 {levelJoin}"
    "LEFT JOIN {DbName}.app_kode_kantor kk ON kk.kode_kantor = kg5.kode_kantor "
    "LEFT JOIN {DbName}.css_kode_dati dt ON dt.kode_dati = kg5.kota_kab_group5 "
    "WHERE 0=0 {office:kg5.kode_kantor} "
    "AND kg5.jenis_mitra = (SELECT km.inisial FROM {DbName}.kre_kode_mitra km WHERE km.kode_mitra = :cb_jenis_mitra) "
    "{levelWhere} ORDER BY {order}");

}  // namespace

const ReportDeclaration& Tfr_LapRealisasiMB::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapRealisasiMB");
        c.caption = QStringLiteral("Laporan Realisasi MB");
        c.office = OfficeShape::B;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT");
        c.star = StarMeans::WholeBank;
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview;
        c.previewModal = true;
        d.tgl1MonthStart = true;
        ReportInput kind;
        kind.kind = ReportInput::Kind::Choice;
        kind.name = QStringLiteral("cb_jenis_mitra");
        kind.caption = QStringLiteral("Jenis Mitra");
        kind.choicesSql = QStringLiteral("SELECT kode_mitra, nama_mitra FROM {DbName}.kre_kode_mitra WHERE flg_aktif=1 ORDER BY kode_mitra");
        d.inputs = {kind,
                    ListingChoice("cb_sortby", "Sort By", {QStringLiteral("Kode Mitra"), QStringLiteral("Nama Mitra"), QStringLiteral("Nominal Terbesar")}),
                    ListingChoice("cb_filter", "Filter By", kPartnerFilterEntries)};
        d.title = QStringLiteral("{officeScope}, {shown:cb_jenis_mitra}");
        // The whole bank names no office: the title is ", " and the kind.
        d.starTitle = QStringLiteral(", {shown:cb_jenis_mitra}");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("kg5.kode_kantor");
        // The loans are summed per partner in a subselect before the join, so the loans do not
        // multiply the partner's row. Two loans of 10,000,000 and 15,000,000 give jml_map 2 and
        // jml_nominal 25,000,000; a partner without loans finds no row in mb and IFNULL turns its
        // nulls into 0. The office scope is applied twice, to the loan's office inside and to the
        // partner's own office outside.
        d.steps = {{QStringLiteral("main"), kPartnerRows}};
        // The level column, its join and its condition, and the order: from
        // fixed texts; the quarter and year are numbers of the end date.
        d.fragments = [](const ReportRequest& r) {
            // The pickers hand over the number of the chosen entry as text; a missing or
            // unreadable value becomes 0, the first entry.
            const int entry = r.inputs.value(QStringLiteral("cb_filter")).toInt();
            const bool level = partnerLevelShown(entry);
            QString where;
            // A partner without loans has a null jml_nominal here, which fails the comparison, so
            // this condition undoes the zero rows of the left join.
            if (entry == 1)
                where = QStringLiteral(" AND mb.jml_nominal > 0");
            // Filled when the entry asks for one level. A partner without a level row counts as
            // level '0' and passes the period test through the IS NULL branch; a row that exists
            // must be of the end date's quarter and year, 2 and 2024 for a date in May 2024.
            if (const auto kept = partnerLevelKept(entry))
                where += QStringLiteral(" AND IFNULL(lv.`level`, '0') = '%1' AND (lv.periode IS NULL OR (lv.periode = %2 AND lv.tahun = %3))")
                             .arg(*kept)
                             .arg(quarterOf(r.tgl2))
                             .arg(r.tgl2.year());
            // The level conditions name lv, so an entry for which partnerLevelKept gives a level
            // must also be one for which partnerLevelShown is true, or the alias is not joined.
            // Without the join the constant '0' still supplies level_mitra, so the template finds
            // the column in both cases. The join text ends in a space because the next LEFT JOIN
            // follows it directly.
            return QHash<QString, QString>{
                {QStringLiteral("levelField"),
                 level ? QStringLiteral("IFNULL(lv.`level`, '0') AS level_mitra") : QStringLiteral("'0' AS level_mitra")},
                {QStringLiteral("levelJoin"),
                 level ? QStringLiteral("LEFT JOIN {DbName}.leveling_mb_rekap_level lv ON lv.kode_group5 = kg5.kode_group5 ") : QString()},
                {QStringLiteral("levelWhere"), where},
                {QStringLiteral("order"), partnerOrder(r.inputs.value(QStringLiteral("cb_sortby")).toInt())}};
        };
        d.templateFile = QStringLiteral("RptLapRealisasiMB.zrpt");
        d.dataset = QStringLiteral("RvLapRealisasiMB");
        return d;
    }();
    return d;
}

Tfr_LapRealisasiMB::Tfr_LapRealisasiMB(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    cb_jenis_mitra = qobject_cast<QComboBox*>(input(QStringLiteral("cb_jenis_mitra")));
    cb_sortby = qobject_cast<QComboBox*>(input(QStringLiteral("cb_sortby")));
    cb_filter = qobject_cast<QComboBox*>(input(QStringLiteral("cb_filter")));
    // The business partners' kind opens chosen.
    const int mb = cb_jenis_mitra->findData(GetParam(QStringLiteral("KODE_GROUP_MB"), QStringLiteral("01")));
    // findData gives -1 when the configured code is not among the active kinds; the picker then
    // stays on the entry it opened with.
    if (mb >= 0)
        cb_jenis_mitra->setCurrentIndex(mb);
    resize(600, 440);
    fr_LapRealisasiMB = this;
}

Tfr_LapRealisasiMB::~Tfr_LapRealisasiMB()
{
    // The global belongs to the window opened last, so an older window must not clear it.
    if (fr_LapRealisasiMB == this)
        fr_LapRealisasiMB = nullptr;
}

zsheet::DataTable Tfr_LapRealisasiMB::MyQLapRealisasiMB() const
{
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}
