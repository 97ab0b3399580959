// Goal: the file-backed fingerprint engine enrols fingers under ids 0, 1,
// ..., finds them again after its database was written and reopened with
// the same password, matches only the same finger, and ends a scan on no
// scanner, time-out, cancel (from another thread) or the caller's stop flag;
// a wrong password or a damaged database is refused, and the database is
// written readable by its owner only. Method: a scanner folder in a
// temporary directory into which the test drops "fingers" (files renamed
// in, as a real reader would deliver them).
#include "platform/fingerprint/FileFingerprintEngine.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace {

class FingerprintEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        zfp::setScannerRoot(dir.filePath(QStringLiteral("scanners")));
        QDir().mkpath(scanner());
    }
    void TearDown() override { zfp::setScannerRoot(QString()); }

    QString scanner() const { return dir.filePath(QStringLiteral("scanners/UareU")); }
    QString database() const { return dir.filePath(QStringLiteral("DBFinger.dat")); }

    // A finger laid on the scanner: written aside, then renamed in.
    void lay(const QString& name, const QByteArray& finger) const
    {
        const QString aside = scanner() + QStringLiteral("/.") + name;
        QFile f(aside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(finger);
        f.close();
        ASSERT_TRUE(QFile::rename(aside, scanner() + u'/' + name));
    }

    // Enrols the fingers into a fresh database and writes it.
    void enrolInto(const QStringList& fingers, const QString& password)
    {
        zfp::FileFingerprintEngine e;
        ASSERT_EQ(e.initialize(database(), password, QStringLiteral("UareU")), zfp::Ok);
        for (int i = 0; i < fingers.size(); ++i) {
            lay(QStringLiteral("f%1").arg(i), fingers[i].toUtf8());
            zfp::EnrollResult r;
            ASSERT_EQ(e.enroll(1000, r), zfp::Ok);
            ASSERT_EQ(r.status, zfp::ScanDone);
            EXPECT_EQ(r.userId, i);
        }
        ASSERT_EQ(e.uninitialize(), zfp::Ok);
    }

    QTemporaryDir dir;
};

TEST_F(FingerprintEngine, EnrolledFingersMatchOnlyThemselvesAfterReopening)
{
    enrolInto({QStringLiteral("jempol kanan"), QStringLiteral("telunjuk kanan")}, QStringLiteral("ABC"));
    EXPECT_EQ(QFile::permissions(database()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                                | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(QDir(scanner()).entryList(QDir::Files).isEmpty());  // each finger was taken off the scanner

    zfp::FileFingerprintEngine e;
    ASSERT_EQ(e.initialize(database(), QStringLiteral("ABC"), QStringLiteral("UareU")), zfp::Ok);
    EXPECT_EQ(e.userCount(), 2);
    EXPECT_EQ(e.userIndexById(1), 1);
    EXPECT_EQ(e.userIdAt(0), 0);
    EXPECT_EQ(e.userIndexById(2), zfp::ErrUnknownUser);
    EXPECT_EQ(e.userIdAt(2), zfp::ErrIndexOutOfRange);

    struct Case { const char* finger; int userId; int score; };
    const Case cases[] = {{"jempol kanan", 0, 100}, {"telunjuk kanan", 0, 0}, {"telunjuk kanan", 1, 100}, {"kelingking", 1, 0}};
    for (const Case& c : cases) {
        lay(QStringLiteral("x"), QByteArray(c.finger));
        zfp::VerifyResult r;
        ASSERT_EQ(e.verify(c.userId, 1000, r), zfp::Ok);
        EXPECT_EQ(r.status, zfp::ScanDone) << c.finger;
        EXPECT_EQ(r.score, c.score) << c.finger << " against " << c.userId;
    }
    zfp::VerifyResult r;
    EXPECT_EQ(e.verify(7, 1000, r), zfp::ErrUnknownUser);
}

TEST_F(FingerprintEngine, WrongPasswordOrDamagedDatabaseIsRefused)
{
    enrolInto({QStringLiteral("jempol")}, QStringLiteral("ABC"));
    zfp::FileFingerprintEngine e;
    EXPECT_EQ(e.initialize(database(), QStringLiteral("ABD"), QStringLiteral("UareU")), zfp::ErrDatabaseRefused);
    EXPECT_FALSE(e.isInitialized());

    QFile f(database());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray content = f.readAll();
    content[content.size() / 2] = char(content[content.size() / 2] ^ 0x01);
    f.seek(0);
    f.write(content);
    f.close();
    EXPECT_EQ(e.initialize(database(), QStringLiteral("ABC"), QStringLiteral("UareU")), zfp::ErrDatabaseRefused);

    // A database in a folder that does not exist cannot be written later.
    EXPECT_EQ(e.initialize(dir.filePath(QStringLiteral("nowhere/DBFinger.dat")), QStringLiteral("ABC"),
                           QStringLiteral("UareU")),
              zfp::ErrDatabaseWrite);
    EXPECT_EQ(e.initialize(database(), QStringLiteral("ABC"), QStringLiteral("../UareU")), zfp::ErrInvalidArgument);
}

TEST_F(FingerprintEngine, ScanEndsOnNoScannerTimeOutCancelAndStop)
{
    zfp::FileFingerprintEngine e;
    ASSERT_EQ(e.initialize(database(), QStringLiteral("ABC"), QStringLiteral("UareU")), zfp::Ok);
    zfp::EnrollResult r;

    ASSERT_EQ(e.enroll(150, r), zfp::Ok);
    EXPECT_EQ(r.status, zfp::ScanTimedOut);

    lay(QStringLiteral("empty"), QByteArray());
    ASSERT_EQ(e.enroll(1000, r), zfp::Ok);
    EXPECT_EQ(r.status, zfp::ScanBadRead);

    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        e.cancel();
    });
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(e.enroll(20000, r), zfp::Ok);
    canceller.join();
    EXPECT_EQ(r.status, zfp::ScanCancelled);
    EXPECT_LT(clock.elapsed(), 5000);

    // A stop flag raised before the call ends it at once: a worker told to
    // stop before it reached the engine never waits the full time-out.
    std::atomic_bool stop{true};
    ASSERT_EQ(e.enroll(20000, r, &stop), zfp::Ok);
    EXPECT_EQ(r.status, zfp::ScanCancelled);

    // A cancel with no scan waiting does not spoil the next scan.
    EXPECT_EQ(e.cancel(), zfp::Ok);
    lay(QStringLiteral("a"), QByteArrayLiteral("jari"));
    ASSERT_EQ(e.enroll(1000, r), zfp::Ok);
    EXPECT_EQ(r.status, zfp::ScanDone);

    QDir(scanner()).removeRecursively();
    ASSERT_EQ(e.enroll(1000, r), zfp::Ok);
    EXPECT_EQ(r.status, zfp::NoScanner);
}

TEST_F(FingerprintEngine, ImagesAndNumberingAfterClearing)
{
    QImage picture(40, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");

    zfp::FileFingerprintEngine e;
    ASSERT_EQ(e.initialize(database(), QStringLiteral("ABC"), QStringLiteral("UareU")), zfp::Ok);
    zfp::EnrollResult r;
    lay(QStringLiteral("a"), png);
    ASSERT_EQ(e.enroll(1000, r), zfp::Ok);
    lay(QStringLiteral("b"), QByteArrayLiteral("not a picture"));
    ASSERT_EQ(e.enroll(1000, r), zfp::Ok);
    ASSERT_EQ(r.userId, 1);

    QImage image;
    ASSERT_EQ(e.userImage(0, image), zfp::Ok);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::darkGray));  // the finger's own picture
    ASSERT_EQ(e.userImage(1, image), zfp::Ok);
    EXPECT_FALSE(image.isNull());  // drawn from its template
    EXPECT_EQ(e.userImage(2, image), zfp::ErrUnknownUser);

    ASSERT_EQ(e.clearUsers(), zfp::Ok);
    EXPECT_EQ(e.userCount(), 0);
    lay(QStringLiteral("c"), QByteArrayLiteral("jari baru"));
    ASSERT_EQ(e.enroll(1000, r), zfp::Ok);
    EXPECT_EQ(r.userId, 0);  // the next enrolment is numbered from 0 again
}

}  // namespace
