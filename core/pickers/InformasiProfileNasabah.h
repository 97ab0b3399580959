#pragma once
// One customer's verified savings, deposit and loan accounts, in three
// stacked grids under a read-only header. The caller fills the header
// boxes, calls OpenCustomer(id) (or sets the NASABAH_ID macro of the three
// queries to the quoted id and opens them), may hide a panel, and shows the
// form modally.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

class Tfr_InformasiProfileNasabah : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_InformasiProfileNasabah(QWidget* parent = nullptr);

    QLineEdit* nm_nasabah = nullptr;
    QLineEdit* no_telp_area = nullptr;
    QLineEdit* no_telp = nullptr;
    QLineEdit* no_hp = nullptr;
    QPlainTextEdit* alamat = nullptr;
    QWidget* PanelTabungan = nullptr;
    QWidget* PanelDeposito = nullptr;
    QWidget* PanelKredit = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    zgrid::DataGrid* DBGrid2 = nullptr;
    zgrid::DataGrid* DBGrid3 = nullptr;
    QPushButton* bt_close = nullptr;

    zdb::SqlQuery MyQFasilitasTabungan;
    zdb::SqlQuery MyQFasilitasDeposito;
    zdb::SqlQuery MyQFasilitasKredit;

    // Sets NASABAH_ID of the three queries to the quoted id and opens them;
    // false (and the error shown) when one fails.
    bool OpenCustomer(const QString& nasabahId);

public slots:
    void bt_closeClick();

private:
    QWidget* panel(const QString& name, const QString& caption, zgrid::DataGrid*& grid, const QString& gridName);
};

inline Tfr_InformasiProfileNasabah* fr_InformasiProfileNasabah = nullptr;
