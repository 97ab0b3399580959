/*
 * Builds the SQL conditions that pick a request's authorisers, and parses request texts and
 * settings. Each condition begins with " AND ", so the pieces can be joined one after another and
 * appended to a condition that already stands. BuildAuthoriserFilter and
 * BuildFingerAuthoriserFilter combine the same limit, kind and branch helpers into a where1/where2
 * pair, which OpenAuthoriserList puts into the list's macros. No state is kept between calls.
 */
#include "security/AuthorisationRules.h"

namespace {

QString kindCondition(const QString& dbName, const QString& kind, const SqlQuote& quote)
{
    // One arg() call fills both places at once, so a "%1" inside the quoted kind is not taken for
    // a placeholder.
    return QStringLiteral(" AND `user` IN (SELECT `user` FROM %1.user_otorisasi WHERE jenis=%2)").arg(dbName, quote(kind));
}

// The limit is inclusive: a limit of 1000 covers a request of 1000. A NULL limit never satisfies
// the comparison, so such a user is not listed.
QString limitCondition(const QString& column, const Amount& nominal)
{
    return QStringLiteral(" AND %1 >= %2").arg(column, nominal.toSql());
}

// Branch authorisers of the requester's branch: every office of it, or,
// for a requester who works at the branch office itself, that office only.
QString branchCondition(const AuthoriserFilterInput& in, const SqlQuote& quote)
{
    QString offices = QStringLiteral("SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang=%2")
                          .arg(in.dbName, quote(in.kodeCabang));
    // Office "002" of branch "001" gets every office of 001; office "001" of branch "001" gets
    // only 001 itself.
    if (in.kodeKantor == in.kodeCabang)
        offices += QStringLiteral(" AND kode_kantor=kode_cabang");
    return QStringLiteral(" AND kd_cabang IN (%1)").arg(offices);
}

}  // namespace

QString NormaliseRequestText(const QString& text)
{
    if (!text.startsWith(u'{'))
        return text;
    // For example "{'no_rek': '12'}" becomes "no rek=12".
    QString out = text;
    out.remove(u'{');
    out.remove(u'}');
    out.remove(QStringLiteral(", "));
    out.remove(u'\'');
    out.replace(QStringLiteral(": "), QStringLiteral("="));
    out.replace(u'_', u' ');
    return out;
}

QVector<RequestField> RequestFields(const QString& text)
{
    QVector<RequestField> fields;
    for (QString line : text.split(u'\n')) {
        // The CR goes before the empty test, so a line of CR LF alone is skipped too.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // "a=b=c" gives the name "a" and the value "b=c".
        const qsizetype eq = line.indexOf(u'=');
        fields.append(eq < 0 ? RequestField{line, QString()} : RequestField{line.left(eq), line.mid(eq + 1)});
    }
    return fields;
}

QString AppendRequestLine(const QString& text, const QString& name, const QString& value)
{
    return text + QStringLiteral("\r\n") + name + u'=' + value;
}

AuthoriserFilter BuildAuthoriserFilter(const AuthoriserFilterInput& in, const SqlQuote& quote)
{
    if (in.mode != AuthoriserMode::ByKind) {
        // Back-dated work: the cash limit and the kind only; any branch.
        const QString kind = in.mode == AuthoriserMode::BackDate ? QStringLiteral("BACK_DATE")
                                                                 : QStringLiteral("BACK_DATE_LOGIN");
        const QString both = limitCondition(QStringLiteral("pengeluaran"), in.nominal) + kindCondition(in.dbName, kind, quote);
        return {both, both};
    }
    const QString column = in.tob == QStringLiteral("T") ? QStringLiteral("pengeluaran") : QStringLiteral("pengeluaran_ob");
    QString common = limitCondition(column, in.nominal);
    if (!in.requestKey.trimmed().isEmpty()) {
        common += kindCondition(in.dbName, in.requestKey, quote);
        if (!in.excludeUserId.isEmpty())
            common += QStringLiteral(" AND user_id <> %1").arg(quote(in.excludeUserId));
    }
    return {common, common + branchCondition(in, quote)};
}

AuthoriserFilter BuildFingerAuthoriserFilter(const AuthoriserFilterInput& in, const QString& fingerMaxAmount,
                                             const SqlQuote& quote)
{
    const auto maximum = Amount::parse(fingerMaxAmount.trimmed());
    // 1=0 matches no row; leaving the condition out instead would drop the maximum's check and
    // widen the list.
    if (!maximum)
        return {QStringLiteral(" AND 1=0"), QStringLiteral(" AND 1=0")};
    QString both = limitCondition(QStringLiteral("pengeluaran"), in.nominal);
    if (!in.requestKey.trimmed().isEmpty())
        both += kindCondition(in.dbName, in.requestKey, quote);
    both += QStringLiteral(" AND user_id IN (SELECT user_id FROM %1.user_finger WHERE scan_finger IS NOT NULL "
                           "AND LENGTH(scan_finger) > 0)").arg(in.dbName);
    // Both limits must hold, so the larger decides: amount 500 with maximum 2000 needs a limit of
    // 2000.
    both += limitCondition(QStringLiteral("pengeluaran"), *maximum);
    both += branchCondition(in, quote);
    return {both, both};
}

QStringList ParseKindList(const QString& setting)
{
    QStringList kinds;
    for (QString item : setting.split(u',')) {
        item = item.trimmed();
        // A pair of quotes needs two characters, so a lone quote stays as it is. The split came
        // first: a comma inside quotes also separates items.
        if (item.size() >= 2 && (item.front() == u'"' || item.front() == u'\'') && item.back() == item.front())
            item = item.mid(1, item.size() - 2);
        if (!item.trimmed().isEmpty())
            kinds << item;
    }
    return kinds;
}

int AutoCloseSeconds(const QString& setting)
{
    bool ok = false;
    const int seconds = setting.trimmed().toInt(&ok);
    // 0 stays 0; a negative number or one too large for int gives 10.
    return ok && seconds >= 0 ? seconds : 10;
}
