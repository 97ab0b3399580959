#pragma once
// "Daftar Master Jaminan": the custody documents a move may take: verified
// documents held at the user's office (the caller adds its own condition
// in WHERE3), found by entry number, collateral id, certificate, deed,
// title or engine number, plate or owner. "Pilih" sets Tag 2.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_DaftarJaminan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_DaftarJaminan(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QPushButton *bt_search = nullptr, *bt_Pilih = nullptr, *bt_keluar = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    zdb::SqlQuery MyQJaminan;

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void bt_pilihClick();
    void bt_keluarClick() { reject(); }
};
