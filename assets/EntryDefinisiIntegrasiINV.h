#pragma once
// The entry dialog of a fixed-asset GL integration definition: its code,
// its name and the eight ledger accounts that the postings of an asset
// group use, each typed (checked against the chart) or picked. It only
// collects and checks (Tag 0 untouched, 1 changed, 2 saved); the list
// (assets/DefinisiIntegrasiINV.h) writes the row.

#include "core/DefinitionForms.h"

#include <vector>

class Tfr_EntryDefinisiIntegrasiINV : public DefinitionEntryDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryDefinisiIntegrasiINV(QWidget* parent = nullptr);

    QLineEdit* kode_integrasi = nullptr;
    QLineEdit* nama_integrasi = nullptr;
    QLineEdit* kd_perk_kas = nullptr;
    QLineEdit* kd_perk_perolehan = nullptr;
    QLineEdit* kd_perk_akum_penyusutan = nullptr;
    QLineEdit* kd_perk_biaya_penyusutan = nullptr;
    QLineEdit* kd_perk_pend_penjualan = nullptr;
    QLineEdit* kd_perk_rugi_penjualan = nullptr;
    QLineEdit* kd_perk_pendapatan_inv = nullptr;
    QLineEdit* kd_perk_kerugian_inv = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

    // The eight account fields with the columns of inv_kode_integrasi they
    // fill, in the table's order.
    struct AccountField {
        QLineEdit* edit;
        const char* column;
    };
    std::vector<AccountField> accountsInStoreOrder() const;

public slots:
    void bt_saveClick();
    // "Kode tersebut sudah ada" when a new code exists already (the save
    // goes on: it then overwrites that definition). False in that case.
    bool kode_integrasiExit();
    // A typed account must be in the chart; its name becomes the hint.
    bool accountExit(QLineEdit* field);
    void pickAccount(QLineEdit* field);
};

inline Tfr_EntryDefinisiIntegrasiINV* fr_EntryDefinisiIntegrasiINV = nullptr;
