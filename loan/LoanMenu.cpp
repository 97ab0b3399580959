#include "loan/LoanMenu.h"

#include "core/MenuCommands.h"
#include "loan/DefinisiIntegrasiKredit.h"
#include "loan/DefinisiProdukKredit.h"
#include "loan/SimulasiKredit.h"

void RegisterLoanMenuCommands()
{
    RegisterMenuCommand(ScreenMenuCommand<Tfr_DefinisiIntegrasiKredit>("Mfr_DefinisiIntegrasiKredit"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_DefinisiProdukKredit>("Mfr_DefinisiProdukKredit"));
    // The simulation checks its right like every other item (fr_SimulasiKredit).
    RegisterMenuCommand(ScreenMenuCommand<Tfr_SimulasiKredit>("Mfr_SimulasiKredit"));
}
