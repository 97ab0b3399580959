#pragma once
// The dates and decisions of a deposit's roll-over: the new maturity, the
// roll-over date that keeps the registration's day of the month, when a
// roll-over has already been made, which changes need an authoriser, and
// how a roll-over is undone. A roll-over moves no money: only the
// deposit's dates, term, rate and counters change, with a history row.

#include "platform/money/Amount.h"

#include <QDate>

namespace deposit::rules {

// The roll-over date plus the new term in calendar months; a day that the
// target month lacks becomes its last day.
QDate RolloverMaturity(const QDate& rollDate, int months);

// The deposit got its current value date in the month of the proposed
// roll-over date: it has been rolled over already.
bool AlreadyRolledOver(const QDate& rollDate, const QDate& valueDate);

// The roll-over date that keeps the registration's day of the month: the
// registration date plus the months from registration to the current
// maturity (all later terms plus the first one).
QDate RegistrationDayRollDate(const QDate& registered, int monthsSinceRegistration);

// A roll-over handed over by an interest screen: its transaction date, or,
// when that falls on another day of the month than the registration, the
// registration date plus `rollOverNumber` terms of `months`.
QDate HandOverRollDate(const QDate& registered, const QDate& transactionDate, int rollOverNumber, int months);

// What the roll-over's save compares.
struct RolloverChange {
    QDate businessDate;
    QDate registered;       // tgl_registrasi
    QDate oldMaturity;      // maturity before the roll-over
    QDate rollDate;         // the roll-over date chosen (tgl_transaksi)
    Amount oldRate;
    Amount newRate;
};
// The save asks "Tanggal Register/Transaksi tidak sama dengan Tanggal Jatuh
// Tempo...!, Lanjutkan ?": the roll-over date is on another day of the
// month than the registration, or on the same day but not the old maturity.
bool RollDateDiffers(const RolloverChange& c);
// An authoriser is needed unless the roll-over date is not after the
// business date, keeps the registration's day, equals the old maturity and
// the rate is unchanged. A new term alone needs none.
bool RolloverNeedsAuthorisation(const RolloverChange& c);

// The value date a cancelled roll-over puts back: the old maturity moved
// back by the new term.
QDate UndoneValueDate(const QDate& oldMaturity, int newTermMonths);

}  // namespace deposit::rules
