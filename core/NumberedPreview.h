#pragma once
// A numbered document in the print preview: shown with the number it would
// get (read, not used), and printed with a number taken at the moment it
// goes to paper, so that a preview closed unprinted uses no number and two
// documents printed at once never share one.

#include "core/FormPreview.h"

#include <functional>
#include <optional>

// `put` puts a number into the document (its parameters); `take` takes the
// number for paper (and registers it where the document keeps its numbers),
// or gives nothing after telling the user why, which stops the print. A
// second print from the same preview keeps the number taken first. Returns
// whether the document was printed. Raises zdb::DbError and
// zrep::ReportError while the first pages are made.
bool PreviewNumberedDocument(Tfr_FormPreview& preview, zrep::ReportEngine& engine, const QString& proposed,
                             const std::function<std::optional<QString>()>& take,
                             const std::function<void(zrep::ReportEngine&, const QString&)>& put);

// The same taking of the number for a preview already showing `engine` with
// the proposed number: the first print from it takes the number, puts it in
// and prints the pages made with it; a later print keeps them. Whoever shows
// the preview clears preview.BeforePrint once it is closed.
void TakeNumberOnPaper(Tfr_FormPreview& preview, const zrep::ReportEngine& engine,
                       const std::function<std::optional<QString>()>& take,
                       const std::function<void(zrep::ReportEngine&, const QString&)>& put);
