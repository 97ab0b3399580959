#pragma once
// The main-menu commands whose screens live in deposit/: Deposito > Master
// Deposito > "Definisi Produk Deposito"; Deposito > BO Deposito > "Data
// Master Deposito", "Data Master Deposito (Preview Only)" and "Verifikasi
// Data Master Deposito" (one browser in three modes); Teller > Teller
// Deposito > "Transaksi Deposito Pokok". Each checks its menu right, opens
// its screen modally and frees it. Called once by the program at start-up,
// and by the tests.

void RegisterDepositMenuCommands();
