#include "assets/DepreciationReport.h"

#include "assets/rules/AssetReportRules.h"

#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ReportParams.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"
#include "platform/report/ReportEngine.h"

#include <QApplication>
#include <QWidget>

namespace assets {

void SetDepreciationReportQuery(zdb::SqlQuery& q, const QDate& from, const QDate& to, const QString& where)
{
    q.setSql(rules::DepreciationReportSql(DbName, SqlDate(from), SqlDate(to), where));
}

bool PrintDepreciationReport(QWidget* owner, zdb::SqlQuery& q, const QString& periode, const QString& judul, bool modal)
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
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("RptLapAmortisasiInventarisTRZLV.zrpt"));
        engine.setParameter(QStringLiteral("cPeriode"), periode);
        engine.setParameter(QStringLiteral("cJudul"), judul);
        engine.addDataset(QStringLiteral("RvLapAmortisasiInventaris"), q);
        Tfr_FormPreview* preview = Tfr_FormPreview::Obtain(false);
        preview->setWindowTitle(QStringLiteral("Print Preview - ") + owner->windowTitle());
        preview->MyQTempExport2 = &q;
        PreviewExportTitle.clear();
        QApplication::restoreOverrideCursor();
        if (!preview->RunReport(engine))
            return false;
        if (modal)
            preview->ShowModalPreview();
        else
            preview->ShowNonModal();
        return true;
    } catch (const zrep::ReportError& e) {
        QApplication::restoreOverrideCursor();
        ShowMsg(2, e.message());
        return false;
    }
}

}  // namespace assets
