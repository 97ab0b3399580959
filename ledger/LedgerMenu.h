#pragma once
// The main-menu commands whose screens live in ledger/: the chart of
// accounts ("Data Master Perkiraan"), the general journal voucher
// ("Pencatatan Jurnal Umum"), the journal list ("Arsip Jurnal Umum") and the
// recycle bin ("Recycle Bin Arsip Jurnal Umum"). Called once by the program
// at start-up, and by the tests.

void RegisterLedgerMenuCommands();
