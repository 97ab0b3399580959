/*
 * Drives a family of loan bucket monitors from one dialog class, where a configuration picks the
 * statement, the visible controls, the columns, the summary and the print. RefreshGrid is the
 * centre: it connects the screen's own reading session, fills the macros of MyQBucketZero from the
 * screen's choices, sets the session variables the server functions read, opens the list and
 * recomputes the summary if its panel is visible. The summaries leave their result in summary_,
 * from which the prints other than the flow print take their total. The print declarations are
 * built once and receive their values at each print.
 */
#include "collection/BucketZeroNEW.h"

#include "collection/GrafikBucket.h"
#include "collection/KpiScreenSupport.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/OfficeField.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/InformasiProfileNasabah.h"
#include "core/pickers/TemplateMasterData.h"
#include "reportframe/ReadSource.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// A monitor's listing: the screen's rows printed through one of the bucket
// layouts into the preview the monitor owns (a window beside a modal screen
// would take no input until the screen is closed), with the title, period
// and parameters the screen gives.
ReportDeclaration bucketListing(const char* formName, const char* caption, QVector<ReportStep> steps, bool flowLayout = false)
{
    ReportDeclaration d;
    ReportConfig& c = d.config;
    c.formName = QString::fromLatin1(formName);
    c.caption = QString::fromLatin1(caption);
    c.outputs = Output::SharedPreview;
    c.previewModal = true;
    d.steps = std::move(steps);
    // The names inside {given:...} are keys of the value lists that the screen's print methods
    // pass to PrintDeclared, so a key has to be renamed at both ends.
    d.title = QStringLiteral("{given:judul}");
    d.period = QStringLiteral("{given:periode}");
    d.parameters = {{QStringLiteral("cBDebet"), QStringLiteral("{given:cBDebet}")},
                    {QStringLiteral("cTglIndo"), QStringLiteral("{given:cTglIndo}")}};
    // The flow layout takes no class caption, and printFlow accordingly passes no cKolek value;
    // the other print methods do pass one.
    if (!flowLayout)
        d.parameters.append({QStringLiteral("cKolek"), QStringLiteral("{given:cKolek}")});
    d.templateFile = flowLayout ? QStringLiteral("RptLapBucketFlow.zrpt") : QStringLiteral("RptLapBucketZero.zrpt");
    d.dataset = flowLayout ? QStringLiteral("RvLapBucketFlow") : QStringLiteral("RvLapBucketZero");
    return d;
}

}  // namespace

// The declaration is built on the first call and then reused. The statement keeps its :names and
// {DbName} marks as plain text, so no office, month or class of the first print is frozen into it.
const ReportDeclaration& BucketZeroPrint()
{
    static const ReportDeclaration d = [] {
        // The month's snapshot rows of the loans on the books at its report
        // date: of the single office, else of the offices of the area
        // and/or region the monitor shows ("*" for both with "*" as the
        // office: every office).
        const QString bucket = collection::rules::BucketSql(QStringLiteral("k3.kolek_internal"), QStringLiteral("k3.tunggakan_hari"),
                                         QStringLiteral("DATEDIFF(kr.TGL_JATUH_TEMPO, :tgl)"));
        // Both this order and the bucket expression work on the internal class, although the
        // printed class column follows :kolek. Choosing the regulator's class therefore changes
        // the column but neither the bucket nor the sequence of the rows.
        const QString order = collection::rules::ListingOrderSql(QStringLiteral("k3.kolek_internal"), QStringLiteral("k3.tunggakan_hari"));
        // The office filter has three ways in. With :konsolidasi = '1' every office passes; with a
        // code in :kantor only that office does; with :kantor = '*' the subquery decides, where a
        // region or area of '*' puts no limit. So kantor '*', region 'R1', area '*' lists the
        // offices of region R1. The :lebih180 and :tanpa_produk switches work alike: '0' makes
        // their condition true for each row.
        return bucketListing("fr_BucketZeroNEW", "Transaksi Bucket Zero NEW", {
            // The server-side functions of the listing read the report date
            // and the class choice from the session.
            {QString(), QStringLiteral("SET @pv_per_tgl = :tgl, @pv_kode_report = :kolek")},
            {QStringLiteral("main"),
             QStringLiteral(
                 "SELECT k3.kode_kantor, IFNULL(kr.kode_unit, '') AS kode_unit, kr.TGL_REALISASI, kr.kode_produk, "
                 "IF(:area_kredit = '1', IFNULL(akr.nama_area_kerja, ''), ak.nama_area_kerja) AS nama_area_kerja, k3.no_rekening, "
                 "k3.kode_group2, g2.deskripsi_group2, k3.kode_group3, g3.deskripsi_group3, kr.kode_group4, g4.deskripsi_group4, "
                 "k3.kode_group6, g6.deskripsi_group6, kr.kode_group7, g7.deskripsi_group7, k3.bulan, k3.tahun, k3.nasabah_id, "
                 "ns.nama_nasabah, ns.alamat, kr.baki_debet, k3.tunggakan_hari, k3.ft_pokok, k3.ft_bunga, "
                 "IF(:kolek = '1', k3.kolek_bi, k3.kolek_internal) AS kolek_bi, k3.last_update, "
                 // The last payment is shown to the head office's staff only.
                 "IF(:inisial = 'HO' OR :lebih180 = '1', {DbName}.get_last_payment(k3.no_rekening, :tgl), NULL) AS last_payment, "
                 "{DbName}.get_next_angsuran_value(k3.no_rekening, :tgl) AS angsuran, "
                 "{DbName}.get_tgl_jt_tempo_bln_ini(k3.no_rekening, :tgl) AS tgl_jt_tempo, kr.JML_PINJAMAN, "
                 "kr.NILAI_TAKSASI_AGUNAN, kr.TGL_JATUH_TEMPO AS tgl_akhir_tenor, %1 AS bucket, "
                 "{DbName}.get_app_id(k3.no_rekening) AS application_id, ak.kode_area, ak.kode_region, "
                 "{DbName}.get_bunga_berjalan(k3.no_rekening, :tgl) AS bunga_berjalan "
                 "FROM {DbReport}.`bucket_nol` k3 LEFT JOIN {DbName}.kre_nominatif kr ON kr.no_rekening = k3.no_rekening "
                 "LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = k3.nasabah_id "
                 "LEFT JOIN {DbName}.kre_kode_group2 g2 ON g2.kode_group2 = k3.kode_group2 "
                 "LEFT JOIN {DbName}.kre_kode_group3 g3 ON g3.kode_group3 = k3.kode_group3 "
                 "LEFT JOIN {DbName}.kre_kode_group4 g4 ON g4.kode_group4 = kr.kode_group4 "
                 "LEFT JOIN {DbName}.kre_kode_group6 g6 ON g6.kode_group6 = k3.kode_group6 "
                 "LEFT JOIN {DbName}.kre_kode_group7 g7 ON g7.kode_group7 = kr.kode_group7 "
                 "LEFT JOIN {DbName}.app_kode_kantor ak ON ak.kode_kantor = k3.kode_kantor "
                 "LEFT JOIN {DbName}.kredit kk ON kk.no_rekening = k3.no_rekening "
                 "LEFT JOIN {DbName}.app_kode_kantor akr ON akr.kode_kantor = kk.kode_kantor "
                 "WHERE kr.tgl_laporan = :tgl AND k3.bulan = :bulan AND k3.tahun = :tahun AND kr.debius = 0 AND kr.ayda = 0 "
                 "AND (:lebih180 = '0' OR k3.tunggakan_hari > 180) AND (:tanpa_produk = '0' OR kr.kode_produk NOT IN (:produk)) "
                 "AND (:konsolidasi = '1' OR (:kantor <> '*' AND k3.kode_kantor = :kantor) "
                 "OR (:kantor = '*' AND k3.kode_kantor IN (SELECT o.kode_kantor FROM {DbName}.app_kode_kantor o "
                 "WHERE (:region = '*' OR o.kode_region = :region) AND (:area = '*' OR o.kode_area = :area)))) "
                 "ORDER BY k3.`kolek_internal`, %2, k3.`no_rekening`")
                 .arg(bucket, order)},
        });
    }();
    return d;
}

// Rows come from the snapshot joined to the loan master, limited to a window of disbursement
// dates. Filters are switched off by neutral values: an empty :produk or :rekomendasi, and '*' for
// :kantor or :pegawai. An officer's code is compared with kode_group6 or kode_group2 according to
// :grup, so a code without a matching :grup would select no row.
const ReportDeclaration& NonStarterPrint()
{
    static const ReportDeclaration d = [] {
        // The class column the screen shows: the internal class when
        // "Internal" is ticked, else the regulator's.
        const QString kelas = QStringLiteral("IF(:internal = '1', k3.kolek_internal, k3.kolek_bi)");
        // Maturity is counted from the server's current date here, while BucketZeroPrint counts it
        // from the report date :tgl.
        const QString bucket = collection::rules::BucketSql(kelas, QStringLiteral("k3.tunggakan_hari"),
                                                            QStringLiteral("DATEDIFF(kr.TGL_JATUH_TEMPO, CURDATE())"));
        const QString order = collection::rules::ListingOrderSql(kelas, QStringLiteral("k3.tunggakan_hari"));
        // The class expression is inserted twice as %1, for the shown column and as the first sort
        // key, so the rows stay grouped by the class that is printed.
        return bucketListing("fr_BucketZeroNonStarter", "Transaksi Bucket Zero Non Starter", {
            {QString(), QStringLiteral("SET @pv_per_tgl = :tgl")},
            {QStringLiteral("main"),
             QStringLiteral(
                 "SELECT k3.no_rekening, k3.kode_group2, g2.deskripsi_group2, k3.kode_group3, g3.deskripsi_group3, kr.kode_group4, "
                 "g4.deskripsi_group4, k3.kode_group6, g6.deskripsi_group6, kr.kode_group7, g7.deskripsi_group7, k3.bulan, k3.tahun, "
                 "k3.tgl_realisasi, k3.kode_kantor, k3.nasabah_id, ns.nama_nasabah, ns.alamat, k3.baki_debet, k3.tunggakan_hari, "
                 "k3.ft_pokok, k3.ft_bunga, %1 AS kolek_bi, k3.last_update, "
                 "{DbName}.get_last_payment(k3.no_rekening, CURDATE()) AS last_payment, "
                 "{DbName}.get_next_angsuran_value(k3.no_rekening, CURDATE()) AS angsuran, "
                 "{DbName}.get_tgl_jt_tempo_bln_ini(k3.no_rekening, CURDATE()) AS tgl_jt_tempo, kr.JML_PINJAMAN, "
                 "kr.NILAI_TAKSASI_AGUNAN, kr.TGL_JATUH_TEMPO AS tgl_akhir_tenor, %2 AS bucket "
                 "FROM {DbReport}.`bucket_nol` k3 LEFT JOIN {DbName}.kredit kr ON kr.no_rekening = k3.no_rekening "
                 "LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = k3.nasabah_id "
                 "LEFT JOIN {DbName}.kre_kode_group2 g2 ON g2.kode_group2 = k3.kode_group2 "
                 "LEFT JOIN {DbName}.kre_kode_group3 g3 ON g3.kode_group3 = k3.kode_group3 "
                 "LEFT JOIN {DbName}.kre_kode_group4 g4 ON g4.kode_group4 = kr.kode_group4 "
                 "LEFT JOIN {DbName}.kre_kode_group6 g6 ON g6.kode_group6 = k3.kode_group6 "
                 "LEFT JOIN {DbName}.kre_kode_group7 g7 ON g7.kode_group7 = kr.kode_group7 "
                 "WHERE k3.bulan = :bulan AND k3.tahun = :tahun AND k3.tgl_realisasi BETWEEN :dari AND :sampai "
                 "AND (:produk = '' OR kr.kode_produk <> :produk) AND (:kantor = '*' OR k3.kode_kantor = :kantor) "
                 "AND (:pegawai = '*' OR (:grup = '6' AND k3.kode_group6 = :pegawai) OR (:grup = '2' AND k3.kode_group2 = :pegawai)) "
                 "AND (:rekomendasi = '' OR k3.rekomendasi_ca = :rekomendasi) "
                 "ORDER BY %1, %3, k3.`no_rekening`")
                 .arg(kelas, bucket, order)},
        });
    }();
    return d;
}

namespace {

// The collector monitor's rows: the snapshot seen through the month's
// collector rows, the collector's name from the month's collector.
QString collectorFrom(const QString& snapshot, const QString& collectors, const QString& main)
{
    // The collector rows are joined on the loan number alone. The caller's WHERE must therefore
    // fix month and year on both k3 and kg3, or a loan with collector rows in several months would
    // appear once for each of them. That condition on kg3 also drops loans without a collector
    // row, in spite of the LEFT JOIN.
    return QStringLiteral("FROM %1 k3 LEFT JOIN %2 kg3 ON kg3.no_rekening = k3.no_rekening "
                          "LEFT JOIN %3.kredit kr ON kr.no_rekening = k3.no_rekening "
                          "LEFT JOIN %3.nasabah ns ON ns.nasabah_id = k3.nasabah_id "
                          "LEFT JOIN %3.kre_kode_group3 g3 ON g3.kode_group3 = kg3.kode_group3 ")
        .arg(snapshot, collectors, main);
}

// Its bucket: the day-based rule on the regulator's class, maturity seen
// from the server's date.
QString collectorBucketSql()
{
    // The screen's statement, its summary and CollectorPrint all take the bucket from here, so a
    // loan is sorted into the same bucket in the grid, the counts and the print.
    return collection::rules::BucketSql(QStringLiteral("k3.kolek_bi"), QStringLiteral("k3.tunggakan_hari"), QStringLiteral("DATEDIFF(kr.TGL_JATUH_TEMPO, CURDATE())"));
}

// The roll-rate rows: one per loan over the two months' snapshot rows,
// this month's values by `ini`, last month's by `lalu`; kolek_bi and
// last_update of this month's row where there is one.
QString flowSql(const QString& snapshot, const QString& main, const QString& ini, const QString& lalu, const QString& where)
{
    // These are the column names of the inner SELECT, handed to the rule functions as SQL text.
    // They must match the aliases ftp_lalu, ftp_now, ftb_lalu and ftb_now given there, behind the
    // derived table's alias f.
    const QString ftpLalu = QStringLiteral("f.ftp_lalu"), ftpNow = QStringLiteral("f.ftp_now");
    const QString ftbLalu = QStringLiteral("f.ftb_lalu"), ftbNow = QStringLiteral("f.ftb_now");
    // The inner SELECT folds a loan's two month rows into one: with `ini` 3 and `lalu` 2, a loan
    // with ft_bunga 1 in February and 2 in March gets ftb_lalu 1 and ftb_now 2. A month without a
    // row counts as 0, and baki_debet sums this month's rows only. The IFs test the month but not
    // the year, so `where` must let through just the two adjacent months. The outer SELECT is
    // needed because the category expressions work on the folded values.
    return QStringLiteral("SELECT f.*, CONCAT(f.ftp_lalu, ' - ', f.ftp_now, ', ', f.ftb_lalu, ' - ', f.ftb_now) AS flow, "
                          "%6 AS keterangan_flow_pokok, %7 AS keterangan_flow_bunga, %8 AS urutan_flow FROM ("
                          "SELECT k3.no_rekening, MAX(k3.nasabah_id) AS nasabah_id, MAX(ns.nama_nasabah) AS nama_nasabah, "
                          "MAX(ns.alamat) AS alamat, SUM(IF(k3.bulan = %3, k3.baki_debet, 0)) AS baki_debet, "
                          "MAX(IF(k3.bulan = %4, k3.ft_pokok, 0)) AS ftp_lalu, MAX(IF(k3.bulan = %3, k3.ft_pokok, 0)) AS ftp_now, "
                          "MAX(IF(k3.bulan = %4, k3.ft_bunga, 0)) AS ftb_lalu, MAX(IF(k3.bulan = %3, k3.ft_bunga, 0)) AS ftb_now, "
                          "COALESCE(MAX(IF(k3.bulan = %3, k3.kolek_bi, NULL)), MAX(k3.kolek_bi)) AS kolek_bi, "
                          "COALESCE(MAX(IF(k3.bulan = %3, k3.last_update, NULL)), MAX(k3.last_update)) AS last_update "
                          "FROM %1 k3 LEFT JOIN %2.nasabah ns ON ns.nasabah_id = k3.nasabah_id %5 GROUP BY k3.no_rekening) f ")
        .arg(snapshot, main, ini, lalu, where, collection::rules::FlowCategorySql(ftpLalu, ftpNow),
             collection::rules::FlowCategorySql(ftbLalu, ftbNow), collection::rules::FlowOrderSql(ftbLalu, ftbNow));
}

}  // namespace

// The same flowSql serves the screen, with :names here in place of the screen's macros. For
// :bulan_ini = 1 the condition takes month 12 of the year before and month 1 of :tahun; for a
// later month, say 5, it takes months 4 and 5 of :tahun.
const ReportDeclaration& BucketFlowPrint()
{
    static const ReportDeclaration d = [] {
        // Every category, whatever the screen's filter.
        return bucketListing("fr_BucketFlow", "Transaksi Bucket Flow", {
            {QString(), QStringLiteral("SET @pv_per_tgl = :tgl")},
            {QStringLiteral("main"),
             flowSql(QStringLiteral("{DbReport}.`bucket_nol`"), QStringLiteral("{DbName}"), QStringLiteral(":bulan_ini"),
                     QStringLiteral(":bulan_lalu"),
                     QStringLiteral("WHERE (:kantor = '*' OR k3.kode_kantor = :kantor) AND ((:bulan_ini = 1 AND ((k3.bulan = 12 AND "
                                    "k3.tahun = :tahun - 1) OR (k3.bulan = 1 AND k3.tahun = :tahun))) OR (:bulan_ini > 1 AND "
                                    "k3.bulan IN (:bulan_lalu, :bulan_ini) AND k3.tahun = :tahun))"))
                 + QStringLiteral("ORDER BY urutan_flow, no_rekening")},
        }, true);
    }();
    return d;
}

const ReportDeclaration& CollectorPrint()
{
    static const ReportDeclaration d = [] {
        // Month and year are bound on k3 and on kg3 because collectorFrom joins the two by loan
        // number only.
        return bucketListing("fr_BucketZeroKolektor", "Transaksi Bucket Zero Kolektor", {
            {QString(), QStringLiteral("SET @pv_per_tgl = :tgl")},
            {QStringLiteral("main"),
             // The shared layout's instalment and last-payment columns stay
             // empty: this print carries neither.
             QStringLiteral("SELECT k3.no_rekening, kg3.kode_group3, g3.deskripsi_group3, k3.bulan, k3.tahun, k3.kode_kantor, "
                            "k3.nasabah_id, ns.nama_nasabah, ns.alamat, k3.baki_debet, k3.tunggakan_hari, k3.ft_pokok, k3.ft_bunga, "
                            "k3.kolek_bi, k3.tgl_realisasi, k3.last_update, %1 AS bucket, NULL AS angsuran, NULL AS last_payment "
                            "%2 WHERE (k3.bulan = :bulan) AND (k3.tahun = :tahun) AND (kg3.bulan = :bulan) AND (kg3.tahun = :tahun) "
                            "AND (:kantor = '*' OR k3.kode_kantor = :kantor) AND (:kolektor = '*' OR kg3.kode_group3 = :kolektor) "
                            "ORDER BY k3.kolek_bi, %3, k3.no_rekening")
                 .arg(collectorBucketSql(),
                      collectorFrom(QStringLiteral("{DbReport}.`bucket_nol`"), QStringLiteral("{DbReport}.`kpi_kode_group3`"),
                                    QStringLiteral("{DbName}")),
                      collection::rules::CollectorPrintRankSql())},
        });
    }();
    return d;
}

// The values are positional, so a member inserted in the middle of BucketMonitorConfig would shift
// them in these functions without any change here. The object is static and lives until the
// program ends, so a form may refer to it for as long as it is open.
const BucketMonitorConfig& BucketZeroKolektorConfig()
{
    static const BucketMonitorConfig c{QStringLiteral("fr_BucketZeroKolektor"), QStringLiteral("Transaksi Bucket Zero Kolektor"), false,
                                       QString(), false, true};
    return c;
}

// The second true selects the book of loans more than 180 days overdue: the form then fixes its
// filter on the last entry, and the summary's total is limited to the same loans.
const BucketMonitorConfig& BucketZeroKhususConfig()
{
    static const BucketMonitorConfig c{QStringLiteral("fr_BucketZeroNEWKhusus"), QStringLiteral("Transaksi Bucket Zero NEW Khusus > 180"),
                                       false, QString(), false, false, false, 0, true};
    return c;
}

const BucketMonitorConfig& BucketZeroShmConfig()
{
    static const BucketMonitorConfig c{QStringLiteral("fr_BucketZeroSHMNEW"), QStringLiteral("Transaksi Bucket Zero SHM NEW"), false,
                                       QString(), false, false, false, 0, false, true};
    return c;
}

// Per officer: non-starter monitors without office choice, keyed by the
// officer's code of the snapshot.
const BucketMonitorConfig& BucketZeroCAConfig()
{
    // Group 6 makes the form list credit analysts, filter on kode_group6 and keep only loans with
    // rekomendasi_ca = 'Y'.
    static const BucketMonitorConfig c{QStringLiteral("fr_BucketZeroCA"), QStringLiteral("Transaksi Bucket Zero CA"), true, QString(), false,
                                       false, false, 6};
    return c;
}

const BucketMonitorConfig& BucketZeroAOConfig()
{
    // Group 2 makes the form list account officers and filter on kode_group2; its due-days filter
    // goes by missed instalments, not by the class as for group 6.
    static const BucketMonitorConfig c{QStringLiteral("fr_BucketZeroAO"), QStringLiteral("Transaksi Bucket Zero AO"), true, QString(), false,
                                       false, false, 2};
    return c;
}

const BucketMonitorConfig& BucketFlowConfig()
{
    static const BucketMonitorConfig c{QStringLiteral("fr_BucketFlow"), QStringLiteral("Transaksi Bucket Flow"), false, QString(), false,
                                       false, true};
    return c;
}

const BucketMonitorConfig& BucketZeroPojkConfig()
{
    // Only the name and the caption are given; the other settings keep their defaults, which is
    // the plain portfolio monitor.
    static const BucketMonitorConfig c{QStringLiteral("fr_BucketZeroNEW"), QStringLiteral("Transaksi Bucket Zero NEW")};
    return c;
}

const BucketMonitorConfig& BucketZeroNonStarterConfig()
{
    static const BucketMonitorConfig c{QStringLiteral("fr_BucketZeroNonStarter"), QStringLiteral("Transaksi Bucket Zero Non Starter"),
                                       true};
    return c;
}

// The twin leaves out the group-lending product by its fixed code "50" (the
// setting's default), not by the setting.
const BucketMonitorConfig& BucketZeroNonStarterShmConfig()
{
    static const BucketMonitorConfig c{QStringLiteral("fr_BucketZeroNonStarterSHM"),
                                       QStringLiteral("Transaksi Bucket Zero Non Starter SHM"), true, QStringLiteral("50"), true};
    return c;
}

using namespace collection::rules;
using zgrid::CellFormat;

namespace {

// Used for the monitors that are neither the over-180 nor the SHM one; those two test a shorter
// list without ADMIN SISTEM. The names are separated by semicolons, as IsUserInGroup is given them
// elsewhere here.
const QString kPrivilegedGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");

// The object name doubles as the key under which the constructor files the field in
// summaryFields_. The parent widget owns the field, so the map only refers to it.
QLineEdit* readOnlyField(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setText(QStringLiteral("0"));
    return e;
}

// The English locale is fixed so that counts look the same on any workstation: 12345 becomes
// "12,345".
QString grouped(qint64 n) { return QLocale(QLocale::English).toString(n); }

// The name of a monitor's own reading session.
QString readerName()
{
    // The counter runs over the whole program, so the first monitor gets BucketZeroReader1 and the
    // next BucketZeroReader2, even after the first is closed. Separate sessions matter because the
    // report date is a session variable: two open monitors on one session would overwrite each
    // other's date.
    static std::atomic<int> opened{0};
    return QStringLiteral("BucketZeroReader%1").arg(++opened);
}


}  // namespace

// Statement, controls and columns are first set for the portfolio monitor and then replaced by the
// blocks of the configured variant, so those blocks must stay behind the general part. FormCreate
// runs near the end, when the widgets and connections exist, because it fills them and loads the
// first list.
Tfr_BucketZeroNEW::Tfr_BucketZeroNEW(QWidget* parent, const BucketMonitorConfig& config)
    : Tfr_template(parent), MyQBucketZero(MainConnection()), MyQKodeAreaKerja(MainConnection()), MyQKodeKolektor(MainConnection()), config_(config),
      reader_(readerName())
{
    setObjectName(config.formName);
    setWindowTitle(config.caption);
    setSizeGripEnabled(true);
    // In the statements that follow, the % marks are filled here once, while the & marks stay in
    // the text as macros that RefreshGrid fills at each build.
    MyQBucketZero.setObjectName(QStringLiteral("MyQBucketZero"));
    // The grid's outstanding is the portfolio's at the report date; the
    // bucket is decided on the internal class whatever class is shown.
    MyQBucketZero.setSql(
        QStringLiteral("SELECT k3.no_rekening, k3.kode_group3, g3.deskripsi_group3, k3.bulan, k3.tahun, k3.kode_kantor, "
                       "k3.nasabah_id, ns.nama_nasabah, ns.alamat, kr.baki_debet, k3.tunggakan_hari, k3.ft_pokok, k3.ft_bunga, "
                       "&kolek AS kolek_bi, k3.kolek_internal, k3.last_update, kr.TGL_JATUH_TEMPO AS tgl_jt_tempo, %2 AS bucket "
                       "FROM &TABLE_BUCKET_NOL k3 LEFT JOIN %1.kre_nominatif kr ON kr.no_rekening = k3.no_rekening "
                       "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = k3.nasabah_id "
                       "LEFT JOIN %1.kre_kode_group3 g3 ON g3.kode_group3 = k3.kode_group3 &WHERE &ORDER &LIMIT")
            .arg(DbName, BucketSql(QStringLiteral("k3.kolek_internal"), QStringLiteral("k3.tunggakan_hari"), QStringLiteral("&KONDISI"))));
    // The macro &kolek is also handed to BucketSql, so it ends up inside the bucket expression
    // too. Setting it once in RefreshGrid switches the shown class and the bucket together.
    if (config.nonStarter) {
        // Against the loan master: the snapshot's own outstanding, no
        // live-loan condition; the bucket on the chosen class column.
        MyQBucketZero.setSql(
            QStringLiteral("SELECT k3.no_rekening, k3.kode_group3, g3.deskripsi_group3, k3.bulan, k3.tahun, k3.kode_kantor, "
                           "k3.nasabah_id, ns.nama_nasabah, ns.alamat, k3.baki_debet, k3.tunggakan_hari, k3.ft_pokok, k3.ft_bunga, "
                           "&kolek AS kolek_bi, k3.kolek_internal, k3.last_update, kr.TGL_JATUH_TEMPO AS tgl_jt_tempo, %2 AS bucket, "
                           "k3.tgl_realisasi, k3.rekomendasi_ca, k3.kode_group2, g2.deskripsi_group2, k3.kode_group6, g6.deskripsi_group6 "
                           "FROM &TABLE_BUCKET_NOL k3 LEFT JOIN %1.kredit kr ON kr.no_rekening = k3.no_rekening "
                           "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = k3.nasabah_id "
                           "LEFT JOIN %1.kre_kode_group2 g2 ON g2.kode_group2 = k3.kode_group2 "
                           "LEFT JOIN %1.kre_kode_group6 g6 ON g6.kode_group6 = k3.kode_group6 "
                           "LEFT JOIN %1.kre_kode_group3 g3 ON g3.kode_group3 = k3.kode_group3 &WHERE &ORDER &LIMIT")
                .arg(DbName, BucketSql(QStringLiteral("&kolek"), QStringLiteral("k3.tunggakan_hari"), QStringLiteral("&KONDISI"))));
    }
    if (config.perCollector)
        MyQBucketZero.setSql(QStringLiteral("SELECT k3.no_rekening, kg3.kode_group3, g3.deskripsi_group3, k3.bulan, k3.tahun, k3.kode_kantor, "
                                            "k3.nasabah_id, ns.nama_nasabah, ns.alamat, k3.baki_debet, k3.tunggakan_hari, k3.ft_pokok, "
                                            "k3.ft_bunga, k3.kolek_bi, k3.kolek_internal, k3.tgl_realisasi, k3.last_update, "
                                            "kr.TGL_JATUH_TEMPO AS tgl_jt_tempo, %1 AS bucket %2 &WHERE &ORDER &LIMIT")
                                 .arg(collectorBucketSql(), collectorFrom(QStringLiteral("&TABLE_BUCKET_NOL"),
                                                                          QStringLiteral("&TABLE_KPI_KODE_GROUP3"), DbName)));
    // The category filter goes into &HAVING because it names the select alias
    // keterangan_flow_bunga, which a WHERE of the same SELECT could not see.
    if (config.bucketFlow)
        MyQBucketZero.setSql(flowSql(QStringLiteral("&TABLE_BUCKET_NOL"), DbName, QStringLiteral("&BULAN_INI"), QStringLiteral("&BULAN_LALU"),
                                     QStringLiteral("&WHERE"))
                             + QStringLiteral("&HAVING &ORDER &LIMIT"));
    MyQKodeAreaKerja.setObjectName(QStringLiteral("MyQKodeAreaKerja"));
    // The office list carries a WHERE macro that openOfficeList sets before it opens the query.
    MyQKodeAreaKerja.setSql(OfficeListSql(DbName));
    // The collectors: "Semua" and the active (or, unticked, the inactive)
    // collectors with an assignment in the office and month.
    MyQKodeKolektor.setObjectName(QStringLiteral("MyQKodeKolektor"));
    // The officer screens list their officers the same way, from the code
    // table of their group (a fixed number, not input).
    const QString group = QString::number(config.officerGroup != 0 ? config.officerGroup : 3);
    // The union puts "Semua" with code '*' into the list, and the sort key kode <> '*' is 0 for it
    // and 1 for the others, so it comes first and the names follow in order. &AKTIF is set to a
    // text beginning with WHERE, which is why &KANTOR may begin with AND; leaving &AKTIF empty
    // would break the statement.
    MyQKodeKolektor.setSql(QStringLiteral("SELECT kode, nama FROM (SELECT '*' AS kode, '* - Semua' AS nama_kolektor, "
                                          "'Semua' AS nama UNION ALL SELECT kode_group%2, CONCAT(kode_group%2, ' - ', deskripsi_group%2), "
                                          "deskripsi_group%2 FROM %1.kre_kode_group%2 &AKTIF &KANTOR) c ORDER BY kode <> '*', nama")
                               .arg(DbName, group));

    LabelKodeKantor = new QLabel(QStringLiteral("Kantor"), this);
    LabelKodeKantor->setObjectName(QStringLiteral("LabelKodeKantor"));
    auto lineEdit = [this](const char* name, bool readOnly, int width) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(readOnly);
        e->setMaximumWidth(width);
        return e;
    };
    // Region and area are read-only and change through their pick buttons. The office code can be
    // typed as well, and its name is then looked up when the field is left.
    kode_region = lineEdit("kode_region", true, 70);
    kode_area = lineEdit("kode_area", true, 70);
    kode_kantor = lineEdit("kode_kantor", false, 70);
    nama_kantor = lineEdit("nama_kantor", true, 220);
    bt_kode_region = ScreenButton(this, "bt_kode_region", QStringLiteral("..."));
    bt_kode_area = ScreenButton(this, "bt_kode_area", QStringLiteral("..."));
    bt_kode_kantor = ScreenButton(this, "bt_kode_kantor", QStringLiteral("..."));
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    cb_kantor->setMinimumWidth(260);
    cb_bulan = new QComboBox(this);
    cb_bulan->setObjectName(QStringLiteral("cb_bulan"));
    cb_bulan->addItems(MonthCaptions());
    tahun = new QSpinBox(this);
    tahun->setObjectName(QStringLiteral("tahun"));
    tahun->setRange(1990, 2999);
    cb_fiter_duedays = new QComboBox(this);
    cb_fiter_duedays->setObjectName(QStringLiteral("cb_fiter_duedays"));
    // The position of an entry is its meaning: the filter functions receive the index, 0 for ALL
    // up to 5 for NPL, and FormCreate fixes index 5 for the over-180 monitor. New entries can't be
    // slipped in between without changing those.
    cb_fiter_duedays->addItems({QStringLiteral("ALL"), QStringLiteral("Bucket Zero"), QStringLiteral("Bucket 1"),
                                QStringLiteral("Bucket 2"), QStringLiteral("Bucket 3"), QStringLiteral("NPL")});
    Edit1 = lineEdit("Edit1", false, 260);
    Edit1->setPlaceholderText(QStringLiteral("Search"));

    auto* filters = new QGridLayout;
    filters->addWidget(new QLabel(QStringLiteral("Regional"), this), 0, 0);
    filters->addWidget(kode_region, 0, 1);
    filters->addWidget(bt_kode_region, 0, 2);
    filters->addWidget(new QLabel(QStringLiteral("Area"), this), 0, 3);
    filters->addWidget(kode_area, 0, 4);
    filters->addWidget(bt_kode_area, 0, 5);
    filters->addWidget(LabelKodeKantor, 0, 6);
    filters->addWidget(kode_kantor, 0, 7);
    filters->addWidget(bt_kode_kantor, 0, 8);
    filters->addWidget(nama_kantor, 0, 9);
    // The box takes the same cells as the office code, its button and its name (columns 7 to 9).
    // At most one of the two groups stays visible, as decided further down.
    filters->addWidget(cb_kantor, 0, 7, 1, 3);
    cb_kolektor = new QComboBox(this);
    cb_kolektor->setObjectName(QStringLiteral("cb_kolektor"));
    cb_kolektor->setMinimumWidth(200);
    chk_filter_aktif = new QCheckBox(QStringLiteral("Aktif"), this);
    chk_filter_aktif->setObjectName(QStringLiteral("chk_filter_aktif"));
    chk_filter_aktif->setChecked(true);
    Label13 = new QLabel(QStringLiteral("Kolektor"), this);
    Label13->setObjectName(QStringLiteral("Label13"));
    filters->addWidget(Label13, 2, 0);
    filters->addWidget(cb_kolektor, 2, 1, 1, 3);
    filters->addWidget(chk_filter_aktif, 2, 4);
    for (QWidget* w : std::initializer_list<QWidget*>{Label13, cb_kolektor, chk_filter_aktif})
        w->setVisible(config.perCollector || config.officerGroup != 0);
    // The officer monitors reuse the collector box, its query and its label under other names.
    // Code that looks these objects up by name has to use cb_ca or cb_ao here, while the members
    // keep their collector names.
    if (config.officerGroup != 0) {
        const bool ca = config.officerGroup == 6;
        Label13->setText(ca ? QStringLiteral("Credit Analyst") : QStringLiteral("Acc. Officer"));
        cb_kolektor->setObjectName(ca ? QStringLiteral("cb_ca") : QStringLiteral("cb_ao"));
        MyQKodeKolektor.setObjectName(ca ? QStringLiteral("MyQKodeCA") : QStringLiteral("MyQKodeAO"));
        // Every office's loans: no office choice.
        LabelKodeKantor->hide();
        cb_kantor->hide();
    }
    // Screens that choose the office from the box hide the region, area and code fields, and the
    // other screens hide the box. The hidden code fields must not be read for the office there,
    // which is why chosenOffice exists.
    if (listScreen() || config.shm) {
        for (QWidget* w : std::initializer_list<QWidget*>{kode_region, kode_area, kode_kantor, nama_kantor, bt_kode_region, bt_kode_area,
                                                         bt_kode_kantor})
            w->hide();
        // The region and area captions of the first row.
        for (int c : {0, 3})
            filters->itemAtPosition(0, c)->widget()->hide();
        LabelKodeKantor->setText(QStringLiteral("Area Kerja"));
    } else {
        cb_kantor->hide();
    }
    filters->addWidget(new QLabel(QStringLiteral("Periode"), this), 1, 0);
    filters->addWidget(cb_bulan, 1, 1);
    filters->addWidget(tahun, 1, 2, 1, 2);
    filters->addWidget(new QLabel(QStringLiteral("Filter"), this), 1, 4);
    filters->addWidget(cb_fiter_duedays, 1, 5, 1, 2);
    filters->addWidget(new QLabel(QStringLiteral("Search"), this), 1, 7);
    filters->addWidget(Edit1, 1, 8, 1, 2);
    filters->setColumnStretch(10, 1);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQBucketZero);
    // Column 5, counted from 0, has to stay kolek_bi: RefreshGrid retitles the class column by
    // that index. The columns before it are 0 to 4, from no_rekening to tunggakan_hari.
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("deskripsi_group3"), QStringLiteral("Nama Kolektor")},
                         {QStringLiteral("tunggakan_hari"), QStringLiteral("Due Days")},
                         {QStringLiteral("kolek_bi"), QStringLiteral("Kol Internal")},
                         {QStringLiteral("ft_pokok"), QStringLiteral("FT Pokok")},
                         {QStringLiteral("ft_bunga"), QStringLiteral("FT bunga")},
                         {QStringLiteral("baki_debet"), QStringLiteral("Baki Debet"), CellFormat::Amount}});
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSearchBox(Edit1);
    DBGrid1->setToolTip(QStringLiteral("Informasi :\n1. Klik Tombol 'i' untuk menampilkan Informasi Debitur\n"
                                       "2. Klik Tombol 'Riwayat Kredit' untuk menampilkan Riwayat Nasabah Kredit Pada Table\n"
                                       "3. Klik Tombol 'Show' untuk menampilkan Summary Bucket 0,1,2,3 dan NPL\n"
                                       "4. Klik Tombol 'Cetak' untuk mencetak Laporan Bucket Zero"));

    // The summary panel: one row per line of the totals, count / amount / share.
    sPanelBucketZero = new QGroupBox(QStringLiteral("Summary"), this);
    sPanelBucketZero->setObjectName(QStringLiteral("sPanelBucketZero"));
    auto* sum = new QGridLayout(sPanelBucketZero);
    cb_kolektibilitas = new QComboBox(sPanelBucketZero);
    cb_kolektibilitas->setObjectName(QStringLiteral("cb_kolektibilitas"));
    cb_kolektibilitas->addItems({QStringLiteral("Kolektibilitas Internal"), QStringLiteral("Kolektibilitas OJK")});
    sum->addWidget(new QLabel(QStringLiteral("Kolektibilitas"), sPanelBucketZero), 0, 0);
    sum->addWidget(cb_kolektibilitas, 0, 1, 1, 3);
    // The strings for count, amount and share are both the object names and the keys in
    // summaryFields_; showSummary looks the fields up by the same spellings, capital letters
    // included. A null share marks the totals line, which has no ratio.
    struct Line { const char* count; const char* caption; const char* amount; const char* amountCaption; const char* share; };
    const Line lines[] = {
        {"jml_rec", "Jumlah Record", "jml_bakidebet", "Total BD", nullptr},
        {"jml_rec0", "Bucket 0", "jml_bucketzero", "BD Bucket 0", "jml_rasio"},
        {"jml_rec1", "Bucket 1", "jml_bucket1", "BD Bucket 1", "jml_rasio1"},
        {"jml_rec2", "Bucket 2", "jml_bucket2", "BD Bucket 2", "jml_rasio2"},
        {"jml_rec3", "Bucket 3", "jml_bucket3", "BD Bucket 3", "jml_rasio3"},
        {"jml_rec4", "Bucket NPL", "jml_bucket4", "BD Bucket NPL", "jml_rasio4"},
        {"jml_lancar", "Lancar", "jml_bd_lancar", "BD Lancar", "jml_rasio_lancar"},
        {"jml_dpk", "DPK", "jml_bd_dpk", "BD DPK", "jml_rasio_dpk"},
        {"jml_kl", "KL", "jml_bd_kl", "BD KL", "jml_rasio_kl"},
        {"jml_D", "D", "jml_bd_D", "BD D", "jml_rasio_D"},
        {"jml_M", "M", "jml_BD_M", "BD M", "jml_rasio_M"},
    };
    // Rows 1 to 6 fill the left block from column 0, and the rest start again at the top from
    // column 7. So the seventh line, jml_lancar, lands in row 1, and the eleventh, jml_M, in row
    // 5.
    int row = 1;
    for (const Line& l : lines) {
        const int col = row <= 6 ? 0 : 7;
        const int r = row <= 6 ? row : row - 6;
        sum->addWidget(new QLabel(QString::fromLatin1(l.caption), sPanelBucketZero), r, col);
        summaryFields_.insert(QString::fromLatin1(l.count), readOnlyField(sPanelBucketZero, QString::fromLatin1(l.count)));
        sum->addWidget(summaryFields_.value(QString::fromLatin1(l.count)), r, col + 1);
        sum->addWidget(new QLabel(QString::fromLatin1(l.amountCaption), sPanelBucketZero), r, col + 2);
        summaryFields_.insert(QString::fromLatin1(l.amount), readOnlyField(sPanelBucketZero, QString::fromLatin1(l.amount)));
        sum->addWidget(summaryFields_.value(QString::fromLatin1(l.amount)), r, col + 3);
        if (l.share) {
            sum->addWidget(new QLabel(QStringLiteral("Rasio"), sPanelBucketZero), r, col + 4);
            summaryFields_.insert(QString::fromLatin1(l.share), readOnlyField(sPanelBucketZero, QString::fromLatin1(l.share)));
            sum->addWidget(summaryFields_.value(QString::fromLatin1(l.share)), r, col + 5);
        }
        ++row;
    }
    // The right block ends at row 5, so row 6 is free for the NPL ratio. Columns 11 and 12 are
    // those of the block's ratio captions and fields (7 + 4 and 7 + 5).
    sum->addWidget(new QLabel(QStringLiteral("NPL"), sPanelBucketZero), 6, 11);
    summaryFields_.insert(QStringLiteral("jml_rasio_npl"), readOnlyField(sPanelBucketZero, QStringLiteral("jml_rasio_npl")));
    sum->addWidget(summaryFields_.value(QStringLiteral("jml_rasio_npl")), 6, 12);
    // The panel starts hidden, and a refresh computes the summary only while it is visible, which
    // spares the extra queries until it is asked for.
    sPanelBucketZero->hide();

    // The tick has two uses. On the non-starter monitors it chooses the class column through
    // chkReportClick and starts ticked; on the portfolio monitors it is read only when printing,
    // where it switches the work-area name to the one of the loan's own office.
    chkReport = new QCheckBox(config.nonStarter ? QStringLiteral("Internal") : QStringLiteral("Report Internal"), this);
    chkReport->setObjectName(QStringLiteral("chkReport"));
    chkReport->setChecked(config.nonStarter);
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->hide();
    lbl_sumber_data = new QLabel(MainServerSourceCaption(), this);
    lbl_sumber_data->setObjectName(QStringLiteral("lbl_sumber_data"));
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Refresh"));
    bt_info = ScreenButton(this, "bt_info", QStringLiteral("i"));
    bt_info->setToolTip(QStringLiteral("Informasi Nasabah"));
    MenuRiwayatKredit = ScreenButton(this, "MenuRiwayatKredit", QStringLiteral("Riwayat Kredit"));
    bt_show = ScreenButton(this, "bt_show", QStringLiteral("Show"));
    bt_cetak_CR = ScreenButton(this, "bt_cetak_CR", QStringLiteral("Cetak"));
    bt_grafik = ScreenButton(this, "bt_grafik", QStringLiteral("Grafik"));
    bt_reproses = ScreenButton(this, "bt_reproses", QStringLiteral("Reproses"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(sPanelBucketZero);
    auto* bottom = ButtonRow({bt_reset, bt_info, MenuRiwayatKredit, bt_show, bt_cetak_CR, bt_grafik, bt_reproses, bt_keluar});
    bottom->insertWidget(0, chkReport);
    bottom->insertWidget(1, Gauge);
    bottom->insertWidget(2, lbl_sumber_data);
    layout->addLayout(bottom);
    resize(1200, 700);

    // The month, year, class and filter signals also fire when code changes the value, so code
    // that sets these controls must block them or it loads the list each time. The office and
    // person boxes use activated, which only a user's choice emits; refilling those lists
    // therefore triggers no load.
    connect(cb_bulan, &QComboBox::currentIndexChanged, this, &Tfr_BucketZeroNEW::RefreshGrid);
    connect(tahun, &QSpinBox::valueChanged, this, &Tfr_BucketZeroNEW::RefreshGrid);
    connect(cb_kolektibilitas, &QComboBox::currentIndexChanged, this, &Tfr_BucketZeroNEW::RefreshGrid);
    connect(cb_fiter_duedays, &QComboBox::currentIndexChanged, this, &Tfr_BucketZeroNEW::RefreshGrid);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_BucketZeroNEW::Edit1Change);
    connect(cb_kantor, &QComboBox::activated, this, &Tfr_BucketZeroNEW::cb_kantorClick);
    connect(cb_kolektor, &QComboBox::activated, this, &Tfr_BucketZeroNEW::RefreshGrid);
    connect(chk_filter_aktif, &QCheckBox::clicked, this, &Tfr_BucketZeroNEW::chk_filter_aktifClick);
    connect(chkReport, &QCheckBox::clicked, this, &Tfr_BucketZeroNEW::chkReportClick);
    if (config.bucketFlow) {
        chkReport->hide();
        // The label was not kept in a variable, so it is found by its place in the layout, and
        // setProperty changes the text without a cast to QLabel. Moving the filter caption away
        // from row 1, column 4 would make this line rename another widget.
        filters->itemAtPosition(1, 4)->widget()->setProperty("text", QStringLiteral("Bucket Flow Bunga"));
        {
            // The box is already connected to RefreshGrid, and both clear and the first addItem
            // change its index. Without the blocker the list would be loaded before the form is
            // set up.
            const QSignalBlocker block(cb_fiter_duedays);
            cb_fiter_duedays->clear();
            cb_fiter_duedays->addItem(QStringLiteral("ALL"));
            cb_fiter_duedays->addItems(FlowCategories());
        }
        DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                             {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                             {QStringLiteral("alamat"), QStringLiteral("alamat")},
                             {QStringLiteral("baki_debet"), QStringLiteral("baki_debet"), CellFormat::Amount},
                             {QStringLiteral("ftp_lalu"), QStringLiteral("FTP Last")},
                             {QStringLiteral("ftp_now"), QStringLiteral("FTP Now")},
                             {QStringLiteral("ftb_lalu"), QStringLiteral("FTB Last")},
                             {QStringLiteral("ftb_now"), QStringLiteral("FTB Now")},
                             {QStringLiteral("flow"), QStringLiteral("flow")},
                             {QStringLiteral("keterangan_flow_pokok"), QStringLiteral("Flow Pokok")},
                             {QStringLiteral("keterangan_flow_bunga"), QStringLiteral("Flow Bunga")},
                             {QStringLiteral("kolek_bi"), QStringLiteral("Kolek BI")}});
        // The panel's four lines are the interest flow's categories.
        auto* grid = static_cast<QGridLayout*>(sPanelBucketZero->layout());
        // Each entry holds the category, the field's existing key and its new object name. The
        // field is added to the map under the new name while the old key stays, because
        // showSummary still writes through the old keys.
        const char* names[][3] = {{"Roll Rate", "jml_bucketzero", "jml_bucketRR"},
                                  {"Roll Back", "jml_bucket1", "jml_bucketRB"},
                                  {"UnRoll", "jml_bucket2", "jml_bucketUR"},
                                  {"Current", "jml_bucket3", "jml_bucketCurrent"}};
        grid->itemAtPosition(1, 2)->widget()->setProperty("text", QStringLiteral("Total Baki Debet"));
        // Grid row i + 2 is the line of bucket i, which computeFlowSummary fills from the loans
        // with urutan_flow i + 1. The captions must therefore stand in the order of that number.
        for (int i = 0; i < 4; ++i) {
            const QString category = QString::fromLatin1(names[i][0]);
            grid->itemAtPosition(i + 2, 0)->widget()->setProperty("text", QStringLiteral("Jumlah Record ") + category);
            grid->itemAtPosition(i + 2, 2)->widget()->setProperty("text", QStringLiteral("Baki Debet ") + category);
            QLineEdit* amount = summaryFields_.value(QString::fromLatin1(names[i][1]));
            amount->setObjectName(QString::fromLatin1(names[i][2]));
            summaryFields_.insert(QString::fromLatin1(names[i][2]), amount);
        }
        // Row 6 is the NPL bucket line, which has no counterpart among the four categories;
        // columns 0 to 5 cover its captions, fields and ratio.
        for (int c = 0; c < 6; ++c)
            if (QLayoutItem* item = grid->itemAtPosition(6, c))
                item->widget()->hide();
    }
    if (config.officerGroup != 0) {
        chkReport->hide();
        const QString g = QString::number(config.officerGroup);
        // The field name is put together from the group, so group 6 shows deskripsi_group6 and
        // group 2 deskripsi_group2; the non-starter statement selects both. Column 5 is
        // tunggakan_hari in this set, so RefreshGrid must not retitle it, and it skips that step
        // for the screens with a person list.
        DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                             {QStringLiteral("nama_nasabah"), QStringLiteral("Nasabah")},
                             {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                             {QStringLiteral("deskripsi_group") + g, Label13->text()},
                             {QStringLiteral("tgl_realisasi"), QStringLiteral("Tgl Realisasi")},
                             {QStringLiteral("tunggakan_hari"), QStringLiteral("Due Days")},
                             {QStringLiteral("kolek_bi"), QStringLiteral("Kol BI")},
                             {QStringLiteral("ft_pokok"), QStringLiteral("FT Pokok")},
                             {QStringLiteral("ft_bunga"), QStringLiteral("FT bunga")},
                             {QStringLiteral("baki_debet"), QStringLiteral("Baki Debet"), CellFormat::Amount}});
    }
    if (config.perCollector) {
        // The regulator's class only; the month's collector, the
        // disbursement date and the bucket in the grid.
        chkReport->hide();
        DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                             {QStringLiteral("nama_nasabah"), QStringLiteral("Nasabah")},
                             {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                             {QStringLiteral("deskripsi_group3"), QStringLiteral("Kolektor")},
                             {QStringLiteral("tgl_realisasi"), QStringLiteral("Tgl Realisasi")},
                             {QStringLiteral("tunggakan_hari"), QStringLiteral("Due Days")},
                             {QStringLiteral("kolek_bi"), QStringLiteral("Kol BI")},
                             {QStringLiteral("ft_pokok"), QStringLiteral("FT Pokok")},
                             {QStringLiteral("ft_bunga"), QStringLiteral("FT bunga")},
                             {QStringLiteral("baki_debet"), QStringLiteral("Baki Debet"), CellFormat::Amount},
                             {QStringLiteral("bucket"), QStringLiteral("Bucket")}});
    }
    if (listScreen()) {
        // No chart and no recompute; the class comes from "Internal", and
        // the summary has only its bucket lines.
        bt_grafik->hide();
        bt_reproses->hide();
        auto* grid = static_cast<QGridLayout*>(sPanelBucketZero->layout());
        // Row 0 is the class choice, and columns from 7 on hold the class block and the NPL ratio.
        // Widgets hidden one by one stay hidden when the panel itself is shown later, so this
        // needs doing only once.
        for (int i = 0; i < grid->count(); ++i) {
            int r = 0, c = 0, rs = 0, cs = 0;
            grid->getItemPosition(i, &r, &c, &rs, &cs);
            if (r == 0 || c >= 7)
                if (QWidget* w = grid->itemAt(i)->widget())
                    w->hide();
        }
    }
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_BucketZeroNEW::bt_resetClick);
    connect(bt_info, &QPushButton::clicked, this, &Tfr_BucketZeroNEW::bt_infoClick);
    connect(MenuRiwayatKredit, &QPushButton::clicked, this, &Tfr_BucketZeroNEW::MenuRiwayatKreditClick);
    connect(bt_show, &QPushButton::clicked, this, &Tfr_BucketZeroNEW::bt_showClick);
    connect(bt_cetak_CR, &QPushButton::clicked, this, &Tfr_BucketZeroNEW::bt_cetak_CRClick);
    connect(bt_grafik, &QPushButton::clicked, this, &Tfr_BucketZeroNEW::bt_grafikClick);
    connect(bt_reproses, &QPushButton::clicked, this, &Tfr_BucketZeroNEW::bt_reprosesClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    connect(bt_kode_kantor, &QPushButton::clicked, this, &Tfr_BucketZeroNEW::bt_kode_kantorClick);
    connect(bt_kode_area, &QPushButton::clicked, this, &Tfr_BucketZeroNEW::bt_kode_areaClick);
    connect(bt_kode_region, &QPushButton::clicked, this, &Tfr_BucketZeroNEW::bt_kode_regionClick);
    OnExit(kode_kantor, [this] { kode_kantorExit(); });
    // This already loads the first list and may wait for the report server, so nothing the list
    // needs may be set up after it.
    FormCreate();
    fr_BucketZeroNEW = this;
}

Tfr_BucketZeroNEW::~Tfr_BucketZeroNEW()
{
    if (config_.shm) {
        // Closing leaves the business date at the day after the branch's
        // last closing, whatever it was before opening.
        try {
            SystemDate = GetLastClosingDate(LoginKodeCabang).addDays(1);
        } catch (const zdb::DbError& e) {
            // An exception that left a destructor would end the program. A failed lookup is
            // therefore only logged, and SystemDate keeps the value it had while the screen was
            // open.
            LogFailedStatement(QStringLiteral("GetLastClosingDate"), e.message());
        }
    }
    // A monitor opened later has put its own address here, so the pointer is cleared only when it
    // still refers to this one.
    if (fr_BucketZeroNEW == this)
        fr_BucketZeroNEW = nullptr;
}

// A name that isn't in the map gives a null pointer, so callers have to test the result or use a
// name the constructor filed.
QLineEdit* Tfr_BucketZeroNEW::summaryField(const QString& name) const { return summaryFields_.value(name); }

// The comparison is exact: a value other than "YA", including one in lower case, counts as not
// under the regulator's standard.
bool Tfr_BucketZeroNEW::regulatorStandard() const
{
    return GetParam(QStringLiteral("SYS_STANDAR_OJK"), QStringLiteral("YA")) == u"YA";
}

// All offices are meant only if office, region and area are all '*'. An office of '*' with a
// region or area still set is a partial choice, which officePart turns into a condition on that
// region or area.
bool Tfr_BucketZeroNEW::consolidated() const
{
    if (config_.shm)
        return chosenOffice() == u"*";
    return kode_kantor->text().trimmed() == u"*" && kode_region->text().trimmed() == u"*" && kode_area->text().trimmed() == u"*";
}

// The month box counts from 0, so index 0 is January and 1 is added. The result depends on
// reference_, which FormCreate has to set first.
QDate Tfr_BucketZeroNEW::ReportDateShown() const { return ReportDate(reference_, cb_bulan->currentIndex() + 1, tahun->value()); }

// Offers the offices the user may choose from. Under the regulator's standard only offices whose
// code is also their branch code are listed, all of them for a privileged user and the login
// branch otherwise. Without that standard a privileged user gets every office and the others those
// of their branch. A database error is thrown to FormCreate, which shows it.
void Tfr_BucketZeroNEW::openOfficeList()
{
    const bool regulator = regulatorStandard();
    const bool privileged = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT"));
    QString where;
    if (regulator) {
        LabelKodeKantor->setText(QStringLiteral("Kode Cabang"));
        where = privileged ? QStringLiteral("WHERE kode_kantor=kode_cabang")
                           : QStringLiteral("WHERE kode_kantor=kode_cabang AND kode_cabang=") + QuotedStr(LoginKodeCabang);
    } else if (!privileged) {
        where = QStringLiteral("WHERE kode_cabang=") + QuotedStr(LoginKodeCabang);
    }
    // A work area narrows the list to its offices; the roll-rate monitor
    // applies it under the regulator's standard as well.
    if (!regulator || config_.bucketFlow) {
        // A work area replaces the condition built above instead of adding to it, for privileged
        // users too. LOCATE finds the office's area code anywhere in the user's text, so one text
        // can carry several areas.
        const QString area = GetUserArea(LoginUser).trimmed();
        if (!area.isEmpty())
            where = QStringLiteral("WHERE LOCATE(kode_area, ") + QuotedStr(area) + u')';
    }
    MyQKodeAreaKerja.setMacro(QStringLiteral("WHERE"), where);
    MyQKodeAreaKerja.openOrThrow();
    // The box shows the name and keeps the code as its data, and chosenOffice reads the data.
    // Refilling it fires no reload because the form listens to activated only.
    cb_kantor->clear();
    for (MyQKodeAreaKerja.first(); !MyQKodeAreaKerja.eof(); MyQKodeAreaKerja.next())
        cb_kantor->addItem(MyQKodeAreaKerja.text(QStringLiteral("nama_area_kerja")), MyQKodeAreaKerja.text(QStringLiteral("kode_area_kerja")));
    // The login office, even when it is not offered: the box then shows
    // nothing but the screen still filters on that office.
    cb_kantor->setCurrentIndex(cb_kantor->findData(LoginKodeKantor));
}

// With nothing selected in the box the login office stands in, so this never reports "no office";
// '*' is returned only when that entry is chosen or is the login office itself.
QString Tfr_BucketZeroNEW::chosenOffice() const
{
    return cb_kantor->currentIndex() < 0 ? LoginKodeKantor.trimmed() : cb_kantor->currentData().toString().trimmed();
}

// Only the column name changes here, and the grid follows at the next RefreshGrid. For the
// portfolio, collector and officer monitors the click changes nothing in the list. FormCreate
// calls this as well, to take the first column from the tick's initial state.
void Tfr_BucketZeroNEW::chkReportClick()
{
    if (listScreen() && !config_.perCollector && config_.officerGroup == 0)
        kolekColumn_ = chkReport->isChecked() ? QStringLiteral("k3.kolek_internal") : QStringLiteral("k3.kolek_bi");
}

void Tfr_BucketZeroNEW::FormCreate()
{
    Tfr_template::FormCreate();
    // The blockers hold until the method returns, so setting month, year and class loads nothing
    // by itself; the one load is the explicit call at the end of each path.
    const QSignalBlocker b1(cb_bulan), b2(tahun), b3(cb_kolektibilitas);
    if (listScreen()) {
        try {
            // If this fails the error is shown and the screen still opens: the box stays empty,
            // and chosenOffice then falls back on the login office.
            openOfficeList();
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        }
        if (config_.perCollector || config_.officerGroup != 0)
            kolekColumn_ = QStringLiteral("k3.kolek_bi");
        chkReportClick();
        reference_ = SystemDate;
        // The roll rate opens on the month before the business month.
        const QDate opening = config_.bucketFlow ? SystemDate.addMonths(-1) : SystemDate;
        // The year is taken from the shifted date too: a roll rate opened in January starts on
        // December of the year before.
        cb_bulan->setCurrentIndex(opening.month() - 1);
        tahun->setValue(opening.year());
        // This comes after month and year are set, because the collector list it opens depends on
        // both, and the grid it loads afterwards depends on the person chosen in that list.
        cb_kantorClick();
        return;
    }
    try {
        const bool regulator = regulatorStandard();
        LabelKodeKantor->setText(regulator ? QStringLiteral("Kode Cabang") : QStringLiteral("Kantor"));
        privileged_ = IsAdminUser(LoginUser)
            || IsUserInGroup(LoginUser, config_.over180 || config_.shm ? QStringLiteral("IT;ACCOUNTING;PUSAT") : kPrivilegedGroups);
        if (config_.over180) {
            const QSignalBlocker b4(cb_fiter_duedays);
            // Entry 5 is fixed and the box disabled, so filterCondition keeps limiting this
            // monitor to its overdue book. The blocker is needed because a changed index would
            // otherwise load the list before the dates are known.
            cb_fiter_duedays->setCurrentIndex(5);
            cb_fiter_duedays->setEnabled(false);
        }
        cb_kolektibilitas->setCurrentIndex(0);
        // Only privileged users may switch between the two classes; for the others the internal
        // class at index 0 stays.
        cb_kolektibilitas->setEnabled(privileged_);
        // The login's region is used if it has one, otherwise the region of the login office is
        // read from the office table.
        QString region = LoginKodeRegion.trimmed();
        if (region.isEmpty())
            region = GetSQLValue(QStringLiteral("SELECT kode_region FROM %1.app_kode_kantor WHERE kode_kantor=%2")
                                     .arg(DbName, QuotedStr(LoginKodeKantor)));
        kode_region->setText(region);
        // Under the regulator's standard the user's own work area is left out of account, and the
        // area of the login office is shown instead.
        const QString userArea = regulator ? QString() : GetUserArea(LoginUser).trimmed();
        kode_area->setText(!userArea.isEmpty() ? userArea
                                               : GetSQLValue(QStringLiteral("SELECT kode_area FROM %1.app_kode_kantor WHERE kode_kantor=%2")
                                                                 .arg(DbName, QuotedStr(LoginKodeKantor))));
        kode_kantor->setText(LoginKodeKantor);
        ShowOfficeName(kode_kantor, nama_kantor);
        // The earlier of the server date and the business date, fixed for
        // the life of the screen.
        const QDate server = QDate::fromString(GetSQLValue(QStringLiteral("SELECT %1.get_tgl()").arg(DbName)).left(10), Qt::ISODate);
        // With a server date of the 9th and a business date of the 10th the 9th is taken. A text
        // that doesn't parse as a date leaves the business date.
        reference_ = server.isValid() && server < SystemDate ? server : SystemDate;
        if (config_.shm) {
            LabelKodeKantor->setText(QStringLiteral("Area Kerja"));
            // Fills the office box for the SHM monitor and renews its label; an error goes to the
            // handler below, and the business date is then left unchanged.
            openOfficeList();
            produkTolu_ = GetParam(QStringLiteral("KRE_KODE_PRODUK_TOLU"), QString()).trimmed();
            // The program's business date itself goes back to the server
            // date while this screen is open (reset on closing).
            SystemDate = reference_;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        // reference_ must hold a date whatever failed above, because the month, the year and the
        // report date are derived from it next.
        reference_ = SystemDate;
    }
    cb_bulan->setCurrentIndex(reference_.month() - 1);
    tahun->setValue(reference_.year());
    RefreshGrid();
}

// An office without a start date counts as open. The text comes in brackets with a space at the
// end, ready to follow an IN and to be followed by more conditions.
QString Tfr_BucketZeroNEW::officesOpenedBy(const QDate& monthEnd) const
{
    return QStringLiteral("(SELECT kode_kantor FROM %1.app_kode_kantor WHERE ((tgl_mulai IS NULL) OR (tgl_mulai <= %2))) ")
        .arg(DbName, SqlDate(monthEnd));
}

// Returns the opening of a WHERE clause, so callers add their conditions with AND. They test
// consolidated() first: the case of office, region and area all being '*' isn't handled here and
// would end as a comparison of kode_area with '*'.
QString Tfr_BucketZeroNEW::officePart(const QString& alias) const
{
    if (config_.shm) {
        // The chosen office; under the regulator's standard every office of
        // the chosen branch.
        const QString office = chosenOffice();
        if (regulatorStandard())
            return QStringLiteral("WHERE %1.kode_kantor IN (SELECT kode_kantor FROM %2.app_kode_kantor WHERE kode_cabang=%3) ")
                .arg(alias, DbName, QuotedStr(office));
        return QStringLiteral("WHERE %1.kode_kantor=%2 ").arg(alias, QuotedStr(office));
    }
    const QString office = kode_kantor->text().trimmed();
    const QString region = kode_region->text().trimmed();
    const QString area = kode_area->text().trimmed();
    if (office != u"*")
        return QStringLiteral("WHERE %1.kode_kantor=%2 ").arg(alias, QuotedStr(office));
    QString where;
    // With the office at '*', region and area apply together if both are set, otherwise the one
    // that is set applies alone: region 'R1' with area '*' gives kode_region='R1'.
    if (region != u"*" && area != u"*")
        where = QStringLiteral("kode_region=%1 AND kode_area=%2").arg(QuotedStr(region), QuotedStr(area));
    else if (region != u"*")
        where = QStringLiteral("kode_region=") + QuotedStr(region);
    else
        where = QStringLiteral("kode_area=") + QuotedStr(area);
    return QStringLiteral("WHERE %1.kode_kantor IN (SELECT kode_kantor FROM %2.app_kode_kantor WHERE %3) ").arg(alias, DbName, where);
}

// Builds the whole WHERE for the non-starter grid, and computeNonStarterSummary uses the same text
// for its counts, so grid and counts cover the same loans. `kolek` is the class column as SQL
// text, used by the due-days filter.
QString Tfr_BucketZeroNEW::nonStarterWhere(const QString& kolek) const
{
    const int m = cb_bulan->currentIndex() + 1;
    const int y = tahun->value();
    // The print and the summary's total ask for the same window with the same month and year,
    // which keeps the three on the same range of disbursement dates.
    const DateWindow w = NonStarterWindow(m, y);
    const QString window = QStringLiteral(" AND k3.tgl_realisasi BETWEEN %1 AND %2").arg(SqlDate(w.from), SqlDate(w.to));
    if (config_.officerGroup != 0) {
        // Every office; one officer or all; the analyst's recommended loans.
        const QString officer = chosenCollector();
        QString where = officer.isEmpty() || officer == u"*"
            ? QStringLiteral("WHERE (k3.bulan=%1) AND (k3.tahun=%2) ").arg(m).arg(y)
            : QStringLiteral("WHERE k3.kode_group%1=%2 AND (k3.bulan=%3) AND (k3.tahun=%4) ")
                  .arg(QString::number(config_.officerGroup), QuotedStr(officer), QString::number(m), QString::number(y));
        // The analyst's monitor filters by class and days and adds the recommendation; the account
        // officer's filters by missed instalments and has no such condition.
        if (config_.officerGroup == 6)
            where += NonStarterFilterCondition(cb_fiter_duedays->currentIndex(), kolek, true) + QStringLiteral(" AND k3.rekomendasi_ca='Y' ");
        else
            where += MissedInstalmentFilterCondition(cb_fiter_duedays->currentIndex());
        return where + window;
    }
    const QString office = chosenOffice();
    const bool one = office != u"*";
    // Only the one-office form names an office. The all-offices form gets its office condition at
    // the end, limited to offices opened by the last day of the month shown.
    QString where = one ? QStringLiteral("WHERE k3.kode_kantor=%1 AND (k3.bulan=%2) AND (k3.tahun=%3) ").arg(QuotedStr(office), QString::number(m), QString::number(y))
                        : QStringLiteral("WHERE (k3.bulan=%1) AND (k3.tahun=%2) ").arg(m).arg(y);
    where += NonStarterFilterCondition(cb_fiter_duedays->currentIndex(), kolek, one && config_.bucket2FromZeroForOneOffice);
    where += window;
    // The product is compared on kr, the loan master joined in the non-starter statement; a query
    // using this text must join kredit under that alias.
    if (!config_.excludedProduct.isEmpty())
        where += QStringLiteral(" AND kr.kode_produk NOT IN (%1) ").arg(QuotedStr(config_.excludedProduct));
    if (!one)
        where += QStringLiteral(" AND  k3.kode_kantor IN ") + officesOpenedBy(LastDayOfMonth(m, y));
    return where;
}

// The collectors offered depend on the office, so the list is renewed before RefreshGrid reads the
// chosen person from it.
void Tfr_BucketZeroNEW::cb_kantorClick()
{
    if (hasPersonList())
        openCollectorList();
    RefreshGrid();
}

void Tfr_BucketZeroNEW::chk_filter_aktifClick()
{
    // The grid keeps the collector chosen before until another is picked.
    const QString chosen = cb_kolektor->currentData().toString();
    // Reopening the list clears kolektorKept_ and selects "Semua", so the earlier choice has to be
    // put back afterwards and kept only from here on.
    openCollectorList();
    const QSignalBlocker block(cb_kolektor);
    const int at = cb_kolektor->findData(chosen);
    cb_kolektor->setCurrentIndex(at);
    // A collector who isn't in the new list leaves the box without a selection. His code is then
    // held in kolektorKept_, and chosenCollector returns it, so the grid still filters on him.
    if (at < 0)
        kolektorKept_ = chosen;
    RefreshGrid();
}

// Renews the person list for the month, year and office on the screen and ends on "Semua".
// Collectors are limited to those with an assignment there; officers are listed without that
// limit, because their monitors have no office choice.
void Tfr_BucketZeroNEW::openCollectorList()
{
    const int m = cb_bulan->currentIndex() + 1;
    const int y = tahun->value();
    MyQKodeKolektor.setMacro(QStringLiteral("AKTIF"), chk_filter_aktif->isChecked() ? QStringLiteral("WHERE flg_aktif=1")
                                                                                     : QStringLiteral("WHERE flg_aktif=0"));
    MyQKodeKolektor.setMacro(QStringLiteral("KANTOR"), config_.officerGroup != 0 ? QString() :
                             QStringLiteral(" AND kode_group3 IN (SELECT DISTINCT k3.`kode_group3` FROM %1.`kpi_kode_group3` k3 "
                                            "WHERE k3.kode_kantor=%2 AND (k3.bulan=%3) AND (k3.tahun=%4)) ")
                                 .arg(DbReport, QuotedStr(chosenOffice()), QString::number(m), QString::number(y)));
    // Cleared before the query runs: if it fails, the box is empty and chosenCollector returns an
    // empty text, which the WHERE builders treat as everyone.
    kolektorKept_.clear();
    const QSignalBlocker block(cb_kolektor);
    cb_kolektor->clear();
    try {
        MyQKodeKolektor.openOrThrow();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    for (MyQKodeKolektor.first(); !MyQKodeKolektor.eof(); MyQKodeKolektor.next())
        cb_kolektor->addItem(MyQKodeKolektor.text(QStringLiteral("nama")), MyQKodeKolektor.text(QStringLiteral("kode")));
    cb_kolektor->setCurrentIndex(cb_kolektor->findData(QStringLiteral("*")));
}

// Both an empty text and '*' stand for everyone, so callers test for the two.
QString Tfr_BucketZeroNEW::chosenCollector() const
{
    return cb_kolektor->currentIndex() < 0 ? kolektorKept_ : cb_kolektor->currentData().toString().trimmed();
}

QString Tfr_BucketZeroNEW::collectorWhere() const
{
    const int m = cb_bulan->currentIndex() + 1;
    const int y = tahun->value();
    const QString office = chosenOffice();
    const QString collector = chosenCollector();
    // arg() replaces every occurrence of a mark, so the month goes into both %1 places and the
    // year into both %2 places. Both tables need the limit because collectorFrom joins them by
    // loan number alone.
    const QString period = QStringLiteral(" AND (k3.bulan=%1) AND (k3.tahun=%2)  AND (kg3.bulan=%1) AND (kg3.tahun=%2) ").arg(m).arg(y);
    // The 1=1 gives the WHERE a first condition, since the period text and the filter that follow
    // begin with AND.
    if (office == u"*")
        return QStringLiteral("WHERE 1=1") + period + MissedInstalmentFilterCondition(cb_fiter_duedays->currentIndex())
            + QStringLiteral(" AND  k3.kode_kantor IN ") + officesOpenedBy(LastDayOfMonth(m, y));
    QString where = QStringLiteral("WHERE k3.kode_kantor=") + QuotedStr(office);
    if (!collector.isEmpty() && collector != u"*")
        where += QStringLiteral(" AND kg3.kode_group3=") + QuotedStr(collector);
    return where + period + MissedInstalmentFilterCondition(cb_fiter_duedays->currentIndex());
}

QString Tfr_BucketZeroNEW::filterCondition(bool regulator) const
{
    // For the over-180 monitor, entry 5 means more than 180 days when all offices are shown or the
    // regulator's standard is off. Only a narrower choice under that standard goes on to
    // FilterCondition. The other monitors always use FilterCondition.
    const int index = cb_fiter_duedays->currentIndex();
    // "NPL" of the over-180-days book: more than 180 days, but the
    // regulator's class 5 for an office under its standard.
    if (config_.over180 && index == 5 && !(regulator && !consolidated()))
        return QStringLiteral(" AND (k3.tunggakan_hari > 180) ");
    return FilterCondition(index, regulator);
}

// Chooses the server for the next list and makes reader_ ready on it; false means the wait was
// given up or the connection failed, and callers then leave the grid alone. Events are handled
// during the wait, so running_ guards RefreshGrid, the Esc key and closing until the choice is
// made.
bool Tfr_BucketZeroNEW::connectReader()
{
    zdb::SqlConnection& main = *MainConnection();
    std::optional<ReadSource> source;
    // Must come before the next line, which reads the report connection out of dm_qln1.
    CreateDataModule();
    zdb::SqlConnection& report = dm_qln1->MyConReport;
    // A negative ConnectionIndex gives empty settings, and an empty host in turn leads to the main
    // server, so both cases end in the same branch.
    const zdb::ConnectionSettings replica = ConnectionIndex >= 0 ? ReplicaProfile(report) : zdb::ConnectionSettings{};
    if (ConnectionIndex < 0 || replica.host.trimmed().isEmpty()) {
        // No report server set up: the main server is the one.
        source = ReadSource{main.settings(), false, MainServerSourceCaption()};
    } else {
        // Reached and waited for on a worker as the report frame does: the
        // window answers, the gauge shows the step, Esc gives up.
        running_ = true;
        // An earlier Esc may have left the flag set, which would give up this attempt at once.
        cancel_->store(false);
        // A range of 0 to 0 makes the bar a busy indicator, because the length of the wait is
        // unknown.
        Gauge->setRange(0, 0);
        Gauge->setFormat(QStringLiteral("Menghubungi server laporan"));
        Gauge->show();
        source = ChooseReadSource(
            replica, [this](const WorkStep& s) { Gauge->setFormat(s.step); }, cancel_,
            std::make_shared<std::atomic<qint64>>(0));
        Gauge->hide();
        // The bar is shared with computeSummary, which shows a percentage, so the step text must
        // not remain as its format.
        Gauge->setFormat(QStringLiteral("%p%"));
        running_ = false;
    }
    if (!source)
        return false;
    lbl_sumber_data->setText(source->caption);
    const zdb::ConnectionSettings& chosen = source->settings;
    const zdb::ConnectionSettings& held = reader_.settings();
    // The session kept while it reads the chosen server: its variables are
    // set again at each list.
    if (reader_.isConnected() && held.host == chosen.host && held.port == chosen.port && held.database == chosen.database
        && held.user == chosen.user)
        return true;
    // The old session is closed before its settings are replaced; the comparison above relies on
    // the settings describing the session that is actually open.
    reader_.disconnect();
    reader_.settings() = chosen;
    reader_.monitor = main.monitor;
    if (reader_.connect())
        return true;
    ShowMsg(2, zdb::errorMessage(reader_.lastError()));
    return false;
}

// The key is used up here, since QDialog would take Esc as a request to close the window while
// connectReader is still at work.
void Tfr_BucketZeroNEW::keyPressEvent(QKeyEvent* e)
{
    // Esc while the report server is reached gives the list up there.
    if (running_ && e->key() == Qt::Key_Escape) {
        cancel_->store(true);
        return;
    }
    Tfr_template::keyPressEvent(e);
}

void Tfr_BucketZeroNEW::closeEvent(QCloseEvent* e)
{
    // The wait for the report server stops first; the window can then be
    // closed.
    if (running_) {
        // The close is refused and only the wait is told to stop, because connectReader is still
        // running and goes on to use the form's members. The user closes again once it has
        // returned.
        cancel_->store(true);
        e->ignore();
        return;
    }
    Tfr_template::closeEvent(e);
}

// QDialog::reject, which the Keluar button calls, comes through here without a close event, so the
// same guard is needed a second time.
void Tfr_BucketZeroNEW::done(int result)
{
    if (running_) {
        cancel_->store(true);
        return;
    }
    Tfr_template::done(result);
}

// Runs on the reading session, so a total comes from the same server as the list it belongs to. No
// row or a NULL sum gives an empty text, which the callers turn into 0; a failed query throws.
QString Tfr_BucketZeroNEW::readerValue(const QString& sql)
{
    zdb::SqlQuery q(&reader_, sql);
    q.openOrThrow();
    return q.isEmpty() || q.fieldCount() == 0 ? QString() : q.value(0, 0).toString();
}

// Sets the report date and opens the list, both on reader_, since a session variable set on
// another connection wouldn't be seen. `reportDate` is a finished SQL literal. On false the error
// has already been shown.
bool Tfr_BucketZeroNEW::openGrid(const QString& reportDate)
{
    MyQBucketZero.setConnection(&reader_);
    // The server-side functions of the listing read the report date from
    // the session.
    zdb::SqlQuery set(&reader_, QStringLiteral("SET @pv_per_tgl = %1").arg(reportDate));
    if (!set.exec()) {
        ShowMsg(2, set.errorText());
        return false;
    }
    if (!MyQBucketZero.open()) {
        ShowMsg(2, MyQBucketZero.errorText());
        return false;
    }
    return true;
}

// Gives the condition for the chosen month and the one before it. For month 1 that is month 12 of
// the year before or month 1 of this year; for month 5 it is months 4 and 5 of the same year. The
// text has no leading AND, and the January form is bracketed as a whole, so it can follow another
// condition.
QString Tfr_BucketZeroNEW::flowMonths(const QString& a) const
{
    const int m = cb_bulan->currentIndex() + 1;
    const int y = tahun->value();
    if (m == 1)
        return QStringLiteral("(((%1.bulan=12) AND (%1.tahun=%2))  OR ((%1.bulan=%3) AND (%1.tahun=%4))) ").arg(a).arg(y - 1).arg(m).arg(y);
    return QStringLiteral("(%1.bulan IN (%2,%3)) AND (%1.tahun=%4) ").arg(a).arg(m - 1).arg(m).arg(y);
}

// Serves as the single way to load the grid. After the server is chosen, one of three paths builds
// the macros: the roll rate, the other list screens, or the portfolio monitors. Each opens the
// query on reader_ and then renews the summary if its panel is visible.
void Tfr_BucketZeroNEW::RefreshGrid()
{
    // A list asked for while the report server is still being reached (the
    // window answers meanwhile) is that list: it reads the screen's choices
    // once the server is chosen. A second reach would ask the user twice.
    if (running_)
        return;
    // The server is chosen first: a list given up leaves the grid as it was.
    if (!connectReader())
        return;
    if (config_.bucketFlow) {
        // The business date is read at each build.
        reference_ = SystemDate;
        const int m = cb_bulan->currentIndex() + 1;
        const QString office = chosenOffice();
        const int filter = cb_fiter_duedays->currentIndex();
        MyQBucketZero.setMacro(QStringLiteral("TABLE_BUCKET_NOL"), DbReport + QStringLiteral(".`bucket_nol`"));
        MyQBucketZero.setMacro(QStringLiteral("BULAN_INI"), QString::number(m));
        // These two months are compared inside flowSql without a year, and flowMonths puts the
        // matching years into the WHERE, so the two must agree that January looks back to month
        // 12.
        MyQBucketZero.setMacro(QStringLiteral("BULAN_LALU"), QString::number(m == 1 ? 12 : m - 1));
        MyQBucketZero.setMacro(QStringLiteral("WHERE"), office == u"*" ? QStringLiteral("WHERE ") + flowMonths(QStringLiteral("k3"))
                                                                       : QStringLiteral("WHERE k3.kode_kantor=%1 AND ").arg(QuotedStr(office))
                                                                           + flowMonths(QStringLiteral("k3")));
        // Entry 0 is "ALL" and gets no condition; entries 1 to 4 are the categories, so entry 1
        // takes the one at position 0.
        MyQBucketZero.setMacro(QStringLiteral("HAVING"), filter >= 1 && filter <= 4
                                                             ? QStringLiteral("HAVING keterangan_flow_bunga=") + QuotedStr(FlowCategories().at(filter - 1))
                                                             : QString());
        MyQBucketZero.setMacro(QStringLiteral("ORDER"), QStringLiteral(" ORDER BY urutan_flow, `no_rekening`"));
        MyQBucketZero.setMacro(QStringLiteral("LIMIT"), QString());
        // The summary follows only after a successful open, so a failed list doesn't get new
        // totals.
        if (openGrid(SqlDate(ReportDate(reference_, m, tahun->value()))) && sPanelBucketZero->isVisible())
            computeFlowSummary();
        return;
    }
    if (listScreen()) {
        const QString d = SqlDate(ReportDate(reference_, cb_bulan->currentIndex() + 1, tahun->value()));
        MyQBucketZero.setMacro(QStringLiteral("kolek"), kolekColumn_);
        if (!hasPersonList())
            DBGrid1->setTitle(5, QStringLiteral("Kol BI"));
        MyQBucketZero.setMacro(QStringLiteral("KONDISI"), QStringLiteral("(DATEDIFF(kr.TGL_JATUH_TEMPO,%1))").arg(d));
        MyQBucketZero.setMacro(QStringLiteral("TABLE_BUCKET_NOL"), DbReport + QStringLiteral(".`bucket_nol`"));
        MyQBucketZero.setMacro(QStringLiteral("TABLE_KPI_KODE_GROUP3"), DbReport + QStringLiteral(".`kpi_kode_group3`"));
        MyQBucketZero.setMacro(QStringLiteral("WHERE"), config_.perCollector ? collectorWhere() : nonStarterWhere(kolekColumn_));
        // Each variant sorts by the code it is organised around: the officer's group code, the
        // collector, or the office followed by the collector. The loan number last makes the order
        // of the rows definite.
        MyQBucketZero.setMacro(QStringLiteral("ORDER"), config_.officerGroup != 0
                                                            ? QStringLiteral("ORDER BY kode_group%1, no_rekening").arg(config_.officerGroup)
                                                        : config_.perCollector ? QStringLiteral("ORDER BY kode_group3, no_rekening")
                                                                            : QStringLiteral("ORDER BY kode_kantor, kode_group3, no_rekening"));
        MyQBucketZero.setMacro(QStringLiteral("LIMIT"), QString());
        if (openGrid(d) && sPanelBucketZero->isVisible())
            computeNonStarterSummary();
        return;
    }
    const int m = cb_bulan->currentIndex() + 1;
    const int y = tahun->value();
    const QString d = SqlDate(ReportDate(reference_, m, y));
    const QDate e = LastDayOfMonth(m, y);
    const int choice = cb_kolektibilitas->currentIndex();
    // Only the shown class follows this choice. The bucket in the portfolio statement is written
    // on the internal class, so the due-days bucket stays the same when the class is switched.
    MyQBucketZero.setMacro(QStringLiteral("kolek"), choice == 1 ? QStringLiteral("k3.kolek_bi") : QStringLiteral("k3.kolek_internal"));
    DBGrid1->setTitle(5, choice == 1 ? QStringLiteral("Kol BI") : QStringLiteral("Kol Internal"));
    MyQBucketZero.setMacro(QStringLiteral("KONDISI"), QStringLiteral("(DATEDIFF(kr.TGL_JATUH_TEMPO,%1))").arg(d));
    MyQBucketZero.setMacro(QStringLiteral("TABLE_BUCKET_NOL"), DbReport + QStringLiteral(".`bucket_nol`"));
    const QString period = QStringLiteral(" AND (k3.bulan=%1) AND (k3.tahun=%2) ").arg(m).arg(y);
    QString where;
    try {
        // All offices together are filtered by the rule without the regulator's standard and
        // limited to offices opened by the month's end. A narrower choice goes through officePart
        // and uses the standard that is set. Both take only the portfolio rows of the report date
        // that are not flagged debius or ayda.
        if (consolidated()) {
            where = QStringLiteral("WHERE (k3.bulan=%1) AND (k3.tahun=%2) ").arg(m).arg(y) + filterCondition(false)
                + QStringLiteral(" AND kr.tgl_laporan=%1  AND kr.debius=0 AND kr.ayda=0  AND k3.kode_kantor IN ").arg(d)
                + officesOpenedBy(e);
        } else {
            where = officePart(QStringLiteral("k3")) + period + filterCondition(regulatorStandard())
                + QStringLiteral(" AND kr.tgl_laporan=%1  AND kr.debius=0 AND kr.ayda=0 ").arg(d);
        }
        if (config_.shm)
            where += QStringLiteral(" AND kr.kode_produk NOT IN (%1) ").arg(QuotedStr(produkTolu_));
        MyQBucketZero.setMacro(QStringLiteral("WHERE"), where);
        MyQBucketZero.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY kode_kantor, kode_group3, no_rekening"));
        MyQBucketZero.setMacro(QStringLiteral("LIMIT"), QString());
    } catch (const zdb::DbError& err) {
        ShowMsg(2, err.message());
        // Leaving here means the query isn't reopened with a half-built condition.
        return;
    }
    // The query was created on the main connection, so it has to be moved to the reading session
    // before it opens.
    MyQBucketZero.setConnection(&reader_);
    // The server-side functions of the listing read the report date and the
    // class choice from the session.
    zdb::SqlQuery set(&reader_, QStringLiteral("SET @pv_per_tgl = %1, @pv_kode_report = %2").arg(d).arg(choice));
    // The session is kept between lists and still holds the variables of the list before. Going on
    // after a failure would compute this list with that older date and class.
    if (!set.exec()) {
        ShowMsg(2, set.errorText());
        return;
    }
    if (!MyQBucketZero.open()) {
        ShowMsg(2, MyQBucketZero.errorText());
        return;
    }
    if (sPanelBucketZero->isVisible())
        computeSummary();
}

// Summarises a portfolio list from the rows already in the grid, but takes the total from its own
// query. That total has no due-days filter, so with "Bucket 1" chosen the counts cover the
// filtered rows while the shares are still parts of the whole book.
void Tfr_BucketZeroNEW::computeSummary()
{
    if (config_.bucketFlow) {
        computeFlowSummary();
        return;
    }
    if (listScreen()) {
        computeNonStarterSummary();
        return;
    }
    const int m = cb_bulan->currentIndex() + 1;
    const int y = tahun->value();
    const QString d = SqlDate(ReportDate(reference_, m, y));
    QString total;
    try {
        // The table is used without an alias here, so its own name is what officePart receives.
        // officePart begins with WHERE and the consolidated branch writes its own, which lets the
        // conditions further down start with AND.
        QString sql = QStringLiteral("SELECT SUM(bucket_nol.baki_debet) AS bd FROM %1.bucket_nol "
                                     "LEFT JOIN %2.kre_nominatif kr ON kr.no_rekening=bucket_nol.no_rekening ")
                          .arg(DbReport, DbName);
        if (consolidated())
            sql += QStringLiteral(" WHERE kr.tgl_laporan=%1 AND (bucket_nol.bulan=%2) AND (bucket_nol.tahun=%3) "
                                  " AND kr.debius=0 AND kr.ayda=0 AND bucket_nol.kode_kantor IN ")
                       .arg(d)
                       .arg(m)
                       .arg(y)
                + officesOpenedBy(LastDayOfMonth(m, y));
        else
            sql += officePart(QStringLiteral("bucket_nol")) + QStringLiteral(" AND kr.tgl_laporan=%1 AND kr.debius=0 AND kr.ayda=0 "
                                                                             " AND (bucket_nol.bulan=%2) AND (bucket_nol.tahun=%3) ")
                                                                  .arg(d)
                                                                  .arg(m)
                                                                  .arg(y);
        // The over-180-days monitor's shares are shares of that book.
        if (config_.over180)
            sql += QStringLiteral(" AND bucket_nol.tunggakan_hari > 180 ");
        if (config_.shm)
            sql += QStringLiteral(" AND kr.kode_produk NOT IN (%1) ").arg(QuotedStr(produkTolu_));
        total = readerValue(sql);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // At least 1, because an empty list would otherwise give the range 0 to 0, which shows a busy
    // bar instead of a progress.
    Gauge->setRange(0, std::max(1, MyQBucketZero.rowCount()));
    Gauge->setValue(0);
    Gauge->show();
    // The loop lets events through, so the grid is disabled until the rows have been read.
    DBGrid1->setEnabled(false);
    QVector<SummaryRow> rows;
    rows.reserve(MyQBucketZero.rowCount());
    const int bucketCol = MyQBucketZero.fieldIndex(QStringLiteral("bucket"));
    const int classCol = MyQBucketZero.fieldIndex(QStringLiteral("kolek_bi"));
    const int bdCol = MyQBucketZero.fieldIndex(QStringLiteral("baki_debet"));
    const int internalCol = MyQBucketZero.fieldIndex(QStringLiteral("kolek_internal"));
    const int daysCol = MyQBucketZero.fieldIndex(QStringLiteral("tunggakan_hari"));
    for (int r = 0; r < MyQBucketZero.rowCount(); ++r) {
        SummaryRow row;
        const QVariant bucket = MyQBucketZero.value(r, bucketCol);
        // The bucket is read as a decimal to tell whole values from others: "2" has no remainder
        // against kScale and becomes bucket 2, whereas "0.5" has one and becomes
        // kBucketUnclassified.
        const Amount b = Amount::fromText(bucket.toString());
        // Only the exact buckets 0 to 4 count; 5 stays in the record count.
        row.bucket = b.units() % Amount::kScale == 0 ? int(b.units() / Amount::kScale) : kBucketUnclassified;
        // Without the group-lending product the buckets follow the internal
        // class and the days alone.
        if (config_.shm)
            row.bucket = SummaryBucketOf(MyQBucketZero.value(r, internalCol).toInt(), MyQBucketZero.value(r, daysCol).toInt());
        const QVariant kelas = MyQBucketZero.value(r, classCol);
        // A NULL class leaves the row's initial class in place; toInt would turn it into a 0.
        if (!kelas.isNull())
            row.kelas = kelas.toInt();
        row.baki_debet = Amount::fromText(MyQBucketZero.value(r, bdCol).toString());
        rows << row;
        Gauge->setValue(r + 1);
        // Lets the gauge repaint every 200 rows. User input is held back, so no click can start
        // another refresh that replaces the rows being counted.
        if (r % 200 == 0)
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // An empty total, the sum over no rows, is taken as zero.
    summary_ = Summarise(rows, Amount::fromText(total.trimmed().isEmpty() ? QStringLiteral("0") : total));
    Gauge->hide();
    DBGrid1->setEnabled(true);
    showSummary();
}

// Copies summary_ into the panel, whichever method computed it. The names must exist in
// summaryFields_, because the lookup result is used without a test for null.
void Tfr_BucketZeroNEW::showSummary()
{
    const BucketSummary& s = summary_;
    auto put = [this](const char* name, const QString& text) { summaryFields_.value(QString::fromLatin1(name))->setText(text); };
    put("jml_rec", grouped(s.jml_rec));
    put("jml_bakidebet", s.jml_bakidebet.toDisplay(2));
    const char* counts[] = {"jml_rec0", "jml_rec1", "jml_rec2", "jml_rec3", "jml_rec4"};
    const char* amounts[] = {"jml_bucketzero", "jml_bucket1", "jml_bucket2", "jml_bucket3", "jml_bucket4"};
    const char* shares[] = {"jml_rasio", "jml_rasio1", "jml_rasio2", "jml_rasio3", "jml_rasio4"};
    const char* classCounts[] = {"jml_lancar", "jml_dpk", "jml_kl", "jml_D", "jml_M"};
    const char* classAmounts[] = {"jml_bd_lancar", "jml_bd_dpk", "jml_bd_kl", "jml_bd_D", "jml_BD_M"};
    const char* classShares[] = {"jml_rasio_lancar", "jml_rasio_dpk", "jml_rasio_kl", "jml_rasio_D", "jml_rasio_M"};
    // One loop serves both halves because there are five buckets and five classes. Position i of
    // each name list belongs to index i of the summary arrays, so the lists must stay in the order
    // bucket 0 to NPL and Lancar to M.
    for (int i = 0; i < 5; ++i) {
        put(counts[i], grouped(s.bucketCount[i]));
        put(amounts[i], s.bucketAmount[i].toDisplay(2));
        put(shares[i], s.bucketShare[i].toDisplay(2));
        put(classCounts[i], grouped(s.classCount[i]));
        put(classAmounts[i], s.classAmount[i].toDisplay(2));
        put(classShares[i], s.classShare[i].toDisplay(2));
    }
    put("jml_rasio_npl", s.nplRatio.toDisplay(2));
}

void Tfr_BucketZeroNEW::bt_resetClick() { RefreshGrid(); }

// The panel is made visible before the refresh, since RefreshGrid computes the summary only for a
// visible panel. Hiding it reloads nothing.
void Tfr_BucketZeroNEW::bt_showClick()
{
    if (sPanelBucketZero->isVisible()) {
        sPanelBucketZero->hide();
        bt_show->setText(QStringLiteral("Show"));
        return;
    }
    sPanelBucketZero->show();
    bt_show->setText(QStringLiteral("Hide"));
    RefreshGrid();
}

// Only the name follows a typed code; the list itself is loaded again by the next refresh.
void Tfr_BucketZeroNEW::kode_kantorExit() { ShowOfficeName(kode_kantor, nama_kantor); }

// Moves the grid to the first row whose name begins with the typed text, ignoring case. Account
// numbers are searched only after no name in the whole list has matched, and with no match at all
// the current row stays.
void Tfr_BucketZeroNEW::Edit1Change()
{
    const QString text = Edit1->text();
    if (text.trimmed().isEmpty() || MyQBucketZero.isEmpty())
        return;
    for (const char* field : {"nama_nasabah", "no_rekening"}) {
        const int col = MyQBucketZero.fieldIndex(QString::fromLatin1(field));
        for (int r = 0; r < MyQBucketZero.rowCount(); ++r)
            if (MyQBucketZero.value(r, col).toString().startsWith(text, Qt::CaseInsensitive)) {
                DBGrid1->setCurrentRow(r);
                return;
            }
    }
}

// The picker takes its table, key, order and condition from global variables, so they are set just
// before it runs. `where` must be empty or begin with AND, as it is appended to an existing
// condition. `name` may be null for codes without a name field.
void Tfr_BucketZeroNEW::pickCode(const QString& key, const QString& caption, QLineEdit* field, QLineEdit* name, const QString& where)
{
    Tfr_TemplateMasterData picker(this);
    picker.setWindowTitle(caption);
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    // Areas and regions are listed once each, from the offices that carry
    // them; their filter works on the offices, before they are grouped.
    PickTable = key == u"kode_kantor"
        ? DbName + QStringLiteral(".app_kode_kantor")
        : QStringLiteral("(SELECT %1, MAX(nama_kantor) AS nama_kantor, 1 AS flg_aktif FROM %2.app_kode_kantor WHERE 1=1 %3 "
                         "GROUP BY %1) AS kk")
              .arg(key, DbName, where);
    PickKeyField = key;
    PickNameField = QStringLiteral("nama_kantor");
    PickActiveField = QString();
    PickCaption = QStringLiteral("Nama Kantor");
    PickOrder = key + QStringLiteral(" DESC");
    // For areas and regions the condition is already inside the grouped table above, whose result
    // has no branch or region column to filter on. Only the office list takes it here.
    PickWhere = key == u"kode_kantor" ? where : QString();
    MasterDataWithConsolidation = privileged_;
    picker.setTag(0);
    ExecModal(picker);
    // The settings are global, so what would narrow or widen the next picker is put back before
    // anything else, also when nothing was chosen.
    MasterDataWithConsolidation = false;
    PickWhere.clear();
    PickOrder.clear();
    // Any Tag other than 2 is treated as leaving without a choice, and the fields stay as they
    // were.
    if (picker.Tag() != 2)
        return;
    const QString code = picker.MyQMasterData.text(QStringLiteral("kode")).trimmed();
    field->setText(code);
    if (name)
        name->setText(picker.MyQMasterData.text(QStringLiteral("nama")));
    // An empty code is put into the field but loads no list.
    if (!code.isEmpty())
        RefreshGrid();
}

// A user without privilege picks among the offices of his branch whatever area is shown. A
// privileged user gets the offices of the area shown, or all of them if it is '*' or empty.
void Tfr_BucketZeroNEW::bt_kode_kantorClick()
{
    QString where;
    if (!privileged_)
        where = QStringLiteral(" AND kode_cabang=") + QuotedStr(LoginKodeCabang);
    else if (kode_area->text().trimmed() != u"*" && !kode_area->text().trimmed().isEmpty())
        where = QStringLiteral(" AND kode_area=") + QuotedStr(kode_area->text().trimmed());
    pickCode(QStringLiteral("kode_kantor"), QStringLiteral("Data Master Kode Kantor"), kode_kantor, nama_kantor, where);
}

// Works like the office choice one level up: a privileged user's areas are limited by the region
// shown, the others' by their branch.
void Tfr_BucketZeroNEW::bt_kode_areaClick()
{
    QString where;
    if (!privileged_)
        where = QStringLiteral(" AND kode_cabang=") + QuotedStr(LoginKodeCabang);
    else if (kode_region->text().trimmed() != u"*" && !kode_region->text().trimmed().isEmpty())
        where = QStringLiteral(" AND kode_region=") + QuotedStr(kode_region->text().trimmed());
    pickCode(QStringLiteral("kode_area"), QStringLiteral("Data Master Kode Area"), kode_area, nullptr, where);
}

void Tfr_BucketZeroNEW::bt_kode_regionClick()
{
    const QString where = privileged_ ? QString() : QStringLiteral(" AND kode_cabang=") + QuotedStr(LoginKodeCabang);
    pickCode(QStringLiteral("kode_region"), QStringLiteral("Data Master Kode Region"), kode_region, nullptr, where);
}

// Recomputes the snapshot of a single loan, the one on the current row, for the last day of the
// month shown. The user confirms first, and the list is read again afterwards, whether or not the
// call succeeded.
void Tfr_BucketZeroNEW::bt_reprosesClick()
{
    if (MyQBucketZero.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada data...!"));
        return;
    }
    // With no current row the grid may report a negative number, so the first row is taken; the
    // list is known not to be empty here.
    const int row = std::max(0, DBGrid1->currentRow());
    const QString account = MyQBucketZero.value(row, MyQBucketZero.fieldIndex(QStringLiteral("no_rekening"))).toString().trimmed();
    if (!ShowMsg(3, QStringLiteral("Reproses No Rekening ") + account + QStringLiteral(" ?")))
        return;
    const QString statement = QStringLiteral("CALL %1.sp_update_bucket_zero_rekening(%2,%3)")
                                  .arg(DbReport, QuotedStr(account), SqlDate(LastDayOfMonth(cb_bulan->currentIndex() + 1, tahun->value())));
    try {
        RunSQLNoLog(statement);
    } catch (const zdb::DbError& e) {
        // Shown, not only logged: the re-read grid would otherwise show the
        // old row as if it had been recomputed.
        LogFailedStatement(statement, e.message());
        ShowMsg(2, QStringLiteral("Reproses No Rekening ") + account + QStringLiteral(" gagal :\r\n") + e.message());
    }
    RefreshGrid();
}

void Tfr_BucketZeroNEW::bt_infoClick()
{
    if (MyQBucketZero.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Data Masih Kosong !"));
        return;
    }
    // As in bt_reprosesClick, the first row stands in when no row is current.
    const int row = std::max(0, DBGrid1->currentRow());
    const QString nasabah = MyQBucketZero.value(row, MyQBucketZero.fieldIndex(QStringLiteral("nasabah_id"))).toString().trimmed();
    Tfr_InformasiProfileNasabah info(this);
    try {
        // The four fields are looked up one by one by the customer's number, and an error in any
        // of them ends the method before the window is shown.
        info.nm_nasabah->setText(LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"), nasabah, QStringLiteral("nama_nasabah")));
        info.alamat->setPlainText(LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"), nasabah, QStringLiteral("alamat")));
        info.no_telp->setText(LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"), nasabah, QStringLiteral("telpon")));
        info.no_hp->setText(LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"), nasabah, QStringLiteral("hp")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // The window is shown only if the customer could be opened.
    if (!info.OpenCustomer(nasabah))
        return;
    ExecModal(info);
}

void Tfr_BucketZeroNEW::MenuRiwayatKreditClick()
{
    collection::ShowKpiLoanHistory(this, MyQBucketZero, DBGrid1, {}, reference_, config_.over180);
}

void Tfr_BucketZeroNEW::bt_grafikClick()
{
    Tfr_GrafikBucket chart(this);
    // The SHM monitor hides the office code field and chooses through the box, so its office has
    // to come from there.
    chart.Open(config_.shm ? chosenOffice() : kode_kantor->text().trimmed(), privileged_, cb_bulan->currentIndex() + 1, tahun->value(),
               DbReport + QStringLiteral(".`bucket_nol`"));
    ExecModal(chart);
}

void Tfr_BucketZeroNEW::bt_cetak_CRClick()
{
    // Each list variant has its own declaration and leaves here; what follows serves the portfolio
    // monitors only. The officer monitors are non-starter ones and go out through printNonStarter.
    if (config_.bucketFlow) {
        printFlow();
        return;
    }
    if (config_.perCollector) {
        printCollector();
        return;
    }
    if (config_.nonStarter) {
        printNonStarter();
        return;
    }
    bt_showClick();
    const int m = cb_bulan->currentIndex() + 1;
    const int y = tahun->value();
    const int choice = cb_kolektibilitas->currentIndex();
    const QString officeLabel = config_.shm ? LabelKodeKantor->text()
                                            : regulatorStandard() ? QStringLiteral("Kode Cabang") : QStringLiteral("Kantor");
    const QString judul = QStringLiteral("Regional :") + kode_region->text().trimmed() + QStringLiteral(", Area :")
        + kode_area->text().trimmed() + QStringLiteral(", ") + officeLabel + QStringLiteral(" : ") + kode_kantor->text().trimmed();
    bt_cetak_CR->setEnabled(false);
    // The button is locked while the print runs and released by the guard on every way out, an
    // exception included.
    const auto done = qScopeGuard([this] { bt_cetak_CR->setEnabled(true); });
    // The values are texts because the statement compares them as such: "1" and "0" for switches,
    // '*' for no limit. For the monitors other than SHM, tanpa_produk is "0", which makes the
    // product condition true and leaves the produk value without effect.
    PrintDeclared(this, BucketZeroPrint(),
                  {{QStringLiteral("tgl"), ReportDate(reference_, m, y).toString(QStringLiteral("yyyy-MM-dd"))},
                   {QStringLiteral("bulan"), QString::number(m)},
                   {QStringLiteral("tahun"), QString::number(y)},
                   {QStringLiteral("kolek"), QString::number(choice)},
                   {QStringLiteral("inisial"), UserInitial.trimmed()},
                   {QStringLiteral("lebih180"), config_.over180 ? QStringLiteral("1") : QStringLiteral("0")},
                   {QStringLiteral("area_kredit"), chkReport->isChecked() ? QStringLiteral("1") : QStringLiteral("0")},
                   {QStringLiteral("konsolidasi"), consolidated() ? QStringLiteral("1") : QStringLiteral("0")},
                   {QStringLiteral("kantor"), config_.shm ? chosenOffice() : kode_kantor->text().trimmed()},
                   {QStringLiteral("tanpa_produk"), config_.shm ? QStringLiteral("1") : QStringLiteral("0")},
                   {QStringLiteral("produk"), produkTolu_},
                   {QStringLiteral("region"), kode_region->text().trimmed()},
                   {QStringLiteral("area"), kode_area->text().trimmed()},
                   {QStringLiteral("judul"), config_.shm ? officeLabel + QStringLiteral(" : ") + cb_kantor->currentText() : judul},
                   {QStringLiteral("periode"), cb_bulan->currentText() + u' ' + QString::number(y)},
                   {QStringLiteral("cBDebet"), summary_.jml_bakidebet.toDisplay(2)},
                   {QStringLiteral("cKolek"), choice == 1 ? QStringLiteral("Kol BI") : QStringLiteral("Kol Internal")},
                   {QStringLiteral("cTglIndo"), LongDateId(reference_)}});
}

// The office part of a list screen's total: the office alone, every office
// of the chosen branch under the regulator's standard, or for "*" the
// offices opened by the month's end.
QString Tfr_BucketZeroNEW::totalOfficePart() const
{
    // The text has neither a WHERE nor an AND around it, so callers can put it in the middle of a
    // condition. The names are those of the alias k3.
    const QString office = chosenOffice();
    if (office == u"*")
        return QStringLiteral("k3.kode_kantor IN ") + officesOpenedBy(LastDayOfMonth(cb_bulan->currentIndex() + 1, tahun->value()));
    if (regulatorStandard())
        return QStringLiteral("k3.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang=%2)").arg(DbName, QuotedStr(office));
    return QStringLiteral("k3.kode_kantor=") + QuotedStr(office);
}

// Fills the summary from two queries on the reading session. `totalSql` gives one sum, the base of
// the shares, and `groupedSql` must return the columns b (bucket), n (count) and bd (amount). The
// class figures stay at their initial values, as the list screens hide that part of the panel.
void Tfr_BucketZeroNEW::listSummary(const QString& totalSql, const QString& groupedSql)
{
    // The result is gathered in a local object and handed over only at the end, so an error
    // halfway leaves the earlier summary on the screen.
    BucketSummary s;
    try {
        const QString total = readerValue(totalSql);
        s.jml_bakidebet = Amount::fromText(total.trimmed().isEmpty() ? QStringLiteral("0") : total);
        zdb::SqlQuery groups(&reader_, groupedSql);
        groups.openOrThrow();
        for (groups.first(); !groups.eof(); groups.next()) {
            // Read as a double first because toInt would reject a text with decimals such as "2.0"
            // and give 0.
            const int b = groups.text(QStringLiteral("b")).toDouble();
            const int n = groups.text(QStringLiteral("n")).toInt();
            s.jml_rec += n;
            // A bucket outside 0 to kBucketNpl still counts as records but gets no line of its
            // own, so the lines may add up to less than jml_rec. The test also keeps the index
            // within the arrays.
            if (b >= 0 && b <= kBucketNpl) {
                s.bucketCount[b] = n;
                s.bucketAmount[b] = Amount::fromText(groups.text(QStringLiteral("bd")));
                s.bucketShare[b] = ShareOf(s.bucketAmount[b], s.jml_bakidebet);
            }
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    summary_ = s;
    showSummary();
}

// The non-starter summary: the window's total outstanding of the offices
// shown, and the grid's rows counted per bucket by one grouped query.
void Tfr_BucketZeroNEW::computeNonStarterSummary()
{
    const int m = cb_bulan->currentIndex() + 1;
    const int y = tahun->value();
    const DateWindow w = NonStarterWindow(m, y);
    // The collector monitor is measured by assignment, so its total joins the month's collector
    // rows and has no window of disbursement dates. Its counts use collectorFrom and
    // collectorWhere, the same parts as the grid's statement.
    if (config_.perCollector) {
        const QString collector = chosenCollector();
        QString total = QStringLiteral("SELECT SUM(k3.baki_debet) AS bd FROM %1.bucket_nol k3 LEFT JOIN %1.`kpi_kode_group3` kg3 "
                                       "ON kg3.no_rekening=k3.no_rekening WHERE %2 AND k3.bulan=%3 AND k3.tahun=%4 AND kg3.bulan=%3 "
                                       "AND kg3.tahun=%4")
                            .arg(DbReport, totalOfficePart(), QString::number(m), QString::number(y));
        if (!collector.isEmpty() && collector != u"*")
            total += QStringLiteral(" AND kg3.kode_group3=") + QuotedStr(collector);
        listSummary(total, QStringLiteral("SELECT %1 AS b, COUNT(*) AS n, IFNULL(SUM(k3.baki_debet), 0) AS bd %2 %3 GROUP BY b")
                               .arg(collectorBucketSql(), collectorFrom(DbReport + QStringLiteral(".`bucket_nol`"),
                                                                        DbReport + QStringLiteral(".`kpi_kode_group3`"), DbName),
                                    collectorWhere()));
        return;
    }
    // The scope limits the total only. For an officer it is replaced altogether, since those
    // monitors cover every office; 1=1 stands for all officers and lets the following AND
    // conditions join on.
    QString scope = totalOfficePart();
    if (config_.officerGroup != 0) {
        // No office: the officer's loans (the analyst's recommended ones).
        const QString officer = chosenCollector();
        scope = officer.isEmpty() || officer == u"*"
            ? QStringLiteral("1=1")
            : QStringLiteral("k3.kode_group%1=%2").arg(config_.officerGroup).arg(QuotedStr(officer));
        if (config_.officerGroup == 6)
            scope += QStringLiteral(" AND k3.rekomendasi_ca='Y'");
    }
    // The total takes all loans of the scope in the window, whatever due-days filter is set, while
    // the grouped query uses the grid's own WHERE. With a filter chosen, the shares are thus parts
    // of the whole window and not of the filtered rows.
    listSummary(QStringLiteral("SELECT SUM(k3.baki_debet) AS bd FROM %1.bucket_nol k3 WHERE %2 AND k3.bulan=%3 AND k3.tahun=%4 "
                               "AND k3.tgl_realisasi BETWEEN %5 AND %6")
                    .arg(DbReport, scope, QString::number(m), QString::number(y),
                         SqlDate(w.from), SqlDate(w.to)),
                QStringLiteral("SELECT %1 AS b, COUNT(*) AS n, IFNULL(SUM(k3.baki_debet), 0) AS bd FROM %2.`bucket_nol` k3 "
                               "LEFT JOIN %3.kredit kr ON kr.no_rekening = k3.no_rekening %4 GROUP BY b")
                    .arg(NonStarterSummaryBucketSql(kolekColumn_, QStringLiteral("k3.tunggakan_hari")), DbReport, DbName,
                         nonStarterWhere(kolekColumn_)));
}

void Tfr_BucketZeroNEW::printNonStarter()
{
    const int m = cb_bulan->currentIndex() + 1;
    const int y = tahun->value();
    const DateWindow w = NonStarterWindow(m, y);
    const bool officer = config_.officerGroup != 0;
    // Only the office monitors ask first, naming the disbursement dates the print will cover; the
    // officer monitors print at once.
    if (!officer
        && !ShowMsg(3, QStringLiteral("Cetak Bucket Zero Non Starter Periode Realisasi ") + LongDateId(w.from) + QStringLiteral(" - ")
                           + LongDateId(w.to)))
        return;
    const QString person = chosenCollector();
    bt_cetak_CR->setEnabled(false);
    const auto done = qScopeGuard([this] { bt_cetak_CR->setEnabled(true); });
    // Taken from the column in use and not from the tick, because the officer monitors hide the
    // tick and always work on the regulator's class.
    const bool internal = kolekColumn_ == u"k3.kolek_internal";
    // One declaration serves both kinds of monitor through neutral values. An officer print passes
    // '*' as the office with the group and the person's code; an office print passes group 0 and
    // '*' as the person. Only group 6 sends 'Y' for the recommendation, and the empty text of the
    // others switches that condition off.
    PrintDeclared(this, NonStarterPrint(),
                  {{QStringLiteral("tgl"), ReportDate(reference_, m, y).toString(QStringLiteral("yyyy-MM-dd"))},
                   {QStringLiteral("bulan"), QString::number(m)},
                   {QStringLiteral("tahun"), QString::number(y)},
                   {QStringLiteral("dari"), w.from.toString(QStringLiteral("yyyy-MM-dd"))},
                   {QStringLiteral("sampai"), w.to.toString(QStringLiteral("yyyy-MM-dd"))},
                   {QStringLiteral("internal"), internal ? QStringLiteral("1") : QStringLiteral("0")},
                   {QStringLiteral("produk"), config_.excludedProduct},
                   {QStringLiteral("kantor"), officer ? QStringLiteral("*") : chosenOffice()},
                   {QStringLiteral("grup"), QString::number(config_.officerGroup)},
                   {QStringLiteral("pegawai"), officer && !person.isEmpty() ? person : QStringLiteral("*")},
                   {QStringLiteral("rekomendasi"), config_.officerGroup == 6 ? QStringLiteral("Y") : QString()},
                   {QStringLiteral("judul"), officer ? Label13->text() + QStringLiteral(" : ") + cb_kolektor->currentText()
                                                     : QStringLiteral("Non Starter ") + LabelKodeKantor->text() + QStringLiteral(" : ")
                                                           + cb_kantor->currentText()},
                   {QStringLiteral("periode"), cb_bulan->currentText() + u' ' + QString::number(y)},
                   {QStringLiteral("cBDebet"), summary_.jml_bakidebet.toSql(2)},
                   {QStringLiteral("cKolek"), internal ? QStringLiteral("Kol Internal") : QStringLiteral("Kol BI")},
                   {QStringLiteral("cTglIndo"), LongDateId(SystemDate)}});
}

void Tfr_BucketZeroNEW::printCollector()
{
    const int m = cb_bulan->currentIndex() + 1;
    const int y = tahun->value();
    bt_cetak_CR->setEnabled(false);
    const auto done = qScopeGuard([this] { bt_cetak_CR->setEnabled(true); });
    const QString collector = chosenCollector();
    // An empty collector becomes '*', because the statement knows only '*' as the sign for all; an
    // empty text would be compared as a code.
    PrintDeclared(this, CollectorPrint(),
                  {{QStringLiteral("tgl"), ReportDate(reference_, m, y).toString(QStringLiteral("yyyy-MM-dd"))},
                   {QStringLiteral("bulan"), QString::number(m)},
                   {QStringLiteral("tahun"), QString::number(y)},
                   {QStringLiteral("kantor"), chosenOffice()},
                   {QStringLiteral("kolektor"), collector.isEmpty() ? QStringLiteral("*") : collector},
                   {QStringLiteral("judul"), LabelKodeKantor->text() + QStringLiteral(" : ") + cb_kantor->currentText()
                                                 + QStringLiteral(", Kolektor : ") + cb_kolektor->currentText()},
                   {QStringLiteral("periode"), cb_bulan->currentText() + u' ' + QString::number(y)},
                   {QStringLiteral("cBDebet"), summary_.jml_bakidebet.toSql(2)},
                   {QStringLiteral("cKolek"), QStringLiteral("Kol BI")},
                   {QStringLiteral("cTglIndo"), LongDateId(SystemDate)}});
}

// The roll-rate summary: the two months' outstanding of the offices shown
// (the branch's offices under the regulator's standard), and the grid's
// loans per interest category by one grouped query.
void Tfr_BucketZeroNEW::computeFlowSummary()
{
    const int m = cb_bulan->currentIndex() + 1;
    const QString office = chosenOffice();
    // With '*' as the office no office condition is added, so the sum covers each office's rows of
    // the two months.
    QString total = QStringLiteral("SELECT SUM(k3.baki_debet) AS bd FROM %1.bucket_nol k3 WHERE ").arg(DbReport);
    if (office != u"*")
        total += totalOfficePart() + QStringLiteral(" AND ");
    total += flowMonths(QStringLiteral("k3"));
    // This and the HAVING below repeat what RefreshGrid puts into its macros, with the values
    // written straight into the text. The two have to be changed together, or the counts would no
    // longer describe the loans in the grid.
    const QString where = office == u"*" ? QStringLiteral("WHERE ") + flowMonths(QStringLiteral("k3"))
                                         : QStringLiteral("WHERE k3.kode_kantor=%1 AND ").arg(QuotedStr(office)) + flowMonths(QStringLiteral("k3"));
    const int filter = cb_fiter_duedays->currentIndex();
    QString rows = flowSql(DbReport + QStringLiteral(".`bucket_nol`"), DbName, QString::number(m), QString::number(m == 1 ? 12 : m - 1), where);
    if (filter >= 1 && filter <= 4)
        rows += QStringLiteral("HAVING keterangan_flow_bunga=") + QuotedStr(FlowCategories().at(filter - 1));
    // urutan_flow starts at 1 for the first category while the summary's arrays start at 0: a loan
    // with urutan_flow 1 becomes b = 0 and is counted in jml_rec0, the panel's first category
    // line.
    listSummary(total, QStringLiteral("SELECT urutan_flow - 1 AS b, COUNT(*) AS n, IFNULL(SUM(baki_debet), 0) AS bd FROM (%1) g GROUP BY b")
                           .arg(rows));
}

// Prints all categories for the chosen office and month. It fetches its own total and doesn't use
// summary_, so the print doesn't depend on the panel having been shown.
void Tfr_BucketZeroNEW::printFlow()
{
    const int m = cb_bulan->currentIndex() + 1;
    const int y = tahun->value();
    const QString office = chosenOffice();
    bt_cetak_CR->setEnabled(false);
    const auto done = qScopeGuard([this] { bt_cetak_CR->setEnabled(true); });
    // The print's total: the chosen office's own code whatever the standard.
    QString total = QStringLiteral("0");
    try {
        const QString sum = GetSQLValue(QStringLiteral("SELECT SUM(k3.baki_debet) AS bd FROM %1.bucket_nol k3 WHERE ").arg(DbReport)
                                        + (office == u"*" ? QString() : QStringLiteral("k3.kode_kantor=%1 AND ").arg(QuotedStr(office)))
                                        + flowMonths(QStringLiteral("k3")));
        // A sum over no rows comes back empty, and the "0" set before then stays as the total.
        if (!sum.trimmed().isEmpty())
            total = sum;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // The month before January is passed as 12, and the declaration's condition takes that month
    // from the year before. The report date is counted from SystemDate, which RefreshGrid also
    // copies into reference_ for this monitor.
    PrintDeclared(this, BucketFlowPrint(),
                  {{QStringLiteral("tgl"), ReportDate(SystemDate, m, y).toString(QStringLiteral("yyyy-MM-dd"))},
                   {QStringLiteral("bulan_ini"), QString::number(m)},
                   {QStringLiteral("bulan_lalu"), QString::number(m == 1 ? 12 : m - 1)},
                   {QStringLiteral("tahun"), QString::number(y)},
                   {QStringLiteral("kantor"), office},
                   {QStringLiteral("judul"), LabelKodeKantor->text() + QStringLiteral(" : ") + cb_kantor->currentText()},
                   {QStringLiteral("periode"), cb_bulan->currentText() + u' ' + QString::number(y)},
                   {QStringLiteral("cBDebet"), Amount::fromText(total).toDisplay(2)},
                   {QStringLiteral("cTglIndo"), LongDateId(SystemDate)}});
}
