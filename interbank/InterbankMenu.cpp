#include "interbank/InterbankMenu.h"

#include "core/MenuCommands.h"
#include "interbank/DefinisiIntegrasiABA.h"
#include "interbank/TransaksiABA.h"
#include "interbank/TransaksiAngsuranPinjamanYangDiterima.h"
#include "interbank/TransaksiPencairanPinjamanYangDiterima.h"

void RegisterInterbankMenuCommands()
{
    RegisterMenuCommand(ScreenMenuCommand<Tfr_DefinisiIntegrasiABA>("Mfr_DefinisiIntegrasiABA"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiABA>("Mfr_TransaksiABA"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiPencairanPinjamanYangDiterima>("Mfr_TransaksiPencairanPinjamanYangDiterima"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiAngsuranPinjamanYangDiterima>("Mfr_TransaksiAngsuranPinjamanYangDiterima"));
}
