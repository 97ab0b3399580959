#pragma once
// The main-menu commands whose screens live in ledger/: the chart of
// accounts ("Data Master Perkiraan"), the general journal voucher
// ("Pencatatan Jurnal Umum"), the journal list ("Arsip Jurnal Umum"), the
// recycle bin ("Recycle Bin Arsip Jurnal Umum"), the double-entry requests
// ("Double Entry System"), the end-of-day panels ("Tutup Hari (EOD)",
// "Tutup Hari (EOD-Kas)") and the end-of-day monitor ("Monitor EOD"); and
// the two ways the panels open the settings editor. Called once by the
// program at start-up, and by the tests.

void RegisterLedgerMenuCommands();
