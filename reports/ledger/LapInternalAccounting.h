#pragma once
// "Laporan Internal Akuntansi": one of the internal statements ("Rekap
// Neraca", "Rekap Laba Rugi", "Analisa Laba Rugi") with one column per
// month end from January to the month of the chosen date, for a branch with
// its offices or the whole bank ("*"), from the stored balance snapshots
// ("Gunakan Data Arsip") or the journal. A declared report; Ctrl+F6 shows
// the button of the statements' definition screen, which the ledger opens
// through its command.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapInternalAccounting : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapInternalAccounting(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();

    QComboBox* cb_template_laporan = nullptr;
    QPushButton* bt_setting = nullptr;

public slots:
    void bt_settingClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The ledger menu's item "Laporan Internal Akuntansi".
void RegisterInternalAccountingCommand();
