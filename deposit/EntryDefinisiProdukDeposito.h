#pragma once
// The entry dialog of a deposit product: code, name, default rate, tax rate,
// term, interest method, tax threshold, active flag and the GL account of
// each posting role that the product screen keeps. It only collects and
// checks (Tag 0 untouched, 1 changed, 2 saved); the list writes the rows.

#include "core/AmountInput.h"
#include "core/DefinitionForms.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <vector>

class Tfr_EntryDefinisiProdukDeposito : public DefinitionEntryDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryDefinisiProdukDeposito(QWidget* parent = nullptr);

    QLineEdit* kode_produk = nullptr;
    QLineEdit* nama_produk = nullptr;
    QDoubleSpinBox* suku_bunga = nullptr;
    QDoubleSpinBox* pph = nullptr;
    QComboBox* cb_metode_hitung_bunga = nullptr;
    AmountInput* min_kena_pajak = nullptr;
    QDoubleSpinBox* jangka_waktu = nullptr;
    QCheckBox* chk_aktif = nullptr;
    QLineEdit* kd_perk_deposito = nullptr;
    QLineEdit* kd_perk_bungaYMHBayar = nullptr;
    QLineEdit* kd_perk_biaya_bunga = nullptr;
    QLineEdit* kd_perk_pajak_bunga = nullptr;
    QLineEdit* kd_perk_adm = nullptr;
    QLineEdit* kd_perk_titipan_bunga = nullptr;
    QLineEdit* kd_perk_kas = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

    // The seven account fields in the order the product screen stores them
    // (kas, principal, interest payable, interest expense, tax, adm, held
    // interest) with their integration columns.
    struct AccountField {
        QLineEdit* edit;
        const char* column;
    };
    std::vector<AccountField> accountsInStoreOrder() const;

public slots:
    void bt_saveClick();
    // False, after "Kode tersebut sudah ada", when the new code exists.
    bool kode_produkExit();
    void kode_produkChange() { markChanged(); }
    void kd_perk_depositoExit() { accountExit(kd_perk_deposito); }
    void kd_perk_bungaYMHBayarExit() { accountExit(kd_perk_bungaYMHBayar); }
    void kd_perk_biaya_bungaExit() { accountExit(kd_perk_biaya_bunga); }
    void kd_perk_pajak_bungaExit() { accountExit(kd_perk_pajak_bunga); }
    void kd_perk_admExit() { accountExit(kd_perk_adm); }
    void kd_perk_titipan_bungaExit() { accountExit(kd_perk_titipan_bunga); }
    void kd_perk_kasExit() { accountExit(kd_perk_kas); }
    void bt_kd_perk_depositoClick() { pickAccount(kd_perk_deposito); }
    void bt_kd_perk_bungaYMHBayarClick() { pickAccount(kd_perk_bungaYMHBayar); }
    void bt_kd_perk_biaya_bungaClick() { pickAccount(kd_perk_biaya_bunga); }
    void bt_kd_perk_pajak_bungaClick() { pickAccount(kd_perk_pajak_bunga); }
    void bt_kd_perk_admClick() { pickAccount(kd_perk_adm); }
    void bt_kd_perk_titipan_bungaClick() { pickAccount(kd_perk_titipan_bunga); }
    void bt_kd_perk_kasClick() { pickAccount(kd_perk_kas); }

private:
    // A typed account must be in the chart; its name becomes the hint.
    bool accountExit(QLineEdit* field);
    void pickAccount(QLineEdit* field);
};

inline Tfr_EntryDefinisiProdukDeposito* fr_EntryDefinisiProdukDeposito = nullptr;
