#pragma once
// File downloads: HTTP with Qt Network, FTP with libcurl. A file arrives
// under a temporary name beside its target and takes the target's name
// only when it is complete, so a broken transfer never leaves a partial
// file that looks like a finished one.

#include <QString>
#include <QUrl>
#include <functional>

namespace znet {

// Bytes received so far and the size announced by the server (0 while
// unknown).
using TransferProgress = std::function<void(qint64 received, qint64 total)>;

struct DownloadResult {
    bool ok = false;
    QString error;   // the reason when not ok
    qint64 size = 0; // bytes written
};

// Fetches `url` into `file`. Redirects are followed, never to a less safe
// scheme. Waits on a local event loop that takes no user input; a transfer
// that stalls for `timeoutMs` fails. An answer with an error status fails.
DownloadResult httpDownload(const QUrl& url, const QString& file, int timeoutMs,
                            const TransferProgress& progress = {});

struct FtpSettings {
    QString host;
    int port = 21;
    QString user;            // empty: anonymous
    QString password;        // plain text, as the server expects it
    int timeoutSeconds = 120; // connect and stall limit
};

// Fetches `folder`/`name` from the FTP server in passive mode, binary,
// without resume. With a login the password is sent only over TLS, except
// to a server on this machine. `sizeKnown` receives the server's size of the
// file once it is announced.
DownloadResult ftpDownload(const FtpSettings& settings, const QString& folder, const QString& name,
                           const QString& file, const TransferProgress& progress = {},
                           const std::function<void(qint64 size)>& sizeKnown = {});

// Stores `file` at `path` on the FTP server (passive mode, binary), over an
// existing file of that name; folders of the path that are missing are
// made. With `requireTls` the whole session must be encrypted (FTPS),
// whoever the server is; otherwise the login rule of ftpDownload holds.
// The result's size is the bytes sent.
DownloadResult ftpUpload(const FtpSettings& settings, const QString& path, const QString& file, bool requireTls,
                         const TransferProgress& progress = {});
// Removes the file at `path` from the FTP server; the same TLS rule.
DownloadResult ftpDelete(const FtpSettings& settings, const QString& path, bool requireTls);

}  // namespace znet
