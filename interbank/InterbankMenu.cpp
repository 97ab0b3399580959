#include "interbank/InterbankMenu.h"

#include "core/MenuCommands.h"
#include "interbank/DefinisiIntegrasiABA.h"
#include "interbank/TransaksiABA.h"

void RegisterInterbankMenuCommands()
{
    RegisterMenuCommand(ScreenMenuCommand<Tfr_DefinisiIntegrasiABA>("Mfr_DefinisiIntegrasiABA"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiABA>("Mfr_TransaksiABA"));
}
