#pragma once
// "Master Data User Cadangan": the delegations of rights while a user is
// away. A new or changed delegation is approved under
// "SETTING_USER_CADANGAN" (in the entry dialog) and written together with
// the e-mail notice to head-office operations: either both or neither.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class GridPager;
class Tfr_SettingUserCadangan;

class Tfr_MasterDataUserCadangan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MasterDataUserCadangan(QWidget* parent = nullptr);
    ~Tfr_MasterDataUserCadangan() override;

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QComboBox* cb_kantor = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_print = nullptr;
    QPushButton* bt_close = nullptr;

    zdb::SqlQuery MyQUserCadangan;

public slots:
    void bt_searchClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();

protected:
    void FormCreate() override;

private:
    void buildLayout();
    bool reopen();
    // The delegation row and its notice, in one transaction.
    bool writeWithNotice(const QString& statement, const Tfr_SettingUserCadangan& d);
    QString sortText_;
    int offset_ = 0;
    GridPager* pager_ = nullptr;
    bool created_ = false;
};

inline Tfr_MasterDataUserCadangan* fr_MasterDataUserCadangan = nullptr;
