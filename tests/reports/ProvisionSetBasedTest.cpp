// Goal: the provision run built set-based (a few statements per key range,
// no row through the client) writes the rows the loan-by-loan run wrote,
// column for column, in both tables: the loan that was never paid, a partial
// payment, payments ahead of the bills, a type-300 loan with its record (an
// extension, a monthly interest that ends in a half), loss-class loans whose
// collateral counts half or nothing by the years since they went bad, a month
// skipped, two bills under one number, a loan of another branch with its
// collateral text, promise and repossession, loans paid off in the month,
// a rescheduled loan in its first instalments, lent-out collateral (bound
// anew, or its values taken off in the 2021-2022 window), a binding change
// on the date, a loan without bills and one without any transaction by the
// date; at the report date and a comparison date, on both class functions,
// with and without the collateral, on both scales of classes; a run stopped
// at a range's boundary copies no line into the provision table. (A payment
// cancelled and paid again, and a written-off loan, are brought about
// through the saves: tests/loan/ProvisionAfterSavesTest.cpp.)
// Method: the reports' test bank with loans S01 to S18 of its own; for each
// case both runs write into their own pair of tables and the tables are
// compared row by row. The reference (ProvisionByLoanReference.h) is the run
// as it was before: the server's functions called per loan, the C++ rules.
#include "core/pickers/GridSettings.h"
#include "reports/loan/ProvisionStaging.h"
#include "tests/reports/ProvisionByLoanReference.h"
#include "tests/reports/ProvisionRunTables.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace {

// Monthly rows of one loan from a date: `count` rows of code `code` numbered
// from `first` (0: no number), `pokok` and `bunga` each.
void monthly(const char* account, int idBase, const char* code, const char* from, int count, int first, const char* pokok,
             const char* bunga)
{
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                        "SELECT %1 + 1000 + seq, '%2', '%3', DATE_ADD('%4', INTERVAL seq - 1 MONTH), IF(%5 = 0, 0, %5 + seq - 1), %6, %7 "
                        "FROM $DB.seq_1_to_%8")
             .arg(idBase).arg(QString::fromLatin1(account), QString::fromLatin1(code), QString::fromLatin1(from))
             .arg(first).arg(QString::fromLatin1(pokok), QString::fromLatin1(bunga)).arg(count));
}

void row(const char* account, int id, const char* code, const char* date, int number, const char* pokok, const char* bunga)
{
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                        "VALUES (%1, '%2', '%3', '%4', %5, %6, %7)")
             .arg(id).arg(QString::fromLatin1(account), QString::fromLatin1(code), QString::fromLatin1(date)).arg(number)
             .arg(QString::fromLatin1(pokok), QString::fromLatin1(bunga)));
}

void loadHardCases()
{
    exec(QStringLiteral("REPLACE INTO $DB.kre_kode_ikatan_hukum_agunan (kode_ikatan_hukum, deskripsi_ikatan_hukum, persen_default, "
                        "nilai_acuan) VALUES ('H', 'HAK TANGGUNGAN', 80, 'nilai_taksasi_agunan'), ('Z', 'FIDUSIA DIPINJAM', 0, ''), "
                        "('F', 'FIDUSIA', 50, 'nilai_njop_agunan'), ('A', 'APHT', 75, 'nilai_apht_agunan'), "
                        "('P', 'PASAR', 40, 'harga_pasar')"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_kode_jenis_agunan (kode_jenis_agunan, deskripsi_jenis_agunan) VALUES "
                        "('5', 'KENDARAAN'), ('6', 'TANAH DAN BANGUNAN')"));
    exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, kota_kab) VALUES "
                        "('NS1', 'SATU', 'JL. SATU', '3277'), ('NS2', 'DUA', 'JL. DUA', '')"));
    // account, office, type, disbursed, matures, amount, term, rate, paid off, collateral type, binding, appraisal,
    // tax value, deed value, market price, item 1, old account, its class, status
    exec(QStringLiteral(
        "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, tgl_jatuh_tempo, "
        "jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas, jenis_agunan, ikatan_agunan, nilai_taksasi_agunan, "
        "nilai_njop_agunan, nilai_apht_agunan, harga_pasar, agunan_id1, agunan_id2, no_rekening_old, no_rekening_old_kolek, "
        "status_kredit) VALUES "
        "('S01', 'NS1', '001', '01', 100, '2023-01-10', '2024-01-10', 1200000, 12, 12, 1, NULL, '6', 'H', 2000000, 0, 0, 0, '', '', '', '', ''), "
        "('S02', 'NS1', '001', '01', 100, '2024-01-05', '2025-01-05', 1200000, 12, 12, 1, NULL, '3', 'F', 1000000, 900000, 0, 0, '', '', '', '', ''), "
        "('S03', 'NS2', '001', '01', 100, '2024-03-01', '2025-03-01', 1200000, 12, 12, 1, '1899-12-30', '3', 'A', 0, 0, 800000, 0, '', '', '', '', ''), "
        "('S04', 'NS2', '001', '01', 300, '2023-06-15', '2023-12-15', 1000050, 12, 12, 1, NULL, '6', 'P', 0, 0, 0, 3000000, '', '', '', '', ''), "
        "('S05', 'NS1', '001', '01', 100, '2019-01-10', '2020-01-10', 1200000, 12, 12, 1, NULL, '5', 'H', 1000000, 0, 0, 0, 'AGS5', '', '', '', ''), "
        "('S06', 'NS1', '001', '01', 100, '2022-01-01', '2023-01-01', 1200000, 12, 12, 1, NULL, '5', 'H', 1000000, 0, 0, 0, '', '', '', '', ''), "
        "('S07', 'NS2', '001', '01', 100, '2024-01-01', '2025-01-01', 1200000, 12, 12, 1, NULL, '6', 'H', 500000, 0, 0, 0, '', '', '', '', ''), "
        "('S08', 'NS2', '010', '01', 100, '2024-02-01', '2025-02-01', 1200000, 12, 12, 1, NULL, '4', 'H', 500000, 0, 0, 0, 'AGS8', '', '', '', ''), "
        "('S09', 'NS2', '001', '01', 100, '2024-02-01', '2025-02-01', 1200000, 12, 12, 1, '2024-06-20', '6', 'H', 500000, 0, 0, 0, '', '', '', '', ''), "
        "('S10', 'NS2', '010', '01', 100, '2024-02-01', '2025-02-01', 1200000, 12, 12, 1, '2024-07-01', '6', 'H', 500000, 0, 0, 0, '', '', '', '', ''), "
        "('S11', 'NS1', '001', '01', 100, '2024-05-01', '2025-05-01', 1200000, 12, 12, 1, NULL, '6', 'H', 500000, 0, 0, 0, '', '', 'S01', '5', 'RESCHEDULE'), "
        "('S12', 'NS1', '001', '01', 100, '2024-02-01', '2025-02-01', 1200000, 12, 12, 1, NULL, '', '', 0, 0, 0, 0, '', '', '', '', ''), "
        "('S14', 'NS1', '001', '01', 100, '2021-01-10', '2026-01-10', 6000000, 60, 12, 1, NULL, '6', 'H', 4000000, 0, 0, 0, 'AGS14', 'AGS14B', '', '', ''), "
        "('S15', 'NS1', '010', '01', 100, '2021-01-10', '2026-01-10', 6000000, 60, 12, 1, NULL, '3', 'H', 4000000, 0, 0, 0, 'AGS15', '', '', '', ''), "
        "('S16', 'NS1', '001', '01', 100, '2024-01-10', '2025-01-10', 1200000, 12, 12, 1, NULL, '3', 'H', 9000000, 0, 0, 0, '', '', '', '', ''), "
        "('S17', 'NS1', '001', '01', 100, '2024-06-01', '2025-06-01', 1200000, 12, 12, 1, NULL, '', '', 0, 0, 0, 0, '', '', '', '', ''), "
        "('S18', 'NS1', '001', '01', 500, '2024-06-01', '2025-06-01', 1200000, 12, 12, 1, NULL, '', '', 0, 0, 0, 0, '', '', '', '', '')"));

    // S01 never paid: twelve bills from Feb 2023, a loss since Feb 2024.
    row("S01", 710000, "100", "2023-01-10", 0, "1200000", "0");
    monthly("S01", 710000, "200", "2023-02-10", 12, 1, "100000", "12000");
    // S02 two bills paid, the third half.
    row("S02", 720000, "100", "2024-01-05", 0, "1200000", "0");
    monthly("S02", 720000, "200", "2024-02-05", 5, 1, "100000", "12000");
    monthly("S02", 720100, "300", "2024-02-05", 2, 1, "100000", "12000");
    row("S02", 720200, "300", "2024-04-07", 3, "50000", "6000");
    // S03 five instalments paid by the first bill.
    row("S03", 730000, "100", "2024-03-01", 0, "1200000", "0");
    monthly("S03", 730000, "200", "2024-04-01", 3, 1, "100000", "12000");
    row("S03", 730100, "300", "2024-04-01", 1, "500000", "60000");
    // S04 of type 300: disbursed, extended on 15 Jun 2024, interest billed
    // monthly and paid for four months; balance 1,000,050 at 12 % gives a
    // monthly interest of 10,000.5 (to 10,000, the even neighbour).
    row("S04", 740000, "100", "2023-06-15", 0, "1000050", "0");
    row("S04", 740001, "101", "2024-06-15", 0, "0", "0");
    monthly("S04", 740000, "200", "2023-07-15", 12, 1, "0", "10000");
    monthly("S04", 740100, "300", "2023-07-15", 4, 1, "0", "10000");
    // S05 unpaid since May 2019 (a loss in 2021 and 2024), its item lent out.
    row("S05", 750000, "100", "2019-01-10", 0, "1200000", "0");
    monthly("S05", 750000, "200", "2019-02-10", 12, 1, "100000", "12000");
    monthly("S05", 750100, "300", "2019-02-10", 3, 1, "100000", "12000");
    // S06 unpaid since May 2022: a loss from 27 Apr 2023, half its collateral
    // counts a year later.
    row("S06", 760000, "100", "2022-01-01", 0, "1200000", "0");
    monthly("S06", 760000, "200", "2022-02-01", 12, 1, "100000", "12000");
    monthly("S06", 760100, "300", "2022-02-01", 3, 1, "100000", "12000");
    // S07 paid every month but March (the payments settle the oldest bills).
    row("S07", 770000, "100", "2024-01-01", 0, "1200000", "0");
    monthly("S07", 770000, "200", "2024-02-01", 5, 1, "100000", "12000");
    monthly("S07", 770100, "300", "2024-02-01", 2, 1, "100000", "12000");
    monthly("S07", 770200, "300", "2024-05-01", 2, 3, "100000", "12000");
    // S08 of branch 010, paid up, with its record, a promise and a repossession.
    row("S08", 780000, "100", "2024-02-01", 0, "1200000", "0");
    monthly("S08", 780000, "200", "2024-03-01", 4, 1, "100000", "12000");
    monthly("S08", 780100, "300", "2024-03-01", 4, 1, "100000", "12000");
    // S09 paid off on 20 Jun, S10 on 1 Jul.
    for (const auto& [account, base] : {std::pair{"S09", 790000}, std::pair{"S10", 800000}}) {
        row(account, base, "100", "2024-02-01", 0, "1200000", "0");
        monthly(account, base, "200", "2024-03-01", 4, 1, "100000", "12000");
        monthly(account, base + 100, "300", "2024-03-01", 3, 1, "100000", "12000");
    }
    // S11 rescheduled from S01 (class 5), in its first instalment.
    row("S11", 810000, "100", "2024-05-01", 0, "1200000", "0");
    row("S11", 810001, "200", "2024-06-01", 1, "100000", "12000");
    // S12 two bills under number 1, the payment covering one.
    row("S12", 820000, "100", "2024-02-01", 0, "1200000", "0");
    row("S12", 820001, "200", "2024-03-01", 1, "100000", "12000");
    row("S12", 820002, "200", "2024-03-20", 1, "50000", "6000");
    monthly("S12", 820010, "200", "2024-04-01", 3, 2, "100000", "12000");
    row("S12", 820100, "300", "2024-03-01", 1, "100000", "12000");
    // S14 and S15 paying since 2021, their items lent out.
    for (const auto& [account, base] : {std::pair{"S14", 840000}, std::pair{"S15", 850000}}) {
        row(account, base, "100", "2021-01-10", 0, "6000000", "0");
        monthly(account, base, "200", "2021-02-10", 40, 1, "100000", "60000");
        monthly(account, base + 100, "300", "2021-02-10", 38, 1, "100000", "60000");
    }
    // S16 paid up, its binding changed on 30 Jun 2024.
    row("S16", 860000, "100", "2024-01-10", 0, "1200000", "0");
    monthly("S16", 860000, "200", "2024-02-10", 5, 1, "100000", "12000");
    monthly("S16", 860100, "300", "2024-02-10", 5, 1, "100000", "12000");
    // S17 has no transaction by 30 Jun; S18 (type 500) no bill yet.
    row("S17", 870000, "100", "2024-07-02", 0, "1200000", "0");
    row("S18", 880000, "100", "2024-06-01", 0, "1200000", "0");

    exec(QStringLiteral("INSERT INTO $DB.kredit_ikatan_history (no_rekening, tgl_perubahan, jenis_agunan, ikatan_agunan, "
                        "nilai_taksasi_agunan, nilai_njop_agunan) VALUES ('S16', '2024-06-30', '3', 'F', 700000, 650000), "
                        "('S16', '2024-07-31', '6', 'H', 800000, 0)"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_agunan (agunan_id, deskripsi_ringkas, no_rekening_agunan, nilai_taksasi_detail, "
                        "nilai_njop_detail, nilai_apht_detail) VALUES ('AGS5', 'BPKB S05', '', 300000, 0, 0), "
                        "('AGS8', 'SHM S08', 'S08', 0, 0, 0), ('AGS14', 'SHM S14', '', 1500000, 200000, 100000), "
                        "('AGS14B', 'SHM S14 B', '', 500000, 0, 0), ('AGS15', 'BPKB S15', '', 250000, 0, 0)"));
    exec(QStringLiteral("REPLACE INTO $DB.jaminan_header (nomor, no_reff, `status`, no_rekening, kode_kantor) VALUES "
                        "('PJ-S5', 'REF-S5', 'PINJAM', 'S05', '001'), ('PJ-S14', 'REF-S14', 'PINJAM', 'S14', '001'), "
                        "('PJ-S15', 'REF-S15', 'PINJAM', 'S15', '010'), ('PJ-S14B', 'REF-S14B', 'MASUK', 'S14', '001')"));
    exec(QStringLiteral("INSERT INTO $DB.jaminan_dokument (no_reff, agunan_id) VALUES ('REF-S5', 'AGS5'), ('REF-S14', 'AGS14'), "
                        "('REF-S15', 'AGS15'), ('REF-S14B', 'AGS14B')"));
    exec(QStringLiteral("REPLACE INTO $DB.janji_bayar (tgl, no_rekening, keterangan) VALUES ('2024-06-10', 'S08', 'BAYAR JUMAT')"));
    exec(QStringLiteral("REPLACE INTO $DB.tarikan (no_kontrak, tgl_tertarik) VALUES ('S08', '2024-06-12')"));
    // The codes' names the lines print: three loans on the same codes (one
    // with blanks around them), a loan on codes without a row, a name longer
    // than its column.
    exec(QStringLiteral("REPLACE INTO $DB.kre_kode_gol_penjamin (kode_gol_penjamin, deskripsi_gol_penjamin) VALUES "
                        "('875', 'TANPA PENJAMIN'), ('876', 'ASURANSI')"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_kode_sektor_ekonomi (kode_sektor_ekonomi, deskripsi_sektor_ekonomi) VALUES "
                        "('9990', 'LAINNYA')"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_kode_jenis_penggunaan (kode_jenis_penggunaan, deskripsi_jenis_penggunaan) VALUES "
                        "('10', 'MODAL KERJA')"));
    for (int n = 1; n <= 7; ++n)
        exec(QStringLiteral("REPLACE INTO $DB.kre_kode_group%1 (kode_group%1, deskripsi_group%1) VALUES ('G%1', %2)")
                 .arg(n)
                 .arg(n == 1 ? QStringLiteral("REPEAT('WILAYAH ', 15)") : QStringLiteral("'GRUP %1'").arg(n)));
    exec(QStringLiteral("UPDATE $DB.kredit SET bi_gol_penjamin = IF(no_rekening = 'S02', ' 875', '875'), bi_sektor_ekonomi = '9990', "
                        "bi_jenis_penggunaan = '10', kode_group1 = 'G1', kode_group2 = 'G2', kode_group3 = 'G3', kode_group4 = 'G4', "
                        "kode_group5 = 'G5', kode_group6 = 'G6', kode_group7 = 'G7' WHERE no_rekening IN ('S01', 'S02', 'S08')"));
    exec(QStringLiteral("UPDATE $DB.kredit SET bi_gol_penjamin = '877', kode_group1 = 'G9', kode_group6 = 'G6' WHERE no_rekening = 'S04'"));
}

class ProvisionSetBased : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        loadHardCases();
    }
    static QStringList rowsOf(const QString& table)
    {
        QStringList out;
        zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT * FROM %1 ORDER BY no_rekening").arg(table));
        EXPECT_TRUE(q.open()) << q.errorText().toStdString();
        for (int r = 0; r < q.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < q.fieldCount(); ++c)
                cells << q.value(r, c).toString();
            out << cells.join(u'|');
        }
        return out;
    }
};

struct RunCase {
    const char* name;
    QDate date;
    int kind;
    bool internalClass;
    bool ignoreCollateral;
    int batch;
    QStringList listed;  // loans that must be among the rows (the case is about them)
};

TEST_F(ProvisionSetBased, RowsAreThoseOfTheLoanByLoanRun)
{
    const RunCase cases[] = {
        {"june_monthly", QDate(2024, 6, 30), 2, false, false, 1000,
         {"S01", "S02", "S03", "S04", "S05", "S06", "S07", "S08", "S10", "S11", "S12", "S16", "S18"}},
        {"june_weekly_internal_small_ranges", QDate(2024, 6, 30), 1, true, false, 3, {"S01", "S04", "S12"}},
        {"mid_june_plain_without_collateral", QDate(2024, 6, 15), 0, false, true, 1000, {"S09", "S10", "S11"}},
        {"lent_values_taken_off", QDate(2022, 1, 31), 2, false, false, 1000, {"S05", "S14", "S15"}},
        {"four_classes", QDate(2019, 11, 30), 2, true, false, 2, {"S05"}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList tables[2];
        for (int side = 0; side < 2; ++side) {
            const QString a = DbTemp + QStringLiteral(".zt_set_%1a").arg(side), b = DbTemp + QStringLiteral(".zt_set_%1b").arg(side);
            zreport::provision::StagingRun run = provisionRunInto(a, b, c.date, c.kind, c.batch);
            run.filter.internalClass = c.internalClass;
            run.context.ignoreCollateral = c.ignoreCollateral;
            WorkProgress progress([](const WorkStep&) {});
            const int n = side == 0 ? zreport::provision::StageProvision(*MainConnection(), run, progress, [] { return false; })
                                    : byloan::StageProvisionByLoan(*MainConnection(), run, progress, [] { return false; });
            tables[side] = rowsOf(a) + rowsOf(b);
            EXPECT_EQ(n * 2, tables[side].size()) << side;
            exec(QStringLiteral("DROP TABLE IF EXISTS %1, %2").arg(a, b));
        }
        ASSERT_EQ(tables[0].size(), tables[1].size());
        for (int r = 0; r < tables[0].size(); ++r)
            EXPECT_EQ(tables[0][r].toStdString(), tables[1][r].toStdString()) << r;
        const QString all = tables[0].join(u'\n');
        for (const QString& account : c.listed)
            EXPECT_TRUE(all.contains(u'|' + account + u'|')) << account.toStdString();
        EXPECT_FALSE(all.contains(QStringLiteral("|S17|")));
        // The codes' names are among what was compared (the loans with
        // codes are open in 2024).
        if (c.date.year() == 2024) {
            EXPECT_TRUE(all.contains(QStringLiteral("|TANPA PENJAMIN|LAINNYA|MODAL KERJA|")));
            EXPECT_TRUE(all.contains(QStringLiteral("|GRUP 7|")));
        }
    }
}

// A loan whose old account's class cannot be read stops the run, named, in a
// later key range as in the first: both runs refuse it rather than print a
// report without it.
TEST_F(ProvisionSetBased, UnreadableValueStopsTheRunNamingTheLoan)
{
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, jenis_agunan, ikatan_agunan, "
                        "no_rekening_old, no_rekening_old_kolek, status_kredit) VALUES "
                        "('S19', 'NS1', '001', '01', 100, '2024-01-10', '2025-01-10', 1200000, 12, 12, 1, '', '', 'S01', 'X', '')"));
    row("S19", 890000, "100", "2024-01-10", 0, "1200000", "0");
    const QString a = DbTemp + QStringLiteral(".zt_refused_a"), b = DbTemp + QStringLiteral(".zt_refused_b");
    for (const int batch : {1000, 2}) {
        SCOPED_TRACE(batch);
        for (int side = 0; side < 2; ++side) {
            const zreport::provision::StagingRun run = provisionRunInto(a, b, QDate(2024, 6, 30), 2, batch);
            WorkProgress progress([](const WorkStep&) {});
            QString message;
            try {
                if (side == 0)
                    zreport::provision::StageProvision(*MainConnection(), run, progress, [] { return false; });
                else
                    byloan::StageProvisionByLoan(*MainConnection(), run, progress, [] { return false; });
            } catch (const zdb::DbError& e) {
                message = e.message();
            }
            EXPECT_TRUE(message.contains(QStringLiteral("S19")) && message.contains(QStringLiteral("Kolektibilitas rekening lama")))
                << side << " " << message.toStdString();
        }
    }
    exec(QStringLiteral("DROP TABLE IF EXISTS %1, %2").arg(a, b));
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening = 'S19'"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'S19'"));
}

// A run the user stops at a range's boundary is thrown away by the frame
// ("Proses dibatalkan...!"): the ranges done have their lines in the
// comparison table, and none is copied into the provision table. So in
// ranges of three loans, in ranges the book chooses of at most three, and
// in the screen's own ranges of a tenth of the book (its smallest range
// lowered to one loan, this book being small): the gauge stands at the
// first range's loans of the whole book when the stop comes, and a run not
// stopped moves it in about ten steps (eight of three loans here).
TEST_F(ProvisionSetBased, AStoppedRunCopiesNoLineIntoTheProvisionTable)
{
    const QString a = DbTemp + QStringLiteral(".zt_stopped_a"), b = DbTemp + QStringLiteral(".zt_stopped_b");
    const struct { int batch, smallest, largest, lines; } cases[] = {{3, 1000, 10000, 3}, {0, 3, 3, 3}, {0, 1, 10000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "batch " << c.batch << " smallest " << c.smallest << " largest " << c.largest);
        zreport::provision::StagingRun run = provisionRunInto(a, b, QDate(2024, 6, 30), 2, c.batch);
        run.smallestRange = c.smallest;
        run.largestRange = c.largest;
        int advances = 0;
        WorkProgress progress([&](const WorkStep& s) { advances += s.done > 0 ? 1 : 0; });
        int asked = 0;
        const int n = zreport::provision::StageProvision(*MainConnection(), run, progress, [&] { return asked++ >= 1; });
        const int book = progress.current().total;
        EXPECT_EQ(asked, 2);
        if (c.lines > 0)
            EXPECT_EQ(n, c.lines);
        else  // a tenth of the book, rounded up
            EXPECT_EQ(n, (book + 9) / 10);
        EXPECT_GE(book, 3 * n);
        EXPECT_EQ(progress.current().done, n);
        EXPECT_EQ(advances, 1);
        EXPECT_EQ(rowsOf(b).size(), n);
        EXPECT_EQ(rowsOf(a).join(u'\n').toStdString(), "");
        if (c.lines == 0) {
            advances = 0;
            const int written = zreport::provision::StageProvision(*MainConnection(), run, progress, [] { return false; });
            EXPECT_GE(advances, 8);
            EXPECT_LE(advances, 10);
            EXPECT_EQ(progress.current().done, book);
            EXPECT_EQ(rowsOf(a).size(), written);
        }
    }
    exec(QStringLiteral("DROP TABLE IF EXISTS %1, %2").arg(a, b));
}

// The range the book chooses: about a tenth of it, no fewer loans than the
// smallest range (a smaller book in one range) and no more than the
// largest, which wins where both cannot hold; all of about one size.
TEST(ProvisionRanges, TheBookChoosesFewRangesOfAboutOneSize)
{
    const struct { int loans, smallest, largest, range; } cases[] = {
        {0, 1000, 10000, 1},        {1, 1000, 10000, 1},          {999, 1000, 10000, 999},     {1999, 1000, 10000, 1999},
        {2000, 1000, 10000, 1000},  {9999, 1000, 10000, 1111},    {10000, 1000, 10000, 1000},  {15000, 1000, 10000, 1500},
        {100000, 1000, 10000, 10000}, {100001, 1000, 10000, 9091}, {250000, 1000, 10000, 10000}, {18, 1, 10000, 2},
        {7, 3, 3, 3},               {7, 5, 3, 3},                 {5, 0, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zreport::provision::provisionRangeLoans(c.loans, c.smallest, c.largest), c.range)
            << c.loans << " " << c.smallest << " " << c.largest;
}

// A code table whose key tells capitals from small letters (a
// binary collation, as a bank's own table may have) gives each loan the name
// of its own code, as the outer join does (and as a lookup of one code by its
// key does): 'R1' and 'r1' are two codes there. The server keeps a correlated
// subquery's answer by the loan's code compared in the loan column's
// collation, in which 'R1' and 'r1' are one value, so the loan read second
// gets the name of the first one's code.
TEST_F(ProvisionSetBased, ACodeTableKeyedByCaseGivesEachLoanTheNameOfItsOwnCode)
{
    const QString before = value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(no_rekening, '=', kode_group1) ORDER BY no_rekening) "
                                                "FROM $DB.kredit WHERE no_rekening IN ('S01', 'S02')"));
    exec(QStringLiteral("ALTER TABLE $DB.kre_kode_group1 MODIFY kode_group1 VARCHAR(20) COLLATE utf8mb4_bin NOT NULL"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_kode_group1 (kode_group1, deskripsi_group1) VALUES ('R1', 'WILAYAH BESAR'), "
                        "('r1', 'WILAYAH KECIL')"));
    exec(QStringLiteral("UPDATE $DB.kredit SET kode_group1 = IF(no_rekening = 'S01', 'R1', 'r1') WHERE no_rekening IN ('S01', 'S02')"));
    const QString a = DbTemp + QStringLiteral(".zt_case_a"), b = DbTemp + QStringLiteral(".zt_case_b");
    QStringList printed;
    for (const int batch : {1000, 1}) {
        const zreport::provision::StagingRun run = provisionRunInto(a, b, QDate(2024, 6, 30), 2, batch);
        WorkProgress progress([](const WorkStep&) {});
        zreport::provision::StageProvision(*MainConnection(), run, progress, [] { return false; });
        printed << value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(x.no_rekening, '=', x.nm_group1) ORDER BY x.no_rekening) FROM "
                                        "(SELECT no_rekening, nm_group1 FROM %1 UNION ALL SELECT no_rekening, nm_group1 FROM %2) x "
                                        "WHERE x.no_rekening IN ('S01', 'S02')").arg(a, b));
        exec(QStringLiteral("DROP TABLE IF EXISTS %1, %2").arg(a, b));
    }
    for (const QString& kv : before.split(u','))
        exec(QStringLiteral("UPDATE $DB.kredit SET kode_group1 = '%1' WHERE no_rekening = '%2'").arg(kv.section(u'=', 1), kv.section(u'=', 0, 0)));
    exec(QStringLiteral("DELETE FROM $DB.kre_kode_group1 WHERE kode_group1 IN (BINARY 'R1', BINARY 'r1')"));
    exec(QStringLiteral("ALTER TABLE $DB.kre_kode_group1 MODIFY kode_group1 VARCHAR(20) COLLATE utf8mb4_general_ci NOT NULL"));
    for (const QString& p : printed)
        EXPECT_EQ(p.toStdString(), "S01=WILAYAH BESAR,S01=WILAYAH BESAR,S02=WILAYAH KECIL,S02=WILAYAH KECIL");
}

}  // namespace
