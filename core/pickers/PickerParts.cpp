/*
 * Gives pickers a common search row and ties the Enter key to whichever of two buttons is marked
 * default.
 */
#include "core/pickers/PickerParts.h"

#include <QLabel>

QHBoxLayout* PickerSearchRow(QWidget* parent, QLineEdit* text, QPushButton* search)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Search"), parent));
    row->addWidget(text, 1);
    row->addWidget(search);
    return row;
}

void ChooseDefaultOnMoves(zgrid::DataGrid* grid, const std::function<void()>& chooseDefault)
{
    QObject::connect(grid, &zgrid::DataGrid::movedFromSearchBox, grid, chooseDefault);
    QObject::connect(grid, &zgrid::DataGrid::currentRowChanged, grid, [grid, chooseDefault](int) {
        // The current row can also change without the user moving in the grid; without focus
        // there, that must not turn Enter from searching to choosing.
        if (grid->hasFocus())
            chooseDefault();
    });
}

bool PickerEnter(const QKeyEvent* e, const QPushButton* choose, const QPushButton* search, const std::function<void()>& onChoose,
                 const std::function<void()>& onSearch)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    // Choosing wins if both are marked, and returning at once keeps a mark changed by the callback
    // from starting a second action.
    if (choose->isDefault()) {
        onChoose();
        return true;
    }
    if (search->isDefault()) {
        onSearch();
        return true;
    }
    return false;
}
