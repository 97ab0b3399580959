#pragma once
// The entry dialog of a placement GL-integration code: the code, its
// description and seven GL accounts (principal, interest income, interest
// receivable, loss allowance, allowance expense, tax on interest,
// administration fees), each checked against the chart of accounts when
// the field is left. It only collects and checks; the list
// (interbank/DefinisiIntegrasiABA.h) writes the row.

#include "core/DefinitionForms.h"

#include <array>

class Tfr_EntryDefinisiIntegrasiABA : public DefinitionEntryDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryDefinisiIntegrasiABA(QWidget* parent = nullptr);

    QLineEdit* kode_integrasi = nullptr;
    QLineEdit* nama_integrasi = nullptr;
    QLineEdit* kd_perk_pokok = nullptr;
    QLineEdit* kd_perk_bunga = nullptr;
    QLineEdit* kd_perk_bungaYAD = nullptr;
    QLineEdit* kd_perk_peny_kerugian = nullptr;
    QLineEdit* kd_perk_beban_penyisihan = nullptr;
    QLineEdit* kd_perk_pajak = nullptr;
    QLineEdit* kd_perk_adm = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    // The account fields with the aba_integrasi column each one writes, in
    // the dialog's order.
    struct AccountField {
        QLineEdit* edit;
        const char* column;
    };
    std::array<AccountField, 7> Accounts() const;

    // Edit: the list's current row, the code fixed, each account's name in
    // its field's hint.
    void LoadRow(const zdb::SqlQuery& row);

public slots:
    void bt_saveClick();
    // False (after "Kode tersebut sudah ada") when a new code exists.
    bool kode_integrasiExit();
    // False (after "Kode perkiraan tersebut tidak ada") when a typed account
    // is not in the chart.
    bool accountExit(QLineEdit* edit);
    void accountPickerClick(QLineEdit* edit);
};
