// Goal: the loan-application partner's disbursement pays every listed loan
// once into the borrower's own savings account, withdraws its fees with
// their journal lines and insurance rows, and moves the market split on to
// the developer's accounts as transfer pairs, each with its queued "TAB"
// job; the job's procedure posts the transfer's journal once, across
// branches on the inter-office accounts. A loan without a market, an active
// share of 100 without escrow, an unverified run, a loan that cannot post,
// two tellers on one loan and a lost reply are each what a bank expects.
// Method: the teller opens "Transaksi Kredit - Realisasi  Kolektif NUKO"
// from the menu over a bank with two of the partner's loans due today and
// presses "Ok, Proses"; the rows are read back and the queued jobs run as
// the server's runner would.
#include "core/ParamTable.h"
#include "core/pickers/GridSettings.h"
#include "loan/TransactionBrowserStore.h"
#include "partner/NukoDisbursement.h"
#include "partner/PartnerMenu.h"
#include "partner/TransaksiRealisasiKreditKolektifNUKO.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/partner/PartnerBooks.h"
#include "tests/support/BooksAgree.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace nukotest {

using loanmoney::balanceOf;
using loanmoney::exec;
using loanmoney::insertBills;
using loanmoney::insertLoan;
using loanmoney::LoanMoneyTest;
using loanmoney::LoanRow;
using loanmoney::q;
using loanmoney::raceOnLoan;
using loanmoney::runsAtOnce;
using loanmoney::twoRunsOf;
using loanmoney::expectEachLoanPaidOnce;
using loanmoney::RaceOutcome;
using loanmoney::rows;
using loanmoney::rupiah;
using loanmoney::value;

// ANI's loan pays into her savings at the head office and its market
// splits 70/30 to the developer's active and escrow accounts; DEDI's pays
// into his savings at branch 010 and its application's market is unknown.
const QString kAni = QStringLiteral("001.N56A");
const QString kDedi = QStringLiteral("001.N56B");
const QString kAniSavings = QStringLiteral("001.000103");
const QString kDediSavings = QStringLiteral("010.000201");
const QString kAktif = QStringLiteral("001.000102");
const QString kEscrow = QStringLiteral("001.000104");

QString LO(const QString& sql) { return QString(sql).replace(QStringLiteral("$LO"), DbLoanOrigination).replace(QStringLiteral("$DB"), DbName); }

class NukoDisbursement : public LoanMoneyTest {
protected:
    static void SetUpTestSuite()
    {
        LoanMoneyTest::SetUpTestSuite();
        RegisterPartnerMenuCommands();
        for (const char* who : {"tel1", "tel2"})
            ledgertest::grant(who, "fr_TransaksiRealisasiKreditKolektifNUKO");
    }

    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        exec(QStringLiteral("REPLACE INTO %1.kre_produk (kode_produk, deskripsi_produk, flg_aktif) VALUES ('56', 'KREDIT PASAR', 1)")
                 .arg(DbName));
        for (const auto& [account, nasabah, savings, plafond, app] :
             {std::tuple{kAni, "001.N01", kAniSavings, "10000000", "APP-N1"}, std::tuple{kDedi, "010.N04", kDediSavings, "2000000", "APP-N2"}}) {
            LoanRow l;
            l.no_rekening = account;
            l.nasabah_id = QString::fromLatin1(nasabah);
            l.plafond = QString::fromLatin1(plafond);
            l.tgl_realisasi = savtest::kBusinessDate;
            l.status = 0;
            l.norek_tabungan = savings;
            insertLoan(l);
            insertBills(l);
            exec(QStringLiteral("UPDATE %1.kredit SET application_id=%2 WHERE no_rekening=%3").arg(DbName, q(app), q(account)));
        }
        // The worked example on ANI's loan; DEDI's carries every fee, the
        // life premium and a transaction cost.
        exec(QStringLiteral("UPDATE %1.kredit SET kode_produk='56', type_kredit='700' WHERE no_rekening IN (%2, %3)")
                 .arg(DbName, q(kAni), q(kDedi)));
        exec(QStringLiteral("UPDATE %1.kredit SET provisi=100000, adm_lainnya=50000, materai=25000, potongan12=20000 WHERE no_rekening=%2")
                 .arg(DbName, q(kAni)));
        exec(QStringLiteral("UPDATE %1.kredit SET provisi=30000, adm_lainnya=20000, notariel=15000, materai=10000, biaya_transaksi=5000 "
                            "WHERE no_rekening=%2")
                 .arg(DbName, q(kDedi)));
        exec(LO(QStringLiteral("DELETE FROM $LO.aplikasi WHERE aplikasi_id LIKE 'NUKO-%'")));
        exec(LO(QStringLiteral("INSERT INTO $LO.aplikasi (aplikasi_id, passcode, pasar_id) VALUES ('NUKO-1', 'APP-N1', 'PSR1'), "
                               "('NUKO-2', 'APP-N2', 'PSR-X')")));
        exec(QStringLiteral("DELETE FROM %1.kre_kode_group9 WHERE kode_group9 LIKE 'PSR%'").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.kre_kode_group9 (kode_group9, deskripsi_group9, no_rekening_aktif, porsi_no_rekening_aktif, "
                            "no_rekening_escrows, porsi_no_rekening_escrows) VALUES ('PSR1', 'PASAR RAYA', %2, 70, %3, 30), "
                            "('PSR2', 'PASAR BARU', %2, 100, '', 0)")
                 .arg(DbName, q(kAktif), q(kEscrow)));
        for (const auto& [key, v] : {std::pair{"KRE_INTEGRASI_KREDIT_NUKO", "01"}, std::pair{"KRE_PRODUK_KREDIT_NUKO", "56"},
                                     std::pair{"KRE_VERIFIKASI_TRANSAKSI_REALISASI", "OTOMATIS"}})
            savtest::setParam(QString::fromLatin1(key), QString::fromLatin1(v));
        // The run's 12,000,000 is within the teller's own limit.
        exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran_ob = 50000000 WHERE `user` IN ('tel1', 'tel2')").arg(DbName));
        ztest::openBooks();
    }

    void open(const std::function<void(Tfr_TransaksiRealisasiKreditKolektifNUKO&)>& body)
    {
        savtest::runFromMenu<Tfr_TransaksiRealisasiKreditKolektifNUKO>(answers, "Mfr_TransaksiRealisasiKreditKolektifNUKO", body);
    }

    void runAll()
    {
        open([&](Tfr_TransaksiRealisasiKreditKolektifNUKO& f) {
            answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
            loantest::click(f, "bt_proses");
        });
    }

    // The run with ANI's loan without an application and DEDI's market
    // moving his whole net proceeds to the developer's account at the head
    // office: one transfer, across branches.
    void runOneTransferAcrossBranches()
    {
        exec(LO(QStringLiteral("UPDATE $LO.aplikasi SET pasar_id='PSR2' WHERE aplikasi_id='NUKO-2'")));
        exec(QStringLiteral("UPDATE %1.kredit SET application_id='' WHERE no_rekening=%2").arg(DbName, q(kAni)));
        runAll();
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 2"))) << answers.messageTexts().join(u'|').toStdString();
    }

    static QStringList listed(Tfr_TransaksiRealisasiKreditKolektifNUKO& f, const char* column = "no_rekening")
    {
        QStringList out;
        const int c = f.MyQKreditKolektif.fieldIndex(QString::fromLatin1(column));
        for (int r = 0; r < f.MyQKreditKolektif.rowCount(); ++r)
            out << f.MyQKreditKolektif.value(r, c).toString();
        return out;
    }

    static QStringList disbursements()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, pokok, provisi, adm_lainnya, notariel, materai, "
                                   "no_rekening_tabungan, verifikasi, posted_to_gl) FROM %1.kretrans WHERE my_kode_trans='100' AND "
                                   "no_rekening IN (%2, %3) ORDER BY no_rekening")
                        .arg(DbName, q(kAni), q(kDedi)));
    }
    // The disbursement's rows of a savings account: kind, code, amount.
    static QStringList savingsRows(const QString& account)
    {
        return rows(QStringLiteral("SELECT CONCAT_WS(' ', my_kode_trans, kode_trans, pokok) FROM %1.tabtrans WHERE no_rekening=%2 "
                                   "AND modul_id_source='KRE' ORDER BY tabtrans_id")
                        .arg(DbName, q(account)));
    }
    static QStringList jobs()
    {
        return rows(QStringLiteral("SELECT job_todo FROM %1.sys_jobtodo WHERE modul='TAB' ORDER BY id").arg(DbName));
    }
    // The server's job runner passes: every queued job runs, none is left.
    static void runJobs() { EXPECT_EQ(ztest::runJobs(), 0); }
    // Journals that do not balance (an opening balance "SA" stands alone).
    static QStringList unbalanced()
    {
        return rows(QStringLiteral("SELECT d.master_id FROM %1.transaksi_detail d JOIN %1.transaksi_master m ON m.trans_id = d.master_id "
                                   "WHERE m.kode_jurnal <> 'SA' GROUP BY d.master_id HAVING SUM(d.debet) <> SUM(d.kredit)")
                        .arg(DbName));
    }
    static QString count(const QString& sql) { return value(QString(sql).replace(QStringLiteral("$DB"), DbName)); }
    // A voucher written line by line on the main connection (two income
    // accounts): its lines' own triggers move the totals.
    static bool writeVoucherLineByLine()
    {
        return MainConnection()->run(
            QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, kode_kantor) VALUES "
                           "(%1.get_next_id(), 'UMM', 'V-1', '2024-03-15', 'VOUCHER', '001'); SET @v = (SELECT MAX(trans_id) FROM "
                           "%1.transaksi_master WHERE no_bukti = 'V-1'); INSERT INTO %1.transaksi_detail (trans_id, master_id, "
                           "kode_perk, debet, kredit) VALUES (%1.get_next_id(), @v, '4020101', 7000, 0), (%1.get_next_id(), @v, "
                           "'4020102', 0, 7000)")
                .arg(DbName));
    }
    // Each account's stored totals less the sums of its journal lines: what
    // a posting never changes when it moves the totals by exactly its lines.
    static QStringList totalsBesideLines()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS(' ', p.kode_perk, p.saldo_debet - IFNULL(SUM(d.debet), 0), p.saldo_kredit - "
                                   "IFNULL(SUM(d.kredit), 0)) FROM %1.perkiraan p LEFT JOIN %1.transaksi_detail d ON d.kode_perk = "
                                   "p.kode_perk GROUP BY p.kode_perk, p.saldo_debet, p.saldo_kredit ORDER BY p.kode_perk")
                        .arg(DbName));
    }
};

TEST_F(NukoDisbursement, TheWorkedExampleSplitsToTheDeveloperAndALoanWithoutMarketKeepsItsProceeds)
{
    const Amount aniBefore = balanceOf(kAniSavings);
    const Amount dediBefore = balanceOf(kDediSavings);
    const Amount aktifBefore = balanceOf(kAktif);
    const Amount escrowBefore = balanceOf(kEscrow);
    open([&](Tfr_TransaksiRealisasiKreditKolektifNUKO& f) {
        EXPECT_EQ(listed(f), (QStringList{kAni, kDedi}));
        QStringList danaCair;
        for (const QString& v : listed(f, "dana_cair"))
            danaCair << Amount::fromText(v).toSql(2);
        EXPECT_EQ(danaCair, (QStringList{QStringLiteral("9805000.00"), QStringLiteral("1940000.00")}));
        EXPECT_EQ(f.no_rek_coa_d->text(), QStringLiteral("1030101"));
        EXPECT_EQ(f.kode_kantor->text(), QStringLiteral("001"));
        EXPECT_FALSE(f.cb_kode_transaksi->isEnabled());
        EXPECT_EQ(f.cb_kode_transaksi->currentData().toString(), QStringLiteral("110"));
        // The total is of the plafonds.
        EXPECT_EQ(f.jml_pencairan->amount(), rupiah("12000000"));
        f.no_kuitansi->setText(QStringLiteral("NUKO-001"));
        answers.nextQuestion(true);
        loantest::click(f, "bt_proses");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses penyimpanan berhasil...\r\nTersimpan : 2")))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(listed(f), QStringList());
    });
    EXPECT_EQ(disbursements(),
              (QStringList{QStringLiteral("001.N56A 10000000.00 100000.00 50000.00 0.00 25000.00 001.000103 1 1"),
                           QStringLiteral("001.N56B 2000000.00 30000.00 20000.00 15000.00 10000.00 010.000201 1 1")}));
    // ANI: credited the loan, then the active share, the other deduction,
    // the escrow share and the three fees withdrawn: nothing stays.
    EXPECT_EQ(savingsRows(kAniSavings),
              (QStringList{QStringLiteral("100 110 10000000.00"), QStringLiteral("200 204 6863500.00"), QStringLiteral("200 204 20000.00"),
                           QStringLiteral("200 204 2941500.00"), QStringLiteral("200 210 100000.00"), QStringLiteral("200 210 50000.00"),
                           QStringLiteral("200 210 25000.00")}));
    EXPECT_EQ(balanceOf(kAniSavings), aniBefore);
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, my_kode_trans, kode_trans, pokok, no_rekening_vs, keterangan) "
                                  "FROM %1.tabtrans WHERE kode_trans='104' ORDER BY tabtrans_id")
                       .arg(DbName)),
              (QStringList{QStringLiteral("001.000102 100 104 6863500.00 001.000103 Pemindahbukuan dari  No.Rek 001.000103 an: ANI SURYANI"),
                           QStringLiteral("001.000102 100 104 20000.00 001.000103 Lainnya Pencairan Kredit dari  No.Rek 001.000103 an: ANI "
                                          "SURYANI"),
                           QStringLiteral("001.000104 100 104 2941500.00 001.000103 Pemindahbukuan dari  No.Rek 001.000103 an: ANI SURYANI")}));
    // DEDI: no market, so no transfer; the fees are withdrawn all the same.
    EXPECT_EQ(savingsRows(kDediSavings),
              (QStringList{QStringLiteral("100 110 2000000.00"), QStringLiteral("200 210 30000.00"), QStringLiteral("200 210 20000.00"),
                           QStringLiteral("200 210 15000.00"), QStringLiteral("200 210 10000.00")}));
    EXPECT_EQ(balanceOf(kDediSavings), dediBefore + rupiah("2000000") - rupiah("75000"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, jenis, pokok, tgl_trans, kode_perk_ass, keterangan) FROM %1.asstrans "
                                  "ORDER BY no_rekening, jenis")
                       .arg(DbName)),
              (QStringList{QStringLiteral("001.N56A JAMINAN 25000.00 2024-03-15 2030104 Ass.Kebakaran Pencairan Kredit No Rek: 001.N56A"),
                           QStringLiteral("001.N56B JAMINAN 10000.00 2024-03-15 2030104 Ass.Kebakaran Pencairan Kredit No Rek: 001.N56B"),
                           QStringLiteral("001.N56B JIWA 15000.00 2024-03-15 2030104 Ass.Jiwa Pencairan Kredit No Rek: 001.N56B")}));
    // One job per transfer, each naming its debit row.
    const QStringList debits = rows(QStringLiteral("SELECT tabtrans_id FROM %1.tabtrans WHERE kode_trans='204' ORDER BY tabtrans_id").arg(DbName));
    QStringList expectedJobs;
    for (const QString& id : debits)
        expectedJobs << QStringLiteral("CALL %1.sp_posting_aka_tab(\"TAB\", %2)").arg(DbName, id);
    EXPECT_EQ(jobs(), expectedJobs);
    EXPECT_EQ(unbalanced(), QStringList());
    // DEDI's journal 1 takes his fees and transaction cost; his savings is
    // kept at branch 010, so the journals of both branches follow.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT m.kode_kantor) FROM %1.transaksi_master m JOIN %1.kretrans t ON "
                                   "m.trans_id_source = t.kretrans_id WHERE t.no_rekening = %2 AND t.my_kode_trans = '100'")
                        .arg(DbName, q(kDedi))),
              QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS(' ', SUM(d.debet), SUM(d.kredit)) FROM %1.transaksi_detail d JOIN %1.transaksi_master m "
                                   "ON m.trans_id = d.master_id JOIN %1.kretrans t ON m.trans_id_source = t.kretrans_id WHERE "
                                   "t.no_rekening = %2 AND t.my_kode_trans = '100' AND d.kode_perk = '1030103'")
                        .arg(DbName, q(kDedi))),
              QStringLiteral("5000.00 0.00"));

    // The runner posts each transfer: the borrower's savings product to the
    // developer's, once however often a job runs.
    runJobs();
    exec(jobs().first());
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', d.kode_perk, d.debet, d.kredit) FROM %1.transaksi_master m JOIN "
                                  "%1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'TAB' ORDER BY "
                                  "m.trans_id_source, d.debet DESC")
                       .arg(DbName)),
              (QStringList{QStringLiteral("2010101 6863500.00 0.00"), QStringLiteral("2010102 0.00 6863500.00"),
                           QStringLiteral("2010101 20000.00 0.00"), QStringLiteral("2010102 0.00 20000.00"),
                           QStringLiteral("2010101 2941500.00 0.00"), QStringLiteral("2010101 0.00 2941500.00")}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.tabtrans WHERE kode_trans IN ('204', '104') AND posted_to_gl = 1")),
              QStringLiteral("6"));
    EXPECT_EQ(balanceOf(kAktif), aktifBefore + rupiah("6883500"));
    EXPECT_EQ(balanceOf(kEscrow), escrowBefore + rupiah("2941500"));
    EXPECT_EQ(unbalanced(), QStringList());

    // A second run finds nothing to disburse.
    open([&](Tfr_TransaksiRealisasiKreditKolektifNUKO& f) { EXPECT_EQ(listed(f), QStringList()); });
    EXPECT_EQ(disbursements().size(), 2);
}

// Goal: an active share of 100 without an escrow account moves the whole
// net proceeds in one transfer with one job; its journal crosses from the
// borrower's branch to the developer's on the inter-office accounts.
TEST_F(NukoDisbursement, AnActiveShareOfHundredWithoutEscrowIsOneTransferAcrossBranches)
{
    const Amount dediBefore = balanceOf(kDediSavings);
    const Amount aktifBefore = balanceOf(kAktif);
    runOneTransferAcrossBranches();
    // ANI's loan has no application: no transfer of hers.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.tabtrans WHERE kode_trans='204' AND no_rekening='001.000103'")),
              QStringLiteral("0"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, kode_trans, pokok) FROM %1.tabtrans WHERE kode_trans IN ('204', "
                                  "'104') ORDER BY tabtrans_id")
                       .arg(DbName)),
              (QStringList{QStringLiteral("010.000201 204 1940000.00"), QStringLiteral("001.000102 104 1940000.00")}));
    ASSERT_EQ(jobs().size(), 1);
    runJobs();
    // The life premium is a fee but no part of the net proceeds: DEDI pays
    // it from what he had.
    EXPECT_EQ(balanceOf(kDediSavings), dediBefore + rupiah("2000000") - rupiah("1940000") - rupiah("75000"));
    EXPECT_EQ(balanceOf(kAktif), aktifBefore + rupiah("1940000"));
    // Each branch books its own side, balanced on its inter-office account.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', m.kode_kantor, d.kode_perk, d.debet, d.kredit) FROM %1.transaksi_master m JOIN "
                                  "%1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'TAB' AND d.kode_perk "
                                  "LIKE '201%' ORDER BY m.kode_kantor")
                       .arg(DbName)),
              (QStringList{QStringLiteral("001 2010102 0.00 1940000.00"), QStringLiteral("010 2010101 1940000.00 0.00")}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.transaksi_master WHERE modul_id_source = 'TAB'")), QStringLiteral("2"));
    EXPECT_EQ(unbalanced(), QStringList());
}

// Goal: a programme disbursement deleted from the loan transactions'
// browser leaves the books agreeing: the transfer's savings rows go with
// the disbursement, so the journal the transfer's job posted for them must
// not stay behind, nor the job should it not have run yet. Method: the
// cross-branch transfer of the case above, its job run (or not), then
// DEDI's disbursement deleted through the browser's script; the queue is
// run again and the transfer's journals and the books are read; then DEDI
// is disbursed again.
class NukoDeletion : public NukoDisbursement, public ::testing::WithParamInterface<bool> {};

TEST_P(NukoDeletion, ADeletedDisbursementTakesItsTransfersJournalWithIt)
{
    const bool jobRanFirst = GetParam();
    const Amount dediBefore = balanceOf(kDediSavings);
    const Amount aktifBefore = balanceOf(kAktif);
    runOneTransferAcrossBranches();
    ASSERT_EQ(jobs().size(), 1);
    // Until its job posts, the transfer's rows stand without a journal.
    if (jobRanFirst) {
        runJobs();
        ASSERT_NE(count(QStringLiteral("SELECT COUNT(*) FROM $DB.transaksi_master WHERE modul_id_source = 'TAB'")), QStringLiteral("0"));
        ztest::expectBooksAgree(QStringLiteral("after the run and its job"));
    }
    const qint64 id =
        value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE my_kode_trans = '100' AND no_rekening = %2").arg(DbName, q(kDedi)))
            .toLongLong();
    ASSERT_NE(id, 0);
    const RaceOutcome outcome = raceOnLoan(
        kDedi, {loan::KreDeletionScript(loan::ReadKreDeletion(id), QStringLiteral("fr_BrowseTransaksiKredit")).join(QStringLiteral("\r\n"))});
    ASSERT_EQ(outcome.committed, 1) << outcome.errors.join(u'|').toStdString();
    // A job that had not run is gone with its rows (one that ran stays
    // done); the queue has nothing left to post or to fail on.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.sys_jobtodo WHERE modul = 'TAB' AND is_done = 0")), QStringLiteral("0"));
    EXPECT_EQ(jobs().size(), jobRanFirst ? 1 : 0);
    runJobs();
    // The transfer's rows are gone with the disbursement, and so are its
    // journals: nothing of it moves the developer's or DEDI's money.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.tabtrans WHERE kode_trans IN ('204', '104')")), QStringLiteral("0"));
    EXPECT_EQ(balanceOf(kAktif), aktifBefore);
    EXPECT_EQ(balanceOf(kDediSavings), dediBefore);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.transaksi_master WHERE modul_id_source = 'TAB'")), QStringLiteral("0"));
    EXPECT_EQ(unbalanced(), QStringList());
    ztest::expectBooksAgree(QStringLiteral("after the deletion"));

    // The loan is listed again and disbursed once more, with its transfer:
    // the stored balances follow the rows that are left and the new ones.
    runAll();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 1"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.kretrans WHERE my_kode_trans = '100' AND no_rekening = %1").arg(q(kDedi))),
              QStringLiteral("1"));
    runJobs();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.tabtrans WHERE kode_trans IN ('204', '104')")), QStringLiteral("2"));
    EXPECT_EQ(balanceOf(kAktif), aktifBefore + rupiah("1940000"));
    EXPECT_EQ(balanceOf(kDediSavings), dediBefore + rupiah("2000000") - rupiah("1940000") - rupiah("75000"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.transaksi_master WHERE modul_id_source = 'TAB'")), QStringLiteral("2"));
    EXPECT_EQ(unbalanced(), QStringList());
    ztest::expectBooksAgree(QStringLiteral("after the second disbursement"));
}

INSTANTIATE_TEST_SUITE_P(JobRanOrNot, NukoDeletion, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "JobRanFirst" : "JobStillQueued"; });

// Goal: a run that is not verified on entry writes each loan's
// transaction unverified and nothing of the fees, the split or the jobs.
TEST_F(NukoDisbursement, AnUnverifiedRunWritesOnlyTheLoanTransactions)
{
    savtest::setParam(QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_REALISASI"), QStringLiteral("MANUAL"));
    runAll();
    EXPECT_EQ(disbursements(),
              (QStringList{QStringLiteral("001.N56A 10000000.00 100000.00 50000.00 0.00 25000.00 001.000103 0 0"),
                           QStringLiteral("001.N56B 2000000.00 30000.00 20000.00 15000.00 10000.00 010.000201 0 0")}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.transaksi_master m JOIN $DB.kretrans t ON m.trans_id_source = t.kretrans_id "
                                   "WHERE t.my_kode_trans = '100' AND t.no_rekening IN ('001.N56A', '001.N56B')")),
              QStringLiteral("0"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.tabtrans WHERE kode_trans IN ('204', '104', '210')")), QStringLiteral("0"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.asstrans")), QStringLiteral("0"));
    EXPECT_EQ(jobs(), QStringList());
    // The unverified loan transactions wait for their verification to be
    // journaled; meanwhile the loan disbursement credits the savings and
    // registers the fees all the same (a fault of the loan disbursement's
    // script, to be mended there).
    partnertest::expectLedgerOff("001", "1030101", -rupiah("12000000"),
                                 QStringLiteral("an unverified disbursement is journaled when it is verified"));
    const QString early = QStringLiteral("the loan disbursement writes the savings credit and the fee deferral of an unverified "
                                         "disbursement");
    partnertest::expectLedgerOff("001", "2010101", rupiah("10000000"), early);
    partnertest::expectLedgerOff("010", "2010101", rupiah("2000000"), early);
    partnertest::expectLedgerOff("001", "2030101", rupiah("130000"), early);
    partnertest::expectLedgerOff("001", "2030102", rupiah("70000"), early);
    partnertest::expectLedgerOff("001", "1030103", -rupiah("5000"), early);
}

// Goal: a loan that cannot post is refused before its script and named,
// nothing of it written; the run goes on with the next loan.
struct RefusalCase {
    const char* name;
    const char* change;   // statement over $DB, $LO
    const char* message;  // what the refusal says
    bool dediPaid;        // the change leaves DEDI's loan payable
};

class NukoRefusal : public NukoDisbursement, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(NukoRefusal, RefusesTheLoanBeforeItsScript)
{
    const RefusalCase& c = GetParam();
    const Amount before = balanceOf(kAniSavings);
    exec(LO(QString::fromLatin1(c.change)));
    runAll();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("001.N56A an.: ANI SURYANI : ") + QString::fromLatin1(c.message)))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf ada data tidak dapat diproses, dengan data sbb : ")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.kretrans WHERE my_kode_trans='100' AND no_rekening='001.N56A'")),
              QStringLiteral("0"));
    EXPECT_EQ(jobs(), QStringList());
    EXPECT_EQ(balanceOf(kAniSavings), before);
    // DEDI's loan, at another branch, is paid or not as the change leaves
    // it; the books agree either way.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.kretrans WHERE my_kode_trans='100' AND no_rekening='001.N56B'")),
              c.dediPaid ? QStringLiteral("1") : QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(
    Nuko, NukoRefusal,
    ::testing::Values(
        RefusalCase{"emptySavings", "UPDATE $DB.kredit SET norek_tabungan='' WHERE no_rekening='001.N56A'",
                    "No Rekening Tabungan belum didefinisikan...!", true},
        RefusalCase{"savingsTheBankDoesNotHave", "UPDATE $DB.kredit SET norek_tabungan='001.999999' WHERE no_rekening='001.N56A'",
                    "No Rekening Tabungan 001.999999 tidak ada...!", true},
        RefusalCase{"generalLevelFeeAccount", "UPDATE $DB.kre_integrasi SET kode_perk_materai='203' WHERE kode_integrasi='01'",
                    "Kode Perkiraan 203 tidak ada atau berada di Level General...!", false},
        RefusalCase{"emptyCostAccount",
                    "UPDATE $DB.kre_integrasi k JOIN $DB.kredit r ON r.no_rekening='001.N56A' SET k.kode_perk_titipan_biaya_trans='', "
                    "r.biaya_transaksi=5000 WHERE k.kode_integrasi='01'",
                    "Kode Perkiraan kode_perk_titipan_biaya_trans belum didefinisikan...!", false},
        RefusalCase{"developerAccountTheBankDoesNotHave", "UPDATE $DB.kre_kode_group9 SET no_rekening_aktif='001.888888' WHERE kode_group9='PSR1'",
                    "No Rekening Aktif 001.888888 tidak ada...!", true},
        RefusalCase{"sharesAboveHundred", "UPDATE $DB.kre_kode_group9 SET porsi_no_rekening_escrows=40 WHERE kode_group9='PSR1'",
                    "Porsi rekening aktif dan escrow 110.00 % melebihi 100 %...!", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Goal: two tellers disbursing the same loan at the same moment pay it
// once, with one set of transfers and jobs.
TEST_F(NukoDisbursement, TwoTellersOnOneLoanPayItOnce)
{
    partner::NukoRun run;
    run.verified = true;
    run.tgl_realisasi = run.businessDate = savtest::kBusinessDate;
    run.kode_kantor = run.kode_cabang = run.kode_cabang_pusat = run.userOffice = QStringLiteral("001");
    run.kode_trans = QStringLiteral("110");
    run.deskripsi_trans = QStringLiteral("Pencairan ke Tabungan");
    run.tob = QStringLiteral("O");
    run.no_rek_coa_d = QStringLiteral("1030101");
    run.userid = LoginUserId;
    run.jml_pencairan = rupiah("10000000");
    run.interOffice = [](const QString& branch, const QString& fallback) { return GetParam(QStringLiteral("KODE_PERK_AKA_") + branch, fallback); };
    partner::NukoLoan loan;
    loan.no_rekening = kAni;
    loan.nama_nasabah = QStringLiteral("ANI SURYANI");
    loan.norek_tabungan = kAniSavings;
    loan.kode_integrasi = QStringLiteral("01");
    loan.amounts.jml_pinjaman = rupiah("10000000");
    loan.amounts.provisi = rupiah("100000");
    loan.amounts.adm_lainnya = rupiah("50000");
    loan.amounts.materai = rupiah("25000");
    loan.amounts.potongan12 = rupiah("20000");
    QHash<QString, QHash<QString, QString>> integrations;
    partner::ReadNukoLoan(loan, integrations);
    ASSERT_EQ(partner::NukoLoanRefusal(run, loan), std::nullopt);
    const Amount before = balanceOf(kAniSavings);
    QStringList scripts;
    for (int teller = 0; teller < 2; ++teller)
        scripts << partner::NukoDisbursementScript(run, loan).join(QStringLiteral("\r\n"));
    const RaceOutcome outcome = raceOnLoan(kAni, scripts);
    EXPECT_EQ(outcome.committed, 1);
    ASSERT_EQ(outcome.errors.size(), 1);
    EXPECT_TRUE(outcome.errors[0].contains(QStringLiteral("Go Live"))) << outcome.errors[0].toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.kretrans WHERE my_kode_trans='100' AND no_rekening='001.N56A'")),
              QStringLiteral("1"));
    EXPECT_EQ(jobs().size(), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.tabtrans WHERE kode_trans='104'")), QStringLiteral("3"));
    EXPECT_EQ(balanceOf(kAniSavings), before);
    // The runner posts the transfers, which brings the developer's balances.
    runJobs();
}

// Goal: a loan whose reply the network lost is paid once, with one set of
// jobs, and the next loan follows.
TEST_F(NukoDisbursement, ALostReplyPaysTheLoanOnce)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    {
        ztest::MainConnectionThroughProxy through(proxy);
        proxy.loseNext(QStringLiteral("INSERT INTO %1.kretrans").arg(DbName), ztest::FaultProxy::Loss::Reply);
        runAll();
        EXPECT_EQ(proxy.losses(), 1);
    }
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 2"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(disbursements().size(), 2);
    EXPECT_EQ(jobs().size(), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.tabtrans WHERE kode_trans='210'")), QStringLiteral("7"));
    EXPECT_EQ(unbalanced(), QStringList());
    runJobs();
}

// Goal: a loan whose journal cannot move its accounts' totals (another
// session holds the loan account) is given up whole, and the lines that
// the same session writes afterwards still move their accounts' totals.
// Method: the run against a held account with a short lock wait, the retry
// declined; then a plain voucher on the same connection.
TEST_F(NukoDisbursement, AJournalFailingWhileItsTotalsMoveLeavesLaterLinesCounted)
{
    const QStringList totalsBefore = totalsBesideLines();
    zdb::SqlConnection holder(QStringLiteral("holder"));
    ztest::testDb().configure(holder);
    ASSERT_TRUE(holder.connect());
    ASSERT_TRUE(holder.startTransaction());
    ASSERT_TRUE(holder.run(QStringLiteral("SELECT COUNT(*) INTO @held FROM %1.perkiraan WHERE kode_perk = '1030101' FOR UPDATE").arg(DbName)));
    ASSERT_TRUE(MainConnection()->run(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1")));
    open([&](Tfr_TransaksiRealisasiKreditKolektifNUKO& f) {
        f.no_kuitansi->setText(QStringLiteral("NUKO-001"));
        answers.nextQuestion(true);   // the confirmation
        answers.nextQuestion(false);  // ANI's retry
        answers.nextQuestion(false);  // DEDI's retry
        loantest::click(f, "bt_proses");
    });
    ASSERT_TRUE(holder.rollback());
    ASSERT_TRUE(MainConnection()->run(QStringLiteral("SET SESSION innodb_lock_wait_timeout = DEFAULT")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Lock wait timeout"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(disbursements(), QStringList());
    EXPECT_EQ(jobs(), QStringList());
    ASSERT_TRUE(writeVoucherLineByLine());
    EXPECT_EQ(totalsBesideLines(), totalsBefore);
    EXPECT_EQ(unbalanced(), QStringList());
    ztest::expectBooksAgree();
}

// What a run leaves of the disbursements, identifiers and clock times
// aside, each row tied to its loan and in the order written: the loan
// transactions, savings rows, journals with their lines, insurance rows,
// jobs and fee deferrals, then the balances of the loans, the savings
// accounts and the chart.
QStringList leftBehind()
{
    QStringList out;
    auto add = [&out](const char* what, const QString& sql) {
        for (const QString& r : rows(QString(sql).replace(QStringLiteral("$DB"), DbName)))
            out << QString::fromLatin1(what) + QStringLiteral(": ") + r;
    };
    add("loan", QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, tgl_trans, kuitansi, pokok, provisi, materai, premi, notariel, "
                               "adm_lainnya, tabungan, keterangan, verifikasi, userid, kode_trans, tob, no_rekening_tabungan, kode_kantor, "
                               "posted_to_gl) FROM $DB.kretrans WHERE my_kode_trans = '100' ORDER BY kretrans_id"));
    add("savings", QStringLiteral("SELECT CONCAT_WS(' ', k.no_rekening, t.no_rekening, t.tgl_trans, t.my_kode_trans, t.kode_trans, t.pokok, "
                                  "t.keterangan, t.sandi_trans, t.no_rekening_vs, t.kode_kantor, t.verifikasi, t.kuitansi, t.tob, "
                                  "t.userid) FROM $DB.tabtrans t JOIN $DB.kretrans k ON k.kretrans_id = t.trans_id_source WHERE "
                                  "t.modul_id_source = 'KRE' ORDER BY t.tabtrans_id"));
    add("journal", QStringLiteral("SELECT CONCAT_WS(' ', k.no_rekening, m.kode_kantor, m.cost_center, m.tgl_trans, m.no_bukti, m.uraian, "
                                  "(SELECT GROUP_CONCAT(CONCAT_WS('/', d.kode_perk, d.debet, d.kredit) ORDER BY d.trans_id) FROM "
                                  "$DB.transaksi_detail d WHERE d.master_id = m.trans_id)) FROM $DB.transaksi_master m JOIN $DB.kretrans "
                                  "k ON k.kretrans_id = m.trans_id_source WHERE m.modul_id_source = 'KRE' ORDER BY m.trans_id"));
    add("insurance", QStringLiteral("SELECT CONCAT_WS(' ', a.no_rekening, a.tgl_trans, a.jenis, a.pokok, a.kode_perk_ass, a.keterangan, "
                                    "a.kode_kantor, k.no_rekening) FROM $DB.asstrans a JOIN $DB.kretrans k ON k.kretrans_id = "
                                    "a.trans_id_source ORDER BY a.kreass_id"));
    // A loan's jobs in the order it queued them; the loans' own order is
    // that of their saves, which go out side by side.
    add("job", QStringLiteral("SELECT CONCAT_WS(' ', j.modul, COALESCE(b.no_rekening, k.no_rekening), b.no_rekening_vs, b.pokok) FROM "
                              "$DB.sys_jobtodo j LEFT JOIN $DB.tabtrans b ON j.modul = 'TAB' AND b.tabtrans_id = "
                              "SUBSTRING_INDEX(SUBSTRING_INDEX(j.job_todo, ', ', -1), ')', 1) LEFT JOIN $DB.kretrans k ON j.modul = "
                              "'KRR' AND k.kretrans_id = SUBSTRING_INDEX(SUBSTRING_INDEX(j.job_todo, ', ', -1), ')', 1) LEFT JOIN "
                              "$DB.kretrans bk ON bk.kretrans_id = b.trans_id_source ORDER BY COALESCE(bk.no_rekening, "
                              "k.no_rekening), j.id"));
    add("deferral", QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, tgl_trans, jkw, tgl_jt, provisi, adm_lainnya, biaya, keterangan, "
                                   "kode_kantor) FROM $DB.kre_accru_kyd ORDER BY no_rekening"));
    add("loan balance", QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, saldo_akhir) FROM $DB.kredit ORDER BY no_rekening"));
    add("savings balance", QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, saldo_akhir) FROM $DB.tabung ORDER BY no_rekening"));
    add("chart", QStringLiteral("SELECT CONCAT_WS(' ', kode_perk, saldo_debet, saldo_kredit, saldo_akhir) FROM $DB.perkiraan ORDER BY kode_perk"));
    return out;
}

// EKO's loan, between ANI's and DEDI's in the list, names a savings account
// the bank does not have.
const QString kEko = QStringLiteral("001.N56AZ");

class NukoBatch : public NukoDisbursement {
protected:
    void SetUp() override
    {
        NukoDisbursement::SetUp();
        LoanRow l;
        l.no_rekening = kEko;
        l.nasabah_id = QStringLiteral("001.N01");
        l.plafond = QStringLiteral("3000000");
        l.tgl_realisasi = savtest::kBusinessDate;
        l.status = 0;
        l.norek_tabungan = QStringLiteral("001.999999");
        insertLoan(l);
        insertBills(l);
        exec(QStringLiteral("UPDATE %1.kredit SET kode_produk='56', type_kredit='700', provisi=10000 WHERE no_rekening=%2").arg(DbName, q(kEko)));
    }

    // The run and its listed loans as the screen has them.
    void listedRun(partner::NukoRun& run, std::vector<partner::NukoLoan>& loans)
    {
        open([&](Tfr_TransaksiRealisasiKreditKolektifNUKO& f) {
            f.no_kuitansi->setText(QStringLiteral("NUKO-001"));
            ASSERT_TRUE(f.readRun(run));
            for (int r = 0; r < f.MyQKreditKolektif.rowCount(); ++r)
                loans.push_back(partner::NukoListedLoan(f.MyQKreditKolektif, r));
        });
    }

    // The listed loans made ready as one batch, in list order: ANI's, EKO's
    // (refused), DEDI's.
    std::vector<partner::NukoPrepared> preparedBatch()
    {
        partner::NukoRun run;
        std::vector<partner::NukoLoan> loans;
        listedRun(run, loans);
        EXPECT_EQ(loans.size(), 3u);
        QHash<QString, QHash<QString, QString>> integrations;
        return partner::PrepareNukoBatch(run, loans, integrations, loan::SavingsReportCodes());
    }

    // The loans one by one as before batches: each read, checked, given its
    // identifiers and its statements run, inside the transaction the test
    // holds open. The refusals.
    static QStringList oneByOne(const partner::NukoRun& run, const std::vector<partner::NukoLoan>& listed)
    {
        QStringList refused;
        QHash<QString, QHash<QString, QString>> integrations;
        for (partner::NukoLoan loan : listed) {
            partner::ReadNukoLoan(loan, integrations);
            if (const auto refusal = partner::NukoLoanRefusal(run, loan)) {
                refused << loan.no_rekening + QStringLiteral(" : ") + *refusal;
                continue;
            }
            // Inside the caller's open transaction, not committed.
            EXPECT_TRUE(MainConnection()->run(partner::NukoDisbursementScript(run, loan).join(QStringLiteral("\r\n"))))
                << MainConnection()->lastError().text().toStdString();
        }
        return refused;
    }
};

// Goal: the run a thousand loans at a time leaves what the loans one by one
// leave: the same rows in the same order, journal lines, jobs and balances,
// for a borrower of another branch too; a loan refused midway is named and
// the loans after it are paid. Method: the loans one by one inside a
// transaction that is then rolled back, so that the run starts from the
// same bank.
TEST_F(NukoBatch, TheRunWritesWhatTheLoansOneByOneWrite)
{
    partner::NukoRun run;
    std::vector<partner::NukoLoan> loans;
    listedRun(run, loans);
    ASSERT_EQ(loans.size(), 3u);
    const QStringList before = leftBehind();
    const QStringList totalsBefore = totalsBesideLines();
    ASSERT_TRUE(MainConnection()->startTransaction());
    const QStringList refused = oneByOne(run, loans);
    const QStringList alone = leftBehind();
    ASSERT_TRUE(MainConnection()->rollback());
    EXPECT_EQ(refused, QStringList{QStringLiteral("001.N56AZ : No Rekening Tabungan 001.999999 tidak ada...!")});
    ASSERT_EQ(leftBehind(), before);

    open([&](Tfr_TransaksiRealisasiKreditKolektifNUKO& f) {
        f.no_kuitansi->setText(QStringLiteral("NUKO-001"));
        answers.nextQuestion(true);
        loantest::click(f, "bt_proses");
        EXPECT_EQ(listed(f), QStringList{kEko});
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 2"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("001.N56AZ an.: ANI SURYANI : No Rekening Tabungan 001.999999 tidak ada...!")))
        << answers.messageTexts().join(u'|').toStdString();
    const QStringList batched = leftBehind();
    EXPECT_EQ(batched, alone);
    EXPECT_GT(batched.size(), before.size() + 20);
    EXPECT_EQ(totalsBesideLines(), totalsBefore);
    EXPECT_EQ(unbalanced(), QStringList());
    // The runner posts the transfers to the developer's accounts.
    runJobs();
    ztest::expectBooksAgree();
}

// Goal: a batch whose look-up reply the network lost books nothing twice:
// the run pays each loan once, or leaves it listed for the next run, which
// pays it once.
TEST_F(NukoBatch, ALostBatchReadBooksNothingTwice)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    {
        ztest::MainConnectionThroughProxy through(proxy);
        proxy.loseNext(QStringLiteral(" UNION ALL SELECT "), ztest::FaultProxy::Loss::Reply);
        runAll();
        EXPECT_EQ(proxy.losses(), 1);
    }
    runAll();
    EXPECT_EQ(disbursements().size(), 2);
    EXPECT_EQ(jobs().size(), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.tabtrans WHERE kode_trans='210'")), QStringLiteral("7"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.kretrans WHERE my_kode_trans='100' AND no_rekening='001.N56AZ'")),
              QStringLiteral("0"));
    EXPECT_EQ(unbalanced(), QStringList());
    runJobs();
    ztest::expectBooksAgree();
}

// Goal: two tellers running the same branch's disbursement at the same
// moment (both listed the loans before either saved) pay each loan once:
// the guard under the loan's lock refuses the second of each.
TEST_F(NukoBatch, TwoRunsOfOneBranchAtOncePayEachLoanOnce)
{
    partner::NukoRun run;
    std::vector<partner::NukoLoan> listedLoans;
    listedRun(run, listedLoans);
    const loan::SandiOf sandiOf = loan::SavingsReportCodes();
    QHash<QString, QHash<QString, QString>> integrations;
    const std::vector<QStringList> runs = twoRunsOf([&] {
        std::vector<partner::NukoLoan> loans = listedLoans;
        return partner::PrepareNukoBatch(run, loans, integrations, sandiOf);
    });
    ASSERT_EQ(runs[0].size(), 2);
    expectEachLoanPaidOnce(runsAtOnce(runs), 2);
    EXPECT_EQ(disbursements().size(), 2);
    EXPECT_EQ(jobs().size(), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.tabtrans WHERE kode_trans='210'")), QStringLiteral("7"));
    EXPECT_EQ(unbalanced(), QStringList());
    runJobs();
    ztest::expectBooksAgree();
}

// Goal: a loan whose journal lines fail to go in while their triggers stand
// aside (the totals are moved by the save's own statement) is given up
// whole, and the session's later lines move their accounts' totals again.
// Method: the batch made ready, then the sequence the lines draw their ids
// from set back onto a line that exists, so that DEDI's lines meet a
// duplicate key inside their statement; then a plain voucher on the same
// connection.
TEST_F(NukoBatch, LinesFailingWhileTheirTriggersStandAsideLeaveLaterLinesCounted)
{
    const std::vector<partner::NukoPrepared> prepared = preparedBatch();
    ASSERT_EQ(prepared.size(), 3u);
    ASSERT_FALSE(prepared[2].refusal);
    const QStringList totalsBefore = totalsBesideLines();
    const QString next = value(QStringLiteral("SELECT NEXTVAL(%1.seq_next_id)").arg(DbName));
    const QString taken = value(QStringLiteral("SELECT MIN(trans_id) FROM %1.transaksi_detail").arg(DbName));
    ASSERT_FALSE(taken.isEmpty());
    exec(QStringLiteral("ALTER SEQUENCE %1.seq_next_id RESTART WITH %2").arg(DbName, taken));
    const zdb::ScriptResult dedi = zdb::runScript(*MainConnection(), prepared[2].script().join(QStringLiteral("\r\n")));
    exec(QStringLiteral("ALTER SEQUENCE %1.seq_next_id RESTART WITH %2").arg(DbName, next));
    EXPECT_FALSE(dedi.ok);
    EXPECT_TRUE(dedi.error.contains(QStringLiteral("Duplicate entry"))) << dedi.error.toStdString();
    EXPECT_EQ(disbursements(), QStringList());
    EXPECT_EQ(value(QStringLiteral("SELECT IFNULL(@zentara_saldo_per_set, 'clear')")), QStringLiteral("clear"));
    ASSERT_TRUE(writeVoucherLineByLine());
    EXPECT_EQ(totalsBesideLines(), totalsBefore);
    EXPECT_EQ(unbalanced(), QStringList());
    ztest::expectBooksAgree();
}

// Goal: a loan another teller changes between the batch's read and its
// save is refused by its save, not booked with the figures read before:
// its plafond lowered, the loan closed, its verification taken back. The
// other loan of the batch is paid.
struct ChangedMeanwhile {
    const char* name;
    const char* change;  // on ANI's loan, after the batch is prepared
};
class NukoChangedMeanwhile : public NukoBatch, public ::testing::WithParamInterface<ChangedMeanwhile> {};

TEST_P(NukoChangedMeanwhile, TheSaveRefusesTheLoanInsteadOfBookingStaleFigures)
{
    const std::vector<partner::NukoPrepared> prepared = preparedBatch();
    ASSERT_EQ(prepared.size(), 3u);
    ASSERT_FALSE(prepared[0].refusal);
    exec(QString::fromLatin1(GetParam().change).replace(QStringLiteral("$DB"), DbName));
    const zdb::ScriptResult ani = zdb::runScript(*MainConnection(), prepared[0].script().join(QStringLiteral("\r\n")));
    const zdb::ScriptResult dedi = zdb::runScript(*MainConnection(), prepared[2].script().join(QStringLiteral("\r\n")));
    EXPECT_TRUE(dedi.ok) << dedi.error.toStdString();
    EXPECT_FALSE(ani.ok) << "booked: " << count(QStringLiteral("SELECT CONCAT_WS(' ', k.pokok, r.jml_pinjaman, r.status, r.verifikasi) "
                                                             "FROM $DB.kretrans k JOIN $DB.kredit r USING (no_rekening) WHERE "
                                                             "k.my_kode_trans='100' AND k.no_rekening='001.N56A'")).toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM $DB.kretrans WHERE my_kode_trans='100' AND no_rekening='001.N56A'")),
              QStringLiteral("0"));
    runJobs();
    ztest::expectBooksAgree();
}

INSTANTIATE_TEST_SUITE_P(
    AnotherTeller, NukoChangedMeanwhile,
    ::testing::Values(ChangedMeanwhile{"plafondLowered", "UPDATE $DB.kredit SET jml_pinjaman=8000000 WHERE no_rekening='001.N56A'"},
                      ChangedMeanwhile{"loanClosed", "UPDATE $DB.kredit SET status=2 WHERE no_rekening='001.N56A'"},
                      ChangedMeanwhile{"verificationTakenBack", "UPDATE $DB.kredit SET verifikasi='0' WHERE no_rekening='001.N56A'"}),
    [](const auto& info) { return std::string(info.param.name); });

// Goal: each loan of a batch carries the time of its own save, as its
// journal does, not the time its batch was made ready: a batch whose saves
// take a while (a thousand loans, a retry answered later) stamps its last
// loans with the moment they were booked.
TEST_F(NukoBatch, EachLoanCarriesTheTimeOfItsOwnSave)
{
    const std::vector<partner::NukoPrepared> prepared = preparedBatch();
    ASSERT_EQ(prepared.size(), 3u);
    ASSERT_FALSE(prepared[2].refusal);
    // The loans before DEDI's take their time to save.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const zdb::ScriptResult dedi = zdb::runScript(*MainConnection(), prepared[2].script().join(QStringLiteral("\r\n")));
    ASSERT_TRUE(dedi.ok) << dedi.error.toStdString();
    // Seconds from the loan row's time to its journal's, written by the
    // server in the same transaction.
    const QString late = count(QStringLiteral(
        "SELECT MAX(MOD(TIME_TO_SEC(TIME(m.waktu)) - TIME_TO_SEC(k.jam) + 86400, 86400)) FROM $DB.kretrans k JOIN $DB.transaksi_master m "
        "ON m.trans_id_source = k.kretrans_id AND m.modul_id_source = 'KRE' WHERE k.my_kode_trans = '100' AND k.no_rekening = '001.N56B'"));
    EXPECT_LE(late.toInt(), 1) << "the loan row's time is " << late.toStdString() << " s before its save";
    runJobs();
    ztest::expectBooksAgree();
}

// Goal: a transaction cost is booked only against fees: with all four fees
// 0 the journal holds the loan's two lines and nothing else, with a fee it
// gains the fee lines and the cost pair. Method: the postings in memory
// (the fixture gives the check after the test a bank of its own, not the
// one the previous test left).
class NukoPostings : public NukoDisbursement {};

TEST_F(NukoPostings, ATransactionCostWithoutFeesBooksNoCostLines)
{
    partner::NukoRun run;
    run.verified = true;
    run.kode_trans = QStringLiteral("110");
    run.kode_kantor = run.kode_cabang = run.kode_cabang_pusat = run.userOffice = QStringLiteral("001");
    run.no_rek_coa_d = QStringLiteral("1030101");
    run.jml_pencairan = Amount::fromInt(1000000);
    run.interOffice = [](const QString&, const QString& defaultAccount) { return defaultAccount; };
    partner::NukoLoan loan;
    loan.no_rekening = QStringLiteral("001.N56C");
    loan.norek_tabungan = QStringLiteral("001.000103");
    loan.kode_cabang_tabungan = QStringLiteral("001");
    loan.hutang = QStringLiteral("2010101");
    loan.amounts.jml_pinjaman = Amount::fromInt(1000000);
    loan.biaya_transaksi = Amount::fromInt(5000);
    loan.accounts = {{QStringLiteral("kode_perk_provisi"), QStringLiteral("2030101")},
                     {QStringLiteral("kode_perk_biaya_trans_accru"), QStringLiteral("1030103")},
                     {QStringLiteral("kode_perk_titipan_biaya_trans"), QStringLiteral("2030103")}};
    auto lines = [&] {
        QStringList out;
        const partner::NukoPosting posting = partner::BuildNukoPosting(run, loan);
        for (const auto& l : posting.vouchers.front().legs)
            out << l.kode_perk + QStringLiteral(" ") + l.debet.toSql(0) + QStringLiteral(" ") + l.kredit.toSql(0);
        return out;
    };
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("1030101 1000000 0"), QStringLiteral("2010101 0 1000000")}));
    loan.amounts.provisi = Amount::fromInt(10000);
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("1030101 1000000 0"), QStringLiteral("2010101 0 1000000"),
                                    QStringLiteral("2010101 10000 0"), QStringLiteral("2030101 0 10000"),
                                    QStringLiteral("1030103 5000 0"), QStringLiteral("2030103 0 5000")}));
}

}  // namespace nukotest
