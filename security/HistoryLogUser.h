/*
 * Declares the log window, in which the public slots lead to one shared query that the grid
 * displays.
 */
#pragma once
// "History Log User": one day of the activity log (user_log), filtered by
// user, menu key and text. Reads only.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

class Tfr_HistoryLogUser : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_HistoryLogUser(QWidget* parent = nullptr);
    ~Tfr_HistoryLogUser() override;

    QDateEdit* filter_tgl = nullptr;
    QComboBox* cb_user = nullptr;
    QCheckBox* chk_user_non_aktif = nullptr;
    QComboBox* cb_menu = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_close = nullptr;

    // Lives as long as the window and is reopened for each search; the grid is given its address
    // once, in buildLayout.
    zdb::SqlQuery MyQLogUser;

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void Edit1Change();
    void cb_userChange();

protected:
    void FormCreate() override;

private:
    void buildLayout();
    void fillMenuKeys();
    // False until FormCreate has set the query text and filled the filters; bt_searchClick and
    // FormActivate test it before they search.
    bool loaded_ = false;
};

inline Tfr_HistoryLogUser* fr_HistoryLogUser = nullptr;
