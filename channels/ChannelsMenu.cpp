/*
 * Registers the menu commands that open the channel screens, each tying a menu item's name to a
 * screen class. Most need only that pair. Some also carry a prepare function that sets the titles
 * of the screen, and one opens as a non-modal window. A command is completed before it is passed
 * to RegisterMenuCommand.
 */
#include "channels/ChannelsMenu.h"

#include "channels/BrowseTransaksiMVA.h"
#include "channels/BrowseTransaksiPPP.h"
#include "channels/BrowseTransaksiPPT.h"
#include "channels/BrowseTransaksiPVA.h"
#include "channels/BrowseTransaksiRFP.h"
#include "channels/BuatRekeningMVA.h"
#include "channels/EntryRekonselPPT.h"
#include "channels/EntryTransaksiMVA.h"
#include "channels/EntryTransaksiPPT.h"
#include "channels/LapTransaksiRFP.h"
#include "channels/KirimDataAbsensiATT2008.h"
#include "channels/LapAbsensiKaryawan.h"
#include "core/MenuCommands.h"

// Each name is the screen's class name with M in place of the T: Tfr_BrowseTransaksiPVA goes with
// Mfr_BrowseTransaksiPVA. A new screen needs its header included above and a registration here.
void RegisterChannelsMenuCommands()
{
    MenuCommand c = ScreenMenuCommand<Tfr_EntryTransaksiMVA>("Mfr_EntryTransaksiMVA");
    // prepare gets the screen as a plain QDialog. The static_cast is not checked at run time, so
    // its type has to be the one given to ScreenMenuCommand.
    c.prepare = [](QDialog& screen) {
        auto& f = static_cast<Tfr_EntryTransaksiMVA&>(screen);
        f.setWindowTitle(QStringLiteral("Upload Transaksi MVA"));
        f.sLabelCaption->setText(QStringLiteral("Upload Transaksi MVA"));
    };
    RegisterMenuCommand(c);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BrowseTransaksiMVA>("Mfr_BrowseTransaksiMVA"));
    MenuCommand bill = ScreenMenuCommand<Tfr_BuatRekeningMVA>("Mfr_BuatRekeningMVA");
    // Sets both the window title and the large caption label, which the screen's constructor
    // creates without text.
    bill.prepare = [](QDialog& screen) {
        auto& f = static_cast<Tfr_BuatRekeningMVA&>(screen);
        f.setWindowTitle(QStringLiteral("Pembentukan Rekening MVA"));
        f.sLabelCaption->setText(QStringLiteral("Pembentukan Rekening MVA"));
    };
    RegisterMenuCommand(bill);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BrowseTransaksiPPT>("Mfr_BrowseTransaksiPPT"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BrowseTransaksiPPP>("Mfr_BrowseTransaksiPPP"));
    MenuCommand rekonsel = ScreenMenuCommand<Tfr_EntryRekonselPPT>("Mfr_EntryRekonselPPT");
    rekonsel.prepare = [](QDialog& screen) {
        auto& f = static_cast<Tfr_EntryRekonselPPT&>(screen);
        f.setWindowTitle(QStringLiteral("Entry Rekonsel Payment Point"));
        f.sLabelCaption->setText(QStringLiteral("Entry Rekonsel Payment Point"));
    };
    RegisterMenuCommand(rekonsel);
    // The title set here, not the class name, tells the user what this screen is for.
    MenuCommand pelimpahan = ScreenMenuCommand<Tfr_EntryTransaksiPPT>("Mfr_EntryTransaksiPPT");
    pelimpahan.prepare = [](QDialog& screen) {
        auto& f = static_cast<Tfr_EntryTransaksiPPT&>(screen);
        f.setWindowTitle(QStringLiteral("Pelimpahan Jurnal Payment Point"));
        f.sLabelCaption->setText(QStringLiteral("Pelimpahan Jurnal Payment Point"));
    };
    RegisterMenuCommand(pelimpahan);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BrowseTransaksiPVA>("Mfr_BrowseTransaksiPVA"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BrowseTransaksiRFP>("Mfr_BrowseTransaksiRFP"));
    // Akuntansi > Laporan Request For Funding > Transaksi RFP.
    MenuCommand rfp = ScreenMenuCommand<Tfr_LapTransaksiRFP>("Mfr_LapTransaksiRFP");
    // This command also gets a registered name, separate from its menu item's name.
    rfp.registeredName = QStringLiteral("Laporan Transaksi RFP");
    // Left open beside the other screens; a second click brings it up.
    rfp.modal = false;
    RegisterMenuCommand(rfp);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapAbsensiKaryawan>("Mfr_LapAbsensiKaryawan"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_KirimDataAbsensiATT2008>("Mfr_KirimDataAbsensiATT2008"));
}
