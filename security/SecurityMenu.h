#pragma once
// The main-menu commands whose screens live in security/: the user's own
// password change, the user's own fingerprint recording ("Perekaman Sidik
// Jari") and switching the fingerprint module off for the office ("Non
// Aktifkan Modul Finger Print"), the authorisation log, the server's
// process list, the ledger position calculator and the activity logs.
// Called once by the program at start-up, and by the tests.

void RegisterSecurityMenuCommands();
