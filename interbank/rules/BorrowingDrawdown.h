#pragma once
// A borrowing drawdown's figures: the lender's schedule read from a
// spreadsheet line by line (outside input: every cell is checked and
// bounded before it becomes a value), its totals, the migration remainders
// of a borrowing drawn before go-live, and the checks of the drawn
// principal and the upfront costs against the schedule.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>
#include <variant>

namespace interbank::rules {

// The drawdown codes this screen writes: cash, transfer, migration.
inline const QString KodeCairTunai = QStringLiteral("100");
inline const QString KodeCairOB = QStringLiteral("101");
inline const QString KodeMigrasi = QStringLiteral("109");

// One line of the lender's schedule.
struct ScheduleLine {
    int lineNumber = 0;              // the spreadsheet's line
    std::optional<QDate> tgl_trans;  // a line is refused when its due date does not read
    bool dateAmbiguous = false;      // a text date whose day and month could be swapped
    bool dateMonthFirst = false;     // a text date that reads only month-first
    int angsuran_ke = 0;
    Amount angsuran_pokok, angsuran_bunga, os_pokok, provisi, adm, biaya_trans;
};

// A spreadsheet line: cells A to I (account, due date, instalment number,
// principal, interest, outstanding, provision, fee, transaction cost).
// A line whose first cell is blank is skipped (nullopt, no refusal); a
// cell that is not a number, a number out of range or with more than two
// decimals, and a due date that is neither a date cell nor text in the form
// MM/dd/yyyy, is refused with a text naming line and column.
struct LineRefusal {
    QString text;
};
using ParsedLine = std::variant<std::monostate, ScheduleLine, LineRefusal>;
ParsedLine ParseScheduleLine(const QVector<QVariant>& cells, int lineNumber);

// The import's column map, as the "Mapping Field" dialog shows and edits it:
// one line per value handed to the line reader, "field=column" with the
// sheet's column letter. The reader takes the values by their place in the
// map, not by the field named: the k-th line's column gives the k-th value
// (A to I by default); lines past the ninth are ignored.
QStringList DefaultScheduleMap();
// The sheet columns (0 for A) of the map's first nine lines, blank lines
// skipped; a line without "=" and a column letter after it is refused, named.
std::variant<QVector<int>, LineRefusal> ScheduleMapColumns(const QStringList& map);
// A sheet row in the map's order, as ParseScheduleLine reads it.
QVector<QVariant> MappedCells(const QVector<QVariant>& row, const QVector<int>& columns);
// The lines read, as one schedule: refused when a text date could be read
// day-first and no line of the file shows the month-first order, or when the
// instalment numbers are not 1 to n each once. Names the line.
std::optional<LineRefusal> CheckScheduleLines(const QVector<ScheduleLine>& lines);

// The largest amount a schedule cell may carry, and the largest number of
// lines a schedule may have (a borrowing of several hundred instalments is
// plenty; anything beyond is not a schedule).
inline constexpr int64_t kMaxScheduleAmount = 1'000'000'000'000'000;  // 10^15 rupiah
inline constexpr int kMaxScheduleLines = 2000;

struct ScheduleTotals {
    Amount pokok, bunga, provisi, adm, biaya_trans;
};
ScheduleTotals TotalsOf(const QVector<ScheduleLine>& lines);

// The costs still to amortise at migration: each upfront cost less what the
// lines due on or before the end of the month before the migration date's
// month amortised.
struct MigrationRemainders {
    Amount provisi, adm, biaya_trans;
};
MigrationRemainders RemaindersAt(const QDate& tgl_migrasi, Amount jml_provisi, Amount jml_adm, Amount jml_biaya,
                                 const QVector<ScheduleLine>& lines);

struct DrawdownInput {
    QString kode_trans;
    Amount jml_pokok, jml_provisi, jml_adm, jml_biaya;
    QDate tgl_migrasi;
    Amount jml_migrasi_pokok, jml_migrasi_provisi, jml_migrasi_adm, jml_migrasi_biaya;
};

// The screen's checks of the schedule, in the screen's order; the first
// failure's message, nullopt when the drawdown may be saved.
std::optional<QString> CheckSchedule(const DrawdownInput& in, const QVector<ScheduleLine>& lines);
// The principal drawn against the schedule's principal.
std::optional<QString> CheckPrincipal(const DrawdownInput& in, const QVector<ScheduleLine>& lines);

}  // namespace interbank::rules
