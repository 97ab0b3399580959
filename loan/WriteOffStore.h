#pragma once
// The statements of a write-off: the GL accounts of its journal, the
// identifiers and server time the save takes in one round trip, and its
// script. The script is one transaction: the guard that locks the loan row
// and checks the loan again (sp_KreKunciWriteOff); the settlement row and
// the off-balance row; the loan's terminal-state columns; the customer's
// blacklist copy and notes; the journal (its two balancing lines through the
// ledger's posting writer, then the memorandum line of the off-balance
// account) when the rows are verified; and the loan's balances recomputed.
// The journal is booked in the loan's own office: a write-off moves no cash
// between offices, so the loan's office carries all its lines.

#include "loan/rules/TerminalStates.h"

#include <QStringList>

namespace loan {

// The accounts of the loan's integration code. Raises zdb::DbError.
rules::WriteOffAccounts ReadWriteOffAccounts(const QString& kode_integrasi);

// The server time and the two row identifiers. Raises zdb::DbError.
struct WriteOffStart {
    QTime jam;
    qint64 settlementId = 0;
    qint64 writtenOffId = 0;
};
WriteOffStart TakeWriteOffStart();

// The customer columns that daftar_blacklist copies from nasabah: the
// blacklist's list of the customer record's columns, as far as both tables
// have them. Raises zdb::DbError.
QStringList BlacklistCopyColumns();

// The journal of a loan posting through the ledger's posting writer: a
// header naming the posting's first row, its balancing lines in `office`,
// then its memorandum lines (off-balance accounts, no counter-line) in
// `memoOffice`.
struct KreJournal {
    qint64 firstRowId = 0;
    QString kuitansi;
    QDate tgl_trans;
    QString keterangan;
    QString userid;
    QString office;
    QString memoOffice;
};
void AppendKreJournal(QStringList& script, const KreJournal& j, const std::vector<ledger::rules::JournalLine>& lines,
                      const std::vector<ledger::rules::JournalLine>& memos);

// The columns a terminal-state posting gives each of its kretrans rows.
struct TerminalRowCommon {
    QDate tgl_trans;
    QString no_rekening;
    QString kuitansi;
    QString pelunasan;
    int angsuran_ke = 0;
    Amount pokok;
    Amount bunga;
    QString keterangan;
    bool verified = false;
    QString userid;
    bool accrual = true;
    QString kolek;
    QString kode_kantor;
    QString kode_perk_ob;
    QTime jam;
    QString ip_add;
};
// One kretrans row of such a posting (its my_kode_trans, kode_trans and
// source from `r`, `pokok` from `w`).
QString TerminalRowInsert(const TerminalRowCommon& w, const rules::WriteOffRowValues& r);

struct WriteOffJournal {
    QString loanOffice;  // the loan's office: header and lines
    rules::WriteOffAccounts accounts;
};
// The save script of a write-off (rows, loan, blacklist, journal when the
// rows are verified, balances). `blacklistColumns` from BlacklistCopyColumns.
QStringList WriteOffScript(const rules::WriteOff& w, const WriteOffJournal& j, const QStringList& blacklistColumns);

// ---- The transfer to foreclosed collateral. Its script is one
// transaction too: the guard that locks the loan and checks it again
// (sp_KreKunciAYDA), rows A and B, the loan's foreclosed columns, the
// journal when the rows are verified (in the loan's office) and the loan's
// balances recomputed.

// The accounts of the transfer: the integration code's roles, the
// foreclosed-asset account chosen by the collateral kind. Raises
// zdb::DbError.
rules::ForeclosureAccounts ReadForeclosureAccounts(const QString& kode_integrasi, const QString& jenis_agunan);

QStringList ForeclosureScript(const rules::Foreclosure& f, const rules::ForeclosureAccounts& accounts,
                              const QString& loanOffice);

}  // namespace loan
