/*
 * Pure date arithmetic and comparisons for a roll-over, where the authorisation rule builds on the
 * date comparison.
 */
#include "deposit/rules/RolloverRules.h"

namespace deposit::rules {

QDate RolloverMaturity(const QDate& rollDate, int months) { return rollDate.addMonths(months); }

bool AlreadyRolledOver(const QDate& rollDate, const QDate& valueDate)
{
    return rollDate.year() == valueDate.year() && rollDate.month() == valueDate.month();
}

QDate RegistrationDayRollDate(const QDate& registered, int monthsSinceRegistration)
{
    // Counting from the registration keeps a clamped day from sticking: 31 January gives 29
    // February 2024 after one month, but 31 March after two.
    return registered.addMonths(monthsSinceRegistration);
}

QDate HandOverRollDate(const QDate& registered, const QDate& transactionDate, int rollOverNumber, int months)
{
    if (registered.day() == transactionDate.day())
        return transactionDate;
    // Registered 15 January, handed over on 16 April as number 1 of 3 months: the result is 15
    // April.
    return registered.addMonths(rollOverNumber * months);
}

bool RollDateDiffers(const RolloverChange& c)
{
    if (c.registered.day() != c.rollDate.day())
        return true;
    return c.rollDate != c.oldMaturity;
}

bool RolloverNeedsAuthorisation(const RolloverChange& c)
{
    return c.rollDate > c.businessDate || RollDateDiffers(c) || c.newRate != c.oldRate;
}

QDate UndoneValueDate(const QDate& oldMaturity, int newTermMonths) { return oldMaturity.addMonths(-newTermMonths); }

}  // namespace deposit::rules
