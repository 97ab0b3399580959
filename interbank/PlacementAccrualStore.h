#pragma once
// The statements of the monthly accrual of interest receivable on the time
// deposits held at other banks: the branch's candidates read with their
// balance at the business month's end and this month's accruals and
// reversals, and the scripts of the computation, the posting, the
// cancellation and the reversal, each run as one save (see
// db/routines/interbank_placements.sql for the run lock and the guards).

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace interbank {

struct PlacementAccrualRow {
    QString kode_integrasi, no_rekening, nama_bank, kode_kantor, kualitas;
    int verifikasi = 0, jkw = 0;
    QDate tgl_mulai, tgl_jt;
    Amount saldo_akhir_pokok, suku_bunga;
    Amount pokok;               // B, at the last day of the business month
    Amount ob_pyad, pengembalian_pyad;  // this business month's accruals and reversals
    Amount bunga_bulan_ini;     // I = rate / 100 x B
    Amount accru_yad_temp;      // A
};

// The work table's columns (the budget of the open screen).
QString PlacementAccrualColumns();
// Accrued interest still outstanding in the branch for the month of d:
// 4xx rows before its last day less 5xx rows up to it. Raises zdb::DbError.
Amount OutstandingPlacementAccrual(const QString& cabang, const QDate& d);
// The branch's candidates at d with their accrual (rows with A = 0
// included: their working columns are zeroed). `step`, when given, hears
// (0, n) before the first of the n candidates and (k, n) after the k-th.
// Raises zdb::DbError.
QVector<PlacementAccrualRow> ComputePlacementAccrual(const QString& cabang, const QDate& d, const QDate& businessDate,
                                                     const std::function<void(int done, int total)>& step = {});
QStringList PlacementAccrualComputationScript(const QString& cabang, const QString& workTable,
                                              const QVector<PlacementAccrualRow>& rows);

struct PlacementAccrualPosting {
    QString cabang, workTable, kuitansi, verifikasi, userid;
    QDate tgl;
    bool perPlacement = false;  // one journal per placement
    bool summary = false;       // one journal per integration code and office
    QStringList integrationCodes;
};
QStringList PlacementAccrualPostingScript(const PlacementAccrualPosting& p);
QStringList PlacementAccrualCancelScript(const QString& cabang, const QDate& d);
// The reversal of the earlier accruals, with journals when `journals`.
// Raises zdb::DbError (reading the codes to check).
QStringList PlacementAccrualReversalScript(const QString& cabang, const QDate& businessDate, bool journals, const QString& kuitansi,
                                           const QString& verifikasi, const QString& userid);

// The print table's columns, and its rows for the accrual posted on d in
// the branch, written in one statement (one row per placement): the
// principal the day before d, the month's interest on it, the budget and
// the accrual of d, the receivable outstanding over rows up to a month
// after d, the quality. The number of placements. Raises zdb::DbError.
QString PlacementAccrualPrintColumns();
int FillPlacementAccrualPrint(const QString& printTable, const QString& cabang, const QDate& d);

}  // namespace interbank
