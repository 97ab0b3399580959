#pragma once
// "Laporan Nasabah Kredit Lunas": the customers whose loans were paid off
// within a number of months up to a report date ("H+" months after the
// payoff), with their address and telephone, the loan's amount, term, rate
// and dates, its longest delay and the wording of its payments and payoff,
// for the officers to follow them up. A declared report on one office
// (every office, and "*" for all, offered to every user), with the product
// list and the region, officer and credit-analyst ranges; its rows are
// copied from the paid-off loans view vzent_kredit_lunas in one statement
// into a session TEMPORARY table on the connection they are read on.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapNasabahKreditLunas : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapNasabahKreditLunas(QWidget* parent = nullptr);
    ~Tfr_LapNasabahKreditLunas() override;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QDateEdit* per_tgl = nullptr;
    QSpinBox* filter_bulan = nullptr;
    // Shown as the form has it ("1 - Lancar"), disabled, read by nothing.
    QComboBox* cb_filter_kolektibilitas = nullptr;

    // The rows of the last print (MyQLapKreditLunas); empty before one.
    zsheet::DataTable MyQLapKreditLunas() const;
};

inline Tfr_LapNasabahKreditLunas* fr_LapNasabahKreditLunas = nullptr;
