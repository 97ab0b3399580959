#pragma once
// Loans of the reports' test bank (office 001, customer N1) that each repay
// in one of the shapes the arrears of the NPL and past-due reports must
// count as the server's functions count them (get_tunggakan,
// get_ft_tunggakan, get_tunggakan_hari: payments cover the bills in
// instalment order). Each is disbursed 10 Jan 2024 with 100,000 + 10,000 a
// bill, billed on the 10th from February; the bills from July on are the
// schedule ahead of both reports' end dates (31 May and 30 June 2024).
//   S01 never paid: four bills due, the other eight ahead
//   S02 one and a half bills paid of four (principal of the second only)
//   S03 paid ahead: five bills paid of four due
//   S04 a month skipped: paid in February and April (two of four)
//   S05 rescheduled: bill 2 moved to 10 July, bill 3 due 10 May; two bills
//       paid: bill 3 still counts bill 2 before it, so it is behind
#include "tests/reports/ReportsFixture.h"

namespace reptest {

inline const QStringList kShapeLoans = {"S01", "S02", "S03", "S04", "S05"};

inline void loadRepaymentShapes()
{
    QStringList loans, rows;
    int id = 91000;
    auto trans = [&](const QString& account, const char* code, const QString& day, int ke, int pokok, int bunga) {
        rows << QStringLiteral("(%1, '%2', '%3', '%4', %5, %6, %7)")
                    .arg(++id).arg(account, QString::fromLatin1(code), day).arg(ke).arg(pokok).arg(bunga);
    };
    auto due = [](int ke) { return QDate(2024, 1, 10).addMonths(ke).toString(Qt::ISODate); };
    for (const QString& account : kShapeLoans) {
        loans << QStringLiteral("('%1', 'N1', '001', '01', 'M1', 100, '2024-01-10', '2025-01-10', 1200000, 12, 12, 1)").arg(account);
        trans(account, "100", QStringLiteral("2024-01-10"), 0, 1200000, 0);
        for (int ke = 1; ke <= 12; ++ke) {
            const QString day = account == u"S05" && ke == 2 ? QStringLiteral("2024-07-10") : due(ke);
            trans(account, "200", day, ke, 100000, 10000);
        }
    }
    trans(QStringLiteral("S02"), "300", QStringLiteral("2024-02-10"), 1, 100000, 10000);
    trans(QStringLiteral("S02"), "300", QStringLiteral("2024-03-12"), 2, 50000, 0);
    for (int ke = 1; ke <= 5; ++ke)
        trans(QStringLiteral("S03"), "300", QStringLiteral("2024-02-0%1").arg(ke), ke, 100000, 10000);
    trans(QStringLiteral("S04"), "300", QStringLiteral("2024-02-10"), 1, 100000, 10000);
    trans(QStringLiteral("S04"), "300", QStringLiteral("2024-04-10"), 2, 100000, 10000);
    trans(QStringLiteral("S05"), "300", QStringLiteral("2024-02-10"), 1, 100000, 10000);
    trans(QStringLiteral("S05"), "300", QStringLiteral("2024-04-10"), 2, 100000, 10000);
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, "
                        "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) VALUES ")
         + loans.join(u','));
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                        "VALUES ") + rows.join(u','));
}

inline void dropRepaymentShapes()
{
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening IN ('S01', 'S02', 'S03', 'S04', 'S05')"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('S01', 'S02', 'S03', 'S04', 'S05')"));
}

// What the server's functions give each shape loan at `day`: account,
// bills behind in whole, of principal, of interest, and days behind.
inline QStringList shapeArrearsByFunctions(const QDate& day)
{
    return rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, $DB.get_tunggakan(no_rekening, '%1'), "
                               "$DB.get_tunggakan_pokok(no_rekening, '%1'), $DB.get_tunggakan_bunga(no_rekening, '%1'), "
                               "$DB.get_tunggakan_hari(no_rekening, '%1')) FROM $DB.kredit "
                               "WHERE no_rekening LIKE 'S0_' ORDER BY no_rekening")
                    .arg(day.toString(Qt::ISODate)));
}

}  // namespace reptest
