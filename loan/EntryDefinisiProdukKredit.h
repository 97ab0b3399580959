#pragma once
// The entry dialog of a loan product: code, description, active flag and
// the default instalment type (picked from kre_kode_type). It only collects
// and checks; the list (loan/DefinisiProdukKredit.h) writes the row.

#include "core/DefinitionForms.h"

class Tfr_EntryDefinisiProdukKredit : public DefinitionEntryDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryDefinisiProdukKredit(QWidget* parent = nullptr);

    QLineEdit* kode_produk = nullptr;
    QCheckBox* chk_aktif = nullptr;
    QLineEdit* deskripsi_produk = nullptr;
    QLineEdit* kode_type_kredit = nullptr;
    QToolButton* sBitBtn1 = nullptr;
    QLineEdit* deskripsi_type_kredit = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

public slots:
    void bt_saveClick();
    // The duplicate check of a new code; false (after the warning) when the
    // code exists.
    bool kode_produkExit();
    void sBitBtn1Click();
    void kode_produkChange() { markChanged(); }
};
