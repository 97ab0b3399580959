#include "core/SaveScript.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlScript.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace {

// Old tokens are purged at the first save of a run and then every this many
// saves: a token is only looked at right after its own save lost its
// connection, so a day's rows are plenty.
constexpr int kSavesBetweenTokenPurges = 1000;
// Rounds of SaveOptions::mend per save: a number taken twice in a row is
// rare; a mend that keeps failing is a fault, and the user is asked.
constexpr int kMaxMends = 5;

QString saveTokenTable() { return DbName + QStringLiteral(".sys_save_token"); }

QString newSaveToken()
{
    quint64 bits[2];
    QRandomGenerator::system()->fillRange(bits);
    return QStringLiteral("%1%2").arg(bits[0], 16, 16, QLatin1Char('0')).arg(bits[1], 16, 16, QLatin1Char('0'));
}

enum class TokenState { Present, Absent, Unknown };

// Whether the save that wrote `token` was committed. The lost session is
// ended on the server first, so that a COMMIT still on its way cannot land
// after the look-up; the locking read waits for a transaction that holds the
// token uncommitted.
TokenState lookUpSaveToken(zdb::SqlConnection& c, const QString& token, QString& error)
{
    if ((!c.isConnected() && !c.connect()) || !c.endLostSession()) {
        if (c.lastError().isValid())
            error = zdb::errorMessage(c.lastError());
        return TokenState::Unknown;
    }
    qint64 rows = -1;
    const bool ok = c.run(StatementPrefix()
                              + QStringLiteral("SELECT COUNT(*) FROM %1 WHERE token='%2' FOR UPDATE").arg(saveTokenTable(), token),
                          [&](QSqlQuery& q) {
                              if (!q.next())
                                  return false;
                              rows = q.value(0).toLongLong();
                              return true;
                          });
    if (!ok) {
        error = zdb::errorMessage(c.lastError());
        return TokenState::Unknown;
    }
    return rows > 0 ? TokenState::Present : TokenState::Absent;
}

// One save across its attempts. The script runs behind the insert of the
// save's token, in the same transaction: the token's row exists exactly when
// the save was committed, and its unique key refuses a second commit of the
// same save.
struct SaveRun {
    explicit SaveRun(zdb::SqlConnection& connection)
        : c(connection), token(newSaveToken()), joined(connection.inTransaction())
    {
    }
    // The script behind the insert of the token.
    void setScript(const QString& text)
    {
        batch = QStringLiteral("INSERT INTO %1 (token) VALUES ('%2');\r\n").arg(saveTokenTable(), token) + text;
    }
    zdb::SqlConnection& c;
    QString batch;
    const QString token;
    const bool joined;        // the save joined a transaction its caller holds open
    bool unresolved = false;  // an attempt may have been committed: look before running again
    bool everLost = false;
    QString error;
};

struct SaveAttempt {
    bool committed = false;
    bool final = false;  // running again cannot help: the caller's transaction is gone
};

SaveAttempt attemptSave(SaveRun& s)
{
    SaveAttempt a;
    // A lost connection is handled as the data module handles one: reconnect
    // and run again, once, but only after the token has shown that the lost
    // attempt was not committed.
    for (int pass = 0; pass < 2; ++pass) {
        if (s.unresolved) {
            switch (lookUpSaveToken(s.c, s.token, s.error)) {
            case TokenState::Present: a.committed = true; return a;
            case TokenState::Unknown: return a;
            case TokenState::Absent: s.unresolved = false; break;
            }
            if (s.joined) {
                // The caller's work went with the lost session; the script alone must not be saved.
                a.final = true;
                return a;
            }
        }
        const zdb::ScriptResult r = zdb::runScript(s.c, s.batch);
        if (r.ok) {
            a.committed = true;
            return a;
        }
        s.error = r.error;
        if (!r.connectionLost) {
            a.final = r.callersTransactionLost;
            // After a lost connection an attempt can be refused because the
            // one before was committed after all (its token is taken).
            QString ignored;
            if (s.everLost && lookUpSaveToken(s.c, s.token, ignored) == TokenState::Present)
                a.committed = true;
            return a;
        }
        s.unresolved = s.everLost = true;
    }
    return a;
}

void purgeOldSaveTokens(zdb::SqlConnection& c)
{
    static int savesSincePurge = 0;
    if (savesSincePurge++ % kSavesBetweenTokenPurges != 0)
        return;
    // Best effort: a failure is logged by the connection and tried again later.
    c.run(StatementPrefix() + QStringLiteral("DELETE FROM %1 WHERE waktu < NOW() - INTERVAL 1 DAY").arg(saveTokenTable()));
}

}  // namespace

QStringList NewScript() { return {StatementPrefix().trimmed()}; }

bool SaveScriptWithRetry(const QStringList& script, const QString& formName, const SaveOptions& options)
{
    CreateDataModule();
    zdb::SqlConnection& con = dm_qln1->MyCon2;
    QStringList current = script;
    QString text = current.join(QStringLiteral("\r\n"));
    SaveRun run(con);
    run.setScript(text);
    RetrySave = true;
    RetryCount = 0;
    bool committed = false;
    int mends = 0;
    while (RetrySave) {
        const SaveAttempt a = attemptSave(run);
        if (a.committed) {
            RetrySave = false;
            committed = true;
            break;
        }
        // Only an attempt that certainly left nothing (no lost connection
        // still unresolved, the caller's transaction intact) may be mended.
        if (options.mend && !a.final && !run.unresolved && mends < kMaxMends && options.mend(run.error, current)) {
            ++mends;
            text = current.join(QStringLiteral("\r\n"));
            run.setScript(text);
            continue;
        }
        WriteLogBinFile(QStringLiteral("/* ") + LoginUser + QStringLiteral(" :: ") + formName + QStringLiteral(" :: \r\n")
                        + run.error + LogStamp(QDateTime::currentDateTime()) + QStringLiteral(" :: Retry Time = ")
                        + QString::number(RetryCount) + QStringLiteral(" */\r\n") + text);
        if (options.onFailure)
            options.onFailure(run.error);
        if (a.final) {
            RetrySave = false;
            break;
        }
        const QString question = (options.errorFirst ? run.error + u' ' : QString()) + options.question
            + QString::number(RetryCount) + QStringLiteral(") ?");
        if (!ShowMsg(3, question))
            RetrySave = false;
        ++RetryCount;
    }
    if (committed)
        purgeOldSaveTokens(con);
    return committed;
}

bool CommitScriptOnce(zdb::SqlConnection& connection, const QStringList& script, QString& error)
{
    SaveRun run(connection);
    run.setScript(script.join(QStringLiteral("\r\n")));
    const SaveAttempt a = attemptSave(run);
    if (!a.committed) {
        error = run.error;
        if (connection.inTransaction())
            connection.rollback();
    }
    return a.committed;
}
