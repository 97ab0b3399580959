/*
 * Runs a callback under a record lock, with a scope guard that unlocks on a normal return and on
 * an exception.
 */
#include "regulatory/RecordLocks.h"

#include "core/Locks.h"

#include <QScopeGuard>

namespace regulatory {

bool WithRecordLock(const QString& key, int tries, const std::function<void()>& work)
{
    if (!LockRecord(key, tries)) {
        ShowLockHolderWarning(key);
        return false;
    }
    const auto release = qScopeGuard([&] { UnlockRecord(key); });
    work();
    return true;
}

}  // namespace regulatory
