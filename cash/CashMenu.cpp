/*
 * RegisterCashMenuCommands builds the commands of the cash menu and hands each one to
 * RegisterMenuCommand. The two mode-specific factories start from namedCommand and add what a
 * screen shared by two items needs: a fixed screen name, the closing check and a prepare step that
 * sets the mode. The checks and prepare steps are callbacks, so the office, business date and
 * settings they use are read when they run, not at registration.
 */
#include "cash/CashMenu.h"

#include "cash/BrowseTransaksiDroppingKas.h"
#include "cash/BrowseTransaksiRFF.h"
#include "cash/DroppingKas.h"
#include "cash/HutangAntarKantor.h"
#include "cash/MasterDataCadanganAmortisasiBiaya.h"
#include "cash/PembatalanDroppingKas.h"
#include "cash/RFF.h"
#include "cash/TransaksiCashAdvance.h"
#include "cash/TransaksiPendapatanAsuransi.h"
#include "core/Guards.h"
#include "core/MenuCommands.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"

namespace {

// Both items of the cash screen refuse to open on a business date whose
// teller cash the office has closed (the routine shows why).
bool cashStillOpen() { return !CheckCashClosingState(LoginKodeKantor, 1, 2, SystemDate); }

// The command of a menu item ("Mfr_X") opening `Screen`, its rights and
// user-log key "fr_X", under the name the menu registers.
template <typename Screen>
MenuCommand namedCommand(const char* item, const char* name)
{
    MenuCommand c = ScreenMenuCommand<Screen>(item);
    // mid(1) drops the leading "M", so "Mfr_RFF" gives the key "fr_RFF". A new item name has to
    // keep that one-letter prefix or its key loses a needed letter.
    c.menuKey = QString::fromLatin1(item).mid(1);
    c.registeredName = QString::fromLatin1(name);
    return c;
}

MenuCommand droppingCommand(const char* item, const char* name, Tfr_DroppingKas::Mode mode)
{
    MenuCommand c = namedCommand<Tfr_DroppingKas>(item, name);
    // Two menu items open this one class, so the screen name is fixed here while menuKey stays per
    // item: "Mfr_PengembalianKas" keeps the key "fr_PengembalianKas" but names the screen
    // "fr_DroppingKas".
    c.screenName = QStringLiteral("fr_DroppingKas");
    c.precheck = cashStillOpen;
    // The mode is captured by value because the callback outlives this function's arguments. The
    // cast holds because namedCommand was instantiated with the same screen class.
    c.prepare = [mode](QDialog& screen) {
        auto& f = static_cast<Tfr_DroppingKas&>(screen);
        if (mode == Tfr_DroppingKas::Mode::Drop)
            f.setMode(mode, LoginKodeKantor.trimmed() == GetHeadOfficeBranch().trimmed(), false);
        else
            f.setMode(mode, false, GetParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("TIDAK")) == u"YA");
    };
    return c;
}

MenuCommand reversalCommand(const char* item, const char* name, Tfr_PembatalanDroppingKas::Mode mode)
{
    MenuCommand c = namedCommand<Tfr_PembatalanDroppingKas>(item, name);
    c.screenName = QStringLiteral("fr_PembatalanDroppingKas");
    c.precheck = cashStillOpen;
    c.prepare = [mode](QDialog& screen) { static_cast<Tfr_PembatalanDroppingKas&>(screen).setMode(mode); };
    return c;
}

}  // namespace

void RegisterCashMenuCommands()
{
    RegisterMenuCommand(droppingCommand("Mfr_DroppingKas", "Dropping Kas", Tfr_DroppingKas::Mode::Drop));
    RegisterMenuCommand(droppingCommand("Mfr_PengembalianKas", "Pengembalian Kas", Tfr_DroppingKas::Mode::Return));
    RegisterMenuCommand(reversalCommand("Mfr_PembatalanDroppingKas", "Pembatalan Dropping Kas", Tfr_PembatalanDroppingKas::Mode::Drop));
    RegisterMenuCommand(
        reversalCommand("Mfr_PembatalanPengembalianKas", "Pembatalan Pengembalian Kas", Tfr_PembatalanDroppingKas::Mode::Return));
    RegisterMenuCommand(namedCommand<Tfr_BrowseTransaksiDroppingKas>("Mfr_BrowseTransaksiDroppingKas", "Browse Transaksi Dropping Kas"));
    RegisterMenuCommand(namedCommand<Tfr_HutangAntarKantor>("Mfr_HutangAntarKantor", "Hutang Antar Kantor"));
    MenuCommand advance = namedCommand<Tfr_TransaksiCashAdvance>("Mfr_TransaksiCashAdvance", "Transaksi Cash Advance");
    // The advance has no mode to prepare, so it takes only the closing check; the commands
    // registered below it open without that check.
    advance.precheck = cashStillOpen;
    RegisterMenuCommand(advance);
    RegisterMenuCommand(namedCommand<Tfr_TransaksiPendapatanAsuransi>("Mfr_TransaksiPendapatanAsuransi", "Transaksi Pendapatan Asuransi"));
    RegisterMenuCommand(namedCommand<Tfr_MasterDataCadanganAmortisasiBiaya>("Mfr_MasterDataCadanganAmortisasiBiaya",
                                                                             "Data Master Cadangan dan Amortisasi Biaya"));
    RegisterMenuCommand(namedCommand<Tfr_BrowseTransaksiRFF>("Mfr_BrowseTransaksiRFF", "Browse Transaksi RFF"));
    RegisterMenuCommand(namedCommand<Tfr_RFF>("Mfr_RFF", "Request For Funding"));
}
