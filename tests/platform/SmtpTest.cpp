// Goal: a report mail reaches the server as the bank expects it: login with
// the password as typed, sender and every recipient, subject and body
// intact (also non-ASCII), the attachment byte for byte; a header cannot be
// smuggled in through the subject; bad addresses are refused before any
// connection; a password is never sent over an unencrypted link to another
// machine. Method: a stand-in SMTP server on this machine records sessions.
#include "platform/net/SmtpMail.h"

#include "tests/platform/SmtpStandIn.h"

#include <QFile>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/Printers.h"

using namespace znet;

namespace {

// The decoded text of a header of the message (encoded words joined).
QString headerOf(const QByteArray& message, const QByteArray& name)
{
    for (const QByteArray& line : message.split('\n')) {
        if (!line.startsWith(name + ": ")) continue;
        QString value = QString::fromUtf8(line.mid(name.size() + 2)).trimmed();
        static const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?=\\s*"));
        QString out;
        qsizetype at = 0;
        for (auto it = word.globalMatch(value); it.hasNext();) {
            const auto m = it.next();
            out += value.mid(at, m.capturedStart() - at);
            out += QString::fromUtf8(QByteArray::fromBase64(m.captured(1).toLatin1()));
            at = m.capturedEnd();
        }
        return out + value.mid(at);
    }
    return {};
}

QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("Laporan.pdf"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

MailMessage sampleMessage(const QString& attachment)
{
    MailMessage m;
    m.from = QStringLiteral("laporan@bank.co.id");
    m.to = splitAddresses(QStringLiteral(" direksi@bank.co.id ,audit@bank.co.id,, "));
    m.subject = QString::fromUtf8("Neraca Harian – Kantor Pusat\r\nBcc: luar@contoh.id");
    m.body = QStringLiteral("Neraca Harian\r\n\r\nUser : admin\nEmail ini dikirim menggunakan Zentara Online");
    m.mailer = QStringLiteral("Zentara Online");
    if (!attachment.isEmpty())
        m.attachments.push_back({attachment, QString(), QStringLiteral("application/pdf")});
    return m;
}

}  // namespace

TEST(SmtpMail, SendsLoginRecipientsAndAttachment)
{
    ztest::SmtpStandIn server;
    ASSERT_NE(server.port(), 0);
    QTemporaryDir dir;
    QByteArray pdf("%PDF-1.4\n");
    for (int i = 0; i < 3000; ++i) pdf += char(i % 256);  // every byte value, zeros included
    const QString file = writeFile(dir, pdf);

    SmtpSettings smtp;
    smtp.host = QStringLiteral("127.0.0.1");
    smtp.port = server.port();
    smtp.user = QStringLiteral("laporan@bank.co.id");
    smtp.password = QString::fromUtf8("Rahasia:ü 1");
    const SendResult r = sendMail(smtp, sampleMessage(file));
    ASSERT_TRUE(r.ok) << r.error.toStdString();

    const auto sessions = server.waitForSessions(1);
    ASSERT_EQ(sessions.size(), 1u);
    const auto& s = sessions[0];
    EXPECT_EQ(s.authUser, QByteArray("laporan@bank.co.id"));
    EXPECT_EQ(s.authPassword, QString::fromUtf8("Rahasia:ü 1").toUtf8());
    EXPECT_EQ(s.mailFrom, QByteArray("<laporan@bank.co.id>"));
    EXPECT_EQ(s.rcptTo, (QList<QByteArray>{"<direksi@bank.co.id>", "<audit@bank.co.id>"}));
    EXPECT_EQ(headerOf(s.data, "From"), QStringLiteral("laporan@bank.co.id"));
    EXPECT_EQ(headerOf(s.data, "To"), QStringLiteral("direksi@bank.co.id, audit@bank.co.id"));
    // The line break of the subject could not open a header of its own.
    EXPECT_EQ(headerOf(s.data, "Subject"), QString::fromUtf8("Neraca Harian – Kantor Pusat  Bcc: luar@contoh.id"));
    EXPECT_TRUE(headerOf(s.data, "Bcc").isEmpty());
    EXPECT_EQ(headerOf(s.data, "X-Mailer"), QStringLiteral("Zentara Online"));
    EXPECT_FALSE(headerOf(s.data, "Date").isEmpty());
    EXPECT_TRUE(s.data.contains("User : admin")) << s.data.toStdString();
    EXPECT_EQ(ztest::attachmentOf(s.data, "Laporan.pdf"), pdf);
    EXPECT_TRUE(s.commands.contains(QStringLiteral("QUIT")));
}

TEST(SmtpMail, RefusesBeforeConnecting)
{
    ztest::SmtpStandIn server;
    QTemporaryDir dir;
    SmtpSettings smtp;
    smtp.host = QStringLiteral("127.0.0.1");
    smtp.port = server.port();
    struct Case { const char* name; std::function<void(SmtpSettings&, MailMessage&)> spoil; const char* why; };
    const Case cases[] = {
        {"noHost", [](SmtpSettings& s, MailMessage&) { s.host.clear(); }, "no mail server"},
        {"badSender", [](SmtpSettings&, MailMessage& m) { m.from = QStringLiteral("laporan bank"); }, "invalid sender"},
        {"smuggledRecipient", [](SmtpSettings&, MailMessage& m) { m.to = {QStringLiteral("a@b.id>\r\nRCPT TO:<c@d.id")}; },
         "invalid recipient"},
        {"twoAddressesInOne", [](SmtpSettings&, MailMessage& m) { m.to = {QStringLiteral("a@b.id;c@d.id")}; },
         "invalid recipient"},
        {"noRecipient", [](SmtpSettings&, MailMessage& m) { m.to.clear(); }, "no recipient"},
        {"missingAttachment",
         [&dir](SmtpSettings&, MailMessage& m) { m.attachments = {{dir.filePath(QStringLiteral("x.pdf"))}}; },
         "not found"},
    };
    for (const Case& c : cases) {
        SmtpSettings s = smtp;
        MailMessage m = sampleMessage(QString());
        c.spoil(s, m);
        const SendResult r = sendMail(s, m);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_TRUE(r.error.contains(QString::fromLatin1(c.why))) << c.name << ": " << r.error.toStdString();
    }
    EXPECT_TRUE(server.sessions().empty());
}

TEST(SmtpMail, UnreachableServerIsAFailure)
{
    quint16 freePort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        freePort = probe.serverPort();
    }
    SmtpSettings smtp;
    smtp.host = QStringLiteral("127.0.0.1");
    smtp.port = freePort;
    const SendResult r = sendMail(smtp, sampleMessage(QString()));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
}

// With a login, a server on another machine must offer TLS: the stand-in
// offers none, so the mail is refused and no password leaves this machine.
TEST(SmtpMail, NoPlainLoginToAnotherMachine)
{
    QHostAddress outside;
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) outside = a;
    if (outside.isNull())
        GTEST_SKIP() << "no network address other than loopback";
    ztest::SmtpStandIn server(outside);
    SmtpSettings smtp;
    smtp.host = outside.toString();
    smtp.port = server.port();
    smtp.user = QStringLiteral("laporan@bank.co.id");
    smtp.password = QStringLiteral("rahasia");
    const SendResult r = sendMail(smtp, sampleMessage(QString()));
    EXPECT_FALSE(r.ok);
    for (const auto& s : server.waitForSessions(1)) {
        EXPECT_TRUE(s.authPassword.isEmpty());
        for (const QString& c : s.commands) EXPECT_FALSE(c.startsWith(QStringLiteral("AUTH"))) << c.toStdString();
    }
}
