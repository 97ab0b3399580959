#include "regulatory/AmlReportCommands.h"

#include "core/MenuCommands.h"
#include "regulatory/LaporanDaftarNasabahAPUPPT.h"
#include "regulatory/LaporanIRA.h"

void RegisterAmlReportCommands()
{
    // CS > Laporan CS > Daftar Nasabah APU-PPT.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LaporanDaftarNasabahAPUPPT>("Mfr_LaporanDaftarNasabahAPUPPT"));
    // Regulator > Laporan IRA.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LaporanIRA>("Mfr_LaporanIRA"));
}
