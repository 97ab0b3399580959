#include "partner/PartnerMenu.h"

#include "core/MenuCommands.h"
#include "partner/EntryMasterDataKreditKolektif.h"

void RegisterPartnerMenuCommands()
{
    MenuCommand entry = ScreenMenuCommand<Tfr_EntryMasterDataKreditKolektif>("Mfr_EntryMasterDataKreditKolektif");
    entry.registeredName = QStringLiteral("Entry Master Data Kredit Kolektif");
    entry.prepare = [](QDialog& screen) {
        static_cast<Tfr_EntryMasterDataKreditKolektif&>(screen).sLabelCaption->setText(
            QStringLiteral("Entry Master Data Kredit Kolektif"));
    };
    RegisterMenuCommand(entry);
}
