/*
 * Builds two listings, savings and deposits, that group accounts by bank relation, town and
 * balance band, each followed by a recap. One function, kodyaDeclaration, makes both declarations,
 * and its flag picks tables, column names and texts. Each report gathers its accounts into the
 * temporary table kodya, then reads it twice, for the detail and for the recap. The steps thus
 * depend on their order and on sharing one database session. The helper strings and functions
 * above it supply the SQL pieces, with the table alias filled in by arg().
 */
#include "reports/funding/LapNominatifKodya.h"

using namespace zreport;

namespace {

// The balance band: whole-rupiah bounds, so a balance with cents between
// two bands' bounds, one below the first band (savings start at 1) and one
// above 2,000,000,000 fall in 60.
QString kodyaBand(const QString& balance, int firstFrom)
{
    // BETWEEN includes both ends: 7,500,000 gives 10, 7,500,001 gives 20 and 7,500,000.50 gives
    // 60. firstFrom decides what a balance of 0 becomes: 10 for deposits, which pass 0, and 60 for
    // savings, which pass 1. One arg() call fills every %1, so the balance expression must not
    // hold a % marker of its own.
    return QStringLiteral("CASE WHEN %1 BETWEEN %2 AND 7500000 THEN 10 WHEN %1 BETWEEN 7500001 AND 100000000 THEN 20 "
                          "WHEN %1 BETWEEN 100000001 AND 500000000 THEN 30 WHEN %1 BETWEEN 500000001 AND 1000000000 THEN 40 "
                          "WHEN %1 BETWEEN 1000000001 AND 2000000000 THEN 50 ELSE 60 END")
        .arg(balance)
        .arg(firstFrom);
}

// %1 is the account table's alias; the query must also join the customer as ns and the joint
// holder as n2. The IFNULLs matter because CONCAT returns NULL as soon as one part is NULL. Names
// Ani and Budi with type_join OR give "Ani JOIN OR Budi"; without type_join just "Ani" remains.
// These constants are filled during static initialisation, so Declaration() should not first be
// called from another file's static initialiser.
const QString kKodyaHolder = QStringLiteral(
    "CONCAT(IFNULL(ns.nama_nasabah, ''), IF(%1.type_join IS NULL, '', CONCAT(' JOIN ', %1.type_join, ' ', IFNULL(n2.nama_nasabah, ''))))");

// The savings holder's address by the kind alamat_legal names.
const QString kKodyaAddress = QStringLiteral(
    "CASE WHEN na.nasabah_id IS NULL THEN CONCAT_WS(' ', ns.alamat, ns.desa, ns.kecamatan, ns.kodepos) "
    "WHEN ns.alamat_legal = 'KTP' THEN CONCAT(na.ktp_alamat, ' RT.', na.ktp_rt, ' RW.', na.ktp_rw, ' ', na.ktp_desa, ' ', na.ktp_kecamatan) "
    "WHEN ns.alamat_legal = 'SURAT' THEN CONCAT(na.surat_alamat, ' RT.', na.surat_rt, ' RW.', na.surat_rw, ' ', na.surat_desa, ' ', "
    "na.surat_kecamatan) "
    "WHEN ns.alamat_legal = 'KANTOR' THEN CONCAT(na.kerja_alamat, ' RT.', na.kerja_rt, ' RW.', na.kerja_rw, ' ', na.kerja_desa, ' ', "
    "na.kerja_kecamatan) "
    "ELSE CONCAT_WS(' ', na.lain_alamat, na.lain_desa, na.lain_kecamatan, na.lain_kode_pos) END");

// Starts with AND, so a condition has to precede it. The outer brackets keep its ORs from
// loosening the conditions before it. An account whose abp is NULL passes under '0' alone.
const QString kKodyaKind = QStringLiteral(
    " AND (:cb_jenis_laporan = '0' OR (:cb_jenis_laporan = '1' AND %1.abp = 1) OR (:cb_jenis_laporan = '2' AND %1.abp = 0))");

// Savings: verified accounts registered by the date, balance of their
// movements up to it; only balances within the asked range are listed.
QString savingsKodya()
{
    // The balance exists only after grouping, so the outer SELECT adds the band and applies the
    // range. Deposits of 5,000,000 under code 100 and a withdrawal of 1,000,000 under code 200
    // give 4,000,000, band 10; other codes count as 0. The inner join drops accounts without a
    // movement by the date. The SUM runs over the joined rows, so a join added here must match at
    // most one row per account, or movements would count twice. The single arg() call fills all
    // four markers in one pass.
    return QStringLiteral(
               "CREATE TEMPORARY TABLE kodya ENGINE=InnoDB AS SELECT x.*, %1 AS kode_saldo FROM ("
               "SELECT tb.no_rekening, %2 AS nama_nasabah, ns.jenis_kelamin, %3 AS alamat, tb.tgl_register, "
               "SUM(CASE tt.my_kode_trans WHEN '100' THEN tt.pokok WHEN '200' THEN -tt.pokok ELSE 0 END) AS saldo_akhir, "
               "CAST(NULL AS DATE) AS tanggal_temp1, ns.kota_kab, ns.propinsi, dt.deskripsi_kode_dati AS DESKRIPSI_KODE_DATI, "
               "pv.nama_provinsi AS NAMA_PROVINSI, tb.kode_keterkaitan, hb.deskripsi_hubungan AS keterkaitan "
               "FROM {DbName}.tabung tb JOIN {DbName}.tabtrans_berlaku tt ON tt.no_rekening = tb.no_rekening AND tt.tgl_trans <= :tgl2 "
               "LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = tb.nasabah_id "
               "LEFT JOIN {DbName}.nasabah n2 ON n2.nasabah_id = tb.nasabah_id_join "
               "LEFT JOIN {DbName}.nasabah_alamat na ON na.nasabah_id = tb.nasabah_id "
               "LEFT JOIN {DbName}.css_kode_dati dt ON dt.kode_dati = ns.kota_kab "
               "LEFT JOIN {DbName}.css_kode_propvinsi pv ON pv.kode_provinsi = ns.propinsi "
               "LEFT JOIN {DbName}.tab_kode_hubungan_bank hb ON hb.kode_hubungan = tb.kode_keterkaitan "
               "WHERE tb.verifikasi = 1 AND tb.tgl_register <= :tgl2 {office}{ranges}%4 "
               "GROUP BY tb.no_rekening) x WHERE x.saldo_akhir >= :saldo1 AND x.saldo_akhir <= :saldo2")
        .arg(kodyaBand(QStringLiteral("x.saldo_akhir"), 1), kKodyaHolder.arg(QStringLiteral("tb")), kKodyaAddress,
             kKodyaKind.arg(QStringLiteral("tb")));
}

// Deposits: every deposit with a movement up to the date.
QString depositKodya()
{
    // 1 = 1 gives the appended conditions, which begin with AND, something to follow. The CASTs of
    // NULL give the empty columns a date and a decimal type in the created table. Unlike the
    // savings query this one does not apply the balance range, which is left to the two reads of
    // kodya; a deposit paid out in full is therefore stored with balance 0 and band 10.
    return QStringLiteral(
               "CREATE TEMPORARY TABLE kodya ENGINE=InnoDB AS SELECT x.*, %1 AS kode_saldo FROM ("
               "SELECT dp.no_rekening, %2 AS nama_nasabah, ns.alamat, CAST(NULL AS DATE) AS tanggal_temp1, dp.kode_produk, "
               "SUM(CASE dt2.my_kode_trans WHEN '100' THEN dt2.pokok_trans WHEN '200' THEN -dt2.pokok_trans ELSE 0 END) AS saldo, "
               "CAST(NULL AS DECIMAL(15,2)) AS saldo_nominatif, dp.tgl_registrasi, dp.jkw, dp.tgl_jt, dp.suku_bunga, dp.no_alternatif, "
               "ns.kota_kab, ns.propinsi, dt.deskripsi_kode_dati AS DESKRIPSI_KODE_DATI, pv.nama_provinsi AS NAMA_PROVINSI, "
               "dp.kode_keterkaitan, hb.hub_dengan_bank AS keterkaitan "
               "FROM {DbName}.deposito dp JOIN {DbName}.deptrans_berlaku dt2 ON dt2.no_rekening = dp.no_rekening AND dt2.tgl_trans <= :tgl2 "
               "LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
               "LEFT JOIN {DbName}.nasabah n2 ON n2.nasabah_id = dp.nasabah_id_join "
               "LEFT JOIN {DbName}.css_kode_dati dt ON dt.kode_dati = ns.kota_kab "
               "LEFT JOIN {DbName}.css_kode_propvinsi pv ON pv.kode_provinsi = ns.propinsi "
               "LEFT JOIN {DbApolo}.apolo_ref_hub_dengan_bank hb ON LEFT(hb.sandi, 1) = dp.kode_keterkaitan "
               "WHERE 1 = 1 {office}{ranges}%3 GROUP BY dp.no_rekening) x")
        .arg(kodyaBand(QStringLiteral("x.saldo"), 0), kKodyaHolder.arg(QStringLiteral("dp")), kKodyaKind.arg(QStringLiteral("dp")));
}

// Both queries have to return no_rekening, nama_nasabah, kode_keterkaitan, kota_kab and kode_saldo
// under these names, since the shared detail query and the sort choice use them for either report.
ReportDeclaration kodyaDeclaration(bool savings)
{
    ReportDeclaration d;
    ReportConfig& c = d.config;
    c.formName = savings ? QStringLiteral("fr_LapNominatifTabunganKodya") : QStringLiteral("fr_LapNominatifDepositoKodya");
    c.caption = savings ? QStringLiteral("Laporan Nominatif Tabungan Kodya") : QStringLiteral("Laporan Nominatif Deposito Kodya");
    c.office = OfficeShape::C;
    c.dates = DateMode::Period;
    // The queries use :tgl2 alone: balances are those at the end date, so the start date has no
    // effect and cannot be changed.
    c.tgl1Enabled = false;
    c.dateCaption = savings ? QStringLiteral("Tanggal Laporan") : QStringLiteral("Tanggal");
    c.ranges = savings ? QVector<RangeSpec>{{RangeKind::TabProduk}, {RangeKind::TabWilayah}, {RangeKind::TabMarketing}}
                       : QVector<RangeSpec>{{RangeKind::DepProduk}, {RangeKind::DepWilayah}, {RangeKind::DepMarketing}};
    // Has to be a column of kodya, and the two queries name their registration date differently.
    const QString dateOrder = savings ? QStringLiteral("tgl_register") : QStringLiteral("tgl_registrasi");
    d.inputs = {ChoiceInput("cb_rekap", savings ? "Urut berdasarkan" : "Rekap berdasarkan",
                            {QStringLiteral("No Rekening"), QStringLiteral("Nama Nasabah"),
                             savings ? QStringLiteral("Tanggal Register") : QStringLiteral("Tanggal Mulai")}),
                ChoiceInput("cb_jenis_laporan", "Jenis Laporan", {QStringLiteral("Semua Data"), QStringLiteral("ABP"), QStringLiteral("Non ABP")},
                            {QString(), QStringLiteral(", Rekening ABA"), QStringLiteral(", Rekening Non ABA")})};
    d.multiWindowTicked = !savings;
    d.balanceRangeTitle = QStringLiteral("Filter Saldo Tabungan");
    d.title = QStringLiteral("{office}{consolidatedWords}{words:cb_jenis_laporan}{ranges}");
    d.consolidatedWords = QStringLiteral(", Konsolidasi Kas");
    d.officeColumn = savings ? QStringLiteral("tb.kode_kantor") : QStringLiteral("dp.kode_kantor");
    d.rangeAlias = savings ? QStringLiteral("tb.") : QStringLiteral("dp.");
    // The balance column of kodya for this report; the detail query filters on it, and the recaps
    // spell the same name out.
    const QString balance = savings ? QStringLiteral("saldo_akhir") : QStringLiteral("saldo");
    // The DROP comes first because kodya outlives a run within the session, and a second CREATE
    // would fail on the existing table; both reports use that name. Detail and recap apply the
    // same balance range, so they cover the same accounts. Two savings accounts of 4,000,000 and
    // 2,000,000 in one town, with one relation, make one recap line: tot_rek 2, tot_saldo
    // 6,000,000. The deposit recap also groups by dates and rate, so two deposits at different
    // rates stay on separate lines.
    d.steps = {{QString(), QStringLiteral("DROP TEMPORARY TABLE IF EXISTS kodya")},
               {QString(), savings ? savingsKodya() : depositKodya()},
               {QStringLiteral("main"), QStringLiteral("SELECT * FROM kodya WHERE %1 >= :saldo1 AND %1 <= :saldo2 "
                                                       "ORDER BY kode_keterkaitan, kota_kab, kode_saldo, {order}")
                                            .arg(balance)},
               {QStringLiteral("rekap"),
                savings ? QStringLiteral("SELECT kode_keterkaitan, MAX(keterkaitan) AS keterkaitan, kode_saldo, kota_kab, "
                                         "MAX(DESKRIPSI_KODE_DATI) AS deskripsi_kode_dati, COUNT(no_rekening) AS tot_rek, "
                                         "COUNT(kode_saldo) AS tot_kode_saldo, COUNT(kota_kab) AS tot_deti, "
                                         "COUNT(kode_keterkaitan) AS tot_terkait, SUM(saldo_akhir) AS tot_saldo FROM kodya "
                                         "WHERE saldo_akhir >= :saldo1 AND saldo_akhir <= :saldo2 "
                                         "GROUP BY kode_keterkaitan, kota_kab, kode_saldo ORDER BY kode_keterkaitan, kota_kab, kode_saldo")
                        : QStringLiteral("SELECT kode_keterkaitan, MAX(keterkaitan) AS keterkaitan, kode_saldo, COUNT(no_rekening) AS tot_rek, "
                                         "COUNT(kode_saldo) AS tot_kode_saldo, COUNT(kode_keterkaitan) AS tot_terkait, SUM(saldo) AS tot_saldo, "
                                         "kota_kab, tgl_registrasi, tgl_jt, suku_bunga FROM kodya "
                                         "WHERE saldo >= :saldo1 AND saldo <= :saldo2 "
                                         "GROUP BY kode_keterkaitan, kode_saldo, kota_kab, tgl_registrasi, tgl_jt, suku_bunga "
                                         "ORDER BY kode_keterkaitan, kode_saldo, kota_kab, tgl_registrasi, tgl_jt, suku_bunga")}};
    // dateOrder is captured by value because this function has returned by the time the report
    // calls the lambda.
    d.fragments = [dateOrder](const ReportRequest& r) {
        // toInt() gives 0 for a missing or non-numeric value, which falls to the account number.
        const int i = r.inputs.value(QStringLiteral("cb_rekap")).toInt();
        // Goes into the SQL as a column name, since a bound value would sort by a constant. It
        // follows relation, town and band in ORDER BY, so the choice orders accounts only within a
        // band.
        const QString order = i == 1 ? QStringLiteral("nama_nasabah") : i == 2 ? dateOrder : QStringLiteral("no_rekening");
        return QHash<QString, QString>{{QStringLiteral("order"), order}};
    };
    d.templateFile = savings ? QStringLiteral("RVNominatifTabKodya.zrpt") : QStringLiteral("RVNominatifDepKodya.zrpt");
    d.dataset = savings ? QStringLiteral("RvLapNominatifTabunganKodya") : QStringLiteral("RvLapNominatifDepositoKodya");
    // The second entry has to match the name of the recap step above.
    d.appended = {{savings ? QStringLiteral("RVNominatifTabKodyaRekap.zrpt") : QStringLiteral("RVNominatifDepKodyaRekap.zrpt"),
                   QStringLiteral("rekap")}};
    d.parameters = {{QStringLiteral("Tgl"), QStringLiteral("Periode Tanggal s/d {tgl2}")},
                    {QStringLiteral("cJudul"), savings ? QStringLiteral("LAPORAN NOMINATIF TABUNGAN") : QStringLiteral("LAPORAN NOMINATIF DEPOSITO")},
                    {QStringLiteral("cJudul2"),
                     savings ? QStringLiteral("REKAP LAPORAN NOMINATIF TABUNGAN") : QStringLiteral("REKAP LAPORAN NOMINATIF DEPOSITO")},
                    {QStringLiteral("cKet"), QStringLiteral("{office}{consolidatedWords}{words:cb_jenis_laporan}{ranges}")}};
    // Added after the assignment above, which replaces the whole list and would discard an earlier
    // entry.
    if (!savings)
        d.parameters.push_back({QStringLiteral("SukuBunga"), QStringLiteral("{setting:DEP:DEP_LABEL_ENTRY_REKENING_BUNGA}")});
    return d;
}

}  // namespace

const ReportDeclaration& Tfr_LapNominatifTabunganKodya::Declaration()
{
    // Each class keeps its own static declaration, so the flag is fixed at the first call and the
    // two reports never share one object.
    static const ReportDeclaration d = kodyaDeclaration(true);
    return d;
}

const ReportDeclaration& Tfr_LapNominatifDepositoKodya::Declaration()
{
    static const ReportDeclaration d = kodyaDeclaration(false);
    return d;
}

Tfr_LapNominatifTabunganKodya::Tfr_LapNominatifTabunganKodya(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    resize(720, 520);
}

Tfr_LapNominatifDepositoKodya::Tfr_LapNominatifDepositoKodya(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    resize(720, 520);
}
