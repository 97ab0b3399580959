// The bank-wide check that the books agree, on a hand-made bank: the head
// office 001, branch 010 with its cash office 011. A clean bank has no
// fault; each kind of fault planted once is named with its office, account
// and amounts, and taken out again so that the bank agrees at the end of
// every test.

#include "core/DataModule.h"
#include "core/WuxosoftVAR.h"
#include "ledger/BooksAgree.h"
#include "tests/support/BooksAgree.h"
#include "tests/support/TestDb.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace bookstest {

void exec(const QString& sql) { ztest::testDb().exec(QString(sql).replace(QStringLiteral("$DB"), DbName)); }

// A journal of the office with its lines "account:debit:credit", dated
// 15 March 2024 unless said otherwise.
void journal(qint64 id, const char* office, std::initializer_list<const char*> lines, const char* date = "2024-03-15")
{
    exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, userid, kode_kantor) "
                        "VALUES (%1, 'GL', 'B%1', '%3', 'uji', '1', '%2')")
             .arg(id)
             .arg(QString::fromLatin1(office), QString::fromLatin1(date)));
    int n = 0;
    for (const char* line : lines) {
        const QStringList p = QString::fromLatin1(line).split(u':');
        exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan) "
                            "VALUES (%1, %2, '%3', %4, %5, 'uji')")
                 .arg(id * 10 + ++n)
                 .arg(id)
                 .arg(p[0], p[1], p[2]));
    }
}

// A PBYD row of the head-office loan 001.9: the deferral (count 0) or a
// month end, and what is left deferred.
void pbyd(const char* date, int count, int saldo)
{
    exec(QStringLiteral("INSERT INTO $DB.kre_accru_kyd_restruktur (tgl_accru, no_rekening, kode_kantor, pbyd, pbyd_amr, pyad_count, "
                        "saldo_pbyd) VALUES ('%1', '001.9', '001', 250000, %2, %3, %4)")
             .arg(QString::fromLatin1(date))
             .arg(250000 - saldo)
             .arg(count)
             .arg(saldo));
}

class BooksAgree : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ztest::testDb();
        exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES "
                            "('001', '001', 'PUSAT'), ('010', '010', 'CABANG'), ('011', '010', 'KAS')"));
        exec(QStringLiteral("REPLACE INTO $DB.tab_integrasi (kode_integrasi, kode_perk_hutang_pokok) VALUES ('T1', '2010101')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_integrasi (kode_integrasi, kode_perk_kredit, kode_perk_pokok_administratif, "
                            "kode_perk_ayda) VALUES ('K1', '1030101', '70101', '10902')"));
        exec(QStringLiteral("REPLACE INTO $DB.inv_kode_integrasi (kode_integrasi, kode_perk_perolehan, kode_perk_akum_penyusutan) "
                            "VALUES ('I1', '1100104', '1110104')"));
        exec(QStringLiteral("REPLACE INTO $DB.dep_integrasi (kode_integrasi, kode_perk_hutang_pokok, kode_perk_hutang_bunga) "
                            "VALUES ('D1', '2020101', '2030101')"));
        exec(QStringLiteral("REPLACE INTO $DB.parameter (id, `value`) VALUES ('KODE_PERK_AKA_001', '21201'), "
                            "('KODE_PERK_AKA_010', '21201')"));
    }
    void SetUp() override
    {
        clear();
        // A savings account of branch 010 credited 1,000,000 at its cash
        // office, and a head-office loan of 5,000,000 paid out of its vault.
        exec(QStringLiteral("INSERT INTO $DB.tabung (no_rekening, kode_kantor, kode_produk, kode_integrasi, status, saldo_akhir, "
                            "minimum) VALUES ('010.1', '010', 'T1', 'T1', 1, 1000000, 50000)"));
        exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, "
                            "kode_kantor) VALUES (1, '2024-03-15', '010.1', '100', '100', 1000000, '011')"));
        journal(901, "011", {"1010101:1000000:0", "2010101:0:1000000"});
        exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, kode_kantor, kode_integrasi, saldo_akhir) "
                            "VALUES ('001.9', '001', 'K1', 5000000)"));
        exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok) "
                            "VALUES (1, '001.9', '100', '100', '2024-03-15', 5000000)"));
        journal(902, "001", {"1030101:5000000:0", "1010102:0:5000000"});
    }
    void TearDown() override { clear(); }
    static void clear()
    {
        for (const char* t : {"tabung", "tabtrans", "tab_blokir_titipan", "kredit", "kretrans", "deposito", "deptrans", "inventaris",
                              "invtrans", "aba", "abatrans", "abp", "abptrans", "kre_accru_kyd_restruktur", "transaksi_detail",
                              "transaksi_master"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
    }
    // As every row stands, and at each of `dates`.
    static QStringList faults(const QVector<QDate>& dates = {})
    {
        QStringList out;
        for (const ledger::BooksFault& f : ledger::CheckBooksAgreeAt(dm_qln1->MyCon2, DbName, dates))
            out << f.text();
        return out;
    }
};

// The dates the table's checks are also made at: the rows' day, the month
// end after it and a day of the next month.
const QVector<QDate> kDates{QDate(2024, 3, 15), QDate(2024, 3, 31), QDate(2024, 4, 30)};

TEST_F(BooksAgree, ACleanBankAgrees)
{
    EXPECT_EQ(faults(), QStringList());
    EXPECT_EQ(faults(kDates), QStringList());
    EXPECT_EQ(ztest::booksFaults(), QStringList());
}

// Each kind of fault, planted on the clean bank, is named once with its
// office, account and amounts.
TEST_F(BooksAgree, EachKindOfFaultIsNamedWithItsOfficeAccountAndAmounts)
{
    struct Case {
        const char* name;
        std::function<void()> plant;
        QStringList expected;
    };
    const Case cases[] = {
        {"journalOutOfBalance", [] { journal(903, "010", {"1010101:100000:0", "4010101:0:90000"}); },
         {QStringLiteral("unbalanced 010 - journal 903: debit 100,000.00 credit 90,000.00")}},
        {"journalLineOfAnotherBranch",
         [] {
             journal(903, "001", {"1010102:70000:0", "4010101:0:70000"});
             exec(QStringLiteral("UPDATE $DB.transaksi_detail SET kode_kantor_detail='010' WHERE trans_id=9032"));
         },
         {QStringLiteral("unbalanced 001 - journal 903: debit 70,000.00 credit 0.00"),
          QStringLiteral("unbalanced 010 - journal 903: debit 0.00 credit 70,000.00")}},
        // A savings deposit booked in the head office for an account of
        // branch 010: each journal balances, the branches' books do not.
        {"savingsBookedInAnotherBranch",
         [] {
             exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, "
                                 "kode_kantor) VALUES (2, '2024-03-15', '010.1', '100', '100', 250000, '001')"));
             exec(QStringLiteral("UPDATE $DB.tabung SET saldo_akhir = 1250000"));
             journal(903, "001", {"1010102:250000:0", "2010101:0:250000"});
         },
         {QStringLiteral("sub-ledger 001 2010101 no sub-ledger row: ledger -250,000.00 sub-ledger 0.00"),
          QStringLiteral("sub-ledger 010 2010101 savings principal: ledger -1,000,000.00 sub-ledger -1,250,000.00")}},
        {"loanPaidWithoutItsRow", [] { journal(903, "001", {"1010102:400000:0", "1030101:0:400000"}); },
         {QStringLiteral("sub-ledger 001 1030101 loan principal: ledger 4,600,000.00 sub-ledger 5,000,000.00")}},
        // A payment whose row was saved but whose journal never came.
        {"loanPaymentRowWithoutItsJournal",
         [] {
             exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok) "
                                 "VALUES (2, '001.9', '300', '300', '2024-03-15', 400000)"));
             exec(QStringLiteral("UPDATE $DB.kredit SET saldo_akhir = 4600000"));
         },
         {QStringLiteral("sub-ledger 001 1030101 loan principal: ledger 5,000,000.00 sub-ledger 4,600,000.00")}},
        // An account of the cash office booked by its branch: one set of
        // books, nothing to name.
        {"cashOfficeAccountBookedByItsBranch",
         [] {
             exec(QStringLiteral("INSERT INTO $DB.tabung (no_rekening, kode_kantor, kode_produk, kode_integrasi, status, saldo_akhir, "
                                 "minimum) VALUES ('011.2', '011', 'T1', 'T1', 1, 200000, 0)"));
             exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, "
                                 "kode_kantor) VALUES (2, '2024-03-15', '011.2', '100', '100', 200000, '010')"));
             journal(903, "010", {"1010101:200000:0", "2010101:0:200000"});
         },
         {}},
        {"storedBalanceOffItsRows", [] { exec(QStringLiteral("UPDATE $DB.kredit SET saldo_akhir = 4999999")); },
         {QStringLiteral("stored balance 001 001.9 kredit.saldo_akhir: stored 4,999,999.00 rows 5,000,000.00")}},
        {"interOfficeOneSided", [] { journal(903, "001", {"21201:300000:0", "1010102:0:300000"}); },
         {QStringLiteral("inter-office * - inter-office accounts: net 300,000.00 expected 0.00")}},
        {"savingsBelowItsBlock",
         [] {
             exec(QStringLiteral("INSERT INTO $DB.tab_blokir_titipan (no_rekening, jumlah, jumlah_penarikan) VALUES ('010.1', 1200000, 0)"));
             exec(QStringLiteral("UPDATE $DB.tabung SET saldo_blokir = 1200000"));
         },
         {QStringLiteral("below floor 010 010.1 savings below its blocked amount and minimum: balance 1,000,000.00 floor 1,200,000.00")}},
        // A blocked account (status 5) keeps its floor too.
        {"blockedAccountBelowItsBlock",
         [] {
             exec(QStringLiteral("INSERT INTO $DB.tab_blokir_titipan (no_rekening, jumlah, jumlah_penarikan) VALUES ('010.1', 1200000, 0)"));
             exec(QStringLiteral("UPDATE $DB.tabung SET saldo_blokir = 1200000, status = 5"));
         },
         {QStringLiteral("below floor 010 010.1 savings below its blocked amount and minimum: balance 1,000,000.00 floor 1,200,000.00")}},
        {"savingsBelowItsMinimumAfterAWithdrawal",
         [] {
             exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, "
                                 "kode_kantor) VALUES (2, '2024-03-15', '010.1', '200', '200', 980000, '010')"));
             exec(QStringLiteral("UPDATE $DB.tabung SET saldo_akhir = 20000"));
             journal(903, "010", {"2010101:980000:0", "1010101:0:980000"});
         },
         {QStringLiteral("below floor 010 010.1 savings below its blocked amount and minimum: balance 20,000.00 floor 50,000.00")}},
        // The PBYD listing (each loan's latest row on or before the date)
        // against its account: a deferral of 250,000 and its month end
        // leaving 225,000, each with its journal, agree; a month end
        // booked twice does not.
        {"pbydMonthEndWithItsJournal",
         [] {
             pbyd("2024-03-15", 0, 250000);
             journal(903, "001", {"4020101:250000:0", "1070401:0:250000"});
             pbyd("2024-03-31", 1, 225000);
             journal(904, "001", {"1070401:25000:0", "4020101:0:25000"}, "2024-03-31");
         },
         {}},
        {"pbydMonthEndBookedTwice",
         [] {
             pbyd("2024-03-15", 0, 250000);
             journal(903, "001", {"4020101:250000:0", "1070401:0:250000"});
             pbyd("2024-03-31", 1, 225000);
             journal(904, "001", {"1070401:25000:0", "4020101:0:25000"}, "2024-03-31");
             journal(905, "001", {"1070401:25000:0", "4020101:0:25000"}, "2024-03-15");
         },
         {QStringLiteral("sub-ledger 001 1070401 restructured loans' deferred interest (PBYD): ledger -200,000.00 "
                         "sub-ledger -225,000.00")}},
        {"loanBelowZero",
         [] {
             exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok) "
                                 "VALUES (2, '001.9', '300', '300', '2024-03-15', 5100000)"));
             exec(QStringLiteral("UPDATE $DB.kredit SET saldo_akhir = -100000"));
             journal(903, "001", {"1010102:5100000:0", "1030101:0:5100000"});
         },
         {QStringLiteral("below floor 001 001.9 loan balance below zero: balance -100,000.00 floor 0.00")}},
    };
    // A fault that stands from the rows' day on is named once, as every row
    // stands, not again at each date.
    for (const Case& c : cases) {
        SetUp();
        c.plant();
        EXPECT_EQ(faults(kDates), c.expected) << c.name;
    }
}

// Stored balances moved between two accounts of one product leave every
// product's total, and so every sub-ledger, agreeing with the ledger: each
// account is named with its stored balance and its rows' sum. And a row and
// its journal on different days agree once both stand: they are named at
// the dates in between.
TEST_F(BooksAgree, BalancesMovedBetweenAccountsAndRowsDatedApartFromTheirJournalsAreNamed)
{
    // A second savings account of branch 010, with its 1,000,000 journalled.
    auto secondSavings = [] {
        exec(QStringLiteral("INSERT INTO $DB.tabung (no_rekening, kode_kantor, kode_produk, kode_integrasi, status, saldo_akhir, "
                            "minimum) VALUES ('010.2', '010', 'T1', 'T1', 1, 1000000, 0)"));
        exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, "
                            "kode_kantor) VALUES (2, '2024-03-15', '010.2', '100', '100', 1000000, '010')"));
        journal(903, "010", {"1010101:1000000:0", "2010101:0:1000000"});
    };
    // Two loans of the head office, each with one row of the code and
    // amount, journalled together on the account against a memorandum
    // contra account.
    auto twoLoans = [](const char* my, const char* code, int amount, const char* account) {
        exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, kode_kantor, kode_integrasi, saldo_akhir) "
                            "VALUES ('001.7', '001', 'K1', 0), ('001.8', '001', 'K1', 0)"));
        exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok) "
                            "VALUES (7, '001.7', '%1', '%2', '2024-03-15', %3), (8, '001.8', '%1', '%2', '2024-03-15', %3)")
                 .arg(QString::fromLatin1(my), QString::fromLatin1(code))
                 .arg(amount));
        const QByteArray debit = QStringLiteral("%1:%2:0").arg(QString::fromLatin1(account)).arg(2 * amount).toLatin1();
        const QByteArray credit = QStringLiteral("79901:0:%1").arg(2 * amount).toLatin1();
        journal(903, "001", {debit.constData(), credit.constData()});
    };
    struct Case {
        const char* name;
        std::function<void()> plant;
        QStringList expected;
    };
    const Case cases[] = {
        {"savings",
         [&] {
             secondSavings();
             exec(QStringLiteral("UPDATE $DB.tabung SET saldo_akhir = IF(no_rekening = '010.1', 1250000, 750000)"));
         },
         {QStringLiteral("stored balance 010 010.1 tabung.saldo_akhir: stored 1,250,000.00 rows 1,000,000.00"),
          QStringLiteral("stored balance 010 010.2 tabung.saldo_akhir: stored 750,000.00 rows 1,000,000.00")}},
        {"savingsBlocks",
         [&] {
             secondSavings();
             exec(QStringLiteral("INSERT INTO $DB.tab_blokir_titipan (no_rekening, jumlah, jumlah_penarikan) VALUES "
                                 "('010.1', 300000, 0), ('010.2', 300000, 0)"));
             exec(QStringLiteral("UPDATE $DB.tabung SET saldo_blokir = IF(no_rekening = '010.1', 400000, 200000)"));
         },
         {QStringLiteral("stored balance 010 010.1 tabung.saldo_blokir: stored 400,000.00 rows 300,000.00"),
          QStringLiteral("stored balance 010 010.2 tabung.saldo_blokir: stored 200,000.00 rows 300,000.00")}},
        {"deposits",
         [] {
             exec(QStringLiteral("INSERT INTO $DB.deposito (no_rekening, kode_kantor, kode_integrasi, saldo_akhir_pokok) "
                                 "VALUES ('010.5', '010', 'D1', 12000000), ('010.6', '010', 'D1', 8000000)"));
             exec(QStringLiteral("INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, "
                                 "pokok_trans) VALUES (1, '2024-03-15', '010.5', '100', 100, 10000000), "
                                 "(2, '2024-03-15', '010.6', '100', 100, 10000000)"));
             journal(903, "010", {"1010101:20000000:0", "2020101:0:20000000"});
         },
         {QStringLiteral("stored balance 010 010.5 deposito.saldo_akhir_pokok: stored 12,000,000.00 rows 10,000,000.00"),
          QStringLiteral("stored balance 010 010.6 deposito.saldo_akhir_pokok: stored 8,000,000.00 rows 10,000,000.00")}},
        {"loans",
         [&] {
             twoLoans("100", "100", 5000000, "1030101");
             exec(QStringLiteral("UPDATE $DB.kredit SET saldo_akhir = IF(no_rekening = '001.7', 5400000, 4600000) "
                                 "WHERE no_rekening IN ('001.7', '001.8')"));
         },
         {QStringLiteral("stored balance 001 001.7 kredit.saldo_akhir: stored 5,400,000.00 rows 5,000,000.00"),
          QStringLiteral("stored balance 001 001.8 kredit.saldo_akhir: stored 4,600,000.00 rows 5,000,000.00")}},
        {"writtenOffLoans",
         [&] {
             twoLoans("800", "800", 2000000, "70101");
             exec(QStringLiteral("UPDATE $DB.kredit SET saldo_akhir_debius = IF(no_rekening = '001.7', 2500000, 1500000) "
                                 "WHERE no_rekening IN ('001.7', '001.8')"));
         },
         {QStringLiteral("stored balance 001 001.7 kredit.saldo_akhir_debius: stored 2,500,000.00 rows 2,000,000.00"),
          QStringLiteral("stored balance 001 001.8 kredit.saldo_akhir_debius: stored 1,500,000.00 rows 2,000,000.00")}},
        {"foreclosedAssets",
         [&] {
             twoLoans("700", "385", 1000000, "10902");
             exec(QStringLiteral("UPDATE $DB.kredit SET saldo_akhir_ayda_pokok = IF(no_rekening = '001.7', 1200000, 800000) "
                                 "WHERE no_rekening IN ('001.7', '001.8')"));
         },
         {QStringLiteral("stored balance 001 001.7 kredit.saldo_akhir_ayda_pokok: stored 1,200,000.00 rows 1,000,000.00"),
          QStringLiteral("stored balance 001 001.8 kredit.saldo_akhir_ayda_pokok: stored 800,000.00 rows 1,000,000.00")}},
        // Placements with other banks held as time deposits ("30").
        {"placements",
         [] {
             exec(QStringLiteral("INSERT INTO $DB.aba (no_rekening, kode_kantor, jenis, kode_perk, saldo_akhir_pokok) "
                                 "VALUES ('001.A1', '001', '30', '1050101', 1100000), ('001.A2', '001', '30', '1050101', 900000)"));
             exec(QStringLiteral("INSERT INTO $DB.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, dep_pokok) "
                                 "VALUES (1, '2024-03-15', '001.A1', '100', '100', 1000000), "
                                 "(2, '2024-03-15', '001.A2', '100', '100', 1000000)"));
             journal(903, "001", {"1050101:2000000:0", "1010102:0:2000000"});
         },
         {QStringLiteral("stored balance 001 001.A1 aba.saldo_akhir_pokok: stored 1,100,000.00 rows 1,000,000.00"),
          QStringLiteral("stored balance 001 001.A2 aba.saldo_akhir_pokok: stored 900,000.00 rows 1,000,000.00")}},
        {"borrowings",
         [] {
             exec(QStringLiteral("INSERT INTO $DB.abp (no_rekening, kode_kantor, kode_perk, saldo_akhir_pokok) "
                                 "VALUES ('001.P1', '001', '2100101', 1300000), ('001.P2', '001', '2100101', 700000)"));
             exec(QStringLiteral("INSERT INTO $DB.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, kre_pokok) "
                                 "VALUES (1, '2024-03-15', '001.P1', '100', '100', 1000000), "
                                 "(2, '2024-03-15', '001.P2', '100', '100', 1000000)"));
             journal(903, "001", {"1010102:2000000:0", "2100101:0:2000000"});
         },
         {QStringLiteral("stored balance 001 001.P1 abp.saldo_akhir_pokok: stored 1,300,000.00 rows 1,000,000.00"),
          QStringLiteral("stored balance 001 001.P2 abp.saldo_akhir_pokok: stored 700,000.00 rows 1,000,000.00")}},
        {"assetsBookValues",
         [] {
             exec(QStringLiteral("INSERT INTO $DB.inventaris (inventaris_id, kode_kantor, kode_integrasi, nilai_perolehan, nilai_buku) "
                                 "VALUES ('001.I1', '001', 'I1', 800000, 900000), ('001.I2', '001', 'I1', 800000, 700000)"));
             exec(QStringLiteral("INSERT INTO $DB.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, pokok, "
                                 "kode_kantor, kode_kantor_tujuan, modul_id_source) VALUES "
                                 "(1, '2024-03-15', '001.I1', '103', 100, 800000, '001', '', ''), "
                                 "(2, '2024-03-15', '001.I2', '103', 100, 800000, '001', '', '')"));
             journal(903, "001", {"1100104:1600000:0", "1010102:0:1600000"});
         },
         {QStringLiteral("stored balance 001 001.I1 inventaris.nilai_buku: stored 900,000.00 rows 800,000.00"),
          QStringLiteral("stored balance 001 001.I2 inventaris.nilai_buku: stored 700,000.00 rows 800,000.00")}},
        // A 250,000 deposit on 15 March whose journal is dated 30 April:
        // as every row stands the books agree; on 15 March and at the month
        // end they do not (named once, where it starts).
        {"rowBeforeItsJournal",
         [] {
             exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, "
                                 "kode_kantor) VALUES (2, '2024-03-15', '010.1', '100', '100', 250000, '010')"));
             exec(QStringLiteral("UPDATE $DB.tabung SET saldo_akhir = 1250000"));
             journal(903, "010", {"1010101:250000:0", "2010101:0:250000"}, "2024-04-30");
         },
         {QStringLiteral("sub-ledger 010 2010101 savings principal: ledger -1,000,000.00 sub-ledger -1,250,000.00 at 2024-03-15")}},
        // A loan payment's journal on 15 March, its row on 30 April.
        {"journalBeforeItsRow",
         [] {
             exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok) "
                                 "VALUES (2, '001.9', '300', '300', '2024-04-30', 400000)"));
             exec(QStringLiteral("UPDATE $DB.kredit SET saldo_akhir = 4600000"));
             journal(903, "001", {"1010102:400000:0", "1030101:0:400000"});
         },
         {QStringLiteral("sub-ledger 001 1030101 loan principal: ledger 4,600,000.00 sub-ledger 5,000,000.00 at 2024-03-15")}},
        // A crossing between the head office and branch 010 whose second
        // side is booked on 30 April.
        {"interOfficeSidesDatedApart",
         [] {
             journal(903, "001", {"21201:300000:0", "1010102:0:300000"});
             journal(904, "010", {"1010101:300000:0", "21201:0:300000"}, "2024-04-30");
         },
         {QStringLiteral("inter-office * - inter-office accounts: net 300,000.00 expected 0.00 at 2024-03-15")}},
    };
    for (const Case& c : cases) {
        SetUp();
        c.plant();
        EXPECT_EQ(faults(kDates), c.expected) << c.name;
    }
    // The test's own end-of-test check reads the dates it wrote on: 15
    // March and 30 April, the month end between them and the business date.
    SetUp();
    ztest::openBooks();  // the bank agrees: nothing opened, the dates counted from here
    const QDate business = SystemDate;
    const auto restore = qScopeGuard([&] { SystemDate = business; });
    SystemDate = QDate(2024, 4, 30);
    EXPECT_EQ(ztest::booksDatesOfThisTest(), QVector<QDate>());
    exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, "
                        "kode_kantor) VALUES (2, '2024-03-15', '010.1', '100', '100', 250000, '010')"));
    exec(QStringLiteral("UPDATE $DB.tabung SET saldo_akhir = 1250000"));
    journal(903, "010", {"1010101:250000:0", "2010101:0:250000"}, "2024-04-30");
    const QVector<QDate> dates = ztest::booksDatesOfThisTest();
    EXPECT_EQ(dates, (QVector<QDate>{QDate(2024, 3, 15), QDate(2024, 3, 31), QDate(2024, 4, 30)}));
    EXPECT_EQ(ztest::booksFaults(dates),
              QStringList{QStringLiteral("sub-ledger 010 2010101 savings principal: ledger -1,000,000.00 sub-ledger -1,250,000.00 "
                                         "at 2024-03-15")});
    clear();
}

// A deposit's accrued interest payable: the month-end row of 47,671 carries
// 31,233 not accrued (bunga_trans_bmhd), so its journal accrued 16,438. An
// interest payment or a withdrawal at maturity takes the same split of what
// it pays and clears the 16,438 from the payable; a payment that clears the
// part not accrued instead leaves the payable off what the deposit owes.
TEST_F(BooksAgree, ADepositOwesWhatItsMonthEndAccruedUntilAPaymentClearsIt)
{
    auto row = [](int id, const char* code, int family, const char* pokok, const char* bunga, const char* pajak, const char* bmhd) {
        exec(QStringLiteral("INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, "
                            "bunga_trans, pajak_trans, bunga_trans_bmhd) VALUES (%1, '2024-03-15', '010.5', '%2', %3, %4, %5, %6, %7)")
                 .arg(id)
                 .arg(QString::fromLatin1(code))
                 .arg(family)
                 .arg(QString::fromLatin1(pokok), QString::fromLatin1(bunga), QString::fromLatin1(pajak), QString::fromLatin1(bmhd)));
    };
    struct Case {
        const char* name;
        std::function<void()> plant;
        QStringList expected;
    };
    const Case cases[] = {
        {"accrued", [] {}, {}},
        {"interestPaidOut",
         [&] {
             row(3, "300", 200, "0", "47671", "9534", "31233");
             journal(905, "010", {"2030101:16438:0", "5010101:31233:0", "1010101:0:38137", "2040101:0:9534"});
         },
         {}},
        {"withdrawnAtMaturity",
         [&] {
             row(3, "200", 200, "10000000", "47671", "9534", "31233");
             exec(QStringLiteral("UPDATE $DB.deposito SET saldo_akhir_pokok = 0"));
             journal(905, "010", {"2020101:10000000:0", "5010101:31233:0", "2030101:16438:0", "1010101:0:10038137", "2040101:0:9534"});
         },
         {}},
        {"paymentClearingThePartNotAccrued",
         [&] {
             row(3, "300", 200, "0", "47671", "9534", "31233");
             journal(905, "010", {"2030101:31233:0", "5010101:16438:0", "1010101:0:38137", "2040101:0:9534"});
         },
         {QStringLiteral("sub-ledger 010 2030101 deposit accrued interest: ledger 14,795.00 sub-ledger 0.00")}},
    };
    for (const Case& c : cases) {
        SetUp();
        exec(QStringLiteral("INSERT INTO $DB.deposito (no_rekening, kode_kantor, kode_integrasi, saldo_akhir_pokok) "
                            "VALUES ('010.5', '010', 'D1', 10000000)"));
        row(1, "100", 100, "10000000", "0", "0", "0");
        journal(903, "010", {"1010101:10000000:0", "2020101:0:10000000"});
        row(2, "500", 100, "0", "47671", "9534", "31233");
        journal(904, "010", {"5010101:16438:0", "2030101:0:16438"});
        c.plant();
        EXPECT_EQ(faults(), c.expected) << c.name;
    }
}

// A fault the design makes is declared by the test that meets it, for the
// rest of that test only.
TEST_F(BooksAgree, ADeclaredFaultIsLeftOutForTheRestOfTheTest)
{
    journal(903, "010", {"1010101:100000:0", "4010101:0:90000"});
    EXPECT_EQ(ztest::booksFaults().size(), 1);
    ztest::expectBooksFault({QStringLiteral("unbalanced 010 - journal 903: debit 100,000.00 credit 90,000.00")}, QStringLiteral("planted"));
    EXPECT_EQ(ztest::booksFaults(), QStringList());
}

// A fixture's planted rows get their opening balances in the branch that
// keeps the account; what is booked after the opening is checked as ever.
TEST_F(BooksAgree, AnOpeningDayGivesPlantedRowsTheirLedgerFigure)
{
    exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, kode_kantor) "
                        "VALUES (2, '2024-03-01', '010.1', '100', '100', 300000, '010')"));
    exec(QStringLiteral("UPDATE $DB.tabung SET saldo_akhir = 1300000"));
    ztest::openBooks();
    EXPECT_EQ(faults(), QStringList());
    EXPECT_EQ(ztest::testDb().value(QStringLiteral("SELECT CONCAT(m.kode_kantor, ' ', d.kode_perk, ' ', d.kredit) FROM %1.transaksi_master m "
                                                   "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.kode_jurnal = 'SA'")
                                        .arg(DbName)),
              QStringLiteral("010 2010101 300000.00"));
    journal(903, "001", {"1010102:50000:0", "1030101:0:50000"});
    EXPECT_EQ(faults(), QStringList{QStringLiteral("sub-ledger 001 1030101 loan principal: ledger 4,950,000.00 sub-ledger 5,000,000.00")});
}

// An asset of a branch moved to the head office's cost centre "HO" counts
// in the head office (the office whose sandi_cabang is "001"): the register
// names HO, the transfer's journals book the cost in 001.
TEST_F(BooksAgree, AnAssetMovedToTheHeadOfficesCostCentreCountsInTheHeadOffice)
{
    exec(QStringLiteral("UPDATE $DB.app_kode_kantor SET sandi_cabang = '001' WHERE kode_kantor = '001'"));
    exec(QStringLiteral("INSERT INTO $DB.inventaris (inventaris_id, kode_kantor, kode_integrasi, nilai_perolehan, nilai_buku) "
                        "VALUES ('010.7', 'HO', 'I1', 800000, 800000)"));
    exec(QStringLiteral("INSERT INTO $DB.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, pokok, kode_kantor, "
                        "kode_kantor_tujuan, modul_id_source) VALUES (1, '2024-03-15', '010.7', '103', 100, 800000, '010', '', ''), "
                        "(2, '2024-03-15', '010.7', '305', 300, 800000, '010', 'HO', ''), "
                        "(3, '2024-03-15', '010.7', '105', 100, 800000, 'HO', '010', '2')"));
    journal(903, "010", {"1100104:800000:0", "1010101:0:800000"});
    // The writer gives each branch its own journal, crossing on the
    // inter-office accounts.
    journal(904, "010", {"21201:800000:0", "1100104:0:800000"});
    journal(905, "001", {"1100104:800000:0", "21201:0:800000"});
    EXPECT_EQ(faults(), QStringList());
    exec(QStringLiteral("UPDATE $DB.app_kode_kantor SET sandi_cabang = '' WHERE kode_kantor = '001'"));
}

// A cut-off date leaves out what was booked after it, on both sides.
TEST_F(BooksAgree, ADateCountsTheRowsAndJournalsUpToIt)
{
    exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, kode_kantor) "
                        "VALUES (2, '2024-03-20', '010.1', '100', '100', 300000, '010')"));
    exec(QStringLiteral("UPDATE $DB.tabung SET saldo_akhir = 1300000"));
    EXPECT_EQ(ledger::CheckBooksAgree(dm_qln1->MyCon2, DbName, QDate(2024, 3, 15)).size(), 0);
    const auto all = ledger::CheckBooksAgree(dm_qln1->MyCon2, DbName);
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].text(), QStringLiteral("sub-ledger 010 2010101 savings principal: ledger -1,000,000.00 sub-ledger -1,300,000.00"));
}

}  // namespace bookstest
