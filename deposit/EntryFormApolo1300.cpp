/*
 * Builds the form 1300 dialog: five code fields are added first, each bound to a regulator table,
 * then the layout is finished and FormCreate runs on the completed form. The slots in the class
 * pass these same fields to the shared exit and pick handlers.
 */
#include "deposit/EntryFormApolo1300.h"

using namespace deposit;

Tfr_EntryFormApolo1300::Tfr_EntryFormApolo1300(QWidget* parent)
    : RegulatorFormDialog(parent, QStringLiteral("fr_EntryFormApolo1300"),
                          QStringLiteral("Form 1300 -  Entry Daftar Rekening Simpanan Dari Bank Lain"),
                          QStringLiteral("Daftar Rekening Simpanan Dari Bank Lain"))
{
    sandi_jenis_bank = addCode(QStringLiteral("sandi_jenis_bank"), QStringLiteral("Jenis Bank"), QStringLiteral("Jenis Bank"),
                               regtables::GolPihakLawan, true);
    sandi_hub_dengan_bank = addCode(QStringLiteral("sandi_hub_dengan_bank"), QStringLiteral("Hubungan dengan Bank"),
                                    QStringLiteral("Hubungan dengan Bank"), regtables::HubDenganBank, true);
    sandi_bank = addCode(QStringLiteral("sandi_bank"), QStringLiteral("Bank"), QStringLiteral("Bank"), regtables::SandiBank, true);
    // The extra name drops the sandi_ prefix, as the slot bt_lokasi_bankClick does.
    sandi_lokasi_bank = addCode(QStringLiteral("sandi_lokasi_bank"), QStringLiteral("Lokasi Bank"), QStringLiteral("Lokasi Bank"),
                                regtables::KotaKab, true, QStringLiteral("lokasi_bank"));
    sandi_simpanan_bank_lain = addCode(QStringLiteral("sandi_simpanan_bank_lain"), QStringLiteral("Jenis Simpanan Bank Lain"),
                                       QStringLiteral("Jenis Simpanan Bank Lain"), regtables::SimpananBankLain, true);
    finishLayout();
    // Runs last, when the five fields have been assigned and laid out.
    FormCreate();
}
