#pragma once
// The internal accounting statements: lines defined in acc_laporan_internal,
// one value per month end from January to the month of the chosen date. A
// detail line ("D") is valued from its accounts; every line then shows its
// own value plus the values of the detail lines that name it as their
// parent (id_induk), whatever the order of the lines.

namespace ledger::rules {

constexpr int InternalReportMonths = 12;

// The statement kinds in the order of the screens' choice.
struct InternalStatementKind {
    const char* item;
    const char* jenis_form;
    const char* page;
};
inline constexpr InternalStatementKind InternalStatementKinds[] = {
    {"Rekap Neraca", "RN", "RvRekapNeraca"},
    {"Rekap Laba Rugi", "RLR", "RvRekapLabaRugi"},
    {"Analisa Laba Rugi", "ALR", "RvAnalisaLabaRugi"},
};

}  // namespace ledger::rules
