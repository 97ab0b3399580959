#include "core/SaveScript.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlScript.h"

#include <QDateTime>

QStringList NewScript() { return {StatementPrefix().trimmed()}; }

bool SaveScriptWithRetry(const QStringList& script, const QString& formName, const SaveOptions& options)
{
    CreateDataModule();
    zdb::SqlConnection& con = dm_qln1->MyCon2;
    const QString text = script.join(QStringLiteral("\r\n"));
    RetrySave = true;
    RetryCount = 0;
    bool committed = false;
    while (RetrySave) {
        zdb::ScriptResult r = zdb::runScript(con, text);
        // A lost connection has been re-opened by now; the server dropped the
        // transaction with the session, so the whole script runs again once.
        if (!r.ok && r.connectionLost && con.isConnected())
            r = zdb::runScript(con, text);
        if (r.ok) {
            RetrySave = false;
            committed = true;
            break;
        }
        const QString entry = QStringLiteral("/* ") + LoginUser + QStringLiteral(" :: ") + formName + QStringLiteral(" :: \r\n")
            + r.error + LogStamp(QDateTime::currentDateTime()) + QStringLiteral(" :: Retry Time = ")
            + QString::number(RetryCount) + QStringLiteral(" */\r\n") + text;
        AppendTextLine(LogBinFile(), entry);
        if (options.onFailure)
            options.onFailure(r.error);
        const QString question = (options.errorFirst ? r.error + u' ' : QString()) + options.question
            + QString::number(RetryCount) + QStringLiteral(") ?");
        if (!ShowMsg(3, question))
            RetrySave = false;
        ++RetryCount;
    }
    return committed;
}
