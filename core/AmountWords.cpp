#include "core/AmountWords.h"

#include <array>
#include <cstring>
#include <string_view>

namespace {

// Index 0 is empty: a zero digit says nothing. 10 .. 19 are single words as
// the clerk writes them ("sebelas", "dua belas").
constexpr std::array<std::string_view, 20> kUnits = {
    "",           "satu",       "dua",         "tiga",          "empat",
    "lima",       "enam",       "tujuh",       "delapan",       "sembilan",
    "sepuluh",    "sebelas",    "dua belas",   "tiga belas",    "empat belas",
    "lima belas", "enam belas", "tujuh belas", "delapan belas", "sembilan belas"};

// Scale word of each three-digit group counted from the right. The currency
// word of group 0 is added at the end, where the flag decides it.
constexpr std::array<std::string_view, 5> kScales = {"", "ribu", "juta", "milyar", "triliun"};
// The library's own table for WholeNumberToWords spells the trillions "trilyun".
constexpr std::array<std::string_view, 5> kLibraryScales = {"", "ribu", "juta", "milyar", "trilyun"};

constexpr int64_t kGroup = 1000;

// The words of one amount, collected in place: a call builds its text here
// and allocates once, for the QString it returns. 15 digits of the longest
// words with cents stay well below the capacity.
class Words {
public:
    void add(std::string_view word)
    {
        if (word.empty())
            return;
        if (size_ > 0)
            text_[size_++] = ' ';
        std::memcpy(text_.data() + size_, word.data(), word.size());
        size_ += static_cast<int>(word.size());
    }
    // 1 .. 99; nothing for 0.
    void addTens(int value)
    {
        if (value < 20) {
            add(kUnits[value]);
            return;
        }
        add(kUnits[value / 10]);
        add("puluh");
        add(kUnits[value % 10]);
    }
    // 1 .. 999; nothing for 0.
    void addGroup(int value)
    {
        const int hundreds = value / 100;
        if (hundreds == 1) {
            add("seratus");
        } else if (hundreds > 1) {
            add(kUnits[hundreds]);
            add("ratus");
        }
        addTens(value % 100);
    }
    bool isEmpty() const { return size_ == 0; }
    QString text(bool capitalised)
    {
        if (capitalised && size_ > 0 && text_[0] >= 'a' && text_[0] <= 'z')
            text_[0] = static_cast<char>(text_[0] - 'a' + 'A');
        return QString::fromLatin1(text_.data(), size_);
    }

private:
    std::array<char, 384> text_;
    int size_ = 0;
};

// The rupiah in three-digit groups, group 0 on the right.
std::array<int, 5> groupsOf(int64_t rupiah)
{
    std::array<int, 5> groups{};
    for (int g = 0; g < 5; ++g, rupiah /= kGroup)
        groups[g] = static_cast<int>(rupiah % kGroup);
    return groups;
}

}  // namespace

std::optional<RupiahCents> RupiahCents::of(int64_t rupiah, int cents)
{
    if (rupiah < 0 || rupiah > kMaxRupiah || cents < 0 || cents > 99)
        return std::nullopt;
    return RupiahCents(rupiah, cents);
}

RupiahCents RupiahCents::fromAmount(Amount amount)
{
    // Cents are rounded before the split so that x.995 becomes x+1 exactly
    // instead of "seratus" cents.
    const int64_t units = amount.abs().roundToDecimals(2, RoundMode::HalfUp).units();
    return RupiahCents(units / Amount::kScale, static_cast<int>(units % Amount::kScale / 100));
}

std::optional<RupiahCents> RupiahCents::parse(QStringView text)
{
    const auto parts = DecimalText::parse(text, 2, kMaxRupiah);
    if (!parts)
        return std::nullopt;
    int64_t rupiah = parts->whole;
    int cents = static_cast<int>(parts->fraction);
    if (parts->nextDigit >= 5 && ++cents == 100) {  // half-up: the third decimal alone decides
        cents = 0;
        ++rupiah;
    }
    return of(rupiah, cents);
}

QString AmountToWords(RupiahCents amount, bool currency)
{
    const int64_t rupiah = amount.rupiah();
    const std::array<int, 5> groups = groupsOf(rupiah);
    Words words;
    for (int g = 4; g >= 0; --g) {
        if (groups[g] == 0)
            continue;
        // A four-digit amount that starts with 1 says "seribu"; a thousand
        // inside a larger amount is "satu ribu" (1,001,000: "satu juta satu ribu").
        if (g == 1 && groups[g] == 1 && rupiah < 2 * kGroup) {
            words.add("seribu");
            continue;
        }
        words.addGroup(groups[g]);
        words.add(kScales[g]);
    }
    if (currency && rupiah > 0)
        words.add("rupiah");
    if (amount.cents() > 0) {
        if (!currency) {
            if (words.isEmpty())
                words.add("nol");
            words.add("koma");
        }
        words.addTens(amount.cents());
        if (currency)
            words.add("sen");
    }
    if (words.isEmpty())
        return QStringLiteral("Nol");
    return words.text(true);
}

QString AmountToWords(Amount amount, bool currency)
{
    return AmountToWords(RupiahCents::fromAmount(amount), currency);
}

QString WholeNumberToWords(RupiahCents amount)
{
    const std::array<int, 5> groups = groupsOf(amount.rupiah());
    Words words;
    for (int g = 4; g >= 0; --g) {
        if (groups[g] == 0)
            continue;
        // One in the thousands group is always "seribu" here
        // (1,001,000: "satu juta seribu").
        if (g == 1 && groups[g] == 1) {
            words.add("seribu");
            continue;
        }
        words.addGroup(groups[g]);
        words.add(kLibraryScales[g]);
    }
    return words.text(false);
}

QString WholeNumberToWords(Amount amount) { return WholeNumberToWords(RupiahCents::fromAmount(amount)); }
