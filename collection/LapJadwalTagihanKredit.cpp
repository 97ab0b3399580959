/*
 * Builds the collectors' billing list as a chain of SQL statements and declares the screen that
 * runs it. billingSteps() narrows the loans, sums their transactions, derives further figures in
 * helper tables joined by account number, checks the schedule records and only then fills the one
 * work table the print reads. Declaration() wraps these steps with inputs, title and template, and
 * the constructor hands it to the base form. The statements share session temporary tables, so
 * they have to run in this order on one connection.
 */
#include "collection/LapJadwalTagihanKredit.h"

#include "loan/rules/ArrearsSql.h"
#include "reports/loan/CollateralTexts.h"

using namespace zreport;

namespace {

// Base name of all the tables: the helpers in billingSteps() add a suffix to it. The columns below
// are filled by position from the SELECT in billingSteps(), so adding or moving one means the same
// change in both places.
const QString kBillingWork = QStringLiteral("{DbTemp}.tmp_jadwal_tagihan");

// The work table's columns, as the layout and the export read them.
const char* const kBillingColumns =
    "no_rekening char(25) NOT NULL, nasabah_id char(20) NOT NULL, nama_nasabah char(200) DEFAULT NULL, "
    "alamat varchar(250) DEFAULT NULL, kelurahan varchar(50) DEFAULT NULL, kecamatan varchar(50) DEFAULT NULL, "
    "no_telp varchar(200) DEFAULT NULL, kode_produk char(5) DEFAULT NULL, nm_produk varchar(100) DEFAULT NULL, "
    "kode_integrasi char(5) DEFAULT NULL, tgl_tagihan decimal(10,2) DEFAULT NULL, tgl_realisasi date DEFAULT NULL, "
    "jml_angsuran decimal(10,2) DEFAULT NULL, tgl_jatuh_tempo date DEFAULT NULL, type_kredit char(3) DEFAULT NULL, "
    "suku_bunga_per_tahun decimal(7,4) DEFAULT NULL, jml_pinjaman decimal(18,2) DEFAULT NULL, "
    "baki_debet decimal(18,2) DEFAULT NULL, tunggakan_pokok decimal(18,2) DEFAULT NULL, "
    "tunggakan_bunga decimal(18,2) DEFAULT NULL, tagihan_pokok decimal(18,2) DEFAULT NULL, "
    "tagihan_bunga decimal(18,2) DEFAULT NULL, jumlah_tagihan decimal(18,2) DEFAULT NULL, "
    "jumlah_tunggakan decimal(18,2) DEFAULT NULL, jumlah_denda decimal(18,2) DEFAULT NULL, last_payment date DEFAULT NULL, "
    "jaminan longtext DEFAULT NULL, janji_bayar varchar(200) DEFAULT NULL, jml_ft decimal(10,2) DEFAULT NULL, "
    "jml_ft_pokok decimal(10,2) DEFAULT NULL, jml_ft_bunga decimal(10,2) DEFAULT NULL, ang_ke decimal(10,2) DEFAULT NULL, "
    "kolek char(1) DEFAULT NULL, kode_group1 char(5) DEFAULT NULL, kode_group2 char(5) DEFAULT NULL, "
    "kode_group3 char(5) DEFAULT NULL, kode_group4 char(5) DEFAULT NULL, kode_group5 char(100) DEFAULT NULL, "
    "kode_group6 char(5) DEFAULT NULL, nm_group1 varchar(100) DEFAULT NULL, nm_group2 varchar(100) DEFAULT NULL, "
    "nm_group3 varchar(100) DEFAULT NULL, nm_group4 varchar(100) DEFAULT NULL, nm_group5 varchar(100) DEFAULT NULL, "
    "nm_group6 varchar(100) DEFAULT NULL, no_polisi varchar(100) DEFAULT NULL";

QVector<ReportStep> billingSteps()
{
    const QString db = QStringLiteral("{DbName}");
    // src holds the loans that pass the filters, per their sums, fig the payments, tg the bills
    // behind, ptab the schedule records, cj the collateral texts and nx the next instalment. The
    // final SELECT starts from per, which has already dropped loans without an outstanding, and
    // LEFT JOINs the later helpers so that a loan with no row in them still prints.
    const QString src = kBillingWork + QStringLiteral("_src"), per = kBillingWork + QStringLiteral("_per"), fig = kBillingWork + QStringLiteral("_fig"),
                  tg = kBillingWork + QStringLiteral("_tg"), ptab = kBillingWork + QStringLiteral("_ptab"), cj = kBillingWork + QStringLiteral("_cj"),
                  nx = kBillingWork + QStringLiteral("_nx");
    // Used by the first and the last drop. A new helper has to be listed here, or a second run on
    // the same connection fails because its table already exists.
    const QString helpers = QStringList{src, per, fig, tg, ptab, cj, nx}.join(QStringLiteral(", "));
    // An item of a record (a: the day before the start, b: the end) as a
    // number or a day; records that cannot be read stop the print first.
    auto item = [&db](const char* rec, int n) { return QStringLiteral("%1.ptab_item(pt.%2, %3)").arg(db, QLatin1String(rec)).arg(n); };
    auto number = [&item](const char* rec, int n) { return QStringLiteral("CAST(%1 AS DECIMAL(30,10))").arg(item(rec, n)); };
    // Ten characters are enough for the day: '2024-03-15 00:00:00' and '2024-03-15' give the same
    // one. Text that is no date gives NULL, which the check relies on.
    auto day = [&item](const char* rec, int n) { return QStringLiteral("CAST(LEFT(%1, 10) AS DATE)").arg(item(rec, n)); };
    // pt.b is NULL here when the LEFT JOIN finds no schedule row, that is for a loan not of type
    // 300, and its own figure is used. A type-300 loan with a NULL b does not get this far, since
    // the check stops the run before the insert.
    auto ptabOr = [](const QString& fromPtab, const QString& own) { return QStringLiteral("IF(pt.b IS NULL, %1, %2)").arg(own, fromPtab); };
    // Only what is read is checked: of the record before the start its
    // billed and paid sums (a loan disbursed within the period has no
    // dates in it yet), of the record at the end every item used.
    QStringList unreadable;
    // True for a value that is missing, empty or no plain number: '1500000' and '-25.50' pass,
    // '1,500' and '.5' do not. Without IFNULL a missing item would give NULL instead of true and
    // slip through the check's WHERE.
    const auto notNumber = [&item](const char* rec, int n) {
        return QStringLiteral("IFNULL(%1, '') NOT REGEXP '^-?[0-9]+([.][0-9]+)?$'").arg(item(rec, n));
    };
    for (int n : {7, 8, 9, 10})
        unreadable << notNumber("a", n);
    // These numbers and the two dates below have to match the b items the final SELECT reads. An
    // item read there but not listed here would reach CAST unchecked and could turn into a wrong
    // amount or an SQL error that names no loan.
    for (int n : {3, 6, 7, 9, 12, 14})
        unreadable << notNumber("b", n);
    unreadable << QStringLiteral("%1 IS NULL").arg(day("b", 2)) << QStringLiteral("%1 IS NULL").arg(day("b", 4));
    QString groupJoins;
    // For n = 3 this adds a join of kre_kode_group3 as g3 on kode_group3. An inner join would drop
    // a loan that lacks any one of the six codes; this way only its description stays NULL.
    for (int n = 1; n <= 6; ++n)
        groupJoins += QStringLiteral(" LEFT JOIN %2.kre_kode_group%1 g%1 ON g%1.kode_group%1 = s.kode_group%1").arg(n).arg(db);
    // Arrears at the start are the billed sum less the paid sum up to the day before: 5,000,000
    // billed and 4,000,000 paid leave 1,000,000.
    const QString tunggakanPokok = ptabOr(QStringLiteral("%1 - %2").arg(number("a", 7), number("a", 8)), QStringLiteral("p.tunggakan_pokok"));
    // Either part may be negative after an overpayment. For loans without a schedule record the
    // final SELECT floors only their total: principal 300,000 and interest -500,000 print as they
    // are, with jumlah_tunggakan 0.
    const QString tunggakanBunga = ptabOr(QStringLiteral("%1 - %2").arg(number("a", 9), number("a", 10)), QStringLiteral("p.tunggakan_bunga"));
    // The period's bills are the growth of the billed sum between the two records: 6,000,000 at
    // the end less 5,000,000 before the start gives 1,000,000. Payments play no part, so a bill
    // already paid within the period still counts.
    const QString tagihanPokok = ptabOr(QStringLiteral("%1 - %2").arg(number("b", 7), number("a", 7)), QStringLiteral("p.tagihan_pokok"));
    const QString tagihanBunga = ptabOr(QStringLiteral("%1 - %2").arg(number("b", 9), number("a", 9)), QStringLiteral("p.tagihan_bunga"));
    // The texts shown (address, district, village, descriptions) are cut at
    // their columns' widths: a customer's longer text is printed shortened
    // instead of stopping the whole list.
    const QString lines =
        QStringLiteral(
            "SELECT s.no_rekening, s.nasabah_id, IFNULL(ns.nama_nasabah, ''), "
            "LEFT(CONCAT(IFNULL(ns.alamat, ''), IF(IFNULL(ns.kecamatan, '') <> '', ' KEC.', ''), IFNULL(ns.kecamatan, ''), "
            "IF(IFNULL(ns.desa, '') <> '', ' DESA.', ''), IFNULL(ns.desa, ''), ' ', IF(IFNULL(ns.kodepos, '') <> '', ',', ''), "
            "IFNULL(ns.kodepos, ''), ' ', IFNULL(dt.deskripsi_kode_dati, '')), 250), "
            "LEFT(IFNULL(ns.desa, ''), 50), LEFT(IFNULL(ns.kecamatan, ''), 50), "
            "CONCAT(IFNULL(ns.telpon, ''), IF(IFNULL(ns.hp, '') <> '', CONCAT(', ', ns.hp), '')), "
            "s.kode_produk, LEFT(IFNULL(pr.deskripsi_produk, ''), 100), s.kode_integrasi, s.tgl_tagihan, "
            "%1, %2, %3, s.type_kredit, %4, %5, p.baki_debet, %6, %7, %8, %9, (%8) + (%9), "
            "%10, p.jumlah_denda, p.last_payment, IFNULL(cj.deskripsi, ''), "
            "IFNULL((SELECT j.keterangan FROM %11.janji_bayar j WHERE j.no_rekening = s.no_rekening ORDER BY j.tgl DESC LIMIT 1), ''), "
            "IFNULL(tg.ft, 0), IFNULL(tg.ft_pokok, 0), IFNULL(tg.ft_bunga, 0), "
            "IFNULL(nx.ang_ke, 1), "
            "IF(:cb_kolektibilitas = '0', %12, %13), "
            "s.kode_group1, s.kode_group2, s.kode_group3, s.kode_group4, s.kode_group5, s.kode_group6, "
            "LEFT(g1.deskripsi_group1, 100), LEFT(g2.deskripsi_group2, 100), LEFT(g3.deskripsi_group3, 100), "
            "LEFT(g4.deskripsi_group4, 100), LEFT(g5.deskripsi_group5, 100), LEFT(g6.deskripsi_group6, 100), "
            "(SELECT a.kend_no_polisi FROM %11.kre_agunan a WHERE a.kend_no_polisi IS NOT NULL AND a.agunan_id = s.agunan_id1 LIMIT 1) "
            "FROM %14 p JOIN %15 s ON s.no_rekening = p.no_rekening LEFT JOIN %16 pt ON pt.no_rekening = p.no_rekening "
            "LEFT JOIN %17 f ON f.no_rekening = p.no_rekening LEFT JOIN %18 tg ON tg.no_rekening = p.no_rekening "
            "LEFT JOIN %19 cj ON cj.no_rekening = p.no_rekening LEFT JOIN %20 nx ON nx.no_rekening = p.no_rekening "
            "LEFT JOIN %11.nasabah ns ON ns.nasabah_id = s.nasabah_id LEFT JOIN %11.css_kode_dati dt ON dt.kode_dati = ns.kota_kab "
            "LEFT JOIN %11.kre_produk pr ON pr.kode_produk = s.kode_produk")
            .arg(ptabOr(day("b", 2), QStringLiteral("s.tgl_realisasi")), ptabOr(number("b", 3), QStringLiteral("s.jml_angsuran")),
                 ptabOr(day("b", 4), QStringLiteral("s.tgl_jatuh_tempo")),
                 ptabOr(number("b", 6), QStringLiteral("s.suku_bunga_per_tahun")), ptabOr(number("b", 14), QStringLiteral("s.jml_pinjaman")),
                 tunggakanPokok, tunggakanBunga, tagihanPokok, tagihanBunga)
            .arg(ptabOr(number("b", 12), QStringLiteral("GREATEST(p.tunggakan_pokok + p.tunggakan_bunga, 0)")), db,
                 ::loan::rules::qualityByInstalmentsSql(QStringLiteral("IFNULL(tg.ft, 0)")),
                 ::loan::rules::qualityClassSql(QStringLiteral("tg.tgl_tunggakan"), QStringLiteral(":tgl2")), per, src, ptab, fig, tg)
            .arg(cj, nx)
        + groupJoins;
    // Builds one conditional sum, so a single grouped pass over a loan's rows gives every figure
    // of the per step. With code 200, pokok and before it becomes SUM(IF(kt.my_kode_trans = '200'
    // AND kt.tgl_trans < :tgl1, kt.pokok, 0)); the 0 keeps rows of other codes out of the sum
    // without making it NULL.
    auto sum = [](const char* code, const char* part, const QString& when) {
        return QStringLiteral("SUM(IF(kt.my_kode_trans = '%1'%3, kt.%2, 0))").arg(QLatin1String(code), QLatin1String(part), when);
    };
    // A row dated on the start day belongs to the period, not to the arrears. The end is not
    // tested here because the per step's WHERE already stops at :tgl2.
    const QString before = QStringLiteral(" AND kt.tgl_trans < :tgl1"), within = QStringLiteral(" AND kt.tgl_trans >= :tgl1");
    // The opening drop clears what an earlier run left on the connection: the work table, which is
    // never dropped at the end, and the helpers of a run stopped by the check. per reads src, fig
    // reads per, tg reads fig, and nx reads per and fig. For nx, three bills of 100 have running
    // sums 100, 200 and 300: with 150 paid the first sum above it is instalment 2; with 300 paid
    // there is none, so the answer is 3 + 1 = 4.
    QVector<ReportStep> s = {
        {QString(), QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1, %2").arg(kBillingWork, helpers)},
        {QString(), QStringLiteral("CREATE TEMPORARY TABLE %1 (%2) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
                        .arg(kBillingWork, QLatin1String(kBillingColumns))},
        // The loans of the filters disbursed by the end and not paid off
        // before the start (1899-12-30: not paid off).
        {QString(), QStringLiteral("CREATE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT kr.no_rekening, "
                                   "kr.nasabah_id, kr.kode_produk, kr.kode_integrasi, kr.tgl_tagihan, kr.tgl_realisasi, kr.jml_angsuran, "
                                   "kr.tgl_jatuh_tempo, kr.type_kredit, kr.suku_bunga AS suku_bunga_per_tahun, kr.jml_pinjaman, kr.kode_group1, "
                                   "kr.kode_group2, kr.kode_group3, kr.kode_group4, kr.kode_group5, kr.kode_group6, kr.agunan_id1, "
                                   "kr.agunan_id2, kr.agunan_id3, kr.agunan_id4, kr.agunan_id5 FROM %2.kredit kr "
                                   "WHERE kr.verifikasi = 1 AND kr.tgl_realisasi <= :tgl2 "
                                   "AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas >= :tgl1)"
                                   "{office}{ranges} AND (:tgl_tagih = '0' OR kr.tgl_tagihan = :tgl_tagih_hari)")
                        .arg(src, db)},
        // Each loan's sums up to the end over its rows that stand:
        // outstanding, arrears at the start, bills within the period, the
        // last payment that stands (a cancelled payment's mirror is a
        // code-300 row too, and no payment); only the loans with an
        // outstanding (and, with "Filter Tagihan > 0", arrears or a bill).
        {QString(), QStringLiteral("CREATE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT s.no_rekening, "
                                   "%3 - %4 AS baki_debet, %5 - %6 AS tunggakan_pokok, %7 - %8 AS tunggakan_bunga, "
                                   "%9 AS tagihan_pokok, %10 AS tagihan_bunga, "
                                   "MAX(IF(kt.my_kode_trans = '300', kt.tgl_trans, NULL)) AS last_payment, "
                                   // get_total_denda's answer: penalties booked (6xx, and
                                   // the bills' own) less those paid and waived, never below 0.
                                   "GREATEST(SUM(CASE WHEN kt.my_kode_trans LIKE '6%' THEN kt.pokok WHEN kt.my_kode_trans LIKE '2%' "
                                   "AND kt.angsuran_ke > 0 THEN kt.denda ELSE 0 END) "
                                   "- SUM(IF(kt.my_kode_trans LIKE '3%', kt.denda + kt.disc_denda, 0)), 0) AS jumlah_denda "
                                   "FROM %2 s JOIN {DbName}.kretrans_berlaku kt ON kt.no_rekening = s.no_rekening WHERE kt.tgl_trans <= :tgl2 "
                                   "GROUP BY s.no_rekening HAVING baki_debet > 0 AND (:flg_ada_tagihan = '0' OR tunggakan_pokok > 0 "
                                   "OR tunggakan_bunga > 0 OR tagihan_pokok > 0 OR tagihan_bunga > 0)")
                        .arg(per, src, sum("100", "pokok", QString()), sum("300", "pokok", QString()), sum("200", "pokok", before),
                             sum("300", "pokok", before), sum("200", "bunga", before), sum("300", "bunga", before))
                        .arg(sum("200", "pokok", within), sum("200", "bunga", within))},
        // The bills the payments leave unpaid at the end (how many, since when).
        {QString(), ::loan::rules::paymentsAndLastBillSql(fig, per, db, QStringLiteral(":tgl2"))},
        {QString(), ::loan::rules::billsBehindSql(tg, fig, db, QStringLiteral(":tgl2"))},
        // get_next_angsuran's answer: the first instalment whose running sum
        // of bills (all of them, in instalment order) the payments up to the
        // end do not cover; one past the last when all are covered, 1
        // without a bill.
        {QString(), QStringLiteral("CREATE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT x.no_rekening, "
                                   "COALESCE(MIN(IF(x.kumulatif > IFNULL(f.dibayar, 0), x.angsuran_ke, NULL)), MAX(x.angsuran_ke) + 1) "
                                   "AS ang_ke FROM (SELECT k.no_rekening, k.angsuran_ke, SUM(k.pokok + k.bunga) OVER "
                                   "(PARTITION BY k.no_rekening ORDER BY k.angsuran_ke) AS kumulatif FROM %2 p STRAIGHT_JOIN "
                                   "%4.kretrans k FORCE INDEX (ix_rek_angsuran) ON k.no_rekening = p.no_rekening "
                                   "WHERE k.my_kode_trans LIKE '2%' AND k.angsuran_ke > 0) x LEFT JOIN %3 f ON f.no_rekening = x.no_rekening "
                                   "GROUP BY x.no_rekening")
                        .arg(nx, per, fig, db)},
        // The two schedule records of every type-300 loan listed.
        {QString(), QStringLiteral("CREATE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT p.no_rekening, "
                                   "NULLIF(TRIM(%4.get_ptab(p.no_rekening, DATE_SUB(:tgl1, INTERVAL 1 DAY))), '') AS a, "
                                   "NULLIF(TRIM(%4.get_ptab(p.no_rekening, :tgl2)), '') AS b "
                                   "FROM %2 p JOIN %3 s ON s.no_rekening = p.no_rekening WHERE TRIM(s.type_kredit) = '300'")
                        .arg(ptab, per, src, db)},
        {QString(), QStringLiteral("CREATE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS %2")
                        .arg(cj, zreport::loan::collateralTextsSql(db, QStringLiteral(" AND k2.no_rekening IN (SELECT no_rekening FROM %1)").arg(per),
                                                                   src))},
    };
    // A type-300 loan whose record is missing or cannot be read stops the
    // print naming it: its dates and bills would be made up otherwise.
    ReportStep check{QStringLiteral("ptab"),
                     QStringLiteral("SELECT CONCAT('Maaf, data PTAB No. Rekening ', pt.no_rekening, ' tidak dapat dibaca...!') "
                                    "FROM %1 pt WHERE pt.a IS NULL OR pt.b IS NULL OR %2 ORDER BY pt.no_rekening LIMIT 1")
                         .arg(ptab, unreadable.join(QStringLiteral(" OR ")))};
    // A row from this query is a reason to stop, not data; when all records can be read it returns
    // none. With several bad records only the first in account order is named, so the next one
    // appears on the following run.
    check.failure = true;
    // Stands after the ptab step, whose rows it reads, and before the insert, so that no
    // unreadable value is cast into the work table.
    s.push_back(check);
    // There is no column list, so the order of the SELECT alone decides which column a value lands
    // in. The calls that filled its markers took them in number order, %1 to %9, %10 to %18, then
    // %19 and %20; an argument added in the middle shifts all later ones.
    s.push_back({QString(), QStringLiteral("INSERT INTO %1 ").arg(kBillingWork) + lines});
    s.push_back({QString(), QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1").arg(helpers)});
    // kode_group3 comes first so that a collector's loans lie together. tgl_tagihan is a decimal
    // column, so day 2 sorts before day 10, and no_rekening settles the order within a day.
    s.push_back({QStringLiteral("main"), QStringLiteral("SELECT * FROM %1 ORDER BY kode_group3, tgl_tagihan, no_rekening").arg(kBillingWork)});
    return s;
}

}  // namespace

// Built once, on the first call, and shared by every form of this class, so it may hold nothing
// that depends on a user's choices; those enter through placeholders and named parameters when the
// report runs.
const ReportDeclaration& Tfr_LapJadwalTagihanKredit::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapJadwalTagihanKredit");
        c.caption = QStringLiteral("Laporan Jadwal Tagihan Kredit");
        c.office = OfficeShape::B;
        zcollection::SetCollectionOfficeScope(c);
        zcollection::SetCollectionRanges(c, true, false);
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview;
        d.tgl1MonthStart = true;
        // The SQL tests this choice by position: '0', the internal class, grades by the number of
        // bills behind, the other by the date the arrears began. Reordering the entries would swap
        // the two gradings without an error.
        const ReportInput kolek = ChoiceInput("cb_kolektibilitas", "Kolektibilitas",
                                              {QStringLiteral("Kolektibilitas Internal"), QStringLiteral("Kolektibilitas BI")});
        ReportInput tagihan;
        tagihan.kind = ReportInput::Kind::Check;
        tagihan.name = QStringLiteral("flg_ada_tagihan");
        tagihan.caption = QStringLiteral("Filter Tagihan > 0");
        // On by default, so a loan with an outstanding but neither arrears nor a bill in the
        // period is left out. Clearing the box makes the parameter '0', and the HAVING condition
        // then lets such loans through.
        tagihan.defaultValue = QStringLiteral("1");
        d.inputs = {kolek, tagihan};
        d.title = QStringLiteral("{officeScope}{ranges}{given:tgl_tagih_words}");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        // kr is the alias of the kredit table in the src step, where {office} and {ranges} are put
        // in, so alias and settings change together.
        d.officeColumn = QStringLiteral("kr.kode_kantor");
        d.rangeAlias = QStringLiteral("kr.");
        d.steps = billingSteps();
        d.templateFile = QStringLiteral("RptLapJadwalTagihanKredit.zrpt");
        d.dataset = QStringLiteral("RvLapJadwalTagihanKredit");
        return d;
    }();
    return d;
}

Tfr_LapJadwalTagihanKredit::Tfr_LapJadwalTagihanKredit(QWidget* parent) : Tfr_CollectionReport(Declaration(), parent)
{
    // The lookups go by the names given in Declaration(); a name that differs gives a null
    // pointer, not an error.
    cb_kolektibilitas = findChild<QComboBox*>(QStringLiteral("cb_kolektibilitas"));
    flg_ada_tagihan = findChild<QCheckBox*>(QStringLiteral("flg_ada_tagihan"));
    fr_LapJadwalTagihanKredit = this;
}

Tfr_LapJadwalTagihanKredit::~Tfr_LapJadwalTagihanKredit()
{
    // When another form of this class was opened later, the global points to that one, and
    // destroying the older form must leave it alone.
    if (fr_LapJadwalTagihanKredit == this)
        fr_LapJadwalTagihanKredit = nullptr;
}
