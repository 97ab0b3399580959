/*
 * Describes the savings settings as a table of rows and hands that table to Tfr_SettingKeyScreen
 * together with the window title and the save question. The class adds no reading or writing of
 * its own, so a setting is added or changed by editing its row.
 */
#include "app/SettingTabungan.h"

// Each row ties a control name and a label to a parameter name and a kind of input. The fifth text
// holds the choices of a List row, separated by bars, and is empty for Edit and Date rows. A
// leading bar, as in cbb_setting_aktif, makes the first choice empty. Parameter names and choices
// are data, not captions: a new spelling would address another parameter or no longer match a
// value already stored, so "BY-EXECUTABLE" and "BY_TEMPLATE" keep their different separators.
const QVector<SettingKey>& SettingTabunganKeys()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid for whoever holds it.
    static const QVector<SettingKey> keys{
        {"cb_verifikasi_transaksi", "Verifikasi Transaksi", "TAB_VERIFIKASI_TRANSAKSI", SettingInput::List, "OTOMATIS|MANUAL", "OTOMATIS", "SETTING TABUNGAN"},
        {"cb_verifikasi_rekening", "Verifikasi Rekening", "TAB_VERIFIKASI_REKENING", SettingInput::List, "OTOMATIS|MANUAL", "", "SETTING TABUNGAN"},
        {"e_no_rekening", "Template No Rekening", "TAB_TEMPLATE_NO_REKENING", SettingInput::Edit, "", "", "SETTING TABUNGAN"},
        {"dtp_migrasi", "Tanggal Migrasi", "TAB_TANGGAL_MIGRASI", SettingInput::Date, "", "", "SETTING TABUNGAN"},
        {"cbb_ubah_tgl", "Ubah Tanggal Saat Transaksi", "TAB_TRANSAKSI_BACK_DATE", SettingInput::List, "YA|TIDAK", "", "SETTING TABUNGAN"},
        {"cbb_setting_aktif", "Setting Aktif atau tidak aktif", "TAB_SETTING_AKTIF_ATAU_TIDAK_AKTIF", SettingInput::List, "|SALDO|TRANSAKSI|SALDO DAN TRANSAKSI", "", "SETTING TABUNGAN"},
        {"cbb_setting_cetak_buku", "Setting Pencetakan Buku", "TAB_SETTING_PENCETAKAN_BUKU_SETTING_BY", SettingInput::List, "BY-EXECUTABLE|BY_TEMPLATE", "", "SETTING TABUNGAN"},
        {"cbb_setting_cetak_kartu", "Setting Pencetakan Kartu", "TAB_SETTING_PENCETAKAN_KARTU_SETTING_BY", SettingInput::List, "BY-EXECUTABLE|BY_TEMPLATE", "", "SETTING TABUNGAN"},
        {"edt_jmlh_baris_buku", "Jumlah Baris Buku", "TAB_BARIS_BUKU", SettingInput::Edit, "", "", "SETTING TABUNGAN"},
        {"edt_jmlh_baris_kartu", "Jumlah Baris Kartu", "TAB_BARIS_KARTU", SettingInput::Edit, "", "", "SETTING TABUNGAN"},
        {"edt_baris_tengah_buku", "Baris Tengah Buku", "TAB_TENGAH_BUKU", SettingInput::Edit, "", "", "SETTING TABUNGAN"},
        {"edt_baris_tengah_kartu", "Baris Tengah Kartu", "TAB_TENGAH_KARTU", SettingInput::Edit, "", "", "SETTING TABUNGAN"},
        {"cb_validasi", "Reprint Validasi", "TAB_CETAK_ULANG_VALIDASI", SettingInput::List, "YA|TIDAK", "YA", "SETTING TABUNGAN"},
        {"e_pembulatan", "Pembulatan Perhitungan", "TAB_PEMBULATAN_PERHITUNGAN", SettingInput::Edit, "", "100", "SETTING TABUNGAN"},
        {"e_toleransi", "Toleransi Tgl. Perhitungan Bunga STK", "TAB_TOLERANSI_TANGGAL_PERHITUNGAN_STK", SettingInput::Edit, "", "", "SETTING TABUNGAN"},
        {"e_label_band", "Label Koreksi Bunga Pajak Band2", "TAB_KOREKSI_BUNGA_PAJAK_BAND2", SettingInput::Edit, "", "", "SETTING TABUNGAN"},
        {"e_label_bunga", "Label Koreksi Bunga Pajak Bunga", "TAB_KOREKSI_BUNGA_PAJAK_Bunga", SettingInput::Edit, "", "", "SETTING TABUNGAN"},
        {"e_label_suku_bunga", "Label Koreksi Bunga Pajak Suku Bunga", "TAB_KOREKSI_BUNGA_PAJAK_SUKU_BUNGA", SettingInput::Edit, "", "", "SETTING TABUNGAN"},
        {"e_label_tabungan_simpanan", "Label Tabungan atau Simpanan", "TAB_TABUNGAN_OR_SIMPANAN", SettingInput::Edit, "", "", "SETTING TABUNGAN"},
        {"e_label_penutupan_tabungan", "Label Penutupan Saldo Tabungan", "TAB_PENUTUPAN_SALDO_TABUNGAN", SettingInput::Edit, "", "", "SETTING TABUNGAN"},
        {"e_label_penutupan_bunga", "Label Penutupan Saldo Bunga", "TAB_PENUTUPAN_SALDO_BUNGA", SettingInput::Edit, "", "", "SETTING TABUNGAN"},
        {"e_label_jaminan_kredit", "Label Jaminan Kredit", "TAB_LABEL_JAM_KREDIT", SettingInput::Edit, "", "", "SETTING TABUNGAN"},
        {"e_label_bunga_bagi_hasil", "Label Bunga atau Bagi Hasil", "TAB_LABEL_BUNGA_BASIL", SettingInput::Edit, "", "", "SETTING TABUNGAN"},
    };
    return keys;
}

// The list is fetched through the function while the base is being constructed, so it is ready
// whatever the order in which other globals are set up. The global pointer follows once the base
// part is complete.
Tfr_SettingTabungan::Tfr_SettingTabungan(QWidget* parent)
    : Tfr_SettingKeyScreen(parent, "fr_SettingTabungan", QStringLiteral("Setting Parameter Tabungan"), QStringLiteral("Yakin menyimpan data ?"),
                           SettingTabunganKeys(), 12)
{
    fr_SettingTabungan = this;
}

Tfr_SettingTabungan::~Tfr_SettingTabungan()
{
    // Clears the pointer only if no later instance has taken it over.
    if (fr_SettingTabungan == this)
        fr_SettingTabungan = nullptr;
}
