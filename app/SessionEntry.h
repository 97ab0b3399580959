#pragma once
// The login form's way into the session behind it: the commands of every
// area's screens, the main menu, and the login's own dialogs that are
// security's or the menu's screens (business date, password change,
// self-service). The program itself carries only the
// login form and what it needs; the rest is the session library beside it
// (libZentaraSession.so), opened once a user is in, so that the form shows
// without first loading every screen of the bank. Programs that link the
// screens directly (the tests) reach the same entry points without a
// library.

#include <QString>

class Tfr_menu;

struct SessionEntry {
    // Fills the menu's command table (RegisterAllMenuCommands).
    void (*registerMenuCommands)();
    // A new main menu, not yet shown.
    Tfr_menu* (*newMenu)();
    // Tfr_menu::SetupAfterLogin and Tfr_menu::StartUpdateTimer.
    void (*setupAfterLogin)(Tfr_menu& menu, const QString& filterOtorisasi);
    void (*startUpdateTimer)(Tfr_menu& menu, bool manual);
    // The login's dialogs that live with the screens: the business date
    // (its Tag, 2 when confirmed), the user's own password change (its Tag,
    // 2 when changed), and the self-service password reset and unlock
    // opened with the typed login name.
    int (*confirmBusinessDate)();
    int (*changeOwnPassword)();
    void (*openResetPassword)(const QString& typedUser);
    void (*openUnlockUser)(const QString& typedUser);
};

// The session's entry points; null when the session library cannot be
// opened (SessionUnavailableReason says why).
const SessionEntry* Session();
QString SessionUnavailableReason();

// The session library's one exported symbol: its entry points.
extern "C" const SessionEntry* ZentaraSessionEntry();
