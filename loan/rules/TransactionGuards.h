#pragma once
// The refusals of the loan transaction browser's deletion: a row written by
// another loan transaction, by the savings module or by the month-end
// accrual is removed only where it came from; a cancelled row, a
// disbursement whose fees were paid since, a payment of a loan that is paid
// off, a row of an earlier month, a back-dated login and a payment with a
// later instalment paid the same day stop it. Each answers the warning of
// the first rule broken, in the order the screen applies them.

#include <QDate>
#include <QString>
#include <optional>

namespace loan::rules {

// What the browser knows of one listed loan transaction.
struct KreRowFacts {
    qint64 kretrans_id = 0;
    QString no_rekening;
    QString modul_id_source;   // trimmed, upper case
    int my_kode_trans = 0;
    QString kode_trans;        // trimmed
    QDate tgl_trans;
    bool cancelled = false;    // an audit_trans row "KRE" of its id
    int feePaymentsSince = 0;  // provisi_history rows of the loan from its date on
    bool waiveOpen = false;    // an open payoff waiver reaching its date (counted only when the module is on)
    bool paidOff = false;      // the loan's balance at the business date is 0
    int laterSameDay = 0;      // payments of the same day with a higher instalment number
};

struct DeleteContext {
    QDate businessDate;
    bool backDate = false;     // a back-dated login
    bool admin = false;        // an administrator (level 1)
    bool waiveModule = false;  // MODUL_WAIVE "YA"
};

std::optional<QString> DeleteRefusal(const KreRowFacts& f, const DeleteContext& c);

// What the cancellation screen knows of one listed loan transaction.
struct KreCancelFacts {
    QString modul_id_source;   // trimmed, upper case
    int my_kode_trans = 0;
    QString keterangan;
    QDate tgl_trans;
    int feeHistory = 0;        // provisi_history rows of the loan
    bool cancelled = false;    // an audit_trans row "KRE" of its id
    int journalLines = 0;      // the lines of its journals
    bool journalBalanced = false;
    int laterStanding = 0;     // payments of the same day with a higher instalment number, not cancelled
};

struct CancelContext {
    QDate businessDate;
    bool backDate = false;     // a back-dated login
};

// The refusals of a cancellation, the first rule broken answering: a
// disbursement whose fees were paid, an automatic instalment debit of the
// business month (unless the login is back-dated), a row cancelled already,
// a mirror or linked row, a savings or accrual row, an incomplete or
// unbalanced journal, and a payment with a later instalment of the same day
// still standing (payments of one day go from the highest number down).
std::optional<QString> CancelRefusal(const KreCancelFacts& f, const CancelContext& c);

// The SQL condition that the kretrans row `alias` stands: it is one of the
// rows of the view kretrans_berlaku, the one definition of a loan
// transaction that stands (db/routines/core.sql): it is not
// cancelled and no cancellation wrote it. A cancellation marks the row in
// audit_trans (module "KRE") and books a mirror of it and of each of its
// child rows, so a payment cancelled and its mirror both drop out, and a
// sum over standing rows is what it was before the payment. A statement
// that reads the rows themselves reads them from the view.
QString NotCancelledSql(const QString& schema, const QString& alias);

}  // namespace loan::rules
