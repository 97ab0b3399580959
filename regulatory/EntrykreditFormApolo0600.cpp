/*
 * Builds a four-page entry dialog from one static field table and adds what the base
 * ApoloRowDialog leaves to it. The constructor hands that table to the base, locks the fields that
 * come from the loan and hooks up the account check. After that the caller drives it: FillFromRow
 * loads stored values, leaving one of three fields runs no_rekeningExit, and pickCondition narrows
 * the sectors by the usage code on screen. The mode and OpenedAccount must be set before the
 * account check runs, or the dialog's own loan counts as a duplicate.
 */
#include "regulatory/EntrykreditFormApolo0600.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "loan/rules/ApoloRules.h"

namespace {

using K = Tfr_EntrykreditFormApolo0600::Kind;
using F = Tfr_EntrykreditFormApolo0600::Field;

}  // namespace

// The list is built on the first call and handed out by reference, so the address that the
// constructor passes to the base stays valid until the program ends. The return type uses the
// alias F because the class's own name Field is not yet in scope at that point of the definition.
const std::vector<F>& Tfr_EntrykreditFormApolo0600::Fields()
{
    // A row starts with the name by which edit() and searchButton() find the field, so renaming
    // one here means following it through the constructor, no_rekeningExit, pickCondition and
    // FillFromRow. The number after the kind is the page counted from zero: tgl_mulai has 1 and so
    // belongs to "Page 2". Code rows go on to name a reference table and a column of it; Date and
    // Amount rows stop at the page.
    static const std::vector<F> fields{
        {"sandi_kantor", "sandi_kantor", "Sandi Kantor", K::Code, 0, "apolo_ref_kantor", "keterangan", "Sandi Kantor", true},
        {"nomor_cif", "nasabah_id", "Nasabah ID", K::Text, 0, nullptr, nullptr, "Nomor CIF", true},
        {"no_identitas", "no_identitas", "No. Identitas", K::Text, 0, nullptr, nullptr, "No. Identitas", true},
        {"kode_kelompok_kredit", "kode_kelompok_kredit", "Kode Kelompok Kredit", K::Text, 0, nullptr, nullptr,
         "Kode Kelompok Kredit"},
        {"no_rekening", "no_rekening", "No Rekening", K::Text, 0, nullptr, nullptr, "Nomor Rekening", true},
        {"sandi_jenis", "jenis", "Jenis", K::Code, 0, "apolo_ref_sifat_kredit", "sifat_kredit", "Sandi Jenis", true},
        {"sandi_status_restrukturisasi", "status_restrukturisasi", "Status Restrukturisasi", K::Code, 0,
         "apolo_ref_status_restrukturisasi", "status_restrukturisasi", "Sandi Status Restrukturisasi", true},
        {"sandi_jenis_penggunaan", "jenis_penggunaan", "Jenis Penggunaan", K::Code, 0, "apolo_ref_jenis_penggunaan",
         "jenis_penggunaan", "Sandi Jenis Penggunaan", true},
        {"sandi_hubungan_bank", "hubungan_bank", "Hubungan dengan Bank", K::Code, 0, "apolo_ref_hub_dengan_bank_kredit",
         "hub_dengan_bank_kredit", "Sandi Hubungan dengan Bank", true},
        {"sandi_sumber_dana_pelunasan", "sumber_dana_pelunasan", "Sumber Dana Pelunasan", K::Code, 0,
         "apolo_ref_sumber_dana_pelunasan", "sumber_dana_pelunasan", "Sandi Sumber Dana Pelunasan", true},
        {"sandi_periode_pembayaran_pokok", "periode_pembayaran_pokok", "Periode Pembayaran Pokok", K::Code, 0,
         "apolo_ref_periode_pembayaran", "periode_pembayaran", "Sandi Periode Pembayaran Pokok", true},
        {"sandi_periode_pembayaran_bunga", "periode_pembayaran_bunga", "Periode Pembayaran Bunga", K::Code, 0,
         "apolo_ref_periode_pembayaran", "periode_pembayaran", "Sandi Periode Pembayaran Bunga", true},
        {"tgl_mulai", "jangka_waktu_mulai", "Jangka Waktu - Tanggal Mulai", K::Date, 1},
        {"tgl_jt_tempo", "jangka_waktu_jatuh_tempo", "Jangka Waktu - Tanggal Jatuh Tempo", K::Date, 1},
        {"tgl_angsuran_pokok_pertama", "angsuran_pokok_pertama", "Angsuran Pokok Pertama", K::Date, 1},
        {"sandi_kualitas", "kualitas", "Kualitas", K::Code, 1, "apolo_ref_kualitas", "kualitas", "Sandi Kualitas", true},
        {"tgl_mulai_macet", "tgl_mulai_macet", "Tanggal Mulai Macet", K::Date, 1},
        {"jml_hari_tunggakan_pokok", "jml_hari_tunggakan_pokok", "Jumlah Hari Tunggakan - Pokok", K::Amount, 1},
        {"jml_hari_tunggakan_bunga", "jml_hari_tunggakan_bunga", "Jumlah Hari Tunggakan - Bunga", K::Amount, 1},
        {"nominal_tunggakan_pokok", "nominal_tunggakan_pokok", "Nominal Tunggakan - Pokok", K::Amount, 1},
        {"nominal_tunggakan_bunga", "nominal_tunggakan_bunga", "Nominal Tunggakan - Bunga", K::Amount, 1},
        {"sandi_jenis_debitur", "jenis_debitur", "Jenis Debitur", K::Code, 1, "apolo_ref_gol_pihak_lawan", "gol_pihak_lawan",
         "Sandi Jenis Debitur", true},
        {"sandi_bank", "sandi_bank", "Sandi Bank", K::Code, 1, "apolo_ref_sandi_bank", "nama_ljk", "Sandi Bank", false},
        {"sandi_sektor_ekonomi", "sektor_ekonomi", "Sektor Ekonomi", K::Code, 1, "apolo_ref_sektor_ekonomi", "sektor_ekonomi",
         "Sandi Sektor Ekonomi", true},
        {"sandi_kategori_usaha", "kategori_usaha", "Kategori Usaha", K::Code, 1, "apolo_ref_jenis_usaha", "jenis_usaha",
         "Sandi Kategori Usaha", true},
        {"sandi_lokasi_penggunaan", "lokasi_penggunaan", "Lokasi Penggunaan  ", K::Code, 1, "apolo_ref_kotakab", "nama_kotakab",
         "sandi Lokasi Penggunaan ", true},
        {"suku_bunga_persentase", "suku_bunga_persentase", "Suku Bunga - Persentase", K::Amount, 1},
        {"sandi_suku_bunga_cara_hitung", "suku_bunga_cara_hitung", "Suku Bunga - Cara Perhitungan", K::Code, 1,
         "apolo_ref_cara_perhitungan_bunga", "cara_perhitungan_bunga", "Sandi Suku Bunga Cara Perhitungan", true},
        {"sandi_golongan_penjamin", "golongan_penjamin", "Penjamin - Golongan Penjamin", K::Code, 2, "apolo_ref_gol_pihak_lawan",
         "gol_pihak_lawan", "Sandi Penjamin Golongan Penjamin", true},
        {"bagian_dijamin", "bagian_dijamin", "Penjamin - Bagian yang Dijamin", K::Amount, 2},
        {"agunan_likuid_nilai", "agunan_likuid_nilai", "Agunan - Likuid Nilai Agunan", K::Amount, 2},
        {"agunan_nonlikuid_nilai_ppap", "agunan_nonlikuid_nilai_ppap",
         "Agunan - Non Likuid Nilai yang Diperhitungkan untuk PPAP", K::Amount, 2},
        {"kelonggaran_tarik", "kelonggaran_tarik", "Kelonggaran tarik", K::Amount, 2},
        {"plafon_awal", "plafon_awal", "Plafon - Awal", K::Amount, 2},
        {"plafon_efektif", "plafon_efektif", "Plafon - Efektif", K::Amount, 2},
        {"baki_debet", "baki_debet", "Baki Debet", K::Amount, 2},
        {"provisi_belum_amortisasi", "provisi_belum_amortisasi", "Provisi Belum Diamortisasi", K::Amount, 2},
        {"biaya_transaksi_belum_amortisasi", "biaya_transaksi_belum_amortisasi", "Biaya Transkasi Belum Diamortisasi", K::Amount, 2},
        {"pendapatan_bunga_ditangguhkan", "pendapatan_bunga_ditangguhkan",
         "Pendapatan Bunga Ditangguhkan Dalam Rangka Restrukturisasi", K::Amount, 2},
        {"cadangan_kerugian", "cadangan_kerugian", "Cadangan Kerugian Restrukturisasi", K::Amount, 2},
        {"baki_debet_neto", "baki_debet_neto", "Baki Debet Neto", K::Amount, 2},
        {"ppap_dibentuk", "ppap_dibentuk", "PPAP - Yang Telah Dibentuk", K::Amount, 2},
        {"ppap_kelebihan", "ppap_kelebihan", "PPAP - Kelebihan PPAP Dalam Rangka Restrukturisasi", K::Amount, 2},
        {"pyad", "pyad", "Pendapatan Bunga Yang Akan Diterima", K::Amount, 2},
        {"pad", "pad", "Pendapatan Bunga Dalam Penyelesaian", K::Amount, 2},
        {"sandi_status_bmpk", "status_bmpk", "Status BMPK", K::Code, 2, "apolo_ref_status_bmpk", "status_bmpk", "Sandi Status BMPK",
         true},
        {"sandi_sifat_kredit_piutang", "sifat_kredit", "Sifat Kredit", K::Code, 3, "apolo_ref_sifat_kredit_piutang", "sifat_kredit",
         "Jenis Debitur", true, true},
        {"sandi_program_pemerintah", "kredit_program_pemerintah", "Kredit Program Pemerintah", K::Code, 3,
         "apolo_ref_kredit_program_pemerintah", "kredit_program_pemerintah", "Sandi Bank", true, true},
        {"sandi_sektor_kur", "sektor_kur", "Sektor Kredit Usaha Rakyat", K::Code, 3, "apolo_ref_sektor_kur", "sektor_kur",
         "Sektor Ekonomi", true, true},
        {"tgl_akad_awal", "tgl_akad_awal", "Tanggal Akad Awal", K::Date, 3},
        {"tgl_akad_akhir", "tgl_akad_akhir", "Tanggal Akad Akhir", K::Date, 3},
        {"sandi_lpbbti", "sandi_lpbbti", "Sandi LPBBTI", K::Code, 3, "apolo_ref_lpbbti", "nama_penyelenggara", "Sektor Ekonomi",
         false, true},
        {"ckpn_aset_baik", "ckpn_baik", "CKPN Aset Baik", K::Amount, 3},
        {"ckpn_aset_kurang", "ckpn_kurang_baik", "CKPN Aset Kurang", K::Amount, 3},
        {"ckpn_aset_tidak", "ckpn_tidak_baik", "CKPN Aset Tidak", K::Amount, 3},
        {"sandi_klasifikasi_aset", "klasifikasi_aset", "Klasifikasi Aset Keuangan", K::Code, 3, "apolo_ref_klasifikasi_aset",
         "klasifikasi_aset", "Status BMPK", false, true},
        {"sandi_jenis_ckpn", "jenis_ckpn", "Jenis CKPN", K::Code, 3, "apolo_ref_jenis_ckpn", "jenis_ckpn", "Status BMPK", false, true},
    };
    return fields;
}

// The base receives the titles, a pointer to the field table and a predicate that says, for a
// field name, whether a change of its text marks the dialog changed: sandi_kualitas gives true,
// sandi_jenis_ckpn false. The highest page number in Fields() is 3, so four page titles are
// needed; a field on a further page needs a fifth title here.
Tfr_EntrykreditFormApolo0600::Tfr_EntrykreditFormApolo0600(QWidget* parent)
    : ApoloRowDialog({"fr_EntrykreditFormApolo0600",
                      QStringLiteral("Koreksi Data Kredit APOLO"),
                      QStringLiteral("Data Daftar Rekening Kredit "),
                      {QStringLiteral("Page 1"), QStringLiteral("Page 2"), QStringLiteral("Page 3"), QStringLiteral("Page 4")},
                      &Fields(),
                      // Any change of a text marks the dialog changed, but for
                      // the two codes added last to the form.
                      [](const QString& name) { return name != u"sandi_klasifikasi_aset" && name != u"sandi_jenis_ckpn"; }},
                     parent)
{
    // The identity comes from the loan: the office's search is off and the
    // identity fields are not typed into.
    searchButton(QStringLiteral("sandi_kantor"))->setEnabled(false);
    // These are the same four names that FillFromRow passes to the base, and the two lists have to
    // stay in step. Read-only stops typing but not setText, so the caller can still put the loan's
    // identity in.
    for (const char* n : {"sandi_kantor", "nomor_cif", "no_rekening", "no_identitas"})
        edit(QString::fromLatin1(n))->setReadOnly(true);
    // One handler serves three fields and looks at the account whichever of them was left. A
    // read-only edit still takes the focus, so tabbing through no_rekening or no_identitas runs
    // the check as well.
    for (const char* n : {"no_rekening", "no_identitas", "kode_kelompok_kredit"})
        OnExit(edit(QString::fromLatin1(n)), [this] { no_rekeningExit(); });
    resize(820, 620);
    FormCreate();
    // Comes after the fields are set up and FormCreate has run, so the dialog starts out counted
    // as unchanged whatever those steps did to the tag.
    setTag(0);
    fr_EntrykreditFormApolo0600 = this;
}

Tfr_EntrykreditFormApolo0600::~Tfr_EntrykreditFormApolo0600()
{
    // The pointer is cleared only while it still names this dialog. If a second one was created
    // before this one is destroyed, the pointer already belongs to the newer dialog and must
    // survive.
    if (fr_EntrykreditFormApolo0600 == this)
        fr_EntrykreditFormApolo0600 = nullptr;
}

// Counts the stored loans that carry the account on screen and warns if there is one. It only
// informs: the text stays, the focus is not moved back and nothing is refused.
void Tfr_EntrykreditFormApolo0600::no_rekeningExit()
{
    const QString account = edit(QStringLiteral("no_rekening"))->text();
    // With an empty account there is nothing to look up, so the query is skipped and just the tag
    // is set.
    if (!account.isEmpty()) {
        QString sql = QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.kredit WHERE no_rekening=%2").arg(DbName, QuotedStr(account));
        // In mode "2" the loan being corrected is already stored under its own account and would
        // be found as its own duplicate. With OpenedAccount 0012 and 0012 on screen the count is 0
        // and no message appears; in another mode the same stored row gives 1 and the warning.
        if (Apolo0600Mode == u"2")
            sql += QStringLiteral(" AND no_rekening NOT IN (%1)").arg(QuotedStr(OpenedAccount));
        // The count arrives as text and is compared as text, so a result other than exactly "0"
        // brings the warning.
        if (GetSQLValue(sql) != u"0")
            ShowMsg(2, edit(QStringLiteral("no_rekening"))->toolTip() + QStringLiteral(" sudah ada...!"));
    }
    setTag(1);
}

QString Tfr_EntrykreditFormApolo0600::pickCondition(const QString& name) const
{
    // Sectors are the one choice here that depends on another field; for other names the condition
    // is empty.
    if (name != u"sandi_sektor_ekonomi")
        return QString();
    // The usage code is read at the moment the condition is asked for, so a changed code takes
    // effect at the next call without anything having to be refreshed.
    return loan::rules::ApoloSectorCondition(edit(QStringLiteral("sandi_jenis_penggunaan"))->text(), true);
}

// The call must be qualified with the base's name: this one-parameter FillFromRow hides the base's
// version, and an unqualified call with two arguments would not compile. The names in the list are
// the fields to leave as they are.
void Tfr_EntrykreditFormApolo0600::FillFromRow(const zdb::SqlQuery& row)
{
    // The identity is the loan's.
    ApoloRowDialog::FillFromRow(row, {QStringLiteral("sandi_kantor"), QStringLiteral("nomor_cif"), QStringLiteral("no_rekening"),
                                      QStringLiteral("no_identitas")});
}
