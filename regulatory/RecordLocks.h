#pragma once
// A change of a listed row under its record lock (core/Locks.h).

#include <QString>
#include <functional>

namespace regulatory {

// Runs `work` holding the key (taken with `tries` attempts, released after
// `work` whatever way it ends); when another user holds it, shows the lock
// warning naming that user instead and answers false.
bool WithRecordLock(const QString& key, int tries, const std::function<void()>& work);

}  // namespace regulatory
