/*
 * Puts the loan report screens on the menu by building one command per screen with
 * ScreenMenuCommand and handing it to RegisterMenuCommand. Each command pairs a screen class,
 * given as the template argument, with the name string it is registered under. Most go straight
 * through; two are held in a local first so their fields can be changed before registration.
 */
#include "reports/loan/WriteOffReports.h"

#include "core/MenuCommands.h"
#include "reports/loan/LapAmortisasiPBYDKreditRestruktur.h"
#include "reports/loan/LapNominatifHapusTagih.h"
#include "reports/loan/LapNominatifKreditAYDA.h"
#include "reports/loan/LapNominatifKreditRestruktur.h"
#include "reports/loan/LapNominatifWO.h"
#include "reports/loan/LapTransaksiHapusTagih.h"
#include "reports/loan/LapTransaksiWO.h"
#include "reports/loan/LaporanAccrualPYADKredit.h"
#include "reports/loan/LaporanAmortisasiKredit.h"

void RegisterLoanReportCommands()
{
    // Kredit > Laporan Kredit.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LaporanAccrualPYADKredit>("Mfr_LaporanAccrualPYADKredit"));
    MenuCommand amortisation = ScreenMenuCommand<Tfr_LaporanAmortisasiKredit>("Mfr_LaporanAmortisasiKredit");
    // Set before the registration call below, so the command is handed over already non-modal.
    amortisation.modal = false;
    RegisterMenuCommand(amortisation);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapTransaksiWO>("Mfr_LapTransaksiWO"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapNominatifWO>("Mfr_LapNominatifWO"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapTransaksiHapusTagih>("Mfr_LapTransaksiHapusTagih"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapNominatifHapusTagih>("Mfr_LapNominatifHapusTagih"));
    // The foreclosed-assets listing stays beside the menu; an open one is
    // brought forward.
    MenuCommand ayda = ScreenMenuCommand<Tfr_LapNominatifAYDA>("Mfr_LapNominatifAYDA");
    ayda.modal = false;
    // This text differs from the "Mfr_LapNominatifAYDA" name given above, so the two must not be
    // swapped.
    ayda.registeredName = QStringLiteral("Laporan Nominatif AYDA");
    RegisterMenuCommand(ayda);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapNominatifKreditRestruktur>("Mfr_LapNominatifKreditRestruktur"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapAmortisasiPBYDKreditRestruktur>("Mfr_LapAmortisasiPBYDKreditRestruktur"));
}
