#pragma once
// The back-dated instalment ("Koreksi Transaksi Angsuran Kredit") and the
// instalment with a due-date move ("Transaksi Perubahan Jatuh Tempo
// Angsuran Kredit") in memory: the check of a back date, the jobs that a
// correction queues for the server's runner, the window of a new due date
// and what a move rewrites. The screens read the settings and dates, these
// functions decide.

#include "loan/rules/InstalmentRules.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace loan::rules {

// ---- The back date of a correction

struct CorrectionDateFacts {
    QDate chosen;
    bool saturdayWorks = true;   // SYS_TRANSAKSI_SABTU is not "TIDAK"
    bool sundayWorks = false;    // SYS_TRANSAKSI_MINGGU is not "TIDAK"
    QString holiday;             // keterangan of the date's hari_libur row; empty: no holiday
    QDate lastMonthClosing;      // the branch's last month-end closing
    QDate lastEom;               // the working day before the first of the business date's month
};
struct CorrectionDateCheck {
    // Empty when the date passes; otherwise one line per reason, each
    // behind CR LF, in the order Saturday, Sunday, holiday, closed month,
    // last EOM.
    QString warning;
    QDate date;   // the date the fields hold afterwards: the chosen one, or the last EOM
};
// A date passes when it is a working day, its month is not closed and it
// is not before the last EOM date; there is no later bound. The closed
// month is compared by year and month: in January a date of the business
// month passes under a December closing.
CorrectionDateCheck CheckCorrectionDate(const CorrectionDateFacts& f);

// The last day of the date's month.
QDate MonthEnd(const QDate& d);

// The calls a saved correction queues, in the runner's order: the
// payment's journal (the programme's posting for the loans of
// KRE_KODE_INTEGRASI_TOLU, `schema`-qualified), then the loan's month-end
// figures of `monthEnd` re-run for the account: amortisation, accrual
// reversal, accrual, loss provision, amortisation of transaction costs.
// Literals inside a call are quoted with `quote` (the connection's quoting).
QStringList CorrectionJobCalls(const QString& schema, qint64 kretrans_id, bool programmeJournal, const QDate& monthEnd,
                               const QString& no_rekening, const std::function<QString(const QString&)>& quote);

// ---- The new due date of a move

struct NewDueDateCheck {
    bool accepted = false;
    QString warning;   // empty when accepted
    int shift = 0;     // days from the current due date to the new one, signed
};
// The new date N against the current due date C: at most 29 days later,
// at most 29 days earlier, on a day of the month up to the 28th (so a
// moved row never runs past a short month's end).
NewDueDateCheck CheckNewDueDate(const QDate& current, const QDate& proposed);

// The first instalment whose due date moves: the next one, or, with
// principal or interest in arrears, the one after it (the instalment in
// arrears keeps its date).
int FirstMovedInstalment(int angsuran_ke, bool inArrears);

// The due date of a schedule row after the move from C to N. Within one
// month, or to an earlier date, the row moves by the signed day shift;
// to a later month the row lands on N's day of the month after its own.
QDate MovedDueDate(const QDate& rowDate, const QDate& current, const QDate& proposed);
// The same as an SQL expression over the row's column `tgl_trans`, for the
// one UPDATE that moves the rows under the loan's lock.
QString MovedDueDateSql(const QDate& current, const QDate& proposed);

// The loan's new maturity: N plus the instalments left after the next one.
QDate MovedMaturity(const QDate& proposed, double jml_angsuran, int angsuran_ke);

// The change fee: `percent` of the outstanding principal, rounded half up
// to whole rupiah; a percentage that is not a number is nullopt.
std::optional<Amount> DueDateChangeFee(const QString& percent, Amount outstanding);

// The request text of "TRANSAKSI_KRE" for a payment that moves the due
// dates: principal, interest, running interest and the fee (parts.adm),
// lines joined by CR LF.
QString DueDateMoveRequestText(const RequestFacts& f, Amount bunga_berjalan);

}  // namespace loan::rules
