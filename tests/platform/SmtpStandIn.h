/*
 * Accepts mail clients one at a time on a private thread and records each conversation for the
 * test to inspect. The constructor returns once the server listens or has failed, so the port can
 * be asked for at once. A session is built without the lock and published under it when the
 * conversation ends, which wakes waiting callers. Any login and any recipient is accepted. The
 * free function at the end takes a recorded message and extracts one attachment from it.
 */
#pragma once
// A stand-in SMTP server for the mail tests: a QTcpServer on its own thread
// (the client blocks the test's thread while it sends) that speaks just
// enough SMTP (EHLO, AUTH PLAIN and LOGIN, MAIL, RCPT, DATA, QUIT) and keeps
// what each session said.

#include <QByteArray>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace ztest {

class SmtpStandIn {
public:
    struct Session {
        QStringList commands;   // every command line as received
        QByteArray authUser;
        QByteArray authPassword;
        QByteArray mailFrom;
        QList<QByteArray> rcptTo;
        QByteArray data;        // the message, dot-unstuffed, without the final "."
    };

    explicit SmtpStandIn(const QHostAddress& address = QHostAddress::LocalHost) : address_(address)
    {
        // Started in the body, not in the initializer list: thread_ is declared before the flag,
        // mutex and condition that run() uses, so they wouldn't be constructed yet.
        thread_ = std::thread([this] { run(); });
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return port_ != 0 || failed_; });
    }
    ~SmtpStandIn()
    {
        // The flag is looked at only between connections, so join() also waits for a session in
        // progress to end.
        stop_ = true;
        thread_.join();
    }

    // Needs no lock, since port_ is written once, before the constructor returns. It is 0 if
    // listening failed.
    quint16 port() const { return port_; }

    // Sessions that ended so far.
    std::vector<Session> sessions()
    {
        std::lock_guard lock(mutex_);
        return sessions_;
    }
    // Waits until `count` sessions ended (or a few seconds passed).
    std::vector<Session> waitForSessions(size_t count)
    {
        std::unique_lock lock(mutex_);
        // After a timeout the result may hold fewer than `count` sessions, so callers should check
        // its size before indexing.
        changed_.wait_for(lock, std::chrono::seconds(10), [&] { return sessions_.size() >= count; });
        return sessions_;
    }

private:
    void run()
    {
        // Lives on this thread because Qt sockets must be used in the thread that created them.
        // Port 0 lets the system choose a free one.
        QTcpServer server;
        if (!server.listen(address_, 0)) {
            std::lock_guard lock(mutex_);
            failed_ = true;
            changed_.notify_all();
            return;
        }
        {
            std::lock_guard lock(mutex_);
            port_ = server.serverPort();
            changed_.notify_all();
        }
        while (!stop_) {
            // This thread has no event loop, so it polls; the 50 ms bound how long an idle server
            // takes to notice stop_.
            if (!server.waitForNewConnection(50))
                continue;
            QTcpSocket* socket = server.nextPendingConnection();
            Session s = serve(*socket);
            socket->disconnectFromHost();
            delete socket;
            std::lock_guard lock(mutex_);
            sessions_.push_back(std::move(s));
            changed_.notify_all();
        }
    }

    static QByteArray readLine(QTcpSocket& socket)
    {
        // A null result means that no full line came within the wait or that the connection ended.
        // Callers look at the socket's state to tell these apart.
        while (!socket.canReadLine())
            if (!socket.waitForReadyRead(5000))
                return {};
        QByteArray line = socket.readLine();
        while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
        return line;
    }

    static void reply(QTcpSocket& socket, const QByteArray& text)
    {
        socket.write(text + "\r\n");
        socket.waitForBytesWritten(5000);
    }

    static Session serve(QTcpSocket& socket)
    {
        Session s;
        reply(socket, "220 standin ESMTP");
        for (;;) {
            const QByteArray line = readLine(socket);
            if (line.isNull() && socket.state() != QAbstractSocket::ConnectedState)
                return s;
            s.commands << QString::fromUtf8(line);
            const QByteArray upper = line.toUpper();
            if (upper.startsWith("EHLO")) {
                // In a multi-line SMTP reply a hyphen follows the code on every line but the last,
                // which has a space.
                reply(socket, "250-standin\r\n250-AUTH PLAIN LOGIN\r\n250 8BITMIME");
            } else if (upper.startsWith("HELO")) {
                reply(socket, "250 standin");
            } else if (upper.startsWith("AUTH PLAIN")) {
                QByteArray b64 = line.mid(10).trimmed();
                if (b64.isEmpty()) {
                    reply(socket, "334 ");
                    // Read here and not in the main loop, so credentials sent on their own line
                    // don't appear in `commands`.
                    b64 = readLine(socket);
                }
                // PLAIN joins three fields with NUL bytes: "\0user\0pw" splits into "", "user" and
                // "pw", so the name is part 1 and the password part 2.
                const QList<QByteArray> parts = QByteArray::fromBase64(b64).split('\0');
                if (parts.size() == 3) {
                    s.authUser = parts[1];
                    s.authPassword = parts[2];
                }
                reply(socket, "235 2.7.0 Authentication successful");
            } else if (upper.startsWith("AUTH LOGIN")) {
                QByteArray user = line.mid(10).trimmed();
                if (user.isEmpty()) {
                    reply(socket, "334 VXNlcm5hbWU6");
                    user = readLine(socket);
                }
                reply(socket, "334 UGFzc3dvcmQ6");
                s.authUser = QByteArray::fromBase64(user);
                s.authPassword = QByteArray::fromBase64(readLine(socket));
                reply(socket, "235 2.7.0 Authentication successful");
            } else if (upper.startsWith("MAIL FROM:")) {
                // The text after the 10 characters of the command, angle brackets and parameters
                // included.
                s.mailFrom = line.mid(10).trimmed();
                reply(socket, "250 OK");
            } else if (upper.startsWith("RCPT TO:")) {
                s.rcptTo << line.mid(8).trimmed();
                reply(socket, "250 OK");
            } else if (upper == "DATA") {
                reply(socket, "354 End data with <CR><LF>.<CR><LF>");
                for (;;) {
                    QByteArray l = readLine(socket);
                    if (l == "." || (l.isNull() && socket.state() != QAbstractSocket::ConnectedState)) break;
                    // The client doubles a leading dot so that a text line can't pass for the end
                    // mark; "..x" becomes ".x" again.
                    if (l.startsWith("..")) l.remove(0, 1);
                    s.data += l + "\r\n";
                }
                reply(socket, "250 OK queued");
            } else if (upper == "QUIT") {
                reply(socket, "221 Bye");
                return s;
            } else {
                reply(socket, "502 Command not implemented");
            }
        }
    }

    QHostAddress address_;
    std::thread thread_;
    // Atomic because the destructor sets it and the server thread reads it, both without the
    // mutex.
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    quint16 port_ = 0;
    bool failed_ = false;
    std::vector<Session> sessions_;
};

// The base64 body of the MIME part whose headers mention `fileName`, decoded.
inline QByteArray attachmentOf(const QByteArray& message, const QByteArray& fileName)
{
    const qsizetype at = message.indexOf("filename=\"" + fileName + "\"");
    if (at < 0) return {};
    const qsizetype bodyStart = message.indexOf("\r\n\r\n", at);
    if (bodyStart < 0) return {};
    // Base64 has no hyphen, so the first line starting with "--" is the next MIME boundary. If
    // there is none, the rest of the message is taken.
    const qsizetype bodyEnd = message.indexOf("\r\n--", bodyStart + 4);
    QByteArray b64 = message.mid(bodyStart + 4, bodyEnd < 0 ? -1 : bodyEnd - bodyStart - 4);
    b64.replace("\r\n", "");
    return QByteArray::fromBase64(b64);
}

}  // namespace ztest
