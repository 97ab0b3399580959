#pragma once
// The restructured-loan listings at an end date: "Laporan Nominatif Kredit
// Restruktur" (the account before and after restructuring, the balances
// and classes, the deferred interest income and its amortisation) and
// "Laporan Amortisasi PBYD Kredit Restruktur" (the deferred income, the
// part amortised and what remains). Both read a server view for the end
// date in @pv_tgl_akhir and print through a layout with its spreadsheet
// export; declared reports.
//
// Their office scope is the frame's with a work area "*" for the whole bank
// (AreaStarMeans::WholeBank): the work area "*" lists every office, the
// title adding ", Konsolidasi"; any other work area lists the loans of the
// office whose code is in "Kode Cabang" (not the work area's), while the
// title names the area.
// The designer gathers the rows as a print would, but always from the view
// and that one office condition (never from the last print's statement),
// so it works before and after a print; after it closes, printing and the
// designer stay off until the screen is opened again.

#include "reportframe/ReportDeclaration.h"

class RestructuredLoanReport : public Tfr_DeclaredReport {
    Q_OBJECT
protected:
    // periodDialog: the print asks the restructuring period ("Periode
    // Tanggal Pencairan"); onePrint: a shown report turns printing and the
    // designer off for the rest of the screen's life.
    RestructuredLoanReport(const ReportDeclaration& declaration, bool periodDialog, bool onePrint, QWidget* parent);

    // What both listings declare alike: office shape, dates, outputs, title.
    static ReportDeclaration restructuredDeclaration(const char* formName, const char* caption, const char* exportPrefix);

    std::optional<ReportRun> gatherRun(Output output) override;
    void previewShown(Output output, Tfr_FormPreview& preview) override;

private:
    void afterClick(bool designer);

    bool periodDialog_ = false;
    bool onePrint_ = false;
    bool shown_ = false;  // the last click showed a report or opened the designer
};

class Tfr_LapNominatifKreditRestruktur : public RestructuredLoanReport {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifKreditRestruktur(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }
};
