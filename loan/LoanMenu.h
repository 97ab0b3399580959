#pragma once
// The main-menu commands whose screens live in loan/: Kredit > Master
// Kredit > "Definisi Integrasi Kredit" and "Definisi Produk Kredit", CS >
// "Simulasi Kredit", "Data Master Kredit" in its three configurations
// (work, preview only, verification), Teller > Teller Kredit's instalment
// payment, disbursement, payoff and the notary, insurance and handling-cost
// ledgers, and Akuntansi > Proses Tutup Bulan's accrued interest and fee
// amortisation. Each checks its menu right, opens its screen modally and
// frees it. Called once by the program at start-up, and by the
// tests.

void RegisterLoanMenuCommands();
