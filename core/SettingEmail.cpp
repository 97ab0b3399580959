#include "core/SettingEmail.h"

#include "core/Cipher.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/StoredSecrets.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"

#include <QRegularExpressionValidator>

Tfr_SettingEmail::Tfr_SettingEmail(QWidget* parent)
    : Tfr_InputDialog(parent, "fr_SettingEmail", QStringLiteral("Setting Email"))
{
    mail_server = addLineEdit("mail_server", QStringLiteral("Server"));
    mail_from = addLineEdit("mail_from", QStringLiteral("Email From"));
    mail_smtp_port = addLineEdit("mail_smtp_port", QStringLiteral("SMTP Port"));
    mail_smtp_port->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), mail_smtp_port));
    mail_username = addLineEdit("mail_username", QStringLiteral("SMTP Username"));
    mail_password = addLineEdit("mail_password", QStringLiteral("SMTP Password"));
    mail_password->setEchoMode(QLineEdit::Password);
    bt_save = addButton("bt_save", QStringLiteral("&Save"));
    bt_close = addButton("bt_close", QStringLiteral("&Cancel"));
    for (QLineEdit* e : {mail_server, mail_from, mail_smtp_port, mail_username, mail_password})
        connect(e, &QLineEdit::textChanged, this, &Tfr_SettingEmail::mail_serverChange);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_SettingEmail::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_SettingEmail::reject);
    fr_SettingEmail = this;
}

Tfr_SettingEmail::~Tfr_SettingEmail()
{
    if (fr_SettingEmail == this)
        fr_SettingEmail = nullptr;
}

void Tfr_SettingEmail::mail_serverChange() { setTag(1); }

void Tfr_SettingEmail::bt_saveClick() { confirm(); }

void Tfr_SettingEmail::reject()
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_InputDialog::reject();
}

bool EditEmailSettings(QWidget* parent)
{
    Tfr_SettingEmail dialog(parent);
    dialog.mail_server->setText(GetParam(QStringLiteral("MAIL_HOST"), QString()));
    dialog.mail_from->setText(GetParam(QStringLiteral("MAIL_FROM"), QString()));
    dialog.mail_smtp_port->setText(GetParam(QStringLiteral("MAIL_SMTP_PORT"), QStringLiteral("587")));
    dialog.mail_username->setText(GetParam(QStringLiteral("MAIL_SMTP_USERNAME"), QString()));
    // The stored password in the masked field, never shown: left as it is
    // it is stored again, cleared it is stored empty.
    const QString shownPassword = StoredMailPassword();
    dialog.mail_password->setText(shownPassword);
    dialog.setTag(0);
    ExecModal(dialog);
    if (dialog.Tag() != 2)
        return false;
    bool saved = SetParam(QStringLiteral("MAIL_HOST"), dialog.mail_server->text());
    saved = SetParam(QStringLiteral("MAIL_FROM"), dialog.mail_from->text()) && saved;
    saved = SetParam(QStringLiteral("MAIL_SMTP_PORT"), dialog.mail_smtp_port->text()) && saved;
    saved = SetParam(QStringLiteral("MAIL_SMTP_USERNAME"), dialog.mail_username->text()) && saved;
    // A password left as it was stays as stored (one enciphered under
    // another installation's key too); a cleared one is stored empty, a new
    // one only enciphered.
    if (dialog.mail_password->text() != shownPassword) {
        QString stored;
        if (!dialog.mail_password->text().isEmpty()) {
            stored = EncryptText(dialog.mail_password->text());
            if (stored.isEmpty()) {
                ShowMsg(2, QStringLiteral("%1: no installation key").arg(CipherKeyFile(IniFileName)));
                return false;
            }
        }
        saved = SetParam(QStringLiteral("MAIL_SMTP_PASSWORD"), stored) && saved;
    }
    // A refused write is not a save: the user must not leave believing it stored.
    if (!saved)
        ShowMsg(2, QStringLiteral("Maaf, Data Gagal tersimpan...!"));
    return saved;
}

QString StoredMailPassword() { return StoredSecret(QStringLiteral("MAIL_SMTP_PASSWORD")); }

znet::SmtpSettings InstallationMailServer(QString* from)
{
    znet::SmtpSettings smtp;
    smtp.host = GetParam(QStringLiteral("MAIL_HOST"), QString());
    *from = GetParam(QStringLiteral("MAIL_FROM"), QString());
    const QString port = GetParam(QStringLiteral("MAIL_SMTP_PORT"), QStringLiteral("587")).trimmed();
    smtp.port = port.isEmpty() ? 587 : port.toInt();
    smtp.user = GetParam(QStringLiteral("MAIL_SMTP_USERNAME"), QString());
    // Stored enciphered; the server needs it as the user typed it.
    smtp.password = StoredMailPassword();
    return smtp;
}
