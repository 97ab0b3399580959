#pragma once
// Amounts in Indonesian words, as printed on slips, agreements and receipts.

#include "platform/money/Amount.h"

#include <QString>

// "Seribu lima ratus rupiah" (1500, currency) or "Dua belas koma lima puluh"
// (12.5, no currency). The amount is read to whole cents, half-up. With the
// currency flag the words end in "rupiah" and cents follow as "... sen";
// without it cents follow "koma". Zero is "Nol". Meant for amounts from 0;
// a negative amount is worded by its size.
QString AmountToWords(Amount amount, bool currency);
