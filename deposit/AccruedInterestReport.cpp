/*
 * Prints the deposit interest of the month after a chosen date for one branch.
 * AccruedInterestStatement builds the query, MonthEndAccruedInterestPrint wraps it in a report
 * declaration, and PrintMonthEndAccruedInterest feeds that declaration to a report window and
 * triggers its print. The parts meet by name: the values given as "cabang" and "judul" serve
 * :cabang in the query and {given:judul} in the title.
 */
#include "deposit/AccruedInterestReport.h"

// The condition lands directly after the WHERE clause's date test, so it must be empty or start
// with " AND". Any day of January 2024 as :tgl2 makes the payment month 1 to 29 February.
// Principal sums only rows before that month, while interest, tax and accrued interest sum rows
// within it. The date test on dt also drops deposits that have no transaction, despite the LEFT
// JOIN. HAVING then keeps a deposit only if its interest, tax or accrued interest is not zero.
QString AccruedInterestStatement(const QString& officeCondition)
{
    // p.tgl1 and p.tgl2: the first and last day of the month after the date
    // chosen. d1 and d2 in the sums: the row adds (hundreds digit 1) or takes
    // off (digit 2); the payment month's rows are those between the two.
    return QStringLiteral(
               "SELECT dp.no_rekening, CONCAT(IFNULL(ns.nama_nasabah, ''), IF(dp.type_join IS NOT NULL, CONCAT(' JOIN ', "
               "dp.type_join, ' ', IFNULL(ns2.nama_nasabah, '')), '')) AS nama_nasabah, dp.jml_deposito, dp.suku_bunga, "
               "dp.tgl_mulai, 30 - DAY(MAX(dt.tgl_trans)) AS dd, "
               "SUM(IF(FLOOR(dt.my_kode_trans/100)=1 AND dt.tgl_trans < p.tgl1, dt.pokok_trans, 0)) "
               "- SUM(IF(FLOOR(dt.my_kode_trans/100)=2 AND dt.tgl_trans < p.tgl1, dt.pokok_trans, 0)) AS saldo_akhir_pokok, "
               "SUM(IF(dt.kode_trans IN ('500','501') AND dt.tgl_trans BETWEEN p.tgl1 AND p.tgl2, dt.bunga_trans, 0)) "
               "AS saldo_akhir_bunga, "
               "SUM(IF(dt.kode_trans IN ('500','501') AND dt.tgl_trans BETWEEN p.tgl1 AND p.tgl2, dt.pajak_trans, 0)) "
               "AS saldo_akhir_pajak, "
               "SUM(IF(FLOOR(dt.my_kode_trans/100)=1 AND dt.tgl_trans BETWEEN p.tgl1 AND p.tgl2, dt.bunga_trans_bmhd, 0)) "
               "AS saldo_akhir_bunga_bmhd, "
               "SUM(IF(FLOOR(dt.my_kode_trans/100)=1 AND dt.tgl_trans BETWEEN p.tgl1 AND p.tgl2, "
               "dt.bunga_trans - dt.bunga_trans_bmhd, 0)) AS saldo_bunga_yad "
               "FROM (SELECT LAST_DAY(:tgl2) + INTERVAL 1 DAY AS tgl1, LAST_DAY(LAST_DAY(:tgl2) + INTERVAL 1 DAY) AS tgl2) p "
               "JOIN {DbName}.deposito dp LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
               "LEFT JOIN {DbName}.nasabah ns2 ON ns2.nasabah_id = dp.nasabah_id_join "
               "LEFT JOIN {DbName}.deptrans dt ON dt.no_rekening = dp.no_rekening "
               "WHERE dt.tgl_trans <= p.tgl2%1 "
               "GROUP BY dp.no_rekening "
               "HAVING (saldo_akhir_bunga<> 0 OR saldo_akhir_pajak<> 0 OR saldo_akhir_bunga_bmhd<>0) "
               "ORDER BY no_rekening")
        .arg(officeCondition);
}

const ReportDeclaration& MonthEndAccruedInterestPrint()
{
    // Built once, at the first call; being static, it outlives each report window that is given
    // the reference.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_BungaDeposito");
        c.caption = QStringLiteral("Bunga Deposito");
        c.dates = DateMode::Period;
        // The query takes just :tgl2 and derives both ends of the month from it, so no start date
        // is asked for.
        c.endDateOnly = true;
        c.outputs = Output::SharedPreview;
        // The branch the month-end screen shows, with its cash offices.
        d.steps = {{QStringLiteral("main"),
                    AccruedInterestStatement(QStringLiteral(" AND dp.kode_kantor IN (SELECT kode_kantor FROM "
                                                            "{DbName}.app_kode_kantor WHERE kode_cabang = :cabang)"))}};
        d.title = QStringLiteral("{given:judul}");
        d.period = QStringLiteral("Per : {tgl2}");
        d.templateFile = QStringLiteral("RptLapBungaDepositoTRZLV.zrpt");
        d.dataset = QStringLiteral("RvLapBungaDeposito");
        return d;
    }();
    return d;
}

// The owner must not be null, since its window title is read.
void PrintMonthEndAccruedInterest(QWidget* owner, const QDate& chosen, const QString& branch, const QString& title)
{
    // The frame's window, never shown, for the frame's print path; the
    // preview is the owner's.
    Tfr_DeclaredReport printer(MonthEndAccruedInterestPrint(), owner);
    printer.setWindowTitle(owner->windowTitle());
    // The date and both given values have to be set before bt_cetakClick, which starts the print
    // with what the window holds then.
    printer.tgl2->setDate(chosen);
    printer.setGivenValue(QStringLiteral("cabang"), branch);
    printer.setGivenValue(QStringLiteral("judul"), title);
    printer.bt_cetakClick();
}
