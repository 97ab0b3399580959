#include "platform/sheet/SpillFile.h"

#include <QDir>

#include <stdexcept>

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
    // The end is kept here, not asked of the file: a size asked after a
    // write the disk refused would answer 0, and the next block would go
    // over the first ones. Each block is flushed before its offset is
    // handed out, so a refusal is seen on the block it hits.
    const qint64 at = end_;
    if (!file_.seek(at) || file_.write(bytes) != bytes.size() || !file_.flush()) {
        // What the disk took of it is never read; nothing more is written.
        broken_ = true;
        return -1;
    }
    end_ += bytes.size();
    return at;
}

QByteArray SpillFile::read(qint64 offset, qint64 length)
{
    std::lock_guard<std::mutex> g(lock_);
    QByteArray out;
    if (file_.seek(offset))
        out = file_.read(length);
    if (out.size() != length)
        throw std::runtime_error("a report's rows or pages could not be read back from their temporary file");
    return out;
}

}  // namespace zsheet
