/*
 * Gives a loan entry a set of fixed regulator codes and builds the SQL that puts matching rows
 * into the reference tables. The two functions share no data: each has its own list, so a code
 * changed in one has to be changed in the other too. The first alters the entry in place, while
 * the second only returns statement text, which its caller has to run.
 */
#pragma once
// The SLIK and APOLO codes a loan is not saved without.

#include "loan/LoanEntry.h"

#include <QStringList>

#include <tuple>
#include <utility>

namespace ztest {

// The SLIK and APOLO codes a loan is not saved without, typed where the
// new loan left them blank.
inline void fillLoanRegulatorCodes(loan::LoanEntry& m)
{
    // A field counts as blank when only spaces are left in it, so a code that a test set
    // beforehand stays and a second call changes nothing. The codes are text because their zeros
    // matter: "00" and "000" are different codes.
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

// The code-table rows of the codes above, so that a loan saved with them
// opens again without a warning.
inline QStringList loanRegulatorCodeRows(const QString& mainSchema, const QString& apoloSchema)
{
    QStringList rows;
    // These tables share the columns kode and nama, so a pair is enough. INSERT IGNORE skips a row
    // that would clash with a unique key instead of failing.
    for (const auto& [table, code] :
         {std::pair{"slik_ref_sifat_kredit", "1"}, std::pair{"slik_ref_jenis_kredit", "P05"}, std::pair{"slik_ref_kode_skim", "00"},
          std::pair{"slik_ref_kategori_debitur", "99"}, std::pair{"slik_ref_jenis_penggunaan", "1"},
          std::pair{"slik_ref_kode_orientasi", "3"}, std::pair{"slik_ref_sektor_ekonomi", "009000"}, std::pair{"slik_ref_dati", "0391"},
          std::pair{"slik_ref_jenis_suku_bunga", "1"}, std::pair{"slik_ref_kredit_pemeritah", "000"},
          std::pair{"slik_ref_kode_ljk", "600001"}, std::pair{"slik_ref_kode_kondisi", "00"}})
        rows << QStringLiteral("INSERT IGNORE INTO %1.%2 (kode, nama) VALUES ('%3', 'KODE UJI')")
                    .arg(mainSchema, QString::fromLatin1(table), QString::fromLatin1(code));
    // Here the name column differs by table, hence the third element. The table
    // apolo_ref_gol_pihak_lawan comes twice because it serves two fields: 874 for
    // sandi_jenis_debitur and 000 for sandi_golongan_penjamin.
    for (const auto& [table, column, code] :
         {std::tuple{"apolo_ref_jenis_penggunaan", "jenis_penggunaan", "39"},
          std::tuple{"apolo_ref_hub_dengan_bank_kredit", "hub_dengan_bank_kredit", "20"},
          std::tuple{"apolo_ref_sumber_dana_pelunasan", "sumber_dana_pelunasan", "1"},
          std::tuple{"apolo_ref_kotakab", "nama_kotakab", "0391"},
          std::tuple{"apolo_ref_cara_perhitungan_bunga", "cara_perhitungan_bunga", "1"},
          std::tuple{"apolo_ref_gol_pihak_lawan", "gol_pihak_lawan", "874"},
          std::tuple{"apolo_ref_gol_pihak_lawan", "gol_pihak_lawan", "000"},
          std::tuple{"apolo_ref_status_bmpk", "status_bmpk", "1"},
          std::tuple{"apolo_ref_sifat_kredit_piutang", "sifat_kredit", "1"},
          std::tuple{"apolo_ref_kredit_program_pemerintah", "kredit_program_pemerintah", "00"},
          std::tuple{"apolo_ref_sektor_kur", "sektor_kur", "00"}})
        rows << QStringLiteral("INSERT IGNORE INTO %1.%2 (sandi, %3) VALUES ('%4', 'KODE UJI')")
                    .arg(apoloSchema, QString::fromLatin1(table), QString::fromLatin1(column), QString::fromLatin1(code));
    // This table has a third column, so it stands outside the loop. Its '39' is the code filled
    // into sandi_jenis_penggunaan_apolo; change both together.
    rows << QStringLiteral("INSERT IGNORE INTO %1.apolo_ref_sektor_ekonomi (sandi, sektor_ekonomi, sandi_jenis_penggunaan) "
                           "VALUES ('009000', 'KODE UJI', '39')")
                .arg(apoloSchema);
    // 24 statements in all, 12 for the main schema and then 12 for the APOLO one, none ending in a
    // semicolon.
    return rows;
}

}  // namespace ztest
