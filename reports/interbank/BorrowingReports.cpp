/*
 * Registers a menu command for each of four report screens, pairing the screen class with the name
 * string beside it; the class is a template argument, so a wrong pairing still compiles and the
 * name stands for another screen.
 */
#include "reports/interbank/BorrowingReports.h"

#include "core/MenuCommands.h"
#include "reports/interbank/LapNominatifPinjamanYgDiterima.h"
#include "reports/interbank/LapRiwayatPinjamanYgDiterima.h"
#include "reports/interbank/LaporanAccrualBMHDABP.h"
#include "reports/interbank/LaporanAmortisasiPinjamanYgDiterima.h"

void RegisterBorrowingReportCommands()
{
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapNominatifPinjamanYgDiterima>("Mfr_LapNominatifPinjamanYgDiterima"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapRiwayatPinjamanYgDiterima>("Mfr_LapRiwayatPinjamanYgDiterima"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LaporanAccrualBMHDABP>("Mfr_LaporanAccrualBMHDABP"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LaporanAmortisasiPinjamanYgDiterima>("Mfr_LaporanAmortisasiPinjamanYgDiterima"));
}
