#pragma once
// "Laporan Kredit Yang Belum di Auto Debet": as of a report date, the loans
// that still have unpaid bills, and for each whether its linked savings
// account can be debited for the instalment and, if not, why (no account,
// account inactive or closed, loan excluded from the automatic debit,
// balance short of the instalment, blocked amount). Bills and payments
// count up to the end of the window after the report date
// (collection/rules/AutoDebitWindow.h). A declared report: a few set
// statements over the loans into a session TEMPORARY table on the report
// connection, then the rows of the chosen kind.

#include "collection/CollectionReport.h"

#include <QComboBox>

class Tfr_LapBelumAutoDebet : public Tfr_CollectionReport {
    Q_OBJECT
public:
    explicit Tfr_LapBelumAutoDebet(QWidget* parent = nullptr);
    ~Tfr_LapBelumAutoDebet() override;

    QComboBox* cb_jenis = nullptr;

    // "Filter Tgl Tagihan" keeps the loans running on the chosen date.
    static const ReportDeclaration& Declaration();

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};

inline Tfr_LapBelumAutoDebet* fr_LapBelumAutoDebet = nullptr;
