// Goal: the network library the program opens on first use does what the
// clients linked into this test program do, with its own copies of them
// (never bound back to the program's forwarders of the same names, which
// would call themselves), and a library that cannot be opened gives the
// loader's reason instead of a crash; an address counts as this machine
// only when it is a loopback one.
// Method: the library as built beside the program, opened by the program's
// own call, against a small HTTP server on 127.0.0.1.
#include "platform/net/CurlSupport.h"
#include "platform/net/NetLibrary.h"
#include "tests/support/FormPostServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const znet::NetEntries* openBuiltLibrary(QString* why = nullptr)
{
    return znet::openNetLibrary(QStringLiteral(ZENTARA_NET_LIBRARY), why);
}

TEST(NetLibrary, ItsClientsAnswerAsTheLinkedOnes)
{
    QString why;
    const znet::NetEntries* net = openBuiltLibrary(&why);
    ASSERT_NE(net, nullptr) << why.toStdString();
    EXPECT_NE(net->httpGet, &znet::httpGet);
    EXPECT_NE(net->postForm, &znet::postForm);
    EXPECT_EQ(net->networkReachability(), znet::networkReachability());

    ztest::FormPostServer server;
    ASSERT_TRUE(server.isListening());
    server.answer = "10.1.2.3";
    const znet::PostAnswer got = net->httpGet(QUrl(server.url(QStringLiteral("/update_ip.php?id=7"))), 5000);
    EXPECT_TRUE(got.ok) << got.error.toStdString();
    EXPECT_EQ(got.body, QByteArray("10.1.2.3"));
    ASSERT_EQ(server.heads.size(), 1);
    EXPECT_TRUE(server.heads[0].startsWith("GET /update_ip.php?id=7 HTTP/1.1"));

    EXPECT_TRUE(net->postForm(QUrl(server.url()), {QStringLiteral("pesan=a & b"), QStringLiteral("type")}, 5000));
    ASSERT_EQ(server.bodies.size(), 2);
    EXPECT_EQ(server.bodies[1], znet::formEncode({QStringLiteral("pesan=a & b"), QStringLiteral("type")}));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    server.files.insert("/upload/a.txt", "isi berkas");
    const QString target = dir.filePath(QStringLiteral("a.txt"));
    qint64 seen = 0;
    const znet::DownloadResult file = net->httpDownload(QUrl(server.url(QStringLiteral("/upload/a.txt"))), target, 5000,
                                                        [&](qint64 received, qint64) { seen = received; });
    EXPECT_TRUE(file.ok) << file.error.toStdString();
    EXPECT_EQ(file.size, 10);
    EXPECT_EQ(seen, 10);
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("isi berkas"));

    // A refused request fails through the library as it does linked in.
    server.status = 500;
    const znet::PostAnswer refused = net->httpGet(QUrl(server.url()), 5000);
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.isEmpty());
}

TEST(NetLibrary, AMissingLibraryGivesTheLoadersReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString why;
    EXPECT_EQ(znet::openNetLibrary(dir.filePath(QLatin1String(znet::kNetLibrary)), &why), nullptr);
    EXPECT_TRUE(why.contains(QLatin1String(znet::kNetLibrary))) << why.toStdString();

    // A file that is no library is refused the same way.
    const QString text = dir.filePath(QStringLiteral("bukan.so"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("bukan pustaka");
    f.close();
    why.clear();
    EXPECT_EQ(znet::openNetLibrary(text, &why), nullptr);
    EXPECT_FALSE(why.isEmpty());
}

struct HostCase {
    const char* host;
    bool local;
};

TEST(NetLibrary, OnlyALoopbackAddressIsThisMachine)
{
    const HostCase cases[] = {
        {"localhost", true},        {"LocalHost", true},         {"127.0.0.1", true},
        {"127.9.8.7", true},        {"::1", true},               {"::ffff:127.0.0.1", true},
        {"128.0.0.1", false},       {"10.0.0.1", false},         {"::2", false},
        {"::ffff:10.0.0.1", false}, {"mail.bank.co.id", false},  {"", false},
        {" 127.0.0.1 ", true},      {"localhost.evil", false},
    };
    for (const HostCase& c : cases)
        EXPECT_EQ(znet::isLocalHost(QString::fromLatin1(c.host)), c.local) << c.host;
    EXPECT_FALSE(znet::isLocalHost(QStringLiteral("127.0.0.1") + QChar(0) + QStringLiteral("x")));
}

}  // namespace
