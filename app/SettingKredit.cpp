/*
 * Lists the loan settings and wraps them in a screen class that adds no behaviour of its own. The
 * rows pass to the base constructor, which builds the controls, reads each key with the default
 * given here and, after the save question, writes all of them in one transaction. Behaviour shared
 * with the other settings screens therefore belongs in the base class, and what is special to
 * loans belongs in the table. The global pointer gives other code access to the open screen.
 */
#include "app/SettingKredit.h"

// Returns a reference to one static table, so callers can read it at any time without a screen
// being open.
const QVector<SettingKey>& SettingKreditKeys()
{
    // List items are the very texts that get stored, and they are compared whole, ignoring only
    // letter case. Spaces count: "Baki Debet " ends in one, so a stored "Baki Debet" without it
    // selects nothing. Rewording an item has the same effect on values already stored, and the
    // next save then writes empty text for that key. Defaults are saved as well: with no stored
    // KRE_DENDA_PELUNASAN the field shows 5, and saving stores "5". Keys are passed on exactly as
    // spelled, mixed case included, as in KRE_LABEL_Bunga_ANGSURAN.
    static const QVector<SettingKey> keys{
        {"cb_verifikasi_trans", "Verifikasi Transaksi", "KRE_VERIFIKASI_TRANSAKSI_REALISASI", SettingInput::List, "OTOMATIS|MANUAL", "", "Kredit"},
        {"cb_verifikasi_rekening", "Verifikasi Rekening", "KRE_VERIFIKASI_REKENING", SettingInput::List, "OTOMATIS|MANUAL", "", "Kredit"},
        {"cb_verifikasi_transaksi_agunan", "Verifikasi Transaksi Angsuran", "KRE_VERIFIKASI_TRANSAKSI_ANGSURAN", SettingInput::List, "OTOMATIS|MANUAL", "", "Kredit"},
        {"cb_verifikasi_agunan", "Verifikasi Data Agunan", "KRE_VERIFIKASI_DATA_AGUNAN", SettingInput::List, "OTOMATIS|MANUAL", "", "Kredit"},
        {"cb_ubah_tgl_trans", "Ubah Tanggal Saat Transaksi", "KRE_TRANSAKSI_BACK_DATE", SettingInput::List, "YA|TIDAK", "", "Kredit"},
        {"dtp_tgl_migrasi", "Tangal Migrasi", "KRE_TANGGAL_MIGRASI", SettingInput::Date, "", "", "Kredit"},
        {"e_template_no_rek", "Template No. Rekening", "KRE_TEMPLATE_NO_REKENING", SettingInput::Edit, "", "###.[999999]", "Kredit"},
        {"e_templat_no_spk", "Template No SPK", "KRE_TEMPLATE_SPK", SettingInput::Edit, "", "###.[999999]", "Kredit"},
        {"cb_setting_versi_plafond", "Setting Versi Plafond", "KRE_SETTING_VERSI_PLAFOND", SettingInput::List, "Saldo Seharusnya|Baki Debet |Jumlah Pinjaman", "", "Kredit"},
        {"e_type_kolek", "Type Kolek", "KRE_TYPE_KOLEK", SettingInput::Edit, "", "", "Kredit"},
        {"e_pembulatan_pokok", "Pembulatan Tagihan Pokok", "KRE_PEMBULATAN_PERHITUNGAN_POKOK", SettingInput::Edit, "", "", "Kredit"},
        {"e_pembulatan_bunga", "Pembulatan Tagihan Bunga", "KRE_PEMBULATAN_PERHITUNGAN_BUNGA", SettingInput::Edit, "", "", "Kredit"},
        {"e_pembulatan_angsuran", "Pembulatan Tagihan Angsuran", "KRE_PEMBULATAN_PERHITUNGAN", SettingInput::Edit, "", "0", "Kredit"},
        {"cb_metode_update", "Metode Update Jadwal Untuk Type Kredit 200-300-500", "KRE_METODE_UPDATE_JADWAL", SettingInput::List, "DARI_TGL_PALING_AWAL|DARI_TGL_MIGRASI|DARI_TGL_ANGSURAN TERAKHIR", "", "Kredit"},
        {"e_batas_tu_provisi", "Batas TU Provisi masuk Pend.", "KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN", SettingInput::Edit, "", "", "Kredit"},
        {"cb_validasi", "Reprint Validasi", "KRE_CETAK_ULANG_VALIDASI", SettingInput::List, "YA|TIDAK", "YA", "Kredit"},
        {"cb_type_100", "Periode Suku Bunga Type 100", "KRE_PERIODE_SUKU_BUNGA_TYPE_100", SettingInput::List, "Bulan|Tahun", "", "Periode Suku Bunga"},
        {"cb_type_200", "Periode Suku Bunga Type 200", "KRE_PERIODE_SUKU_BUNGA_TYPE_200", SettingInput::List, "Bulan|Tahun", "", "Periode Suku Bunga"},
        {"cb_type_300", "Periode Suku Bunga Type 300", "KRE_PERIODE_SUKU_BUNGA_TYPE_300", SettingInput::List, "Bulan|Tahun", "", "Periode Suku Bunga"},
        {"cb_type_500", "Periode Suku Bunga Type 500", "KRE_PERIODE_SUKU_BUNGA_TYPE_500", SettingInput::List, "Bulan|Tahun", "", "Periode Suku Bunga"},
        {"e_kredit_pembiayaan", "Kredit or Pembiayaan", "KREDIT_OR_PEMBIAYAAN", SettingInput::Edit, "", "", "Lain Lain"},
        {"e_label_bagi_hasil_bunga", "Label Bagi Hasil or Bunga", "KRE_LABEL_BAGI_HASIL_OR_BUNGA", SettingInput::Edit, "", "", "Lain Lain"},
        {"e_label_bunga_angsuran", "Label Bunga Angsuran", "KRE_LABEL_Bunga_ANGSURAN", SettingInput::Edit, "", "", "Lain Lain"},
        {"e_label_denda_angsuran", "Label Denda Angsuran", "KRE_LABEL_Denda_ANGSURAN", SettingInput::Edit, "", "", "Lain Lain"},
        {"cb_setting_accrual", "Setting Accrual", "KRE_TRANSAKSI_ACCRUAL", SettingInput::List, "YA|TIDAK", "YA", "Lain Lain"},
        {"e_denda_pelunasan", "Denda Pelunasan", "KRE_DENDA_PELUNASAN", SettingInput::Edit, "", "5", "Lain Lain"},
        {"e_transaksi_aba_perkiraan", "Transaksi ABA Kode Perkiraan", "KRE_TRANSAKSI_ABA_KODE_PERK", SettingInput::Edit, "", "", "Lain Lain"},
        {"e_transaksi_amortisasi", "Transaksi Amortisasi", "KRE_TRANSAKSI_AMORTISASI", SettingInput::Edit, "", "", "Lain Lain"},
        {"cb_setting_kolektibilitas", "Setting Kolektibilitas", "KRE_VARIAN_RUMUS_KOLEK", SettingInput::List, "Status Kolek Berubah Pada Saat Jatuh Tempo Angsuran|Status Kolek Berubah Pada Saat Lebih Hari Jatuh Tempo Angsuran|Status Kolek Tdk Berubah Pada Saat Jatuh Tempo Angsuran|Status Kolek Berubah Plus Satu Bulan Setelah Jatuh Tempo|Status Kolek Berubah Plus Satu Bulan dan Lebih Hari Jatuh Tempo|Status Kolek Berubah JT Angsuran Plus Satu Hari dan atau JT Pinjaman", "", "Lain Lain"},
        {"e_pot_tab", "Potongan Tabungan", "KRE_DAFTAR_POTONGAN_LABEL_POTONGAN_TABUNGAN", SettingInput::Edit, "", "", "Label Daftar Potongan"},
        {"e_pot_bunga", "Potongan Bunga", "KRE_DAFTAR_POTONGAN_LABEL_POTONGAN_BUNGA", SettingInput::Edit, "", "", "Label Daftar Potongan"},
    };
    return keys;
}

// The 31 rows are laid out 17 to a column. The 16 Kredit rows and cb_type_100 fill the first;
// cb_type_200 opens the second under a repeated "Periode Suku Bunga" title, followed by the
// remaining 13 rows. Adding a row to the first group moves cb_type_100 across, which brings the
// four period lists together.
Tfr_SettingKredit::Tfr_SettingKredit(QWidget* parent)
    : Tfr_SettingKeyScreen(parent, "fr_SettingKredit", QStringLiteral("Setting Parameter Kredit"), QStringLiteral("Yakin ingin menyimpan data ?"),
                           SettingKreditKeys(), 17)
{
    // By now the controls exist and hold the loaded values, so code reaching the screen through
    // the pointer finds it complete.
    fr_SettingKredit = this;
}

Tfr_SettingKredit::~Tfr_SettingKredit()
{
    // The comparison matters when two screens overlap: the older one must not clear a pointer that
    // the newer one has taken over.
    if (fr_SettingKredit == this)
        fr_SettingKredit = nullptr;
}
