#pragma once
// "Data Master Agunan": the collateral records, listed, searched, added,
// corrected and deleted while the document-custody module is off (with it
// on, collateral is registered through the custody screens). Adding and
// correcting go through the entry dialog (collateral/EntryAgunanKredit.h),
// which saves the record itself; a correction holds the record lock "AG" +
// id and a delete the lock "AGU" + id while they are decided, so another
// workstation is refused with the holder's name.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_EntryAgunanKredit;

class Tfr_MasterDataAgunan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MasterDataAgunan(QWidget* parent = nullptr);
    ~Tfr_MasterDataAgunan() override;

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton *bt_refresh = nullptr, *bt_verifikasi = nullptr, *bt_print = nullptr, *bt_insert = nullptr,
                *bt_edit = nullptr, *bt_delete = nullptr, *bt_close = nullptr;

    zdb::SqlQuery MyQAgunan;

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void Edit1Change();
    void bt_refreshClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();
    void bt_closeClick() { reject(); }

protected:
    void FormCreate() override;

private:
    bool refuseEmpty();
    QString currentId() const;
    // The dialog's text lengths from the table's columns.
    void prepareDialog(Tfr_EntryAgunanKredit& d);
};

inline Tfr_MasterDataAgunan* fr_MasterDataAgunan = nullptr;
