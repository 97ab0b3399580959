/*
 * Enrols and verifies fingers by reading samples from a folder that stands for the scanner: a file
 * appearing there is one sample, and is removed once taken. initialize() loads the user database
 * into memory, enroll() and clearUsers() change only that copy, and uninitialize() writes it back
 * if it changed. mutex_ guards the shared state but is not held while files are read, so other
 * threads can call cancel() during a scan. beginScan() and endScan() bracket each scan, and wake_
 * carries both the cancel request and the news that a scan has ended.
 */
#include "platform/fingerprint/FileFingerprintEngine.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QPainter>
#include <QSaveFile>
#include <chrono>

namespace zfp {

namespace {

// Magic and version lead the payload, and decodeDatabase() refuses a file where either differs. A
// change to the stored layout needs a new version number.
constexpr quint32 kMagic = 0x5A465044;  // "ZFPD"
constexpr quint16 kVersion = 1;
// Length of an SHA-256 result in bytes; it must change together with the algorithm in macOf(),
// since decodeDatabase() cuts the file at this distance from its end.
constexpr int kMacSize = 32;
// How often a waiting scan looks at the scanner's folder.
constexpr int kScanPollMs = 20;

// A static inside a function is built on first use, so it can be set or read from other static
// initialisers without depending on their order.
QString& scannerRootOverride()
{
    static QString folder;
    return folder;
}

EngineFactory& engineFactory()
{
    static EngineFactory factory;
    return factory;
}

// Keyed with the password, so a wrong password and an altered payload both show up as the same
// mismatch. The payload itself is not encrypted by this.
QByteArray macOf(const QByteArray& payload, const QString& password)
{
    return QMessageAuthenticationCode::hash(payload, password.toUtf8(), QCryptographicHash::Sha256);
}

QByteArray pngOf(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The finger's picture: the sample itself when it is one, else a pattern
// drawn from the template's bits so that every finger looks different.
QImage imageOf(const QByteArray& sample, const QByteArray& templ)
{
    // fromData() gives a null image when the bytes are not a picture it can read, which selects
    // the drawn pattern below.
    QImage picture = QImage::fromData(sample);
    if (!picture.isNull())
        return picture.scaled(240, 320, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage drawn(160, 160, QImage::Format_Grayscale8);
    drawn.fill(Qt::white);
    QPainter p(&drawn);
    // A 32-byte template has 256 bits, filling a grid of 16 by 16 cells, each 10 pixels wide and
    // high, which is exactly the 160 by 160 image. Bit 35 is bit 3 of byte 4 and lands in column
    // 3, row 2, at x 30, y 20.
    for (int bit = 0; bit < templ.size() * 8; ++bit) {
        if (templ[bit / 8] & (1 << (bit % 8)))
            p.fillRect((bit % 16) * 10, (bit / 16) * 10, 10, 10, Qt::black);
    }
    return drawn;
}

}  // namespace

// The folder set by setScannerRoot() wins over the environment variable, which wins over the
// folder beside the program. Setting an empty folder brings the other two back into play. An
// engine reads this once, in initialize(), so a later change does not move an engine already
// running.
QString scannerRoot()
{
    if (!scannerRootOverride().isEmpty())
        return scannerRootOverride();
    const QString fromEnvironment = qEnvironmentVariable("ZENTARA_FINGER_SCANNER_ROOT");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/scanner");
}

void setScannerRoot(const QString& folder) { scannerRootOverride() = folder; }

// A factory that has been set replaces the file engine for engines created afterwards; setting an
// empty one restores it.
std::unique_ptr<FingerprintEngine> createEngine()
{
    if (engineFactory())
        return engineFactory()();
    return std::make_unique<FileFingerprintEngine>();
}

void setEngineFactory(EngineFactory factory) { engineFactory() = std::move(factory); }

FileFingerprintEngine::FileFingerprintEngine() = default;

// Waits for a running scan and saves changes, but a write error cannot be reported from here. Call
// uninitialize() first when the result matters.
FileFingerprintEngine::~FileFingerprintEngine() { uninitialize(); }

// Layout: magic, version, next id, user count, then id, template and PNG per user, with the MAC of
// all that at the end. The stream version is fixed so that the bytes stay the same under a later
// Qt; decodeDatabase() must use the same version and field order.
QByteArray FileFingerprintEngine::encodeDatabase(const QVector<User>& users, int nextId, const QString& password)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kVersion << qint32(nextId) << qint32(users.size());
    for (const User& u : users)
        out << qint32(u.id) << u.templ << u.png;
    return payload + macOf(payload, password);
}

// Fills `users` and `nextId` only on success; on false both keep what they held.
bool FileFingerprintEngine::decodeDatabase(const QByteArray& file, const QString& password, QVector<User>& users,
                                           int& nextId)
{
    if (file.size() < kMacSize)
        return false;
    const QByteArray payload = file.left(file.size() - kMacSize);
    // Compared in full whatever differs first, so the time taken tells nothing.
    const QByteArray expected = macOf(payload, password);
    const QByteArray stored = file.right(kMacSize);
    // Collects the differing bits of every byte pair; it is zero only if all 32 bytes agree.
    int difference = 0;
    for (int i = 0; i < kMacSize; ++i)
        difference |= expected[i] ^ stored[i];
    if (difference != 0)
        return false;
    // Parsing starts only after the MAC has matched, so the fields below were written by someone
    // holding the password.
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint16 version = 0;
    qint32 next = 0;
    qint32 count = 0;
    in >> magic >> version >> next >> count;
    if (magic != kMagic || version != kVersion || count < 0 || next < 0)
        return false;
    QVector<User> read;
    for (qint32 i = 0; i < count; ++i) {
        User u;
        qint32 id = 0;
        in >> id >> u.templ >> u.png;
        u.id = id;
        read << u;
    }
    // Both a payload that ends early and one with bytes left over are refused.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;
    users = read;
    nextId = next;
    return true;
}

int FileFingerprintEngine::initialize(const QString& databaseFile, const QString& password, const QString& scannerName)
{
    std::lock_guard lock(mutex_);
    if (initialised_)
        return ErrAlreadyInitialised;
    // The scanner name becomes one folder name under scannerRoot(); separators and a leading dot
    // are refused so that a name such as ".." cannot lead elsewhere.
    if (databaseFile.isEmpty() || scannerName.isEmpty() || scannerName.contains(u'/') || scannerName.contains(u'\\')
        || scannerName.startsWith(u'.'))
        return ErrInvalidArgument;
    // Loaded into locals first, so a refused database leaves the members untouched and
    // initialize() can be called again.
    QVector<User> users;
    int nextId = 0;
    QFile file(databaseFile);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return ErrDatabaseRead;
        const QByteArray content = file.readAll();
        // An empty file is a new database, as a missing one is.
        if (!content.isEmpty() && !decodeDatabase(content, password, users, nextId))
            return ErrDatabaseRefused;
    } else if (!QFileInfo(databaseFile).absoluteDir().exists()) {
        // Saving happens only in uninitialize(), so a missing folder is reported now, before any
        // finger is enrolled.
        return ErrDatabaseWrite;
    }
    file_ = databaseFile;
    password_ = password;
    scannerFolder_ = scannerRoot() + u'/' + scannerName;
    users_ = users;
    nextId_ = nextId;
    modified_ = false;
    cancelRequested_ = false;
    initialised_ = true;
    return Ok;
}

int FileFingerprintEngine::uninitialize()
{
    // A unique_lock, because the wait below has to release the mutex for endScan() to get in.
    std::unique_lock lock(mutex_);
    if (!initialised_)
        return ErrNotInitialised;
    // enroll() adds its user before it calls endScan(), so waiting here means a finger just taken
    // is part of what is saved. initialised_ stays true during the wait, which keeps initialize()
    // from replacing the state under the scan.
    if (scanning_) {
        cancelScanLocked();
        wake_.wait(lock, [this] { return !scanning_; });
    }
    initialised_ = false;
    int rc = Ok;
    if (modified_) {
        // The old database stays in place unless commit() succeeds. Permissions are set after
        // that, on the file that has taken its place.
        QSaveFile out(file_);
        if (out.open(QIODevice::WriteOnly) && out.write(encodeDatabase(users_, nextId_, password_)) >= 0
            && out.commit())
            QFile::setPermissions(file_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        else
            rc = ErrDatabaseWrite;
    }
    users_.clear();
    password_.clear();
    modified_ = false;
    return rc;
}

bool FileFingerprintEngine::isInitialized() const
{
    std::lock_guard lock(mutex_);
    return initialised_;
}

// Claims the scanner for one caller; a second scan gets ErrBusy instead of waiting. Clearing the
// cancel flag keeps an old request from ending the new scan. Each Ok must be matched by endScan().
int FileFingerprintEngine::beginScan()
{
    std::lock_guard lock(mutex_);
    if (!initialised_)
        return ErrNotInitialised;
    if (scanning_)
        return ErrBusy;
    scanning_ = true;
    cancelRequested_ = false;
    return Ok;
}

void FileFingerprintEngine::endScan()
{
    std::lock_guard lock(mutex_);
    scanning_ = false;
    cancelRequested_ = false;
    // Wakes uninitialize(), which may be waiting for the scan to end.
    wake_.notify_all();
}

// Call between beginScan() and endScan(): scannerFolder_ is read without the lock, and it cannot
// change while scanning_ is set. The folder is looked at before the clock, so a timeout of 0 still
// takes a file already waiting. With 50 ms the looks fall at about 0, 20, 40 and 60 ms, and the
// last one ends the scan.
int FileFingerprintEngine::scan(int timeoutMs, const std::atomic_bool* stop, QByteArray& sample)
{
    const QDir folder(scannerFolder_);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            if (cancelRequested_ || (stop && stop->load()))
                return ScanCancelled;
        }
        // Checked on every round, so a folder that disappears during the wait ends the scan as
        // NoScanner.
        if (!folder.exists())
            return NoScanner;
        // Sorted by name, so of several waiting files the first by name is taken and the others
        // stay for later scans.
        const QStringList waiting = folder.entryList(QDir::Files, QDir::Name);
        if (!waiting.isEmpty()) {
            const QString path = folder.filePath(waiting.first());
            QFile finger(path);
            const bool read = finger.open(QIODevice::ReadOnly);
            sample = read ? finger.readAll() : QByteArray();
            finger.close();
            // Removed even when it could not be read or was empty, so that the next scan does not
            // meet the same bad file again.
            QFile::remove(path);
            return sample.isEmpty() ? ScanBadRead : ScanDone;
        }
        if (clock.elapsed() >= timeoutMs)
            return ScanTimedOut;
        std::unique_lock lock(mutex_);
        // cancel() ends this wait at once through wake_. The `stop` flag has no notification and
        // is noticed at the next round, up to about 20 ms later.
        wake_.wait_for(lock, std::chrono::milliseconds(kScanPollMs), [&] { return cancelRequested_; });
    }
}

// Ok only means that the scan ran; result.status tells how it ended, and userId is set only for
// ScanDone. The same sample enrolled twice makes two users with different ids.
int FileFingerprintEngine::enroll(int timeoutMs, EnrollResult& result, const std::atomic_bool* stop)
{
    result = EnrollResult{};
    if (const int rc = beginScan(); rc != Ok)
        return rc;
    QByteArray sample;
    result.status = scan(timeoutMs, stop, sample);
    if (result.status == ScanDone) {
        User u;
        u.templ = QCryptographicHash::hash(sample, QCryptographicHash::Sha256);
        u.png = pngOf(imageOf(sample, u.templ));
        // Hashing and drawing are done before the lock is taken; the id, the new user and the
        // modified mark change together under it.
        std::lock_guard lock(mutex_);
        u.id = nextId_++;
        users_ << u;
        modified_ = true;
        result.userId = u.id;
    }
    endScan();
    return Ok;
}

// An unknown user is refused before the scanner is claimed, so no sample is used up. As in
// enroll(), Ok means the scan ran and result.status tells its outcome.
int FileFingerprintEngine::verify(int userId, int timeoutMs, VerifyResult& result, const std::atomic_bool* stop)
{
    result = VerifyResult{};
    QByteArray enrolled;
    {
        std::lock_guard lock(mutex_);
        const int i = userIndexLocked(userId);
        if (i < 0)
            return i;
        // A copy, because clearUsers() may empty the list while the scan runs without the lock.
        enrolled = users_[i].templ;
    }
    if (const int rc = beginScan(); rc != Ok)
        return rc;
    QByteArray sample;
    result.status = scan(timeoutMs, stop, sample);
    // Templates are SHA-256 hashes of the sample, so the score is 100 for identical bytes and 0 if
    // even one byte differs; nothing lies between.
    if (result.status == ScanDone)
        result.score = QCryptographicHash::hash(sample, QCryptographicHash::Sha256) == enrolled ? 100 : 0;
    endScan();
    return Ok;
}

int FileFingerprintEngine::cancel()
{
    std::lock_guard lock(mutex_);
    if (!initialised_)
        return ErrNotInitialised;
    cancelScanLocked();
    return Ok;
}

// Call with mutex_ held. Without a scan running the request is dropped, so it cannot affect a
// later one.
void FileFingerprintEngine::cancelScanLocked()
{
    if (!scanning_)
        return;
    cancelRequested_ = true;
    wake_.notify_all();
}

// Call with mutex_ held. Returns an index from 0 up or an error code; callers tell them apart by
// sign, so the error codes must stay negative.
int FileFingerprintEngine::userIndexLocked(int userId) const
{
    if (!initialised_)
        return ErrNotInitialised;
    for (int i = 0; i < users_.size(); ++i)
        if (users_[i].id == userId)
            return i;
    return ErrUnknownUser;
}

int FileFingerprintEngine::userCount() const
{
    std::lock_guard lock(mutex_);
    return initialised_ ? int(users_.size()) : ErrNotInitialised;
}

int FileFingerprintEngine::userIndexById(int userId) const
{
    std::lock_guard lock(mutex_);
    return userIndexLocked(userId);
}

// Indexes run from 0 to userCount() - 1 in order of enrolment, and clearUsers() makes them
// invalid.
int FileFingerprintEngine::userIdAt(int index) const
{
    std::lock_guard lock(mutex_);
    if (!initialised_)
        return ErrNotInitialised;
    if (index < 0 || index >= users_.size())
        return ErrIndexOutOfRange;
    return users_[index].id;
}

int FileFingerprintEngine::userImage(int userId, QImage& image) const
{
    std::lock_guard lock(mutex_);
    const int i = userIndexLocked(userId);
    if (i < 0)
        return i;
    image = QImage::fromData(users_[i].png, "PNG");
    return Ok;
}

// Ids start at 0 again, so an id kept from before may later belong to another finger. The database
// file keeps the old users until uninitialize() saves.
int FileFingerprintEngine::clearUsers()
{
    std::lock_guard lock(mutex_);
    if (!initialised_)
        return ErrNotInitialised;
    users_.clear();
    nextId_ = 0;
    modified_ = true;
    return Ok;
}

// Covers the codes returned by the engine's methods; scan outcomes in result.status have no case
// of their own here.
QString FileFingerprintEngine::errorMessage(int code) const
{
    switch (code) {
    case Ok: return QStringLiteral("No error.");
    case ErrNotInitialised: return QStringLiteral("The engine is not initialised.");
    case ErrAlreadyInitialised: return QStringLiteral("The engine is already initialised.");
    case ErrDatabaseRead: return QStringLiteral("The template database cannot be read.");
    case ErrDatabaseWrite: return QStringLiteral("The template database cannot be written.");
    case ErrDatabaseRefused: return QStringLiteral("Wrong database password or damaged template database.");
    case ErrUnknownUser: return QStringLiteral("No such user in the template database.");
    case ErrIndexOutOfRange: return QStringLiteral("User index out of range.");
    case ErrBusy: return QStringLiteral("Another scan is in progress.");
    case ErrInvalidArgument: return QStringLiteral("Invalid argument.");
    default: return QStringLiteral("Unknown error %1.").arg(code);
    }
}

}  // namespace zfp
