#pragma once
// "Laporan Riwayat Kredit Asuransi": the history of one loan account over a
// period in the insurance layouts, on the loan history's own statements,
// account checks and picker. Its schedule comes from the loan's bills, the
// payments of each instalment (those after the last instalment paid on the
// account from the loan that took it over) and the penalty rows
// get_total_denda leaves in the session; the layout print's export writes
// the history and the schedule on two sheets. Shown beside the menu.

#include "reports/loan/LapRiwayatKredit.h"

class Tfr_LapRiwayatKreditAsuransi : public Tfr_LapRiwayatKredit {
    Q_OBJECT
public:
    explicit Tfr_LapRiwayatKreditAsuransi(QWidget* parent = nullptr);

    static const ReportDeclaration& Declaration();
    // By the type of the loan in the account field, printed or not.
    QString designerTemplate() const override;
};
