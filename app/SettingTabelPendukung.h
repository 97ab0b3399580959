#pragma once
// "Setting Tabel Pendukung": the small code tables listed in
// sys_daftar_tabel_kode, each opened whole and edited in place. A listed
// name opens only when such a table exists in the main schema; a table
// without a primary key opens read-only.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/TableEditModel.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableView>

class Tfr_SettingTabelPendukung : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_SettingTabelPendukung(QWidget* parent = nullptr);
    ~Tfr_SettingTabelPendukung() override;

    QComboBox* cb_tabel = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_close = nullptr;
    QWidget* panel_edit = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    zdb::SqlQuery MyQDaftarTabelPendukung;
    zgrid::TableEditModel* MyQTablePendukung = nullptr;

public slots:
    void cb_tabelClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_saveClick();
    void bt_cancelClick();
    void bt_deleteClick();

protected:
    void FormCreate() override;
    void done(int result) override;

private:
    void buildLayout();
    void showEditBar(bool shown);
    // Leaving the row being edited stores it, as a grid's edit does.
    void currentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    bool postPending();
    bool listedTableExists(const QString& name);
};

inline Tfr_SettingTabelPendukung* fr_SettingTabelPendukung = nullptr;
