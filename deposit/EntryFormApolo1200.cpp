/*
 * Builds the form 1200 dialog by adding four code fields to the shared regulator frame, each tied
 * to its code table. The block reason is the one field added with false as its last argument.
 */
#include "deposit/EntryFormApolo1200.h"

Tfr_EntryFormApolo1200::Tfr_EntryFormApolo1200(QWidget* parent)
    : RegulatorFormDialog(parent, "fr_EntryFormApolo1200", QStringLiteral("Form 1200 - Entry Daftar Rekening Deposito"))
{
    using namespace savingsui;
    kotaKab = addCode("sandi_kota_kab", "Lokasi Nasabah", QStringLiteral("Sandi Kab./Kota Lokasi Kreditur"), 4, kKotaKab, true);
    golNasabah = addCode("sandi_gol_nasabah", "Golongan Nasabah", QStringLiteral("Golongan Nasabah"), 3, kGolPihakLawan, true);
    hubDenganBank = addCode("sandi_hub_dengan_bank", "Hubungan dengan Bank", QStringLiteral("Hubungan dengan Bank"), 2,
                            kHubDenganBank, true);
    alasanDiblokir = addCode("sandi_alasan_diblokir", "Alasan Diblokir", QStringLiteral("Alasan Diblokir"), 2, kAlasanBlokir,
                             false);
    // Keeps the address of the member itself, so the pointer stays valid as long as the dialog
    // lives.
    reason_ = &alasanDiblokir;
    finishLayout(QStringLiteral("Data Rekening Deposito"));
}
