#pragma once
// The login form: the program's main window at start. It lists the
// connection profiles of the settings file and creates the data module; OK
// connects through the chosen profile, checks the user, fixes the business
// date and shows the main menu; its side actions look up the server's
// address, check for updates, and open the self-service unlock and
// password-reset screens.

#include "core/FormTemplate.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>

struct ConnectionProfile;

class Tfr_LoginQLN : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_LoginQLN(QWidget* parent = nullptr);

    QWidget* sPanel0 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* lbl_bank = nullptr;
    QLineEdit* log_user = nullptr;
    QLineEdit* log_password = nullptr;
    QComboBox* cb_db = nullptr;
    QLineEdit* log_server = nullptr;
    QLineEdit* log_port = nullptr;
    QPushButton* bt_ok = nullptr;
    QPushButton* bt_cancel = nullptr;
    QPushButton* bt_config = nullptr;
    QPushButton* bt_cek_update = nullptr;
    QPushButton* bt_reset_password = nullptr;
    QMenu* pm_user = nullptr;
    QAction* pm_reset_password = nullptr;
    QAction* pm_aktivasi_user = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* TimerCekIP = nullptr;
    QLabel* lbl_capslock = nullptr;
    QSystemTrayIcon* TrayIcon1 = nullptr;

    // Wrong passwords in this run of the program, whoever typed them.
    int LoginFailCount = 0;

    // Profile number (1..25) of each entry of cb_db.
    QList<int> profileNumbers;

    // The tray notice shown last (empty when none).
    QString lastBalloon() const { return lastBalloon_; }
    // The login ended the program (a refusal, a cancelled business date, or
    // the end of the session).
    bool programEnded() const { return programEnded_; }

    void FormActivate() override;

public slots:
    void cb_dbChange();
    void bt_configClick();
    void log_passwordChange();
    void bt_cancelClick();
    void bt_okClick();
    void Timer1Timer();
    void TimerCekIPTimer();
    void bt_cek_updateClick();
    void pm_reset_passwordClick();
    void pm_aktivasi_userClick();
    // Mails the workstation's failed-save log to IT once a login succeeded.
    void SendErrorLogMail();

protected:
    void FormCreate() override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillProfileList(bool startUp);
    void showProfile(bool startTimer);
    int chosenProfile() const;
    bool hasChosenProfile() const { return cb_db->currentIndex() >= 0; }
    // The chosen profile's schema names into the session's globals, with
    // the defaults of the caller for the main and report schemas.
    void applyProfileSchemas(const QString& mainDefault, const QString& reportDefault);
    // Opens the main connection for the side actions; false after the
    // message.
    bool connectForSideAction(const QString& mainDefault, const QString& reportDefault);
    void showBalloon(const QString& text);

    // The steps of OK after the connection; see bt_okClick.
    void login();
    bool connectMain();
    void refuseAndEnd(const QString& message);
    void releasePcLogin();
    void endProgram();
    void wrongPassword();
    bool askBusinessDate();
    bool passwordStillCurrent();
    bool forcePasswordChange(const QString& hash);
    void loadSessionAfterDate();
    bool maintenanceAllows();
    bool versionAllows();
    void loadDelegation();
    void loadInstitution();
    void runSession();

    QString skinName_;
    QString skinActive_;
    QString loginKey_;
    bool pcRegistered_ = false;
    bool programEnded_ = false;
    QString lastBalloon_;
};

// The program's one login form.
inline Tfr_LoginQLN* fr_LoginQLN = nullptr;
