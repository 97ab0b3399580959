#pragma once
// The instalment schedule generator: one row per instalment for every
// instalment type and term unit, with its due dates, rounding and the residue
// correction on the last row. Rows are built in memory; writing them is the
// caller's (loan/LoanSchedule.h), inside its own transaction.
//
// BuildLoanSchedule knows the types 100, 200, 300, 400, 500, 700 and 710;
// BuildLoanScheduleEx computes them the same way except for its own due-date
// and rounding rules (and type 500's period ends and type 700's K), and adds
// the staged and true-annuity types 730, 740, 760, 761, 762, 763, 770, 780.

#include "loan/rules/ScheduleInput.h"

#include <QString>
#include <vector>

namespace loan::rules {

// One row of kre_jadwal_angsuran (trans_id and no_rekening are given when
// the row is written).
struct JadwalAngsuranRow {
    QDate tgl_trans;
    int angsuran_ke = 0;
    Amount angsuran_pokok;
    Amount angsuran_bunga;
    Amount adm;
    Amount jumlah;     // principal part plus interest part as each type computes it; adm not included
    Amount os_pokok;   // outstanding principal after the row
};

struct ScheduleResult {
    std::vector<JadwalAngsuranRow> rows;
    QString dayCountNote;  // type 500: one line per row, "Hari : ..." + CR LF
    QString error;         // a refusal: no rows
    bool ok() const { return error.isEmpty(); }
};

ScheduleResult BuildLoanSchedule(const ScheduleInput& in, const ScheduleSettings& settings);
ScheduleResult BuildLoanScheduleEx(const ScheduleInput& in, const ScheduleSettings& settings);

// Sums used by callers and checks.
Amount SumPokok(const std::vector<JadwalAngsuranRow>& rows);
Amount SumBunga(const std::vector<JadwalAngsuranRow>& rows);

}  // namespace loan::rules
