#pragma once
// "Koreksi Data Setting User Teller": one user's authoriser level, limits,
// cash accounts, office, expiry, menu group, password and authoriser kinds.
// A change of the kinds, the limits, the level or the menu group needs the
// approval of an authoriser who holds "BACK_DATE"; nobody edits his own row,
// and a group change gives the user only the group's items that the
// operator himself may hand out. The save writes the user's row, his kinds and (after a
// confirmed group change) his rights in one transaction.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

class Tfr_EntrySettingUserTeller : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntrySettingUserTeller(QWidget* parent = nullptr);
    ~Tfr_EntrySettingUserTeller() override;

    QLineEdit* user_name = nullptr;
    QLineEdit* passwd1 = nullptr;
    QLineEdit* passwd2 = nullptr;
    QLineEdit* nama_lengkap = nullptr;
    QLineEdit* jabatan = nullptr;
    QComboBox* cb_kantor = nullptr;  // item data: kode_kantor
    QDateEdit* tgl_expired = nullptr;
    QButtonGroup* rd_level = nullptr;  // ids 0..3
    AmountInput* max_terima_tunai = nullptr;
    AmountInput* max_keluar_tunai = nullptr;
    AmountInput* max_terima_ob = nullptr;
    AmountInput* max_keluar_ob = nullptr;
    QLineEdit* kd_perk = nullptr;
    QLineEdit* nm_perk = nullptr;
    QPushButton* bt_search_kd_perk = nullptr;
    QLineEdit* kd_perk_kas_utama = nullptr;
    QLineEdit* nm_perk_kas_utama = nullptr;
    QPushButton* bt_search_kd_perk_kas_utama = nullptr;
    QComboBox* cb_group_menu = nullptr;
    QListWidget* sCheckListBox1 = nullptr;  // item data: jenis
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

    // Fills the dialog from the user's row and his kinds and clears the
    // change marks. Raises zdb::DbError.
    void FillFromUser(const QString& user);
    // A confirmed group change (the rights then become the group's).
    bool GroupChanged() const { return groupChanged_; }

public slots:
    void cb_group_menuChange();
    void kd_perkExit();
    void kd_perk_kas_utamaExit();
    void bt_search_kd_perkClick();
    void bt_search_kd_perk_kas_utamaClick();
    void bt_saveClick();
    void bt_closeClick();

protected:
    void FormCreate() override;
    void reject() override;

private:
    void buildLayout();
    bool accountExists(QLineEdit* code, QLineEdit* name);
    void pickAccount(QLineEdit* code, QLineEdit* name);
    QSet<QString> tickedKinds() const;
    QStringList saveScript() const;
    bool checkPassword();
    bool authorise();
    // What the user may do with money and whom he may approve, as shown:
    // the four limits, the authoriser level and the menu group. A change of
    // any of them needs an authoriser, like a change of the kinds.
    QStringList powers() const;
    QString user_;
    QStringList storedPowers_;
    QSet<QString> storedKinds_;
    bool blocked_ = false;
    bool groupChanged_ = false;
};

// Nobody sets his own limits, level, group or kinds: refused by the browser
// before the dialog opens, and by the dialog's save.
inline const char kOwnTellerRowRefused[] = "Maaf, setting user anda sendiri tidak dapat diubah...!";

inline Tfr_EntrySettingUserTeller* fr_EntrySettingUserTeller = nullptr;
