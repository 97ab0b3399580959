#pragma once
// The main menu form: the working window of a logged-in user. The login
// creates it after a successful login, calls SetupAfterLogin and shows it
// modally; closing it logs the user out and ends the program.
//
// Every screen is reached from its menu bar: a leaf item runs the command
// registered under its name (core/MenuCommands.h). Its timers keep the
// session current: the status tick (status bar, business date after an end
// of day run elsewhere, month-end warning, running news, screen lock, the
// hourly update check), the news scroller, the authoriser's poll of
// requests from other workstations, the database keep-alive with its
// reconnect, and the updater.

#include "app/Updater.h"
#include "platform/db/SqlQuery.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>

class CalculatorDialog;

class Tfr_menu : public QDialog {
    Q_OBJECT
public:
    explicit Tfr_menu(QWidget* parent = nullptr);
    ~Tfr_menu() override;

    // What the login does to the menu once the session is fixed: status bar
    // and institution label, the user's menu rights, the status timer, and
    // "Ready for Authorization" ticked for authorisers (`filterOtorisasi`
    // holds the authorisation kinds answered elsewhere, the setting
    // FILTER_OTORISASI as the login read it).
    void SetupAfterLogin(const QString& filterOtorisasi);
    // The update check the login form's "Cek Update" starts without a login.
    void StartUpdateTimer(bool manual);

    QMenuBar* MainMenu1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // Panels 0 to 3: database; user and business date; hints and server
    // versions; session duration.
    QList<QLabel*> StatusPanels;
    QWidget* sPanelKanan = nullptr;
    QToolButton* bt_side_bar = nullptr;
    QCheckBox* chk_otorisasi = nullptr;
    QCheckBox* chk_skin_enable = nullptr;
    QCheckBox* chk_bg_enable = nullptr;
    QCheckBox* chk_notification = nullptr;
    QPlainTextEdit* sMemo1 = nullptr;
    QPushButton* bt_simulasi_kredit = nullptr;
    QPushButton* bt_last_info = nullptr;
    QPushButton* sBitBtn1 = nullptr;
    QPushButton* bt_UserBlokir = nullptr;
    QWidget* sPanel1 = nullptr;
    QLabel* label_perusahaan = nullptr;
    QPlainTextEdit* sMemoLog = nullptr;
    QWidget* sPanel4 = nullptr;
    QLabel* sLabelRunning = nullptr;
    QLabel* my_background = nullptr;

    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;  // status, every second, started by the login
    QTimer* Timer3 = nullptr;  // authorisation poll, INTERVAL_OTORISASI
    QTimer* Timer4 = nullptr;  // news scroller
    QTimer* TimerDb = nullptr; // database keep-alive, every 30 seconds
    QTimer* TimerUpdater = nullptr;
    QSystemTrayIcon* TrayIcon1 = nullptr;
    zdb::SqlQuery MyQReconnect;
    zdb::SqlQuery MyQQReconnect;
    ProgramUpdater Updater;

    QString ScreenTimeOutMinutes;
    QString SysAktifTutupTransaksi;
    QString SysAktifEomOtomatis;
    QString FilterOtorisasi;
    bool ForceNewsRefresh = false;

    // The item of the menu tree of this name (top menu, header or leaf).
    QAction* MenuItem(const QString& name) const;
    // The last tray notice shown (what "last notice" shows again).
    QString LastNotice() const { return lastNotice_; }

    // A tray balloon with the notice.
    void ShowNotice(const QString& text);
    // Locks the screen until the login user's (or an administrator's)
    // password is given.
    void LockScreen();
    // The lock of the status tick, come by time-out: while none of this
    // program's windows is active (the user works in another program, or
    // this one is minimised) the program is locked at once but shows its
    // lock only at the user's next click (or touch) on one of its windows;
    // until then no input reaches its windows. Otherwise the lock is shown
    // at once.
    void LockScreenByTimeOut();
    // A time-out lock waits for the user to come back to this program.
    bool LockWaiting() const { return lockShield_ != nullptr; }
    // Logs the user out and ends the program, without the closing question.
    void TerminateApplication();
    // Starts the program again and ends this copy.
    void AppRestart();

public slots:
    void bt_side_barClick();
    void chk_skin_enableClick();
    void chk_bg_enableClick();
    void chk_notificationClick();
    void chk_otorisasiClick();
    void bt_last_infoClick();
    void sBitBtn1Click();
    void bt_UserBlokirClick();
    void bt_simulasi_kreditClick();

    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void TimerDbTimer();
    void TimerUpdaterTimer();

    void Mfr_RefreshMenuClick();
    void Mfr_RebuildMenuClick();
    void Mfr_LockSystemClick();
    void Mfr_CekUpdateClick();
    void Mfr_keluarClick();
    void Mfr_SkinOnClick();
    void Mfr_SkinOffClick();
    // One of the named skin items.
    void SkinItemClick(const QString& item);
    void Mfr_DbMonitorClick();
    void Mfr_BackGroundClick();
    void Mfr_ChangeBackGroundClick();
    void Mfr_UtilityCalculatorClick();
    void Mfr_ShowLogClick();

protected:
    void FormCreate();
    void FormActivate();
    void FormClose();
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void runLeaf(QAction* item);
    // A leaf whose screen is in the program: the rights walk greys the
    // others, and a submenu left with nothing usable disappears.
    static bool leafRuns(const QAction& item);
    // After the register's rebuild: the leaves whose screens are not in the
    // program yet are offered greyed.
    void disableLeavesWithoutCommand();
    void showStatus();
    void followBusinessDate();
    void refreshNews();
    void skinOn(bool on);
    bool loadBackground(const QString& file);
    bool chooseBackground();
    bool connectionOpen() const;
    void showWaitingLock();

    QObject* lockShield_ = nullptr;
    QString lastNotice_;
    QString balloonTitle_ = QStringLiteral("Update Status :");
    int balloonTimeoutMs_ = 60000;
    bool closing_ = false;
    bool terminating_ = false;
    bool dragging_ = false;
    QPoint dragOffset_;
    CalculatorDialog* sCalculator1 = nullptr;
};

// The menu form's own commands (log out, skins, background, database
// monitor, calculator, log panel, rights refresh and rebuild, screen lock,
// update check), registered in the command table like every other item.
void RegisterMenuFormCommands();

// The single instance, created by the login (or by the update check).
inline Tfr_menu* fr_menu = nullptr;
