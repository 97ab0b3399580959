/*
 * Registers the regulatory screens as menu commands and sets two function hooks on the DTTOT
 * master screen, through which that screen opens the PEP list and the newsletter report.
 */
#include "regulatory/RegulatoryMenu.h"

#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "regulatory/DataMasterPEP.h"
#include "regulatory/LaporanAMLNewsletter.h"
#include "regulatory/MasterDataDTTOT.h"
#include "regulatory/LapSLIKPelapor.h"
#include "regulatory/SLIKBrowser.h"

void RegisterRegulatoryMenuCommands()
{
    // The name is changed on the local command first, because registration is handed the command
    // as it stands at that call.
    MenuCommand dttot = ScreenMenuCommand<Tfr_MasterDataDTTOT>("Mfr_MasterDataDTTOT");
    dttot.registeredName = QStringLiteral("Data Master APU-PPT && PPSPM");
    RegisterMenuCommand(dttot);
    MenuCommand pep = ScreenMenuCommand<Tfr_DataMasterPEP>("Mfr_DataMasterPEP");
    pep.registeredName = QStringLiteral("Data Nasabah PEP");
    RegisterMenuCommand(pep);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_SLIKBrowser>("Mfr_SLIKBrowser"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapSLIKPelapor>("Mfr_LapSLIKPelapor"));
    RegisterLoanRegulatorCorrections();
    // The master screen's hand-overs: the PEP list and the newsletter print.
    Tfr_MasterDataDTTOT::OpenPepList = [](QWidget* owner) {
        // A stack object, so the screen is gone once ExecModal returns.
        Tfr_DataMasterPEP screen(owner);
        ExecModal(screen);
    };
    Tfr_MasterDataDTTOT::OpenNewsletterReport = [](QWidget* owner) {
        Tfr_Laporan_AMLNewsletter report(owner);
        ExecModal(report);
    };
}
