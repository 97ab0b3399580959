#pragma once
// What the two assignment lists share: a search box over a grid with the
// buttons below it, and the condition that limits a branch user to the
// assignments of his branch's offices.

#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>

namespace collection {

struct AssignmentList {
    QLineEdit* Edit1 = nullptr;
    zgrid::DataGrid* DBGridEh1 = nullptr;
};

// The search box, the grid over `columns` and a row of `buttons`, laid out
// on `form`.
AssignmentList MakeAssignmentList(QDialog* form, const QVector<zgrid::GridColumn>& columns,
                                  std::initializer_list<QPushButton*> buttons);

// "ma.kode_kantor IN (the offices of the user's branch)". The branch of the
// user's office: a cash office's own code is no branch code.
QString BranchOfficesCondition();

// Re-opens the list into its grid; false after showing the server's reason.
bool OpenAssignmentList(zdb::SqlQuery& query, zgrid::DataGrid* grid);

}  // namespace collection
