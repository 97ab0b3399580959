/*
 * Builds and runs the SQL that writes the watch lists: single rows from the dialogs, alias and
 * address sets, and whole imports. A dialog's row is checked by the shared rules, turned into
 * statement text and handed to save(), which adds the log line and runs the script with retry. An
 * import is checked whole, cut into batches by ImportBatches and sent by runImport inside a
 * transaction it opens itself. Sets are rewritten by delete and insert, so reading them back
 * returns each entry's user and time for the next save to write again.
 */
#include "regulatory/WatchLists.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

namespace regulatory {

using namespace rules;

namespace {

// Goes with the saves and the log lines of this code whichever list is written, so they all carry
// the same form name.
const QString kForm = QStringLiteral("fr_MasterDataDTTOT");

// The result is SQL text. Quote a value once, where it enters a statement: a second pass would
// quote the quotes.
QString q(const QString& value) { return QuotedStr(value); }
// An invalid date becomes the bare word NULL, so the column stays without a date.
QString dateOrNull(const QDate& d) { return d.isValid() ? SqlDate(d) : QStringLiteral("NULL"); }
// Keeps a missing text apart from an empty one: nullopt is stored as NULL, a present but empty
// text as an empty string.
QString textOrNull(const std::optional<QString>& v) { return v ? q(*v) : QStringLiteral("NULL"); }

// The user and time of a set entry: its own when it was stored before, the
// writer's now for a new one.
QString entryUser(const SetEntry& e) { return q(e.user_id.isEmpty() ? LoginUserId : e.user_id); }
// A stored time goes back to the second: 09:07:02.450 is written as 09:07:02. NOW() is the
// server's clock, not this machine's.
QString entryTime(const SetEntry& e)
{
    return e.create_date.isValid() ? q(e.create_date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QStringLiteral("NOW()");
}

// Gives an SQL expression, not a number: the id is drawn when the statement holding it runs. The
// single inserts select it at once, reserveIds puts it into a SET.
QString nextId(const QString& table) { return QStringLiteral("%1.get_auto_next_id(%2, %3)").arg(DbName, q(DbName), q(table)); }

// The columns of an individual or an organisation, without id, kind, user
// and time.
QStringList partyColumns(ListTable table)
{
    // Insert and update pair these names with partyValues by position. Both lists must keep the
    // same length and order for a table, or later values land in the wrong columns. Every table
    // other than Individu gets the short list, so the caller has to settle first that the table
    // holds parties.
    if (table == ListTable::Individu)
        return {QStringLiteral("referensi"),       QStringLiteral("nama"),          QStringLiteral("gelar"),
                QStringLiteral("pekerjaan"),       QStringLiteral("tempat_lahir"),  QStringLiteral("tanggal_lahir"),
                QStringLiteral("kewarganegaraan"), QStringLiteral("nomor_paspor"),  QStringLiteral("nomor_identitas"),
                QStringLiteral("alamat"),          QStringLiteral("informasi_lain")};
    return {QStringLiteral("referensi"), QStringLiteral("nama"), QStringLiteral("kewarganegaraan"), QStringLiteral("informasi_lain")};
}

QStringList partyValues(ListTable table, const ListedParty& p)
{
    // The values come back as finished SQL expressions, quoted or NULL, ready to be joined with
    // commas. The short list leaves p.alamat out: that table's addresses are written as a set from
    // p.addresses.
    if (table == ListTable::Individu)
        return {q(p.referensi),       q(p.nama),          q(p.gelar),
                q(p.pekerjaan),       q(p.tempat_lahir),  dateOrNull(p.tanggal_lahir),
                q(p.kewarganegaraan), q(p.nomor_paspor),  q(p.nomor_identitas),
                q(p.alamat),          q(p.informasi_lain)};
    return {q(p.referensi), q(p.nama), q(p.kewarganegaraan), q(p.informasi_lain)};
}

// The insert of an owner under `idExpr`; `entered` writes the entering
// user and time (the dialog), an import leaves them empty.
QString partyInsert(ListTable table, const QString& jenis, const QString& idExpr, const ListedParty& p, bool entered)
{
    // The id expression goes in unquoted, so it has to be a number or an SQL expression, not a
    // value from the user.
    QStringList columns = QStringList{QStringLiteral("id")} + partyColumns(table) + QStringList{QStringLiteral("jenis")};
    QStringList values = QStringList{idExpr} + partyValues(table, p) + QStringList{q(jenis)};
    if (entered) {
        columns << QStringLiteral("user_id") << QStringLiteral("create_date");
        values << q(LoginUserId) << QStringLiteral("NOW()");
    }
    // All four texts go into one arg call, which fills the markers in a single pass. A name that
    // itself holds "%1" therefore stays as typed; with chained calls the next value would be put
    // into it.
    return QStringLiteral("INSERT INTO %1.%2 (%3) VALUES (%4);")
        .arg(DbName, TableName(table), columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

// An owner's whole row and sets: what an insert and an import write.
QStringList partyStatements(ListTable table, const QString& jenis, const QString& idExpr, const ListedParty& p, bool entered)
{
    QStringList s{partyInsert(table, jenis, idExpr, p, entered)};
    s << AliasSetStatements(jenis, idExpr, p.aliases);
    // The address table has no kind column, so its delete goes by owner id alone. Without this
    // test, saving individual 12 would also remove the addresses of organisation 12.
    if (KeepsAddresses(table))
        s << AddressSetStatements(idExpr, p.addresses);
    return s;
}

// The statements and, when given, the screen's activity line: one
// transaction, so a refused row leaves no log line claiming it was written.
bool save(const QStringList& statements, const QString& logLine = {})
{
    QStringList script = NewScript();
    script << statements;
    // The log statement needs its semicolon added here; the others arrive with theirs.
    if (!logLine.isEmpty())
        script << UserLogStatement(kForm, logLine) + u';';
    // A retry sends the same script again. The ids in it were drawn before save() was called, so a
    // repeated attempt writes the same id that the caller will return.
    return SaveScriptWithRetry(script, kForm);
}

QStringList newsletterValues(const NewsletterItem& n)
{
    // The order is that of kNewsletterColumns. An empty weekday is worked out from a valid date; a
    // weekday that was given is kept whatever the date says, and with neither the text stays
    // empty.
    return {q(n.sumber),
            q(n.hari.isEmpty() && n.tanggal.isValid() ? DayNameId(n.tanggal) : n.hari),
            dateOrNull(n.tanggal),
            q(n.nama_dalam_berita),
            q(n.jabatan_dalam_berita),
            q(n.alamat_dalam_berita),
            q(n.dugaan_tp_berdasarkan_data_ppatk),
            q(n.dugaan_tp_berdasarkan_uu8th2010),
            q(n.keterangan_dalam_berita)};
}

// Shared by insert and update. Id, kind, user and time are left out because the two treat them
// differently: the insert sets all four, while the update finds the row by kind and id, changes
// the user and leaves the time alone.
const QStringList kNewsletterColumns{QStringLiteral("sumber"),
                                     QStringLiteral("hari"),
                                     QStringLiteral("tanggal"),
                                     QStringLiteral("nama_dalam_berita"),
                                     QStringLiteral("jabatan_dalam_berita"),
                                     QStringLiteral("alamat_dalam_berita"),
                                     QStringLiteral("dugaan_tp_berdasarkan_data_ppatk"),
                                     QStringLiteral("dugaan_tp_berdasarkan_uu8th2010"),
                                     QStringLiteral("keterangan_dalam_berita")};

// An item's insert under `idExpr`, entered by `userExpr` on `entryDate`.
QString newsletterInsert(const QString& idExpr, const NewsletterItem& n, const QString& entryDate)
{
    const QStringList columns = QStringList{QStringLiteral("id"), QStringLiteral("jenis")} + kNewsletterColumns
        + QStringList{QStringLiteral("user_id"), QStringLiteral("create_date")};
    // entryDate goes in unquoted: the dialog passes NOW(), the import a quoted date or NULL.
    const QStringList values =
        QStringList{idExpr, q(KindAmlNewsletter)} + newsletterValues(n) + QStringList{q(LoginUserId), entryDate};
    return QStringLiteral("INSERT INTO %1.dttot_aml_newsletter (%2) VALUES (%3);")
        .arg(DbName, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

// The kind's table, or nullopt after the warning for a kind that keeps
// no individuals or organisations.
std::optional<ListTable> partyTable(const QString& jenis)
{
    const ListTable table = TableOfKind(jenis);
    // Keeping aliases is the mark of a party list here. The warning is shown at this point, so
    // callers just return on nullopt and add no message of their own.
    if (!KeepsAliases(table)) {
        ShowMsg(2, QStringLiteral("Jenis daftar tidak dikenal: ") + jenis);
        return std::nullopt;
    }
    return table;
}

// The statement must name its text column "isi", whichever table it reads. A failed read raises
// instead of returning an empty set, which a caller could otherwise save back and so delete the
// stored entries.
std::vector<SetEntry> storedSet(const QString& sql, const QHash<QString, QVariant>& values)
{
    zdb::SqlQuery r(MainConnection(), StatementPrefix() + sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        r.bindValue(it.key(), it.value());
    r.openOrThrow();
    std::vector<SetEntry> out;
    for (r.first(); !r.eof(); r.next())
        out.push_back({r.text(QStringLiteral("isi")), r.text(QStringLiteral("user_id")), r.dateTime(QStringLiteral("create_date"))});
    return out;
}

}  // namespace

QStringList AliasSetStatements(const QString& jenis, const QString& ownerId, const std::vector<SetEntry>& aliases)
{
    // Deletes first, then writes the whole set again. Entries "Alpha", "  " and " Beta " give one
    // DELETE and one INSERT with the two rows 'Alpha' and 'Beta': blanks are dropped and the rest
    // is trimmed. Repeated texts are kept as they come.
    QStringList s{QStringLiteral("DELETE FROM %1.dttot_alias WHERE jenis = %2 AND master_id = %3;").arg(DbName, q(jenis), ownerId)};
    QStringList rows;
    for (const SetEntry& a : aliases)
        if (!a.text.trimmed().isEmpty())
            rows << QStringLiteral("(%1, %2, %3, %4, %5)").arg(ownerId, q(jenis), q(a.text.trimmed()), entryUser(a), entryTime(a));
    // An INSERT without rows is not valid SQL, so an empty set leaves the DELETE alone, which is
    // how a set is cleared.
    if (!rows.isEmpty())
        s << QStringLiteral("INSERT INTO %1.dttot_alias (master_id, jenis, nama_alias, user_id, create_date) VALUES ").arg(DbName)
                + rows.join(QStringLiteral(", ")) + u';';
    return s;
}

// Works as AliasSetStatements does, but the delete goes by owner id alone. Call it only for an
// owner whose table keeps addresses; the id of an individual could match another party's.
QStringList AddressSetStatements(const QString& ownerId, const std::vector<SetEntry>& addresses)
{
    QStringList s{QStringLiteral("DELETE FROM %1.dttot_alamat WHERE master_id = %2;").arg(DbName, ownerId)};
    QStringList rows;
    for (const SetEntry& a : addresses)
        if (!a.text.trimmed().isEmpty())
            rows << QStringLiteral("(%1, %2, %3, %4)").arg(ownerId, q(a.text.trimmed()), entryUser(a), entryTime(a));
    if (!rows.isEmpty())
        s << QStringLiteral("INSERT INTO %1.dttot_alamat (master_id, alamat, user_id, create_date) VALUES ").arg(DbName)
                + rows.join(QStringLiteral(", ")) + u';';
    return s;
}

std::optional<qint64> InsertParty(const QString& jenis, const ListedParty& party, const QString& logLine)
{
    const auto table = partyTable(jenis);
    if (!table)
        return std::nullopt;
    // Checked before the id is drawn, so a refused row uses up no number.
    if (const auto refusal = CheckParty(party, *table)) {
        ShowMsg(2, *refusal);
        return std::nullopt;
    }
    // The id is fetched as a plain number before the save, because the row and its sets need it
    // and the caller gets it back. An empty or unreadable answer converts to 0 and ends in the
    // error below.
    const qint64 id = GetSQLValue(QStringLiteral("SELECT ") + nextId(TableName(*table))).toLongLong();
    if (id <= 0)
        throw zdb::DbError(QStringLiteral("Id baru %1 tidak dapat diambil").arg(TableName(*table)));
    // The sets replace whatever an earlier owner of a freed id left behind.
    if (!save(partyStatements(*table, jenis, QString::number(id), party, true), logLine))
        return std::nullopt;
    return id;
}

bool UpdateParty(const QString& jenis, qint64 id, const ListedParty& party, const QString& logLine)
{
    const auto table = partyTable(jenis);
    if (!table)
        return false;
    if (const auto refusal = CheckParty(party, *table)) {
        ShowMsg(2, *refusal);
        return false;
    }
    const QStringList columns = partyColumns(*table);
    const QStringList values = partyValues(*table, party);
    QStringList assignments;
    // Pairs names and values by position, giving "nama = '...'" and so on. The entering user and
    // time are not among the columns, so an update leaves them as first written.
    for (int i = 0; i < columns.size(); ++i)
        assignments << columns[i] + QStringLiteral(" = ") + values[i];
    const QString idText = QString::number(id);
    // Kind and id are both in the condition, so an id that belongs to another kind in the same
    // table is not changed.
    QStringList s{QStringLiteral("UPDATE %1.%2 SET %3 WHERE jenis = %4 AND id = %5;")
                      .arg(DbName, TableName(*table), assignments.join(QStringLiteral(", ")), q(jenis), idText)};
    s << AliasSetStatements(jenis, idText, party.aliases);
    if (KeepsAddresses(*table))
        s << AddressSetStatements(idText, party.addresses);
    return save(s, logLine);
}

std::optional<qint64> InsertNewsletterItem(const NewsletterItem& item, const QString& logLine)
{
    if (const auto refusal = CheckNewsletterItem(item)) {
        ShowMsg(2, *refusal);
        return std::nullopt;
    }
    // Same order as in InsertParty: check, draw the id, save, and return the id only once the save
    // has succeeded.
    const qint64 id = GetSQLValue(QStringLiteral("SELECT ") + nextId(QStringLiteral("dttot_aml_newsletter"))).toLongLong();
    if (id <= 0)
        throw zdb::DbError(QStringLiteral("Id baru dttot_aml_newsletter tidak dapat diambil"));
    if (!save({newsletterInsert(QString::number(id), item, QStringLiteral("NOW()"))}, logLine))
        return std::nullopt;
    return id;
}

bool UpdateNewsletterItem(qint64 id, const NewsletterItem& item, const QString& logLine)
{
    if (const auto refusal = CheckNewsletterItem(item)) {
        ShowMsg(2, *refusal);
        return false;
    }
    const QStringList values = newsletterValues(item);
    QStringList assignments;
    for (int i = 0; i < kNewsletterColumns.size(); ++i)
        assignments << kNewsletterColumns[i] + QStringLiteral(" = ") + values[i];
    // Unlike a party's update, this one records the user who last changed the item; create_date
    // still tells when it was entered.
    assignments << QStringLiteral("user_id = ") + q(LoginUserId);
    return save({QStringLiteral("UPDATE %1.dttot_aml_newsletter SET %2 WHERE jenis = %3 AND id = %4;")
                     .arg(DbName, assignments.join(QStringLiteral(", ")), q(KindAmlNewsletter), QString::number(id))},
                logLine);
}

// Replaces the set without touching the owner's row, without a rule check and without a log line.
// Passing an empty vector removes all of the owner's aliases.
bool SaveAliasSet(const QString& jenis, qint64 id, const std::vector<SetEntry>& aliases)
{
    return save(AliasSetStatements(jenis, QString::number(id), aliases));
}

bool SaveAddressSet(qint64 id, const std::vector<SetEntry>& addresses)
{
    return save(AddressSetStatements(QString::number(id), addresses));
}

bool DeleteListed(const QString& jenis, qint64 id, const QString& logLine)
{
    const ListTable table = TableOfKind(jenis);
    // These cases return false without a message, so the caller cannot tell them from a failed
    // save by the result alone.
    if (table == ListTable::None || table == ListTable::Pep)
        return false;
    // The gambling list is kept by its import alone.
    if (table == ListTable::JudiOnline)
        return false;
    // Removes the owner's row and leaves its aliases and addresses in place; InsertParty clears
    // them if the id is given out again.
    return save(
        {QStringLiteral("DELETE FROM %1.%2 WHERE jenis = %3 AND id = %4;").arg(DbName, TableName(table), q(jenis), QString::number(id))},
        logLine);
}

std::vector<SetEntry> StoredAliases(const QString& jenis, qint64 id)
{
    // The aliases are read by kind and id together, as they are written. The values are bound, not
    // pasted into the text, and "isi" is the name storedSet reads.
    return storedSet(QStringLiteral("SELECT nama_alias AS isi, user_id, create_date FROM %1.dttot_alias "
                                    "WHERE jenis = :jenis AND master_id = :id ORDER BY id")
                         .arg(DbName),
                     {{QStringLiteral("jenis"), jenis}, {QStringLiteral("id"), id}});
}

std::vector<SetEntry> StoredAddresses(qint64 id)
{
    return storedSet(QStringLiteral("SELECT alamat AS isi, user_id, create_date FROM %1.dttot_alamat WHERE master_id = :id ORDER BY id")
                         .arg(DbName),
                     {{QStringLiteral("id"), id}});
}

namespace {

// A batch of an import goes to the server as one packet, which must stay
// below the server's limit (16 MiB by default): it closes at 5,000 rows or
// at 4 Mi characters (at most 12 MiB in UTF-8), whichever comes first, as
// the authorities' long texts can fill a batch long before its row count.
constexpr int kImportBatch = 5000;
constexpr qsizetype kImportChars = 4 * 1024 * 1024;

// Collects an import's row texts per statement and cuts them into batches.
class ImportBatches {
public:
    // Batches are appended to the caller's list behind what it already holds. ReplaceKind relies
    // on this to keep its deletes and id reservation in front. The list must outlive this object.
    explicit ImportBatches(QVector<QStringList>& out) : out_(out) {}
    // Adds `text` to the statement `part` of the current batch (parts are
    // the batch's statements in their order).
    void add(int part, const QString& text)
    {
        // Parts may be used out of order: a first add to part 2 creates parts 0 and 1 as empty
        // lists, which the statement builder has to skip.
        if (parts_.size() <= part)
            parts_.resize(part + 1);
        parts_[part] << text;
        chars_ += text.size();
    }
    // Ends a row: the batch is sent once it is full.
    void endRow(const std::function<QStringList(const QVector<QStringList>&)>& statements)
    {
        // The limits are tested only after a complete row, so an owner and its aliases and
        // addresses stay in one batch. A batch can therefore pass the character limit by the text
        // of its last row.
        if (++rows_ >= kImportBatch || chars_ >= kImportChars)
            flush(statements);
    }
    void flush(const std::function<QStringList(const QVector<QStringList>&)>& statements)
    {
        // The caller must flush once more after its loop to send the remainder. With 10,000 short
        // rows the loop has already closed two full batches, and this test keeps the final call
        // from adding an empty third.
        if (rows_ > 0)
            out_ << statements(parts_);
        parts_.clear();
        rows_ = 0;
        chars_ = 0;
    }

private:
    QVector<QStringList>& out_;
    QVector<QStringList> parts_;
    int rows_ = 0;
    qsizetype chars_ = 0;
};

// An import's statements in one transaction on the main connection, sent a
// batch at a time (a whole list does not fit one packet): the first
// failure rolls everything back, so the list is either replaced whole or
// left as it was. `progress` gets the batches done.
bool runImport(const QVector<QStringList>& batches, const QString& logLine, const ImportProgress& progress, QString* error)
{
    // Everything runs on this one connection because the id base lives in a session variable that
    // later batches read.
    zdb::SqlConnection& c = *MainConnection();
    if (!c.startTransaction()) {
        *error = zdb::errorMessage(c.lastError());
        return false;
    }
    zdb::RollbackOpenTransaction guard{c};
    for (int i = 0; i < batches.size(); ++i) {
        QStringList script = batches[i];
        // The log line travels with the last batch: it is sent only after all earlier batches went
        // through, and a failure in its own batch takes it back too.
        if (i == batches.size() - 1 && !logLine.isEmpty())
            script << UserLogStatement(kForm, logLine) + u';';
        // Sent as they are inside the open transaction (a script would
        // commit it): a failing statement stops the batch, and the guard
        // rolls everything back.
        if (!c.run(StatementPrefix() + script.join(u'\n'))) {
            *error = zdb::errorMessage(c.lastError());
            return false;
        }
        // Runs while the transaction is open. A callback that wrote through the main connection
        // would become part of the import.
        if (progress)
            progress(i + 1, int(batches.size()));
    }
    if (!c.commit()) {
        *error = zdb::errorMessage(c.lastError());
        return false;
    }
    return true;
}

// Ids for `count` new rows of `table`, as one block: the first is drawn as
// any id is, the counter then jumps past the block. The counter's row stays
// locked until the import commits, so no other writer draws inside it.
QStringList reserveIds(const QString& table, int count, const QString& variable)
{
    // With 101 as the next id and three rows, the variable becomes 100, last_id becomes 103, and
    // the rows take 100 + 1 to 100 + 3. The SET must run first, since the UPDATE and the later
    // inserts read the variable.
    return {QStringLiteral("SET %1 = %2 - 1;").arg(variable, nextId(table)),
            QStringLiteral("UPDATE %1.sys_auto_id SET last_id = %2 + %3 WHERE schema_name = %4 AND table_name = %5;")
                .arg(DbName, variable)
                .arg(count)
                .arg(q(DbName), q(table))};
}

QString multiInsert(const QString& head, const QStringList& rows) { return rows.isEmpty() ? QString() : head + rows.join(QStringLiteral(", ")) + u';'; }

void finish(ImportOutcome& out, const QVector<QStringList>& batches, const QString& logLine, const ImportProgress& progress, int rows)
{
    QString error;
    out.saved = runImport(batches, logLine, progress, &error);
    // A rolled-back import reports 0 rows, however many batches had been sent before the failure.
    out.rows = out.saved ? rows : 0;
    if (!out.saved)
        out.failure = error;
}

}  // namespace

ImportOutcome ReplaceKind(const QString& jenis, const std::vector<ListedParty>& parties, const QString& logLine, const ImportProgress& progress)
{
    ImportOutcome out;
    const ListTable table = TableOfKind(jenis);
    // The same test as in partyTable, but the reason goes into the outcome instead of a message
    // box, so the caller decides how to show it.
    if (!KeepsAliases(table)) {
        out.refusal = QStringLiteral("Jenis daftar tidak dikenal: ") + jenis;
        return out;
    }
    // Every row is checked before anything is written.
    if ((out.refusal = CheckParties(parties, table)))
        return out;
    const QString name = TableName(table);
    QStringList first;
    // The kind's addresses go while their organisations can still be found.
    if (KeepsAddresses(table))
        first << QStringLiteral("DELETE a FROM %1.dttot_alamat a JOIN %1.dttot_entitas e ON e.id = a.master_id WHERE e.jenis = %2;")
                     .arg(DbName, q(jenis));
    // Clears the aliases of the whole kind at once, so the new owners need no delete of their own.
    first << QStringLiteral("DELETE FROM %1.dttot_alias WHERE jenis = %2;").arg(DbName, q(jenis));
    first << QStringLiteral("DELETE FROM %1.%2 WHERE jenis = %3;").arg(DbName, name, q(jenis));
    const QString base = QStringLiteral("@zentara_dttot_base");
    // With no parties there is nothing to number, so the counter is left as it is.
    if (!parties.empty())
        first << reserveIds(name, int(parties.size()), base);
    // The deletes and the reservation form the first batch and also count in the progress: 12,000
    // short rows make four batches, this one and three of 5,000, 5,000 and 2,000.
    QVector<QStringList> batches{first};
    const QString rowHead = QStringLiteral("INSERT INTO %1.%2 (%3) VALUES ")
                                .arg(DbName, name, (QStringList{QStringLiteral("id")} + partyColumns(table) + QStringList{QStringLiteral("jenis")})
                                                       .join(QStringLiteral(", ")));
    const QString aliasHead = QStringLiteral("INSERT INTO %1.dttot_alias (master_id, jenis, nama_alias, user_id, create_date) VALUES ").arg(DbName);
    const QString addressHead = QStringLiteral("INSERT INTO %1.dttot_alamat (master_id, alamat, user_id, create_date) VALUES ").arg(DbName);
    // Part 0 holds the owners, 1 the aliases, 2 the addresses, matching the order of the heads.
    // Empty parts are skipped, so a batch without aliases gets no alias statement.
    const auto statements = [&](const QVector<QStringList>& parts) {
        QStringList batch;
        const QString heads[] = {rowHead, aliasHead, addressHead};
        for (int i = 0; i < parts.size(); ++i)
            if (!parts[i].isEmpty())
                batch << multiInsert(heads[i], parts[i]);
        return batch;
    };
    ImportBatches cut(batches);
    for (size_t k = 0; k < parties.size(); ++k) {
        const ListedParty& p = parties[k];
        // Ids stay expressions such as "@zentara_dttot_base + 1", because the real base is known
        // only to the server. Counting starts at 1, as the variable holds the number before the
        // block.
        const QString id = QStringLiteral("%1 + %2").arg(base).arg(k + 1);
        // Id first and kind last, as in rowHead; the two must change together.
        cut.add(0, u'(' + (QStringList{id} + partyValues(table, p) + QStringList{q(jenis)}).join(QStringLiteral(", ")) + u')');
        for (const SetEntry& a : p.aliases)
            if (!a.text.trimmed().isEmpty())
                cut.add(1, QStringLiteral("(%1, %2, %3, %4, %5)").arg(id, q(jenis), q(a.text.trimmed()), entryUser(a), entryTime(a)));
        for (const SetEntry& a : p.addresses)
            if (!a.text.trimmed().isEmpty())
                cut.add(2, QStringLiteral("(%1, %2, %3, %4)").arg(id, q(a.text.trimmed()), entryUser(a), entryTime(a)));
        cut.endRow(statements);
    }
    cut.flush(statements);
    finish(out, batches, logLine, progress, int(parties.size()));
    return out;
}

// Follows ReplaceKind with one table and no sets: check all, delete and reserve in the first
// batch, then insert in batches.
ImportOutcome ReplaceGamblingAccounts(const std::vector<GamblingAccount>& accounts, const QString& logLine, const ImportProgress& progress)
{
    ImportOutcome out;
    if ((out.refusal = CheckGamblingAccounts(accounts)))
        return out;
    const QString table = QStringLiteral("dttot_judi_online");
    const QString base = QStringLiteral("@zentara_judi_base");
    QStringList first{QStringLiteral("DELETE FROM %1.dttot_judi_online WHERE jenis = %2;").arg(DbName, q(KindJudiOnline))};
    if (!accounts.empty())
        first << reserveIds(table, int(accounts.size()), base);
    QVector<QStringList> batches{first};
    const QString head = QStringLiteral("INSERT INTO %1.dttot_judi_online (id, nik, nama_bank, nomor_rekening, atas_nama_rekening) VALUES ").arg(DbName);
    const auto statements = [&head](const QVector<QStringList>& parts) { return QStringList{multiInsert(head, parts.value(0))}; };
    ImportBatches cut(batches);
    for (size_t k = 0; k < accounts.size(); ++k) {
        const GamblingAccount& g = accounts[k];
        // The user's texts go in with the last arg call, so a "%1" inside an account name is not
        // taken for a marker. A missing account name is stored as NULL.
        cut.add(0, QStringLiteral("(%1 + %2, %3, %4, %5, %6)")
                       .arg(base)
                       .arg(k + 1)
                       .arg(q(g.nik.trimmed()), q(g.nama_bank), q(g.nomor_rekening), textOrNull(g.atas_nama_rekening)));
        cut.endRow(statements);
    }
    cut.flush(statements);
    finish(out, batches, logLine, progress, int(accounts.size()));
    return out;
}

ImportOutcome AppendNewsletterItems(const std::vector<NewsletterItem>& items, const QDate& entryDate, const QString& logLine,
                                    const ImportProgress& progress)
{
    ImportOutcome out;
    if ((out.refusal = CheckNewsletterItems(items)))
        return out;
    const QString base = QStringLiteral("@zentara_berita_base");
    QVector<QStringList> batches;
    // Nothing is deleted here, so the first batch is the reservation alone. With no items there is
    // no batch at all, and the transaction commits without writing.
    if (!items.empty())
        batches << reserveIds(QStringLiteral("dttot_aml_newsletter"), int(items.size()), base);
    // Each item is already a complete INSERT, so the batch is simply the list of part 0; the other
    // imports join bare rows under a shared head.
    const auto statements = [](const QVector<QStringList>& parts) { return parts.value(0); };
    ImportBatches cut(batches);
    for (size_t k = 0; k < items.size(); ++k) {
        // All items get the given entry date as create_date, not the server's time; an invalid
        // date is written as NULL.
        cut.add(0, newsletterInsert(QStringLiteral("%1 + %2").arg(base).arg(k + 1), items[k], dateOrNull(entryDate)));
        cut.endRow(statements);
    }
    cut.flush(statements);
    finish(out, batches, logLine, progress, int(items.size()));
    return out;
}

}  // namespace regulatory
