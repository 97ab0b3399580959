#pragma once
// The Covid-19 relief of a running loan: from its next due instalment m, R
// instalments (3, 6, 9 or 12) at a relief rate, then the rest of the term
// at the loan's own rate, both spread by the loan schedule engine over the
// principal outstanding B. Only the bills' principal and interest change;
// their dates and the loan master stay. Plain computation: the engine is
// handed in, so the schedule is built in memory and nothing is written
// until the save.

#include "loan/rules/Schedule.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace loan::rules {

inline const QString kReliefTerms = QStringLiteral("Maaf, anda hanya bisa melakukan proses ini untuk tenor 3,6,9 dan 12 bulan...!");
inline const QString kAlreadyRestructured = QStringLiteral("Maaf, No Rekening tersebut sudah direstruktur...!");

// The longest relief a loan of `term` instalments can take from instalment
// m: what is left of the term when that is below 13, else 12 (m beyond the
// term: 12).
int ReliefTermLimit(int term, int m);
// A typed relief term: 3, 6, 9 or 12, and within the limit.
std::optional<QString> CheckReliefTerm(int R, int limit);

// One row of the restructured schedule (kre_angsuran_covid19).
struct CovidRow {
    QDate tgl_trans;
    int angsuran_ke = 0;
    Amount angsuran_pokok;
    Amount angsuran_bunga;
    Amount jumlah;
    Amount os_pokok;
};

// The loan's bills as the scratch rows start: each bill's principal and
// interest, the outstanding after it from the loan amount.
std::vector<CovidRow> RowsFromBills(const std::vector<CovidRow>& bills, Amount plafond);
// The outstanding column: the loan amount less the principal of the row and
// of every row before it.
void RecomputeOutstanding(std::vector<CovidRow>& rows, Amount plafond);

struct ReliefTerms {
    int m = 0;                // first relief instalment (1-based row number)
    int R = 0;                // relief instalments
    Amount B;                 // principal outstanding
    Amount reliefRate;        // yearly percent
    Amount ownRate;           // the loan's yearly percent
    Amount plafond;
    QDate disbursement;       // the start when a row is missing
    ScheduleInput engine;     // billing day, type, unit, period, in advance, rounding
};
using ScheduleEngine = std::function<ScheduleResult(const ScheduleInput&)>;
struct ReliefResult {
    std::vector<CovidRow> rows;
    QString error;            // the engine's refusal: rows unchanged
    bool ok() const { return error.isEmpty(); }
};
// Rows m .. m+R-1 take the first schedule's instalments 1..R (B over
// N-m+1 at the relief rate from row m's date); rows m+R .. N the second's
// (B less the relief principal over N-m-R+1 at the own rate from row m+R's
// date). Rows before m stay as billed.
ReliefResult ApplyRelief(const std::vector<CovidRow>& bills, const ReliefTerms& t, const ScheduleEngine& engine);

}  // namespace loan::rules
