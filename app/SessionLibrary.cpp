// Session() of the program: the session library is opened from the
// program's own folder the first time the login asks for it. Its name and
// folder are fixed: no setting, environment variable or search path can
// make the program load another file in its place.
#include "app/SessionEntry.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

namespace {

constexpr char kSessionLibrary[] = "libZentaraSession.so";

QString& unavailableReason()
{
    static QString reason;
    return reason;
}

const SessionEntry* openSession()
{
    const QString path = QCoreApplication::applicationDirPath() + u'/' + QLatin1String(kSessionLibrary);
    // Every symbol bound now: a library that does not fit the program is
    // refused here, not by a crash in the middle of a screen.
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        unavailableReason() = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    using EntryFn = const SessionEntry* (*)();
    const auto entry = reinterpret_cast<EntryFn>(dlsym(library, "ZentaraSessionEntry"));
    if (!entry) {
        unavailableReason() = path + QStringLiteral(": ZentaraSessionEntry tidak ada");
        return nullptr;
    }
    return entry();
}

}  // namespace

const SessionEntry* Session()
{
    static const SessionEntry* const session = openSession();
    return session;
}

QString SessionUnavailableReason() { return unavailableReason(); }
