#include "reports/menu/ReportsMenu.h"

#include "core/MenuCommands.h"
#include "reports/assets/AssetReports.h"
#include "reports/loan/LapNominatifKredit.h"

void RegisterReportsMenuCommands()
{
    MenuCommand listing = ScreenMenuCommand<Tfr_LapNominatifKredit>("Mfr_LapNominatifKredit");
    listing.registeredName = QStringLiteral("Laporan Nominatif Kredit");
    listing.modal = false;
    RegisterMenuCommand(listing);
    RegisterAssetReportCommands();
}
