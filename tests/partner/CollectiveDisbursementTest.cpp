// Goal: the collective disbursement pays every listed loan once into the
// partner's account, each loan in its own transaction with the loan
// disbursement's guard, rows and journal (the savings at another branch
// carried on the inter-office accounts, every journal balanced); a run
// again, a second officer at the same moment, a stale list or a lost reply
// never pays a loan twice; a loan of another branch is not in the run; a
// loan refused is named while the others go through; a run that cannot post
// is refused before any loan.
// Method: the teller opens "Transaksi Kredit - Realisasi  Kolektif" (or its
// DUF twin) from the menu over a bank with three verified partner loans due
// today and presses "Ok, Proses"; the rows are read back.
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "core/SaveScript.h"
#include "partner/CollectiveDisbursement.h"
#include "partner/PartnerMenu.h"
#include "partner/TransaksiRealisasiKreditKolektif.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/partner/PartnerBooks.h"
#include "tests/support/BooksAgree.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QFont>

namespace {

using loanmoney::exec;
using loanmoney::value;
using loanmoney::rows;
using loanmoney::q;
using loanmoney::rupiah;
using loanmoney::balanceOf;
using loanmoney::approveHere;
using loanmoney::loanBalance;
using loanmoney::loanJournal;
using loanmoney::RaceOutcome;
using loanmoney::raceOnLoan;
using loanmoney::insertLoan;
using loanmoney::insertBills;
using loanmoney::LoanRow;
using loanmoney::LoanMoneyTest;


const QString kPartnerAccount = QStringLiteral("010.000201");  // kept at branch 010

class CollectiveDisbursement : public LoanMoneyTest {
protected:
    static void SetUpTestSuite()
    {
        LoanMoneyTest::SetUpTestSuite();
        RegisterPartnerMenuCommands();
        for (const char* key : {"fr_TransaksiRealisasiKreditKolektif", "fr_TransaksiRealisasiKreditKolektifDUF"})
            for (const char* who : {"tel1", "tel2"})
                ledgertest::grant(who, key);
    }

    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        exec(QStringLiteral("REPLACE INTO %1.kre_produk (kode_produk, deskripsi_produk, flg_aktif) VALUES ('56', 'KTA FINTECH', 1), "
                            "('04B', 'DUF', 1)")
                 .arg(DbName));
        // Two loans of the head office's branch and one of branch 010, all
        // verified and due for disbursement today.
        for (const auto& [account, office, plafond] : {std::tuple{"001.K10", "001", "2000000"}, std::tuple{"001.K11", "002", "3000000"},
                                                       std::tuple{"010.K12", "010", "1000000"}}) {
            LoanRow l;
            l.no_rekening = QString::fromLatin1(account);
            l.kode_kantor = QString::fromLatin1(office);
            l.plafond = QString::fromLatin1(plafond);
            l.tgl_realisasi = savtest::kBusinessDate;
            l.status = 0;
            insertLoan(l);
            insertBills(l);
        }
        exec(QStringLiteral("UPDATE %1.kredit SET kode_produk='56', type_kredit='760' WHERE no_rekening IN ('001.K10', '001.K11', "
                            "'010.K12')")
                 .arg(DbName));
        exec(QStringLiteral("UPDATE %1.kredit SET provisi=20000, biaya_transaksi=5000 WHERE no_rekening='001.K10'").arg(DbName));
        for (const auto& [key, v] : {std::pair{"KRE_INTEGRASI_KREDIT_FINTECH", "01"}, std::pair{"KRE_PRODUK_KREDIT_FINTECH", "56"},
                                     std::pair{"KRE_KANTOR_KREDIT_FINTECH", "001"}, std::pair{"KRE_TABUNGAN_PENCAIRAN_YIB", "010.000201"},
                                     std::pair{"KRE_INTEGRASI_KREDIT_DUF", "01"}, std::pair{"KRE_PRODUK_KREDIT_DUF", "56"},
                                     std::pair{"KRE_KANTOR_KREDIT_DUF", "001"}})
            savtest::setParam(QString::fromLatin1(key), QString::fromLatin1(v));
        ztest::openBooks();
    }

    // The run registers a loan's fees for amortisation only: its journal
    // carries no fee line (the partner takes the fees), so the deferred
    // fees of 001.K10 (provision 20,000, transaction cost 5,000) stand in
    // the fee ledger without a ledger figure. Called after the run.
    static void expectFeesRegisteredOnly()
    {
        const QString why = QStringLiteral("the collective disbursement registers the fees for amortisation without a fee line");
        partnertest::expectLedgerOff("001", "2030101", rupiah("20000"), why);
        partnertest::expectLedgerOff("001", "1030103", -rupiah("5000"), why);
    }

    // The run of one loan, paid out to the GL account 2030105, as another
    // officer's screen saves it.
    static void disburseThroughTheLedger(const char* account, const char* amount)
    {
        partner::CollectiveRun run;
        run.tgl_realisasi = savtest::kBusinessDate;
        run.kode_kantor = run.kode_cabang = run.kode_cabang_pusat = run.userOffice = QStringLiteral("001");
        run.kode_trans = QStringLiteral("120");
        run.deskripsi_trans = QStringLiteral("Pencairan Kredit via Kode Perkiraan");
        run.tob = QStringLiteral("O");
        run.no_rek_coa_d = QStringLiteral("1030101");
        run.no_rek_coa = QStringLiteral("2030105");
        run.verified = true;
        run.userid = QStringLiteral("702");
        run.interOffice = [](const QString& branch, const QString& fallback) {
            return GetParam(QStringLiteral("KODE_PERK_AKA_") + branch, fallback);
        };
        partner::CollectiveLoan loan;
        loan.no_rekening = QString::fromLatin1(account);
        loan.nama_nasabah = QStringLiteral("ANI SURYANI");
        loan.jml_pinjaman = rupiah(amount);
        const loan::DisbursementPost post = partner::CollectiveDisbursementPost(run, loan);
        const auto sandiOf = loan::SavingsReportCodes();
        SaveAction action(QStringLiteral("test"));
        ASSERT_EQ(action.run(loan::DisbursementScript(post, loan::TakeDisbursementIds(loan::IdentifiersNeeded(post, sandiOf)), sandiOf)),
                  SaveOutcome::Saved);
    }

    template <typename Screen = Tfr_TransaksiRealisasiKreditKolektif>
    void open(const std::function<void(std::type_identity_t<Screen>&)>& body, const char* item = "Mfr_TransaksiRealisasiKreditKolektif")
    {
        savtest::runFromMenu<Screen>(answers, item, body);
    }

    static QStringList listed(Tfr_TransaksiRealisasiKreditKolektif& f)
    {
        QStringList out;
        const int column = f.MyQKreditKolektif.fieldIndex(QStringLiteral("no_rekening"));
        for (int r = 0; r < f.MyQKreditKolektif.rowCount(); ++r)
            out << f.MyQKreditKolektif.value(r, column).toString();
        return out;
    }

    // The run: confirmed, then pressed.
    void runAll(Tfr_TransaksiRealisasiKreditKolektif& f)
    {
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        ASSERT_TRUE(f.bt_proses->isEnabled());
        loantest::click(f, "bt_proses");
    }

    // The disbursements: "account pokok kode_trans otorisasi", by account.
    static QStringList disbursements()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, pokok, kode_trans, IFNULL(otorisasi, '-')) FROM %1.kretrans "
                                   "WHERE my_kode_trans='100' AND no_rekening <> '001.K00001' ORDER BY no_rekening")
                        .arg(DbName));
    }
    static qint64 disbursementOf(const char* account)
    {
        return value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE my_kode_trans='100' AND no_rekening=%2")
                         .arg(DbName, q(QString::fromLatin1(account))))
            .toLongLong();
    }
};

TEST_F(CollectiveDisbursement, PaysEachLoanOfTheBranchOnceIntoThePartnersAccount)
{
    open([&](Tfr_TransaksiRealisasiKreditKolektif& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Transaksi Relisasi / Pencairan Kredit Kolektif"));
        // The loan of branch 010 is not in the head office's run.
        EXPECT_EQ(listed(f), (QStringList{QStringLiteral("001.K10"), QStringLiteral("001.K11")}));
        EXPECT_EQ(f.jml_pencairan->amount(), rupiah("5000000"));
        EXPECT_EQ(f.cb_kode_transaksi->currentData().toString(), QStringLiteral("110"));
        EXPECT_FALSE(f.cb_kode_transaksi->isEnabled());
        EXPECT_EQ(f.no_rek_coa_d->text(), QStringLiteral("1030101"));
        EXPECT_EQ(f.no_rek_coa_k->text(), QStringLiteral("2010101"));
        EXPECT_EQ(f.nm_rek_tab->text(), QStringLiteral("DEDI KURNIA"));
        f.no_kuitansi->setText(QStringLiteral("KOL-001"));
        // The total equals the teller's limit: no authorisation.
        runAll(f);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses penyimpanan berhasil...\r\nTersimpan : 2")))
            << answers.messageTexts().join(u'|').toStdString();
        // The list is read again: nothing is left to disburse.
        EXPECT_EQ(listed(f), QStringList());
        EXPECT_TRUE(f.bt_cetak->isEnabled());
        EXPECT_FALSE(f.bt_proses->isEnabled());
        loantest::click(f, "bt_cetak");
        EXPECT_EQ(f.LastPrint().value(QStringLiteral("cJmlPinjaman")), QStringLiteral("5,000,000.00"));
        EXPECT_EQ(f.LastPrint().value(QStringLiteral("cTenor")), QStringLiteral("3"));
    });
    EXPECT_EQ(disbursements(), (QStringList{QStringLiteral("001.K10 2000000.00 110 -"), QStringLiteral("001.K11 3000000.00 110 -")}));
    // Each loan: the head office's journal toward branch 010, and branch
    // 010's journal crediting the partner's savings; each balanced.
    const qint64 k10 = disbursementOf("001.K10");
    EXPECT_EQ(loanJournal(k10), (QStringList{"1030101 D 2000000.00", "11201 K 2000000.00", "21201 D 2000000.00", "2010101 K 2000000.00"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', kode_kantor, no_bukti, cost_center) FROM %1.transaksi_master WHERE "
                                  "trans_id_source=%2 ORDER BY trans_id")
                       .arg(DbName, q(QString::number(k10)))),
              (QStringList{QStringLiteral("001 KOL-001 001"), QStringLiteral("010 KOL-001 001")}));
    // The partner's account credited once per loan, its balance from its rows.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', pokok, kode_trans, kuitansi) FROM %1.tabtrans WHERE no_rekening=%2 AND "
                                  "modul_id_source='KRE' ORDER BY tabtrans_id")
                       .arg(DbName, q(kPartnerAccount))),
              (QStringList{QStringLiteral("2000000.00 110 KOL-001"), QStringLiteral("3000000.00 110 KOL-001")}));
    EXPECT_EQ(balanceOf(kPartnerAccount), rupiah("5800000"));
    EXPECT_EQ(loanBalance(QStringLiteral("001.K10")), rupiah("2000000"));
    // The partner's fees, registered for amortisation.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS(' ', provisi, biaya, jkw) FROM %1.kre_accru_kyd WHERE no_rekening='001.K10'")
                        .arg(DbName)),
              QStringLiteral("20000.00 5000.00 3"));
    // Run again on the same date: nothing is listed, nothing paid twice.
    open([&](Tfr_TransaksiRealisasiKreditKolektif& f) {
        EXPECT_EQ(listed(f), QStringList());
        runAll(f);
    });
    EXPECT_EQ(disbursements().size(), 2);
    EXPECT_EQ(balanceOf(kPartnerAccount), rupiah("5800000"));
    expectFeesRegisteredOnly();
}

// The loans disbursed in the business date's month are drawn bold; the
// same list seen from the next month is not.
TEST_F(CollectiveDisbursement, LoansOfTheBusinessMonthAreDrawnBold)
{
    const QDate today = SystemDate;
    open([&](Tfr_TransaksiRealisasiKreditKolektif& f) {
        ASSERT_EQ(listed(f).size(), 2);
        auto bold = [&](int row) {
            return f.DBGrid1->queryModel()->index(row, 1).data(Qt::FontRole).value<QFont>().bold();
        };
        EXPECT_TRUE(bold(0));
        EXPECT_TRUE(bold(1));
        SystemDate = today.addMonths(1);
        EXPECT_FALSE(bold(0));
        SystemDate = today;
    });
    SystemDate = today;
}

// A loan another officer disbursed after this screen listed it: its guard
// refuses it inside its transaction, it is named, the other loan goes
// through.
TEST_F(CollectiveDisbursement, ALoanPaidMeanwhileIsRefusedAndNamedWhileTheOthersGoThrough)
{
    open([&](Tfr_TransaksiRealisasiKreditKolektif& f) {
        EXPECT_EQ(listed(f).size(), 2);
        disburseThroughTheLedger("001.K10", "2000000");
        answers.nextQuestion(true);   // "Pastikan pengisian data sudah benar, simpan data ?"
        answers.nextQuestion(false);  // "Proses Simpan untuk Rek 001.K10, Gagal...!, Coba lagi (Retry 1) ?"
        loantest::click(f, "bt_proses");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Go Live"))) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 1\r\nTidak tersimpan : 1\r\n001.K10")))
            << answers.messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE my_kode_trans='100' AND no_rekening='001.K10'").arg(DbName)),
              QStringLiteral("1"));
    EXPECT_EQ(balanceOf(kPartnerAccount), rupiah("3800000"));
}

// Two officers running the same batch at the same moment: each loan is
// paid once.
TEST_F(CollectiveDisbursement, TwoOfficersAtOnceDisburseEachLoanOnce)
{
    partner::CollectiveRun run;
    run.tgl_realisasi = savtest::kBusinessDate;
    run.kode_kantor = run.kode_cabang = run.kode_cabang_pusat = QStringLiteral("001");
    run.kode_trans = QStringLiteral("110");
    run.deskripsi_trans = QStringLiteral("Pencairan Kredit ke Tabungan");
    run.tob = QStringLiteral("O");
    run.no_rek_coa_d = QStringLiteral("1030101");
    run.no_rek_coa_k = QStringLiteral("2010101");
    run.no_rek_tab = kPartnerAccount;
    run.kode_cabang_tabungan = QStringLiteral("010");
    run.verified = true;
    run.userid = LoginUserId;
    run.userOffice = LoginKodeKantor;
    run.interOffice = [](const QString& branch, const QString& fallback) { return GetParam(QStringLiteral("KODE_PERK_AKA_") + branch, fallback); };
    EXPECT_EQ(partner::RunRefusal(run), std::nullopt);
    partner::CollectiveLoan loan;
    loan.no_rekening = QStringLiteral("001.K11");
    loan.nama_nasabah = QStringLiteral("ANI SURYANI");
    loan.jml_pinjaman = rupiah("3000000");
    const auto sandiOf = loan::SavingsReportCodes();
    QStringList scripts;
    for (int officer = 0; officer < 2; ++officer) {
        const loan::DisbursementPost post = partner::CollectiveDisbursementPost(run, loan);
        scripts << loan::DisbursementScript(post, loan::TakeDisbursementIds(loan::IdentifiersNeeded(post, sandiOf)), sandiOf)
                       .join(QStringLiteral("\r\n"));
    }
    const RaceOutcome outcome = raceOnLoan(loan.no_rekening, scripts);
    EXPECT_EQ(outcome.committed, 1);
    ASSERT_EQ(outcome.errors.size(), 1);
    EXPECT_TRUE(outcome.errors[0].contains(QStringLiteral("Go Live"))) << outcome.errors[0].toStdString();
    EXPECT_EQ(disbursements(), QStringList{QStringLiteral("001.K11 3000000.00 110 -")});
    EXPECT_EQ(balanceOf(kPartnerAccount), rupiah("3800000"));
}

// The reply of a loan's commit is lost: the run asks the server, which
// committed it, and goes on; no loan is paid twice.
TEST_F(CollectiveDisbursement, ALostReplyPaysTheLoanOnce)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    {
        ztest::MainConnectionThroughProxy through(proxy);
        proxy.loseNext(QStringLiteral("INSERT INTO %1.kretrans").arg(DbName), ztest::FaultProxy::Loss::Reply);
        open([&](Tfr_TransaksiRealisasiKreditKolektif& f) { runAll(f); });
        EXPECT_EQ(proxy.losses(), 1);
    }
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 2"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(disbursements().size(), 2);
    EXPECT_EQ(balanceOf(kPartnerAccount), rupiah("5800000"));
    expectFeesRegisteredOnly();
}

// Above the teller's limit the batch asks one authorisation, recorded on
// every loan; a refused one writes nothing.
TEST_F(CollectiveDisbursement, AboveTheLimitTheBatchIsAuthorisedOnce)
{
    exec(QStringLiteral("UPDATE %1.kredit SET jml_pinjaman=4000000 WHERE no_rekening='001.K11'").arg(DbName));
    open([&](Tfr_TransaksiRealisasiKreditKolektif& f) {
        answers.nextQuestion(true);
        answers.nextModal([](QDialog& d) { return int(QDialog::Rejected); });
        loantest::click(f, "bt_proses");
    });
    EXPECT_EQ(disbursements(), QStringList());
    open([&](Tfr_TransaksiRealisasiKreditKolektif& f) {
        answers.nextQuestion(true);
        approveHere(answers, "spvkre", QStringLiteral("pencairan kolektif"));
        loantest::click(f, "bt_proses");
    });
    EXPECT_EQ(disbursements(), (QStringList{QStringLiteral("001.K10 2000000.00 110 721"), QStringLiteral("001.K11 4000000.00 110 721")}));
    expectFeesRegisteredOnly();
}

// The DUF screen pays through the GL account typed on it: one journal,
// no savings; a general account is refused, and so is a run whose loan
// account is missing, before any loan.
TEST_F(CollectiveDisbursement, TheDufScreenPaysTheGlAccountAndRefusesARunThatCannotPost)
{
    open<Tfr_TransaksiRealisasiKreditKolektifDUF>(
        [&](Tfr_TransaksiRealisasiKreditKolektifDUF& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Transaksi Relisasi / Pencairan Kredit Kolektif DUF"));
            EXPECT_EQ(f.cb_kode_transaksi->currentData().toString(), QStringLiteral("120"));
            f.no_rek_coa->setText(QStringLiteral("203"));
            f.no_rek_coaExit();
            EXPECT_EQ(answers.messages().back().text, QStringLiteral("Kode Perkiraan tersebut tidak ada atau berada di Level General...!"));
            f.no_rek_coa->setText(QStringLiteral("2030105"));
            f.no_rek_coaExit();
            EXPECT_EQ(f.no_rek_coa_k->text(), QStringLiteral("2030105"));
            exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_kredit='103' WHERE kode_integrasi='01'").arg(DbName));
            f.kode_produkExit();
            loantest::click(f, "bt_proses");
            EXPECT_EQ(answers.messages().back().text, QStringLiteral("Kode Perkiraan 103 tidak ada atau berada di Level General...!"));
            EXPECT_EQ(disbursements(), QStringList());
            exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_kredit='1030101' WHERE kode_integrasi='01'").arg(DbName));
            f.kode_produkExit();
            runAll(f);
        },
        "Mfr_TransaksiRealisasiKreditKolektifDUF");
    EXPECT_EQ(disbursements(), (QStringList{QStringLiteral("001.K10 2000000.00 120 -"), QStringLiteral("001.K11 3000000.00 120 -")}));
    EXPECT_EQ(loanJournal(disbursementOf("001.K11")), (QStringList{"1030101 D 3000000.00", "2030105 K 3000000.00"}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE modul_id_source='KRE'").arg(DbName)), QStringLiteral("0"));
    expectFeesRegisteredOnly();
}

}  // namespace
