#pragma once
// The main-menu commands whose screens live in collateral/: Kredit > BO
// Kredit > "Data Master Agunan" (closed while the document-custody module
// is on) and "Pencarian Data Agunan", and Kredit > Aset Dokumen > "Entry
// Asset Dokumen" and "View Asset Dokumen" (one custody register in two
// modes, closed while the custody menu is not active); the custody code
// tables "Data Master Notaris", "Master Jenis Pengurusan" and "Type
// Kendaraan". Also fills the
// collateral dialogs' hooks (core/CollateralDialogs.h) through which the
// loan screens open the entry dialog, the picker and the custody register.
// Called once by the program at start-up, and by the tests.

void RegisterCollateralMenuCommands();

class Tfr_TemplateMasterData2;
// The vehicle-type editor over the type table joined to its brands, for
// editing only (the menu's "Type Kendaraan" and the title entry's button).
void PrepareVehicleTypeEditor(Tfr_TemplateMasterData2& f);
class Tfr_templateList;
// The list editor on the handling kinds ("Data Master Jenis Pengurusan"),
// editing (the menu) or picking (the package dialog).
void PrepareHandlingKindList(Tfr_templateList& f, bool pick);
