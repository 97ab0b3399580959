/*
 * Rekap figures come from a list of SQL statements that fill a session temporary table and then
 * sum it by collateral kind, by product and in total. The form's class holds no query code of its
 * own: it hands one shared declaration, with the steps, filters and layout names, to its base
 * class, which the accessors later ask for the last run. The steps depend on their order, since
 * each reads tables that earlier ones made, and on one connection, since temporary tables exist
 * only there.
 */
#include "reports/loan/LapOutstandingJaminan.h"

using namespace zreport;

namespace {

// The session TEMPORARY work table of a print on the connection its rows
// are read on, and the steps' own (kRecapWork + "_src" ...).
const QString kRecapWork = QStringLiteral("{DbTemp}.tmp_rekap_jaminan");

// The five figures of a group over the work rows whose outstanding lies in
// the "Filter Baki Debet" range.
const QString kRecapFigures = QStringLiteral(
    "SUM(nilai_taksasi_agunan) AS nilai_jaminan, SUM(IFNULL(agunan_id, '') <> '') AS jml_map, "
    "SUM(baki_debet) AS jml_baki_debet, SUM(cair_pokok) AS jml_cair_pokok, SUM(bayar_pokok) AS jml_bayar_pokok");
// Both bounds are included, and the test is made on each work row, not on a group's sum. The rows
// of further collateral hold an outstanding of 0, so they pass only when the range includes 0. The
// trailing space lets GROUP BY be appended directly.
const QString kRecapInRange = QStringLiteral(" WHERE baki_debet >= :saldo1 AND baki_debet <= :saldo2 ");

// Loans are narrowed first (_src), their transactions summed next (_amt), and the inner joins on
// _amt then keep loans without a figure out of the work table. _ids must be taken after both
// inserts of the loans' own slots: built earlier, it would miss ids and the kre_agunan step would
// add those folders a second time. The inserts name no columns, so their select lists and `zeros`
// must keep the column order of the CREATE TABLE.
QVector<ReportStep> collateralRecapSteps()
{
    // Stays a token in the stored text and is replaced when a statement is bound, so the steps can
    // be built once.
    const QString db = QStringLiteral("{DbName}");
    const QString w = kRecapWork;
    // These steps have no name because they only change tables; the steps whose rows are used are
    // named.
    auto effect = [](const QString& sql) { return ReportStep{QString(), sql}; };
    // A further row of a loan: its product and kind, a collateral id, no
    // amount and no value.
    const QString zeros = QStringLiteral("s.kode_produk, %1, s.deskripsi_produk, s.jenis_agunan, s.deskripsi_jenis_agunan, "
                                         "0, 0, 0, 0, 0, 0, 0, '', 0");
    ReportStep total;
    total.name = QStringLiteral("total");
    total.parameters = true;
    // An aggregate without GROUP BY gives one row even when no row matches, and IFNULL turns its
    // NULL sum into 0. The condition is the one the two summaries use, so the total agrees with
    // the sum of their groups.
    total.sql = QStringLiteral("SELECT CAST(IFNULL(SUM(baki_debet), 0) AS CHAR) AS cTotal FROM %1").arg(w) + kRecapInRange;
    // Example for a period starting 1 May: 1000 disbursed in March, 300 repaid in April and 100 in
    // May give an outstanding of 600, nothing disbursed and 100 repaid. If slots 1, 2 and 4 are
    // filled, the loan gets one row with these amounts and two with zeros, for n = 2 and n = 4, as
    // ELT(n - 1, ...) picks slot n. The first drop clears tables left by an interrupted print on
    // the same connection, which would make the CREATE statements fail.
    return {
        effect(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1, %1_src, %1_amt, %1_ids").arg(w)),
        effect(QStringLiteral(
                   "CREATE TEMPORARY TABLE %1 (no_rekening CHAR(25) NOT NULL, kode_kantor CHAR(4) NOT NULL, kode_produk CHAR(5) NULL, "
                   "agunan_id CHAR(20) NULL, deskripsi_produk CHAR(40) NULL, jenis_agunan CHAR(10) NULL, "
                   "deskripsi_jenis_agunan CHAR(30) NULL, baki_debet DECIMAL(40,2) NULL, cair_pokok DECIMAL(40,2) NULL, "
                   "bayar_pokok DECIMAL(40,2) NULL, nilai_taksasi_agunan DECIMAL(18,2) NULL, harga_pasar DECIMAL(18,2) NULL, "
                   "nilai_apht_agunan DECIMAL(18,2) NULL, nilai_njop_agunan DECIMAL(18,2) NULL, nilai_acuan CHAR(20) NULL, "
                   "persen_default DECIMAL(6,2) NULL) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4")
                   .arg(w)),
        // The loans of the office scope and ranges disbursed by the end date
        // (a later one has no figure), with their product, kind and binding.
        effect(QStringLiteral(
                   "CREATE TEMPORARY TABLE %1_src (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT kr.no_rekening, kr.kode_kantor, "
                   "kr.kode_produk, IFNULL(kr.agunan_id1, '') AS agunan_id1, IFNULL(kr.agunan_id2, '') AS agunan_id2, "
                   "IFNULL(kr.agunan_id3, '') AS agunan_id3, IFNULL(kr.agunan_id4, '') AS agunan_id4, "
                   "IFNULL(kr.agunan_id5, '') AS agunan_id5, LEFT(kp.deskripsi_produk, 40) AS deskripsi_produk, kr.jenis_agunan, "
                   "LEFT(krj.deskripsi_jenis_agunan, 30) AS deskripsi_jenis_agunan, kr.nilai_taksasi_agunan, kr.harga_pasar, "
                   "kr.nilai_apht_agunan, kr.nilai_njop_agunan, LEFT(ik.nilai_acuan, 20) AS nilai_acuan, ik.persen_default "
                   "FROM %2.kredit kr LEFT JOIN %2.kre_produk kp ON kp.kode_produk = kr.kode_produk "
                   "LEFT JOIN %2.kre_kode_jenis_agunan krj ON krj.kode_jenis_agunan = kr.jenis_agunan "
                   "LEFT JOIN %2.kre_kode_ikatan_hukum_agunan ik ON ik.kode_ikatan_hukum = kr.ikatan_agunan "
                   "WHERE kr.tgl_realisasi <= :tgl2 {office}{ranges}")
                   .arg(w, db)),
        // Outstanding at the end date, principal disbursed and repaid in
        // the period; a loan with none of the three is left out.
        effect(QStringLiteral(
                   "CREATE TEMPORARY TABLE %1_amt (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT s.no_rekening, "
                   "SUM(IF(kt.my_kode_trans = 100, kt.pokok, -kt.pokok)) AS baki_debet, "
                   "SUM(IF(kt.my_kode_trans = 100 AND kt.tgl_trans >= :tgl1, kt.pokok, 0)) AS cair_pokok, "
                   "SUM(IF(kt.my_kode_trans = 300 AND kt.tgl_trans >= :tgl1, kt.pokok, 0)) AS bayar_pokok "
                   "FROM %1_src s STRAIGHT_JOIN %2.kretrans_berlaku kt ON kt.no_rekening = s.no_rekening "
                   "WHERE kt.my_kode_trans IN (100, 300) AND kt.tgl_trans <= :tgl2 GROUP BY s.no_rekening "
                   "HAVING baki_debet <> 0 OR cair_pokok <> 0 OR bayar_pokok <> 0")
                   .arg(w, db)),
        effect(QStringLiteral(
                   "INSERT INTO %1 SELECT s.no_rekening, s.kode_kantor, s.kode_produk, s.agunan_id1, s.deskripsi_produk, s.jenis_agunan, "
                   "s.deskripsi_jenis_agunan, a.baki_debet, a.cair_pokok, a.bayar_pokok, s.nilai_taksasi_agunan, s.harga_pasar, "
                   "s.nilai_apht_agunan, s.nilai_njop_agunan, s.nilai_acuan, s.persen_default "
                   "FROM %1_src s JOIN %1_amt a ON a.no_rekening = s.no_rekening")
                   .arg(w)),
        effect(QStringLiteral(
                   "INSERT INTO %1 SELECT s.no_rekening, s.kode_kantor, %2 FROM %1_src s JOIN %1_amt a ON a.no_rekening = s.no_rekening "
                   "JOIN (SELECT 2 AS n UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5) n "
                   "WHERE TRIM(ELT(n.n - 1, s.agunan_id2, s.agunan_id3, s.agunan_id4, s.agunan_id5)) <> ''")
                   .arg(w, zeros.arg(QStringLiteral("ELT(n.n - 1, s.agunan_id2, s.agunan_id3, s.agunan_id4, s.agunan_id5)")))),
        // The records that name a listed loan and are in no listed loan's
        // slots: one row each, under the loan's kind.
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1_ids (PRIMARY KEY (agunan_id)) ENGINE=InnoDB AS "
                              "SELECT DISTINCT agunan_id FROM %1 WHERE agunan_id <> ''").arg(w)),
        effect(QStringLiteral(
                   "INSERT INTO %1 SELECT ka.no_rekening_agunan, s.kode_kantor, %2 FROM %3.kre_agunan ka "
                   "JOIN %1_src s ON s.no_rekening = ka.no_rekening_agunan JOIN %1_amt a ON a.no_rekening = s.no_rekening "
                   "LEFT JOIN %1_ids i ON i.agunan_id = ka.agunan_id WHERE i.agunan_id IS NULL")
                   .arg(w, zeros.arg(QStringLiteral("ka.agunan_id")), db)),
        effect(QStringLiteral("DROP TEMPORARY TABLE %1_src, %1_amt, %1_ids").arg(w)),
        {QStringLiteral("main"),
         QStringLiteral("SELECT CASE TRIM(IFNULL(jenis_agunan, '')) WHEN '4' THEN 'EMAS' WHEN '5' THEN 'BPKB' "
                        "WHEN '6' THEN 'SERTIFIKAT' ELSE 'TANPA AGUNAN' END AS jenis, %2 FROM %1")
                 .arg(w, kRecapFigures)
             + kRecapInRange + QStringLiteral("GROUP BY jenis ORDER BY jenis")},
        {QStringLiteral("RvNominatifProduk"),
         QStringLiteral("SELECT kode_produk, MAX(deskripsi_produk) AS deskripsi_produk, %2 FROM %1").arg(w, kRecapFigures) + kRecapInRange
             + QStringLiteral("GROUP BY kode_produk ORDER BY kode_produk")},
        total,
    };
}

}  // namespace

const ReportDeclaration& Tfr_LapRekapNominatifJaminan::Declaration()
{
    // Built on the first call and shared from then on. That call must come after this file's
    // string constants are initialised, because the steps copy them; the inner `d` is a separate
    // local that hides the static one.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapRekapNominatifJaminan");
        c.caption = QStringLiteral("Laporan Rekap Nominatif Jaminan");
        c.office = OfficeShape::C;
        c.narrowOffices = false;
        c.star = StarMeans::WholeBank;
        c.ranges = {{RangeKind::Produk}, {RangeKind::Wilayah}, {RangeKind::Marketing}};
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview;
        c.exitName = "bt_batal";
        c.exitCaption = QStringLiteral("Batal");
        // No loan with a figure: the groups print empty with a total of 0.
        c.printEmpty = true;
        d.tgl1MonthStart = true;
        d.multiWindowTicked = true;
        // The source of :saldo1 and :saldo2. Only the three summing statements use them; the work
        // table is filled whatever the range.
        d.balanceRangeTitle = QStringLiteral("Filter Baki Debet");
        d.title = QStringLiteral("{office}{consolidatedWords}{ranges}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi Kas");
        d.period = QStringLiteral("Per {tgl2}");
        // This column and the alias below must match the alias `kr` of kredit in the _src step,
        // the one statement with {office} and {ranges}.
        d.officeColumn = QStringLiteral("kr.kode_kantor");
        d.rangeAlias = QStringLiteral("kr.");
        d.steps = collateralRecapSteps();
        d.templateFile = QStringLiteral("RptLapRekapNominatifJaminan.zrpt");
        // Names the rows of the step "main"; the product summary goes by its own step name.
        d.dataset = QStringLiteral("RvNominatifJaminan");
        return d;
    }();
    return d;
}

Tfr_LapRekapNominatifJaminan::Tfr_LapRekapNominatifJaminan(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    resize(640, 480);
    // The newest form takes over the global pointer, even if an earlier one is still open.
    fr_LapRekapNominatifJaminan = this;
}

Tfr_LapRekapNominatifJaminan::~Tfr_LapRekapNominatifJaminan()
{
    // With two forms open, closing the older one must not clear the pointer, which by then belongs
    // to the newer.
    if (fr_LapRekapNominatifJaminan == this)
        fr_LapRekapNominatifJaminan = nullptr;
}

zsheet::DataTable Tfr_LapRekapNominatifJaminan::MyQNominatifJaminan() const
{
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}

// Finds the product summary by name among the further datasets of the last run. The text must
// equal the step name in collateralRecapSteps(): after a rename on one side the loop finds nothing
// and an empty table is returned without an error.
zsheet::DataTable Tfr_LapRekapNominatifJaminan::MyQNominatifProduk() const
{
    if (lastRun())
        for (const auto& [name, rows] : lastRun()->moreDatasets)
            if (name == u"RvNominatifProduk")
                return rows;
    return {};
}
