/*
 * Finishes the self-service reset: it draws a temporary password, stores its hash, records it in
 * the password history and mails the plain text to the user. The base form supplies the typed
 * user, the found user number and the address, while this class adds its texts and the final step.
 * All changes are gathered into one script and handed over in a single save, and the form closes
 * only when that succeeds.
 */
#include "security/ResetPassword.h"

#include "core/Cipher.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "security/SelfServiceRules.h"

Tfr_ResetPassword::Tfr_ResetPassword(QWidget* parent)
    : SelfServiceForm(parent, "fr_ResetPassword", QStringLiteral("Reset Password"), QStringLiteral("Reset Password"),
                      Texts{QStringLiteral("Request Kode Persetujuan untuk Reset Password QLN VXR"),
                            QStringLiteral("Berikut ini adalah Kode Persetujuan System untuk Reset Password QLN VXR : "),
                            QStringLiteral("Jika anda tidak merasa melakukan permintaan reset password ini")})
{
    fr_ResetPassword = this;
}

Tfr_ResetPassword::~Tfr_ResetPassword()
{
    // Cleared only if it still points here, since a form created later may have taken the pointer
    // over.
    if (fr_ResetPassword == this)
        fr_ResetPassword = nullptr;
}

void Tfr_ResetPassword::bt_prosesClick()
{
    const QString temporary = TemporaryPassword(DrawSecureNumber());
    // The hash is made from the trimmed text because that is the stored form; the plain text is
    // used only in the mail.
    const QString hash = Md5Hex(temporary.trimmed());
    // The business date as the program holds it now; before a login there
    // is none, and the row must then count as expired from the start.
    const QDate expiry = SystemDate.isValid() ? SystemDate : NeverCurrentDate;
    QStringList script = NewScript();
    script << QStringLiteral("UPDATE %1.`user` SET password=%2 WHERE `user`=%3 AND user_id=%4;")
                  .arg(DbName, QuotedStr(hash), QuotedStr(typedUser()), QuotedStr(foundUserId()));
    // A row that already has the same key takes the new hash but keeps its tgl_expired, which the
    // update list leaves out.
    script << QStringLiteral("INSERT INTO %1.user_password (`user`, password, tgl_expired) VALUES (%2, %3, %4) "
                             "ON DUPLICATE KEY UPDATE `user`=VALUES(`user`), password=VALUES(password);")
                  .arg(DbName, QuotedStr(typedUser()), QuotedStr(hash), SqlDate(expiry));
    // The last line is an SQL expression and not a finished text, so the server puts in its time
    // when the script runs.
    script << queueMail(subjectFor(QStringLiteral("Reset Password QLN VXR")),
                        {MailLine(QStringLiteral("Dear ") + foundName() + u','), MailLine(QString()),
                         MailLine(QStringLiteral("Berikut ini adalah Password Sementara Anda : ")), MailLine(QString()),
                         MailLine(QStringLiteral("   Password Sementara Anda : ") + temporary), MailLine(QString()),
                         MailLine(QStringLiteral("Harap segera lakukan ganti password sementara anda setelah anda berhasil login")),
                         MailLine(QStringLiteral("Terima Kasih")),
                         QStringLiteral("CONCAT('Waktu Server : ', %1)").arg(ServerDateTimeSql())},
                        typedAddress());
    SaveOptions options;
    options.question = SaveQuestion::UpdatePassword;
    // On failure the form stays open with its tag unchanged. Another press draws a new temporary
    // password and builds the script afresh.
    if (!SaveScriptWithRetry(script, objectName(), options))
        return;
    setTag(2);
    ShowMsg(1, QStringLiteral("Password baru telah dikirimkan ke email ") + typedAddress() + QStringLiteral("..."));
    accept();
}
