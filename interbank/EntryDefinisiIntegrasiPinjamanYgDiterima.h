#pragma once
// The entry dialog of a borrowing GL-integration code: the code, its
// description and nine GL accounts in the groups "Realisasi" (principal,
// provision, administration, transaction cost), "Angsuran" (interest
// expense, accrued interest payable) and "Amortisasi" (the three cost
// expense accounts), each with its name beside it and checked against the
// chart when the field is left. The principal account stays disabled. It
// only collects and checks; the list writes the row.

#include "core/DefinitionForms.h"

#include <array>

class Tfr_EntryDefinisiIntegrasiPinjamanYgDiterima : public DefinitionEntryDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryDefinisiIntegrasiPinjamanYgDiterima(QWidget* parent = nullptr);

    QLineEdit* kode_integrasi = nullptr;
    QLineEdit* nama_integrasi = nullptr;
    QLineEdit *kd_perk_pokok = nullptr, *kd_perk_provisi = nullptr, *kd_perk_adm = nullptr, *kd_perk_biaya_transaksi = nullptr,
              *kd_perk_bunga = nullptr, *kd_perk_bungaMHD = nullptr, *kd_perk_provisi_biaya = nullptr, *kd_perk_adm_biaya = nullptr,
              *kd_perk_biaya_transaksi_biaya = nullptr;
    QLineEdit *nm_perk_pokok = nullptr, *nm_perk_provisi = nullptr, *nm_perk_adm = nullptr, *nm_perk_biaya_transaksi = nullptr,
              *nm_perk_bunga = nullptr, *nm_perk_bunga_bmhd = nullptr, *nm_perk_provisi_biaya = nullptr, *nm_perk_adm_biaya = nullptr,
              *nm_perk_biaya_transaksi_biaya = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

    struct AccountField {
        QLineEdit* edit;
        QLineEdit* name;
        const char* column;
    };
    // The nine account fields with the abp_integrasi column each writes.
    std::array<AccountField, 9> Accounts() const;

    // Correction: the list's current row, the code fixed, each account's
    // name shown.
    void LoadRow(const zdb::SqlQuery& row);

public slots:
    void bt_saveClick();
    // False (after "Kode tersebut sudah ada") when a new code exists.
    bool kode_integrasiExit();
    // False (after "Kode perkiraan tersebut tidak ada") when a typed account
    // is not in the chart.
    bool accountExit(const AccountField& a);
    void accountPickerClick(const AccountField& a);
};
