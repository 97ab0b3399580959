#pragma once
// The user entry "Data User Pengguna": creates a user, edits a user's
// profile, and sets or changes a password under the password rules. Every
// save needs an authoriser's approval (request key "TRANSAKSI_USER").
//
// The opener tells the mode through EntryMode (0 new user, 1 edit, 2 own
// password change), the form's Tag (1 for a new user) and the Tag of pass1
// (1: a password is required), fills the form for an edit, shows it
// modally and reads the Tag: 2 saved. For a new user it reads user_name.

#include "core/FormTemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <optional>

// The user groups offered by `user_group`, and the menu groups of
// `cb_group_menu` (their rights templates).
extern const QStringList UserGroups;
extern const QStringList MenuGroups;

class Tfr_AddUser : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_AddUser(QWidget* parent = nullptr);
    ~Tfr_AddUser() override;

    QLineEdit* user_name = nullptr;
    QLineEdit* user_id = nullptr;
    QLineEdit* nama_lengkap = nullptr;
    QComboBox* cb_jabatan = nullptr;
    QLineEdit* pass1 = nullptr;
    QLineEdit* pass2 = nullptr;
    QComboBox* level = nullptr;
    QLineEdit* nik = nullptr;
    QComboBox* user_group = nullptr;
    QCheckBox* chk_HO = nullptr;
    QComboBox* cb_atasan = nullptr;  // item data: user_id
    QComboBox* cb_group_menu = nullptr;
    QComboBox* cb_kantor = nullptr;  // item data: kode_kantor
    QLineEdit* alamat_email = nullptr;
    QComboBox* cb_area = nullptr;
    QDateEdit* tgl_exp = nullptr;
    QTimeEdit* jam_masuk = nullptr;
    QTimeEdit* jam_keluar = nullptr;
    QCheckBox* chk_blokir = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    // The own-password mode for the logged-in user (the login's forced
    // change and the menu's password command): caption, Tag 0, EntryMode
    // 2, the profile from his user row, everything but the two password
    // fields and the buttons disabled, Save disabled until the
    // confirmation matches. Raises zdb::DbError.
    void FillForOwnPasswordChange();
    // The edit mode for the user `name`: caption "Edit User", Tag 0,
    // EntryMode 1, a blank password keeps the stored one, the profile from
    // his row, the name locked and the level open only to an administrator.
    // Raises zdb::DbError.
    void FillForEdit(const QString& name);

    // Restricts the line managers to the chosen office and the head
    // office's users, leaving out the user himself, and refills the list.
    void RestrictLineManagers();

public slots:
    void user_nameExit();
    void nikExit();
    void pass2Change();
    void user_groupChange();
    void cb_kantorClick();
    void bt_saveClick();
    void bt_cancelClick();

protected:
    void FormCreate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillFromUserRow(const QString& name);
    bool passwordRulesApply() const;
    bool checkSave();
    bool authorise();
    void writeUser();
};

inline Tfr_AddUser* fr_AddUser = nullptr;

// The refusal of a new password for `user`: the password rules (length,
// composition, equality with the confirmation), then the history (a
// password he used before). Raises zdb::DbError.
std::optional<QString> NewPasswordRefusal(const QString& user, const QString& password, const QString& confirmation);

// The next user number by the setting LIMIT_USER_ID: one above the highest
// number the filter admits, 1 when it admits none; a number some user
// already holds (the filter's range is full) gives way to one above the
// highest number of all, so that no number is handed out twice. A setting
// that is no such filter counts as its default (numbers below 1000).
// Raises zdb::DbError.
QString NextUserNumber();
