#pragma once
// A loan's disbursement cost note: cost groups of the loan's GL integration,
// each an amount of its own or the sum of its items. Deduction N (1 to 12)
// of the loan is the total of the group whose code is the integration code
// followed by N in two digits.

#include "platform/money/Amount.h"

#include <QString>
#include <array>
#include <vector>

namespace loan::rules {

struct CostNoteRow {
    int ndk_id = 0;
    QString kode_group_ndk;
    QString keterangan;
    int no_urut = 0;
    int jml_rec = 0;   // a group's number of items; 0 for an item
    int is_group = 0;
    Amount jumlah;
};

// A row counts in the totals, and may be typed into, when it holds an
// amount of its own: an item, or a group without items. A group with items
// shows 0 and is their sum.
inline bool CostNoteRowCounts(const CostNoteRow& r) { return r.jml_rec == 0; }

// The note's total (the grid's footer).
Amount CostNoteTotal(const std::vector<CostNoteRow>& rows);

// The group code of deduction `n` (1 to 12) of the integration.
QString CostNoteGroupCode(const QString& kd_integrasi, int n);

// The twelve deductions from the note; a group the integration lacks gives 0.
std::array<Amount, 12> CostNoteDeductions(const std::vector<CostNoteRow>& rows, const QString& kd_integrasi);

}  // namespace loan::rules
