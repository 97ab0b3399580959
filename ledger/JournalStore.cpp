/*
 * Builds the SQL text that writes, mirrors, deletes and restores journals, and reads stored
 * journals and special definitions back into the rules types. The functions named as statements
 * return text and run nothing; those that take a form name gather such text into a script and hand
 * it to SaveScriptWithRetry. Column and value lists run in parallel throughout, so position alone
 * ties a value to its column. Row reads go through journalQuery, which throws when the open fails.
 * WriteWorkingLines stands apart: it runs its statements directly through RunSQL.
 */
#include "ledger/JournalStore.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"

#include <memory>

namespace ledger {

namespace {

// Manual vouchers and their cancellations carry this module code.
const QString kManualModule = QStringLiteral("GL");

// Keeps SQL NULL apart from empty text when a stored column is copied: a NULL trans_id_source is
// written as the bare word null, a present value as a quoted literal.
QString quotedOrNull(const QVariant& value)
{
    return value.isNull() ? QStringLiteral("null") : QuotedStr(value.toString());
}

// Statements are put together by concatenation: a value typed by a user is
// never run through QString::arg() again, where a "%1" in it would be
// replaced.
QString insertInto(const QString& table, const QStringList& columns, const QStringList& values)
{
    // Names and values are joined separately, so both lists need the same length and order. The
    // text ends without a semicolon, which lets a caller append an ON DUPLICATE KEY UPDATE clause
    // before closing the statement.
    return QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
        + QStringLiteral(") VALUES (") + values.join(QStringLiteral(", ")) + u')';
}

// "ON DUPLICATE KEY UPDATE" of the named columns with the values they were
// given in the insert.
QString onDuplicateUpdate(const QStringList& columns, const QStringList& values, const QStringList& updated)
{
    QStringList assignments;
    // Each updated name must also stand in `columns`: indexOf gives -1 for an unknown name, which
    // is no valid index for at(). With columns {trans_id, debet}, values {7, 10.00} and updated
    // {debet}, the clause ends in debet=10.00.
    for (const QString& c : updated)
        assignments << c + u'=' + values.at(columns.indexOf(c));
    return QStringLiteral(" ON DUPLICATE KEY UPDATE ") + assignments.join(QStringLiteral(", "));
}

// Opens a read on the main connection; raises zdb::DbError.
std::unique_ptr<zdb::SqlQuery> journalQuery(const QString& sql)
{
    // The data module has to be there before dm_qln1 is dereferenced for its connection.
    CreateDataModule();
    // Held by pointer so that the open query can be handed to the caller, who must keep it for as
    // long as rows are read from it.
    auto q = std::make_unique<zdb::SqlQuery>(&dm_qln1->MyCon2, StatementPrefix() + sql);
    q->openOrThrow();
    return q;
}

// The cancellation record of a journal (audit_trans), in the order its
// columns are written.
QString auditStatement(const JournalRef& j, const Approval& a, const QDate& businessDate, const QString& what)
{
    // tgl_batal takes the business date and tgl_trans the journal's own date. `what` is joined to
    // the description as it is, so it brings its own trailing space ("Pembatalan ", "Koreksi ").
    // The module code is the constant, not the one in `j`; EarlierCancellations filters on the
    // same constant and so finds these rows.
    return insertInto(DbAcc + QStringLiteral(".audit_trans"),
                      {QStringLiteral("trans_id"), QStringLiteral("modul_id_source"), QStringLiteral("tgl_batal"),
                       QStringLiteral("tgl_trans"), QStringLiteral("kode_kantor"), QStringLiteral("user_id"),
                       QStringLiteral("keterangan"), QStringLiteral("alasan"), QStringLiteral("otorisasi"),
                       QStringLiteral("jam"), QStringLiteral("ip_add")},
                      {QuotedStr(j.trans_id), QuotedStr(kManualModule), SqlDate(businessDate), SqlDate(j.tgl_trans),
                       QuotedStr(j.kode_kantor), QuotedStr(LoginUserId), QuotedStr(what + j.uraian), QuotedStr(a.alasan),
                       QuotedStr(a.otorisasi), DbAcc + QStringLiteral(".get_jam()"), QuotedStr(GetLocalIP())})
        + u';';
}

}  // namespace

QString ServerRecordingTime()
{
    // This is an SQL expression, not a value: it goes into a value list unquoted, and the server
    // works it out when the statement runs. The single arg() fills both places of %1.
    return QStringLiteral("CONCAT(%1.get_tgl(), ' ', %1.get_jam())").arg(DbAcc);
}

QString VoucherHeaderStatement(const VoucherHeader& h)
{
    QStringList columns{QStringLiteral("trans_id"),        QStringLiteral("kode_jurnal"),
                        QStringLiteral("no_bukti"),        QStringLiteral("tgl_trans"),
                        QStringLiteral("uraian"),          QStringLiteral("modul_id_source"),
                        QStringLiteral("trans_id_source"), QStringLiteral("userid"),
                        QStringLiteral("is_bank"),         QStringLiteral("kode_kantor"),
                        QStringLiteral("waktu")};
    // Entry for entry in the order of `columns`; a column added to one list needs its value at the
    // same place in the other.
    QStringList values{QuotedStr(h.trans_id),      QuotedStr(h.kode_jurnal), QuotedStr(h.no_bukti),
                       SqlDate(h.tgl_trans),       QuotedStr(h.uraian),      QuotedStr(kManualModule),
                       QStringLiteral("null"),     QuotedStr(LoginUserId),   QStringLiteral("null"),
                       QuotedStr(h.kode_kantor),   ServerRecordingTime()};
    // trans_id is left out because it identifies the row being replaced; any other column missing
    // here keeps its stored value when the voucher is saved again.
    QStringList updated{QStringLiteral("kode_jurnal"), QStringLiteral("no_bukti"), QStringLiteral("tgl_trans"),
                        QStringLiteral("uraian"), QStringLiteral("kode_kantor")};
    // The cost centre joins all three lists, so a later save replaces it too. Without the flag the
    // column is not named at all, and a stored cost centre is left as it was.
    if (h.withCostCenter) {
        columns << QStringLiteral("cost_center");
        values << QuotedStr(h.cost_center);
        updated << QStringLiteral("cost_center");
    }
    // Added to the insert but not to `updated`. An empty approver leaves the column out instead of
    // writing an empty text.
    if (!h.otorisasi.isEmpty()) {
        columns << QStringLiteral("otorisasi");
        values << QuotedStr(h.otorisasi);
    }
    return insertInto(DbName + QStringLiteral(".transaksi_master"), columns, values)
        + onDuplicateUpdate(columns, values, updated) + u';';
}

QString JournalLineStatement(const QString& masterId, const rules::JournalLine& line)
{
    const QStringList columns{QStringLiteral("trans_id"), QStringLiteral("master_id"), QStringLiteral("kode_perk"),
                              QStringLiteral("debet"),    QStringLiteral("kredit"),    QStringLiteral("keterangan")};
    // The line's id is a 64-bit number and goes in as bare digits; amounts are written with two
    // decimals. master_id is absent from the update list below, so a line id that is already
    // stored keeps the journal it belongs to.
    const QStringList values{QString::number(line.trans_id), QuotedStr(masterId),      QuotedStr(line.kode_perk),
                             line.debet.toSql(2),            line.kredit.toSql(2),     QuotedStr(line.keterangan)};
    return insertInto(DbName + QStringLiteral(".transaksi_detail"), columns, values)
        + onDuplicateUpdate(columns, values,
                            {QStringLiteral("kode_perk"), QStringLiteral("debet"), QStringLiteral("kredit"),
                             QStringLiteral("keterangan")})
        + u';';
}

QString RemoveDeletedLinesStatement(const QString& masterId, const std::vector<rules::JournalLine>& kept)
{
    QStringList ids;
    for (const rules::JournalLine& l : kept)
        ids << QString::number(l.trans_id);
    // Both arguments are passed in one arg() call, which replaces in a single pass: a "%1" inside
    // the id would stay as it is.
    QString statement = QStringLiteral("DELETE FROM %1.transaksi_detail WHERE master_id=%2").arg(DbName, QuotedStr(masterId));
    // An empty list would give "NOT IN ()", which MySQL rejects, so the condition is dropped and
    // the statement then removes every line of the journal. Kept ids 5 and 9 give "AND trans_id
    // NOT IN (5,9)".
    if (!ids.isEmpty())
        statement += QStringLiteral(" AND trans_id NOT IN (%1)").arg(ids.join(u','));
    return statement + u';';
}

QStringList VoucherScript(const VoucherHeader& h, const std::vector<rules::JournalLine>& lines)
{
    // The same `lines` must feed both the inserts and the final removal: the removal spares
    // exactly the ids it is given, so a line written here but missing there would be deleted again
    // by the same script.
    QStringList script = NewScript();
    script << VoucherHeaderStatement(h);
    for (const rules::JournalLine& l : lines)
        script << JournalLineStatement(h.trans_id, l);
    script << RemoveDeletedLinesStatement(h.trans_id, lines);
    return script;
}

void WriteWorkingLines(const QString& linesTable, const QString& masterId, const std::vector<rules::JournalLine>& lines)
{
    // The old lines are cleared first, so lines dropped from the screen vanish and the plain
    // INSERT below does not meet the earlier rows of this journal.
    RunSQL(QStringLiteral("DELETE FROM ") + linesTable + QStringLiteral(" WHERE master_id=") + QuotedStr(masterId));
    QStringList values;
    for (const rules::JournalLine& l : lines)
        values << u'('
                + QStringList{QString::number(l.trans_id), QuotedStr(masterId), QuotedStr(l.kode_perk), l.debet.toSql(2),
                              l.kredit.toSql(2), QuotedStr(l.keterangan)}
                      .join(QStringLiteral(", "))
                + u')';
    // All lines go in with one INSERT of several rows. With no lines only the DELETE runs, since
    // an INSERT without a row is not valid SQL.
    if (!values.isEmpty())
        RunSQL(QStringLiteral("INSERT INTO ") + linesTable
               + QStringLiteral(" (trans_id, master_id, kode_perk, debet, kredit, keterangan) VALUES ")
               + values.join(QStringLiteral(", ")));
}

std::optional<rules::SpecialDefinition> ReadSpecialDefinition(const QString& name)
{
    const auto read = journalQuery(QStringLiteral("SELECT * FROM %1.acc_definisi_jurnal_khusus WHERE DESKRIPSI_TRANSAKSI = %2")
                                       .arg(DbName, QuotedStr(name)));
    // A reference into `read`, which owns the query until the function returns.
    const zdb::SqlQuery& q = *read;
    if (q.isEmpty())
        return std::nullopt;
    rules::SpecialDefinition d;
    d.deskripsi_transaksi = q.text(QStringLiteral("deskripsi_transaksi"));
    d.kode_jurnal = q.text(QStringLiteral("kode_jurnal"));
    d.nominal_transaksi = q.amount(QStringLiteral("nominal_transaksi"));
    d.keterangan = q.text(QStringLiteral("keterangan"));
    // Columns are numbered from 1 and the array from 0: kode_perk1, debet1 and kredit1 fill
    // numbered[0]. Codes are trimmed, so one made up of blanks becomes empty.
    for (int n = 1; n <= rules::DefinitionLineSlots; ++n) {
        auto& slot = d.numbered[size_t(n - 1)];
        slot.kode_perk = q.text(QStringLiteral("kode_perk%1").arg(n)).trimmed();
        slot.debet = q.amount(QStringLiteral("debet%1").arg(n));
        slot.kredit = q.amount(QStringLiteral("kredit%1").arg(n));
    }
    return d;
}

std::vector<rules::JournalLine> ReadJournalLines(const QString& transId, const QString& linesTable)
{
    // The left join keeps a line whose account is missing from perkiraan, with an empty name;
    // dropping it would falsify the balance of the lines. In the sort a line of debit 100 and
    // credit 0 gets 0 and comes first, one with credit 100 gets 1; a line holding both sides sorts
    // with the credits. A named `linesTable` is used exactly as given, without a schema put before
    // it.
    const auto read = journalQuery(
        QStringLiteral("SELECT td.trans_id, td.kode_perk, IFNULL(pk.nama_perk, '') AS nama_perk, td.debet, td.kredit, "
                       "td.keterangan FROM %1 td LEFT JOIN %2.perkiraan pk ON pk.kode_perk=td.kode_perk "
                       "WHERE td.master_id=%3 ORDER BY IF(td.kredit=0,0,1), td.trans_id")
            .arg(linesTable.isEmpty() ? DbName + QStringLiteral(".transaksi_detail") : linesTable, DbName,
                 QuotedStr(transId)));
    zdb::SqlQuery& q = *read;
    std::vector<rules::JournalLine> lines;
    // The braces fill JournalLine by position. debet and kredit are both amounts, so exchanging
    // them would still compile and would turn the journal round.
    for (q.first(); !q.eof(); q.next())
        lines.push_back({q.int64(QStringLiteral("trans_id")), q.text(QStringLiteral("kode_perk")),
                         q.text(QStringLiteral("nama_perk")), q.amount(QStringLiteral("debet")),
                         q.amount(QStringLiteral("kredit")), q.text(QStringLiteral("keterangan"))});
    return lines;
}

int EarlierCancellations(const QString& transId)
{
    // Cancellations and corrections are counted together, because auditStatement writes both with
    // the same module code and only their text differs.
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.audit_trans WHERE modul_id_source=%2 AND trans_id=%3")
                           .arg(DbAcc, QuotedStr(kManualModule), QuotedStr(transId)))
        .toInt();
}

std::optional<QStringList> MirrorJournalScript(const JournalRef& j, const Approval& a, const QDate& businessDate)
{
    // The journal as the authoriser approved its cancellation: its header
    // and lines are read once and the mirror is built from them alone.
    const auto stored = journalQuery(
        QStringLiteral("SELECT kode_jurnal, no_bukti, uraian, modul_id_source, trans_id_source, is_bank, kode_kantor, "
                       "cost_center, transfer FROM %1.transaksi_master WHERE trans_id=%2")
            .arg(DbName, QuotedStr(j.trans_id)));
    const zdb::SqlQuery& header = *stored;
    // A missing header ends the work before any id is drawn or any statement is built.
    if (header.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada data...!"));
        return std::nullopt;
    }
    // A line of debit 100 and credit 0 comes back as debit 0 and credit 100. The balance is then
    // checked on these mirrored lines, under the code stored in the header and not the one in `j`.
    std::vector<rules::JournalLine> lines = rules::MirrorLines(ReadJournalLines(j.trans_id));
    const QString code = header.text(QStringLiteral("kode_jurnal"));
    if (const auto refusal = rules::CheckJournalBalance(code, lines)) {
        ShowMsg(2, *refusal);
        return std::nullopt;
    }
    // The id is fetched now, as a value, because the header and every line's master_id must carry
    // the same one.
    const QString newId = GetSQLValue(QStringLiteral("select %1.get_next_id() as hasil").arg(DbName));

    QStringList script = NewScript();
    script << auditStatement(j, a, businessDate, QStringLiteral("Pembatalan "));
    // The mirror keeps the journal's cost centre, so that it cancels the
    // journal in the cost centre's books too.
    script << insertInto(DbName + QStringLiteral(".transaksi_master"),
                         {QStringLiteral("trans_id"), QStringLiteral("kode_jurnal"), QStringLiteral("no_bukti"),
                          QStringLiteral("tgl_trans"), QStringLiteral("uraian"), QStringLiteral("modul_id_source"),
                          QStringLiteral("trans_id_source"), QStringLiteral("userid"), QStringLiteral("is_bank"),
                          QStringLiteral("kode_kantor"), QStringLiteral("waktu"), QStringLiteral("cost_center"),
                          QStringLiteral("transfer")},
                         {newId, QuotedStr(code), QuotedStr(header.text(QStringLiteral("no_bukti"))),
                          SqlDate(businessDate), QuotedStr(QStringLiteral("Koreksi ") + header.text(QStringLiteral("uraian"))),
                          QuotedStr(header.text(QStringLiteral("modul_id_source"))),
                          quotedOrNull(header.value(QStringLiteral("trans_id_source"))), QuotedStr(LoginUserId),
                          quotedOrNull(header.value(QStringLiteral("is_bank"))),
                          QuotedStr(header.text(QStringLiteral("kode_kantor"))), ServerRecordingTime(),
                          quotedOrNull(header.value(QStringLiteral("cost_center"))),
                          quotedOrNull(header.value(QStringLiteral("transfer")))})
               + u';';
    // Here the call itself is put into the text, so each line's INSERT draws an id of its own on
    // the server. The ids of the original lines are not reused.
    const QString nextId = DbName + QStringLiteral(".get_next_id()");
    for (const rules::JournalLine& l : lines)
        script << insertInto(DbName + QStringLiteral(".transaksi_detail"),
                             {QStringLiteral("trans_id"), QStringLiteral("master_id"), QStringLiteral("kode_perk"),
                              QStringLiteral("debet"), QStringLiteral("kredit"), QStringLiteral("keterangan")},
                             {nextId, newId, QuotedStr(l.kode_perk), l.debet.toSql(2), l.kredit.toSql(2),
                              QuotedStr(l.keterangan)})
                   + u';';
    return script;
}

bool CancelByMirror(const JournalRef& j, const Approval& a, const QDate& businessDate, const QString& formName)
{
    // Without a script the user has already seen the reason, so nothing is run and no further
    // message is shown.
    const std::optional<QStringList> script = MirrorJournalScript(j, a, businessDate);
    if (!script)
        return false;
    return SaveScriptWithRetry(*script, formName, SaveOptions{SaveQuestion::Simpan, true, {}});
}

bool DeleteJournal(const QString& transId, const QString& formName)
{
    QStringList script = NewScript();
    // Only the header is named here; keeping it and its lines in the recycle bin is the database's
    // part.
    script << QStringLiteral("DELETE FROM %1.transaksi_master WHERE trans_id=%2;").arg(DbName, QuotedStr(transId));
    return SaveScriptWithRetry(script, formName, SaveOptions{SaveQuestion::Hapus, true, {}});
}

bool RecordCorrection(const JournalRef& j, const Approval& a, const QDate& businessDate, const QString& formName)
{
    QStringList script = NewScript();
    // The script holds this one record and leaves the journal's own rows untouched.
    script << auditStatement(j, a, businessDate, QStringLiteral("Koreksi "));
    return SaveScriptWithRetry(script, formName, SaveOptions{SaveQuestion::Simpan, true, {}});
}

bool JournalExists(const QString& transId)
{
    // The id is selected instead of a count, so an empty result means that no such row exists.
    return !GetSQLValue(QStringLiteral("SELECT trans_id FROM %1.transaksi_master WHERE trans_id=%2")
                            .arg(DbName, QuotedStr(transId)))
                .isEmpty();
}

bool RestoreJournal(const QString& transId, const QString& formName)
{
    QStringList script = NewScript();
    // SELECT * matches columns by position, so each recycle-bin table needs the same columns in
    // the same order as its live table. The header goes first and is found by trans_id, the lines
    // by master_id.
    script << QStringLiteral("INSERT INTO %1.transaksi_master SELECT * FROM %1.recycle_bin_transaksi_master WHERE trans_id=%2;")
                  .arg(DbName, QuotedStr(transId))
           << QStringLiteral("INSERT INTO %1.transaksi_detail SELECT * FROM %1.recycle_bin_transaksi_detail WHERE master_id=%2;")
                  .arg(DbName, QuotedStr(transId));
    return SaveScriptWithRetry(script, formName, SaveOptions{SaveQuestion::Simpan, true, {}});
}

}  // namespace ledger
