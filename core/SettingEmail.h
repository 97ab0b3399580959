#pragma once
// The e-mail settings dialog of the print preview and the authorisation
// request form, and the one procedure by which both open it over the
// parameter table.
//
// The SMTP password is never shown: its masked field holds the stored
// password; left as it is, the stored value stays; cleared, the password
// is stored empty; a new one is stored enciphered with the installation key
// (core/Cipher.h). Workstations that share the database share that key file
// to read it.

#include "core/InputDialog.h"
#include "core/StoredSecrets.h"
#include "platform/net/SmtpMail.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_SettingEmail : public Tfr_InputDialog {
    Q_OBJECT
public:
    explicit Tfr_SettingEmail(QWidget* parent = nullptr);
    ~Tfr_SettingEmail() override;

    QLineEdit* mail_server = nullptr;
    QLineEdit* mail_from = nullptr;
    QLineEdit* mail_smtp_port = nullptr;  // digits only
    QLineEdit* mail_username = nullptr;
    QLineEdit* mail_password = nullptr;   // masked
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

public slots:
    // Any change of the five fields: Tag 1 (changed since shown).
    void mail_serverChange();
    void bt_saveClick();
    // Cancel, Esc and the close box: with unsaved changes (Tag 1) the user
    // is asked "Batalkan perubahan data ?"; No keeps the dialog open.
    void reject() override;
};

inline Tfr_SettingEmail* fr_SettingEmail = nullptr;

// The character shift under which the SMTP password used to be stored;
// read only to encipher such a value.
inline constexpr int MailPasswordShift = kLegacySecretShift;

// Fills the dialog from MAIL_HOST, MAIL_FROM, MAIL_SMTP_PORT (default
// "587"), MAIL_SMTP_USERNAME and the password, shows it modally and, after
// Save, writes the four back and the password when it was changed. True when saved; a
// write the server refused shows "Maaf, Data Gagal tersimpan...!" and gives
// false.
bool EditEmailSettings(QWidget* parent = nullptr);

// MAIL_SMTP_PASSWORD deciphered, as the SMTP client needs it; a value still
// stored by the old character shift is read and stored enciphered instead.
// Empty when the value is enciphered under a key this installation lacks.
QString StoredMailPassword();

// The installation's mail sender, as every mail of the program leaves: the
// server of MAIL_HOST on MAIL_SMTP_PORT (default "587") with the login of
// MAIL_SMTP_USERNAME and the stored password; *from = MAIL_FROM. There is
// no built-in host or sender: an installation that set none sends nothing.
znet::SmtpSettings InstallationMailServer(QString* from);
