// The login form's actions besides OK: the server-address look-up, the
// update check, the self-service unlock and password reset, and the mail of
// the failed-save log after a successful login.
#include "app/LoginQLN.h"
#include "app/LoginRules.h"
#include "app/Menu.h"
#include "app/SessionEntry.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/IniFile.h"
#include "core/MaskSecrets.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "platform/net/FormPost.h"
#include "security/SelfServiceRules.h"

#include <QDate>
#include <QFile>
#include <QUrlQuery>

namespace {

const QString kSideBreak = QStringLiteral("\r\n");
// How long the look-up page and the e-mail gateway may take.
constexpr int kSideRequestMs = 10000;

// The bank's IT mailbox, to which the failed-save logs go.
QString itMailbox() { return QStringLiteral("it@") + BankMailHost; }

}  // namespace

void Tfr_LoginQLN::TimerCekIPTimer()
{
    TimerCekIP->stop();
    const ConnectionProfile p = ReadConnectionProfile(IniFileName, chosenProfile(), ProfileSecrets::Skip);
    if (p.Online != QStringLiteral("Y")) {
        log_server->setText(p.Host);
    } else if (!IsInternetConnected()) {
        ShowMsg(2, QStringLiteral("Maaf, Anda tidak terhubung dengan koneksi internet...!"));
        return;
    } else {
        QUrl url(QStringLiteral("http://") + ReadIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("Domain"), QString())
                 + QStringLiteral("/update_ip.php"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("id"), p.Id);
        query.addQueryItem(QStringLiteral("pusat"), p.HostVPN);
        url.setQuery(query);
        const znet::PostAnswer answer = znet::httpGet(url, kSideRequestMs);
        if (!answer.ok) {
            ShowMsg(2, answer.error);
            return;
        }
        // The page's answer becomes the server this workstation connects
        // to: anything but a host or an address is not taken.
        const QString server = QString::fromUtf8(answer.body).trimmed();
        if (IsValidServerAddress(server))
            log_server->setText(server);
    }
    if (!CompanyName.isEmpty() && fr_menu && fr_menu->isVisible()) {
        hide();
        fr_menu->activateWindow();
        fr_menu->raise();
    }
}

bool Tfr_LoginQLN::connectForSideAction(const QString& mainDefault, const QString& reportDefault)
{
    if (hasChosenProfile()) {
        ConnectionIndex = chosenProfile() - 1;
        applyProfileSchemas(mainDefault, reportDefault);
    }
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    if (c.isConnected() || c.connect())
        return true;
    ShowMsg(2, QStringLiteral("Maaf, tidak dapat terhubung ke database !"));
    return false;
}

void Tfr_LoginQLN::bt_cek_updateClick()
{
    if (hasChosenProfile())
        LoginUser = QStringLiteral("x");
    if (!connectForSideAction(QStringLiteral("trz_online"), QStringLiteral("rudeved")))
        return;
    // The updater is the main menu's: the session library is opened for it.
    const SessionEntry* session = Session();
    if (!session) {
        ShowMsg(2, QStringLiteral("Program tidak lengkap, pemeriksa update tidak dapat dibuka: ") + SessionUnavailableReason());
        return;
    }
    if (!fr_menu)
        fr_menu = session->newMenu();
    session->startUpdateTimer(*fr_menu, false);
}

namespace {

// The self-service screens are security's, in the session library: opened
// for them; false after the message.
const SessionEntry* selfServiceSession()
{
    const SessionEntry* session = Session();
    if (!session)
        ShowMsg(2, QStringLiteral("Program tidak lengkap, layanan mandiri tidak dapat dibuka: ") + SessionUnavailableReason());
    return session;
}

}  // namespace

void Tfr_LoginQLN::pm_reset_passwordClick()
{
    if (connectForSideAction(QStringLiteral("trz_online"), QStringLiteral("rudeved")))
        if (const SessionEntry* session = selfServiceSession())
            session->openResetPassword(log_user->text());
}

void Tfr_LoginQLN::pm_aktivasi_userClick()
{
    if (connectForSideAction(QStringLiteral("trz_online"), QStringLiteral("rudeved")))
        if (const SessionEntry* session = selfServiceSession())
            session->openUnlockUser(log_user->text());
}

void Tfr_LoginQLN::SendErrorLogMail()
{
    const QString log = LogBinFile();
    const QString dated = AppDir() + QStringLiteral("logbin") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
        + QStringLiteral(".txt");
    // A dated log of today still there keeps this one for the next login.
    if (QFile::exists(log) && !QFile::exists(dated))
        QFile::rename(log, dated);
    HostKirimEmail = GetParam(QStringLiteral("HOST_KIRIM_EMAIL"), QStringLiteral("http://localhost:3838/email"));
    if (!QFile::exists(dated))
        return;
    try {
        // The scripts in the log were masked when they were written; the
        // mail masks them once more, so that no entry of an older program
        // leaves the workstation with a secret in it.
        QFile file(dated);
        if (file.open(QIODevice::ReadOnly)) {
            const QString masked = MaskSecrets(QString::fromUtf8(file.readAll()));
            file.close();
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(masked.toUtf8());
            file.close();
        }
        const QString date = LongDateId(SystemDate);
        QStringList fields{QStringLiteral("subyek=ERROR LOG ") + LoginUserId + u'-' + LoginUser + QStringLiteral(" (") + LoginKodeKantor
                               + u'-' + GetOfficeName(LoginKodeKantor) + QStringLiteral(")") + QStringLiteral(" Tanggal ") + date,
                           QStringLiteral("tujuan=") + itMailbox()};
        const QString copies = GetParam(QStringLiteral("MAIL_TO_LOG"), QString()).trimmed();
        if (!copies.isEmpty())
            fields << QStringLiteral("cc=") + copies;
        fields << QStringLiteral("pesan=ERROR LOG") + kSideBreak + QStringLiteral("Tanggal : ") + date + kSideBreak
                + QStringLiteral("Jam     : ") + GetSQLValue(QStringLiteral("SELECT %1.get_jam()").arg(DbName)) + kSideBreak
                + QStringLiteral("Cabang  : ") + LoginKodeKantor + kSideBreak + kSideBreak + QStringLiteral("User : ") + LoginUser
                + kSideBreak + QStringLiteral("Email ini dikirim menggunakan ") + ApplicationTitle + kSideBreak;
        znet::postMultipartForm(QUrl(HostKirimEmail), fields,
                                {{QStringLiteral("attach1"), dated, QStringLiteral("application/x-www-form-urlencoded")}},
                                kSideRequestMs);
    } catch (const zdb::DbError&) {
        // The mail never interrupts the login.
    }
    QFile::remove(dated);
}
