#pragma once
// The entry dialog of a loan GL-integration code: the code, its description
// and the GL account of each of the 30 posting roles (loan/rules/LoanSetup.h
// lists them). It only collects and checks; the list
// (loan/DefinisiIntegrasiKredit.h) writes the row. With SETTING_NDK_AKTIF
// "YA" a deduction's picker opens its deduction group (loan/SettingNDK.h),
// whose row this dialog writes when the group is saved.

#include "core/DefinitionForms.h"

#include <vector>

class Tfr_EntryDefinisiIntegrasiKredit : public DefinitionEntryDialog {
    Q_OBJECT
public:
    explicit Tfr_EntryDefinisiIntegrasiKredit(QWidget* parent = nullptr);

    QLineEdit* kode_integrasi = nullptr;
    QLineEdit* nama_integrasi = nullptr;
    // The role fields and their captions in the order of
    // loan::rules::IntegrationRoles(); each field is also found by its name.
    std::vector<QLineEdit*> roleFields;
    std::vector<QLabel*> roleLabels;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

    QLineEdit* field(const QString& name) const;
    // The field of deduction n (1 .. 12).
    QLineEdit* deductionField(int n) const;

    // Edit: the row's values (the list's current row), the account names as
    // tooltips and, with deduction groups, the deductions labelled by their
    // group names.
    void LoadRow(const zdb::SqlQuery& row);

public slots:
    void bt_saveClick();
    // The duplicate check of a new code; false (after the warning) when the
    // code exists.
    bool kode_integrasiExit();
    void roleExit(int role);
    void rolePickerClick(int role);
    void deductionPickerClick(int n);

protected:
    void FormCreate() override;

private:
    bool writeGroup(const QString& groupCode, const QString& name, const QString& account);
};
