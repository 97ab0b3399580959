#include "ledger/ChartStore.h"

#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "ledger/EodFigures.h"
#include "platform/db/SqlQuery.h"

#include <vector>

namespace ledger {

namespace {

QString chartTable() { return DbName + QStringLiteral(".perkiraan"); }

bool runChartScript(const QString& statement, const QString& formName, const QString& question)
{
    QStringList script = NewScript();
    script << statement + u';';
    return SaveScriptWithRetry(script, formName, SaveOptions{question, true, {}});
}

// The account's row locked first: every journal line written takes the same
// row (its totals), so a posting cannot slip in between the test below and
// the change.
QString lockAccount(const QString& column, const QString& key)
{
    return QStringLiteral("SELECT kode_perk FROM ") + chartTable() + QStringLiteral(" WHERE ") + column + u'='
        + QuotedStr(key) + QStringLiteral(" FOR UPDATE;");
}

// A GL integration definition: a table <area>_integrasi of the main schema
// and its account columns (kode_perk...).
struct IntegrationTable {
    QString table;
    QStringList columns;
};

QString identifier(const QString& name) { return u'`' + QString(name).replace(u'`', QStringLiteral("``")) + u'`'; }

// Read from the server's catalogue, so that the definition table a module
// brings names its accounts from the day it exists. Raises zdb::DbError.
std::vector<IntegrationTable> integrationTables()
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME FROM information_schema.COLUMNS "
                                                           "WHERE TABLE_SCHEMA = :db AND TABLE_NAME LIKE '%\\_integrasi' "
                                                           "AND COLUMN_NAME LIKE 'kode\\_perk%' ORDER BY TABLE_NAME, "
                                                           "ORDINAL_POSITION"));
    q.bindValue(QStringLiteral("db"), DbName);
    q.openOrThrow();
    std::vector<IntegrationTable> out;
    for (q.first(); !q.eof(); q.next()) {
        const QString table = q.text(QStringLiteral("TABLE_NAME"));
        if (out.empty() || out.back().table != table)
            out.push_back({table, {}});
        out.back().columns << identifier(q.text(QStringLiteral("COLUMN_NAME")));
    }
    return out;
}

// "EXISTS (...)": the definition table names the account `code` (an SQL
// expression) in one of its account columns.
QString namedBy(const IntegrationTable& t, const QString& code)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM %1.%2 WHERE %3 IN (%4))")
        .arg(DbName, identifier(t.table), code, t.columns.join(QStringLiteral(", ")));
}

// The ledger settings the end of day reads are taken with their defaults,
// stored when missing (as the end of day's own reading stores them), so an
// account that only a default names counts as named.
void storeLedgerSettingDefaults()
{
    for (rules::EodRow row : rules::AllEodRows)
        EodFigureSource::LedgerAccounts(row);
}

// The condition under which a statement may take the chart's row out or
// change its code: nothing names its kode_perk, neither the ledger and the
// settings (AccPerkiraanDipakai) nor a definition table. Empty after a
// failure, which is shown.
QString freeCondition()
{
    const QString code = QStringLiteral("kode_perk");
    try {
        storeLedgerSettingDefaults();
        QStringList free{DbName + QStringLiteral(".AccPerkiraanDipakai(") + code + QStringLiteral(")=''")};
        for (const IntegrationTable& t : integrationTables())
            free << QStringLiteral("NOT ") + namedBy(t, code);
        return u'(' + free.join(QStringLiteral(" AND ")) + u')';
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return QString();
    }
}

}  // namespace

QStringList AccountClasses()
{
    return {QStringLiteral("HARTA"),     QStringLiteral("KEWAJIBAN"),  QStringLiteral("MODAL"),
            QStringLiteral("LABA RUGI"), QStringLiteral("PENDAPATAN"), QStringLiteral("BIAYA"),
            QStringLiteral("PAJAK"),     QStringLiteral("ADMINISTRATIF")};
}

QString AccountInUse(const QString& kode_perk)
{
    try {
        storeLedgerSettingDefaults();
        const QString why = GetSQLValue(QStringLiteral("SELECT %1.AccPerkiraanDipakai(%2) AS hasil").arg(DbName, QuotedStr(kode_perk)));
        if (!why.isEmpty())
            return why;
        for (const IntegrationTable& t : integrationTables())
            if (GetSQLValue(QStringLiteral("SELECT ") + namedBy(t, QuotedStr(kode_perk)) + QStringLiteral(" AS hasil")) == u"1")
                return QStringLiteral("Maaf, perkiraan %1 masih dipakai di definisi integrasi %2...!").arg(kode_perk, t.table);
        return QString();
    } catch (const zdb::DbError& e) {
        return e.message();  // unknown counts as in use: nothing is changed
    }
}

bool InsertAccount(const AccountEntry& a, const QString& formName)
{
    QString id;
    try {
        id = GetSQLValue(QStringLiteral("select %1.get_next_id() as hasil").arg(DbName));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    const QStringList values{QuotedStr(a.nama_perk),       QuotedStr(a.kode_perk),   QuotedStr(a.kode_alternatif),
                             QuotedStr(a.kode_konsolidasi), QuotedStr(a.kode_induk), QString::number(a.level_perk),
                             QuotedStr(a.g_or_d),           QuotedStr(a.d_or_k),     QStringLiteral("0"),
                             QStringLiteral("0"),           QStringLiteral("0"),     QStringLiteral("0"),
                             QuotedStr(a.type_perk),        QuotedStr(id),           QuotedStr(a.id_induk)};
    return runChartScript(QStringLiteral("INSERT INTO ") + chartTable()
                              + QStringLiteral(" (nama_perk, kode_perk, kode_alternatif, kode_konsolidasi, kode_induk, "
                                               "level_perk, g_or_d, d_or_k, saldo_awal, saldo_debet, saldo_kredit, "
                                               "saldo_akhir, type_perk, id_perk, id_induk) VALUES (")
                              + values.join(QStringLiteral(", ")) + u')',
                          formName, SaveQuestion::Simpan);
}

bool UpdateAccount(const QString& id_perk, const AccountEntry& a, const QString& formName)
{
    const QStringList assignments{
        QStringLiteral("nama_perk=") + QuotedStr(a.nama_perk),
        QStringLiteral("kode_perk=") + QuotedStr(a.kode_perk),
        QStringLiteral("kode_alternatif=") + QuotedStr(a.kode_alternatif),
        QStringLiteral("kode_konsolidasi=") + QuotedStr(a.kode_konsolidasi),
        QStringLiteral("kode_induk=") + QuotedStr(a.kode_induk),
        QStringLiteral("id_induk=") + QuotedStr(a.id_induk),
        QStringLiteral("level_perk=") + QuotedStr(QString::number(a.level_perk)),
        QStringLiteral("g_or_d=") + QuotedStr(a.g_or_d),
        QStringLiteral("d_or_k=") + QuotedStr(a.d_or_k),
        QStringLiteral("type_perk=") + QuotedStr(a.type_perk)};
    const QString free = freeCondition();
    if (free.isEmpty())
        return false;
    QStringList script = NewScript();
    script << lockAccount(QStringLiteral("id_perk"), id_perk)
           << QStringLiteral("UPDATE ") + chartTable() + QStringLiteral(" SET ") + assignments.join(QStringLiteral(", "))
                  + QStringLiteral(" WHERE id_perk=") + QuotedStr(id_perk) + QStringLiteral(" AND (kode_perk=")
                  + QuotedStr(a.kode_perk) + QStringLiteral(" OR ") + free + QStringLiteral(");");
    return SaveScriptWithRetry(script, formName, SaveOptions{SaveQuestion::Simpan, true, {}});
}

bool DeleteAccount(const QString& kode_perk, const QString& formName)
{
    const QString free = freeCondition();
    if (free.isEmpty())
        return false;
    QStringList script = NewScript();
    script << lockAccount(QStringLiteral("kode_perk"), kode_perk)
           << QStringLiteral("DELETE FROM ") + chartTable() + QStringLiteral(" WHERE kode_perk=") + QuotedStr(kode_perk)
                  + QStringLiteral(" AND ") + free + u';';
    return SaveScriptWithRetry(script, formName, SaveOptions{SaveQuestion::Hapus, true, {}});
}

QStringList RepostingScript(const QStringList& detailAccounts)
{
    QStringList script = NewScript();
    script << QStringLiteral("UPDATE %1 SET id_induk=0 WHERE level_perk=0;").arg(chartTable())
           << QStringLiteral("UPDATE %1 SET saldo_debet=0, saldo_kredit=0 WHERE g_or_d='D';").arg(chartTable());
    const QString lines = DbName + QStringLiteral(".transaksi_detail");
    for (const QString& account : detailAccounts) {
        const QString code = QuotedStr(account);
        script << QStringLiteral("CALL ") + DbName + QStringLiteral(".AccPerkiraanPostSaldoDK(") + code
                + QStringLiteral(", (SELECT IFNULL(SUM(debet), 0) FROM ") + lines + QStringLiteral(" WHERE kode_perk=")
                + code + QStringLiteral("), (SELECT IFNULL(SUM(kredit), 0) FROM ") + lines
                + QStringLiteral(" WHERE kode_perk=") + code + QStringLiteral("));");
    }
    return script;
}

bool RepostChartTotals(const QStringList& detailAccounts, const QString& formName)
{
    return SaveScriptWithRetry(RepostingScript(detailAccounts), formName, SaveOptions{SaveQuestion::Simpan, true, {}});
}

}  // namespace ledger
