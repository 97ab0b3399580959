#include "savings/SavingsMenu.h"

#include "core/MenuCommands.h"
#include "savings/DefinisiProdukTabungan.h"

void RegisterSavingsMenuCommands()
{
    MenuCommand products;
    products.item = QStringLiteral("Mfr_DefinisiProdukTabungan");
    products.create = [](QWidget* owner) -> QDialog* { return new Tfr_DefinisiProdukTabungan(owner); };
    RegisterMenuCommand(products);
}
