/*
 * Declares the report of loan bills and payments over a period and the SQL that builds it. steps()
 * selects the loans into _src, sums their transactions into _sum, which also decides which loans
 * stay, and joins everything into one report table. What is read from that table is settled at
 * print time: the fragments function writes the {rows} statement from cb_report and cb_rekap, and
 * templateFor picks the layout from the same cb_report value. The INSERT goes by position, so
 * tableColumns() and the values list must keep the same order.
 */
#include "reports/loan/LapPembayaranKreditDetail.h"

#include "loan/rules/ArrearsSql.h"
#include "reports/loan/CollateralTexts.h"
#include "reports/loan/PastdueReportRules.h"

namespace {

// Shared by steps(), which fills the table, and by the fragments function, which reads it, so both
// use one name. Working tables add a suffix.
const QString kTable = QStringLiteral("{DbTemp}.tmp_tagihan_bayar");

// 44 columns, matched one by one with the values list in steps(). kode_produk and nm_produk serve
// the sums by product.
QString tableColumns()
{
    return QStringLiteral(
        "no_rekening char(25) NOT NULL, nasabah_id char(20) NOT NULL, kode_group1 char(5) default NULL, "
        "kode_group2 char(5) default NULL, kode_group3 char(5) default NULL, kode_produk char(5) default NULL, "
        "kode_asuransi char(3) default NULL, kode_integrasi char(5) default NULL, alamat varchar(186) default NULL, "
        "nama_nasabah char(100) default NULL, tgl_realisasi date default NULL, jml_angsuran int(11) default NULL, "
        "tgl_jatuh_tempo date default NULL, type_kredit char(3) default NULL, suku_bunga_per_tahun decimal(7,4) default NULL, "
        "jml_pinjaman decimal(18,2) default NULL, agunan_id1 char(20) default NULL, agunan_id2 char(20) default NULL, "
        "agunan_id3 char(20) default NULL, agunan_id4 char(20) default NULL, agunan_id5 char(20) default NULL, "
        "baki_debet decimal(18,2) default NULL, tunggakan_pokok decimal(18,2) default NULL, tunggakan_bunga decimal(18,2) default NULL, "
        "tagihan_pokok decimal(18,2) default NULL, tagihan_bunga decimal(18,2) default NULL, "
        "pembayaran_pokok decimal(18,2) default NULL, pembayaran_bunga decimal(18,2) default NULL, "
        "jumlah_pokok decimal(18,2) default NULL, jumlah_bunga decimal(18,2) default NULL, jumlah_tunggakan decimal(18,2) default NULL, "
        "last_payment date default NULL, jaminan longtext, nilai_taksasi_agunan decimal(18,2) default NULL, tgl_lunas date default NULL, "
        "janji_bayar varchar(200) default NULL, jml_ft decimal(10,2) default NULL, jml_ft_hari decimal(10,2) default NULL, "
        "jml_hari decimal(10,2) default NULL, kolek_bi varchar(30) default NULL, nm_group1 varchar(100) default NULL, "
        "nm_group2 varchar(100) default NULL, nm_group3 varchar(100) default NULL, nm_produk varchar(100) default NULL");
}

// The loans of the filters not paid off before the period, their sums up to
// the end date (those without a bill, payment or balance to show left out,
// and as the two "> 0" boxes ask), the bills behind, the PTAB records of
// type 300 loans (the day before the period and its end), the collateral
// texts, then one INSERT of every row. A PTAB record that cannot be read
// stops the print naming the loan; a type 300 loan without one keeps the
// sums of its transactions.
QVector<ReportStep> steps()
{
    const QString db = QStringLiteral("{DbName}");
    const QString t = kTable;
    const QString d = QStringLiteral(":tgl2");
    auto effect = [](const QString& sql) { return ReportStep{QString(), sql}; };
    // Reads item n of a record: s1 is the record at the end date, s0 the one of the day before the
    // period.
    auto item = [&db](const char* rec, int n) { return QStringLiteral("%1.ptab_item(p.%2, %3)").arg(db, QLatin1String(rec)).arg(n); };
    // An amount missing from the earlier record counts 0, so a loan without one at that time shows
    // its whole total as moved within the period. A missing end amount stays NULL.
    auto amount = [&item](const char* rec, int n) {
        const QString cast = QStringLiteral("CAST(%1 AS DECIMAL(20,2))").arg(item(rec, n));
        return QLatin1String(rec) == u"s1" ? cast : QStringLiteral("IFNULL(%1, 0)").arg(cast);
    };
    auto itemDate = [&item](int n) { return QStringLiteral("CAST(LEFT(%1, 10) AS DATE)").arg(item("s1", n)); };
    // Chooses on s1 alone: without an end record the loan's transaction sums are used, even if s0
    // exists.
    auto ptabOr = [](const QString& ptab, const QString& own) { return QStringLiteral("IF(p.s1 IS NULL, %1, %2)").arg(own, ptab); };
    // Item n of record a less item m of record b. diff("s1", 7, "s0", 7) is the principal billed
    // in the period, diff("s1", 7, "s1", 8) the principal still owed at its end.
    auto diff = [&amount](const char* a, int n, const char* b, int m) { return QStringLiteral("%1 - %2").arg(amount(a, n), amount(b, m)); };

    // A loan counts as not paid off when tgl_lunas is NULL or 1899-12-30, and one paid off on
    // :tgl1 or later still belongs to the period. An empty :tgl_tagihan switches the billing day
    // off; otherwise only the day of the month counts, so the 15th keeps loans released on the
    // 15th of any month. The NOT IN needs tarikan to hold no NULL no_kontrak.
    const QString selection = QStringLiteral(
        "CREATE TEMPORARY TABLE %1_src (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT kr.no_rekening, kr.nasabah_id, "
        "kr.kode_group1, kr.kode_group2, kr.kode_group3, kr.kode_produk, kr.kode_asuransi, kr.kode_integrasi, "
        "CONCAT(ns.alamat, ' KEC.', ns.kecamatan, ' ', dt.deskripsi_kode_dati, ' Telp/HP.', ns.telpon, ',', ns.hp) AS alamat, "
        "ns.nama_nasabah, kr.tgl_realisasi, kr.jml_angsuran, kr.tgl_jatuh_tempo, kr.type_kredit, kr.suku_bunga AS suku_bunga_per_tahun, "
        "kr.jml_pinjaman, kr.agunan_id1, kr.agunan_id2, kr.agunan_id3, kr.agunan_id4, kr.agunan_id5, kr.nilai_taksasi_agunan, "
        "kr.tgl_lunas FROM %2.kredit kr LEFT JOIN %2.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
        "LEFT JOIN %2.css_kode_dati dt ON dt.kode_dati = ns.kota_kab "
        "WHERE kr.verifikasi = 1 AND kr.tgl_realisasi <= %3 "
        "AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas >= :tgl1){office}{ranges} "
        "AND (:tgl_tagihan = '' OR DAY(kr.tgl_realisasi) = DAY(:tgl_tagihan)) "
        "AND (:flg_filter_tarikan = '1' OR kr.no_rekening NOT IN (SELECT no_kontrak FROM %2.tarikan))")
                                  .arg(t, db, d);
    // Makes one conditional sum. sum("200", "pokok", within) gives SUM(IF(kt.my_kode_trans = '200'
    // AND kt.tgl_trans >= :tgl1, kt.pokok, 0)); an empty third argument sums everything up to the
    // end date.
    auto sum = [](const char* code, const char* part, const char* when) {
        return QStringLiteral("SUM(IF(kt.my_kode_trans = '%1'%3, kt.%2, 0))")
            .arg(QLatin1String(code), QLatin1String(part), QLatin1String(when));
    };
    // These two split the transactions at :tgl1 with no overlap, the first day going to the
    // period. Each starts with a blank and AND because it is set straight after the quoted code.
    const char* before = " AND kt.tgl_trans < :tgl1";
    const char* within = " AND kt.tgl_trans >= :tgl1";
    // Code 100 less 300 gives the balance, 200 is billed and 300 paid; this 300 is a transaction
    // code, not the loan type 300. With 500 billed and 300 paid before :tgl1, then 100 billed and
    // 200 paid, the row holds 200 in arrears, 100 billed, 200 paid and 100 owed at the end. One
    // arg() call takes at most nine texts, so the second fills markers 10 to 16; texts put in by
    // the first must not contain a numbered marker.
    const QString sums = QStringLiteral(
        "CREATE TEMPORARY TABLE %1_sum (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT s.no_rekening, "
        "%4 - %5 AS baki_debet, %6 - %7 AS tunggakan_pokok, %8 - %9 AS tunggakan_bunga, %10 AS tagihan_pokok, %11 AS tagihan_bunga, "
        "%12 AS pembayaran_pokok, %13 AS pembayaran_bunga, %14 - %5 AS jumlah_pokok, %15 - %16 AS jumlah_bunga, "
        "MAX(IF(kt.my_kode_trans = '300', kt.tgl_trans, NULL)) AS last_payment "
        "FROM %1_src s JOIN %2.kretrans_berlaku kt ON kt.no_rekening = s.no_rekening WHERE kt.tgl_trans <= %3 GROUP BY s.no_rekening "
        "HAVING NOT (baki_debet <= 0 AND tagihan_pokok <= 0 AND tagihan_bunga <= 0 AND pembayaran_pokok <= 0 AND pembayaran_bunga <= 0) "
        "AND ((:flg_ada_tagihan <> '1' AND :flg_ada_pembayaran <> '1') "
        "OR (:flg_ada_tagihan = '1' AND (tunggakan_pokok + tagihan_pokok > 0 OR tunggakan_bunga + tagihan_bunga > 0)) "
        "OR (:flg_ada_pembayaran = '1' AND (pembayaran_pokok > 0 OR pembayaran_bunga > 0)))")
                             .arg(t, db, d, sum("100", "pokok", ""), sum("300", "pokok", ""), sum("200", "pokok", before),
                                  sum("300", "pokok", before), sum("200", "bunga", before), sum("300", "bunga", before))
                             .arg(sum("200", "pokok", within), sum("200", "bunga", within), sum("300", "pokok", within),
                                  sum("300", "bunga", within), sum("200", "pokok", ""), sum("200", "bunga", ""), sum("300", "bunga", ""));
    // 0 when _tg has no row for the loan. The value is used twice, as the column jml_ft_hari and
    // as the input of the class by days.
    const QString overdueDays = QStringLiteral("IF(tg.tgl_tunggakan IS NULL, 0, DATEDIFF(%1, tg.tgl_tunggakan))").arg(d);
    const QString kolek = QStringLiteral("IF(:cb_kolektibilitas = '1', %1.kolek_dari_hari(%2), %1.kolek_dari_frekuensi(IFNULL(tg.ft, 0)))")
                              .arg(db, overdueDays);
    // A credit line maturing in the period's first month with no principal
    // billed shows its principal payment as the bill.
    const QString billed = QStringLiteral(
        "IF(TRIM(s.type_kredit) = '500' AND YEAR(s.tgl_jatuh_tempo) = YEAR(:tgl1) AND MONTH(s.tgl_jatuh_tempo) = MONTH(:tgl1) "
        "AND m.tagihan_pokok = 0, m.pembayaran_pokok, m.tagihan_pokok)");
    // For a type 300 loan with an end record, the terms and the billed, paid and owed figures come
    // from the records, while baki_debet and last_payment still come from the transactions. The
    // total of other loans nets principal against interest before stopping at 0: 300 owed and 100
    // paid ahead give 200. The product name comes last, as in tableColumns().
    QStringList values = {
        QStringLiteral("s.no_rekening"), QStringLiteral("IFNULL(s.nasabah_id, '')"), QStringLiteral("s.kode_group1"),
        QStringLiteral("s.kode_group2"), QStringLiteral("s.kode_group3"), QStringLiteral("s.kode_produk"), QStringLiteral("s.kode_asuransi"),
        QStringLiteral("s.kode_integrasi"), QStringLiteral("LEFT(s.alamat, 186)"), QStringLiteral("LEFT(s.nama_nasabah, 100)"),
        ptabOr(itemDate(2), QStringLiteral("s.tgl_realisasi")), ptabOr(item("s1", 3), QStringLiteral("s.jml_angsuran")),
        ptabOr(itemDate(4), QStringLiteral("s.tgl_jatuh_tempo")), QStringLiteral("s.type_kredit"),
        ptabOr(item("s1", 6), QStringLiteral("s.suku_bunga_per_tahun")), ptabOr(amount("s1", 14), QStringLiteral("s.jml_pinjaman")),
        QStringLiteral("s.agunan_id1"), QStringLiteral("s.agunan_id2"), QStringLiteral("s.agunan_id3"), QStringLiteral("s.agunan_id4"),
        QStringLiteral("s.agunan_id5"), QStringLiteral("m.baki_debet"),
        ptabOr(diff("s0", 7, "s0", 8), QStringLiteral("m.tunggakan_pokok")), ptabOr(diff("s0", 9, "s0", 10), QStringLiteral("m.tunggakan_bunga")),
        ptabOr(diff("s1", 7, "s0", 7), billed), ptabOr(diff("s1", 9, "s0", 9), QStringLiteral("m.tagihan_bunga")),
        ptabOr(diff("s1", 8, "s0", 8), QStringLiteral("m.pembayaran_pokok")),
        ptabOr(diff("s1", 10, "s0", 10), QStringLiteral("m.pembayaran_bunga")),
        ptabOr(diff("s1", 7, "s1", 8), QStringLiteral("m.jumlah_pokok")), ptabOr(diff("s1", 9, "s1", 10), QStringLiteral("m.jumlah_bunga")),
        ptabOr(amount("s1", 12), QStringLiteral("GREATEST(m.jumlah_pokok + m.jumlah_bunga, 0)")), QStringLiteral("m.last_payment"),
        QStringLiteral("IFNULL(cj.deskripsi, '')"), QStringLiteral("s.nilai_taksasi_agunan"),
        QStringLiteral("IFNULL(s.tgl_lunas, '1899-12-30')"),
        QStringLiteral("LEFT(IFNULL((SELECT j.keterangan FROM %1.janji_bayar j WHERE j.no_rekening = s.no_rekening "
                       "ORDER BY j.tgl DESC LIMIT 1), ''), 200)").arg(db),
        QStringLiteral("IFNULL(tg.ft, 0)"), overdueDays, QStringLiteral("NULL"), kolek,
        QStringLiteral("LEFT(IFNULL(g1.deskripsi_group1, ''), 100)"), QStringLiteral("LEFT(IFNULL(g2.deskripsi_group2, ''), 100)"),
        QStringLiteral("LEFT(IFNULL(g3.deskripsi_group3, ''), 100)"), QStringLiteral("LEFT(IFNULL(pr.deskripsi_produk, ''), 100)"),
    };
    // Outer joins, so a loan with an unknown group or product code still prints, with an empty
    // name. A code must occur once in its lookup, or the loan would get two rows. The closing
    // blank of each join separates it from the ORDER BY that follows in the INSERT.
    QString joins;
    for (int n = 1; n <= 3; ++n)
        joins += QStringLiteral("LEFT JOIN %2.kre_kode_group%1 g%1 ON g%1.kode_group%1 = s.kode_group%1 ").arg(n).arg(db);
    joins += QStringLiteral("LEFT JOIN %1.kre_produk pr ON pr.kode_produk = s.kode_produk ").arg(db);

    // Only prepared here; its place in the list below, after _ptab and before the INSERT, is what
    // makes an unreadable record stop the print before its items are cast.
    ReportStep ptab;
    ptab.name = QStringLiteral("ptab");
    ptab.failure = true;
    // The items read as figures from s1; the dates 2 and 4 are not listed. An item newly used in
    // values should be added.
    ptab.sql = zreport::pastdue::unreadablePtabSql(t + QStringLiteral("_ptab"), db, QStringLiteral("s1"), {3, 6, 7, 8, 9, 10, 12, 14},
                                                   QStringLiteral("s0"));
    // Each table feeds a later one: _src to _sum, _sum to _pay, _pay to _tg. Loans dropped by the
    // HAVING of _sum are therefore missing from everything after it, type 300 loans included,
    // whose records play no part in that choice. The leading DROP removes leftovers of a print
    // that stopped midway. The closing one spares the report table, because the main step still
    // has to read it.
    return {
        effect(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1, %1_src, %1_sum, %1_pay, %1_tg, %1_ptab, %1_cj").arg(t)),
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1 (%2) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
                   .arg(t, tableColumns())),
        effect(selection),
        effect(sums),
        effect(::loan::rules::paymentsAndLastBillSql(t + QStringLiteral("_pay"), t + QStringLiteral("_sum"), db, d)),
        effect(::loan::rules::billsBehindSql(t + QStringLiteral("_tg"), t + QStringLiteral("_pay"), db, d)),
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1_ptab (PRIMARY KEY (no_rekening)) AS SELECT s.no_rekening, "
                              "NULLIF(TRIM(%2.get_ptab(s.no_rekening, %3)), '') AS s1, "
                              "NULLIF(TRIM(%2.get_ptab(s.no_rekening, :tgl1 - INTERVAL 1 DAY)), '') AS s0 "
                              "FROM %1_src s JOIN %1_sum m ON m.no_rekening = s.no_rekening WHERE TRIM(s.type_kredit) = '300'")
                   .arg(t, db, d)),
        ptab,
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1_cj (PRIMARY KEY (no_rekening)) AS %2")
                   .arg(t, zreport::loan::collateralTextsSql(
                               db, QStringLiteral(" AND k2.no_rekening IN (SELECT no_rekening FROM %1_sum)").arg(t),
                               t + QStringLiteral("_src")))),
        effect(QStringLiteral("INSERT INTO %1 SELECT %2 FROM %1_src s JOIN %1_sum m ON m.no_rekening = s.no_rekening "
                              "LEFT JOIN %1_tg tg ON tg.no_rekening = s.no_rekening LEFT JOIN %1_ptab p ON p.no_rekening = s.no_rekening "
                              "LEFT JOIN %1_cj cj ON cj.no_rekening = s.no_rekening %3ORDER BY s.no_rekening")
                   .arg(t, values.join(QStringLiteral(", ")), joins)),
        effect(QStringLiteral("DROP TEMPORARY TABLE %1_src, %1_sum, %1_pay, %1_tg, %1_ptab, %1_cj").arg(t)),
        {QStringLiteral("main"), QStringLiteral("{rows}")},
    };
}

}  // namespace

const ReportDeclaration& Tfr_LapPembayaranKreditDetail::Declaration()
{
    // Built once, on first use, and kept until the program ends, so references to it stay valid.
    // The inner d belongs to the lambda and is returned into the outer one.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapPembayaranKreditDetail");
        c.caption = QStringLiteral("Laporan Tagihan dan Pembayaran Kredit");
        c.office = zreport::OfficeShape::D;
        c.star = zreport::StarMeans::WholeBank;
        c.narrowOffices = false;
        // The conditions made from these ranges replace {ranges} in the selection, with the alias
        // kr set in rangeAlias.
        c.ranges = {{zreport::RangeKind::Produk, true}, {zreport::RangeKind::Wilayah}, {zreport::RangeKind::Marketing},
                    {zreport::RangeKind::Kolektor}};
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview;
        d.tgl1MonthStart = true;
        d.multiWindowTicked = true;
        // The default is the text "1" or "0", which is what the statements compare. Without words
        // the box adds nothing to the title.
        auto check = [](const char* name, const char* caption, bool ticked, const char* words = "") {
            ReportInput in;
            in.kind = ReportInput::Kind::Check;
            in.name = QString::fromLatin1(name);
            in.caption = QString::fromLatin1(caption);
            in.defaultValue = ticked ? QStringLiteral("1") : QStringLiteral("0");
            in.words = QString::fromLatin1(words);
            return in;
        };
        // The date depends on the flg_tgl_tagih box through enabledBy. No statement reads the box
        // itself; the selection looks only at whether :tgl_tagihan is empty.
        ReportInput billingDay;
        billingDay.kind = ReportInput::Kind::Date;
        billingDay.name = QStringLiteral("tgl_tagihan");
        billingDay.caption = QStringLiteral("Tgl Tagihan");
        billingDay.enabledBy = QStringLiteral("flg_tgl_tagih");
        billingDay.words = QStringLiteral(", Tgl Tagihan {shown}");
        // The names are also the bind names in steps(). With both "> 0" boxes ticked, as they
        // start, a loan needs a bill or arrears, or a payment, not both; with neither ticked, a
        // balance alone is enough. Arrears count net: 200 paid ahead and 100 billed is -100 and
        // does not pass as a bill. The order of the cb_report choices fixes the numbers used in
        // fragments and templateFor.
        d.inputs = {
            check("flg_tgl_tagih", "Filter Tgl Tagihan", false),
            billingDay,
            check("flg_ada_tagihan", "Filter Tagihan > 0", true),
            check("flg_ada_pembayaran", "Filter Pembayaran > 0", true),
            ChoiceInput("cb_kolektibilitas", "Kolektibilitas", {QStringLiteral("Kolektibilitas Internal"), QStringLiteral("Kolektibilitas BI")}),
            check("flg_filter_tarikan", "Termasuk Kredit yang assetnya telah ditarik", false, ", (Inc Barang Tarikan)"),
            ChoiceInput("cb_rekap", "Rekap berdasarkan",
                        {QStringLiteral("Kolektibilitas, No Rekening"), QStringLiteral("Kolektibilitas, Nama Nasabah"),
                         QStringLiteral("Kolektibilitas, Tanggal Jt. Tempo")}),
            ChoiceInput("cb_report", "Template Report",
                        {QStringLiteral("Group by Kolektor"), QStringLiteral("Group by Marketing"), QStringLiteral("Group by Kolektibilitas"),
                         QStringLiteral("Group by Kode Produk")}),
        };
        // The words of the billing day and of the repossession box join the title here; the two ">
        // 0" boxes leave no trace in it.
        d.title = QStringLiteral("{officeScope}{ranges}{words:tgl_tagihan}{words:flg_filter_tarikan}");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("kr.kode_kantor");
        d.rangeAlias = QStringLiteral("kr.");
        d.steps = steps();
        // The rows by the template chosen: the loans in the grouping's order,
        // or their sums by product (arrears of interest below 0 counting 0).
        d.fragments = [](const ReportRequest& r) {
            // "0" groups by collector, "1" by marketing officer, "2" by class and "3" by product.
            const QString chosen = r.inputs.value(QStringLiteral("cb_report")).trimmed();
            const QString rekap = r.inputs.value(QStringLiteral("cb_rekap")).trimmed();
            // The last sort key, which settles the order within equal class and arrears. Any value
            // other than "1" or "2" falls back to the loan number. The input is only compared; the
            // column names put into the statement are fixed here.
            const QString tie = rekap == u"1" ? QStringLiteral("nama_nasabah") : rekap == u"2" ? QStringLiteral("DAY(tgl_realisasi)")
                                                                                                : QStringLiteral("no_rekening");
            // Ends in a comma and a blank because kolek_bi follows it directly. For "2" it is
            // empty, so the rows start with the class.
            const QString lead = chosen == u"0" ? QStringLiteral("kode_group3, ") : chosen == u"1" ? QStringLiteral("kode_group2, ") : QString();
            QHash<QString, QString> out;
            // The key must be the name inside {rows} in the main step. By product, loans paid
            // ahead do not reduce the arrears of others: interest of -50 and 200 adds up to 200,
            // not 150. This branch returns different columns from SELECT *, so it fits only the
            // product template; cb_rekap has no effect on it.
            out.insert(QStringLiteral("rows"),
                       chosen == u"3"
                           ? QStringLiteral("SELECT kode_produk, nm_produk, SUM(baki_debet) AS baki_debet, "
                                            "SUM(IF(tunggakan_bunga < 0, 0, tunggakan_bunga)) AS tunggakan, SUM(tagihan_bunga) AS tagihan, "
                                            "SUM(pembayaran_bunga) AS pembayaran FROM %1 GROUP BY kode_produk ORDER BY kode_produk")
                                 .arg(kTable)
                           : QStringLiteral("SELECT * FROM %1 ORDER BY %2kolek_bi, jml_ft, jml_ft_hari, %3").arg(kTable, lead, tie));
            return out;
        };
        // The same file as the first entry of the list below, the layout of choice "0".
        d.templateFile = QStringLiteral("RptLapPembayaranKreditDetailKolektor.zrpt");
        // The list follows the order of the cb_report choices. A text that is no number converts
        // to 0, and a position outside the list also gives the first file. The fourth layout goes
        // with the product sums that fragments selects for "3", so the two have to change
        // together.
        d.templateFor = [](const ReportRequest& r, const QHash<QString, QVariant>&, bool) {
            static const QStringList files = {QStringLiteral("RptLapPembayaranKreditDetailKolektor.zrpt"),
                                              QStringLiteral("RptLapPembayaranKreditDetailMarketing.zrpt"),
                                              QStringLiteral("RptLapPembayaranKreditDetail.zrpt"),
                                              QStringLiteral("RptLapPembayaranKreditBunga.zrpt")};
            return files.value(r.inputs.value(QStringLiteral("cb_report")).trimmed().toInt(), files.front());
        };
        d.dataset = QStringLiteral("RvLapPastdueKredit");
        return d;
    }();
    return d;
}

// The base class receives the shared declaration before the body runs. The global pointer then
// names the newest form.
Tfr_LapPembayaranKreditDetail::Tfr_LapPembayaranKreditDetail(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    resize(720, 660);
    fr_LapPembayaranKreditDetail = this;
}

// An older form being closed leaves the pointer alone if a newer one has taken it over.
Tfr_LapPembayaranKreditDetail::~Tfr_LapPembayaranKreditDetail()
{
    if (fr_LapPembayaranKreditDetail == this)
        fr_LapPembayaranKreditDetail = nullptr;
}

// Gives the rows of the last print, or an empty table before one. After a print by product these
// are the sums per product, without the columns of single loans, so a caller cannot count on
// no_rekening being there.
zsheet::DataTable Tfr_LapPembayaranKreditDetail::MyQLapPastdueKredit() const
{
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}
