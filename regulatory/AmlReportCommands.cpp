#include "regulatory/AmlReportCommands.h"

#include "core/MenuCommands.h"
#include "regulatory/LaporanDaftarNasabahAPUPPT.h"

void RegisterAmlReportCommands()
{
    // CS > Laporan CS > Daftar Nasabah APU-PPT.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LaporanDaftarNasabahAPUPPT>("Mfr_LaporanDaftarNasabahAPUPPT"));
}
