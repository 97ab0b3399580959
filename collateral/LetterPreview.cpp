#include "collateral/LetterPreview.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

bool PreviewNumberedLetter(Tfr_FormPreview& preview, zrep::ReportEngine& engine, const QString& counterKey,
                           const std::function<void(zrep::ReportEngine&, qint64)>& number)
{
    auto counter = [&](int flag) {
        const QString v = GetSQLValue(QStringLiteral("SELECT %1.get_next_counter(%2, %3) AS hasil").arg(DbName, QuotedStr(counterKey)).arg(flag));
        return v.trimmed().isEmpty() ? qint64(1) : v.trimmed().toLongLong();
    };
    number(engine, counter(0));
    if (!preview.RunReport(engine))
        return false;
    std::optional<zrep::ReportPages> taken;
    preview.BeforePrint = [&]() -> std::optional<zrep::ReportPages> {
        // A second print of the same letter keeps its number.
        if (taken)
            return taken;
        try {
            number(engine, counter(1));
            taken = engine.render();
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        } catch (const zrep::ReportError& e) {
            ShowMsg(2, e.message());
        }
        return taken;
    };
    const bool printed = preview.ShowModalPreview() == 2;
    preview.BeforePrint = nullptr;
    return printed;
}
