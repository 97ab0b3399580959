#pragma once
// Funds held for customers (nasabah_titipan): the money a customer hands in
// that cannot be booked at once, kept one row per receipt outside the ledger
// until it is withdrawn whole into savings or used for an instalment. The
// rules here decide the receipt date of an entry, whether a row can be
// withdrawn, and the browser's search window; no widget, no connection.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace loan::rules {

// ---- Receipt date

// The working day before the business date: one day back, two when that
// day is a Sunday, then further back while the day is a holiday (a
// Saturday too when the bank does not open on Saturdays).
QDate PreviousWorkingDay(const QDate& businessDate, const std::function<bool(const QDate&)>& isHoliday);

// A cash receipt is money the teller took after his cash was closed. Before
// his first cash movement of the day it belongs to the previous working
// day; once he has moved cash it is taken only after he has handed the cash
// back (his cash account's balance 0), and then it is dated today.
struct CashEntryFacts {
    QDate businessDate;
    bool cashLinesToday = false;  // the teller's cash account has journal lines today
    Amount tellerCash;            // its balance at the business date
};
struct EntryDate {
    QDate date;       // invalid when refused
    QString refusal;  // empty when a date was found
};
EntryDate CashEntryDate(const CashEntryFacts& f, const std::function<bool(const QDate&)>& isHoliday);

// ---- Withdrawal

// What is left on a row: jumlah - jumlah_penarikan.
Amount RemainingBalance(Amount jumlah, Amount jumlah_penarikan);

inline const QString kAlreadyWithdrawn = QStringLiteral("Maaf, Titipan tersebut sudah ditarik...!");
inline const QString kNotBeforeNextDay = QStringLiteral("Maaf, Titipan hanya bisa dilakukan minimal H+1...!");

// A row can be withdrawn while something is left on it, and only from the
// business day after its receipt (H+1). The refusal, or nullopt.
std::optional<QString> CheckWithdrawal(Amount jumlah, Amount jumlah_penarikan, const QDate& tgl_masuk,
                                       const QDate& businessDate);

// ---- Browser search

// The days the browser looks back from the chosen date: 11 with a search
// text, 1 without one.
int SearchWindowDays(bool withText);

// The WHERE of the browser's list (aliases nt, ns of MyQTitipan) with the
// named values :kantor, :dari, :sampai and :cari that the screen binds
// (:cari a LIKE pattern with its wildcards escaped).
struct FundsHeldSearch {
    bool withText = false;
    bool dateTicked = true;
};
QString FundsHeldWhere(const FundsHeldSearch& s);

}  // namespace loan::rules

namespace loan::rules {

// The customer of a receipt typed by hand (`picked` false) or chosen in the
// customer picker: it must exist, be verified and not be on the black list.
// The refusal in the wording of each way in, or nullopt.
struct ReceiptCustomer {
    bool found = false;
    bool verified = false;
    bool blacklisted = false;
};
std::optional<QString> CustomerRefusal(const ReceiptCustomer& c, bool picked);

// A collector's receipt card typed on the withdrawal into savings: numbers
// of the prefixed series ("VXR", "PVH") are the office initials and the
// seven characters from the fourth on; any other number stands whole with
// no initials.
struct CardKey {
    QString inisial;
    QString no_bss;
};
CardKey CardLookupKey(const QString& typed);

}  // namespace loan::rules

namespace loan::rules {

// The savings account that receives a withdrawal: it must exist, be
// verified, be open (status neither 2 nor 3) and belong to the row's
// customer. The refusal, or nullopt.
struct TargetAccount {
    bool found = false;
    bool verified = false;
    QString status;
    bool sameCustomer = false;
};
std::optional<QString> TargetAccountRefusal(const TargetAccount& a);

}  // namespace loan::rules
