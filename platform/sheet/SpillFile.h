#pragma once
// An append-only temporary file of byte blocks: where a report's rows and
// pages beyond their memory budget wait until they are read back. Blocks
// are written once and read any number of times, from any thread; the file
// is removed with the last of its owners.

#include <QByteArray>
#include <QTemporaryFile>

#include <mutex>

namespace zsheet {

class SpillFile {
public:
    // `kind` names the file in the temporary folder ("rows", "pages").
    explicit SpillFile(const QString& kind);

    // The offset the bytes were written at; -1 when they could not be (no
    // room on the disk: the caller keeps them in memory).
    qint64 append(const QByteArray& bytes);
    // Raises std::runtime_error when the block cannot be read back whole.
    QByteArray read(qint64 offset, qint64 length);

private:
    std::mutex lock_;
    QTemporaryFile file_;
    bool opened_ = false;
    bool broken_ = false;
    qint64 end_ = 0;  // where the next block goes
};

}  // namespace zsheet
