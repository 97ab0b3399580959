#pragma once
// Reads the members of a zip file (an .xlsx is one) into memory: stored and
// deflated members, found through the central directory and checked against
// their CRC-32. Zip64, encrypted members and multi-disk archives are refused.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace zsheet {

class ZipReader {
public:
    // Limit on what one member may unpack to, against damaged or hostile
    // files that promise far more than they hold.
    static constexpr qint64 kMaxMemberSize = 256LL * 1024 * 1024;

    // Reads the whole file and its central directory. False with a reason.
    bool open(const QString& path, QString* error = nullptr);
    bool openData(QByteArray data, QString* error = nullptr);

    QStringList names() const;
    bool contains(const QString& name) const;
    // The unpacked member; nullopt with a reason when absent or damaged.
    std::optional<QByteArray> read(const QString& name, QString* error = nullptr) const;

private:
    struct Entry {
        QString name;
        quint16 flags = 0;
        quint16 method = 0;
        quint32 crc = 0;
        quint32 compressedSize = 0;
        quint32 size = 0;
        quint32 localOffset = 0;
    };
    QByteArray data_;
    QVector<Entry> entries_;
};

}  // namespace zsheet
