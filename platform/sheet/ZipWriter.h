#pragma once
// Writes a zip file member by member, each deflated as its bytes arrive (an
// .xlsx is one): a member is never held whole, so a sheet of a million rows
// needs no more memory than one of ten. The file appears under its name
// only when finished; an abandoned or failed one leaves nothing behind.
// Members and the whole file stay within the 4 GiB of a zip without Zip64.
//
//   ZipWriter zip;
//   zip.open(path) && zip.begin("a.xml") && zip.write(bytes) && zip.finish();

#include <QByteArray>
#include <QDateTime>
#include <QSaveFile>
#include <QString>
#include <QVector>

#include <memory>

namespace zsheet {

class ZipWriter {
public:
    ZipWriter();
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    bool open(const QString& path);
    // Ends the member being written, if any, and starts the next.
    bool begin(const QString& name);
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& data) { return write(data.constData(), data.size()); }
    // Ends the last member, writes the directory and puts the file in place.
    bool finish();
    // Drops what was written.
    void abandon();

    QString errorString() const { return error_; }

private:
    struct Entry {
        QByteArray name;
        quint32 crc = 0;
        qint64 compressedSize = 0;
        qint64 size = 0;
        qint64 localOffset = 0;
    };
    bool endMember();
    bool deflateInto(int flush);
    bool put(const QByteArray& bytes);
    bool fail(const QString& why);
    // Why the last write of the file failed, in words.
    QString writeError() const;

    QSaveFile file_;
    struct Stream;
    std::unique_ptr<Stream> stream_;
    QVector<Entry> entries_;
    bool inMember_ = false;
    bool failed_ = false;
    qint64 offset_ = 0;
    quint16 dosTime_ = 0;
    quint16 dosDate_ = 0;
    QString error_;
};

}  // namespace zsheet
