/*
 * Works out, per loan, what was due and what was collected in a period, through a chain of
 * temporary tables. The filtered loans go to _src, their transaction sums to _agg, their payments
 * and unpaid bills to _pay and _tg; one INSERT joins these into the report table, and a last
 * SELECT filters and sorts it. Each step reads tables made by earlier ones, so their order and the
 * shared connection matter. The choice in cb_report steers both that final sort and the template
 * printed.
 */
#include "reports/loan/LapCollectionRatio.h"

#include "loan/rules/ArrearsSql.h"

namespace {

// Also the prefix of the work tables: _src, _agg, _pay and _tg are appended to it.
const QString kTable = QStringLiteral("{DbTemp}.tmp_collection_ratio");

QString tableColumns()
{
    // The INSERT leaves some columns at their defaults: the interest columns tunggakan_bunga,
    // angsuran_bunga, realisasi_bunga and pelunasan_bulan_ini_bunga at 0, and ft_pokok, ft_bunga,
    // kolektibilitas and both tanggal_temp dates at NULL. They stay because the final SELECT names
    // them. Principal and interest are added together in the matching _pokok columns. The primary
    // key allows one line per loan, so a join that doubled a loan would make the INSERT fail.
    return QStringLiteral(
        "ang_ke int(11) default NULL, no_rekening char(25) NOT NULL, alamat char(100) default NULL, nama_nasabah char(100) default NULL, "
        "tgl_realisasi date default NULL, jml_angsuran int(11) default NULL, tgl_jatuh_tempo date default NULL, tgl_ang1 date default NULL, "
        "jml_pinjaman decimal(18,2) default '0.00', jml_mark_up decimal(18,2) default '0.00', kode_kantor char(4) default NULL, "
        "type_kredit char(3) default NULL, suku_bunga_per_tahun decimal(18,2) default '0.00', baki_debet decimal(18,2) default '0.00', "
        "tunggakan_pokok decimal(18,2) default '0.00', tunggakan_bunga decimal(18,2) default '0.00', "
        "angsuran_pokok decimal(18,2) default '0.00', angsuran_bunga decimal(18,2) default '0.00', "
        "jumlah_tagihan decimal(18,2) default '0.00', realisasi_pokok decimal(18,2) default '0.00', "
        "realisasi_bunga decimal(18,2) default '0.00', pelunasan_bulan_ini_pokok decimal(18,2) default '0.00', "
        "pelunasan_bulan_ini_bunga decimal(18,2) default '0.00', total_pelunasan decimal(18,2) default '0.00', "
        "ft_pokok int(11) default NULL, ft_bunga int(11) default NULL, kolektibilitas char(2) default NULL, "
        "tanggal_temp1 date default NULL, tanggal_temp2 date default NULL, last_payment date default NULL, "
        "kode_group1 char(5) default NULL, kode_group2 char(5) default NULL, kode_group3 char(5) default NULL, "
        "tgl_lunas date default NULL, kode_produk char(5) default NULL, kode_integrasi char(5) default NULL, "
        "kolek_bi varchar(1) default NULL, nm_group1 varchar(100) default NULL, nm_group2 varchar(100) default NULL, "
        "nm_group3 varchar(100) default NULL, PRIMARY KEY (no_rekening)");
}

// The fields the layouts read and the preview exports, in their order.
const char* const kFields =
    "ang_ke, no_rekening, alamat, nama_nasabah, tgl_realisasi, jml_angsuran, tgl_jatuh_tempo, jml_pinjaman, jml_mark_up, "
    "kode_kantor, type_kredit, suku_bunga_per_tahun, baki_debet, tunggakan_pokok, tunggakan_bunga, angsuran_pokok, angsuran_bunga, "
    "jumlah_tagihan, realisasi_pokok, realisasi_bunga, pelunasan_bulan_ini_pokok, pelunasan_bulan_ini_bunga, total_pelunasan, "
    "ft_pokok, ft_bunga, kolektibilitas, tanggal_temp1, tanggal_temp2, last_payment, tgl_lunas, kode_produk, kode_integrasi, "
    "kolek_bi, kode_group1, nm_group1, kode_group2, nm_group2, kode_group3, nm_group3";

// The loans of the filters (those paid off from the start date on stay in
// the list), each one's sums up to the end date by transaction family, the
// bills its payments leave unpaid, and one INSERT of every loan:
//   A  arrears brought forward: billed less paid before the start date
//   B  billed in the period
//   R  collected in the period: principal, interest, penalty less its
//      discount, and the two other charges of the payments
// tunggakan_pokok = A (0 when below), jumlah_tagihan = A + B,
// realisasi_pokok = R, and for a loan paid off early in the period (its
// payoff date in the period, before its maturity) the payoff R - (A + B).
QVector<ReportStep> steps()
{
    const QString db = QStringLiteral("{DbName}");
    const QString t = kTable;
    // The name of the bind, not a date: it is pasted into the statements and gets its value when
    // they run.
    const QString d = QStringLiteral(":tgl2");
    auto effect = [](const QString& sql) { return ReportStep{QString(), sql}; };
    QString codeJoins;
    // For n = 2 this gives "LEFT JOIN {DbName}.kre_kode_group2 g2 ON g2.kode_group2 =
    // kr.kode_group2". The aliases g1 to g3 are those the selection below reads, and LEFT keeps
    // loans whose code has no entry.
    for (int n = 1; n <= 3; ++n)
        codeJoins += QStringLiteral("LEFT JOIN %2.kre_kode_group%1 g%1 ON g%1.kode_group%1 = kr.kode_group%1 ").arg(n).arg(db);
    // A payoff date of 1899-12-30 is treated like a missing one. lunas_awal marks an early payoff:
    // in a period of 1 to 31 March, a loan paid off on 15 March with maturity on 30 June gets 1,
    // while one paid off on its maturity date gets 0. Without a payoff date it is NULL, which the
    // later IF() takes as false. The office, the ranges and the tarikan list are applied only
    // here; later steps work from _src and inherit them.
    const QString selection = QStringLiteral(
        "CREATE TEMPORARY TABLE %1_src (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT kr.no_rekening, "
        "LEFT(IFNULL(ns.alamat, ''), 100) AS alamat, LEFT(IFNULL(ns.nama_nasabah, ''), 100) AS nama_nasabah, kr.tgl_realisasi, "
        "kr.jml_angsuran, kr.tgl_jatuh_tempo, kr.jml_pinjaman, kr.jml_mark_up, kr.kode_kantor, kr.type_kredit, "
        "ROUND(kr.suku_bunga, 2) AS suku_bunga_per_tahun, kr.kode_group1, kr.kode_group2, kr.kode_group3, kr.tgl_lunas, "
        "kr.kode_produk, kr.kode_integrasi, LEFT(IFNULL(g1.deskripsi_group1, ''), 100) AS nm_group1, "
        "LEFT(IFNULL(g2.deskripsi_group2, ''), 100) AS nm_group2, LEFT(IFNULL(g3.deskripsi_group3, ''), 100) AS nm_group3, "
        "(kr.tgl_lunas BETWEEN :tgl1 AND %3 AND kr.tgl_jatuh_tempo > kr.tgl_lunas) AS lunas_awal "
        "FROM %2.kredit kr LEFT JOIN %2.nasabah ns ON ns.nasabah_id = kr.nasabah_id %4"
        "WHERE kr.verifikasi = 1 AND kr.tgl_realisasi <= %3 "
        "AND (kr.tgl_lunas >= :tgl1 OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas IS NULL){office}{ranges} "
        "AND (:flg_tagihan <> '1' OR kr.no_rekening NOT IN (SELECT no_kontrak FROM %2.tarikan))")
                                  .arg(t, db, d, codeJoins);
    // The first digit of my_kode_trans sorts the transactions: 2 for bills, 3 for payments, and 1
    // for the principal that payments reduce in baki_debet. With 500 billed and 400 paid before
    // :tgl1, a is 100. Penalty and charges count in r but not in a. A loan without a bill gets a
    // NULL tgl_ang1, and one without any transaction up to :tgl2 gets no row at all. The '2%'
    // patterns are left alone by arg(), as no digit follows the percent sign.
    const QString sums = QStringLiteral(
        "CREATE TEMPORARY TABLE %1_agg (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT s.no_rekening, "
        "MAX(IF(kt.my_kode_trans LIKE '3%', kt.tgl_trans, NULL)) AS last_payment, "
        "MIN(IF(kt.my_kode_trans LIKE '2%', kt.tgl_trans, NULL)) AS tgl_ang1, "
        "SUM(IF(kt.my_kode_trans LIKE '2%' AND kt.tgl_trans < :tgl1, kt.pokok + kt.bunga, 0)) "
        "- SUM(IF(kt.my_kode_trans LIKE '3%' AND kt.tgl_trans < :tgl1, kt.pokok + kt.bunga, 0)) AS a, "
        "SUM(IF(kt.my_kode_trans LIKE '2%' AND kt.tgl_trans >= :tgl1, kt.pokok + kt.bunga, 0)) AS b, "
        "SUM(IF(kt.my_kode_trans LIKE '3%' AND kt.tgl_trans >= :tgl1, kt.pokok + kt.bunga + kt.denda - kt.disc_denda "
        "+ kt.adm_lainnya + kt.adm_lainnya1, 0)) AS r, "
        "SUM(IF(kt.my_kode_trans LIKE '1%', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok, 0)) AS baki_debet "
        "FROM %1_src s JOIN %2.kretrans_berlaku kt ON kt.no_rekening = s.no_rekening WHERE kt.tgl_trans <= %3 GROUP BY s.no_rekening")
                             .arg(t, db, d);
    // With an end date of 31 March and a tgl_tunggakan of 1 March this counts 30 days; a loan with
    // no such date counts 0.
    const QString overdueDays = QStringLiteral("IF(tg.tgl_tunggakan IS NULL, 0, DATEDIFF(%1, tg.tgl_tunggakan))").arg(d);
    // With A = 100, B = 200 and R = 350, jumlah_tagihan is 300 and an early payoff shows 50. Only
    // tunggakan_pokok is cut at 0: with A = -30 it shows 0, but jumlah_tagihan is 170, so money
    // paid ahead still lowers the bill. kolek_bi is graded by days overdue when cb_kolektibilitas
    // is '1' and by tg.ft otherwise. LEFT JOIN and IFNULL keep loans that have no sums or no
    // unpaid bill. tgl_lunas is kept only for early payoffs, and the final SELECT relies on that.
    const QString insert = QStringLiteral(
        "INSERT INTO %1 (ang_ke, no_rekening, alamat, nama_nasabah, tgl_realisasi, jml_angsuran, tgl_jatuh_tempo, tgl_ang1, "
        "jml_pinjaman, jml_mark_up, kode_kantor, type_kredit, suku_bunga_per_tahun, baki_debet, tunggakan_pokok, angsuran_pokok, "
        "jumlah_tagihan, realisasi_pokok, pelunasan_bulan_ini_pokok, total_pelunasan, last_payment, kode_group1, kode_group2, "
        "kode_group3, tgl_lunas, kode_produk, kode_integrasi, kolek_bi, nm_group1, nm_group2, nm_group3) "
        "SELECT IFNULL(tg.ft, 0), s.no_rekening, s.alamat, s.nama_nasabah, s.tgl_realisasi, s.jml_angsuran, s.tgl_jatuh_tempo, "
        "g.tgl_ang1, IFNULL(s.jml_pinjaman, 0), IFNULL(s.jml_mark_up, 0), s.kode_kantor, s.type_kredit, "
        "IFNULL(s.suku_bunga_per_tahun, 0), IFNULL(g.baki_debet, 0), GREATEST(IFNULL(g.a, 0), 0), IFNULL(g.b, 0), "
        "IFNULL(g.a, 0) + IFNULL(g.b, 0), IFNULL(g.r, 0), "
        "IF(s.lunas_awal, IFNULL(g.r, 0) - IFNULL(g.a, 0) - IFNULL(g.b, 0), 0), "
        "IF(s.lunas_awal, IFNULL(g.r, 0) - IFNULL(g.a, 0) - IFNULL(g.b, 0), 0), g.last_payment, s.kode_group1, s.kode_group2, "
        "s.kode_group3, IF(s.lunas_awal, s.tgl_lunas, NULL), s.kode_produk, s.kode_integrasi, "
        "IF(:cb_kolektibilitas = '1', %2.kolek_dari_hari(%3), %2.kolek_dari_frekuensi(IFNULL(tg.ft, 0))), "
        "s.nm_group1, s.nm_group2, s.nm_group3 "
        "FROM %1_src s LEFT JOIN %1_agg g ON g.no_rekening = s.no_rekening LEFT JOIN %1_tg tg ON tg.no_rekening = s.no_rekening")
                               .arg(t, db, overdueDays);
    // The first DROP clears what a run that stopped halfway may have left in the session. _agg and
    // _pay need _src, _tg needs _pay, and the INSERT needs _src, _agg and _tg; only then can the
    // work tables go, while the report table stays for "main". There, a loan with a zero balance
    // appears only if tgl_lunas survived the INSERT, so one paid off on or after its maturity
    // drops out. Sort keys that do not apply to the chosen report become NULL and leave the order
    // to the next key.
    return {
        effect(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1, %1_src, %1_agg, %1_pay, %1_tg").arg(t)),
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1 (%2) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
                   .arg(t, tableColumns())),
        effect(selection),
        effect(sums),
        effect(::loan::rules::paymentsAndLastBillSql(t + QStringLiteral("_pay"), t + QStringLiteral("_src"), db, d)),
        effect(::loan::rules::billsBehindSql(t + QStringLiteral("_tg"), t + QStringLiteral("_pay"), db, d)),
        effect(insert),
        effect(QStringLiteral("DROP TEMPORARY TABLE %1_src, %1_agg, %1_pay, %1_tg").arg(t)),
        // The loans outstanding at the end date and those paid off early in
        // the period; with flg_tagihan only those billed by the end date.
        {QStringLiteral("main"),
         QStringLiteral("SELECT %2 FROM %1 kredit WHERE ((baki_debet > 0 AND (tgl_lunas >= :tgl1 OR tgl_lunas = '1899-12-30' "
                        "OR tgl_lunas IS NULL)) OR (baki_debet = 0 AND tgl_lunas >= :tgl1)) "
                        "AND (:flg_tagihan <> '1' OR tgl_ang1 <= :tgl2) "
                        "ORDER BY IF(:cb_report IN ('0', '1'), kode_group3, kode_group2), "
                        "IF(:cb_report IN ('1', '3'), kolek_bi, NULL), IF(:cb_report IN ('1', '3'), ang_ke, NULL), "
                        "IF(:cb_report IN ('1', '3') AND :cb_rekap = '0', no_rekening, NULL), "
                        "IF(:cb_report IN ('1', '3') AND :cb_rekap = '1', nama_nasabah, NULL), "
                        "IF(:cb_report IN ('1', '3') AND :cb_rekap = '2', DAY(tgl_realisasi), NULL), no_rekening")
             .arg(t, QLatin1String(kFields))},
    };
}

}  // namespace

// Built once and shared by every opening of the screen, so templateFor reads the choice from the
// request and not from a widget.
const ReportDeclaration& Tfr_LapCollectionRatio::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapCollectionRatio");
        c.caption = QStringLiteral("Laporan Collection Ratio");
        c.office = zreport::OfficeShape::B;
        c.star = zreport::StarMeans::WholeBank;
        // The branch picker lists every branch for every user; no area rule.
        c.narrowOffices = false;
        c.ranges = {{zreport::RangeKind::Produk, true}, {zreport::RangeKind::Wilayah}, {zreport::RangeKind::Marketing},
                    {zreport::RangeKind::Kolektor}};
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview;
        d.tgl1MonthStart = true;
        ReportInput billed;
        billed.kind = ReportInput::Kind::Check;
        billed.name = QStringLiteral("flg_tagihan");
        billed.caption = QStringLiteral("Hanya yang ada tagihan (di-uncheck untuk compare dengan nominatif)");
        // Ticked, it filters twice: the selection drops loans listed in tarikan, and the final
        // SELECT drops those first billed after the end date or never. With an end date of 31
        // March, a loan first billed on 10 April is left out.
        billed.defaultValue = QStringLiteral("1");
        // The SQL compares the positions of these choices, so their order is fixed. cb_report 0
        // and 1 sort by kode_group3, 2 and 3 by kode_group2. Only the detail reports 1 and 3 go on
        // to sort by kolek_bi, ang_ke and then cb_rekap's key: the account number, the customer's
        // name or the day of the month of tgl_realisasi.
        d.inputs = {
            ChoiceInput("cb_report", "Template Report",
                        {QStringLiteral("Collection Ratio Rekap Per Kolektor"), QStringLiteral("Collection Ratio Detail Per Kolektor"),
                         QStringLiteral("Collection Ratio Rekap Per Marketing"), QStringLiteral("Collection Ratio Detail Per Marketing")}),
            ChoiceInput("cb_kolektibilitas", "Kolektibilitas", {QStringLiteral("Kolektibilitas Internal"), QStringLiteral("Kolektibilitas BI")}),
            ChoiceInput("cb_rekap", "Rekap berdasarkan",
                        {QStringLiteral("Kolektibilitas, No Rekening"), QStringLiteral("Kolektibilitas, Nama Nasabah"),
                         QStringLiteral("Kolektibilitas, Tanggal Jt. Tempo")}),
            billed,
        };
        d.title = QStringLiteral("{officeScope}{ranges}");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        // kr is the alias of the loan table in the selection step, the only one that contains
        // {office} and {ranges}.
        d.officeColumn = QStringLiteral("kr.kode_kantor");
        d.rangeAlias = QStringLiteral("kr.");
        d.steps = steps();
        // The four report items of the one project, by cb_report.
        d.templateFile = QStringLiteral("RptLapCollectionRatio_RvLapCRKolektorRekap.zrpt");
        d.templateFor = [](const ReportRequest& r, const QHash<QString, QVariant>&, bool) {
            // In the order of cb_report's choices; a new report needs its entry at the same
            // position in both lists and a look at the sort keys in steps().
            static const QStringList items = {QStringLiteral("RvLapCRKolektorRekap"), QStringLiteral("RvLapCRKolektor"),
                                              QStringLiteral("RvLapCRRekap"), QStringLiteral("RvLapCR")};
            // Text that is not a number gives 0, and a position outside the list falls back to the
            // first item. Choice 3 gives RptLapCollectionRatio_RvLapCR.zrpt.
            const int chosen = r.inputs.value(QStringLiteral("cb_report")).trimmed().toInt();
            return QStringLiteral("RptLapCollectionRatio_%1.zrpt").arg(items.value(chosen, items.front()));
        };
        // One dataset name serves all four templates, since they print the same columns from
        // "main".
        d.dataset = QStringLiteral("RvLapCR");
        return d;
    }();
    return d;
}

Tfr_LapCollectionRatio::Tfr_LapCollectionRatio(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    resize(720, 600);
    // The global follows the screen opened last.
    fr_LapCollectionRatio = this;
}

Tfr_LapCollectionRatio::~Tfr_LapCollectionRatio()
{
    // A screen that is no longer the one registered leaves the global alone, so closing an older
    // one does not hide a newer one.
    if (fr_LapCollectionRatio == this)
        fr_LapCollectionRatio = nullptr;
}

// Returns the rows of the last run, or an empty table as long as nothing has been printed.
zsheet::DataTable Tfr_LapCollectionRatio::MyQLapCR() const { return lastRun() ? lastRun()->rows : zsheet::DataTable(); }
