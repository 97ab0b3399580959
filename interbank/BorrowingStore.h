#pragma once
// The statements of the borrowings received from other banks: the account
// as the screens read it, the proposed batch and receipt numbers, the
// import of a drawdown's schedule (one transaction, bound values), the
// schedule as stored, and the drawdown's save script, which locks the
// borrowing first, re-checks its batch under that lock, takes its
// identifiers inside the transaction, writes only this batch's bills and
// posts the journal.

#include "interbank/rules/BorrowingDrawdown.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace interbank {

struct AbpAccount {
    QString no_rekening, no_rekening_bank, nama_bank, kode_kantor, kode_integrasi, kode_perk;
    QDate tgl_mulai, tgl_jt;
    int jkw = 0, verifikasi = 0, status = 0;
    QString deskripsi_integrasi, perk_provisi, perk_administrasi, perk_biaya_trans;
};
// nullopt when there is no such borrowing. Raises zdb::DbError.
std::optional<AbpAccount> ReadAbp(const QString& no_rekening);

// "D" for a detail account of the chart, "G" for a general one, empty when
// there is no such account. Raises zdb::DbError.
QString GlAccountLevel(const QString& kode_perk);

// The outstanding principal on a date and the arrears up to it (bills
// less repayments, principal and interest, never below 0). Raise
// zdb::DbError.
Amount BorrowingBalanceAt(const QString& no_rekening, const QDate& date);
struct BorrowingArrears {
    Amount pokok, bunga;
};
BorrowingArrears ArrearsAt(const QString& no_rekening, const QDate& date);
// get_next_pinjaman / _pokok / _bunga of the server.
int NextInstalment(const QString& no_rekening, const QDate& date);
Amount BilledUpTo(const QString& no_rekening, const QDate& date, bool principal);

// The batch the next drawdown of the borrowing takes: its drawdowns so far
// (migrated opening rows included) plus one. Raises zdb::DbError.
int ProposeDrawdownBatch(const QString& no_rekening);

// The next receipt number of APP_TEMPLATE_NO_KUITANSI_ABP_PINJAMAN
// ("###.[999999]" when blank) for the office and date, one above the
// highest stored receipt of that shape. Raises zdb::DbError.
QString ProposeAbpReceipt(const QDate& date, const QString& office);

// Replaces the schedule of (account, batch) with `lines` in one
// transaction; false with the server's reason (naming the refused line)
// and nothing changed.
bool ImportSchedule(const QString& no_rekening, int batch, const QVector<rules::ScheduleLine>& lines, QString& error);
// The stored schedule of (account, batch), by instalment. Raises zdb::DbError.
QVector<rules::ScheduleLine> StoredSchedule(const QString& no_rekening, int batch);

struct DrawdownSave {
    rules::DrawdownInput in;
    QString no_rekening, kuitansi, keterangan, tob, kode_perk_ob, verifikasi, userid, kode_kantor, jam, ip_add;
    QDate tgl_transaksi;
    int batch = 1;
};
// The whole save (see above). The drawdown row's id is left in @abp_cair_id.
QStringList DrawdownScript(const DrawdownSave& s, const QVector<rules::ScheduleLine>& lines);

// A repayment (codes 300 cash, 301 transfer) of a borrowing.
struct RepaymentSave {
    QString no_rekening, kode_trans, tob, kuitansi, keterangan, verifikasi, userid, kode_kantor, kode_perk_ob, jam, ip_add;
    QString accrual;  // "Y" or "T"
    bool settleAccrued = false;  // ABP_TRANSAKSI_ACCRUAL and ABP_ACCRUAL_PER_REKENING both "YA"
    QDate tgl_transaksi, systemDate;
    int angsuran_ke = 0;
    Amount pokok, bunga, denda;
    bool payoff = false;      // the principal paid is the whole outstanding principal
    bool monthsBill = false;  // checked against the bill of the month ending `endOfMonth`
    QDate endOfMonth;
};
// The whole save: the borrowing locked, the schedule checks run again
// under the lock, the id taken, the accrued-interest share computed, the
// row written (a verified row journals itself on the server) and the
// balance, status and payoff date recomputed. The row's id is left in
// @abp_angsuran_id.
QStringList RepaymentScript(const RepaymentSave& s);
// The repayment row that a committed save wrote (found by its receipt,
// time and user); 0 when none. Raises zdb::DbError.
qint64 FindRepaymentId(const RepaymentSave& s);
// Whether the ledger holds the journal of a row. Raises zdb::DbError.
bool HasJournal(qint64 abptrans_id);

// The drawdown row of a committed save of (account, batch); 0 when none.
// Raises zdb::DbError.
qint64 FindDrawdownId(const QString& no_rekening, int batch);

}  // namespace interbank
