#pragma once
// The regulator's (APOLO) codes of the savings dialogs: a code field checked
// against its reference table of the regulator schema (only codes with
// selectable 1), and picked from it.

#include "savings/SavingsWidgets.h"

class QWidget;

namespace savingsui {

// One reference table: its name in the regulator schema and its
// description column.
struct RegulatorTable {
    const char* table;
    const char* column;
};
inline constexpr RegulatorTable kJenisTabungan{"apolo_ref_jenis_tabungan", "jenis_tabungan"};
inline constexpr RegulatorTable kHubDenganBank{"apolo_ref_hub_dengan_bank", "hub_dengan_bank"};
inline constexpr RegulatorTable kGolPihakLawan{"apolo_ref_gol_pihak_lawan", "gol_pihak_lawan"};
inline constexpr RegulatorTable kKotaKab{"apolo_ref_kotakab", "nama_kotakab"};
inline constexpr RegulatorTable kAlasanBlokir{"apolo_ref_alasan_blokir", "alasan_blokir"};
inline constexpr RegulatorTable kSandiBank{"apolo_ref_sandi_bank", "nama_ljk"};
inline constexpr RegulatorTable kSimpananBankLain{"apolo_ref_simpanan_dari_bank_lain", "simpanan_dari_bank_lain"};

// A blank code passes. A code that is no selectable code of the table shows
// `warning` and, while `dialog` is showing, puts the focus back; false.
// Otherwise the name box gets the code's description; true. Raises
// zdb::DbError.
bool CheckRegulatorCode(const CodeField& f, const RegulatorTable& t, const QString& warning, QWidget* dialog);
// The regulator reference picker on the table; true when a code was chosen
// (code and name filled).
bool PickRegulatorCode(const CodeField& f, const RegulatorTable& t, QWidget* dialog);

}  // namespace savingsui
