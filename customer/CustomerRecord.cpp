/*
 * Turns a customer held as plain values into the text of the SQL statements that store him;
 * nothing is run here and no state is kept between calls. Most builders fill an ordered list of
 * column and value pairs, where the value is already SQL text, and a small helper joins the list
 * into a statement. One set of builders writes the customer's own tables, the other the copies
 * that belong to a change request, and both share the code for address columns and pictures. The
 * business date, the user and the quote function come in as arguments. The regency and province
 * codes must be in the record before a statement is built, because they are only copied here.
 */
#include "customer/CustomerRecord.h"

#include "core/DateUtils.h"
#include "customer/rules/ContactRules.h"
#include "customer/rules/RecordRules.h"

#include <QVector>
#include <utility>

namespace customer {

namespace {

using Columns = QVector<std::pair<QString, QString>>;

// The values go in exactly as given, so a caller must have quoted or formatted them already. No
// semicolon is added, because upsert() continues the same statement.
QString insertPart(const QString& table, const Columns& cols)
{
    QStringList names, values;
    for (const auto& [n, v] : cols) {
        names << n;
        values << v;
    }
    // One arg() call with all three texts replaces the markers in a single pass. Chained calls
    // would also replace a "%1" typed inside a customer's text.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(QStringLiteral(", ")),
                                                                 values.join(QStringLiteral(", ")));
}

// INSERT ... ON DUPLICATE KEY UPDATE assigning the columns again, except
// those named in `keep` (and the key when `keepKey`).
QString upsert(const QString& table, const Columns& cols, const QStringList& keep = {})
{
    // With columns a=1 and b=2 and `keep` holding a, the statement inserts both but ends in "ON
    // DUPLICATE KEY UPDATE b=2;". At least one column must stay outside `keep`, or the update list
    // is empty and the SQL invalid. The update branch is taken only when the new row hits a unique
    // key of the table.
    QStringList assignments;
    for (const auto& [n, v] : cols)
        if (!keep.contains(n))
            assignments << n + QStringLiteral("=") + v;
    return insertPart(table, cols) + QStringLiteral(" ON DUPLICATE KEY UPDATE ") + assignments.join(QStringLiteral(", "))
        + u';';
}

// Gives a quoted digit, unlike the `verifikasi` column, which is written as a bare 1 or 0.
QString flag(bool on) { return on ? QStringLiteral("'1'") : QStringLiteral("'0'"); }

}  // namespace

// A missing date and an invalid one, such as a default QDate, both become null. A plain QDate can
// be passed too, as it converts to the optional by itself.
QString DateOrNull(const std::optional<QDate>& date)
{
    return date && date->isValid() ? SqlDate(*date) : QStringLiteral("null");
}

// Insert and edit share one column list, so a column added here reaches both. They differ in the
// source of the two telephone numbers and in what happens when the number already exists.
QString CustomerRowStatement(const IndividualCustomer& c, SaveKind kind, const QString& schema, const QDate& businessDate,
                             const QString& userId, const QuoteFn& q)
{
    using custrules::DateOrNone;
    using custrules::FirstLetter;
    // This table holds the street in two columns, so the single dialog line is split. The address
    // table stores the same line whole, together with the rt and rw that have no column here.
    const custrules::StreetParts street = custrules::SplitStreet(c.ktp.alamat1);
    const bool edit = kind == SaveKind::Edit;
    // A name of blanks only counts as no spouse. Both spouse dates are then null whatever the date
    // pickers hold.
    const bool noSpouse = c.nm_pasangan.trimmed().isEmpty();
    // With a spouse named, the date is stored as entered and is not compared with the business
    // date, unlike the birth date and the card expiry below.
    auto spouseDate = [&](const QDate& d) { return noSpouse ? QStringLiteral("null") : DateOrNull(d); };
    // Some inputs fill two columns: the name goes to `nama_nasabah` and `nama_nasabah_sid`, and
    // `slik_kode_gelar` to `status_gelar` and `slik_kode_gelar`. Keep such pairs together when
    // changing one. `tgl_register` skips the business date test, so a customer registered on that
    // very day keeps his date.
    const Columns cols{
        {QStringLiteral("nasabah_id"), q(c.nasabah_id)},
        {QStringLiteral("kode_kantor"), q(c.kode_kantor)},
        {QStringLiteral("verifikasi"), c.verified ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("tgl_register"), DateOrNull(c.tgl_register)},
        {QStringLiteral("gelar1"), q(c.gelar1)},
        {QStringLiteral("gelar2"), q(c.gelar2)},
        {QStringLiteral("nama_nasabah"), q(c.nm_nasabah)},
        {QStringLiteral("nama_alias"), q(c.nm_alias)},
        {QStringLiteral("jenis_kelamin"), q(c.jenis_kelamin)},
        {QStringLiteral("tempatlahir"), q(c.tempat_lahir)},
        {QStringLiteral("tgllahir"), DateOrNull(DateOrNone(c.tgl_lahir, businessDate))},
        {QStringLiteral("jenis_id"), q(c.jenis_id)},
        {QStringLiteral("no_id"), q(c.no_identitas)},
        {QStringLiteral("flag_masa_berlaku"), q(c.ktp_seumur_hidup ? QStringLiteral("1") : QString())},
        {QStringLiteral("masa_berlaku_ktp"), DateOrNull(DateOrNone(c.tgl_expired_identitas, businessDate))},
        {QStringLiteral("kode_agama"), q(c.agama)},
        {QStringLiteral("status_marital"), q(c.status_nikah)},
        {QStringLiteral("nama_ibu_kandung"), q(c.nm_gadis_ibu_kandung)},
        {QStringLiteral("alamat"), q(street.alamat)},
        {QStringLiteral("alamat2"), q(street.alamat2)},
        {QStringLiteral("desa"), q(c.ktp.nm_kelurahan)},
        {QStringLiteral("kecamatan"), q(c.ktp.nm_kecamatan)},
        {QStringLiteral("kota_kab"), q(c.ktp.kota_kab_code)},
        {QStringLiteral("propinsi"), q(c.ktp.propinsi_code)},
        {QStringLiteral("kodepos"), q(c.ktp.kode_pos1)},
        // The area code is part of the telephone number now.
        {QStringLiteral("kode_area"), q(QString())},
        {QStringLiteral("telpon"), q(edit ? c.no_telp1 : c.ktp.telp3)},
        {QStringLiteral("hp"), q(edit ? c.no_telp2 : c.ktp.telp4)},
        {QStringLiteral("kode_group1"), q(c.pekerjaan)},
        {QStringLiteral("kode_group3"), q(c.pendidikan)},
        {QStringLiteral("kode_group2"), q(c.warganegara)},
        {QStringLiteral("flag_backlist"), flag(c.black_list)},
        {QStringLiteral("ket_backlist"), q(c.ket_black_list)},
        {QStringLiteral("ket_warning"), q(c.ket_warning_black_list)},
        {QStringLiteral("nama_kantor"), q(c.nm_kantor)},
        {QStringLiteral("nama_instansi"), q(c.nm_istansi)},
        {QStringLiteral("telpon_kantor"), q(c.no_telp_kantor)},
        {QStringLiteral("email"), q(c.surat_email)},
        {QStringLiteral("email_kantor"), q(c.email_kantor)},
        {QStringLiteral("keterangan"), q(c.keterangan_kantor)},
        {QStringLiteral("tujuan_pembukaan_rekening_tab"), q(c.tujuan_pembukaan_rekening)},
        // A number, never the field's display text with its separators.
        {QStringLiteral("penghasilan_utama"), c.penghasilan_utama.toSql(2)},
        {QStringLiteral("kode_sumber_penghasilan"), q(c.sumber_penghasilan)},
        {QStringLiteral("kode_pemasukan_per_bulan"), q(c.pemasukan_perbulan)},
        {QStringLiteral("kode_frek_pemasukan_per_bulan"), q(c.freq_pemasukan)},
        {QStringLiteral("kode_pengeluaran_per_bulan"), q(c.pengeluaran_perbulan)},
        {QStringLiteral("kode_frek_pengeluaran_per_bulan"), q(c.freq_pengeluaran)},
        {QStringLiteral("kode_sumber_dana_untuk_setoran"), q(c.sumber_dana_setoran)},
        {QStringLiteral("tujuan_penggunaan_dana"), q(c.tujuan_penggunaan_dana)},
        {QStringLiteral("no_rek_bank"), q(c.no_rekening_bank)},
        {QStringLiteral("din"), q(QString())},
        {QStringLiteral("nama_nasabah_sid"), q(c.nm_nasabah)},
        {QStringLiteral("negara_domisili"), q(c.slik_kode_negara)},
        {QStringLiteral("tempat_bekerja"), q(c.perusahaan_debitur)},
        {QStringLiteral("langgar_bmpk"), q(FirstLetter(c.melanggar_BMPK))},
        {QStringLiteral("lampaui_bmpk"), q(FirstLetter(c.melampaui_BMPK))},
        {QStringLiteral("jenis_debitur"), q(c.jenis_debitur)},
        {QStringLiteral("no_paspor"), q(c.no_passport)},
        {QStringLiteral("ket_status"), q(c.keterangan_perorangan)},
        {QStringLiteral("npwp"), q(c.npwp_perorangan)},
        {QStringLiteral("status_gelar"), q(c.slik_kode_gelar)},
        {QStringLiteral("no_kk"), q(c.no_kk)},
        {QStringLiteral("nama_suami_atau_istri"), q(c.nm_pasangan)},
        {QStringLiteral("tgl_lahir_suami_atau_istri"), spouseDate(c.tgl_lahir_pasangan)},
        {QStringLiteral("tgl_pernikahan_suami_atau_istri"), spouseDate(c.tgl_nikah_pasangan)},
        {QStringLiteral("hobi"), q(c.hobi_pasangan)},
        {QStringLiteral("alamat_legal"), q(c.alamat_legal)},
        {QStringLiteral("alamat_tagih"), q(c.alamat_tagih)},
        {QStringLiteral("userid"), q(userId)},
        {QStringLiteral("no_identitas_suami_atau_istri"), q(c.no_id_pasangan)},
        {QStringLiteral("jumlah_tanggungan"), QString::number(c.jml_tanggungan)},
        {QStringLiteral("janji_pisah_harta"), q(FirstLetter(c.janji_pisah_harta))},
        {QStringLiteral("slik_kode_gelar"), q(c.slik_kode_gelar)},
        {QStringLiteral("slik_kode_pekerjaan"), q(c.slik_kode_pekerjaan)},
        {QStringLiteral("slik_kode_hub_ljk"), q(c.slik_kode_hub_ljk)},
        {QStringLiteral("slik_kode_gol_debitur"), q(c.slik_kode_gol_debitur)},
        {QStringLiteral("slik_kode_bidang_usaha"), q(c.slik_kode_sektor_ekonomi)},
        {QStringLiteral("flag_resi_ektp"), QString::number(c.resi_ektp)},
    };
    const QString table = schema + QStringLiteral(".nasabah");
    // Only the edit carries the update clause. For a card valid for life the expiry is still in
    // the insert list but left out of the update, so 77 of the 78 columns are assigned to an
    // existing row.
    if (!edit)
        return insertPart(table, cols) + u';';
    // A card valid for life keeps the expiry stored before.
    return upsert(table, cols, c.ktp_seumur_hidup ? QStringList{QStringLiteral("masa_berlaku_ktp")} : QStringList{});
}

namespace {

// The four address blocks as the dialog holds them, in the columns of
// nasabah_alamat (and of a request's copy of it).
void appendAddressColumns(Columns& cols, const IndividualCustomer& c, const QuoteFn& q)
{
    // The pointers refer to blocks inside `c` and are used only during this call. The prefixes are
    // the start of real column names, so "surat_" with "rt" gives `surat_rt`, filled from
    // `c.surat.rt1`.
    const std::pair<const char*, const AddressBlock*> blocks[] = {{"ktp_", &c.ktp}, {"surat_", &c.surat}, {"kerja_", &c.kantor}};
    for (const auto& [prefix, b] : blocks) {
        const QString p = QString::fromLatin1(prefix);
        // Each block adds 17 columns. The `id_` columns take the dialog's own area codes, while
        // `kota_kab` and `propinsi` take the regulator codes looked up separately; the two kinds
        // must not be swapped.
        cols << std::pair{p + QStringLiteral("alamat"), q(b->alamat1)} << std::pair{p + QStringLiteral("rt"), q(b->rt1)}
             << std::pair{p + QStringLiteral("rw"), q(b->rw1)}
             << std::pair{p + QStringLiteral("id_kelurahan"), q(b->kode_kelurahan)}
             << std::pair{p + QStringLiteral("desa"), q(b->nm_kelurahan)}
             << std::pair{p + QStringLiteral("id_kecamatan"), q(b->kode_kecamatan)}
             << std::pair{p + QStringLiteral("kecamatan"), q(b->nm_kecamatan)}
             << std::pair{p + QStringLiteral("id_kabupaten"), q(b->kode_kotakab)}
             << std::pair{p + QStringLiteral("nama_kabupaten"), q(b->nm_kotakab)}
             << std::pair{p + QStringLiteral("kota_kab"), q(b->kota_kab_code)}
             << std::pair{p + QStringLiteral("id_provinsi"), q(b->kode_provinsi)}
             << std::pair{p + QStringLiteral("nama_provinsi"), q(b->nm_provinsi)}
             << std::pair{p + QStringLiteral("propinsi"), q(b->propinsi_code)}
             << std::pair{p + QStringLiteral("telpon"), q(b->telp3)} << std::pair{p + QStringLiteral("hp"), q(b->telp4)}
             << std::pair{p + QStringLiteral("fax"), q(b->fax1)} << std::pair{p + QStringLiteral("kodepos"), q(b->kode_pos1)};
    }
    // The last eight columns follow no shared pattern: this block has plain fields instead of an
    // AddressBlock, no rt, rw or fax, and its postcode column is `lain_kode_pos`, not `kodepos`.
    // With the three blocks this makes 59 address columns.
    cols << std::pair{QStringLiteral("lain_alamat"), q(c.alamat)} << std::pair{QStringLiteral("lain_desa"), q(c.kelurahan)}
         << std::pair{QStringLiteral("lain_kecamatan"), q(c.kecamatan)}
         << std::pair{QStringLiteral("lain_kota_kab"), q(c.kotamadya)}
         << std::pair{QStringLiteral("lain_propinsi"), q(c.provinsi)}
         << std::pair{QStringLiteral("lain_telpon"), q(c.no_telp1)} << std::pair{QStringLiteral("lain_hp"), q(c.no_telp2)}
         << std::pair{QStringLiteral("lain_kode_pos"), q(c.kode_pos)};
}

}  // namespace

QString AddressStatement(const IndividualCustomer& c, const QString& schema, const QuoteFn& q)
{
    // The key comes first and the shared address columns follow. An existing row has those 59
    // columns replaced and its key left alone, so a field emptied in the dialog overwrites the
    // earlier text.
    Columns cols{{QStringLiteral("nasabah_id"), q(c.nasabah_id)}};
    appendAddressColumns(cols, c, q);
    return upsert(schema + QStringLiteral(".nasabah_alamat"), cols, {QStringLiteral("nasabah_id")});
}

QString StagedAddressStatement(const IndividualCustomer& c, qint64 updateId, const QString& schema, const QDate& businessDate,
                               const QString& userId, const QuoteFn& q)
{
    // A request's row is identified by the request and the customer together. Both are named in
    // the keep list below, so saving the request again changes the addresses and the stamp but
    // never the identity of the row.
    Columns cols{{QStringLiteral("update_id"), QString::number(updateId)}, {QStringLiteral("nasabah_id"), q(c.nasabah_id)}};
    appendAddressColumns(cols, c, q);
    // The user id is written as a number here. toLongLong() gives 0 for text that is not a whole
    // number, so "12" is stored as 12 and "abc" as 0.
    cols << std::pair{QStringLiteral("tgl_update"), SqlDate(businessDate)}
         << std::pair{QStringLiteral("user_id"), QString::number(userId.toLongLong())};
    return upsert(schema + QStringLiteral(".nasabah_update_alamat"), cols,
                  {QStringLiteral("update_id"), QStringLiteral("nasabah_id")});
}

// This is a plain UPDATE, so the request's row must exist before it runs; without a match the
// server changes no row and reports no error. Columns that are not listed, such as the blacklist,
// income and most SLIK ones, keep what was staged.
QString StagedRowStatement(const IndividualCustomer& c, qint64 updateId, const QString& schema, const QDate& businessDate,
                           const QString& userId, const QuoteFn& q)
{
    using custrules::DateOrNone;
    using custrules::FirstLetter;
    const custrules::StreetParts street = custrules::SplitStreet(c.ktp.alamat1);
    // A date picker still on the business date stands for no date.
    auto date = [&](const QDate& d) { return DateOrNull(DateOrNone(d, businessDate)); };
    // The two keys are not in the list, since they only select the row. As in the customer row,
    // the registration date skips the business date test that `date` applies to the others.
    Columns cols{
        {QStringLiteral("kode_kantor"), q(c.kode_kantor)},
        {QStringLiteral("verifikasi"), c.verified ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("tgl_register"), DateOrNull(c.tgl_register)},
        {QStringLiteral("gelar1"), q(c.gelar1)},
        {QStringLiteral("gelar2"), q(c.gelar2)},
        {QStringLiteral("nama_nasabah"), q(c.nm_nasabah)},
        {QStringLiteral("nama_alias"), q(c.nm_alias)},
        {QStringLiteral("jenis_kelamin"), q(c.jenis_kelamin)},
        {QStringLiteral("tempatlahir"), q(c.tempat_lahir)},
        {QStringLiteral("tgllahir"), date(c.tgl_lahir)},
        {QStringLiteral("jenis_id"), q(c.jenis_id)},
        {QStringLiteral("no_id"), q(c.no_identitas)},
        {QStringLiteral("flag_masa_berlaku"), q(c.ktp_seumur_hidup ? QStringLiteral("1") : QString())},
    };
    // A card valid for life keeps the expiry staged before.
    if (!c.ktp_seumur_hidup)
        cols << std::pair{QStringLiteral("masa_berlaku_ktp"), date(c.tgl_expired_identitas)};
    // Telephones come from the "Lainnya" block, as in an edit of the customer himself. Both spouse
    // dates go through `date`, so here the business date decides whether they become null, not the
    // spouse's name. The three old address columns are set to NULL, and the structured addresses
    // go to the request's address row.
    cols << std::pair{QStringLiteral("kode_agama"), q(c.agama)} << std::pair{QStringLiteral("status_marital"), q(c.status_nikah)}
         << std::pair{QStringLiteral("nama_ibu_kandung"), q(c.nm_gadis_ibu_kandung)}
         << std::pair{QStringLiteral("alamat"), q(street.alamat)} << std::pair{QStringLiteral("alamat2"), q(street.alamat2)}
         << std::pair{QStringLiteral("desa"), q(c.ktp.nm_kelurahan)} << std::pair{QStringLiteral("kecamatan"), q(c.ktp.nm_kecamatan)}
         << std::pair{QStringLiteral("kota_kab"), q(c.ktp.kota_kab_code)}
         << std::pair{QStringLiteral("propinsi"), q(c.ktp.propinsi_code)}
         << std::pair{QStringLiteral("kodepos"), q(c.ktp.kode_pos1)} << std::pair{QStringLiteral("kode_area"), q(QString())}
         << std::pair{QStringLiteral("telpon"), q(c.no_telp1)} << std::pair{QStringLiteral("hp"), q(c.no_telp2)}
         << std::pair{QStringLiteral("kode_group1"), q(c.pekerjaan)} << std::pair{QStringLiteral("kode_group3"), q(c.pendidikan)}
         << std::pair{QStringLiteral("kode_group2"), q(c.warganegara)}
         << std::pair{QStringLiteral("alamat_ktp"), QStringLiteral("NULL")}
         << std::pair{QStringLiteral("alamat_surat"), QStringLiteral("NULL")}
         << std::pair{QStringLiteral("alamat_kantor"), QStringLiteral("NULL")}
         << std::pair{QStringLiteral("alamat_legal"), q(c.alamat_legal)}
         << std::pair{QStringLiteral("alamat_tagih"), q(c.alamat_tagih)}
         << std::pair{QStringLiteral("nama_kantor"), q(c.nm_kantor)} << std::pair{QStringLiteral("nama_instansi"), q(c.nm_istansi)}
         << std::pair{QStringLiteral("telpon_kantor"), q(c.no_telp_kantor)} << std::pair{QStringLiteral("email"), q(c.surat_email)}
         << std::pair{QStringLiteral("email_kantor"), q(c.email_kantor)}
         << std::pair{QStringLiteral("keterangan"), q(c.keterangan_kantor)} << std::pair{QStringLiteral("no_kk"), q(c.no_kk)}
         << std::pair{QStringLiteral("nama_suami_atau_istri"), q(c.nm_pasangan)}
         << std::pair{QStringLiteral("tgl_lahir_suami_atau_istri"), date(c.tgl_lahir_pasangan)}
         << std::pair{QStringLiteral("tgl_pernikahan_suami_atau_istri"), date(c.tgl_nikah_pasangan)}
         << std::pair{QStringLiteral("hobi"), q(c.hobi_pasangan)}
         << std::pair{QStringLiteral("tgl_update"), SqlDate(businessDate)}
         << std::pair{QStringLiteral("user_id"), QString::number(userId.toLongLong())}
         << std::pair{QStringLiteral("jenis_debitur"), QStringLiteral("0")}
         << std::pair{QStringLiteral("no_identitas_suami_atau_istri"), q(c.no_id_pasangan)}
         << std::pair{QStringLiteral("jumlah_tanggungan"), QString::number(c.jml_tanggungan)}
         << std::pair{QStringLiteral("janji_pisah_harta"), q(FirstLetter(c.janji_pisah_harta))};
    // The assignments are joined here because upsert() would also insert. No value refers to
    // another column, so the order of the list does not affect the result.
    QStringList assignments;
    for (const auto& [n, v] : cols)
        assignments << n + QStringLiteral("=") + v;
    // Request and customer must both match, so a request number paired with another customer's
    // number changes nothing. All four texts go through one arg() call, which leaves a percent
    // sign inside a customer's text as it is.
    return QStringLiteral("UPDATE %1.nasabah_update SET %2 WHERE update_id=%3 AND nasabah_id=%4;")
        .arg(schema, assignments.join(QStringLiteral(", ")), QString::number(updateId), q(c.nasabah_id));
}

// Takes the number, name and office as separate values instead of a whole customer, so a dialog
// that holds only the answers can use it too.
QString CddStatement(const QString& nasabahId, const QString& name, const QString& office, const CddAnswers& a,
                     const QString& schema, const QuoteFn& q)
{
    // The index is the position in `CddAnswers::levels`, from 0 to 8, and is not checked. It does
    // not follow the order of the columns below: `no_identitas_nilai` is position 0 but stands
    // near the end. Take the index from the list beside the array, never from the column's place.
    const auto level = [&](int i) { return QString::number(a.levels[i]); };
    // A yes is stored as 1 and a no as 2. An unanswered question therefore cannot be told from a
    // no, whereas a risk level has 0 for no choice.
    const auto yesNo = [](bool yes) { return QString::number(yes ? 1 : 2); };
    const Columns cols{
        {QStringLiteral("nasabah_id"), q(nasabahId)},
        {QStringLiteral("nama_nasabah"), q(name)},
        {QStringLiteral("kode_kantor"), q(office)},
        {QStringLiteral("tglcddedd"), DateOrNull(a.tglcddedd)},
        {QStringLiteral("no_identitas"), q(a.no_identitas_cdd)},
        {QStringLiteral("lokasi_usaha"), q(a.lokasi_usaha)},
        {QStringLiteral("lokasi_usaha_nilai"), level(1)},
        {QStringLiteral("bidang_usaha"), q(a.bidang_usaha)},
        {QStringLiteral("bidang_usaha_nilai"), level(2)},
        {QStringLiteral("nilai_transaksi"), q(a.nilai_transaksi)},
        {QStringLiteral("nilai_transaksi_nilai"), level(3)},
        {QStringLiteral("kegiatan_usaha"), q(a.kegiatan_usaha)},
        {QStringLiteral("kegiatan_usaha_nilai"), level(4)},
        {QStringLiteral("struktur_kepemilikkan"), q(a.struktur_kepemilikkan)},
        {QStringLiteral("struktur_kepemilikkan_nilai"), level(5)},
        {QStringLiteral("informasilain"), q(a.informasilain)},
        {QStringLiteral("informasilain_nilai"), level(6)},
        {QStringLiteral("lama_tinggal"), q(a.lama_tinggal)},
        {QStringLiteral("detail_pekerjaan"), q(a.detail_pekerjaan)},
        {QStringLiteral("penghasilan_tambahan"), q(a.penghasilan_tambahan)},
        {QStringLiteral("pinjaman_lain_nilai"), yesNo(a.pinjaman_lain_ya)},
        {QStringLiteral("pinjaman_lain"), q(a.pinjaman_lain)},
        {QStringLiteral("hub_usaha_luar_negeri_nilai"), yesNo(a.hub_usaha_luar_negeri_ya)},
        {QStringLiteral("hub_usaha_luar_negeri"), q(a.hub_usaha_luar_negeri)},
        {QStringLiteral("hub_keluarga_luar_negeri_nilai"), yesNo(a.hub_keluarga_luar_negeri_ya)},
        {QStringLiteral("hub_keluarga_luar_negeri"), q(a.hub_keluarga_luar_negeri)},
        {QStringLiteral("catatan"), q(a.catatan)},
        {QStringLiteral("no_identitas_nilai"), level(0)},
        {QStringLiteral("produk_jasa"), q(a.produk_jasa)},
        {QStringLiteral("produk_jasa_nilai"), level(7)},
        {QStringLiteral("termasuk_dttot"), q(a.termasuk_DTTOT)},
        {QStringLiteral("termasuk_dttot_nilai"), level(8)},
    };
    // Nothing is kept back, so saving again replaces all the answers of the row. The key is
    // assigned too, but to the value it already has.
    return upsert(schema + QStringLiteral(".nasabah_cdd_edd"), cols);
}

// Keeps the row in step with the relation code: changing the code to "N" removes a row written
// earlier, and deleting when there is none does no harm. The comparison is exact, so an empty code
// is not "N" and writes a row.
QString RelatedPartyStatement(const IndividualCustomer& c, const QString& schema, const QuoteFn& q)
{
    const QString table = schema + QStringLiteral(".apolo_f0005_nasabah");
    // Related to the bank exactly while the relation code is not "N".
    if (c.slik_kode_hub_ljk == QStringLiteral("N"))
        return QStringLiteral("DELETE FROM %1 WHERE nasabah_id=%2;").arg(table, q(c.nasabah_id));
    // The address is the free-text street `ktp_alamat`, not `ktp.alamat1` of the structured block
    // that the other statements use.
    const Columns cols{{QStringLiteral("nasabah_id"), q(c.nasabah_id)},
                       {QStringLiteral("nama_terkait"), q(c.nm_nasabah)},
                       {QStringLiteral("no_identitas"), q(c.no_identitas)},
                       {QStringLiteral("alamat_terkait"), q(c.ktp_alamat)},
                       {QStringLiteral("jenis_terkait"), q(c.sandi_jenis_pihak_terkait)},
                       {QStringLiteral("hubungan_terkait"), q(c.sandi_hubungan_pihak_terkait)}};
    return upsert(table, cols);
}

namespace {

// A picture column of a row keyed by `keyColumns` (their literal values in
// `keyValues`; the first key addresses the row).
QString scanStatement(const QString& table, const QStringList& keyColumns, const QStringList& keyValues, const QString& column,
                      const ScanChange& scan, bool clearRemoved)
{
    // A new picture wins over `removed`, so replacing a picture in one go needs no clearing first.
    // The test also keeps an empty array from producing a bare "0x", which is no valid literal.
    if (!scan.newJpeg.isEmpty()) {
        // The picture's bytes as a hexadecimal literal: no text of the user.
        const QString hex = QStringLiteral("0x") + QString::fromLatin1(scan.newJpeg.toHex());
        // Bytes FF D8 become 0xffd8. Only the keys and this one column are named, so the other
        // picture of an existing row stays untouched and each picture can be saved by its own
        // statement. Key names and key values must be in the same order.
        return QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (%4, %5) ON DUPLICATE KEY UPDATE %3=%5;")
            .arg(table, keyColumns.join(QStringLiteral(", ")), column, keyValues.join(QStringLiteral(", ")), hex);
    }
    // Clearing is an update, so no row is created just to hold an empty picture. Only the first
    // key is compared, hence the order in which callers pass their keys matters.
    if (scan.removed && clearRemoved)
        return QStringLiteral("UPDATE %1 SET %2=null WHERE %3=%4;").arg(table, column, keyColumns.first(), keyValues.first());
    // An empty text means there is nothing to run: the picture is untouched, or it was removed and
    // the caller did not ask for clearing. The caller has to skip it.
    return QString();
}

}  // namespace

QString ScanStatement(const QString& nasabahId, const QString& column, const ScanChange& scan, const QString& schema,
                      const QuoteFn& q)
{
    // The last argument is true, so for the customer's own pictures a removal always empties the
    // column.
    return scanStatement(schema + QStringLiteral(".nasabah_image"), {QStringLiteral("nasabah_id")}, {q(nasabahId)}, column, scan,
                         true);
}

QString StagedScanStatement(qint64 updateId, const QString& nasabahId, const QString& column, const ScanChange& scan,
                            bool clearRemoved, const QString& schema, const QuoteFn& q)
{
    // `update_id` must stay first in both lists, because a removal finds its row by the first key
    // alone. With the customer's number in front it would clear the picture in all of his
    // requests. When `clearRemoved` is false a removed picture yields an empty text and the staged
    // column stays as it is.
    return scanStatement(schema + QStringLiteral(".nasabah_update_image"),
                         {QStringLiteral("update_id"), QStringLiteral("nasabah_id")},
                         {QString::number(updateId), q(nasabahId)}, column, scan, clearRemoved);
}

}  // namespace customer
