// The session's entry points, from the screens linked into the same
// program or library.
#include "app/SessionEntry.h"

#include "app/Menu.h"
#include "app/MenuCommandTable.h"

namespace {

const SessionEntry kEntry{
    &RegisterAllMenuCommands,
    [] { return new Tfr_menu; },
    [](Tfr_menu& menu, const QString& filterOtorisasi) { menu.SetupAfterLogin(filterOtorisasi); },
    [](Tfr_menu& menu, bool manual) { menu.StartUpdateTimer(manual); },
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const SessionEntry* ZentaraSessionEntry() { return &kEntry; }
