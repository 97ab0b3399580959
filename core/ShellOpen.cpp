#include "core/ShellOpen.h"

#include <QProcess>

std::function<bool(const QString&, const QStringList&)>& shellOpenHook()
{
    static std::function<bool(const QString&, const QStringList&)> hook;
    return hook;
}

bool ShellOpen(const QString& program, const QStringList& arguments)
{
    if (shellOpenHook())
        return shellOpenHook()(program, arguments);
    return QProcess::startDetached(program, arguments);
}
