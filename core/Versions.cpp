#include "core/Versions.h"

#include <QStringList>

namespace {

bool versionPartIsNumber(const QString& part)
{
    if (part.isEmpty())
        return false;
    for (QChar c : part)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Two digit strings as numbers of any length: no overflow on a long part.
int compareDigitRuns(QString a, QString b)
{
    while (a.size() > 1 && a.startsWith(u'0'))
        a.remove(0, 1);
    while (b.size() > 1 && b.startsWith(u'0'))
        b.remove(0, 1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int compareVersionParts(const QString& a, const QString& b)
{
    const bool na = versionPartIsNumber(a);
    const bool nb = versionPartIsNumber(b);
    if (na && nb)
        return compareDigitRuns(a, b);
    // A number sorts before a text part ("3.0.1" before "3.0.beta"); two
    // texts by their characters.
    if (na != nb)
        return na ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

int CompareVersions(const QString& a, const QString& b)
{
    const QStringList pa = a.trimmed().split(u'.');
    const QStringList pb = b.trimmed().split(u'.');
    const qsizetype n = std::max(pa.size(), pb.size());
    for (qsizetype i = 0; i < n; ++i) {
        QString x = i < pa.size() ? pa[i].trimmed() : QString();
        QString y = i < pb.size() ? pb[i].trimmed() : QString();
        if (x.isEmpty())
            x = QStringLiteral("0");
        if (y.isEmpty())
            y = QStringLiteral("0");
        if (const int c = compareVersionParts(x, y))
            return c;
    }
    return 0;
}
