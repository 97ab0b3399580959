/*
 * Registers the menu commands of the asset screens. Two of them open the same register class:
 * registerCommand builds both, and its flag decides the filter, the title and the visible buttons
 * when the screen is prepared.
 */
#include "assets/AssetsMenu.h"

#include "assets/BrowseTransaksiInventaris.h"
#include "assets/DefinisiIntegrasiINV.h"
#include "assets/MasterDataInventaris.h"
#include "assets/TransaksiAmortisasiInventaris.h"
#include "assets/TransaksiInventaris.h"
#include "core/MenuCommands.h"

namespace {

// The register as the register itself, or as the verification list: the
// unverified assets only (until Refresh), and of the changing buttons only
// "Verifikasi".
MenuCommand registerCommand(const char* item, bool verification)
{
    MenuCommand c = ScreenMenuCommand<Tfr_MasterDataInventaris>(item);
    // Both commands carry this one screen name, whichever menu item opened the register.
    c.screenName = QStringLiteral("fr_MasterDataInventaris");
    // The flag is captured by value because the callback runs after this function has returned.
    // The cast holds since the command was made for this very class.
    c.prepare = [verification](QDialog& screen) {
        auto& f = static_cast<Tfr_MasterDataInventaris&>(screen);
        if (verification)
            f.MyQInventaris.setMacro(QStringLiteral("HAVING"), QStringLiteral("HAVING verifikasi =0 "));
        f.setWindowTitle(verification ? QStringLiteral("Verifikasi Data Master Inventaris") : QStringLiteral("Data Master Inventaris"));
        // Hidden or shown from the same flag, so the four changing buttons and "Verifikasi" are
        // never visible together through this setup.
        for (QWidget* w : std::initializer_list<QWidget*>{f.bt_reposting, f.bt_insert, f.bt_edit, f.bt_delete})
            w->setVisible(!verification);
        f.bt_verifikasi->setVisible(verification);
    };
    return c;
}

}  // namespace

void RegisterAssetsMenuCommands()
{
    RegisterMenuCommand(ScreenMenuCommand<Tfr_DefinisiIntegrasiINV>("Mfr_DefinisiIntegrasiINV"));
    RegisterMenuCommand(registerCommand("Mfr_MasterDataInventaris", false));
    RegisterMenuCommand(registerCommand("Mfr_VerifikasiMasterDataInventaris", true));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiInventaris>("Mfr_TransaksiInventaris"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiAmortisasiInventaris>("Mfr_TransaksiAmortisasiInventaris"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BrowseTransaksiInventaris>("Mfr_BrowseTransaksiInventaris"));
}
