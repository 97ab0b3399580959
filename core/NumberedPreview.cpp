#include "core/NumberedPreview.h"

#include "core/Messages.h"
#include "core/Statements.h"

bool PreviewNumberedDocument(Tfr_FormPreview& preview, zrep::ReportEngine& engine, const QString& proposed,
                             const std::function<std::optional<QString>()>& take,
                             const std::function<void(zrep::ReportEngine&, const QString&)>& put)
{
    put(engine, proposed);
    if (!preview.RunReport(engine))
        return false;
    std::optional<zrep::ReportPages> taken;
    preview.BeforePrint = [&]() -> std::optional<zrep::ReportPages> {
        if (taken)
            return taken;
        try {
            const std::optional<QString> number = take();
            if (!number)
                return std::nullopt;
            put(engine, *number);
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
