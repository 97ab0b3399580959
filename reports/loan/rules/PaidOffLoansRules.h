#pragma once
// What the two paid-off loan reports ("Laporan Kredit Lunas" and "Laporan
// Nasabah Kredit Lunas") share of the paid-off loans view
// vzent_kredit_lunas (db/routines/zz_reports_loan_lunas.sql), and what the
// customers list decides without a widget or a connection: the payoff
// period its months after payoff ("Filter H+ Bulan") stand for.

#include <QDate>
#include <QString>

namespace zreport::loan {

// The view, in the session's main schema as a report statement names it.
inline const QString kPaidOffLoansView = QStringLiteral("{DbName}.vzent_kredit_lunas");

// The statement that hands the view its period (@pv_tgl_awal, @pv_tgl_akhir)
// on the connection that reads it, from two SQL expressions (":tgl1", a
// quoted date).
inline QString paidOffPeriodSql(const QString& first, const QString& last)
{
    return QStringLiteral("SET @pv_tgl_awal = %1, @pv_tgl_akhir = %2").arg(first, last);
}

// The payoff period of the customers list at a report date.
struct PaidOffPeriod {
    QDate first;           // @pv_tgl_awal
    QDate last;            // @pv_tgl_akhir: the report date
    bool bounded = false;  // only payoffs on or after `first` are listed
};

// `months` above 0: from the report date moved back that many calendar
// months (a day the month lacks becomes its last: 1 month before 31 March
// is 28 or 29 February), payoffs from that day on. 0: no lower bound, the
// view being given the first day of the report date's month.
PaidOffPeriod paidOffPeriod(const QDate& reportDate, int months);

}  // namespace zreport::loan
