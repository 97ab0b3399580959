#pragma once
// The SLIK and APOLO codes a loan is not saved without.

#include "loan/LoanEntry.h"

#include <utility>

namespace ztest {

// The SLIK and APOLO codes a loan is not saved without, typed where the
// new loan left them blank.
inline void fillLoanRegulatorCodes(loan::LoanEntry& m)
{
    for (const auto& [field, code] :
         {std::pair{"slik_sifat_kredit", "1"}, std::pair{"slik_jenis_kredit", "P05"}, std::pair{"slik_kode_skim", "00"},
          std::pair{"slik_kategori_debitur", "99"}, std::pair{"slik_jenis_penggunaan", "1"},
          std::pair{"slik_orientasi_penggunaan", "3"}, std::pair{"slik_sektor_ekonomi", "009000"},
          std::pair{"slik_dati2", "0391"}, std::pair{"slik_jenis_suku_bunga", "1"},
          std::pair{"slik_program_pemerintah", "000"}, std::pair{"slik_sumber_dana", "600001"},
          std::pair{"sandi_jenis_penggunaan_apolo", "39"}, std::pair{"sandi_hubungan_bank", "20"},
          std::pair{"sandi_sumber_dana_pelunasan", "1"}, std::pair{"sandi_jenis_debitur", "874"},
          std::pair{"sandi_sektor_ekonomi_apolo", "009000"}, std::pair{"sandi_lokasi_penggunaan", "0391"},
          std::pair{"sandi_suku_bunga_cara_hitung", "1"}, std::pair{"sandi_golongan_penjamin", "000"},
          std::pair{"sandi_status_bmpk", "1"}, std::pair{"sandi_sifat_kredit_piutang", "1"},
          std::pair{"sandi_program_pemerintah", "00"}, std::pair{"sandi_sektor_kur", "00"}})
        if (m.text(QString::fromLatin1(field)).trimmed().isEmpty())
            m.setText(QString::fromLatin1(field), QString::fromLatin1(code));
}

}  // namespace ztest
