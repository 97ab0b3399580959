#pragma once
// What the code pickers (the APOLO and the SLIK code lists) share of their
// behaviour: the search row, the choose button made the default one by a
// move in the list, and Enter choosing or searching by the default button.

#include "platform/grid/DataGrid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

// "Search", the text and its button.
QHBoxLayout* PickerSearchRow(QWidget* parent, QLineEdit* text, QPushButton* search);
// The choose button becomes the default one when Up or Down in the search
// text moves the list, or the list moves under the user's hand.
void ChooseDefaultOnMoves(zgrid::DataGrid* grid, const std::function<void()>& chooseDefault);
// Enter: chooses while `choose` is the default button, searches while
// `search` is; false when neither (the key goes on to the form).
bool PickerEnter(const QKeyEvent* e, const QPushButton* choose, const QPushButton* search, const std::function<void()>& onChoose,
                 const std::function<void()>& onSearch);
