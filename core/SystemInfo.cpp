#include "core/SystemInfo.h"

#include "platform/net/NetworkState.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QWidget>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <pwd.h>
#include <unistd.h>

namespace {

QString& appDirOverride()
{
    static QString dir;
    return dir;
}

QString withSlash(const QString& dir)
{
    return dir.endsWith(u'/') ? dir : dir + u'/';
}

// Notes the time of every key and mouse event delivered anywhere in the
// program; it only watches and never consumes an event.
class InputWatch : public QObject {
public:
    explicit InputWatch(QObject* parent) : QObject(parent) { last_.start(); }
    qint64 idleMs() const { return last_.elapsed(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            last_.restart();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer last_;
};

// A network interface with its flags and IPv4 addresses.
struct Nic {
    unsigned flags = 0;
    QStringList ipv4;
};

// The workstation's interfaces in the order of their index, each with its
// IPv4 addresses in the system's order; an address label ("eth0:1") counts
// as its interface.
std::vector<Nic> interfaces()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return {};
    std::map<std::pair<unsigned, std::string>, Nic> byIndex;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name)
            continue;
        std::string name = a->ifa_name;
        name = name.substr(0, name.find(':'));
        Nic& nic = byIndex[{if_nametoindex(name.c_str()), name}];
        nic.flags |= a->ifa_flags;
        if (a->ifa_addr && a->ifa_addr->sa_family == AF_INET) {
            char text[INET_ADDRSTRLEN] = {};
            const auto* v4 = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
            if (inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text))
                nic.ipv4.append(QString::fromLatin1(text));
        }
    }
    freeifaddrs(list);
    std::vector<Nic> nics;
    for (auto& [key, nic] : byIndex)
        nics.push_back(std::move(nic));
    return nics;
}

bool isUpNonLoopback(const Nic& nic)
{
    return (nic.flags & IFF_UP) && (nic.flags & IFF_RUNNING) && !(nic.flags & IFF_LOOPBACK);
}

QRect screenRectOf(QWidget* window)
{
    return window->isWindow() ? window->frameGeometry()
                              : QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
}

}  // namespace

QString AppDir()
{
    if (!appDirOverride().isEmpty())
        return appDirOverride();
    return withSlash(QCoreApplication::applicationDirPath());
}

void SetAppDirOverride(const QString& dir)
{
    appDirOverride() = dir.isEmpty() ? QString() : withSlash(dir);
}

QString GetAppVersion()
{
#ifdef ZENTARA_VERSION
    return QStringLiteral(ZENTARA_VERSION);
#else
    return QString();
#endif
}

QString TempFileName(const QString& extension)
{
    const QString suffix =
        extension.isEmpty() || extension.startsWith(u'.') ? extension : u'.' + extension;
    for (;;) {
        QTemporaryFile reserve(QDir::tempPath() + QStringLiteral("/~XXXXXX.tmp"));
        reserve.setAutoRemove(false);
        if (!reserve.open())
            return QString();
        const QFileInfo info(reserve.fileName());
        const QString name = info.path() + u'/' + info.completeBaseName() + suffix;
        if (!QFile::exists(name))
            return name;
    }
}

bool AppendTextLine(const QString& file, const QString& line)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = line.toUtf8() + "\r\n";
    if (f.write(bytes) != bytes.size())
        return false;
    f.close();
    return f.error() == QFileDevice::NoError;
}

bool MakePrivateFile(const QString& file)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (QFileInfo::exists(file))
        return !(QFile::permissions(file) & others) || QFile::setPermissions(file, ownerOnly);
    QFile f(file);
    // NewOnly: created with these rights by this call, or not at all. A file
    // that another process made meanwhile is narrowed like any other.
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
        return true;
    return QFileInfo::exists(file) && QFile::setPermissions(file, ownerOnly);
}

QString WinUserName()
{
    for (const char* variable : {"USER", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return QString();
}

QString WinUserNameOrUnknown()
{
    const QString name = WinUserName();
    return name.isEmpty() ? QStringLiteral("Unknown") : name;
}

QString ComputerName()
{
    return QSysInfo::machineHostName();
}

QString GetLocalIP()
{
    QString last;
    for (const Nic& nic : interfaces()) {
        if (nic.ipv4.isEmpty())
            continue;
        if (isUpNonLoopback(nic))
            return nic.ipv4.first();
        last = nic.ipv4.last();
    }
    return last;
}

bool IsInternetConnected()
{
    const znet::Reachability reachability = znet::networkReachability();
    if (reachability != znet::Reachability::Unknown)
        return reachability == znet::Reachability::Online;
    const std::vector<Nic> nics = interfaces();
    return std::any_of(nics.cbegin(), nics.cend(), isUpNonLoopback);
}

bool IsInvalidIPv4(const QString& text)
{
    const QStringList parts = text.split(u'.');
    if (parts.size() != 4)
        return true;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty() || (i < 3 && part.size() > 3))
            return true;
        int value = 0;
        for (QChar c : part) {
            if (c < u'0' || c > u'9')
                return true;
            value = value * 10 + (c.unicode() - u'0');
            if (value > 255)
                return true;
        }
        if (part.startsWith(u'0') && (i == 0 || value != 0))
            return true;
    }
    return false;
}

bool IsCtrlDown()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

int IdleSeconds()
{
    // Owned by the application, so a QPointer: a later application (tests
    // make several) gets a watch of its own.
    static QPointer<InputWatch> watch;
    if (!watch) {
        if (!qApp)
            return 0;
        watch = new InputWatch(qApp);
        qApp->installEventFilter(watch);
    }
    return int(watch->idleMs() / 1000);
}

QPixmap CaptureWindow(QWidget* window)
{
    if (!window)
        return QPixmap();
    QScreen* screen = window->screen();
    if (!screen)
        return QPixmap();
    // grabWindow(0, ...) takes coordinates relative to the screen's origin.
    const QRect rect = screenRectOf(window).translated(-screen->geometry().topLeft());
    return screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height());
}

QPixmap CaptureDesktop()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0) : QPixmap();
}

bool SaveDesktopJpeg(const QString& file)
{
    const QPixmap shot = CaptureDesktop();
    return !shot.isNull() && shot.save(file, "JPG", 70);
}

bool SaveWindowJpeg(QWidget* window, const QString& file)
{
    const QPixmap shot = CaptureWindow(window);
    return !shot.isNull() && shot.save(file, "JPG", 70);
}
