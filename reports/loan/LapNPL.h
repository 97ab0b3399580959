#pragma once
// "Laporan NPL": the loan portfolio at an end date by quality class, one
// line per loan and a summary per office and class with each group's share
// of the outstanding, in four layouts (general, per internal or external
// account officer, and the loans disbursed in the six months that end two
// months before the end date), with the interbank placements' total of the
// offices in the report. Behind the cash-close lock. A declared report: its
// work table is a session TEMPORARY table on the report connection, filled
// either by one set-based copy from view_report_npl (flg_dev ticked, the
// default) or from the loans' own rows by a few set statements
// (reports/loan/NplStaging.h), and read back there. The interbank total is
// the ledger's balance of the placement accounts per office in the lines,
// which the ledger's own balance rules give (C++ after the rows); the
// print's texts are declared.

#include "reportframe/ReportDeclaration.h"
#include "reports/loan/NplReportRules.h"

#include <QComboBox>

class Tfr_LapNPL : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNPL(QWidget* parent = nullptr);
    ~Tfr_LapNPL() override;

    QComboBox* cb_kolektibilitas = nullptr;
    QComboBox* cb_fid = nullptr;
    QComboBox* cb_rekomendasi_ca = nullptr;
    QComboBox* cb_report = nullptr;
    QCheckBox* flg_dev = nullptr;

    // What the last print handed the preview: its lines, its summary, its
    // title and the interbank placements' total.
    const zsheet::DataTable& MyQLapNPLDetail() const { return detail_; }
    const zsheet::DataTable& MyQLapNPLRekap() const { return summary_; }
    const QString& NplReportTitle() const { return title_; }
    const Amount& interbankTotal() const { return interbank_; }

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
    // Esc closes the screen when it is fresh or its last print was
    // cancelled; after a print that went through, the first Esc is only
    // taken note of and a second one closes it.
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool escCloses_ = true;
    zsheet::DataTable detail_, summary_;
    QString title_;
    Amount interbank_;
};

inline Tfr_LapNPL* fr_LapNPL = nullptr;

// The interbank placements' total nJmlABA the NPL prints add to their rows
// (the ledger's balance of KODE_PERK_ABA per office in the lines, for all
// loans only, else 0; also returned).
Amount AddNplInterbankTotal(ReportRun& run, const QDate& end, bool allLoans);

// The print texts of the NPL prints: the standard parameters set as their
// own, the period memo "Periode s/d <end date>", every memo also under its
// name ending in "2", and the memos as parameters.
void DeclareNplPrintTexts(ReportDeclaration& d);
