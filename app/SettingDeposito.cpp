/*
 * Holds the table of deposit keys and the thin screen class around it. The table goes to the base
 * constructor, which makes one control per row, fills it from the stored setting and on save
 * writes the rows back in the same order. No code here handles a control by itself, so a setting
 * is added or moved by editing its row. The global pointer is set once a screen is built and
 * cleared by that screen's destructor.
 */
#include "app/SettingDeposito.h"

const QVector<SettingKey>& SettingDepositoKeys()
{
    // Row fields go by position, and items and default are both plain strings, so a swapped pair
    // still compiles. A List default should match an item: NASABAH ID picks the second tax item,
    // while an empty one picks none and is saved as empty text.
    static const QVector<SettingKey> keys{
        {"cb_verifikasi_transaksi", "Verifikasi Transaksi", "DEP_VERIFIKASI_TRANSAKSI", SettingInput::List, "OTOMATIS|MANUAL", "OTOMATIS", "Deposito"},
        {"cb_verifikasi_rekening", "Verifikasi Rekening", "DEP_VERIFIKASI_REKENING", SettingInput::List, "OTOMATIS|MANUAL", "", "Deposito"},
        {"e_template_rekening", "Template No Rekening", "DEP_TEMPLATE_NO_REKENING", SettingInput::Edit, "", "", "Deposito"},
        {"dtp_tgl_migrasi", "Tanggal Migrasi", "DEP_TANGGAL_MIGRASI", SettingInput::Date, "", "", "Deposito"},
        {"cb_ubah_tgl", "Ubah Tanggal Saat Transaksi", "DEP_TRANSAKSI_BACK_DATE", SettingInput::List, "YA|TIDAK", "", "Deposito"},
        {"e_aba", "Kode Produk ABA", "DEP_KODE_PRODUK_ANTAR_BANK_AKTIVA", SettingInput::Edit, "", "", "Deposito"},
        {"e_pembulatan_perhitungan", "Pembulatan Penghitungan", "DEP_PEMBULATAN_PERHITUNGAN", SettingInput::Edit, "", "", "Deposito"},
        {"cb_dasar_penghitungan_pajak", "Dasar Penghitungan Pajak", "SYS_PERHITUNGAN_PAJAK_DEPOSITO", SettingInput::List, "NO REKENING|NASABAH ID", "NASABAH ID", "Deposito"},
        {"cb_jurnal_pengambilan", "Jurnal Pengambilan Bunga Deposito", "ACC_DEP_JURNAL_PENGAMBILAN_BUNGA", SettingInput::List, "Netto|Bruto", "", "Deposito"},
        {"cb_validasi", "Reprint Validasi", "DEP_CETAK_ULANG_VALIDASI", SettingInput::List, "YA|TIDAK", "YA", "Deposito"},
        {"e_migrasi_koreksi", "Migrasi Koreksi Saldo Awal Titipan", "DEP_MIGRASI_SALDO_AWAL_TITIPAN", SettingInput::Edit, "", "", "Label Migrasi Saldo Awal"},
        {"e_migrasi_saldo_awal_bunga", "Migrasi Saldo Awal Bunga", "DEP_MIGRASI_SALDO_AWAL_BUNGA", SettingInput::Edit, "", "", "Label Migrasi Saldo Awal"},
        {"e_migrasi_saldo_awal_titipan", "Migrasi Saldo Awal Titipan", "DEP_MIGRASI_SALDO_AWAL_TITIPAN", SettingInput::Edit, "", "", "Label Migrasi Saldo Awal"},
        {"e_transaksi_group_box", "Transaksi Group Box Tabungan", "DEP_TRANSAKSI_GROUPBOX_TABUNGAN", SettingInput::Edit, "", "", "Label Transaksi Deposito"},
        {"e_transaksi_saldo_tabungan", "Transaksi Saldo Tabungan", "DEP_TRANSAKSI_SALDO_TABUNGAN", SettingInput::Edit, "", "", "Label Transaksi Deposito"},
        {"e_band_bunga", "Band Bunga Pajak", "DEP_LABEL_KOREKSI_BUNGA_PAJAK_BAND_BUNGA_PAJAK", SettingInput::Edit, "", "", "Label Koreksi Bunga dan Pajak"},
        {"e_kolom_bunga", "Kolom Bunga", "DEP_LABEL_KOREKSI_BUNGA_PAJAK_KOLOM_BUNGA", SettingInput::Edit, "", "", "Label Koreksi Bunga dan Pajak"},
    };
    return keys;
}

// With 11 rows to a column, the ten Deposito rows and the first migration row fill column one; the
// other two migration rows follow in column two under a repeated title.
Tfr_SettingDeposito::Tfr_SettingDeposito(QWidget* parent)
    : Tfr_SettingKeyScreen(parent, "fr_SettingDeposito", QStringLiteral("Setting Parameter Deposito"), QStringLiteral("Yakin ingin simpan data ?"),
                           SettingDepositoKeys(), 11)
{
    fr_SettingDeposito = this;
}

Tfr_SettingDeposito::~Tfr_SettingDeposito()
{
    // A newer screen may hold the pointer by now, and then it must stay.
    if (fr_SettingDeposito == this)
        fr_SettingDeposito = nullptr;
}
