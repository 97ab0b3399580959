#pragma once
// The note-and-coin count of a cash movement between the main vault and a
// teller, in memory: the thirteen denominations in their fixed order, the
// total of a count, when "Simpan" may be pressed, and which kind of
// movement the screen's choices make.

#include "platform/money/Amount.h"

#include <QString>
#include <array>
#include <optional>

namespace cash::rules {

// One denomination: the screen's count field, the row of rincian_kasir
// (type, pecahan) and the key of the settings-file section InitRekapKas.
struct Denomination {
    const char* field;   // c100000 ... c25
    const char* type;    // "KERTAS" notes, "LOGAM" coins
    const char* pecahan; // the face value in digits
    int64_t faceValue;
    const char* iniKey;  // coins carry the prefix "L"
};

constexpr int DenominationCount = 13;
// In the order the save writes them: notes from 100,000 down, then coins
// from 1,000 down. The 1,000 note and the 1,000 coin are separate rows.
extern const std::array<Denomination, DenominationCount> Denominations;

// The settings-file section that keeps the workstation's last count (shared
// with the teller cash recap).
inline const QString CountSection = QStringLiteral("InitRekapKas");

using Counts = std::array<int64_t, DenominationCount>;

// count x face value of one denomination, and the sum over all of them.
Amount LineTotal(int denomination, int64_t count);
Amount CountTotal(const Counts& counts);

// "Simpan" while no save has succeeded yet ("Cetak" still disabled): the
// total of the count equals the amount. After a successful save the count
// no longer decides (only the close box does).
bool SaveEnabledByCount(const Counts& counts, Amount jumlah, bool printEnabled, bool currentlyEnabled);

// The movement's kind (dropping_kas.jenis_transaksi).
enum class Kind { DropToTeller = 1, ReturnToVault = 2, DropToPettyCash = 3 };
// "Dropping Kas Teller" selected: 1, or 3 when "Pilihan Kas" is shown and on
// "Kas Kecil"; "Setoran Ke Kas Utama": 2.
Kind KindOf(bool returnMode, bool choiceShown, bool pettyCashChosen);
// The journal code the posting writes for a kind ("DRP" drop, "STR" return).
QString JournalCode(Kind kind);

// A count typed into a count field: whole non-negative numbers only, shown
// "#,#0" (thousands separators accepted). nullopt when the text is not one.
std::optional<int64_t> ParseCount(const QString& text);
QString CountText(int64_t count);

}  // namespace cash::rules
