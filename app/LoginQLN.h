#pragma once
// The login form: the program's main window at start. It lists the
// connection profiles of the settings file and creates the data module.

#include "core/FormTemplate.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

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
    QTimer* Timer1 = nullptr;
    QTimer* TimerCekIP = nullptr;
    QLabel* lbl_capslock = nullptr;

    int LoginFailCount = 0;

    // Profile number (1..25) of each entry of cb_db.
    QList<int> profileNumbers;

public slots:
    void cb_dbChange();
    void bt_configClick();
    void log_passwordChange();
    void bt_cancelClick();

protected:
    void FormCreate() override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillProfileList(bool startUp);
    void showProfile(bool startTimer);
};

// The program's one login form.
inline Tfr_LoginQLN* fr_LoginQLN = nullptr;
