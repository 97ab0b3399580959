#pragma once
// The main-menu commands whose screens live in partner/: Kredit > "Entry
// Master Data Kredit Kolektif" (the fintech partners' applicant files) and
// Teller > Teller Kredit > the collective disbursements and instalments.
// Called once by the program at start-up, and by the tests.

void RegisterPartnerMenuCommands();
