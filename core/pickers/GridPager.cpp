/*
 * Turns arrow and page keys at the edge of a grid into a change of page. eventFilter decides when
 * to move, and load stores the new offset, rewrites LIMIT and calls the owner's reopen.
 */
#include "core/pickers/GridPager.h"

#include <QKeyEvent>

// The grid owns the pager as its parent. The query and offset are held by reference, so both must
// outlive it.
GridPager::GridPager(zgrid::DataGrid* grid, zdb::SqlQuery& query, int& offset, std::function<bool()> reopen)
    : QObject(grid), grid_(grid), query_(query), offset_(offset), reopen_(std::move(reopen))
{
    grid->installEventFilter(this);
}

bool GridPager::load(int offset, bool standOnLast)
{
    offset_ = offset;
    query_.setMacro(QStringLiteral("LIMIT"), zgrid::limitClause(pageSize, offset));
    if (!reopen_())
        return false;
    grid_->setCurrentRow(standOnLast ? qMin(pageSize, query_.rowCount()) - 1 : 0);
    return true;
}

bool GridPager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int rows = query_.rowCount();
        const int row = grid_->currentRow();
        const bool down = key == Qt::Key_Down || key == Qt::Key_PageDown;
        const bool up = key == Qt::Key_Up || key == Qt::Key_PageUp;
        // With pages of 25, Down on row 24 at offset 0 loads offset 25. If that page is empty,
        // offset 0 is loaded again, standing on row 24.
        if (down && rows > 0 && row == rows - 1 && rows >= pageSize) {
            const int previous = offset_;
            load(previous + rows);
            if (query_.isActive() && query_.isEmpty())
                load(previous, true);
            return true;
        }
        if (up && row == 0 && offset_ > 0) {
            load(qMax(0, offset_ - pageSize), true);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
