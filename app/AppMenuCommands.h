#pragma once
// The main-menu commands whose screens live in app/: "Ganti Tanggal System"
// (the business-date dialog). Called once by the program at start-up, and
// by the tests.

void RegisterAppMenuCommands();
