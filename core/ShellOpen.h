#pragma once
// Starting another program through the system (the platform's shell
// "open"): the login starts the program anew after a password change, the
// updater its installer. Tests install a hook instead of starting anything.

#include <QString>
#include <QStringList>
#include <functional>

// Starts the program detached from this one, with no arguments unless
// given. True when it was started.
bool ShellOpen(const QString& program, const QStringList& arguments = {});

// When set, ShellOpen calls it instead and returns its answer.
std::function<bool(const QString& program, const QStringList& arguments)>& shellOpenHook();

class QUrl;
// Opens the address with the workstation's default handler (a browser for a
// web address). True when a handler took it.
bool OpenWithDesktop(const QUrl& address);
// When set, OpenWithDesktop calls it instead and returns its answer.
std::function<bool(const QUrl& address)>& desktopOpenHook();
