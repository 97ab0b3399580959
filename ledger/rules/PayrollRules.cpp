/*
 * Turns the rows of a payroll sheet into lines, decides which to keep and tests their sums. Each
 * row gives its amounts, cost center and office; the filter then tells real rows from blank and
 * total ones. The check recomputes gross, deductions and net from the single amounts and compares
 * them with the totals the sheet states. An amount that cannot be read does not stop the reading:
 * it counts as 0 and leaves a note in the line, so that note matters as much as the check's
 * result.
 */
#include "ledger/rules/PayrollRules.h"

#include "core/SheetCells.h"

namespace ledger::rules {

const QStringList& PayrollAmountColumns()
{
    // Here tunj_keahlian comes before tunj_lain, the reverse of the sheet, so this list cannot
    // serve to map sheet columns.
    static const QStringList columns{
        QStringLiteral("gp"), QStringLiteral("tunj_makan"), QStringLiteral("tunj_transport"),
        QStringLiteral("tunj_komunikasi"), QStringLiteral("tunj_jabatan"), QStringLiteral("tunj_penempatan"),
        QStringLiteral("tunj_lembur"), QStringLiteral("tunj_keahlian"), QStringLiteral("tunj_lain"),
        QStringLiteral("gross_thp"), QStringLiteral("tunj_pajak"), QStringLiteral("pinjaman"),
        QStringLiteral("pot_pinjaman"), QStringLiteral("pot_terlambat"), QStringLiteral("pot_kasbon"),
        QStringLiteral("pot_lain"), QStringLiteral("bpjsket_karyawan"), QStringLiteral("bpjsket_perusahaan"),
        QStringLiteral("koperasi_pinjaman"), QStringLiteral("koperasi_simpanan"), QStringLiteral("bpjskes_karyawan"),
        QStringLiteral("bpjskes_perusahaan"), QStringLiteral("koperasi_sisapinjaman"), QStringLiteral("total_cash"),
        QStringLiteral("total_transfer")};
    return columns;
}

QString OfficeOfCostCenter(const QString& cost_center)
{
    return cost_center == QStringLiteral("HO") ? QStringLiteral("00") : cost_center;
}

namespace {

// An amount cell as the teller's amount field reads it (core/SheetCells:
// "," groups of three, "." with at most two decimals, a blank cell 0);
// nullopt for anything else.
std::optional<Amount> cellAmount(const QVariant& cell)
{
    return ReadSheetAmount(cell, SheetAmountForm::CommaGrouped, kMaxSheetAmount);
}

QString cellText(const QVariant& cell)
{
    if (cell.typeId() == QMetaType::Double) {
        // A code typed as a number ("10") comes back as 10.0.
        const double d = cell.toDouble();
        // A fraction such as 10.5 falls through to the general text conversion.
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
    }
    return cell.toString().trimmed();
}

}  // namespace

PayrollLine LineOfSheetRow(const QVector<QVariant>& cells)
{
    // A row shorter than the sheet's width yields invalid values past its end, so missing trailing
    // cells are not read out of bounds.
    auto at = [&](int i) { return i < cells.size() ? cells[i] : QVariant(); };
    PayrollLine l;
    l.keterangan = cellText(at(0));
    // Sheet columns B..Z: the table's order, except that I holds the other
    // allowance and J the skill allowance.
    static const PayrollAmount sheetOrder[] = {
        gp, tunj_makan, tunj_transport, tunj_komunikasi, tunj_jabatan, tunj_penempatan, tunj_lembur, tunj_lain,
        tunj_keahlian, gross_thp, tunj_pajak, pinjaman, pot_pinjaman, pot_terlambat, pot_kasbon, pot_lain,
        bpjsket_karyawan, bpjsket_perusahaan, koperasi_pinjaman, koperasi_simpanan, bpjskes_karyawan,
        bpjskes_perusahaan, koperasi_sisapinjaman, total_cash, total_transfer};
    // Cell 0 is the label, so i = 0 is column B and i = 24 column Z; i = 7, column I, fills
    // tunj_lain.
    for (int i = 0; i < int(std::size(sheetOrder)); ++i) {
        const std::optional<Amount> a = cellAmount(at(1 + i));
        l.amounts[size_t(sheetOrder[i])] = a.value_or(Amount());
        // Only the first unreadable column is noted; the note is what tells the 0 stored above
        // from a real 0.
        if (!a && l.unreadable.isEmpty()) {
            const QString note = SheetAmountLimitNote(at(1 + i), kMaxSheetAmount);
            l.unreadable = QStringLiteral("kolom %1 tidak terbaca (%2)%3")
                               .arg(SheetColumnLetter(1 + i), at(1 + i).toString().trimmed(),
                                    note.isEmpty() ? QString() : QStringLiteral(", ") + note);
        }
    }
    // Cell 26 is column AA, right after the amounts.
    l.cost_center = cellText(at(26));
    l.kode_kantor = OfficeOfCostCenter(l.cost_center);
    return l;
}

bool KeepImportedRow(const PayrollLine& line)
{
    if (!line.keterangan.isEmpty() && line.keterangan != QStringLiteral("TOTAL"))
        return true;
    // A blank or "TOTAL" label still stays when the row names a cost center: "TOTAL" with "10" is
    // kept, with "0" or nothing it is dropped.
    return !line.cost_center.isEmpty() && line.cost_center != QStringLiteral("0");
}

PayrollFigures FiguresOf(const PayrollLine& l)
{
    PayrollFigures f;
    for (PayrollAmount a : {gp, tunj_makan, tunj_transport, tunj_komunikasi, tunj_jabatan, tunj_penempatan, tunj_lembur,
                            tunj_keahlian, tunj_lain})
        f.gross += l[a];
    // The employer's shares (bpjsket_perusahaan, bpjskes_perusahaan), pinjaman and
    // koperasi_sisapinjaman are left out, as tunj_pajak is from the gross; adding one here changes
    // which rows pass the check.
    for (PayrollAmount a : {pot_pinjaman, pot_terlambat, pot_kasbon, pot_lain, bpjsket_karyawan, koperasi_pinjaman,
                            koperasi_simpanan, bpjskes_karyawan})
        f.deductions += l[a];
    f.net = f.gross - f.deductions;
    f.paid = l[total_cash] + l[total_transfer];
    return f;
}

std::optional<QString> CheckPayrollLine(const PayrollLine& line)
{
    // A row that states no gross is accepted without comparing any sums.
    if (line[gross_thp].isZero())
        return std::nullopt;
    const PayrollFigures f = FiguresOf(line);
    const QString head = QStringLiteral("Maaf, Untuk ") + line.keterangan + QStringLiteral(" harus diupload ulang\r\n");
    if (f.gross != line[gross_thp])
        return head + QStringLiteral(" karena total Gross THP belum sama, \r\n Silahkan dicek file excelnya...!");
    // Compared without tolerance: gross 5,000,000 less deductions 400,000 must equal cash 600,000
    // plus transfer 4,000,000.
    if (f.net != f.paid)
        return head
            + QStringLiteral(" karena total netto dengan total cash dan transfer belum sama, \r\n Silahkan dicek file "
                             "excelnya...!");
    return std::nullopt;
}

QString PayrollNarrative(int jenis_transaksi, const PayrollLine& line)
{
    switch (jenis_transaksi) {
    case 0:
        return line.cost_center == QStringLiteral("HO") ? QStringLiteral("Pembayaran Payroll Karyawan Staff")
                                                       : QStringLiteral("Pembayaran Payroll Karyawan");
    case 1:
        return QStringLiteral("Pembayaran Payroll Karyawan Management");
    // Any type other than 0 and 1 lands here, and the label must match exactly to get the first
    // text.
    default:
        return line.keterangan == QStringLiteral("HONOR KOMISARIS") ? QStringLiteral("Honarium Komisaris")
                                                                    : QStringLiteral("Honarium Staff Komite Independen");
    }
}

}  // namespace ledger::rules
