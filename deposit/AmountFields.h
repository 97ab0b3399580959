#pragma once
// The number inputs of the deposit screens: amounts are core's amount
// fields (the money type's whole range); rates, days and counts are spin
// boxes "#,#0.00" / "#,#0", read from the shown text, never through the
// box's double, and written back from the Amount.

#include "core/AmountInput.h"
#include "platform/money/Amount.h"

#include <QDoubleSpinBox>

namespace deposit {

inline Amount AmountOf(const QDoubleSpinBox* box) { return Amount::parse(box->cleanText()).value_or(Amount()); }
inline void SetAmount(QDoubleSpinBox* box, Amount a) { box->setValue(a.toDouble()); }
inline Amount AmountOf(const AmountInput* field) { return field->amount(); }
inline void SetAmount(AmountInput* field, Amount a) { field->setAmount(a); }

}  // namespace deposit
