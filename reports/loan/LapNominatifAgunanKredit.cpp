/*
 * Builds the collateral listing from a chain of SQL steps that fill a vehicle list and a
 * certificate list in session TEMPORARY tables, then count and read them back. A print starts in
 * gatherRun, which asks the dialogs and stores the answers on the screen as given values; the
 * declaration's where2 fragment reads them back when the statements are bound. The steps depend on
 * their order and on sharing one connection, since a TEMPORARY table exists for its own session
 * alone. After a layout print, previewShown replaces the preview's export so that both lists are
 * written. StepsSql binds the same steps without a screen or dialogs.
 */
#include "reports/loan/LapNominatifAgunanKredit.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "loan/rules/ArrearsSql.h"
#include "reports/loan/LapNominatifKredit.h"
#include "reports/loan/LoanListingRules.h"

using namespace zreport;
using namespace zreport::loan;

namespace {

// The session TEMPORARY tables of a print on the connection its rows are
// read on: the two lists, and the steps' own (kListingWork + "_src" ...).
const QString kVehicles = QStringLiteral("{DbTemp}.tmp_agunan_bpkb");
const QString kCertificates = QStringLiteral("{DbTemp}.tmp_agunan_sertifikat");
const QString kListingWork = QStringLiteral("{DbTemp}.tmp_agunan_kredit");

// The loans' conditions after the verified-and-running test: office, the
// dialogs' periods, amounts, term and rate, the regulator grouping and the
// code ranges. Values quoted, the office and ranges as the frame's tokens.
QString collateralWhere2(const ReportRequest& r)
{
    // Reads back what gatherRun stored with GiveListingFilters, so the result depends on the
    // answers having been given before the statements are bound.
    const ListingFilter f = ListingFilterOf(r);
    QString where = listingFragments(f, {QStringLiteral("{office}"), {}}, {QString(), {}}, QStringLiteral("kr."), ReportQuote).condition;
    // Each grouping condition brings its own leading "and", so an unanswered grouping adds nothing
    // at all. For the same reason {where2} has to stand after a complete condition, as it does at
    // the end of the _src step's WHERE.
    return where + GroupingConditions(r, QStringLiteral("kr.")) + QStringLiteral("{ranges}");
}

// The columns of the two lists, as the layouts and the export read them.
const QString kVehicleColumns = QStringLiteral(
    "kode_kantor, no_rekening, nama_nasabah, alamat, baki_debet, agunan_id, kend_no_polisi, kend_tahun_pembuatan, kend_merk, "
    "kend_warna, kend_atas_nama, kend_alamat, kend_no_bpkb, kend_no_rangka, kend_no_mesin, kolek_bi, nama_kantor");
// The order column urut is in both tables but in neither column list: it sorts the rows and does
// not reach the layouts or the export.
const QString kCertificateColumns = QStringLiteral(
    "kode_kantor, no_rekening, nama_nasabah, alamat, baki_debet, agunan_id, jenis_sertifikat, tanah_tgl_sertifikat, no_sertifikat, "
    "tanah_luas_tanah, tanah_nama_pemilik, tanah_desa, tanah_kelurahan, tanah_kecamatan, tanah_kabupaten, kolek_bi, nama_kantor");

// The rows a list prints: a collateral row always; a loan without
// collateral when its outstanding lies in the "Filter Baki Debet" range;
// the quality filter (cb_filter_kolektibilitas: its place is the class,
// 0 all); ordered by office or by class and office (cb_rekap), a loan's
// collateral in its own order.
const QString kListingShown = QStringLiteral(
    " WHERE (agunan_id IS NOT NULL OR (baki_debet >= :baki1 AND baki_debet <= :baki2)) "
    "AND (:cb_filter_kolektibilitas = '0' OR kolek_bi = :cb_filter_kolektibilitas)");
// With cb_rekap at '0' the first sort key is the same empty text on all rows, so the office
// decides; with '1' the class text comes first. urut then puts a loan's slot 1 before its slot 2,
// and agunan_id settles rows that share a place, such as two records that both name the loan
// (place 6).
const QString kListingOrder = QStringLiteral(" ORDER BY IF(:cb_rekap = '1', kolek_bi, ''), kode_kantor, no_rekening, urut, agunan_id");

// Prepares the statements of one print. Outstanding is disbursements (100) less repayments (300):
// 10,000,000 paid out and 3,000,000 repaid give 7,000,000. The row number that places it is
// computed after the WHERE, so it falls on the first record that really enters the list, not on
// the first slot. A loan with two vehicles and one certificate thus shows 7,000,000, 0 and 0, and
// a column total counts the loan once.
QVector<ReportStep> collateralSteps()
{
    // The schema names stay tokens because the steps are built once, for the static declaration;
    // the real names are put in when a statement is bound.
    const QString db = QStringLiteral("{DbName}");
    const QString w = kListingWork;
    // The quality class at the report date, by instalments behind (the
    // internal one, get_kolek) or by days past due (get_kolek_bi).
    const QString kolek =
        QStringLiteral("CAST(IF(:cb_kolektibilitas = '1', %1, %2) AS CHAR(30))")
            .arg(::loan::rules::qualityClassSql(QStringLiteral("tg.tgl_tunggakan"), QStringLiteral(":tgl2")),
                 ::loan::rules::qualityByInstalmentsSql(QStringLiteral("IFNULL(tg.ft, 0)")));
    // Both result tables are created with explicit columns instead of from a SELECT, so they exist
    // with the same types even when no row is inserted and the reading steps can run on empty
    // lists.
    const QString table = QStringLiteral("CREATE TEMPORARY TABLE %1 (%2) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4");
    // The widths match the cuts made in the _src step: the name is cut to 100 characters and the
    // address to 186. Widen or narrow the two together, or a strict SQL mode rejects the insert of
    // a longer text.
    const QString head = QStringLiteral(
        "kode_kantor CHAR(4) NOT NULL DEFAULT '', no_rekening CHAR(25) NOT NULL DEFAULT '', nama_nasabah CHAR(100) NULL, "
        "alamat VARCHAR(186) NULL, baki_debet DECIMAL(41,2) NULL, agunan_id CHAR(20) NULL, ");
    // kolek_bi takes the 30 characters the class is cast to, and nama_kantor the 100 that _src
    // cuts it to. urut is 1 to 6 on collateral rows and 0 on the row of a loan without collateral.
    const QString tail = QStringLiteral("kolek_bi VARCHAR(30) NULL, nama_kantor VARCHAR(100) NULL, urut INT NOT NULL DEFAULT 0");
    const QString vehicleTable = head + QStringLiteral(
        "kend_no_polisi CHAR(100) NULL, kend_tahun_pembuatan CHAR(4) NULL, kend_merk CHAR(100) NULL, kend_warna CHAR(30) NULL, "
        "kend_atas_nama CHAR(100) NULL, kend_alamat CHAR(100) NULL, kend_no_bpkb CHAR(100) NULL, kend_no_rangka CHAR(100) NULL, "
        "kend_no_mesin CHAR(100) NULL, ") + tail;
    // jenis_sertifikat needs four characters for SHGB, the longest of the three kinds.
    const QString certificateTable = head + QStringLiteral(
        "jenis_sertifikat VARCHAR(4) NOT NULL DEFAULT '', tanah_tgl_sertifikat DATE NULL, no_sertifikat CHAR(100) NULL, "
        "tanah_luas_tanah DECIMAL(18,2) NULL, tanah_nama_pemilik CHAR(200) NULL, tanah_desa CHAR(200) NULL, "
        "tanah_kelurahan CHAR(200) NULL, tanah_kecamatan CHAR(200) NULL, tanah_kabupaten CHAR(200) NULL, ") + tail;
    // The collateral rows of one kind: each (loan, record) pair once, the
    // loan's first row (by its place: slots 1 to 5, then the records that
    // name the loan, by id) numbered 1.
    const QString first = QStringLiteral("ROW_NUMBER() OVER (PARTITION BY p.no_rekening ORDER BY p.urut, p.agunan_id) = 1");
    // The inner join on _bd leaves out a loan that has no disbursement or repayment at all, while
    // the left join on _tg keeps a loan without a row there, whose missing count is read as 0. A
    // record in slot 2 that also names the loan has places 2 and 6 and is kept once, at 2. The
    // text must end with a space, because the inserts put WHERE or LEFT JOIN directly behind it.
    const QString joins = QStringLiteral(
        "FROM %1_pair p JOIN %1_src s ON s.no_rekening = p.no_rekening JOIN %1_bd b ON b.no_rekening = p.no_rekening "
        "JOIN %2.kre_agunan ka ON ka.agunan_id = p.agunan_id LEFT JOIN %1_tg tg ON tg.no_rekening = p.no_rekening ")
                              .arg(w, db);
    // A certificate's kind and number: SHM, else SHGB, else AJB (NULL counts as empty).
    const QString kind = QStringLiteral("CASE WHEN IFNULL(ka.tanah_no_shm, '') <> '' THEN 'SHM' "
                                        "WHEN IFNULL(ka.tanah_no_shgb, '') <> '' THEN 'SHGB' ELSE 'AJB' END");
    // Tests the same columns in the same order as the kind, so the number printed belongs to the
    // kind beside it: an empty SHM with SHGB '123' gives SHGB and 123. With both empty the kind is
    // AJB, and its number may itself be empty or NULL. Change the two expressions together.
    const QString number = QStringLiteral("CASE WHEN IFNULL(ka.tanah_no_shm, '') <> '' THEN ka.tanah_no_shm "
                                          "WHEN IFNULL(ka.tanah_no_shgb, '') <> '' THEN ka.tanah_no_shgb ELSE ka.tanah_no_ajb END");
    // A step without a name is run for what it does to the tables and gives no rows to the report.
    // Where a statement takes several texts they go into one .arg call, which replaces all places
    // in a single pass, so a percent sign inside an inserted text is not taken for a place.
    auto effect = [](const QString& sql) { return ReportStep{QString(), sql}; };
    // The vehicle rows are the main rows of the run, which MyQLapNominatifAgunanKredit and the
    // first export sheet read.
    ReportStep vehicles{QStringLiteral("main"), QStringLiteral("SELECT %1 FROM %2").arg(kVehicleColumns, kVehicles) + kListingShown + kListingOrder};
    // The name ties this step to the dataset of the appended certificate page and to sheetSteps in
    // the declaration; renaming it here alone would cut that page off from its rows.
    ReportStep certificates{QStringLiteral("RvLapNominatifAgunanKredit2"),
                            QStringLiteral("SELECT %1 FROM %2").arg(kCertificateColumns, kCertificates) + kListingShown + kListingOrder};
    certificates.output = Output::SharedPreview;
    // The layout print reads the same certificate rows under its own dataset name, so the
    // statement is copied and just the name and the output differ.
    ReportStep layoutCertificates = certificates;
    layoutCertificates.name = QStringLiteral("frxDBLapNominatifAgunanKredit2");
    layoutCertificates.output = Output::LayoutPrint;
    // Counts the rows of both lists under the same condition they are printed with, so rows that
    // the quality or outstanding filter hides do not count as data. The check covers the two lists
    // together: certificates without vehicles still print.
    ReportStep none;
    none.name = QStringLiteral("ada");
    none.refusal = QStringLiteral("Maaf, Tidak ada data !");
    none.sql = QStringLiteral("SELECT (SELECT COUNT(*) FROM %1%3) + (SELECT COUNT(*) FROM %2%3) AS jumlah")
                   .arg(kVehicles, kCertificates, kListingShown);
    // The first drop clears the lists of the previous print and the work tables a broken run may
    // have left on the connection; without it the CREATEs would fail on existing names. Vehicles
    // go in before certificates, because _ada must hold the loans with vehicle rows when the
    // certificate insert decides where the outstanding stands. It is then extended with the
    // certificate loans before the loans in neither list are added. The second drop spares the two
    // lists, which the four steps after it still read.
    return {
        effect(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %2, %3, %1_src, %1_bd, %1_pair, %1_fig, %1_tg, %1_ada")
                   .arg(w, kVehicles, kCertificates)),
        effect(table.arg(kVehicles, vehicleTable)),
        effect(table.arg(kCertificates, certificateTable)),
        // The verified loans disbursed by the report date and not paid off
        // on it, with what the rows show of the customer and the office.
        effect(QStringLiteral(
                   "CREATE TEMPORARY TABLE %1_src (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT kr.no_rekening, kr.kode_kantor, "
                   "LEFT(IFNULL(ns.nama_nasabah, ''), 100) AS nama_nasabah, "
                   "LEFT(CONCAT(IFNULL(ns.alamat, ''), ' KEC.', IFNULL(ns.kecamatan, ''), ' ', IFNULL((SELECT dt.deskripsi_kode_dati "
                   "FROM %2.css_kode_dati dt WHERE dt.kode_dati = ns.kota_kab LIMIT 1), '')), 186) AS alamat, "
                   "IFNULL(kr.agunan_id1, '') AS agunan_id1, IFNULL(kr.agunan_id2, '') AS agunan_id2, "
                   "IFNULL(kr.agunan_id3, '') AS agunan_id3, IFNULL(kr.agunan_id4, '') AS agunan_id4, "
                   "IFNULL(kr.agunan_id5, '') AS agunan_id5, "
                   "LEFT(IFNULL((SELECT o.nama_kantor FROM %2.app_kode_kantor o WHERE o.kode_kantor = kr.kode_kantor LIMIT 1), ''), 100) "
                   "AS nama_kantor "
                   "FROM %2.kredit kr LEFT JOIN %2.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
                   "WHERE kr.verifikasi = 1 AND kr.tgl_realisasi <= :tgl2 "
                   "AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas > :tgl2) {where2}")
                   .arg(w, db)),
        // Each loan's outstanding from its disbursements and repayments: at
        // the report date for the vehicles, at the server's date for the
        // certificates and the loans without collateral; a loan without such
        // a transaction by the cut-off has no row in that list.
        effect(QStringLiteral(
                   "CREATE TEMPORARY TABLE %1_bd (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT s.no_rekening, "
                   "SUM(kt.tgl_trans <= :tgl2) AS n_tgl2, "
                   "SUM(IF(kt.tgl_trans <= :tgl2, IF(kt.my_kode_trans = 100, kt.pokok, -kt.pokok), 0)) AS bd_tgl2, "
                   "SUM(kt.tgl_trans <= CURDATE()) AS n_kini, "
                   "SUM(IF(kt.tgl_trans <= CURDATE(), IF(kt.my_kode_trans = 100, kt.pokok, -kt.pokok), 0)) AS bd_kini "
                   "FROM %1_src s STRAIGHT_JOIN %2.kretrans_berlaku kt ON kt.no_rekening = s.no_rekening "
                   "WHERE kt.my_kode_trans IN (100, 300) GROUP BY s.no_rekening")
                   .arg(w, db)),
        // The loans' collateral records: those its slots name and those
        // that name the loan, each pair once at its first place.
        effect(QStringLiteral(
                   "CREATE TEMPORARY TABLE %1_pair (PRIMARY KEY (no_rekening, agunan_id)) ENGINE=InnoDB AS "
                   "SELECT x.no_rekening, x.agunan_id, MIN(x.urut) AS urut FROM ("
                   "SELECT s.no_rekening, ka.agunan_id, n.n AS urut FROM %1_src s "
                   "JOIN (SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5) n "
                   "JOIN %2.kre_agunan ka ON ka.agunan_id = ELT(n.n, s.agunan_id1, s.agunan_id2, s.agunan_id3, s.agunan_id4, "
                   "s.agunan_id5) WHERE ELT(n.n, s.agunan_id1, s.agunan_id2, s.agunan_id3, s.agunan_id4, s.agunan_id5) <> '' "
                   "UNION ALL SELECT s.no_rekening, ka.agunan_id, 6 FROM %2.kre_agunan ka "
                   "JOIN %1_src s ON s.no_rekening = ka.no_rekening_agunan) x GROUP BY x.no_rekening, x.agunan_id")
                   .arg(w, db)),
        // The bills left unpaid at the report date: the quality class.
        effect(::loan::rules::paymentsAndLastBillSql(w + QStringLiteral("_fig"), w + QStringLiteral("_src"), db, QStringLiteral(":tgl2"))),
        effect(::loan::rules::billsBehindSql(w + QStringLiteral("_tg"), w + QStringLiteral("_fig"), db, QStringLiteral(":tgl2"))),
        effect(QStringLiteral(
                   "INSERT INTO %1 (kode_kantor, no_rekening, nama_nasabah, alamat, baki_debet, agunan_id, kend_no_polisi, "
                   "kend_tahun_pembuatan, kend_merk, kend_warna, kend_atas_nama, kend_alamat, kend_no_bpkb, kend_no_rangka, "
                   "kend_no_mesin, kolek_bi, nama_kantor, urut) "
                   "SELECT s.kode_kantor, s.no_rekening, s.nama_nasabah, s.alamat, IF(%2, b.bd_tgl2, 0), ka.agunan_id, "
                   "ka.kend_no_polisi, ka.kend_tahun_pembuatan, ka.kend_merk, ka.kend_warna, ka.kend_atas_nama, ka.kend_alamat, "
                   "ka.kend_no_bpkb, ka.kend_no_rangka, ka.kend_no_mesin, %3, s.nama_kantor, p.urut %4"
                   "WHERE b.n_tgl2 > 0 AND (IFNULL(ka.kend_no_bpkb, '') <> '' OR IFNULL(ka.kend_no_mesin, '') <> '')")
                   .arg(kVehicles, first, kolek, joins)),
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1_ada (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS "
                              "SELECT DISTINCT no_rekening FROM %2").arg(w, kVehicles)),
        // The first certificate row carries the outstanding only for a loan
        // without vehicle rows.
        effect(QStringLiteral(
                   "INSERT INTO %1 (kode_kantor, no_rekening, nama_nasabah, alamat, baki_debet, agunan_id, jenis_sertifikat, "
                   "tanah_tgl_sertifikat, no_sertifikat, tanah_luas_tanah, tanah_nama_pemilik, tanah_desa, tanah_kelurahan, "
                   "tanah_kecamatan, tanah_kabupaten, kolek_bi, nama_kantor, urut) "
                   "SELECT s.kode_kantor, s.no_rekening, s.nama_nasabah, s.alamat, IF(v.no_rekening IS NULL AND %2, b.bd_kini, 0), "
                   "ka.agunan_id, %5, ka.tanah_tgl_sertifikat, %6, ka.tanah_luas_tanah, ka.tanah_nama_pemilik, ka.tanah_desa, "
                   "ka.tanah_kelurahan, ka.tanah_kecamatan, ka.tanah_kabupaten, %3, s.nama_kantor, p.urut %4"
                   "LEFT JOIN %7_ada v ON v.no_rekening = p.no_rekening "
                   "WHERE b.n_kini > 0 AND IFNULL(ka.tanah_nama_pemilik, '') <> ''")
                   .arg(kCertificates, first, kolek, joins, kind, number, w)),
        effect(QStringLiteral("INSERT IGNORE INTO %1_ada (no_rekening) SELECT no_rekening FROM %2").arg(w, kCertificates)),
        // A loan in neither list: one vehicle row without collateral.
        effect(QStringLiteral(
                   "INSERT INTO %1 (kode_kantor, no_rekening, nama_nasabah, alamat, baki_debet, kolek_bi, nama_kantor, urut) "
                   "SELECT s.kode_kantor, s.no_rekening, s.nama_nasabah, s.alamat, b.bd_kini, %2, s.nama_kantor, 0 "
                   "FROM %3_src s JOIN %3_bd b ON b.no_rekening = s.no_rekening LEFT JOIN %3_tg tg ON tg.no_rekening = s.no_rekening "
                   "LEFT JOIN %3_ada v ON v.no_rekening = s.no_rekening WHERE b.n_kini > 0 AND v.no_rekening IS NULL")
                   .arg(kVehicles, kolek, w)),
        effect(QStringLiteral("DROP TEMPORARY TABLE %1_src, %1_bd, %1_pair, %1_fig, %1_tg, %1_ada").arg(w)),
        none,
        vehicles,
        certificates,
        layoutCertificates,
    };
}

// Leaves out the preselected place, so the default of ListingChoice applies to all three boxes of
// this screen.
ReportInput collateralChoice(const char* name, const char* caption, const QStringList& items)
{
    return ListingChoice(name, caption, items);
}

}  // namespace

// The declaration is built on the first call and shared afterwards by the screens, Config and
// StepsSql, so nothing that changes between prints may be stored in it. What depends on the
// request is left to tokens, bound values and the fragments function.
const ReportDeclaration& Tfr_LapNominatifAgunanKredit::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapNominatifAgunanKredit");
        c.caption = QStringLiteral("Laporan Nominatif Agunan Kredit");
        c.office = OfficeShape::D;
        // The office list is not narrowed for the user: every office, "*"
        // the whole bank.
        c.narrowOffices = false;
        c.star = StarMeans::WholeBank;
        // The conditions of the chosen ranges take the place of {ranges} at the end of where2,
        // with the alias set in rangeAlias.
        c.ranges = {{RangeKind::Produk, true}, {RangeKind::Wilayah}, {RangeKind::Marketing}, {RangeKind::Kolektor}};
        c.dates = DateMode::Period;
        // No step uses :tgl1: the listing is the state at one date, so the first date is not open
        // for entry.
        c.tgl1Enabled = false;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintName = "bt_cetak2";
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerName = "bt_Design";
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Nominatif Agunan Kredit");
        // The vehicle list may be empty while certificates print.
        c.printEmpty = true;
        d.multiWindowTicked = true;
        // The place of an item is its value in the SQL, so the order of the items is part of the
        // rules. cb_kolektibilitas at '1' selects the days-past-due class, and cb_rekap at '1'
        // sorts by class; a new item belongs at the end, with the SQL extended to know it.
        d.inputs = {
            collateralChoice("cb_kolektibilitas", "Kolektibilitas", {QStringLiteral("Kolektibilitas Internal"), QStringLiteral("Kolektibilitas BI")}),
            collateralChoice("cb_filter_kolektibilitas", "Filter Kolektibilitas",
                   {QStringLiteral("* - Semua"), QStringLiteral("1 - Lancar"), QStringLiteral("2 - Kurang Lancar"),
                    QStringLiteral("3 - Diragukan"), QStringLiteral("4 - Macet")}),
            collateralChoice("cb_rekap", "Rekap berdasarkan",
                   {QStringLiteral("Kode Kantor, No Rekening"), QStringLiteral("Kolektibilitas, Kode Kantor, No Rekening")}),
        };
        d.title = QStringLiteral("{office}{consolidatedWords}{ranges}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi Kas");
        // The export writes two sheets, and the endings BPKB here and Sertifikat in sheetTitle
        // tell their headings apart.
        d.exportTitle = d.title + QStringLiteral(" - BPKB");
        d.period = QStringLiteral("Per {tgl2}");
        // The alias must be the one given to the loan table in the _src step, the one statement
        // that takes {where2}; the same holds for rangeAlias.
        d.officeColumn = QStringLiteral("kr.kode_kantor");
        d.rangeAlias = QStringLiteral("kr.");
        d.steps = collateralSteps();
        // Called with the request of the print, so where2 follows the answers just given although
        // the declaration itself is static.
        d.fragments = [](const ReportRequest& r) { return QHash<QString, QString>{{QStringLiteral("where2"), collateralWhere2(r)}}; };
        d.templateFile = QStringLiteral("RptLapNominatifAgunanKreditTRZLV.zrpt");
        d.dataset = QStringLiteral("RvLapNominatifAgunanKredit");
        d.layoutTemplateFile = QStringLiteral("LapNominatifAngunanKredit.zrpt");
        d.layoutDataset = QStringLiteral("frxDBLapNominatifAgunanKredit");
        // Both names of the certificate rows are listed, since the shared preview and the layout
        // print each have their own copy of the step.
        d.sheetSteps = {QStringLiteral("RvLapNominatifAgunanKredit2"), QStringLiteral("frxDBLapNominatifAgunanKredit2")};
        d.sheetTitle = d.title + QStringLiteral(" - Sertifikat");
        // The certificate page prints only when there are certificates.
        d.appended = {{QStringLiteral("RptLapNominatifAgunanKreditTRZLV2.zrpt"), QStringLiteral("RvLapNominatifAgunanKredit2")}};
        // The appended page's dataset has to equal the name of the certificate step marked for the
        // layout print.
        d.layoutAppended = {{QStringLiteral("LapNominatifAngunanKredit2.zrpt"), QStringLiteral("frxDBLapNominatifAgunanKredit2")}};
        d.appendedOnlyWithRows = true;
        // Fixed values: this screen has no box for flg_no_grouping, unlike the loan listing, where
        // the parameter follows an input.
        d.parameters = {{QStringLiteral("cJumlah"), QStringLiteral("0")}, {QStringLiteral("flg_no_grouping"), QStringLiteral("0")}};
        // The certificate page reads the same texts under names ending in
        // "2"; the layouts read them as parameters too.
        d.memoSuffixes = {QStringLiteral("2")};
        d.memosAsParameters = true;
        return d;
    }();
    return d;
}

Tfr_LapNominatifAgunanKredit::Tfr_LapNominatifAgunanKredit(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // The boxes are made by the base class from the declared inputs and found here by name. A name
    // that differs from the declaration, or an input of another kind, leaves the pointer null.
    cb_kolektibilitas = qobject_cast<QComboBox*>(input(QStringLiteral("cb_kolektibilitas")));
    cb_filter_kolektibilitas = qobject_cast<QComboBox*>(input(QStringLiteral("cb_filter_kolektibilitas")));
    cb_rekap = qobject_cast<QComboBox*>(input(QStringLiteral("cb_rekap")));
    resize(720, 600);
    // The newest window takes over the global pointer, also when an earlier one is still open.
    fr_LapNominatifAgunanKredit = this;
}

Tfr_LapNominatifAgunanKredit::~Tfr_LapNominatifAgunanKredit()
{
    // With windows A and B opened in that order the pointer names B. Closing A must leave it
    // alone, and closing B sets it to null rather than leave it pointing at a destroyed window.
    if (fr_LapNominatifAgunanKredit == this)
        fr_LapNominatifAgunanKredit = nullptr;
}

// Asks all questions before any statement runs; a cancelled dialog ends the print with an empty
// result, which is not an error.
std::optional<ReportRun> Tfr_LapNominatifAgunanKredit::gatherRun(Output output)
{
    ListingFilter f;
    f.reportDate = tgl2->date();
    if (!AskListingFilters(*this, f))
        return std::nullopt;
    // The answers have to be stored before the base method runs, because the fragments see them
    // only through the request's given values.
    GiveListingFilters(*this, f);
    // Cancelling here leaves the listing answers stored on the screen. That has no effect on the
    // next print, which asks again and overwrites them before it gets to the statements.
    if (!AskGroupingFilters(*this))
        return std::nullopt;
    return Tfr_DeclaredReport::gatherRun(output);
}

// Gives the export button of a layout print a new action and leaves the shared preview as it is.
// It needs a finished run, because the sheets are made from that run's rows.
void Tfr_LapNominatifAgunanKredit::previewShown(Output output, Tfr_FormPreview& preview)
{
    if (output != Output::LayoutPrint || !preview.btnExportExcel || !lastRun())
        return;
    // The preview's own button writes one sheet: this one writes both lists,
    // the vehicles on a sheet named after the screen, the certificates on a
    // second one (caption + "_2").
    const ReportRun& run = *lastRun();
    const QString caption = windowTitle();
    QVector<zsheet::SheetExport> sheets = {{caption, {CompanyName, caption, run.description}, run.rows, true}};
    // The extra sheets bring their own heading words, so the certificate sheet carries the
    // Sertifikat title while the company and the caption stay the same.
    for (const auto& [rows, words] : run.moreSheets)
        sheets.push_back({caption + QStringLiteral("_2"), {CompanyName, caption, words}, rows, true});
    // The stamp is SystemDate at the start of the day, so 5 March 2024 proposes a name ending in
    // 05032024000000.
    const QString name = ProposedReportFileName(
        config().exportPrefix + SystemDate.startOfDay().toString(QStringLiteral("ddMMyyyyhhmmss")), QStringLiteral("xls"));
    QToolButton* button = preview.btnExportExcel;
    // Removes all receivers of the button's click, the preview's own export among them; otherwise
    // one click would start both exports.
    disconnect(button, &QToolButton::clicked, nullptr, nullptr);
    // The sheets and the name are captured by value, so the export keeps the rows of this print
    // even if the screen prints again or is closed. The preview may be captured by reference
    // because it is also the connection's context: the connection ends when the preview is
    // destroyed.
    connect(button, &QToolButton::clicked, &preview, [&preview, sheets, name] {
        if (!ShowMsg(3, QStringLiteral("Yakin ingin mengexport data dalam bentuk file excel ?")))
            return;
        bool xml = false;
        const QString file = AskSheetFileName(
            &preview, name, QStringLiteral("Excel Files (*.xls);;Microsoft Excel Workbook (*.xlsx);;XML Files (*.xml)"), &xml);
        // An empty file name means there is nothing to write to, and the export ends without a
        // message.
        if (!file.isEmpty())
            WriteSheetExport(file, sheets, xml);
    });
}

zsheet::DataTable Tfr_LapNominatifAgunanKredit::MyQLapNominatifAgunanKredit() const
{
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}

zsheet::DataTable Tfr_LapNominatifAgunanKredit::MyQLapNominatifAgunanKredit2() const
{
    if (!lastRun())
        return {};
    // The last run may come from either output, and the certificate rows have a different name in
    // each, so both names are tried. Without a match the table returned is empty.
    for (const auto& [name, rows] : lastRun()->moreDatasets)
        if (name.startsWith(u"RvLapNominatifAgunanKredit2") || name.startsWith(u"frxDBLapNominatifAgunanKredit2"))
            return rows;
    return {};
}

// Gives the statements as text without opening a window or asking a dialog. The caller's where2
// goes in as it stands, directly after the _src step's last condition, so unless empty it must
// begin with its own AND.
QVector<QPair<QString, QString>> Tfr_LapNominatifAgunanKredit::StepsSql(const QDate& reportDate, const QString& where2,
                                                                        const QHash<QString, QString>& inputs)
{
    const ReportDeclaration& d = Declaration();
    // Looks a bound value up in a fixed order: the report date, the caller's inputs, the
    // outstanding range, then the declared defaults. The caller can therefore override baki1,
    // baki2 and the choices, but not tgl2.
    auto value = [&](const QString& name) -> std::optional<QString> {
        if (name == u"tgl2")
            return QuotedStr(reportDate.toString(QStringLiteral("yyyy-MM-dd")));
        if (inputs.contains(name))
            return QuotedStr(inputs.value(name));
        // The range from 1 to 9999999999999 lets through the loans without collateral that still
        // owe something; one with an outstanding of 0 stays out.
        if (name == u"baki1")
            return QStringLiteral("1");
        if (name == u"baki2")
            return QStringLiteral("9999999999999");
        // A default is kept as the shown text, so it is turned into its place and then into that
        // place's value: a default that stands first in the choices binds as '0'.
        for (const ReportInput& in : d.inputs)
            if (in.name == name)
                return QuotedStr(in.values.value(int(in.choices.indexOf(in.defaultValue))));
        // An unknown name gets no value, so a new bound name in the steps needs an entry above or
        // a declared input.
        return std::nullopt;
    };
    auto fragment = [&](const QString& token) -> std::optional<QString> {
        if (token == u"DbName") return DbName;
        if (token == u"DbTemp") return DbTemp;
        if (token == u"where2") return where2;
        return std::nullopt;
    };
    QVector<QPair<QString, QString>> out;
    // The layout print's certificate step is left out, since its SQL is the same as that of the
    // step before it. A statement that cannot be bound is returned as empty text under its name,
    // so the list keeps its length and order.
    for (const ReportStep& step : d.steps)
        if (step.output != Output::LayoutPrint)
            out.push_back({step.name, zreport::bindStatement(step.sql, value, fragment).value_or(QString())});
    return out;
}
