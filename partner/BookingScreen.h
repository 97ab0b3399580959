#pragma once
// The controls the partners' staged-loan booking screens share, each under
// its given name: the heading, the "Transaksi" group with the integration
// code, product and office rows (a screen adds its own rows to `master`),
// the data group with the grid of the rows to book and their total, the
// progress gauge and the bottom panel with "Simpan", "Batal" and "Clear".

#include "platform/grid/DataGrid.h"

#include <QVector>

class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace partner {

struct BookingControls {
    QLabel* sLabelCaption = nullptr;
    QGroupBox* grp_master = nullptr;
    QFormLayout* master = nullptr;
    QLineEdit* kode_integrasi = nullptr;
    QPushButton* bt_kode_integrasi = nullptr;
    QLineEdit* nama_integrasi = nullptr;
    QLineEdit* kode_produk = nullptr;
    QPushButton* bt_kode_produk = nullptr;
    QLineEdit* nama_produk = nullptr;
    QLineEdit* kode_kantor = nullptr;
    QPushButton* bt_kode_kantor = nullptr;
    QLineEdit* nama_kantor = nullptr;
    QGroupBox* data = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLabel* sLabelTotal = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QWidget* sPanel2 = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QPushButton* bt_clear = nullptr;
};

// Builds them on `form` and lays the form out; the data group is named
// `dataName`, its grid shows `columns` of `query`.
BookingControls BuildBookingControls(QWidget* form, const char* dataName, zdb::SqlQuery* query,
                                     const QVector<zgrid::GridColumn>& columns);

}  // namespace partner
