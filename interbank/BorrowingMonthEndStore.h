#pragma once
// The statements of the borrowings' month-end runs: what the accrual
// computation and the amortisation read (one set-based statement each),
// and the scripts that write a computation, a run and a cancellation. Each
// script is one transaction that takes the branch and month first
// (sp_abp_proses_mulai), runs every check before its first write, and
// leaves nothing when any part fails.

#include "interbank/rules/BorrowingMonthEnd.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace zdb { class SqlQuery; }

namespace interbank {

// One work row of the accrual computation.
struct AccrualRow {
    QString kode_integrasi, no_rekening, nama_bank, kode_kantor, kolektibilitas;
    QDate tgl_mulai, tgl_jt;
    int jkw = 0;
    Amount anggaran;          // the accrued interest A
    Amount pokok_saldo_akhir; // principal at the business month's end
    Amount ob_bmhd, pengembalian_bmhd, bunga_bulan_ini;
};

// The borrowings of the branch the computation looks at (verified, codes
// "50", "55", "59", maturing after `s`), each turned into its work row
// when it accrues. `tgl1`..`tgl2` is the next month (its instalment's
// interest), `businessMonthEnd` the end of the business date's month.
// Raises zdb::DbError.
QVector<AccrualRow> ComputeAccrual(const QString& cabang, const QDate& s, const QDate& tgl1, const QDate& tgl2, const QDate& businessDate);

// The work table's definition (columns in the screen's order).
QString AccrualWorkTableColumns();

// Writes a computation: the open-accrual refusal, the branch's accrual
// fields reset, the work table refilled and the accrued interest stored on
// each borrowing.
QStringList AccrualComputationScript(const QString& cabang, const QDate& s, const QString& workTable, const QVector<AccrualRow>& rows);

struct AccrualPosting {
    QString cabang, workTable, kuitansi, verifikasi, userid, order;
    QDate tgl;            // the posting date P
    QDate businessDate;   // the month whose OB and reversals the grid shows
    bool journals = true; // ABP_TRANSAKSI_ACCRUAL and ABP_ACCRUAL_PER_REKENING both "YA"
    QStringList integrationCodes;  // the codes of the work rows to post
};
QStringList AccrualPostingScript(const AccrualPosting& p);
QStringList AccrualCancelScript(const QString& cabang, const QDate& c, const QString& workTable, const QDate& businessDate);

// One grid row of the amortisation: a borrowing's drawdown batch.
struct AmortisationRow {
    QString no_rekening, no_rekening_bank, nama_bank, kode_kantor, sandi_bank;
    int batch_id = 0, jkw = 0;
    QDate tgl_mulai, tgl_jt;
    Amount jml_pinjaman;
    rules::CostParts total, amortised, remaining, portions;
    Amount balance;  // principal at the run date
};
// The grid of the month of `d` for the branch: its statement, its rows
// read from an opened query, or both at once (raises zdb::DbError).
QString AmortisationSql(const QString& cabang, const QDate& d);
QVector<AmortisationRow> AmortisationRows(zdb::SqlQuery& q);
QVector<AmortisationRow> ReadAmortisation(const QString& cabang, const QDate& d);
// The amounts of one row on the run date.
rules::CostParts AmortisationAmounts(const AmortisationRow& r, const QDate& d);
QStringList AmortisationRunScript(const QString& cabang, const QDate& d, const QVector<AmortisationRow>& rows, const QString& userid);
QStringList AmortisationCancelScript(const QString& cabang, const QDate& c);

}  // namespace interbank
