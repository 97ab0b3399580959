#pragma once
// The frame of the two small user lists of IT (blocked users, users logged
// in now): the caption moved into the heading, a search by login name, a
// read-only grid whose "Cell Mode" switches between whole rows and single
// cells (Ctrl+C copies the selection either way) and a close button. No
// cell is ever written back from the grid: a user's row changes only
// through the user entry, under its authorisation.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class UserListBrowser : public Tfr_template {
    Q_OBJECT
public:
    QLabel* sLabelCaption = nullptr;
    QLabel* sLabelDescription = nullptr;
    QWidget* panel_search = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_cell = nullptr;
    QPushButton* bt_close = nullptr;

    zdb::SqlQuery MyQUser;

    void FormActivate() override;
    // The selected cells as tab-separated lines (rows by line).
    QString SelectedText() const;

public slots:
    void bt_searchClick();
    void bt_cellClick();
    void CopySelection();

protected:
    UserListBrowser(QWidget* parent, const QString& objectName, const QString& caption, const QVector<zgrid::GridColumn>& columns);
    // The list's statement (its WHERE and ORDER fixed by the screen).
    virtual QString listSql() const = 0;
    QHBoxLayout* buttons_ = nullptr;
};
