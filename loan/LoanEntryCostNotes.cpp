// The loan entry's cost note: the grid "Entry Transaksi NDK" over the
// loan's working copy, whose group totals become the twelve deductions.

#include "loan/LoanEntry.h"
#include "loan/TransNDK.h"
#include "loan/rules/CostNoteRules.h"

#include "core/Messages.h"

namespace loan {

void LoanEntry::bt_TransNDKClick(QWidget* owner)
{
    Tfr_TransNDK grid(owner);
    grid.NdkSourceTable = KreTempNdkTable;
    grid.no_rek_ndk->setText(text(QStringLiteral("no_rekening")));
    grid.nm_nasabah_ndk->setText(text(QStringLiteral("nm_nasabah")));
    if (!grid.MyQTransNDKOpen())
        return;
    grid.setTag(0);
    // A loan form that cannot save shows the note but cannot confirm it.
    grid.bt_save->setEnabled(field(QStringLiteral("bt_save")).enabled && !viewOnly());
    ExecModal(grid);
    if (grid.Tag() != 2)
        return;
    const auto deductions = rules::CostNoteDeductions(grid.rows(), text(QStringLiteral("kd_integrasi")));
    for (int i = 0; i < 12; ++i)
        setAmount(DeductionFields()[i], deductions[i]);
    KreNdkChanged = 1;
    markChanged();
}

}  // namespace loan
