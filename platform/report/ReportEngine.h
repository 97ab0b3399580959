#pragma once
// Runs a report template over its data into pages.
//
//   zrep::ReportEngine engine(zrep::ReportTemplate::load(path));
//   engine.setParameter("cJudul", title);
//   engine.addDataset("main", MyQLaporan);         // rows of an opened query
//   zrep::ReportPages pages = engine.render();     // ReportError on a fault
//
// Layout: the title at the top of page 1, the page header on every page
// (after the title on page 1), the page footer at the bottom of every page.
// For each row of the detail data set: when a group key changes, the footers
// of that group and the groups inside it close and their headers open (the
// rows must come sorted by the group keys, as the query orders them); then
// the detail band. After the last row the open footers close, then the
// sub-lists (see ReportTemplate.h) and the summary follow. A band that does
// not fit above the page footer starts a new page; a group with new-page
// starts on a new page.
//
// Totals, sum() and count(), run over:
//   group header and footer   the rows of that group
//   detail                    the rows of the innermost group up to this row (a running total)
//   title, summary            all rows
//   page header and footer    the rows printed on that page
//   sub-list header, footer   the rows of its data set (its row: a running total)
// Column values outside the detail band come from: the group's first row
// (group header), its last row (group footer), the first row (title), the
// last row (summary), the page's first / last row (page header / footer).

#include "platform/report/ReportPages.h"
#include "platform/report/ReportTemplate.h"
#include "platform/sheet/DataTable.h"

#include <QHash>
#include <QString>
#include <QVariant>

class QPrinter;

namespace zdb { class SqlQuery; }

namespace zrep {

class ReportEngine {
public:
    explicit ReportEngine(ReportTemplate reportTemplate);
    // Loads the template; raises ReportError.
    static ReportEngine fromFile(const QString& path);

    const ReportTemplate& reportTemplate() const { return template_; }
    ReportTemplate& reportTemplate() { return template_; }

    // Parameters the template does not declare are kept and ignored, so a
    // caller may set the standard set on every report.
    void setParameter(const QString& name, const QVariant& value);
    QVariant parameter(const QString& name) const { return parameters_.value(name); }

    // A data set by name (any case). The detail band prints the rows of the
    // template's data set, or of the first one added when the template names
    // none; other data sets are read as name.column (their first row).
    void addDataset(const QString& name, zsheet::DataTable rows);
    void addDataset(const QString& name, const zdb::SqlQuery& query);

    // The pages of a report printed after others in one document (a recap
    // page behind a listing): PageNumber counts on from `first` and
    // PageCount is the document's `total` (0: the report's own).
    void setPageNumbering(int first, int total);
    // The number of pages the report lays out on. Raises ReportError.
    int countPages() const;

    // Raises ReportError (a missing data set or column, a value that is not
    // what an expression needs).
    ReportPages render() const;
    // The same pages, each handed to `sink` as soon as it is laid out (a PDF
    // written page by page). Raises ReportError.
    void renderTo(PageSink& sink) const;

    // Writes / prints the report (the PDF page by page as it is laid out);
    // false with a reason (including a render fault).
    bool exportPdf(const QString& path, QString* error = nullptr) const;
    bool print(QPrinter& printer, const QVector<int>& pageNumbers, int copies, QString* error = nullptr) const;

private:
    ReportTemplate template_;
    int firstPage_ = 1;
    int totalPages_ = 0;
    QHash<QString, QVariant> parameters_;
    QVector<QPair<QString, zsheet::DataTable>> datasets_;
};

}  // namespace zrep
