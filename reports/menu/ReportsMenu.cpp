#include "reports/menu/ReportsMenu.h"

#include "core/MenuCommands.h"
#include "reports/assets/AssetReports.h"
#include "reports/loan/LapNominatifKredit.h"
#include "reports/security/LapRekapSMS.h"

void RegisterReportsMenuCommands()
{
    MenuCommand listing = ScreenMenuCommand<Tfr_LapNominatifKredit>("Mfr_LapNominatifKredit");
    listing.registeredName = QStringLiteral("Laporan Nominatif Kredit");
    listing.modal = false;
    RegisterMenuCommand(listing);
    MenuCommand sms = ScreenMenuCommand<Tfr_LapRekapSMS>("Mfr_LapRekapSMS");
    sms.registeredName = QStringLiteral("Laporan Rekap SMS");
    RegisterMenuCommand(sms);
    RegisterAssetReportCommands();
}
