#include "platform/db/SqlScript.h"

#include "platform/db/SqlText.h"

#include <QRegularExpression>

namespace zdb {

namespace {

QString errorTextOf(const QSqlError& e) { return e.databaseText().isEmpty() ? e.text() : e.databaseText(); }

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
    result.error = errorTextOf(e);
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
    const qsizetype n = text.size();
    qsizetype i = 0;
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
    while (i < n) {
        if (atLineStart) {
            qsizetype eol = text.indexOf(u'\n', i);
            if (eol < 0) eol = n;
            const auto m = delimiterLine.match(text.mid(i, eol - i));
            if (m.hasMatch()) {
                flush();
                delimiter = m.captured(1);
                i = eol + 1;
                continue;
            }
        }
        const QChar c = text[i];
        atLineStart = false;
        if (c == u'\'' || c == u'"' || c == u'`') {
            qsizetype j = i + 1;
            while (j < n) {
                if (text[j] == u'\\' && c != u'`') { j += 2; continue; }
                if (text[j] == c) {
                    if (j + 1 < n && text[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            j = std::min(j + 1, n);
            current += text.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'#' || (c == u'-' && i + 2 < n && text[i + 1] == u'-' && text[i + 2].isSpace())) {
            qsizetype j = text.indexOf(u'\n', i);
            if (j < 0) j = n;
            current += text.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            qsizetype j = text.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            current += text.mid(i, j - i);
            i = j;
            continue;
        }
        if (text.mid(i, delimiter.size()) == delimiter) {
            flush();
            i += delimiter.size();
            continue;
        }
        current += c;
        if (c == u'\n')
            atLineStart = true;
        ++i;
    }
    flush();
    return out;
}

}  // namespace zdb
