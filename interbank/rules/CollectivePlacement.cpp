/*
 * Imported sheet rows become placement lines, or entries in a dropped list that give the sheet row
 * and the reason. The transaction code selects one of two column layouts for the whole sheet, and
 * each layout reads its cells first and then tests them in turn. A bad row never stops the import:
 * the loop records it and goes on, so the caller receives both lists together. The call text for
 * posting is built separately from an id and does not depend on the import.
 */
#include "interbank/rules/CollectivePlacement.h"

#include "core/SheetCells.h"

namespace interbank::rules {

using savings::rules::CollectiveDrop;
using savings::rules::SheetAmountRefusal;
using savings::rules::SheetCellAmount;
using savings::rules::SheetCellText;

// Only the first three characters count, so a longer code beginning with 100 takes the same layout
// as 100 itself.
CollectiveShape CollectiveShapeOf(const QString& kode_trans)
{
    const QString code = kode_trans.left(3);
    if (code == u"100" || code == u"103")
        return CollectiveShape::Savings;
    if (code == u"102")
        return CollectiveShape::Reference;
    return CollectiveShape::None;
}

namespace {

// The sheet's date as typed ("dd/mm/yyyy", core/SheetCells); a blank cell
// leaves it empty, a cell that reads as no date refuses the row.
std::optional<QDate> sheetDate(const QVector<QVariant>& row, int column)
{
    // Blank and unreadable must stay apart: a blank cell returns an optional holding a null date,
    // which the callers accept, while an unreadable one returns an empty optional, which drops the
    // row.
    if (column >= row.size() || SheetCellText(row, column).isEmpty())
        return QDate();
    return ReadSheetDmyDate(row[column]);
}

QString dateRefusal(const QVector<QVariant>& row, int column)
{
    // The column is checked against the row's size before the cell is read, since rows can be
    // shorter than the layout. A note about the year is added only when there is one.
    const QString note = column < row.size() ? SheetDateYearNote(row[column]) : QString();
    return QStringLiteral("Tanggal di kolom %1 tidak terbaca (%2)%3")
        .arg(SheetColumnLetter(column), SheetCellText(row, column), note.isEmpty() ? QString() : QStringLiteral(", ") + note);
}

}  // namespace

CollectivePlacementImport ImportCollectivePlacementSheet(const QVector<QVector<QVariant>>& cells, const QString& kode_trans,
                                                         const QString& deskripsi, const QString& userOffice)
{
    CollectivePlacementImport out;
    const CollectiveShape shape = CollectiveShapeOf(kode_trans);
    // Index 0 is skipped as the heading row.
    for (int r = 1; r < cells.size(); ++r) {
        const QVector<QVariant>& row = cells.at(r);
        // A row is passed over without a report only when both first cells are blank. If just one
        // is filled, it goes on to the checks and can be dropped with a reason.
        if (SheetCellText(row, 0).isEmpty() && SheetCellText(row, 1).isEmpty())
            continue;
        // Users count sheet rows from 1, so index 1 is reported as row 2.
        const int sheetRow = r + 1;
        CollectivePlacementLine line;
        if (shape == CollectiveShape::Savings) {
            line.nasabah_id = SheetCellText(row, 0);
            const std::optional<QDate> tgl = sheetDate(row, 1);
            // The fallback only fills the line; whether the cell was readable is still decided by
            // testing tgl below.
            line.tgl_trans = tgl.value_or(QDate());
            line.no_rekening_tab = SheetCellText(row, 2);
            line.no_rekening_kre = SheetCellText(row, 3);
            line.nama = SheetCellText(row, 4);
            const std::optional<Amount> jumlah = SheetCellAmount(row, 5);
            line.jumlah = jumlah.value_or(Amount());
            line.kode_kantor = SheetCellText(row, 6);
            // The first failing test ends the row, so a dropped row is listed once with one
            // reason, even if several cells are bad.
            if (!tgl) {
                out.dropped.push_back({sheetRow, dateRefusal(row, 1)});
                continue;
            }
            // This has to come before the test for a positive amount. An unreadable cell has
            // already become zero in the line and would otherwise be reported as too small.
            if (!jumlah) {
                out.dropped.push_back({sheetRow, SheetAmountRefusal(row, 5)});
                continue;
            }
            // The savings account, the amount and the name are required in this layout. The
            // customer id, the credit account and the office code are taken as they are, even when
            // blank.
            if (line.no_rekening_tab.isEmpty()) {
                out.dropped.push_back({sheetRow, QStringLiteral("No. Rekening Tab kosong")});
                continue;
            }
            if (!(line.jumlah > Amount())) {
                out.dropped.push_back({sheetRow, QStringLiteral("Jumlah harus lebih besar dari 0")});
                continue;
            }
            if (line.nama.isEmpty()) {
                out.dropped.push_back({sheetRow, QStringLiteral("Nama kosong")});
                continue;
            }
            line.keterangan = deskripsi + QStringLiteral(" Rek Tab No : ") + line.no_rekening_tab + QStringLiteral(", an : ") + line.nama;
        } else if (shape == CollectiveShape::Reference) {
            // This layout has four columns and requires the reference number and a positive
            // amount. A blank name is accepted and leaves the text after "an :" empty.
            line.no_referensi = SheetCellText(row, 0);
            const std::optional<QDate> tgl = sheetDate(row, 1);
            line.tgl_trans = tgl.value_or(QDate());
            line.nama = SheetCellText(row, 2);
            const std::optional<Amount> jumlah = SheetCellAmount(row, 3);
            line.jumlah = jumlah.value_or(Amount());
            if (!tgl) {
                out.dropped.push_back({sheetRow, dateRefusal(row, 1)});
                continue;
            }
            if (!jumlah) {
                out.dropped.push_back({sheetRow, SheetAmountRefusal(row, 3)});
                continue;
            }
            if (line.no_referensi.isEmpty()) {
                out.dropped.push_back({sheetRow, QStringLiteral("No. Referensi kosong")});
                continue;
            }
            if (!(line.jumlah > Amount())) {
                out.dropped.push_back({sheetRow, QStringLiteral("Jumlah harus lebih besar dari 0")});
                continue;
            }
            line.keterangan = deskripsi + QStringLiteral(" No Reff : ") + line.no_referensi + QStringLiteral(", an : ") + line.nama;
            // The sheet has no office column in this layout, so the line takes the user's office.
            line.kode_kantor = userOffice;
        } else {
            // With a code that has no layout, every row that is not blank ends up here, so the
            // caller gets no lines but does get a reason for each row.
            out.dropped.push_back({sheetRow, QStringLiteral("Kode transaksi ") + kode_trans + QStringLiteral(" tidak mengambil baris")});
            continue;
        }
        out.lines.push_back(line);
    }
    return out;
}

// This only builds the statement; running it is up to the caller. Schema s and id 7 give CALL
// s.sp_posting_aba_kolektif("ABA", 7).
QString CollectivePostingCall(const QString& schema, qint64 id)
{
    return QStringLiteral("CALL %1.sp_posting_aba_kolektif(\"ABA\", %2)").arg(schema).arg(id);
}

}  // namespace interbank::rules
