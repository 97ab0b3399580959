#pragma once
// The main menu form: the working window of a logged-in user. The login
// creates it after a successful login, calls SetupAfterLogin and shows it
// modally; closing it logs the user out and ends the program.

#include <QDialog>

class Tfr_menu : public QDialog {
    Q_OBJECT
public:
    explicit Tfr_menu(QWidget* parent = nullptr);

    // What the login does to the menu once the session is fixed: status bar
    // and institution label, the user's menu rights, the status timer, and
    // "Ready for Authorization" ticked for authorisers (`filterOtorisasi`
    // holds the authorisation kinds the user answers).
    void SetupAfterLogin(const QString& filterOtorisasi);
    // The update check the login form's "Cek Update" starts without a login.
    void StartUpdateTimer(bool manual);
};

// The single instance, created by the login (or by the update check).
inline Tfr_menu* fr_menu = nullptr;
