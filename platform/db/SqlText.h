#pragma once
// The one reading of SQL text that tells code from data: string and quoted
// identifier literals ('…', "…", `…`, doubled or backslash-escaped quotes
// inside) and comments (# and "-- " to the end of the line, /* … */). Code
// is what lies outside them.

#include <QString>

namespace zdb::sqltext {

// Calls onCode(stretch) for every stretch of code and onOther(stretch) for
// every literal or comment, in order; the stretches together are the text.
template <typename OnCode, typename OnOther>
void walk(const QString& sql, OnCode onCode, OnOther onOther)
{
    const qsizetype n = sql.size();
    auto startsComment = [&](qsizetype j) {
        const QChar d = sql[j];
        return d == u'#' || (d == u'-' && j + 2 < n && sql[j + 1] == u'-' && sql[j + 2].isSpace())
            || (d == u'/' && j + 1 < n && sql[j + 1] == u'*');
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        qsizetype j = i;
        if (c == u'\'' || c == u'"' || c == u'`') {
            j = i + 1;
            while (j < n) {
                if (sql[j] == u'\\' && c != u'`') { j += 2; continue; }
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            j = std::min(j + 1, n);
            onOther(sql.mid(i, j - i));
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            j = sql.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            onOther(sql.mid(i, j - i));
        } else if (startsComment(i)) {
            j = sql.indexOf(u'\n', i);
            if (j < 0) j = n;
            onOther(sql.mid(i, j - i));
        } else {
            while (j < n && sql[j] != u'\'' && sql[j] != u'"' && sql[j] != u'`' && !startsComment(j))
                ++j;
            onCode(sql.mid(i, j - i));
        }
        i = j;
    }
}

// True when the text's last code character is ";" (or there is no code):
// a statement appended after it starts a statement of its own.
inline bool endsWithTerminator(const QString& sql)
{
    QChar last;
    walk(
        sql,
        [&](const QString& code) {
            for (qsizetype k = code.size() - 1; k >= 0; --k)
                if (!code[k].isSpace()) { last = code[k]; return; }
        },
        [&](const QString& other) {
            // A literal is code too; a comment is not.
            const QChar first = other.isEmpty() ? QChar() : other[0];
            if (first == u'\'' || first == u'"' || first == u'`')
                last = first;
        });
    return last.isNull() || last == u';';
}

// An identifier (table or column name) as SQL text: in backquotes, a
// backquote inside doubled, so no name can end the identifier and start
// code. A name with a dot stays one identifier: qualify with
// quoteIdentifier(schema) + '.' + quoteIdentifier(table).
inline QString quoteIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(QStringLiteral("`"), QStringLiteral("``"));
    return u'`' + quoted + u'`';
}

}  // namespace zdb::sqltext
