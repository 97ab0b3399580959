/*
 * Builds a menu command for each partner screen and hands it to the main menu, then ties two
 * partners' deletion routines to the loan transactions' browser. A command starts from
 * ScreenMenuCommand with the screen's type and its menu item, and takes a registered name, a
 * screen name or a prepare step where the screen needs one. Commands are independent of each
 * other, but each must be complete before RegisterMenuCommand receives it. The prepare steps get a
 * plain QDialog and cast it back to the type the command was made for, so the two types must be
 * changed together.
 */
#include "partner/PartnerMenu.h"

#include "core/MenuCommands.h"
#include "partner/CetakSPKLanto.h"
#include "partner/EarlyTerminationABSS.h"
#include "partner/EntryMasterDataKreditKolektif.h"
#include "partner/EntryMasterDataKreditKolektifInvestasi.h"
#include "partner/EntryMasterDataKreditKolektifLanto.h"
#include "partner/EntryMasterDataKreditKolektifWUG.h"
#include "partner/LantoDisbursement.h"
#include "partner/MasterDataDepositoBeluta.h"
#include "partner/MasterDataKreditLOMBE.h"
#include "partner/MasterDataKreditNUKO.h"
#include "partner/NukoDisbursement.h"
#include "partner/Pemilihan_Kredit_ABSS.h"
#include "partner/Pemindahan_Kredit_ABSS.h"
#include "partner/TransaksiAngsuranKreditKolektif.h"
#include "partner/TransaksiAngsuranKreditKolektifWUG.h"
#include "partner/TransaksiRealisasiKreditKolektif.h"
#include "partner/TransaksiRealisasiKreditKolektifLanto.h"
#include "partner/TransaksiRealisasiKreditKolektifNUKO.h"

#include <tuple>

namespace {

// Teller > Teller Kredit: the items' captions hold two blanks before
// "Kolektif"; the rights are registered with one.
template <typename Screen>
void registerDisbursement(const partner::DisbursementChannel& channel)
{
    // The menu item and the registered name both come from the channel, so a further collective
    // disbursement needs only its screen type and a channel here, with no new code for the blanks
    // in its name.
    MenuCommand c = ScreenMenuCommand<Screen>(channel.item);
    c.registeredName = QString::fromLatin1(channel.registeredName);
    RegisterMenuCommand(c);
}

// Kredit Bank ABSS: the asset-buying programme. Selection and sending open
// one form in two modes.
void RegisterAbssMenuCommands()
{
    // std::tuple deduces const char* from the literals, so both entries have the same type
    // although their strings differ in length; the loop's braced list needs that. A third entry
    // must keep the order of item, key and mode, with an int as its mode.
    for (const auto& [item, key, mode] : {std::tuple{"Mfr_pemilihan_kredit_ABSS", "fr_pemilihan_kredit_ABSS", 3},
                                         std::tuple{"Mfr_pengiriman_kredit_ABSS", "fr_pengiriman_kredit_ABSS", 2}}) {
        MenuCommand c = ScreenMenuCommand<Tfr_pemilihan_kredit_ABSS>(item);
        // The key tells the two commands apart, while the screen name below is the same for both.
        // The sending item, for example, has the key fr_pengiriman_kredit_ABSS but the screen name
        // fr_pemilihan_kredit_ABSS, with mode 2.
        c.menuKey = QString::fromLatin1(key);
        c.screenName = QStringLiteral("fr_pemilihan_kredit_ABSS");
        // A plain copy, because a lambda cannot capture a structured binding before C++20. It is
        // captured by value since the command may be run long after this loop has ended.
        const int m = mode;
        c.prepare = [m](QDialog& screen) { static_cast<Tfr_pemilihan_kredit_ABSS&>(screen).setMode(m); };
        RegisterMenuCommand(c);
    }
    MenuCommand transfer = ScreenMenuCommand<Tfr_pemindahan_kredit_ABSS>("Mfr_pemindahan_kredit_abss");
    // The item ends in lower-case "abss" and the form's name in "ABSS", so the name cannot be had
    // by dropping the item's leading M and is spelled out.
    transfer.screenName = QStringLiteral("fr_pemindahan_kredit_ABSS");
    RegisterMenuCommand(transfer);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_MasterDataKreditABSS>("Mfr_MasterDataKreditABSS"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_EarlyTerminationABSS>("Mfr_EarlyTerminationABSS"));
}

}  // namespace

// Runs through the screens one by one, with the ABSS group in the middle, and ends with the
// deletion hooks. The local commands are separate variables, so a setting made for one screen
// never reaches the next.
void RegisterPartnerMenuCommands()
{
    MenuCommand entry = ScreenMenuCommand<Tfr_EntryMasterDataKreditKolektif>("Mfr_EntryMasterDataKreditKolektif");
    entry.registeredName = QStringLiteral("Entry Master Data Kredit Kolektif");
    entry.prepare = [](QDialog& screen) {
        // The static_cast is unchecked: it holds only because this command was created for the
        // same Tfr_EntryMasterDataKreditKolektif. With another type in the line that creates it,
        // the cast would compile and be undefined behaviour.
        static_cast<Tfr_EntryMasterDataKreditKolektif&>(screen).sLabelCaption->setText(
            QStringLiteral("Entry Master Data Kredit Kolektif"));
    };
    RegisterMenuCommand(entry);
    MenuCommand investasi = ScreenMenuCommand<Tfr_EntryMasterDataKreditKolektifInvestasi>("Mfr_EntryMasterDataKreditKolektifInvestasi");
    // This registered name ends in DUF although the item and the class say Investasi; the caption
    // set below uses the same wording, so the two strings are to be kept alike.
    investasi.registeredName = QStringLiteral("Entry Master Data Kredit Kolektif DUF");
    investasi.prepare = [](QDialog& screen) {
        static_cast<Tfr_EntryMasterDataKreditKolektifInvestasi&>(screen).sLabelCaption->setText(
            QStringLiteral("Entry Master Data Kredit Kolektif DUF"));
    };
    RegisterMenuCommand(investasi);
    // The three disbursements differ in screen type and channel only. Type and channel are paired
    // by hand here, and nothing in the template checks that they belong together.
    registerDisbursement<Tfr_TransaksiRealisasiKreditKolektif>(partner::FintechChannel());
    registerDisbursement<Tfr_TransaksiRealisasiKreditKolektifWUG>(partner::WugChannel());
    registerDisbursement<Tfr_TransaksiRealisasiKreditKolektifDUF>(partner::DufChannel());
    MenuCommand instalments = ScreenMenuCommand<Tfr_TransaksiAngsuranKreditKolektif>("Mfr_TransaksiAngsuranKreditKolektif");
    instalments.registeredName = QStringLiteral("Transaksi Kredit - Angsuran Kolektif");
    RegisterMenuCommand(instalments);
    MenuCommand wug = ScreenMenuCommand<Tfr_TransaksiAngsuranKreditKolektifWUG>("Mfr_TransaksiAngsuranKreditKolektifWUG");
    wug.registeredName = QStringLiteral("Transaksi Kredit - Angsuran Kolektif WUG");
    RegisterMenuCommand(wug);
    RegisterAbssMenuCommands();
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
    // Set explicitly because the item is written "Lanto" and the form "LANTO"; a comparison that
    // heeds case would take them for two names.
    lantoDisbursement.screenName = QStringLiteral("fr_TransaksiRealisasiKreditKolektifLANTO");
    RegisterMenuCommand(lantoDisbursement);
    // Kredit > Cetak Berkas: the programme loan's agreement documents.
    MenuCommand lantoDocuments = ScreenMenuCommand<Tfr_CetakSPKLanto>("Mfr_CetakSPKLanto");
    lantoDocuments.registeredName = QStringLiteral("Cetak Berkas Kredit Lanto");
    RegisterMenuCommand(lantoDocuments);
    // Teller > Teller Kredit: the loan-application partner's disbursement.
    MenuCommand nukoDisbursement =
        ScreenMenuCommand<Tfr_TransaksiRealisasiKreditKolektifNUKO>("Mfr_TransaksiRealisasiKreditKolektifNUKO");
    nukoDisbursement.registeredName = QStringLiteral("Transaksi Kredit - Realisasi Kolektif NUKO");
    RegisterMenuCommand(nukoDisbursement);
    MenuCommand wugEntry = ScreenMenuCommand<Tfr_EntryMasterDataKreditKolektifWUG>("Mfr_EntryMasterDataKreditKolektifWUG");
    wugEntry.registeredName = QStringLiteral("Entry Master Data Kredit Kolektif WUG");
    wugEntry.prepare = [](QDialog& screen) {
        static_cast<Tfr_EntryMasterDataKreditKolektifWUG&>(screen).sLabelCaption->setText(
            QStringLiteral("Entry Master Data Kredit Kolektif WUG"));
    };
    RegisterMenuCommand(wugEntry);
    // Kredit > BO Kredit and Deposito > BO Deposito: the browsers of the
    // partner systems' loans and deposits, each under its menu heading.
    MenuCommand lombe = ScreenMenuCommand<Tfr_MasterDataKreditLOMBE>("Mfr_MasterDataKreditLOMBE");
    // Only the caption is set for the three browsers that follow; their registered names stay as
    // ScreenMenuCommand leaves them.
    lombe.prepare = [](QDialog& screen) {
        static_cast<Tfr_MasterDataKreditLOMBE&>(screen).sLabelCaption->setText(QStringLiteral("Data Master Kredit LOMBE"));
    };
    RegisterMenuCommand(lombe);
    MenuCommand nuko = ScreenMenuCommand<Tfr_MasterDataKreditNUKO>("Mfr_MasterDataKreditNUKO");
    nuko.prepare = [](QDialog& screen) {
        static_cast<Tfr_MasterDataKreditNUKO&>(screen).sLabelCaption->setText(QStringLiteral("Data Master Kredit NUKO"));
    };
    RegisterMenuCommand(nuko);
    MenuCommand beluta = ScreenMenuCommand<Tfr_MasterDataDepositoBeluta>("Mfr_MasterDataDepositoBeluta");
    beluta.prepare = [](QDialog& screen) {
        static_cast<Tfr_MasterDataDepositoBeluta&>(screen).sLabelCaption->setText(
            QStringLiteral("Data Master Deposito Beluta"));
    };
    RegisterMenuCommand(beluta);
    // The loan code is handed these functions under the partner's code, so it need not include
    // partner headers; the dependency runs from partner/ to loan/. Without the NUKO entry,
    // deleting such a disbursement would leave its queued transfer jobs behind.
    loan::RegisterKreDeletionExtra(QStringLiteral("LANTO"), partner::LantoDeletionExtra);
    loan::RegisterKreDeletionExtra(QStringLiteral("NUKO"), partner::NukoDeletionExtra);
}
