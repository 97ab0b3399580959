/*
 * Turns a sheet of collective savings entries into bookable rows and derives the codes, remark and
 * posting route of each. ImportCollectiveSheet reads cells through the SheetCell helpers,
 * completes names and accounts through the caller's lookups, and puts each non-blank row either in
 * the list or among the dropped ones with a reason. The remaining functions work on single values
 * and keep no state.
 */
#include "savings/rules/CollectiveRules.h"

#include "core/SheetCells.h"

#include <cmath>

namespace savings::rules {

QString SheetCellText(const QVector<QVariant>& row, int column)
{
    if (column >= row.size() || !row[column].isValid())
        return QString();
    const QVariant& v = row[column];
    // A number typed into a text column (an account or card number) comes
    // back as a double: written without a fraction or an exponent.
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // The range test must come before the cast, because converting a double beyond qint64 is
        // undefined; 1e18 lies well inside it. 1234567890.0 becomes "1234567890", while 12.5 fails
        // the equality and is written by toString below.
        if (std::isfinite(d) && std::fabs(d) < 1e18 && d == double(qint64(d)))
            return QString::number(qint64(d));
    }
    return v.toString().trimmed();
}

std::optional<Amount> SheetCellAmount(const QVector<QVariant>& row, int column)
{
    // A row shorter than the column counts as a blank amount of 0, not as unreadable; the import
    // then drops it as not positive.
    if (column >= row.size())
        return Amount();
    return ReadSheetAmount(row[column], SheetAmountForm::CommaGrouped, kMaxSheetAmount);
}

QString SheetAmountRefusal(const QVector<QVariant>& row, int column)
{
    const QString text = column < row.size() ? row[column].toString().trimmed() : QString();
    const QString note = column < row.size() ? SheetAmountLimitNote(row[column], kMaxSheetAmount) : QString();
    return QStringLiteral("Jumlah di kolom %1 tidak terbaca (%2)%3")
        .arg(SheetColumnLetter(column), text, note.isEmpty() ? QString() : QStringLiteral(", ") + note);
}

CollectiveImport ImportCollectiveSheet(const QVector<QVector<QVariant>>& cells, const CollectiveLookups& lookups)
{
    CollectiveImport out;
    // Index 0 is the header. Index r is row r + 1 in the sheet, so the first data row is reported
    // as 2.
    for (int r = 1; r < cells.size(); ++r) {
        const QVector<QVariant>& cols = cells[r];
        const QString a = SheetCellText(cols, 0);
        const QString b = SheetCellText(cols, 1);
        if (a.isEmpty() && b.isEmpty())
            continue;
        CollectiveRow row;
        // Column A wins when both are filled, and B is then only carried along as the loan number.
        // The loan lookup runs only when A is blank.
        if (!a.isEmpty()) {
            row.no_rekening_tab = a;
            row.nama = lookups.savingsOwner(a);
            row.no_rekening_kre = b;
        } else {
            const auto [tab, nama] = lookups.loanSavings(b);
            row.no_rekening_tab = tab;
            row.nama = nama;
            row.no_rekening_kre = b;
        }
        const std::optional<Amount> jumlah = SheetCellAmount(cols, 3);
        // An unreadable amount becomes 0 here, but the test of jumlah below comes first, so the
        // row is reported as unreadable and not as a zero amount.
        row.jumlah = jumlah.value_or(Amount());
        row.no_bss = SheetCellText(cols, 4);
        row.keterangan = SheetCellText(cols, 5);
        const int sheetRow = r + 1;
        // Only the first matching reason is recorded, so a row with several problems appears once
        // in the dropped list.
        if (!jumlah)
            out.dropped.push_back({sheetRow, SheetAmountRefusal(cols, 3)});
        else if (row.no_rekening_tab.trimmed().isEmpty())
            out.dropped.push_back({sheetRow, QStringLiteral("Rekening tabungan tidak ditemukan")});
        else if (row.jumlah <= Amount())
            out.dropped.push_back({sheetRow, QStringLiteral("Jumlah tidak valid")});
        else if (row.nama.trimmed().isEmpty())
            out.dropped.push_back({sheetRow, QStringLiteral("Nama nasabah tidak ditemukan")});
        else
            out.rows.push_back(std::move(row));
    }
    return out;
}

// "0011234567" gives "1234567"; characters after the tenth are ignored, and a shorter card gives
// what is left.
QString CardNumberProper(const QString& no_bss) { return no_bss.mid(3, 7); }

QString CollectiveTob(const QString& kode_trans)
{
    const QString k = kode_trans.trimmed();
    return k == u"100" || k == u"200" ? QStringLiteral("T") : QStringLiteral("O");
}

QString CollectiveRemark(const CollectiveRow& row, const QString& codeText)
{
    if (!row.keterangan.isEmpty())
        return row.keterangan;
    return codeText + QStringLiteral(" No Rek: ") + row.no_rekening_tab + QStringLiteral(" an.") + row.nama;
}

QString CollectiveModulSource(CollectiveSource source, bool accountInUserOffice)
{
    switch (source) {
    case CollectiveSource::Upload:
    case CollectiveSource::Nuko: return QStringLiteral("TKL");
    case CollectiveSource::Jutra: return QString();
    case CollectiveSource::Lanto: break;
    }
    // Only Lanto gets here, the one source whose mark depends on the account's office.
    return accountInUserOffice ? QStringLiteral("TKL") : QString();
}

bool CollectiveNeedsJob(CollectiveSource source, bool accountInUserOffice)
{
    switch (source) {
    case CollectiveSource::Lanto:
    case CollectiveSource::Jutra: return true;
    case CollectiveSource::Nuko: return false;
    case CollectiveSource::Upload: break;
    }
    // Only Upload gets here. A sheet row for another office's account thus has both the "TKL" mark
    // and a job, while one in the user's office has the mark alone.
    return !accountInUserOffice;
}

QString CollectiveFamily(const QString& kode_trans)
{
    // "102" and "104" give "100"; whatever does not begin with "1", blank text included, gives
    // "200".
    return kode_trans.trimmed().startsWith(u'1') ? QStringLiteral("100") : QStringLiteral("200");
}

CollectiveFailure ClassifyCollectiveFailure(const QString& serverText)
{
    // The match is case-sensitive and on part of the text, so these literals must stay in step
    // with the server's messages, punctuation and spaces included.
    if (serverText.contains(QStringLiteral("sudah dibukukan...!")))
        return CollectiveFailure::Taken;
    for (const char* refusal : {" tidak ada...!", " belum diverifikasi...!", " sudah ditutup...!", "Jumlah Saldo Tabungan tidak cukup"})
        if (serverText.contains(QString::fromLatin1(refusal)))
            return CollectiveFailure::Refused;
    return CollectiveFailure::Other;
}

}  // namespace savings::rules
