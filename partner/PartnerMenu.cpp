#include "partner/PartnerMenu.h"

#include "core/MenuCommands.h"
#include "partner/EntryMasterDataKreditKolektif.h"
#include "partner/EntryMasterDataKreditKolektifLanto.h"
#include "partner/TransaksiAngsuranKreditKolektif.h"
#include "partner/TransaksiAngsuranKreditKolektifWUG.h"
#include "partner/TransaksiRealisasiKreditKolektif.h"
#include "partner/TransaksiRealisasiKreditKolektifLanto.h"

namespace {

// Teller > Teller Kredit: the items' captions hold two blanks before
// "Kolektif"; the rights are registered with one.
template <typename Screen>
void registerDisbursement(const partner::DisbursementChannel& channel)
{
    MenuCommand c = ScreenMenuCommand<Screen>(channel.item);
    c.registeredName = QString::fromLatin1(channel.registeredName);
    RegisterMenuCommand(c);
}

}  // namespace

void RegisterPartnerMenuCommands()
{
    MenuCommand entry = ScreenMenuCommand<Tfr_EntryMasterDataKreditKolektif>("Mfr_EntryMasterDataKreditKolektif");
    entry.registeredName = QStringLiteral("Entry Master Data Kredit Kolektif");
    entry.prepare = [](QDialog& screen) {
        static_cast<Tfr_EntryMasterDataKreditKolektif&>(screen).sLabelCaption->setText(
            QStringLiteral("Entry Master Data Kredit Kolektif"));
    };
    RegisterMenuCommand(entry);
    registerDisbursement<Tfr_TransaksiRealisasiKreditKolektif>(partner::FintechChannel());
    registerDisbursement<Tfr_TransaksiRealisasiKreditKolektifWUG>(partner::WugChannel());
    registerDisbursement<Tfr_TransaksiRealisasiKreditKolektifDUF>(partner::DufChannel());
    MenuCommand instalments = ScreenMenuCommand<Tfr_TransaksiAngsuranKreditKolektif>("Mfr_TransaksiAngsuranKreditKolektif");
    instalments.registeredName = QStringLiteral("Transaksi Kredit - Angsuran Kolektif");
    RegisterMenuCommand(instalments);
    MenuCommand wug = ScreenMenuCommand<Tfr_TransaksiAngsuranKreditKolektifWUG>("Mfr_TransaksiAngsuranKreditKolektifWUG");
    wug.registeredName = QStringLiteral("Transaksi Kredit - Angsuran Kolektif WUG");
    RegisterMenuCommand(wug);
    MenuCommand lanto = ScreenMenuCommand<Tfr_EntryMasterDataKreditKolektifLanto>("Mfr_EntryMasterDataKreditKolektifLanto");
    lanto.registeredName = QStringLiteral("Entry Master Data Kredit Kolektif LANTO");
    lanto.prepare = [](QDialog& screen) {
        static_cast<Tfr_EntryMasterDataKreditKolektifLanto&>(screen).sLabelCaption->setText(
            QStringLiteral("Entry Master Data Kredit Kolektif LANTO"));
    };
    RegisterMenuCommand(lanto);
    // Teller > Teller Kredit: the item's caption holds two blanks before
    // "Kolektif"; the right is registered with one.
    MenuCommand lantoDisbursement =
        ScreenMenuCommand<Tfr_TransaksiRealisasiKreditKolektifLANTO>("Mfr_TransaksiRealisasiKreditKolektifLanto");
    lantoDisbursement.registeredName = QStringLiteral("Transaksi Kredit - Realisasi Kolektif LANTO");
    lantoDisbursement.screenName = QStringLiteral("fr_TransaksiRealisasiKreditKolektifLANTO");
    RegisterMenuCommand(lantoDisbursement);
}
