#include "core/MaskSecrets.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

bool maskIsQuote(QChar c) { return c == u'\'' || c == u'"'; }

bool maskIsNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Names whose value is a secret: a password-like word anywhere in the name,
// or a short word as one part of an underscored name (kode_otp, fcm_token),
// where a plain substring test would also hit "pinjaman" or "passport".
bool maskIsSecretName(const QString& name)
{
    const QString n = name.toLower();
    for (const char* word : {"password", "passwd", "pwd", "secret"})
        if (n.contains(QLatin1String(word)))
            return true;
    for (const QString& part : n.split(u'_', Qt::SkipEmptyParts))
        for (const char* word : {"pass", "sandi", "pin", "otp", "token"})
            if (part == QLatin1String(word))
                return true;
    return false;
}

// Just past the literal that opens at `open` ('...', "..."): a doubled quote
// or a backslash escape stays inside. An unterminated literal (a statement
// cut short in a server message) runs to the end of the text.
qsizetype maskLiteralEnd(const QString& s, qsizetype open, bool* closed)
{
    const QChar quote = s.at(open);
    for (qsizetype i = open + 1; i < s.size(); ++i) {
        if (s.at(i) == u'\\') {
            ++i;
        } else if (s.at(i) == quote) {
            if (i + 1 < s.size() && s.at(i + 1) == quote) {
                ++i;
            } else {
                *closed = true;
                return i + 1;
            }
        }
    }
    *closed = false;
    return s.size();
}

struct MaskEdit {
    qsizetype start;
    qsizetype end;
    QString text;
};

QString maskApply(const QString& s, std::vector<MaskEdit> edits)
{
    std::sort(edits.begin(), edits.end(), [](const MaskEdit& a, const MaskEdit& b) { return a.start < b.start; });
    QString out;
    qsizetype last = 0;
    for (const MaskEdit& e : edits) {
        if (e.start < last)
            continue;  // inside a value already masked
        out += QStringView(s).mid(last, e.start - last);
        out += e.text;
        last = e.end;
    }
    out += QStringView(s).mid(last);
    return out;
}

// The items of the list that opens at `open`, as [start, end) spans without
// the blanks around them; `close` gets the index of the closing ')'.
std::vector<std::pair<qsizetype, qsizetype>> maskListItems(const QString& s, qsizetype open, qsizetype* close)
{
    std::vector<std::pair<qsizetype, qsizetype>> items;
    qsizetype start = open + 1;
    int depth = 0;
    qsizetype i = open + 1;
    auto addItem = [&](qsizetype end) {
        qsizetype a = start;
        qsizetype b = end;
        while (a < b && s.at(a).isSpace())
            ++a;
        while (b > a && s.at(b - 1).isSpace())
            --b;
        items.emplace_back(a, b);
    };
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (maskIsQuote(c)) {
            bool closed = false;
            i = maskLiteralEnd(s, i, &closed) - 1;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            if (depth == 0)
                break;
            --depth;
        } else if (c == u',' && depth == 0) {
            addItem(i);
            start = i + 1;
        }
    }
    addItem(i);
    *close = i;
    return items;
}

// Index of the ')' that closes the '(' at `open`, or the text's end.
qsizetype maskClosingParen(const QString& s, qsizetype open)
{
    qsizetype close = 0;
    maskListItems(s, open, &close);
    return close;
}

// The arguments of the call whose '(' is at `open`, masked whole.
MaskEdit maskCallArguments(const QString& s, qsizetype open)
{
    const qsizetype close = maskClosingParen(s, open);
    return {open + 1, close, u'\'' + kMaskedSecret + u'\''};
}

// The value that starts at `from`: a quoted literal keeps its quotes, a
// function call keeps its name, anything else is masked up to the next
// blank, separator or bracket.
MaskEdit maskValueAt(const QString& s, qsizetype from)
{
    if (from >= s.size())
        return {from, from, QString()};
    const QChar first = s.at(from);
    if (maskIsQuote(first)) {
        bool closed = false;
        const qsizetype end = maskLiteralEnd(s, from, &closed);
        return {from, end, first + kMaskedSecret + (closed ? QString(first) : QString())};
    }
    if (first == u'(')
        return maskCallArguments(s, from);
    qsizetype end = from;
    while (end < s.size() && maskIsNameChar(s.at(end)))
        ++end;
    if (end > from && end < s.size() && s.at(end) == u'(')
        return maskCallArguments(s, end);
    static const QString stops = QStringLiteral(",;&)(\"'`<>|");
    while (end < s.size() && !s.at(end).isSpace() && !stops.contains(s.at(end)))
        ++end;
    if (end == from)
        return {from, from, QString()};
    return {from, end, kMaskedSecret};
}

qsizetype maskSkipSpaces(const QString& s, qsizetype i)
{
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    return i;
}

// MD5('x'), PASSWORD('x'), AES_ENCRYPT(x, key) ...: the arguments are the secret.
QString maskFunctionArguments(const QString& s)
{
    static const QRegularExpression call(
        QStringLiteral("\\b(?:md5|sha|sha1|sha2|password|old_password|aes_encrypt|aes_decrypt|des_encrypt|"
                       "des_decrypt|encrypt|encode|decode)\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    std::vector<MaskEdit> edits;
    for (auto it = call.globalMatch(s); it.hasNext();)
        edits.push_back(maskCallArguments(s, it.next().capturedEnd() - 1));
    return maskApply(s, std::move(edits));
}

// CREATE/ALTER USER ... IDENTIFIED BY 'x', IDENTIFIED VIA plugin USING 'x'.
QString maskAccountSecrets(const QString& s)
{
    static const QRegularExpression identified(
        QStringLiteral("\\bIDENTIFIED\\s+(?:BY(?:\\s+PASSWORD)?|(?:VIA|WITH)\\s+\\w+\\s+(?:USING|AS))\\s*"),
        QRegularExpression::CaseInsensitiveOption);
    std::vector<MaskEdit> edits;
    for (auto it = identified.globalMatch(s); it.hasNext();)
        edits.push_back(maskValueAt(s, it.next().capturedEnd()));
    return maskApply(s, std::move(edits));
}

// INSERT/REPLACE INTO t (user, password) VALUES ('ani', 'x'), (...): the
// values of the secret columns, by position.
QString maskInsertedValues(const QString& s)
{
    static const QRegularExpression columnsThenValues(QStringLiteral("\\(([^()]*)\\)\\s*VALUES?\\s*\\("),
                                                      QRegularExpression::CaseInsensitiveOption);
    std::vector<MaskEdit> edits;
    for (auto it = columnsThenValues.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        std::vector<int> secret;
        const QStringList columns = m.captured(1).split(u',');
        for (int c = 0; c < columns.size(); ++c) {
            QString name = columns[c].trimmed();
            name.remove(u'`');
            name = name.mid(name.lastIndexOf(u'.') + 1);
            if (maskIsSecretName(name))
                secret.push_back(c);
        }
        if (secret.empty())
            continue;
        qsizetype open = m.capturedEnd() - 1;
        for (;;) {
            qsizetype close = 0;
            const auto items = maskListItems(s, open, &close);
            for (int c : secret) {
                if (c < int(items.size()) && items[c].second > items[c].first) {
                    const MaskEdit v = maskValueAt(s, items[c].first);
                    edits.push_back({items[c].first, items[c].second,
                                     v.end == items[c].second ? v.text : kMaskedSecret});
                }
            }
            // Further rows: ", (...)".
            qsizetype next = maskSkipSpaces(s, close + 1);
            if (next >= s.size() || s.at(next) != u',')
                break;
            next = maskSkipSpaces(s, next + 1);
            if (next >= s.size() || s.at(next) != u'(')
                break;
            open = next;
        }
    }
    return maskApply(s, std::move(edits));
}

// password='x', `pwd` = x, "password": "x", Password=x; (SQL, JSON,
// connection strings, key: value lines).
QString maskNamedValues(const QString& s)
{
    static const QRegularExpression name(QStringLiteral("[A-Za-z_][A-Za-z0-9_$]*"));
    static const QRegularExpression op(QStringLiteral("[`\"'\\]]?\\s*(?::=|<=>|<>|!=|=|:(?!:))\\s*"));
    std::vector<MaskEdit> edits;
    for (auto it = name.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        if (m.capturedStart() > 0 && maskIsNameChar(s.at(m.capturedStart() - 1)))
            continue;
        if (!maskIsSecretName(m.captured()))
            continue;
        const auto o = op.match(s, m.capturedEnd(), QRegularExpression::NormalMatch,
                                QRegularExpression::AnchorAtOffsetMatchOption);
        if (!o.hasMatch())
            continue;
        const MaskEdit v = maskValueAt(s, o.capturedEnd());
        if (v.end > v.start || !v.text.isEmpty())
            edits.push_back(v);
    }
    return maskApply(s, std::move(edits));
}

QString maskHexRuns(QString s)
{
    // Digests of passwords (32 digits) and enciphered values (longer).
    static const QRegularExpression hex(QStringLiteral("(?<![0-9A-Za-z_])[0-9A-Fa-f]{32,}(?![0-9A-Za-z_])"));
    return s.replace(hex, kMaskedSecret);
}

QString maskOneTimeCodes(QString s)
{
    // "Kode OTP Anda adalah 48213": the code in the text of its SMS.
    static const QRegularExpression code(QStringLiteral("(\\bOTP\\b[^0-9\\r\\n]{0,40}?)[0-9]{3,}"),
                                         QRegularExpression::CaseInsensitiveOption);
    // The approval code and the temporary password of the self-service
    // e-mails: the value after its caption, up to a blank, a quote or an
    // escaped line end. No word boundary before the caption: in a statement
    // it follows an escaped line end ("\nKode").
    static const QRegularExpression handedOver(
        QStringLiteral("((?:Kode Persetujuan Anda|Password Sementara Anda)\\s*:\\s*)[^\\s'\"\\\\]+"),
        QRegularExpression::CaseInsensitiveOption);
    s.replace(code, QStringLiteral("\\1") + kMaskedSecret);
    return s.replace(handedOver, QStringLiteral("\\1") + kMaskedSecret);
}

// A row of the settings table whose key names a secret (FTP_PASSWORD,
// MAIL_SMTP_PASSWORD, ...): the key sits in `id` and the secret in
// `value`, a column whose name says nothing. Statement by statement (split
// at ";" outside literals), a statement of the parameter table that names
// such a key gets its `value` assignments and, in a VALUES list, the
// literal that follows the key masked.
QString maskSecretSettings(const QString& text)
{
    static const QRegularExpression secretKey(QStringLiteral("'([A-Za-z0-9_]+)'"));
    static const QRegularExpression table(QStringLiteral("\\bparameter\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression assigned(QStringLiteral("(`?\\bvalue`?\\s*=\\s*)'(?:[^'\\\\]|\\\\.|'')*'"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype start = 0;
    auto flush = [&](qsizetype end) {
        QString statement = text.mid(start, end - start);
        if (statement.contains(table)) {
            QStringList keys;
            for (auto it = secretKey.globalMatch(statement); it.hasNext();) {
                const QString key = it.next().captured(1);
                if (maskIsSecretName(key))
                    keys << key;
            }
            if (!keys.isEmpty()) {
                statement.replace(assigned, QStringLiteral("\\1'") + kMaskedSecret + u'\'');
                for (const QString& key : keys) {
                    const QRegularExpression following(QStringLiteral("('%1'\\s*,\\s*)'(?:[^'\\\\]|\\\\.|'')*'")
                                                           .arg(QRegularExpression::escape(key)));
                    statement.replace(following, QStringLiteral("\\1'") + kMaskedSecret + u'\'');
                }
            }
        }
        out += statement;
        start = end;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (maskIsQuote(text.at(i))) {
            bool closed = false;
            i = maskLiteralEnd(text, i, &closed) - 1;
        } else if (text.at(i) == u';') {
            flush(i + 1);
        }
    }
    flush(text.size());
    return out;
}

}  // namespace

QString MaskSecrets(const QString& text)
{
    QString s = maskSecretSettings(text);
    s = maskFunctionArguments(s);
    s = maskAccountSecrets(s);
    s = maskInsertedValues(s);
    s = maskNamedValues(s);
    s = maskHexRuns(s);
    return maskOneTimeCodes(s);
}
