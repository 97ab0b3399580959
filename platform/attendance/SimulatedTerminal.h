#pragma once
// An attendance terminal in memory: what it holds is set by its owner (the
// tests), what it was asked is recorded, and its answers follow the device's
// rules (a key that does not match refuses the connection, reads fail while
// disconnected, records and users come in turn after a "read all").

#include "platform/attendance/TerminalDriver.h"

#include <QHash>
#include <QStringList>
#include <QVector>

namespace zatt {

class SimulatedTerminal : public TerminalDriver {
public:
    // What the terminal holds.
    QString address = QStringLiteral("127.0.0.1");
    int networkPort = 4370;
    int serialPort = 1;
    int commKey = 0;                 // 0: none asked
    bool tft = false;
    int deviceId = 1;
    QVector<LogRecord> records;
    QVector<TerminalUser> users;
    QHash<QString, QStringList> templates;  // badge -> fingers 0..2
    int errorOnFailure = -7;

    // What it was asked, one line per call ("connectSerial 3 7 115200").
    QStringList calls;
    bool connected = false;
    bool locked = false;

    bool setCommKey(int key) override;
    bool connectNet(const QString& address, int port) override;
    bool connectSerial(int port, int machineNumber, int baudRate) override;
    int lastError() const override { return lastError_; }
    bool registerEvents(int machineNumber, int mask) override;
    std::optional<QString> firmwareVersion(int machineNumber) override;
    std::optional<QString> serialNumber(int machineNumber) override;
    std::optional<QString> productCode(int machineNumber) override;
    std::optional<DeviceTime> deviceTime(int machineNumber) override;
    std::optional<int> deviceInfo(int machineNumber, int item) override;
    bool isTft(int machineNumber) override;
    std::optional<int> deviceStatus(int machineNumber, int item) override;
    bool enableDevice(int machineNumber, bool enabled) override;
    bool readAllRecords(int machineNumber) override;
    std::optional<LogRecord> nextRecord(int machineNumber, bool tft) override;
    bool readAllUserIds(int deviceId) override;
    std::optional<TerminalUser> nextUser(int deviceId, bool tft) override;
    std::optional<QString> fingerTemplate(int deviceId, const QString& badgenumber, int finger) override;
    std::optional<QString> userName(int machineNumber, const QString& userId, bool tft) override;
    bool feedback(int index) override;
    bool startVerify(int userId) override;
    bool refreshData(int machineNumber) override;
    void disconnect() override;

private:
    bool fail();
    bool keyMatches() const { return commKey == 0 || givenKey_ == commKey; }
    int givenKey_ = 0;
    int lastError_ = 0;
    int nextRecord_ = -1;
    int nextUser_ = -1;
};

}  // namespace zatt
