#pragma once
// The authoriser-password dialog (an authorising officer approves, at this
// workstation, what the logged-in user may not do alone) and the
// own-password dialog that unlocks a locked workstation. Both compare the
// MD5 digest of the typed password with the stored user passwords.
//
// Result protocol: the caller sets the form's Tag to 1 before showing it;
// OK sets it to 0 when the password is accepted. Esc, the close box or a
// refused password leave it at 1.

#include "core/FormTemplate.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <optional>

class Tfr_CekPassword : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_CekPassword(QWidget* parent = nullptr);
    ~Tfr_CekPassword() override;

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_simpan = nullptr;

public slots:
    // Accepts the password of any user whose level is listed in
    // LEVEL_OTORISASI_BACKDATE; a database error is raised to the caller
    // and leaves the dialog open.
    void bt_simpanClick();
};

class Tfr_CekMyPassword : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_CekMyPassword(QWidget* parent = nullptr);
    ~Tfr_CekMyPassword() override;

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_simpan = nullptr;

public slots:
    // Accepts any administrator's (level 1) password or the login user's own.
    void bt_simpanClick();
};

// The dialog being shown, while it exists.
inline Tfr_CekPassword* fr_CekPassword = nullptr;
inline Tfr_CekMyPassword* fr_CekMyPassword = nullptr;

// The condition (" and ...") of a user row that may still approve or
// unlock, for every authoriser dialog alike: not blocked, and his last
// permitted day (tgl_expired) after the business date, as the login counts
// it; an empty tgl_expired counts as expired, as at the login. A blocked or
// expired officer's password may be exactly what someone else has learnt.
QString ActiveUserCondition();

// The user levels of the setting LEVEL_OTORISASI_BACKDATE ("1", "1,2",
// "'1','2'"): comma-separated, blanks around items ignored, each item
// digits only, optionally in single or double quotes. nullopt when the
// setting is empty or any item is not such a level: the setting is never
// pasted into SQL, and a damaged one accepts no password at all.
std::optional<QStringList> AuthoriserLevels(const QString& setting);

// Shows the authoriser-password dialog modally; true when an authoriser's
// password was accepted.
bool AskAuthoriserPassword();
