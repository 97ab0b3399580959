// Goal: the fees paid after a disbursement are booked as a bank books them
// and undone only whole. A provision payment defers its fees only for a
// loan above the thresholds, takes from cash, savings or a GL account only
// what the borrower pays, and writes its deferral, savings debit, journal
// and history in one transaction; a savings account is drained to the last
// rupiah that may leave it and no further, also by two tellers at once. An
// incentive defers its cost, books the screen's office and spreads the cost
// over the schedule, or leaves nothing. The browsers cancel a fee-ledger
// row once (a mirror row, its queued journal, an audit row), repost its
// journal, and delete a provision payment with everything it wrote unless
// the month end has released it.
// Method: the running loan of the payment tests (3,000,000, its
// disbursement moved into the business month unless a test needs a back
// date); the teller opens the screens from the menu and spvkre approves;
// rows, balances and journals are read back.
#include "loan/BrowseTransaksiPembayaranNotaris.h"
#include "loan/BrowseTransaksiPembayaranProvisi.h"
#include "loan/FeeBrowserStore.h"
#include "loan/FeePaymentStore.h"
#include "loan/TransaksiPembayaranInsentif.h"
#include "loan/TransaksiPembayaranProvisi.h"
#include "core/pickers/GridSettings.h"
#include "loan/EirStore.h"
#include "tests/loan/ServicingFixture.h"

namespace feepayment {

using namespace servicing;
using loantest::click;
using loantest::type;

// Shared ground for the payment and browser tests. SetUp fixes one running loan and looks up its
// disbursement, the fill helper works either payment screen through their common base, and
// history, deferrals and journal each flatten a table to text. One comparison therefore checks
// amounts, row count and order together, and a stray extra row fails the test as surely as a wrong
// amount.
class FeePayment : public ServicingTest {
protected:
    static void SetUpTestSuite()
    {
        ServicingTest::SetUpTestSuite();
        for (const char* form : {"fr_TransaksiPembayaranProvisi", "fr_TransaksiPembayaranInsentif", "fr_BrowseTransaksiPembayaranProvisi",
                                 "fr_BrowseTransaksiPembayaranNotaris"})
            for (const char* who : {"tel1", "tel2"})
                ledgertest::grant(who, form);
        for (const char* kind : {"BACK_DATE", "HAPUS_TRANSAKSI_KRE", "HAPUS_TRANSAKSI_PROVISI", "REPOSTING_JURNAL_KRE"}) {
            // Deleting before inserting leaves exactly one row per kind for spvkre, whether or not
            // an earlier run had already granted it.
            exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user` = 'spvkre' AND jenis = %2").arg(DbName, q(kind)));
            exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvkre', %2)").arg(DbName, q(kind)));
        }
    }
    void SetUp() override
    {
        ServicingTest::SetUp();
        // Both tables must start empty. The tests count and read provisi_history without a filter
        // and use it as a single-value subquery, and a leftover audit_trans row for one of the
        // fixed ids would make its cancellation look already done.
        for (const char* table : {"provisi_history", "audit_trans"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        // Disbursed in the business month: no back-date approval.
        exec(QStringLiteral("UPDATE %1.kredit SET tgl_realisasi = '2024-03-01' WHERE no_rekening = %2").arg(DbName, q(kRunningLoan)));
        // The id of the loan's '100' row is looked up afresh because the database hands it out.
        // The screens are given it as the source transaction, and the history and deferral rows
        // are expected to name it.
        disbursement = value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '100'")
                                 .arg(DbName, q(kRunningLoan)))
                           .toLongLong();
        exec(QStringLiteral("UPDATE %1.kretrans SET adm_lainnya1 = 0, userid = '701', keterangan = 'Realisasi', kode_kantor = '001' "
                            "WHERE kretrans_id = %2")
                 .arg(DbName)
                 .arg(disbursement));
    }
    // The amount goes into the SQL unquoted, so it must be a plain number. The tests set it before
    // the screen opens and picks the loan.
    void setPlafond(const char* plafond)
    {
        exec(QStringLiteral("UPDATE %1.kredit SET jml_pinjaman = %2 WHERE no_rekening = %3").arg(DbName, plafond, q(kRunningLoan)));
    }
    // The loan picked, the kind chosen, the disbursement given, the amounts
    // typed.
    void fill(FeePaymentScreen& f, int kind, const char* provisi, const char* adm, const char* biaya)
    {
        // The picker's answer is queued first because the click on bt_cari opens the picker and
        // needs the answer already waiting.
        pickLoan(answers, kRunningLoan);
        click(f, "bt_cari");
        f.cb_kode_transaksi->setCurrentIndex(kind);
        // Qt sends activated only when a user picks an entry, not on setCurrentIndex. Without this
        // emit the screen's handler for the chosen kind would not run.
        emit f.cb_kode_transaksi->activated(kind);
        // A single arg call replaces both markers, so a disbursement with id 57 gives "57;57".
        f.trans_id_source->setText(QStringLiteral("%1;%1").arg(disbursement));
        type(f, "e_kuitansi", QStringLiteral("KW-01"));
        // An empty string leaves its field untouched, while "0" is really typed. The incentive
        // test passes "" for the two amounts it does not use. A null pointer is not allowed, since
        // the first character is read.
        for (const auto& [field, amount] : {std::pair{"jml_provisi", provisi}, std::pair{"jml_adm", adm}, std::pair{"jml_biaya", biaya}})
            if (*amount)
                type(f, field, QString::fromLatin1(amount));
    }
    void openProvision(const std::function<void(Tfr_TransaksiPembayaranProvisi&)>& body)
    {
        savtest::runFromMenu<Tfr_TransaksiPembayaranProvisi>(answers, "Mfr_TransaksiPembayaranProvisi", body);
    }
    // One string per payment, in the order provisi, adm_lainnya, biaya, source transaction, user,
    // for example "100000.00 50000.00 25000.00 57 701". Rows are joined by a bar, and no rows give
    // an empty string, which is how the tests check that nothing was written.
    QString history()
    {
        return rows(QStringLiteral("SELECT CONCAT(provisi, ' ', adm_lainnya, ' ', biaya_transaksi, ' ', trans_id_source, ' ', user_id) "
                                   "FROM %1.provisi_history ORDER BY trans_id")
                        .arg(DbName))
            .join(QStringLiteral(" | "));
    }
    // Only the loan's '100' rows are read, so a release row with code '200' does not appear. A
    // TRANSFER equal to the newest history id is shown as the word payment, because that id is not
    // known beforehand. With an empty history the comparison is NULL, and the raw TRANSFER value
    // is shown instead.
    QString deferrals()
    {
        return rows(QStringLiteral("SELECT CONCAT(provisi, ' ', adm_lainnya, ' ', biaya, ' ', provisi_saldo, ' ', adm_saldo, ' ', "
                                   "biaya_saldo, ' ', trans_id_source, ' ', IF(TRANSFER = (SELECT MAX(trans_id) FROM "
                                   "%1.provisi_history), 'payment', TRANSFER)) FROM %1.kre_accru_kyd WHERE no_rekening = %2 "
                                   "AND my_kode_trans = '100' ORDER BY kyd_id")
                        .arg(DbName, q(kRunningLoan)))
            .join(QStringLiteral(" | "));
    }
    // The payment's journal lines, and its header's office.
    QStringList journal()
    {
        // The journal is reached through the history row's master_id, so a payment whose master_id
        // names something other than a journal header yields no lines. One side of each line is
        // zero, so debet + kredit is its amount and the letter tells the side. Ordering by payment
        // and then by line makes the expected lists order-sensitive.
        return rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, ' ', d.kode_perk, ' ', IF(d.debet > 0, 'D', 'K'), ' ', d.debet + "
                                   "d.kredit) FROM %1.provisi_history p JOIN %1.transaksi_master m ON m.trans_id = p.master_id JOIN "
                                   "%1.transaksi_detail d ON d.master_id = m.trans_id ORDER BY p.trans_id, d.trans_id")
                        .arg(DbName));
    }
    qint64 disbursement = 0;
};

// ---------------------------------------------------------------- provision payment

struct ProvisionCase {
    // Becomes part of the GoogleTest test name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    const char* name;
    const char* plafond;
    // This and the next two amounts are typed into the screen as they stand, and the test appends
    // ".00" to compare them with the history. They must therefore be whole rupiah without
    // separators or decimals.
    const char* provisi;
    const char* adm;
    const char* biaya;
    // The expected deferrals() text. %1 stands for the disbursement id, which is filled in at run
    // time because it does not exist yet when the cases are built.
    const char* deferral;
    QStringList lines;
};

// The fixture already descends from GoogleTest's Test class, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class ProvisionCash : public FeePayment, public ::testing::WithParamInterface<ProvisionCase> {};

// Runs one cash payment through the screen and compares the three places it is recorded. The
// history holds the amounts paid in every case, while the deferral row and the credited accounts
// depend on the loan amount.
TEST_P(ProvisionCash, FeesGoToIncomeOrDeferralByTheLoanAmount)
{
    const ProvisionCase& c = GetParam();
    setPlafond(c.plafond);
    openProvision([&](Tfr_TransaksiPembayaranProvisi& f) {
        fill(f, 0, c.provisi, c.adm, c.biaya);
        // Questions and dialogs are answered from a queue while the click is being handled, so
        // each answer has to be set before the click that raises it.
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        click(f, "bt_save");
        EXPECT_TRUE(f.bt_validasi->isEnabled()) << answers.messageTexts().join(u'\n').toStdString();
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });  // the preview
        click(f, "bt_validasi");
        // A cash payment within the teller's limit needs nobody: "0".
        EXPECT_EQ(f.LastValidationText().split(QStringLiteral("\r\n")).value(1), QStringLiteral("KW-01 / 0"));
        f.setTag(0);
    });
    EXPECT_EQ(deferrals(), QString::fromLatin1(c.deferral).arg(disbursement));
    EXPECT_EQ(journal(), c.lines);
    // The first arg call fills %1 to %3 in one pass, and the second puts the disbursement id into
    // %4. Provisi 100000 is therefore expected as "100000.00" even in the case where nothing was
    // deferred.
    EXPECT_EQ(history(), QStringLiteral("%1.00 %2.00 %3.00 %4 701").arg(QString::fromLatin1(c.provisi), QString::fromLatin1(c.adm),
                                                                       QString::fromLatin1(c.biaya))
                             .arg(disbursement));
}

// The limit itself still counts as below. At 5,000,000 the fees are credited to 4020103 and
// 4020104 and the deferral row is written with zeros; at 5,000,001 they go to 2030101 and 2030102
// and stand as open balances. Cash is debited 150,000, which is provisi plus adm; the cost of
// 25,000 has its own debit and credit and never touches cash. With cost alone there is no cash
// line and no zero line.
INSTANTIATE_TEST_SUITE_P(
    Loan, ProvisionCash,
    ::testing::Values(
        ProvisionCase{"loanAtTheThreshold", "5000000", "100000", "50000", "25000", "0.00 0.00 0.00 0.00 0.00 0.00 %1 payment",
                      {"001 1010101 D 150000.00", "001 4020103 K 100000.00", "001 4020104 K 50000.00", "001 5010106 D 25000.00",
                       "001 2030103 K 25000.00"}},
        ProvisionCase{"loanOneRupiahAbove", "5000001", "100000", "50000", "25000",
                      "100000.00 50000.00 25000.00 100000.00 50000.00 25000.00 %1 payment",
                      {"001 1010101 D 150000.00", "001 2030101 K 100000.00", "001 2030102 K 50000.00", "001 1030103 D 25000.00",
                       "001 2030103 K 25000.00"}},
        ProvisionCase{"costOnly", "5000001", "0", "0", "25000", "0.00 0.00 25000.00 0.00 0.00 25000.00 %1 payment",
                      {"001 1030103 D 25000.00", "001 2030103 K 25000.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Kind 1 draws on savings: 1,234,567 on the account, nothing blocked. The
// whole balance may go; one rupiah more is refused and nothing is written.
TEST_F(FeePayment, SavingsPaymentMayDrainTheAccountAndNotOneRupiahMore)
{
    const QString savings = QStringLiteral("001.000103");
    openProvision([&](Tfr_TransaksiPembayaranProvisi& f) {
        // 1,000,000 + 234,568 = 1,234,568, one rupiah over the balance. Correcting adm to 234,567
        // below brings the total to exactly 1,234,567.
        fill(f, 1, "1000000", "234568", "0");
        // Nobody typed this account: choosing kind 1 for the picked loan filled it in.
        EXPECT_EQ(f.e_rek_sumber_tujuan->text(), savings);
        answers.nextQuestion(true);
        click(f, "bt_save");
        // Reading by value at size - 1 gives an empty string when no message was shown, so the
        // check fails plainly instead of stopping on an empty list.
        EXPECT_EQ(answers.messageTexts().value(answers.messageTexts().size() - 1), loan::rules::kSavingsShort);
        EXPECT_FALSE(f.bt_validasi->isEnabled());
        // The correction is made on the same open screen, so the refused save must also leave the
        // form usable.
        type(f, "jml_adm", QStringLiteral("234567"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_TRUE(f.bt_validasi->isEnabled()) << answers.messageTexts().join(u'\n').toStdString();
        f.setTag(0);
    });
    EXPECT_EQ(savtest::balanceOf(savings), Amount());
    // The comparison with the history id needs exactly one history row. Had the refused attempt
    // left one behind, the subquery would return two rows and the statement would fail. The list
    // also proves that only one '202' debit exists.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(my_kode_trans, ' ', kode_trans, ' ', pokok, ' ', verifikasi, ' ', modul_id_source, ' ', "
                                  "trans_id_source = (SELECT trans_id FROM %1.provisi_history)) FROM %1.tabtrans WHERE no_rekening = %2 "
                                  "AND kode_trans = '202'")
                       .arg(DbName, q(savings))),
              QStringList{QStringLiteral("200 202 1234567.00 1 KRE 1")});
    // The savings ledger account 2010101 takes the place of cash on the debit side. The credits go
    // to the 40201 accounts because the loan still has its 3,000,000, below the deferral limit.
    EXPECT_EQ(journal(), (QStringList{"001 2010101 D 1234567.00", "001 4020103 K 1000000.00", "001 4020104 K 234567.00"}));
}

// Savings rows to verify later: the savings row is written unverified, no
// journal, and the history names the savings row.
TEST_F(FeePayment, UnverifiedSavingsPaymentHasNoJournalAndNamesItsSavingsRow)
{
    savtest::setParam(QStringLiteral("TAB_VERIFIKASI_TRANSAKSI"), QStringLiteral("MANUAL"));
    openProvision([&](Tfr_TransaksiPembayaranProvisi& f) {
        fill(f, 1, "100000", "0", "0");
        answers.nextQuestion(true);
        click(f, "bt_save");
        f.setTag(0);
    });
    // master_id has two meanings. For a payment that was journalled it names the journal header,
    // as journal() relies on; here it names the savings row, which has verifikasi 0.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.provisi_history p JOIN %1.tabtrans t ON t.tabtrans_id = p.master_id WHERE "
                                   "t.verifikasi = 0")
                        .arg(DbName)),
              QStringLiteral("1"));
    EXPECT_EQ(journal(), QStringList());
    // The expected gap is exactly the payment: 2,734,567 - 2,634,567 = 100,000. The savings
    // sub-ledger already counts the unverified debit, while the ledger waits for its journal.
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 2010101 savings principal: ledger -2,734,567.00 sub-ledger -2,634,567.00")},
                            QStringLiteral("a savings row still to verify gets its journal only when it is verified"));
}

// Two tellers drain one savings account at once, 1,000,000 each of the
// 1,234,567: the balance is read again under the account's lock, so the
// second is refused.
TEST_F(FeePayment, TwoPaymentsDrainingOneAccountAtOnceOnlyOnePasses)
{
    QStringList scripts;
    for (int i = 0; i < 2; ++i) {
        // The saves are built directly, without the screen, so the refusal has to come from the
        // script itself. Each payment alone would fit the balance, 1,000,000 against 1,234,567,
        // and only the pair does not.
        loan::FeePaymentSave s;
        s.source = loan::rules::FeeSource::Savings;
        s.no_rekening = kRunningLoan;
        s.disbursement = disbursement;
        s.tgl_trans = savtest::kBusinessDate;
        // Receipt, savings row id and time differ between the two, so the account's balance is the
        // only thing they compete for.
        s.kuitansi = QStringLiteral("KW-%1").arg(i);
        s.provisi = Amount::fromInt(1000000);
        s.total = s.provisi;
        s.userid = QStringLiteral("701");
        s.kode_kantor = QStringLiteral("001");
        s.no_rekening_tabungan = QStringLiteral("001.000103");
        // The savings row's id is drawn before the script is built because the script carries it
        // as a fixed value.
        s.tabtrans_id = value(QStringLiteral("SELECT %1.get_next_id()").arg(DbName)).toLongLong();
        s.kode_perk_ob = QStringLiteral("4020103");
        s.sourceOffice = QStringLiteral("001");
        loan::rules::FeePaymentAccounts accounts;
        accounts.source = QStringLiteral("2010101");
        accounts.provisi = s.kode_perk_ob;
        s.journal = loan::rules::ProvisionJournal(accounts, s.provisi, Amount(), Amount(), QStringLiteral("Provisi"));
        s.jam = QTime(10, i);
        scripts << loan::FeePaymentScript(s).join(QStringLiteral("\r\n"));
    }
    const RaceOutcome race = raceOnLoan(kRunningLoan, scripts);
    // Which of the two wins is left open. What must hold is one commit, a balance of 1,234,567 -
    // 1,000,000 = 234,567 and a single history row.
    EXPECT_EQ(race.committed, 1);
    EXPECT_TRUE(race.errors.join(u' ').contains(loan::rules::kSavingsShort)) << race.errors.join(u' ').toStdString();
    EXPECT_EQ(savtest::balanceOf(QStringLiteral("001.000103")), Amount::fromInt(234567));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.provisi_history").arg(DbName)), QStringLiteral("1"));
}

// The loan disbursed last month: the teller is told, spvkre approves the
// back date, and the approver stands on the validation line.
TEST_F(FeePayment, PaymentAfterTheDisbursementMonthNeedsTheBackDateApproval)
{
    // Moves the disbursement to the month before the business date, which undoes what SetUp
    // arranged to keep the other tests free of this approval.
    exec(QStringLiteral("UPDATE %1.kredit SET tgl_realisasi = '2024-02-15' WHERE no_rekening = %2").arg(DbName, q(kRunningLoan)));
    openProvision([&](Tfr_TransaksiPembayaranProvisi& f) {
        fill(f, 2, "100000", "0", "0");
        type(f, "e_kode_perkiraan", QStringLiteral("2030105"));
        ledgertest::SeenRequest seen;
        // The approval is queued ahead of the save question because the back date is settled
        // first. The request is captured so the test can check that the teller is not offered as
        // an approver of his own payment.
        approveHere(answers, "spvkre", QStringLiteral("setuju"), &seen);
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Tgl Realisasi Sudah Lewat Bulan, Membutuhkan Otorisasi...!!")));
        EXPECT_FALSE(seen.authorisers.join(u' ').contains(QStringLiteral("tel1")));
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });
        click(f, "bt_validasi");
        // The approver's user id 721 stands where a payment that needed nobody shows 0.
        EXPECT_EQ(f.LastValidationText().split(QStringLiteral("\r\n")).value(1), QStringLiteral("KW-01 / 721"));
        f.setTag(0);
    });
    // Kind 2 debits the account typed on the screen, here 2030105, instead of cash or savings.
    EXPECT_EQ(journal(), (QStringList{"001 2030105 D 100000.00", "001 4020103 K 100000.00"}));
}

// ---------------------------------------------------------------- incentive

TEST_F(FeePayment, IncentiveDefersItsCostInTheChosenOfficeAndSpreadsIt)
{
    // The loan still has its 3,000,000, where a provision payment would defer nothing, yet the
    // incentive's 40,000 is deferred in full. The loan limit therefore plays no part for
    // incentives.
    savtest::runFromMenu<Tfr_TransaksiPembayaranInsentif>(answers, "Mfr_TransaksiPembayaranInsentif", [&](Tfr_TransaksiPembayaranInsentif& f) {
        EXPECT_EQ(f.kode_kantor->text(), QStringLiteral("001"));
        fill(f, 0, "", "", "40000");
        f.kode_kantor->setText(QStringLiteral("002"));
        // Setting the text does not leave the field, so the exit handler that looks up the office
        // name is called by hand.
        f.kode_kantorExit();
        EXPECT_EQ(f.nm_kantor->text(), QStringLiteral("KAS PASAR"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_TRUE(f.bt_validasi->isEnabled()) << answers.messageTexts().join(u'\n').toStdString();
        f.setTag(0);
    });
    EXPECT_EQ(deferrals(), QStringLiteral("0.00 0.00 40000.00 0.00 0.00 40000.00 %1 payment").arg(disbursement));
    EXPECT_EQ(history(), QStringLiteral("0.00 0.00 40000.00 %1 701").arg(disbursement));
    // Both lines carry the office chosen on the screen, 002, although the disbursement belongs to
    // 001.
    EXPECT_EQ(journal(), (QStringList{"002 1030103 D 40000.00", "002 2030103 K 40000.00"}));
    // The journal is found from the deferral row by its payment key.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master m JOIN %1.kre_accru_kyd k ON m.trans_id_source = k.TRANSFER "
                                   "WHERE m.modul_id_source = 'KRE' AND k.no_rekening = %2")
                        .arg(DbName, q(kRunningLoan))),
              QStringLiteral("1"));
    // The shares on the '200' schedule rows must add up to the cost exactly, so rounding each
    // instalment's share may not lose or add a cent.
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(eir_biaya) FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '200'")
                        .arg(DbName, q(kRunningLoan))),
              QStringLiteral("40000.00"));
}

// A journal the ledger's writer refuses (a general account) takes the
// whole payment with it: no history, deferral, spread or journal stays.
TEST_F(FeePayment, AFailingJournalLeavesNothingOfThePayment)
{
    loan::FeePaymentSave s;
    s.incentive = true;
    s.no_rekening = kRunningLoan;
    s.disbursement = disbursement;
    s.tgl_trans = savtest::kBusinessDate;
    s.biaya = Amount::fromInt(40000);
    s.deferred.biaya = s.biaya;
    s.userid = QStringLiteral("701");
    s.kode_kantor = QStringLiteral("001");
    // 103 is the general account that makes the journal fail. The rest of the payment is valid, so
    // the journal alone causes the refusal.
    s.journal = loan::rules::IncentiveJournal(QStringLiteral("103"), QStringLiteral("2030103"), s.biaya, QStringLiteral("x"));
    s.feeSpread = loan::BuildFeeSpreadSql(*MainConnection(), kRunningLoan, s.tgl_trans, Amount(), Amount(), s.biaya).sql;
    // Without a spread to undo, the zero sum at the end would prove nothing, so the test stops
    // here if none was built.
    ASSERT_FALSE(s.feeSpread.isEmpty());
    const zdb::ScriptResult r = zdb::runScript(*MainConnection(), loan::FeePaymentScript(s).join(QStringLiteral("\r\n")));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(history(), QString());
    EXPECT_EQ(deferrals(), QString());
    // The sum runs over all rows of the loan, whatever their code, so a single share left on the
    // schedule would show.
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(eir_biaya) FROM %1.kretrans WHERE no_rekening = %2").arg(DbName, q(kRunningLoan))),
              QStringLiteral("0.00"));
}

// ---------------------------------------------------------------- browsers

class FeeBrowser : public FeePayment {
protected:
    // Plants a notary payment under an id chosen by the test, so that later checks can name it.
    // The amount goes into the SQL unquoted and must be a plain number. The posting routine is
    // called directly, not queued, so sys_jobtodo gets no job from the planting call itself.
    void insertNotary(qint64 id, const char* tgl, const char* pokok)
    {
        exec(QStringLiteral("INSERT INTO %1.notaris_trans (krenotaris_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, kuitansi, "
                            "pokok, fee, keterangan, userid, kode_kantor, trans_id_source, kode_perk) VALUES (%2, %3, %4, '300', '301', "
                            "'N-1', %5, 0, 'Bayar notaris', '701', '001', 0, '2030105')")
                 .arg(DbName, QString::number(id), q(tgl), q(kRunningLoan), pokok));
        // The payment was journalled when it was made.
        exec(QStringLiteral("CALL %1.sp_posting_jurnal_notaris(%2)").arg(DbName).arg(id));
    }
    void openNotary(const std::function<void(Tfr_BrowseTransaksiPembayaranNotaris&)>& body)
    {
        savtest::runFromMenu<Tfr_BrowseTransaksiPembayaranNotaris>(answers, "Mfr_BrowseTransaksiPembayaranNotaris", body);
    }
};

// Cancelling keeps the original row and sets a negative one against it. The test follows that
// mirror from the notary table through the audit row to the queued job, then runs the job.
TEST_F(FeeBrowser, NotaryRowIsCancelledOnceByAMirrorWithItsJobAndAuditRow)
{
    insertNotary(880001, "2024-03-05", "150000");
    openNotary([&](Tfr_BrowseTransaksiPembayaranNotaris& f) {
        // The planted row is dated 5 March, so the range has to start on or before that day for
        // the grid to list it.
        f.tgl1->setDate(QDate(2024, 3, 1));
        click(f, "bt_refresh");
        ASSERT_EQ(f.MyQBrowse.rowCount(), 1);
        EXPECT_EQ(f.totals.front()->amount(), Amount::fromInt(150000));
        f.DBGrid1->setCurrentRow(0);
        answers.nextQuestion(true);  // "Koreksi Transaksi yang dipilih (1 record) ?"
        approveHere(answers, "spvkre", QStringLiteral("salah input"));
        click(f, "bt_delete");
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses berhasil mengkoreksi (1 record) ?")))
            << answers.messageTexts().join(u'\n').toStdString();
        // The cancelled row again: refused before anything is asked.
        savtest::standOn(f.DBGrid1, f.MyQBrowse, "krenotaris_id", QStringLiteral("880001"));
        f.DBGrid1->clearSelection();
        click(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Harap hapus audit_trans terlebih dahulu..!"));
    });
    // With one cancellation the table holds two rows, so the one that is not 880001 is the mirror.
    // Its id is not known beforehand.
    const QString mirror =
        value(QStringLiteral("SELECT krenotaris_id FROM %1.notaris_trans WHERE krenotaris_id <> 880001").arg(DbName));
    // The mirror is dated by the database server's calendar, hence CURDATE(), while the audit row
    // below carries the business date 2024-03-15. The two need not agree.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(pokok, ' ', keterangan, ' ', tgl_trans = CURDATE(), ' ', kode_perk) FROM %1.notaris_trans "
                                  "WHERE krenotaris_id = %2")
                       .arg(DbName, mirror)),
              QStringList{QStringLiteral("-150000.00 Koreksi Bayar notaris 1 2030105")});
    // The audit row is filed under the original row's id, not the mirror's. That is what lets a
    // second cancellation of the same row be recognised.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(trans_id, ' ', modul_id_source, ' ', tgl_batal, ' ', otorisasi, ' ', alasan, ' ', "
                                  "keterangan) FROM %1.audit_trans")
                       .arg(DbName)),
              QStringList{QStringLiteral("880001 NTS 2024-03-15 721 salah input Koreksi Bayar notaris")});
    // The queued job names the mirror, so running it posts the negative amounts and leaves the
    // original journal as it was.
    EXPECT_EQ(rows(QStringLiteral("SELECT job_todo FROM %1.sys_jobtodo WHERE modul = 'KRE'").arg(DbName)),
              QStringList{QStringLiteral("CALL `sp_posting_jurnal_notaris`(%1)").arg(mirror)});
    // The runner posts the mirror's journal: the payment's is taken back.
    EXPECT_EQ(ztest::runJobs(), 0);
}

// A cancellation's mirror negates its row's amounts; the runner's journal of
// the mirror takes the row's journal back, in each of the three ledgers
// (the journal routines once refused a mirror's negative lines, and the
// row's journal stood alone).
TEST_F(FeeBrowser, EachLedgersMirrorJournalTakesBackItsRowsJournal)
{
    using loan::rules::FeeLedger;
    // One ledger's trial. The name only labels failures, and the plant function runs inside the
    // loop, just before its own cancellation.
    struct Case {
        const char* name;
        FeeLedger ledger;
        // The same id is written again inside plant, for two ledgers within the SQL text itself,
        // so both places must be changed together.
        qint64 id;
        std::function<void()> plant;  // the row, journalled as when it was made
    };
    const Case cases[] = {
        {"notary", FeeLedger::Notary, 880011, [this] { insertNotary(880011, "2024-03-05", "150000"); }},
        // The premium paid to the insurer out of the premium held.
        {"insurance", FeeLedger::Insurance, 880012,
         [] {
             exec(QStringLiteral("INSERT INTO %1.asstrans (kreass_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, kuitansi, pokok, "
                                 "keterangan, userid, kode_kantor, trans_id_source, jenis, kode_perk_ass) VALUES (880012, '2024-03-05', "
                                 "%2, '300', '302', 'A-1', 120000, 'Bayar premi', '701', '001', 0, 'JAMINAN', '1010101')")
                      .arg(DbName, q(kRunningLoan)));
             exec(QStringLiteral("CALL %1.sp_posting_jurnal_ass(880012)").arg(DbName));
         }},
        {"handlingCost", FeeLedger::HandlingCost, 880013,
         [] {
             exec(QStringLiteral("INSERT INTO %1.kre_biaya_pengurusan (krebiaya_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, "
                                 "kuitansi, pokok, keterangan, userid, kode_kantor, trans_id_source, kode_perk_biaya) VALUES (880013, "
                                 "'2024-03-05', %2, '300', '300', 'B-1', 90000, 'Biaya penanganan', '701', '001', 0, '1010101')")
                      .arg(DbName, q(kRunningLoan)));
             exec(QStringLiteral("CALL %1.sp_posting_jurnal_biaya_penanganan(880013)").arg(DbName));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.plant();
        loan::FeeCancellation x;
        x.id = c.id;
        // The mirror's id is drawn beforehand because both the script and the journal checks below
        // need it.
        x.mirrorId = value(QStringLiteral("SELECT %1.get_next_id()").arg(DbName)).toLongLong();
        x.businessDate = savtest::kBusinessDate;
        x.jam = QTime(10, 0);
        x.userid = QStringLiteral("701");
        x.otorisasi = QStringLiteral("721");
        const zdb::ScriptResult r =
            zdb::runScript(*MainConnection(), loan::FeeCancellationScript(c.ledger, x).join(QStringLiteral("\r\n")));
        // Stops at a failed script, since the job and journal checks after it would only repeat
        // that failure in a less clear form.
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(ztest::runJobs(), 0)
            << rows(QStringLiteral("SELECT last_error FROM %1.sys_jobtodo WHERE is_done <> 1").arg(DbName)).join(u'|').toStdString();
        // Each account of the row's journal is taken back by the mirror's.
        EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(d.kode_perk, ' ', SUM(d.debet - d.kredit)) FROM %1.transaksi_master m "
                                      "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = %2 "
                                      "AND m.trans_id_source IN (%3, %4) GROUP BY d.kode_perk HAVING SUM(d.debet - d.kredit) <> 0")
                           .arg(DbName, q(loan::rules::FeeLedgerModule(c.ledger)))
                           .arg(c.id)
                           .arg(x.mirrorId)),
                  QStringList());
        // An empty list above would also result if neither journal existed. Requiring one journal
        // for the mirror closes that gap: with the mirror's alone, the sums would not be zero.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source = %2 AND trans_id_source = %3")
                            .arg(DbName, q(loan::rules::FeeLedgerModule(c.ledger)))
                            .arg(x.mirrorId)),
                  QStringLiteral("1"));
    }
}

// Two officers cancel one row at the same moment: the audit row's key lets
// one through; the other leaves no second mirror.
TEST_F(FeeBrowser, TwoCancellationsOfOneRowAtOnceOnlyOnePasses)
{
    insertNotary(880002, "2024-03-05", "150000");
    QStringList scripts;
    for (int i = 0; i < 2; ++i) {
        loan::FeeCancellation c;
        c.id = 880002;
        // Each script gets its own mirror id, so the two mirror rows cannot collide with each
        // other. The refusal must come from the cancelled row they share.
        c.mirrorId = value(QStringLiteral("SELECT %1.get_next_id()").arg(DbName)).toLongLong();
        c.businessDate = savtest::kBusinessDate;
        c.jam = QTime(10, 0);
        c.userid = QStringLiteral("701");
        c.otorisasi = QStringLiteral("721");
        scripts << loan::FeeCancellationScript(loan::rules::FeeLedger::Notary, c).join(QStringLiteral("\r\n"));
    }
    const RaceOutcome race = raceOnLoan(kRunningLoan, scripts);
    EXPECT_EQ(race.committed, 1) << race.errors.join(u' ').toStdString();
    // Two rows are the original and one mirror. A third, or a second job, would mean the losing
    // script kept part of its work.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.notaris_trans").arg(DbName)), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo").arg(DbName)), QStringLiteral("1"));
    EXPECT_EQ(ztest::runJobs(), 0);
}

// The row is dated 28 February and the business month is March. No answer is queued for either
// button, because both refusals must come before any question or approval.
TEST_F(FeeBrowser, RowOfLastMonthIsNeitherCancelledNorReposted)
{
    insertNotary(880003, "2024-02-28", "150000");
    openNotary([&](Tfr_BrowseTransaksiPembayaranNotaris& f) {
        f.tgl1->setDate(QDate(2024, 2, 1));
        click(f, "bt_refresh");
        ASSERT_EQ(f.MyQBrowse.rowCount(), 1);
        f.DBGrid1->setCurrentRow(0);
        click(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan berjalan...!"));
        click(f, "bt_posting_jurnal");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...!"));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.audit_trans").arg(DbName)), QStringLiteral("0"));
}

// The row already has its journal from planting and is then reposted twice. Only two lines may
// remain after the three postings, so a repost must not add a second journal beside the first.
TEST_F(FeeBrowser, RepostWritesTheRowsJournalOnce)
{
    insertNotary(880004, "2024-03-05", "150000");
    openNotary([&](Tfr_BrowseTransaksiPembayaranNotaris& f) {
        f.tgl1->setDate(QDate(2024, 3, 1));
        click(f, "bt_refresh");
        f.DBGrid1->setCurrentRow(0);
        // Each pass needs its own question and approval, since a queued answer is used up by the
        // click it serves.
        for (int i = 0; i < 2; ++i) {
            answers.nextQuestion(true);
            approveHere(answers, "spvkre", QStringLiteral("jurnal hilang"));
            click(f, "bt_posting_jurnal");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil memposting (1 record) ?"));
        }
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(d.kode_perk, ' ', IF(d.debet > 0, 'D', 'K'), ' ', d.debet + d.kredit) FROM "
                                  "%1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE "
                                  "m.modul_id_source = 'NTS' AND m.trans_id_source = '880004' ORDER BY d.trans_id")
                       .arg(DbName)),
              (QStringList{"20113 D 150000.00", "2030105 K 150000.00"}));
}

// A savings payment deleted: the savings debit, its balance, the journal,
// the deferral and the history all go.
TEST_F(FeeBrowser, ProvisionDeletionRemovesEverythingThePaymentWrote)
{
    const QString savings = QStringLiteral("001.000103");
    // Above the deferral limit the payment leaves open balances, so the deletion has a real
    // deferral to remove and not just a row of zeros.
    setPlafond("6000000");
    openProvision([&](Tfr_TransaksiPembayaranProvisi& f) {
        fill(f, 1, "100000", "50000", "0");
        answers.nextQuestion(true);
        click(f, "bt_save");
        f.setTag(0);
    });
    // 1,234,567 - 150,000 = 1,084,567. Proving the debit first matters, because the restored
    // balance checked at the end would also be right if the payment had never been made.
    ASSERT_EQ(savtest::balanceOf(savings), Amount::fromInt(1084567));
    savtest::runFromMenu<Tfr_BrowseTransaksiPembayaranProvisi>(answers, "Mfr_BrowseTransaksiPembayaranProvisi",
                                                              [&](Tfr_BrowseTransaksiPembayaranProvisi& f) {
        ASSERT_EQ(f.MyQBrowse.rowCount(), 1);
        f.DBGrid1->setCurrentRow(0);
        answers.nextQuestion(true);  // "Hapus Transaksi yang dipilih (1 record) ?"
        approveHere(answers, "spvkre", QStringLiteral("dobel"));
        click(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil menghapus (1 record) ?"));
    });
    EXPECT_EQ(savtest::balanceOf(savings), Amount::fromInt(1234567));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE kode_trans = '202'").arg(DbName)), QStringLiteral("0"));
    EXPECT_EQ(history(), QString());
    EXPECT_EQ(deferrals(), QString());
    // Counts every journal of the KRE module, not just this payment's, so a reversing journal left
    // beside the original would fail the test too.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source = 'KRE'").arg(DbName)),
              QStringLiteral("0"));
}

TEST_F(FeeBrowser, ProvisionDeletionIsRefusedOnceTheMonthEndReleasedIt)
{
    setPlafond("6000000");
    openProvision([&](Tfr_TransaksiPembayaranProvisi& f) {
        fill(f, 0, "100000", "0", "0");
        answers.nextQuestion(true);
        click(f, "bt_save");
        f.setTag(0);
    });
    // Stands in for the month end: a '200' row tied to the disbursement through trans_id_source.
    // Its being there is enough to block the deletion, although only part of the 100,000 has been
    // released.
    exec(QStringLiteral("INSERT INTO %1.kre_accru_kyd (tgl_trans, no_rekening, my_kode_trans, provisi, trans_id_source) VALUES "
                        "('2024-03-31', %2, '200', 1666.67, %3)")
             .arg(DbName, q(kRunningLoan), QString::number(disbursement)));
    savtest::runFromMenu<Tfr_BrowseTransaksiPembayaranProvisi>(answers, "Mfr_BrowseTransaksiPembayaranProvisi",
                                                              [&](Tfr_BrowseTransaksiPembayaranProvisi& f) {
        f.tgl2->setDate(QDate(2024, 3, 31));
        click(f, "bt_refresh");
        f.DBGrid1->setCurrentRow(0);
        // No question or approval is queued, so the refusal has to come before either is asked
        // for.
        click(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts().last(), loan::rules::kProvisionAmortised);
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.provisi_history").arg(DbName)), QStringLiteral("1"));
    // The month end's release was planted without its journal.
    exec(QStringLiteral("DELETE FROM %1.kre_accru_kyd WHERE my_kode_trans = '200' AND tgl_trans = '2024-03-31'").arg(DbName));
}

}  // namespace feepayment
