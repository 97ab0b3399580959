/*
 * Holds a whole zip file in memory and unpacks single members from it on request. openData
 * searches for the end record from the back, walks the central directory it points to and fills
 * entries_. read looks a name up there, goes to the member's local header, unpacks the bytes that
 * follow and checks them. An open call has to succeed first, and the entries hold offsets into
 * data_, so the two must be replaced together.
 */
#include "platform/sheet/ZipReader.h"

#include <QFile>

#include <zlib.h>

namespace zsheet {

namespace {

constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr quint32 kDirectoryEntry = 0x02014b50;
constexpr quint32 kLocalHeader = 0x04034b50;
constexpr int kEndRecordSize = 22;
constexpr int kDirectoryEntrySize = 46;
constexpr int kLocalHeaderSize = 30;
constexpr quint16 kFlagEncrypted = 0x0001;
constexpr quint16 kMethodStored = 0;
constexpr quint16 kMethodDeflated = 8;

quint16 u16(const QByteArray& d, qint64 at)
{
    // Zip numbers are little-endian: the bytes 0x50 0x4b give 0x4b50. The cast to quint8 keeps
    // bytes from 0x80 up from turning negative where char is signed. There is no bounds check
    // here; callers make sure the bytes exist.
    return quint16(quint8(d[at])) | quint16(quint8(d[at + 1])) << 8;
}

quint32 u32(const QByteArray& d, qint64 at)
{
    return quint32(u16(d, at)) | quint32(u16(d, at + 2)) << 16;
}

bool setError(QString* error, const QString& why)
{
    if (error) *error = why;
    return false;
}

}  // namespace

bool ZipReader::open(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return setError(error, f.errorString());
    // Four times 256 MiB is 1 GiB, the most that is read into memory at once.
    if (f.size() > 4LL * kMaxMemberSize)
        return setError(error, QStringLiteral("%1 is too large").arg(path));
    return openData(f.readAll(), error);
}

bool ZipReader::openData(QByteArray data, QString* error)
{
    data_ = std::move(data);
    // Entries of an earlier file would point into data that is gone.
    entries_.clear();
    const qint64 n = data_.size();
    // The end record sits at the end, followed by a comment of at most 64 KiB.
    qint64 end = -1;
    // The lowest position tried leaves room for the longest comment, 65535 bytes. A file under 22
    // bytes makes at negative from the start, so the loop does not run and end stays -1.
    for (qint64 at = n - kEndRecordSize; at >= 0 && at >= n - kEndRecordSize - 0xFFFF; --at) {
        if (u32(data_, at) == kEndOfDirectory) {
            end = at;
            break;
        }
    }
    if (end < 0)
        return setError(error, QStringLiteral("not a zip file"));
    if (u16(data_, end + 4) != 0 || u16(data_, end + 6) != 0)
        return setError(error, QStringLiteral("multi-disk zip files are not supported"));
    const quint16 count = u16(data_, end + 10);
    const quint32 dirSize = u32(data_, end + 12);
    const quint32 dirOffset = u32(data_, end + 16);
    if (count == 0xFFFF || dirOffset == 0xFFFFFFFF)
        return setError(error, QStringLiteral("zip64 files are not supported"));
    // Added in 64 bits, because an offset and a size near 4 GiB would wrap around in 32 bits and
    // pass the test.
    if (qint64(dirOffset) + dirSize > end)
        return setError(error, QStringLiteral("damaged zip directory"));
    qint64 at = dirOffset;
    for (int i = 0; i < count; ++i) {
        // The fixed part of the entry must lie before the end record, or the field reads below
        // would leave the directory.
        if (at + kDirectoryEntrySize > end || u32(data_, at) != kDirectoryEntry)
            return setError(error, QStringLiteral("damaged zip directory"));
        Entry e;
        e.flags = u16(data_, at + 8);
        e.method = u16(data_, at + 10);
        e.crc = u32(data_, at + 16);
        e.compressedSize = u32(data_, at + 20);
        e.size = u32(data_, at + 24);
        const quint16 nameLen = u16(data_, at + 28);
        const quint16 extraLen = u16(data_, at + 30);
        const quint16 commentLen = u16(data_, at + 32);
        e.localOffset = u32(data_, at + 42);
        if (at + kDirectoryEntrySize + nameLen > end)
            return setError(error, QStringLiteral("damaged zip directory"));
        e.name = QString::fromUtf8(data_.mid(at + kDirectoryEntrySize, nameLen));
        // In a zip64 file this value says that the real number stands in an extra field.
        if (e.size == 0xFFFFFFFF || e.compressedSize == 0xFFFFFFFF || e.localOffset == 0xFFFFFFFF)
            return setError(error, QStringLiteral("zip64 files are not supported"));
        entries_.push_back(e);
        // The three variable parts follow the fixed 46 bytes: a name of 15 bytes with no extra
        // field or comment puts the next entry 61 bytes on. Lengths that lead too far are caught
        // by the bounds check of the next turn.
        at += kDirectoryEntrySize + nameLen + extraLen + commentLen;
    }
    return true;
}

QStringList ZipReader::names() const
{
    QStringList out;
    for (const Entry& e : entries_)
        out << e.name;
    return out;
}

bool ZipReader::contains(const QString& name) const
{
    for (const Entry& e : entries_)
        if (e.name == name)
            return true;
    return false;
}

std::optional<QByteArray> ZipReader::read(const QString& name, QString* error) const
{
    const Entry* entry = nullptr;
    // There is no break, so of several entries with the same name the last one is used.
    for (const Entry& e : entries_)
        if (e.name == name)
            entry = &e;
    if (!entry) {
        setError(error, QStringLiteral("%1 is not in the zip file").arg(name));
        return std::nullopt;
    }
    const Entry& e = *entry;
    auto damaged = [&](const QString& why) {
        setError(error, QStringLiteral("%1: %2").arg(name, why));
        return std::nullopt;
    };
    if (e.flags & kFlagEncrypted)
        return damaged(QStringLiteral("encrypted members are not supported"));
    // Tested before any memory is reserved, since the output is sized by what the directory
    // claims.
    if (e.size > kMaxMemberSize)
        return damaged(QStringLiteral("member too large"));
    const qint64 local = e.localOffset;
    if (local + kLocalHeaderSize > data_.size() || u32(data_, local) != kLocalHeader)
        return damaged(QStringLiteral("damaged local header"));
    // The local header's own name and extra lengths may differ from the
    // directory's; its sizes may be zero (written after the data), so the
    // directory's sizes are the ones to trust.
    const qint64 start = local + kLocalHeaderSize + u16(data_, local + 26) + u16(data_, local + 28);
    // start already includes the local name and extra lengths, so lengths that lead past the end
    // of the file fail here too.
    if (start + qint64(e.compressedSize) > data_.size())
        return damaged(QStringLiteral("truncated data"));
    const char* in = data_.constData() + start;

    QByteArray out;
    if (e.method == kMethodStored) {
        if (e.compressedSize != e.size)
            return damaged(QStringLiteral("stored sizes differ"));
        out = QByteArray(in, e.size);
    } else if (e.method == kMethodDeflated) {
        // The output has exactly the declared size, so one inflate call can do the whole member.
        out.resize(e.size);
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)  // raw deflate, no zlib header
            return damaged(QStringLiteral("inflate could not start"));
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
        z.avail_in = e.compressedSize;
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = e.size;
        const int rc = inflate(&z, Z_FINISH);
        const uLong produced = z.total_out;
        inflateEnd(&z);
        // A member that holds more than declared runs out of room and does not reach Z_STREAM_END;
        // one that holds less shows in produced.
        if (rc != Z_STREAM_END || produced != e.size)
            return damaged(QStringLiteral("damaged compressed data"));
    } else {
        return damaged(QStringLiteral("compression method %1 is not supported").arg(e.method));
    }
    // Stored and deflated members both pass through this check, and the size limit above keeps the
    // length within uInt.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(out.constData()), uInt(out.size()));
    if (crc != e.crc)
        return damaged(QStringLiteral("CRC mismatch"));
    return out;
}

}  // namespace zsheet
