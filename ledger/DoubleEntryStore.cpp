/*
 * Builds the SQL text that adds, edits, checks and deletes rows of destrans. Only NextDesId runs a
 * query; the other functions return a statement and leave running it to the caller. An insert
 * therefore needs its id fetched and put into the DesRequest before the statement is built.
 */
#include "ledger/DoubleEntryStore.h"

#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

namespace ledger {

// Each statement fills its placeholders in one arg() pass: a later pass
// would also replace a "%10" typed into a value already put in.

QString NextDesId()
{
    return GetSQLValue(QStringLiteral("SELECT %1.get_auto_next_id(%2, 'destrans') AS hasil").arg(DbName, QuotedStr(DbName)));
}

// The optional status sits in two places that must agree: %2 adds the column name and %14 its
// value. A status of 1 adds ", `status`" and ", 1"; without one both are empty and the column's
// own default applies.
QString InsertDesStatement(const DesRequest& r, std::optional<rules::DesStatus> status)
{
    const rules::DesEntry& e = r.entry;
    return QStringLiteral("INSERT INTO %1.destrans (destrans_id, kode_trans, kode_sandi, kode_kantor, tgl_trans, no_bukti, "
                          "jml_nominal, kode_perk, keterangan, create_date, create_by, otorisasi%2) VALUES (%3, %4, %5, %6, "
                          "%7, %8, %9, %10, %11, NOW(), %12, %13%14);")
        .arg(DbName, status ? QStringLiteral(", `status`") : QString(), QuotedStr(r.destrans_id), QuotedStr(e.kode_trans),
             QuotedStr(r.kode_sandi), QuotedStr(e.kode_kantor), SqlDate(e.tgl_trans), QuotedStr(e.no_bukti),
             e.jml_nominal.toSql(2), QuotedStr(e.kode_perk), QuotedStr(e.keterangan), QuotedStr(LoginUserId),
             QuotedStr(r.otorisasi), status ? QStringLiteral(", %1").arg(int(*status)) : QString());
}

// create_by and create_date are left alone, so the request keeps its maker while update_by names
// the editor.
QString UpdateDesStatement(const DesRequest& r)
{
    const rules::DesEntry& e = r.entry;
    return QStringLiteral("UPDATE %1.destrans SET kode_trans=%2, kode_sandi=%3, kode_kantor=%4, tgl_trans=%5, no_bukti=%6, "
                          "jml_nominal=%7, kode_perk=%8, keterangan=%9, update_by=%10, otorisasi=%11, `status`=0 "
                          "WHERE destrans_id=%12;")
        .arg(DbName, QuotedStr(e.kode_trans), QuotedStr(r.kode_sandi), QuotedStr(e.kode_kantor), SqlDate(e.tgl_trans),
             QuotedStr(e.no_bukti), e.jml_nominal.toSql(2), QuotedStr(e.kode_perk), QuotedStr(e.keterangan),
             QuotedStr(LoginUserId), QuotedStr(r.otorisasi), QuotedStr(r.destrans_id));
}

// update_by takes the logged-in user and user_id_verif the given checker, so the two can differ.
QString VerifyDesStatement(const QString& destransId, int status, const QString& note, const QString& checkerId)
{
    return QStringLiteral("UPDATE %1.destrans SET `status`=%2, keterangan_status=%3, update_by=%4, user_id_verif=%5 "
                          "WHERE destrans_id=%6;")
        .arg(DbName, QString::number(status), QuotedStr(note), QuotedStr(LoginUserId), QuotedStr(checkerId),
             QuotedStr(destransId));
}

// No closing semicolon, unlike the three above: the browser runs this text by itself through
// RunSQL.
QString DeleteDesStatement(const QString& destransId)
{
    return QStringLiteral("DELETE FROM %1.destrans WHERE destrans_id=%2").arg(DbName, QuotedStr(destransId));
}

}  // namespace ledger
