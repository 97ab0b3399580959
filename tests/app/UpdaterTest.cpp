// Goal: the updater offers a newer version (versions compared number by
// number), downloads the files the descriptor lists over HTTP or FTP,
// refuses a package whose SHA-256 is not the descriptor's, or whose
// signature is not the bank's update key's, before anything is unpacked or
// run, unpacks a good one without letting a member leave the
// update folder, and runs its installer script only after both
// confirmations. Method: an update server on 127.0.0.1 (HTTP, and a small
// FTP server on a thread of its own) serving a descriptor and a zip
// package; the updater run as the timer runs it, its questions answered
// from a script, the folders and the settings file read afterwards.
#include "app/Updater.h"
#include "core/Cipher.h"
#include "core/IniFile.h"
#include "core/ParamTable.h"
#include "core/SettingEmail.h"
#include "core/StoredSecrets.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/Versions.h"
#include "core/WuxosoftVAR.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"
#include "tests/support/FormPostServer.h"
#include "tests/support/StoredZip.h"

#include <QCryptographicHash>
#include <openssl/evp.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

namespace {

// An FTP server of one account and one file, on its own thread (the FTP
// client blocks the test's thread while it fetches).
class UpdateFtpServer {
public:
    UpdateFtpServer(QByteArray file, QString user, QString password)
        : file_(std::move(file)), user_(std::move(user)), password_(std::move(password))
    {
        std::promise<quint16> listening;
        auto port = listening.get_future();
        thread_ = std::thread([this, &listening] { run(listening); });
        port_ = port.get();
    }
    ~UpdateFtpServer()
    {
        stop_ = true;
        thread_.join();
    }
    quint16 port() const { return port_; }
    QStringList commands() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return commands_;
    }

private:
    void run(std::promise<quint16>& listening)
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        listening.set_value(server.serverPort());
        while (!stop_) {
            if (!server.waitForNewConnection(100))
                continue;
            std::unique_ptr<QTcpSocket> control(server.nextPendingConnection());
            session(*control);
        }
    }
    static void reply(QTcpSocket& s, const QByteArray& line)
    {
        s.write(line + "\r\n");
        s.waitForBytesWritten(2000);
    }
    void session(QTcpSocket& c)
    {
        reply(c, "220 update server");
        QTcpServer data;
        QString folder;
        bool loggedIn = false;
        while (!stop_ && c.state() == QAbstractSocket::ConnectedState) {
            if (!c.canReadLine() && !c.waitForReadyRead(100))
                continue;
            const QByteArray line = c.readLine().trimmed();
            {
                std::lock_guard<std::mutex> lock(mutex_);
                commands_ << QString::fromLatin1(line.startsWith("PASS") ? QByteArray("PASS ***") : line);
            }
            const QByteArray verb = line.split(' ').value(0).toUpper();
            const QString arg = QString::fromLatin1(line.mid(verb.size()).trimmed());
            if (verb == "USER")
                reply(c, "331 password please");
            else if (verb == "PASS") {
                loggedIn = arg == password_ && commands().contains(QStringLiteral("USER ") + user_);
                reply(c, loggedIn ? "230 welcome" : "530 login incorrect");
            } else if (!loggedIn)
                reply(c, "530 not logged in");
            else if (verb == "PWD")
                reply(c, "257 \"/\"");
            else if (verb == "CWD") {
                folder += u'/' + arg;
                reply(c, "250 ok");
            } else if (verb == "TYPE")
                reply(c, "200 ok");
            else if (verb == "PASV") {
                data.close();
                data.listen(QHostAddress::LocalHost);
                const quint16 p = data.serverPort();
                reply(c, "227 Entering Passive Mode (127,0,0,1," + QByteArray::number(p >> 8) + ','
                             + QByteArray::number(p & 0xff) + ")");
            } else if (verb == "SIZE")
                reply(c, served(folder, arg) ? "213 " + QByteArray::number(file_.size()) : QByteArray("550 no such file"));
            else if (verb == "RETR") {
                if (!served(folder, arg)) {
                    reply(c, "550 no such file");
                    continue;
                }
                reply(c, "150 Opening BINARY connection (" + QByteArray::number(file_.size()) + " bytes)");
                if (data.hasPendingConnections() || data.waitForNewConnection(5000)) {
                    std::unique_ptr<QTcpSocket> d(data.nextPendingConnection());
                    d->write(file_);
                    d->waitForBytesWritten(5000);
                    d->disconnectFromHost();
                    if (d->state() != QAbstractSocket::UnconnectedState)
                        d->waitForDisconnected(2000);
                }
                reply(c, "226 done");
            } else if (verb == "QUIT") {
                reply(c, "221 bye");
                c.disconnectFromHost();
                return;
            } else
                reply(c, "502 not here");
        }
    }
    bool served(const QString& folder, const QString& name) const
    {
        return folder == QStringLiteral("/pub/updater") && name == QStringLiteral("Setup.zip");
    }

    QByteArray file_;
    QString user_, password_;
    quint16 port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    QStringList commands_;
};

QString sha256(const QByteArray& data) { return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex()); }

// An Ed25519 update key made for the test: its public half as the program
// keeps it, and the descriptor's signature of a package's checksum.
class UpdateKey {
public:
    UpdateKey() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free) {}
    QString publicBase64() const
    {
        unsigned char raw[32];
        size_t len = sizeof raw;
        EVP_PKEY_get_raw_public_key(key_.get(), raw, &len);
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(raw), int(len)).toBase64());
    }
    QString sign(const QString& digest) const
    {
        const QByteArray message = digest.toLower().toLatin1();
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        unsigned char signature[64];
        size_t len = sizeof signature;
        if (EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key_.get()) != 1
            || EVP_DigestSign(ctx.get(), signature, &len, reinterpret_cast<const unsigned char*>(message.constData()),
                              size_t(message.size()))
                   != 1)
            return QString();
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(signature), int(len)).toBase64());
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
};

class ProgramUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        ztest::testDb();
        sectest::loginAs("teller", "002", "001");
        if (!IsInternetConnected())
            GTEST_SKIP() << "the workstation reports no network: the updater stops at once";
        folder = QFileInfo(IniFileName).absolutePath() + u'/';
        for (const char* sub : {"update", "Backup", "Report"})
            QDir(folder + QString::fromLatin1(sub)).removeRecursively();
        QFile::remove(folder + QStringLiteral("update.ini"));
        QFile::remove(folder + QStringLiteral("installed.txt"));
        installKey(bankKey.publicBase64());
        WriteIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("LastVersionDownload"), QStringLiteral("1.0.0.0"));
        DeleteIniKey(IniFileName, QStringLiteral("Configuration"), QStringLiteral("UpdateInstaller"));
        ASSERT_TRUE(http.isListening());
        setParam("SETTING_UPDATE", "TRZLV");
        setParam("IP_SERVER_UPDATE", QStringLiteral("127.0.0.1:%1").arg(http.port()));
        setParam("UPDATE_VIA", "HTTP");
        setParam("LAST_VERSION", "9.0.0.0");
        updater.notify = [this](const QString& text) { notices << text; };
        updater.terminate = [this] { ++terminated; };
        // The installer writes its mark beside the program.
        package = ztest::storedZip({{"Setup.sh", "echo installed > \"$(dirname \"$0\")/../installed.txt\"\n"},
                                    {"lib/readme.txt", "versi 9"}});
    }
    void TearDown() override { sectest::restoreSession(); }

    static void setParam(const char* key, const QString& value) { sectest::setParam(QString::fromLatin1(key), value); }
    // The public key file installed with the program (none for an empty key).
    void installKey(const QString& publicBase64) const
    {
        const QString file = folder + QFileInfo(IniFileName).completeBaseName() + QStringLiteral(".pub");
        QFile::remove(file);
        if (publicBase64.isEmpty())
            return;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(publicBase64.toLatin1() + '\n');
    }
    // The descriptor's lines naming the package by its checksum, signed with
    // the bank's update key.
    QStringList signedPackage(const QString& digest) const
    {
        return {QStringLiteral("SHA256=") + digest, QStringLiteral("SIGNATURE=") + bankKey.sign(digest)};
    }
    QString descriptorPath() const { return QStringLiteral("/upload/updater/update") + QFileInfo(IniFileName).fileName(); }
    void serveDescriptor(const QStringList& lines)
    {
        http.files.insert(descriptorPath().toLatin1(),
                          (QStringLiteral("[") + QFileInfo(IniFileName).completeBaseName() + QStringLiteral("]\r\n")
                           + lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
                              .toUtf8());
    }
    void servePackage(const QString& digest)
    {
        http.files.insert("/upload/updater/Setup.zip", package);
        serveDescriptor(QStringList{QStringLiteral("TglExpired=01/01/2013"), QStringLiteral("JumlahFiles=1"), QStringLiteral("1=Setup.zip")}
                        + signedPackage(digest));
    }
    int fetchesOf(const QByteArray& path) const
    {
        int n = 0;
        for (const QByteArray& head : http.heads)
            if (head.startsWith("GET " + path + ' '))
                ++n;
        return n;
    }
    QString downloadedVersion() const
    {
        return ReadIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("LastVersionDownload"), QString());
    }
    bool installed() const
    {
        for (int i = 0; i < 100 && !QFile::exists(folder + QStringLiteral("installed.txt")); ++i)
            QThread::msleep(50);
        return QFile::exists(folder + QStringLiteral("installed.txt"));
    }

    ztest::FormPostServer http;
    ztest::ScriptedAnswers answers;
    ProgramUpdater updater;
    QStringList notices;
    int terminated = 0;
    QString folder;
    QByteArray package;
    UpdateKey bankKey;
};

}  // namespace

TEST(UpdateVersions, ComparedNumberByNumber)
{
    struct Case { const char* a; const char* b; int sign; };
    for (const Case& c : {Case{"3.0.10.0", "3.0.9.0", 1}, Case{"3.0.9.0", "3.0.10.0", -1}, Case{"3.0.3.5", "3.0.3.5", 0},
                          Case{"3.1", "3.1.0.0", 0}, Case{"10.0", "9.9.9.9", 1}, Case{" 3.0.3.5 ", "3.0.3.5", 0},
                          Case{"", "0.0", 0}, Case{"1.0.0.1", "1.0.0.01", 0}})
        EXPECT_EQ((CompareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b)) > 0)
                      - (CompareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b)) < 0),
                  c.sign)
            << c.a << " vs " << c.b;
}

TEST(UpdateVersions, DescriptorNamesStayInsideTheirFolder)
{
    struct Case { const char* name; const char* path; };
    for (const Case& c : {Case{"Setup.zip", "/p/Setup.zip"}, Case{"Report\\Rpt.zip", "/p/Report/Rpt.zip"},
                          Case{"lib/x.so", "/p/lib/x.so"}, Case{"..\\..\\etc\\x", ""}, Case{"/etc/passwd", ""},
                          Case{"a\\\\b", ""}, Case{"C:\\Windows\\x.exe", ""}, Case{"", ""}})
        EXPECT_EQ(UpdateFilePath(QStringLiteral("/p"), QString::fromLatin1(c.name)), QString::fromLatin1(c.path)) << c.name;
}

TEST_F(ProgramUpdate, APackageWhoseChecksumDoesNotMatchIsRefused)
{
    servePackage(sha256("another package"));
    answers.nextQuestion(true);  // "Download Update sekarang ?"
    updater.Run();
    EXPECT_EQ(fetchesOf("/upload/updater/Setup.zip"), 1);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("File Setup.zip ditolak, checksum SHA-256 tidak sesuai...!")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("update/Setup.zip")));  // dropped, fetched again next time
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("update/Setup.sh")));   // nothing unpacked
    EXPECT_EQ(answers.questionsAsked(), 1);                                     // nothing offered to run
    EXPECT_EQ(terminated, 0);
    EXPECT_EQ(downloadedVersion(), QStringLiteral("1.0.0.0"));
    EXPECT_FALSE(notices.contains(QStringLiteral("Proses Extract file Setup.zip")));

    // A descriptor without a checksum is refused the same way.
    answers.clear();
    http.files.insert("/upload/updater/Setup.zip", package);
    serveDescriptor({QStringLiteral("JumlahFiles=1"), QStringLiteral("1=Setup.zip")});
    answers.nextQuestion(true);
    updater.Run();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("ditolak, checksum SHA-256 tidak sesuai")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("update/Setup.sh")));
}

// The package matches its checksum, but the signature does not prove that
// the bank's update key made it: refused before anything is unpacked.
TEST_F(ProgramUpdate, APackageNotSignedWithTheBanksKeyIsRefused)
{
    const QString digest = sha256(package);
    const UpdateKey otherKey;
    struct Case {
        const char* what;
        QString signature;   // the descriptor's SIGNATURE (none when null)
        QString publicKey;   // the key file installed with the program
    };
    const Case cases[] = {
        {"no signature", QString(), bankKey.publicBase64()},
        {"signed with another key", otherKey.sign(digest), bankKey.publicBase64()},
        {"the signature of another package", bankKey.sign(sha256("another package")), bankKey.publicBase64()},
        {"not a signature", QStringLiteral("AAAA"), bankKey.publicBase64()},
        {"no key installed with the program", bankKey.sign(digest), QString()},
        {"a damaged key file", bankKey.sign(digest), QStringLiteral("not base64 !")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        installKey(c.publicKey);
        answers.clear();
        http.files.insert("/upload/updater/Setup.zip", package);
        QStringList lines{QStringLiteral("JumlahFiles=1"), QStringLiteral("1=Setup.zip"), QStringLiteral("SHA256=") + digest};
        if (!c.signature.isNull())
            lines << QStringLiteral("SIGNATURE=") + c.signature;
        serveDescriptor(lines);
        answers.nextQuestion(true);
        updater.Run();
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("File Setup.zip ditolak, tanda tangan paket tidak sah...!")))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("update/Setup.zip")));
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("update/Setup.sh")));
        EXPECT_EQ(answers.questionsAsked(), 1);
        EXPECT_EQ(terminated, 0);
        EXPECT_EQ(downloadedVersion(), QStringLiteral("1.0.0.0"));
    }
}

TEST_F(ProgramUpdate, AGoodPackageIsUnpackedAndItsInstallerRunAfterTwoConfirmations)
{
    http.files.insert("/upload/updater/Report/Rpt.zip", "laporan");
    http.files.insert("/upload/updater/Setup.zip", package);
    serveDescriptor(QStringList{QStringLiteral("TglExpired=01/01/2013"), QStringLiteral("JumlahFiles=1"), QStringLiteral("1=Report\\Rpt.zip"),
                                QStringLiteral("2=Setup.zip")}
                    + signedPackage(sha256(package).toUpper()));
    for (int i = 0; i < 3; ++i)
        answers.nextQuestion(true);
    updater.Run();
    EXPECT_EQ(answers.questionsAsked(), 3);
    EXPECT_TRUE(answers.messageTexts().value(1).startsWith(QStringLiteral("System akan menutup semua Aplikasi ")));
    EXPECT_TRUE(answers.messageTexts().value(1).contains(QStringLiteral(" Versi 9.0.0.0\r\n")));
    EXPECT_EQ(terminated, 1);
    EXPECT_TRUE(installed());
    EXPECT_EQ(downloadedVersion(), QStringLiteral("9.0.0.0"));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("update/lib/readme.txt")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("update/Report/Rpt.zip")));
    EXPECT_TRUE(QDir(folder + QStringLiteral("Backup/Report")).exists());
    EXPECT_TRUE(QDir(folder + QStringLiteral("Report")).exists());
    EXPECT_TRUE(notices.contains(QStringLiteral("Proses Extract file Setup.zip selesai...")));
    EXPECT_TRUE(updater.ManualUpdateRequested);

    // The next run finds the version downloaded: no second download, and
    // declining the installer ends the program no more.
    answers.clear();
    answers.nextQuestion(false);
    updater.Run();
    EXPECT_TRUE(notices.contains(QStringLiteral("Versi Terbaru sudah berhasil didownload...")));
    EXPECT_EQ(fetchesOf("/upload/updater/Setup.zip"), 1);
    EXPECT_EQ(terminated, 1);
}

TEST_F(ProgramUpdate, UpToDateOrDeclined)
{
    servePackage(sha256(package));
    setParam("LAST_VERSION", GetAppVersion());
    updater.Run();
    EXPECT_EQ(notices.last(), QStringLiteral("Anda sudah menggunakan Versi Terbaru..."));
    EXPECT_EQ(answers.questionsAsked(), 0);

    // Asked for by hand: declining the same version clears the request.
    updater.ManualUpdateRequested = true;
    updater.Run();
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Anda sudah menggunakan Versi Terbaru, tetap lanjutkan update ?")});
    EXPECT_FALSE(updater.ManualUpdateRequested);

    // A newer version declined before its deadline: nothing is fetched.
    answers.clear();
    setParam("LAST_VERSION", "9.0.0.0");
    http.files.insert(descriptorPath().toLatin1(),
                      (QStringLiteral("[") + QFileInfo(IniFileName).completeBaseName() + QStringLiteral("]\r\nTglExpired=")
                       + SystemDate.addDays(10).toString(QStringLiteral("dd/MM/yyyy"))
                       + QStringLiteral("\r\nJumlahFiles=1\r\n1=Setup.zip\r\nSHA256=") + sha256(package) + QStringLiteral("\r\n"))
                          .toUtf8());
    updater.Run();
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Versi Terbaru telah tersedia, Download Update sekarang ?")});
    EXPECT_EQ(fetchesOf("/upload/updater/Setup.zip"), 0);

    // Past the deadline the update is due all the same.
    answers.clear();
    servePackage(sha256(package));
    answers.nextQuestion(false);
    updater.Run();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Anda diwajibkan update program saat ini juga...!")));
    EXPECT_EQ(fetchesOf("/upload/updater/Setup.zip"), 1);
}

// Goal: the updater logs in to the FTP server with the password an earlier
// version kept under the character shift, once the session's start has
// enciphered it with the installation's key, and for the plain set of FTP
// settings as for the one used inside the server's own network; a value
// still under the shift (written there since) is read through it and
// enciphered; a refused login reports the file and unpacks nothing.
// Method: the tests' FTP server with one account; the settings written as
// the earlier version wrote them.
TEST_F(ProgramUpdate, FtpDownloadWithTheStoredAccount)
{
    UpdateFtpServer ftp(package, QStringLiteral("upd"), QStringLiteral("rahasia-ftp"));
    const QString address = QStringLiteral("127.0.0.1:%1").arg(ftp.port());
    setParam("UPDATE_VIA", "FTP");
    serveDescriptor(QStringList{QStringLiteral("JumlahFiles=1"), QStringLiteral("1=Setup.zip")} + signedPackage(sha256(package)));
    struct Case {
        const char* name;
        const char* suffix;  // of the set of settings the updater takes
        const char* publicIp;
    };
    const Case cases[] = {{"plain", "", "10.9.9.9"}, {"inside the server's network", "_LOKAL", ""}};
    int fetches = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString suffix = QString::fromLatin1(c.suffix);
        // Inside the server's network: the plain name is the workstation's own address.
        PublicIP = *c.publicIp ? QString::fromLatin1(c.publicIp) : address;
        setParam("FTP_NAME", address);
        for (const char* key : {"FTP_NAME", "FTP_USER", "FTP_PASSWORD", "FTP_FOLDER"})
            setParam((QString::fromLatin1(key) + QStringLiteral("_LOKAL")).toLatin1().constData(), QString());
        setParam(("FTP_NAME" + suffix).toLatin1().constData(), address);
        setParam(("FTP_USER" + suffix).toLatin1().constData(), QStringLiteral("upd"));
        setParam(("FTP_FOLDER" + suffix).toLatin1().constData(), QStringLiteral("pub/"));
        const QByteArray passwordKey = ("FTP_PASSWORD" + suffix).toLatin1();
        setParam(passwordKey.constData(), ShiftCharsUp(QStringLiteral("rahasia-ftp"), kLegacySecretShift));

        // The session's start enciphers it; the updater logs in with it.
        EncipherShiftedSecrets();
        const QString stored = GetParam(QString::fromLatin1(passwordKey), QString());
        EXPECT_TRUE(IsCipherText(stored)) << stored.toStdString();
        EXPECT_EQ(DecryptText(stored), QStringLiteral("rahasia-ftp"));
        QDir(folder + QStringLiteral("update")).removeRecursively();
        answers.clear();
        answers.nextQuestion(true);
        answers.nextQuestion(false);  // unpacked; the installer is not started
        updater.Run();
        EXPECT_EQ(ftp.commands().count(QStringLiteral("RETR Setup.zip")), ++fetches) << ftp.commands().join(u',').toStdString();
        EXPECT_EQ(updater.FtpUpdateFileSize, package.size());
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("update/Setup.sh")));
        EXPECT_EQ(terminated, 0);
        EXPECT_EQ(fr_Progress, nullptr);  // the progress window went with the transfer

        // Written under the shift again: the updater still reads it, and
        // keeps it enciphered from then on.
        setParam(passwordKey.constData(), ShiftCharsUp(QStringLiteral("rahasia-ftp"), kLegacySecretShift));
        QDir(folder + QStringLiteral("update")).removeRecursively();
        answers.clear();
        answers.nextQuestion(true);
        answers.nextQuestion(false);
        updater.Run();
        EXPECT_EQ(ftp.commands().count(QStringLiteral("RETR Setup.zip")), ++fetches) << ftp.commands().join(u',').toStdString();
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("update/Setup.sh")));
        EXPECT_EQ(DecryptText(GetParam(QString::fromLatin1(passwordKey), QString())), QStringLiteral("rahasia-ftp"));
    }
    PublicIP.clear();

    // A refused login: the file is reported, nothing is unpacked.
    QDir(folder + QStringLiteral("update")).removeRecursively();
    answers.clear();
    setParam("FTP_PASSWORD_LOKAL", QString());
    setParam("FTP_PASSWORD", ShiftCharsUp(QStringLiteral("salah"), kLegacySecretShift));
    answers.nextQuestion(true);
    updater.Run();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("File Setup.zip Gagal didownload...!")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("update/Setup.sh")));
    EXPECT_EQ(notices.last(), QStringLiteral("File Setup.zip tidak ada..., silahkan ulangi kembali"));
}

TEST_F(ProgramUpdate, APackageMemberCannotLeaveTheUpdateFolder)
{
    QDir().mkpath(folder + QStringLiteral("update"));
    const QString zip = folder + QStringLiteral("update/evil.zip");
    QFile f(zip);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ztest::storedZip({{"ok.txt", "fine"}, {"../escaped.txt", "outside"}}));
    f.close();
    QString error;
    EXPECT_FALSE(UnpackUpdate(zip, folder + QStringLiteral("update"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("../escaped.txt")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("escaped.txt")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("update/ok.txt")));  // nothing written at all

    // A damaged member refuses the whole package.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray damaged = ztest::storedZip({{"ok.txt", "fine"}, {"broken.txt", "isi rusak"}});
    damaged.replace("isi rusak", "isi RUSAK");
    f.write(damaged);
    f.close();
    EXPECT_FALSE(UnpackUpdate(zip, folder + QStringLiteral("update"), &error));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("update/ok.txt")));
}
