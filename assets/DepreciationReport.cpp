#include "assets/DepreciationReport.h"

#include "assets/rules/AssetReportRules.h"

#include "reportframe/ReportDeclaration.h"

namespace assets {

const ReportDeclaration& DepreciationPrint()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapAmortisasiInventaris");
        c.caption = QStringLiteral("Transaksi Amortisasi Inventaris");
        c.outputs = Output::SharedPreview;
        // Printed right after the month is posted: read where it was posted,
        // not on a replica that may not have it yet.
        c.readOnReplica = false;
        c.previewModal = true;
        c.previewRowsQuery = true;
        // The branch's offices (and "HO" under the head-office branch), the
        // definition when one is chosen, the assets above the minimum cost.
        const QString where = QStringLiteral(
            " AND inv.kode_kantor IN (SELECT 'HO' FROM {DbName}.app_kode_kantor WHERE kode_kantor = :cabang "
            "AND TRIM(sandi_cabang) = '001' UNION ALL SELECT kode_kantor FROM {DbName}.app_kode_kantor WHERE kode_cabang = :cabang) "
            "AND (:kode_integrasi = '' OR inv.kode_integrasi = :kode_integrasi) "
            "AND inv.nilai_perolehan > CAST(:min_nilai AS DECIMAL(20,2))");
        d.steps = {{QStringLiteral("main"),
                    rules::DepreciationReportSql(QStringLiteral("{DbName}"), QStringLiteral(":dari"), QStringLiteral(":sampai"), where)}};
        d.title = QStringLiteral("{given:judul}");
        d.period = QStringLiteral("{given:periode}");
        d.templateFile = QStringLiteral("RptLapAmortisasiInventarisTRZLV.zrpt");
        d.dataset = QStringLiteral("RvLapAmortisasiInventaris");
        return d;
    }();
    return d;
}

void PrintDepreciationReport(QWidget* owner, const DepreciationPrintRequest& r)
{
    PrintDeclared(owner, DepreciationPrint(),
                  {{QStringLiteral("dari"), r.from.toString(QStringLiteral("yyyy-MM-dd"))},
                   {QStringLiteral("sampai"), r.to.toString(QStringLiteral("yyyy-MM-dd"))},
                   {QStringLiteral("cabang"), r.branch},
                   {QStringLiteral("kode_integrasi"), r.definition},
                   {QStringLiteral("min_nilai"), r.minimumCost.toSql(2)},
                   {QStringLiteral("periode"), r.periode},
                   {QStringLiteral("judul"), r.judul}});
}

}  // namespace assets
