#pragma once
// "Master User": picks one user by number and name for another screen.
// The caller may set a filter of its own (MyQMasterUser's WHERE macro, a
// text beginning with "WHERE"), a search text, shows it modally and reads
// user_id and nama of the current row when the Tag is 2. A search replaces
// the caller's filter.
// The caller's filter names the user table "u".

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_TemplateMasterUser : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TemplateMasterUser(QWidget* parent = nullptr);
    ~Tfr_TemplateMasterUser() override;

    QLineEdit* txt_search = nullptr;
    QPushButton* bt_search = nullptr;
    zgrid::DataGrid* DbGrid1 = nullptr;
    QPushButton* bt_pilih = nullptr;
    QPushButton* bt_keluar = nullptr;

    zdb::SqlQuery MyQMasterUser;

    void FormActivate() override;
    // Opens or refreshes the list; a failure is shown.
    bool OpenList();

public slots:
    void txt_searchChange();
    void bt_searchClick();
    void bt_pilihClick();
    void DbGrid1DblClick();
    void DbGrid1TitleClick(int column, const QString& order);
    void bt_keluarClick();

protected:
    void FormCreate() override;

private:
    void buildLayout();
};

inline Tfr_TemplateMasterUser* fr_TemplateMasterUser = nullptr;
