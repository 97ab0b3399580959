#pragma once
// The main-menu commands whose screens live in app/: the business-date
// dialog, the central settings and parameter screens, the institution
// setup and release notes, the holidays, the hour extension, the support
// tables, the funding officers, the special actions, the printer choice, the
// screen time-out and the about box. Called once by the
// program at start-up, and by the tests.
//
// Besides the menu's items, two commands serve other areas' screens (which
// cannot include app/):
//   "Mfr_SettingParameterEOD"  the branch parameter screen, as the end-of-day
//       and cash-office closing screens' "Setting Parameter" buttons open it;
//   "Mfr_SettingParameterGlobalCek"  the global parameter editor showing only
//       the keys that begin with ParameterGlobalPreset (core/WuxosoftVAR.h),
//       as the ledger's module check opens it.
// Both are run with RunMenuCommand(item, registered name).

void RegisterAppMenuCommands();
