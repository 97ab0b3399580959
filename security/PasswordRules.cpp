/*
 * Checks a new password against fixed rules, and turns a textual user-number filter into a numeric
 * range. Both functions work on their arguments alone and touch no widget or database, so the
 * caller decides what to show or query. The password check stops at the first broken rule and
 * returns its message; the filter parser starts from the widest range and lets each term narrow
 * it.
 */
#include "security/PasswordRules.h"

#include <QRegularExpression>
#include <QStringList>

#include <limits>

namespace {

const QString kPasswordSigns = QStringLiteral("-+*~!@#$");

}  // namespace

std::optional<QString> CheckPasswordRules(const QString& password, const QString& confirmation)
{
    const QString p = password.trimmed();
    if (p.size() < 6)
        return QStringLiteral("Maaf panjang password minimal 6 karakter...!");
    bool capital = false, small = false, digit = false, sign = false;
    // Only ASCII letters and digits count: an accented capital is accepted as a character but
    // doesn't satisfy the capital rule. "Abcd1-" passes, "Abcde1" fails for want of a sign.
    for (QChar c : p) {
        capital = capital || (c >= u'A' && c <= u'Z');
        small = small || (c >= u'a' && c <= u'z');
        digit = digit || (c >= u'0' && c <= u'9');
        sign = sign || kPasswordSigns.contains(c);
    }
    if (!(capital && small && digit && sign))
        return QStringLiteral("Maaf password harus mengandung kombinasi Huruf Besar, Huruf kecil, Angka dan Tanda Baca "
                              "(- + * ~ ! @ # $ )...!");
    if (p != confirmation.trimmed())
        return QStringLiteral("Maaf password yang anda masukkan tidak sama dengan konfirmasi password...!");
    return std::nullopt;
}

std::optional<UserIdRange> ParseUserIdFilter(const QString& setting)
{
    QString s = setting.trimmed();
    static const QRegularExpression where(QStringLiteral("^WHERE\\s+"), QRegularExpression::CaseInsensitiveOption);
    s.remove(where);
    UserIdRange range;
    // One below the largest qint64, so that high + 1 can still be computed without overflow.
    range.high = std::numeric_limits<qint64>::max() - 1;
    if (s.isEmpty())
        return range;
    static const QRegularExpression andWord(QStringLiteral("\\s+AND\\s+"), QRegularExpression::CaseInsensitiveOption);
    // The back-reference demands a closing backquote exactly when there is an opening one. At most
    // 15 digits are taken, so the conversion and the n - 1 and n + 1 below stay within qint64.
    static const QRegularExpression term(QStringLiteral("^(`?)user_id\\1\\s*(<=|>=|<|>|=)\\s*([0-9]{1,15})$"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Terms intersect: "user_id > 100 AND user_id <= 500" gives 101 to 500. One unreadable term
    // rejects the whole setting instead of being skipped.
    for (const QString& part : s.split(andWord)) {
        const auto m = term.match(part.trimmed());
        if (!m.hasMatch())
            return std::nullopt;
        const QString op = m.captured(2);
        const qint64 n = m.captured(3).toLongLong();
        if (op == QStringLiteral("<"))
            range.high = std::min(range.high, n - 1);
        else if (op == QStringLiteral("<="))
            range.high = std::min(range.high, n);
        else if (op == QStringLiteral(">"))
            range.low = std::max(range.low, n + 1);
        else if (op == QStringLiteral(">="))
            range.low = std::max(range.low, n);
        else {
            // Equality narrows both ends. "user_id = 5 AND user_id = 7" ends with low 7 and high
            // 5, an empty range and not nullopt.
            range.low = std::max(range.low, n);
            range.high = std::min(range.high, n);
        }
    }
    return range;
}
