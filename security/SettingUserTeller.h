#pragma once
// "Setting User Otorisator dan Teller": the users, and the dialog that sets
// one user's authoriser level, limits, cash accounts and kinds.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

class Tfr_SettingUserTeller : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_SettingUserTeller(QWidget* parent = nullptr);
    ~Tfr_SettingUserTeller() override;

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QCheckBox* chk_user_non_aktif = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_user = nullptr;
    QPushButton* bt_close = nullptr;

    zdb::SqlQuery MyQUser;

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void bt_editClick();
    void bt_userClick();

protected:
    void FormCreate() override;

private:
    void buildLayout();
    bool loaded_ = false;
};

inline Tfr_SettingUserTeller* fr_SettingUserTeller = nullptr;
