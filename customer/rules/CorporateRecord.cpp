/*
 * Turns the dialog's record of a corporate customer into SQL statements with bound values, for the
 * customer's own tables or for the staging tables of a change request. One map gives the customer
 * row's values by column name, and lists of column names decide which of them a statement writes
 * and in what order. The address and the financial statement are built once for both destinations,
 * with a target that carries the table and its keys. Nothing is executed here: the caller runs the
 * statements, and a request's row must exist before its staged statements run.
 */
#include "customer/rules/CorporateRecord.h"

#include "customer/rules/ContactRules.h"
#include "customer/rules/RecordRules.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace custrules {

// An entry's position is also the index of its amount in the record: financialStatement stores
// figures[i] under the column of entry i. Moving or inserting an entry without the same change to
// the record's figures would put amounts into the wrong columns. The second text is no key, since
// "Piutang Usaha/Pembiayaan" stands for both a current and a non-current figure; the column name
// is unique.
const std::array<FinancialFigure, kFinancialFigureCount> kFinancialFigures = {{
    {"jml_aset", "Aset", "aset"},
    {"jml_aset_lancar", "Aset Lancar", "aset_lancar"},
    {"jml_kas_setara_kas", "Kas dan Setara Kas", "kas_dan_setara_kas"},
    {"jml_piutang_usaha", "Piutang Usaha/Pembiayaan", "piutang_usaha_lancar"},
    {"jml_inv_aset_keuangan_lainnya", "Investasi/Aset Keuangan Lainnya", "investasi_lainnya_lancar"},
    {"jml_aset_lancar_lainnya", "Aset Lancar Lainnya", "aset_lancar_lainya"},
    {"jml_aset_tidak_lancar", "Aset Tidak Lancar", "aset_tidak_lancar"},
    {"jml_piutang_usaha_tidak_lancar", "Piutang Usaha/Pembiayaan", "piutang_usaha_tidak_lancar"},
    {"jml_inv_aset_keuangan_lainnya_tidak_lancar", "Investasi/Aset Keuangan Lainnya", "investasi_lainnya_tidak_lancar"},
    {"jml_aset_tidak_lancar_lainnya", "Aset Tidak Lancar Lainnya", "aset_tidak_lancar_lainnya"},
    {"jml_liabilitas", "Liabilitas", "liabilitas"},
    {"jml_liabilitas_jk_pendek", "Liabilitas Jangka Pendek", "liabilitas_jangka_pendek"},
    {"jml_pinjaman_jk_pendek", "Pinjaman Jangka Pendek", "pinjaman_jangka_pendek"},
    {"jml_utang_usaha_jk_pendek", "Utang Usaha Jangka Pendek", "utang_usaha_jangka_pendek"},
    {"jml_liabilitas_jk_pendek_lainnya", "Liabilitas Jangka Pendek Lainnya", "liabilitas_jangka_pendek_lainnya"},
    {"jml_liabilitas_jk_panjang", "Liabilitas Jangka Panjang", "liabilitas_jangka_panjang"},
    {"jml_pinjaman_jk_panjang", "Pinjaman Jangka Panjang", "pinjaman_jangka_panjang"},
    {"jml_utang_usaha_jk_panjang", "Utang Usaha Jangka Panjang", "utang_usaha_jangka_panjang"},
    {"jml_liabilitas_jk_panjang_lainnya", "Liabilitas Jangka Panjang Lainnya", "liabilitas_jangka_panjang_lainnya"},
    {"jml_ekuitas", "Ekuitas", "ekuitas"},
    {"jml_pendapatan_usaha_ops", "Pendapatan Usaha/Operasional", "pendapatan_usaha"},
    {"jml_pokok_pendapatan_beban_ops", "Beban Pokok Pendapatan/Beban Operasional", "beban_pokok_pendapatan"},
    {"jml_laba_rugi_bruto", "Laba/Rugi Bruto", "laba_rugi_bruto"},
    {"jml_pendapatan_lainlain", "Pendapatan Lain-lain/Non Operasional", "pendapatan_lain_lain"},
    {"jml_beban_lainlain", "Beban Lain-lain/Non Operasional", "beban_lain_lain"},
    {"jml_laba_rugi_sebelum_pajak", "Laba/Rugi Sebelum Pajak", "laba_rugi_sebelum_pajak"},
    {"jml_laba_rugi_berjalan", "Laba/Rugi Periode Berjalan", "laba_rugi_periode_berjalan"},
}};

namespace {

// Columns and their values in statement order; each value is bound under
// its column's name.
using Columns = std::vector<std::pair<QString, QVariant>>;

// An empty QVariant is bound as NULL, so an unset date never reaches the database as a date value.
QVariant dateOrNull(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
// A date left at the business date stands for no date.
QVariant dateUnlessBusiness(const QDate& d, const QDate& businessDate)
{
    const std::optional<QDate> date = DateOrNone(d, businessDate);
    return date ? QVariant(*date) : QVariant();
}

// The values are kept by name, so a column listed twice would keep only its last value.
void bind(BoundStatement& s, const Columns& cols)
{
    for (const auto& [name, value] : cols)
        s.values.insert(name, value);
}

// Keeps the order of the list; upsert relies on it to line the column names up with their
// placeholders.
QStringList names(const Columns& cols)
{
    QStringList out;
    for (const auto& c : cols)
        out << c.first;
    return out;
}

// Gives "column=:column" for the columns outside `skip`. The placeholder is the same one the
// VALUES part uses, so a single bound value serves both places.
QStringList assignments(const Columns& cols, const QStringList& skip = {})
{
    QStringList out;
    for (const auto& c : cols)
        if (!skip.contains(c.first))
            out << c.first + QStringLiteral("=:") + c.first;
    return out;
}

// Inserts a row, or changes the stored one when a unique key already holds it. With the columns
// nasabah_id and kode_kantor and the key nasabah_id, the text ends in "VALUES (:nasabah_id,
// :kode_kantor) ON DUPLICATE KEY UPDATE kode_kantor=:kode_kantor". At least one column must lie
// outside `keyColumns`, or the update part is empty and the SQL invalid. The table itself needs
// the unique key; `keyColumns` only keeps the keys out of the update part. MySQL counts one row
// for an insert and two for a change, so callers can't expect exactly one.
BoundStatement upsert(const QString& table, const Columns& cols, const QStringList& keyColumns)
{
    BoundStatement s;
    QStringList params;
    for (const QString& n : names(cols))
        params << u':' + n;
    // The four texts go into one arg call, which fills the places in a single pass; table and
    // column names become part of the SQL text, so they must come from the code and not from
    // input.
    s.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON DUPLICATE KEY UPDATE %4")
                .arg(table, names(cols).join(QStringLiteral(", ")), params.join(QStringLiteral(", ")),
                     assignments(cols, keyColumns).join(QStringLiteral(", ")));
    bind(s, cols);
    return s;
}

// Stored as the number 1 or 0, not as a boolean.
QVariant flag(bool on) { return on ? 1 : 0; }

// The customer row's columns in the order a new customer's insert lists
// them, and in the order a change assigns them (without the number, the
// identity number and the founding date kept as a birth date).
const QStringList kInsertColumns = QStringLiteral(
    "nasabah_id kode_kantor verifikasi tgl_register npwp nama_nasabah status_gelar tempat_badan_usaha no_akte_awal "
    "tgl_akte_awal no_akte_perubahan_terakhir tgl_akte_perubahan_terakhir alamat alamat2 desa kecamatan kota_kab "
    "propinsi kodepos kode_area telpon hp email flag_backlist ket_backlist ket_warning alamat_legal alamat_tagih "
    "langgar_bmpk lampaui_bmpk jenis_debitur nama_perusahaan alamat_perusahaan telpon_perusahaan fax_perusahaan "
    "slik_kode_negara slik_kode_gol_debitur slik_kode_bidang_usaha group_debitur slik_kode_hub_ljk slik_melanggar_bmpk "
    "slik_melampaui_bmpk rating_debitur tgl_pemeringkat lembaga_rating go_public no_id penjamin_nama penjamin_telpon "
    "tgllahir tgl_lahir_suami_atau_istri userid").split(u' ');
// CorporateStagedColumns starts from this list, so a column added here is also written to the
// request's row unless it is taken out there. Each name must be a key of customerValues: a
// misspelt one raises no error there and is bound as NULL.
const QStringList kUpdateColumns = QStringLiteral(
    "kode_kantor verifikasi tgl_register npwp nama_nasabah status_gelar tempat_badan_usaha no_akte_awal tgl_akte_awal "
    "no_akte_perubahan_terakhir tgl_akte_perubahan_terakhir alamat alamat2 desa kecamatan kota_kab propinsi kodepos "
    "kode_area telpon hp email flag_backlist ket_backlist ket_warning alamat_legal alamat_tagih langgar_bmpk lampaui_bmpk "
    "jenis_debitur nama_perusahaan alamat_perusahaan telpon_perusahaan fax_perusahaan slik_kode_negara "
    "slik_kode_gol_debitur slik_kode_bidang_usaha group_debitur slik_kode_hub_ljk slik_melanggar_bmpk slik_melampaui_bmpk "
    "rating_debitur tgl_pemeringkat lembaga_rating go_public penjamin_nama penjamin_telpon userid").split(u' ');

// Every column of the customer row the dialog's record gives.
QHash<QString, QVariant> customerValues(const CorporateCustomer& c, const QDate& businessDate, const QString& userId)
{
    const CorporateAddress& a = c.address;
    // Only alamat and alamat2 take the split street; alamat_perusahaan below takes the text whole.
    const StreetParts street = SplitStreet(a.alamat);
    // One founding date feeds three columns: tgl_akte_awal, tgllahir and
    // tgl_lahir_suami_atau_istri. The last two are in the insert list only, so a later change of
    // the date reaches tgl_akte_awal alone.
    const QVariant founded = dateUnlessBusiness(c.tgl_akte_badan_usaha, businessDate);
    // A hash has no order of its own, so the order in the SQL comes from the column lists. Several
    // columns repeat one field and must stay in step: npwp and no_id, nama_nasabah and
    // nama_perusahaan, telpon and telpon_perusahaan, langgar_bmpk and slik_melanggar_bmpk.
    return {
        {QStringLiteral("nasabah_id"), c.nasabah_id},
        {QStringLiteral("kode_kantor"), c.kode_kantor},
        {QStringLiteral("verifikasi"), c.verified ? 1 : 0},
        {QStringLiteral("tgl_register"), dateOrNull(c.tgl_register)},
        {QStringLiteral("npwp"), c.npwp_badan_usaha},
        {QStringLiteral("nama_nasabah"), c.nama_badan_usaha},
        {QStringLiteral("status_gelar"), c.kode_jenis_badan_usaha},
        {QStringLiteral("tempat_badan_usaha"), c.tempat_pendirian_badan_usaha},
        {QStringLiteral("no_akte_awal"), c.no_akte_badan_usaha},
        {QStringLiteral("tgl_akte_awal"), founded},
        {QStringLiteral("no_akte_perubahan_terakhir"), c.no_akte_terakhir_badan_usaha},
        {QStringLiteral("tgl_akte_perubahan_terakhir"), dateOrNull(c.tgl_akte_perubahan_badan_usaha)},
        {QStringLiteral("alamat"), street.alamat},
        {QStringLiteral("alamat2"), street.alamat2},
        {QStringLiteral("desa"), a.kelurahan},
        {QStringLiteral("kecamatan"), a.kecamatan},
        {QStringLiteral("kota_kab"), a.kota_kab_code},
        {QStringLiteral("propinsi"), a.propinsi_code},
        {QStringLiteral("kodepos"), a.kode_pos},
        // The area code is part of the telephone number now.
        {QStringLiteral("kode_area"), QString()},
        {QStringLiteral("telpon"), a.no_telp1},
        {QStringLiteral("hp"), a.no_telp2},
        {QStringLiteral("email"), a.email},
        {QStringLiteral("flag_backlist"), flag(c.black_list)},
        {QStringLiteral("ket_backlist"), c.ket_black_list},
        {QStringLiteral("ket_warning"), c.ket_warning_black_list},
        {QStringLiteral("alamat_legal"), QStringLiteral("KTP")},
        {QStringLiteral("alamat_tagih"), QStringLiteral("KTP")},
        {QStringLiteral("langgar_bmpk"), FirstLetter(c.melanggar_BMPK)},
        {QStringLiteral("lampaui_bmpk"), FirstLetter(c.melampaui_BMPK)},
        {QStringLiteral("jenis_debitur"), c.jenis_debitur},
        {QStringLiteral("nama_perusahaan"), c.nama_badan_usaha},
        {QStringLiteral("alamat_perusahaan"), a.alamat},
        {QStringLiteral("telpon_perusahaan"), a.no_telp1},
        {QStringLiteral("fax_perusahaan"), a.no_telp2},
        {QStringLiteral("slik_kode_negara"), c.slik_kode_negara_debitur},
        {QStringLiteral("slik_kode_gol_debitur"), c.slik_kode_gol_debitur},
        {QStringLiteral("slik_kode_bidang_usaha"), c.slik_kode_sektor_ekonomi},
        {QStringLiteral("group_debitur"), c.slik_kode_group_debitur},
        {QStringLiteral("slik_kode_hub_ljk"), c.slik_kode_hubungan_ljk},
        {QStringLiteral("slik_melanggar_bmpk"), FirstLetter(c.melanggar_BMPK)},
        {QStringLiteral("slik_melampaui_bmpk"), FirstLetter(c.melampaui_BMPK)},
        {QStringLiteral("rating_debitur"), c.slik_peringkat_rating},
        {QStringLiteral("tgl_pemeringkat"), dateOrNull(c.slik_tgl_pemeringkat)},
        {QStringLiteral("lembaga_rating"), c.slik_kode_lembaga_pemeringkat},
        {QStringLiteral("go_public"), FirstLetter(c.go_public)},
        {QStringLiteral("no_id"), c.npwp_badan_usaha},
        {QStringLiteral("penjamin_nama"), c.edpenjamin_nama},
        {QStringLiteral("penjamin_telpon"), c.edpenjamin_telpon},
        {QStringLiteral("tgllahir"), founded},
        {QStringLiteral("tgl_lahir_suami_atau_istri"), founded},
        {QStringLiteral("userid"), userId},
    };
}

// Appends "column=:column" for each name to `head`. MySQL accepts the SET form for INSERT as well
// as for UPDATE, so both share this code. It adds no condition: the caller of an UPDATE must
// append its WHERE, or every row of the table would change. Values that no column asks for are
// left out of the bound set.
BoundStatement assigned(const QString& head, const QStringList& columns, const QHash<QString, QVariant>& values)
{
    BoundStatement s;
    QStringList parts;
    for (const QString& column : columns) {
        parts << column + QStringLiteral("=:") + column;
        s.values.insert(column, values.value(column));
    }
    s.sql = head + parts.join(QStringLiteral(", "));
    return s;
}

}  // namespace

BoundStatement CorporateInsertStatement(const CorporateCustomer& c, const QString& schema, const QDate& businessDate,
                                        const QString& userId)
{
    QHash<QString, QVariant> values = customerValues(c, businessDate, userId);
    // Replaces the kind the record carries, so a customer inserted here is always of kind 1; the
    // update statement writes the record's own kind.
    values.insert(QStringLiteral("jenis_debitur"), QStringLiteral("1"));
    return assigned(QStringLiteral("INSERT INTO %1.nasabah SET ").arg(schema), kInsertColumns, values);
}

BoundStatement CorporateUpdateStatement(const CorporateCustomer& c, const QString& storedId, const QString& schema,
                                        const QDate& businessDate, const QString& userId)
{
    BoundStatement s =
        assigned(QStringLiteral("UPDATE %1.nasabah SET ").arg(schema), kUpdateColumns, customerValues(c, businessDate, userId));
    // The row is found by the number it is stored under, not by the one in the record. The update
    // list has no nasabah_id, so this statement can't renumber a customer, and the separate
    // placeholder name keeps the condition apart from the assigned columns.
    s.sql += QStringLiteral(" WHERE nasabah_id=:stored_id");
    s.values.insert(QStringLiteral("stored_id"), storedId);
    return s;
}

namespace {

// The table a statement writes: the customer's own, or a change request's
// (its number the first key column).
struct Target {
    QString table;
    // These do two jobs: they lead the column list of the insert, and their names are kept out of
    // the update part, so an existing row never has its keys rewritten.
    Columns keys;
};

// Keyed by the customer's number alone, so upsert keeps one row per customer where the table has
// that unique key.
Target customerTarget(const QString& schema, const char* table, const QString& id)
{
    return {schema + u'.' + QString::fromLatin1(table), {{QStringLiteral("nasabah_id"), id}}};
}

// The request number joins the key, so that two requests of one customer keep separate rows.
Target requestTarget(const QString& schema, const char* table, qint64 updateId, const QString& id)
{
    return {schema + u'.' + QString::fromLatin1(table),
            {{QStringLiteral("update_id"), updateId}, {QStringLiteral("nasabah_id"), id}}};
}

// Writes the company's single address into all four address blocks of the row. The three prefixed
// blocks take 17 columns each and the last one 8, together 59, besides the keys and the stamp.
// `stamp` is empty for the customer's own table and holds date and user for a request.
BoundStatement addressStatement(const CorporateCustomer& c, Target target, const Columns& stamp = {})
{
    const CorporateAddress& a = c.address;
    Columns cols = target.keys;
    // The prefix makes the column name: "ktp_" with "rt" gives ktp_rt. The three blocks must
    // therefore have the same column endings in the table.
    for (const char* block : {"ktp_", "surat_", "kerja_"}) {
        const QString p = QString::fromLatin1(block);
        const Columns b{
            {p + QStringLiteral("alamat"), a.alamat},
            {p + QStringLiteral("rt"), a.rt},
            {p + QStringLiteral("rw"), a.rw},
            {p + QStringLiteral("id_kelurahan"), a.kode_kelurahan},
            {p + QStringLiteral("desa"), a.kelurahan},
            {p + QStringLiteral("id_kecamatan"), a.kode_kecamatan},
            {p + QStringLiteral("kecamatan"), a.kecamatan},
            {p + QStringLiteral("id_kabupaten"), a.kode_kotakab},
            {p + QStringLiteral("nama_kabupaten"), a.nm_kotakab},
            {p + QStringLiteral("kota_kab"), a.kota_kab_code},
            {p + QStringLiteral("id_provinsi"), a.kode_provinsi},
            {p + QStringLiteral("nama_provinsi"), a.provinsi},
            {p + QStringLiteral("propinsi"), a.propinsi_code},
            {p + QStringLiteral("telpon"), a.no_telp1},
            {p + QStringLiteral("hp"), a.no_telp2},
            {p + QStringLiteral("fax"), a.fax},
            {p + QStringLiteral("kodepos"), a.kode_pos},
        };
        cols.insert(cols.end(), b.begin(), b.end());
    }
    // This block can't join the loop: it has fewer columns, spells kode_pos with an underscore,
    // and its lain_kota_kab and lain_propinsi take the names where ktp_kota_kab and ktp_propinsi
    // take the codes.
    const Columns other{
        {QStringLiteral("lain_alamat"), a.alamat},
        {QStringLiteral("lain_desa"), a.kelurahan},
        {QStringLiteral("lain_kecamatan"), a.kecamatan},
        {QStringLiteral("lain_kota_kab"), a.nm_kotakab},
        {QStringLiteral("lain_propinsi"), a.provinsi},
        {QStringLiteral("lain_telpon"), a.no_telp1},
        {QStringLiteral("lain_hp"), a.no_telp2},
        {QStringLiteral("lain_kode_pos"), a.kode_pos},
    };
    cols.insert(cols.end(), other.begin(), other.end());
    // The stamp is no part of the keys, so a second save of the same request renews its date and
    // user too.
    cols.insert(cols.end(), stamp.begin(), stamp.end());
    return upsert(target.table, cols, names(target.keys));
}

// The office is a parameter of its own because the callers differ: the staged statement passes the
// record's kode_kantor, the customer's own statement whatever office its caller gives.
BoundStatement financialStatement(const CorporateCustomer& c, const QString& office, Target target, const Columns& stamp = {})
{
    Columns cols = target.keys;
    for (int i = 0; i < kFinancialFigureCount; ++i)
        cols.emplace_back(QString::fromLatin1(kFinancialFigures[i].column), QVariant::fromValue(c.figures[i]));
    // Without a position the column is left out of the statement altogether, so a change keeps the
    // stored position instead of blanking it.
    if (!c.posisi_laporan_keuangan_tahunan.isEmpty())
        cols.emplace_back(QStringLiteral("posisi_laporan_keuangan_tahunan"), c.posisi_laporan_keuangan_tahunan);
    cols.emplace_back(QStringLiteral("kode_kantor"), office);
    cols.insert(cols.end(), stamp.begin(), stamp.end());
    return upsert(target.table, cols, names(target.keys));
}

}  // namespace

// The month counts from 0 and is stored from 1, padded to two digits: month index 0 of 2024 gives
// "202401" and index 11 gives "202412". The fixed width is what StatementPositionParts relies on
// to cut the text apart.
QString StatementPosition(int monthIndex, int year)
{
    return QStringLiteral("%1%2").arg(year, 4, 10, QLatin1Char('0')).arg(monthIndex + 1, 2, 10, QLatin1Char('0'));
}

// The way back: "202403" gives month index 2 and year 2024. The two parts are judged separately,
// so "202413" gives index 0 with year 2024. A text shorter than six characters has no year, and an
// empty one gives 0 and 0.
std::pair<int, int> StatementPositionParts(const QString& position)
{
    bool monthOk = false, yearOk = false;
    const int month = position.right(2).toInt(&monthOk);
    const int year = position.left(4).toInt(&yearOk);
    return {monthOk && month >= 1 && month <= 12 ? month - 1 : 0, yearOk && position.size() >= 6 ? year : 0};
}

BoundStatement CorporateAddressStatement(const CorporateCustomer& c, const QString& schema)
{
    // No stamp is passed, so the customer's own address row is written without tgl_update and
    // user_id.
    return addressStatement(c, customerTarget(schema, "nasabah_alamat", c.nasabah_id));
}

BoundStatement FinancialStatementStatement(const CorporateCustomer& c, const QString& office, const QString& schema)
{
    return financialStatement(c, office, customerTarget(schema, "nasabah_laporan_keuangan", c.nasabah_id));
}

// Built on the first call and shared by later ones. It reads kUpdateColumns, so it must not be
// called from another source file's static initialisation, where that list may not be filled yet.
const QStringList& CorporateStagedColumns()
{
    static const QStringList columns = [] {
        // Starting from the update list keeps a staged row in step with what a direct change
        // writes. The names removed below are left alone by the staged update, so the request's
        // row keeps the verification mark, blacklist data and kind it already has.
        QStringList out = kUpdateColumns;
        // The kind stays too: a company's request is applied to a company.
        for (const char* kept : {"verifikasi", "flag_backlist", "ket_backlist", "ket_warning", "userid", "jenis_debitur"})
            out.removeAll(QString::fromLatin1(kept));
        return out;
    }();
    return columns;
}

// Saves the dialog's record into an open request instead of the customer. The first statement is a
// plain UPDATE and changes nothing when the request's row is missing, while the other three insert
// their row if there is none. All four carry the same request number, date and user, so they
// belong in one transaction.
std::vector<BoundStatement> CorporateStagedStatements(const CorporateCustomer& c, qint64 updateId, const QString& schema,
                                                      const QDate& businessDate, const QString& userId)
{
    // The staging tables take the user as a number; a user id that is not a number becomes 0.
    const Columns stamp{{QStringLiteral("tgl_update"), businessDate}, {QStringLiteral("user_id"), userId.toLongLong()}};
    // The userid filled in here is not written, since the staged columns leave it out; the user
    // reaches the row through the stamp's user_id.
    QHash<QString, QVariant> values = customerValues(c, businessDate, userId);
    // A copy, because the stamp's columns are appended to it and the shared list must stay as it
    // is.
    QStringList rowColumns = CorporateStagedColumns();
    for (const auto& [column, value] : stamp) {
        values.insert(column, value);
        rowColumns << column;
    }
    BoundStatement row = assigned(QStringLiteral("UPDATE %1.nasabah_update SET ").arg(schema), rowColumns, values);
    // Both the number and the customer must match, so a request number paired with another
    // customer's record changes no row.
    row.sql += QStringLiteral(" WHERE update_id=:update_id AND nasabah_id=:nasabah_id");
    row.values.insert(QStringLiteral("update_id"), updateId);
    row.values.insert(QStringLiteral("nasabah_id"), c.nasabah_id);

    // The regulator segment in the regulator's widths; its e-mail and
    // detail flag stay as copied.
    const CorporateAddress& a = c.address;
    // Columns not named here are untouched when the row exists, which is how the copied ones
    // survive. The street goes in whole, unlike in the customer's row, while both telephone
    // numbers are cut to 15 characters and the village and district to 50.
    const Columns segment{
        {QStringLiteral("update_id"), updateId},
        {QStringLiteral("cif"), c.nasabah_id},
        {QStringLiteral("no_identitas_badan_usaha"), c.npwp_badan_usaha},
        {QStringLiteral("nama_badan_usaha"), c.nama_badan_usaha},
        {QStringLiteral("kode_jenis_badan_usaha"), c.kode_jenis_badan_usaha},
        {QStringLiteral("tempat_pendirian"), c.tempat_pendirian_badan_usaha},
        {QStringLiteral("no_akte_pendirian"), c.no_akte_badan_usaha},
        {QStringLiteral("tanggal_akte_pendirian"), dateUnlessBusiness(c.tgl_akte_badan_usaha, businessDate)},
        {QStringLiteral("no_akte_perubahan_terakhir"), c.no_akte_terakhir_badan_usaha},
        {QStringLiteral("tanggal_akte_perubahan_terakhir"), dateOrNull(c.tgl_akte_perubahan_badan_usaha)},
        {QStringLiteral("telepon"), a.no_telp1.left(15)},
        {QStringLiteral("telp_seluler"), a.no_telp2.left(15)},
        {QStringLiteral("alamat"), a.alamat},
        {QStringLiteral("kelurahan"), a.kelurahan.left(50)},
        {QStringLiteral("kecamatan"), a.kecamatan.left(50)},
        {QStringLiteral("kode_sandi_dati2"), a.kota_kab_code},
        {QStringLiteral("kode_pos"), a.kode_pos},
        {QStringLiteral("kode_negara_domisili"), c.slik_kode_negara_debitur},
        {QStringLiteral("kode_bidang_usaha"), c.slik_kode_sektor_ekonomi},
        {QStringLiteral("kode_hub_ljk"), c.slik_kode_hubungan_ljk},
        {QStringLiteral("melanggar_bmpk"), FirstLetter(c.melanggar_BMPK)},
        {QStringLiteral("melampaui_bmpk"), FirstLetter(c.melampaui_BMPK)},
        {QStringLiteral("go_public"), FirstLetter(c.go_public)},
        {QStringLiteral("kode_golongan_debitur"), c.slik_kode_gol_debitur},
        {QStringLiteral("peringkat_rating"), c.slik_peringkat_rating},
        {QStringLiteral("lembaga_pemeringkat_rating"), c.slik_kode_lembaga_pemeringkat},
        {QStringLiteral("tanggal_pemeringkatan"), dateOrNull(c.slik_tgl_pemeringkat)},
        {QStringLiteral("nama_group_debitur"), c.slik_kode_group_debitur},
        {QStringLiteral("kode_kantor_cabang"), c.kode_kantor},
        {QStringLiteral("operasi_data"), QStringLiteral("U")},
        {QStringLiteral("tgl_update"), businessDate},
        {QStringLiteral("user_id"), userId.toLongLong()},
    };
    // The list is completed first so that the pass below also reaches the values set by the shared
    // helpers. Qt binds a null QString as NULL, as the kode_area of customerValues would be, and
    // the pass turns it into an empty text. A missing date is an empty QVariant and not a QString,
    // so it stays NULL.
    std::vector<BoundStatement> out{
        row, addressStatement(c, requestTarget(schema, "nasabah_update_alamat", updateId, c.nasabah_id), stamp),
        financialStatement(c, c.kode_kantor, requestTarget(schema, "nasabah_update_laporan_keuangan", updateId, c.nasabah_id), stamp),
        upsert(schema + QStringLiteral(".slik_update_debitur_badan_usaha"), segment, {QStringLiteral("update_id")})};
    // The staging tables hold no NULL text: a text left empty is empty.
    for (BoundStatement& s : out)
        for (auto it = s.values.begin(); it != s.values.end(); ++it)
            if (it.value().typeId() == QMetaType::QString && it.value().toString().isNull())
                it.value() = QStringLiteral("");
    return out;
}

// Keeps the customer's row among the related parties in step with the relation code. "N" removes
// the row, and where none is stored the DELETE changes nothing, so zero changed rows is a normal
// result. Any other code, an empty one included, writes the row.
BoundStatement CorporateRelatedPartyStatement(const CorporateCustomer& c, const QString& schema)
{
    const QString table = schema + QStringLiteral(".apolo_f0005_nasabah");
    if (c.slik_kode_hubungan_ljk == QStringLiteral("N"))
        return {QStringLiteral("DELETE FROM %1 WHERE nasabah_id=:nasabah_id").arg(table),
                {{QStringLiteral("nasabah_id"), c.nasabah_id}}};
    const Columns cols{{QStringLiteral("nasabah_id"), c.nasabah_id},
                       {QStringLiteral("nama_terkait"), c.nama_badan_usaha},
                       {QStringLiteral("no_identitas"), c.npwp_badan_usaha},
                       {QStringLiteral("alamat_terkait"), c.address.alamat},
                       {QStringLiteral("jenis_terkait"), c.sandi_jenis_pihak_terkait},
                       {QStringLiteral("hubungan_terkait"), c.sandi_hubungan_pihak_terkait}};
    // The customer's number is the only key, so a changed name, address or relation overwrites the
    // stored row rather than adding a second one.
    return upsert(table, cols, {QStringLiteral("nasabah_id")});
}

}  // namespace custrules
