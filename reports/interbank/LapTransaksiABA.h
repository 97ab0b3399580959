#pragma once
// "Laporan Transaksi ABA": the principal movements of placements with other
// banks in a date range, one line per placement row that moves principal
// in (code 100) or out (200), with its account's terms; for one office or
// the offices of its branch, a range of placement kinds and the proof
// numbers matching a pattern (the user's own wildcards kept, the text
// quoted). One statement gives the lines.

#include "reports/frame/ReportFrame.h"

class PlacementKindRange;

struct PlacementMovementFilter {
    QDate from, to;
    QString officeCondition;  // " and aba.kode_kantor ..." or empty
    QString kindCondition;
    QString no_bukti;         // a LIKE pattern as typed; blank: every proof number
};

class Tfr_LapTransaksiABA : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LapTransaksiABA(QWidget* parent = nullptr);
    static const ReportConfig& Config();
    static QString RowsSql(const PlacementMovementFilter& f);

    QLineEdit* no_bukti = nullptr;
    PlacementKindRange* kinds = nullptr;

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};
