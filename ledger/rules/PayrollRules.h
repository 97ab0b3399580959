#pragma once
// The payroll recap: one sheet row per recap line (columns A to AA), the
// figures a line must add up to before it is stored (gross against the
// stated gross take-home pay, net against what is paid in cash and by
// transfer), the narrative of its journal and the office of its cost
// centre.

#include "platform/money/Amount.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>
#include <optional>

namespace ledger::rules {

// The 25 amounts in the order of the staging table and of data_jurnal_gaji.
enum PayrollAmount {
    gp, tunj_makan, tunj_transport, tunj_komunikasi, tunj_jabatan, tunj_penempatan, tunj_lembur, tunj_keahlian,
    tunj_lain, gross_thp, tunj_pajak, pinjaman, pot_pinjaman, pot_terlambat, pot_kasbon, pot_lain, bpjsket_karyawan,
    bpjsket_perusahaan, koperasi_pinjaman, koperasi_simpanan, bpjskes_karyawan, bpjskes_perusahaan,
    koperasi_sisapinjaman, total_cash, total_transfer, PayrollAmountCount
};
// Column names of the amounts, in that order.
const QStringList& PayrollAmountColumns();

struct PayrollLine {
    QString keterangan;
    QString cost_center;
    QString kode_kantor;
    std::array<Amount, PayrollAmountCount> amounts{};
    // The first amount cell that does not read one way ("kolom D tidak
    // terbaca (1,5)"); such a row is refused by the import.
    QString unreadable;
    Amount operator[](PayrollAmount a) const { return amounts[size_t(a)]; }
};

// The office a cost centre books in: "00" for the head office ("HO"),
// otherwise the cost centre itself.
QString OfficeOfCostCenter(const QString& cost_center);

// A sheet row (cells A.. in order) as a recap line. The sheet's columns I
// and J hold the other and the skill allowance, in that order. Amount cells
// that are empty or not a number ("." as decimal point) read 0.
PayrollLine LineOfSheetRow(const QVector<QVariant>& cells);
// Whether the import keeps the row: a description other than blank and
// "TOTAL"; the blank or "TOTAL" rows only when they name a cost centre
// (neither blank nor "0").
bool KeepImportedRow(const PayrollLine& line);

struct PayrollFigures {
    Amount gross;
    Amount deductions;
    Amount net;
    Amount paid;
};
PayrollFigures FiguresOf(const PayrollLine& line);

// The warning that keeps a line from being stored, exact to the cent: the
// gross check first, the payment check only when it passes. A line whose
// stated gross take-home pay is 0 is stored unchecked.
std::optional<QString> CheckPayrollLine(const PayrollLine& line);

// The narrative of a line's journal by the transaction kind (0 staff, 1
// management, 2 honorarium).
QString PayrollNarrative(int jenis_transaksi, const PayrollLine& line);

}  // namespace ledger::rules
