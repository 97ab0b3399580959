// Goal: the end-of-day check's figures, read a product at a time and the
// journal once, equal what the server's functions give each figure alone
// (quick mode), what GLBalanceByBranch gives the ledger lists (full mode,
// the date's closing journal added back), and in full mode leave the
// negative placements, fixed assets and inter-office payables out.
// Method: every product of two branches with rows that each rule keeps or
// drops (unverified, registered or disbursed later, another branch, a
// deposit registered next month whose accrued interest already counts at a
// month's end reached over the weekend), checked on a plain day and on the
// Friday before a month-end weekend, for branch 001, branch 010 and "*".
#include "core/LedgerBalances.h"
#include "ledger/EodFigures.h"
#include "ledger/rules/EodRules.h"
#include "tests/ledger/EodFixture.h"
#include "tests/support/BooksAgree.h"

using namespace eodtest;
using ledger::EodFigureSource;
using ledger::EodMode;
using ledger::rules::AllEodRows;
using ledger::rules::EodRow;

namespace {

// The server's function of each row, in the order of EodRow.
const char* const kFunctions[] = {
    "TabGetSaldoNominatif",   "DepGetSaldoNominatif",  "KreGetSaldoNominatif",     "BMHDGetSaldoNominatif",
    "ProvisiGetSaldoNominatif", "AdmGetSaldoNominatif", "BiayaGetSaldoNominatif",  "PYADGetSaldoNominatif",
    "DebiusGetSaldoNominatif", "AydaGetSaldoNominatif", "ABAGetSaldoNominatif",    "ABPGetSaldoNominatif",
    "BMHDABPGetSaldoNominatif", "ATIGetSaldoNominatif", "HAKGetSaldoNominatif",    "PPAPDBGetSaldoNominatif",
    "KreGetSaldoNominatifPBYD"};

class EodFiguresFixture : public EodTest {
protected:
    void SetUp() override
    {
        EodTest::SetUp();
        setParam(QStringLiteral("KRE_KODE_PRODUK_TOLU"), QStringLiteral("TL"));
        setParam(QStringLiteral("KODE_PERK_ABA"), QStringLiteral("105"));
        loadProducts();
    }

    static void run(const QString& sql) { exec(QString(sql).replace(QStringLiteral("{db}"), DbName)); }

    static void loadProducts()
    {
        const QDate d(2024, 2, 1);
        savingsDeposit(QStringLiteral("001.1"), QStringLiteral("001"), d, "400000");
        savingsDeposit(QStringLiteral("002.1"), QStringLiteral("002"), d, "250000");
        savingsDeposit(QStringLiteral("010.1"), QStringLiteral("010"), d, "90000");
        run(QStringLiteral("INSERT INTO {db}.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, pokok) VALUES "
                           "({db}.get_next_id(), '2024-03-01', '010.1', '200', 15000), "
                           "({db}.get_next_id(), '2024-03-20', '001.1', '200', 7000)"));
        // Deposits: a placement with its month-end accrual and a payment over
        // the weekend; one of another bank registered later in the month;
        // one registered next month; one unverified.
        run(QStringLiteral("INSERT INTO {db}.deposito (no_rekening, kode_kantor, verifikasi, abp, tgl_registrasi) VALUES "
                           "('D1', '001', 1, 0, '2024-01-10'), ('D2', '010', 1, 1, '2024-03-20'), "
                           "('D3', '002', 1, 0, '2024-04-15'), ('D4', '001', 0, 0, '2024-01-10')"));
        run(QStringLiteral("INSERT INTO {db}.deptrans (deptrans_id, tgl_trans, no_rekening, my_kode_trans, pokok_trans, "
                           "bunga_trans, bunga_trans_bmhd) VALUES "
                           "({db}.get_next_id(), '2024-01-10', 'D1', '100', 10000000, 0, 0), "
                           "({db}.get_next_id(), '2024-02-29', 'D1', '100', 0, 45000, 0), "
                           "({db}.get_next_id(), '2024-03-02', 'D1', '200', 0, 45000, 0), "
                           "({db}.get_next_id(), '2024-03-31', 'D1', '100', 0, 50000, 0), "
                           "({db}.get_next_id(), '2024-03-30', 'D1', '200', 0, 20000, 0), "
                           "({db}.get_next_id(), '2024-03-20', 'D2', '100', 5000000, 0, 0), "
                           "({db}.get_next_id(), '2024-04-30', 'D2', '100', 0, 30000, 5000), "
                           "({db}.get_next_id(), '2024-04-15', 'D3', '100', 7000000, 0, 0), "
                           "({db}.get_next_id(), '2024-04-30', 'D3', '100', 0, 12000, 0), "
                           "({db}.get_next_id(), '2024-01-10', 'D4', '100', 999, 0, 0)"));
        // Loans: one disbursed with its journal, payments and accrued
        // interest; a foreclosed and written-off one at branch 010; one not
        // yet disbursed; one above the fee limit; one unverified.
        loanDisbursed(QStringLiteral("K1"), QStringLiteral("001"), QDate(2024, 2, 1), "2000000");
        run(QStringLiteral("UPDATE {db}.kredit SET kode_produk = 'TL' WHERE no_rekening = 'K1'"));
        run(QStringLiteral("INSERT INTO {db}.kredit (no_rekening, kode_kantor, tgl_realisasi, jml_pinjaman, verifikasi, ayda) "
                           "VALUES ('K2', '010', '2023-06-01', 1000000, 1, 1), ('K3', '002', '2024-03-15', 800000, 1, 0), "
                           "('K4', '001', '2024-02-01', 10000000, 1, 0), ('K5', '001', '2024-02-01', 500000, 0, 0)"));
        run(QStringLiteral("INSERT INTO {db}.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, "
                           "bunga) VALUES "
                           "({db}.get_next_id(), 'K1', '300', '300', '2024-03-01', 100000, 0), "
                           "({db}.get_next_id(), 'K1', '400', '400', '2024-02-29', 0, 15000), "
                           "({db}.get_next_id(), 'K1', '500', '500', '2024-03-05', 0, 5000), "
                           "({db}.get_next_id(), 'K2', '100', '100', '2023-06-01', 1000000, 0), "
                           "({db}.get_next_id(), 'K2', '800', '800', '2024-01-01', 400000, 0), "
                           "({db}.get_next_id(), 'K2', '900', '900', '2024-03-10', 50000, 0), "
                           "({db}.get_next_id(), 'K2', '700', '385', '2024-01-01', 300000, 0), "
                           "({db}.get_next_id(), 'K2', '700', '710', '2024-02-01', 20000, 0), "
                           "({db}.get_next_id(), 'K3', '100', '100', '2024-03-15', 800000, 0), "
                           "({db}.get_next_id(), 'K5', '100', '100', '2024-02-01', 500000, 0)"));
        run(QStringLiteral("INSERT INTO {db}.kre_accru_kyd (no_rekening, tgl_trans, my_kode_trans, provisi, adm_lainnya, biaya) "
                           "VALUES ('K1', '2024-02-01', '100', 30000, 0, 0), ('K4', '2024-02-01', '100', 100000, 50000, 20000), "
                           "('K4', '2024-03-01', '200', 10000, 5000, 0), ('K4', '2024-03-25', '200', 10000, 0, 0), "
                           "('K2', '2024-02-01', '100', 7000, 7000, 7000)"));
        // Placements: one negative, one of branch 010 started later.
        run(QStringLiteral("INSERT INTO {db}.aba (no_rekening, kode_kantor, tgl_mulai, verifikasi) VALUES "
                           "('A1', '001', '2024-01-01', 1), ('A2', '002', '2024-01-01', 1), ('A3', '010', '2024-03-20', 1)"));
        run(QStringLiteral("INSERT INTO {db}.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, giro_pokok, tab_pokok, "
                           "dep_pokok) VALUES ({db}.get_next_id(), '2024-01-02', 'A1', '100', 500000, 0, 0), "
                           "({db}.get_next_id(), '2024-01-02', 'A2', '100', 0, 0, 100000), "
                           "({db}.get_next_id(), '2024-02-02', 'A2', '200', 0, 0, 150000), "
                           "({db}.get_next_id(), '2024-03-01', 'A3', '100', 0, 70000, 0)"));
        // Fixed assets: one written down below zero, a revaluation left out.
        run(QStringLiteral("INSERT INTO {db}.inventaris (inventaris_id, kode_kantor, tanggal_perolehan, verifikasi) VALUES "
                           "('I1', '001', '2024-01-05', 1), ('I2', '002', '2024-01-05', 1), ('I3', '010', '2024-04-01', 1)"));
        run(QStringLiteral("INSERT INTO {db}.invtrans (invtrans_id, tgl_trans, inventaris_id, my_kode_trans, kode_trans, pokok) "
                           "VALUES ({db}.get_next_id(), '2024-01-05', 'I1', '100', '100', 1200000), "
                           "({db}.get_next_id(), '2024-02-05', 'I1', '200', '200', 100000), "
                           "({db}.get_next_id(), '2024-01-05', 'I2', '100', '105', 5000), "
                           "({db}.get_next_id(), '2024-02-05', 'I2', '300', '300', 40000), "
                           "({db}.get_next_id(), '2024-01-05', 'I3', '100', '100', 900000)"));
        run(QStringLiteral("INSERT INTO {db}.haktrans (kode_kantor, tgl_trans, jumlah) VALUES "
                           "('001', '2024-02-01', 200000), ('002', '2024-02-01', -30000), ('010', '2024-02-01', 10000)"));
        // The ledger: income, cost and cash of both branches, the head
        // office's closing journal of the plain day, a line of the future.
        const QDate day(2024, 3, 6);
        postJournal(QStringLiteral("GL"), QStringLiteral("JU"), day, QStringLiteral("001"), QStringLiteral("Adm"),
                    {{"1010101", "8000", "0"}, {"4010101", "0", "8000"}});
        postJournal(QStringLiteral("GL"), QStringLiteral("JU"), day, QStringLiteral("010"), QStringLiteral("Listrik"),
                    {{"5010102", "3000", "0"}, {"1010102", "0", "3000"}});
        postJournal(QStringLiteral("GL"), QStringLiteral("JU"), day, QStringLiteral("002"), QStringLiteral("Kas kecil"),
                    {{"1010103", "1500", "0"}, {"2020101", "0", "1500"}});
        postJournal(QStringLiteral("GL"), QStringLiteral("CLS"), day, QStringLiteral("001"), QStringLiteral("Tutup"),
                    {{"4010101", "6000", "0"}, {"3101", "0", "6000"}, {"5010101", "0", "2500"}, {"3101", "2500", "0"}});
        postJournal(QStringLiteral("GL"), QStringLiteral("JU"), QDate(2024, 4, 2), QStringLiteral("001"), QStringLiteral("Nanti"),
                    {{"1010101", "777", "0"}, {"4010101", "0", "777"}});
        openProductBooks();
    }

    // The products as a bank keeps them: each with its integration
    // accounts and its stored balances, and what the rows hold beyond the
    // journals above as opening balances, so that the books agree. The
    // figures read the rows and the journals, never these.
    static void openProductBooks()
    {
        run(QStringLiteral("REPLACE INTO {db}.dep_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_hutang_pokok, "
                           "kode_perk_hutang_bunga) VALUES ('01', 'DEPOSITO', '2030101', '2040101')"));
        run(QStringLiteral("UPDATE {db}.deposito SET kode_integrasi = '01', kode_perk_abp = IF(abp = 1, '2030102', kode_perk_abp), "
                           "saldo_akhir_pokok = {db}.DepGetSaldoAkhir(no_rekening, '9999-12-31')"));
        run(QStringLiteral("UPDATE {db}.kre_integrasi SET kode_perk_bunga_yad = '1040101', kode_perk_pokok_administratif = '9010101', "
                           "kode_perk_ayda = '1090101', kode_perk_provisi = '2050101', kode_perk_adm_lainnya = '2050102', "
                           "kode_perk_biaya_trans_accru = '1060101' WHERE kode_integrasi = '01'"));
        run(QStringLiteral("UPDATE {db}.kredit SET kode_integrasi = '01'"));
        for (const QString& rek : rows(QStringLiteral("SELECT no_rekening FROM %1.kredit").arg(DbName)))
            exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, QuotedStr(rek)));
        for (const QString& rek : rows(QStringLiteral("SELECT no_rekening FROM %1.tabung").arg(DbName)))
            exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2)").arg(DbName, QuotedStr(rek)));
        // The placements' kinds, each in the pocket its rows use.
        run(QStringLiteral("UPDATE {db}.aba SET kode_perk = '1050101', jenis = CASE no_rekening WHEN 'A2' THEN '30' WHEN 'A3' THEN '20' "
                           "ELSE '10' END"));
        run(QStringLiteral("UPDATE {db}.aba SET saldo_akhir_pokok = {db}.ABAGetSaldoAkhir(no_rekening, '9999-12-31')"));
        run(QStringLiteral("REPLACE INTO {db}.inv_kode_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_perolehan, "
                           "kode_perk_akum_penyusutan) VALUES ('01', 'INVENTARIS', '1100101', '1110101')"));
        run(QStringLiteral("UPDATE {db}.inventaris SET kode_integrasi = '01'"));
        for (const QString& id : rows(QStringLiteral("SELECT inventaris_id FROM %1.inventaris").arg(DbName)))
            exec(QStringLiteral("CALL %1.sp_INVSetSaldoAkhir(%2)").arg(DbName, QuotedStr(id)));
        ztest::openBooks();
    }

    static Amount server(const QString& sql) { return Amount::fromText(value(sql)); }
    static Amount function(EodRow row, const QString& branch, const QDate& date)
    {
        return server(QStringLiteral("SELECT %1.%2(%3, %4, 1)")
                          .arg(DbName, QString::fromLatin1(kFunctions[size_t(row)]), QuotedStr(branch), SqlDate(date)));
    }
    static Amount quickLedger(const QString& accounts, const QString& branch, const QDate& date)
    {
        return server(QStringLiteral("SELECT %1.AccGetSaldoAkhirKantorByTanggal(%2, %3, %4)")
                          .arg(DbName, QuotedStr(accounts), SqlDate(date), QuotedStr(branch)));
    }
};

struct Case {
    const char* branch;
    QDate date;
};
const Case kCases[] = {{"001", QDate(2024, 3, 6)}, {"010", QDate(2024, 3, 6)}, {"*", QDate(2024, 3, 6)},
                       {"001", QDate(2024, 3, 29)}, {"010", QDate(2024, 3, 29)}, {"*", QDate(2024, 3, 29)}};

TEST_F(EodFiguresFixture, EveryFigureEqualsTheServersFunctionsAndTheLedgerRoutine)
{
    const QStringList lists = {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("5;6"), QStringLiteral("2;3"),
                               QStringLiteral("101; 1010101 ;;4010101"), QStringLiteral("3101;3102"), QStringLiteral("999")};
    for (const Case& c : kCases) {
        const QString branch = QString::fromLatin1(c.branch);
        SCOPED_TRACE((branch + u' ' + c.date.toString(Qt::ISODate)).toStdString());
        const EodFigureSource quick(branch, c.date, EodMode::Quick);
        const EodFigureSource full(branch, c.date, EodMode::Full);
        for (EodRow row : AllEodRows) {
            SCOPED_TRACE(kFunctions[size_t(row)]);
            EXPECT_EQ(quick.nominatif(row), function(row, branch, c.date));
            if (row != EodRow::Aba && row != EodRow::Ati && row != EodRow::Hak)
                EXPECT_EQ(full.nominatif(row), function(row, branch, c.date));
            const QString accounts = EodFigureSource::LedgerAccounts(row);
            if (row != EodRow::Hak) {
                EXPECT_EQ(quick.neraca(row).abs(), quickLedger(accounts, branch, c.date).abs());
                EXPECT_EQ(full.ledgerBalance(accounts), GLBalanceByBranch(branch, accounts, c.date, false));
            }
        }
        for (const QString& list : lists) {
            SCOPED_TRACE(list.toStdString());
            EXPECT_EQ(quick.ledgerBalance(list), quickLedger(list, branch, c.date));
            EXPECT_EQ(full.ledgerBalance(list), GLBalanceByBranch(branch, list, c.date, false));
        }
        for (const EodFigureSource* src : {&quick, &full}) {
            EXPECT_EQ(src->kasKecil(), GLBalanceByBranch(branch, QStringLiteral("1010103"), c.date, false));
            EXPECT_EQ(src->kasTeller(),
                      GLBalanceByBranch(branch, GetParam(QStringLiteral("KODE_PERK_KAS_TELLER") + branch, QStringLiteral("10102")),
                                        c.date, false));
            EXPECT_EQ(src->rab(), GLBalanceByBranch(branch, QStringLiteral("2020101"), c.date, false));
        }
    }
}

// The figures that the fixture's rows make: a check that the functions
// compared above see the rows at all, and the positive-only totals.
TEST_F(EodFiguresFixture, FiguresOfTheRowsAndPositiveOnlyTotalsInFullMode)
{
    const QDate plain(2024, 3, 6), friday(2024, 3, 29);
    const EodFigureSource head(QStringLiteral("001"), plain, EodMode::Full);
    EXPECT_EQ(head.nominatif(EodRow::Tab), Amount::fromInt(650000));
    EXPECT_EQ(head.nominatif(EodRow::Dep), Amount::fromInt(10000000));
    // The accrual of the month's end counts already; its payment over the
    // weekend does not.
    EXPECT_EQ(head.nominatif(EodRow::Bmhd), Amount::fromInt(50000));
    EXPECT_EQ(head.nominatif(EodRow::Kre), Amount::fromInt(1900000));
    EXPECT_EQ(head.nominatif(EodRow::Pyad), Amount::fromInt(10000));
    EXPECT_EQ(head.nominatif(EodRow::Provisi), Amount::fromInt(120000));
    EXPECT_EQ(head.nominatif(EodRow::Adm), Amount::fromInt(45000));
    EXPECT_EQ(head.nominatif(EodRow::Aba), Amount::fromInt(500000));   // -50000 left out
    EXPECT_EQ(head.nominatif(EodRow::Ati), Amount::fromInt(1100000));  // -40000 left out
    EXPECT_EQ(head.nominatif(EodRow::Hak), Amount::fromInt(200000));   // -30000 left out
    const EodFigureSource headQuick(QStringLiteral("001"), plain, EodMode::Quick);
    EXPECT_EQ(headQuick.nominatif(EodRow::Aba), Amount::fromInt(450000));
    EXPECT_EQ(headQuick.nominatif(EodRow::Ati), Amount::fromInt(1060000));
    EXPECT_EQ(headQuick.nominatif(EodRow::Hak), Amount::fromInt(170000));
    // A branch without any: zero in both readings, not a missing figure.
    for (const EodMode mode : {EodMode::Full, EodMode::Quick}) {
        const EodFigureSource none(QStringLiteral("099"), plain, mode);
        for (const EodRow row : {EodRow::Aba, EodRow::Ati, EodRow::Hak})
            EXPECT_EQ(none.nominatif(row), Amount());
    }
    setParam(QStringLiteral("EOD_NO_SALDO_MINUS"), QStringLiteral("TIDAK"));
    EXPECT_EQ(EodFigureSource(QStringLiteral("001"), plain, EodMode::Full).nominatif(EodRow::Aba), Amount::fromInt(450000));

    // On the Friday the weekend reaches the month's end: the payment over
    // the weekend and the next month's accruals count, and the deposit
    // registered next month with them.
    const EodFigureSource headFriday(QStringLiteral("001"), friday, EodMode::Quick);
    EXPECT_EQ(headFriday.nominatif(EodRow::Bmhd), Amount::fromInt(42000));
    const EodFigureSource branchFriday(QStringLiteral("010"), friday, EodMode::Quick);
    EXPECT_EQ(branchFriday.nominatif(EodRow::Abp), Amount::fromInt(5000000));
    EXPECT_EQ(branchFriday.nominatif(EodRow::BmhdAbp), Amount::fromInt(25000));
    EXPECT_EQ(branchFriday.nominatif(EodRow::Wo), Amount::fromInt(350000));
    EXPECT_EQ(branchFriday.nominatif(EodRow::Ayda), Amount::fromInt(280000));

    // The closing journal of the day is added back in full mode only.
    EXPECT_EQ(head.ledgerBalance(QStringLiteral("4")), Amount::fromInt(8000 - 6000 + 6000));
    EXPECT_EQ(headQuick.ledgerBalance(QStringLiteral("4")), Amount::fromInt(2000));
}

// A source read once answers later figures from its rows; a new source
// reads again.
TEST_F(EodFiguresFixture, ASourceReadsEachProductOnce)
{
    const EodFigureSource src(QStringLiteral("001"), QDate(2024, 3, 6), EodMode::Quick);
    const Amount before = src.nominatif(EodRow::Tab);
    savingsDeposit(QStringLiteral("001.2"), QStringLiteral("001"), QDate(2024, 3, 1), "1000");
    EXPECT_EQ(src.nominatif(EodRow::Tab), before);
    EXPECT_EQ(EodFigureSource(QStringLiteral("001"), QDate(2024, 3, 6), EodMode::Quick).nominatif(EodRow::Tab),
              before + Amount::fromInt(1000));
}

// The PBYD row: the remaining deferred income of the restructured loans of
// the branch's offices, which is the branch total of the amortisation
// listing's saldo_pbyd at the date (the listing's view read as the screen
// reads it). With nothing booked in the ledger the row differs, and the
// difference stops the closing only under VALIDASI_EOD_PBYD "YA".
// Rows: K1 (001) 60,000 deferred on 1 Feb, 5,000 amortised on 29 Feb and
// 5,000 on 31 Mar; K3 (002, of branch 001) 20,000 on 1 Mar; K2 (010)
// 30,000 on 10 Jan, 10,000 amortised on 29 Feb; one row per loan and
// accrual date, the listing taking each loan's latest by the date.
TEST_F(EodFiguresFixture, PbydRowIsTheAmortisationListingsBranchTotal)
{
    run(QStringLiteral("INSERT IGNORE INTO {db}.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES "
                       "('002', '001', 'KAS 002'), ('010', '010', 'CABANG 010')"));
    run(QStringLiteral("INSERT INTO {db}.kre_accru_kyd_restruktur (tgl_accru, no_rekening, tgl_restrukturisasi, pbyd, pbyd_amr, "
                       "pyad_count, saldo_pbyd, kode_kantor) VALUES "
                       "('2024-02-01', 'K1', '2024-02-01', 60000, 0, 0, 60000, '001'), "
                       "('2024-02-29', 'K1', '2024-02-01', 60000, 5000, 1, 55000, '001'), "
                       "('2024-03-31', 'K1', '2024-02-01', 60000, 10000, 2, 50000, '001'), "
                       "('2024-03-01', 'K3', '2024-03-01', 20000, 0, 0, 20000, '002'), "
                       "('2024-01-10', 'K2', '2024-01-10', 30000, 0, 0, 30000, '010'), "
                       "('2024-02-29', 'K2', '2024-01-10', 30000, 10000, 1, 20000, '010')"));
    struct Expected {
        const char* branch;
        QDate date;
        qint64 pbyd;
    };
    const Expected cases[] = {{"001", QDate(2024, 3, 6), 75000}, {"010", QDate(2024, 3, 6), 20000}, {"*", QDate(2024, 3, 6), 95000},
                              {"001", QDate(2024, 2, 29), 55000}, {"001", QDate(2024, 1, 31), 0}, {"099", QDate(2024, 3, 6), 0}};
    for (const Expected& c : cases) {
        const QString branch = QString::fromLatin1(c.branch);
        SCOPED_TRACE((branch + u' ' + c.date.toString(Qt::ISODate)).toStdString());
        exec(QStringLiteral("SET @pv_tgl_akhir = %1").arg(SqlDate(c.date)));
        const Amount listing = server(
            QStringLiteral("SELECT COALESCE(SUM(v.saldo_pbyd), 0) FROM %1.vzent_amortisasi_kredit_restruktur v WHERE %2")
                .arg(DbName, branch == u"*" ? QStringLiteral("1")
                                            : QStringLiteral("v.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor "
                                                             "WHERE kode_cabang = %2)")
                                                  .arg(DbName, QuotedStr(branch))));
        for (const EodMode mode : {EodMode::Quick, EodMode::Full}) {
            const EodFigureSource src(branch, c.date, mode);
            EXPECT_EQ(src.nominatif(EodRow::Pbyd), Amount::fromInt(c.pbyd));
            EXPECT_EQ(src.nominatif(EodRow::Pbyd), listing);
            // Nothing of it is in the ledger: the row differs by the whole
            // figure, which blocks under "YA" only.
            ledger::rules::EodFigures f;
            f.nominatifOf(EodRow::Pbyd) = src.nominatif(EodRow::Pbyd);
            f.neracaOf(EodRow::Pbyd) = src.neraca(EodRow::Pbyd);
            EXPECT_EQ(f.neracaOf(EodRow::Pbyd), Amount());
            EXPECT_TRUE(ledger::rules::OptionalRowPasses(QStringLiteral("TIDAK"), f.selisih(EodRow::Pbyd)));
            EXPECT_EQ(ledger::rules::OptionalRowPasses(QStringLiteral("YA"), f.selisih(EodRow::Pbyd)), c.pbyd == 0);
        }
    }
    run(QStringLiteral("DELETE FROM {db}.kre_accru_kyd_restruktur"));
}

}  // namespace
