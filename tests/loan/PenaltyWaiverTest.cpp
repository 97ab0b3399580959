// Goal: a late-payment penalty is waived only as far as it is owed and only
// with another user's approval: the penalty owed comes from the server's
// penalty function (product "04": from its schedule work table); the waiver
// row, the balances and the queued journal go in one transaction that
// reads the penalty again under the loan's lock, so two waivers that
// together exceed it never both pass; a loan of another branch is refused.
// Method: the running loan's first bill carries a 50,000 penalty and a
// separate penalty row of 20,000 (which only the function counts); the
// teller opens the screen from the menu, picks the loan, types the amount
// and has spvkre approve; rows and jobs are read back.
#include "loan/TransaksiHapusDendaKredit.h"
#include "loan/rules/PenaltyWaiver.h"
#include "tests/loan/ServicingFixture.h"

namespace penaltywaiver {

using namespace servicing;
using loantest::click;
using loantest::type;

class PenaltyWaiver : public ServicingTest {
protected:
    static void SetUpTestSuite()
    {
        ServicingTest::SetUpTestSuite();
        for (const char* who : {"tel1", "tel2"})
            ledgertest::grant(who, "fr_TransaksiHapusDendaKredit");
        exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user` = 'spvkre' AND jenis = 'HAPUS_DENDA_KREDIT'").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvkre', 'HAPUS_DENDA_KREDIT')").arg(DbName));
    }
    void SetUp() override
    {
        ServicingTest::SetUp();
        exec(QStringLiteral("UPDATE %1.kretrans SET denda = 50000 WHERE no_rekening = %2 AND my_kode_trans = '200' AND angsuran_ke = 1")
                 .arg(DbName, q(kRunningLoan)));
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, verifikasi) "
                            "VALUES (%1.get_next_id(), %2, '600', '601', '2024-03-10', 20000, 1)")
                 .arg(DbName, q(kRunningLoan)));
        savtest::setParam(QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_ANGSURAN"), QStringLiteral("OTOMATIS"));
    }
};

void openWaiver(ztest::ScriptedAnswers& answers, const std::function<void(Tfr_TransaksiHapusDendaKredit&)>& body)
{
    savtest::runFromMenu<Tfr_TransaksiHapusDendaKredit>(answers, "Mfr_TransaksiHapusDendaKredit", body);
}

QString waiverRows()
{
    return rows(QStringLiteral("SELECT CONCAT(kode_trans, ' ', tob, ' ', denda, ' ', kode_perk_ob, ' ', otorisasi, ' ', verifikasi) "
                               "FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '300'")
                    .arg(DbName, q(kRunningLoan)))
        .join(QStringLiteral(" | "));
}

TEST_F(PenaltyWaiver, ApprovedWaiverWithinThePenaltyOwedIsBookedWithItsJob)
{
    openWaiver(answers, [&](Tfr_TransaksiHapusDendaKredit& f) {
        pickLoan(answers, kRunningLoan);
        click(f, "bt_search_rek");
        EXPECT_EQ(f.jml_saldo_denda->text(), QStringLiteral("70,000.00"));
        // Typed above the penalty owed: cut down to it.
        type(f, "jml_setor_disc_denda", QStringLiteral("80000"));
        EXPECT_EQ(f.jml_setor_disc_denda->text(), QStringLiteral("70,000.00"));
        type(f, "jml_setor_disc_denda", QStringLiteral("50000"));
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        ledgertest::SeenRequest seen;
        approveHere(answers, "spvkre", QStringLiteral("setuju"), &seen);
        click(f, "bt_save");
        EXPECT_FALSE(seen.authorisers.join(u' ').contains(QStringLiteral("tel1")));
        EXPECT_NE(f.LastKretransId(), 0);
        EXPECT_TRUE(f.bt_validasi->isEnabled());
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });  // the preview
        click(f, "bt_validasi");
        EXPECT_EQ(f.LastPrintParameters().value(QStringLiteral("cJmlDenda")).toString(), QStringLiteral("50,000.00"));
        EXPECT_EQ(f.LastPrintParameters().value(QStringLiteral("cOtorisator")).toString(), QStringLiteral("SUPERVISOR KREDIT"));
    });
    EXPECT_EQ(waiverRows(), QStringLiteral("320 O 50000.00 4020102 721 1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE modul = 'KRE' AND job_todo LIKE '%sp_posting_jurnal_aka_kre(%'")
                        .arg(DbName)),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT %1.get_total_denda(%2, %3)").arg(DbName, q(kRunningLoan), SqlDate(savtest::kBusinessDate))),
              QStringLiteral("20000.00"));
}

TEST_F(PenaltyWaiver, ProductFourReadsThePenaltyFromTheScheduleWorkTable)
{
    exec(QStringLiteral("REPLACE INTO %1.kre_produk (kode_produk, deskripsi_produk, flg_aktif) VALUES ('04', 'KREDIT PROGRAM', 1)").arg(DbName));
    exec(QStringLiteral("UPDATE %1.kredit SET kode_produk = '04' WHERE no_rekening = %2").arg(DbName, q(kRunningLoan)));
    openWaiver(answers, [&](Tfr_TransaksiHapusDendaKredit& f) {
        pickLoan(answers, kRunningLoan);
        click(f, "bt_search_rek");
        EXPECT_EQ(f.jml_saldo_denda->text(), QStringLiteral("50,000.00"));
    });
}

TEST_F(PenaltyWaiver, LoanOfAnotherBranchIsRefusedAtTheSave)
{
    exec(QStringLiteral("UPDATE %1.kredit SET kode_kantor = '010' WHERE no_rekening = %2").arg(DbName, q(kRunningLoan)));
    // The loan is kept at branch 010 from the opening on.
    ztest::openBooks();
    openWaiver(answers, [&](Tfr_TransaksiHapusDendaKredit& f) {
        pickLoan(answers, kRunningLoan);
        click(f, "bt_search_rek");
        type(f, "jml_setor_disc_denda", QStringLiteral("10000"));
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Nomor Rekening tersebut berbeda dengan kantor anda...!"));
        f.MarkFieldsFilled();
        f.setTag(0);
    });
    EXPECT_EQ(waiverRows(), QString());
}

// Two tellers each waive 40,000 of the 70,000 owed at the same moment:
// under the loan's lock the second finds only 30,000 left and is refused.
TEST_F(PenaltyWaiver, TwoWaiversAboveThePenaltyOwedAtOnceOnlyOnePasses)
{
    QStringList scripts;
    for (int i = 0; i < 2; ++i)
        scripts << QStringList{QStringLiteral("CALL %1.sp_KreKunciHapusDenda(%2, %3, 40000);")
                                   .arg(DbName, q(kRunningLoan), SqlDate(savtest::kBusinessDate)),
                               QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, "
                                              "tob, denda, verifikasi, kode_kantor) VALUES (%1.get_next_id(), %2, %3, '300', '320', "
                                              "'O', 40000, '1', '001');")
                                   .arg(DbName, SqlDate(savtest::kBusinessDate), q(kRunningLoan))}
                       .join(QStringLiteral("\r\n"));
    const RaceOutcome race = raceOnLoan(kRunningLoan, scripts);
    EXPECT_EQ(race.committed, 1);
    EXPECT_TRUE(race.errors.join(u' ').contains(loan::rules::kWaiverAboveOwed)) << race.errors.join(u' ').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening = %2 AND kode_trans = '320'")
                        .arg(DbName, q(kRunningLoan))),
              QStringLiteral("1"));
}

}  // namespace penaltywaiver
