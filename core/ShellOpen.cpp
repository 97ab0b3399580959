/*
 * Passes programs and addresses to the system unless a hook is set. Each accessor returns a
 * reference to one process-wide function, so assigning through it installs the hook and assigning
 * an empty function brings the system call back.
 */
#include "core/ShellOpen.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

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

std::function<bool(const QUrl&)>& desktopOpenHook()
{
    static std::function<bool(const QUrl&)> hook;
    return hook;
}

bool OpenWithDesktop(const QUrl& address)
{
    if (desktopOpenHook())
        return desktopOpenHook()(address);
    return QDesktopServices::openUrl(address);
}
