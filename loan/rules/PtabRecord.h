#pragma once
// The record get_ptab gives a loan of type 300 (an interest-only loan that
// is extended period by period) at a date: items separated by ";", counted
// from 1 (db/routines/loan.sql lists them). The loan listing and the
// provision computation both read it.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace loan::rules {

struct PtabRecord {
    QStringList items;
    bool blank() const { return items.isEmpty(); }
    QString item(int n) const { return n >= 1 && n <= items.size() ? items[n - 1].trimmed() : QString(); }
    static PtabRecord parse(const QString& text);
    // Principal and interest arrears (items 7 - 8 and 9 - 10), never below 0;
    // an unreadable item counts as 0.
    Amount principalArrears() const;
    Amount interestArrears() const;
    // The monthly interest-only instalment: the yearly rate (item 6) over 100
    // on item 5, over 12, to whole rupiah with halves to the even number.
    Amount monthlyInstalment() const;
    QDate date(int n) const;  // an item written yyyy-mm-dd; invalid when it is not one
    // An item read as a decimal number; nullopt when it is not one (an empty
    // item is not a number either).
    std::optional<Amount> amount(int n) const;
};

}  // namespace loan::rules
