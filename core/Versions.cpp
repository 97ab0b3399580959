#include "core/Versions.h"

#include <QStringList>

namespace {
qint64 versionPart(const QStringList& parts, qsizetype i)
{
    if (i >= parts.size())
        return 0;
    bool ok = false;
    const qint64 n = parts[i].trimmed().toLongLong(&ok);
    return ok ? n : 0;
}
}  // namespace

int CompareVersions(const QString& a, const QString& b)
{
    const QStringList pa = a.trimmed().split(u'.');
    const QStringList pb = b.trimmed().split(u'.');
    const qsizetype n = std::max(pa.size(), pb.size());
    for (qsizetype i = 0; i < n; ++i) {
        const qint64 x = versionPart(pa, i);
        const qint64 y = versionPart(pb, i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}
