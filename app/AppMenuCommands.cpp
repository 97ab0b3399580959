#include "app/AppMenuCommands.h"

#include "app/GetSystemDate.h"
#include "core/MenuCommands.h"

void RegisterAppMenuCommands()
{
    MenuCommand date;
    date.item = QStringLiteral("Mfr_GetSystemDate");
    date.rightCheck = false;
    date.create = [](QWidget* owner) -> QDialog* { return new Tfr_GetSystemDate(owner); };
    RegisterMenuCommand(date);
}
