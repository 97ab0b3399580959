#pragma once
// "Master Assigment Kolektor": the collectors who hold loans in the
// per-collector assignment book; "Tambah" assigns loans to a collector,
// "Edit" replaces the chosen collector's book. A user who is neither an
// administrator nor in the central groups sees the assignments saved from
// the offices of his own branch only.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_entryassigmentkolektor;

class Tfr_master_Assigment : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_master_Assigment(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    zdb::SqlQuery MyQAssigment;
    zgrid::DataGrid* DBGridEh1 = nullptr;
    QPushButton *bt_tambah = nullptr, *bt_edit = nullptr, *bt_keluar = nullptr, *bt_refresh = nullptr;

public slots:
    void bt_tambahClick();
    void bt_editClick();
    void bt_refreshClick();

protected:
    void FormCreate() override;

private:
    void showEntry(const QString& code, const QString& name);
};
