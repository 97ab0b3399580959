/*
 * Reads the USERINFO table into user rows sorted by user id. The text comes from a CSV file
 * directly or from mdb-export for other files, and both go through parseCsv. Columns are then
 * found by their titles, so their order in the table does not matter. A failure returns nothing
 * and puts the reason in `error`.
 */
#include "platform/attendance/VendorUsers.h"

#include <QFile>
#include <QProcess>

#include <algorithm>

namespace zatt {

QVector<QStringList> parseCsv(const QString& text)
{
    QVector<QStringList> rows;
    QStringList row;
    QString field;
    // `any` marks a line that held something, so a lone "," gives a row of two empty fields while
    // a blank line gives none.
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                // A doubled quote inside quotes stands for one: "a""b" reads as a"b.
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            // Within quotes, commas and line breaks are data and must not reach the tests below.
            continue;
        }
        if (c == u'"') {
            quoted = true;
            any = true;
        } else if (c == u',') {
            row << field;
            field.clear();
            any = true;
        } else if (c == u'\n' || c == u'\r') {
            // CR LF is taken as one line end.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            if (any || !field.isEmpty()) {
                row << field;
                rows << row;
            }
            row.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    // Keeps a last row that has no line break after it.
    if (any || !field.isEmpty()) {
        row << field;
        rows << row;
    }
    return rows;
}

std::optional<QVector<VendorUserRow>> readVendorUsers(const QString& path, QString* error)
{
    auto failed = [error](const QString& why) -> std::optional<QVector<VendorUserRow>> {
        if (error) *error = why;
        return std::nullopt;
    };
    QString text;
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return failed(f.errorString());
        text = QString::fromUtf8(f.readAll());
    } else {
        // The path goes to mdb-export as one argument: no shell reads it.
        QProcess p;
        p.start(QStringLiteral("mdb-export"), {path, QStringLiteral("USERINFO")});
        // Waits up to 60 seconds; the wait also returns false when the program could not be
        // started.
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return failed(QStringLiteral("mdb-export: ") + QString::fromLocal8Bit(p.readAllStandardError()).trimmed() +
                          p.errorString());
        text = QString::fromUtf8(p.readAllStandardOutput());
    }
    const QVector<QStringList> rows = parseCsv(text);
    if (rows.isEmpty())
        return failed(QStringLiteral("USERINFO kosong"));
    // Titles match regardless of case and outer blanks; the first match wins.
    auto column = [&](const char* name) {
        for (int i = 0; i < rows[0].size(); ++i)
            if (rows[0][i].trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    const int id = column("USERID"), badge = column("Badgenumber"), ssn = column("SSN"), name = column("Name");
    if (id < 0 || badge < 0 || ssn < 0 || name < 0)
        return failed(QStringLiteral("USERINFO tanpa kolom USERID, Badgenumber, SSN, Name"));
    QVector<VendorUserRow> users;
    // Row 0 holds the titles, so a table with titles alone gives an empty list, not an error.
    for (int r = 1; r < rows.size(); ++r) {
        const QStringList& f = rows[r];
        VendorUserRow u;
        // A row too short for a column yields empty text, and an id that is no number becomes 0.
        u.userId = f.value(id).trimmed().toInt();
        u.badgenumber = f.value(badge).trimmed();
        u.ssn = f.value(ssn).trimmed();
        u.name = f.value(name).trimmed();
        users << u;
    }
    // Stable, so rows with the same id keep their order from the table.
    std::stable_sort(users.begin(), users.end(), [](const auto& a, const auto& b) { return a.userId < b.userId; });
    return users;
}

}  // namespace zatt
