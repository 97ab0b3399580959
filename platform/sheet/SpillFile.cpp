#include "platform/sheet/SpillFile.h"

#include <QDir>

#include <cerrno>
#include <stdexcept>
#include <unistd.h>

namespace zsheet {

SpillFile::SpillFile(const QString& kind)
    : file_(QDir::temp().filePath(QStringLiteral("zentara-%1-XXXXXX").arg(kind)))
{
}

qint64 SpillFile::append(const QByteArray& bytes)
{
    std::lock_guard<std::mutex> g(lock_);
    if (broken_)
        return -1;
    if (!opened_) {
        opened_ = true;
        if (!file_.open()) {
            broken_ = true;
            return -1;
        }
    }
    // The blocks go straight to the descriptor, past the file object's
    // buffer: a block the disk refused would stay in that buffer, and every
    // later seek (so every read of the blocks already written) would try to
    // write it again and fail for as long as the disk is full. The end is
    // kept here, not asked of the file, so a refused block's part on the
    // disk is written over by nothing and read by no one.
    const int fd = file_.handle();
    const qint64 at = end_;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            broken_ = true;
            return -1;
        }
        done += n;
    }
    end_ += bytes.size();
    return at;
}

QByteArray SpillFile::read(qint64 offset, qint64 length)
{
    std::lock_guard<std::mutex> g(lock_);
    QByteArray out(length, Qt::Uninitialized);
    qint64 done = 0;
    if (opened_ && offset >= 0 && offset + length <= end_) {
        const int fd = file_.handle();
        while (done < length) {
            const ssize_t n = ::pread(fd, out.data() + done, size_t(length - done), off_t(offset + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
    }
    if (done != length)
        throw std::runtime_error("a report's rows or pages could not be read back from their temporary file");
    return out;
}

}  // namespace zsheet
