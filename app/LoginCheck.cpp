// OK of the login form: connect, check the user, fix the business date,
// load the session and show the main menu.
#include "app/LoginQLN.h"
#include "app/LoginRules.h"
#include "app/Menu.h"
#include "app/SessionEntry.h"
#include "app/Skins.h"

#include "core/BankClock.h"
#include "core/Cipher.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/IniFile.h"
#include "core/LedgerBalances.h"
#include "core/Locks.h"
#include "core/ReportParams.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/PushNotice.h"
#include "core/Rights.h"
#include "core/ShellOpen.h"
#include "core/Statements.h"
#include "core/StoredSecrets.h"
#include "core/SystemInfo.h"
#include "core/Versions.h"
#include "core/WuxosoftVAR.h"
#include "security/AuthorisationPoll.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTime>

namespace {

const QString kLoginConfig = QStringLiteral("Configuration");
const QString kLoginForm = QStringLiteral("fr_LoginQLN");
const QString kLoginBreak = QStringLiteral("\r\n");
const QString kNoConnection = QStringLiteral("Maaf, tidak dapat terhubung ke database !");
// Attempts of the connect loop before it gives up: a server that does not
// answer must not hold the login form for ever.
constexpr int kConnectAttempts = 3;

QString loginUserTable() { return DbSecurity + QStringLiteral(".`user`"); }

// " Tanggal System : <date> IP : <address> OS User : <account>" of the
// login's user-log lines.
QString loginLogTail(const QString& dateCaption)
{
    return dateCaption + LongDateId(SystemDate) + QStringLiteral(" IP : ") + GetLocalIP() + QStringLiteral(" OS User : ")
        + WinUserName().trimmed().toUpper();
}

void loginLog(const QString& text) { WriteUserLog(kLoginForm, true, text); }

}  // namespace

void Tfr_LoginQLN::releasePcLogin()
{
    // Only this copy's own registration: releasing one it never took would
    // free the place of another running copy of the same login.
    if (!pcRegistered_)
        return;
    ReleasePcLogin(loginKey_);
    pcRegistered_ = false;
}

void Tfr_LoginQLN::endProgram()
{
    programEnded_ = true;
    close();
}

void Tfr_LoginQLN::refuseAndEnd(const QString& message)
{
    ShowMsg(2, message);
    releasePcLogin();
    endProgram();
}

void Tfr_LoginQLN::bt_okClick()
{
    lbl_capslock->hide();
    if (log_password->text().trimmed().isEmpty() && !ShowMsg(3, QStringLiteral("Password masih kosong, lanjutkan ?")))
        return;
    try {
        login();
    } catch (const zdb::DbError& e) {
        // A failed query ends the handler with the server's message.
        ShowMsg(2, e.message());
    }
}

bool Tfr_LoginQLN::connectMain()
{
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    Timer1->start();
    for (int attempt = 0; attempt < kConnectAttempts && !c.isConnected(); ++attempt) {
        if (attempt > 0 && !isVisible())
            break;  // the form was closed while the server did not answer
        const bool connected = c.connect();
        Timer1->stop();
        if (!connected) {
            showBalloon(kNoConnection + kLoginBreak + QStringLiteral("Periksa kembali seting user dan password database anda !"));
            QCoreApplication::processEvents();
        }
    }
    return c.isConnected();
}

void Tfr_LoginQLN::login()
{
    if (hasChosenProfile()) {
        ConnectionIndex = chosenProfile() - 1;
        applyProfileSchemas(QStringLiteral("qwdt"), QStringLiteral("qwdt_rudeved"));
    }
    if (!connectMain()) {
        ShowMsg(2, kNoConnection);
        return;
    }
    zdb::SqlConnection& con = dm_qln1->MyCon2;
    LoginUser = log_user->text().trimmed();
    loginKey_ = LoginKey(LoginUser);
    const QString section = ProfileSection(chosenProfile());
    if (hasChosenProfile() && ReadIniString(IniFileName, section, QStringLiteral("Online"), QStringLiteral("N")) == QStringLiteral("Y"))
        WriteIniString(IniFileName, section, QStringLiteral("Host"), log_server->text());
    TimerCekIP->stop();
    con.settings().connectTimeoutSeconds = GetParam(QStringLiteral("MAX_TIME_OUT"), QStringLiteral("900")).toInt();
    if (!con.isConnected()) {
        ShowMsg(2, QStringLiteral("Anda tidak berhak menggunakan program ini !"));
        log_password->setFocus();
        return;
    }
    WriteIniString(IniFileName, kLoginConfig, QStringLiteral("User"), log_user->text());
    WriteIniString(IniFileName, kLoginConfig, QStringLiteral("Host"), log_server->text());
    AppVersion = GetAppVersion();
    WriteIniString(IniFileName, kLoginConfig, QStringLiteral("Version"), AppVersion);
    if (hasChosenProfile()) {
        WriteIniString(IniFileName, kLoginConfig, QStringLiteral("KoneksiDefault"), QString::number(cb_db->currentIndex()));
        WriteIniString(IniFileName, section, QStringLiteral("User"), log_user->text());
    }

    // The password is tested first, but its verdict waits until the user's
    // row, block, expiry and the computer limit have been checked.
    const QString hash = Md5Hex(log_password->text().trimmed());
    const bool rightPassword =
        GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1 WHERE `user`=%2 AND password=%3")
                        .arg(loginUserTable(), QuotedStr(LoginUser), QuotedStr(hash)))
        == QStringLiteral("1");

    zdb::SqlQuery row(&con, StatementPrefix()
                                + QStringLiteral("SELECT user_id, password, nama, `level`, kd_cabang, flg_block, tgl_expired, initial, "
                                                 "user_id_induk, reg_id_gcm, email, kode_perk_kas, kode_perk_kas_utama, kode_area "
                                                 "FROM %1 WHERE `user`=%2")
                                      .arg(loginUserTable(), QuotedStr(LoginUser)));
    row.openOrThrow();
    if (row.isEmpty()) {
        refuseAndEnd(QStringLiteral("Maaf User Name tidak ditemukan...!"));
        return;
    }
    LoginUserId = row.text(QStringLiteral("user_id"));
    UserInitial = row.text(QStringLiteral("initial"));
    LoginKodeKantor = row.text(QStringLiteral("kd_cabang"));
    LoginKodeArea = row.text(QStringLiteral("kode_area"));
    LoginGcmId = row.text(QStringLiteral("reg_id_gcm"));
    LoginEmail = row.text(QStringLiteral("email"));
    KodePerkKas = row.text(QStringLiteral("kode_perk_kas"));
    KodePerkKasUtama = row.text(QStringLiteral("kode_perk_kas_utama"));
    LoginKodeCabang = GetBranchOfOffice(LoginKodeKantor);
    LoginKodeRegion = GetSQLValue(QStringLiteral("SELECT kode_region FROM %1.app_kode_kantor WHERE kode_kantor=%2")
                                      .arg(DbName, QuotedStr(LoginKodeKantor)));
    if (row.text(QStringLiteral("flg_block")) == QStringLiteral("Y")) {
        refuseAndEnd(QStringLiteral("Maaf, User anda sudah di Blokir, ") + kLoginBreak
                     + QStringLiteral("anda tidak berhak menggunakan Aplikasi ini...!"));
        return;
    }
    SystemDate = GetLastClosingDate(LoginKodeCabang).addDays(1);
    // No expiry date counts as expired: a user row must say how long it holds.
    if (row.isNull(QStringLiteral("tgl_expired")) || SystemDate >= row.date(QStringLiteral("tgl_expired"))) {
        refuseAndEnd(QStringLiteral("Maaf, User anda telah expired, ") + kLoginBreak
                     + QStringLiteral("anda tidak berhak lagi menggunakan Aplikasi ini...!"));
        return;
    }
    HeadItUserId = GetSQLValue(QStringLiteral("SELECT `user_id` FROM %1.`user` WHERE `user_code`='3' AND `group_menu`='IT' "
                                              "AND `jabatan`='HEAD IT' LIMIT 1")
                                   .arg(DbName));
    OtorisasiAndroid = GetParam(QStringLiteral("OTORISASI_ANDROID"), QStringLiteral("TIDAK"));
    if (CheckPcLoginLimit(loginKey_)) {
        ShowMsg(2, QStringLiteral("Penggunaan Aplikasi melebihi jumlah yang ditetapkan (max ")
                       + GetParam(QStringLiteral("MAX_LIMIT_PC"), QStringLiteral("2")) + QStringLiteral("/PC)...!"));
        return;
    }
    pcRegistered_ = true;
    if (!rightPassword) {
        wrongPassword();
        return;
    }
    if (!askBusinessDate())
        return;
    if (!passwordStillCurrent() && !forcePasswordChange(hash))
        return;
    loadSessionAfterDate();
    // The menu's commands are registered only now that a user is in (the
    // session's screens were opened with the business date): the login form
    // needs none of them, and shows sooner without.
    const SessionEntry* session = Session();
    session->registerMenuCommands();
    if (!fr_menu)
        fr_menu = session->newMenu();
    if (!maintenanceAllows() || !versionAllows())
        return;
    loadDelegation();
    loadInstitution();
    runSession();
}

void Tfr_LoginQLN::wrongPassword()
{
    ++LoginFailCount;
    log_user->clear();
    log_password->clear();
    const QString tail = loginLogTail(QStringLiteral(" Tanggal System : "));
    if (LoginFailCount < LoginFailLimit) {
        loginLog(QStringLiteral("Login Failed, ke : ") + QString::number(LoginFailCount) + QStringLiteral(" : ") + LoginUser + tail);
        ShowMsg(2, WrongPasswordMessage(LoginFailCount));
        log_password->setFocus();
        releasePcLogin();
        return;
    }
    // The count is of this run, not of one name: the third wrong password
    // blocks the name typed last.
    RunSQL(QStringLiteral("UPDATE %1 SET flg_block='Y' WHERE `user`=%2").arg(loginUserTable(), QuotedStr(LoginUser)));
    loginLog(QStringLiteral("Login Failed > 2, Block User : ") + LoginUser + tail);
    refuseAndEnd(WrongPasswordMessage(LoginFailCount));
}

bool Tfr_LoginQLN::askBusinessDate()
{
    // The password is right: from here on the session's screens are needed
    // (in the program, the session library is opened now).
    const SessionEntry* session = Session();
    if (!session) {
        refuseAndEnd(QStringLiteral("Program tidak lengkap, menu utama tidak dapat dibuka: ") + SessionUnavailableReason());
        return false;
    }
    if (session->confirmBusinessDate() == 2)
        return true;
    releasePcLogin();
    endProgram();
    return false;
}

bool Tfr_LoginQLN::passwordStillCurrent()
{
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.user_password WHERE `user`=%2 AND tgl_expired>=%3")
                           .arg(DbSecurity, QuotedStr(LoginUser), SqlDate(SystemDate)))
        != QStringLiteral("0");
}

bool Tfr_LoginQLN::forcePasswordChange(const QString& hash)
{
    const QString history = DbSecurity + QStringLiteral(".user_password");
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE `user`=%2").arg(history, QuotedStr(LoginUser))).toInt() == 0)
        RunSQL(QStringLiteral("INSERT INTO %1 SET `user`=%2, password=%3, tgl_expired=%4")
                   .arg(history, QuotedStr(LoginUser), QuotedStr(hash), SqlDate(SystemDate.addDays(-1))));
    ShowMsg(1, QStringLiteral("Password anda telah expired, ") + kLoginBreak + QStringLiteral("Password akan diganti setiap 3 bulan sekali ")
                   + kLoginBreak + QStringLiteral("Password yang anda buat harus berbeda dengan yang sebelumnya ") + kLoginBreak
                   + QStringLiteral("harap perbaharui password anda sekarang...!"));
    if (Session()->changeOwnPassword() != 2) {
        ShowMsg(2, QStringLiteral("Change password dibatalkan !"));
        releasePcLogin();
        endProgram();
        return false;
    }
    ShowMsg(1, QStringLiteral("Change password berhasil !"));
    // The program starts anew with the new password; when it cannot be
    // started, this copy carries on with the session.
    if (!ShellOpen(QCoreApplication::applicationFilePath()))
        return true;
    releasePcLogin();
    endProgram();
    return false;
}

void Tfr_LoginQLN::loadSessionAfterDate()
{
    PasswordExpiry = QDate::fromString(
        GetSQLValue(QStringLiteral("SELECT tgl_expired FROM %1.user_password WHERE `user`=%2 AND tgl_expired>=%3 "
                                   "ORDER BY tgl_expired DESC LIMIT 1")
                        .arg(DbSecurity, QuotedStr(LoginUser), SqlDate(SystemDate)))
            .left(10),
        QStringLiteral("yyyy-MM-dd"));
    SaldoAwalNeraca = GetParam(QStringLiteral("SALDO_AWAL_NERACA"), QStringLiteral("YA")) == QStringLiteral("YA");
    LastNeracaDate = LastBalanceReportDate(LoginKodeCabang, SystemDate.addDays(1));
    if (ReadIniString(IniFileName, kLoginConfig, QStringLiteral("NotifikasiAndroid"), QStringLiteral("0")) == QStringLiteral("1")
        && OtorisasiAndroid == QStringLiteral("YA") && !LoginGcmId.isEmpty()) {
        QStringList notice{QStringLiteral("title=Anda login ke Zentara Online...!"),
                           QStringLiteral("body=Login User : ") + LoginUser + u' '
                               + BankNow().time().toString(QStringLiteral("HH:mm:ss")),
                           QStringLiteral("id_otorisasi=0")};
        if (!SendAuthPush(notice, LoginUserId, QStringLiteral("0")))
            showBalloon(QStringLiteral("Anda tidak terhubung ke internet...!"));
    }
}

bool Tfr_LoginQLN::maintenanceAllows()
{
    if (GetParam(QStringLiteral("MAINTENANCE"), QStringLiteral("TIDAK")) != QStringLiteral("YA"))
        return true;
    ShowMsg(2, QStringLiteral("Maaf, Untuk sementara system tidak dapat diakses...!") + kLoginBreak
                   + GetParam(QStringLiteral("LOCK_SYSTEM_MESSAGE"), QStringLiteral("Sedang Proses Maintenance Database")));
    if (IsAdminUser(LoginUser)) {
        if (ShowMsg(3, QStringLiteral("Non Aktifkan Maintenance?")))
            SetParam(QStringLiteral("MAINTENANCE"), QStringLiteral("TIDAK"));
        return true;
    }
    delete fr_menu;
    fr_menu = nullptr;
    releasePcLogin();
    endProgram();
    return false;
}

bool Tfr_LoginQLN::versionAllows()
{
    if (GetParam(QStringLiteral("CEK_LAST_VERSION"), QStringLiteral("YA")) == QStringLiteral("YA"))
        AppVersion = GetParam(QStringLiteral("LAST_VERSION"), QStringLiteral("3.0.3.5"));
    const int running = CompareVersions(GetAppVersion(), AppVersion);
    if (running > 0)
        SetParam(QStringLiteral("LAST_VERSION"), GetAppVersion());
    if (running >= 0)
        return true;
    ShowMsg(2, QStringLiteral("Harap Update System ke Versi ") + AppVersion + QStringLiteral("...!"));
    releasePcLogin();
    // The menu's updater runs on its own timer: the menu stays (hidden)
    // until it has fetched and offered the update; the login form stays.
    Session()->startUpdateTimer(*fr_menu, false);
    return false;
}

void Tfr_LoginQLN::loadDelegation()
{
    SessionSeconds = 0;
    const QString onDate = QStringLiteral(" AND %1 BETWEEN tgl_mulai AND tgl_akhir").arg(SqlDate(SystemDate));
    DelegatorUserId = GetSQLValue(QStringLiteral("SELECT from_user_id FROM %1.user_delegasi WHERE user_id=%2")
                                      .arg(DbName, QuotedStr(LoginUserId))
                                  + onDate);
    LevelUpUserId = GetSQLValue(QStringLiteral("SELECT user_id FROM %1.user_delegasi WHERE user_id_level_up=%2")
                                    .arg(DbName, QuotedStr(LoginUserId))
                                + onDate);
    if (!DelegatorUserId.isEmpty()) {
        // A stand-in borrows the delegator's cash account and is reached at
        // his address too.
        if (KodePerkKas.isEmpty())
            KodePerkKas = GetSQLValue(QStringLiteral("SELECT kode_perk_kas AS hasil FROM %1 WHERE user_id=%2")
                                          .arg(loginUserTable(), QuotedStr(DelegatorUserId)));
        const QString delegatorEmail = GetSQLValue(
            QStringLiteral("SELECT email FROM %1 WHERE user_id=%2").arg(loginUserTable(), QuotedStr(DelegatorUserId)));
        LoginEmail = LoginEmail.isEmpty() ? delegatorEmail : LoginEmail + u';' + delegatorEmail;
    }
    NamaPerkKas = LookupText(DbName + QStringLiteral(".perkiraan"), QStringLiteral("kode_perk"), KodePerkKas, QStringLiteral("nama_perk"));
    NamaPerkKasUtama =
        LookupText(DbName + QStringLiteral(".perkiraan"), QStringLiteral("kode_perk"), KodePerkKasUtama, QStringLiteral("nama_perk"));
    MaxLimitRow = GetParam(QStringLiteral("MAX_LIMIT_ROW"), QStringLiteral("25"));
    FileRave = GetParam(QStringLiteral("FILE_RAVE"), QStringLiteral("WuxoQLNTRZLV.rav"));
    AuthoriserProfile = GetSQLValue(
        QStringLiteral("SELECT concat_ws(';', user_id, nama, kd_cabang, penerimaan, pengeluaran, kode_perk_kas, penerimaan_ob, "
                       "pengeluaran_ob, ip_address) FROM %1 WHERE user_code IN (2,3) AND user_id=%2")
            .arg(loginUserTable(), QuotedStr(LoginUserId)));
    RunSQL(QStringLiteral("UPDATE %1 SET flag=1, ip_address=%2 WHERE user_id=%3")
               .arg(loginUserTable(), QuotedStr(GetLocalIP()), QuotedStr(LoginUserId)));
}

void Tfr_LoginQLN::loadInstitution()
{
    LoadCompanyIdentity(LoginKodeKantor, true);
}

void Tfr_LoginQLN::runSession()
{
    // A server password an earlier version left under the character shift
    // is enciphered now, not only when its server is next used: until then
    // anyone reading the settings table could undo the shift.
    EncipherShiftedSecrets();
    Session()->setupAfterLogin(*fr_menu, GetParam(QStringLiteral("FILTER_OTORISASI"), DefaultAuthorisationFilter));
    log_password->clear();
    hide();
    loginLog(QStringLiteral("Login Sukses : ") + LoginUser + loginLogTail(QStringLiteral(" Tanggal System : ")));
    for (QWidget* w : std::initializer_list<QWidget*>{log_user, log_password, cb_db, bt_ok, bt_cancel})
        w->setEnabled(false);
    SendErrorLogMail();
    ExecModal(*fr_menu);
    delete fr_menu;
    fr_menu = nullptr;
    // The look as the session leaves it (the menu's skin items may have
    // changed it), for the next start.
    WriteIniString(IniFileName, kLoginConfig, QStringLiteral("Skin"), CurrentSkinName());
    WriteIniString(IniFileName, kLoginConfig, QStringLiteral("SkinAktif"), SkinEngineActive() ? QStringLiteral("1") : QStringLiteral("0"));
    endProgram();
}
