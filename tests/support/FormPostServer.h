#pragma once
// A small HTTP server on 127.0.0.1 standing in for the notice services, the
// e-mail gateway, the address look-up page and the program's update server:
// it records each request (head and body) and answers with `status` and
// `answer`, or keeps the connection open without a word when `status` is 0.
// While `files` holds any, a GET of a path held there answers with that file
// (200) and of any other path with 404.

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

namespace ztest {

class FormPostServer : public QObject {
public:
    int status = 200;
    QByteArray answer = "ok";
    QList<QByteArray> heads;
    QList<QByteArray> bodies;
    QHash<QByteArray, QByteArray> files;  // path ("/upload/x.zip") -> content

    // Port 0: any free port.
    explicit FormPostServer(quint16 port = 0)
    {
        listening_ = server_.listen(QHostAddress::LocalHost, port);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
        });
    }
    bool isListening() const { return listening_; }
    quint16 port() const { return server_.serverPort(); }
    QString url(const QString& path = QStringLiteral("/notif")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }
    void close() { server_.close(); }

private:
    void read(QTcpSocket* s)
    {
        QByteArray& buffer = buffers_[s];
        buffer += s->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = buffer.left(end);
        qsizetype length = 0;
        for (const QByteArray& line : head.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (buffer.size() < end + 4 + length)
            return;
        heads << head;
        bodies << buffer.mid(end + 4, length);
        buffers_.remove(s);
        if (status == 0)
            return;
        if (head.startsWith("GET ") && !files.isEmpty()) {
            const QByteArray path = head.mid(4, head.indexOf(' ', 4) - 4);
            const auto file = files.constFind(path);
            const QByteArray body = file == files.constEnd() ? QByteArray("not found") : file.value();
            s->write("HTTP/1.1 " + QByteArray(file == files.constEnd() ? "404" : "200") + " X\r\nContent-Length: "
                     + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        } else {
            s->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: " + QByteArray::number(answer.size())
                     + "\r\nConnection: close\r\n\r\n" + answer);
        }
        s->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    bool listening_ = false;
};

}  // namespace ztest
