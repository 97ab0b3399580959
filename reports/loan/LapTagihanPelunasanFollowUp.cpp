/*
 * Describes two officer reports as data and gives each a thin window class. Each Declaration()
 * builds the settings, headings, SQL steps and template name, and the constructor hands it to
 * Tfr_DeclaredReport; the accessors then read the rows back through lastRun(). Both reports share
 * the office step and the common layout parameters. Text in braces and names after a colon stay
 * unfilled here, so their spelling has to match the inputs and parameters declared beside them.
 */
#include "reports/loan/LapTagihanPelunasanFollowUp.h"

#include <QComboBox>

namespace {

// The officer reports' warning for a period without rows.
const QString kNoData = QStringLiteral("Tidak terdapat data !");

// The common parameters of the two officer reports' layouts.
QVector<QPair<QString, QString>> officerParameters()
{
    // Returns a fresh vector on each call, so one report can append its own entries without
    // changing the other's.
    return {{QStringLiteral("Tgl"), QStringLiteral("Per {tgl1} s/d {tgl2}")},
            {QStringLiteral("Footer"), QStringLiteral("Dicetak Tanggal {today}")},
            {QStringLiteral("User"), QStringLiteral("{user}")}};
}

// The layouts' Kantor: the office chosen as shown, empty for every office.
ReportStep officeParameter()
{
    // An office of '*' or an unknown code makes the inner SELECT find no row, hence NULL, which
    // IFNULL turns into ''. The step therefore still yields one row: code 01 named Pusat gives "01
    // - Pusat", '*' gives an empty text.
    ReportStep s{QStringLiteral("kantor"),
                 QStringLiteral("SELECT IFNULL((SELECT CONCAT(kode_kantor, ' - ', nama_kantor) FROM {DbName}.app_kode_kantor "
                                "WHERE kode_kantor = :kode_kantor AND :kode_kantor <> '*'), '') AS Kantor")};
    s.parameters = true;
    return s;
}

}  // namespace

// Built once, on the first call, and kept until the program ends, so the reference given to the
// base class stays valid. All windows of this report share it: put nothing here that belongs to
// one window or one run.
const ReportDeclaration& Tfr_lap_tagihan_pelunasan::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_lap_tagihan_pelunasan");
        c.caption = QStringLiteral("Laporan Tagihan dan Pelunasan Per AO");
        c.office = zreport::OfficeShape::D;
        c.consolidationBox = false;
        c.star = zreport::StarMeans::WholeBank;
        c.narrowOffices = false;
        c.ranges = {{zreport::RangeKind::Produk}, {zreport::RangeKind::Marketing}};
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview | Output::SimpleExport;
        c.noDataText = kNoData;
        d.tgl1MonthStart = true;
        d.title = QStringLiteral("{officeScope}{ranges}");
        d.period = QStringLiteral("Per {tgl1} s/d {tgl2}");
        d.parameters = officerParameters();
        // The column and the prefix below must use the alias kr of the main query. Their
        // conditions are appended directly after "WHERE 0 = 0", which keeps the statement valid
        // when no condition is added. The inner query limits rows only by tgl2, because the
        // balance needs the loan's whole history; tgl1 is tested inside the sums. Example:
        // 10,000,000 disbursed and 9,000,000 repaid earlier, then 1,000,000 billed and paid in the
        // period, counts once as billed and once as paid off, with 1,000,000 each.
        d.officeColumn = QStringLiteral("kr.kode_kantor");
        d.rangeAlias = QStringLiteral("kr.");
        // Each loan's principal by family up to the end date; only loans with
        // a principal payment from the start date on or a disbursement in the
        // period carry figures. Per officer: the loans billed in the period
        // and their principal, and the loans paid off (nothing outstanding)
        // with the principal paid in the period.
        d.steps = {officeParameter(),
                   {QStringLiteral("main"),
                    QStringLiteral(
                        "SELECT kr.kode_group2, IFNULL(kg2.deskripsi_group2, '') AS deskripsi_group2, "
                        "SUM(krt.tagih_pokok > 0) AS map_tagihan, SUM(IF(krt.tagih_pokok > 0, krt.tagih_pokok, 0)) AS jml_tagihan, "
                        "SUM(krt.baki_debet = 0) AS map_pelunasan, SUM(IF(krt.baki_debet = 0, krt.pelunasan_pokok, 0)) AS jml_pelunasan "
                        "FROM {DbName}.kredit kr JOIN (SELECT kt.no_rekening, "
                        "SUM(IF(kt.my_kode_trans LIKE '1%', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok, 0)) AS baki_debet, "
                        "SUM(IF(kt.my_kode_trans LIKE '2%' AND kt.tgl_trans >= :tgl1, kt.pokok, 0)) AS tagih_pokok, "
                        "SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok, 0)) AS angsuran_pokok, "
                        "SUM(IF(kt.my_kode_trans LIKE '1%' AND kt.tgl_trans >= :tgl1, kt.pokok, 0)) AS pencairan_pokok, "
                        "MAX(IF(kt.my_kode_trans LIKE '3%', kt.tgl_trans, NULL)) AS last_bayar, "
                        "SUM(IF(kt.my_kode_trans LIKE '3%' AND kt.tgl_trans >= :tgl1, kt.pokok, 0)) AS pelunasan_pokok "
                        "FROM {DbName}.kretrans_berlaku kt WHERE kt.tgl_trans <= :tgl2 GROUP BY kt.no_rekening "
                        "HAVING (angsuran_pokok > 0 AND last_bayar >= :tgl1) OR pencairan_pokok > 0) krt "
                        "ON krt.no_rekening = kr.no_rekening "
                        "LEFT JOIN {DbName}.kre_kode_group2 kg2 ON kg2.kode_group2 = kr.kode_group2 "
                        "WHERE 0 = 0{office}{ranges} GROUP BY kr.kode_group2 HAVING jml_tagihan > 0 OR jml_pelunasan > 0 "
                        "ORDER BY kr.kode_group2")}};
        d.templateFile = QStringLiteral("RVTagihan_Pelunasan.zrpt");
        d.dataset = QStringLiteral("RVTagihan_Pelunasan");
        return d;
    }();
    return d;
}

Tfr_lap_tagihan_pelunasan::Tfr_lap_tagihan_pelunasan(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    resize(560, 360);
    // The global pointer follows the window created last.
    fr_lap_tagihan_pelunasan = this;
}

Tfr_lap_tagihan_pelunasan::~Tfr_lap_tagihan_pelunasan()
{
    // Clears the pointer only while it still refers to this window; if a second window has been
    // created since, the pointer is that window's and must survive.
    if (fr_lap_tagihan_pelunasan == this)
        fr_lap_tagihan_pelunasan = nullptr;
}

// Returns the rows of the last run by value, or an empty table as long as there has been no run.
zsheet::DataTable Tfr_lap_tagihan_pelunasan::MyQLapTagihanDanPelunasan() const
{
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}

const ReportDeclaration& Tfr_LapNasabahFollowup_Lunas::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapNasabahFollowup_Lunas");
        c.caption = QStringLiteral("Laporan Nasabah Follow Up dan Lunas");
        c.office = zreport::OfficeShape::D;
        c.consolidationBox = false;
        c.star = zreport::StarMeans::WholeBank;
        c.narrowOffices = false;
        c.ranges = {{zreport::RangeKind::Produk, true}, {zreport::RangeKind::Marketing}, {zreport::RangeKind::Kolektor}};
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview;
        c.noDataText = kNoData;
        d.tgl1MonthStart = true;
        d.multiWindowTicked = true;
        // The order of the choices is part of the contract: the SQL compares cb_jenis with '1' and
        // cb_denda with '0', and cb_rekap indexes the sort list below. Inserting or moving a
        // choice means changing those places too.
        d.inputs = {
            ChoiceInput("cb_rekap", "Urut berdasarkan",
                        {QStringLiteral("Nomor Rekening"), QStringLiteral("Nama Nasabah"), QStringLiteral("Marketing, Nama Nasabah"),
                         QStringLiteral("Collector, Nama Nasabah")}),
            ChoiceInput("cb_jenis", "Jenis Pencetakan", {QStringLiteral("Nasabah Follow Up"), QStringLiteral("Nasabah Lunas")},
                        {QStringLiteral("LAPORAN NASABAH FOLLOW UP"), QStringLiteral("LAPORAN NASABAH LUNAS")}),
            ChoiceInput("cb_denda", "Jenis Pelunasan", {QStringLiteral("Tanpa Denda"), QStringLiteral("Seluruh Nasabah")}),
        };
        d.title = QStringLiteral("Per {tgl1} s/d {tgl2}\r\n{ranges}");
        d.period = QStringLiteral("Per {tgl1} s/d {tgl2}");
        d.parameters = officerParameters();
        // Prints the second wording of the chosen cb_jenis entry, so "Nasabah Lunas" is headed
        // "LAPORAN NASABAH LUNAS".
        d.parameters.push_back({QStringLiteral("Header"), QStringLiteral("{words:cb_jenis}")});
        // Here the alias is k. The two cases of cb_jenis sit in one outer pair of parentheses so
        // that the appended office and range conditions bind both sides of the OR. NULL and
        // 1899-12-30 both count as no payoff date. The penalty is filtered in HAVING because it is
        // a computed column, and it is taken at CURDATE(), not tgl2, so a past period can list
        // differently on another day.
        d.officeColumn = QStringLiteral("k.kode_kantor");
        d.rangeAlias = QStringLiteral("k.");
        // "Nasabah Lunas" ("1"): nothing outstanding, paid off in the period,
        // without a penalty still owed unless every borrower is asked for;
        // "Nasabah Follow Up": maturing in the period, principal still owed,
        // no payoff date.
        d.steps = {officeParameter(),
                   {QStringLiteral("main"),
                    QStringLiteral(
                        "SELECT k.no_rekening, LEFT(n.nama_nasabah, 100) AS nama_nasabah, LEFT(n.alamat, 100) AS alamat, "
                        "IF(n.telpon = '-' OR n.telpon = TRIM(''), n.hp, IF(n.hp = '-' OR n.hp = TRIM(''), n.telpon, "
                        "CONCAT(n.telpon, ',', n.hp))) AS telefon, {DbName}.get_total_denda(k.no_rekening, CURDATE()) AS denda, "
                        "n.tgllahir, k.kode_group2, k2.deskripsi_group2, k.kode_group3, k3.deskripsi_group3, k.kode_integrasi, "
                        "k.jml_pinjaman, k.jml_angsuran AS tenor, k.tgl_realisasi, k.tgl_jatuh_tempo, k.tgl_lunas, "
                        "{DbName}.get_jaminan_rekening(k.no_rekening) AS jaminan "
                        "FROM {DbName}.kredit k LEFT JOIN {DbName}.nasabah n ON n.nasabah_id = k.nasabah_id "
                        "LEFT JOIN {DbName}.kre_kode_group2 k2 ON k2.kode_group2 = k.kode_group2 "
                        "LEFT JOIN {DbName}.kre_kode_group3 k3 ON k3.kode_group3 = k.kode_group3 "
                        "WHERE ((:cb_jenis = '1' AND k.saldo_akhir <= 0 AND k.tgl_lunas IS NOT NULL AND k.tgl_lunas <> '1899-12-30' "
                        "AND k.tgl_lunas BETWEEN :tgl1 AND :tgl2) "
                        "OR (:cb_jenis <> '1' AND k.tgl_jatuh_tempo BETWEEN :tgl1 AND :tgl2 AND k.saldo_akhir > 0 "
                        "AND (k.tgl_lunas IS NULL OR k.tgl_lunas = '1899-12-30'))){office}{ranges} "
                        "GROUP BY k.no_rekening HAVING (:cb_jenis <> '1' OR :cb_denda <> '0' OR denda <= 0) ORDER BY {order}")}};
        // A bound value cannot name sort columns, so the ORDER BY text is inserted from this fixed
        // list and the input serves only as an index: 2 gives "k.kode_group2, nama_nasabah".
        d.fragments = [](const ReportRequest& r) {
            static const QStringList orders = {QStringLiteral("k.no_rekening"), QStringLiteral("nama_nasabah"),
                                               QStringLiteral("k.kode_group2, nama_nasabah"), QStringLiteral("k.kode_group3, nama_nasabah")};
            // A missing or non-numeric input becomes 0 and an index outside the list falls back to
            // the first entry, so ORDER BY is never left empty.
            return QHash<QString, QString>{
                {QStringLiteral("order"), orders.value(r.inputs.value(QStringLiteral("cb_rekap")).toInt(), orders.front())}};
        };
        d.templateFile = QStringLiteral("RVNasabahFollowUP_Lunas.zrpt");
        d.dataset = QStringLiteral("RVNasabahFollowUP_Lunas");
        return d;
    }();
    return d;
}

Tfr_LapNasabahFollowup_Lunas::Tfr_LapNasabahFollowup_Lunas(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // The penalty choice holds for paid-off borrowers only.
    auto* kind = qobject_cast<QComboBox*>(input(QStringLiteral("cb_jenis")));
    // The choice may keep its value while disabled, since the query ignores cb_denda unless
    // cb_jenis is '1'.
    auto* penalty = input(QStringLiteral("cb_denda"));
    auto follow = [kind, penalty] { penalty->setEnabled(kind->currentIndex() == 1); };
    // With this window as context, the connection ends when the window is destroyed.
    connect(kind, &QComboBox::currentIndexChanged, this, follow);
    // The signal fires only on a change, so the starting state has to be set once by hand.
    follow();
    resize(600, 420);
    fr_LapNasabahFollowup_Lunas = this;
}

Tfr_LapNasabahFollowup_Lunas::~Tfr_LapNasabahFollowup_Lunas()
{
    // Same guard as in the other report: a newer window's pointer is left alone.
    if (fr_LapNasabahFollowup_Lunas == this)
        fr_LapNasabahFollowup_Lunas = nullptr;
}

zsheet::DataTable Tfr_LapNasabahFollowup_Lunas::MyQLapFollowUpLunas() const
{
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}
