/*
 * Supplies the receipt settings as a table of SettingKey rows and hands that table to
 * Tfr_SettingKeyScreen, the base of this screen. The class itself adds only the table, the texts
 * and the upkeep of the fr_SettingKuitansi pointer, so a setting is added by adding a row.
 */
#include "app/SettingKuitansi.h"

const QVector<SettingKey>& SettingKuitansiKeys()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid after the call. The List rows carry their choices in one string, split by a bar:
    // YA|TIDAK.
    static const QVector<SettingKey> keys{
        {"e_template_kuitansi", "Template Kuitansi", "APP_TEMPLATE_NO_KUITANSI", SettingInput::Edit, "", "", "Setting Kuitansi"},
        {"cb_akunting", "Penomoran Kuitansi Khusus Akunting", "ACC_CETAK_KUITANSI_KHUSUS", SettingInput::List, "YA|TIDAK", "", "Setting Kuitansi"},
        {"cb_tabungan", "Penomoran Kuitansi Khusus Tabungan", "TAB_CETAK_KUITANSI_KHUSUS", SettingInput::List, "YA|TIDAK", "", "Setting Kuitansi"},
        {"cb_deposito", "Penomoran Kuitansi Khusus Deposito", "DEP_CETAK_KUITANSI_KHUSUS", SettingInput::List, "YA|TIDAK", "", "Setting Kuitansi"},
        {"cb_kredit", "Penomoran Kuitansi Khusus Kredit", "KRE_CETAK_KUITANSI_KHUSUS", SettingInput::List, "YA|TIDAK", "", "Setting Kuitansi"},
        {"e_akunting", "Template Kuitansi Akunting", "APP_TEMPLATE_NO_KUITANSI_AKUNTING", SettingInput::Edit, "", "", "Setting Kuitansi"},
        {"e_tabungan", "Template Kuitansi Tabungan", "APP_TEMPLATE_NO_KUITANSI_TABUNGAN", SettingInput::Edit, "", "###.[999999]", "Setting Kuitansi"},
        {"e_deposito", "Template Kuitansi Deposito", "APP_TEMPLATE_NO_KUITANSI_DEPOSITO", SettingInput::Edit, "", "", "Setting Kuitansi"},
        {"e_kredit", "Template Kuitansi Kredit", "APP_TEMPLATE_NO_KUITANSI_KREDIT", SettingInput::Edit, "", "###.[999999]", "Setting Kuitansi"},
    };
    return keys;
}

Tfr_SettingKuitansi::Tfr_SettingKuitansi(QWidget* parent)
    : Tfr_SettingKeyScreen(parent, "fr_SettingKuitansi", QStringLiteral("Setting Parameter Kuitansi"), QStringLiteral("Yakin ingin simpan data ?"),
                           SettingKuitansiKeys(), 20)
{
    fr_SettingKuitansi = this;
}

Tfr_SettingKuitansi::~Tfr_SettingKuitansi()
{
    // Cleared only while it still points here, because a screen built later may have taken the
    // pointer over.
    if (fr_SettingKuitansi == this)
        fr_SettingKuitansi = nullptr;
}
