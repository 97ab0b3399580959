#pragma once
// Indonesian date wording written by the server, for rows a report prints
// as they are read.

#include <QString>

// An SQL expression writing a date column as "dd Month yyyy" with the
// Indonesian month name, as LongDateId writes it.
inline QString LongDateIdSql(const QString& column)
{
    return QStringLiteral("CONCAT(LPAD(DAY(%1), 2, '0'), ' ', ELT(MONTH(%1), 'Januari', 'Pebruari', 'Maret', 'April', 'Mei', "
                          "'Juni', 'Juli', 'Agustus', 'September', 'Oktober', 'November', 'Desember'), ' ', YEAR(%1))")
        .arg(column);
}
