#pragma once
// The user table USERINFO of the terminal vendor's attendance database (an
// Access file on the workstation): badge number, the employee's NIK (SSN)
// and name. The Access file is read with mdbtools' mdb-export; a file
// ending in ".csv" is read as that export's CSV (a stand-in for machines
// without the vendor's database, and for the tests).

#include <QString>
#include <QVector>

#include <optional>

namespace zatt {

struct VendorUserRow {
    int userId = 0;       // USERID
    QString badgenumber;  // Badgenumber
    QString ssn;          // SSN
    QString name;         // Name
};

// The users ordered by USERID; nullopt with the reason in `error` when the
// file cannot be read or has no USERINFO columns.
std::optional<QVector<VendorUserRow>> readVendorUsers(const QString& path, QString* error = nullptr);

// The rows of CSV text (RFC 4180 quoting), the first row its heading.
QVector<QStringList> parseCsv(const QString& text);

}  // namespace zatt
