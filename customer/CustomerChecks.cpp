/*
 * Validates a customer's telephone number and scans, and builds or runs the SQL that moves his
 * children, heirs and owners between the stored tables and a screen's scratch table. detailTable()
 * describes the columns of each kind once, and both directions use that description. For saving,
 * detailReplacement() reads the scratch rows at once and turns them into a DELETE and INSERTs; the
 * statements are either returned for a caller's script or run by saveDetail(). Scratch names are
 * pasted into SQL as identifiers, so the code passes them through ScratchTableIdentifier() first.
 */
#include "customer/CustomerChecks.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "customer/CustomerRecord.h"
#include "customer/rules/ContactRules.h"
#include "platform/db/SqlScript.h"
#include "platform/grid/GridSql.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

zdb::SqlConnection& connection()
{
    // dm_qln1 is used on the next line, so the data module is requested first on every call;
    // callers need not have created it.
    CreateDataModule();
    return dm_qln1->MyCon2;
}

// True when the statement (with :name parameters) returns a row.
bool anyRow(const QString& sql, const QHash<QString, QVariant>& values)
{
    zdb::SqlQuery q(&connection(), StatementPrefix() + sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bindValue(it.key(), it.value());
    q.openOrThrow();
    return !q.isEmpty();
}

// Only the exact text "YA" switches a check on; "ya" or an empty value does not.
bool switchedOn(const char* key) { return GetParam(QString::fromLatin1(key), QStringLiteral("YA")) == QStringLiteral("YA"); }

// The columns of a detail table in the order they are copied; `integers`
// are the columns written as numbers (NULL when empty), `dates` as date
// literals (NULL when empty).
struct DetailTable {
    // The bare table name; callers put the schema in front of it.
    const char* table;
    // A column named in neither of the two lists below is written as quoted text.
    QStringList columns;
    QStringList integers;
    QStringList dates;
};

// The descriptions are function statics, so the returned reference stays valid for the rest of the
// program. Each column list must contain nasabah_id, because the scratch rows are selected by it
// and the stored id replaces it on the way out. A new integer or date column must also be entered
// in its list, or literal() would write an empty value as an empty text instead of NULL.
const DetailTable& detailTable(CustomerDetail d)
{
    static const DetailTable children{"nasabah_anak",
                                      {QStringLiteral("nasabah_id"), QStringLiteral("nama_anak"), QStringLiteral("tgl_lahir_anak")},
                                      {},
                                      {QStringLiteral("tgl_lahir_anak")}};
    static const DetailTable heirs{"nasabah_waris",
                                   {QStringLiteral("nasabah_id"), QStringLiteral("waris_nama"), QStringLiteral("waris_sex"),
                                    QStringLiteral("waris_tgl_lahir"), QStringLiteral("waris_hub"), QStringLiteral("waris_alamat")},
                                   {},
                                   {QStringLiteral("waris_tgl_lahir")}};
    static const DetailTable owners{
        "nasabah_pengurus_pemilik",
        QStringLiteral("nomor_identitas nasabah_id jenis_identitas npwp nama_pengurus jenis_kelamin alamat id_kelurahan "
                       "kelurahan id_kecamatan kecamatan id_kabupaten kabupaten kode_sandi_kab id_provinsi provinsi "
                       "kode_sandi_prov rt rw kode_sandi_jabatan pangsa_kepemilikan status_pengurus kode_kantor telpon hp "
                       "email kode_pos")
            .split(u' '),
        {QStringLiteral("id_kelurahan"), QStringLiteral("id_kecamatan"), QStringLiteral("id_kabupaten"),
         QStringLiteral("id_provinsi")},
        {}};
    switch (d) {
    case CustomerDetail::Children: return children;
    case CustomerDetail::Heirs: return heirs;
    case CustomerDetail::Owners: return owners;
    }
    return children;
}

// Turns one scratch value into SQL text according to the list its column is in. For an integer
// column " 12 " becomes 12, while an empty text or "abc" becomes NULL because the conversion
// fails. An invalid date is passed to DateOrNull() as nullopt. A NULL in a text column is quoted
// as an empty text.
QString literal(const DetailTable& t, const QString& column, const QVariant& value, const zdb::SqlConnection& c)
{
    if (t.dates.contains(column)) {
        const QDate d = value.toDate();
        return customer::DateOrNull(d.isValid() ? std::optional<QDate>(d) : std::nullopt);
    }
    if (t.integers.contains(column)) {
        bool ok = false;
        const qlonglong n = value.toString().trimmed().toLongLong(&ok);
        return ok ? QString::number(n) : QStringLiteral("NULL");
    }
    return c.quote(value.isNull() ? QString(QStringLiteral("")) : value.toString());
}

bool saveDetail(CustomerDetail d, const QString& customerId, const QString& scratchTable)
{
    // The same id serves as the key to store under and as the key of the scratch rows. Building
    // the statements reads the scratch table and can raise zdb::DbError; only a failure of the
    // script itself is logged and returned as false.
    const QStringList statements = CustomerDetailStatements(d, customerId, scratchTable, customerId);
    const QString script = statements.join(QStringLiteral("\r\n"));
    const zdb::ScriptResult r = zdb::runScript(connection(), StatementPrefix() + script);
    if (!r.ok)
        LogFailedStatement(script, r.error);
    return r.ok;
}

}  // namespace

QString NewScratchTableName(const QString& suffix)
{
    QString user;
    // Accented letters count as letters in Qt, hence the extra limit to codes below 128. What
    // remains fits the pattern of ScratchTableIdentifier(): "kasir-1" becomes "kasir1". The time
    // stamp counts whole seconds, so two tables that one user creates within the same second
    // differ only by their suffix.
    for (const QChar c : LoginUser.trimmed())
        if ((c.isLetterOrNumber() && c.unicode() < 128) || c == u'_')
            user += c;
    return DbTemp + QStringLiteral(".MyT") + user + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyHHmmss"))
        + suffix;
}

QString ScratchTableIdentifier(const QString& name)
{
    // Exactly one dot is accepted: "tmp.MyT1" gives `tmp`.`MyT1`, while "MyT1" and "a.b.c" give
    // the empty text, which callers treat as a refusal.
    static const QRegularExpression plain(QStringLiteral("^([A-Za-z0-9_]+)\\.([A-Za-z0-9_]+)$"));
    const QRegularExpressionMatch m = plain.match(name);
    if (!m.hasMatch())
        return QString();
    return QStringLiteral("`%1`.`%2`").arg(m.captured(1), m.captured(2));
}

bool IsPhoneRejected(const QString& customerId, const QString& number)
{
    if (IsBlank(customerId) || IsBlank(number))
        return false;
    if (!switchedOn("CEK_NASABAH_TELP"))
        return false;
    // The form is tested before the database is asked, so a malformed number costs no search. It
    // also means that only numbers in the accepted form are compared with the stored ones below.
    if (!custrules::PhoneFormValid(number)) {
        ShowMsg(2, custrules::PhoneFormMessage(number));
        return true;
    }
    // A stored international number ("62" then the number without its
    // leading 0) is compared in its local form.
    auto holds = [](const QString& column) {
        // Worked through for a stored "62812345": LEFT gives "62", SUBSTRING from the 4th
        // character gives "12345", and the result "0812345" is compared with the typed number. Any
        // other stored number is compared as it stands.
        return QStringLiteral("(CASE WHEN LEFT(%1,2)=\"62\" THEN CONCAT(\"08\", SUBSTRING(%1, 4))=:nomor ELSE %1=:nomor END)")
            .arg(column);
    };
    QStringList alamat;
    for (const char* column : {"ktp_telpon", "ktp_hp", "surat_telpon", "surat_hp", "kerja_telpon", "kerja_hp", "lain_telpon",
                               "lain_hp"})
        alamat << holds(QString::fromLatin1(column));
    // Both halves leave out the customer's own rows, so saving a customer again with an unchanged
    // number is not refused. One row is enough to decide, hence UNION ALL with LIMIT 1. The
    // repeated :id and :nomor are each bound once by name.
    const QString sql = QStringLiteral("SELECT 1 FROM %1.nasabah WHERE nasabah_id<>:id AND (%2 OR %3) "
                                       "UNION ALL SELECT 1 FROM %1.nasabah_alamat WHERE nasabah_id<>:id AND (%4) LIMIT 1")
                            .arg(DbName, holds(QStringLiteral("telpon")), holds(QStringLiteral("hp")),
                                 alamat.join(QStringLiteral(" OR ")));
    if (anyRow(sql, {{QStringLiteral("id"), customerId}, {QStringLiteral("nomor"), number}})) {
        ShowMsg(2, custrules::PhoneTakenMessage(number));
        return true;
    }
    return false;
}

bool CheckCustomerScans(const QString& customerId)
{
    // EXISTS keeps the result at one row for the customer however many image rows he has, and
    // gives 0 when he has none. The two scans may be in different image rows.
    zdb::SqlQuery kind(
        &connection(),
        StatementPrefix()
            + QStringLiteral("SELECT n.jenis_debitur, "
                             "EXISTS(SELECT 1 FROM %1.nasabah_image i WHERE i.nasabah_id=n.nasabah_id AND i.scan_ktp IS NOT NULL) "
                             "AS ktp, EXISTS(SELECT 1 FROM %1.nasabah_image i WHERE i.nasabah_id=n.nasabah_id "
                             "AND i.scan_tanda_tangan IS NOT NULL) AS ttd FROM %1.nasabah n WHERE n.nasabah_id=:id")
                  .arg(DbName));
    kind.bindValue(QStringLiteral("id"), customerId);
    kind.openOrThrow();
    // Only "0" in jenis_debitur asks for scans. An id without a customer row also passes, so this
    // is no test that the customer exists.
    if (kind.isEmpty() || kind.text(QStringLiteral("jenis_debitur")) != QStringLiteral("0"))
        return true;
    const bool ktp = kind.integer(QStringLiteral("ktp")) != 0;
    const bool ttd = kind.integer(QStringLiteral("ttd")) != 0;
    // The two tests are independent, so a customer without either scan sees both warnings before
    // the refusal.
    if (!ktp)
        ShowMsg(2, QStringLiteral("Maaf, Nasabah tersebut belum memiliki scan KTP, harap lengkapi terlebih dahulu...!"));
    if (!ttd)
        ShowMsg(2, QStringLiteral("Maaf, Nasabah tersebut belum memiliki scan KCTT, harap lengkapi terlebih dahulu...!"));
    return ktp && ttd;
}

namespace {

// The replacement of `table`'s rows selected by `where` (the key columns and
// their literal values, also written into every new row) by the scratch
// table's rows of `scratchCustomerId`; `extra` columns follow with fixed
// values.
QStringList detailReplacement(CustomerDetail detail, const QString& table, const QStringList& keyColumns,
                              const QStringList& keyValues, const QString& scratchTable, const QString& scratchCustomerId,
                              const QStringList& extraColumns = {}, const QStringList& extraValues = {})
{
    const DetailTable& t = detailTable(detail);
    // The name is checked before any SQL is built from it; a name that does not fit raises here,
    // so the caller gets no statements at all.
    const QString scratch = ScratchTableIdentifier(scratchTable);
    if (scratch.isEmpty())
        throw zdb::DbError(QStringLiteral("Not a scratch table name: %1").arg(scratchTable));
    zdb::SqlConnection& c = connection();
    // The rows are read now, not when the script runs: a change made to the scratch table after
    // this call is missing from the returned statements.
    zdb::SqlQuery rows(&c, StatementPrefix()
                               + QStringLiteral("SELECT %1 FROM %2 WHERE nasabah_id=:id")
                                     .arg(t.columns.join(QStringLiteral(", ")), scratch));
    rows.bindValue(QStringLiteral("id"), scratchCustomerId);
    rows.openOrThrow();
    QStringList where;
    for (int i = 0; i < keyColumns.size(); ++i)
        where << keyColumns[i] + u'=' + keyValues[i];
    // The DELETE comes first and is there even when the scratch table has no rows, which is how
    // removing the last child or heir on the screen reaches the stored table.
    QStringList out{QStringLiteral("DELETE FROM %1 WHERE %2;").arg(table, where.join(QStringLiteral(" AND ")))};
    // Key columns that the detail table does not list itself go in front. For a change request
    // that is update_id alone, since nasabah_id is already in the column list and must not be
    // named twice in the INSERT.
    QStringList columns;
    for (const QString& name : keyColumns)
        if (!t.columns.contains(name))
            columns << name;
    const int leadingKeys = int(columns.size());
    columns += t.columns;
    columns += extraColumns;
    QStringList tuples;
    for (int r = 0; r < rows.rowCount(); ++r) {
        QStringList values;
        // Values follow the order of `columns`: leading keys, detail columns, extra columns. A
        // staged child becomes (update_id, nasabah_id, nama_anak, tgl_lahir_anak, tgl_update,
        // user_id).
        for (int i = 0; i < leadingKeys; ++i)
            values << keyValues[keyColumns.indexOf(columns[i])];
        for (int col = 0; col < t.columns.size(); ++col) {
            const QString& name = t.columns[col];
            const int key = keyColumns.indexOf(name);
            // A key column takes the target key, not the scratch value. This lets rows entered
            // under a provisional id be stored under the final one.
            values << (key >= 0 ? keyValues[key] : literal(t, name, rows.value(r, col), c));
        }
        values += extraValues;
        tuples << u'(' + values.join(QStringLiteral(", ")) + u')';
    }
    // Twelve rows give INSERTs of 5, 5 and 2; no rows give none. The three texts go into one arg()
    // call, which replaces them in a single pass, so a "%1" inside a stored name or address is not
    // taken for a placeholder.
    for (int i = 0; i < tuples.size(); i += 5)
        out << QStringLiteral("INSERT INTO %1 (%2) VALUES %3;")
                   .arg(table, columns.join(QStringLiteral(", ")), tuples.mid(i, 5).join(QStringLiteral(", ")));
    return out;
}

}  // namespace

QStringList CustomerDetailStatements(CustomerDetail detail, const QString& customerId, const QString& scratchTable,
                                     const QString& scratchCustomerId)
{
    const QString table = DbName + u'.' + QString::fromLatin1(detailTable(detail).table);
    return detailReplacement(detail, table, {QStringLiteral("nasabah_id")}, {connection().quote(customerId)}, scratchTable,
                             scratchCustomerId);
}

QStringList StagedDetailStatements(CustomerDetail detail, qint64 updateId, const QString& customerId,
                                   const QString& scratchTable, const QDate& businessDate, const QString& userId)
{
    // Children are the fallback, so a new kind of detail needs its own branch here as well as in
    // detailTable().
    const QString table = DbName + (detail == CustomerDetail::Heirs    ? QStringLiteral(".nasabah_update_waris")
                                    : detail == CustomerDetail::Owners ? QStringLiteral(".nasabah_update_pengurus_pemilik")
                                                                       : QStringLiteral(".nasabah_update_anak"));
    // The update id is part of the key, so the DELETE reaches only this request's rows and leaves
    // other requests of the same customer alone. The user id is written as a number; a text that
    // is not one becomes 0.
    return detailReplacement(detail, table, {QStringLiteral("update_id"), QStringLiteral("nasabah_id")},
                             {QString::number(updateId), connection().quote(customerId)}, scratchTable, customerId,
                             {QStringLiteral("tgl_update"), QStringLiteral("user_id")},
                             {SqlDate(businessDate), QString::number(userId.toLongLong())});
}

bool SaveCustomerChildren(const QString& customerId, const QString& scratchTable)
{
    return saveDetail(CustomerDetail::Children, customerId, scratchTable);
}

bool SaveCustomerHeirs(const QString& customerId, const QString& scratchTable)
{
    return saveDetail(CustomerDetail::Heirs, customerId, scratchTable);
}

bool SaveCustomerOwners(const QString& customerId, const QString& scratchTable)
{
    return saveDetail(CustomerDetail::Owners, customerId, scratchTable);
}

bool LoadRequestOwners(qint64 updateId, const QString& customerId, const QString& scratchTable)
{
    const QString scratch = ScratchTableIdentifier(scratchTable);
    if (scratch.isEmpty())
        return false;
    // One column list serves both the INSERT and the SELECT, so values cannot land in the wrong
    // column if the tables order theirs differently. The request's own columns, such as update_id,
    // are left out. Rows are added without clearing the scratch table first.
    const QString columns = detailTable(CustomerDetail::Owners).columns.join(QStringLiteral(", "));
    return RunSQL(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3.`nasabah_update_pengurus_pemilik` WHERE update_id=%4 "
                                 "AND nasabah_id=%5")
                      .arg(scratch, columns, DbName, QString::number(updateId), QuotedStr(customerId)));
}

bool LoadCustomerOwners(const QString& customerId, const QString& scratchTable)
{
    const QString scratch = ScratchTableIdentifier(scratchTable);
    if (scratch.isEmpty())
        return false;
    const QString columns = detailTable(CustomerDetail::Owners).columns.join(QStringLiteral(", "));
    return RunSQL(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3.`nasabah_pengurus_pemilik` WHERE nasabah_id=%4")
                      .arg(scratch, columns, DbName, QuotedStr(customerId)));
}
