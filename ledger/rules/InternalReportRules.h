#pragma once
// The internal accounting statements: lines defined in acc_laporan_internal,
// one value per month end. A detail line ("D") is valued from its accounts;
// every line then shows its own value plus the values of the detail lines
// that name it as their parent (id_induk), whatever the order of the lines.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

namespace ledger::rules {

constexpr int InternalReportMonths = 12;

struct InternalLine {
    qint64 id = 0;
    qint64 id_induk = 0;
    QString type;      // "D" for a line valued from its accounts
    QString kode_perk;
    // Own values at the month ends (detail lines), zero for the others.
    std::array<Amount, InternalReportMonths> own{};
};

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

bool IsDetailLine(const InternalLine& line);

// The month ends a print values: the last day of each month from January
// to the month of `upTo` in its year (the last column is that month's end,
// also when `upTo` lies earlier in the month).
std::vector<QDate> InternalMonthEnds(const QDate& upTo);

// The shown values: each line's own value plus the own values of the detail
// lines whose parent it is (one level: a parent passes nothing further up).
std::vector<std::array<Amount, InternalReportMonths>> RollUpInternalLines(const std::vector<InternalLine>& lines);

}  // namespace ledger::rules
