/*
 * Describes the security module's menu commands and registers them in one call. Three are built by
 * hand, because they need a check before opening, values filled into the screen or an action after
 * closing; the others come from the ScreenMenuCommand template. A hand-built command is a set of
 * callbacks: precheck may refuse, create makes the screen, prepare fills it and finished acts on
 * its tag. The callbacks read the login and parameter values when they run, not at registration.
 */
#include "security/SecurityMenu.h"

#include "core/DateUtils.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "security/AddUser.h"
#include "security/EnrollFingerURU.h"
#include "security/HistoryLogUser.h"
#include "security/HitungPosBukuBesar.h"
#include "security/MasterDataUserCadangan.h"
#include "security/MonitorEOM.h"
#include "security/MonitorEOMTabungan.h"
#include "security/MonitorEVENT.h"
#include "security/MonitorJOBTODO.h"
#include "security/MySQLCommander.h"
#include "security/MySQLSupportTabel.h"
#include "security/Query2Excel.h"
#include "security/ShowProcesslist.h"
#include "security/UserAdministrator.h"
#include "security/DaftarIPOnline.h"
#include "security/DaftarUserBlokir.h"
#include "security/SettingUserTeller.h"
#include "security/historyuserlog.h"
#include "security/OtorisasiCetak.h"

namespace {

// The switch is kept per office by appending the office code: office "001" uses
// MODUL_FINGER_PRINT001. It is a function and not a constant so that it follows the office of the
// current login.
QString officeFingerSwitch() { return QStringLiteral("MODUL_FINGER_PRINT") + LoginKodeKantor; }

// Lets the logged-in user enrol his own fingers. It depends on the general switch without an
// office code, unlike the switch-off command below.
MenuCommand ownFingerprintCommand()
{
    MenuCommand c;
    c.item = QStringLiteral("Mfr_RekamSidikJari");
    c.screenName = QStringLiteral("fr_EnrollFingerURU");
    c.rightCheck = false;
    c.precheck = [] {
        // YA is passed as the fallback, so here a parameter that isn't set counts as on.
        if (GetParam(QStringLiteral("MODUL_FINGER_PRINT"), QStringLiteral("YA")) == QStringLiteral("YA"))
            return true;
        ShowMsg(2, QStringLiteral("Modul Finger Print belum diaktifkan...!"));
        return false;
    };
    c.create = [](QWidget* owner) -> QDialog* {
        return new Tfr_EnrollFingerURU(owner, AppDir() + QStringLiteral("DBUserTemp.ini"), nullptr);
    };
    c.prepare = [](QDialog& screen) {
        // The cast is unchecked and relies on create above making this very class; the two must be
        // changed together. The same holds for the other commands here.
        auto& f = static_cast<Tfr_EnrollFingerURU&>(screen);
        // User number and name both come from the login, so the screen opens on the user's own
        // record and not on a chosen one.
        f.user_id->setText(LoginUserId);
        f.nama_user->setText(GetSQLValue(QStringLiteral("SELECT nama FROM %1.`user` WHERE `user_id`=%2")
                                             .arg(DbName, QuotedStr(LoginUserId))));
    };
    return c;
}

// Switches the fingerprint module off for the login's office, but only through an approved
// request. The screen itself is the general request form; prepare words the request, and the
// switch is changed in finished.
MenuCommand fingerprintOffCommand()
{
    MenuCommand c;
    c.item = QStringLiteral("Mfr_NonAktifFingerPrint");
    c.screenName = QStringLiteral("fr_OtorisasiCetak");
    c.rightCheck = false;
    c.precheck = [] {
        // Here the fallback is TIDAK: an office without the parameter counts as already off, and
        // no request is opened.
        if (GetParam(officeFingerSwitch(), QStringLiteral("TIDAK")) == QStringLiteral("YA"))
            return true;
        ShowMsg(2, QStringLiteral("Modul Finger Print sudah dinon-aktifkan...!"));
        return false;
    };
    c.create = [](QWidget* owner) -> QDialog* { return new Tfr_OtorisasiCetak(owner); };
    c.prepare = [](QDialog& screen) {
        auto& f = static_cast<Tfr_OtorisasiCetak&>(screen);
        // The request variables are global and may hold an earlier request's values, so each is
        // set anew. This happens after the form's creation, which would otherwise reset the
        // back-date flag.
        CetakNominal = Amount();
        CetakTob = QStringLiteral("O");
        CetakBackDateLogin = false;
        CetakModul = QStringLiteral("NON_AKTIF_FINGER_PRINT");
        // The title must be set before the message is put together, as the "Transaksi=" line reads
        // it back from the form.
        f.setWindowTitle(QStringLiteral("Permintaan Non Aktifkan Modul Finger Print"));
        f.Label2->setText(QStringLiteral("Alasan"));
        f.alasan->setToolTip(QStringLiteral("Alasan"));
        const QString today = LongDateId(SystemDate);
        CetakSubject = QStringLiteral("Permintaan Non Aktifkan Modul Finger Print Tanggal ") + today;
        CetakPesan = QStringList{QStringLiteral("Transaksi=") + f.windowTitle(), QStringLiteral("Tanggal System=") + today,
                                 QStringLiteral("Nama User=") + LoginUser.toUpper(),
                                 QStringLiteral("Kode Kantor=") + LoginKodeKantor.toUpper()}
                         .join(QStringLiteral("\r\n"));
    };
    c.finished = [](QDialog& screen) {
        auto& f = static_cast<Tfr_OtorisasiCetak&>(screen);
        if (f.Tag() != 2)
            return;  // refused or withdrawn: the module stays on, nothing is logged
        // Read from the form's own list of authorisers, so it has to be fetched while the screen
        // still exists.
        const QString approver = f.MyQDaftarOtorisasi.text(QStringLiteral("user_id"));
        // Once this is written, the precheck above refuses a second request for the same office.
        // The log line follows and names the approver.
        SetParam(officeFingerSwitch(), QStringLiteral("TIDAK"));
        WriteUserLog(QStringLiteral("fr_menu"), true,
                     QStringLiteral("Non Aktifkan Modul Finger Tgl System ") + LongDateId(SystemDate)
                         + QStringLiteral(" User ID Otorisator ") + approver);
    };
    return c;
}

// The user's own password change: the user entry in its own-password mode.
MenuCommand ownPasswordCommand()
{
    MenuCommand c;
    c.item = QStringLiteral("Mfr_GantiPassword");
    c.screenName = QStringLiteral("fr_AddUser");
    c.rightCheck = false;
    c.create = [](QWidget* owner) -> QDialog* { return new Tfr_AddUser(owner); };
    // Puts the general user entry into its own-password mode before it is shown; without this call
    // it would open as the ordinary user entry.
    c.prepare = [](QDialog& screen) { static_cast<Tfr_AddUser&>(screen).FillForOwnPasswordChange(); };
    // Tag 2 is the one sign of success. Any other way of leaving the screen, closing it included,
    // is reported as cancelled.
    c.finished = [](QDialog& screen) {
        if (static_cast<Tfr_AddUser&>(screen).Tag() == 2)
            ShowMsg(1, QStringLiteral("Change password berhasil !"));
        else
            ShowMsg(2, QStringLiteral("Change password dibatalkan !"));
    };
    return c;
}

}  // namespace

// Registers the commands under their menu item names. No login is needed at this point, since the
// callbacks capture nothing and look up their values when the command is used.
void RegisterSecurityMenuCommands()
{
    RegisterMenuCommand(ownPasswordCommand());
    RegisterMenuCommand(ownFingerprintCommand());
    RegisterMenuCommand(fingerprintOffCommand());
    // In the template registrations the item name is the class name with M in place of T, so
    // Tfr_ShowProcesslist answers to Mfr_ShowProcesslist.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_ShowProcesslist>("Mfr_ShowProcesslist"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_HitungPosBukuBesar>("Mfr_HitungPosBukuBesar"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_HistoryLogUser>("Mfr_HistoryLogUser"));
    // A different screen from the one just before: Tfr_HistoryLogUser and Tfr_historyuserlog are
    // two classes with similar names, and each needs its own item.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_historyuserlog>("Mfr_historyuserlog"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_MasterDataUserCadangan>("Mfr_MasterDataUserCadangan"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_MonitorEOMTabungan>("Mfr_MonitorEOMTabungan"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_MonitorJOBTODO>("Mfr_MonitorJOBTODO"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_MonitorEVENT>("Mfr_MonitorEVENT"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_MonitorEOM>("Mfr_MonitorEOM"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_MySQLCommander>("Mfr_MySQLCommander"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_Query2Excel>("Mfr_Query2Excel"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_MySQLSupportTabel>("Mfr_MySQLSupportTabel"));
    // Held in a variable because this command carries its own registeredName, which has to be set
    // before the command is handed over.
    MenuCommand rights = ScreenMenuCommand<Tfr_UserAdministrator>("Mfr_UserAdministrator");
    rights.registeredName = QStringLiteral("Setting Wewenang User");
    RegisterMenuCommand(rights);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_SettingUserTeller>("Mfr_SettingUserTeller"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_DaftarUserBlokir>("Mfr_DaftarUserBlokir"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_DaftarIPOnline>("Mfr_DaftarIPOnline"));
}
