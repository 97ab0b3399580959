#pragma once
// "Laporan Daftar Nasabah APU-PPT": the customers under the anti-money-
// laundering programme whose risk profile was drawn up in a period, by
// branch, office and risk class. A declared report: printed within the print
// limit, designed by administrators and IT, exported from its preview and,
// without the limit, straight from "Excel".
//
// A customer's class is the one his risk profile sheet gives (the average of
// the seven averaged factors: "Rendah", "Menengah", "Tinggi"); a profile
// with a factor left unscored has none and is listed under "ALL" only. The
// period is the profile's date (tglcddedd).

#include "reportframe/ReportDeclaration.h"

class Tfr_LaporanDaftarNasabahAPUPPT : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LaporanDaftarNasabahAPUPPT(QWidget* parent = nullptr);
    ~Tfr_LaporanDaftarNasabahAPUPPT() override;

    static const ReportDeclaration& Declaration();

    QComboBox* cb_resiko = nullptr;
    QPushButton* btn_excel = nullptr;

public slots:
    void btn_excelClick();

protected:
    PrintKey printKey() const override;
};

inline Tfr_LaporanDaftarNasabahAPUPPT* fr_LaporanDaftarNasabahAPUPPT = nullptr;
