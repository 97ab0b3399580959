/*
 * Reads collateral records from kre_agunan, hands out their ids and custody numbers, and builds
 * the SQL that inserts, updates or deletes them. The writing functions only return statement text;
 * running it is left to the caller. Both directions rely on the rules namespace: reading derives
 * the certificate fields through it, and writing takes its column list from it. Queries opened
 * here throw on failure, so an empty result means that no row matched.
 */
#include "collateral/CollateralStore.h"

#include "core/DataModule.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

namespace collateral {

namespace {

const QString kDefaultTemplate = QStringLiteral("###.[999999]");

// Turns a column value into SQL text. Values other than strings go to the common formatter, which
// is given the same quoting function for any text it has to write.
QString literal(const QVariant& v)
{
    // Texts are always quoted (an empty text stays an empty text).
    if (v.metaType().id() == QMetaType::QString)
        return QuotedStr(v.toString());
    return zdb::sqlLiteral(v, [](const QString& t) { return QuotedStr(t); });
}

// Returns the query it was given, so that opening and testing fit in one expression.
zdb::SqlQuery& opened(zdb::SqlQuery& q)
{
    q.openOrThrow();
    return q;
}

}  // namespace

QString NextAgunanId(const QString& office, const QString& kind, const QDate& date)
{
    QString numberTemplate = GetSetting(QStringLiteral("APP"), QStringLiteral("APP_TEMPLATE_AGUNAN_ID"), QString());
    // A blank setting counts as none.
    if (IsBlank(numberTemplate))
        numberTemplate = kDefaultTemplate;
    NumberReading reading;
    reading.wholeTail = true;
    // The data module must exist before dm_qln1 is used for its connection in the next statement.
    CreateDataModule();
    return TakeNumberFromTemplate(dm_qln1->MyCon2, QStringLiteral("kre_agunan"), QStringLiteral("agunan_id"), numberTemplate,
                                  date, office, kind, QString(), reading);
}

// Reads one record with its borrower's name. An empty office drops the office condition, so the id
// is then looked up across all offices. In the name subquery LIMIT 1 keeps the result to a single
// value, and IFNULL makes a missing loan or customer an empty text.
std::optional<rules::CollateralRecord> ReadRecord(const QString& office, const QString& id)
{
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT a.*, IFNULL((SELECT n.nama_nasabah FROM %1.kredit k JOIN %1.nasabah n ON "
                                         "n.nasabah_id = k.nasabah_id WHERE k.no_rekening = a.no_rekening_agunan LIMIT 1), '') "
                                         "AS nama_nasabah_kredit FROM %1.kre_agunan a WHERE a.agunan_id = :id%2")
                              .arg(DbName, office.isEmpty() ? QString() : QStringLiteral(" AND a.kode_kantor = :kantor")));
    q.bindValue(QStringLiteral("id"), id);
    // The kantor placeholder exists only when an office was given, so it is bound under the same
    // condition.
    if (!office.isEmpty())
        q.bindValue(QStringLiteral("kantor"), office);
    if (opened(q).isEmpty())
        return std::nullopt;
    auto t = [&](const char* column) { return q.text(QString::fromLatin1(column)).trimmed(); };
    auto d = [&](const char* column) { return q.date(QString::fromLatin1(column)); };
    auto a = [&](const char* column) { return q.amount(QString::fromLatin1(column)); };
    rules::CollateralRecord r;
    r.agunan_id = t("agunan_id");
    r.verifikasi = t("verifikasi");
    r.tgl_register = d("tgl_register");
    r.kode_kantor = t("kode_kantor");
    r.no_rekening_agunan = t("no_rekening_agunan");
    r.nm_nasabah = t("nama_nasabah_kredit");
    // No column is read for the certificate type: it is worked out from the SHM and SHGB numbers,
    // and the displayed number from those two and the AJB number.
    r.jenis_sertifikat = rules::StoredCertificateType(t("tanah_no_shm"), t("tanah_no_shgb"));
    r.no_shm_shgb = rules::StoredCertificateNumber(t("tanah_no_shm"), t("tanah_no_shgb"), t("tanah_no_ajb"));
    r.tgl_sertifikat = d("tanah_tgl_sertifikat");
    r.no_surat_ukur = t("tanah_no_surat_ukur");
    r.luas_tanah = a("tanah_luas_tanah");
    r.nm_sertifikat = t("tanah_nama_pemilik");
    r.kelurahan_sertifikat = t("tanah_kelurahan");
    r.kecamatan_sertifikat = t("tanah_kecamatan");
    r.kota_sertifikat = t("tanah_kabupaten");
    r.no_kohir = t("tanah_no_kohir");
    r.no_persil = t("tanah_no_persil");
    r.pl_bangunan = t("tanah_p_l_bangunan");
    r.batas_tanah = t("tanah_batas");
    r.tgl_ajb = d("tanah_tanggal_ajb");
    r.no_ajb = t("tanah_nomor_ajb");
    r.nama_ppat = t("tanah_nama_ppat");
    r.jenis_kendaraan = t("kend_jenis_kendaraan");
    r.jml_roda = t("kend_jumlah_roda");
    r.merk_kendaraan = t("kend_merk");
    r.tahun_kendaraan = t("kend_tahun_pembuatan");
    r.no_polisi = t("kend_no_polisi");
    r.no_rangka = t("kend_no_rangka");
    r.no_mesin = t("kend_no_mesin");
    r.no_bpkb = t("kend_no_bpkb");
    r.warna = t("kend_warna");
    r.nm_bpkb = t("kend_atas_nama");
    r.alamat_bpkb = t("kend_alamat");
    r.no_stnk = t("kend_no_stnk");
    // The STNK expiry comes from a column whose name speaks of the BPKB.
    r.tgl_exp_stnk = d("kend_masa_berlaku_bpkb");
    r.tgl_exp_pajak = d("kend_masa_berlaku_pajak");
    r.tgl_penilaian = d("tgl_penilaian");
    r.jenis_agunan_detail = t("jenis_agunan_detail");
    r.ikatan_agunan_detail = t("ikatan_agunan_detail");
    r.persen_dijaminkan_detail = a("persen_dijaminkan_detail");
    r.nilai_taksasi_detail = a("nilai_taksasi_detail");
    r.nilai_njop_detail = a("nilai_njop_detail");
    r.nilai_pasar_detail = a("nilai_pasar_detail");
    r.nilai_apht_detail = a("nilai_apht_detail");
    r.kode_kantor_lokasi_jaminan = t("kode_kantor_lokasi_jaminan");
    return r;
}

// Looks across all offices. Any answer but the text "0" counts as taken, an empty one included.
bool IdTaken(const QString& id)
{
    return GetSQLValue(QStringLiteral("select count(*) as hasil from %1.kre_agunan where agunan_id=%2").arg(DbName, QuotedStr(id)))
        != u"0";
}

// Nothing means that the loan does not exist; an empty text means that the loan exists but its
// customer row or name is missing, which the LEFT JOIN lets through.
std::optional<QString> LoanCustomerName(const QString& no_rekening)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT IFNULL(n.nama_nasabah, '') AS nama_nasabah FROM %1.kredit k "
                                                           "LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id "
                                                           "WHERE k.no_rekening = :rek")
                                                .arg(DbName));
    q.bindValue(QStringLiteral("rek"), no_rekening);
    if (opened(q).isEmpty())
        return std::nullopt;
    return q.text(QStringLiteral("nama_nasabah"));
}

QString InsertStatement(const rules::CollateralRecord& r, rules::RecordKind kind)
{
    QStringList columns, values;
    // Column and value are added in the same pass, so their positions in the two lists match.
    for (const rules::ColumnValue& c : rules::RecordColumns(r, kind)) {
        columns << c.first;
        values << literal(c.second);
    }
    // All three parts go into one arg call on purpose: chained calls would treat a "%1" inside a
    // stored text as a placeholder.
    return QStringLiteral("INSERT INTO %1.`kre_agunan` (%2) VALUES (%3);")
        .arg(DbName, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

QString UpdateStatement(const rules::CollateralRecord& r, rules::RecordKind kind)
{
    QStringList assignments;
    // The id serves as the key in the WHERE clause and is not rewritten. The verification state is
    // left out too, so saving an edit through this statement does not change it.
    for (const rules::ColumnValue& c : rules::RecordColumns(r, kind))
        if (c.first != u"agunan_id" && c.first != u"verifikasi")
            assignments << c.first + u'=' + literal(c.second);
    return QStringLiteral("UPDATE %1.`kre_agunan` SET %2 WHERE `agunan_id`=%3;")
        .arg(DbName, assignments.join(QStringLiteral(", ")), QuotedStr(r.agunan_id));
}

// Deletion goes through a stored procedure, with the flag passed as 1 or 0.
QString DeleteStatement(const QString& id, bool otomatis)
{
    return QStringLiteral("CALL %1.sp_kre_agunan_hapus(%2, %3);").arg(DbName, QuotedStr(id), otomatis ? u"1" : u"0");
}

// Maps lower-case column names to their greatest text length, so look them up in lower case.
// Columns without a character length, such as numbers and dates, have no entry.
QHash<QString, int> ColumnWidths()
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT column_name AS nama, character_maximum_length AS lebar FROM "
                                                           "information_schema.COLUMNS WHERE table_schema = :skema AND "
                                                           "table_name = 'kre_agunan' AND character_maximum_length IS NOT NULL"));
    q.bindValue(QStringLiteral("skema"), DbName);
    QHash<QString, int> widths;
    for (opened(q).first(); !q.eof(); q.next())
        widths.insert(q.text(QStringLiteral("nama")).toLower(), q.integer(QStringLiteral("lebar")));
    return widths;
}

// Tells which of a loan's five collateral columns names this id, or 0 if none does. Slots are
// tried in order and the first hit wins: an id found only in agunan_id3 takes three queries and
// gives 3.
int SlotNamingRecord(const QString& id)
{
    for (int slot = 1; slot <= 5; ++slot)
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.kredit WHERE agunan_id%2=%3")
                            .arg(DbName, QString::number(slot), QuotedStr(id)))
                .toInt()
            > 0)
            return slot;
    return 0;
}

// Draws counter values until one gives a number that is free both as nomor and as no_reff. If the
// values 7 and 8 give numbers in use, the one from 9 is returned. The counter runs per prefix and
// office, but the number is built from office and value alone, so two prefixes of one office can
// arrive at the same number; the check passes over that as well.
QString NextCustodyNumber(const QString& prefix, const QString& office)
{
    // A counter set back (or reset) hands out numbers in use: they are
    // passed over, so no two packages share a current or an entry number.
    for (;;) {
        const QString number = rules::CustodyNumber(office, NextCounter(prefix + office, true).toLongLong());
        if (GetSQLValue(QStringLiteral("select count(*) as jml from %1.jaminan_header WHERE nomor=%2 OR no_reff=%2")
                            .arg(DbAcc, QuotedStr(number)))
            == u"0")
            return number;
    }
}

}  // namespace collateral
