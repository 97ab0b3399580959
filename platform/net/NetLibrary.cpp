#include "platform/net/NetLibrary.h"

#include <QFile>

#include <dlfcn.h>

namespace znet {

const NetEntries* openNetLibrary(const QString& path, QString* why)
{
    // RTLD_LOCAL: its copies of the clients never stand in for the
    // program's own functions of the same names.
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        if (why)
            *why = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    using EntryFn = const NetEntries* (*)();
    const auto entry = reinterpret_cast<EntryFn>(dlsym(library, "ZentaraNetEntry"));
    if (!entry) {
        if (why)
            *why = path + QStringLiteral(": ZentaraNetEntry tidak ada");
        return nullptr;
    }
    return entry();
}

}  // namespace znet
