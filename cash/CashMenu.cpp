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

MenuCommand droppingCommand(const char* item, const char* menuKey, const char* name, Tfr_DroppingKas::Mode mode)
{
    MenuCommand c = ScreenMenuCommand<Tfr_DroppingKas>(item);
    c.menuKey = QString::fromLatin1(menuKey);
    c.registeredName = QString::fromLatin1(name);
    c.screenName = QStringLiteral("fr_DroppingKas");
    c.precheck = cashStillOpen;
    c.prepare = [mode](QDialog& screen) {
        auto& f = static_cast<Tfr_DroppingKas&>(screen);
        if (mode == Tfr_DroppingKas::Mode::Drop)
            f.setMode(mode, LoginKodeKantor.trimmed() == GetHeadOfficeBranch().trimmed(), false);
        else
            f.setMode(mode, false, GetParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("TIDAK")) == u"YA");
    };
    return c;
}

MenuCommand reversalCommand(const char* item, const char* menuKey, const char* name, Tfr_PembatalanDroppingKas::Mode mode)
{
    MenuCommand c = ScreenMenuCommand<Tfr_PembatalanDroppingKas>(item);
    c.menuKey = QString::fromLatin1(menuKey);
    c.registeredName = QString::fromLatin1(name);
    c.screenName = QStringLiteral("fr_PembatalanDroppingKas");
    c.precheck = cashStillOpen;
    c.prepare = [mode](QDialog& screen) { static_cast<Tfr_PembatalanDroppingKas&>(screen).setMode(mode); };
    return c;
}

}  // namespace

void RegisterCashMenuCommands()
{
    RegisterMenuCommand(droppingCommand("Mfr_DroppingKas", "fr_DroppingKas", "Dropping Kas", Tfr_DroppingKas::Mode::Drop));
    RegisterMenuCommand(
        droppingCommand("Mfr_PengembalianKas", "fr_PengembalianKas", "Pengembalian Kas", Tfr_DroppingKas::Mode::Return));
    RegisterMenuCommand(reversalCommand("Mfr_PembatalanDroppingKas", "fr_PembatalanDroppingKas", "Pembatalan Dropping Kas",
                                        Tfr_PembatalanDroppingKas::Mode::Drop));
    RegisterMenuCommand(reversalCommand("Mfr_PembatalanPengembalianKas", "fr_PembatalanPengembalianKas",
                                        "Pembatalan Pengembalian Kas", Tfr_PembatalanDroppingKas::Mode::Return));
    {
        MenuCommand c = ScreenMenuCommand<Tfr_BrowseTransaksiDroppingKas>("Mfr_BrowseTransaksiDroppingKas");
        c.menuKey = QStringLiteral("fr_BrowseTransaksiDroppingKas");
        c.registeredName = QStringLiteral("Browse Transaksi Dropping Kas");
        RegisterMenuCommand(c);
    }
    {
        MenuCommand c = ScreenMenuCommand<Tfr_HutangAntarKantor>("Mfr_HutangAntarKantor");
        c.menuKey = QStringLiteral("fr_HutangAntarKantor");
        c.registeredName = QStringLiteral("Hutang Antar Kantor");
        RegisterMenuCommand(c);
    }
    {
        MenuCommand c = ScreenMenuCommand<Tfr_TransaksiCashAdvance>("Mfr_TransaksiCashAdvance");
        c.menuKey = QStringLiteral("fr_TransaksiCashAdvance");
        c.registeredName = QStringLiteral("Transaksi Cash Advance");
        c.precheck = cashStillOpen;
        RegisterMenuCommand(c);
    }
    {
        MenuCommand c = ScreenMenuCommand<Tfr_TransaksiPendapatanAsuransi>("Mfr_TransaksiPendapatanAsuransi");
        c.menuKey = QStringLiteral("fr_TransaksiPendapatanAsuransi");
        c.registeredName = QStringLiteral("Transaksi Pendapatan Asuransi");
        RegisterMenuCommand(c);
    }
    {
        MenuCommand c = ScreenMenuCommand<Tfr_MasterDataCadanganAmortisasiBiaya>("Mfr_MasterDataCadanganAmortisasiBiaya");
        c.menuKey = QStringLiteral("fr_MasterDataCadanganAmortisasiBiaya");
        c.registeredName = QStringLiteral("Data Master Cadangan dan Amortisasi Biaya");
        RegisterMenuCommand(c);
    }
    {
        MenuCommand c = ScreenMenuCommand<Tfr_BrowseTransaksiRFF>("Mfr_BrowseTransaksiRFF");
        c.menuKey = QStringLiteral("fr_BrowseTransaksiRFF");
        c.registeredName = QStringLiteral("Browse Transaksi RFF");
        RegisterMenuCommand(c);
    }
    {
        MenuCommand c = ScreenMenuCommand<Tfr_RFF>("Mfr_RFF");
        c.menuKey = QStringLiteral("fr_RFF");
        c.registeredName = QStringLiteral("Request For Funding");
        RegisterMenuCommand(c);
    }
}
