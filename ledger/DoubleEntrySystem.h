#pragma once
// "Double Entry System": the browser of double-entry requests for offices
// that use the maker-checker road (AKTIF_MENU_DES_NEW_ + office "YA").
// Requests are inserted (Waiting), edited back to Waiting, deleted while
// Waiting in the current month, viewed, and checked in the verification
// screen; every insert, edit and delete is authorised, and nobody checks a
// request he made himself. Each button shows only with its right.

#include "core/FormTemplate.h"
#include "core/pickers/GridPager.h"
#include "ledger/DoubleEntryStore.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Tfr_TransaksiDoubeEntryNew;

class Tfr_DoubleEntrySystem : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_DoubleEntrySystem(QWidget* parent = nullptr);
    ~Tfr_DoubleEntrySystem() override;

    QLabel* lb_judul = nullptr;
    QLabel* lb_keterangan = nullptr;
    QComboBox* cb_kantor = nullptr;
    QLineEdit* txt_search = nullptr;
    QPushButton* bt_search = nullptr;
    QPushButton* bt_cell = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_view = nullptr;
    QPushButton* bt_verifikasi = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_close = nullptr;

    zdb::SqlQuery MyQDES;
    zdb::SqlQuery MyQKantor;

    QString ChosenOffice() const;
    // The list's filter as the verification screen takes it.
    QString ListFilter() const;

    void FormActivate() override;

public slots:
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();
    void bt_viewClick();
    void bt_verifikasiClick();
    void bt_searchClick();
    void bt_refreshClick();
    void bt_cellClick();
    void bt_closeClick();

protected:
    void FormCreate() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    bool refuseClosedCash();
    bool refuseEmpty();
    void setOfficeChoice(const QString& office);
    // Opens the dialog on the current request; false when its account was
    // refused.
    bool fillDialog(Tfr_TransaksiDoubeEntryNew& dialog);
    ledger::DesRequest currentRequest() const;
    bool reopen();

    int offset_ = 0;
    GridPager* pager_ = nullptr;
};

inline Tfr_DoubleEntrySystem* fr_DoubleEntrySystem = nullptr;

// The SQL of the request list shared by the browser and the verification
// screen; its WHERE macro takes the filter.
QString DesListSql();
