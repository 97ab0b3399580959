#include "deposit/AccruedInterestReport.h"

#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "platform/report/ReportEngine.h"

#include <QApplication>
#include <QWidget>

namespace {

const QString kReportFile = QStringLiteral("RptLapBungaDepositoTRZLV.zrpt");
const QString kDataset = QStringLiteral("RvLapBungaDeposito");

}  // namespace

void SetAccruedInterestQuery(zdb::SqlQuery& q, const QDate& chosen, const QString& officeCondition)
{
    const QDate first = QDate(chosen.year(), chosen.month(), 1).addMonths(1);
    const QDate last(first.year(), first.month(), first.daysInMonth());
    const QString tgl1 = SqlDate(first);
    const QString tgl2 = SqlDate(last);
    // d1 and d2: the row adds (hundreds digit 1) or takes off (digit 2);
    // m: it lies in the payment month.
    q.setSql(QStringLiteral(
                 "SELECT dp.no_rekening, CONCAT(IFNULL(ns.nama_nasabah, ''), IF(dp.type_join IS NOT NULL, CONCAT(' JOIN ', "
                 "dp.type_join, ' ', IFNULL(ns2.nama_nasabah, '')), '')) AS nama_nasabah, dp.jml_deposito, dp.suku_bunga, "
                 "dp.tgl_mulai, 30 - DAY(MAX(dt.tgl_trans)) AS dd, "
                 "SUM(IF(FLOOR(dt.my_kode_trans/100)=1 AND dt.tgl_trans < &TGL1, dt.pokok_trans, 0)) "
                 "- SUM(IF(FLOOR(dt.my_kode_trans/100)=2 AND dt.tgl_trans < &TGL1, dt.pokok_trans, 0)) AS saldo_akhir_pokok, "
                 "SUM(IF(dt.kode_trans IN ('500','501') AND dt.tgl_trans BETWEEN &TGL1 AND &TGL2, dt.bunga_trans, 0)) "
                 "AS saldo_akhir_bunga, "
                 "SUM(IF(dt.kode_trans IN ('500','501') AND dt.tgl_trans BETWEEN &TGL1 AND &TGL2, dt.pajak_trans, 0)) "
                 "AS saldo_akhir_pajak, "
                 "SUM(IF(FLOOR(dt.my_kode_trans/100)=1 AND dt.tgl_trans BETWEEN &TGL1 AND &TGL2, dt.bunga_trans_bmhd, 0)) "
                 "AS saldo_akhir_bunga_bmhd, "
                 "SUM(IF(FLOOR(dt.my_kode_trans/100)=1 AND dt.tgl_trans BETWEEN &TGL1 AND &TGL2, "
                 "dt.bunga_trans - dt.bunga_trans_bmhd, 0)) AS saldo_bunga_yad "
                 "FROM %1.deposito dp LEFT JOIN %1.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
                 "LEFT JOIN %1.nasabah ns2 ON ns2.nasabah_id = dp.nasabah_id_join "
                 "LEFT JOIN %1.deptrans dt ON dt.no_rekening = dp.no_rekening "
                 "&WHERE &GROUP &HAVING &ORDER")
                 .arg(DbName));
    q.setMacro(QStringLiteral("TGL1"), tgl1);
    q.setMacro(QStringLiteral("TGL2"), tgl2);
    QString where = QStringLiteral("WHERE dt.tgl_trans <= ") + tgl2;
    if (!officeCondition.isEmpty())
        where += QStringLiteral(" AND ") + officeCondition;
    q.setMacro(QStringLiteral("WHERE"), where);
    q.setMacro(QStringLiteral("GROUP"), QStringLiteral("GROUP BY dp.no_rekening"));
    q.setMacro(QStringLiteral("HAVING"),
               QStringLiteral("HAVING (saldo_akhir_bunga<> 0 OR saldo_akhir_pajak<> 0 OR saldo_akhir_bunga_bmhd<>0)"));
    q.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY no_rekening"));
}

bool PrintAccruedInterest(QWidget* owner, zdb::SqlQuery& q, const QDate& chosen, const QString& title, bool newWindow)
{
    try {
        q.openOrThrow();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    if (q.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        zrep::ReportEngine engine = PrepareReport(kReportFile);
        engine.setParameter(QStringLiteral("cPeriode"), QStringLiteral("Per : ") + LongDateId(chosen));
        engine.setParameter(QStringLiteral("cJudul"), title);
        engine.addDataset(kDataset, q);
        Tfr_FormPreview* preview = Tfr_FormPreview::Obtain(newWindow);
        preview->setWindowTitle(QStringLiteral("Print Preview - ") + owner->windowTitle());
        preview->MyQTempExport2 = &q;
        PreviewExportTitle = title;
        preview->bt_export_xls->hide();
        preview->bt_export_xls2->show();
        QApplication::restoreOverrideCursor();
        if (!preview->RunReport(engine))
            return false;
        preview->ShowNonModal();
        return true;
    } catch (const zrep::ReportError& e) {
        QApplication::restoreOverrideCursor();
        ShowMsg(2, e.message());
        return false;
    }
}
