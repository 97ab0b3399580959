// The session's entry points, from the screens linked into the same
// program or library.
#include "app/SessionEntry.h"

#include "app/GetSystemDate.h"
#include "app/Menu.h"
#include "app/MenuCommandTable.h"

#include "core/Messages.h"
#include "security/AddUser.h"
#include "security/ResetPassword.h"
#include "security/UnlockUser.h"

namespace {

int confirmBusinessDate()
{
    Tfr_GetSystemDate dialog;
    ExecModal(dialog);
    return dialog.Tag();
}

int changeOwnPassword()
{
    const bool created = fr_AddUser == nullptr;
    Tfr_AddUser* form = created ? new Tfr_AddUser : fr_AddUser;
    form->FillForOwnPasswordChange();
    ExecModal(*form);
    const int tag = form->Tag();
    if (created)
        delete form;
    return tag;
}

// Opens a self-service screen (the one open already, else a new one) with
// the typed login name, modally, and frees it.
template <typename Screen>
void openSelfService(Screen*& instance, const QString& typedUser)
{
    const bool created = instance == nullptr;
    Screen* screen = created ? new Screen : instance;
    screen->user_id->setText(typedUser);
    ExecModal(*screen);
    if (created)
        delete screen;
}

const SessionEntry kEntry{
    &RegisterAllMenuCommands,
    [] { return new Tfr_menu; },
    [](Tfr_menu& menu, const QString& filterOtorisasi) { menu.SetupAfterLogin(filterOtorisasi); },
    [](Tfr_menu& menu, bool manual) { menu.StartUpdateTimer(manual); },
    &confirmBusinessDate,
    &changeOwnPassword,
    [](const QString& typedUser) { openSelfService(fr_ResetPassword, typedUser); },
    [](const QString& typedUser) { openSelfService(fr_UnlockUser, typedUser); },
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const SessionEntry* ZentaraSessionEntry() { return &kEntry; }
