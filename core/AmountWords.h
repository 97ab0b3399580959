#pragma once
// Amounts in Indonesian words, as printed on slips, agreements and receipts.

#include "platform/money/Amount.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// An amount as the words routines read it: whole rupiah and cents, both
// integers. The words cover every amount below 10^15 rupiah, while an Amount
// (64 bits, four decimals) ends near 922 trillion: amounts above that reach
// the words as the decimal text the server sends (parse).
class RupiahCents {
public:
    static constexpr int64_t kMaxRupiah = 999'999'999'999'999;

    // nullopt unless rupiah is 0 .. kMaxRupiah and cents 0 .. 99.
    static std::optional<RupiahCents> of(int64_t rupiah, int cents);
    // The amount rounded half-up to whole cents (12.995 is 13.00); a
    // negative amount by its size.
    static RupiahCents fromAmount(Amount amount);
    // Decimal text as the server sends DECIMAL ("999999999999999.99", "12.5",
    // ".5"); thousands separators "," are ignored, a sign is dropped (the
    // words give the size), digits beyond the cents round half-up. nullopt
    // for anything else and for amounts that round to 10^15 or more.
    static std::optional<RupiahCents> parse(QStringView text);

    int64_t rupiah() const { return rupiah_; }
    int cents() const { return cents_; }

private:
    RupiahCents(int64_t rupiah, int cents) : rupiah_(rupiah), cents_(cents) {}
    int64_t rupiah_ = 0;
    int cents_ = 0;
};

// "Seribu lima ratus rupiah" (1500, currency) or "Dua belas koma lima puluh"
// (12.5, no currency). With the currency flag the words end in "rupiah" and
// cents follow as "... sen"; without it cents follow "koma". Zero is "Nol".
QString AmountToWords(RupiahCents amount, bool currency);
// The same for an Amount, read to whole cents (RupiahCents::fromAmount).
QString AmountToWords(Amount amount, bool currency);

// The whole rupiah in lower-case Indonesian words without a currency (the
// library's own word table, "trilyun"): 11500 is "sebelas ribu lima ratus",
// 1001 "seribu satu"; 0 gives empty text. Cents are ignored (an Amount is
// rounded to cents first, so 999.995 is "seribu").
QString WholeNumberToWords(RupiahCents amount);
QString WholeNumberToWords(Amount amount);
