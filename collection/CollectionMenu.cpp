#include "collection/CollectionMenu.h"

#include "collection/BucketZeroNEW.h"
#include "collection/InformasiKredit.h"
#include "collection/KPIAO.h"
#include "collection/KPIKolektor.h"
#include "collection/LapBelumAutoDebet.h"
#include "collection/LapJadwalTagihanKredit.h"
#include "collection/LapNPLBisnis.h"
#include "collection/PerubahanKodeAO.h"
#include "core/MenuCommands.h"

void RegisterCollectionMenuCommands()
{
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BucketZeroNEW>("Mfr_BucketZeroNEW"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapNPLBisnis>("Mfr_LapNPLBisnis"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapNPLBisnisSHM>("Mfr_LapNPLBisnisSHM"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapJadwalTagihanKredit>("Mfr_LapJadwalTagihanKredit"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapBelumAutoDebet>("Mfr_LapBelumAutoDebet"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_KPIKolektor>("Mfr_KPIKolektor"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_KPIAO>("Mfr_KPIAO"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_InformasiKredit>("Mfr_InformasiKredit"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_PerubahanKodeAO>("Mfr_PerubahanKodeAO"));
}
