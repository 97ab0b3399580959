#include "security/rules/ConsoleRules.h"

#include <QRegularExpression>

namespace security::rules {

bool ConsoleTextRefused(const QString& text)
{
    return text.contains(QStringLiteral("update"), Qt::CaseInsensitive)
        || text.contains(QStringLiteral("delete"), Qt::CaseInsensitive);
}

namespace {

// The text as the server reads its words: quoted literals and names and
// ordinary comments become one blank each; an executable comment's opening
// ("/*!", "/*M!" and the version digits after it) and its closing "*/"
// become blanks too, and what it holds stays, since the server runs it.
QString sqlWords(const QString& text)
{
    QString code;
    code.reserve(text.size());
    bool inExecutable = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\'' || c == u'"' || c == u'`') {
            for (++i; i < text.size(); ++i) {
                if (text.at(i) == u'\\' && c != u'`')
                    ++i;
                else if (text.at(i) == c && !(i + 1 < text.size() && text.at(i + 1) == c))
                    break;
                else if (text.at(i) == c)
                    ++i;
            }
            code += u' ';
        } else if (c == u'/' && i + 1 < text.size() && text.at(i + 1) == u'*') {
            qsizetype j = i + 2;
            if (j < text.size() && text.at(j) == u'M' && j + 1 < text.size() && text.at(j + 1) == u'!')
                ++j;
            if (j < text.size() && text.at(j) == u'!' && !inExecutable) {
                for (++j; j < text.size() && text.at(j).isDigit(); ++j) {}
                inExecutable = true;
                i = j - 1;
            } else {
                const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
                i = end < 0 ? text.size() : end + 1;
            }
            code += u' ';
        } else if (inExecutable && c == u'*' && i + 1 < text.size() && text.at(i + 1) == u'/') {
            inExecutable = false;
            ++i;
            code += u' ';
        } else if (c == u'#' || (c == u'-' && i + 2 < text.size() && text.at(i + 1) == u'-' && text.at(i + 2).isSpace())) {
            const qsizetype end = text.indexOf(u'\n', i);
            i = end < 0 ? text.size() : end;
            code += u' ';
        } else {
            code += c;
        }
    }
    return code;
}

}  // namespace

bool ConsoleTextTakesLocks(const QString& text)
{
    // A word starts where no letter, "_" or "$" stands before it: the
    // server ends a number at its first letter, so "1.0LOCK" is the number
    // 1.0 and the word LOCK, where a regular word boundary sees none.
    static const QRegularExpression anywhere(QStringLiteral("(?<![A-Za-z_$])(LOCK|GET_LOCK)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression clause(
        QStringLiteral("(?<![A-Za-z_$])(LOCK|GET_LOCK)\\b|(?<![A-Za-z_$])FOR\\s+(UPDATE|SHARE)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return anywhere.match(text).hasMatch() || clause.match(sqlWords(text)).hasMatch();
}

bool ConsoleTextSetsItsSession(const QString& text)
{
    // On the text as the server reads its words too: a comment between
    // the two words is a blank to the server.
    static const QRegularExpression set(QStringLiteral("(?<![A-Za-z_$])SET\\s+STATEMENT\\b"), QRegularExpression::CaseInsensitiveOption);
    return set.match(text).hasMatch() || set.match(sqlWords(text)).hasMatch();
}

bool Query2ExcelScriptMode(const QString& text)
{
    const QString upper = text.trimmed().toUpper();
    return upper.contains(QStringLiteral("UPDATE")) || upper.contains(QStringLiteral("DROP"))
        || upper.contains(QStringLiteral("DELETE"));
}

bool SupportConditionRefused(const QString& condition)
{
    const QString& t = condition;
    int depth = 0;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == u'\'' || c == u'"' || c == u'`') {
            // A quoted literal or name: a doubled quote stays inside, and a
            // backslash escapes the next character (except in a name).
            for (++i; i < t.size(); ++i) {
                if (t.at(i) == u'\\' && c != u'`') {
                    ++i;
                } else if (t.at(i) == c) {
                    if (i + 1 < t.size() && t.at(i + 1) == c)
                        ++i;
                    else
                        break;
                }
            }
            if (i >= t.size())
                return true;  // left open
        } else if (c == u'/' && i + 1 < t.size() && t.at(i + 1) == u'*') {
            if (i + 2 < t.size() && (t.at(i + 2) == u'!' || t.at(i + 2) == u'M'))
                return true;  // the server runs what such a comment holds
            const int end = t.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0)
                return true;
            i = end + 1;
        } else if (c == u'#' || (c == u'-' && i + 1 < t.size() && t.at(i + 1) == u'-')) {
            // A comment to the end of the line would swallow the closing
            // parenthesis; the server's reading of "--" needs a space after
            // it, ours is stricter.
            return true;
        } else if (c == u';') {
            return true;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            if (--depth < 0)
                return true;
        }
    }
    return depth != 0;
}

bool ScriptControlsTransaction(const QString& text)
{
    // What the server reads as SQL words.
    const QString code = sqlWords(text);
    static const QRegularExpression words(
        QStringLiteral("\\b(COMMIT|ROLLBACK|SAVEPOINT|AUTOCOMMIT|XA|BEGIN|EXECUTE|PREPARE)\\b|\\bSTART\\s+TRANSACTION\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // A compound statement is known by its first word (after an optional
    // label; an executable comment's opening is a blank in the words).
    static const QRegularExpression compound(QStringLiteral("^\\s*(\\w+\\s*:\\s*)?(IF|CASE|LOOP|REPEAT|WHILE|FOR|DECLARE)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression label(QStringLiteral("^\\s*\\w+\\s*:"));
    return words.match(code).hasMatch() || compound.match(code).hasMatch() || label.match(code).hasMatch();
}

QString SupportSelectText(const QString& schema, const QString& table, const QString& condition)
{
    return QStringLiteral("SELECT * FROM ") + schema + u'.' + table + QStringLiteral(" WHERE ") + condition;
}

}  // namespace security::rules
