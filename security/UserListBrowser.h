#pragma once
// The frame of the two small user lists of IT (blocked users, users logged
// in now): the caption moved into the heading, a search by login name, a
// grid whose "Cell Mode" switches between whole rows and single cells
// (Ctrl+C copies the selection either way) and a close button. In cell mode
// only the columns a list names (cellFields) take an editor, each change
// going to that list's own save; everything else of a user's row changes
// only through the user entry, under its authorisation.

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
    // The columns cell mode edits and their save: a refusal to show (empty:
    // already said), or nullopt once written. None by default.
    virtual QStringList cellFields() const { return {}; }
    virtual std::optional<QString> saveCell(int row, const QString& field, const QString& text);
    QHBoxLayout* buttons_ = nullptr;
};
