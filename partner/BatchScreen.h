#pragma once
// The controls the partners' instalment batch screens share: the heading,
// the "Transaksi" group's date, receipt number, transaction code and GL
// account box, and the bottom panel with the batch total and the "Simpan",
// "Batal" and "Clear" buttons, each under its given name.

#include <QString>

class QComboBox;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace partner {

struct BatchControls {
    QLabel* heading = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_kwitansi = nullptr;
    QComboBox* cb_kodetransaksi = nullptr;  // its one item "102 - Setoran Tabungan OB dari COA"
    QGroupBox* coa = nullptr;               // the GL account box, for the caller to place
    QLineEdit* no_rek_coa = nullptr;
    QPushButton* bt_search_rek_coa = nullptr;
    QLineEdit* nm_rek_coa = nullptr;
    QFormLayout* master = nullptr;          // "Tanggal", "No. Bukti", "Kode Transaksi" so far
    QWidget* sPanel2 = nullptr;
    QLabel* sLabelTotal = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QPushButton* bt_clear = nullptr;
};

// Builds them on `form`, the group's fields in `master`.
BatchControls BuildBatchControls(QWidget* form, QGroupBox* master, const QString& heading);

}  // namespace partner
