#pragma once
// "Laporan CKPN Kolektif": the collective impairment model's results of one
// process date and loan-use code, exported into one workbook of three
// sheets: the result per class ("Hasil CKPN Kolektif"), the migration
// model behind the probability of default ("Model PDM") and the recovery
// model behind the loss given default ("MODEL LGDER"). The model runs
// outside the program and leaves its results in list_pdm_ckpn,
// list_lgder_ckpn, list_summary_lgder_ckpn and hasil_pdm_lgder_ckpn.
//
// A declared report without office filter or print: each sheet is one
// set-based statement that arranges the model's rows with their heading,
// total and label rows, positions, data dates and rows ascending. The use
// code with the regulator's code picker, its check and the workbook are the
// screen's own.

#include "reportframe/ReportDeclaration.h"

class Tfr_LaporanCKPNKolektif : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LaporanCKPNKolektif(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QLineEdit* sandi_jenis_penggunaan_apolo = nullptr;
    QLineEdit* nm_sandi_jenis_penggunaan_apolo = nullptr;
    QPushButton* bt_sandi_jenis_penggunaan_apolo = nullptr;

    // The sheets of the last export (empty before one): name and rows.
    const QVector<QPair<QString, zsheet::DataTable>>& lastSheets() const { return lastSheets_; }

public slots:
    // False when the code is not one of the selectable use codes (said).
    bool sandi_jenis_penggunaan_apoloExit();
    void bt_sandi_jenis_penggunaan_apoloClick();
    void bt_exportClick();

private:
    QVector<QPair<QString, zsheet::DataTable>> lastSheets_;
};
