/*
 * Turns rows of a bank statement into lines and holds the rules that decide what happens to each
 * line. ReadStatementRow takes the column map of the version, reads the cells through it and notes
 * the first cell it could not read instead of failing. The line's description then yields a key,
 * the key yields candidate savings accounts, and RefusalOf weighs line, key and account found. The
 * remaining functions build the texts of accepted or refused lines and check posting dates against
 * the working calendar. No state is kept between calls.
 */
#include "channels/rules/VaStatement.h"

#include "core/SheetCells.h"

#include "core/TextHelpers.h"
#include "core/TextUtils.h"

#include <QDateTime>
#include <QRegularExpression>
#include <stdexcept>

namespace channels::rules {

QStringList UploadVersionNames()
{
    return {QStringLiteral("Versi 1"), QStringLiteral("Versi 2"), QStringLiteral("Versi 3"), QStringLiteral("Versi 4")};
}

// The position in the list is the version less one, so the order of UploadVersionNames matters:
// "Versi 3" sits at index 2 and gives 3. An unknown name has index -1 and gives 0.
int VersionOfName(const QString& name)
{
    const int i = int(UploadVersionNames().indexOf(name.trimmed()));
    return i < 0 ? 0 : i + 1;
}

namespace {

// Turns a spreadsheet letter into a zero-based index: 'A' is 0, 'M' is 12. Single capital letters
// only.
constexpr int col(char letter) { return letter - 'A'; }

// A column of -1 (not mapped) or one past the end of a short row reads as blank, so callers need
// no bounds check of their own.
QString cellText(const QVector<QVariant>& cells, int column)
{
    if (column < 0 || column >= cells.size())
        return QString();
    const QVariant& v = cells[column];
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double) {
        // A number cell: whole numbers (account and reference numbers) without
        // a decimal part, amounts as they are.
        const double d = v.toDouble();
        // A cell of 1234567890.0 becomes "1234567890", while 1250.5 becomes "1250.5000".
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
        return QString::number(d, 'f', 4);
    }
    return v.toString();
}

QVariant cellAt(const QVector<QVariant>& cells, int column) { return column >= 0 && column < cells.size() ? cells[column] : QVariant(); }

std::optional<QDate> dateCell(const QVariant& cell)
{
    if (cell.typeId() == QMetaType::QDate)
        return cell.toDate();
    if (cell.typeId() == QMetaType::QDateTime)
        return cell.toDateTime().date();
    return std::nullopt;
}

}  // namespace

// An unknown version leaves every column at -1, the deciding one included, and ReadStatementRow
// then finds no line in any row.
ColumnMap ColumnMapOf(int version)
{
    ColumnMap m;
    switch (version) {
        case 1:
            m.acc_no = col('A');
            m.posting_date = col('C');
            m.transfer_date = col('D');
            m.acc_alias = col('E');
            m.description = col('F');
            m.reff_no = col('G');
            m.debit = col('H');
            m.kredit = col('I');
            m.deciding = m.acc_no;
            break;
        case 2:
        case 3:
            m.posting_date = col('B');
            // Both dates come from the same cell, so in versions 2 to 4 posting and transfer date
            // are equal whenever the cell can be read.
            m.transfer_date = col('B');
            m.description = col('F');
            m.reff_no = col('I');
            m.debit = col('K');
            m.kredit = col('M');
            m.deciding = m.posting_date;
            break;
        case 4:
            m.posting_date = col('B');
            m.transfer_date = col('B');
            m.description = col('E');
            m.reff_no = col('H');
            m.debit = col('J');
            m.kredit = col('L');
            m.deciding = m.posting_date;
            break;
        default:
            break;
    }
    return m;
}

std::optional<QDate> ReadDmyDate(const QVariant& cell)
{
    if (const auto d = dateCell(cell))
        return d;
    return ReadSheetDmyDate(cell);
}

namespace {

// "dd-Mon-yyyy hh:mm:ss" taken apart: day, month abbreviation, year digits
// (as many as the text holds) and time; an empty match for another shape.
QRegularExpressionMatch monthNameParts(const QVariant& cell)
{
    // The year takes any number of digits on purpose: a text with a wrong year still matches, and
    // dateNote can then say that the year is the trouble. The separators may be any single
    // character that is neither letter nor digit.
    static const QRegularExpression shape(
        QStringLiteral("^([0-9]{2})[^0-9A-Za-z]([A-Za-z]{3})[^0-9A-Za-z]([0-9]+) ([0-9]{2}[:.][0-9]{2}[:.][0-9]{2})$"));
    return shape.match(cell.toString().trimmed());
}

// What the refusal of an unreadable date adds: the years a date may hold,
// when the text has the layout's shape and a year outside them.
QString dateNote(int version, const QVariant& cell)
{
    // A cell that already holds a date has no text layout to explain. Version 2 has its own shape;
    // the other versions share the day-month-year note.
    if (dateCell(cell))
        return QString();
    if (version != 2)
        return SheetDateYearNote(cell);
    const QRegularExpressionMatch m = monthNameParts(cell);
    return m.hasMatch() ? SheetYearNote(m.captured(3)) : QString();
}

}  // namespace

std::optional<QDate> ReadMonthNameDate(const QVariant& cell)
{
    if (const auto d = dateCell(cell))
        return d;
    static const QStringList months{QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"), QStringLiteral("APR"),
                                    QStringLiteral("MAY"), QStringLiteral("JUN"), QStringLiteral("JUL"), QStringLiteral("AUG"),
                                    QStringLiteral("SEP"), QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC")};
    if (cell.typeId() != QMetaType::QString)
        return std::nullopt;
    // The whole text is read: a fifth digit of the year is refused, not
    // cut off ("15-Mar-99999" is no date of the year 9999).
    const QRegularExpressionMatch m = monthNameParts(cell);
    if (!m.hasMatch() || !SheetYearNote(m.captured(3)).isEmpty())
        return std::nullopt;
    // "Mar" is at index 2 and gives month 3. An abbreviation not in the list gives 0, which the
    // test below refuses together with days the month does not have.
    const int month = int(months.indexOf(m.captured(2).toUpper())) + 1;
    const QDate d(m.captured(3).toInt(), month, m.captured(1).toInt());
    if (month < 1 || !d.isValid())
        return std::nullopt;
    return d;
}

std::optional<Amount> ReadStatementAmount(const QVariant& cell)
{
    return ReadSheetAmount(cell, SheetAmountForm::CommaGrouped, kMaxStatementAmount);
}

// A row with an unreadable cell still gives a line, so that it can be listed with its reason;
// nullopt means that the row is no statement line. Dates are checked before amounts and the first
// fault is kept, so a later one shows only after the earlier is corrected.
std::optional<StatementLine> ReadStatementRow(int version, const QVector<QVariant>& cells, int sheetRow, const BankAccount& bank)
{
    const ColumnMap m = ColumnMapOf(version);
    if (m.deciding < 0 || cellText(cells, m.deciding).trimmed().isEmpty())
        return std::nullopt;
    StatementLine l;
    l.sheetRow = sheetRow;
    l.acc_no = version == 1 ? cellText(cells, m.acc_no).trimmed() : bank.acc_no;
    l.acc_alias = version == 1 ? cellText(cells, m.acc_alias).trimmed() : bank.acc_alias;
    // Kept untrimmed, unlike the other texts: VirtualAccountKey counts positions from the start of
    // a description, and dropping a leading blank would shift the key.
    l.statementText = cellText(cells, m.description);
    l.reff_no = cellText(cells, m.reff_no).trimmed();
    const auto readDate = version == 2 ? ReadMonthNameDate : ReadDmyDate;
    const auto posting = readDate(cellAt(cells, m.posting_date));
    const auto transfer = readDate(cellAt(cells, m.transfer_date));
    // The column is named with the cell as the file holds it, and the years
    // a date may hold when the year is what is wrong.
    for (const auto& [date, column] : {std::pair{&posting, m.posting_date}, std::pair{&transfer, m.transfer_date}})
        if (!*date && l.unreadable.isEmpty()) {
            const QString note = dateNote(version, cellAt(cells, column));
            // The three texts are filled in by one arg call, so a percent sign in the cell cannot
            // disturb the message. The cell is cut to 40 characters to keep the message short.
            l.unreadable = QStringLiteral("kolom %1 : tanggal tidak terbaca (%2)%3")
                               .arg(SheetColumnLetter(column), cellText(cells, column).trimmed().left(40),
                                    note.isEmpty() ? QString() : QStringLiteral(", ") + note);
        }
    // An unreadable date becomes an invalid QDate; test unreadable before using either date.
    l.posting_date = posting.value_or(QDate());
    l.transfer_date = transfer.value_or(QDate());
    const auto debit = ReadStatementAmount(cellAt(cells, m.debit));
    const auto kredit = ReadStatementAmount(cellAt(cells, m.kredit));
    // The column is named with the cell as the file holds it: a "1.234,56"
    // or a third decimal is the operator's to correct, not the reader's.
    for (const auto& [amount, column] : {std::pair{&debit, m.debit}, std::pair{&kredit, m.kredit}})
        if (!*amount && l.unreadable.isEmpty()) {
            const QString note = SheetAmountLimitNote(cellAt(cells, column), kMaxStatementAmount);
            l.unreadable = QStringLiteral("kolom %1 : jumlah tidak terbaca (%2)%3")
                               .arg(SheetColumnLetter(column), cellText(cells, column).trimmed().left(40),
                                    note.isEmpty() ? QString() : QStringLiteral(", ") + note);
        }
    // An unreadable amount becomes zero here. RefusalOf looks at unreadable first, so such a line
    // is not reported as one without credit.
    l.debit = debit.value_or(Amount());
    l.kredit = kredit.value_or(Amount());
    return l;
}

// Characters 26 to 37 are the key. A description of 30 characters gives only its characters 26 to
// 30, so a key may be shorter than 12.
QString VirtualAccountKey(const QString& description) { return MidText(LeftText(description, 37), 26, 12).trimmed(); }

bool MatchesSavings(int version) { return version == 3 || version == 4; }

QStringList SavingsCandidates(const QString& key)
{
    if (key.isEmpty())
        return {};
    // Positions count from 1: the first two characters stay, characters 3 to 5 are recoded, and
    // the rest from the 6th on stays.
    auto lettered = [](const QString& text) { return LeftText(text, 2) + DigitsToLetterCode(MidText(text, 3, 3)) + TextFrom(text, 6); };
    // For the key "123456789012" the candidates are "456789012", then "3456789012" with its "567"
    // recoded, then the whole key with its "345" recoded.
    return {RightText(key, 9), lettered(RightText(key, 10)), lettered(key)};
}

QString TransferSuffix(const QDate& transferDate, const QDate& businessDate)
{
    if (transferDate == businessDate)
        return QString();
    return QStringLiteral(" (Trf tgl ") + transferDate.toString(QStringLiteral("dd/MM/yyyy")) + u')';
}

QString LoanLineDescription(const QString& loanAccount, const QString& customerName, const QString& savingsAccount, const QString& suffix)
{
    return QStringLiteral("MVA No PK : ") + loanAccount + QStringLiteral(", an : ") + customerName + QStringLiteral(", Rek Tab No : ")
        + savingsAccount + suffix;
}

QString SavingsLineDescription(const QString& savingsAccount, const QString& customerName, const QString& suffix)
{
    return QStringLiteral("MVA Rek Tab No : ") + savingsAccount + QStringLiteral(", an : ") + customerName + suffix;
}

// The detail is used for Unreadable alone. NoCredit leaves the switch for the last return, which
// gives every path a text.
QString RefusalText(LineRefusal refusal, const QString& detail)
{
    switch (refusal) {
        case LineRefusal::Unreadable:
            return detail.isEmpty() ? QStringLiteral("data tidak terbaca") : detail;
        case LineRefusal::NoKey:
            return QStringLiteral("nomor virtual account tidak ada di keterangan");
        case LineRefusal::NoAccount:
            return QStringLiteral("rekening tidak ditemukan");
        case LineRefusal::NoCredit:
            break;
    }
    return QStringLiteral("tidak ada kredit");
}

// The order decides which reason is shown when several apply. A debit line without a key is
// reported as having no credit, because the amount is tested before the key; a negative credit
// counts as none.
std::optional<LineRefusal> RefusalOf(const StatementLine& line, const QString& key, const QString& no_rek_tabungan)
{
    if (!line.unreadable.isEmpty())
        return LineRefusal::Unreadable;
    if (line.kredit <= Amount())
        return LineRefusal::NoCredit;
    if (key.isEmpty())
        return LineRefusal::NoKey;
    if (no_rek_tabungan.trimmed().isEmpty())
        return LineRefusal::NoAccount;
    return std::nullopt;
}

// With Saturday and Sunday as holidays, a Monday business date tries Sunday (n = 1) and Saturday
// (n = 2) and returns Friday (n = 3). If the limit is reached, the day 366 days back is returned
// without asking isHoliday about it.
QDate LastWorkingDay(const QDate& businessDate, const std::function<bool(const QDate&)>& isHoliday)
{
    int n = 1;
    // A year of holidays in a row is no calendar: stop there.
    while (n < 366 && isHoliday(businessDate.addDays(-n)))
        ++n;
    return businessDate.addDays(-n);
}

// The comparison is strict: a line posted on the last working day itself passes.
std::optional<size_t> FirstLinePostedBefore(const std::vector<QDate>& postingDates, const QDate& lastWorkingDay)
{
    for (size_t i = 0; i < postingDates.size(); ++i)
        if (postingDates[i] < lastWorkingDay)
            return i;
    return std::nullopt;
}

// Builds only the text of the call and runs nothing: id 57 ends it in ("MVA", 57).
QString JournalJobCall(const QString& schema, qint64 mvatransId)
{
    return QStringLiteral("CALL %1.sp_posting_jurnal_mva(\"MVA\", %2)").arg(schema).arg(mvatransId);
}

}  // namespace channels::rules
