#include "security/FingerUserStore.h"

#include "core/IniFile.h"

#include <QFile>
#include <QSet>

TUserDatabase::TUserDatabase(QString fileName) : fileName_(std::move(fileName)) {}

bool TUserDatabase::checkName()
{
    if (!fileName_.isEmpty())
        return true;
    error_ = QStringLiteral("User database name length is zero");
    return false;
}

bool TUserDatabase::Load()
{
    if (!checkName())
        return false;
    entries_.clear();
    // Which sections exist: a section without keys still counts as present.
    QSet<QString> sections;
    QFile file(fileName_);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QByteArray& raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.startsWith(u'[') && line.endsWith(u']'))
                sections.insert(line.mid(1, line.size() - 2).trimmed().toLower());
        }
    }
    for (int n = 0; sections.contains(QStringLiteral("user%1").arg(n)); ++n) {
        const QString section = QStringLiteral("User%1").arg(n);
        bool ok = false;
        const int id = ReadIniString(fileName_, section, QStringLiteral("ID"), QString()).toInt(&ok);
        const QString userName = ReadIniString(fileName_, section, QStringLiteral("UserName"), QString());
        if (!ok || id < 0 || userName.isEmpty())
            continue;
        entries_.append({userName, id});
    }
    return true;
}

bool TUserDatabase::Save()
{
    if (!checkName())
        return false;
    QFile::remove(fileName_);
    bool ok = true;
    for (int n = 0; n < entries_.size(); ++n) {
        const QString section = QStringLiteral("User%1").arg(n);
        ok = WriteIniString(fileName_, section, QStringLiteral("UserName"), entries_[n].UserName)
            && WriteIniString(fileName_, section, QStringLiteral("ID"), QString::number(entries_[n].ID)) && ok;
    }
    if (entries_.isEmpty()) {
        // An empty store is an empty file, as the engine's files are kept.
        QFile empty(fileName_);
        ok = empty.open(QIODevice::WriteOnly);
    }
    QFile::setPermissions(fileName_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!ok)
        error_ = QStringLiteral("User database cannot be written");
    return ok;
}
