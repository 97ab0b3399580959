#include "security/UnlockUser.h"

#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

Tfr_UnlockUser::Tfr_UnlockUser(QWidget* parent)
    : SelfServiceForm(parent, "fr_UnlockUser", QStringLiteral("Unlock User"),
                      QStringLiteral("Unlock User Akibat Salah Input Password > 3x"),
                      Texts{QStringLiteral("Request Kode Persetujuan untuk Aktivasi User QLN VXR"),
                            QStringLiteral("Berikut ini adalah Kode Persetujuan System untuk Aktivasi User QLN VXR : "),
                            QStringLiteral("Jika anda tidak merasa melakukan permintaan Aktivasi User ini")})
{
    fr_UnlockUser = this;
}

Tfr_UnlockUser::~Tfr_UnlockUser()
{
    if (fr_UnlockUser == this)
        fr_UnlockUser = nullptr;
}

void Tfr_UnlockUser::bt_prosesClick()
{
    const QString serverTime = QStringLiteral("CONCAT('Waktu Server : ', %1)").arg(ServerDateTimeSql());
    QStringList script = NewScript();
    script << QStringLiteral("UPDATE %1.`user` SET flg_block='N' WHERE `user`=%2 AND user_id=%3;")
                  .arg(DbName, QuotedStr(typedUser()), QuotedStr(foundUserId()));
    script << queueMail(subjectFor(QStringLiteral("Aktivasi User QLN VXR")),
                        {MailLine(QStringLiteral("Dear ") + foundName() + u','), MailLine(QString()),
                         QStringLiteral("CONCAT('Anda telah melakukan Aktivasi User QLN VXR pada ', %1)").arg(ServerDateTimeSql()),
                         MailLine(QString()), MailLine(QStringLiteral("Silahkan dicoba login kembali")),
                         MailLine(QStringLiteral("Jika Anda tidak merasa melakukan aktifitas ini harap segera laporkan ke Team IT")),
                         MailLine(QString()), MailLine(QStringLiteral("Terima Kasih")), serverTime},
                        typedAddress());
    const QString itMailbox = GetParam(QStringLiteral("MAIL_TO_IT"), QString()).trimmed();
    if (!itMailbox.isEmpty())
        script << queueMail(subjectFor(QStringLiteral("Informasi Self Aktivasi User QLN VXR")),
                            {MailLine(QStringLiteral("Dear IT,")), MailLine(QString()),
                             MailLine(QStringLiteral("Berikut ini adalah Self Aktivasi User QLN VXR a/n : ") + foundName()),
                             MailLine(QString()), MailLine(QStringLiteral("Jika terjadi kesalahan harap segera laporkan ke Head Unit IT")),
                             MailLine(QString()), MailLine(QStringLiteral("Terima Kasih")), serverTime},
                            itMailbox);
    SaveOptions options;
    options.question = SaveQuestion::AktivasiUser;
    if (!SaveScriptWithRetry(script, objectName(), options))
        return;
    setTag(2);
    ShowMsg(1, QStringLiteral("Proses Aktivasi User QLN VXR Berhasil, Silahkan login kembali..."));
    accept();
}
