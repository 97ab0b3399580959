// Goal: the shop-owner programme's disbursement pays each ticked loan once
// into the borrower's own savings account with every deduction withdrawn,
// the premiums insured, the debt settlement and the transfer paid from the
// placement (or staged for a later transfer date, and then left in the
// savings), every journal balanced and the prospect at status 5; a savings
// account of another branch goes through the inter-office journals; two
// tellers on one loan, a lost reply or a second run never pay a loan
// twice; a refused authorisation writes nothing.
// Method: the teller opens "Transaksi Kredit - Realisasi  Kolektif LANTO"
// from the menu over a bank with two booked programme loans due today,
// ticks them and presses "Ok, Proses"; the rows are read back.
#include "core/ParamTable.h"
#include "core/pickers/GridSettings.h"
#include "loan/BrowseTransaksiKredit.h"
#include "loan/RepostStore.h"
#include "loan/TransactionBrowserStore.h"
#include "loan/rules/Reposting.h"
#include "partner/LantoDisbursement.h"
#include "partner/PartnerMenu.h"
#include "partner/TransaksiRealisasiKreditKolektifLanto.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/partner/PartnerBooks.h"
#include "tests/support/BooksAgree.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QItemSelectionModel>
#include <iostream>

namespace {

using loanmoney::exec;
using loanmoney::value;
using loanmoney::rows;
using loanmoney::q;
using loanmoney::rupiah;
using loanmoney::balanceOf;
using loanmoney::raceOnLoan;
using loanmoney::runsAtOnce;
using loanmoney::twoRunsOf;
using loanmoney::expectEachLoanPaidOnce;
using loanmoney::insertLoan;
using loanmoney::insertBills;
using loanmoney::LoanRow;
using loanmoney::LoanMoneyTest;
using loanmoney::RaceOutcome;

QString SE(const QString& sql) { return QString(sql).replace(QStringLiteral("$SE"), DbPartnerSe).replace(QStringLiteral("$DB"), DbName); }

// ANI's loan pays into her savings at the head office; DEDI's into his at
// branch 010.
const QString kAni = QStringLiteral("001.L71");
const QString kDedi = QStringLiteral("001.L72");
const QString kAniSavings = QStringLiteral("001.000103");
const QString kDediSavings = QStringLiteral("010.000201");

class LantoDisbursement : public LoanMoneyTest {
protected:
    static void SetUpTestSuite()
    {
        LoanMoneyTest::SetUpTestSuite();
        RegisterPartnerMenuCommands();
        for (const char* who : {"tel1", "tel2"})
            ledgertest::grant(who, "fr_TransaksiRealisasiKreditKolektifLanto");
    }

    void SetUp() override
    {
        // The previous test's placement and its rows go before the bank's
        // books are opened.
        exec(QStringLiteral("DELETE FROM %1.abatrans").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.aba WHERE no_rekening = 'ABA-LANTO'").arg(DbName));
        LoanMoneyTest::SetUp();
        exec(QStringLiteral("REPLACE INTO %1.kre_produk (kode_produk, deskripsi_produk, flg_aktif) VALUES ('71', 'KREDIT LANTO', 1)")
                 .arg(DbName));
        for (const auto& [account, savings, plafond, prospek] :
             {std::tuple{kAni, kAniSavings, "3000000", 71}, std::tuple{kDedi, kDediSavings, "2000000", 72}}) {
            LoanRow l;
            l.no_rekening = account;
            l.plafond = QString::fromLatin1(plafond);
            l.tgl_realisasi = savtest::kBusinessDate;
            l.status = 0;
            l.norek_tabungan = savings;
            insertLoan(l);
            insertBills(l);
            exec(SE(QStringLiteral("INSERT INTO $SE.prospek (id, status) VALUES (%1, 6) ON DUPLICATE KEY UPDATE status = 6")
                       .arg(prospek)));
            exec(SE(QStringLiteral("INSERT INTO $SE.kredit (prospek_id, nasabah_id, no_perjanjian, NO_ALTERNATIF, pelunasan_lanto, "
                                  "transfer_debitur) VALUES (%1, 'N%1', 'L-%1', %2, 400000, 100000) ON DUPLICATE KEY UPDATE "
                                  "NO_ALTERNATIF = VALUES(NO_ALTERNATIF)")
                       .arg(prospek)
                       .arg(q(account))));
        }
        exec(SE(QStringLiteral("DELETE FROM $SE.tabtrans")));
        exec(QStringLiteral("UPDATE %1.kredit SET kode_produk='71', type_kredit='760', provisi=30000, adm_lainnya=20000, notariel=15000, "
                            "materai=10000, tabungan=25000, potongan1=50000, biaya_transaksi=5000 WHERE no_rekening IN (%2, %3)")
                 .arg(DbName, q(kAni), q(kDedi)));
        // The placement at another bank (a current account, kind "10") that
        // pays the settlements and transfers, and the transit account
        // between the savings and it.
        for (const auto& [kode, nama, induk, dk] : {std::tuple{"1040101", "GIRO BANK LAIN", "104", "D"},
                                                   std::tuple{"2130503", "RAB TABUNGAN", "213", "K"}})
            exec(QStringLiteral("INSERT IGNORE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                                "(%2, %3, %4, 2, 'D', %5)")
                     .arg(DbName, q(QString::fromLatin1(kode)), q(QString::fromLatin1(nama)), q(QString::fromLatin1(induk)),
                          q(QString::fromLatin1(dk))));
        exec(QStringLiteral("INSERT INTO %1.aba (no_rekening, nama_bank, kode_kantor, kode_integrasi, jenis, kode_perk, verifikasi, status) "
                            "VALUES ('ABA-LANTO', 'BANK MITRA', '001', '01', '10', '1040101', 1, 1)")
                 .arg(DbName));
        for (const auto& [key, v] : {std::pair{"KRE_INTEGRASI_KREDIT_LANTO", "01"}, std::pair{"KRE_PRODUK_KREDIT_LANTO", "71"},
                                     std::pair{"KRE_VERIFIKASI_TRANSAKSI_REALISASI", "OTOMATIS"},
                                     std::pair{"LANTO_REKENING_ABA", "ABA-LANTO"}, std::pair{"KODE_PERK_RAB_TABUNGAN", "2130503"}})
            savtest::setParam(QString::fromLatin1(key), QString::fromLatin1(v));
        ztest::openBooks();
    }

    // What the programme's postings do to the books by its own rules,
    // declared after the run: the notary fee is credited to the notary
    // payable (kode_perk_potongan1, 20113 here) without a row of the
    // notary-fee ledger, 50,000 a loan.
    static void expectNotaryFeesWithoutTheirLedger(int loans)
    {
        partnertest::expectLedgerOff("001", "20113", Amount::fromInt(-50000 * loans),
                                     QStringLiteral("the programme credits the notary fee to kode_perk_potongan1 without a notary-fee row"));
    }
    void open(const std::function<void(Tfr_TransaksiRealisasiKreditKolektifLANTO&)>& body)
    {
        savtest::runFromMenu<Tfr_TransaksiRealisasiKreditKolektifLANTO>(answers, "Mfr_TransaksiRealisasiKreditKolektifLanto", body);
    }

    static QStringList listed(Tfr_TransaksiRealisasiKreditKolektifLANTO& f)
    {
        QStringList out;
        const int column = f.MyQKreditKolektif.fieldIndex(QStringLiteral("no_rekening"));
        for (int r = 0; r < f.MyQKreditKolektif.rowCount(); ++r)
            out << f.MyQKreditKolektif.value(r, column).toString();
        return out;
    }

    // Ticks every listed loan, confirms and presses "Ok, Proses".
    void runAll(Tfr_TransaksiRealisasiKreditKolektifLANTO& f)
    {
        f.DBGrid1->selectAll();
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        loantest::click(f, "bt_proses");
    }

    // Ticks `account` alone, confirms and presses "Ok, Proses" (with a
    // transfer date, when given); the run reports it saved.
    void disburseOne(const QString& account, const QDate& transferDate = {})
    {
        open([&](Tfr_TransaksiRealisasiKreditKolektifLANTO& f) {
            f.no_kuitansi->setText(QStringLiteral("LNT-001"));
            if (transferDate.isValid())
                f.tgl_transfer->setDate(transferDate);
            ASSERT_TRUE(listed(f).contains(account));
            f.DBGrid1->selectRow(int(listed(f).indexOf(account)));
            answers.nextQuestion(true);
            loantest::click(f, "bt_proses");
        });
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 1"))) << answers.messageTexts().join(u'|').toStdString();
        answers.clear();
    }

    // The run as the screen reads it for every listed loan (the tellers'
    // limits above its total), and the listed loans.
    void listedRun(partner::LantoRun& run, std::vector<partner::LantoLoan>& loans)
    {
        exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran_ob = 50000000 WHERE `user` IN ('tel1', 'tel2')").arg(DbName));
        open([&](Tfr_TransaksiRealisasiKreditKolektifLANTO& f) {
            ASSERT_TRUE(f.readRun(run, rupiah("5000000"), true));
            for (int r = 0; r < f.MyQKreditKolektif.rowCount(); ++r)
                loans.push_back(partner::LantoListedLoan(f.MyQKreditKolektif, r));
        });
    }

    static QStringList disbursements()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, pokok, provisi, adm_lainnya, tabungan, potongan1, "
                                   "no_rekening_tabungan, verifikasi) FROM %1.kretrans WHERE my_kode_trans='100' AND no_rekening IN "
                                   "(%2, %3) ORDER BY no_rekening")
                        .arg(DbName, q(kAni), q(kDedi)));
    }
    // Journals that do not balance, by master (an opening balance "SA" stands
    // alone).
    static QStringList unbalanced()
    {
        return rows(QStringLiteral("SELECT d.master_id FROM %1.transaksi_detail d JOIN %1.transaksi_master m ON m.trans_id = d.master_id "
                                   "WHERE m.kode_jurnal <> 'SA' GROUP BY d.master_id HAVING SUM(d.debet) <> SUM(d.kredit)")
                        .arg(DbName));
    }
};

TEST_F(LantoDisbursement, PaysTheTickedLoansWithEveryDeductionFromThePlacement)
{
    const Amount aniBefore = balanceOf(kAniSavings);
    const Amount dediBefore = balanceOf(kDediSavings);
    open([&](Tfr_TransaksiRealisasiKreditKolektifLANTO& f) {
        EXPECT_EQ(listed(f), (QStringList{kAni, kDedi}));
        EXPECT_EQ(f.no_rek_coa_d->text(), QStringLiteral("1030101"));
        EXPECT_FALSE(f.cb_kode_transaksi->isEnabled());
        f.no_kuitansi->setText(QStringLiteral("LNT-001"));
        // The total follows the ticks.
        f.DBGrid1->selectRow(1);
        EXPECT_EQ(f.jml_pencairan->amount(), rupiah("2000000"));
        f.DBGrid1->selectAll();
        EXPECT_EQ(f.jml_pencairan->amount(), rupiah("5000000"));
        runAll(f);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses penyimpanan berhasil...\r\nTersimpan : 2")))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(listed(f), QStringList());
    });
    EXPECT_EQ(disbursements(), (QStringList{QStringLiteral("001.L71 3000000.00 30000.00 20000.00 25000.00 50000.00 001.000103 1"),
                                            QStringLiteral("001.L72 2000000.00 30000.00 20000.00 25000.00 50000.00 010.000201 1")}));
    // T = 30,000 + 20,000 + 15,000 + 10,000 + 25,000 + 50,000 + 400,000 +
    // 100,000 = 650,000; the savings gains the loan + 25,000 - T.
    EXPECT_EQ(balanceOf(kAniSavings), aniBefore + rupiah("3000000") + rupiah("25000") - rupiah("650000"));
    EXPECT_EQ(balanceOf(kDediSavings), dediBefore + rupiah("2000000") + rupiah("25000") - rupiah("650000"));
    EXPECT_EQ(unbalanced(), QStringList());
    // Per loan: two insurance rows, the settlement and the transfer paid
    // from the placement with a settlement journal each.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, jenis, pokok) FROM %1.asstrans ORDER BY no_rekening, jenis").arg(DbName)),
              (QStringList{QStringLiteral("001.L71 JAMINAN 10000.00"), QStringLiteral("001.L71 JIWA 15000.00"),
                           QStringLiteral("001.L72 JAMINAN 10000.00"), QStringLiteral("001.L72 JIWA 15000.00")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, giro_pokok, kode_perk_ob, kuitansi) FROM %1.abatrans ORDER BY "
                                  "abatrans_id")
                       .arg(DbName)),
              (QStringList{QStringLiteral("ABA-LANTO 400000.00 2130503 LNT-001"), QStringLiteral("ABA-LANTO 100000.00 2130503 LNT-001"),
                           QStringLiteral("ABA-LANTO 400000.00 2130503 LNT-001"), QStringLiteral("ABA-LANTO 100000.00 2130503 LNT-001")}));
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(kredit) - SUM(debet) FROM %1.transaksi_detail WHERE kode_perk = '1040101'").arg(DbName)),
              QStringLiteral("1000000.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(kredit) - SUM(debet) FROM %1.transaksi_detail WHERE kode_perk = '2130503'").arg(DbName)),
              QStringLiteral("0.00"));
    // The placement's balance follows its rows.
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir_pokok FROM %1.aba WHERE no_rekening = 'ABA-LANTO'").arg(DbName)),
              QStringLiteral("-1000000.00"));
    // DEDI's savings is kept at branch 010: his journal 1 credits the
    // inter-office account, and the journals of both branches follow.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT m.kode_kantor) FROM %1.transaksi_master m JOIN %1.kretrans t ON "
                                   "m.trans_id_source = t.kretrans_id WHERE t.no_rekening = %2 AND t.my_kode_trans = '100'")
                        .arg(DbName, q(kDedi))),
              QStringLiteral("2"));
    // His savings liability moves in 010's books only: the loan in, the
    // 650,000 of deductions out, his 25,000 of compulsory savings back.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', m.kode_kantor, SUM(d.kredit) - SUM(d.debet)) FROM %1.transaksi_master m JOIN "
                                  "%1.transaksi_detail d ON d.master_id = m.trans_id JOIN %1.kretrans t ON m.trans_id_source = "
                                  "t.kretrans_id AND m.modul_id_source = 'KRE' WHERE t.no_rekening = %2 AND t.my_kode_trans = '100' "
                                  "AND d.kode_perk = '2010101' GROUP BY m.kode_kantor HAVING SUM(d.kredit) <> SUM(d.debet)")
                       .arg(DbName, q(kDedi))),
              (QStringList{QStringLiteral("010 1375000.00")}));
    EXPECT_EQ(rows(SE(QStringLiteral("SELECT CONCAT_WS(' ', id, status, pelunasan_debitur, transfer_debitur) FROM $SE.prospek WHERE id IN "
                                    "(71, 72) ORDER BY id"))),
              (QStringList{QStringLiteral("71 5 400000.00 100000.00"), QStringLiteral("72 5 400000.00 100000.00")}));
    EXPECT_EQ(value(SE(QStringLiteral("SELECT COUNT(*) FROM $SE.tabtrans"))), QStringLiteral("0"));

    // A second run finds nothing to disburse.
    open([&](Tfr_TransaksiRealisasiKreditKolektifLANTO& f) {
        EXPECT_EQ(listed(f), QStringList());
        runAll(f);
    });
    EXPECT_EQ(disbursements().size(), 2);
    expectNotaryFeesWithoutTheirLedger(2);
}

// Goal: with a transfer date after the disbursement date the settlement and
// the transfer are staged for the partner and stay in the savings; the
// disbursement journal balances without them.
TEST_F(LantoDisbursement, ALaterTransferDateStagesTheSettlementAndTransfer)
{
    const Amount before = balanceOf(kAniSavings);
    open([&](Tfr_TransaksiRealisasiKreditKolektifLANTO& f) {
        f.tgl_transfer->setDate(savtest::kBusinessDate.addDays(5));
        f.DBGrid1->selectRow(0);
        answers.nextQuestion(true);
        loantest::click(f, "bt_proses");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 1"))) << answers.messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(balanceOf(kAniSavings), before + rupiah("3000000") + rupiah("25000") - rupiah("150000"));
    EXPECT_EQ(unbalanced(), QStringList());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abatrans").arg(DbName)), QStringLiteral("0"));
    EXPECT_EQ(rows(SE(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, no_rekening_kre, no_rekening_tab, tgl_transaksi, jumlah, "
                                    "my_kode_trans) FROM $SE.tabtrans ORDER BY id"))),
              (QStringList{QStringLiteral("L-71 001.L71 001.000103 2024-03-20 400000.00 200"),
                           QStringLiteral("L-71 001.L71 001.000103 2024-03-20 100000.00 200")}));
    EXPECT_EQ(value(SE(QStringLiteral("SELECT status FROM $SE.prospek WHERE id = 71"))), QStringLiteral("5"));
    EXPECT_EQ(value(SE(QStringLiteral("SELECT status FROM $SE.prospek WHERE id = 72"))), QStringLiteral("6"));
    expectNotaryFeesWithoutTheirLedger(1);
}

// Goal: the placement that pays the settlements and transfers ends at the
// balance its rows give, counting the rows it had before the run: each
// loan's save moves it by its own placement rows only. Method: a placement
// with an earlier deposit and its balance from its rows; after the run the
// balance is recomputed from all rows and must not change.
TEST_F(LantoDisbursement, ThePlacementEndsAtTheBalanceOfAllItsRows)
{
    exec(QStringLiteral("INSERT INTO %1.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, giro_pokok, kode_trans, "
                        "verifikasi) VALUES (%1.get_next_id(), '2024-03-01', 'ABA-LANTO', '100', 5000000, '101', '1')")
             .arg(DbName));
    exec(QStringLiteral("CALL %1.sp_ABASetSaldoAkhir('ABA-LANTO')").arg(DbName));
    ztest::openBooks();  // the earlier deposit is the placement's opening
    open([&](Tfr_TransaksiRealisasiKreditKolektifLANTO& f) {
        runAll(f);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 2"))) << answers.messageTexts().join(u'|').toStdString();
    });
    const QString balance = QStringLiteral("SELECT saldo_akhir_pokok FROM %1.aba WHERE no_rekening = 'ABA-LANTO'").arg(DbName);
    EXPECT_EQ(value(balance), QStringLiteral("4000000.00"));
    exec(QStringLiteral("CALL %1.sp_ABASetSaldoAkhir('ABA-LANTO')").arg(DbName));
    EXPECT_EQ(value(balance), QStringLiteral("4000000.00"));
    EXPECT_EQ(unbalanced(), QStringList());
    expectNotaryFeesWithoutTheirLedger(2);
}

// Goal: a disbursement deleted in the loan transactions' browser takes its
// placement rows with it and leaves the placement's stored balance at the
// rows that remain, so that the next run, which moves the balance by its
// own rows only, ends at the balance of all rows. Method: ANI's loan alone
// disbursed, its disbursement deleted through the browser's save with a
// supervisor's approval, then DEDI's disbursed; the stored balance is
// compared with the sum of the rows.
TEST_F(LantoDisbursement, ADisbursementDeletedInTheBrowserLeavesThePlacementAtItsRows)
{
    ledgertest::grant("tel1", "fr_BrowseTransaksiKredit");
    exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user`='spvkre' AND jenis='HAPUS_TRANSAKSI_KRE'").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvkre', 'HAPUS_TRANSAKSI_KRE')").arg(DbName));
    const QString stored = QStringLiteral("SELECT saldo_akhir_pokok FROM %1.aba WHERE no_rekening = 'ABA-LANTO'").arg(DbName);
    const QString ofRows = QStringLiteral("SELECT -COALESCE(SUM(giro_pokok), 0) FROM %1.abatrans WHERE no_rekening = 'ABA-LANTO'").arg(DbName);
    disburseOne(kAni);
    ASSERT_EQ(value(stored), QStringLiteral("-500000.00"));
    const qint64 id = value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE my_kode_trans = '100' AND no_rekening = %2")
                                .arg(DbName, q(kAni)))
                          .toLongLong();
    ASSERT_NE(id, 0);
    savtest::runFromMenu<Tfr_BrowseTransaksiKredit>(answers, "Mfr_BrowseTransaksiKredit", [&](Tfr_BrowseTransaksiKredit& f) {
        auto& list = f.MyQBrowseKredit;
        for (int r = 0; r < list.rowCount(); ++r)
            if (list.value(r, list.fieldIndex(QStringLiteral("kretrans_id"))).toLongLong() == id) {
                f.DBGrid1->setCurrentRow(r);
                f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(r, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
        ASSERT_EQ(f.DBGrid1->selectedRows().size(), 1);
        answers.nextQuestion(true);  // "Hapus Transaksi yang dipilih (1 record) ?"
        loanmoney::approveHere(answers, "spvkre", QStringLiteral("salah input"));
        loantest::click(f, "bt_delete");
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil menghapus (1 record) ?")))
        << answers.messageTexts().join(u'|').toStdString();
    answers.clear();
    EXPECT_EQ(value(ofRows), QStringLiteral("0.00"));
    EXPECT_EQ(value(stored), value(ofRows));
    disburseOne(kDedi);
    EXPECT_EQ(value(ofRows), QStringLiteral("-500000.00"));
    EXPECT_EQ(value(stored), value(ofRows));
    EXPECT_EQ(unbalanced(), QStringList());
    expectNotaryFeesWithoutTheirLedger(1);
}

// Goal: a programme disbursement reposted from the loan transactions'
// browser (the correction that deletes and rebuilds a disbursement's
// journals and savings legs) leaves the borrower's savings, the placement
// and the ledger as they were: its settlement and transfer to the
// placement are money that left the savings. Method: ANI's loan alone
// disbursed through the screen, then reposted through the browser's
// script; the savings balance, the placement's rows and the books compared.
TEST_F(LantoDisbursement, ARepostedDisbursementKeepsItsPlacementRowsInTheBooks)
{
    disburseOne(kAni);
    expectNotaryFeesWithoutTheirLedger(1);
    ztest::expectBooksAgree(QStringLiteral("after the disbursement"));
    const qint64 id = value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE my_kode_trans = '100' AND no_rekening = %2")
                                .arg(DbName, q(kAni)))
                          .toLongLong();
    ASSERT_NE(id, 0);
    ASSERT_EQ(loan::rules::RepostKindOf(loan::ReadKreRepostFacts(id)), loan::rules::RepostKind::Disbursement);
    const Amount savingsBefore = balanceOf(kAniSavings);
    const QString placementRows = QStringLiteral("SELECT COALESCE(SUM(giro_pokok), 0) FROM %1.abatrans WHERE no_rekening = 'ABA-LANTO'")
                                      .arg(DbName);
    ASSERT_EQ(value(placementRows), QStringLiteral("500000.00"));
    // The repost may refuse the row before sending anything; if it posts,
    // it must keep the programme's money where it is.
    QStringList script;
    try {
        script = loan::KreRepostScript(id, loan::rules::RepostKind::Disbursement, loan::ReadRepostRun());
    } catch (const zdb::DbError& e) {
        std::cerr << "repost refused: " << e.message().toStdString() << '\n';
    }
    if (!script.isEmpty()) {
        const RaceOutcome outcome = raceOnLoan(kAni, {script.join(QStringLiteral("\r\n"))});
        ASSERT_EQ(outcome.committed, 1) << outcome.errors.join(u'|').toStdString();
    }
    EXPECT_EQ(balanceOf(kAniSavings), savingsBefore);
    EXPECT_EQ(value(placementRows), QStringLiteral("500000.00"));
    EXPECT_EQ(unbalanced(), QStringList());
    ztest::expectBooksAgree(QStringLiteral("after the repost"));
}

// Goal: a programme disbursement deleted from the loan transactions'
// browser (a wrong entry) can be made again: the deletion takes the loan's
// rows, its journals and its placement rows (or the transfers it staged for
// the partner), so the loan is due again and its prospect must be open for
// the run again, or the borrower never gets the loan. Method: ANI's loan
// disbursed (its transfer today, or staged for a later date), deleted
// through the browser's script, then disbursed again through the screen;
// the placement's rows, the staged rows and the books compared.
class LantoDeletion : public LantoDisbursement, public ::testing::WithParamInterface<bool> {};

TEST_P(LantoDeletion, ADeletedDisbursementCanBeMadeAgain)
{
    const bool staged = GetParam();
    const QDate transferDate = staged ? savtest::kBusinessDate.addDays(5) : QDate();
    const QString placementRows = QStringLiteral("SELECT COALESCE(SUM(giro_pokok), 0) FROM %1.abatrans WHERE no_rekening = 'ABA-LANTO'")
                                      .arg(DbName);
    const QString stagedRows = SE(QStringLiteral("SELECT COUNT(*) FROM $SE.tabtrans WHERE no_rekening_kre = %1")).arg(q(kAni));
    const QString paid = staged ? QStringLiteral("0.00") : QStringLiteral("500000.00");
    const QString stagedCount = staged ? QStringLiteral("2") : QStringLiteral("0");
    const Amount savingsBefore = balanceOf(kAniSavings);
    disburseOne(kAni, transferDate);
    ASSERT_EQ(value(placementRows), paid);
    ASSERT_EQ(value(stagedRows), stagedCount);
    const qint64 id = value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE my_kode_trans = '100' AND no_rekening = %2")
                                .arg(DbName, q(kAni)))
                          .toLongLong();
    ASSERT_NE(id, 0);
    const RaceOutcome outcome = raceOnLoan(
        kAni, {loan::KreDeletionScript(loan::ReadKreDeletion(id), QStringLiteral("fr_BrowseTransaksiKredit")).join(QStringLiteral("\r\n"))});
    ASSERT_EQ(outcome.committed, 1) << outcome.errors.join(u'|').toStdString();
    ASSERT_EQ(value(placementRows), QStringLiteral("0.00"));
    ASSERT_EQ(disbursements(), QStringList());
    EXPECT_EQ(value(stagedRows), QStringLiteral("0"));
    EXPECT_EQ(balanceOf(kAniSavings), savingsBefore);
    EXPECT_EQ(value(SE(QStringLiteral("SELECT status FROM $SE.prospek WHERE id = 71"))), QStringLiteral("6"));
    // DEDI's prospect is not his to reopen.
    EXPECT_EQ(value(SE(QStringLiteral("SELECT status FROM $SE.prospek WHERE id = 72"))), QStringLiteral("6"));
    ztest::expectBooksAgree(QStringLiteral("after the deletion"));
    disburseOne(kAni, transferDate);
    EXPECT_EQ(disbursements().size(), 1);
    EXPECT_EQ(value(placementRows), paid);
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir_pokok FROM %1.aba WHERE no_rekening = 'ABA-LANTO'").arg(DbName)),
              staged ? QStringLiteral("0.00") : QStringLiteral("-500000.00"));
    EXPECT_EQ(value(stagedRows), stagedCount);
    EXPECT_EQ(value(SE(QStringLiteral("SELECT status FROM $SE.prospek WHERE id = 71"))), QStringLiteral("5"));
    EXPECT_EQ(unbalanced(), QStringList());
    if (!disbursements().isEmpty())
        expectNotaryFeesWithoutTheirLedger(1);
}

INSTANTIATE_TEST_SUITE_P(TransferTodayOrStaged, LantoDeletion, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Staged" : "TransferToday"; });

// Goal: two tellers disbursing the same loan at the same moment pay it
// once; the second is refused inside its transaction.
TEST_F(LantoDisbursement, TwoTellersOnOneLoanPayItOnce)
{
    // The loan as the run below lists it: no fees, a debt settlement only.
    exec(QStringLiteral("UPDATE %1.kredit SET provisi=0, adm_lainnya=0, notariel=0, materai=0, tabungan=0, potongan1=0, "
                        "biaya_transaksi=0 WHERE no_rekening=%2")
             .arg(DbName, q(kAni)));
    partner::LantoRun run;
    run.verified = true;
    run.tgl_realisasi = run.tgl_transfer = run.businessDate = savtest::kBusinessDate;
    run.kode_kantor = run.kode_cabang = run.kode_cabang_pusat = run.userOffice = QStringLiteral("001");
    run.kode_trans = QStringLiteral("110");
    run.deskripsi_trans = QStringLiteral("Pencairan ke Tabungan");
    run.tob = QStringLiteral("O");
    run.no_rek_coa_d = QStringLiteral("1030101");
    run.aba_rekening = QStringLiteral("ABA-LANTO");
    run.aba_kode_perk = partner::LantoPlacementAccount(run.aba_rekening);
    run.transit = QStringLiteral("2130503");
    run.userid = LoginUserId;
    run.jml_pencairan = rupiah("3000000");
    run.interOffice = [](const QString& branch, const QString& fallback) { return GetParam(QStringLiteral("KODE_PERK_AKA_") + branch, fallback); };
    partner::LantoLoan loan;
    loan.no_rekening = kAni;
    loan.nama_nasabah = QStringLiteral("ANI SURYANI");
    loan.norek_tabungan = kAniSavings;
    loan.jml_pinjaman = rupiah("3000000");
    loan.pelunasan = rupiah("400000");
    loan.prospek_id = 71;
    loan.no_perjanjian = QStringLiteral("L-71");
    partner::ReadLantoLoan(loan, QStringLiteral("01"));
    ASSERT_EQ(partner::LantoLoanRefusal(run, loan), std::nullopt);
    const Amount before = balanceOf(kAniSavings);
    QStringList scripts;
    for (int teller = 0; teller < 2; ++teller)
        scripts << partner::LantoDisbursementScript(run, loan).join(QStringLiteral("\r\n"));
    const RaceOutcome outcome = raceOnLoan(kAni, scripts);
    EXPECT_EQ(outcome.committed, 1);
    ASSERT_EQ(outcome.errors.size(), 1);
    EXPECT_TRUE(outcome.errors[0].contains(QStringLiteral("Go Live"))) << outcome.errors[0].toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE my_kode_trans='100' AND no_rekening=%2").arg(DbName, q(kAni))),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abatrans").arg(DbName)), QStringLiteral("1"));
    EXPECT_EQ(balanceOf(kAniSavings), before + rupiah("3000000") - rupiah("400000"));
}

// Goal: a loan whose reply the network lost is paid once, and the next
// loan follows.
TEST_F(LantoDisbursement, ALostReplyPaysTheLoanOnce)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    {
        ztest::MainConnectionThroughProxy through(proxy);
        proxy.loseNext(QStringLiteral("INSERT INTO %1.kretrans").arg(DbName), ztest::FaultProxy::Loss::Reply);
        open([&](Tfr_TransaksiRealisasiKreditKolektifLANTO& f) { runAll(f); });
        EXPECT_EQ(proxy.losses(), 1);
    }
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 2"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(disbursements().size(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abatrans").arg(DbName)), QStringLiteral("4"));
    EXPECT_EQ(unbalanced(), QStringList());
    expectNotaryFeesWithoutTheirLedger(2);
}

// What a run leaves, identifiers and clock times aside, each row tied to
// its loan and in the order written: loan transactions, savings rows,
// journals with their lines, insurance, placement and staged rows, fee
// deferrals, the prospects' states, then the balances.
QStringList leftBehind()
{
    QStringList out;
    auto add = [&out](const char* what, const QString& sql) {
        for (const QString& r : rows(SE(sql)))
            out << QString::fromLatin1(what) + QStringLiteral(": ") + r;
    };
    add("loan", QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, tgl_trans, kuitansi, pokok, provisi, materai, premi, notariel, "
                               "adm_lainnya, tabungan, potongan1, biaya_transaksi, keterangan, verifikasi, userid, kode_trans, tob, "
                               "no_rekening_tabungan, kode_kantor, posted_to_gl) FROM $DB.kretrans WHERE my_kode_trans = '100' ORDER BY "
                               "kretrans_id"));
    add("savings", QStringLiteral("SELECT CONCAT_WS(' ', k.no_rekening, t.no_rekening, t.tgl_trans, t.my_kode_trans, t.kode_trans, t.pokok, "
                                  "t.keterangan, t.sandi_trans, t.kode_kantor, t.verifikasi, t.kuitansi, t.tob) FROM $DB.tabtrans t JOIN "
                                  "$DB.kretrans k ON k.kretrans_id = t.trans_id_source WHERE t.modul_id_source = 'KRE' ORDER BY "
                                  "t.tabtrans_id"));
    add("journal", QStringLiteral("SELECT CONCAT_WS(' ', k.no_rekening, m.kode_kantor, m.cost_center, m.tgl_trans, m.no_bukti, m.uraian, "
                                  "(SELECT GROUP_CONCAT(CONCAT_WS('/', d.kode_perk, d.debet, d.kredit) ORDER BY d.trans_id) FROM "
                                  "$DB.transaksi_detail d WHERE d.master_id = m.trans_id)) FROM $DB.transaksi_master m JOIN $DB.kretrans "
                                  "k ON k.kretrans_id = m.trans_id_source WHERE m.modul_id_source = 'KRE' ORDER BY m.trans_id"));
    add("insurance", QStringLiteral("SELECT CONCAT_WS(' ', a.no_rekening, a.jenis, a.pokok, a.kode_perk_ass, a.keterangan) FROM "
                                    "$DB.asstrans a ORDER BY a.kreass_id"));
    add("placement", QStringLiteral("SELECT CONCAT_WS(' ', k.no_rekening, a.no_rekening, a.tgl_trans, a.giro_pokok, a.keterangan, "
                                    "a.kode_perk_ob) FROM $DB.abatrans a JOIN $DB.kretrans k ON k.kretrans_id = a.trans_id_source "
                                    "ORDER BY a.abatrans_id"));
    add("staged", QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, no_rekening_kre, tgl_transaksi, jumlah, keterangan) FROM $SE.tabtrans "
                                 "ORDER BY no_rekening_kre, keterangan"));
    add("prospect", QStringLiteral("SELECT CONCAT_WS(' ', id, status, tgl_realisasi, pelunasan_debitur, transfer_debitur) FROM $SE.prospek "
                                   "ORDER BY id"));
    add("deferral", QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, tgl_trans, jkw, tgl_jt, provisi, adm_lainnya, biaya, keterangan) "
                                   "FROM $DB.kre_accru_kyd ORDER BY no_rekening"));
    add("loan balance", QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, saldo_akhir) FROM $DB.kredit ORDER BY no_rekening"));
    add("savings balance", QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, saldo_akhir) FROM $DB.tabung ORDER BY no_rekening"));
    add("placement balance", QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, saldo_akhir_pokok) FROM $DB.aba ORDER BY no_rekening"));
    add("chart", QStringLiteral("SELECT CONCAT_WS(' ', kode_perk, saldo_debet, saldo_kredit, saldo_akhir) FROM $DB.perkiraan ORDER BY kode_perk"));
    return out;
}

// Goal: the run a thousand loans at a time leaves what the ticked loans one
// by one leave, a borrower of another branch among them, and a loan
// refused midway (its savings account not set) is named while the loans
// after it are paid. Method: the loans one by one inside a transaction that
// is then rolled back, so that the run starts from the same bank.
TEST_F(LantoDisbursement, TheRunWritesWhatTheLoansOneByOneWrite)
{
    const QString eko = QStringLiteral("001.L71Z");
    LoanRow l;
    l.no_rekening = eko;
    l.plafond = QStringLiteral("1000000");
    l.tgl_realisasi = savtest::kBusinessDate;
    l.status = 0;
    insertLoan(l);
    insertBills(l);
    exec(QStringLiteral("UPDATE %1.kredit SET kode_produk='71', type_kredit='760', norek_tabungan='' WHERE no_rekening=%2").arg(DbName, q(eko)));
    exec(SE(QStringLiteral("INSERT INTO $SE.prospek (id, status) VALUES (73, 6) ON DUPLICATE KEY UPDATE status = 6")));
    exec(SE(QStringLiteral("INSERT INTO $SE.kredit (prospek_id, nasabah_id, no_perjanjian, NO_ALTERNATIF, pelunasan_lanto, "
                           "transfer_debitur) VALUES (73, 'N73', 'L-73', %1, 0, 0) ON DUPLICATE KEY UPDATE NO_ALTERNATIF = "
                           "VALUES(NO_ALTERNATIF)")
                .arg(q(eko))));
    // The run's 6,000,000 within the teller's own limit.
    exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran_ob = 50000000 WHERE `user` IN ('tel1', 'tel2')").arg(DbName));

    partner::LantoRun run;
    std::vector<partner::LantoLoan> loans;
    open([&](Tfr_TransaksiRealisasiKreditKolektifLANTO& f) {
        ASSERT_EQ(listed(f), (QStringList{kAni, eko, kDedi}));
        ASSERT_TRUE(f.readRun(run, rupiah("6000000"), true));
        for (int r = 0; r < f.MyQKreditKolektif.rowCount(); ++r)
            loans.push_back(partner::LantoListedLoan(f.MyQKreditKolektif, r));
    });
    const QStringList before = leftBehind();
    ASSERT_TRUE(MainConnection()->startTransaction());
    QStringList refused;
    for (partner::LantoLoan loan : loans) {
        partner::ReadLantoLoan(loan, loan.kode_integrasi);
        if (const auto refusal = partner::LantoLoanRefusal(run, loan)) {
            refused << loan.no_rekening + QStringLiteral(" : ") + *refusal;
            continue;
        }
        // Inside the open transaction, not committed.
        EXPECT_TRUE(MainConnection()->run(partner::LantoDisbursementScript(run, loan).join(QStringLiteral("\r\n"))))
            << MainConnection()->lastError().text().toStdString();
    }
    const QStringList alone = leftBehind();
    ASSERT_TRUE(MainConnection()->rollback());
    EXPECT_EQ(refused, QStringList{QStringLiteral("001.L71Z : No Rekening Tabungan belum didefinisikan...!")});
    ASSERT_EQ(leftBehind(), before);

    open([&](Tfr_TransaksiRealisasiKreditKolektifLANTO& f) {
        f.no_kuitansi->setText(run.no_kuitansi);
        runAll(f);
        EXPECT_EQ(listed(f), QStringList{eko});
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 2"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("001.L71Z an.: ")));
    const QStringList batched = leftBehind();
    EXPECT_EQ(batched, alone);
    EXPECT_GT(batched.size(), before.size() + 20);
    EXPECT_EQ(unbalanced(), QStringList());
    expectNotaryFeesWithoutTheirLedger(2);
}

// Goal: two tellers running the same branch's disbursement at the same
// moment (both ticked the loans before either saved) pay each loan once:
// the second save of a loan waits for the first under its locks and is
// refused by its guard, never a deadlock, whichever order each run takes.
TEST_F(LantoDisbursement, TwoRunsOfOneBranchAtOncePayEachLoanOnce)
{
    partner::LantoRun run;
    std::vector<partner::LantoLoan> listedLoans;
    listedRun(run, listedLoans);
    const std::vector<QStringList> runs = twoRunsOf([&] {
        std::vector<partner::LantoLoan> loans = listedLoans;
        return partner::PrepareLantoBatch(run, loans, loan::SavingsReportCodes());
    });
    ASSERT_EQ(runs[0].size(), 2);
    expectEachLoanPaidOnce(runsAtOnce(runs), 2);
    for (const QString& loan : {kAni, kDedi})
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE my_kode_trans='100' AND no_rekening=%2").arg(DbName, q(loan))),
                  QStringLiteral("1"))
            << loan.toStdString();
    EXPECT_EQ(value(SE(QStringLiteral("SELECT COUNT(*) FROM $SE.prospek WHERE id IN (71, 72) AND status = 5"))), QStringLiteral("2"));
    EXPECT_EQ(unbalanced(), QStringList());
    expectNotaryFeesWithoutTheirLedger(2);
}

// Goal: a loan whose save fails at its last statements (everything but the
// prospect's new status and the balance written) leaves nothing behind:
// no loan transaction, savings, journal, insurance or placement row, its
// prospect still booked and its savings balance unchanged, while the loan
// before it stays paid; the loan is named among those not saved, and a
// later run pays it once. Method: the partner's prospect of DEDI refuses
// its disbursed status (a trigger of the partner's schema), the retry is
// declined; the trigger dropped, the run again.
TEST_F(LantoDisbursement, ALoanFailingAtItsLastStatementsLeavesNothingAndTheRunGoesOn)
{
    exec(SE(QStringLiteral("CREATE TRIGGER $SE.uji_tolak_prospek BEFORE UPDATE ON $SE.prospek FOR EACH ROW IF NEW.id = 72 AND "
                           "NEW.status = 5 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Prospek 72 ditolak mitra'; END IF")));
    struct DropTrigger {
        ~DropTrigger() { exec(SE(QStringLiteral("DROP TRIGGER IF EXISTS $SE.uji_tolak_prospek"))); }
    } dropTrigger;
    const Amount dediBefore = balanceOf(kDediSavings);
    // DEDI's rows, and the placement rows and journals of no loan
    // transaction (his, had they stayed without it).
    auto dediRows = [] {
        return value(QStringLiteral("SELECT CONCAT_WS(' ', (SELECT COUNT(*) FROM %1.tabtrans WHERE no_rekening = %2 AND modul_id_source = "
                                    "'KRE'), (SELECT COUNT(*) FROM %1.asstrans WHERE no_rekening = %3), (SELECT COUNT(*) FROM "
                                    "%1.kre_accru_kyd WHERE no_rekening = %3), (SELECT COUNT(*) FROM %1.abatrans a WHERE NOT EXISTS "
                                    "(SELECT 1 FROM %1.kretrans k WHERE k.kretrans_id = a.trans_id_source)), (SELECT COUNT(*) FROM "
                                    "%1.transaksi_master m WHERE m.modul_id_source = 'KRE' AND NOT EXISTS (SELECT 1 FROM %1.kretrans k "
                                    "WHERE k.kretrans_id = m.trans_id_source)))")
                         .arg(DbName, q(kDediSavings), q(kDedi)));
    };
    open([&](Tfr_TransaksiRealisasiKreditKolektifLANTO& f) {
        f.no_kuitansi->setText(QStringLiteral("LNT-001"));
        answers.nextQuestion(true);   // the confirmation (runAll's)
        answers.nextQuestion(false);  // DEDI's retry
        f.DBGrid1->selectAll();
        loantest::click(f, "bt_proses");
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Prospek 72 ditolak mitra"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 1\r\nTidak tersimpan : 1\r\n") + kDedi))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(disbursements(), (QStringList{QStringLiteral("001.L71 3000000.00 30000.00 20000.00 25000.00 50000.00 001.000103 1")}));
    EXPECT_EQ(dediRows(), QStringLiteral("0 0 0 0 0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abatrans").arg(DbName)), QStringLiteral("2"));
    EXPECT_EQ(balanceOf(kDediSavings), dediBefore);
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir_pokok FROM %1.aba WHERE no_rekening = 'ABA-LANTO'").arg(DbName)),
              QStringLiteral("-500000.00"));
    EXPECT_EQ(rows(SE(QStringLiteral("SELECT status FROM $SE.prospek WHERE id IN (71, 72) ORDER BY id"))),
              (QStringList{QStringLiteral("5"), QStringLiteral("6")}));
    EXPECT_EQ(unbalanced(), QStringList());
    expectNotaryFeesWithoutTheirLedger(1);
    ztest::expectBooksAgree(QStringLiteral("after DEDI's failed save"));
    answers.clear();

    exec(SE(QStringLiteral("DROP TRIGGER $SE.uji_tolak_prospek")));
    disburseOne(kDedi);
    EXPECT_EQ(disbursements().size(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abatrans").arg(DbName)), QStringLiteral("4"));
    EXPECT_EQ(balanceOf(kDediSavings), dediBefore + rupiah("2000000") + rupiah("25000") - rupiah("650000"));
    EXPECT_EQ(unbalanced(), QStringList());
    expectNotaryFeesWithoutTheirLedger(2);
}

// Goal: a loan another teller changes between the batch's read and its
// save is refused by its save, not booked with the figures read before:
// its plafond lowered, or the loan closed. The other loan is paid.
struct LantoChangedMeanwhile {
    const char* name;
    const char* change;  // on ANI's loan, after the batch is prepared
};
class LantoChangedBeforeSave : public LantoDisbursement, public ::testing::WithParamInterface<LantoChangedMeanwhile> {};

TEST_P(LantoChangedBeforeSave, TheSaveRefusesTheLoanInsteadOfBookingStaleFigures)
{
    partner::LantoRun run;
    std::vector<partner::LantoLoan> loans;
    listedRun(run, loans);
    const std::vector<partner::LantoPrepared> prepared = partner::PrepareLantoBatch(run, loans, loan::SavingsReportCodes());
    ASSERT_EQ(prepared.size(), 2u);
    ASSERT_EQ(loans[0].no_rekening, kAni);
    ASSERT_FALSE(prepared[0].refusal);
    ASSERT_FALSE(prepared[1].refusal);
    exec(QString::fromLatin1(GetParam().change).replace(QStringLiteral("$DB"), DbName).replace(QStringLiteral("$ANI"), q(kAni)));
    const zdb::ScriptResult ani = zdb::runScript(*MainConnection(), prepared[0].script().join(QStringLiteral("\r\n")));
    const zdb::ScriptResult dedi = zdb::runScript(*MainConnection(), prepared[1].script().join(QStringLiteral("\r\n")));
    EXPECT_TRUE(dedi.ok) << dedi.error.toStdString();
    EXPECT_FALSE(ani.ok) << "booked: "
                         << value(QStringLiteral("SELECT CONCAT_WS(' ', k.pokok, r.jml_pinjaman, r.status) FROM %1.kretrans k JOIN "
                                                 "%1.kredit r USING (no_rekening) WHERE k.my_kode_trans='100' AND k.no_rekening=%2")
                                      .arg(DbName, q(kAni)))
                                .toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE my_kode_trans='100' AND no_rekening=%2").arg(DbName, q(kAni))),
              QStringLiteral("0"));
    expectNotaryFeesWithoutTheirLedger(1);
}

INSTANTIATE_TEST_SUITE_P(
    AnotherTeller, LantoChangedBeforeSave,
    ::testing::Values(LantoChangedMeanwhile{"plafondLowered", "UPDATE $DB.kredit SET jml_pinjaman=1000000 WHERE no_rekening=$ANI"},
                      LantoChangedMeanwhile{"loanClosed", "UPDATE $DB.kredit SET status=2 WHERE no_rekening=$ANI"}),
    [](const auto& info) { return std::string(info.param.name); });

// Goal: above the teller's limit the run asks one authorisation; refused,
// nothing is written and the prospects stay booked.
TEST_F(LantoDisbursement, ARefusedAuthorisationWritesNothing)
{
    exec(QStringLiteral("UPDATE %1.kredit SET jml_pinjaman=4000000 WHERE no_rekening=%2").arg(DbName, q(kAni)));
    open([&](Tfr_TransaksiRealisasiKreditKolektifLANTO& f) {
        f.DBGrid1->selectAll();
        answers.nextQuestion(true);
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });
        loantest::click(f, "bt_proses");
    });
    EXPECT_EQ(disbursements(), QStringList());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abatrans").arg(DbName)), QStringLiteral("0"));
    EXPECT_EQ(rows(SE(QStringLiteral("SELECT status FROM $SE.prospek WHERE id IN (71, 72) ORDER BY id"))),
              (QStringList{QStringLiteral("6"), QStringLiteral("6")}));
}

// Goal: a loan whose postings need a general-level account is refused
// before its script and named; a placement the bank does not have refuses
// the run before any loan. Nothing is written either way.
TEST_F(LantoDisbursement, AnAccountThatCannotPostRefusesTheLoanAndAMissingPlacementTheRun)
{
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_provisi='203' WHERE kode_integrasi='01'").arg(DbName));
    open([&](Tfr_TransaksiRealisasiKreditKolektifLANTO& f) { runAll(f); });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 0\r\nTidak tersimpan : 2")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Kode Perkiraan 203 tidak ada atau berada di Level General...!")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf ada data tidak dapat diproses, dengan data sbb : ")));
    EXPECT_EQ(disbursements(), QStringList());

    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_provisi='2030101' WHERE kode_integrasi='01'").arg(DbName));
    // One of the two transaction-cost accounts set: journal 1 would be out
    // by the cost, so the loan is refused by the one missing.
    const QString accru = value(QStringLiteral("SELECT kode_perk_biaya_trans_accru FROM %1.kre_integrasi WHERE kode_integrasi='01'")
                                    .arg(DbName));
    ASSERT_FALSE(accru.isEmpty());
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_titipan_biaya_trans='' WHERE kode_integrasi='01'").arg(DbName));
    answers.clear();
    open([&](Tfr_TransaksiRealisasiKreditKolektifLANTO& f) { runAll(f); });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Kode Perkiraan kode_perk_titipan_biaya_trans belum didefinisikan...!")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(disbursements(), QStringList());
    EXPECT_EQ(unbalanced(), QStringList());

    savtest::setParam(QStringLiteral("LANTO_REKENING_ABA"), QStringLiteral("ABA-TIDAK-ADA"));
    answers.clear();
    open([&](Tfr_TransaksiRealisasiKreditKolektifLANTO& f) {
        f.DBGrid1->selectAll();
        loantest::click(f, "bt_proses");
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("No Rekening ABA LANTO (LANTO_REKENING_ABA) ABA-TIDAK-ADA tidak ada...!")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(disbursements(), QStringList());
    EXPECT_EQ(rows(SE(QStringLiteral("SELECT status FROM $SE.prospek WHERE id IN (71, 72) ORDER BY id"))),
              (QStringList{QStringLiteral("6"), QStringLiteral("6")}));
}

}  // namespace
