#pragma once
// "Browse Table": the rows of one query in a grid, corrected or deleted in
// place. The caller replaces the text of MyQBrowseTable, opens it and shows
// the form modally; the form follows the query.
//
// Rows are written back only by the table's primary key: a query of the
// shape "SELECT * FROM <schema>.<table> [ORDER BY <columns>]" on a table
// with a primary key opens editable, every row identified by its key; any
// other query (a join, a filter, chosen columns) cannot name its rows safely
// and opens read-only. Values reach SQL only through the connection's
// quoting, identifiers only as the server named them.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/QueryModel.h"
#include "platform/grid/TableEditModel.h"

#include <QPushButton>
#include <QTableView>
#include <optional>

class Tfr_BrowseTable : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_BrowseTable(QWidget* parent = nullptr);
    ~Tfr_BrowseTable() override;

    QTableView* DBGrid1 = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_close = nullptr;

    zdb::SqlQuery MyQBrowseTable;

    // True when the rows shown can be written back (the query names one
    // table with a primary key).
    bool IsEditable() const { return editable_; }
    // The rows shown (editable or not).
    int RowCount() const;

public slots:
    void bt_refreshClick();
    void bt_editClick();
    void bt_deleteClick();
    void bt_closeClick();

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The table a query names whole, with its order; nullopt for any other
    // query.
    struct WholeTable {
        QString schema;
        QString table;
        QStringList order;
    };
    static std::optional<WholeTable> wholeTableOf(const QString& sql);
    void queryOpened();
    bool postPending();
    void currentRowChanged(const QModelIndex& current, const QModelIndex& previous);

    zgrid::QueryModel* readOnlyModel_ = nullptr;
    zgrid::TableEditModel* editModel_ = nullptr;
    bool editable_ = false;
};

inline Tfr_BrowseTable* fr_BrowseTable = nullptr;
