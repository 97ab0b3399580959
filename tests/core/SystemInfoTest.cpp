// Goal: the workstation helpers give what callers build on: a usable folder
// and temporary names, appended log lines, a plausible user and address, the
// IPv4 rule of the address fields, idle time that input resets, and
// screenshots written as JPEG.
#include "core/SystemInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QNetworkInterface>
#include <QPalette>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(SystemInfo, IsInvalidIPv4)
{
    const struct {
        const char* text;
        bool invalid;
    } cases[] = {
        {"192.168.1.10", false},
        {"10.0.0.1", false},
        {"255.255.255.255", false},
        {"1.0.0.0", false},
        {"8.8.8.000", false},        // a zero part may be written with zeros
        {"192.168.01.1", true},      // leading zero on a non-zero part
        {"0.1.2.3", true},           // first part may not begin with 0
        {"256.1.1.1", true},
        {"1.1.1.256", true},
        {"a.b.c.d", true},
        {"1.2.3", true},
        {"1.2.3.4.5", true},
        {"1..3.4", true},
        {"1.2.3.", true},
        {"1234.1.1.1", true},
        {" 1.2.3.4", true},
        {"1.2.3.4 ", true},
        {"-1.2.3.4", true},
        {"1.2.3.99999999999999999999", true},
        {"", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsInvalidIPv4(QString::fromLatin1(c.text)), c.invalid) << c.text;
}

TEST(SystemInfo, AppDirIsTheProgramFolderUnlessOverridden)
{
    // The program's own folder stands in when a test database has put one
    // in its place: it is put back at the end.
    const QString before = AppDir();
    SetAppDirOverride(QString());
    EXPECT_EQ(AppDir(), QCoreApplication::applicationDirPath() + u'/');
    SetAppDirOverride(QStringLiteral("/tmp/zentara-test"));
    EXPECT_EQ(AppDir(), QStringLiteral("/tmp/zentara-test/"));
    SetAppDirOverride(QStringLiteral("/tmp/other/"));
    EXPECT_EQ(AppDir(), QStringLiteral("/tmp/other/"));
    SetAppDirOverride(QString());
    EXPECT_EQ(AppDir(), QCoreApplication::applicationDirPath() + u'/');
    SetAppDirOverride(before == QCoreApplication::applicationDirPath() + u'/' ? QString() : before);
}

TEST(SystemInfo, VersionIsFourNumbers)
{
    static const QRegularExpression re(QStringLiteral(R"(^\d+\.\d+\.\d+\.\d+$)"));
    EXPECT_TRUE(re.match(GetAppVersion()).hasMatch()) << GetAppVersion().toStdString();
}

TEST(SystemInfo, TempFileNameIsFreeAndCarriesTheExtension)
{
    QStringList reserved;
    QStringList names;
    for (const QString& ext : {QStringLiteral(".xls"), QStringLiteral("pdf"), QStringLiteral(".xls")}) {
        const QString name = TempFileName(ext);
        const QFileInfo info(name);
        EXPECT_EQ(info.absolutePath(), QDir(QDir::tempPath()).absolutePath());
        EXPECT_TRUE(info.fileName().startsWith(u'~')) << name.toStdString();
        EXPECT_EQ(u'.' + info.suffix(), ext.startsWith(u'.') ? ext : u'.' + ext);
        EXPECT_FALSE(QFile::exists(name));
        names << name;
        reserved << info.path() + u'/' + info.completeBaseName() + QStringLiteral(".tmp");
    }
    EXPECT_NE(names[0], names[2]);
    for (const QString& r : reserved)
        QFile::remove(r);
}

TEST(SystemInfo, AppendTextLineAddsWindowsLines)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("logbin.txt"));
    ASSERT_TRUE(AppendTextLine(file, QStringLiteral("#kasir")));
    ASSERT_TRUE(AppendTextLine(file, QString::fromUtf8("UPDATE x SET nama='José'")));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QString::fromUtf8("#kasir\r\nUPDATE x SET nama='José'\r\n").toUtf8());

    EXPECT_FALSE(AppendTextLine(dir.filePath(QStringLiteral("missing/logbin.txt")), QStringLiteral("x")));
    EXPECT_FALSE(AppendTextLine(dir.path(), QStringLiteral("x")));
}

TEST(SystemInfo, UserNameFromEnvironmentThenAccount)
{
    const QByteArray user = qgetenv("USER");
    const QByteArray userName = qgetenv("USERNAME");

    qputenv("USER", "kasir01");
    EXPECT_EQ(WinUserName(), QStringLiteral("kasir01"));
    qunsetenv("USER");
    qputenv("USERNAME", "teller02");
    EXPECT_EQ(WinUserNameOrUnknown(), QStringLiteral("teller02"));
    qunsetenv("USERNAME");
    // Falls back to the account database; every account has a name there.
    EXPECT_FALSE(WinUserName().isEmpty());
    EXPECT_EQ(WinUserNameOrUnknown(), WinUserName());

    if (!user.isNull())
        qputenv("USER", user);
    if (!userName.isNull())
        qputenv("USERNAME", userName);
}

TEST(SystemInfo, LocalIPIsAnIPv4AddressWhenThereIsOne)
{
    const QString ip = GetLocalIP();
    if (!ip.isEmpty())
        EXPECT_FALSE(IsInvalidIPv4(ip)) << ip.toStdString();

    // The same address as Qt's view of the interfaces gives: the first IPv4
    // address of the first interface that is up, running and not loopback,
    // else the last IPv4 address of the others.
    QString expected;
    QString last;
    for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
        QStringList v4;
        for (const QNetworkAddressEntry& e : nic.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol)
                v4 << e.ip().toString();
        if (v4.isEmpty())
            continue;
        const auto f = nic.flags();
        if (f.testFlag(QNetworkInterface::IsUp) && f.testFlag(QNetworkInterface::IsRunning)
            && !f.testFlag(QNetworkInterface::IsLoopBack)) {
            expected = v4.first();
            break;
        }
        last = v4.last();
    }
    EXPECT_EQ(ip, expected.isEmpty() ? last : expected);
}

TEST(SystemInfo, IdleSecondsRestartOnInput)
{
    QWidget w;
    w.show();
    IdleSeconds();
    QTest::qWait(1100);
    EXPECT_GE(IdleSeconds(), 1);

    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&w, &press);
    EXPECT_EQ(IdleSeconds(), 0);
}

TEST(SystemInfo, ScreenshotsAreSavedAsJpeg)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(CaptureWindow(nullptr).isNull());
    EXPECT_FALSE(SaveWindowJpeg(nullptr, dir.filePath(QStringLiteral("none.jpg"))));

    // A red window away from the screen's corner: the shot must be of it.
    QWidget w;
    w.setAutoFillBackground(true);
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, Qt::red);
    w.setPalette(pal);
    w.setGeometry(40, 30, 200, 120);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QImage shot = CaptureWindow(&w).toImage();
    EXPECT_EQ(shot.size(), w.frameGeometry().size());
    // The shot includes the window frame, as the screen shows it.
    const QPoint client = w.geometry().topLeft() - w.frameGeometry().topLeft();
    for (const QPoint p : {QPoint(0, 0), QPoint(100, 60), QPoint(199, 119)})
        EXPECT_EQ(shot.pixelColor(client + p), QColor(Qt::red)) << p.x() << "," << p.y();

    const QString windowFile = dir.filePath(QStringLiteral("window.jpg"));
    const QString desktopFile = dir.filePath(QStringLiteral("desktop.jpg"));
    ASSERT_TRUE(SaveWindowJpeg(&w, windowFile));
    ASSERT_TRUE(SaveDesktopJpeg(desktopFile));
    for (const QString& file : {windowFile, desktopFile}) {
        QImageReader reader(file);
        EXPECT_EQ(reader.format(), QByteArray("jpeg")) << file.toStdString();
    }
    EXPECT_EQ(QImageReader(desktopFile).size(), CaptureDesktop().size());
}

}  // namespace
