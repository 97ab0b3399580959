#pragma once
// "Laporan ATMR dan CAME (Capital, Assets, Management, Earning, dan
// Likuiditas)": the risk-weighted assets, capital against the 8 % minimum and
// the soundness-ratio pairs with their ratings, for one office and one date,
// from the lines of "Setting Form Laporan ATMR" (acc_camel). "Cetak" asks
// whether to build the figures (No prints the lines as stored); the GL
// balances are read on the main server, the loans in the build on the
// statements' connection (AtmrBuild.h). Nothing is written to acc_camel;
// the month-end assets of the average go to ATMR.log, one line a month.
// After a print the screen's ratio groups ("1. Capital", "2. Assets",
// "4. Earning / Rentabilitas", "5. Likuiditas") show each printed pair, its
// ratio and its rating.

#include "reportframe/ReportDeclaration.h"

#include <QPushButton>

class Tfr_LapATMR : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapATMR(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();

    QPushButton* bt_setting = nullptr;

public slots:
    void bt_settingClick();

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
    // The printed pairs, ratios and ratings shown in the screen's groups.
    void previewShown(Output output, Tfr_FormPreview& preview) override;

private:
    void buildRatioGroups();
};

// Where the month-end assets of the last build are logged.
QString AtmrLogPath();
