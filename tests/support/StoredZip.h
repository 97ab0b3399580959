#pragma once
// A zip archive of stored (uncompressed) members, as some tools write them:
// what the tests of the zip readers feed them.

#include <QByteArray>
#include <QList>
#include <QPair>

#include <zlib.h>

namespace ztest {

inline QByteArray zipLe16(quint16 v) { return QByteArray(1, char(v & 0xff)) + char(v >> 8); }
inline QByteArray zipLe32(quint32 v) { return zipLe16(quint16(v & 0xffff)) + zipLe16(quint16(v >> 16)); }

// `breakCrc` stores a wrong checksum for every member.
inline QByteArray storedZip(const QList<QPair<QByteArray, QByteArray>>& members, bool breakCrc = false)
{
    QByteArray out, directory;
    for (const auto& [name, data] : members) {
        quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
        if (breakCrc)
            crc ^= 1;
        const quint32 offset = quint32(out.size());
        out += zipLe32(0x04034b50) + zipLe16(20) + zipLe16(0) + zipLe16(0) + zipLe16(0) + zipLe16(0) + zipLe32(crc)
             + zipLe32(data.size()) + zipLe32(data.size()) + zipLe16(name.size()) + zipLe16(0) + name + data;
        directory += zipLe32(0x02014b50) + zipLe16(20) + zipLe16(20) + zipLe16(0) + zipLe16(0) + zipLe16(0)
                   + zipLe16(0) + zipLe32(crc) + zipLe32(data.size()) + zipLe32(data.size()) + zipLe16(name.size())
                   + zipLe16(0) + zipLe16(0) + zipLe16(0) + zipLe16(0) + zipLe32(0) + zipLe32(offset) + name;
    }
    const quint32 dirOffset = quint32(out.size());
    out += directory;
    out += zipLe32(0x06054b50) + zipLe16(0) + zipLe16(0) + zipLe16(members.size()) + zipLe16(members.size())
         + zipLe32(directory.size()) + zipLe32(dirOffset) + zipLe16(0);
    return out;
}

}  // namespace ztest
