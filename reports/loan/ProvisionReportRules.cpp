/*
 * Turns a ProvisionFilter into the SQL text and captions of the provision report; the caller runs
 * the statements. selectionFilters gives conditions that reach selectionSql through its where2
 * argument, and the listing and summary statements later read the work tables by column name.
 * There are two such tables: one holds a single state of each loan, the other two states side by
 * side in columns ending in 1 and 2. The numbers for movement and report kind are each read by
 * more than one function, so their meanings must be kept in step.
 */
#include "reports/loan/ProvisionReportRules.h"

#include "core/DateUtils.h"

namespace zreport::provision {

namespace {

// The ISO form compares correctly with a DATE column whatever the locale; the quotes come from the
// caller's quote function.
QString day(const QDate& d, const Quote& quote) { return quote(d.toString(QStringLiteral("yyyy-MM-dd"))); }

// The columns both work tables share before the outstanding.
QString leadingColumns(bool comparison)
{
    // The NOT NULL columns have no default, so an insert has to supply a value for each, also
    // where a left join found no customer. The text ends in a comma because more columns must
    // follow it.
    return QStringLiteral(
               "kode_kantor char(4) NOT NULL, no_rekening char(25) NOT NULL, no_alternatif char(25) NOT NULL, "
               "no_spk char(50) NOT NULL, nasabah_id char(20) NOT NULL, no_id char(30) NOT NULL, telpon char(50) NOT NULL, "
               "hp char(50) NOT NULL, bi_gol_penjamin char(5) NOT NULL, bi_sektor_ekonomi char(5) NOT NULL, "
               "bi_jenis_penggunaan char(5) NOT NULL, nm_bi_gol_penjamin char(100) NOT NULL, "
               "nm_bi_sektor_ekonomi char(100) NOT NULL, nm_bi_jenis_penggunaan char(100) NOT NULL, "
               "kode_group1 char(5) default NULL, kode_group2 char(5) default NULL, kode_group3 char(5) default NULL, "
               "kode_group4 char(5) default NULL, kode_group5 char(50) default NULL, %1"
               "kode_asuransi char(3) default NULL, kode_integrasi char(5) default NULL, kode_produk char(5) default NULL, "
               "alamat varchar(186) default NULL, nama_nasabah char(100) default NULL, tgl_realisasi date default NULL, "
               "jml_angsuran int(11) default NULL, tgl_jatuh_tempo date default NULL, perpanjangan int(5) default NULL, "
               "tgl_tertarik date default NULL, type_kredit char(3) default NULL, suku_bunga_per_tahun decimal(7,4) default NULL, "
               "tgl_plafond_akad date default NULL, plafond_akad decimal(18,2) default NULL, "
               "jml_pinjaman decimal(18,2) default NULL, provisi decimal(18,2) default NULL, "
               "adm_lainnya decimal(18,2) default NULL, biaya_transaksi decimal(18,2) default NULL, "
               "agunan_id1 char(20) default NULL, agunan_id2 char(20) default NULL, agunan_id3 char(20) default NULL, "
               "agunan_id4 char(20) default NULL, agunan_id5 char(20) default NULL, ")
        .arg(comparison ? QStringLiteral("kode_group6 char(5) default NULL, kode_group7 char(5) default NULL, ") : QString());
}

// From the month's figures to the values after lent-out deductions.
const char* const kMiddleColumns =
    "jumlah_pokok_bulan_ini decimal(18,2) default NULL, jumlah_bunga_bulan_ini decimal(18,2) default NULL, "
    "jumlah_angsuran_bulan_ini decimal(18,2) default NULL, jumlah_pokok decimal(18,2) default NULL, "
    "jumlah_bunga decimal(18,2) default NULL, jumlah_tunggakan decimal(18,2) default NULL, "
    "jumlah_angsuran decimal(18,2) default NULL, last_payment date default NULL, tgl_macet char(20) default NULL, "
    "jenis_agunan char(10) default NULL, nm_jenis_agunan char(30) default NULL, ikatan_agunan char(1) default NULL, "
    "persen_ikatan_agunan decimal(10,2) default NULL, jumlah_diperhitungkan decimal(18,2) default NULL, "
    "nm_ikatan_agunan char(30) default NULL, jaminan longtext, nilai_taksasi_agunan decimal(18,2) default NULL, "
    "nilai_njop_agunan decimal(18,2) default NULL, nilai_apht_agunan decimal(18,2) default NULL, ";

// This ends in a comma as well, so it can stand only in the middle of a column list.
const char* const kGroupNames =
    "nm_group1 varchar(100) default NULL, nm_group2 varchar(100) default NULL, nm_group3 varchar(100) default NULL, "
    "nm_group4 varchar(100) default NULL, nm_group5 varchar(100) default NULL, ";

}  // namespace

QString provisionTableColumns()
{
    // Only the last piece ends without a comma, so the result fits straight between the brackets
    // of a CREATE TABLE. The listing and provisionSummarySql depend on these names, among them
    // kolek_bi, persen_ppap and jumlah_diperhitungkan.
    return leadingColumns(false) + QStringLiteral("baki_debet decimal(18,2) default NULL, ") + QLatin1String(kMiddleColumns)
        + QStringLiteral("persen_ppap decimal(18,2) default NULL, jumlah_ppap decimal(18,2) default NULL, "
                         "tgl_lunas date default NULL, janji_bayar varchar(200) default NULL, "
                         "ft_pokok decimal(10,2) default NULL, ft_bunga decimal(10,2) default NULL, "
                         "ft_jt decimal(10,2) default NULL, kolek_bi varchar(30) default NULL, ")
        + QLatin1String(kGroupNames)
        + QStringLiteral("deskripsi_produk varchar(50) default NULL, nama_kantor varchar(100) default NULL, "
                         "sandi_ekonomi char(10) default NULL, sektor_ekonomi varchar(250) default NULL");
}

QString comparisonTableColumns()
{
    // Outstanding, provision, arrears counts and class come twice, while the shared middle
    // columns, jumlah_diperhitungkan among them, exist once per loan. status_npl holds the
    // movement word that movementCondition and the order of comparisonListingSql compare with.
    return leadingColumns(true)
        + QStringLiteral("baki_debet1 decimal(18,2) default NULL, baki_debet2 decimal(18,2) default NULL, ")
        + QLatin1String(kMiddleColumns)
        + QStringLiteral("persen_ppap1 decimal(18,2) default NULL, jumlah_ppap1 decimal(18,2) default NULL, "
                         "persen_ppap2 decimal(18,2) default NULL, jumlah_ppap2 decimal(18,2) default NULL, "
                         "tgl_lunas date default NULL, janji_bayar varchar(200) default NULL, "
                         "ft_pokok1 decimal(10,2) default NULL, ft_bunga1 decimal(10,2) default NULL, "
                         "ft_jt1 decimal(10,2) default NULL, kolek_bi1 varchar(30) default NULL, "
                         "ft_pokok2 decimal(10,2) default NULL, ft_bunga2 decimal(10,2) default NULL, "
                         "ft_jt2 decimal(10,2) default NULL, kolek_bi2 varchar(30) default NULL, ")
        + QLatin1String(kGroupNames)
        + QStringLiteral("nm_group6 varchar(100) default NULL, nm_group7 varchar(100) default NULL, "
                         "deskripsi_produk varchar(50) default NULL, nama_kantor varchar(100) default NULL, "
                         "status_npl varchar(100) default NULL");
}

// Every condition starts with " and " and uses the alias kr, so the result can be appended to a
// WHERE that already has a condition, as where2 in selectionSql is. An unset date range adds
// nothing.
QString selectionFilters(const ProvisionFilter& f, const Quote& quote)
{
    QString w;
    if (f.disbursed)
        w += QStringLiteral(" and kr.tgl_realisasi>=%1 and kr.tgl_realisasi<=%2")
                 .arg(day(f.disbursed->first, quote), day(f.disbursed->second, quote));
    if (f.maturity)
        w += QStringLiteral(" and kr.tgl_jatuh_tempo>=%1 and kr.tgl_jatuh_tempo<=%2")
                 .arg(day(f.maturity->first, quote), day(f.maturity->second, quote));
    // Unlike the date ranges this one is always applied, with both ends included, so the caller
    // must fill both bounds; a loan whose amount is NULL never matches.
    w += QStringLiteral(" and kr.jml_pinjaman>=%1 and kr.jml_pinjaman<=%2").arg(f.loanFrom.toSql(), f.loanTo.toSql());
    // Zero means no restriction for the term and for the rate below, so loans with a rate of
    // exactly 0 cannot be picked out this way.
    if (!f.term.isZero())
        w += QStringLiteral(" and kr.jml_angsuran=%1").arg(f.term.toSql(0));
    if (!f.rate.isZero())
        w += QStringLiteral(" and kr.suku_bunga=%1").arg(f.rate.toSql());
    return w;
}

// Of f only the report date is read. The ranges, term and rate take effect only when where2
// carries the text of selectionFilters.
QString selectionSql(const QString& dbName, const ProvisionFilter& f, const QString& where2, const Quote& quote)
{
    const QString d = day(f.reportDate, quote);
    // The left joins keep a loan whose customer or regency row is missing, and IFNULL keeps the
    // joined address from becoming NULL then. A loan paid off after the report date still counts
    // as running on it, one paid off on that day does not. A missing no_rekening_old_kolek is read
    // as class 1.
    return QStringLiteral(
               "SELECT kr.kode_kantor, kr.no_rekening, kr.no_alternatif, kr.no_spk, ns.nasabah_id, ns.no_id, ns.telpon, "
               "ns.hp, kr.bi_gol_penjamin, kr.bi_sektor_ekonomi, kr.bi_jenis_penggunaan, kr.kode_group1, kr.kode_group2, "
               "kr.kode_group3, kr.kode_group4, kr.kode_group5, kr.kode_group6, kr.kode_group7, kr.kode_produk, "
               "kr.kode_asuransi, kr.kode_integrasi, "
               "CONCAT(IFNULL(ns.alamat, ''), ' KEC.', IFNULL(ns.kecamatan, ''), ' ', IFNULL(dt.deskripsi_kode_dati, '')) "
               "AS alamat, ns.nama_nasabah, kr.tgl_realisasi, kr.jml_angsuran, kr.tgl_jatuh_tempo, kr.type_kredit, "
               "kr.suku_bunga AS suku_bunga_per_tahun, kr.jml_pinjaman, kr.provisi, kr.adm_lainnya, kr.biaya_transaksi, "
               "kr.agunan_id1, kr.agunan_id2, kr.agunan_id3, kr.agunan_id4, kr.agunan_id5, kr.jenis_agunan, "
               "kr.ikatan_agunan, kr.nilai_taksasi_agunan, kr.harga_pasar, kr.nilai_njop_agunan, kr.nilai_apht_agunan, "
               "kr.tgl_lunas, kr.no_rekening_old, IFNULL(kr.no_rekening_old_kolek, 1) AS no_rekening_old_kolek, "
               "kr.status_kredit "
               "FROM %1.kredit kr "
               "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
               "LEFT JOIN %1.css_kode_dati dt ON dt.kode_dati = ns.kota_kab "
               "WHERE kr.verifikasi=1 AND kr.tgl_realisasi <= %2 "
               "AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas > %2) %3 "
               "GROUP BY kr.no_rekening")
        .arg(dbName, d, where2);
}

QString qualityCondition(QChar quality, const QDate& reportDate, const QString& column, const Quote& quote)
{
    // '#' asks for the non-performing loans, and where they begin depends on the scale in force at
    // the report date: every class but 1 on the four-class scale, otherwise class 3 and up.
    if (quality == u'#')
        return ::loan::rules::fourClassScale(reportDate) ? QStringLiteral(" AND %1 <> '1'").arg(column)
                                                       : QStringLiteral(" AND %1 > '2'").arg(column);
    // A digit picks exactly that class; any other character adds no condition, so all classes
    // stay. The leading space lets callers append the result directly to their last bound.
    if (quality.isDigit())
        return QStringLiteral(" AND %1 = %2").arg(column, quote(QString(quality)));
    return QString();
}

namespace {
// Index 0 is only a filler so that the movement number can be the index. The words must equal the
// values in status_npl and those in the CASE of comparisonListingSql.
const char* const kMovements[] = {"", "Tetap", "Baru", "Keluar", "Naik", "Turun"};
}  // namespace

QString movementCondition(int movement)
{
    // Movement 4, for example, gives " AND status_npl = 'Naik'". Choice 6 takes every change, and
    // a row whose status_npl is NULL passes none of the choices 1 to 6, since a comparison with
    // NULL is not true.
    if (movement >= 1 && movement <= 5)
        return QStringLiteral(" AND status_npl = '%1'").arg(QLatin1String(kMovements[movement]));
    if (movement == 6)
        return QStringLiteral(" AND status_npl <> 'Tetap'");
    return QString();
}

QString movementCaption(int movement)
{
    // The positions follow the numbers movementCondition uses, with 0 for no restriction; a number
    // outside 0 to 6 gives an empty caption.
    static const char* const captions[] = {"Semua",     "NPL Tetap", "NPL Baru",        "NPL Keluar",
                                           "NPL Naik",  "NPL Turun", "NPL Yang Berubah"};
    return movement >= 0 && movement <= 6 ? QLatin1String(captions[movement]) : QString();
}

QString provisionListingSql(const QString& table, const ProvisionFilter& f, const Quote& quote)
{
    static const char* const keys[] = {"no_rekening", "nama_nasabah", "tgl_realisasi", "tgl_jatuh_tempo",
                                       "jml_pinjaman", "baki_debet"};
    QString order;
    // Choice 6 sorts by class across the offices, while the others keep each office together and
    // sort by class inside it. Choice 4 gives "kode_kantor, kolek_bi, jml_pinjaman", and without
    // grouping "kolek_bi, jml_pinjaman". Any number outside 0 to 6 falls back to no_rekening,
    // which also keeps the index inside the array.
    if (f.order == 6)
        order = f.noGrouping ? QStringLiteral("kolek_bi, no_rekening") : QStringLiteral("kolek_bi, kode_kantor, no_rekening");
    else
        order = (f.noGrouping ? QString() : QStringLiteral("kode_kantor, ")) + QStringLiteral("kolek_bi, ")
            + QLatin1String(keys[f.order >= 0 && f.order <= 5 ? f.order : 0]);
    return QStringLiteral("SELECT * FROM %1 WHERE baki_debet >= %2 AND baki_debet <= %3%4 ORDER BY %5")
        .arg(table, f.outstandingFrom.toSql(), f.outstandingTo.toSql(),
             qualityCondition(f.quality, f.reportDate, QStringLiteral("kolek_bi"), quote), order);
}

QString comparisonListingSql(const QString& table, const ProvisionFilter& f, const Quote& quote)
{
    const QString from = f.outstandingFrom.toSql(), to = f.outstandingTo.toSql();
    // A loan is listed when either of its two balances lies in the range, so one that was paid off
    // or is new on one side can still appear. The quality choice looks at kolek_bi1 only. Rows
    // with no known movement get 0 and come first, and f.order is not used here.
    return QStringLiteral("SELECT * FROM %1 WHERE ((baki_debet1 >= %2 AND baki_debet1 <= %3) OR "
                          "(baki_debet2 >= %2 AND baki_debet2 <= %3))%4%5 ORDER BY %6"
                          "CASE status_npl WHEN 'Tetap' THEN 1 WHEN 'Baru' THEN 2 WHEN 'Keluar' THEN 3 "
                          "WHEN 'Naik' THEN 4 WHEN 'Turun' THEN 5 ELSE 0 END, kolek_bi1, no_rekening")
        .arg(table, from, to, qualityCondition(f.quality, f.reportDate, QStringLiteral("kolek_bi1"), quote),
             movementCondition(f.movement), f.noGrouping ? QString() : QStringLiteral("kode_kantor, "));
}

QString provisionSummarySql(const QString& table, const ProvisionFilter& f)
{
    // Only the outstanding range is taken from f, so the quality choice that narrows the listing
    // does not narrow these totals. Rows with NULL in a grouping column form a group of their own.
    return QStringLiteral(
               "SELECT t.kolek_bi, t.jenis_agunan, t.ikatan_agunan, t.persen_ikatan_agunan, t.persen_ppap, "
               "SUM(t.jumlah_diperhitungkan) AS total_diperhitungkan, SUM(t.jumlah_ppap) AS total_ppapwd, "
               "SUM(t.jml_pinjaman) AS total_pinjaman, SUM(t.baki_debet) AS total_baki_debet "
               "FROM %1 t WHERE t.baki_debet >= %2 AND t.baki_debet <= %3 "
               "GROUP BY t.kolek_bi, t.jenis_agunan, t.persen_ikatan_agunan, t.ikatan_agunan "
               "ORDER BY t.kolek_bi, t.jenis_agunan, t.persen_ikatan_agunan, t.ikatan_agunan")
        .arg(table, f.outstandingFrom.toSql(), f.outstandingTo.toSql());
}

QString comparisonSummarySql(const QString& table, const ProvisionFilter& f, const Quote&)
{
    // The highest class still counted as 'Lancar': class 2 belongs to 'Jumlah Non Lancar' on the
    // four-class scale and to 'Jumlah Lancar' otherwise. The report date settles this for both
    // states.
    const QString threshold = ::loan::rules::fourClassScale(f.reportDate) ? QStringLiteral("1") : QStringLiteral("2");
    const QString from = f.outstandingFrom.toSql(), to = f.outstandingTo.toSql();
    const QString movement = movementCondition(f.movement);
    // Each state is classed and range-checked on its own, with zeros in the other state's columns.
    // With a threshold of 2, a loan of 100 in class 2 and then 90 in class 3 adds 100 to
    // baki_debet1 of 'Jumlah Lancar' and 90 to baki_debet2 of 'Jumlah Non Lancar'. UNION ALL is
    // needed because UNION would merge loans with equal amounts.
    return QStringLiteral(
               "SELECT s.keterangan, SUM(s.baki_debet1) AS baki_debet1, SUM(s.ppapwd1) AS ppapwd1, "
               "SUM(s.baki_debet2) AS baki_debet2, SUM(s.ppapwd2) AS ppapwd2 FROM ("
               "SELECT IF(kolek_bi1 > %5, 'Jumlah Non Lancar', 'Jumlah Lancar') AS keterangan, baki_debet1, "
               "jumlah_ppap1 AS ppapwd1, 0 AS baki_debet2, 0 AS ppapwd2 FROM %1 "
               "WHERE baki_debet1 >= %2 AND baki_debet1 <= %3%4 "
               "UNION ALL "
               "SELECT IF(kolek_bi2 > %5, 'Jumlah Non Lancar', 'Jumlah Lancar'), 0, 0, baki_debet2, jumlah_ppap2 FROM %1 "
               "WHERE baki_debet2 >= %2 AND baki_debet2 <= %3%4) s "
               "GROUP BY s.keterangan ORDER BY s.keterangan")
        .arg(table, from, to, movement, threshold);
}

QString monthlySummarySql(const QString& table)
{
    // Each loan enters once under kolek_bi1 and once under kolek_bi2, so a class found in only one
    // state still gets a row, with zeros for the other. jumlah_diperhitungkan is added in the
    // first half only, otherwise it would count twice. A loan with provision 50 in class 1 and
    // then 500 in class 3 gives a selisih_ppap of 50 in the first row and -500 in the second. No
    // filter applies: the whole table is summed.
    return QStringLiteral(
               "SELECT s.kolek_bi, s.kode_kantor, s.jenis_agunan, s.ikatan_agunan, s.persen_ikatan_agunan, "
               "MAX(s.nama_kantor) AS nama_kantor, SUM(s.diperhitungkan) AS total_diperhitungkan, "
               "SUM(s.baki_debet1) AS baki_debet1, SUM(s.ppapwd1) AS ppapwd1, SUM(s.baki_debet2) AS baki_debet2, "
               "SUM(s.ppapwd2) AS ppapwd2, SUM(s.ppapwd1) - SUM(s.ppapwd2) AS selisih_ppap FROM ("
               "SELECT kolek_bi1 AS kolek_bi, kode_kantor, jenis_agunan, ikatan_agunan, persen_ikatan_agunan, "
               "nama_kantor, jumlah_diperhitungkan AS diperhitungkan, baki_debet1, jumlah_ppap1 AS ppapwd1, "
               "0 AS baki_debet2, 0 AS ppapwd2 FROM %1 "
               "UNION ALL "
               "SELECT kolek_bi2, kode_kantor, jenis_agunan, ikatan_agunan, persen_ikatan_agunan, nama_kantor, 0, 0, 0, "
               "baki_debet2, jumlah_ppap2 FROM %1) s "
               "GROUP BY s.kode_kantor, s.kolek_bi, s.jenis_agunan, s.ikatan_agunan, s.persen_ikatan_agunan "
               "ORDER BY s.kode_kantor, s.kolek_bi, s.jenis_agunan, s.ikatan_agunan, s.persen_ikatan_agunan")
        .arg(table);
}

PeriodTexts periodTexts(const QDate& reportDate, int reportKind)
{
    // Worked out for every report kind, though only kinds 1 and 2 print it.
    const QDate d1 = ::loan::rules::provisionComparisonDate(reportDate, reportKind);
    const QString monthOfD1 = MonthNameId(d1) + u'-' + QString::number(d1.year());
    PeriodTexts t;
    switch (reportKind) {
    case 1:
        t.period = QStringLiteral("Mingguan Per ") + LongDateId(d1) + QStringLiteral(" dan Per ") + LongDateId(reportDate);
        // QDate::weekNumber counts ISO weeks, so days around New Year can belong to a week of the
        // neighbouring year: 30 December 2024 is in week 1.
        t.previous = QStringLiteral("Per ") + LongDateId(d1) + QStringLiteral(" (Minggu ke ") + QString::number(d1.weekNumber())
            + u')';
        t.current = QStringLiteral("Per ") + LongDateId(reportDate) + QStringLiteral(" (Minggu ke ")
            + QString::number(reportDate.weekNumber()) + u')';
        break;
    case 2:
        // The comparison date is shown as month and year only, the report date in full.
        t.period = QStringLiteral("Bulanan Per ") + monthOfD1 + QStringLiteral(" dan Per ") + LongDateId(reportDate);
        t.previous = QStringLiteral("Per ") + monthOfD1;
        t.current = QStringLiteral("Per ") + LongDateId(reportDate);
        break;
    default:
        // Other kinds have no second date, so only period is set and previous and current are left
        // untouched.
        t.period = QStringLiteral("Per ") + LongDateId(reportDate);
        break;
    }
    return t;
}

QString templateFor(int reportKind)
{
    // The kinds are numbered as in periodTexts, and both fall back to the report without
    // comparison for an unknown number, so template and captions agree when given the same kind.
    switch (reportKind) {
    case 1: return QStringLiteral("LapNominatifKreditPPAPWDWeekly.zrpt");
    case 2: return QStringLiteral("LapNominatifKreditPPAPWDMonthly.zrpt");
    default: return QStringLiteral("LapNominatifKreditPPAPWD.zrpt");
    }
}

}  // namespace zreport::provision
