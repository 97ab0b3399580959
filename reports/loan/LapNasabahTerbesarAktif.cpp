/*
 * Declares two loan listings that share their office pickers, ranges and single date: the largest
 * loans by a chosen figure, and the active loans. Each is one SELECT step with no work table, into
 * which the office and range conditions are put as text while the date is bound as a value. The
 * base class builds the form and runs the step, and the accessors at the end of each class return
 * the rows of its last run. The first report also puts a row cap and a ranking column into its
 * SQL, and the second supplies its own print key.
 */
#include "reports/loan/LapNasabahTerbesarAktif.h"

#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"

#include <QSpinBox>

namespace {

// The office pickers of both: a branch and its work area.
void branchAndArea(ReportConfig& c)
{
    c.office = zreport::OfficeShape::B;
    c.star = zreport::StarMeans::WholeBank;
    // Replaces the whole list, so a report that wants a further range must add it after this call.
    c.ranges = {{zreport::RangeKind::Produk}, {zreport::RangeKind::Wilayah}, {zreport::RangeKind::Marketing}};
    c.dates = DateMode::Single;
    c.outputs = Output::SharedPreview;
}

}  // namespace

// The outstanding is summed from the transactions up to the date: 10,000,000 disbursed and
// 4,000,000 of principal repaid by then gives 6,000,000. HAVING drops loans with nothing left at
// that date, also when the ranking is by loan amount. A loan with no such transaction by the date
// is not listed, because of the inner join.
const ReportDeclaration& Tfr_lap_nasabah_terbesar::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_lap_nasabah_terbesar");
        c.caption = QStringLiteral("Laporan Nasabah Kredit Terbesar");
        branchAndArea(c);
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.allName = QStringLiteral("Semua");
        c.dateCaption = QStringLiteral("Periode Laporan");
        c.printEmpty = true;
        ReportInput most;
        most.kind = ReportInput::Kind::Number;
        most.name = QStringLiteral("e_max");
        most.caption = QStringLiteral("Maksimal Data");
        // 0 is allowed and becomes LIMIT 0, which returns no rows.
        most.minimum = 0;
        most.maximum = 999999;
        most.defaultValue = QStringLiteral("50");
        d.inputs = {most, ChoiceInput("cb_filter_by", "Filter By",
                                      {QStringLiteral("Baki Debet Terbesar"), QStringLiteral("Jumlah Pinjaman Terbesar")})};
        // The branch, not its work area, names the report.
        d.title = QStringLiteral("{office}, Per Tanggal : {tgl1}{ranges}");
        d.parameters = {{QStringLiteral("Tgl"), QStringLiteral("Per Tanggal {tgl1}")},
                        {QStringLiteral("cJudul"), QStringLiteral("LAPORAN NASABAH {input:e_max} TERBESAR")},
                        {QStringLiteral("cKet"), QStringLiteral("{office}, Per Tanggal : {tgl1}{ranges}")}};
        // The alias must stay the one the query gives the kredit table, as the office and range
        // conditions are put into its WHERE. In this query kr is the transactions, not the loans.
        d.officeColumn = QStringLiteral("k.kode_kantor");
        d.rangeAlias = QStringLiteral("k.");
        // The outstanding at the date from the disbursements (100) and the
        // payments (300); the first N by the chosen figure.
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral(
                        "SELECT k.no_rekening, k.bi_jenis_penggunaan, n.nama_nasabah, k.tanggal_temp1, k.tgl_realisasi, k.jml_angsuran, "
                        "k.tgl_jatuh_tempo, k.jml_pinjaman, k.jml_mark_up, k.no_alternatif, k.bi_sektor_ekonomi, "
                        "kke.deskripsi_sektor_ekonomi AS sektor, k.type_kredit, k.suku_bunga AS suku_bunga_per_tahun, k.bi_gol_debitur, "
                        "k.jenis_agunan, SUM(IF(kr.my_kode_trans = '100', kr.pokok, 0)) - SUM(IF(kr.my_kode_trans = '300', kr.pokok, 0)) "
                        "AS baki_debet FROM {DbName}.kredit k JOIN {DbName}.kretrans_berlaku kr ON kr.no_rekening = k.no_rekening "
                        "LEFT JOIN {DbName}.nasabah n ON n.nasabah_id = k.nasabah_id "
                        "LEFT JOIN {DbName}.kre_kode_sektor_ekonomi kke ON kke.kode_sektor_ekonomi = k.bi_sektor_ekonomi "
                        "WHERE kr.my_kode_trans IN ('100', '300'){office}{ranges} AND kr.tgl_trans <= :tgl1 "
                        "GROUP BY k.no_rekening HAVING baki_debet > 0 "
                        "ORDER BY {largest} DESC LIMIT {most}")}};
        // The row cap as a whole number of the box's range, never its text;
        // the ranking figure from a fixed pair.
        d.fragments = [](const ReportRequest& r) {
            // The number becomes part of the SQL text, so it is forced into a form LIMIT accepts:
            // -5 or an empty text gives 0, and 1500000 gives 999999. A negative LIMIT would be a
            // syntax error.
            const int most = std::clamp(r.inputs.value(QStringLiteral("e_max")).toInt(), 0, 999999);
            // Position 1 of the box ranks by loan amount and anything else by outstanding, so the
            // two choices must keep their order. baki_debet is the name of the query's computed
            // column, which ORDER BY can use.
            const bool byAmount = r.inputs.value(QStringLiteral("cb_filter_by")) == u"1";
            return QHash<QString, QString>{{QStringLiteral("most"), QString::number(most)},
                                           {QStringLiteral("largest"), byAmount ? QStringLiteral("k.jml_pinjaman") : QStringLiteral("baki_debet")}};
        };
        d.templateFile = QStringLiteral("RVNasabahTerbesar.zrpt");
        d.dataset = QStringLiteral("RvKreditTerbesar");
        return d;
    }();
    return d;
}

Tfr_lap_nasabah_terbesar::Tfr_lap_nasabah_terbesar(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // Runs after the base class has filled in the declared default, so the parameter's value wins
    // over it. A parameter that is not a number gives 0, and the spin box pulls a value outside
    // its limits back to the nearest one.
    if (auto* most = qobject_cast<QSpinBox*>(input(QStringLiteral("e_max"))))
        most->setValue(GetParam(QStringLiteral("MAX_REC_NASABAH_TERBESAR"), QStringLiteral("50")).trimmed().toInt());
    resize(600, 420);
    fr_lap_nasabah_terbesar = this;
}

Tfr_lap_nasabah_terbesar::~Tfr_lap_nasabah_terbesar()
{
    // A newer window may have taken over the pointer, which must then stay.
    if (fr_lap_nasabah_terbesar == this)
        fr_lap_nasabah_terbesar = nullptr;
}

// Before the first print there is no last run, and the caller gets an empty table instead of a
// null access.
zsheet::DataTable Tfr_lap_nasabah_terbesar::MyQKreditTerbesar() const { return lastRun() ? lastRun()->rows : zsheet::DataTable(); }

// The date limits only the disbursement; whether a loan counts as active is read from its stored
// saldo_akhir. A loan disbursed in January and paid off in March is therefore missing from an
// April print dated end of January, while the largest-loans report, which sums transactions up to
// its date, can still list it.
const ReportDeclaration& Tfr_lap_nasabah_aktif::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_lap_nasabah_aktif");
        c.caption = QStringLiteral("Laporan Nasabah Kredit Aktif");
        branchAndArea(c);
        // Set after the shared pickers and for this report only; the largest-loans report names
        // entitled groups instead.
        c.narrowOffices = false;
        c.dateCaption = QStringLiteral("Periode Realisasi");
        c.printLimit = true;
        c.noDataText = QStringLiteral("Tidak terdapat data untuk dicetak");
        c.noDataKind = 1;
        ReportInput collateral;
        collateral.kind = ReportInput::Kind::Choice;
        collateral.name = QStringLiteral("cb_agunan");
        collateral.caption = QStringLiteral("Filter Jenis Agunan");
        collateral.choices = {QStringLiteral("Semua")};
        collateral.values = {QStringLiteral("*")};
        collateral.defaultValue = QStringLiteral("Semua");
        // The query compares the bound value with the same "*" to switch the collateral condition
        // off, so the two must change together.
        collateral.allValue = QStringLiteral("*");
        // The first column is the value compared with jenis_agunan, the second the text shown, so
        // their order matters.
        collateral.choicesSql = QStringLiteral(
            "SELECT kode_jenis_agunan, CONCAT(kode_jenis_agunan, ' - ', deskripsi_jenis_agunan) FROM {DbName}.kre_kode_jenis_agunan "
            "ORDER BY kode_jenis_agunan");
        collateral.words = QStringLiteral(", Jenis Agunan {shown}");
        // The positions drive the CASE keys in ORDER BY. At 2 only the tgl_realisasi key has
        // values, the other two are NULL on every row, and no_rekening settles ties. At 0 all
        // three are NULL, which leaves the account order. A new choice belongs at the end, with a
        // CASE of its own.
        d.inputs = {collateral, ChoiceInput("cb_urut", "Sort By",
                                            {QStringLiteral("No Rekening"), QStringLiteral("Nama Nasabah"), QStringLiteral("Tgl Realisasi"),
                                             QStringLiteral("Tgl jatuh Tempo")})};
        d.title = QStringLiteral("{officeScope}{ranges}{words:cb_agunan}");
        // cKet repeats the title's pattern, so a change to one needs the same change in the other.
        d.parameters = {{QStringLiteral("Tgl"), QStringLiteral("Periode {tgl1}")},
                        {QStringLiteral("cJudul"), QStringLiteral("LAPORAN NASABAH AKTIF")},
                        {QStringLiteral("cKet"), QStringLiteral("{officeScope}{ranges}{words:cb_agunan}")}};
        d.printKeyLines = {QStringLiteral("Kode Cabang={officeCode}"), QStringLiteral("Kode Area Kerja={area}"),
                           QStringLiteral("Periode Laporan={tgl1}")};
        d.officeColumn = QStringLiteral("k.kode_kantor");
        d.rangeAlias = QStringLiteral("k.");
        // The loans disbursed by the date with a current outstanding.
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral(
                        "SELECT k.no_rekening, n.nama_nasabah, CONCAT(n.alamat, ' Kec.', n.kecamatan) AS alamat, n.telpon, n.hp, "
                        "k.saldo_akhir AS pokok_saldo_akhir, k.kode_integrasi, k.jml_pinjaman, k.tgl_realisasi, k.tgl_jatuh_tempo, "
                        "LEFT({DbName}.get_jaminan_rekening(k.no_rekening), 512) AS jaminan "
                        "FROM {DbName}.kredit k LEFT JOIN {DbName}.nasabah n ON n.nasabah_id = k.nasabah_id "
                        "WHERE k.saldo_akhir > 0 AND k.tgl_realisasi <= :tgl1{office}{ranges} "
                        "AND (:cb_agunan = '*' OR k.jenis_agunan = :cb_agunan) "
                        "ORDER BY CASE :cb_urut WHEN '1' THEN n.nama_nasabah END, CASE :cb_urut WHEN '2' THEN k.tgl_realisasi END, "
                        "CASE :cb_urut WHEN '3' THEN k.tgl_jatuh_tempo END, k.no_rekening")}};
        d.templateFile = QStringLiteral("RVNasabahAktif.zrpt");
        d.dataset = QStringLiteral("RvKreditAktif");
        return d;
    }();
    return d;
}

Tfr_lap_nasabah_aktif::Tfr_lap_nasabah_aktif(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    resize(600, 420);
    fr_lap_nasabah_aktif = this;
}

Tfr_lap_nasabah_aktif::~Tfr_lap_nasabah_aktif()
{
    if (fr_lap_nasabah_aktif == this)
        fr_lap_nasabah_aktif = nullptr;
}

// Starts from the base class's key and replaces the office, work area and dates. The values set
// here do not depend on the ranges, collateral or sort order, so prints that differ only in those
// get the same ones.
PrintKey Tfr_lap_nasabah_aktif::printKey() const
{
    PrintKey k = Tfr_DeclaredReport::printKey();
    const zreport::OfficeChoice c = officeChoice();
    k.keyNo = c.area;
    k.office = c.office;
    // The report has one date, so the period starts and ends on it; the system date stands in when
    // the form has no date box.
    k.start = k.end = tgl1 ? tgl1->date() : SystemDate;
    return k;
}

zsheet::DataTable Tfr_lap_nasabah_aktif::MyQKreditAktif() const { return lastRun() ? lastRun()->rows : zsheet::DataTable(); }
