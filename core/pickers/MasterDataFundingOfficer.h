#pragma once
// The funding officers (dep_kode_group4: staff number, name, e-mail,
// mobile number, active flag) kept in the code-table editor with two more
// columns and a delete action. An officer is taken from the employee list;
// no code is ever proposed.
//
// The menu creates it, sets PickTable, PickKeyField, PickNameField,
// PickExtraField1 (e-mail column), PickExtraField2 (mobile column) and
// PickCaption, hides bt_pilih and shows it modally.

#include "core/pickers/TemplateMasterData.h"

class Tfr_MasterDataFundingOfficer : public Tfr_TemplateMasterData {
    Q_OBJECT
public:
    explicit Tfr_MasterDataFundingOfficer(QWidget* parent = nullptr);
    ~Tfr_MasterDataFundingOfficer() override;

    QLabel* lbl_email = nullptr;
    QLineEdit* txt_email = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txt_no_hp = nullptr;
    QPushButton* bt_delete = nullptr;

    void FormActivate() override;

public slots:
    void bt_tambahClick() override;
    void bt_editClick() override;
    void bt_deleteClick();

protected:
    void FormCreate() override;
    void setEditing(bool editing) override;
    QString saveStatement(bool adding, const CodeTableSource& s, const QString& editedKode) const override;
};

inline Tfr_MasterDataFundingOfficer* fr_MasterDataFundingOfficer = nullptr;
