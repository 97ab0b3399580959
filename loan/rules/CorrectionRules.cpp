/*
 * Decides whether a back-dated payment or a new due date is accepted, and builds the dates,
 * procedure calls, SQL and request text that follow from it. The functions keep no state and touch
 * no database; they work on the facts passed in. CheckNewDueDate has to accept a date before the
 * move functions use it, because they rely on its limit of day 28. MovedDueDate and
 * MovedDueDateSql express one rule twice and must change together.
 */
#include "loan/rules/CorrectionRules.h"

#include "core/DateUtils.h"

namespace loan::rules {

namespace {

// Numbers the months across years, so a change of year needs no special case: December 2023 is
// 24288 and January 2024 is 24289.
int monthIndex(const QDate& d) { return d.year() * 12 + d.month(); }

}  // namespace

CorrectionDateCheck CheckCorrectionDate(const CorrectionDateFacts& f)
{
    QString warning;
    auto add = [&warning](const QString& line) { warning += QStringLiteral("\r\n") + line; };
    if (!f.saturdayWorks && f.chosen.dayOfWeek() == Qt::Saturday)
        add(QStringLiteral("HARI SABTU LIBUR KERJA"));
    if (!f.sundayWorks && f.chosen.dayOfWeek() == Qt::Sunday)
        add(QStringLiteral("HARI MINGGU LIBUR KERJA"));
    if (!f.holiday.trimmed().isEmpty())
        add(f.holiday.trimmed().toUpper());
    if (f.lastMonthClosing.isValid() && monthIndex(f.lastMonthClosing) > monthIndex(f.chosen))
        add(QStringLiteral("Maaf, bulan transaksi anda berbeda dengan EOM terakhir, ")
            + QStringLiteral(" silahkan pilih tgl transaksi kembali...!"));
    if (f.lastEom.isValid() && f.chosen < f.lastEom)
        add(QStringLiteral("Maaf, tanggal transaksi anda berbeda dengan EOM terakhir, ")
            + QStringLiteral(" tgl transaksi dibuat otomatis...!"));
    // Any one reason replaces the chosen date with the last EOM, a holiday as much as a closed
    // month.
    return {warning, warning.isEmpty() ? f.chosen : f.lastEom};
}

QDate MonthEnd(const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()); }

QStringList CorrectionJobCalls(const QString& schema, qint64 kretrans_id, bool programmeJournal, const QDate& monthEnd,
                               const QString& no_rekening, const std::function<QString(const QString&)>& quote)
{
    QStringList calls;
    calls << QStringLiteral("CALL %1.`%2`(\"KRE\",%3)")
                 .arg(schema, programmeJournal ? QStringLiteral("sp_posting_jurnal_aka_kre2") : QStringLiteral("sp_posting_jurnal_aka_kre"))
                 .arg(kretrans_id);
    // All five account procedures take these same two arguments, the month end as an ISO date and
    // then the account number.
    const QString args = quote(monthEnd.toString(QStringLiteral("yyyy-MM-dd"))) + QStringLiteral(",") + quote(no_rekening);
    for (const char* procedure : {"sp_amortisasi_kredit_rekening", "sp_accru_back_kredit_rekening", "sp_accru_kredit_rekening",
                                  "sp_ppapwd_kredit_rekening", "sp_amortisasi_pbyd_rekening"})
        calls << QStringLiteral("CALL %1(%2)").arg(QString::fromLatin1(procedure), args);
    return calls;
}

NewDueDateCheck CheckNewDueDate(const QDate& current, const QDate& proposed)
{
    // Signed and counted in days: from 15 March, 13 April is 29 days on and passes, 14 April is 30
    // and is refused.
    const qint64 days = current.daysTo(proposed);
    if (days > 29)
        return {false, QStringLiteral("Tanggal Perubahan Melewati Batas Maksimal 30 hari...!!!"), 0};
    if (days < -29)
        return {false, QStringLiteral("Tanggal Perubahan Kurang Dari Batas Maksimal 30 hari...!!!"), 0};
    if (proposed.day() > 28)
        return {false, QStringLiteral("Tanggal Perubahan Melewati Batas Maksimal Tanggal 28...!!!"), 0};
    return {true, QString(), int(days)};
}

int FirstMovedInstalment(int angsuran_ke, bool inArrears) { return inArrears ? angsuran_ke + 1 : angsuran_ke; }

namespace {

// A move to a later month puts the rows on the new day; within a month or
// back in time the rows keep their spacing and shift by the signed days.
bool movesByShift(const QDate& current, const QDate& proposed)
{
    // The first test also catches an earlier date in another month: 10 March to 25 February in a
    // common year is -13 days, so a row of 10 April goes to 28 March.
    return proposed < current || (current.year() == proposed.year() && current.month() == proposed.month());
}

}  // namespace

QDate MovedDueDate(const QDate& rowDate, const QDate& current, const QDate& proposed)
{
    if (movesByShift(current, proposed))
        return rowDate.addDays(current.daysTo(proposed));
    // Day 28 or lower exists in every month, so neither step can run past a month's end. Moving 20
    // January to 5 February puts the row of 20 January on 5 February and that of 20 February on 5
    // March.
    return QDate(rowDate.year(), rowDate.month(), proposed.day()).addMonths(1);
}

QString MovedDueDateSql(const QDate& current, const QDate& proposed)
{
    // A move back in time gives a negative count, as in + INTERVAL -13 DAY, which MySQL takes as a
    // subtraction.
    if (movesByShift(current, proposed))
        return QStringLiteral("tgl_trans + INTERVAL %1 DAY").arg(current.daysTo(proposed));
    // Day N of the row's own month (N is at most 28), then a month on.
    return QStringLiteral("tgl_trans - INTERVAL (DAYOFMONTH(tgl_trans) - %1) DAY + INTERVAL 1 MONTH").arg(proposed.day());
}

QDate MovedMaturity(const QDate& proposed, double jml_angsuran, int angsuran_ke)
{
    // With 12 instalments, number 5 and a new date of 5 February, 7 months are added: 5 September.
    // A fraction in jml_angsuran is cut off.
    return proposed.addMonths(int(jml_angsuran) - angsuran_ke);
}

std::optional<Amount> DueDateChangeFee(const QString& percent, Amount outstanding)
{
    const std::optional<Amount> p = Amount::parse(percent.trimmed());
    if (!p)
        return std::nullopt;
    // One rounding, to whole rupiah: outstanding * percent / 100.
    const Amount rupiah = outstanding.mulDiv(p->units(), 100LL * Amount::kScale * Amount::kScale, RoundMode::HalfUp);
    // The divisor has taken out both scales and the percent, so the quotient's units already count
    // whole rupiah and fromInt only restores the scale. 1 percent of 1,000,050 is 10,000.5, which
    // gives 10,001.
    return Amount::fromInt(rupiah.units());
}

// The total is taken from the request facts, not summed from the parts listed here.
QString DueDateMoveRequestText(const RequestFacts& f, Amount bunga_berjalan)
{
    auto money = [](Amount a) { return a.toDisplay(2); };
    QStringList lines{QStringLiteral("Transaksi=") + f.codeText, QStringLiteral("Tanggal Transaksi=") + LongDateId(f.tgl_transaksi)};
    if (f.kode_trans == u"310" || f.kode_trans == u"320")
        lines << QStringLiteral("Tanggal Transfer=") + LongDateId(f.tgl_transfer);
    lines << QStringLiteral("No. Rekening=") + f.no_rekening << QStringLiteral("Nama Nasabah=") + f.nama
          << QStringLiteral("Alamat=") + f.alamat << QStringLiteral("Pembayaran Angsuran Ke=") + QString::number(f.angsuran_ke)
          << QStringLiteral("Jumlah Angsuran Pokok=") + money(f.parts.pokok)
          << QStringLiteral("Jumlah Angsuran Bunga=") + money(f.parts.bunga)
          << QStringLiteral("Jumlah Angsuran Bunga Berjalan=") + money(bunga_berjalan)
          << QStringLiteral("Jumlah Angsuran Admin=") + money(f.parts.adm) << QStringLiteral("Jumlah Total Angsuran=") + money(f.total)
          << QStringLiteral("Keterangan=") + f.keterangan << QStringLiteral("Nama Teller=") + f.teller.toUpper();
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace loan::rules
