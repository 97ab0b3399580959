/*
 * Takes the running server's arguments and program path from /proc, kills it, then forks a
 * detached child that runs the same program again, and polls the port until it accepts a
 * connection.
 */
#include "tests/support/ServerKill.h"

#include <QFile>
#include <QTcpSocket>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace ztest {

bool killAndRestartServer(const QString& pidFile, int port)
{
    QFile f(pidFile);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Text that is no number gives 0, refused below: kill() with 0 would signal the test's own
    // process group.
    const pid_t pid = pid_t(QString::fromLatin1(f.readAll()).trimmed().toLongLong());
    QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (pid <= 0 || !cmd.open(QIODevice::ReadOnly))
        return false;
    // Read before the kill, as the /proc entry goes with the process.
    const QList<QByteArray> argv = cmd.readAll().split('\0');
    const QByteArray program = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)).toLocal8Bit();
    if (argv.isEmpty() || program.isEmpty())
        return false;
    ::kill(pid, SIGKILL);
    // Gone, or (a server this run started before) reaped here: a child
    // that is not waited for stays in the process table.
    while (waitpid(pid, nullptr, WNOHANG) != pid && !(::kill(pid, 0) != 0 && errno == ESRCH))
        QThread::msleep(20);
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        umask(077);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> args;
        for (const QByteArray& part : argv)
            if (!part.isEmpty())
                args.push_back(const_cast<char*>(part.constData()));
        args.push_back(nullptr);
        execv(program.constData(), args.data());
        // Reached only when execv fails; skips the exit handlers inherited from the test program.
        _exit(127);
    }
    // Refused connections fail at once, so this waits about 60 s (1200 × 50 ms), or 180 s if each
    // attempt takes its full 100 ms.
    for (int i = 0; i < 1200; ++i) {
        QTcpSocket s;
        s.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
        if (s.waitForConnected(100))
            return true;
        QThread::msleep(50);
    }
    return false;
}

}  // namespace ztest
