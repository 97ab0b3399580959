#pragma once
// The cash-flow reports' figures and conditions, without a widget or a
// connection: the cash accounts (the ";"-list of line 100 of form "BS",
// each item an account-code prefix), the test that a journal touches them,
// and amounts in the chosen unit.

#include "platform/money/Amount.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace ledger::cashflow {

using Quote = std::function<QString(const QString&)>;

// The non-blank items of the cash list, trimmed.
QStringList cashItems(const QString& list);

// A derived table of the items, one row each in the column `item`; no row
// for an empty list. Items go in through `quote`.
QString itemsTable(const QStringList& items, const Quote& quote);

// The condition that the journal `masterColumn` (tm.trans_id) has a line on
// a cash account (its code begins with one of the items of `itemsTable`).
QString touchesCashCondition(const QString& dbName, const QString& itemsTable, const QString& masterColumn);

// An amount in rupiah or, `thousands`, divided by 1000 without rounding
// (to the four decimals of an amount).
Amount inUnit(const Amount& rupiah, bool thousands);

// The period's profit: class 4 less class 5 less class 6.
inline Amount profit(const Amount& income, const Amount& expense, const Amount& tax) { return income - expense - tax; }

}  // namespace ledger::cashflow
