#pragma once
// The row colours of a loan list: a loan disbursed in the month of the
// business date in bold, the quality classes 2, 3 and 4 white on green,
// yellow and red; in a selected row the class colour moves to the font.
// Reads the list's own columns kolektibilitas and tgl_realisasi.

#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QStyle>
#include <QStyledItemDelegate>

namespace loan {

class KreditRowDelegate : public QStyledItemDelegate {
public:
    KreditRowDelegate(zgrid::DataGrid* grid, zdb::SqlQuery& query) : QStyledItemDelegate(grid), query_(query) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    zdb::SqlQuery& query_;
};

inline void KreditRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const int row = index.row();
    const int kolekCol = query_.fieldIndex(QStringLiteral("kolektibilitas"));
    const int dateCol = query_.fieldIndex(QStringLiteral("tgl_realisasi"));
    if (kolekCol < 0 || row >= query_.rowCount())
        return;
    const QDate realisasi = query_.value(row, dateCol).toDate();
    if (realisasi.isValid() && realisasi.year() == SystemDate.year() && realisasi.month() == SystemDate.month())
        option->font.setBold(true);
    const int kolek = query_.value(row, kolekCol).toInt();
    QColor classColour;
    if (kolek == 4)
        classColour = Qt::red;
    else if (kolek == 3)
        classColour = Qt::yellow;
    else if (kolek == 2)
        classColour = QColor(0, 128, 0);
    if (!classColour.isValid())
        return;
    if (option->state & QStyle::State_Selected) {
        option->palette.setColor(QPalette::HighlightedText, classColour);
    } else {
        option->backgroundBrush = classColour;
        option->palette.setColor(QPalette::Text, Qt::white);
    }
}

}  // namespace loan
