#pragma once
// The fingerprint attendance terminal as the screens use it: exactly the
// operations the attendance download calls, each returning a success flag
// or nothing, the last error number, and the terminal's real-time events.
// A driver speaks one device's protocol; the program obtains one from
// terminalDriverFactory(). The simulator (SimulatedTerminal.h) stands in
// for the device on this machine and in the tests; no driver of a real
// device's protocol ships with the program yet, so without one installed
// every connection fails with an error number the screen shows.

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace zatt {

struct DeviceTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// One record of the attendance log. The LCD form carries no seconds.
struct LogRecord {
    QString badgenumber;
    int verifyMode = 0;
    int inOutState = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int workCode = 0;
};

struct TerminalUser {
    QString badgenumber;
    QString name;
    QString password;
    int privilege = 0;
    bool enabled = true;
};

// An attendance event: a finger scanned at the terminal.
struct ScanEvent {
    QString badgenumber;
    int invalid = 0;
    int state = 0;
    int verifyMethod = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class TerminalDriver {
public:
    virtual ~TerminalDriver() = default;

    virtual bool setCommKey(int key) = 0;
    virtual bool connectNet(const QString& address, int port) = 0;
    // `port` is also the control's serial port (CommPort).
    virtual bool connectSerial(int port, int machineNumber, int baudRate) = 0;
    virtual int lastError() const = 0;
    virtual bool registerEvents(int machineNumber, int mask) = 0;
    virtual std::optional<QString> firmwareVersion(int machineNumber) = 0;
    virtual std::optional<QString> serialNumber(int machineNumber) = 0;
    virtual std::optional<QString> productCode(int machineNumber) = 0;
    virtual std::optional<DeviceTime> deviceTime(int machineNumber) = 0;
    virtual std::optional<int> deviceInfo(int machineNumber, int item) = 0;
    virtual bool isTft(int machineNumber) = 0;
    // Status 1 to 12; 6 is the number of attendance records.
    virtual std::optional<int> deviceStatus(int machineNumber, int item) = 0;
    // false locks the terminal's keypad for a download, true releases it.
    virtual bool enableDevice(int machineNumber, bool enabled) = 0;
    virtual bool readAllRecords(int machineNumber) = 0;
    virtual std::optional<LogRecord> nextRecord(int machineNumber, bool tft) = 0;
    virtual bool readAllUserIds(int deviceId) = 0;
    virtual std::optional<TerminalUser> nextUser(int deviceId, bool tft) = 0;
    virtual std::optional<QString> fingerTemplate(int deviceId, const QString& badgenumber, int finger) = 0;
    virtual std::optional<QString> userName(int machineNumber, const QString& userId, bool tft) = 0;
    virtual bool feedback(int index) = 0;
    virtual bool startVerify(int userId) = 0;
    // The operation called first on disconnecting (refreshes the terminal).
    virtual bool refreshData(int machineNumber) = 0;
    virtual void disconnect() = 0;

    // Real-time events, delivered on the thread that owns the driver.
    std::function<void(const ScanEvent&)> onAttTransaction;
    std::function<void(int enrollNumber)> onEnrollFinger;
    std::function<void(int userId)> onVerify;
};

// Makes the driver of the installed device; null when none is installed.
std::function<std::unique_ptr<TerminalDriver>()>& terminalDriverFactory();

}  // namespace zatt
