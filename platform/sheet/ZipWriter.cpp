/*
 * Writes a zip file as a stream, deflating each member's data as it arrives. The order of calls is
 * open, then begin and write for each member, then finish; begin and finish close the member
 * before them. Bytes reach the file through put, which keeps offset_ in step, and the directory's
 * positions depend on that. The first failure stays in failed_ and error_, after which begin,
 * write and finish refuse. The file takes its place at the path when finish commits it.
 */
#include "platform/sheet/ZipWriter.h"

#include <zlib.h>

#include <algorithm>

namespace zsheet {

// Named apart from the reader's constants: both may share a unity build.
namespace zipwrite {

constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint32 kDataDescriptor = 0x08074b50;
constexpr quint32 kDirectoryEntry = 0x02014b50;
constexpr quint32 kEndOfDirectory = 0x06054b50;
// Sizes and CRC follow the data; names are UTF-8.
constexpr quint16 kFlags = 0x0008 | 0x0800;
constexpr quint16 kMethodDeflated = 8;
constexpr quint16 kVersion = 20;
// The largest number the 32-bit size and offset fields can hold.
constexpr qint64 kZipLimit = 0xFFFFFFFFLL;
constexpr int kChunk = 64 * 1024;

void le16(QByteArray& out, quint16 v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void le32(QByteArray& out, quint32 v)
{
    // The low half goes first, so 0x04034b50 is written as the bytes 50 4b 03 04.
    le16(out, quint16(v & 0xFFFF));
    le16(out, quint16(v >> 16));
}

}  // namespace zipwrite

// The deflate state and output buffer of one member. zlib's state points back to its z_stream,
// which therefore must not move once started; ZipWriter holds it by pointer. started keeps the
// destructor from ending a stream that was never set up.
struct ZipWriter::Stream {
    z_stream z{};
    bool started = false;
    QByteArray out = QByteArray(zipwrite::kChunk, Qt::Uninitialized);
    ~Stream()
    {
        if (started)
            deflateEnd(&z);
    }
};

ZipWriter::ZipWriter() = default;

ZipWriter::~ZipWriter()
{
    // A writer destroyed before finish leaves no half-written file at the path.
    if (file_.isOpen())
        abandon();
}

bool ZipWriter::fail(const QString& why)
{
    // Later failures tend to follow from the first, so the first reason is the one kept.
    if (!failed_)
        error_ = why;
    failed_ = true;
    return false;
}

QString ZipWriter::writeError() const
{
    // A write the disk refused while the file's buffer was emptied leaves
    // the file without a reason of its own ("Unknown error").
    const QString reason = file_.errorString();
    if (reason.isEmpty() || reason == QStringLiteral("Unknown error"))
        return QStringLiteral("%1 could not be written whole (no room left on its disk)").arg(file_.fileName());
    return reason;
}

bool ZipWriter::open(const QString& path)
{
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly))
        return fail(file_.errorString());
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // Five bits for the hour, six for the minute and five for the seconds in steps of two:
    // 13:45:30 is 13 << 11 | 45 << 5 | 15 = 28079.
    dosTime_ = quint16(t.hour() << 11 | t.minute() << 5 | t.second() / 2);
    // The year is counted from 1980 in the top seven bits. A clock set earlier is raised to 1980,
    // as a negative year would spoil the field.
    dosDate_ = quint16((std::max(d.year(), 1980) - 1980) << 9 | d.month() << 5 | d.day());
    return true;
}

bool ZipWriter::put(const QByteArray& bytes)
{
    // Tested before writing, so offset_ never passes the limit and the 32-bit casts of member
    // offsets lose nothing.
    if (offset_ + bytes.size() > zipwrite::kZipLimit)
        return fail(QStringLiteral("the file would pass the 4 GiB a zip file holds"));
    if (file_.write(bytes) != bytes.size())
        return fail(writeError());
    offset_ += bytes.size();
    return true;
}

bool ZipWriter::begin(const QString& name)
{
    // The member before must be closed first: its last bytes and descriptor still move offset_,
    // which is recorded below as the place of this header.
    if (failed_ || !endMember())
        return false;
    Entry e;
    e.name = name.toUtf8();
    e.crc = quint32(crc32(0L, Z_NULL, 0));
    e.localOffset = offset_;
    QByteArray header;
    zipwrite::le32(header, zipwrite::kLocalHeader);
    zipwrite::le16(header, zipwrite::kVersion);
    zipwrite::le16(header, zipwrite::kFlags);
    zipwrite::le16(header, zipwrite::kMethodDeflated);
    zipwrite::le16(header, dosTime_);
    zipwrite::le16(header, dosDate_);
    zipwrite::le32(header, 0);  // CRC and sizes: in the data descriptor
    zipwrite::le32(header, 0);
    zipwrite::le32(header, 0);
    zipwrite::le16(header, quint16(e.name.size()));
    zipwrite::le16(header, 0);
    header += e.name;
    // Added before any data is written, because write, deflateInto and endMember all work on the
    // last entry.
    entries_.push_back(e);
    if (!put(header))
        return false;
    stream_ = std::make_unique<Stream>();
    // Raw deflate: the zip's own headers carry what a zlib header would.
    if (deflateInit2(&stream_->z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return fail(QStringLiteral("deflate could not start"));
    stream_->started = true;
    // Set only once the stream is ready, so write and endMember can rely on stream_ whenever it is
    // true.
    inMember_ = true;
    return true;
}

bool ZipWriter::deflateInto(int flush)
{
    z_stream& z = stream_->z;
    int rc = Z_OK;
    // A full buffer may mean that more output waits, so the loop runs until deflate leaves room;
    // for Z_FINISH it runs until the stream has ended. 100000 bytes of output leave as 65536 and
    // then 34464.
    do {
        z.next_out = reinterpret_cast<Bytef*>(stream_->out.data());
        z.avail_out = zipwrite::kChunk;
        rc = deflate(&z, flush);
        // Z_BUF_ERROR is let through: it means there was nothing left to do, as when the turn
        // before filled the buffer exactly.
        if (rc == Z_STREAM_ERROR)
            return fail(QStringLiteral("deflate failed"));
        const int produced = zipwrite::kChunk - int(z.avail_out);
        if (produced > 0) {
            // put gets a view of the buffer, not a copy, which works because the buffer is
            // refilled only after put returns.
            entries_.back().compressedSize += produced;
            if (!put(QByteArray::fromRawData(stream_->out.constData(), produced)))
                return false;
        }
    } while (z.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
    return true;
}

bool ZipWriter::write(const char* data, qint64 size)
{
    if (failed_)
        return false;
    if (!inMember_)
        return fail(QStringLiteral("no member to write into"));
    Entry& e = entries_.back();
    while (size > 0) {
        // avail_in is an unsigned int, so larger data goes in pieces of at most 1 GiB: 2.5 GiB
        // takes three turns. A size of 0 writes nothing and succeeds.
        const uInt part = uInt(std::min<qint64>(size, 1 << 30));
        // The checksum is of the data before compression and carries on from piece to piece and
        // call to call.
        e.crc = quint32(crc32(e.crc, reinterpret_cast<const Bytef*>(data), part));
        e.size += part;
        if (e.size > zipwrite::kZipLimit)
            return fail(QStringLiteral("a member would pass the 4 GiB a zip file holds"));
        stream_->z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        stream_->z.avail_in = part;
        if (!deflateInto(Z_NO_FLUSH))
            return false;
        data += part;
        size -= part;
    }
    return true;
}

bool ZipWriter::endMember()
{
    // With no member open this counts as success, so begin and finish can call it every time.
    if (!inMember_)
        return true;
    // Cleared before the last flush, so that a failure there does not lead to the same member
    // being ended twice.
    inMember_ = false;
    stream_->z.next_in = nullptr;
    stream_->z.avail_in = 0;
    if (!deflateInto(Z_FINISH))
        return false;
    stream_.reset();
    const Entry& e = entries_.back();
    QByteArray descriptor;
    zipwrite::le32(descriptor, zipwrite::kDataDescriptor);
    zipwrite::le32(descriptor, e.crc);
    // Both casts fit: write stops the plain size at the limit, and put stops the file that holds
    // the compressed bytes.
    zipwrite::le32(descriptor, quint32(e.compressedSize));
    zipwrite::le32(descriptor, quint32(e.size));
    return put(descriptor);
}

bool ZipWriter::finish()
{
    if (failed_ || !endMember()) {
        abandon();
        return false;
    }
    // Taken after endMember, so the directory starts right behind the last descriptor.
    const qint64 directoryStart = offset_;
    QByteArray directory;
    // Version, flags, method and time must repeat what begin wrote in the local header; sizes and
    // CRC are known by now and go in directly.
    for (const Entry& e : entries_) {
        zipwrite::le32(directory, zipwrite::kDirectoryEntry);
        zipwrite::le16(directory, zipwrite::kVersion);  // made by
        zipwrite::le16(directory, zipwrite::kVersion);  // needed
        zipwrite::le16(directory, zipwrite::kFlags);
        zipwrite::le16(directory, zipwrite::kMethodDeflated);
        zipwrite::le16(directory, dosTime_);
        zipwrite::le16(directory, dosDate_);
        zipwrite::le32(directory, e.crc);
        zipwrite::le32(directory, quint32(e.compressedSize));
        zipwrite::le32(directory, quint32(e.size));
        zipwrite::le16(directory, quint16(e.name.size()));
        zipwrite::le16(directory, 0);  // extra
        zipwrite::le16(directory, 0);  // comment
        zipwrite::le16(directory, 0);  // disk
        zipwrite::le16(directory, 0);  // internal attributes
        zipwrite::le32(directory, 0);  // external attributes
        zipwrite::le32(directory, quint32(e.localOffset));
        directory += e.name;
    }
    QByteArray end;
    zipwrite::le32(end, zipwrite::kEndOfDirectory);
    zipwrite::le16(end, 0);
    zipwrite::le16(end, 0);
    zipwrite::le16(end, quint16(entries_.size()));
    zipwrite::le16(end, quint16(entries_.size()));
    zipwrite::le32(end, quint32(directory.size()));
    zipwrite::le32(end, quint32(directoryStart));
    zipwrite::le16(end, 0);
    // The count was cut to 16 bits above, but neither the directory nor the end record has been
    // written yet, so too many members still end in failure.
    if (entries_.size() > 0xFFFF)
        fail(QStringLiteral("more members than a zip file holds"));
    // The commit comes last, when everything is written, because it puts the new file in place of
    // an earlier one at the path.
    if (failed_ || !put(directory) || !put(end) || !file_.commit()) {
        // put has set its own reason already; a failed commit has none yet.
        if (!failed_)
            fail(writeError());
        abandon();
        return false;
    }
    return true;
}

void ZipWriter::abandon()
{
    stream_.reset();
    inMember_ = false;
    // Committing closes the file, so a second call, as from the destructor after a failed finish,
    // does nothing more here.
    if (file_.isOpen()) {
        file_.cancelWriting();
        file_.commit();  // a cancelled save file removes its temporary file
    }
}

}  // namespace zsheet
