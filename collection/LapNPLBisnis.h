#pragma once
// "Laporan NPL Bisnis" and its twin without the group-lending product
// ("Laporan NPL Bisnis SHM"): the loans of the chosen offices with an
// outstanding at a month end, with their arrears, class, collateral, last
// payment and latest promise, and a recap per office and class, behind the
// cash-close lock. Declared reports on the NPL engine of the loan reports
// (reports/loan/NplStaging.h): the loans are gathered by a few set
// statements into a session TEMPORARY table on the report connection; the
// placements' total and the print texts are those of "Laporan NPL".
// Two prints: "Cetak" (bt_cetak) into the shared preview over the data sets
// RvLapNPLDetail / RvLapNPLRekap, "Cetak" (bt_cetak2) into the layout print
// over frxDBLapNPLDetail / frxDBLapNPLRekap, each in four layouts.

#include "reportframe/ReportDeclaration.h"

#include <QComboBox>

class Tfr_LapNPLBisnis : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNPLBisnis(QWidget* parent = nullptr);
    ~Tfr_LapNPLBisnis() override;

    QComboBox* cb_kolektibilitas = nullptr;
    QComboBox* cb_fid = nullptr;
    QComboBox* cb_rekomendasi_ca = nullptr;
    QComboBox* cb_report = nullptr;

    // What the last print handed its preview.
    const zsheet::DataTable& MyQLapNPLDetail() const { return detail_; }
    const zsheet::DataTable& MyQLapNPLRekap() const { return recap_; }
    const Amount& placementTotal() const { return placements_; }

    static const ReportDeclaration& Declaration();

protected:
    Tfr_LapNPLBisnis(const ReportDeclaration& declaration, QWidget* parent);
    std::optional<ReportRun> gatherRun(Output output) override;
    // The layout print's preview gets a text export beside its spreadsheet
    // one ("bt_export_csv"): the printed lines, comma-separated, quoted only
    // where a field needs it.
    void previewShown(Output output, Tfr_FormPreview& preview) override;

private:
    zsheet::DataTable detail_, recap_;
    Amount placements_;
};

class Tfr_LapNPLBisnisSHM : public Tfr_LapNPLBisnis {
    Q_OBJECT
public:
    explicit Tfr_LapNPLBisnisSHM(QWidget* parent = nullptr);
    ~Tfr_LapNPLBisnisSHM() override;
    static const ReportDeclaration& Declaration();
};

inline Tfr_LapNPLBisnis* fr_LapNPLBisnis = nullptr;
inline Tfr_LapNPLBisnisSHM* fr_LapNPLBisnisSHM = nullptr;

namespace zcollection {
// The columns of the NPL business lines in the engine's work table, in the
// report's order (SHM: without kota and kota_kab).
QString nplBisnisColumns(bool shm);
// The shared preview's and the layout print's template of a choice
// (cb_report 0 general, 1 internal, 2 external officer; cb_fid 3 the
// FID-2014 layout of the general one).
QString nplBisnisTemplate(int report, int fid, bool layout);
}  // namespace zcollection
