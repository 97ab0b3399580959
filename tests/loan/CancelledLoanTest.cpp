// Goal: a loan that will never be disbursed is marked "Batal" or "Tolak",
// unverified, given its reason, and loses its bills, only after an
// authoriser approves; a disbursed loan (or one without any transaction) is
// refused; a refused request changes nothing; and a disbursement booked
// while the cancellation waits for the loan wins: the cancellation is
// refused and the bills stay. Method: the screen opened from the menu, the
// request approved at this workstation; the disbursement as a second
// workstation's transaction that holds the loan row.
#include "core/ParamTable.h"
#include "loan/DisbursementStore.h"
#include "loan/Hapus_RekeningBatal.h"
#include "tests/loan/LoanMoneyFixture.h"

#include <QThread>
#include <atomic>
#include <thread>

namespace cancelledloan {

using namespace loanmoney;

class CancelledLoan : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        ledgertest::grant("tel1", "fr_Hapus_RekeningBatal");
        exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvkre', 'HAPUS_BATAL_CAIR')").arg(DbName));
    }
    int bills(const QString& account)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='200'")
                         .arg(DbName, q(account)))
            .toInt();
    }
    QString marks(const QString& account)
    {
        return value(QStringLiteral("SELECT CONCAT_WS('|', status_rek, verifikasi, REPLACE(keterangan_rek, '\\r\\n', '/'), status) FROM "
                                    "%1.kredit WHERE no_rekening=%2")
                         .arg(DbName, q(account)));
    }
    // The new loan's disbursement of 10,000,000 paid out through the cash
    // account (120), verified, as the disbursement save writes it: its
    // statements, for a workstation to run inside a transaction it holds.
    static QStringList disbursementThroughTheLedger()
    {
        namespace lr = loan::rules;
        loan::DisbursementPost post;
        lr::Disbursement& d = post.d;
        d.nasabah_id = QStringLiteral("001.N01");
        d.nm_nasabah = QStringLiteral("ANI SURYANI");
        d.no_rekening = kNewLoan;
        d.jml_pinjaman = d.jml_pencairan = rupiah("10000000");
        d.tgl_pk = d.tgl_realisasi = d.tgl_trans = savtest::kBusinessDate;
        d.kd_transaksi = QStringLiteral("120");
        d.no_rek_coa_d = QStringLiteral("1030101");
        d.no_rek_coa = QStringLiteral("1010101");
        d.keterangan = QStringLiteral("Pencairan Kredit ") + kNewLoan;
        d.no_kuitansi = QStringLiteral("001.000010");
        d.tob = QStringLiteral("T");
        d.verified = true;
        d.userid = QStringLiteral("702");
        d.kode_kantor = QStringLiteral("001");
        lr::DisbursementJournalFacts f;
        f.kodeKantorKredit = f.kodeCabangKredit = f.kodeCabangPusat = QStringLiteral("001");
        f.interOffice = [](const QString& branch, const QString& fallback) {
            return GetParam(QStringLiteral("KODE_PERK_AKA_") + branch, fallback);
        };
        post.journal = lr::BuildDisbursementJournal(d, f);
        post.cost_center = post.loanOffice = QStringLiteral("001");
        post.jml_angsuran = 10;
        post.tgl_jatuh_tempo = savtest::kBusinessDate.addMonths(10);
        post.jml_pinjaman = d.jml_pinjaman;
        const auto sandiOf = loan::SavingsReportCodes();
        // One batch, as a save sends it: the journal's lines and their
        // totals are one compound statement that must not be cut apart.
        return {loan::DisbursementScript(post, loan::TakeDisbursementIds(loan::IdentifiersNeeded(post, sandiOf)), sandiOf)
                    .join(QStringLiteral("\r\n"))};
    }
    void process(Tfr_Hapus_RekeningBatal& f, const QString& reason)
    {
        f.mmo_keterangan->setPlainText(reason);
        answers.nextQuestion(true);  // "Yakin No. Rekening ... Batal?"
        answers.nextQuestion(true);  // "Jalankan proses hapus rekening ?"
    }
};

TEST_F(CancelledLoan, AnApprovedRequestMarksTheLoanAndDeletesItsBills)
{
    // A loan without any transaction row.
    exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, verifikasi) VALUES ('001.K00099', '001.N01', "
                        "'001', '1')")
             .arg(DbName));
    savtest::runFromMenu<Tfr_Hapus_RekeningBatal>(answers, "Mfr_Hapus_RekeningBatal", [&](Tfr_Hapus_RekeningBatal& f) {
        for (const QString& account : {kRunningLoan, QStringLiteral("001.K00099")}) {
            answers.clear();
            f.loanChosen(account, QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("1000"));
            EXPECT_EQ(answers.messageTexts(), QStringList{"No. Rekening ini tidak dapat dibatalkan"}) << account.toStdString();
            EXPECT_TRUE(f.e_rekening->text().isEmpty());
        }
        f.loanChosen(kNewLoan, QStringLiteral("NASABAH BARU"), QStringLiteral("JL. MAWAR"), QStringLiteral("10000000.00"));
        EXPECT_EQ(f.e_jumlah->text(), QStringLiteral("10,000,000"));
        answers.clear();
        click(f, "b_simpan");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Masih terdapat kolom kosong !"});

        // Refused by the authoriser: nothing is written, the form keeps its data.
        process(f, QStringLiteral("nasabah mundur"));
        ledgertest::refuseRequest(answers);
        click(f, "b_simpan");
        EXPECT_EQ(bills(kNewLoan), 10);
        EXPECT_EQ(f.e_rekening->text(), kNewLoan);

        process(f, QStringLiteral("nasabah mundur\nusaha tutup"));
        ledgertest::approveHere(answers, "spvkre", QStringLiteral("setuju"));
        click(f, "b_simpan");
        EXPECT_EQ(bills(kNewLoan), 0);
        EXPECT_EQ(marks(kNewLoan), QStringLiteral("Batal|0|nasabah mundur/usaha tutup/|0"));
        EXPECT_TRUE(f.e_rekening->text().isEmpty());
        EXPECT_EQ(f.cb_status->currentText(), QStringLiteral("Tolak"));
    });
    // The running loan keeps everything.
    EXPECT_EQ(bills(kRunningLoan), 3);
}

// Goal: the teller disburses while the clerk's cancellation is approved:
// the cancellation waits for the loan row, then sees the disbursement and
// is refused; the loan keeps its bills and its verification.
TEST_F(CancelledLoan, ADisbursementBookedMeanwhileWins)
{
    std::atomic<bool> locked{false};
    std::atomic<bool> booked{false};
    const QString lockLoan = QStringLiteral("SELECT * FROM %1.kredit WHERE no_rekening=%2 FOR UPDATE").arg(DbName, q(kNewLoan));
    const QStringList disburse = disbursementThroughTheLedger();
    std::atomic<bool> disbursed{true};
    std::thread teller([&] {
        zdb::SqlConnection c(QStringLiteral("disbursing"));
        ztest::testDb().configure(c);
        if (!c.connect()) {
            locked = true;
            return;
        }
        c.run(QStringLiteral("START TRANSACTION"));
        c.run(lockLoan);
        for (const QString& statement : disburse)
            disbursed = c.run(statement) && disbursed;
        locked = true;
        QThread::msleep(500);
        booked = c.run(QStringLiteral("COMMIT"));
        c.disconnect();
    });
    while (!locked)
        QThread::msleep(10);
    savtest::runFromMenu<Tfr_Hapus_RekeningBatal>(answers, "Mfr_Hapus_RekeningBatal", [&](Tfr_Hapus_RekeningBatal& f) {
        f.loanChosen(kNewLoan, QStringLiteral("NASABAH BARU"), QStringLiteral("JL. MAWAR"), QStringLiteral("10000000.00"));
        answers.clear();
        process(f, QStringLiteral("nasabah mundur"));
        ledgertest::approveHere(answers, "spvkre", QStringLiteral("setuju"));
        click(f, "b_simpan");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("No. Rekening ini tidak dapat dibatalkan"));
    });
    teller.join();
    EXPECT_TRUE(disbursed);
    EXPECT_TRUE(booked);
    EXPECT_EQ(loanBalance(kNewLoan), rupiah("10000000"));
    EXPECT_EQ(bills(kNewLoan), 10);
    EXPECT_EQ(marks(kNewLoan).section(u'|', 0, 1), QStringLiteral("|1"));
}

}  // namespace cancelledloan
