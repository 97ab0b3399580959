/*
 * Builds two declared loan reports, Detail and Alamat, from one set of functions that take a Twin
 * and branch where the two differ. twinDeclaration fills in the inputs, the title marks and the
 * template choice and takes its SQL from twinSteps; each form hands the finished declaration to
 * Tfr_DeclaredReport. The steps pass data through temporary tables on one connection: _src feeds
 * _fig, _fig feeds _tg and _per, and a single INSERT joins them into the report table that the
 * main step reads. That INSERT names no columns, so tableColumns and the values list must keep the
 * same order for each twin.
 */
#include "reports/loan/LapPastdueKreditDetailAlamat.h"

#include "loan/rules/ArrearsSql.h"
#include "reports/loan/CollateralTexts.h"
#include "reports/loan/PastdueReportRules.h"

using namespace zreport::pastdue;

namespace {

// The functions below turn this into a detail flag, so Alamat is handled as "not Detail"; a third
// value would fall into the Alamat branches.
enum class Twin { Detail, Alamat };

// The report table of each twin, in the layout's column order.
QString tableColumns(Twin twin)
{
    // The order is a contract with the values list in twinSteps: 42 columns for Detail, 38 for
    // Alamat. A column added, dropped or moved here needs the same change there, or figures land
    // under the wrong names or the INSERT is refused for its count.
    const bool detail = twin == Twin::Detail;
    // The text widths are the ones twinSteps passes to cut(), the address width of 186 or 250
    // included, so change both together.
    QString c = QStringLiteral(
        "no_rekening char(25) NOT NULL, nasabah_id char(20) NOT NULL, kode_group1 char(5) default NULL, "
        "kode_group2 char(5) default NULL, kode_group3 char(5) default NULL, kode_asuransi char(3) default NULL, "
        "kode_integrasi char(5) default NULL, alamat varchar(%1) default NULL, nama_nasabah char(100) default NULL, "
        "tgl_realisasi date default NULL, jml_angsuran int(11) default NULL, tgl_jatuh_tempo date default NULL, ")
                    .arg(detail ? 186 : 250);
    // Filled from item 13 of the record (0 without one) and from the latest repossession date.
    if (!detail)
        c += QStringLiteral("perpanjangan int(5) default NULL, tgl_tertarik date default NULL, ");
    c += QStringLiteral(
        "type_kredit char(3) default NULL, suku_bunga_per_tahun decimal(7,4) default NULL, jml_pinjaman decimal(18,2) default NULL, "
        "agunan_id1 char(20) default NULL, agunan_id2 char(20) default NULL, agunan_id3 char(20) default NULL, "
        "agunan_id4 char(20) default NULL, agunan_id5 char(20) default NULL, baki_debet decimal(18,2) default NULL, ");
    // The six figures of the period, in the order of the six pair() calls in twinSteps.
    if (detail)
        c += QStringLiteral(
            "tunggakan_pokok decimal(18,2) default NULL, tunggakan_bunga decimal(18,2) default NULL, "
            "tagihan_pokok decimal(18,2) default NULL, tagihan_bunga decimal(18,2) default NULL, "
            "pembayaran_pokok decimal(18,2) default NULL, pembayaran_bunga decimal(18,2) default NULL, ");
    c += QStringLiteral(
        "jumlah_pokok decimal(18,2) default NULL, jumlah_bunga decimal(18,2) default NULL, jumlah_tunggakan decimal(18,2) default NULL, "
        "last_payment date default NULL, jaminan text, nilai_taksasi_agunan decimal(18,2) default NULL, tgl_lunas date default NULL, "
        "janji_bayar varchar(200) default NULL, ");
    // Both branches begin with the bills behind, tg.ft, called jml_ft in Detail and ang_ke in
    // Alamat. Detail goes on with the days overdue and with jml_hari, which twinSteps fills with
    // NULL.
    c += detail ? QStringLiteral("jml_ft decimal(10,2) default NULL, jml_ft_hari decimal(10,2) default NULL, jml_hari decimal(10,2) default NULL, ")
                : QStringLiteral("ang_ke decimal(10,2) default NULL, ");
    c += QStringLiteral("kolek_bi varchar(30) default NULL, nm_group1 varchar(100) default NULL, nm_group2 varchar(100) default NULL, "
                        "nm_group3 varchar(100) default NULL");
    if (!detail)
        c += QStringLiteral(", ikatan_agunan varchar(1) default NULL, deskripsi_ikatan_hukum varchar(20) default NULL");
    return c;
}

// The steps: the loans of the filters, their sums up to the end date (and,
// in Detail, over the period), the bills behind, the PTAB records of type
// 300 loans, the collateral texts, then one INSERT of every row and the
// rows the print shows. A PTAB record that cannot be read stops the print
// naming the loan, instead of leaving the loan out; a type 300 loan whose
// record is blank keeps its own columns.
QVector<ReportStep> twinSteps(Twin twin)
{
    const bool detail = twin == Twin::Detail;
    const QString db = QStringLiteral("{DbName}");
    const QString d = QStringLiteral(":tgl2");
    // Each twin has its own base name, so printing one leaves the other's tables on the connection
    // alone. The working tables are this name with a suffix.
    const QString t = QStringLiteral("{DbTemp}.tmp_pastdue_%1").arg(detail ? QStringLiteral("detail") : QStringLiteral("alamat"));
    // Item n of the record at the end date (c) or a month before it (p).
    auto item = [&db](const char* rec, int n) { return QStringLiteral("%1.ptab_item(p.%2, %3)").arg(db, QLatin1String(rec)).arg(n); };
    // Items are text, so they are cast before any arithmetic. A missing amount a month before
    // counts 0: with item 7 at 5000 now and no earlier record, the principal billed is 5000 - 0. A
    // missing amount in the end record stays NULL.
    auto amount = [&item](const char* rec, int n) {
        const QString cast = QStringLiteral("CAST(%1 AS DECIMAL(20,2))").arg(item(rec, n));
        return QLatin1String(rec) == u"c" ? cast : QStringLiteral("IFNULL(%1, 0)").arg(cast);
    };
    // Keeps the first ten characters, so a time after the date does not reach the cast.
    auto itemDate = [&item](int n) { return QStringLiteral("CAST(LEFT(%1, 10) AS DATE)").arg(item("c", n)); };
    // p.c is NULL in two cases: the loan is not type 300, so the LEFT JOIN finds no row, or its
    // record was blank and became NULL when _ptab was built. Both take the loan's own column. The
    // arguments go in swapped, own first, because IF tests for the missing record.
    auto ptabOr = [](const QString& ptab, const QString& own) { return QStringLiteral("IF(p.c IS NULL, %1, %2)").arg(own, ptab); };
    // A NULL becomes an empty text and a long value is shortened to its column, as a strict SQL
    // mode would refuse it otherwise. cut("kode_group1", 5) gives LEFT(TRIM(IFNULL(s.kode_group1,
    // '')), 5).
    auto cut = [](const char* c, int width) {
        return QStringLiteral("LEFT(TRIM(IFNULL(s.%1, '')), %2)").arg(QString::fromLatin1(c)).arg(width);
    };
    // An unknown or blank group code finds no row in its LEFT JOIN and shows an empty name.
    auto groupName = [](int n) { return QStringLiteral("IFNULL(LEFT(g%1.deskripsi_group%1, 100), '')").arg(n); };
    QString joins;
    // LEFT JOIN keeps loans whose code is not in the lookup. Each lookup must hold a code once:
    // the report table has no key, so a second match would print the loan twice. The blank at the
    // end of each join is needed, because the INSERT puts its next word straight after the text.
    for (int n = 1; n <= 3; ++n)
        joins += QStringLiteral("LEFT JOIN %2.kre_kode_group%1 g%1 ON g%1.kode_group%1 = TRIM(IFNULL(s.kode_group%1, '')) ").arg(n).arg(db);
    if (!detail)
        joins += QStringLiteral("LEFT JOIN %1.kre_kode_ikatan_hukum_agunan h ON h.kode_ikatan_hukum = TRIM(IFNULL(s.ikatan_agunan, '')) ")
                     .arg(db);
    // The elapsed instalments (instalments less those still to bill) and the
    // FID choice: "1" FID, "2" not FID, "0" every loan.
    const QString elapsed = QStringLiteral("(IFNULL(s.jml_angsuran, 0) - GREATEST(IFNULL(s.jml_angsuran, 0) - f.tagihan, 0))");
    // Elapsed is capped at the number of instalments: 36 instalments with f.tagihan 10 give 36 -
    // 26 = 10, and with f.tagihan 40 give 36 - 0 = 36. A loan with 5 elapsed is FID whatever its
    // date; one with 10 is FID only while the end date is before s.tgl_fid. The text starts with
    // AND because it is added to the WHERE of the INSERT.
    const QString fid = QStringLiteral(" AND (:cb_fid NOT IN ('1', '2') "
                                       "OR (:cb_fid = '1' AND (%1 <= 6 OR %2 < s.tgl_fid)) "
                                       "OR (:cb_fid = '2' AND %1 >= 7 AND %2 >= s.tgl_fid))")
                            .arg(elapsed, d);
    // The repossession: the latest row of the loan.
    const QString repossessedOn =
        QStringLiteral("(SELECT tr.tgl_tertarik FROM %1.tarikan tr WHERE tr.no_kontrak = s.no_rekening ORDER BY tr.tgl_tertarik DESC LIMIT 1)")
            .arg(db);
    // The letters after the percent signs are MySQL's date format; arg() replaces only a percent
    // sign followed by a number, so they pass through. A loan without a repossession gives NULL
    // here.
    const QString repossessed = QStringLiteral("DATE_FORMAT(%1, '%d-%m-%Y')").arg(repossessedOn);
    // The accounting version replaces the latest promise with a remark. An extension number of 2
    // gives "Perpanjangan ke 2", and a repossession date follows if there is one. CONCAT with a
    // NULL date is NULL, so the IFNULL around it drops the words along with the date. The
    // extension is known only from the record, so other loans can show just the repossession.
    const QString promise = QStringLiteral(
        "IF(:flg_accounting = '1', %1, IFNULL((SELECT j.keterangan FROM %2.janji_bayar j WHERE j.no_rekening = s.no_rekening "
        "ORDER BY j.tgl DESC LIMIT 1), ''))")
        .arg(ptabOr(QStringLiteral("CONCAT(IF(%1 <> '0', CONCAT('Perpanjangan ke ', %1), ''), IFNULL(CONCAT(', Tgl Tarik :', %2), ''))")
                        .arg(item("c", 13), repossessed),
                    QStringLiteral("IFNULL(CONCAT('Tgl Tarik :', %1), '')").arg(repossessed)),
             db);
    // A loan with no row in _tg has no unpaid bill date and counts 0 days; one whose date lies 45
    // days before :tgl2 counts 45.
    const QString overdueDays = QStringLiteral("IF(tg.tgl_tunggakan IS NULL, 0, DATEDIFF(%1, tg.tgl_tunggakan))").arg(d);
    // Choice "1" derives the class from the days overdue, any other value from the number of bills
    // behind. The main step later compares the result with '1' to leave out current loans.
    const QString kolek = QStringLiteral("IF(:cb_kolektibilitas = '1', %1.kolek_dari_hari(%2), %1.kolek_dari_frekuensi(IFNULL(tg.ft, 0)))")
                              .arg(db, overdueDays);
    // Arrears of principal and interest at the end: Detail as computed
    // (negative when paid ahead), Alamat never below 0.
    auto arrears = [detail](const QString& x) { return detail ? x : QStringLiteral("GREATEST(%1, 0)").arg(x); };
    // One expression for each column of tableColumns, matched by position only. Aliases: s is
    // _src, f is _fig, tg is _tg, p is _ptab, pr is _per, cj is _cj.
    QStringList values = {
        cut("no_rekening", 25), cut("nasabah_id", 20), cut("kode_group1", 5), cut("kode_group2", 5), cut("kode_group3", 5),
        cut("kode_asuransi", 3), cut("kode_integrasi", 5), cut("alamat", detail ? 186 : 250), cut("nama_nasabah", 100),
        ptabOr(itemDate(2), QStringLiteral("s.tgl_realisasi")), ptabOr(item("c", 3), QStringLiteral("IFNULL(s.jml_angsuran, 0)")),
        ptabOr(itemDate(4), QStringLiteral("s.tgl_jatuh_tempo")),
    };
    // These two sit between the due date and the loan type, as in tableColumns. The date is the
    // raw one, not the text built for the remark, so a loan never repossessed has NULL here.
    if (!detail)
        values << ptabOr(item("c", 13), QStringLiteral("0")) << repossessedOn;
    values << cut("type_kredit", 3) << ptabOr(item("c", 6), QStringLiteral("IFNULL(s.suku_bunga_per_tahun, 0)"))
           << ptabOr(amount("c", 14), QStringLiteral("IFNULL(s.jml_pinjaman, 0)")) << cut("agunan_id1", 20) << cut("agunan_id2", 20)
           << cut("agunan_id3", 20) << cut("agunan_id4", 20) << cut("agunan_id5", 20) << QStringLiteral("f.baki_debet");
    if (detail) {
        // Adds one column to values, so the order of the calls is the order of the columns. A loan
        // with neither a record nor a row in _per gets 0.
        auto pair = [&](const QString& ptab, const char* own) { values << ptabOr(ptab, QStringLiteral("IFNULL(pr.%1, 0)").arg(QLatin1String(own))); };
        // Items 7 and 8 run as totals of principal billed and paid, 9 and 10 the same for
        // interest. With 7 and 8 at 5000 and 4000 a month before and 6000 and 4500 at the end, the
        // row shows 1000 in arrears, 1000 billed and 500 paid, and the closing arrears below are
        // 6000 - 4500 = 1500, which is 1000 + 1000 - 500.
        pair(QStringLiteral("%1 - %2").arg(amount("p", 7), amount("p", 8)), "tunggakan_pokok");
        pair(QStringLiteral("%1 - %2").arg(amount("p", 9), amount("p", 10)), "tunggakan_bunga");
        pair(QStringLiteral("%1 - %2").arg(amount("c", 7), amount("p", 7)), "tagihan_pokok");
        pair(QStringLiteral("%1 - %2").arg(amount("c", 9), amount("p", 9)), "tagihan_bunga");
        pair(QStringLiteral("%1 - %2").arg(amount("c", 8), amount("p", 8)), "pembayaran_pokok");
        pair(QStringLiteral("%1 - %2").arg(amount("c", 10), amount("p", 10)), "pembayaran_bunga");
    }
    // A loan 200 ahead on principal shows -200 in Detail and 0 in Alamat. The total from the
    // loan's own figures stops at 0 in both, while the record's item 12 is taken as it stands. A
    // loan not paid off gets the date 1899-12-30 instead of NULL.
    values << arrears(ptabOr(QStringLiteral("%1 - %2").arg(amount("c", 7), amount("c", 8)), QStringLiteral("f.jumlah_pokok")))
           << arrears(ptabOr(QStringLiteral("%1 - %2").arg(amount("c", 9), amount("c", 10)), QStringLiteral("f.jumlah_bunga")))
           << ptabOr(amount("c", 12), QStringLiteral("GREATEST(f.jumlah_tunggakan, 0)")) << QStringLiteral("f.last_payment")
           << QStringLiteral("IFNULL(cj.deskripsi, '')") << QStringLiteral("IFNULL(s.nilai_taksasi_agunan, 0)")
           << QStringLiteral("IFNULL(s.tgl_lunas, '1899-12-30')") << QStringLiteral("LEFT(%1, 200)").arg(promise)
           << QStringLiteral("IFNULL(tg.ft, 0)");
    // The NULL holds the place of jml_hari; without it every later value would move one column to
    // the left.
    if (detail)
        values << overdueDays << QStringLiteral("NULL");
    values << kolek << groupName(1) << groupName(2) << groupName(3);
    if (!detail)
        values << cut("ikatan_agunan", 1) << QStringLiteral("IFNULL(LEFT(h.deskripsi_ikatan_hukum, 20), '')");

    // Built here but run later: it has to come after _ptab is filled and before the INSERT, whose
    // casts read the same records.
    ReportStep ptab;
    ptab.name = QStringLiteral("ptab");
    ptab.failure = true;
    // The numbers are the items twinSteps reads from the record, apart from the dates 2 and 4; a
    // newly used figure belongs in this list too. Alamat names no second record, since its p
    // column is only a typed NULL.
    ptab.sql = zreport::pastdue::unreadablePtabSql(t + QStringLiteral("_ptab"), db, QStringLiteral("c"), {3, 6, 7, 8, 9, 10, 12, 13, 14},
                                                   detail ? QStringLiteral("p") : QString());

    // The office and range marks are filled in when the report runs and refer to the alias kr, as
    // officeColumn and rangeAlias in twinDeclaration say. NOT IN relies on tarikan holding no NULL
    // no_kontrak, because a single NULL would make the test fail for the remaining loans.
    const QString where2 = QStringLiteral("{office}{ranges} AND (:flg_filter_tarikan = '1' OR kr.no_rekening NOT IN "
                                          "(SELECT no_kontrak FROM {DbName}.tarikan))");
    // Only Alamat passes an address expression, driven by its extra input cb_alamat.
    const QString selection = selectionSql(db, d, where2, detail ? QString() : chosenAddressSql(QStringLiteral(":cb_alamat")));
    // Wraps a statement run for its effect; the steps whose rows matter, ptab and main, carry a
    // name instead.
    auto effect = [](const QString& sql) { return ReportStep{QString(), sql}; };
    // Sums of the period: before its start, and within it (Detail).
    const QString period = QStringLiteral(
        "CREATE TEMPORARY TABLE %1_per (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT f.no_rekening, "
        "SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans < :tgl1, kt.pokok, 0)) "
        "- SUM(IF(kt.my_kode_trans = '300' AND kt.tgl_trans < :tgl1, kt.pokok, 0)) AS tunggakan_pokok, "
        "SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans < :tgl1, kt.bunga, 0)) "
        "- SUM(IF(kt.my_kode_trans = '300' AND kt.tgl_trans < :tgl1, kt.bunga, 0)) AS tunggakan_bunga, "
        "SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans >= :tgl1, kt.pokok, 0)) AS tagihan_pokok, "
        "SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans >= :tgl1, kt.bunga, 0)) AS tagihan_bunga, "
        "SUM(IF(kt.my_kode_trans = '300' AND kt.tgl_trans >= :tgl1, kt.pokok, 0)) AS pembayaran_pokok, "
        "SUM(IF(kt.my_kode_trans = '300' AND kt.tgl_trans >= :tgl1, kt.bunga, 0)) AS pembayaran_bunga "
        "FROM %1_fig f JOIN %2.kretrans_berlaku kt ON kt.no_rekening = f.no_rekening "
        "WHERE kt.my_kode_trans IN ('200', '300') AND kt.tgl_trans <= %3 GROUP BY f.no_rekening")
                               .arg(t, db, d);
    // The first DROP clears what an earlier print left on the connection, for example one stopped
    // by the ptab step before its closing DROP. The order after that is fixed, as each table is
    // read by a later step. The primary keys make a loan selected twice fail at once instead of
    // doubling its row.
    QVector<ReportStep> steps = {
        effect(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1, %1_src, %1_fig, %1_tg, %1_per, %1_ptab, %1_cj").arg(t)),
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1 (%2) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci").arg(t, tableColumns(twin))),
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1_src (PRIMARY KEY (no_rekening)) AS %2").arg(t, selection)),
        effect(::loan::rules::arrearsFiguresSql(t + QStringLiteral("_fig"), t + QStringLiteral("_src"), db, d)),
        effect(::loan::rules::billsBehindSql(t + QStringLiteral("_tg"), t + QStringLiteral("_fig"), db, d)),
    };
    // _per is built, joined and dropped only in Detail, so three places test the same flag. A loan
    // billed 300 and paid 200 before :tgl1 enters the period with 100 in arrears; a transaction on
    // :tgl1 itself belongs to the period.
    if (detail)
        steps << effect(period);
    // Blank records become NULL here, which is what ptabOr tests. The INSERT needs a row in _fig
    // with a balance above 0, while bills, records, texts and period sums are outer joins, so a
    // loan lacking them still prints. The last DROP removes the working tables but not the report
    // table, which main reads next.
    steps << effect(QStringLiteral("CREATE TEMPORARY TABLE %1_ptab (PRIMARY KEY (no_rekening)) AS SELECT s.no_rekening, "
                                   "NULLIF(TRIM(%2.get_ptab(s.no_rekening, %3)), '') AS c, %4 AS p FROM %1_src s "
                                   "JOIN %1_fig f ON f.no_rekening = s.no_rekening WHERE TRIM(s.type_kredit) = '300'")
                        .arg(t, db, d,
                             detail ? QStringLiteral("NULLIF(TRIM(%1.get_ptab(s.no_rekening, %2 - INTERVAL 1 MONTH)), '')").arg(db, d)
                                    : QStringLiteral("CAST(NULL AS CHAR)")))
          << ptab
          << effect(QStringLiteral("CREATE TEMPORARY TABLE %1_cj (PRIMARY KEY (no_rekening)) AS %2")
                        .arg(t, zreport::loan::collateralTextsSql(
                                    db, QStringLiteral(" AND k2.no_rekening IN (SELECT no_rekening FROM %1_fig)").arg(t),
                                    t + QStringLiteral("_src"))))
          << effect(QStringLiteral("INSERT INTO %1 SELECT %2 FROM %1_src s JOIN %1_fig f ON f.no_rekening = s.no_rekening "
                                   "LEFT JOIN %1_tg tg ON tg.no_rekening = s.no_rekening "
                                   "LEFT JOIN %1_ptab p ON p.no_rekening = s.no_rekening "
                                   "LEFT JOIN %1_cj cj ON cj.no_rekening = s.no_rekening %4%5"
                                   "WHERE f.baki_debet > 0%3 ORDER BY s.no_rekening")
                        .arg(t, values.join(QStringLiteral(", ")), fid, joins,
                             detail ? QStringLiteral("LEFT JOIN %1_per pr ON pr.no_rekening = s.no_rekening ").arg(t) : QString()))
          << effect(QStringLiteral("DROP TEMPORARY TABLE %1_src, %1_fig, %1_tg, %1_ptab, %1_cj%2")
                        .arg(t, detail ? QStringLiteral(", %1_per").arg(t) : QString()));
    // The rows printed: arrears above 0 (flg_tunggakan), not current
    // (flg_non_lancar), in the layout's order and the recap's last key.
    const QString count = detail ? QStringLiteral("jml_ft, jml_ft_hari") : QStringLiteral("ang_ke");
    // An IF that does not apply yields the same NULL for each row and so does not affect the
    // order. Choice "1" sorts by kode_group2, and Alamat's "2" by kode_group3 and then
    // kode_group2, so the groups of the template picked in templateFor come out together.
    const QString lead = detail ? QStringLiteral("IF(:cb_report = '1', kode_group2, NULL)")
                                : QStringLiteral("IF(:cb_report = '2', kode_group3, NULL), IF(:cb_report IN ('1', '2'), kode_group2, NULL)");
    // The two tick boxes filter here and not in the INSERT, so the report table still holds the
    // loans they hide. The recap by date sorts on the day of the month alone: a loan released on
    // the 5th comes before one released on the 20th, whatever the month or year.
    steps << ReportStep{QStringLiteral("main"),
                        QStringLiteral("SELECT * FROM %1 WHERE (:flg_tunggakan <> '1' OR jumlah_tunggakan > 0) "
                                       "AND (:flg_non_lancar <> '1' OR kolek_bi <> '1') ORDER BY %2, kolek_bi, %3, "
                                       "IF(:cb_rekap = '0', no_rekening, NULL), IF(:cb_rekap = '1', nama_nasabah, NULL), "
                                       "IF(:cb_rekap = '2', DAY(tgl_realisasi), NULL)")
                            .arg(t, lead, count)};
    return steps;
}

// Builds a tick box input. words is the text that a {words:...} mark in the title can bring in,
// and is empty for boxes the title does not mention.
ReportInput check(const char* name, const QString& caption, bool ticked, const QString& words = QString())
{
    ReportInput in;
    in.kind = ReportInput::Kind::Check;
    in.name = QString::fromLatin1(name);
    in.caption = caption;
    // The state travels as text because the statements compare it with '1'.
    in.defaultValue = ticked ? QStringLiteral("1") : QStringLiteral("0");
    in.words = words;
    return in;
}

// Fills one declaration for either twin. Input names double as the bind names in twinSteps, so
// :cb_fid there has to match "cb_fid" here.
ReportDeclaration twinDeclaration(Twin twin)
{
    const bool detail = twin == Twin::Detail;
    ReportDeclaration d;
    ReportConfig& c = d.config;
    c.formName = detail ? QStringLiteral("fr_LapPastdueKreditDetail") : QStringLiteral("fr_LapPastdueKreditAlamat");
    c.caption = detail ? QStringLiteral("Laporan Pastdue Kredit (Detail Pokok dan Bunga)") : QStringLiteral("Laporan Pastdue Kredit (Alamat)");
    c.office = detail ? zreport::OfficeShape::D : zreport::OfficeShape::B;
    c.star = zreport::StarMeans::WholeBank;
    c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
    c.areaRule = true;
    c.areaRuleForEntitled = true;
    c.ranges = {{zreport::RangeKind::Produk, true}, {zreport::RangeKind::Wilayah}, {zreport::RangeKind::Marketing},
                {zreport::RangeKind::Kolektor}};
    c.dates = DateMode::Period;
    c.tgl1Companion = true;
    c.outputs = Output::SharedPreview;
    c.cashCloseLock = true;
    d.tgl1MonthStart = true;
    d.multiWindowTicked = detail;
    // The second list runs parallel to the first: "All" adds nothing to the title, "FID" adds ",
    // FID". The order also gives the values the fid condition compares, 1 for FID and 2 for Non
    // FID.
    ReportInput fid = ChoiceInput("cb_fid", "Filter FID", {QStringLiteral("All"), QStringLiteral("FID"), QStringLiteral("Non FID")},
                                  {QString(), QStringLiteral(", FID"), QStringLiteral(", Non FID")});
    // The position in this list is the value of cb_report, tested in twinSteps and in templateFor.
    // The third entry exists only for Alamat, the only twin with an order and a template for "2".
    QStringList templates = {QStringLiteral("Pastdue Group Kolektibilitas"), QStringLiteral("Pastdue Group Marketing dan Kolektibilitas")};
    if (!detail)
        templates << QStringLiteral("Pastdue Group Kolektor, Marketing dan Kolektibilitas");
    d.inputs = {
        check("flg_non_lancar", detail ? QStringLiteral("Hanya Kolektibilitas Non Lancar") : QStringLiteral("Hanya NPL"), true),
        check("flg_tunggakan", QStringLiteral("Jumlah Tunggakan > 0 (di-uncheck untuk compare dengan nominatif)"), true),
        fid,
        check("flg_accounting", QStringLiteral("Versi Accounting"), false),
        ChoiceInput("cb_kolektibilitas", "Kolektibilitas", {QStringLiteral("Kolektibilitas Internal"), QStringLiteral("Kolektibilitas BI")}),
        check("flg_filter_tarikan", QStringLiteral("Termasuk Kredit yang assetnya telah ditarik"), false,
              QStringLiteral(", (Inc Barang Tarikan)")),
        ChoiceInput("cb_rekap", "Rekap berdasarkan",
                    {QStringLiteral("Kolektibilitas, No Rekening"), QStringLiteral("Kolektibilitas, Nama Nasabah"),
                     QStringLiteral("Kolektibilitas, Tanggal Jt. Tempo")}),
        ChoiceInput("cb_report", "Template Report", templates),
    };
    // Unlike the choices above, the default is the word itself and not a position, so :cb_alamat
    // carries a text such as SURAT into chosenAddressSql.
    if (!detail) {
        ReportInput address;
        address.kind = ReportInput::Kind::Choice;
        address.name = QStringLiteral("cb_alamat");
        address.caption = QStringLiteral("Gunakan Alamat");
        address.choices = {QStringLiteral("LEGAL"), QStringLiteral("SURAT"), QStringLiteral("KERJA")};
        address.defaultValue = QStringLiteral("SURAT");
        d.inputs << address;
    }
    d.title = QStringLiteral("{officeScope}{ranges}{words:cb_fid}{words:flg_filter_tarikan}");
    d.period = QStringLiteral("{tgl1} s/d {tgl2}");
    // Both refer to the loan table by the alias kr used in the selection; renaming it there breaks
    // the office and range conditions.
    d.officeColumn = QStringLiteral("kr.kode_kantor");
    d.rangeAlias = QStringLiteral("kr.");
    d.steps = twinSteps(twin);
    const QString base = detail ? QStringLiteral("RptLapPastdueKreditDetailTRZLV") : QStringLiteral("RptLapPastdueKreditAlamatTRZLV");
    d.templateFile = base + QStringLiteral(".zrpt");
    // detail is captured by value because the function outlives this call. Choice "0" returns an
    // empty name, and so does "2" in Detail, where no such template exists.
    d.templateFor = [detail](const ReportRequest& r, const QHash<QString, QVariant>&, bool) {
        const QString chosen = r.inputs.value(QStringLiteral("cb_report")).trimmed();
        const QString stem = detail ? QStringLiteral("RptLapPastdueKreditDetail") : QStringLiteral("RptLapPastdueKreditAlamat");
        return chosen == u"1"                ? stem + QStringLiteral("MarketingTRZLV.zrpt")
               : chosen == u"2" && !detail ? stem + QStringLiteral("KolektorTRZLV.zrpt")
                                             : QString();
    };
    d.dataset = QStringLiteral("RvLapPastdueKredit");
    return d;
}

// Shared by both forms. Before the first print there is no last run, and the caller gets an empty
// table instead of a null pointer being followed.
zsheet::DataTable lastRows(const Tfr_DeclaredReport& f) { return f.lastRun() ? f.lastRun()->rows : zsheet::DataTable(); }

}  // namespace

const ReportDeclaration& Tfr_LapPastdueKreditDetail::Declaration()
{
    // Built on the first call and kept until the program ends, so the reference handed to the base
    // class and to other callers stays valid.
    static const ReportDeclaration d = twinDeclaration(Twin::Detail);
    return d;
}

// The global pointer follows the form created last; an older form that is still open is no longer
// reachable through it.
Tfr_LapPastdueKreditDetail::Tfr_LapPastdueKreditDetail(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    resize(720, 640);
    fr_LapPastdueKreditDetail = this;
}

// Clears the pointer only if it still means this form, so closing an older window does not cut off
// a newer one.
Tfr_LapPastdueKreditDetail::~Tfr_LapPastdueKreditDetail()
{
    if (fr_LapPastdueKreditDetail == this)
        fr_LapPastdueKreditDetail = nullptr;
}

zsheet::DataTable Tfr_LapPastdueKreditDetail::MyQLapPastdueKredit() const { return lastRows(*this); }

const ReportDeclaration& Tfr_LapPastdueKreditAlamat::Declaration()
{
    // Kept apart from Detail's declaration, so the two forms share code but no state.
    static const ReportDeclaration d = twinDeclaration(Twin::Alamat);
    return d;
}

Tfr_LapPastdueKreditAlamat::Tfr_LapPastdueKreditAlamat(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    resize(720, 660);
    fr_LapPastdueKreditAlamat = this;
}

// Same guard as in Detail, on Alamat's own pointer.
Tfr_LapPastdueKreditAlamat::~Tfr_LapPastdueKreditAlamat()
{
    if (fr_LapPastdueKreditAlamat == this)
        fr_LapPastdueKreditAlamat = nullptr;
}

zsheet::DataTable Tfr_LapPastdueKreditAlamat::MyQLapPastdueKredit() const { return lastRows(*this); }
