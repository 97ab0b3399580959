/*
 * Moves single files to and from an FTP server, or removes one there, with one libcurl handle per
 * call and a blocking curl_easy_perform. Downloads build their own handle and write through a
 * QSaveFile; uploads and deletions take a checked, configured handle from a shared session builder
 * and add their own options. During the perform curl calls back into this code, which reaches the
 * caller's file and progress functions through a small struct on the stack, so that struct must
 * outlive the perform.
 */
#include "platform/net/Download.h"

#include "platform/net/CurlSupport.h"

#include <QFile>
#include <QSaveFile>

#include <memory>

namespace znet {

namespace {

DownloadResult downloadFailure(const QString& why) { return DownloadResult{false, why, 0}; }

// State shared by the two download callbacks and ftpDownload. It owns nothing: ftpDownload sets
// out, progress and sizeKnown before the transfer, so the callbacks use them without a null check.
struct FtpTransfer {
    QSaveFile* out = nullptr;
    qint64 written = 0;
    bool writeFailed = false;
    const TransferProgress* progress = nullptr;
    const std::function<void(qint64)>* sizeKnown = nullptr;
    qint64 announced = -1;
};

// Hands a block that curl received to the QSaveFile. On a short write the returned 0 differs from
// what curl offered, which curl takes as an error; the flag lets ftpDownload name the file instead
// of showing curl's general text.
size_t ftpWrite(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<FtpTransfer*>(user);
    const qint64 n = qint64(size * count);
    if (t->out->write(data, n) != n) {
        t->writeFailed = true;
        return 0;  // curl stops the transfer
    }
    t->written += n;
    return size_t(n);
}

int ftpProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    auto* t = static_cast<FtpTransfer*>(user);
    // curl calls this again and again with the same total, and with 0 while the size is unknown.
    // With totals 0, 5000, 5000 sizeKnown runs once, with 5000.
    if (total > 0 && t->announced != total) {
        t->announced = total;
        if (*t->sizeKnown)
            (*t->sizeKnown)(qint64(total));
    }
    if (*t->progress)
        (*t->progress)(qint64(received), qint64(total));
    return 0;
}

// One path segment of an FTP URL: percent-encoded, so that a "/" or "?" in
// a name cannot point the request elsewhere.
QString ftpSegments(const QString& path)
{
    QStringList out;
    // Empty parts are dropped: "/in//a b" becomes "in/a%20b", so the result never starts or ends
    // with a slash.
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts))
        out << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return out.join(u'/');
}

}  // namespace

DownloadResult ftpDownload(const FtpSettings& settings, const QString& folder, const QString& name, const QString& file,
                           const TransferProgress& progress, const std::function<void(qint64)>& sizeKnown)
{
    const QString host = settings.host.trimmed();
    // These characters would shift the URL's parts: in "a@b" the text before the "@" would be read
    // as a login.
    if (host.isEmpty() || host.contains(u'/') || host.contains(u'@') || host.contains(u' '))
        return downloadFailure(QStringLiteral("invalid FTP server \"%1\"").arg(host));
    if (name.isEmpty() || name.contains(u'/'))
        return downloadFailure(QStringLiteral("invalid file name \"%1\"").arg(name));
    // The failure returns below never reach a successful commit(), so QSaveFile discards its
    // temporary file and an existing target stays as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return downloadFailure(QStringLiteral("cannot write %1: %2").arg(file, out.errorString()));

    initCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        return downloadFailure(QStringLiteral("FTP client could not start"));
    CURL* c = curl.get();
    QString path = ftpSegments(folder);
    if (!path.isEmpty())
        path += u'/';
    path += ftpSegments(name);
    const QByteArray url = (QStringLiteral("ftp://") + urlHostPart(host) + u':'
                            + QString::number(settings.port > 0 ? settings.port : 21) + u'/' + path)
                               .toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    setCurlLogin(c, host, settings.user, settings.password);
    const long timeout = long(settings.timeoutSeconds > 0 ? settings.timeoutSeconds : 120);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, timeout);
    curl_easy_setopt(c, CURLOPT_FTP_RESPONSE_TIMEOUT, timeout);
    // A transfer below 1 byte a second for the whole limit has stalled.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, timeout);
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 0L);  // passive mode, as PASV
    // Keeps libcurl from using signals for its time-outs, which could disturb other threads of the
    // program.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);

    FtpTransfer t;
    t.out = &out;
    t.progress = &progress;
    t.sizeKnown = &sizeKnown;
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, ftpWrite);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, ftpProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    const CURLcode rc = curl_easy_perform(c);
    // writeFailed is looked at first for the text, since rc then only reports the abort that
    // ftpWrite caused.
    if (rc != CURLE_OK || t.writeFailed) {
        out.cancelWriting();
        return downloadFailure(t.writeFailed ? QStringLiteral("cannot write %1").arg(file) : curlFailureText(rc, errorBuffer));
    }
    if (!out.commit())
        return downloadFailure(QStringLiteral("cannot write %1: %2").arg(file, out.errorString()));
    return DownloadResult{true, {}, t.written};
}

namespace {

struct FtpUpload {
    QFile* in = nullptr;
    const TransferProgress* progress = nullptr;
};

size_t ftpRead(char* data, size_t size, size_t count, void* user)
{
    auto* u = static_cast<FtpUpload*>(user);
    // read() gives 0 at the end of the file, which ends the upload, and -1 on an error, which must
    // become curl's abort code: cast to size_t it would be a huge count.
    const qint64 n = u->in->read(data, qint64(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

// For an upload curl fills the last pair of counters; the first pair counts received bytes and
// stays unused here.
int ftpUploadProgress(void* user, curl_off_t, curl_off_t, curl_off_t total, curl_off_t sent)
{
    auto* u = static_cast<FtpUpload*>(user);
    if (*u->progress)
        (*u->progress)(qint64(sent), qint64(total));
    return 0;
}

// A session to the server for one command on `path`; null with the reason
// when the server or path cannot be used.
std::unique_ptr<CURL, CurlDeleter> ftpSession(const FtpSettings& settings, const QString& path, bool requireTls,
                                              QString* why)
{
    const QString host = settings.host.trimmed();
    if (host.isEmpty() || host.contains(u'/') || host.contains(u'@') || host.contains(u' ')) {
        *why = QStringLiteral("invalid FTP server \"%1\"").arg(host);
        return nullptr;
    }
    // "in/" names no file, and a ".." segment could leave the folder the path names. "in/a..b"
    // passes, because only a whole segment equal to ".." counts.
    if (path.isEmpty() || path.endsWith(u'/') || path.split(u'/').contains(QStringLiteral(".."))) {
        *why = QStringLiteral("invalid FTP path \"%1\"").arg(path);
        return nullptr;
    }
    initCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        *why = QStringLiteral("FTP client could not start");
        return nullptr;
    }
    CURL* c = curl.get();
    // Two slashes after the host: the path counts from the server's root,
    // as the store's settings give it.
    const QByteArray url = (QStringLiteral("ftp://") + urlHostPart(host) + u':'
                            + QString::number(settings.port > 0 ? settings.port : 21) + QStringLiteral("/%2F")
                            + ftpSegments(path))
                               .toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    setCurlLogin(c, host, settings.user, settings.password);
    // Must come after setCurlLogin, which sets the same option and would otherwise put back its
    // milder rule.
    if (requireTls)
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    const long timeout = long(settings.timeoutSeconds > 0 ? settings.timeoutSeconds : 120);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, timeout);
    curl_easy_setopt(c, CURLOPT_FTP_RESPONSE_TIMEOUT, timeout);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, timeout);
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    return curl;
}

}  // namespace

DownloadResult ftpUpload(const FtpSettings& settings, const QString& path, const QString& file, bool requireTls,
                         const TransferProgress& progress)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return downloadFailure(QStringLiteral("cannot read %1: %2").arg(file, in.errorString()));
    QString why;
    auto curl = ftpSession(settings, path, requireTls, &why);
    if (!curl)
        return downloadFailure(why);
    CURL* c = curl.get();
    FtpUpload u{&in, &progress};
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    // When entering a folder fails, curl makes it and tries to enter it again.
    curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(in.size()));
    curl_easy_setopt(c, CURLOPT_READFUNCTION, ftpRead);
    curl_easy_setopt(c, CURLOPT_READDATA, &u);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, ftpUploadProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &u);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK)
        return downloadFailure(curlFailureText(rc, errorBuffer));
    return DownloadResult{true, {}, in.size()};
}

DownloadResult ftpDelete(const FtpSettings& settings, const QString& path, bool requireTls)
{
    QString why;
    auto curl = ftpSession(settings, path, requireTls, &why);
    if (!curl)
        return downloadFailure(why);
    CURL* c = curl.get();
    // The session opens the server's root and only runs DELE there; the
    // path was checked above and travels as the command's one argument.
    const QByteArray root = (QStringLiteral("ftp://") + urlHostPart(settings.host.trimmed()) + u':'
                             + QString::number(settings.port > 0 ? settings.port : 21) + u'/')
                                .toUtf8();
    // Replaces the file URL that ftpSession set; the login, TLS rule and time-outs on the handle
    // stay.
    curl_easy_setopt(c, CURLOPT_URL, root.constData());
    const QByteArray command = (QStringLiteral("DELE /") + QStringList(path.split(u'/', Qt::SkipEmptyParts)).join(u'/')).toUtf8();
    // The command goes out raw, not percent-encoded as in a URL, so a line break would end it and
    // start a second command.
    if (command.contains('\r') || command.contains('\n'))
        return downloadFailure(QStringLiteral("invalid FTP path \"%1\"").arg(path));
    // curl keeps only the pointer to this list, so it must live until the perform is over.
    std::unique_ptr<curl_slist, SlistDeleter> quote(curl_slist_append(nullptr, command.constData()));
    curl_easy_setopt(c, CURLOPT_QUOTE, quote.get());
    // No body: curl runs the command and fetches no listing of the root.
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK)
        return downloadFailure(curlFailureText(rc, errorBuffer));
    return DownloadResult{true, {}, 0};
}

}  // namespace znet
