#include "reports/funding/rules/MaturityRules.h"

namespace zreport::funding {

QDate AdjustedPaymentDate(const QDate& paymentDate, const std::function<bool(const QDate&)>& isHoliday)
{
    if (paymentDate.dayOfWeek() != Qt::Saturday)
        return paymentDate;
    QDate day = paymentDate.addDays(2);
    while (isHoliday(day)) {
        day = day.addDays(1);
        if (day.dayOfWeek() == Qt::Sunday)
            day = day.addDays(1);
    }
    return day;
}

MaturitySignatories MaturityLeaders(const QString& branchOfUser, bool showLeader1, const QString& appLeader1, bool showLeader2,
                                    const QString& opsHead, const QString& branchLeader)
{
    if (branchOfUser.trimmed().isEmpty())
        return {showLeader1 ? appLeader1.toUpper() : QString(), showLeader2 ? opsHead.toUpper() : QString()};
    return {branchLeader.toUpper(), QString()};
}

// The deposits of the period: maturing in it; for the interest variant,
// those with a paying date in the period that do not mature before it. A
// deposit pays every month on its paying day: the day of its opening for a
// deposit opened on a month's last day (when that day is not before the day
// of tgl1 and the deposit matures after tgl1), else the day of its
// maturity; in a month without that day, on the month's last day. The next
// paying date from tgl1 on is the paying day of tgl1's month when it is not
// before tgl1, else that of the month after; the deposit is due when that
// date is not after tgl2. Within one month this is the paying day between
// the day of tgl1 and that of tgl2 (the 31st due in a 30-day month run to
// its end); a period over a month's end takes the paying days of every
// month it covers. Applied to the deposits (d.) read for the balances and
// to the listed ones (dp.).
static QString periodCondition(bool interest, const QString& alias)
{
    if (!interest)
        return QStringLiteral(" AND %1.tgl_jt BETWEEN :tgl1 AND :tgl2").arg(alias);
    // The month's last day by LAST_DAY, the body of the server's get_eom:
    // the same day without a stored-function call per deposit.
    const QString payingDay = QStringLiteral(
        "IF(LAST_DAY(%1.tgl_registrasi) = %1.tgl_registrasi AND DAY(%1.tgl_registrasi) >= DAY(:tgl1) AND %1.tgl_jt > :tgl1, "
        "DAY(%1.tgl_registrasi), DAY(%1.tgl_jt))")
                                  .arg(alias);
    const QString monthStart = QStringLiteral("(CAST(:tgl1 AS DATE) - INTERVAL (DAY(:tgl1) - 1) DAY)");
    const QString nextMonth = QStringLiteral("(%1 + INTERVAL 1 MONTH)").arg(monthStart);
    auto payingDate = [&payingDay](const QString& month) {
        return QStringLiteral("(%1 + INTERVAL (LEAST(%2, DAY(LAST_DAY(%1))) - 1) DAY)").arg(month, payingDay);
    };
    return QStringLiteral(" AND IF(%1 >= :tgl1, %1, %2) <= :tgl2 AND %3.tgl_jt >= :tgl1")
        .arg(payingDate(monthStart), payingDate(nextMonth), alias);
}

// The deposits of the period, one row each, with the principal booked up to
// the end date (placements less payouts). The three variants differ in the
// payment date, the interest and tax to pay, the remark and kode_cair:
//   maturity, interest: the date as chosen for interest to savings (2) or to
//     the principal (3), else the adjusted date; the stored interest and
//     tax; "ARO" for interest to the principal, else the deposit's remark;
//   payout: the date as chosen for a roll-over (1) or a transfer to savings
//     (2) at maturity, else the adjusted date; no interest or tax for
//     interest taken in cash (4); "OB ke Tabungan" for a transfer to
//     savings without a remark; kode_cair the interest handling.
QString MaturityBuildStatement(bool interest)
{
    return QStringLiteral(
               "INSERT INTO {workTable} (no_rekening, no_alternatif, nasabah_id, kode_group1, kode_group2, kode_group3, "
               "kode_integrasi, alamat, nama_nasabah, jenis_kelamin, tgl_bayar, tgl_register, tgl_mulai, jkw, tgl_jt, "
               "suku_bunga_per_tahun, jml_deposito, bunga, pajak, saldo_bunga, saldo_akhir, nm_group1, nm_group2, nm_group3, "
               "keterangan, kode_cair, kode_kantor, nama_kantor) "
               "SELECT dp.no_rekening, dp.no_alternatif, dp.nasabah_id, dp.kode_group1, dp.kode_group2, dp.kode_group3, "
               "dp.kode_integrasi, LEFT(CONCAT(IFNULL(ns.alamat, ''), ' KEC.', IFNULL(ns.kecamatan, ''), ' ', "
               "IFNULL(dt.deskripsi_kode_dati, '')), 186), LEFT(CONCAT(IFNULL(ns.nama_nasabah, ''), IF(dp.type_join IS NULL, '', "
               "CONCAT(' JOIN ', dp.type_join, ' ', IFNULL(ns2.nama_nasabah, '')))), 100), ns.jenis_kelamin, "
               "IF(:cb_report = '2', IF(dp.aro IN (1, 2), :tgl_bayar, :tgl_bayar_adj), "
               "IF(dp.tabung_or_titipan IN (2, 3), :tgl_bayar, :tgl_bayar_adj)), "
               "dp.tgl_registrasi, dp.tgl_mulai, dp.jkw, dp.tgl_jt, dp.suku_bunga, dp.jml_deposito, "
               "IF(:cb_report = '2' AND dp.tabung_or_titipan = 4, 0, dp.saldo_akhir_bunga), "
               "IF(:cb_report = '2' AND dp.tabung_or_titipan = 4, 0, dp.saldo_akhir_pajak), "
               "dp.saldo_akhir_bunga - dp.saldo_akhir_pajak, s.saldo, g1.deskripsi_group1, g2.deskripsi_group2, "
               "g3.deskripsi_group3, "
               "IF(:cb_report = '2', IF(dp.aro = 2 AND TRIM(IFNULL(dp.keterangan1, '')) = '', 'OB ke Tabungan', dp.keterangan1), "
               "IF(dp.tabung_or_titipan = 3, 'ARO', dp.keterangan1)), "
               "IF(:cb_report = '2', dp.tabung_or_titipan, NULL), dp.kode_kantor, kk.nama_kantor "
               "FROM {DbName}.deposito dp "
               "JOIN (SELECT t.no_rekening, SUM(IF(t.my_kode_trans = 100, t.pokok_trans, 0)) "
               "- SUM(IF(t.my_kode_trans = 200, t.pokok_trans, 0)) AS saldo FROM {DbName}.deptrans_berlaku t "
               "JOIN {DbName}.deposito d ON d.no_rekening = t.no_rekening AND d.verifikasi = '1'%1 "
               "WHERE t.tgl_trans <= :tgl2 GROUP BY t.no_rekening) s ON s.no_rekening = dp.no_rekening "
               "LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
               "LEFT JOIN {DbName}.nasabah ns2 ON ns2.nasabah_id = dp.nasabah_id_join "
               "LEFT JOIN {DbName}.css_kode_dati dt ON dt.kode_dati = ns.kota_kab "
               "LEFT JOIN {DbName}.dep_kode_group1 g1 ON g1.kode_group1 = dp.kode_group1 "
               "LEFT JOIN {DbName}.dep_kode_group2 g2 ON g2.kode_group2 = dp.kode_group2 "
               "LEFT JOIN {DbName}.dep_kode_group3 g3 ON g3.kode_group3 = dp.kode_group3 "
               "LEFT JOIN {DbName}.app_kode_kantor kk ON kk.kode_kantor = dp.kode_kantor "
               "WHERE dp.verifikasi = '1' AND dp.tgl_registrasi <= :tgl2%2 "
               "AND (:cb_jenis_laporan = '0' OR dp.abp = IF(:cb_jenis_laporan = '1', 1, 0)){office}{ranges}")
        .arg(periodCondition(interest, QStringLiteral("d")), periodCondition(interest, QStringLiteral("dp")));
}

}  // namespace zreport::funding
