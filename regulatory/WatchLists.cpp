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

const QString kForm = QStringLiteral("fr_MasterDataDTTOT");

QString q(const QString& value) { return QuotedStr(value); }
QString dateOrNull(const QDate& d) { return d.isValid() ? SqlDate(d) : QStringLiteral("NULL"); }
QString textOrNull(const std::optional<QString>& v) { return v ? q(*v) : QStringLiteral("NULL"); }

// The user and time of a set entry: its own when it was stored before, the
// writer's now for a new one.
QString entryUser(const SetEntry& e) { return q(e.user_id.isEmpty() ? LoginUserId : e.user_id); }
QString entryTime(const SetEntry& e)
{
    return e.create_date.isValid() ? q(e.create_date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QStringLiteral("NOW()");
}

QString nextId(const QString& table) { return QStringLiteral("%1.get_auto_next_id(%2, %3)").arg(DbName, q(DbName), q(table)); }

// The columns of an individual or an organisation, without id, kind, user
// and time.
QStringList partyColumns(ListTable table)
{
    if (table == ListTable::Individu)
        return {QStringLiteral("referensi"),       QStringLiteral("nama"),          QStringLiteral("gelar"),
                QStringLiteral("pekerjaan"),       QStringLiteral("tempat_lahir"),  QStringLiteral("tanggal_lahir"),
                QStringLiteral("kewarganegaraan"), QStringLiteral("nomor_paspor"),  QStringLiteral("nomor_identitas"),
                QStringLiteral("alamat"),          QStringLiteral("informasi_lain")};
    return {QStringLiteral("referensi"), QStringLiteral("nama"), QStringLiteral("kewarganegaraan"), QStringLiteral("informasi_lain")};
}

QStringList partyValues(ListTable table, const ListedParty& p)
{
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
    QStringList columns = QStringList{QStringLiteral("id")} + partyColumns(table) + QStringList{QStringLiteral("jenis")};
    QStringList values = QStringList{idExpr} + partyValues(table, p) + QStringList{q(jenis)};
    if (entered) {
        columns << QStringLiteral("user_id") << QStringLiteral("create_date");
        values << q(LoginUserId) << QStringLiteral("NOW()");
    }
    return QStringLiteral("INSERT INTO %1.%2 (%3) VALUES (%4);")
        .arg(DbName, TableName(table), columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

// An owner's whole row and sets: what an insert and an import write.
QStringList partyStatements(ListTable table, const QString& jenis, const QString& idExpr, const ListedParty& p, bool entered)
{
    QStringList s{partyInsert(table, jenis, idExpr, p, entered)};
    s << AliasSetStatements(jenis, idExpr, p.aliases);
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
    if (!logLine.isEmpty())
        script << UserLogStatement(kForm, logLine) + u';';
    return SaveScriptWithRetry(script, kForm);
}

QStringList newsletterValues(const NewsletterItem& n)
{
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
    if (!KeepsAliases(table)) {
        ShowMsg(2, QStringLiteral("Jenis daftar tidak dikenal: ") + jenis);
        return std::nullopt;
    }
    return table;
}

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
    QStringList s{QStringLiteral("DELETE FROM %1.dttot_alias WHERE jenis = %2 AND master_id = %3;").arg(DbName, q(jenis), ownerId)};
    QStringList rows;
    for (const SetEntry& a : aliases)
        if (!a.text.trimmed().isEmpty())
            rows << QStringLiteral("(%1, %2, %3, %4, %5)").arg(ownerId, q(jenis), q(a.text.trimmed()), entryUser(a), entryTime(a));
    if (!rows.isEmpty())
        s << QStringLiteral("INSERT INTO %1.dttot_alias (master_id, jenis, nama_alias, user_id, create_date) VALUES ").arg(DbName)
                + rows.join(QStringLiteral(", ")) + u';';
    return s;
}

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
    if (const auto refusal = CheckParty(party, *table)) {
        ShowMsg(2, *refusal);
        return std::nullopt;
    }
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
    for (int i = 0; i < columns.size(); ++i)
        assignments << columns[i] + QStringLiteral(" = ") + values[i];
    const QString idText = QString::number(id);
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
    assignments << QStringLiteral("user_id = ") + q(LoginUserId);
    return save({QStringLiteral("UPDATE %1.dttot_aml_newsletter SET %2 WHERE jenis = %3 AND id = %4;")
                     .arg(DbName, assignments.join(QStringLiteral(", ")), q(KindAmlNewsletter), QString::number(id))},
                logLine);
}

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
    if (table == ListTable::None || table == ListTable::Pep)
        return false;
    // The gambling list is kept by its import alone.
    if (table == ListTable::JudiOnline)
        return false;
    return save(
        {QStringLiteral("DELETE FROM %1.%2 WHERE jenis = %3 AND id = %4;").arg(DbName, TableName(table), q(jenis), QString::number(id))},
        logLine);
}

std::vector<SetEntry> StoredAliases(const QString& jenis, qint64 id)
{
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

ImportOutcome ReplaceKind(const QString& jenis, const std::vector<ListedParty>& parties)
{
    ImportOutcome out;
    const ListTable table = TableOfKind(jenis);
    if (!KeepsAliases(table)) {
        out.refusal = QStringLiteral("Jenis daftar tidak dikenal: ") + jenis;
        return out;
    }
    // Every row is checked before anything is written.
    if ((out.refusal = CheckParties(parties, table)))
        return out;
    const QString name = TableName(table);
    QStringList s;
    // The kind's addresses go while their organisations can still be found.
    if (KeepsAddresses(table))
        s << QStringLiteral("DELETE a FROM %1.dttot_alamat a JOIN %1.dttot_entitas e ON e.id = a.master_id WHERE e.jenis = %2;")
                 .arg(DbName, q(jenis));
    s << QStringLiteral("DELETE FROM %1.dttot_alias WHERE jenis = %2;").arg(DbName, q(jenis));
    s << QStringLiteral("DELETE FROM %1.%2 WHERE jenis = %3;").arg(DbName, name, q(jenis));
    for (const ListedParty& p : parties) {
        s << QStringLiteral("SET @zentara_dttot_id = %1;").arg(nextId(name));
        s << partyStatements(table, jenis, QStringLiteral("@zentara_dttot_id"), p, false);
    }
    out.saved = save(s);
    out.rows = out.saved ? int(parties.size()) : 0;
    return out;
}

ImportOutcome ReplaceGamblingAccounts(const std::vector<GamblingAccount>& accounts)
{
    ImportOutcome out;
    if ((out.refusal = CheckGamblingAccounts(accounts)))
        return out;
    QStringList s{QStringLiteral("DELETE FROM %1.dttot_judi_online WHERE jenis = %2;").arg(DbName, q(KindJudiOnline))};
    for (const GamblingAccount& g : accounts)
        s << QStringLiteral(
                 "INSERT INTO %1.dttot_judi_online (id, nik, nama_bank, nomor_rekening, atas_nama_rekening) "
                 "VALUES (%2, %3, %4, %5, %6);")
                 .arg(DbName, nextId(QStringLiteral("dttot_judi_online")), q(g.nik.trimmed()), q(g.nama_bank), q(g.nomor_rekening),
                      textOrNull(g.atas_nama_rekening));
    out.saved = save(s);
    out.rows = out.saved ? int(accounts.size()) : 0;
    return out;
}

ImportOutcome AppendNewsletterItems(const std::vector<NewsletterItem>& items, const QDate& entryDate)
{
    ImportOutcome out;
    if ((out.refusal = CheckNewsletterItems(items)))
        return out;
    QStringList s;
    for (const NewsletterItem& n : items)
        s << newsletterInsert(nextId(QStringLiteral("dttot_aml_newsletter")), n, dateOrNull(entryDate));
    out.saved = save(s);
    out.rows = out.saved ? int(items.size()) : 0;
    return out;
}

}  // namespace regulatory
