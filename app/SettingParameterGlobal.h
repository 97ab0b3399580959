#pragma once
// "Setting Parameter Global": every row of the `parameter` table, searched
// by key or value, inserted, changed and deleted by an authorised user.
// The ledger's module check opens it prefiltered on a key prefix, without
// the search bar and the Insert and Delete buttons (see
// OpenSettingParameterGlobalFor).

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_SettingParameterGlobal : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_SettingParameterGlobal(QWidget* parent = nullptr);
    ~Tfr_SettingParameterGlobal() override;

    QWidget* sPanel2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_close = nullptr;
    QWidget* panel_edit = nullptr;
    QLineEdit* keyid = nullptr;
    QLineEdit* keyvalue = nullptr;
    QLineEdit* keterangan = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    zdb::SqlQuery MyQParameter;

    // The module check's view: the search text preset to a key prefix, the
    // search bar and Insert and Delete hidden, the search run once.
    void ShowOnlyKeysLike(const QString& prefix);

public slots:
    void bt_searchClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_saveClick();
    void bt_deleteClick();
    void bt_cancelClick();
    void keyvalueChange();
    // F2 in Key Value: a GL account appended to the value.
    void keyvalueChooseAccount();

protected:
    void FormCreate() override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void showPanel(bool shown);
    // Each edit takes what its column holds; false after the message.
    bool setLengthsFromColumns();
    bool reopen();
};

inline Tfr_SettingParameterGlobal* fr_SettingParameterGlobal = nullptr;
