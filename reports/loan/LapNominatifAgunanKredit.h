#pragma once
// "Laporan Nominatif Agunan Kredit": the collateral of every verified loan
// not paid off at a report date, in two lists: the vehicles (BPKB) and the
// land certificates (SHM, SHGB or AJB). A loan's outstanding stands on its
// first collateral row across both lists (the vehicles first) and is 0.00
// on the others; a loan with neither kind is one vehicle-list row without
// collateral, printed when its outstanding lies in the "Filter Baki Debet"
// range. A declared report on cb_kantor with its consolidation box; every
// print asks the loan listing's filter dialogs and the regulator grouping.
// The rows are built set-based in session TEMPORARY tables on the report
// connection (the vehicle and certificate result tables).

#include "reportframe/ReportDeclaration.h"

#include <QComboBox>

class Tfr_LapNominatifAgunanKredit : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifAgunanKredit(QWidget* parent = nullptr);
    ~Tfr_LapNominatifAgunanKredit() override;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
    // The declared steps bound for a print at `reportDate` with `where2`
    // in place of the loan conditions (office, dialogs, ranges) and the
    // inputs' defaults but for `inputs` (the benchmark's): name and statement.
    static QVector<QPair<QString, QString>> StepsSql(const QDate& reportDate, const QString& where2,
                                                     const QHash<QString, QString>& inputs);

    QComboBox* cb_kolektibilitas = nullptr;
    QComboBox* cb_filter_kolektibilitas = nullptr;
    QComboBox* cb_rekap = nullptr;

    // The vehicle and certificate lists of the last print (empty before one).
    zsheet::DataTable MyQLapNominatifAgunanKredit() const;
    zsheet::DataTable MyQLapNominatifAgunanKredit2() const;

protected:
    // The listing's filter dialogs and the regulator grouping, asked first.
    std::optional<ReportRun> gatherRun(Output output) override;
    void previewShown(Output output, Tfr_FormPreview& preview) override;
};

inline Tfr_LapNominatifAgunanKredit* fr_LapNominatifAgunanKredit = nullptr;
