#include "deposit/EntryFormApolo1200.h"

using namespace deposit;

Tfr_EntryFormApolo1200::Tfr_EntryFormApolo1200(QWidget* parent)
    : RegulatorFormDialog(parent, QStringLiteral("fr_EntryFormApolo1200"),
                          QStringLiteral("Form 1200 - Entry Daftar Rekening Deposito"), QStringLiteral("Data Rekening Deposito"))
{
    sandi_kota_kab = addCode(QStringLiteral("sandi_kota_kab"), QStringLiteral("Lokasi Nasabah"),
                             QStringLiteral("Sandi Kab./Kota Lokasi Kreditur"), regtables::KotaKab, true);
    sandi_gol_nasabah = addCode(QStringLiteral("sandi_gol_nasabah"), QStringLiteral("Golongan Nasabah"),
                                QStringLiteral("Golongan Nasabah"), regtables::GolPihakLawan, true);
    sandi_hub_dengan_bank = addCode(QStringLiteral("sandi_hub_dengan_bank"), QStringLiteral("Hubungan dengan Bank"),
                                    QStringLiteral("Hubungan dengan Bank"), regtables::HubDenganBank, true);
    finishLayout();
    FormCreate();
}
