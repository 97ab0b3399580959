#pragma once
// "EIR": the effective-interest computations of loans for a period date,
// one master_eir row each with its amortisation table in kre_jadwal_eir.
// Rows are added and corrected one loan at a time through the entry dialog,
// or for a branch at once ("Proses All EIR"); "Proses Update Suku Bunga VS"
// stores each flat-rate loan's effective rate once.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_EntryEIR;

class Tfr_MasterDataEIR : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MasterDataEIR(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QDateEdit* PeriodeTgl = nullptr;
    QLineEdit* kode_kantor = nullptr;
    QPushButton* bt_kode_kantor = nullptr;
    QLineEdit* nm_kantor = nullptr;
    zgrid::DataGrid* DBGridEh1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_update_vs = nullptr;
    QPushButton* bt_proses_all = nullptr;
    QPushButton* bt_cell_mode = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_close = nullptr;
    zdb::SqlQuery MyQEIR;

public slots:
    void bt_searchClick();
    void Edit1Change();
    void bt_kode_kantorClick();
    void bt_refreshClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();
    void bt_cell_modeClick();
    void bt_proses_allClick();
    void bt_update_vsClick();

protected:
    void FormCreate() override;

private:
    void open();
    bool currentRow();
    // Stores the dialog's computation: a new row (id empty) or the row id.
    bool store(Tfr_EntryEIR& d, const QString& id);
    SaveAction save_{QStringLiteral("fr_MasterDataEIR")};
};

inline Tfr_MasterDataEIR* fr_MasterDataEIR = nullptr;
