#include "loan/LoanMenu.h"

#include "core/MenuCommands.h"
#include "loan/DefinisiIntegrasiKredit.h"
#include "loan/DefinisiProdukKredit.h"
#include "loan/SimulasiKredit.h"

namespace {

template <typename Screen>
MenuCommand screenCommand(const char* item)
{
    MenuCommand c;
    c.item = QString::fromLatin1(item);
    c.create = [](QWidget* owner) -> QDialog* { return new Screen(owner); };
    return c;
}

}  // namespace

void RegisterLoanMenuCommands()
{
    RegisterMenuCommand(screenCommand<Tfr_DefinisiIntegrasiKredit>("Mfr_DefinisiIntegrasiKredit"));
    RegisterMenuCommand(screenCommand<Tfr_DefinisiProdukKredit>("Mfr_DefinisiProdukKredit"));
    // The simulation checks its right like every other item (fr_SimulasiKredit).
    RegisterMenuCommand(screenCommand<Tfr_SimulasiKredit>("Mfr_SimulasiKredit"));
}
