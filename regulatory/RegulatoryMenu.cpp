#include "regulatory/RegulatoryMenu.h"

#include "core/MenuCommands.h"
#include "regulatory/MasterDataDTTOT.h"

void RegisterRegulatoryMenuCommands()
{
    MenuCommand dttot = ScreenMenuCommand<Tfr_MasterDataDTTOT>("Mfr_MasterDataDTTOT");
    dttot.registeredName = QStringLiteral("Data Master APU-PPT && PPSPM");
    RegisterMenuCommand(dttot);
}
