#pragma once
// The amount inputs of the deposit screens (spin boxes showing "#,#0.00"):
// an amount is read from the shown text, never through the box's double,
// and written back from the Amount.

#include "platform/money/Amount.h"

#include <QDoubleSpinBox>

namespace deposit {

inline Amount AmountOf(const QDoubleSpinBox* box) { return Amount::parse(box->cleanText()).value_or(Amount()); }
inline void SetAmount(QDoubleSpinBox* box, Amount a) { box->setValue(a.toDouble()); }

}  // namespace deposit
