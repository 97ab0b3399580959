#pragma once
// Small inputs the ledger's screens share: an amount field typed and shown
// as every amount is ("1,234,567.89"), read as an Amount, never through a
// double.

#include "platform/money/Amount.h"

#include <QLineEdit>
#include <optional>

namespace ledger {

// Right-aligned; re-shown as "#,#0.00" when left with readable text.
QLineEdit* AmountField(QWidget* parent, const char* name, const QString& hint);
// The field's amount; nullopt when its text cannot be read exactly (empty
// text reads 0).
std::optional<Amount> AmountOfField(const QLineEdit* field);
void SetAmountField(QLineEdit* field, Amount value);

}  // namespace ledger
