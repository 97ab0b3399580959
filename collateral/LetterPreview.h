#pragma once
// A numbered letter in the print preview: shown with the next number of
// its counter (read, not used), and printed with a number taken from the
// counter at the moment it goes to paper, so that a preview closed unprinted
// uses no number and two letters printed at once never share one.

#include "core/FormPreview.h"

#include <functional>

// `number` puts a counter value into the letter (its parameters). Returns
// whether the letter was printed. Raises zdb::DbError and zrep::ReportError
// while the first pages are made.
bool PreviewNumberedLetter(Tfr_FormPreview& preview, zrep::ReportEngine& engine, const QString& counterKey,
                           const std::function<void(zrep::ReportEngine&, qint64)>& number);
