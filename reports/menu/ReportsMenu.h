#pragma once
// The main-menu commands whose screens are report screens of reports/:
// Kredit > Laporan Kredit > "Nominatif Kredit" (shown beside the menu; a
// second click brings the open window to the front). Called once by the
// program at start-up, and by the tests.

void RegisterReportsMenuCommands();
