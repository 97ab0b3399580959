#pragma once
// The reports of the placements with other banks: what they share (the
// placement-kind range with its picker over the regulator's kinds), the
// nominative listing "Laporan Nominatif ABA" and its loss-allowance twin
// "Laporan Nominatif ABA PPKAWD", and the registration of their menu
// commands. A listing is one statement: every placement's principal at the
// report date from its rows (code 100 in, 200 out), its terms, and for the
// twin its allowance of the date.

#include "platform/money/Amount.h"
#include "reports/frame/ReportFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

// "Filter Jenis Penempatan": a tick box enabling two pickers over the
// regulator's placement kinds; the first sets both ends, the second the
// upper one. Control names carry `word` ("jenis": flg_filter_jenis,
// nm_jenis1, bt_search_jenis1, ...).
class PlacementKindRange : public QObject {
    Q_OBJECT
public:
    // Its controls go to the next rows of `grid` (the frame's filter panel).
    PlacementKindRange(Tfr_ReportFrame& frame, QGridLayout* grid, const char* word);
    QCheckBox* check = nullptr;
    QLineEdit* edit1 = nullptr;
    QLineEdit* edit2 = nullptr;
    QPushButton* button1 = nullptr;
    QPushButton* button2 = nullptr;
    QString from, to;
    // Sets an end as a choice in the picker does (`first`: both ends).
    void choose(bool first, const QString& sandi, const QString& name);
    // " and <column> >= 'from' and <column> <= 'to'" while ticked; the title
    // part ", Jenis <from> s/d <to>".
    zreport::Fragment fragment(const QString& column) const;

public slots:
    void pick(bool first);

private:
    Tfr_ReportFrame& frame_;
};

// What a placement listing is asked for.
struct PlacementListingFilter {
    QDate reportDate;
    QString officeCondition;     // " AND ..." over aba.kode_kantor, or empty
    QString kindCondition;       // from PlacementKindRange
    int keterkaitan = 0;         // 0 all, 1 related, 2 not related
    Amount saldo1, saldo2;       // the balance range
    int rekap = 0;               // cb_rekap's index
    bool noGrouping = false;
    bool allowance = false;      // the PPKAWD twin
};
// The listing's statement (the twin: integration codes 10, 20, 25, 30, 35,
// registered by the date, current terms, the allowance of the date; the
// listing: started by the date, an extension's terms while the current
// maturity lies before the date).
QString PlacementListingSql(const PlacementListingFilter& f);

// The shared screen of the two listings.
class Tfr_PlacementListing : public Tfr_ReportFrame {
    Q_OBJECT
public:
    QComboBox* cb_rekap = nullptr;
    QCheckBox* flg_no_grouping = nullptr;
    QComboBox* cb_keterkaitan = nullptr;
    PlacementKindRange* kinds = nullptr;

protected:
    Tfr_PlacementListing(const ReportConfig& config, bool allowance, QWidget* parent);
    std::optional<ReportRun> gatherRun(Output output) override;
    bool allowance_;
};

class Tfr_LapNominatifABA : public Tfr_PlacementListing {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifABA(QWidget* parent = nullptr);
    static const ReportConfig& Config();
};

class Tfr_LapNominatifABAPPAPWD : public Tfr_PlacementListing {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifABAPPAPWD(QWidget* parent = nullptr);
    static const ReportConfig& Config();
    QString designerTemplate() const override;
};

void RegisterPlacementReportCommands();
