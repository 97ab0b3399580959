// Goal: the month's release of deferred loan fees is booked as accounting
// needs it: the deferrals of loans above the threshold release their
// monthly amounts (a loan at the threshold takes no part), the reduction
// rows and the stored balances follow, one "AMR" journal per office and
// product group carries their sums; a month is posted once; a cancellation
// restores the balances; the corrections are journalled once; the
// consolidated entry is refused; the grid narrowed to negative balances
// does not narrow what is posted.
// Method: a fixture branch of three deferrals; each process runs on a
// worker thread as the screen runs it, the last test through the screen;
// the ledger's invariants are checked after every test.
#include "core/GetTglTransaksi.h"
#include "core/WorkerRun.h"
#include "loan/AmortisationRun.h"
#include "loan/FeePaymentStore.h"
#include "tests/loan/ServicingFixture.h"
#include "tests/support/ScreenShape.h"

using namespace servicing;
using loantest::click;
namespace lr = loan::rules;

namespace {

const QDate kFebruaryEnd(2024, 2, 29);

class Amortisation : public ServicingTest {
protected:
    void SetUp() override
    {
        ServicingTest::SetUp();
        SystemDate = kFebruaryEnd;
    }
    // The loans and their deferrals stand before the month end: the ledger
    // opens on them.
    void plantBank() override
    {
        ServicingTest::plantBank();
        exec(QStringLiteral("DELETE FROM %1.kre_accru_kyd").arg(DbName));
        // Loan amount, deferred provision, administration and cost.
        deferral("001.K00005", "6000000", "1000000", "0", "0", 7001);
        deferral("001.K00006", "5000000", "1200000", "0", "0", 7002);  // at the threshold
        deferral("001.K00007", "5000001", "1200000", "600000", "240000", 7003);
    }
    static LoanRow deferral(const char* account, const char* plafond, const char* provisi, const char* adm, const char* biaya,
                            qint64 source, const QString& office = QStringLiteral("001"))
    {
        LoanRow l;
        l.no_rekening = QString::fromLatin1(account);
        l.kode_kantor = office;
        l.plafond = QString::fromLatin1(plafond);
        l.instalments = 12;
        l.tgl_realisasi = QDate(2024, 1, 15);
        insertLoan(l);
        disburseDirectly(l);
        exec(QStringLiteral("INSERT INTO %1.kre_accru_kyd (tgl_trans, jkw, tgl_jt, no_rekening, my_kode_trans, provisi, provisi_saldo, "
                            "adm_lainnya, adm_saldo, biaya, biaya_saldo, trans_id_source, kode_kantor) VALUES ('2024-01-15', 12, "
                            "'2025-01-15', %2, '100', %3, %3, %4, %4, %5, %5, %6, %7)")
                 .arg(DbName, q(l.no_rekening), QString::fromLatin1(provisi), QString::fromLatin1(adm), QString::fromLatin1(biaya))
                 .arg(source)
                 .arg(q(office)));
        return l;
    }
    loan::AmortisationRequest request(const QString& branch = QStringLiteral("001")) const
    {
        return {branch, SystemDate, {Amount::fromInt(5000000), Amount::fromInt(5000000), Amount::fromInt(5000000)},
                QStringLiteral("AMR-02"), LoginUserId};
    }
    using Process = loan::AmortisationResult (*)(zdb::SqlConnection&, const loan::AmortisationRequest&, WorkProgress&);
    QString run(Process process, const QString& branch = QStringLiteral("001"))
    {
        const loan::AmortisationRequest r = request(branch);
        const WorkOutcome o = RunOnWorker([r, process](zdb::SqlConnection& c, WorkProgress& p) { process(c, r, p); }, {});
        return o.ok ? QString() : o.error;
    }
    static QStringList deferrals(const char* columns)
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, %2) FROM %1.kre_accru_kyd WHERE my_kode_trans='100' ORDER BY "
                                   "no_rekening")
                        .arg(DbName, QString::fromLatin1(columns)));
    }
    static QStringList reductions()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, tgl_trans, provisi, adm_lainnya, biaya, trans_id_source, keterangan) "
                                   "FROM %1.kre_accru_kyd WHERE my_kode_trans IN ('200', '209') ORDER BY no_rekening")
                        .arg(DbName));
    }
    static QStringList amrJournals()
    {
        return rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, ' ', m.uraian, ': ', GROUP_CONCAT(CONCAT(d.kode_perk, IF(d.debet > 0, ' D ', "
                                   "' K '), d.debet + d.kredit) ORDER BY d.trans_id SEPARATOR ', ')) FROM %1.transaksi_master m JOIN "
                                   "%1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.kode_jurnal = 'AMR' AND "
                                   "m.modul_id_source = 'KRE' AND m.trans_id_source = m.trans_id GROUP BY m.trans_id ORDER BY m.trans_id")
                        .arg(DbName));
    }
};

}  // namespace

TEST_F(Amortisation, MonthlyReleaseWithOneJournalPerGroupThenCancelled)
{
    ASSERT_EQ(run(loan::ComputeAmortisation), QString());
    EXPECT_EQ(deferrals("provisi_amr, adm_amr, biaya_amr"),
              (QStringList{QStringLiteral("001.K00005|83333.00|0.00|0.00"), QStringLiteral("001.K00006|0.00|0.00|0.00"),
                           QStringLiteral("001.K00007|100000.00|50000.00|20000.00")}));
    ASSERT_EQ(run(loan::PostAmortisation), QString());
    EXPECT_EQ(reductions(), (QStringList{QStringLiteral("001.K00005|2024-02-29|83333.00|0.00|0.00|7001|Amortisasi"),
                                         QStringLiteral("001.K00007|2024-02-29|100000.00|50000.00|20000.00|7003|Amortisasi")}));
    EXPECT_EQ(deferrals("provisi_saldo, adm_saldo, biaya_saldo"),
              (QStringList{QStringLiteral("001.K00005|916667.00|0.00|0.00"), QStringLiteral("001.K00006|1200000.00|0.00|0.00"),
                           QStringLiteral("001.K00007|1100000.00|550000.00|220000.00")}));
    EXPECT_EQ(amrJournals(), QStringList{QStringLiteral("001 Transaksi Amortisasi KREDIT UMUM: 2030101 D 183333.00, 4020103 K 183333.00, "
                                                        "5010106 D 20000.00, 1030103 K 20000.00, 2030102 D 50000.00, 4020104 K 50000.00")});
    EXPECT_EQ(value(QStringLiteral("SELECT no_bukti FROM %1.transaksi_master WHERE kode_jurnal='AMR'").arg(DbName)), QStringLiteral("AMR-02"));
    // The month is posted: computing or posting it again is refused.
    EXPECT_EQ(run(loan::ComputeAmortisation), loan::AmortisationAlreadyPosted);
    EXPECT_EQ(run(loan::PostAmortisation), loan::AmortisationAlreadyPosted);

    ASSERT_EQ(run(loan::CancelAmortisation), QString());
    EXPECT_EQ(reductions(), QStringList());
    EXPECT_EQ(amrJournals(), QStringList());
    EXPECT_EQ(deferrals("provisi_saldo, adm_saldo, biaya_saldo"),
              (QStringList{QStringLiteral("001.K00005|1000000.00|0.00|0.00"), QStringLiteral("001.K00006|1200000.00|0.00|0.00"),
                           QStringLiteral("001.K00007|1200000.00|600000.00|240000.00")}));
    EXPECT_EQ(run(loan::CancelAmortisation), QStringLiteral("Data Amortisasi Provisi pada tanggal tersebut tidak ada...!"));

    // Done again after the cancellation: the same rows and one journal.
    ASSERT_EQ(run(loan::ComputeAmortisation), QString());
    ASSERT_EQ(run(loan::PostAmortisation), QString());
    EXPECT_EQ(reductions(), (QStringList{QStringLiteral("001.K00005|2024-02-29|83333.00|0.00|0.00|7001|Amortisasi"),
                                         QStringLiteral("001.K00007|2024-02-29|100000.00|50000.00|20000.00|7003|Amortisasi")}));
    EXPECT_EQ(amrJournals(), QStringList{QStringLiteral("001 Transaksi Amortisasi KREDIT UMUM: 2030101 D 183333.00, 4020103 K 183333.00, "
                                                        "5010106 D 20000.00, 1030103 K 20000.00, 2030102 D 50000.00, 4020104 K 50000.00")});
}

// Two operators post the branch's month at once: the second waits for the
// first on the branch's lock and is then refused; one set of rows and one
// journal stand, and the books agree.
TEST_F(Amortisation, TwoPostingsAtOncePostOnce)
{
    ASSERT_EQ(run(loan::ComputeAmortisation), QString());
    const loan::AmortisationRequest r = request();
    const WorkFunction post = [r](zdb::SqlConnection& c, WorkProgress& p) { loan::PostAmortisation(c, r, p); };
    ztest::HeldStep first(post, QStringLiteral("Menulis jurnal"));
    const bool held = first.waitHeld();
    std::future<QString> second = ztest::startStep(post);
    EXPECT_TRUE(held && ztest::someoneWaitsForALock());
    EXPECT_EQ(first.release(), QString());
    EXPECT_EQ(second.get(), loan::AmortisationAlreadyPosted);
    EXPECT_EQ(reductions().size(), 2);
    EXPECT_EQ(amrJournals().size(), 1);
    ztest::expectBooksAgree();
}

TEST_F(Amortisation, ConsolidatedEntryIsRefused)
{
    for (Process p : {loan::ComputeAmortisation, loan::PostAmortisation, loan::CancelAmortisation, loan::UpdateAmortisationBalances,
                      loan::PostAmortisationCorrections})
        EXPECT_EQ(run(p, QStringLiteral("*")),
                  QStringLiteral("Maaf, pilih Kode Cabang terlebih dahulu, proses ini tidak dapat dijalankan untuk Konsolidasi...!"));
    EXPECT_EQ(reductions(), QStringList());
}

TEST_F(Amortisation, CorrectionsAreJournalledOnceWithTheirSigns)
{
    exec(QStringLiteral("INSERT INTO %1.kre_accru_kyd (tgl_trans, no_rekening, my_kode_trans, provisi, adm_lainnya, biaya, trans_id_source, "
                        "kode_kantor, keterangan) VALUES ('2024-02-29', '001.K00005', '209', -700, 0, 0, 7001, '001', 'Koreksi'), "
                        "('2024-02-29', '001.K00007', '209', 0, 300, 0, 7003, '001', 'Koreksi')")
             .arg(DbName));
    ASSERT_EQ(run(loan::PostAmortisationCorrections), QString());
    EXPECT_EQ(amrJournals(), QStringList{QStringLiteral("001 Koreksi Transaksi Amortisasi KREDIT UMUM: 4020103 D 700.00, "
                                                        "2030101 K 700.00, 2030102 D 300.00, 4020104 K 300.00")});
    EXPECT_EQ(run(loan::PostAmortisationCorrections),
              QStringLiteral("Proses Posting Koreksi Amortisasi pada tanggal tersebut sudah dilakukan...!"));
    EXPECT_EQ(amrJournals().size(), 1);
}

TEST_F(Amortisation, BalanceUpdateCountsOnlyLoansStillOnTheBooks)
{
    exec(QStringLiteral("UPDATE %1.kre_accru_kyd SET provisi_saldo = 5 WHERE no_rekening='001.K00005'").arg(DbName));
    exec(QStringLiteral("UPDATE %1.kredit SET debius = 1 WHERE no_rekening='001.K00007'").arg(DbName));
    ASSERT_EQ(run(loan::UpdateAmortisationBalances), QString());
    EXPECT_EQ(deferrals("provisi_saldo, adm_saldo, biaya_saldo"),
              (QStringList{QStringLiteral("001.K00005|1000000.00|0.00|0.00"), QStringLiteral("001.K00006|0.00|0.00|0.00"),
                           QStringLiteral("001.K00007|0.00|0.00|0.00")}));
}

// Goal: a branch's release holds its own branch's deferrals and no other's:
// while a step of branch 001 stands open (its one transaction not yet
// committed), tellers of branch 010 go on at once: one pays an instalment
// of a 010 loan, one takes its provision in cash (a new deferral row and its
// journal); a provision paid on a 001 loan whose deferral the step works on
// waits for it and is refused on its lock wait with nothing written. Each
// step then commits the figures of a month without the other branch, and
// the books agree.
// Method: the computation, the posting, its cancellation and the balance
// update, each on a connection of its own held through its own progress
// report before its journals or its commit; the tellers save through the
// saves' own scripts on connections that wait two seconds at most for a
// lock.
TEST_F(Amortisation, AnotherBranchsTellersGoOnWhileTheRunIsOpen)
{
    const LoanRow theirs = deferral("010.K00001", "6000000", "900000", "0", "0", 8000, QStringLiteral("010"));
    insertBills(theirs);
    exec(QStringLiteral("UPDATE %1.kretrans SET kode_kantor = '010', keterangan = 'Realisasi' WHERE no_rekening = %2").arg(DbName, q(theirs.no_rekening)));
    ztest::openBooks();
    // A provision of 600,000 paid in cash on `account`'s disbursement, all
    // of it deferred.
    const auto provisionPaid = [](const QString& account, const QString& office) {
        loan::FeePaymentSave s;
        s.no_rekening = account;
        s.disbursement = value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '100'")
                                   .arg(DbName, q(account)))
                             .toLongLong();
        s.tgl_trans = kFebruaryEnd;
        s.kuitansi = QStringLiteral("KW-") + office;
        s.provisi = Amount::fromInt(600000);
        s.deferred.provisi = s.provisi;
        s.userid = LoginUserId;
        s.kode_kantor = office;
        s.jam = QTime(10, 0);
        lr::FeePaymentAccounts accounts;
        accounts.source = QStringLiteral("1010101");
        accounts.provisi = QStringLiteral("2030101");
        s.journal = lr::ProvisionJournal(accounts, s.provisi, Amount(), Amount(), QStringLiteral("Provisi"));
        return ztest::saveWaitingBriefly(QStringLiteral("teller") + office, loan::FeePaymentScript(s).join(QStringLiteral("\r\n")));
    };
    const struct {
        const char* step;
        Process process;
        const char* heldAt;
    } steps[] = {
        {"Hitung", loan::ComputeAmortisation, "Menyimpan"},
        {"Proses", loan::PostAmortisation, "Menulis jurnal"},
        {"Batal", loan::CancelAmortisation, "Menghapus jurnal"},
        {"Update Saldo", loan::UpdateAmortisationBalances, "Menyimpan"},
    };
    const loan::AmortisationRequest r = request();
    int bill = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        const Process process = s.process;
        ztest::HeldStep run([r, process](zdb::SqlConnection& c, WorkProgress& p) { process(c, r, p); }, QString::fromLatin1(s.heldAt));
        ASSERT_TRUE(run.waitHeld()) << run.release().toStdString();
        const zdb::ScriptResult paid = payInstalment(theirs.no_rekening, QStringLiteral("010"), ++bill, "500000", "60000");
        EXPECT_TRUE(paid.ok) << paid.error.toStdString();
        const zdb::ScriptResult provision = provisionPaid(theirs.no_rekening, QStringLiteral("010"));
        EXPECT_TRUE(provision.ok) << provision.error.toStdString();
        const zdb::ScriptResult own = provisionPaid(QStringLiteral("001.K00005"), QStringLiteral("001"));
        EXPECT_FALSE(own.ok);
        EXPECT_TRUE(own.error.contains(QStringLiteral("Lock wait timeout"))) << own.error.toStdString();
        ASSERT_EQ(run.release(), QString());
        EXPECT_EQ(paymentsOf(theirs.no_rekening), bill);
        ztest::expectBooksAgree(QString::fromLatin1(s.step));
    }
    // The other branch's deferrals are its teller's, untouched by the run.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', provisi, provisi_saldo, provisi_amr) FROM %1.kre_accru_kyd WHERE "
                                  "kode_kantor = '010' ORDER BY kyd_id")
                       .arg(DbName)),
              (QStringList{QStringLiteral("900000.00|900000.00|0.00"), QStringLiteral("600000.00|600000.00|0.00"),
                           QStringLiteral("600000.00|600000.00|0.00"), QStringLiteral("600000.00|600000.00|0.00"),
                           QStringLiteral("600000.00|600000.00|0.00")}));
    // The branch's figures are those of a month without the other branch:
    // computed, posted, cancelled, its balances as they were (the loan at
    // the threshold counts for none).
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, provisi_amr, adm_amr, biaya_amr, provisi_saldo, adm_saldo, "
                                  "biaya_saldo) FROM %1.kre_accru_kyd WHERE kode_kantor = '001' ORDER BY kyd_id")
                       .arg(DbName)),
              (QStringList{QStringLiteral("001.K00005|83333.00|0.00|0.00|1000000.00|0.00|0.00"),
                           QStringLiteral("001.K00006|0.00|0.00|0.00|0.00|0.00|0.00"),
                           QStringLiteral("001.K00007|100000.00|50000.00|20000.00|1200000.00|600000.00|240000.00")}));
    EXPECT_EQ(reductions(), QStringList());
    EXPECT_EQ(amrJournals(), QStringList());
}

// The operator ticks "Tampilkan Saldo Minus" after the computation: the
// grid shows no row, and the posting still writes the whole computed set.
TEST_F(Amortisation, TheScreenPostsTheWholeComputedSet)
{
    savtest::setParam(QStringLiteral("LOCK_JAM_TRANSAKSI001"), QStringLiteral("Y"));
    answers.nextModal([&](QDialog& d) {
        d.show();
        auto& f = static_cast<Tfr_TransaksiAmortisasiProvisi&>(d);
        EXPECT_EQ(f.MyQAmortisasiProvisi.rowCount(), 2);  // the loan at the threshold is not listed
        EXPECT_FALSE(f.bt_proses_transaksi->isEnabled());
        answers.nextQuestion(true);  // "Menjalankan proses ini akan mengunci waktu transaksi harian, lanjutkan ?"
        answers.nextQuestion(true);  // "Jalankan Proses Penghitungan Amortisasi ... ?"
        answers.nextModal([](QDialog& dialog) {
            auto& t = static_cast<Tfr_GetTglTransaksi&>(dialog);
            EXPECT_EQ(t.tgl1->date(), kFebruaryEnd);
            t.bt_ok->click();
            return dialog.result();
        });
        click(f, "bt_proses_hitung");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Proses Anggaran Penghitungan Amortisasi Provisi, Biaya Transaksi dan Administrasi Telah Selesai !"));
        EXPECT_EQ(f.jml_provisi->text(), QStringLiteral("183,333.00"));
        EXPECT_TRUE(f.bt_proses_transaksi->isEnabled());
        f.chk_saldo_minus->setChecked(true);
        f.chk_saldo_minusClick();
        EXPECT_EQ(f.MyQAmortisasiProvisi.rowCount(), 0);
        EXPECT_TRUE(f.bt_proses_transaksi->isEnabled());
        f.no_kuitansi->setText(QStringLiteral("AMR-03"));
        answers.nextQuestion(true);  // "Jalankan Proses Amortisasi ... ?"
        answers.nextModal([](QDialog& dialog) {
            static_cast<Tfr_GetTglTransaksi&>(dialog).bt_ok->click();
            return dialog.result();
        });
        click(f, "bt_proses_transaksi");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Amortisasi Provisi, Biaya Transaksi dan Administrasi Telah Selesai !"));
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_TransaksiAmortisasiProvisi"), QStringLiteral("Amortisasi Provisi, Biaya Transksi dan Administrasi"));
    EXPECT_EQ(reductions().size(), 2);
    EXPECT_EQ(amrJournals().size(), 1);
}

// The screen as accounting sees it, a process stopped at its date, and a
// posting cancelled and redone the same day through the screen: the redo
// books what the first posting booked, a second posting of the month is
// refused with the screen handed back as it was.
TEST_F(Amortisation, TheScreenRedoesACancelledPostingTheSameDayAndRefusesASecond)
{
    savtest::setParam(QStringLiteral("LOCK_JAM_TRANSAKSI001"), QStringLiteral("Y"));
    const auto lines = [](const QStringList& l) { return l.join(u'\n').toStdString(); };
    QStringList firstReductions, firstJournals;
    answers.nextModal([&](QDialog& d) {
        d.show();
        auto& f = static_cast<Tfr_TransaksiAmortisasiProvisi&>(d);
        EXPECT_EQ(lines(ztest::screenShape(f)), "Transaksi Kredit (Amortisasi Provisi, Biaya Transksi dan Administrasi)\n"
"tgl2||on\n"
"qt_spinbox_lineedit|29/02/2024|on\n"
"no_kuitansi||on\n"
"cb_kantor||off\n"
"DBGrid1||on\n"
"total_provisi|2,200,000.00|on\n"
"jml_saldo_provisi|2,200,000.00|on\n"
"jml_provisi|0.00|on\n"
"total_biaya|240,000.00|on\n"
"jml_saldo_biaya|240,000.00|on\n"
"jml_biaya|0.00|on\n"
"total_adm|600,000.00|on\n"
"jml_saldo_adm|600,000.00|on\n"
"jml_adm|0.00|on\n"
"chk_saldo_minus|Tampilkan Saldo Minus|on\n"
"bt_setting|Setting Parameter|on\n"
"bt_proses_hitung|Hitung Amortisasi|on\n"
"bt_proses_transaksi|Proses Transaksi|off\n"
"bt_batal_transaksi|Pembatalan Transaksi|on\n"
"bt_posting|Posting Koreksi|on\n"
"bt_update_saldo|Update Saldo|on\n"
"bt_close|Close|on\n"
"label|View Only\n"
"label|Transaksi Tanggal\n"
"label|No Bukti\n"
"label|Kode Cabang\n"
"label|Jumlah Record\n"
"label|Total Provisi\n"
"label|Saldo Provisi\n"
"label|Amortisasi Provisi\n"
"label|Total Biaya Transaksi\n"
"label|Saldo Biaya Transaksi\n"
"label|Amortisasi Biaya Transaksi\n"
"label|Total Adm\n"
"label|Saldo Adm\n"
"label|Amortisasi Adm");
        const auto date = [&](bool ok) {
            answers.nextModal([&, ok](QDialog& dialog) {
                auto& t = static_cast<Tfr_GetTglTransaksi&>(dialog);
                EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tanggal Transaksi"));
                EXPECT_TRUE(t.tgl1->isEnabled());
                if (ok)
                    t.bt_ok->click();
                return dialog.result();
            });
        };
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        date(false);
        click(f, "bt_proses_hitung");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Penghitungan Amortisasi tidak dijalankan, tidak ada data yang diproses...!"));
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        date(true);
        click(f, "bt_proses_hitung");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Proses Anggaran Penghitungan Amortisasi Provisi, Biaya Transaksi dan Administrasi Telah Selesai !"));

        f.no_kuitansi->setText(QStringLiteral("AMR-04"));
        answers.nextQuestion(true);
        date(true);
        click(f, "bt_proses_transaksi");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Amortisasi Provisi, Biaya Transaksi dan Administrasi Telah Selesai !"));
        firstReductions = reductions();
        firstJournals = amrJournals();

        answers.nextQuestion(true);
        date(true);
        click(f, "bt_batal_transaksi");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Proses Pembatalan Amortisasi Provisi, Biaya Transaksi dan Administrasi Telah Selesai !"));
        EXPECT_EQ(reductions(), QStringList());
        EXPECT_EQ(amrJournals(), QStringList());

        answers.nextQuestion(true);
        answers.nextQuestion(true);
        date(true);
        click(f, "bt_proses_hitung");
        answers.nextQuestion(true);
        date(true);
        click(f, "bt_proses_transaksi");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Amortisasi Provisi, Biaya Transaksi dan Administrasi Telah Selesai !"));
        EXPECT_EQ(reductions(), firstReductions);
        EXPECT_EQ(amrJournals(), firstJournals);

        EXPECT_FALSE(f.bt_proses_transaksi->isEnabled());
        answers.nextQuestion(true);
        answers.nextQuestion(true);
        date(true);
        click(f, "bt_proses_hitung");
        EXPECT_EQ(answers.messageTexts().last().toStdString(), "Proses Amortisasi Provisi pada tanggal tersebut sudah dilakukan...!\r\n"
"\r\n"
"Proses Penghitungan Amortisasi tidak dijalankan (Memeriksa data), tidak ada data yang tersimpan...!");
        EXPECT_TRUE(f.panel_tombol->isEnabled());
        EXPECT_TRUE(f.DBGrid1->isEnabled());
        EXPECT_FALSE(f.sGauge1->isVisible());
        EXPECT_FALSE(f.lbl_step->isVisible());
        EXPECT_EQ(lines(ztest::screenShape(f)), "Transaksi Kredit (Amortisasi Provisi, Biaya Transksi dan Administrasi)\n"
"tgl2||on\n"
"qt_spinbox_lineedit|29/02/2024|on\n"
"no_kuitansi|AMR-04|on\n"
"cb_kantor||off\n"
"DBGrid1||on\n"
"total_provisi|2,200,000.00|on\n"
"jml_saldo_provisi|2,016,667.00|on\n"
"jml_provisi|183,333.00|on\n"
"total_biaya|240,000.00|on\n"
"jml_saldo_biaya|220,000.00|on\n"
"jml_biaya|20,000.00|on\n"
"total_adm|600,000.00|on\n"
"jml_saldo_adm|550,000.00|on\n"
"jml_adm|50,000.00|on\n"
"chk_saldo_minus|Tampilkan Saldo Minus|on\n"
"bt_setting|Setting Parameter|on\n"
"bt_proses_hitung|Hitung Amortisasi|on\n"
"bt_proses_transaksi|Proses Transaksi|off\n"
"bt_batal_transaksi|Pembatalan Transaksi|on\n"
"bt_posting|Posting Koreksi|on\n"
"bt_update_saldo|Update Saldo|on\n"
"bt_close|Close|on\n"
"label|View Only\n"
"label|Memeriksa data\n"
"label|Transaksi Tanggal\n"
"label|No Bukti\n"
"label|Kode Cabang\n"
"label|Jumlah Record\n"
"label|Total Provisi\n"
"label|Saldo Provisi\n"
"label|Amortisasi Provisi\n"
"label|Total Biaya Transaksi\n"
"label|Saldo Biaya Transaksi\n"
"label|Amortisasi Biaya Transaksi\n"
"label|Total Adm\n"
"label|Saldo Adm\n"
"label|Amortisasi Adm");
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_TransaksiAmortisasiProvisi"), QStringLiteral("Amortisasi Provisi, Biaya Transksi dan Administrasi"));
    EXPECT_EQ(reductions(), firstReductions);
    EXPECT_EQ(lines(firstJournals), "001 Transaksi Amortisasi KREDIT UMUM: 2030101 D 183333.00, 4020103 K 183333.00, 5010106 D 20000.00, 1030103 K 20000.00, 2030102 D 50000.00, 4020104 K 50000.00");
    ztest::expectBooksAgree(QStringLiteral("redone amortisation"));
}
