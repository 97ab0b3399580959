/*
 * Plays a terminal from the public fields its owner fills in. A connect call compares its
 * arguments and the key given earlier with those fields and sets `connected`, which most later
 * operations test before they answer. Records and users are read through two cursors that a "read
 * all" call sets to the start and each "next" call moves on. Connecting, control and feedback
 * calls are noted in `calls`, while plain reads leave no line there.
 */
#include "platform/attendance/SimulatedTerminal.h"

namespace zatt {

// Returns false so that callers can fail in one expression. A later success does not clear the
// number, so lastError() has meaning only right after a failure.
bool SimulatedTerminal::fail()
{
    lastError_ = errorOnFailure;
    return false;
}

bool SimulatedTerminal::setCommKey(int key)
{
    calls << QStringLiteral("setCommKey %1").arg(key);
    // Accepted unchecked; the key is compared only on connecting, so it has to be set before that.
    givenKey_ = key;
    return true;
}

bool SimulatedTerminal::connectNet(const QString& a, int port)
{
    calls << QStringLiteral("connectNet %1 %2").arg(a).arg(port);
    // A refused attempt leaves `connected` as it was, so it does not end an earlier connection.
    if (a != address || port != networkPort || !keyMatches())
        return fail();
    connected = true;
    return true;
}

bool SimulatedTerminal::connectSerial(int port, int machineNumber, int baudRate)
{
    calls << QStringLiteral("connectSerial %1 %2 %3").arg(port).arg(machineNumber).arg(baudRate);
    // The machine number and baud rate are recorded but do not decide the outcome.
    if (port != serialPort || !keyMatches())
        return fail();
    connected = true;
    return true;
}

bool SimulatedTerminal::registerEvents(int machineNumber, int mask)
{
    calls << QStringLiteral("registerEvents %1 %2").arg(machineNumber).arg(mask);
    return connected || fail();
}

std::optional<QString> SimulatedTerminal::firmwareVersion(int)
{
    if (!connected) return fail(), std::nullopt;
    return QStringLiteral("Ver 6.60 Sim");
}

std::optional<QString> SimulatedTerminal::serialNumber(int)
{
    if (!connected) return fail(), std::nullopt;
    return QStringLiteral("SIM0001");
}

std::optional<QString> SimulatedTerminal::productCode(int)
{
    if (!connected) return fail(), std::nullopt;
    return QStringLiteral("SIM-ATT");
}

std::optional<DeviceTime> SimulatedTerminal::deviceTime(int)
{
    if (!connected) return fail(), std::nullopt;
    return DeviceTime{2024, 3, 18, 8, 0, 0};
}

std::optional<int> SimulatedTerminal::deviceInfo(int, int item)
{
    // The comma runs fail() for its error number and drops its result; returning fail() itself
    // would give an optional holding 0, which reads as success.
    if (!connected) return fail(), std::nullopt;
    return item == 2 ? deviceId : 0;
}

// A disconnected terminal answers false here without setting an error.
bool SimulatedTerminal::isTft(int) { return connected && tft; }

std::optional<int> SimulatedTerminal::deviceStatus(int, int item)
{
    // Items outside 1 to 12 fail, while those inside without a count of their own answer 0.
    if (!connected || item < 1 || item > 12) return fail(), std::nullopt;
    switch (item) {
    case 2: return int(users.size());
    case 6: return int(records.size());
    default: return 0;
    }
}

bool SimulatedTerminal::enableDevice(int, bool enabled)
{
    calls << QStringLiteral("enableDevice %1").arg(enabled ? 1 : 0);
    if (!connected) return fail();
    locked = !enabled;
    return true;
}

bool SimulatedTerminal::readAllRecords(int)
{
    if (!connected) return fail();
    nextRecord_ = 0;
    return true;
}

std::optional<LogRecord> SimulatedTerminal::nextRecord(int, bool asTft)
{
    // The end of the log gives nothing and leaves lastError() alone, and so does a call before
    // readAllRecords, when the cursor is still -1.
    if (!connected || nextRecord_ < 0 || nextRecord_ >= records.size())
        return std::nullopt;
    // Works on a copy, so clearing the seconds leaves the stored record whole for a later TFT
    // read.
    LogRecord r = records[nextRecord_++];
    if (!asTft)
        r.second = 0;  // the LCD form has no seconds
    return r;
}

bool SimulatedTerminal::readAllUserIds(int)
{
    if (!connected) return fail();
    nextUser_ = 0;
    return true;
}

std::optional<TerminalUser> SimulatedTerminal::nextUser(int, bool)
{
    if (!connected || nextUser_ < 0 || nextUser_ >= users.size())
        return std::nullopt;
    return users[nextUser_++];
}

std::optional<QString> SimulatedTerminal::fingerTemplate(int, const QString& badgenumber, int finger)
{
    // An unknown badge gives an empty list, so every finger number then fails the range test.
    const QStringList fingers = templates.value(badgenumber);
    if (!connected || finger < 0 || finger >= fingers.size()) return fail(), std::nullopt;
    return fingers[finger];
}

std::optional<QString> SimulatedTerminal::userName(int, const QString& userId, bool)
{
    for (const TerminalUser& u : users)
        if (u.badgenumber == userId)
            return u.name;
    return fail(), std::nullopt;
}

bool SimulatedTerminal::feedback(int index)
{
    calls << QStringLiteral("feedback %1").arg(index);
    return connected || fail();
}

bool SimulatedTerminal::startVerify(int userId)
{
    calls << QStringLiteral("startVerify %1").arg(userId);
    return connected || fail();
}

bool SimulatedTerminal::refreshData(int machineNumber)
{
    calls << QStringLiteral("refreshData %1").arg(machineNumber);
    return connected || fail();
}

void SimulatedTerminal::disconnect()
{
    calls << QStringLiteral("disconnect");
    // Only the connection flag drops; the key, the lock and both cursors keep their values into
    // the next connection.
    connected = false;
}

}  // namespace zatt
