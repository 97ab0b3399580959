#pragma once
// A list read one page at a time (its query's LIMIT macro): Down or Page
// Down on the last row of a full page loads the next page and stands on its
// first row; Up or Page Up on the first row of a later page loads the
// previous page and stands on its last row. A full last page has no next
// one: the list then stays where it was rather than on an empty page.

#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QObject>
#include <functional>

class GridPager : public QObject {
public:
    // `offset` is where the owner keeps the position of the page's first
    // row; `reopen` re-reads the query (showing a failure) and answers
    // whether it opened.
    GridPager(zgrid::DataGrid* grid, zdb::SqlQuery& query, int& offset, std::function<bool()> reopen);

    int pageSize = 25;

    // Loads the page that starts at `offset` and stands on its first row, or
    // on its last row (the page size, or fewer when the page is shorter).
    bool load(int offset, bool standOnLast = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    zgrid::DataGrid* grid_;
    zdb::SqlQuery& query_;
    int& offset_;
    std::function<bool()> reopen_;
};
