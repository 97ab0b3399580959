#pragma once
// What the loan month-end reports share: the branch list cb_kantor ("*" for
// all, then the offices that head a branch), set to the user's branch and
// open to change only for administrators and the entitled groups.

#include "reports/frame/ReportFrame.h"

// Added to the frame's filter grid at `row`.
QComboBox* AddLoanBranchList(QWidget* frame, QGridLayout* grid, int row, const QString& caption, const QString& entitledGroups);
// " AND <column> IN (the offices of the list's branch)", empty for "*".
QString LoanBranchCondition(const QComboBox* list, const QString& column);
