#pragma once
// "Laporan Realisasi MB": the business partners of one partner kind with
// what each brought in a period (loans disbursed, their amount, the first
// and last disbursement dates), with the partner's identity and address
// and, on request, the partner's level for the quarter of the end date.
// Partners without loans in the period are listed with zeros unless the
// filter asks for contributing partners only. A declared report on the
// branch and work-area pickers; one statement on the report connection.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapRealisasiMB : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapRealisasiMB(QWidget* parent = nullptr);
    ~Tfr_LapRealisasiMB() override;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QComboBox* cb_jenis_mitra = nullptr;
    QComboBox* cb_sortby = nullptr;
    QComboBox* cb_filter = nullptr;

    // The rows of the last print (MyQLapRealisasiMB); empty before one.
    zsheet::DataTable MyQLapRealisasiMB() const;

};

inline Tfr_LapRealisasiMB* fr_LapRealisasiMB = nullptr;
