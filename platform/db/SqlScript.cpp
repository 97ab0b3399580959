#include "platform/db/SqlScript.h"

#include "platform/db/SqlText.h"

#include <QRegularExpression>

namespace zdb {

namespace {

const QString kJoinSavepoint = QStringLiteral("zentara_script");

}  // namespace

ScriptResult runScript(SqlConnection& connection, const QString& script)
{
    ScriptResult result;
    const bool joined = connection.inTransaction();
    QString batch;
    batch.reserve(script.size() + 48);
    batch += joined ? QStringLiteral("SAVEPOINT ") + kJoinSavepoint + QStringLiteral(";\r\n")
                    : QStringLiteral("START TRANSACTION;\r\n");
    batch += script;
    // The COMMIT goes after the script's last statement: straight on when that
    // statement ends with its ";", behind a ";" of its own otherwise.
    batch += sqltext::endsWithTerminator(script) ? QStringLiteral("\r\nCOMMIT") : QStringLiteral("\r\n;COMMIT");
    const bool wasConnected = connection.isConnected();
    if (connection.run(batch)) {
        connection.inTransaction_ = false;
        result.ok = true;
        return result;
    }
    const QSqlError e = connection.lastError();
    result.error = errorMessage(e);
    result.errorCode = e.nativeErrorCode().toInt();
    if (SqlConnection::isConnectionLost(e) || (wasConnected && !connection.isConnected())) {
        // Whatever the session held open went with it (or will, once the
        // lost session has been ended on the server).
        result.connectionLost = true;
        result.callersTransactionLost = joined;
        connection.inTransaction_ = false;
        return result;
    }
    if (!connection.isConnected()) {
        // No connection could be opened: nothing was sent.
        result.callersTransactionLost = joined;
        connection.inTransaction_ = false;
        return result;
    }
    // A statement failed; the statements after it and the COMMIT did not run.
    if (joined) {
        if (connection.run(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kJoinSavepoint))
            return result;  // the caller's transaction is open with its own work
        // The savepoint is gone: the server rolled the whole transaction back.
        result.callersTransactionLost = true;
    }
    connection.inTransaction_ = false;
    if (!connection.run(QStringLiteral("ROLLBACK")) && !SqlConnection::isConnectionLost(connection.lastError()))
        connection.disconnect();  // closing the session rolls back what it held
    return result;
}

QStringList splitStatements(const QString& script)
{
    QStringList out;
    QString delimiter = QStringLiteral(";");
    QString current;
    const QString text = script;
    bool atLineStart = true;
    static const QRegularExpression delimiterLine(QStringLiteral("^\\s*DELIMITER\\s+(\\S+)\\s*$"),
                                                  QRegularExpression::CaseInsensitiveOption);
    auto flush = [&]() {
        const QString s = current.trimmed();
        // Drop pieces that hold only comments.
        QString probe = s;
        probe.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
        probe.remove(QRegularExpression(QStringLiteral("(^|\\n)\\s*(#|--)[^\\n]*")));
        if (!probe.trimmed().isEmpty())
            out << s;
        current.clear();
    };
    sqltext::walk(
        text,
        [&](const QString& code) {
            const qsizetype n = code.size();
            qsizetype i = 0;
            while (i < n) {
                if (atLineStart) {
                    qsizetype eol = code.indexOf(u'\n', i);
                    if (eol < 0) eol = n;
                    const auto m = delimiterLine.match(code.mid(i, eol - i));
                    if (m.hasMatch()) {
                        flush();
                        delimiter = m.captured(1);
                        i = eol + 1;
                        continue;
                    }
                }
                atLineStart = false;
                if (code.mid(i, delimiter.size()) == delimiter) {
                    flush();
                    i += delimiter.size();
                    continue;
                }
                const QChar c = code[i++];
                current += c;
                atLineStart = c == u'\n';
            }
        },
        [&](const QString& literalOrComment) {
            current += literalOrComment;
            atLineStart = false;
        });
    flush();
    return out;
}

}  // namespace zdb
