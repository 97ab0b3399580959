#include "reports/loan/LapKreditLunas.h"

#include "loan/rules/ArrearsSql.h"
#include "reports/loan/CollateralTexts.h"
#include "reports/loan/rules/PaidOffLoansRules.h"

namespace {

// The report's session TEMPORARY tables on the connection its rows are read
// on: the paid-off loans of the scope (_src), their payments up to the
// reference date (_x), their figures at the days around the payoff (_fig),
// their bills behind on the day before the payoff (_tg) and their
// collateral texts (_cj). Every figure is read from the loan transactions
// that stand: a payoff cancelled on the day it is redone leaves its mirror
// on that day, and neither is a payment.
const QString kTable = QStringLiteral("{DbTemp}.tmp_kredit_lunas");

// The payments (300) up to the reference date, summed the one way the
// totals and the payoff amount read them.
QString paid(const char* column)
{
    return QStringLiteral("SUM(IF(kt.my_kode_trans = '300', kt.%1, 0)) AS byr_%1").arg(QString::fromLatin1(column));
}

// A sum over the loan's rows up to `day` (an expression of the row) of the
// family `family` ("3%"), of `what`.
QString upTo(const QString& day, const char* family, const QString& what, const QString& extra = QString())
{
    return QStringLiteral("SUM(IF(kt.my_kode_trans LIKE '%1' AND kt.tgl_trans <= %2%3, %4, 0))")
        .arg(QString::fromLatin1(family), day, extra, what);
}

// The penalty still due on `day` as get_total_denda reckons it: penalties
// booked (the 6xx family and the penalty of the bills) less the penalties
// paid and waived by payments (`settled`), never below 0.
QString penaltyDue(const QString& day, const QString& settled = QStringLiteral("kt.denda + kt.disc_denda"))
{
    return QStringLiteral("GREATEST(%1 + %2 - %3, 0)")
        .arg(upTo(day, "6%", QStringLiteral("kt.pokok")),
             upTo(day, "2%", QStringLiteral("kt.denda"), QStringLiteral(" AND kt.angsuran_ke > 0")),
             upTo(day, "3%", settled));
}

QVector<ReportStep> lunasSteps()
{
    const QString db = QStringLiteral("{DbName}");
    const QString t = kTable;
    auto effect = [](const QString& sql) { return ReportStep{QString(), sql}; };
    const QStringList fees = {QStringLiteral("adm_lainnya"),       QStringLiteral("bunga_berjalan"),
                              QStringLiteral("tunggakan_no_rek_old"), QStringLiteral("biaya_pengurusan"),
                              QStringLiteral("biaya_penyimpanan"),  QStringLiteral("adm_lainnya1")};
    QStringList feeSums, discounts;
    for (const QString& f : fees)
        feeSums << paid(f.toLatin1().constData());
    for (const char* d : {"disc_pokok", "disc_bunga", "disc_denda", "disc_bunga_berjalan", "disc_adm_lainnya",
                          "disc_tunggakan_no_rek_old", "disc_biaya_pengurusan", "disc_biaya_penyimpanan", "disc_adm_lainnya1"})
        discounts << QStringLiteral("kt.") + QString::fromLatin1(d);
    // The loans of the view in the office scope and ranges. Only a loan
    // with a payment of principal in the period, by the reference date,
    // can have its last one there: the others are not read further (the
    // payments of the period come by their code and date).
    const QString source = QStringLiteral(
        "CREATE TEMPORARY TABLE %1_src (PRIMARY KEY (no_rekening)) AS SELECT v.kode_kantor, v.no_rekening, v.nasabah_id, "
        "v.nama_nasabah, v.alamat, v.kode_produk, TRIM(v.type_kredit) AS type_kredit, v.kode_group1, v.kode_group2, v.kode_group3, "
        "v.kode_group4, v.kode_group5, v.tgl_realisasi, v.jml_angsuran, v.tgl_jatuh_tempo, v.tgl_lunas "
        "FROM %3 v WHERE v.no_rekening IN (SELECT p.no_rekening FROM %2.kretrans_berlaku p "
        "WHERE p.my_kode_trans = '300' AND p.tgl_trans BETWEEN :tgl1 AND LEAST(:tgl2, :tgl0) AND p.pokok > 0)"
        "{office}{ranges}").arg(t, db, ::zreport::loan::kPaidOffLoansView);
    // Each loan's payments, fees and discounts up to the reference date
    // (disbursements 100, bills 200, payments 300), kept when they leave no
    // principal outstanding and the last payment of principal falls in the
    // payoff period.
    const QString payments = QStringLiteral(
        "CREATE TEMPORARY TABLE %1_x (PRIMARY KEY (no_rekening)) AS SELECT s.no_rekening, %3, %4, %5, %6, "
        "SUM(IF(kt.my_kode_trans = '300', %7, 0)) AS diskon, "
        "SUM(IF(kt.my_kode_trans = '100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.pokok, 0)) AS sisa_pokok, "
        "MAX(IF(kt.my_kode_trans = '300' AND kt.pokok > 0, kt.tgl_trans, NULL)) AS last_payment "
        "FROM %1_src s JOIN %2.kretrans_berlaku kt ON kt.no_rekening = s.no_rekening "
        "WHERE kt.my_kode_trans IN ('100', '200', '300') AND kt.tgl_trans <= :tgl0 GROUP BY s.no_rekening "
        "HAVING sisa_pokok <= 0 AND last_payment BETWEEN :tgl1 AND :tgl2")
        .arg(t, db, paid("pokok"), paid("bunga"), paid("denda"), feeSums.join(QStringLiteral(", ")), discounts.join(QStringLiteral(" + ")));
    // The figures of the days around the payoff, all from the loan's rows at
    // once: the last payment's day (the payoff payment), the day before it
    // (interest arrears, principal outstanding), the reference date and
    // the payoff date (penalty), and the day before the payoff date (hari:
    // what the bills behind are counted against). The penalty bill of the
    // payoff (tagihan_denda) is the penalty left after the payments up to
    // the payoff date less the penalty discounts up to the reference date:
    // denda_lunas leaves the discounts out, so that a discount granted at
    // the payoff is taken off once, not twice (a settled penalty bills 0,
    // not minus its discount).
    const QString lp1 = QStringLiteral("x.last_payment - INTERVAL 1 DAY");
    const QString hari = QStringLiteral("s.tgl_lunas - INTERVAL 1 DAY");
    const QString figures = QStringLiteral(
        "CREATE TEMPORARY TABLE %1_fig (PRIMARY KEY (no_rekening)) AS SELECT x.no_rekening, MAX(%3) AS hari, "
        "SUM(IF(kt.my_kode_trans = '300' AND kt.tgl_trans = x.last_payment, kt.pokok + kt.bunga, 0)) AS byr_angsuran, "
        "GREATEST(%4 - %5, 0) AS tunggakan_bunga, %6 - %7 AS baki_debet, "
        "%8 AS sisa_denda, %9 AS denda_lunas, %10 AS disc_denda, "
        "%11 AS dibayar_pokok, %12 AS dibayar_bunga, "
        "MAX(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0 AND kt.tgl_trans <= %3, kt.angsuran_ke, NULL)) AS ke_akhir "
        "FROM %1_x x JOIN %1_src s ON s.no_rekening = x.no_rekening JOIN %2.kretrans_berlaku kt ON kt.no_rekening = x.no_rekening "
        "GROUP BY x.no_rekening")
        .arg(t, db, hari,
             upTo(lp1, "2%", QStringLiteral("kt.bunga"), QStringLiteral(" AND kt.angsuran_ke > 0")),
             upTo(lp1, "3%", QStringLiteral("kt.bunga")), upTo(lp1, "1%", QStringLiteral("kt.pokok")),
             upTo(lp1, "3%", QStringLiteral("kt.pokok")), penaltyDue(QStringLiteral(":tgl0")),
             penaltyDue(QStringLiteral("s.tgl_lunas"), QStringLiteral("kt.denda")), upTo(QStringLiteral(":tgl0"), "3%", QStringLiteral("kt.disc_denda")))
        .arg(upTo(hari, "3%", QStringLiteral("kt.pokok")), upTo(hari, "3%", QStringLiteral("kt.bunga")));
    // The row of the report: the loan's values, its totals and figures; a
    // loan of type 300 has no penalty discount nor penalty bill.
    const QString type300 = QStringLiteral("s.type_kredit = '300'");
    const QString row = QStringLiteral(
        "SELECT s.kode_kantor, s.no_rekening, s.nasabah_id, s.nama_nasabah, s.alamat, s.kode_produk, s.kode_group1, s.kode_group2, "
        "s.kode_group3, s.kode_group4, s.kode_group5, s.tgl_realisasi, s.jml_angsuran, s.tgl_jatuh_tempo, "
        "x.byr_pokok, x.byr_bunga, x.byr_denda, f.byr_angsuran, "
        "f.byr_angsuran + x.byr_denda + x.byr_adm_lainnya + x.byr_bunga_berjalan + x.byr_tunggakan_no_rek_old "
        "+ x.byr_biaya_pengurusan + x.byr_biaya_penyimpanan + x.byr_adm_lainnya1 - x.diskon AS byr_netto, "
        "f.tunggakan_bunga, f.baki_debet, x.last_payment, x.byr_denda + f.sisa_denda AS total_denda, f.sisa_denda, "
        "IF(%2, NULL, f.disc_denda) AS disc_denda, IF(%2, NULL, f.denda_lunas - f.disc_denda) AS tagihan_denda, "
        "IFNULL(cj.deskripsi, '') AS agunan, IFNULL(tg.ft_pokok, 0) AS ft_pokok, IFNULL(tg.ft_bunga, 0) AS ft_bunga, "
        "IFNULL(tg.ft, 0) AS ft_angsuran, CAST(%3 AS CHAR(1)) AS kolek_bi "
        "FROM %1_src s JOIN %1_x x ON x.no_rekening = s.no_rekening JOIN %1_fig f ON f.no_rekening = s.no_rekening "
        "LEFT JOIN %1_tg tg ON tg.no_rekening = s.no_rekening LEFT JOIN %1_cj cj ON cj.no_rekening = s.no_rekening")
        .arg(t, type300, ::loan::rules::qualityClassSql(QStringLiteral("tg.tgl_tunggakan"), QStringLiteral("f.hari")));
    // The penalty choice (cb_jenis, by position; 0 and no choice: all).
    const QString choice = QStringLiteral(
        " WHERE (:cb_jenis NOT IN ('1', '2', '3', '4') "
        "OR (:cb_jenis = '1' AND r.total_denda > 0 AND r.sisa_denda > 0) "
        "OR (:cb_jenis = '2' AND r.total_denda > 0 AND r.sisa_denda <= 0) "
        "OR (:cb_jenis = '3' AND r.total_denda = 0) "
        "OR (:cb_jenis = '4' AND r.total_denda > 0)) ORDER BY r.no_rekening");
    return {
        effect(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1_src, %1_x, %1_fig, %1_tg, %1_cj").arg(t)),
        effect(::zreport::loan::paidOffPeriodSql(QStringLiteral(":tgl1"), QStringLiteral(":tgl2"))),
        effect(source),
        effect(payments),
        effect(figures),
        effect(::loan::rules::billsBehindOnOwnDaySql(t + QStringLiteral("_tg"), t + QStringLiteral("_fig"), db)),
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1_cj (PRIMARY KEY (no_rekening)) AS %2")
                   .arg(t, zreport::loan::collateralTextsSql(
                               db, QStringLiteral(" AND k2.no_rekening IN (SELECT no_rekening FROM %1_x)").arg(t)))),
        {QStringLiteral("main"), QStringLiteral("SELECT r.* FROM (%1) r%2").arg(row, choice)},
        effect(QStringLiteral("DROP TEMPORARY TABLE %1_src, %1_x, %1_fig, %1_tg, %1_cj").arg(t)),
    };
}

}  // namespace

const ReportDeclaration& Tfr_LapKreditLunas::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapKreditLunas");
        c.caption = QStringLiteral("Laporan Kredit Lunas");
        c.office = zreport::OfficeShape::B;
        // Every branch and "*" for every user; the user's area is not read.
        c.narrowOffices = false;
        c.star = zreport::StarMeans::WholeBank;
        c.ranges = {{zreport::RangeKind::Produk, true}, {zreport::RangeKind::Wilayah}, {zreport::RangeKind::Marketing}};
        c.dates = DateMode::Period;
        c.dateCaption = QStringLiteral("Tgl Pelunasan");
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview;
        d.tgl1MonthStart = true;
        ReportInput reference;
        reference.kind = ReportInput::Kind::Date;
        reference.name = QStringLiteral("tgl0");
        reference.caption = QStringLiteral("Per Tanggal");
        d.inputs = {
            reference,
            ChoiceInput("cb_jenis", "Filter Denda",
                        {QStringLiteral("Angsuran Lunas, Tanpa Filter Denda"), QStringLiteral("Angsuran Lunas, Denda Belum Lunas"),
                         QStringLiteral("Angsuran Lunas, Denda Lunas"), QStringLiteral("Angsuran Lunas, Tidak Ada Tagihan Denda"),
                         QStringLiteral("Angsuran Lunas, Tampilkan Semua Denda")}),
        };
        d.title = QStringLiteral("{officeScope}{ranges}, Filter : {shown:cb_jenis}");
        d.period = QStringLiteral("Per Tanggal : {shown:tgl0}, Periode Pelunasan {tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("v.kode_kantor");
        d.rangeAlias = QStringLiteral("v.");
        d.steps = lunasSteps();
        d.templateFile = QStringLiteral("RptLapKreditLunas.zrpt");
        d.dataset = QStringLiteral("RvLapKreditLunas");
        return d;
    }();
    return d;
}

Tfr_LapKreditLunas::Tfr_LapKreditLunas(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    tgl0 = findChild<QDateEdit*>(QStringLiteral("tgl0"));
    cb_jenis = findChild<QComboBox*>(QStringLiteral("cb_jenis"));
    resize(640, 460);
    fr_LapKreditLunas = this;
}

Tfr_LapKreditLunas::~Tfr_LapKreditLunas()
{
    if (fr_LapKreditLunas == this)
        fr_LapKreditLunas = nullptr;
}

zsheet::DataTable Tfr_LapKreditLunas::MyQLapKreditLunas() const
{
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}
