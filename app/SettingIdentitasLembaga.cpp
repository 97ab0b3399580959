/*
 * Describes the institution's identity screen as a table of 47 text settings and adds one extra
 * button to the common frame. The base constructor turns the table into group boxes, pairs some
 * fields on one line and loads the stored texts; only then does this constructor add its button
 * and publish the global pointer. Both save buttons lead to the same base slot, which asks first,
 * closes the screen without writing if the answer is no, and keeps it open with its entries if the
 * write fails.
 */
#include "app/SettingIdentitasLembaga.h"

// The table is built on the first call and shared by later ones. The screen takes its own QVector
// value from it, so the order seen here is the order in which that screen loads and saves.
const QVector<SettingKey>& SettingIdentitasLembagaKeys()
{
    // A final true puts the control beside the one before it. Such a row must directly follow its
    // partner in the same group, because the frame adds it to the last line it made. It gets no
    // caption of its own, so "Jabatan" and "% Saham" show only as tooltips there, while e_jabatan3
    // and e_jabatan4 have captioned lines. Control names must be unique within the table: the
    // frame finds controls by name, and a repeated name would hide the earlier control.
    static const QVector<SettingKey> keys{
        {"e_kd_lembaga", "Kode / Nama Lembaga", "SOAP_LKM_ID", SettingInput::Edit, "", "", "IDENTITAS LEMBAGA"},
        {"e_type", "Type", "SYS_TYPE_LEMBAGA", SettingInput::Edit, "", "", "IDENTITAS LEMBAGA"},
        {"e_nama", "Nama", "SYS_NAMA_LEMBAGA", SettingInput::Edit, "", "", "IDENTITAS LEMBAGA"},
        {"e_alamat", "Alamat Lengkap", "SYS_ALAMAT_LEMBAGA", SettingInput::Edit, "", "", "IDENTITAS LEMBAGA"},
        {"e_kota_kabupaten", "Kota / Kabupaten", "APP_KOTA_LEMBAGA", SettingInput::Edit, "", "", "IDENTITAS LEMBAGA"},
        {"e_nama_pimpinan", "Nama Pimpinan 1", "APP_NAMA_PIMPINAN1", SettingInput::Edit, "", "", "IDENTITAS LEMBAGA"},
        {"e_nip1", "Nip / Jabatan", "APP_NIP_PIMPINAN1", SettingInput::Edit, "", "", "IDENTITAS LEMBAGA"},
        {"e_jabatan1", "Jabatan", "APP_JABATAN_PIMPINAN1", SettingInput::Edit, "", "", "IDENTITAS LEMBAGA", true},
        {"e_nama_pimpinan2", "Nama Pimpinan 2", "APP_NAMA_PIMPINAN2", SettingInput::Edit, "", "", "IDENTITAS LEMBAGA"},
        {"e_nip2", "Nip / Jabatan", "APP_NIP_PIMPINAN2", SettingInput::Edit, "", "", "IDENTITAS LEMBAGA"},
        {"e_jabatan2", "Jabatan", "APP_JABATAN_PIMPINAN2", SettingInput::Edit, "", "", "IDENTITAS LEMBAGA", true},
        {"e_kabag_dana", "Nama Kabag Dana", "APP_NAMA_KABAG_DANA", SettingInput::Edit, "", "", "IDENTITAS LEMBAGA"},
        {"e_jabatan3", "Jabatan", "APP_JABATAN_KABAG_DANA", SettingInput::Edit, "", "", "IDENTITAS LEMBAGA"},
        {"e_kabag_kredit", "Nama Kabag Kredit", "APP_NAMA_KABAG_KREDIT", SettingInput::Edit, "", "", "IDENTITAS LEMBAGA"},
        {"e_jabatan4", "Jabatan", "APP_JABATAN_KABAG_KREDIT", SettingInput::Edit, "", "", "IDENTITAS LEMBAGA"},
        {"e_direksi1", "1.", "APP_DEWAN_DIREKSI1", SettingInput::Edit, "", "", "DEWAN DIREKSI"},
        {"e_direksi2", "2.", "APP_DEWAN_DIREKSI2", SettingInput::Edit, "", "", "DEWAN DIREKSI"},
        {"e_direksi3", "3.", "APP_DEWAN_DIREKSI3", SettingInput::Edit, "", "", "DEWAN DIREKSI"},
        {"e_direksi4", "4.", "APP_DEWAN_DIREKSI4", SettingInput::Edit, "", "", "DEWAN DIREKSI"},
        {"e_direksi5", "5.", "APP_DEWAN_DIREKSI5", SettingInput::Edit, "", "", "DEWAN DIREKSI"},
        {"e_komisaris1", "1.", "APP_DEWAN_KOMISARIS1", SettingInput::Edit, "", "", "DEWAN KOMISARIS"},
        {"e_komisaris2", "2.", "APP_DEWAN_KOMISARIS2", SettingInput::Edit, "", "", "DEWAN KOMISARIS"},
        {"e_komisaris3", "3.", "APP_DEWAN_KOMISARIS3", SettingInput::Edit, "", "", "DEWAN KOMISARIS"},
        {"e_komisaris4", "4.", "APP_DEWAN_KOMISARIS4", SettingInput::Edit, "", "", "DEWAN KOMISARIS"},
        {"e_komisaris5", "5.", "APP_DEWAN_KOMISARIS5", SettingInput::Edit, "", "", "DEWAN KOMISARIS"},
        {"e_saham1", "1.", "APP_NAMA_PEMILIK1", SettingInput::Edit, "", "", "PEMILIK SAHAM"},
        {"e_persensaham1", "% Saham", "APP_SAHAM1", SettingInput::Edit, "", "", "PEMILIK SAHAM", true},
        {"e_saham2", "2.", "APP_NAMA_PEMILIK2", SettingInput::Edit, "", "", "PEMILIK SAHAM"},
        {"e_persensaham2", "% Saham", "APP_SAHAM2", SettingInput::Edit, "", "", "PEMILIK SAHAM", true},
        {"e_saham3", "3.", "APP_NAMA_PEMILIK3", SettingInput::Edit, "", "", "PEMILIK SAHAM"},
        {"e_persensaham3", "% Saham", "APP_SAHAM3", SettingInput::Edit, "", "", "PEMILIK SAHAM", true},
        {"e_saham4", "4.", "APP_NAMA_PEMILIK4", SettingInput::Edit, "", "", "PEMILIK SAHAM"},
        {"e_persensaham4", "% Saham", "APP_SAHAM4", SettingInput::Edit, "", "", "PEMILIK SAHAM", true},
        {"e_saham5", "5.", "APP_NAMA_PEMILIK5", SettingInput::Edit, "", "", "PEMILIK SAHAM"},
        {"e_persensaham5", "% Saham", "APP_SAHAM5", SettingInput::Edit, "", "", "PEMILIK SAHAM", true},
        {"e_saham6", "6.", "APP_NAMA_PEMILIK6", SettingInput::Edit, "", "", "PEMILIK SAHAM"},
        {"e_persensaham6", "% Saham", "APP_SAHAM6", SettingInput::Edit, "", "", "PEMILIK SAHAM", true},
        {"e_saham7", "7.", "APP_NAMA_PEMILIK7", SettingInput::Edit, "", "", "PEMILIK SAHAM"},
        {"e_persensaham7", "% Saham", "APP_SAHAM7", SettingInput::Edit, "", "", "PEMILIK SAHAM", true},
        {"e_saham8", "8.", "APP_NAMA_PEMILIK8", SettingInput::Edit, "", "", "PEMILIK SAHAM"},
        {"e_persensaham8", "% Saham", "APP_SAHAM8", SettingInput::Edit, "", "", "PEMILIK SAHAM", true},
        {"e_saham9", "9.", "APP_NAMA_PEMILIK9", SettingInput::Edit, "", "", "PEMILIK SAHAM"},
        {"e_persensaham9", "% Saham", "APP_SAHAM9", SettingInput::Edit, "", "", "PEMILIK SAHAM", true},
        {"e_saham10", "10.", "APP_NAMA_PEMILIK10", SettingInput::Edit, "", "", "PEMILIK SAHAM"},
        {"e_persensaham10", "% Saham", "APP_SAHAM10", SettingInput::Edit, "", "", "PEMILIK SAHAM", true},
        {"e_sandi_bi_1", "Sandi BI I", "SYS_SANDI_QLN1", SettingInput::Edit, "", "", "SANDI BI"},
        {"e_sandi_bi_2", "Sandi BI II", "SYS_SANDI_QLN2", SettingInput::Edit, "", "", "SANDI BI"},
    };
    return keys;
}

// The 12 counts lines, not keys: a paired field adds none, so 47 keys make 35 lines. Column one
// takes 12 identity lines; column two takes e_jabatan4, the ten board lines and the first
// shareholder; column three takes the other nine shareholders and the two Sandi BI lines. A pair
// is not split at a column's end, so e_persensaham1 stays beside e_saham1 although column two is
// already full.
Tfr_SettingIdentitasLembaga::Tfr_SettingIdentitasLembaga(QWidget* parent)
    : Tfr_SettingKeyScreen(parent, "fr_SettingIdentitasLembaga", QStringLiteral("Setting Parameter Identitas Lembaga"), QStringLiteral("Yakin ingin menyimpan data ?"),
                           SettingIdentitasLembagaKeys(), 12)
{
    // "Cetak" runs the same save as "Simpan".
    bt_cetak = addButton("bt_cetak", QStringLiteral("Cetak"));
    // The button can be added only here, after the base constructor has made the button row that
    // addButton inserts into. Since the slot is shared, a change to bt_simpanClick changes both
    // buttons.
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_SettingKeyScreen::bt_simpanClick);
    // Set last, so the pointer does not yet name this screen while the base constructor is still
    // loading the settings.
    fr_SettingIdentitasLembaga = this;
}

Tfr_SettingIdentitasLembaga::~Tfr_SettingIdentitasLembaga()
{
    // If screen A is opened and then B, destroying A leaves the pointer on B; destroying B sets it
    // to null.
    if (fr_SettingIdentitasLembaga == this)
        fr_SettingIdentitasLembaga = nullptr;
}
