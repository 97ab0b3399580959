/*
 * Answers balance questions about loans, mostly by calling database functions for an account and a
 * date and converting the text result to an Amount. The interest accrual is the exception: it
 * gathers the loan's dates and instalments with several queries and finishes the calculation here.
 * It has two modes, unpaid billed interest for loans in arrears and a daily share of one
 * instalment for the others. The recomputations call stored procedures and return RunSQL's result.
 */
#include "core/LoanBalances.h"

#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

namespace {

// A balance function of the server for the account at the date, its part
// ('P' principal, 'B' interest) passed on where it takes one.
Amount serverBalance(const char* function, const QString& account, const QDate& date, const char* part = nullptr)
{
    // The function name and the part enter the SQL without QuotedStr, so both must stay literals
    // from this file.
    QString arguments = QuotedStr(account) + QStringLiteral(", ") + SqlDate(date);
    if (part)
        arguments += QStringLiteral(", '%1'").arg(QLatin1String(part));
    return Amount::fromText(GetSQLValue(QStringLiteral("SELECT %1.%2(%3) AS hasil").arg(DbName, QLatin1String(function), arguments)));
}

}  // namespace

Amount LoanBalanceAt(const QString& account, const QDate& date)
{
    return serverBalance("KreGetSaldoAkhir", account, date);
}

QString PledgingLoanWithBalance(const QString& deposit, const QDate& date)
{
    return GetSQLValue(QStringLiteral("SELECT %1.DepKreditJaminanAktif(%2, %3) AS hasil").arg(DbName, QuotedStr(deposit), SqlDate(date)))
        .trimmed();
}

// Counts the days from the billing day to the given day, both included. Interest 300000 in a
// 30-day month with billing day 10 gives 6 days on day 15, so 60000. Before the billing day, from
// equals day and the count is 1: day 5 gives 10000.
Amount LoanAccrualProRata(Amount interest, int daysInMonth, int billingDay, int day)
{
    // QDate::daysInMonth() is 0 for an invalid date, and it is the divisor below.
    if (daysInMonth <= 0)
        return Amount();
    const int from = day < billingDay ? day : billingDay;
    return interest.mulDiv(day - from + 1, daysInMonth, RoundMode::HalfEven);
}

Amount LoanInterestAccrual(const QString& account, bool arrears, const QDate& date)
{
    const QString rek = QuotedStr(account);
    // The column name is left as a placeholder so that one text serves both lookups.
    const QString row = QStringLiteral("SELECT %1 AS hasil FROM %2.kredit WHERE no_rekening=%3");
    const QDate realisasi = QDate::fromString(GetSQLValue(row.arg(QStringLiteral("tgl_realisasi"), DbName, rek)), Qt::ISODate);
    int billingDay = GetSQLValue(row.arg(QStringLiteral("tgl_tagihan"), DbName, rek)).toInt();
    // toInt() gives 0 for empty or non-numeric text, so a loan without a billing day falls back to
    // its disbursement day, and without that to the date's own day, which makes the accrual one
    // day's share.
    if (billingDay <= 0)
        billingDay = realisasi.isValid() ? realisasi.day() : date.day();

    // The instalment whose interest is accruing: the latest one billed up to
    // the end of the month after the date.
    const QDate nextMonthEnd = date.addMonths(1);
    // For 31 January 2025, addMonths(1) stops at 28 February, which is also the horizon; 15
    // January leads to the same horizon.
    const QDate horizon(nextMonthEnd.year(), nextMonthEnd.month(), nextMonthEnd.daysInMonth());
    const Amount interest = Amount::fromText(
        GetSQLValue(QStringLiteral("SELECT bunga as hasil from %1.kretrans WHERE no_rekening=%2 and tgl_trans <= %3 "
                                   "and my_kode_trans=200 order by tgl_trans desc limit 1")
                        .arg(DbName, rek, SqlDate(horizon))));
    // This test comes before the arrears branch, so in both modes the result is 0 unless the
    // latest instalment found carries positive interest.
    if (interest <= Amount())
        return Amount();

    const bool disbursedThisMonth =
        realisasi.isValid() && realisasi.year() == date.year() && realisasi.month() == date.month();
    if (arrears) {
        // In arrears mode a loan disbursed in the date's own month accrues nothing, whatever its
        // rows say.
        if (disbursedThisMonth)
            return Amount();
        const Amount unpaid = Amount::fromText(GetSQLValue(
            QStringLiteral("SELECT sum(if(my_kode_trans=200,bunga,0))-sum(if(my_kode_trans=300,bunga,0)) as hasil from "
                           "%1.kretrans WHERE no_rekening=%2 and tgl_trans <= %3 and my_kode_trans in (200,300)")
                .arg(DbName, rek, SqlDate(date))));
        // Billed interest (code 200) of 500 against 300 paid (code 300) gives 200; with 600 paid
        // the difference is -100 and the answer is 0, so a prepayment never shows as negative
        // accrual.
        return unpaid > Amount() ? unpaid : Amount();
    }
    return LoanAccrualProRata(interest, date.daysInMonth(), billingDay, date.day());
}

bool RecalcLoanBalance(const QString& account)
{
    return RunSQL(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, QuotedStr(account)));
}

Amount WrittenOffLoanBalanceAt(const QString& account, const QDate& date)
{
    return serverBalance("KreGetSaldoDebius", account, date);
}

Amount WrittenOffCollectedAt(const QString& account, const QDate& date)
{
    // Two different columns filter here: my_kode_trans selects the whole 900 to 999 family, while
    // kode_trans removes the '930' rows from it. Only pokok is summed, and COALESCE turns the NULL
    // of an empty sum into 0.
    return Amount::fromText(GetSQLValue(QStringLiteral("SELECT COALESCE(SUM(pokok), 0) AS hasil FROM %1.kretrans WHERE "
                                                       "no_rekening = %2 AND FLOOR(my_kode_trans / 100) = 9 AND "
                                                       "kode_trans <> '930' AND tgl_trans <= %3")
                                            .arg(DbName, QuotedStr(account), SqlDate(date))));
}

Amount ForeclosedAssetBalanceAt(const QString& account, const QDate& date)
{
    return serverBalance("KreGetSaldoAyda", account, date, "P");
}

Amount StandingLoanBalanceAt(const QString& account, const QDate& date)
{
    return serverBalance("KreGetSaldoAkhirBerlaku", account, date);
}

Amount StandingWrittenOffLoanBalanceAt(const QString& account, const QDate& date)
{
    return serverBalance("KreGetSaldoDebiusBerlaku", account, date);
}

Amount StandingForeclosedAssetBalanceAt(const QString& account, const QDate& date)
{
    return serverBalance("KreGetSaldoAydaBerlaku", account, date, "P");
}

bool UpdateForeclosedAssetFields(const QString& account)
{
    return RunSQL(QStringLiteral("CALL %1.sp_KreUpdateAyda(%2)").arg(DbName, QuotedStr(account)));
}
