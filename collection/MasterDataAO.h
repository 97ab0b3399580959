#pragma once
// The account-officer and collector codes (kre_kode_group2, kre_kode_group3)
// in the code-table editor, each code tied to the system user who holds it
// (whose name it takes) and, for officers, shown with its referral code.
// "Tambah" proposes the next number; the code is the table's key, so a
// proposal another user saved meanwhile is refused with a message.
//
// The menu creates it, sets PickTable, PickKeyField, PickNameField,
// PickExtraField1 (the user column), PickExtraField2 (the referral column,
// or the constant '1' for a table without one) and PickCaption, hides
// bt_pilih and shows it modally.

#include "core/pickers/TemplateMasterData.h"

class Tfr_MasterDataAO : public Tfr_TemplateMasterData {
    Q_OBJECT
public:
    explicit Tfr_MasterDataAO(QWidget* parent = nullptr);

    QLabel* lbl_user_id = nullptr;
    QLineEdit* txt_user_id = nullptr;

    void FormActivate() override;

public slots:
    void bt_tambahClick() override;
    void bt_editClick() override;
    // The holder of the code: his name becomes the code's description.
    void bt_load_userClick();
    // A user chosen in the user picker (also by tests).
    void userChosen(const QString& userId, const QString& name);

protected:
    void FormCreate() override;
    void setEditing(bool editing) override;
    QString saveStatement(bool adding, const CodeTableSource& s, const QString& editedKode) const override;
    QString saveRefusal(const zdb::SqlQuery& cmd, bool adding) const override;
};

inline Tfr_MasterDataAO* fr_MasterDataAO = nullptr;
