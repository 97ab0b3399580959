#include "tests/support/SchemaPool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <cstdio>

namespace ztest {

namespace {
// The harness's prefixes, "zt" + eight hex digits + "_" (TestDb.cpp): no
// other file of the folder is ever taken for a set.
const QRegularExpression& setName()
{
    static const QRegularExpression re(QStringLiteral("^zt[0-9a-f]{8}_$"));
    return re;
}
}  // namespace

QString TakePooledSet(const QString& poolDir, const QString& templatePrefix)
{
    if (poolDir.isEmpty())
        return QString();
    const QDir dir(poolDir);
    const QString mine = QStringLiteral(".taken-%1").arg(QCoreApplication::applicationPid());
    for (const QString& name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!setName().match(name).hasMatch())
            continue;
        // rename() is atomic: of the programs that try the same file at
        // once, one moves it and the others find it gone.
        const QString taken = dir.filePath(name + mine);
        if (std::rename(QFile::encodeName(dir.filePath(name)).constData(), QFile::encodeName(taken).constData()) != 0)
            continue;
        QFile f(taken);
        const QString from = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        f.close();
        f.remove();
        // A set copied from another template is no copy of this one: it
        // stays out of the pool (the run's server goes with it at the end).
        if (from == templatePrefix)
            return name;
    }
    return QString();
}

bool OfferPooledSet(const QString& poolDir, const QString& templatePrefix, const QString& prefix)
{
    if (poolDir.isEmpty() || !setName().match(prefix).hasMatch())
        return false;
    // Written whole under another name first, then renamed: a program that
    // looks at the pool meanwhile never takes a half-written file.
    QSaveFile f(QDir(poolDir).filePath(prefix));
    return f.open(QIODevice::WriteOnly) && f.write(templatePrefix.toUtf8()) == templatePrefix.toUtf8().size() && f.commit();
}

}  // namespace ztest
