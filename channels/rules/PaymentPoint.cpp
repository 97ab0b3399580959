/*
 * Reads the payment partner's reconciliation sheet and the hand-over upload from cell grids into
 * typed rows, and derives payment states and totals from such values. Both readers skip the
 * heading row, treat cells missing from a short row as blank, and pass text through PartnerText.
 * They differ on bad amounts: PartnerRows keeps the row and notes an oversized amount in it, while
 * ReadHandOverUpload leaves the row out and adds a refusal. Partner amounts in text use "." for
 * thousands and "," for decimals; hand-over amounts use the opposite form.
 */
#include "channels/rules/PaymentPoint.h"

#include "core/SheetCells.h"

#include <QRegularExpression>
#include <cmath>

namespace channels::rules {

namespace {

// Cells of other types are handled as text, so this test decides which number format applies to an
// amount.
bool IsNumberCell(const QVariant& cell)
{
    const int t = cell.typeId();
    return t == QMetaType::Double || t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Float;
}

bool Empty(const QVariant& cell) { return !cell.isValid() || cell.isNull() || PartnerText(cell).trimmed().isEmpty(); }

}  // namespace

QString PartnerText(const QVariant& cell)
{
    if (!cell.isValid() || cell.isNull())
        return QString();
    if (IsNumberCell(cell)) {
        const double v = cell.toDouble();
        // Whole numbers are printed without decimals or exponent, so an account number stored as
        // 12345678.0 reads "12345678". The bound keeps the cast to qint64 in range.
        if (std::floor(v) == v && std::fabs(v) < 1e15)
            return QString::number(qint64(v));
        // Four decimals, then the trailing zeros go: 12.5 becomes "12.5000" and then "12.5".
        return QString::number(v, 'f', 4).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    }
    // Date cells take the digit form that PartnerDateIs compares, with the day in the first eight
    // characters.
    if (cell.typeId() == QMetaType::QDate)
        return cell.toDate().toString(QStringLiteral("yyyyMMdd"));
    if (cell.typeId() == QMetaType::QDateTime)
        return cell.toDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    QString s = cell.toString();
    const int comma = s.indexOf(u',');
    if (comma >= 0)
        s.remove(comma, 1);
    return s;
}

namespace {

QString partnerDecimal(const QVariant& cell)
{
    QString s = cell.toString().trimmed();
    // The order matters: the grouping dots go first, then the comma becomes the decimal point.
    // "1.234.567,50" gives "1234567.50"; the other way round the new point would be removed as
    // well.
    s.remove(u'.');
    s.replace(u',', u'.');
    return s;
}

bool numberBeyondAmount(const QVariant& cell)
{
    if (IsNumberCell(cell)) {
        const double v = cell.toDouble();
        // NaN and infinity are not reported as too large; PartnerAmount turns them into a default
        // Amount.
        return std::isfinite(v) && std::fabs(v) >= double(kMaxAmount.wholePart());
    }
    return IsDecimalBeyondAmount(partnerDecimal(cell));
}

}  // namespace

Amount PartnerAmount(const QVariant& cell)
{
    // Tested before any conversion, so a value outside the money type's range never reaches it.
    // PartnerAmountRefusal uses the same test, which lets a caller tell this default Amount from
    // one that was read. Unreadable text also gives the default, but without a refusal.
    if (numberBeyondAmount(cell))
        return Amount();
    if (IsNumberCell(cell))
        return std::isfinite(cell.toDouble()) ? Amount::fromDouble(cell.toDouble()) : Amount();
    // Amount::parse also takes "," as thousands: none is left here.
    return Amount::parse(partnerDecimal(cell)).value_or(Amount());
}

QString PartnerAmountRefusal(const QVariant& cell)
{
    if (!numberBeyondAmount(cell))
        return QString();
    return QStringLiteral("jumlah %1 melebihi jumlah terbesar %2").arg(PartnerText(cell).trimmed(), kMaxAmount.toDisplay(2));
}

PartnerLayout PartnerLayoutOf(const QString& fileName)
{
    // Only the ending counts: "rekon.XLS" is Xls, while "rekon.xlsx" ends in "xlsx" and is
    // Workbook.
    return fileName.endsWith(QStringLiteral("xls"), Qt::CaseInsensitive) ? PartnerLayout::Xls : PartnerLayout::Workbook;
}

QString PartnerSheetName(PartnerLayout layout) { return layout == PartnerLayout::Xls ? QStringLiteral("Data Rekon") : QString(); }

std::vector<PartnerRow> PartnerRows(const QVector<QVector<QVariant>>& cells, PartnerLayout layout)
{
    std::vector<PartnerRow> out;
    // The column that must be filled for a row to count: the first in the Xls layout, the contract
    // number in the other.
    const int gate = layout == PartnerLayout::Xls ? 0 : 1;
    for (int r = 1; r < cells.size(); ++r) {
        const QVector<QVariant>& row = cells[r];
        auto at = [&](int c) { return c < row.size() ? row[c] : QVariant(); };
        if (Empty(at(gate)))
            continue;
        PartnerRow p;
        // Sheet rows count from 1, so cells[1], the first row after the heading, is row 2.
        p.sheetRow = r + 1;
        p.nomor_kontrak = PartnerText(at(1)).trimmed();
        p.nama_nasabah = PartnerText(at(2)).trimmed();
        bool whole = false;
        const QString ang = PartnerText(at(3)).trimmed();
        p.ang_ke = ang.toInt(&whole);
        if (!whole)
            p.ang_ke = 0;
        p.tgl_transaksi = PartnerText(at(4)).trimmed();
        p.total_tagihan = PartnerAmount(at(5));
        p.id_pembayaran = PartnerText(at(6)).trimmed();
        p.nominal_dibayar = PartnerAmount(at(7));
        // Only the first oversized amount is kept, named by its column letter: index 5 is F, index
        // 7 is H. The row itself is still returned, so a caller has to look at `unreadable` before
        // using its amounts.
        for (const int c : {5, 7})
            if (const QString why = PartnerAmountRefusal(at(c)); !why.isEmpty() && p.unreadable.isEmpty())
                p.unreadable = QStringLiteral("kolom %1 : %2").arg(QString(QChar(u'A' + c)), why);
        out.push_back(p);
    }
    return out;
}

bool PartnerDateIs(const PartnerRow& row, const QDate& day)
{
    // Any time after the day is ignored: "20240305143000" matches 5 March 2024.
    return row.tgl_transaksi.left(8) == day.toString(QStringLiteral("yyyyMMdd"));
}

PaymentState PaymentStateOf(const QString& ReceiptCode, const QString& id_pembayaran, const Amount& nominal_dibayar,
                            const Amount& TotalAmount, const QString& trans_id_source)
{
    // Both the payment id and the exact amount must agree. The source transaction is looked at
    // only after that, so a payment with another amount is Unmatched even when it has one.
    if (id_pembayaran != ReceiptCode || nominal_dibayar != TotalAmount)
        return PaymentState::Unmatched;
    if (trans_id_source.trimmed().isEmpty() || trans_id_source.trimmed() == u"0")
        return PaymentState::Unprocessed;
    return PaymentState::Processed;
}

namespace {

// Why a hand-over amount cell is refused; empty when `out` took it.
QString readHandOverAmount(const QVariant& cell, Amount& out)
{
    // `out` is written only when the amount is accepted; on a refusal it keeps its earlier value.
    if (const std::optional<Amount> a = ReadSheetAmount(cell, SheetAmountForm::CommaGrouped, kMaxSheetAmount)) {
        if (a->isNegative())
            return QStringLiteral("negatif");
        out = *a;
        return QString();
    }
    // Too large, with the limit it passes.
    const QString tooLarge = QStringLiteral("terlalu besar, ") + SheetAmountLimitNote(cell, kMaxSheetAmount);
    // A finite number below the limit can only have been refused for its decimals, such as 12.345.
    if (IsNumberCell(cell))
        return std::isfinite(cell.toDouble()) && std::fabs(cell.toDouble()) < double(kMaxSheetAmount) ? QStringLiteral("lebih dari 2 desimal")
                                                                                                 : tooLarge;
    // A number in the display form that was still refused: its decimals or
    // its size.
    static const QRegularExpression shape(QStringLiteral("^-?([0-9]+|[0-9]{1,3}(,[0-9]{3})+)(\\.([0-9]+))?$"));
    const QRegularExpressionMatch m = shape.match(cell.toString().trimmed());
    if (!m.hasMatch())
        return QStringLiteral("tidak terbaca");
    // Group 4 holds the digits after the point: "1,234.567" gives "567", three digits, so the
    // decimals are named even if the number is also too large. "12,34" fails the grouping pattern
    // and is reported as unreadable.
    return m.captured(4).size() > 2 ? QStringLiteral("lebih dari 2 desimal") : tooLarge;
}

}  // namespace

HandOverUpload ReadHandOverUpload(const QVector<QVector<QVariant>>& cells, const HandOverColumnSums& taken)
{
    // One table drives both the cell checks and the column totals, so an amount column added here
    // is covered by both.
    static const struct {
        int column;
        const char* caption;
        Amount HandOverUploadRow::*field;
        Amount HandOverColumnSums::*sum;
    } amounts[] = {{2, "Nominal", &HandOverUploadRow::nominal, &HandOverColumnSums::nominal},
                   {3, "Fee Base", &HandOverUploadRow::fee_base, &HandOverColumnSums::fee_base},
                   {4, "PPH", &HandOverUploadRow::pph, &HandOverColumnSums::pph}};
    HandOverUpload out;
    for (int r = 1; r < cells.size(); ++r) {
        const QVector<QVariant>& row = cells[r];
        auto at = [&](int c) { return c < row.size() ? row[c] : QVariant(); };
        HandOverUploadRow h;
        h.sheetRow = r + 1;
        h.no_rekening = PartnerText(at(0)).trimmed().left(25);
        // A row without an account number is passed over silently, whatever its other cells hold.
        if (h.no_rekening.isEmpty())
            continue;
        h.nama_nasabah = PartnerText(at(1)).trimmed().left(250);
        h.via = at(5).toString().trimmed().left(50);
        // Hides the parameter of the same name inside this loop; here it says whether the row is
        // accepted. The loop goes on after a fault so that each bad amount of the row is listed.
        bool taken = true;
        for (const auto& a : amounts) {
            const QString fault = readHandOverAmount(at(a.column), h.*a.field);
            if (fault.isEmpty())
                continue;
            taken = false;
            out.refusals << QStringLiteral("Baris %1 kolom %2 (%3) : \"%4\" %5")
                                .arg(h.sheetRow)
                                .arg(SheetColumnLetter(a.column), QString::fromLatin1(a.caption), at(a.column).toString().trimmed(), fault);
        }
        if (taken)
            out.rows.push_back(h);
    }
    // Each cell is below the limit; the totals the screen and the journal
    // add up must be too (ten cells just below it overflow the money type).
    const __int128 limit = __int128(kMaxSheetAmount) * Amount::kScale;
    for (const auto& a : amounts) {
        // Starts from the sums passed in, so the limit holds for earlier lines and this upload
        // together. Rows refused above are not counted. The 128-bit sum can pass the limit without
        // overflowing, and a total equal to the limit is refused too.
        __int128 sum = (taken.*a.sum).units();
        for (const HandOverUploadRow& r : out.rows)
            sum += (r.*a.field).units();
        if (sum >= limit)
            out.refusals << QStringLiteral("Total kolom %1 (%2) terlalu besar, jumlah harus di bawah %3")
                                .arg(SheetColumnLetter(a.column), QString::fromLatin1(a.caption), Amount::fromInt(kMaxSheetAmount).toDisplay(0));
    }
    // Accepted rows are returned even when there are refusals, so a caller must check `refusals`
    // as well.
    return out;
}

HandOverTotals HandOverSums(const std::vector<HandOverLine>& lines, const QSet<QString>& headOffices)
{
    HandOverTotals t;
    for (const HandOverLine& l : lines) {
        t.umPoint += l.nominal;
        t.pph += l.pph;
        // Each fee goes to exactly one of the two sums, so together they equal the total fee. With
        // head office "01", fees of 100 from "01" and 40 from "05" give 100 in rabLainnya and 40
        // in rabAntarKantor.
        if (headOffices.contains(l.kode_kantor))
            t.rabLainnya += l.fee_base;
        else
            t.rabAntarKantor += l.fee_base;
    }
    return t;
}

}  // namespace channels::rules
