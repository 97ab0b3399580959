#pragma once
// "Laporan Nominatif Deposito": every verified deposit with its customer,
// product, groups, office, term, rate, tax rate and principal balance at the
// report date; by account, by marketing officer, or with the month's
// movements (opening, interest paid, interest to principal, new
// placements, payouts, month-end interest). A deposit rolled over after the
// date shows its earlier term. A configuration of the report frame (office
// picker with consolidation, product and group ranges, the snapshot switch,
// the long build with its duration and cancel question) with two work
// tables: the listing's, and the movements' of the third layout.

#include "reports/frame/ReportFrame.h"
#include "reports/funding/FundingListingRules.h"

#include <QComboBox>

class Tfr_LapNominatifDeposito : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LapNominatifDeposito(QWidget* parent = nullptr);
    ~Tfr_LapNominatifDeposito() override;

    QComboBox* cb_jenis_laporan = nullptr;
    QComboBox* cb_keterkaitan = nullptr;
    QComboBox* cb_rekap = nullptr;
    QComboBox* cb_report = nullptr;
    QCheckBox* flg_no_grouping = nullptr;

    static const ReportConfig& Config();

    bool lastFromSnapshot() const { return lastFromSnapshot_; }

protected:
    void FormCreate() override;
    std::optional<ReportRun> gatherRun(Output output) override;

private:
    bool lastFromSnapshot_ = false;
};

inline Tfr_LapNominatifDeposito* fr_LapNominatifDeposito = nullptr;
