/*
 * Describes two management reports on loans as data, namely SQL text, filters, titles and a layout
 * name, which each class hands to the Tfr_DeclaredReport base through its Declaration(). The first
 * report's SQL is generated, with the same set of columns for each of seven time buckets, plus a
 * small statement for month headings. The second has fixed SQL that switches its grouping on a
 * choice input. The constructors set starting dates and filters once the base has been built from
 * the declaration. The accessors read the rows of the base's last run.
 */
#include "reports/loan/LapPencairanSummaries.h"

#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

#include <QDateEdit>

namespace {

// The buckets of the six-month summary by suffix: everything before the
// five months that precede the end date's month, each of those months, and
// the end date's whole month.
struct Bucket {
    // Ends the generated column names, as in map_awal, map1 or tot_pencairan_akhir, so changing a
    // suffix changes the names the query delivers.
    const char* suffix;
    int monthsBack;  // -1: the opening bucket
};
// For an end date of 15 June 2024 the opening bucket holds everything before 1 January, buckets 1
// to 5 are January to May and _akhir is June. The buckets touch without overlapping, so no entry
// is summed twice.
const Bucket kBuckets[] = {{"_awal", -1}, {"1", 5}, {"2", 4}, {"3", 3}, {"4", 2}, {"5", 1}, {"_akhir", 0}};

// Builds the SQL condition that places kt.tgl_trans in one bucket. The bounds are first days of
// months, with the upper one excluded, so the length of a month never matters.
QString inBucket(const Bucket& b)
{
    // The first day of the end date's month.
    const QString monthStart = QStringLiteral("(CAST(:tgl2 AS DATE) - INTERVAL (DAYOFMONTH(:tgl2) - 1) DAY)");
    // The opening bucket has no lower bound. Its 5 must equal the largest monthsBack in kBuckets,
    // otherwise entries would fall into a gap or be counted in two buckets.
    if (b.monthsBack < 0)
        return QStringLiteral("kt.tgl_trans < %1 - INTERVAL 5 MONTH").arg(monthStart);
    // For monthsBack 0 the upper bound subtracts -1 month and so becomes the first of the
    // following month. Entries dated after the end date but within its month are therefore
    // included.
    return QStringLiteral("kt.tgl_trans >= %1 - INTERVAL %2 MONTH AND kt.tgl_trans < %1 - INTERVAL %3 MONTH")
        .arg(monthStart)
        .arg(b.monthsBack)
        .arg(b.monthsBack - 1);
}

// Sums in two levels. The inner query yields one row per loan with entry counts and principal sums
// per code and bucket; the outer one adds the loans up per office, officer and product. The inner
// level is what lets the report count loans instead of entries: a loan paid three times in May has
// mapbayar5 = 3 but adds 1 to tot_mapbayar5.
QString sixMonthSql()
{
    QStringList inner, outer;
    // Runs parallel to sums below: entry i gives the transaction code and the count column,
    // sums[i] the amount column. A further code would also need the loop limit, the outer columns
    // and the IN list of the WHERE clause extended.
    const QPair<const char*, const char*> codes[] = {{"100", "map"}, {"200", "maptagih"}, {"300", "mapbayar"}};
    const char* const sums[] = {"pencairan", "tagihan", "pembayaran"};
    for (const Bucket& b : kBuckets) {
        const QString s = QLatin1String(b.suffix);
        for (int i = 0; i < 3; ++i) {
            const QString when = QStringLiteral("kt.my_kode_trans = '%1' AND %2").arg(QLatin1String(codes[i].first), inBucket(b));
            // MySQL evaluates a condition to 1 or 0, so its SUM counts the matching entries, while
            // the same condition inside IF adds up their principal.
            inner << QStringLiteral("SUM(%1) AS %2%3").arg(when, QLatin1String(codes[i].second), s)
                  << QStringLiteral("SUM(IF(%1, kt.pokok, 0)) AS %2%3").arg(when, QLatin1String(sums[i]), s);
        }
        // The ratios come from the group's totals and are not averages over loans. With 200
        // billed, 150 paid and 300 disbursed, ratiotagihan is 75.00 and ratiopencairan 200.00. A
        // divisor of zero gives 0.00 instead of NULL.
        outer << QStringLiteral("SUM(yy.map%1 > 0) AS tot_map%1, SUM(yy.pencairan%1) AS tot_pencairan%1, "
                                "SUM(yy.maptagih%1 > 0) AS tot_maptagih%1, SUM(yy.tagihan%1) AS tot_tagihan%1, "
                                "SUM(yy.mapbayar%1 > 0) AS tot_mapbayar%1, SUM(yy.pembayaran%1) AS tot_pembayaran%1, "
                                "IF(SUM(yy.tagihan%1) > 0, ROUND(SUM(yy.pembayaran%1) / SUM(yy.tagihan%1) * 100, 2), 0.00) "
                                "AS ratiotagihan%1, "
                                "IF(SUM(yy.pembayaran%1) > 0, ROUND(SUM(yy.pencairan%1) / SUM(yy.pembayaran%1) * 100, 2), 0.00) "
                                "AS ratiopencairan%1")
                     .arg(s);
    }
    // The date condition has no lower limit because the opening bucket needs the whole history. A
    // loan without a positive principal entry under the three codes gets no row. The left joins
    // keep groups whose office, officer or product has no description. {office} and {ranges}
    // belong in the inner query, since the alias kr does not exist outside it.
    return QStringLiteral(
               "SELECT yy.kode_kantor, IFNULL(ak.nama_kantor, '') AS nama_kantor, yy.kode_group2, "
               "IFNULL(g2.deskripsi_group2, '') AS deskripsi_group2, yy.kode_produk, IFNULL(kp.deskripsi_produk, '') AS deskripsi_produk, %1 "
               "FROM (SELECT kr.no_rekening, kr.kode_kantor, kr.kode_group2, kr.kode_produk, %2 FROM {DbName}.kretrans_berlaku kt "
               "JOIN {DbName}.kredit kr ON kr.no_rekening = kt.no_rekening WHERE kr.verifikasi = 1 AND kt.pokok > 0 "
               "AND kt.my_kode_trans IN ('100', '200', '300') AND kt.tgl_trans < "
               "(CAST(:tgl2 AS DATE) - INTERVAL (DAYOFMONTH(:tgl2) - 1) DAY) + INTERVAL 1 MONTH{office}{ranges} "
               "GROUP BY kr.no_rekening) yy "
               "LEFT JOIN {DbName}.app_kode_kantor ak ON ak.kode_kantor = yy.kode_kantor "
               "LEFT JOIN {DbName}.kre_kode_group2 g2 ON g2.kode_group2 = yy.kode_group2 "
               "LEFT JOIN {DbName}.kre_produk kp ON kp.kode_produk = yy.kode_produk "
               "GROUP BY yy.kode_kantor, yy.kode_group2, yy.kode_produk ORDER BY yy.kode_kantor, yy.kode_group2, yy.kode_produk")
        .arg(outer.join(QStringLiteral(", ")), inner.join(QStringLiteral(", ")));
}

// The month headings of the last three buckets ("Bulan Juni 2024").
QString monthHeadingsSql()
{
    QStringList columns;
    // The column number rises as the distance falls: for June 2024, cKolom1 is April, cKolom2 May
    // and cKolom3 June. The end date needs no rounding to the first, since MySQL shortens a day
    // the earlier month lacks: 31 March less one month is still in February.
    for (int back = 2, n = 1; back >= 0; --back, ++n)
        columns << QStringLiteral("CONCAT('Bulan ', ELT(MONTH(CAST(:tgl2 AS DATE) - INTERVAL %1 MONTH), 'Januari', 'Februari', 'Maret', "
                                  "'April', 'Mei', 'Juni', 'Juli', 'Agustus', 'September', 'Oktober', 'November', 'Desember'), ' ', "
                                  "YEAR(CAST(:tgl2 AS DATE) - INTERVAL %1 MONTH)) AS cKolom%2")
                       .arg(back)
                       .arg(n);
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "));
}

}  // namespace

// The lambda runs once, at the first call, and later calls return the same constant object, so the
// reference stays valid for every window built from it.
const ReportDeclaration& Tfr_LapPencairanTagihanPembayaran::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapPencairanTagihanPembayaran");
        c.caption = QStringLiteral("Laporan Pencairan, Tagihan dan Pembayaran");
        c.office = zreport::OfficeShape::D;
        c.consolidationBox = false;
        c.star = zreport::StarMeans::WholeBank;
        c.narrowOffices = false;
        c.ranges = {{zreport::RangeKind::Produk}, {zreport::RangeKind::Wilayah}, {zreport::RangeKind::Marketing},
                    {zreport::RangeKind::Kolektor}};
        c.dates = DateMode::Period;
        // The start date follows the end date in the constructor and is for display: neither
        // statement refers to :tgl1.
        c.tgl1Enabled = false;
        c.outputs = Output::SharedPreview;
        d.multiWindowTicked = true;
        d.title = QStringLiteral("{officeScope}{ranges}");
        d.period = QStringLiteral(" s/d {tgl2}");
        d.officeColumn = QStringLiteral("kr.kode_kantor");
        d.rangeAlias = QStringLiteral("kr.");
        ReportStep headings{QStringLiteral("kolom"), monthHeadingsSql()};
        headings.parameters = true;
        d.steps = {headings, {QStringLiteral("main"), sixMonthSql()}};
        d.templateFile = QStringLiteral("RptLapPTP.zrpt");
        d.dataset = QStringLiteral("RvLapPTP");
        return d;
    }();
    return d;
}

Tfr_LapPencairanTagihanPembayaran::Tfr_LapPencairanTagihanPembayaran(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // The start shows the first month of the three the layout heads.
    auto follow = [this] {
        const QDate end = tgl2->date();
        // Stepping back from the first of the month keeps the day at 1, also across a year: 20
        // January 2024 gives 1 November 2023.
        tgl1->setDate(QDate(end.year(), end.month(), 1).addMonths(-2));
    };
    connect(tgl2, &QDateEdit::dateChanged, this, follow);
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    // dateChanged is not emitted when the date stays the same, so without this call tgl1 could
    // keep the SystemDate set above.
    follow();
    resize(640, 520);
    fr_LapPencairanTagihanPembayaran = this;
}

Tfr_LapPencairanTagihanPembayaran::~Tfr_LapPencairanTagihanPembayaran()
{
    // A window built later may have taken over the pointer, and closing this one must not clear it
    // then.
    if (fr_LapPencairanTagihanPembayaran == this)
        fr_LapPencairanTagihanPembayaran = nullptr;
}

// Gives an empty table as long as there is no run.
zsheet::DataTable Tfr_LapPencairanTagihanPembayaran::MyQLapPTP() const { return lastRun() ? lastRun()->rows : zsheet::DataTable(); }

const ReportDeclaration& Tfr_LapPencairanPembayaran::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapPencairanPembayaran");
        c.caption = QStringLiteral("Laporan Pencairan dan Pembayaran Kredit");
        c.office = zreport::OfficeShape::D;
        c.star = zreport::StarMeans::WholeBank;
        c.narrowOffices = false;
        // The heading words the area and marketing ranges with a colon.
        c.ranges = {{zreport::RangeKind::Produk, true}, {zreport::RangeKind::Wilayah}, {zreport::RangeKind::Marketing},
                    {zreport::RangeKind::Kolektor}};
        // The indexes rely on the order of the list above, 1 being Wilayah and 2 Marketing;
        // reordering the ranges means moving these labels too.
        c.ranges[1].descriptionLabel = ", Wilayah : ";
        c.ranges[2].descriptionLabel = ", Marketing : ";
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview;
        ReportInput fromOn;
        fromOn.kind = ReportInput::Kind::Check;
        fromOn.name = QStringLiteral("flg_tgl_cair");
        fromOn.caption = QStringLiteral("Filter Tanggal Cair");
        fromOn.defaultValue = QStringLiteral("0");
        ReportInput from;
        from.kind = ReportInput::Kind::Date;
        from.name = QStringLiteral("tgl_cair");
        from.caption = QStringLiteral("Tanggal Cair");
        from.enabledBy = fromOn.name;
        d.inputs = {fromOn, from,
                    ChoiceInput("cb_report", "Template Report",
                                {QStringLiteral("Laporan Per Marketing/Surveyor"), QStringLiteral("Laporan Per Produk")},
                                {QStringLiteral("Marketing / Surveyor"), QStringLiteral("Nama Produk")})};
        // The title names the office without its consolidation.
        d.title = QStringLiteral("{office}{ranges}");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        // The text has to follow cb_report because the query delivers the name in deskripsi_group2
        // either way: the product's for '1', the officer's otherwise.
        d.parameters = {{QStringLiteral("cKeterangan"), QStringLiteral("{words:cb_report}")}};
        d.officeColumn = QStringLiteral("kr.kode_kantor");
        // The conditions land in the inner query, which has one row per loan. The outer counts are
        // therefore loans: debits of 5 and 3 on one loan add 1 to map_pencairan and 8 to
        // jml_pencairan.
        d.rangeAlias = QStringLiteral("kr.");
        // The loan module's journals on the principal accounts, corrections
        // left out, summed by loan, then per officer or product ("0" / "1").
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral(
                        "SELECT xx.kode_produk, xx.kode_group2, "
                        "IF(:cb_report = '1', IFNULL(kp.deskripsi_produk, ''), IFNULL(kg2.deskripsi_group2, '')) AS deskripsi_group2, "
                        "xx.kode_group1, xx.kode_group3, xx.kode_group5, SUM(xx.tot_debet > 0) AS map_pencairan, "
                        "SUM(xx.tot_debet) AS jml_pencairan, SUM(xx.tot_kredit > 0) AS map_pelunasan, SUM(xx.tot_kredit) AS jml_pembayaran "
                        "FROM (SELECT kr.no_rekening, kr.kode_produk, kr.kode_group1, kr.kode_group2, kr.kode_group3, kr.kode_group5, "
                        "SUM(IFNULL(td.debet, 0)) AS tot_debet, SUM(IFNULL(td.kredit, 0)) AS tot_kredit "
                        "FROM {DbName}.transaksi_master tm JOIN {DbName}.transaksi_detail td ON td.master_id = tm.trans_id "
                        "LEFT JOIN {DbName}.kretrans krt ON krt.kretrans_id = tm.trans_id_source "
                        "LEFT JOIN {DbName}.kredit kr ON kr.no_rekening = krt.no_rekening "
                        "WHERE tm.uraian NOT LIKE 'Koreksi%' AND tm.tgl_trans BETWEEN :tgl1 AND :tgl2 "
                        "AND (:tgl_cair = '' OR kr.tgl_realisasi >= :tgl_cair) AND tm.modul_id_source = 'KRE' "
                        "AND td.kode_perk LIKE '107%'{office}{ranges} GROUP BY kr.no_rekening) xx "
                        "LEFT JOIN {DbName}.kre_produk kp ON kp.kode_produk = xx.kode_produk "
                        "LEFT JOIN {DbName}.kre_kode_group2 kg2 ON kg2.kode_group2 = xx.kode_group2 "
                        "GROUP BY IF(:cb_report = '1', xx.kode_produk, xx.kode_group2) "
                        "ORDER BY IF(:cb_report = '1', xx.kode_produk, xx.kode_group2)")}};
        d.templateFile = QStringLiteral("RptLapPencairanPembayaran.zrpt");
        d.dataset = QStringLiteral("RvLapPencairanPembayaran");
        return d;
    }();
    return d;
}

Tfr_LapPencairanPembayaran::Tfr_LapPencairanPembayaran(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // findData returns -1 when there is no "*" entry, and max then falls back to the first entry.
    cb_kantor->setCurrentIndex(std::max(0, cb_kantor->findData(QStringLiteral("*"))));
    cb_kantorClick();
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    // The first disbursement date of the book opens the date filter.
    if (auto* from = qobject_cast<QDateEdit*>(input(QStringLiteral("tgl_cair")))) {
        // Stays invalid when the book has no loans, the text is not a plain date or the query
        // throws; the date below then falls back to SystemDate.
        QDate first;
        try {
            first = QDate::fromString(GetSQLValue(QStringLiteral("SELECT MIN(tgl_realisasi) FROM %1.kredit").arg(DbName)),
                                      QStringLiteral("yyyy-MM-dd"));
        } catch (...) {
        }
        from->setDate(first.isValid() ? first : SystemDate);
    }
    resize(640, 520);
    fr_LapPencairanPembayaran = this;
}

Tfr_LapPencairanPembayaran::~Tfr_LapPencairanPembayaran()
{
    if (fr_LapPencairanPembayaran == this)
        fr_LapPencairanPembayaran = nullptr;
}

zsheet::DataTable Tfr_LapPencairanPembayaran::MyQLapPencairanPembayaran() const
{
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}
