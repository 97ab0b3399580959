#pragma once
// "Laporan Nominatif Simpanan LPS": the half-yearly statement for the
// deposit-insurance agency. For each month-end of the half year the savings,
// time deposits and interbank funds are counted and summed per balance band
// of lps_kategori (one set on the report connection, never account by
// account); from the six month-end totals the premium base, the realised
// premium, the adjustment against the advance premium, the amount to pay
// and that amount to the hundred in words. The advance premium and the
// carried balance are settings per half year, saved at every print.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapNominatifSimpananLPS : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifSimpananLPS(QWidget* parent = nullptr);

    QComboBox* cb_semester = nullptr;
    QSpinBox* cb_tahun = nullptr;
    QComboBox* cb_jenis_laporan = nullptr;
    QComboBox* cb_keterkaitan = nullptr;
    QLineEdit* jml_premi_awal = nullptr;
    QLineEdit* jml_saldo_kurang_lebih = nullptr;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

public slots:
    // Both amount fields from the settings of the half year and year chosen.
    void cb_semesterChange();

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};
