/*
 * Supplies the table of accounting settings and hands it to the shared Tfr_SettingKeyScreen base,
 * which the screen here extends only by keeping its global pointer.
 */
#include "app/SettingAkuntansi.h"

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// List rows carry their choices in one string separated by "|"; the Edit row leaves it empty. The
// two correction rows offer KOD and KOK besides the eight codes of the cash rows.
const QVector<SettingKey>& SettingAkuntansiKeys()
{
    static const QVector<SettingKey> keys{
        {"cb_kd_JK_masuk", "Kode Jurnal Kas Masuk", "ACC_KAS_MASUK", SettingInput::List, "JU|CLS|DEP|KRE|TAB|JK|KM|KK", "", "Setting Nasabah"},
        {"cb_kd_JK_keluar", "Kode Jurnal Kas Keluar", "ACC_KAS_KELUAR", SettingInput::List, "JU|CLS|DEP|KRE|TAB|JK|KM|KK", "", "Setting Nasabah"},
        {"cb_jurnal_transaksi_realisasi", "Jurnal Transaksi Realisasi Kredit", "ACC_KRE_JURNAL_REALISASI", SettingInput::List, "NETTO|BRUTO", "", "Setting Nasabah"},
        {"e_kd_perkiraan_selisih", "Kode Perkiraan Selisih", "ACC_KODE_PERK_SELISIH", SettingInput::Edit, "", "", "Setting Nasabah"},
        {"cb_kd_jurnal_koreksi_debit", "Kode Jurnal Koreksi Debit", "ACC_TRANSAKSI_KOREKSI_DEBET", SettingInput::List, "JU|CLS|DEP|KRE|TAB|JK|KM|KK|KOD|KOK", "", "Setting Nasabah"},
        {"cb_kd_jurnal_koreksi_kredit", "Kode Jurnal Koreksi Kredit", "ACC_TRANSAKSI_KOREKSI_KREDIT", SettingInput::List, "JU|CLS|DEP|KRE|TAB|JK|KM|KK|KOD|KOK", "", "Setting Nasabah"},
    };
    return keys;
}

Tfr_SettingAkuntansi::Tfr_SettingAkuntansi(QWidget* parent)
    : Tfr_SettingKeyScreen(parent, "fr_SettingAkuntansi", QStringLiteral("Setting Akuntansi"), QStringLiteral("Yakin ingin menyimpan data ?"),
                           SettingAkuntansiKeys(), 20)
{
    fr_SettingAkuntansi = this;
}

Tfr_SettingAkuntansi::~Tfr_SettingAkuntansi()
{
    if (fr_SettingAkuntansi == this)
        fr_SettingAkuntansi = nullptr;
}
