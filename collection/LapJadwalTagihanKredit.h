#pragma once
// "Laporan Jadwal Tagihan Kredit": for a period, every verified loan
// disbursed by its end and not paid off before its start that still has an
// outstanding, with what was in arrears at the start, what was billed in
// the period, the penalty, last payment, latest promise, collateral, bills
// behind and class; grouped by collector and ordered by billing day, the
// collectors' billing list. A declared report: a few set statements over
// the loans into a session TEMPORARY table on the report connection; loans
// of type 300 take their schedule figures from two get_ptab records (the
// day before the start and the end), and one without a readable record
// stops the print naming it.

#include "collection/CollectionReport.h"

#include <QComboBox>

class Tfr_LapJadwalTagihanKredit : public Tfr_CollectionReport {
    Q_OBJECT
public:
    explicit Tfr_LapJadwalTagihanKredit(QWidget* parent = nullptr);
    ~Tfr_LapJadwalTagihanKredit() override;

    QComboBox* cb_kolektibilitas = nullptr;
    QCheckBox* flg_ada_tagihan = nullptr;

    // "Filter Tgl Tagihan" keeps the loans whose billing day is the day of
    // the chosen date.
    static const ReportDeclaration& Declaration();
};

inline Tfr_LapJadwalTagihanKredit* fr_LapJadwalTagihanKredit = nullptr;
