#pragma once
// The entry dialog of a savings product ("Tambah / Koreksi Data"): the
// product's terms and fees on the left, the seven GL accounts of its
// integration row on the right. It only collects and checks; the product
// list (savings/DefinisiProdukTabungan.h) writes the rows.

#include "core/DefinitionForms.h"
#include "savings/rules/ProductRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <vector>

class Tfr_EntryDefinisiProdukTabungan : public DefinitionEntryDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryDefinisiProdukTabungan(QWidget* parent = nullptr);

    QLineEdit* kode_produk = nullptr;
    QLineEdit* nama_produk = nullptr;
    QLineEdit* suku_bunga = nullptr;
    QLineEdit* pph = nullptr;
    QLineEdit* setoran_min = nullptr;
    QLineEdit* saldo_min = nullptr;
    QLineEdit* saldo_min_bunga = nullptr;
    QLineEdit* adm_perbulan = nullptr;
    QComboBox* cb_metode_hitung_bunga = nullptr;
    QLineEdit* adm_penutupan = nullptr;
    QLineEdit* min_kena_pajak = nullptr;
    QLineEdit* adm_tab_pasif = nullptr;
    QLineEdit* jangka_waktu_pasif = nullptr;
    QLineEdit* insentif = nullptr;
    QLineEdit* setoran_awal = nullptr;
    QLineEdit* saldo_pasif = nullptr;
    QLineEdit* saldo_tutup_rekening = nullptr;
    QCheckBox* chk_aktif = nullptr;
    // The GL fields, named after their columns (kode_perk_kas, ...), in the
    // order of GlColumns().
    std::vector<QLineEdit*> glFields;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    // The GL columns of a product and its integration row, in the order the
    // dialog shows them, and their captions.
    static const QStringList& GlColumns();

    // The product's account terms as the dialog holds them.
    savings::rules::ProductTerms terms() const;
    // Koreksi: every field from the list's current row, the GL fields from
    // the integration row of the code.
    void LoadProduct(const zdb::SqlQuery& row);

public slots:
    void bt_saveClick();
    // Insert mode: false (after "Kode tersebut sudah ada") when the code exists.
    bool kode_produkExit();
    // False (after "Kode perkiraan tersebut tidak ada") for a typed code that
    // is not in the chart; the field's hint becomes the account's name.
    bool glExit(int index);
    void glPickClick(int index);

protected:
    void FormCreate() override;
};
