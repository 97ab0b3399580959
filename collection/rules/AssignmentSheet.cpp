/*
 * Turns the raw cells of an assignment sheet into checked lines or a list of refusals. Each row is
 * first reduced to seven trimmed texts, then tested for blanks, lengths, the instalment count and
 * repeated accounts. All the faults of a row are gathered into one message, and one refused row
 * empties the result's lines.
 */
#include "collection/rules/AssignmentSheet.h"

#include <QHash>
#include <optional>
#include <cmath>

namespace collection::rules {

namespace {

// A number typed into a text column (an account) comes back as a double:
// written without a fraction or an exponent.
QString cellText(const QVector<QVariant>& row, int column)
{
    // A row may hold fewer cells than the seven columns; the missing ones read as blank.
    if (column >= row.size() || !row[column].isValid())
        return QString();
    const QVariant& v = row[column];
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // Below 1e15 a double holds whole numbers exactly, so the cast loses nothing: 1234567890.0
        // becomes "1234567890". A fraction such as 2.5 stays "2.5", which wholeCount then refuses.
        if (std::isfinite(d) && std::fabs(d) < 1e15 && d == std::floor(d))
            return QString::number(qint64(d));
    }
    return v.toString().trimmed();
}

// Whole numbers from 0 only: "2.5", "-1" or "dua" would otherwise be cut
// or read as 0 by the server.
std::optional<int> wholeCount(const QString& text)
{
    // A blank count means no instalments in arrears, not a fault.
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 0)
        return std::nullopt;
    return n;
}

// Index is the 0-based sheet column and width the longest text accepted. Column 3 is absent
// because wholeCount checks it as a number.
struct Column { int index; const char* title; int width; };
const Column kTextColumns[] = {{0, "No Rekening", 25}, {1, "Kode Kolektor", 5}, {2, "Nama Kolektor", 250},
                               {4, "Assigement 1", 10}, {5, "Assigement 2", 10}, {6, "Jenis", 10}};

}  // namespace

AssignmentSheet ReadAssignmentSheet(const QVector<QVector<QVariant>>& cells)
{
    AssignmentSheet out;
    QHash<QString, int> firstRowOf;
    for (int r = 1; r < cells.size(); ++r) {
        const QVector<QVariant>& row = cells[r];
        QStringList text;
        for (int c = 0; c < 7; ++c)
            text << cellText(row, c);
        if (text.join(QString()).isEmpty())
            continue;
        // Row 0 of the cells holds the titles, so cells[1] is reported as row 2, the number the
        // user sees in the sheet.
        const int sheetRow = r + 1;
        QStringList why;
        if (text[0].isEmpty())
            why << QStringLiteral("No Rekening kosong");
        if (text[1].isEmpty())
            why << QStringLiteral("Kode Kolektor kosong");
        for (const Column& c : kTextColumns)
            if (text[c.index].size() > c.width)
                why << QStringLiteral("%1 lebih dari %2 karakter").arg(QString::fromLatin1(c.title)).arg(c.width);
        const std::optional<int> ft = wholeCount(text[3]);
        if (!ft)
            why << QStringLiteral("Ft Angsuran bukan bilangan bulat (%1)").arg(text[3]);
        if (!text[0].isEmpty()) {
            const auto seen = firstRowOf.constFind(text[0]);
            // The first row naming an account is kept, even if that row is itself refused. With
            // the same account in rows 2, 5 and 9, both 5 and 9 point to row 2.
            if (seen != firstRowOf.cend())
                why << QStringLiteral("No Rekening %1 sudah ada di baris %2").arg(text[0], QString::number(*seen));
            else
                firstRowOf.insert(text[0], sheetRow);
        }
        if (!why.isEmpty()) {
            out.refusals << QStringLiteral("Baris %1: %2").arg(sheetRow).arg(why.join(QStringLiteral(", ")));
            continue;
        }
        // Reading *ft is valid here, since an unreadable count has already sent the row to the
        // refusals.
        out.lines.push_back({sheetRow, text[0], text[1], text[2], *ft, text[4], text[5], text[6]});
    }
    if (!out.ok())
        out.lines.clear();
    return out;
}

}  // namespace collection::rules
