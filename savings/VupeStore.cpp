/*
 * Builds the SQL text that turns one staged customer of the partner product into a customer and
 * account of the bank; nothing is executed here. VupeListSql gives the query for a date's
 * customers still to be taken, and VupeCustomerScript, called once the bank's numbers for one of
 * them are settled, returns the statements in the order they must run. The column lists name what
 * is copied, and selectList turns each into a SELECT list with the bank's own values in place of
 * some staged ones. The flags of VupeMatch decide which inserts are added.
 */
#include "savings/VupeStore.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

#include <QHash>

namespace savings {

namespace {

// Used both as the INSERT's target list and, through selectList, as its SELECT list, so names and
// values stay in step position by position. Each piece but the last must end in a comma and one
// space, because the list is split on exactly that; without the space two names would stay joined
// as one item.
const char* const kCustomerColumns =
    "NASABAH_ID, KODE_KANTOR, VERIFIKASI, TGL_REGISTER, GELAR1, GELAR2, NAMA_NASABAH, NAMA_ALIAS, JENIS_KELAMIN, TEMPATLAHIR, "
    "TGLLAHIR, JENIS_ID, NO_ID, flag_masa_berlaku, MASA_BERLAKU_KTP, KODE_AGAMA, STATUS_MARITAL, NAMA_IBU_KANDUNG, ALAMAT, ALAMAT2, "
    "DESA, KECAMATAN, KOTA_KAB, PROPINSI, kodepos, kode_area, TELPON, HP, KODE_GROUP1, KODE_GROUP2, KODE_GROUP3, flag_backlist, "
    "ket_backlist, KET_WARNING, NAMA_KANTOR, NAMA_INSTANSI, TELPON_KANTOR, EMAIL, email_kantor, KETERANGAN, "
    "tujuan_pembukaan_rekening_tab, penghasilan_utama, kode_sumber_penghasilan, kode_pemasukan_per_bulan, "
    "kode_frek_pemasukan_per_bulan, kode_pengeluaran_per_bulan, kode_frek_pengeluaran_per_bulan, kode_sumber_dana_untuk_setoran, "
    "tujuan_penggunaan_dana, NO_REK_BANK, DIN, NAMA_NASABAH_SID, negara_domisili, tempat_bekerja, langgar_bmpk, lampaui_bmpk, "
    "jenis_debitur, NO_PASPOR, KET_STATUS, NPWP, STATUS_GELAR, NO_KK, NAMA_SUAMI_ATAU_ISTRI, TGL_LAHIR_SUAMI_ATAU_ISTRI, "
    "TGL_PERNIKAHAN_SUAMI_ATAU_ISTRI, HOBI, userid, no_identitas_suami_atau_istri, jumlah_tanggungan, janji_pisah_harta, "
    "slik_kode_gelar, slik_kode_pekerjaan, slik_kode_hub_ljk, slik_kode_gol_debitur, slik_kode_bidang_usaha, alamat_legal, "
    "alamat_tagih";

// A name added here must exist in the bank's table and also in the staged one, unless the call to
// selectList gives it a value of its own.
const char* const kAddressColumns =
    "nasabah_id, ktp_alamat, ktp_rt, ktp_rw, ktp_id_kelurahan, ktp_desa, ktp_id_kecamatan, ktp_kecamatan, ktp_id_kabupaten, "
    "ktp_nama_kabupaten, ktp_kota_kab, ktp_id_provinsi, ktp_nama_provinsi, ktp_propinsi, ktp_telpon, ktp_hp, ktp_fax, ktp_kodepos, "
    "surat_alamat, surat_rt, surat_rw, surat_id_kelurahan, surat_desa, surat_id_kecamatan, surat_kecamatan, surat_id_kabupaten, "
    "surat_nama_kabupaten, surat_kota_kab, surat_id_provinsi, surat_nama_provinsi, surat_propinsi, surat_telpon, surat_hp, "
    "surat_fax, surat_kodepos, kerja_alamat, kerja_rt, kerja_rw, kerja_id_kelurahan, kerja_desa, kerja_id_kecamatan, "
    "kerja_kecamatan, kerja_id_kabupaten, kerja_nama_kabupaten, kerja_kota_kab, kerja_id_provinsi, kerja_nama_provinsi, "
    "kerja_propinsi, kerja_telpon, kerja_hp, kerja_fax, kerja_kodepos, lain_alamat, lain_desa, lain_kecamatan, lain_kota_kab, "
    "lain_propinsi, lain_telpon, lain_hp, lain_kode_pos";

const char* const kAccountColumns =
    "VERIFIKASI, NO_REKENING, KODE_INTEGRASI, KODE_KANTOR, KODE_PRODUK, ABP, NO_ALTERNATIF, kode_perk_abp, TGL_REGISTER, NASABAH_ID, "
    "NAMA_QQ, SUKU_BUNGA, PERSEN_PPH, no_seri_buku, KODE_BI_PEMILIK, KODE_GROUP1, KODE_GROUP2, KODE_GROUP3, saldo_blokir, MINIMUM, "
    "SETORAN_MINIMUM, ADM_PER_BLN, KETERANGAN, saldo_akhir, STATUS, kode_keterkaitan, kode_jenis, nasabah_id_join, type_join, USERID";

const char* const kRegulatorColumns =
    "kode_kantor, nasabah_id, no_rekening, jenis, hubungan_bank, golongan_nasabah, lokasi_nasabah, tgl_mulai, tgl_jatuh_tempo, "
    "suku_bunga, nominal_diblokir, alasan_blokir, jumlah";

// The staged column of each name, except those given their own value.
QString selectList(const char* columns, const QHash<QString, QString>& own)
{
    QStringList out;
    for (const QString& c : QString::fromLatin1(columns).split(QStringLiteral(", "))) {
        // The lookup is in lower case while the lists mix cases, so the keys of `own` must be
        // lower case; an upper-case key would never match and the staged value would be copied
        // instead. With nasabah_id given as '77', "NASABAH_ID, HP" becomes "'77', s.HP".
        const QString key = c.trimmed().toLower();
        // The replacement goes into the SQL as it stands, so texts must arrive already quoted. The
        // s. prefix means that the FROM clause using this list must give the staged table the
        // alias s.
        out << (own.contains(key) ? own.value(key) : QStringLiteral("s.") + c.trimmed());
    }
    return out.join(QStringLiteral(", "));
}

}  // namespace

QString VupeListSql(const QDate& tgl_proses)
{
    // The contract number comes back under the name no_alternatif, so a reader of the result must
    // ask for that column and not for no_kontrak.
    return QStringLiteral("SELECT tgl_proses, nasabah_id, no_kontrak AS no_alternatif, nama_nasabah, alamat FROM %1.nasabah "
                          "WHERE tgl_proses = %2 AND flg_kirim = 0 AND tipe_data = 'TABVUPE' ORDER BY nasabah_id")
        .arg(DbStaging, SqlDate(tgl_proses));
}

QStringList VupeCustomerScript(const VupeRun& run, const VupeCustomer& c, const VupeMatch& m)
{
    // Two pairs of numbers run through the script: staged and kontrak find the partner's rows, id
    // and rek are what the bank's tables receive. All four are quoted here once and must not be
    // quoted again below.
    const QString staged = QuotedStr(c.stagedId);
    const QString id = QuotedStr(m.nasabah_id);
    const QString kontrak = QuotedStr(c.no_kontrak);
    const QString rek = QuotedStr(m.no_rekening);
    QStringList script = NewScript();
    // The staged customer first: taken by its mark, or this customer's
    // transaction ends here.
    script << QStringLiteral("CALL %1.sp_tab_vupe_ambil_nasabah(%2, %3, %4);").arg(DbName, staged, SqlDate(run.tgl_proses), id);
    // A matched customer skips this whole block, so his existing master data, address, images and
    // risk profile stay as the bank has them.
    if (m.newCustomer) {
        script << QStringLiteral("INSERT INTO %1.nasabah (%2) SELECT %3 FROM %4.nasabah s WHERE s.nasabah_id = %5 AND s.tgl_proses = %6;")
                      .arg(DbName, QString::fromLatin1(kCustomerColumns),
                           selectList(kCustomerColumns, {{QStringLiteral("nasabah_id"), id},
                                                         {QStringLiteral("verifikasi"), QStringLiteral("1")},
                                                         {QStringLiteral("alamat_legal"), QStringLiteral("'KTP'")},
                                                         {QStringLiteral("alamat_tagih"), QStringLiteral("'SURAT'")}}),
                           DbStaging, staged, SqlDate(run.tgl_proses));
        // The letter address takes its telephone from the identity card address; the other columns
        // are copied one to one.
        script << QStringLiteral("INSERT INTO %1.nasabah_alamat (%2) SELECT %3 FROM %4.nasabah_alamat s WHERE s.nasabah_id = %5;")
                      .arg(DbName, QString::fromLatin1(kAddressColumns),
                           selectList(kAddressColumns, {{QStringLiteral("nasabah_id"), id}, {QStringLiteral("surat_telpon"), QStringLiteral("s.ktp_telpon")}}),
                           DbStaging, staged);
        script << QStringLiteral("INSERT INTO %1.nasabah_image (nasabah_id, link_scan_ktp, link_scan_tanda_tangan, verifikasi, create_by) "
                                 "SELECT %2, s.link_scan_ktp, s.link_scan_tanda_tangan, '1', %3 FROM %4.nasabah_image s WHERE s.nasabah_id = %5;")
                      .arg(DbName, id, QuotedStr(run.userid), DbStaging, staged);
        // Unlike the inserts before it, this one reads nothing from staging: the row is built from
        // the run, the customer's name and fixed values. The name is cut to 150 characters before
        // quoting, since cutting the quoted text could lose its closing quote.
        script << QStringLiteral(
                      "INSERT INTO %1.nasabah_cdd_edd (nasabah_id, nama_nasabah, kode_kantor, tglcddedd, no_identitas, lokasi_usaha, "
                      "bidang_usaha, nilai_transaksi, kegiatan_usaha, struktur_kepemilikkan, informasilain, lama_tinggal, detail_pekerjaan, "
                      "penghasilan_tambahan, pinjaman_lain, hub_usaha_luar_negeri, hub_keluarga_luar_negeri, catatan, lokasi_usaha_nilai, "
                      "bidang_usaha_nilai, nilai_transaksi_nilai, kegiatan_usaha_nilai, struktur_kepemilikkan_nilai, informasilain_nilai, "
                      "no_identitas_nilai, pinjaman_lain_nilai, hub_usaha_luar_negeri_nilai, hub_keluarga_luar_negeri_nilai) VALUES (%2, %3, "
                      "%4, %5, 'null', 'null', 'null', 'null', 'null', 'null', 'null', 'null', 'null', 'null', 'null', 'null', 'null', 'null', "
                      "1, 1, 1, 1, 1, 1, 1, '2', '2', '2');")
                      .arg(DbName, id, QuotedStr(c.nama.left(150)), QuotedStr(run.kode_kantor), SqlDate(run.tgl_proses));
    }
    // Independent of the customer flag: a matched customer may still need a new account.
    if (m.newAccount) {
        // The staged row is found by the contract number, which then moves to no_alternatif while
        // no_rekening takes the bank's number. Contract K1 with bank account R1 is stored as
        // no_rekening R1, no_alternatif K1. An INSERT from a SELECT that finds no row adds nothing
        // and raises no error, hence the check that follows.
        script << QStringLiteral("INSERT INTO %1.tabung (%2) SELECT %3 FROM %4.tabung s WHERE s.no_rekening = %5;")
                      .arg(DbName, QString::fromLatin1(kAccountColumns),
                           selectList(kAccountColumns, {{QStringLiteral("verifikasi"), QStringLiteral("1")},
                                                        {QStringLiteral("no_rekening"), rek},
                                                        {QStringLiteral("no_alternatif"), QStringLiteral("s.no_rekening")},
                                                        {QStringLiteral("nasabah_id"), id},
                                                        {QStringLiteral("userid"), QuotedStr(run.userid)}}),
                           DbStaging, kontrak);
        // Without the staged account nothing of the customer is kept.
        script << QStringLiteral("CALL %1.sp_tab_vupe_cek_rekening(%2);").arg(DbName, rek);
        // The reporting row also has to carry the bank's customer and account numbers, or it would
        // point at the partner's. It is added only along with a new account; an account that is
        // kept gets none from this script.
        script << QStringLiteral("INSERT INTO %1.apolo_f1100_tabungan (%2) SELECT %3 FROM %4.apolo_f1100_tabungan s WHERE s.no_rekening = %5;")
                      .arg(DbName, QString::fromLatin1(kRegulatorColumns),
                           selectList(kRegulatorColumns, {{QStringLiteral("nasabah_id"), id}, {QStringLiteral("no_rekening"), rek}}), DbStaging,
                           kontrak);
    } else {
        // An account that is kept changes only in its alternative number, which now names the
        // contract; its balance, status and conditions are not touched.
        script << QStringLiteral("UPDATE %1.tabung SET NO_ALTERNATIF = %2 WHERE no_rekening = %3;").arg(DbName, kontrak, rek);
    }
    // Runs for new and kept accounts alike and closes the link in the other direction: the staged
    // account and its staged transactions, still keyed by contract K1, now name the bank's account
    // R1. From then on either side can be found from the other.
    script << QStringLiteral("UPDATE %1.tabung SET NO_ALTERNATIF = %2 WHERE no_rekening = %3;").arg(DbStaging, rek, kontrak)
           << QStringLiteral("UPDATE %1.tabtrans SET no_alternatif = %2 WHERE no_rekening = %3;").arg(DbStaging, rek, kontrak);
    return script;
}

}  // namespace savings
