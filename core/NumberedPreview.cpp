/*
 * Renders a document with its proposed number, shows it, and swaps in pages bearing a taken number
 * when the preview's print hook runs. The hook keeps its pages in shared state, so repeated prints
 * reuse them.
 */
#include "core/NumberedPreview.h"

#include "core/Messages.h"
#include "core/Statements.h"

#include <memory>

bool PreviewNumberedDocument(Tfr_FormPreview& preview, zrep::ReportEngine& engine, const QString& proposed,
                             const std::function<std::optional<QString>()>& take,
                             const std::function<void(zrep::ReportEngine&, const QString&)>& put)
{
    put(engine, proposed);
    if (!preview.RunReport(engine))
        return false;
    TakeNumberOnPaper(preview, engine, take, put);
    const bool printed = preview.ShowModalPreview() == 2;
    // The hook holds whatever take and put captured, which may not outlive the caller.
    preview.BeforePrint = nullptr;
    return printed;
}

void TakeNumberOnPaper(Tfr_FormPreview& preview, const zrep::ReportEngine& engine,
                       const std::function<std::optional<QString>()>& take,
                       const std::function<void(zrep::ReportEngine&, const QString&)>& put)
{
    auto document = std::make_shared<zrep::ReportEngine>(engine);
    // Copying a std::function copies its captures; the shared pointer lets every copy see the same
    // pages.
    auto taken = std::make_shared<std::optional<zrep::ReportPages>>();
    preview.BeforePrint = [document, taken, take, put]() -> std::optional<zrep::ReportPages> {
        if (*taken)
            return *taken;
        try {
            const std::optional<QString> number = take();
            if (!number)
                return std::nullopt;
            // Pages are kept only after render succeeds; after an exception taken stays empty, and
            // a later print calls take again.
            put(*document, *number);
            *taken = document->render();
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        } catch (const zrep::ReportError& e) {
            ShowMsg(2, e.message());
        }
        return *taken;
    };
}
