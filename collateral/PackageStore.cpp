#include "collateral/PackageStore.h"

#include "collateral/CollateralStore.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

namespace collateral {

namespace {

rules::ScriptTables scriptTables(const WorkingTables& w) { return {DbAcc, DbName, w.documents}; }

QVariantMap firstRow(const QString& sql)
{
    zdb::SqlQuery q(MainConnection(), sql);
    q.openOrThrow();
    QVariantMap row;
    if (q.isEmpty())
        return row;
    for (int c = 0; c < q.fieldCount(); ++c)
        row.insert(q.fieldName(c), q.value(0, c));
    return row;
}

const rules::Quote kQuote = [](const QString& text) { return QuotedStr(text); };

}  // namespace

std::vector<rules::WorkingDocument> ReadWorkingDocuments(const WorkingTables& w)
{
    zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT id, no_reff, jenis, agunan_id, kode_kantor, jenis_agunan_detail, "
                                                     "tgl_register, kd_jenis FROM %1 ORDER BY id")
                                          .arg(w.documents));
    q.openOrThrow();
    std::vector<rules::WorkingDocument> rows;
    for (q.first(); !q.eof(); q.next()) {
        rules::WorkingDocument d;
        d.id = q.int64(QStringLiteral("id"));
        d.no_reff = q.text(QStringLiteral("no_reff"));
        d.jenis = q.text(QStringLiteral("jenis"));
        d.agunan_id = q.text(QStringLiteral("agunan_id"));
        d.kode_kantor = q.text(QStringLiteral("kode_kantor"));
        d.jenis_agunan_detail = q.text(QStringLiteral("jenis_agunan_detail"));
        d.tgl_register = q.date(QStringLiteral("tgl_register"));
        d.kd_jenis = q.text(QStringLiteral("kd_jenis"));
        rows.push_back(d);
    }
    return rows;
}

QVariantMap FirstSlikRow(const WorkingTables& w)
{
    return firstRow(QStringLiteral("SELECT * FROM %1 ORDER BY kode_register_agunan LIMIT 1").arg(w.slik));
}

QVariantMap FirstApoloRow(const WorkingTables& w)
{
    return firstRow(QStringLiteral("SELECT * FROM %1 ORDER BY no_agunan LIMIT 1").arg(w.apolo));
}

QString NewPackageVerification()
{
    return rules::InitialVerification(GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_DATA_AGUNAN"), QString()));
}

namespace {

// One collateral id per document, each drawn on its own: two documents of
// one save, and two workstations saving at once, never share one.
QStringList drawIds(const std::vector<rules::WorkingDocument>& docs)
{
    QStringList ids;
    for (const rules::WorkingDocument& d : docs)
        ids << NextAgunanId(d.kode_kantor, d.jenis_agunan_detail, d.tgl_register.isValid() ? d.tgl_register : SystemDate);
    return ids;
}

}  // namespace

DrawnNumbers DrawRegistrationNumbers(const QString& office, const std::vector<rules::WorkingDocument>& rows)
{
    DrawnNumbers n;
    n.nomor = NextCustodyNumber(QStringLiteral("ASSET_IN"), office);
    n.agunanIds = drawIds(rules::DocumentsOfKind(rows, rules::KindOfRows(rows).jenis_jaminan));
    return n;
}

QStringList DrawCorrectionIds(const QString& packageNoReff, const std::vector<rules::WorkingDocument>& rows)
{
    std::vector<rules::WorkingDocument> added;
    for (const rules::WorkingDocument& d : rules::DocumentsOfKind(rows, rules::KindOfRows(rows).jenis_jaminan))
        if (rules::IsNewDocument(d, packageNoReff))
            added.push_back(d);
    return drawIds(added);
}

SaveOutcome RegisterPackage(SaveAction& action, rules::PackageHeader& h, const WorkingTables& w, const DrawnNumbers& drawn)
{
    if (action.pending())
        return action.resume();
    h.nomor = drawn.nomor;
    h.no_reff = drawn.nomor;
    const auto rows = ReadWorkingDocuments(w);
    QStringList script = NewScript();
    script << rules::RegistrationStatements(scriptTables(w), h, rows, drawn.agunanIds, NewPackageVerification(), FirstSlikRow(w),
                                            FirstApoloRow(w), kQuote);
    return action.run(script);
}

SaveOutcome CorrectPackage(SaveAction& action, const rules::OpenedPackage& opened, const rules::PackageHeader& h,
                           const WorkingTables& w, const QStringList& newIds, bool reprintApproved)
{
    if (action.pending())
        return action.resume();
    const auto rows = ReadWorkingDocuments(w);
    QStringList script = NewScript();
    script << rules::CorrectionStatements(scriptTables(w), opened, h, rows, newIds, NewPackageVerification(), FirstSlikRow(w),
                                          FirstApoloRow(w), reprintApproved, kQuote);
    SaveOptions options;
    options.errorFirst = true;
    return action.run(script, options);
}

}  // namespace collateral
