#include "cash/CashMenu.h"

#include "cash/DroppingKas.h"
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

}  // namespace

void RegisterCashMenuCommands()
{
    RegisterMenuCommand(droppingCommand("Mfr_DroppingKas", "fr_DroppingKas", "Dropping Kas", Tfr_DroppingKas::Mode::Drop));
    RegisterMenuCommand(
        droppingCommand("Mfr_PengembalianKas", "fr_PengembalianKas", "Pengembalian Kas", Tfr_DroppingKas::Mode::Return));
}
