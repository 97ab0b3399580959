/*
 * Composes the text of a stored procedure call for a queued job, and returns it only when the
 * codes and both dates pass their checks.
 */
#include "core/JobCalls.h"

#include <QRegularExpression>

namespace {

bool plainCode(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9.\\-]{1,30}$"));
    return shape.match(text).hasMatch();
}

}  // namespace

std::optional<QString> AutoDebitJobCall(const QString& schema, const QString& loanAccount, const QDate& businessDate, const QString& office,
                                        const QDate& postingDate, const QString& userId)
{
    // Office "01" and 5 March 2024 give "0120240305"; the eight date digits count towards
    // plainCode's limit of 30, leaving 22 characters for the office.
    const QString reference = office.trimmed() + postingDate.toString(QStringLiteral("yyyyMMdd"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,20}$"));
    // An invalid posting date formats as empty text, so the reference alone could still match; the
    // dates therefore need their own isValid tests.
    if (!plainCode(loanAccount.trimmed()) || !plainCode(reference) || !digits.match(userId.trimmed()).hasMatch() || !businessDate.isValid()
        || !postingDate.isValid())
        return std::nullopt;
    return QStringLiteral("CALL %1.sp_autodebet_rekening ('%2','%3','%4',%5);")
        .arg(schema, loanAccount.trimmed(), businessDate.toString(QStringLiteral("yyyy-MM-dd")), reference, userId.trimmed());
}
