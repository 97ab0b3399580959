#pragma once
// The validation text of a teller transaction, rebuilt from its journal for
// a reprint: the standard layout of each kind (loan, savings, deposit) and
// the journal-lines layout (one line per journal line). Plain values in,
// text out; lines end with CR LF.

#include "platform/money/Amount.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace reports::validation {

enum class Kind { Loan = 0, Savings = 1, Journal = 2, Deposit = 3 };

// One line of the transaction's journal, in the look-up's order (debit
// lines first). `waktu` is the voucher's date with its recording time.
struct JournalLine {
    QString kode_perk;
    QString nama_perk;
    Amount debet;
    Amount kredit;
    QString uraian;
    QDateTime waktu;
};

// "QOV" in SETTING_VALIDASI selects the journal-lines layout for every
// kind; a manual voucher always prints its lines.
bool UsesJournalLines(Kind kind, const QString& settingValidasi);

// Which journal a listed row's validation is rebuilt from. The modules'
// transaction ids are separate sequences, so the source id alone can name
// another module's voucher: the module is matched too.
struct JournalSource {
    bool byTransId = false;   // a manual voucher: transaksi_master.trans_id
    QString modul_id_source;  // otherwise the module and its transaction id
    QString trans_id_source;
    // A product-12 savings row booked by a loan posting: the loan's voucher,
    // kept to the lines of the row's amount (a debit equal to it with no
    // credit, or a credit equal to it with no debit).
    bool sameAmountOnly = false;
    Amount pokok;
};
struct SourceRow {
    QString id;                // KRETRANS_ID, TABTRANS_ID, DEPTRANS_ID or trans_id
    QString kode_produk;       // savings only
    QString modul_id_source;   // savings only: the row's own source
    QString trans_id_source;
    Amount pokok;
};
JournalSource JournalSourceOf(Kind kind, const SourceRow& row);
// The lines a same-amount source keeps.
QVector<JournalLine> LinesOfAmount(const QVector<JournalLine>& lines, Amount pokok);

// "dd-MM-yyyy hh:mm:ss" of the first journal line; empty without a line.
QString JournalTime(const QVector<JournalLine>& lines);

struct LoanRow {
    QString no_rekening, kuitansi;
    Amount pokok, bunga, denda, adm_lainnya, disc_denda;
};
struct SavingsRow {
    QString no_rekening, kuitansi, otorisasi, no_bss, keterangan;
    Amount pokok, adm, adm_penutupan;
};
struct DepositRow {
    QString no_rekening, kuitansi, keterangan;
    Amount pokok_trans, bunga_trans, adm_trans, pajak_trans;
};

QString LoanValidation(const LoanRow& row, const QVector<JournalLine>& lines, const QString& loginUser);
QString SavingsValidation(const SavingsRow& row, const QVector<JournalLine>& lines, const QString& loginUser);
QString DepositValidation(const DepositRow& row, const QVector<JournalLine>& lines, const QString& loginUser);
// "D" or "K", "...", the account's name, a blank and the amount in whole
// rupiah per line; then the description, the time and the user.
QString JournalLinesValidation(const QVector<JournalLine>& lines, const QString& loginUser);

// What the slip prints: the reprint mark above the text, the print's time
// below.
QString ReprintText(const QString& validation, const QDateTime& now);

}  // namespace reports::validation
