#pragma once
// The main-menu commands whose screens live in assets/: Inventaris >
// "Definisi Integrasi Inventaris", "Data Master Inventaris" and
// "Verifikasi Data Master Inventaris" (one register browser in two modes).
// Each checks its menu right, opens its screen modally and frees it. The
// seven code tables of the register are the code-table editor's commands of
// the menu's command table. Called once by the program at start-up, and by
// the tests.

void RegisterAssetsMenuCommands();
