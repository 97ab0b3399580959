#pragma once
// "Laporan Rekap Kas Kecil": the petty-cash recap of one day: the day's
// lines on the petty-cash account entered by the chosen user ("* - Semua":
// every user), the cash count, and the opening and closing balance of the
// logged-in user's cash account. A day without lines prints one blank line
// with zero amounts.

#include "reportframe/ReportDeclaration.h"

class Tfr_Rekap_KasKecil : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_Rekap_KasKecil(QWidget* parent = nullptr);

    QComboBox* cb_user_teller = nullptr;

    static const ReportDeclaration& Declaration();

protected:
    bool beforePrint(Output output) override;
    std::optional<ReportRun> gatherRun(Output output) override;
    void previewShown(Output output, Tfr_FormPreview& preview) override;
};
