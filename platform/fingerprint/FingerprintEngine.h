#pragma once
// The fingerprint engine the authorisation and enrolment screens call on:
// a template database (one file, protected by a password) holding enrolled
// fingers under engine user ids, a scanner named at initialisation,
// enrolment and verification that block until a finger was read, the time
// ran out or the scan was cancelled, and each enrolled finger's picture.
//
// Every call answers 0 (or a non-negative value) on success and a negative
// error code on failure; errorMessage() gives the text of a code. enroll()
// and verify() block and are meant for a worker thread; cancel() may be
// called from any thread while one of them waits.

#include <QImage>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

namespace zfp {

// How a scan ended (the `status` of enroll() and verify()).
enum ScanStatus : int {
    ScanDone = 1,       // a finger was read (enrolled, or compared)
    NoScanner = 2,      // the scanner is not there
    ScanTimedOut = 3,   // no finger within the time-out
    ScanCancelled = 4,  // cancel() or the caller's stop flag
    ScanBadRead = 5,    // a finger was read but gave nothing usable
};

enum Error : int {
    Ok = 0,
    ErrNotInitialised = -1,
    ErrAlreadyInitialised = -2,
    ErrDatabaseRead = -3,
    ErrDatabaseWrite = -4,
    ErrDatabaseRefused = -5,  // wrong password or a damaged file
    ErrUnknownUser = -6,
    ErrIndexOutOfRange = -7,
    ErrBusy = -8,             // another scan is waiting
    ErrInvalidArgument = -9,
};

struct EnrollResult {
    int status = 0;
    int userId = -1;  // engine id of the new user when status is ScanDone
};

struct VerifyResult {
    int status = 0;
    int score = 0;    // above 0: the finger matches the enrolled one
};

class FingerprintEngine {
public:
    virtual ~FingerprintEngine() = default;

    // Opens the template database (a missing file is a new, empty one) with
    // its password, for the named scanner.
    virtual int initialize(const QString& databaseFile, const QString& password, const QString& scannerName) = 0;
    // Writes the database back when enrolment changed it, then releases the
    // engine; a waiting scan is cancelled first. After it the file is complete.
    virtual int uninitialize() = 0;
    virtual bool isInitialized() const = 0;

    // Reads a finger and adds it as a new user. `stop`, when given, is a
    // flag the caller may set to end the wait as cancel() does; a flag set
    // before the call ends it at once.
    virtual int enroll(int timeoutMs, EnrollResult& result, const std::atomic_bool* stop = nullptr) = 0;
    // Reads a finger and compares it with the enrolled user `userId`.
    virtual int verify(int userId, int timeoutMs, VerifyResult& result, const std::atomic_bool* stop = nullptr) = 0;
    // Makes a waiting enroll() or verify() return ScanCancelled at once.
    virtual int cancel() = 0;

    virtual int userCount() const = 0;
    // Index of the user with that engine id, or ErrUnknownUser.
    virtual int userIndexById(int userId) const = 0;
    // Engine id of the user at that index, or ErrIndexOutOfRange.
    virtual int userIdAt(int index) const = 0;
    // The picture of the enrolled finger.
    virtual int userImage(int userId, QImage& image) const = 0;
    // Removes every user; the next enrolment is numbered 0 again.
    virtual int clearUsers() = 0;

    virtual QString errorMessage(int code) const = 0;
};

// The engine of this workstation. Tests and other installations may put
// another maker in place; an empty one restores the file-backed engine.
using EngineFactory = std::function<std::unique_ptr<FingerprintEngine>()>;
std::unique_ptr<FingerprintEngine> createEngine();
void setEngineFactory(EngineFactory factory);

}  // namespace zfp
