// The collateral listing ("Laporan Nominatif Agunan Kredit", both lists) and
// the land-title disbursement report ("Laporan Realisasi Kredit SHM") over
// the loan book of the loan report benchmarks (100,000 loans by default),
// each through its declared steps as the screen binds them for the whole
// bank with no filter, on one connection, the printed rows read back;
// against a set-based floor of each written directly on the base tables
// (kredit, kretrans, kre_agunan, the customer and code tables; not the
// reports' views or work tables); the disbursement report over the half
// year (every disbursement) and over one month. Every round the rows of both lists (or
// of the disbursements) are compared with the floor's, column by column,
// whatever their order; min and median of three rounds, alternating, and
// the process's peak memory.
// The book gets its collateral here: every loan one to three records (a
// vehicle or a land title in slot 1, a second record naming the loan, a
// vehicle in slot 2), a few none; land titles of each kind (SHM, SHGB,
// AJB), a few without an owner; fees and deductions on the disbursement
// rows, a later principal-only disbursement on every twentieth loan, and
// product "50" (never listed by the disbursement report) on every fiftieth.
// Needs ZENTARA_TEST_HOST/PORT/USER/PASSWORD (scripts/lib.sh start_db gives
// them); skipped without. ZENTARA_BENCH_LOANS sets the number of loans,
// BENCH_ROUNDS the rounds (three unless set), ZENTARA_BENCH_STEPS prints the
// time of each statement of the first round.
#include "bench/LoanBookFixture.h"
#include "platform/db/SqlConnection.h"
#include "platform/sheet/DataTable.h"
#include "reportframe/ReportRules.h"
#include "reports/loan/LapNominatifAgunanKredit.h"
#include "reports/loan/LapRealisasiKreditSHM.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

bool g_ready = false;
const QString kSchema = QStringLiteral("zbench_collateral");
const QDate kPeriodStart(2024, 1, 1);
int g_loans = 100'000;

QString expand(QString s)
{
    return s.replace(QStringLiteral("{s}"), kSchema)
        .replace(QStringLiteral("{n}"), QString::number(g_loans))
        .replace(QStringLiteral("{d1}"), kPeriodStart.toString(Qt::ISODate))
        .replace(QStringLiteral("{d}"), kLoanBookDate.toString(Qt::ISODate));
}

// The loan number of a record or loan id ("A00000009", "K00000009").
const QString kSeqOfId = QStringLiteral("CAST(SUBSTRING(%1, 2) AS UNSIGNED)");

QStringList collateralFixtureSql()
{
    const QString seqA = kSeqOfId.arg(QStringLiteral("agunan_id"));
    const QString vehicle = QStringLiteral(
        "kend_no_bpkb = CONCAT('BPKB-', agunan_id), kend_no_polisi = CONCAT('D ', MOD(%1, 9000) + 1000, ' AB'), "
        "kend_merk = 'HONDA VARIO', kend_tahun_pembuatan = CAST(2010 + MOD(%1, 14) AS CHAR), kend_warna = 'HITAM', "
        "kend_atas_nama = CONCAT('PEMILIK ', %1), kend_alamat = 'JL. KENANGA', kend_no_rangka = CONCAT('MH1', %1), "
        "kend_no_mesin = CONCAT('JF', %1)").arg(seqA);
    const QString land = QStringLiteral(
        "tanah_tgl_sertifikat = DATE '2005-01-01' + INTERVAL MOD(%1, 5000) DAY, tanah_luas_tanah = 100 + MOD(%1, 400) + 0.25, "
        "tanah_desa = 'CIBABAT', tanah_kelurahan = 'CIBABAT', tanah_kecamatan = 'CIMAHI UTARA', tanah_kabupaten = 'KOTA CIMAHI', "
        "tanah_nama_pemilik = IF(MOD(%1, 27) = 0, '', CONCAT('PEMILIK TANAH ', %1)), "
        "tanah_no_shm = IF(MOD(%1, 4) IN (0, 1), CONCAT('10.01/', %1), IF(MOD(%1, 4) = 2, '', NULL)), "
        "tanah_no_shgb = IF(MOD(%1, 4) = 2, CONCAT('HGB-', %1), NULL), tanah_no_ajb = CONCAT('AJB-', %1)").arg(seqA);
    const QString seqK = kSeqOfId.arg(QStringLiteral("no_rekening"));
    return {
        // Slot 1 of every third loan: a vehicle, every sixth a land title;
        // the records naming every ninth loan: land titles.
        QStringLiteral("UPDATE {s}.kre_agunan SET %1 WHERE agunan_id LIKE 'A%' AND MOD(%2, 6) <> 0").arg(vehicle, seqA),
        QStringLiteral("UPDATE {s}.kre_agunan SET %1, deskripsi_ringkas = CONCAT('SHM NO. ', %2) "
                       "WHERE agunan_id LIKE 'A%' AND MOD(%2, 6) = 0").arg(land, seqA),
        QStringLiteral("UPDATE {s}.kre_agunan SET %1 WHERE agunan_id LIKE 'B%'").arg(land),
        // Slot 2 of every eighteenth loan: a second vehicle; slot 1 of the
        // other loans but every seventh of them: a vehicle (the seventh
        // have none).
        QStringLiteral("INSERT INTO {s}.kre_agunan (agunan_id, deskripsi_ringkas) SELECT CONCAT('C', LPAD(seq, 8, '0')), "
                       "CONCAT('BPKB YAMAHA D ', seq) FROM seq_1_to_{n} WHERE MOD(seq, 18) = 0"),
        QStringLiteral("INSERT INTO {s}.kre_agunan (agunan_id, deskripsi_ringkas) SELECT CONCAT('D', LPAD(seq, 8, '0')), "
                       "CONCAT('BPKB SUZUKI D ', seq) FROM seq_1_to_{n} WHERE MOD(seq, 3) <> 0 AND MOD(seq, 7) <> 0"),
        QStringLiteral("UPDATE {s}.kre_agunan SET %1 WHERE agunan_id LIKE 'C%' OR agunan_id LIKE 'D%'").arg(vehicle),
        QStringLiteral("UPDATE {s}.kredit SET agunan_id2 = IF(MOD(%1, 18) = 0, CONCAT('C', SUBSTRING(no_rekening, 2)), ''), "
                       "agunan_id1 = IF(MOD(%1, 3) <> 0 AND MOD(%1, 7) <> 0, CONCAT('D', SUBSTRING(no_rekening, 2)), agunan_id1), "
                       "kode_produk = IF(MOD(%1, 50) = 0, '50', kode_produk), "
                       "kode_group5 = IF(MOD(%1, 4) = 0, CONCAT('P', MOD(%1, 3)), ''), kode_group4 = CONCAT('G', MOD(%1, 5))")
            .arg(seqK),
        QStringLiteral("REPLACE INTO {s}.kre_produk (kode_produk, deskripsi_produk) VALUES ('50', 'PRODUK KARYAWAN')"),
        QStringLiteral("REPLACE INTO {s}.kre_kode_group5 (kode_group5, deskripsi_group5) VALUES ('P0', 'MITRA TOKO'), "
                       "('P1', 'MITRA KOPERASI'), ('P2', 'MITRA PASAR')"),
        QStringLiteral("REPLACE INTO {s}.kre_kode_group4 (kode_group4, deskripsi_group4) SELECT CONCAT('G', seq - 1), "
                       "CONCAT('SEKTOR ', seq) FROM seq_1_to_5"),
        // The disbursements' fees, deductions, receipts and tellers' offices.
        QStringLiteral("UPDATE {s}.kretrans SET provisi = pokok / 100, materai = 6000, premi = pokok / 200, notariel = 150000, "
                       "adm_lainnya = 25000, tabungan = 50000, biaya_transaksi = 2500, tob = IF(MOD(%1, 2) = 0, 'T', 'O'), "
                       "potongan1 = 10000, potongan2 = 20000, potongan3 = MOD(%1, 7) * 1000, potongan12 = 1200, "
                       "kuitansi = CONCAT('RL-', %1), kode_kantor = '001' WHERE my_kode_trans = '100'").arg(seqK),
        // A later principal-only disbursement of every twentieth loan (its
        // fees are not the disbursement day's: printed as 0).
        QStringLiteral("INSERT INTO {s}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok, "
                       "provisi, materai, kuitansi, kode_kantor, tob) SELECT seq * 10 + 9, CONCAT('K', LPAD(seq, 8, '0')), '100', "
                       "'101', DATE '2024-01-11' + INTERVAL MOD(seq, 28) DAY, 0, 500000, 5000, 6000, CONCAT('RL2-', seq), '002', 'O' "
                       "FROM seq_1_to_{n} WHERE MOD(seq, 20) = 0"),
        QStringLiteral("ANALYZE TABLE {s}.kredit, {s}.kretrans, {s}.kre_agunan"),
    };
}

bool prepare()
{
    g_loans = LoanBookSize(g_loans);
    if (!GenerateLoanBook(kSchema, g_loans))
        return false;
    DbName = kSchema;
    QElapsedTimer t;
    t.start();
    for (const QString& s : collateralFixtureSql())
        if (!RunBenchSql(expand(s)))
            return false;
    std::fprintf(stderr, "collateral and disbursement details in %.1f s\n", double(t.elapsed()) / 1000.0);
    return true;
}

using Steps = QVector<QPair<QString, QString>>;

// The land-title report's declared steps bound for the whole bank, no
// range, receipt or partner filter, over the period `from` .. `to`.
Steps landTitleSteps(const QDate& from, const QDate& to)
{
    auto value = [from, to](const QString& name) -> std::optional<QString> {
        if (name == u"tgl1") return QuotedStr(from.toString(Qt::ISODate));
        if (name == u"tgl2") return QuotedStr(to.toString(Qt::ISODate));
        if (name == u"no_bukti") return QStringLiteral("''");
        return QStringLiteral("'0'");  // the boxes unticked
    };
    auto fragment = [](const QString& token) -> std::optional<QString> {
        if (token == u"DbName") return kSchema;
        if (token == u"DbTemp") return DbTemp;
        if (token == u"office" || token == u"ranges" || token == u"partner") return QString();
        return std::nullopt;
    };
    Steps out;
    for (const ReportStep& step : Tfr_LapRealisasiKreditSHM::Declaration().steps)
        out.push_back({step.name, zreport::bindStatement(step.sql, value, fragment).value_or(QString())});
    return out;
}

// The steps on one connection, the rows of each named step read whole (by
// name); false when one fails.
bool runSteps(const Steps& steps, QHash<QString, zsheet::DataTable>& read, bool showSteps)
{
    for (const auto& [name, sql] : steps) {
        QElapsedTimer st;
        st.start();
        if (sql.isEmpty()) {
            std::fprintf(stderr, "a step of %s did not bind\n", qPrintable(name));
            return false;
        }
        if (name.isEmpty()) {
            if (!RunBenchSql(sql))
                return false;
        } else {
            read.insert(name, zsheet::DataTable::fetch(dm_qln1->MyCon2, sql));
        }
        if (showSteps)
            std::printf("  step %6lld ms  %s\n", st.elapsed(), qPrintable(sql.left(100)));
    }
    return true;
}

bool g_showSteps = qEnvironmentVariableIsSet("ZENTARA_BENCH_STEPS");

// -- The collateral listing's floor ------------------------------------
// Three work tables on the base tables, then the two lists read:
//   fl_f  every loan's disbursed less repaid principal (100 and 300) and
//         their count at the date and at the server's date, and the
//         payments (3xx) by the date: one pass over the transactions
//   fl_b  the bills (2xx, instalment > 0) the payments leave unpaid in
//         whole at the date (running sums in instalment order)
//   fl_p  each (loan, record) pair of the running loans once at its first
//         place (slots 1 to 5, then 6 for a record naming the loan) with
//         the record's kind: vehicle (BPKB or engine number), land title
//         (an owner)
const QString kRunning = QStringLiteral(
    "kr.verifikasi = 1 AND kr.tgl_realisasi <= '{d}' AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas > '{d}')");

QStringList listingFloorSteps()
{
    const QString slot = QStringLiteral("ELT(n.seq, kr.agunan_id1, kr.agunan_id2, kr.agunan_id3, kr.agunan_id4, kr.agunan_id5)");
    return {
        QStringLiteral("DROP TEMPORARY TABLE IF EXISTS {s}.fl_f, {s}.fl_b, {s}.fl_p"),
        QStringLiteral(
            "CREATE TEMPORARY TABLE {s}.fl_f (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT kt.no_rekening, "
            "SUM(kt.tgl_trans <= '{d}' AND kt.my_kode_trans IN ('100', '300')) AS n_tgl2, "
            "SUM(IF(kt.tgl_trans <= '{d}' AND kt.my_kode_trans IN ('100', '300'), IF(kt.my_kode_trans = '100', kt.pokok, -kt.pokok), 0)) "
            "AS bd_tgl2, SUM(kt.tgl_trans <= CURDATE() AND kt.my_kode_trans IN ('100', '300')) AS n_kini, "
            "SUM(IF(kt.tgl_trans <= CURDATE() AND kt.my_kode_trans IN ('100', '300'), "
            "IF(kt.my_kode_trans = '100', kt.pokok, -kt.pokok), 0)) AS bd_kini, "
            "SUM(IF(kt.tgl_trans <= '{d}' AND kt.my_kode_trans LIKE '3%', kt.pokok, 0)) AS dp, "
            "SUM(IF(kt.tgl_trans <= '{d}' AND kt.my_kode_trans LIKE '3%', kt.bunga, 0)) AS db "
            "FROM {s}.kretrans kt FORCE INDEX (ix_rek_eod) GROUP BY kt.no_rekening"),
        QStringLiteral(
            "CREATE TEMPORARY TABLE {s}.fl_b (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT x.no_rekening, "
            "SUM(x.pokok + x.bunga > 0 AND x.kp + x.kb > f.dp + f.db) AS ft "
            "FROM (SELECT k.no_rekening, k.tgl_trans, k.pokok, k.bunga, SUM(k.pokok) OVER w AS kp, SUM(k.bunga) OVER w AS kb "
            "FROM {s}.kretrans k WHERE k.my_kode_trans LIKE '2%' AND k.angsuran_ke > 0 "
            "WINDOW w AS (PARTITION BY k.no_rekening ORDER BY k.angsuran_ke)) x "
            "STRAIGHT_JOIN {s}.fl_f f ON f.no_rekening = x.no_rekening WHERE x.tgl_trans <= '{d}' GROUP BY x.no_rekening"),
        QStringLiteral(
            "CREATE TEMPORARY TABLE {s}.fl_p (PRIMARY KEY (no_rekening, agunan_id)) ENGINE=InnoDB AS "
            "SELECT u.no_rekening, u.agunan_id, MIN(u.urut) AS urut, "
            "MAX(IFNULL(ka.kend_no_bpkb, '') <> '' OR IFNULL(ka.kend_no_mesin, '') <> '') AS kendaraan, "
            "MAX(IFNULL(ka.tanah_nama_pemilik, '') <> '') AS tanah "
            "FROM (SELECT kr.no_rekening, %1 AS agunan_id, n.seq AS urut FROM {s}.kredit kr JOIN seq_1_to_5 n WHERE %1 <> '' AND %2 "
            "UNION ALL SELECT kr.no_rekening, ka.agunan_id, 6 FROM {s}.kre_agunan ka JOIN {s}.kredit kr "
            "ON kr.no_rekening = ka.no_rekening_agunan WHERE %2) u "
            "JOIN {s}.kre_agunan ka ON ka.agunan_id = u.agunan_id GROUP BY u.no_rekening, u.agunan_id").arg(slot, kRunning),
    };
}

// What a row of either list shows of the loan (`kr`), its customer (`ns`)
// and office, after its outstanding.
const QString kLoanHead = QStringLiteral(
    "kr.kode_kantor, kr.no_rekening, LEFT(IFNULL(ns.nama_nasabah, ''), 100) AS nama_nasabah, "
    "LEFT(CONCAT(IFNULL(ns.alamat, ''), ' KEC.', IFNULL(ns.kecamatan, ''), ' ', IFNULL(dt.deskripsi_kode_dati, '')), 186) AS alamat, ");
const QString kLoanTail = QStringLiteral(
    "CASE WHEN IFNULL(b.ft, 0) <= 0 THEN 1 WHEN b.ft <= 3 THEN 2 WHEN b.ft <= 6 THEN 3 WHEN b.ft <= 12 THEN 4 ELSE 5 END AS kolek_bi, "
    "LEFT(IFNULL(o.nama_kantor, ''), 100) AS nama_kantor");
const QString kLoanJoins = QStringLiteral(
    "LEFT JOIN {s}.nasabah ns ON ns.nasabah_id = kr.nasabah_id LEFT JOIN {s}.css_kode_dati dt ON dt.kode_dati = ns.kota_kab "
    "LEFT JOIN {s}.app_kode_kantor o ON o.kode_kantor = kr.kode_kantor LEFT JOIN {s}.fl_b b ON b.no_rekening = kr.no_rekening ");

// The vehicle list: the vehicles of the loans with a transaction by the
// date, the first carrying the outstanding at the date; then a row without
// collateral for a loan listed in neither list, with the outstanding at the
// server's date when it lies from 1 up.
QString vehicleFloorSql()
{
    return QStringLiteral(
               "SELECT * FROM (SELECT %1IF(ROW_NUMBER() OVER (PARTITION BY kr.no_rekening ORDER BY p.urut, p.agunan_id) = 1, f.bd_tgl2, 0) "
               "AS baki_debet, ka.agunan_id, ka.kend_no_polisi, ka.kend_tahun_pembuatan, ka.kend_merk, ka.kend_warna, ka.kend_atas_nama, "
               "ka.kend_alamat, ka.kend_no_bpkb, ka.kend_no_rangka, ka.kend_no_mesin, %2, p.urut "
               "FROM {s}.fl_p p JOIN {s}.kredit kr ON kr.no_rekening = p.no_rekening JOIN {s}.fl_f f ON f.no_rekening = p.no_rekening "
               "JOIN {s}.kre_agunan ka ON ka.agunan_id = p.agunan_id %3WHERE p.kendaraan AND f.n_tgl2 > 0 "
               "UNION ALL SELECT %1f.bd_kini, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, %2, 0 "
               "FROM {s}.kredit kr JOIN {s}.fl_f f ON f.no_rekening = kr.no_rekening %3"
               "WHERE %4 AND f.n_kini > 0 AND f.bd_kini >= 1 AND f.bd_kini <= 9999999999999 "
               "AND NOT EXISTS (SELECT 1 FROM {s}.fl_p p WHERE p.no_rekening = kr.no_rekening "
               "AND ((p.kendaraan AND f.n_tgl2 > 0) OR p.tanah))) r ORDER BY kode_kantor, no_rekening, urut, agunan_id")
        .arg(kLoanHead, kLoanTail, kLoanJoins, kRunning);
}

// The certificate list: the land titles with an owner of the loans with a
// transaction by the server's date, the first carrying the outstanding at
// that date when the loan has no vehicle row; the kind and number (SHM,
// else SHGB, else AJB).
QString certificateFloorSql()
{
    return QStringLiteral(
               "SELECT %1IF(ROW_NUMBER() OVER (PARTITION BY kr.no_rekening ORDER BY p.urut, p.agunan_id) = 1 "
               "AND NOT (f.n_tgl2 > 0 AND EXISTS (SELECT 1 FROM {s}.fl_p v WHERE v.no_rekening = kr.no_rekening AND v.kendaraan)), "
               "f.bd_kini, 0) AS baki_debet, ka.agunan_id, "
               "CASE WHEN IFNULL(ka.tanah_no_shm, '') <> '' THEN 'SHM' WHEN IFNULL(ka.tanah_no_shgb, '') <> '' THEN 'SHGB' ELSE 'AJB' END "
               "AS jenis_sertifikat, ka.tanah_tgl_sertifikat, "
               "CASE WHEN IFNULL(ka.tanah_no_shm, '') <> '' THEN ka.tanah_no_shm WHEN IFNULL(ka.tanah_no_shgb, '') <> '' "
               "THEN ka.tanah_no_shgb ELSE ka.tanah_no_ajb END AS no_sertifikat, ka.tanah_luas_tanah, ka.tanah_nama_pemilik, "
               "ka.tanah_desa, ka.tanah_kelurahan, ka.tanah_kecamatan, ka.tanah_kabupaten, %2 "
               "FROM {s}.fl_p p JOIN {s}.kredit kr ON kr.no_rekening = p.no_rekening JOIN {s}.fl_f f ON f.no_rekening = p.no_rekening "
               "JOIN {s}.kre_agunan ka ON ka.agunan_id = p.agunan_id %3WHERE p.tanah AND f.n_kini > 0 "
               "ORDER BY kr.kode_kantor, kr.no_rekening, p.urut, p.agunan_id")
        .arg(kLoanHead, kLoanTail, kLoanJoins);
}

const QStringList kVehicleColumns = QStringLiteral(
    "kode_kantor no_rekening nama_nasabah alamat baki_debet agunan_id kend_no_polisi kend_tahun_pembuatan kend_merk kend_warna "
    "kend_atas_nama kend_alamat kend_no_bpkb kend_no_rangka kend_no_mesin kolek_bi nama_kantor").split(u' ');
const QStringList kCertificateColumns = QStringLiteral(
    "kode_kantor no_rekening nama_nasabah alamat baki_debet agunan_id jenis_sertifikat tanah_tgl_sertifikat no_sertifikat "
    "tanah_luas_tanah tanah_nama_pemilik tanah_desa tanah_kelurahan tanah_kecamatan tanah_kabupaten kolek_bi nama_kantor").split(u' ');

// -- The land-title report's floor -------------------------------------
// A few statements and one SELECT: the 1xx transactions of the period of every loan but
// product "50", the fees and deductions only on the row of the loan's
// disbursement date, the customer's legal address (the address record of
// the kind alamat_legal names with its RT and RW, the customer record
// without one; village, district, postcode, regency written out), the code
// names, and the collateral texts of the period's loans (each record once
// at its first place, by id) grouped once.
QString legalPart(const char* ns, const char* ktp, const char* surat, const char* kantor, const char* lain)
{
    return QStringLiteral("CASE WHEN na.nasabah_id IS NULL THEN %1 WHEN ns.alamat_legal = 'KTP' THEN %2 "
                          "WHEN ns.alamat_legal = 'SURAT' THEN %3 WHEN ns.alamat_legal = 'KANTOR' THEN %4 ELSE %5 END")
        .arg(QString::fromLatin1(ns), QString::fromLatin1(ktp), QString::fromLatin1(surat), QString::fromLatin1(kantor),
             QString::fromLatin1(lain));
}

Steps landTitleFloorSteps(const QDate& from, const QDate& to)
{
    const QString street = legalPart("ns.alamat", "CONCAT(na.ktp_alamat, ' RT.', na.ktp_rt, ' RW.', na.ktp_rw)",
                                     "CONCAT(na.surat_alamat, ' RT.', na.surat_rt, ' RW.', na.surat_rw)",
                                     "CONCAT(na.kerja_alamat, ' RT.', na.kerja_rt, ' RW.', na.kerja_rw)",
                                     "CONCAT(na.lain_alamat, ' RT.', na.lain_rt, ' RW.', na.lain_rw)");
    const QString address = QStringLiteral(
        "LEFT(CONCAT(%1, ', KEL.', %2, ', KEC.', %3, ', ', %4, ', ', "
        "REPLACE(REPLACE(IFNULL(dt.deskripsi_kode_dati, ''), 'Kab.', 'Kabupaten'), 'Kota', 'Kotamadya')), 250)")
                                .arg(street, legalPart("ns.desa", "na.ktp_desa", "na.surat_desa", "na.kerja_desa", "na.lain_desa"),
                                     legalPart("ns.kecamatan", "na.ktp_kecamatan", "na.surat_kecamatan", "na.kerja_kecamatan",
                                               "na.lain_kecamatan"),
                                     legalPart("ns.kodepos", "na.ktp_kodepos", "na.surat_kodepos", "na.kerja_kodepos", "na.lain_kode_pos"));
    QString fees;
    for (const char* c : {"provisi", "materai", "premi", "notariel", "adm_lainnya", "tabungan"})
        fees += QStringLiteral("IF(kt.tgl_trans = kr.tgl_realisasi, kt.%1, 0) AS realisasi_%1, ").arg(QString::fromLatin1(c));
    fees += QStringLiteral("IF(kt.tgl_trans = kr.tgl_realisasi, kt.biaya_transaksi, 0) AS realisasi_biaya, kt.tob AS tunai_or_ob, ");
    for (int n = 1; n <= 12; ++n)
        fees += QStringLiteral("IF(kt.tgl_trans = kr.tgl_realisasi, kt.potongan%1, 0) AS realisasi_potongan%1, ").arg(n);
    const QString slot = QStringLiteral("ELT(n.seq, k.agunan_id1, k.agunan_id2, k.agunan_id3, k.agunan_id4, k.agunan_id5)");
    const QStringList steps = {
        QStringLiteral("DROP TEMPORARY TABLE IF EXISTS {s}.fl_r, {s}.fl_l, {s}.fl_c"),
        // The period's disbursement rows by the code-and-date key.
        QStringLiteral("CREATE TEMPORARY TABLE {s}.fl_r (PRIMARY KEY (kretrans_id)) ENGINE=InnoDB AS SELECT kt.kretrans_id "
                       "FROM {s}.kretrans kt WHERE kt.my_kode_trans LIKE '1%' AND kt.tgl_trans BETWEEN '{d1}' AND '{d}'"),
        QStringLiteral("CREATE TEMPORARY TABLE {s}.fl_l (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT DISTINCT k.no_rekening, "
                       "k.agunan_id1, k.agunan_id2, k.agunan_id3, k.agunan_id4, k.agunan_id5 FROM {s}.fl_r r "
                       "JOIN {s}.kretrans kt ON kt.kretrans_id = r.kretrans_id JOIN {s}.kredit k ON k.no_rekening = kt.no_rekening"),
        QStringLiteral(
            "CREATE TEMPORARY TABLE {s}.fl_c (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT a.no_rekening, "
            "LEFT(GROUP_CONCAT(IF(a.deskripsi_ringkas <> '', a.deskripsi_ringkas, NULL) ORDER BY a.urut, a.agunan_id SEPARATOR '; '), "
            "1000) AS deskripsi FROM (SELECT u.no_rekening, u.agunan_id, MIN(u.urut) AS urut, MIN(ka.deskripsi_ringkas) AS "
            "deskripsi_ringkas FROM (SELECT k.no_rekening, %1 AS agunan_id, n.seq AS urut FROM {s}.fl_l k JOIN seq_1_to_5 n "
            "WHERE %1 <> '' UNION ALL SELECT k.no_rekening, ka.agunan_id, 6 FROM {s}.fl_l k JOIN {s}.kre_agunan ka "
            "ON ka.no_rekening_agunan = k.no_rekening) u JOIN {s}.kre_agunan ka ON ka.agunan_id = u.agunan_id "
            "GROUP BY u.no_rekening, u.agunan_id) a GROUP BY a.no_rekening").arg(slot),
    };
    Steps out;
    for (const QString& step : steps)
        out.push_back({QString(), step});
    out.push_back({QStringLiteral("main"), QStringLiteral(
               "SELECT kt.kretrans_id, kt.no_rekening, LEFT(ns.nama_nasabah, 100) AS nama_nasabah, kr.kode_produk, "
               "LEFT(kp.deskripsi_produk, 50) AS deskripsi_produk, kr.jml_angsuran, kr.suku_bunga AS suku_bunga_per_tahun, "
               "kr.kode_kantor, kr.kode_unit, %1 AS alamat, kt.tgl_trans, kt.my_kode_trans AS kode_trans, kt.kuitansi, "
               "kt.kode_kantor AS kode_kantor_user, kt.pokok AS realisasi_pokok, %2"
               "kr.kode_group2, g2.deskripsi_group2, kr.kode_group4, g4.deskripsi_group4, kr.kode_group5, g5.deskripsi_group5, "
               "kr.kode_group6, g6.deskripsi_group6, g5.jenis_mitra, LEFT(IFNULL(cj.deskripsi, ''), 250) AS jaminan "
               "FROM {s}.fl_r r JOIN {s}.kretrans kt ON kt.kretrans_id = r.kretrans_id JOIN {s}.kredit kr ON kr.no_rekening = kt.no_rekening "
               "LEFT JOIN {s}.nasabah ns ON ns.nasabah_id = kr.nasabah_id LEFT JOIN {s}.nasabah_alamat na ON na.nasabah_id = kr.nasabah_id "
               "LEFT JOIN {s}.css_kode_dati dt ON dt.kode_dati = %3 "
               "LEFT JOIN {s}.kre_produk kp ON kp.kode_produk = kr.kode_produk "
               "LEFT JOIN {s}.kre_kode_group2 g2 ON g2.kode_group2 = kr.kode_group2 "
               "LEFT JOIN {s}.kre_kode_group4 g4 ON g4.kode_group4 = kr.kode_group4 "
               "LEFT JOIN {s}.kre_kode_group5 g5 ON g5.kode_group5 = kr.kode_group5 "
               "LEFT JOIN {s}.kre_kode_group6 g6 ON g6.kode_group6 = kr.kode_group6 "
               "LEFT JOIN {s}.fl_c cj ON cj.no_rekening = kt.no_rekening WHERE kr.kode_produk <> '50' "
               "ORDER BY kt.tgl_trans, kt.no_rekening, kt.kretrans_id")
            .arg(address, fees,
                 legalPart("ns.kota_kab", "na.ktp_kota_kab", "na.surat_kota_kab", "na.kerja_kota_kab", "na.lain_kota_kab"))});
    for (auto& [name, sql] : out)
        sql = expand(sql.replace(QStringLiteral("{d1}"), from.toString(Qt::ISODate)).replace(QStringLiteral("{d}"), to.toString(Qt::ISODate)));
    return out;
}

QStringList landTitleColumns()
{
    QStringList c = QStringLiteral(
        "kretrans_id no_rekening nama_nasabah kode_produk deskripsi_produk jml_angsuran suku_bunga_per_tahun kode_kantor kode_unit "
        "alamat tgl_trans kode_trans kuitansi kode_kantor_user realisasi_pokok realisasi_provisi realisasi_materai realisasi_premi "
        "realisasi_notariel realisasi_adm_lainnya realisasi_tabungan realisasi_biaya tunai_or_ob").split(u' ');
    for (int n = 1; n <= 12; ++n)
        c << QStringLiteral("realisasi_potongan%1").arg(n);
    c << QStringLiteral("kode_group2 deskripsi_group2 kode_group4 deskripsi_group4 kode_group5 deskripsi_group5 kode_group6 "
                        "deskripsi_group6 jenis_mitra jaminan").split(u' ');
    return c;
}

int rounds()
{
    return qEnvironmentVariableIntValue("BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("BENCH_ROUNDS") : 3;
}

// The times and checksums of a report and its floor.
struct Comparison {
    std::vector<double> ours, floor;
    QStringList ourSums, floorSums;
    bool same = true;
    long ownPeakMb = 0;
};

void printComparison(const char* what, const Comparison& c)
{
    std::printf("\n%s over %d loans:\n", what, g_loans);
    for (int i = 0; i < c.ourSums.size() && i < c.floorSums.size(); ++i)
        std::printf("  report %-40s floor %-40s %s\n", qPrintable(c.ourSums[i]), qPrintable(c.floorSums[i]),
                    c.ourSums[i] == c.floorSums[i] ? "same" : "DIFFERENT");
    std::printf("  rows equal to the floor's in every round: %s; peak memory %ld MB (%ld MB after the report's first read)\n",
                c.same ? "yes" : "NO", PeakMemoryMb(), c.ownPeakMb);
    PrintAgainstFloor(what, "ms", c.ours, c.floor);
}

// The report's steps and its floor's, `rounds()` times each, alternating,
// on one connection: the rows each reads under a name in `checks` are
// checksummed by the columns given with it and compared every round;
// `cleanup` after each side (untimed) drops the work tables they leave.
void compareWithFloor(benchmark::State& state, const char* what, const Steps& ours, const QString& ourCleanup, const Steps& floor,
                      const QString& floorCleanup, const QVector<QPair<QString, QStringList>>& checks)
{
    if (!g_ready) { state.SkipWithError("no test server"); return; }
    Comparison c;
    auto side = [&](const Steps& steps, const QString& cleanup, std::vector<double>& ms, QStringList& sums, bool show) {
        QHash<QString, zsheet::DataTable> read;
        QElapsedTimer t;
        t.start();
        if (!runSteps(steps, read, show))
            return false;
        ms.push_back(double(t.elapsed()));
        sums.clear();
        for (const auto& [name, columns] : checks)
            sums << FiguresChecksum(read.value(name), columns);
        return RunBenchSql(cleanup);
    };
    for (auto _ : state) {
        for (int i = 0; i < rounds(); ++i) {
            if (!side(ours, ourCleanup, c.ours, c.ourSums, g_showSteps && i == 0)) {
                state.SkipWithError("a step of the report failed");
                return;
            }
            if (i == 0)
                c.ownPeakMb = PeakMemoryMb();
            if (!side(floor, floorCleanup, c.floor, c.floorSums, g_showSteps && i == 0)) {
                state.SkipWithError("a floor step failed");
                return;
            }
            c.same = c.same && c.ourSums == c.floorSums;
        }
    }
    printComparison(what, c);
}

void BM_CollateralListing(benchmark::State& state)
{
    Steps floor;
    for (const QString& s : listingFloorSteps())
        floor.push_back({QString(), expand(s)});
    floor.push_back({QStringLiteral("main"), expand(vehicleFloorSql())});
    floor.push_back({QStringLiteral("RvLapNominatifAgunanKredit2"), expand(certificateFloorSql())});
    compareWithFloor(state, "collateral listing, both lists (ms)", Tfr_LapNominatifAgunanKredit::StepsSql(kLoanBookDate, QString(), {}),
                     QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1.tmp_agunan_bpkb, %1.tmp_agunan_sertifikat").arg(DbTemp),
                     floor, expand(listingFloorSteps().front()),
                     {{QStringLiteral("main"), kVehicleColumns}, {QStringLiteral("RvLapNominatifAgunanKredit2"), kCertificateColumns}});
}
BENCHMARK(BM_CollateralListing)->Unit(benchmark::kMillisecond)->Iterations(1);

void landTitleAgainstFloor(benchmark::State& state, const char* what, const QDate& from, const QDate& to)
{
    compareWithFloor(state, what, landTitleSteps(from, to),
                     QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1.tmp_realisasi_shm, %1.tmp_realisasi_shm_ln, "
                                    "%1.tmp_realisasi_shm_cj").arg(DbTemp),
                     landTitleFloorSteps(from, to), expand(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS {s}.fl_r, {s}.fl_l, {s}.fl_c")),
                     {{QStringLiteral("main"), landTitleColumns()}});
}

// The half year: every disbursement of the book.
void BM_LandTitleDisbursements(benchmark::State& state)
{
    landTitleAgainstFloor(state, "land-title disbursements, half year (ms)", kPeriodStart, kLoanBookDate);
}
BENCHMARK(BM_LandTitleDisbursements)->Unit(benchmark::kMillisecond)->Iterations(1);

// One month (February): the later disbursements only, a twentieth of the
// loans, as the report is mostly printed.
void BM_LandTitleDisbursementsOneMonth(benchmark::State& state)
{
    landTitleAgainstFloor(state, "land-title disbursements, one month (ms)", QDate(2024, 2, 1), QDate(2024, 2, 29));
}
BENCHMARK(BM_LandTitleDisbursementsOneMonth)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunDbBenchmarks(argc, argv, kSchema, g_ready, prepare); }
