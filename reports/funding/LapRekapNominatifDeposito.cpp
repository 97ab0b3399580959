/*
 * Counts and sums the outstanding deposits per product or per office and gives each line its share
 * of the total. A temporary table is filled first and the shares are set in a second pass, since
 * the total is known only when all lines are there. The table and the variable @zr_total live in
 * the database session, so the steps must run in order on one connection. gatherRun adds the
 * product range as separate values, because the INSERT needs it outside the usual range filter.
 */
#include "reports/funding/LapRekapNominatifDeposito.h"

#include "core/ParamTable.h"
#include "core/pickers/GridSettings.h"
#include "core/Statements.h"

#include "reports/funding/FundingReportParts.h"

using namespace zreport;

namespace {

// Used by every step, so that all of them work on the same table; {DbTemp} is still a placeholder
// at this point.
const QString kRecap = QStringLiteral("{DbTemp}.tmp_rekap_nominatif_deposito");

// The deposits' principal at the date (placements less payouts), those
// above zero, under the filters; one line per product or office of the
// code table.
QString recapInsert(bool byOffice)
{
    // The prefixes kk and pr used here must agree with the table and alias chosen below, since all
    // these pieces go into one statement.
    const QString line = byOffice ? QStringLiteral("kk.kode_kantor AS kode, kk.nama_kantor AS keterangan")
                                  : QStringLiteral("pr.kode_produk AS kode, pr.deskripsi_produk AS keterangan");
    const QString table = byOffice ? QStringLiteral("{DbName}.app_kode_kantor kk") : QStringLiteral("{DbName}.dep_produk pr");
    // The column must exist under the same name in the code table and in deposito, because the
    // join compares the two.
    const QString key = byOffice ? QStringLiteral("kode_kantor") : QStringLiteral("kode_produk");
    const QString alias = byOffice ? QStringLiteral("kk") : QStringLiteral("pr");
    // The outer lines: the office recap only the office chosen (all of
    // them for "*"); the product recap only the products of the range.
    const QString outer = byOffice ? QStringLiteral("WHERE (:kode_kantor = '*' OR kk.kode_kantor = :kode_kantor) ")
                                   : QStringLiteral("WHERE (:produk_on = '0' OR (pr.kode_produk >= :produk1 AND pr.kode_produk <= :produk2)) ");
    // The filters on deposits stand inside the subquery: in the outer WHERE they would remove the
    // lines without deposits that the LEFT JOIN keeps. COUNT(dt.no_rekening) skips nulls and gives
    // 0 for such a line, where COUNT(*) would give 1. A deposit of 10,000,000 with 4,000,000 paid
    // out by :tgl2 counts with 6,000,000; one paid out in full has saldo 0 and is dropped by
    // HAVING.
    return QStringLiteral(
               "INSERT INTO %1 (kode, keterangan, jml_rek, saldo_nominatif, ratio_persen) "
               "SELECT %2, COUNT(dt.no_rekening), SUM(IFNULL(dt.saldo, 0)), 0.00 FROM %3 "
               "LEFT JOIN (SELECT dp.%4, t.no_rekening, SUM(IF(FLOOR(t.my_kode_trans / 100) = 1, t.pokok_trans, 0)) "
               "- SUM(IF(FLOOR(t.my_kode_trans / 100) = 2, t.pokok_trans, 0)) AS saldo "
               "FROM {DbName}.deptrans_berlaku t JOIN {DbName}.deposito dp ON dp.no_rekening = t.no_rekening "
               "WHERE dp.verifikasi = '1' AND t.my_kode_trans IN (100, 200) AND t.tgl_trans <= :tgl2{office}{ranges} "
               "AND (:cb_jenis_laporan = '0' OR dp.abp = IF(:cb_jenis_laporan = '1', 1, 0)) "
               "GROUP BY t.no_rekening HAVING saldo > 0) dt ON dt.%4 = %5.%4 %6GROUP BY %5.%4")
        .arg(kRecap, line, table, key, alias, outer);
}

}  // namespace

// CREATE OR REPLACE gives each run an empty table even when the session still holds the last one.
// The unnamed steps only prepare; "main" returns the rows. Lines of 30,000,000 and 10,000,000 make
// a total of 40,000,000 and shares of 75.00 and 25.00. As each share is rounded on its own, they
// need not add up to 100: three equal lines give 33.33 each, 99.99 together.
const ReportDeclaration& Tfr_LapRekapNominatifDeposito::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapRekapNominatifDeposito");
        c.caption = QStringLiteral("Laporan Rekap Nominatif Deposito");
        c.office = OfficeShape::C;
        c.consolidationBox = false;
        c.narrowOffices = false;
        c.ranges = {{RangeKind::DepProduk}, {RangeKind::DepWilayah}, {RangeKind::DepMarketing}};
        c.dates = DateMode::Period;
        // The balance is taken at one date: the INSERT uses :tgl2 alone, with no lower limit, so
        // the start date has no part in it.
        c.tgl1Enabled = false;
        c.outputs = Output::SharedPreview;
        d.multiWindowTicked = true;
        d.inputs << funding::AccountKindInput()
                 << ChoiceInput("cb_rekap", "Rekap berdasarkan", {QStringLiteral("Kode Produk"), QStringLiteral("Kode Kantor")});
        d.title = QStringLiteral("{office}{words:cb_jenis_laporan}{ranges}");
        d.period = QStringLiteral(" s/d {tgl2}");
        // Office and range conditions are aimed at dp, which exists only inside the INSERT's
        // subquery; {office} and {ranges} cannot be moved to the outer query.
        d.officeColumn = QStringLiteral("dp.kode_kantor");
        d.rangeAlias = QStringLiteral("dp.");
        // Picks the INSERT for each request. "1" is the second choice, "Kode Kantor"; any other
        // value gives the product recap, so the order of the choices matters.
        d.fragments = [](const ReportRequest& r) {
            return QHash<QString, QString>{{QStringLiteral("recap"), recapInsert(r.inputs.value(QStringLiteral("cb_rekap")) == u"1")}};
        };
        // Each line's share of the total, rounded by the server to two
        // decimals; with no principal outstanding at all (total 0) every
        // share is 0 rather than a division by zero.
        d.steps = {{QString(), QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 (kode char(25) NOT NULL, keterangan varchar(200) "
                                              "DEFAULT NULL, jml_rek bigint(11) DEFAULT NULL, saldo_nominatif decimal(18,2) DEFAULT NULL, "
                                              "ratio_persen decimal(18,2) DEFAULT NULL)")
                                   .arg(kRecap)},
                   {QString(), QStringLiteral("{recap}")},
                   {QString(), QStringLiteral("SET @zr_total = (SELECT SUM(saldo_nominatif) FROM %1)").arg(kRecap)},
                   {QString(), QStringLiteral("UPDATE %1 SET ratio_persen = IF(IFNULL(@zr_total, 0) = 0, 0, "
                                              "(saldo_nominatif / @zr_total) * 100)")
                                   .arg(kRecap)},
                   {QStringLiteral("main"), QStringLiteral("SELECT * FROM %1 ORDER BY kode").arg(kRecap)}};
        d.templateFile = QStringLiteral("RptLapRekapNominatifDeposito_RvLapRekapNominatifDeposito1.zrpt");
        d.dataset = QStringLiteral("RvLapRekapNominatifDeposito");
        return d;
    }();
    return d;
}

Tfr_LapRekapNominatifDeposito::Tfr_LapRekapNominatifDeposito(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    funding::NameDepositGroupRanges(*this);
    resize(720, 520);
    fr_LapRekapNominatifDeposito = this;
}

Tfr_LapRekapNominatifDeposito::~Tfr_LapRekapNominatifDeposito()
{
    // Leaves the pointer alone when a window opened later has taken it over.
    if (fr_LapRekapNominatifDeposito == this)
        fr_LapRekapNominatifDeposito = nullptr;
}

// The range filter in the subquery narrows the deposits but would still list every product, with
// zeros. These three values let the outer query drop the products outside the range; the office
// recap does not use them.
std::optional<ReportRun> Tfr_LapRekapNominatifDeposito::gatherRun(Output output)
{
    // The product recap lists the products of the range alone.
    const RangeControls* products = range(RangeKind::DepProduk);
    // The null test comes first, so a form without this range counts as one with the range
    // switched off.
    const bool on = products && products->state.on;
    // Text, because the SQL compares it with '0'. All three values are set on every run, so that a
    // range from an earlier run cannot linger after it is switched off; the empty limits then do
    // no harm, as '0' alone lets every product through.
    setGivenValue(QStringLiteral("produk_on"), on ? QStringLiteral("1") : QStringLiteral("0"));
    setGivenValue(QStringLiteral("produk1"), on ? products->state.from : QString());
    setGivenValue(QStringLiteral("produk2"), on ? products->state.to : QString());
    return Tfr_DeclaredReport::gatherRun(output);
}
