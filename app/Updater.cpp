#include "app/Updater.h"

#include "core/Cipher.h"
#include "core/IniFile.h"
#include "core/Locks.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SettingEmail.h"
#include "core/StoredSecrets.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/Versions.h"
#include "core/WuxosoftVAR.h"
#include "platform/net/Download.h"
#include "platform/sheet/ZipReader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kUpdaterConfig = QStringLiteral("Configuration");
constexpr int kTransferTimeoutMs = 120000;

QString programFolder() { return QFileInfo(IniFileName).absolutePath() + u'/'; }
QString updateFolder() { return programFolder() + QStringLiteral("update"); }
QString descriptorFile() { return programFolder() + QStringLiteral("update.ini"); }
// The public half of the bank's update key (base64 of its 32 raw bytes),
// installed with the program beside its settings file: ZentaraOnline.pub.
QString updateKeyFile() { return programFolder() + QFileInfo(IniFileName).completeBaseName() + QStringLiteral(".pub"); }

QString readTextFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.read(4096)) : QString();
}

// The descriptor's section is the program's name.
QString descriptorValue(const QString& key, const QString& defaultValue)
{
    return ReadIniString(descriptorFile(), QFileInfo(IniFileName).completeBaseName(), key, defaultValue);
}

QString descriptorFileName(int n) { return descriptorValue(QString::number(n), QStringLiteral("0")); }

// The name of the last file the descriptor lists: the package.
QString descriptorPackage()
{
    QString last;
    for (int n = descriptorValue(QStringLiteral("JumlahFiles"), QStringLiteral("1")).toInt();; ++n) {
        const QString name = descriptorFileName(n);
        if (name == QStringLiteral("0"))
            return last;
        last = name;
    }
}

void setDownloadedVersion(const QString& version)
{
    WriteIniString(IniFileName, kUpdaterConfig, QStringLiteral("LastVersionDownload"), version);
}

// "http://" + server + path, where the server is a host with an optional
// port and nothing else: a setting that holds more (a path, a login, a
// query) gives an invalid address, which no fetch accepts.
QUrl updateUrl(const QString& server, const QString& relativePath)
{
    const QUrl base(QStringLiteral("http://") + server.trimmed(), QUrl::StrictMode);
    if (!base.isValid() || base.host().isEmpty() || !base.path().isEmpty() || !base.userInfo().isEmpty()
        || base.hasQuery() || base.hasFragment())
        return QUrl();
    QUrl url = base;
    QString path = relativePath;
    url.setPath(QStringLiteral("/upload/updater/") + path.replace(u'\\', u'/'));
    return url;
}

// The sub-folder of a descriptor file name: what comes before its first
// backslash (with it), empty without one.
QString subFolderOf(const QString& name)
{
    const qsizetype slash = name.indexOf(u'\\');
    return slash < 0 ? QString() : name.left(slash + 1);
}

// The progress window while one transfer runs.
class TransferProgressWindow {
public:
    explicit TransferProgressWindow(qint64 maximum)
    {
        if (!fr_Progress) {
            fr_Progress = new Tfr_Progress;
            fr_Progress->setWindowFlag(Qt::WindowStaysOnTopHint);
        }
        fr_Progress->show();
        setMaximum(maximum);
    }
    ~TransferProgressWindow()
    {
        delete fr_Progress;
        fr_Progress = nullptr;
    }
    void setMaximum(qint64 maximum)
    {
        maximum_ = maximum;
        fr_Progress->sGauge1->setRange(0, 100);
        fr_Progress->sGauge1->setValue(0);
    }
    void setPosition(qint64 position)
    {
        if (maximum_ > 0)
            fr_Progress->sGauge1->setValue(int(std::min<qint64>(100, position * 100 / maximum_)));
    }

private:
    qint64 maximum_ = 0;
};

}  // namespace

Tfr_Progress::Tfr_Progress(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_Progress"));
    setWindowTitle(QStringLiteral("Proses"));
    auto* layout = new QVBoxLayout(this);
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->setFormat(QStringLiteral("%p%"));
    layout->addWidget(sGauge1);
    resize(562, 34);
    FormCreate();
}

struct ProgramUpdater::Source {
    QString scheme;    // SETTING_UPDATE
    QString server;    // host of the HTTP files
    bool http = true;  // UPDATE_VIA "HTTP"
};

QString UpdateFilePath(const QString& folder, const QString& name)
{
    QString relative = name;
    relative.replace(u'\\', u'/');
    const QStringList parts = relative.split(u'/');
    for (const QString& part : parts)
        if (part.isEmpty() || part == QStringLiteral(".") || part == QStringLiteral("..") || part.contains(u':'))
            return QString();
    return QDir(folder).filePath(parts.join(u'/'));
}

QString FileSha256(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool UnpackUpdate(const QString& zipFile, const QString& folder, QString* error)
{
    zsheet::ZipReader zip;
    if (!zip.open(zipFile, error))
        return false;
    // Every name is checked before anything is written: a member such as
    // "../../bin/x" must not place a file outside the update folder.
    QList<std::pair<QString, QString>> members;
    for (const QString& name : zip.names()) {
        const bool isFolder = name.endsWith(u'/');
        const QString path = UpdateFilePath(folder, isFolder ? name.chopped(1) : name);
        if (path.isEmpty()) {
            if (error)
                *error = QStringLiteral("member \"%1\" would leave the update folder").arg(name);
            return false;
        }
        if (!isFolder)
            members.append({name, path});
        else if (!QDir().mkpath(path)) {
            if (error)
                *error = QStringLiteral("cannot make %1").arg(path);
            return false;
        }
    }
    // A damaged member refuses the whole package before anything is
    // written: an installer must never run over half an update.
    for (const auto& [name, path] : members)
        if (!zip.read(name, error))
            return false;
    for (const auto& [name, path] : members) {
        const auto data = zip.read(name, error);
        if (!data)
            return false;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(*data) != data->size() || !out.commit()) {
            if (error)
                *error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
    }
    return true;
}

void ProgramUpdater::tray(const QString& text) const
{
    if (notify)
        notify(text);
}

void ProgramUpdater::Run()
{
    if (!IsInternetConnected()) {
        tray(QStringLiteral("Tidak connect ke internet...!"));
        return;
    }
    // Nothing is cached between runs: every fetch asks the server.
    tray(QStringLiteral("Checking New Version..."));
    Source source;
    source.scheme = GetParam(QStringLiteral("SETTING_UPDATE"), QString());
    tray(QStringLiteral("Setting Using : ") + source.scheme);
    if (source.scheme == QStringLiteral("TRZLV")) {
        const QString central = GetParam(QStringLiteral("IP_SERVER_UPDATE"), QString());
        source.server = GetLocalIP() == central ? GetParam(QStringLiteral("IP_SERVER_UPDATE_LOKAL"), QString()) : central;
    } else {
        // A deployment with another scheme gets everything from its own
        // update host.
        source.server = ReadIniString(IniFileName, kUpdaterConfig, QStringLiteral("WebHost"), QStringLiteral("localhost"));
    }
    const QUrl descriptorUrl = updateUrl(source.server, QStringLiteral("update") + QFileInfo(IniFileName).fileName());
    tray(QStringLiteral("Download file ") + descriptorUrl.toString() + QStringLiteral("..."));
    // A failed fetch leaves the descriptor on disk as it was; the run goes on with it.
    znet::httpDownload(descriptorUrl, descriptorFile(), kTransferTimeoutMs);

    source.http = GetParam(QStringLiteral("UPDATE_VIA"), QStringLiteral("HTTP")) == QStringLiteral("HTTP");
    const QString lastVersion = GetParam(QStringLiteral("LAST_VERSION"), QStringLiteral("3.0.3.5"));
    // The version last downloaded counts only while its package is still
    // in the update folder.
    QString downloaded = ReadIniString(IniFileName, kUpdaterConfig, QStringLiteral("LastVersionDownload"), QStringLiteral("1.0.0.0"));
    const QString package = UpdateFilePath(updateFolder(), descriptorPackage());
    if (package.isEmpty() || !QFileInfo(package).isFile())
        downloaded = QStringLiteral("1.0.0.0");
    RunningVersion = GetAppVersion();
    const bool upToDate = CompareVersions(RunningVersion, lastVersion) >= 0;

    if (ManualUpdateRequested && upToDate
        && !ShowMsg(3, QStringLiteral("Anda sudah menggunakan Versi Terbaru, tetap lanjutkan update ?"))) {
        ManualUpdateRequested = false;
        return;
    }
    if (!ManualUpdateRequested && upToDate) {
        tray(QStringLiteral("Anda sudah menggunakan Versi Terbaru..."));
        return;
    }
    ManualUpdateRequested = true;
    QDate expiry = QDate::fromString(descriptorValue(QStringLiteral("TglExpired"), QStringLiteral("01/01/2013")).trimmed(),
                                     QStringLiteral("d/M/yyyy"));
    if (!expiry.isValid())
        expiry = QDate(2013, 1, 1);  // an unreadable date counts as long past: the update is due
    const bool alreadyDownloaded = CompareVersions(lastVersion, downloaded) == 0;
    if (alreadyDownloaded) {
        tray(QStringLiteral("Versi Terbaru sudah berhasil didownload..."));
    } else if (!ShowMsg(3, QStringLiteral("Versi Terbaru telah tersedia, Download Update sekarang ?"))) {
        if (SystemDate < expiry)
            return;
        ShowMsg(1, QStringLiteral("Anda diwajibkan update program saat ini juga...!"));
    }

    int n = descriptorValue(QStringLiteral("JumlahFiles"), QStringLiteral("1")).toInt();
    QString name = descriptorFileName(n);
    tray(QStringLiteral("Proses download file ") + name + QStringLiteral(", harap tunggu sampai selesai download..."));
    QDir().mkpath(programFolder() + QStringLiteral("Backup/") + subFolderOf(name).replace(u'\\', u'/'));
    QDir().mkpath(updateFolder());

    if (!alreadyDownloaded) {
        for (QString next = descriptorFileName(n); next != QStringLiteral("0"); next = descriptorFileName(++n)) {
            name = next;
            const QString sub = subFolderOf(name).replace(u'\\', u'/');
            if (!sub.isEmpty() && !UpdateFilePath(programFolder(), sub.chopped(1)).isEmpty()) {
                QDir().mkpath(programFolder() + QStringLiteral("Backup/") + sub);
                QDir().mkpath(programFolder() + sub);
            }
            fetchFile(source, name);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    finish(name, lastVersion);
}

bool ProgramUpdater::fetchFile(const Source& source, const QString& name)
{
    const QString target = UpdateFilePath(updateFolder(), name);
    // The previous download of the file is moved aside and dropped.
    const QString old = UpdateFilePath(programFolder() + QStringLiteral("Backup"), name);
    if (!target.isEmpty() && !old.isEmpty()) {
        const QString oldName = QFileInfo(old).path() + u'/' + QFileInfo(old).completeBaseName() + QStringLiteral(".old");
        QFile::remove(oldName);
        QFile::rename(target, oldName);
        QFile::remove(oldName);
    }
    if (!target.isEmpty())
        QDir().mkpath(QFileInfo(target).absolutePath());

    if (source.http) {
        const QUrl url = updateUrl(source.server, name);
        tray(QStringLiteral("Proses download file ") + url.toString() + QStringLiteral(" to ") + updateFolder() + u'/' + name);
        bool ok = false;
        if (!target.isEmpty()) {
            TransferProgressWindow window(100);
            ok = znet::httpDownload(url, target, kTransferTimeoutMs, [&window](qint64 received, qint64 total) {
                     if (total > 0)
                         window.setPosition(received * 100 / total);
                 }).ok;
        }
        if (!ok)
            tray(QStringLiteral("Proses Download file ") + name + QStringLiteral(" gagal...!"));
        tray(QStringLiteral("Proses Download file ") + name + QStringLiteral(" selesai..."));
        return ok;
    }

    // Inside the server's own network the local set of FTP settings applies.
    const bool local = GetParam(QStringLiteral("FTP_NAME"), QString()) == PublicIP;
    const QString suffix = local ? QStringLiteral("_LOKAL") : QString();
    const QString server = GetParam(QStringLiteral("FTP_NAME") + suffix, QString());
    znet::FtpSettings ftp;
    const QUrl hostPort(QStringLiteral("ftp://") + server.trimmed(), QUrl::StrictMode);
    ftp.host = hostPort.isValid() && hostPort.path().isEmpty() && hostPort.userInfo().isEmpty() ? hostPort.host() : QString();
    ftp.port = hostPort.port(21);
    ftp.user = GetParam(QStringLiteral("FTP_USER") + suffix, QString());
    ftp.password = StoredSecret(QStringLiteral("FTP_PASSWORD") + suffix);
    ftp.timeoutSeconds = kTransferTimeoutMs / 1000;
    const QString folder = GetParam(QStringLiteral("FTP_FOLDER") + suffix, QString()) + QStringLiteral("updater");
    bool ok = false;
    if (!target.isEmpty()) {
        QFile::remove(target);
        FtpUpdateFileSize = 0;
        TransferProgressWindow window(0);
        const QString plainName = QFileInfo(target).fileName();
        ok = znet::ftpDownload(
                 ftp, folder, plainName, target, [&window](qint64 received, qint64) { window.setPosition(received); },
                 [this, &window](qint64 size) {
                     FtpUpdateFileSize = size;
                     window.setMaximum(size);
                 })
                 .ok;
    }
    if (!ok)
        ShowMsg(1, QStringLiteral("File ") + name + QStringLiteral(" Gagal didownload...!"));
    return ok;
}

void ProgramUpdater::finish(const QString& name, const QString& lastVersion)
{
    const QString package = UpdateFilePath(updateFolder(), name);
    if (package.isEmpty() || !QFileInfo(package).isFile()) {
        setDownloadedVersion(QStringLiteral("1.0.0.0"));
        tray(QStringLiteral("File ") + name + QStringLiteral(" tidak ada..., silahkan ulangi kembali"));
        return;
    }
    // The package is unpacked and run only when it is the one the
    // descriptor names by its SHA-256: a damaged or replaced download is
    // dropped and fetched again at the next run.
    const QString expected = descriptorValue(QStringLiteral("SHA256"), QString()).trimmed().toLower();
    if (expected.size() != 64 || FileSha256(package) != expected) {
        QFile::remove(package);
        setDownloadedVersion(QStringLiteral("1.0.0.0"));
        ShowMsg(2, QStringLiteral("File ") + name + QStringLiteral(" ditolak, checksum SHA-256 tidak sesuai...!"));
        return;
    }
    // Whoever can change the update server's setting, or the server itself,
    // could hand out a package and its checksum; only a package signed with
    // the bank's update key (its public half shipped with the program) is
    // unpacked and run.
    if (!VerifyEd25519Signature(expected.toLatin1(), descriptorValue(QStringLiteral("SIGNATURE"), QString()),
                                readTextFile(updateKeyFile()))) {
        QFile::remove(package);
        setDownloadedVersion(QStringLiteral("1.0.0.0"));
        ShowMsg(2, QStringLiteral("File ") + name + QStringLiteral(" ditolak, tanda tangan paket tidak sah...!"));
        return;
    }
    setDownloadedVersion(lastVersion);
    tray(QStringLiteral("Proses Extract file ") + name);
    QString error;
    if (!UnpackUpdate(package, updateFolder(), &error)) {
        setDownloadedVersion(QStringLiteral("1.0.0.0"));
        ShowMsg(2, QStringLiteral("Proses Extract file ") + name + QStringLiteral(" gagal...!\n") + error);
        return;
    }
    tray(QStringLiteral("Proses Extract file ") + name + QStringLiteral(" selesai..."));

    QString installer = ReadIniString(IniFileName, kUpdaterConfig, QStringLiteral("UpdateInstaller"), QString()).trimmed();
    if (installer.isEmpty())
        installer = QFileInfo(package).completeBaseName() + QStringLiteral(".sh");
    const QString script = UpdateFilePath(QFileInfo(package).absolutePath(), installer);
    if (script.isEmpty() || !QFileInfo(script).isFile())
        return;
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (!ShowMsg(3, QStringLiteral("System akan menutup semua Aplikasi ") + program + QStringLiteral(" yang masih aktif\r\n")
                        + QStringLiteral("dan menjalankan Setup Aplikasi ") + program + QStringLiteral(" Versi ") + lastVersion
                        + QStringLiteral("\r\ndan pastikan pekerjaan anda telah tersimpan..., Lanjutkan ?")))
        return;
    if (!ShowMsg(3, QStringLiteral("Program akan menutup semua aplikasi yang terkait\n"
                                   "dan menjalankan Setup Program dengan Versi yang baru\n"
                                   "dan pastikan pekerjaan anda telah tersimpan..., Lanjutkan ?")))
        return;
    ReleasePcLogin(QStringLiteral("LOGIN_") + LoginUser.trimmed().toUpper());
    // The script comes out of the archive without its file mode: the shell
    // runs it.
    if (QProcess::startDetached(QStringLiteral("/bin/sh"), {script}, QFileInfo(script).absolutePath()) && terminate)
        terminate();
}
