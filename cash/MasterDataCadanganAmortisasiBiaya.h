#pragma once
// "Data Master Cadangan dan Amortisasi Biaya": the active cost-reserve and
// amortisation items of an office (or of all, "*"), inserted, corrected and
// deleted; an item the processing has stamped is locked against correction
// and deletion while LOCK_CAB_LIVE is "Y". A correction or deletion holds
// the record lock "CAB" + id.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class Tfr_EntryCadanganAmortisasiBiaya;

class Tfr_MasterDataCadanganAmortisasiBiaya : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MasterDataCadanganAmortisasiBiaya(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QComboBox* cb_kantor = nullptr;  // data: "*" or an office
    zdb::SqlQuery MyQMasterData;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_cell = nullptr;
    QPushButton* bt_close = nullptr;

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void Edit1Change();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();

protected:
    void FormCreate() override;

private:
    QStringList assignments(const Tfr_EntryCadanganAmortisasiBiaya& d) const;
    bool lockedByProcessing() const;
    void locate(const QString& id);
};
