/*
 * Schedule rows pass through in a fixed order: the map text becomes column indexes, MappedCells
 * picks a row's cells by them, ParseScheduleLine turns the cells into a line or a refusal, and
 * CheckScheduleLines judges the collected lines together. A single line can only be marked as
 * having an ambiguous date, since settling it takes the other lines, so a parsed line is not final
 * until that joint check has passed. The totals and migration remainders are then compared with
 * the figures typed on the drawdown. Nothing is kept between calls, and refusals come back as
 * values that carry the user's message.
 */
#include "interbank/rules/BorrowingDrawdown.h"

#include "core/SheetCells.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <cmath>

namespace interbank::rules {

namespace {

// Indexed by a value's place among the mapped cells, so the amount at place 3 is reported as
// column D.
const char* const kColumns = "ABCDEFGHI";

// A number cell: a spreadsheet number with cents at most, or text in the
// plain form "-1234567.89" (no thousands separators: a text that could be
// read two ways is refused, not guessed).
std::optional<Amount> amountOf(const QVariant& cell) { return ReadSheetAmount(cell, SheetAmountForm::Plain, kMaxScheduleAmount); }

// An empty date means the cell did not read. The two flags concern text only and are never both
// set, because one needs a second number up to 12 and the other a number above 12.
struct DueDate {
    std::optional<QDate> date;
    bool ambiguous = false;   // text whose day and month could be swapped
    bool monthFirst = false;  // text that reads only month-first
};

DueDate dateOf(const QVariant& cell)
{
    // A real date cell has no day and month order to doubt, so it returns with both flags false
    // and never triggers the ambiguity refusal.
    if (cell.typeId() == QMetaType::QDate)
        return {cell.toDate().isValid() ? std::optional<QDate>(cell.toDate()) : std::nullopt};
    if (cell.typeId() == QMetaType::QDateTime)
        return {cell.toDateTime().date()};
    // The lender's sheets carry the date as text in the form MM/dd/yyyy.
    const QString text = cell.toString().trimmed();
    // Both day and month need two digits, so "5/7/2024" does not match and the line is refused.
    static const QRegularExpression us(QStringLiteral("^([0-9]{2})/([0-9]{2})/([0-9]{4})$"));
    const auto m = us.match(text);
    if (!m.hasMatch())
        return {};
    const int first = m.captured(1).toInt(), second = m.captured(2).toInt();
    const QDate d(m.captured(3).toInt(), first, second);
    // Text written day-first with a day above 12 fails here: 25/05/2024 would need a month 25. A
    // year that SheetYearNote objects to is refused in the same way.
    if (!d.isValid() || !SheetYearNote(m.captured(3)).isEmpty())
        return {};
    // 05/10/2024 is ambiguous, 05/25/2024 can only be month-first, and 05/05/2024 sets neither
    // flag because swapping its parts gives the same day.
    return {d, first <= 12 && second <= 12 && first != second, second > 12};
}

}  // namespace

QStringList DefaultScheduleMap()
{
    return {QStringLiteral("no_rekening=A"),    QStringLiteral("tgl_trans=B"),      QStringLiteral("angsuran_ke=C"),
            QStringLiteral("angsuran_pokok=D"), QStringLiteral("angsuran_bunga=E"), QStringLiteral("os_pokok=F"),
            QStringLiteral("provisi=G"),        QStringLiteral("adm=H"),            QStringLiteral("biaya_trans=I")};
}

// The result keeps the map's order, since that order decides which value each column supplies.
// Fewer than nine lines are accepted; the places left over read as empty cells later.
std::variant<QVector<int>, LineRefusal> ScheduleMapColumns(const QStringList& map)
{
    QVector<int> columns;
    for (const QString& raw : map) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        // This counts accepted columns, not raw lines, so blank lines use up no place, and a
        // malformed line after the ninth column is never looked at.
        if (columns.size() == 9)
            break;
        const qsizetype eq = line.indexOf(u'=');
        // A line without "=" gets empty letters here and so falls into the same refusal as one
        // with nothing after the sign.
        const QString letters = eq < 0 ? QString() : line.mid(eq + 1).trimmed().toUpper();
        // Three letters reach column XFD, the last a workbook has.
        bool ok = !letters.isEmpty() && letters.size() <= 3;
        int column = 0;
        for (QChar c : letters) {
            if (c < u'A' || c > u'Z') {
                ok = false;
                break;
            }
            // Letters are read as a base-26 number in which A is 1, not 0, so that "AA" differs
            // from "A". "AB" gives 1 * 26 + 2 = 28, stored below as index 27.
            column = column * 26 + (c.unicode() - u'A' + 1);
        }
        if (!ok)
            return LineRefusal{QStringLiteral("Mapping Field tidak dikenali : ") + line};
        columns << column - 1;
    }
    if (columns.isEmpty())
        return LineRefusal{QStringLiteral("Isian masih kosong !")};
    return columns;
}

// A row shorter than a mapped column yields an empty cell rather than skipping it; otherwise the
// later values would shift to the wrong place.
QVector<QVariant> MappedCells(const QVector<QVariant>& row, const QVector<int>& columns)
{
    QVector<QVariant> cells;
    cells.reserve(columns.size());
    for (int c : columns)
        cells << (c < row.size() ? row[c] : QVariant());
    return cells;
}

ParsedLine ParseScheduleLine(const QVector<QVariant>& cells, int lineNumber)
{
    const auto cell = [&](int i) { return i < cells.size() ? cells[i] : QVariant(); };
    // The account in the first cell only decides whether the line counts. Its text is not kept in
    // the ScheduleLine.
    if (cell(0).toString().trimmed().isEmpty())
        return std::monostate{};
    ScheduleLine line;
    line.lineNumber = lineNumber;
    const DueDate due = dateOf(cell(1));
    if (!due.date)
        return LineRefusal{QStringLiteral("Baris %1 kolom B : tanggal jatuh tempo tidak terbaca (%2), format yang dipakai bulan/tanggal/tahun "
                                          "(MM/dd/yyyy), tahun %3 s/d %4")
                               .arg(QString::number(lineNumber), cell(1).toString().left(40), QString::number(kSheetFirstYear),
                                    QString::number(kSheetLastYear))};
    line.tgl_trans = due.date;
    line.dateAmbiguous = due.ambiguous;
    line.dateMonthFirst = due.monthFirst;
    const std::optional<Amount> ke = amountOf(cell(2));
    // The number must be whole, so 2.5 is refused, and the upper bound makes the cast to int below
    // safe from overflow. Zero passes here and is refused later by CheckScheduleLines, which asks
    // for at least 1.
    if (!ke || ke->units() % (Amount::kScale) != 0 || *ke < Amount() || *ke > Amount::fromInt(9999))
        return LineRefusal{QStringLiteral("Baris %1 kolom C : angsuran ke tidak valid (%2)").arg(lineNumber).arg(cell(2).toString())};
    line.angsuran_ke = int(ke->units() / Amount::kScale);
    // The order of these targets must match the cells from place 3 on and the letters in kColumns.
    // For i = 4 the value comes from cell 7, goes to adm, and a refusal names column H.
    Amount* targets[] = {&line.angsuran_pokok, &line.angsuran_bunga, &line.os_pokok, &line.provisi, &line.adm, &line.biaya_trans};
    for (int i = 0; i < 6; ++i) {
        const std::optional<Amount> a = amountOf(cell(3 + i));
        if (!a) {
            const QString note = SheetAmountLimitNote(cell(3 + i), kMaxScheduleAmount);
            return LineRefusal{QStringLiteral("Baris %1 kolom %2 : bukan angka yang valid (%3)%4")
                                   .arg(QString::number(lineNumber), QString(QChar::fromLatin1(kColumns[3 + i])), cell(3 + i).toString().left(40),
                                        note.isEmpty() ? QString() : QStringLiteral(", ") + note)};
        }
        *targets[i] = *a;
    }
    return line;
}

// Expects lines that ParseScheduleLine accepted, as it reads their dates without testing them. An
// empty list passes; CheckSchedule is the one that refuses it.
std::optional<LineRefusal> CheckScheduleLines(const QVector<ScheduleLine>& lines)
{
    // A text date such as 05/10/2024 reads as 10 May or as 5 October: it is
    // taken month-first only when another line of the file shows that order.
    const bool monthFirstShown = std::any_of(lines.begin(), lines.end(), [](const ScheduleLine& l) { return l.dateMonthFirst; });
    // One line such as 05/25/2024 settles the order for the whole file, and 05/10/2024 then stands
    // as 10 May.
    if (!monthFirstShown)
        for (const ScheduleLine& l : lines)
            if (l.dateAmbiguous)
                return LineRefusal{QStringLiteral("Baris %1 kolom B : tanggal jatuh tempo %2 dapat dibaca bulan/tanggal atau tanggal/bulan, "
                                                  "isi kolom tanggal sebagai tanggal Excel")
                                       .arg(l.lineNumber)
                                       .arg(l.tgl_trans->toString(QStringLiteral("MM/dd/yyyy")))};
    // The instalments are 1 to n, each once.
    std::map<int, int> lineOf;
    // Lines may come in any order in the sheet. The map remembers where each number was first
    // seen, so a duplicate can be reported with both line numbers.
    for (const ScheduleLine& l : lines) {
        if (l.angsuran_ke < 1)
            return LineRefusal{QStringLiteral("Baris %1 kolom C : angsuran ke %2 tidak valid").arg(l.lineNumber).arg(l.angsuran_ke)};
        if (const auto seen = lineOf.find(l.angsuran_ke); seen != lineOf.end())
            return LineRefusal{QStringLiteral("Baris %1 kolom C : angsuran ke %2 sudah ada pada baris %3")
                                   .arg(l.lineNumber)
                                   .arg(l.angsuran_ke)
                                   .arg(seen->second)};
        lineOf[l.angsuran_ke] = l.lineNumber;
    }
    // The map runs in ascending order and holds no number below 1, so the first mismatch is the
    // lowest gap: with 1, 2 and 4, the check at 4 still expects 3 and names it.
    int expected = 1;
    for (const auto& [ke, line] : lineOf) {
        if (ke != expected)
            return LineRefusal{QStringLiteral("Angsuran ke %1 tidak ada pada jadwal").arg(expected)};
        ++expected;
    }
    return std::nullopt;
}

// os_pokok is left out because it is an outstanding balance, not a part of a sum.
ScheduleTotals TotalsOf(const QVector<ScheduleLine>& lines)
{
    ScheduleTotals t;
    for (const ScheduleLine& l : lines) {
        t.pokok += l.angsuran_pokok;
        t.bunga += l.angsuran_bunga;
        t.provisi += l.provisi;
        t.adm += l.adm;
        t.biaya_trans += l.biaya_trans;
    }
    return t;
}

MigrationRemainders RemaindersAt(const QDate& tgl_migrasi, Amount jml_provisi, Amount jml_adm, Amount jml_biaya,
                                 const QVector<ScheduleLine>& lines)
{
    MigrationRemainders r{jml_provisi, jml_adm, jml_biaya};
    // Going back one day from the first of the month handles year ends and leap years: 15 March
    // 2024 gives 29 February 2024.
    const QDate endOfPreviousMonth = QDate(tgl_migrasi.year(), tgl_migrasi.month(), 1).addDays(-1);
    for (const ScheduleLine& l : lines) {
        if (!l.tgl_trans)
            continue;
        // Each due date is moved to its month's end, so whole months are compared. With migration
        // on 15 March 2024, a line due 10 February is deducted, while one due 1 March counts as 31
        // March and stays.
        const QDate monthEnd(l.tgl_trans->year(), l.tgl_trans->month(), l.tgl_trans->daysInMonth());
        if (monthEnd <= endOfPreviousMonth) {
            r.provisi -= l.provisi;
            r.adm -= l.adm;
            r.biaya_trans -= l.biaya_trans;
        }
    }
    return r;
}

// Amounts are compared exactly, with no tolerance. The drawn principal is not looked at here, so a
// caller needs CheckPrincipal as well.
std::optional<QString> CheckSchedule(const DrawdownInput& in, const QVector<ScheduleLine>& lines)
{
    if (lines.isEmpty())
        return QStringLiteral("Maaf, Jadwal Angsuran masih kosong...!");
    const ScheduleTotals t = TotalsOf(lines);
    if (in.jml_provisi != t.provisi)
        return QStringLiteral("Maaf, jumlah Provisi tidak sama dengan jumlah rincian Provisi pada jadwal...!");
    if (in.jml_adm != t.adm)
        return QStringLiteral("Maaf, jumlah Adm tidak sama dengan jumlah rincian Adm pada jadwal...!");
    if (in.jml_biaya != t.biaya_trans)
        return QStringLiteral("Maaf, jumlah Biaya Transaksi tidak sama dengan jumlah rincian Biaya Transaksi pada jadwal...!");
    if (in.kode_trans == KodeMigrasi) {
        // The totals already agree at this point, so each remainder equals the sum of the lines
        // that have not been deducted.
        const MigrationRemainders r = RemaindersAt(in.tgl_migrasi, in.jml_provisi, in.jml_adm, in.jml_biaya, lines);
        if (in.jml_migrasi_provisi != r.provisi)
            return QStringLiteral("Maaf, jumlah Migrasi Provisi tidak sama dengan jumlah rincian Provisi pada jadwal...!");
        if (in.jml_migrasi_adm != r.adm)
            return QStringLiteral("Maaf, jumlah Migrasi Adm tidak sama dengan jumlah rincian Adm pada jadwal...!");
        if (in.jml_migrasi_biaya != r.biaya_trans)
            return QStringLiteral("Maaf, jumlah Migrasi Biaya Transaksi tidak sama dengan jumlah rincian Biaya Transaksi pada jadwal...!");
    }
    return std::nullopt;
}

// An empty schedule totals zero and would match a zero principal; only CheckSchedule refuses the
// missing lines.
std::optional<QString> CheckPrincipal(const DrawdownInput& in, const QVector<ScheduleLine>& lines)
{
    if (in.jml_pokok != TotalsOf(lines).pokok)
        return QStringLiteral("Maaf, Jumlah Pokok vs Total Angsuran Pokok TIDAK SAMA...!");
    return std::nullopt;
}

}  // namespace interbank::rules
