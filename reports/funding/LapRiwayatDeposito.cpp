/*
 * Builds the history of one time deposit from five SELECTs over the same transactions, joined by
 * UNION ALL: placements, interest, tax, net payout and withdrawals. historySteps() composes the
 * amount expressions, historyPart() wraps them in the common query, and Declaration() puts the
 * opening balances in front. The constructor hands the declaration to the deposit account base
 * class and publishes the screen in a global pointer, which the destructor clears.
 */
#include "reports/funding/LapRiwayatDeposito.h"

using namespace zreport;

namespace {

// One part of the history: its number and remark, the codes it reads, its
// grouping and its four amounts (in: family 1, out: family 2).
QString historyPart(const char* part, const QString& remark, const char* codes, bool byCode, const QString& amounts)
{
    // deptrans_id carries the part number, not a transaction's id. With byCode a line holds a
    // single my_kode_trans, so its amounts come from one family; without it all listed codes of a
    // day merge, and MAX() picks one value for the descriptive columns. HAVING drops lines whose
    // debet and kredit are both zero. All five markers are filled in one arg() call, so inserted
    // text is not scanned for markers again.
    return QStringLiteral(
               "SELECT %1 AS deptrans_id, dp.nasabah_id, CONCAT(IFNULL(ns.nama_nasabah, ''), IF(dp.type_join IS NULL, '', "
               "CONCAT(' JOIN ', dp.type_join, ' ', IFNULL(ns2.nama_nasabah, '')))) AS nama_nasabah, %2 AS keterangan, dp.no_rekening, "
               "dp.kode_produk, pr.deskripsi_produk, MAX(dt.tob) AS tob, dt.tgl_trans, MAX(dt.kode_trans) AS kode_trans, "
               "MAX(dt.kuitansi) AS kuitansi, MAX(dt.userid) AS userid, {DbName}.get_suku_bunga(dp.no_rekening, dt.tgl_trans) AS suku_bunga, "
               "ns.alamat, dp.tgl_registrasi, %3 "
               "FROM {DbName}.deposito dp JOIN {DbName}.deptrans dt ON dt.no_rekening = dp.no_rekening "
               "LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
               "LEFT JOIN {DbName}.nasabah ns2 ON ns2.nasabah_id = dp.nasabah_id_join "
               "LEFT JOIN {DbName}.dep_produk pr ON pr.kode_produk = dp.kode_produk "
               "WHERE dt.tgl_trans >= :tgl1 AND dt.tgl_trans <= :tgl2 AND dp.no_rekening = :no_rekening "
               "AND dt.kode_trans IN (%4) AND dt.my_kode_trans NOT IN (400, 500) "
               "GROUP BY dp.no_rekening, dt.tgl_trans%5 HAVING debet <> 0 OR kredit <> 0")
        .arg(QString::fromLatin1(part), remark, amounts, QString::fromLatin1(codes),
             byCode ? QStringLiteral(", dt.my_kode_trans, dt.kode_trans") : QString());
}

QString sumOf(const char* family, const QString& value)
{
    // Rows of other families add 0, and a NULL amount counts as 0, so the sum is not NULL for a
    // group that has rows.
    return QStringLiteral("SUM(IF(FLOOR(dt.my_kode_trans / 100) = %1, IFNULL(%2, 0), 0))").arg(QString::fromLatin1(family), value);
}

QString historySteps()
{
    const QString remark = QStringLiteral("MAX(REPLACE(REPLACE(dt.keterangan, '[', ''), ']', ''))");
    const QString pokokIn = sumOf("1", QStringLiteral("dt.pokok_trans")), pokokOut = sumOf("2", QStringLiteral("dt.pokok_trans"));
    const QString bungaIn = sumOf("1", QStringLiteral("dt.bunga_trans")), bungaOut = sumOf("2", QStringLiteral("dt.bunga_trans"));
    const QString pajakIn = sumOf("1", QStringLiteral("dt.pajak_trans")), pajakOut = sumOf("2", QStringLiteral("dt.pajak_trans"));
    const QString paid = QStringLiteral("dt.kode_trans IN ('300', '301', '302', '304')");
    // Interest less tax for the paid codes only. Code 104 is not among them, so in part 4 it
    // reaches jumlah_pokok through toPrincipal but leaves kredit and debet alone.
    auto netOf = [&](const char* family) {
        return QStringLiteral("SUM(IF(FLOOR(dt.my_kode_trans / 100) = %1 AND %2, IFNULL(dt.bunga_trans, 0) - IFNULL(dt.pajak_trans, 0), 0))")
            .arg(QString::fromLatin1(family), paid);
    };
    auto toPrincipal = [](const char* family) {
        return QStringLiteral("SUM(IF(FLOOR(dt.my_kode_trans / 100) = %1 AND dt.kode_trans = '104', IFNULL(dt.pokok_trans, 0), 0))")
            .arg(QString::fromLatin1(family));
    };
    // Example: code 300 in family 2 with interest 100 and tax 20. Part 2 shows kredit 100 and
    // jumlah_bunga 100, part 3 debet 20 and jumlah_bunga -20, part 4 debet 80 and jumlah_bunga
    // -80, so the three cancel out to 0. Parts 2 and 3 take in and out the opposite way round for
    // this reason. The SELECTs must keep the same column order, as UNION matches by position.
    const QStringList parts = {
        historyPart("1.00", remark, "'100', '101', '102'", true,
                    QStringLiteral("%1 AS kredit, %2 AS debet, %3 - %4 AS jumlah_bunga, %1 - %2 AS jumlah_pokok")
                        .arg(pokokIn, pokokOut, bungaIn, bungaOut)),
        historyPart("2.00", QStringLiteral("'Bunga Deposito'"), "'300', '301', '302', '304'", true,
                    QStringLiteral("%1 AS kredit, %2 AS debet, %1 - %2 AS jumlah_bunga, 0.00 AS jumlah_pokok").arg(bungaOut, bungaIn)),
        historyPart("3.00", QStringLiteral("'Pph Bunga Deposito'"), "'300', '301', '302', '304'", true,
                    QStringLiteral("%1 AS kredit, %2 AS debet, %1 - %2 AS jumlah_bunga, 0.00 AS jumlah_pokok").arg(pajakIn, pajakOut)),
        historyPart("4.00", QStringLiteral("MAX(dt.keterangan)"), "'104', '300', '301', '302', '304'", false,
                    QStringLiteral("%1 AS kredit, %2 AS debet, %1 - %2 AS jumlah_bunga, %3 - %4 AS jumlah_pokok")
                        .arg(netOf("1"), netOf("2"), toPrincipal("1"), toPrincipal("2"))),
        historyPart("5.00", remark, "'200', '201', '202'", true,
                    QStringLiteral("%1 AS kredit, %2 AS debet, 0.00 AS jumlah_bunga, %1 - %2 AS jumlah_pokok").arg(pokokIn, pokokOut)),
    };
    // Sorted by day first, then by part number, so a day reads placement, interest, tax, payout,
    // withdrawal.
    return parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY tgl_trans, deptrans_id");
}

}  // namespace

const ReportDeclaration& Tfr_LapRiwayatDeposito::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapRiwayatDeposito");
        c.caption = QStringLiteral("Laporan Riwayat Deposito");
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview;
        // One account's history, read where the tellers just wrote it.
        c.readOnReplica = false;
        c.noDataText = QStringLiteral("Tidak ada data pada periode tersebut !");
        d.multiWindowTicked = true;
        d.inputs = AccountInputs();
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        d.title = QString();
        d.exportTitle = QStringLiteral("No. Rekening : {input:no_rekening}, Nama Nasabah : {input:nm_nasabah}, Periode : {tgl1} s/d {tgl2}");
        // The balances before the period: principal with interest net of
        // tax, and interest net of tax alone (in less out).
        ReportStep opening;
        opening.name = QStringLiteral("saldo_awal");
        opening.parameters = true;
        // Family 1 counts plus, family 2 minus, other families 0. Example: a family 1 row with
        // principal 1000 and a family 2 row with interest 100 and tax 20 give cSaldoAwalPokok 1000
        // - 80 = 920 and cSaldoAwalBunga -80. The day :tgl1 itself is left to the history lines,
        // and an account without earlier rows gets 0 in both.
        opening.sql = QStringLiteral(
            "SELECT IFNULL(SUM(IF(FLOOR(my_kode_trans / 100) = 1, 1, IF(FLOOR(my_kode_trans / 100) = 2, -1, 0)) "
            "* (IFNULL(pokok_trans, 0) + IFNULL(bunga_trans, 0) - IFNULL(pajak_trans, 0))), 0) AS cSaldoAwalPokok, "
            "IFNULL(SUM(IF(FLOOR(my_kode_trans / 100) = 1, 1, IF(FLOOR(my_kode_trans / 100) = 2, -1, 0)) "
            "* (IFNULL(bunga_trans, 0) - IFNULL(pajak_trans, 0))), 0) AS cSaldoAwalBunga "
            "FROM {DbName}.deptrans WHERE no_rekening = :no_rekening AND tgl_trans < :tgl1");
        d.steps = {opening, {QStringLiteral("main"), historySteps()}};
        d.templateFile = QStringLiteral("RptRiwayatDeposito_RvLapRiwayatDeposito.zrpt");
        d.dataset = QStringLiteral("RvLapRiwayatDeposito");
        return d;
    }();
    return d;
}

Tfr_LapRiwayatDeposito::Tfr_LapRiwayatDeposito(QWidget* parent)
    : Tfr_DepositAccountReport(Declaration(), QStringLiteral("No Rekening tersebut tidak ada"), parent)
{
    resize(620, 260);
    // Points to the screen opened last; a second one takes the pointer over.
    fr_LapRiwayatDeposito = this;
}

Tfr_LapRiwayatDeposito::~Tfr_LapRiwayatDeposito()
{
    // Cleared only if it still points here: when an older screen closes after a newer one was
    // opened, the newer one's pointer must survive.
    if (fr_LapRiwayatDeposito == this)
        fr_LapRiwayatDeposito = nullptr;
}
