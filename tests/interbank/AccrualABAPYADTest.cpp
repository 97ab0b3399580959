// Goal: the month-end interest receivable of the time deposits a branch
// holds at other banks is computed for the qualifying placements only,
// posted once a month with its journal in either journal mode, posted once
// when the reply to the posting is lost or another user posted first,
// cancelled with its rows and journals, and reversed by the "Pengembalian"
// so that the next month can be computed.
// Method: the accrual screen opened through its menu item and worked as a
// user would; rows, journals and messages read back.

#include "core/FormPreview.h"
#include "interbank/PlacementAccrualStore.h"
#include "interbank/PlacementStore.h"
#include "interbank/TransaksiAccrualABAPYAD.h"
#include "platform/db/SqlScript.h"
#include "tests/interbank/PlacementMasterFixture.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/HeldStep.h"
#include "tests/support/ProxiedMainConnection.h"

namespace accrualabatest {

using namespace abatest;

class AccrualABA : public PlacementBackOffice {
protected:
    void SetUp() override
    {
        PlacementBackOffice::SetUp();
        // The qualifying deposit: 12 days (20th to 31st) of 6% on
        // 10,000,000 = 19,726.03, to the whole rupiah 19,726.
        addDeposit({"001.30.000001"});
        addDeposit({"001.30.000002", "001", "2"});                                      // substandard
        addDeposit({"001.30.000003", "001", "1", QDate(2024, 3, 20), QDate(2024, 3, 31)});  // matures on d
        addDeposit({"001.30.000004", "001", "1", QDate(2024, 3, 20), QDate(2024, 9, 20), "6", "10000000", 0});  // unverified
        addDeposit({"001.30.000005", "001", "1", QDate(2024, 3, 20), QDate(2024, 9, 20), "6", "10000000", 1, "10"});  // current account
        addDeposit({"001.30.000006", "001", "1", QDate(2024, 3, 20), QDate(2024, 9, 20), "6", "0"});  // no balance
        // At the cash office of the same branch: 31 days of 7.25% on
        // 3,000,000 = 18,472.60, to 18,473.
        addDeposit({"002.30.000001", "002", "1", QDate(2024, 3, 1), QDate(2025, 3, 1), "7.25", "3000000"});
        // Another branch's deposit takes no part.
        addDeposit({"010.30.000001", "010"});
        ztest::openBooks();
    }
    void compute(Tfr_TransaksiAccrualABAPYAD& f, const QDate& d = QDate(2024, 3, 31))
    {
        answers.nextQuestion(true);  // "Jalankan Proses Penghitungan Accrual PYAD ABA ?"
        nextDate(d);
        click(f, "bt_proses_hitung");
    }
    // `refused`: the server refuses it, and the save's "try again ?" is
    // answered No.
    void post(Tfr_TransaksiAccrualABAPYAD& f, const QDate& d = QDate(2024, 3, 31), bool refused = false)
    {
        f.no_kuitansi->setText(QStringLiteral("PYAD-03"));
        answers.nextQuestion(true);  // "Jalankan Proses Accrual PYAD ABA ?"
        nextDate(d);
        if (refused)
            answers.nextQuestion(false);
        click(f, "bt_proses_transaksi");
    }
    void withScreen(const std::function<void(Tfr_TransaksiAccrualABAPYAD&)>& work)
    {
        open<Tfr_TransaksiAccrualABAPYAD>("Mfr_TransaksiAccrualABAPYAD", work);
    }
    static QStringList accruals()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, my_kode_trans, tgl_trans, bunga_trans, bunga_pad, kode_kantor) "
                                   "FROM %1.abatrans WHERE FLOOR(my_kode_trans / 100) IN (4, 5) ORDER BY my_kode_trans, no_rekening")
                        .arg(DbName));
    }
    static QStringList journals()
    {
        return rows(QStringLiteral("SELECT CONCAT(m.tgl_trans, ' ', m.kode_kantor, ': ', GROUP_CONCAT(CONCAT(d.kode_perk, ' ', "
                                   "IF(d.debet > 0, 'D', 'K'), ' ', d.debet + d.kredit) ORDER BY d.trans_id SEPARATOR ', ')) "
                                   "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                   "WHERE m.kode_jurnal = 'ABA' GROUP BY m.trans_id ORDER BY m.tgl_trans, m.kode_kantor, m.trans_id")
                        .arg(DbName));
    }
};

TEST_F(AccrualABA, OnlyCurrentVerifiedRunningDepositsWithABalanceAccrue)
{
    withScreen([&](Tfr_TransaksiAccrualABAPYAD& f) {
        EXPECT_EQ(f.branch(), QStringLiteral("001"));
        compute(f);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Anggaran Penghitungan Accrual PYAD ABA Telah Selesai !")));
        EXPECT_TRUE(f.bt_proses_transaksi->isEnabled());
        EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, accru_yad_temp, tot_anggaran_pyad, pokok_saldo_akhir, "
                                      "bunga_bulan_ini) FROM %1 ORDER BY no_rekening")
                           .arg(f.workTable())),
                  (QStringList{QStringLiteral("001.30.000001 19726.00 19726.00 10000000.00 600000.00"),
                               QStringLiteral("002.30.000001 18473.00 18473.00 3000000.00 217500.00")}));
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS(' ', no_rekening, accru_yad_temp) FROM %1.aba WHERE accru_yad_temp <> 0 "
                                  "ORDER BY no_rekening")
                       .arg(DbName)),
              (QStringList{QStringLiteral("001.30.000001 19726.00"), QStringLiteral("002.30.000001 18473.00")}));
}

// The screen opens maximised; the budget's gauge moves one step per
// candidate (the four current verified placements of the branch running
// past d) and hides when done; "Multi Window" prints each time into a
// preview of its own, and without it the open preview is used again.
TEST_F(AccrualABA, MaximisedStepwiseGaugeAndMultiWindowPreview)
{
    withScreen([&](Tfr_TransaksiAccrualABAPYAD& f) {
        EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
        EXPECT_TRUE(f.chk_multi_window->isChecked());
        QList<int> steps;
        QObject::connect(f.sGauge1, &QProgressBar::valueChanged, &f, [&](int v) {
            if (f.sGauge1->isVisibleTo(&f))
                steps << v;
        });
        compute(f);
        EXPECT_EQ(steps, (QList<int>{0, 1, 2, 3, 4}));
        EXPECT_EQ(f.sGauge1->maximum(), 4);
        EXPECT_FALSE(f.sGauge1->isVisibleTo(&f));
        post(f);

        QList<QDialog*> shown;
        QStringList names;
        auto print = [&] {
            nextDate(QDate(2024, 3, 31));
            answers.nextModal([&](QDialog& p) {
                shown << &p;
                names << p.objectName();
                return int(QDialog::Rejected);
            });
            click(f, "bt_cetak");
        };
        print();
        print();
        f.chk_multi_window->setChecked(false);
        print();
        print();
        ASSERT_EQ(names.size(), 4);
        EXPECT_TRUE(names[0].startsWith(QStringLiteral("fr_FormPreview_"))) << names[0].toStdString();
        EXPECT_NE(names[0], names[1]);
        EXPECT_EQ(names[2], QStringLiteral("fr_FormPreview"));
        EXPECT_EQ(shown[2], shown[3]);  // the open preview again
    });
}

TEST_F(AccrualABA, EveryJournalModePostsTheMonthOnceAndItsCancellationRemovesItAll)
{
    // A second deposit of the same group at the head office: the summary
    // journal carries both.
    addDeposit({"001.30.000007"});
    ztest::openBooks();
    struct Mode {
        const char* name;
        const char* perRekening;
        QStringList journals;
    };
    const QString one = QStringLiteral("2024-03-31 001: 1080101 D 19726.00, 4030101 K 19726.00");
    const QString cashOffice = QStringLiteral("2024-03-31 002: 1080101 D 18473.00, 4030101 K 18473.00");
    const Mode modes[] = {
        {"per placement", "YA", {one, one, cashOffice}},
        {"per integration code and office", "TIDAK", {QStringLiteral("2024-03-31 001: 1080101 D 39452.00, 4030101 K 39452.00"), cashOffice}},
        {"no journal", "LAIN", {}},
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        sectest::setParam(QStringLiteral("ABA_ACCRUAL_PER_REKENING"), QString::fromLatin1(m.perRekening));
        answers.clear();
        withScreen([&](Tfr_TransaksiAccrualABAPYAD& f) {
            compute(f);
            post(f);
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Accrual PYAD ABA Telah Selesai !")));
            EXPECT_EQ(accruals(), (QStringList{QStringLiteral("001.30.000001 400 2024-03-31 19726.00 19726.00 001"),
                                               QStringLiteral("001.30.000007 400 2024-03-31 19726.00 19726.00 001"),
                                               QStringLiteral("002.30.000001 400 2024-03-31 18473.00 18473.00 002")}));
            EXPECT_EQ(journals(), m.journals);
            // A second posting in the month, on any date, is refused with
            // the first one's date.
            post(f, QDate(2024, 3, 20), true);
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Accrual PYAD ABA pada tanggal 31 Maret 2024 sudah dilakukan...!")));
            // The cancellation takes the rows and the journals whatever the
            // mode, so the month may be posted again.
            answers.nextQuestion(true);
            nextDate(QDate(2024, 3, 31));
            click(f, "bt_batal_transaksi");
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Pembatalan Accrual PYAD ABA Telah Selesai !")));
        });
        EXPECT_EQ(accruals(), QStringList());
        EXPECT_EQ(journals(), QStringList());
    }
}

TEST_F(AccrualABA, AnotherUsersPostingFirstIsFoundInsideTheSave)
{
    withScreen([&](Tfr_TransaksiAccrualABAPYAD& f) {
        compute(f);
        // Another user posts the month between this budget and its posting.
        exec(QStringLiteral("INSERT INTO %1.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, bunga_trans, kode_kantor, "
                            "modul_id_source) VALUES (990001, '2024-03-30', '001.30.000001', '400', 19726, '001', '')")
                 .arg(DbName));
        post(f, QDate(2024, 3, 31), true);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Accrual PYAD ABA pada tanggal 30 Maret 2024 sudah dilakukan...!")));
    });
    EXPECT_EQ(accruals(), QStringList{QStringLiteral("001.30.000001 400 2024-03-30 19726.00 0.00 001")});
    exec(QStringLiteral("DELETE FROM %1.abatrans WHERE abatrans_id = 990001").arg(DbName));
}

TEST_F(AccrualABA, ALostReplyPostsTheMonthOnce)
{
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    withScreen([&](Tfr_TransaksiAccrualABAPYAD& f) {
        compute(f);
        proxy.loseNext(QStringLiteral("sp_aba_accrual_mulai"), ztest::FaultProxy::Loss::Reply);
        post(f);
        EXPECT_EQ(proxy.losses(), 1);
    });
    EXPECT_EQ(accruals().size(), 2);
    EXPECT_EQ(journals().size(), 2);
}

TEST_F(AccrualABA, CancellationRemovesTheDatesRowsAndJournalsSoTheMonthPostsAgain)
{
    withScreen([&](Tfr_TransaksiAccrualABAPYAD& f) {
        compute(f);
        post(f);
        // A date without accrual is refused.
        answers.nextQuestion(true);
        nextDate(QDate(2024, 3, 30));
        answers.nextQuestion(false);
        click(f, "bt_batal_transaksi");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Data Accrual PYAD ABA pada tanggal 30 Maret 2024 tidak ada...!")));
        answers.nextQuestion(true);
        nextDate(QDate(2024, 3, 31));
        click(f, "bt_batal_transaksi");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Pembatalan Accrual PYAD ABA Telah Selesai !")));
        EXPECT_EQ(accruals(), QStringList());
        EXPECT_EQ(journals(), QStringList());
        compute(f);
        post(f);
    });
    EXPECT_EQ(accruals().size(), 2);
    EXPECT_EQ(journals().size(), 2);
}

TEST_F(AccrualABA, ReversalFreesTheNextMonth)
{
    withScreen([&](Tfr_TransaksiAccrualABAPYAD& f) {
        compute(f);
        post(f);
    });
    SystemDate = QDate(2024, 4, 15);
    withScreen([&](Tfr_TransaksiAccrualABAPYAD& f) {
        compute(f, QDate(2024, 4, 30));
        EXPECT_TRUE(answers.anyMessageContains(
            QStringLiteral("Jumlah Saldo Accrual PYAD ABA > 0, Harap Lakukan Proses Pengembalian Accrual PYAD ABA...!")));
        answers.nextQuestion(true);  // "Jalankan Proses Pengembalian Accrual PYAD ABA ?"
        click(f, "bt_pengembalian");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Pengembalian Accrual PYAD ABA Telah Selesai !")));
        // Nothing is left to reverse.
        answers.nextQuestion(true);
        answers.nextQuestion(false);
        click(f, "bt_pengembalian");
        compute(f, QDate(2024, 4, 30));
        EXPECT_TRUE(f.bt_proses_transaksi->isEnabled());
    });
    EXPECT_EQ(accruals(), (QStringList{QStringLiteral("001.30.000001 400 2024-03-31 19726.00 19726.00 001"),
                                       QStringLiteral("002.30.000001 400 2024-03-31 18473.00 18473.00 002"),
                                       QStringLiteral("001.30.000001 500 2024-04-01 19726.00 19726.00 001"),
                                       QStringLiteral("002.30.000001 500 2024-04-01 18473.00 18473.00 002")}));
    EXPECT_EQ(journals(), (QStringList{QStringLiteral("2024-03-31 001: 1080101 D 19726.00, 4030101 K 19726.00"),
                                       QStringLiteral("2024-03-31 002: 1080101 D 18473.00, 4030101 K 18473.00"),
                                       QStringLiteral("2024-04-01 001: 4030101 D 19726.00, 1080101 K 19726.00"),
                                       QStringLiteral("2024-04-01 002: 4030101 D 18473.00, 1080101 K 18473.00")}));
}

namespace {

// A withdrawal of 100,000 from `account` to the vault, saved by a teller of
// `office` as the entry screen saves it, on a workstation that waits two
// seconds at most for a lock.
zdb::ScriptResult withdrawal(const QString& account, const QString& office)
{
    namespace rules = interbank::rules;
    rules::PlacementPosting p;
    p.kode_trans = rules::KodePenarikan;
    p.tob = QStringLiteral("O");
    p.no_rekening = account;
    p.tgl_trans = SystemDate;
    p.jam = QStringLiteral("10:00:00");
    p.kuitansi = QStringLiteral("KW-") + office;
    p.keterangan = QStringLiteral("Penarikan");
    p.total = Amount::fromInt(100000);
    p.kode_perk_ob = QStringLiteral("1010102");
    p.userid = LoginUserId;
    p.kode_kantor = office;
    const rules::PostingSetup setup = interbank::LookupPostingSetup(account, QString(), office);
    const rules::PlacementBuild b = rules::BuildPlacementRows(p, setup, interbank::InterOfficeAccount);
    EXPECT_FALSE(b.refusal);
    return ztest::saveWaitingBriefly(QStringLiteral("teller") + office, interbank::PlacementScript(p, b.rows, {}).join(QStringLiteral("\r\n")));
}

const QDate march(2024, 3, 31);

// The computation's and the posting's scripts of `branch` for 31 March as
// one save, its work table a session table of the save's connection; one
// journal per placement, or one per integration code and office.
QString posting(const QString& branch, bool perPlacement = true)
{
    const QString work = QStringLiteral("tmp_pyad_aba_uji");
    interbank::PlacementAccrualPosting p;
    p.cabang = branch;
    p.workTable = work;
    p.kuitansi = QStringLiteral("PYAD-03");
    p.verifikasi = QStringLiteral("1");
    p.userid = LoginUserId;
    p.tgl = march;
    p.perPlacement = perPlacement;
    p.summary = !perPlacement;
    p.integrationCodes = QStringList{QStringLiteral("30")};
    QStringList script = interbank::PlacementAccrualComputationScript(
        branch, work, interbank::ComputePlacementAccrual(branch, march, SystemDate));
    script.insert(1, QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 (%2);").arg(work, interbank::PlacementAccrualColumns()));
    script << interbank::PlacementAccrualPostingScript(p).mid(1);
    return script.join(QStringLiteral("\r\n"));
}

QString cancellation(const QString& branch)
{
    return interbank::PlacementAccrualCancelScript(branch, march).join(QStringLiteral("\r\n"));
}

}  // namespace

// Goal: a branch's accrual of its placements holds no other branch's work:
// while its posting, its cancellation or the next month's reversal of
// branch 001 stands open (its one transaction not yet committed), a teller
// of branch 010 withdraws from a 010 placement at once, and branch 010
// posts and cancels its own month's accrual at once; a second posting or
// cancellation of branch 001 waits for the first and is refused on its lock
// wait. Each step then commits the branch's rows and journals, and the
// books agree.
// Method: each step's save script (the computation's and the posting's
// together) in one transaction on a connection of its own, held before its
// journals are written or deleted (the posting's and the cancellation's)
// or its commit (the reversal's);
// the other saves run on connections that wait two seconds at most for a
// lock.
TEST_F(AccrualABA, AnotherBranchsTellerAndRunGoOnWhileTheRunIsOpen)
{
    const QString ten = QStringLiteral("010");
    const struct {
        const char* step;
        QDate day;
        QString script;
        QString theirRun;
        bool held;
    } steps[] = {
        {"Proses", SystemDate, posting(QStringLiteral("001")), posting(ten), true},
        {"Batal", SystemDate, cancellation(QStringLiteral("001")), cancellation(ten), true},
        {"Proses lagi", SystemDate, posting(QStringLiteral("001")), QString(), false},
        {"Pengembalian", QDate(2024, 4, 15),
         interbank::PlacementAccrualReversalScript(QStringLiteral("001"), QDate(2024, 4, 15), true, QStringLiteral("PYAD-04"),
                                                   QStringLiteral("1"), LoginUserId)
             .join(QStringLiteral("\r\n")),
         QString(), true},
    };
    int theirs = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        SystemDate = s.day;
        ztest::HeldStep step(ztest::scriptInSteps(s.script), QStringLiteral("Menulis jurnal"));
        ASSERT_TRUE(step.waitHeld()) << step.release().toStdString();
        if (s.held) {
            const zdb::ScriptResult other = withdrawal(QStringLiteral("010.01.000001"), ten);
            EXPECT_TRUE(other.ok) << other.error.toStdString();
            theirs += other.ok;
            if (!s.theirRun.isEmpty()) {
                const zdb::ScriptResult run = ztest::saveWaitingBriefly(QStringLiteral("run010"), s.theirRun);
                EXPECT_TRUE(run.ok) << run.error.toStdString();
            }
            const zdb::ScriptResult second = ztest::saveWaitingBriefly(QStringLiteral("run001"), s.script);
            EXPECT_FALSE(second.ok);
            EXPECT_TRUE(second.error.contains(QStringLiteral("Lock wait timeout"))) << second.error.toStdString();
        }
        ASSERT_EQ(step.release(), QString());
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.abatrans WHERE no_rekening = '010.01.000001' AND my_kode_trans LIKE '2%'")
                            .arg(DbName)),
                  QString::number(theirs));
        ztest::expectBooksAgree(QString::fromLatin1(s.step));
    }
    // The branch's rows are those of the month posted again and reversed;
    // branch 010's posting was cancelled.
    EXPECT_EQ(accruals(), (QStringList{QStringLiteral("001.30.000001 400 2024-03-31 19726.00 19726.00 001"),
                                       QStringLiteral("002.30.000001 400 2024-03-31 18473.00 18473.00 002"),
                                       QStringLiteral("001.30.000001 500 2024-04-01 19726.00 19726.00 001"),
                                       QStringLiteral("002.30.000001 500 2024-04-01 18473.00 18473.00 002")}));
}

// In either journal mode a branch's cancellation takes its own rows and
// journals of the date and nothing of another branch's; posted again, the
// branch's month is what it was, and the books agree at every step.
TEST_F(AccrualABA, ACancellationTakesOnlyItsBranchsDateAndTheRedoPostsItAgain)
{
    const auto state = [] {
        QStringList l = accruals() + journals();
        l.sort();
        return l;
    };
    const auto ofBranch = [](const QStringList& l, bool ten) {
        QStringList out;
        for (const QString& r : l)
            if (r.contains(QStringLiteral(" 010")) == ten)
                out << r;
        return out;
    };
    for (const bool perPlacement : {true, false}) {
        SCOPED_TRACE(perPlacement ? "per placement" : "per integration code and office");
        for (const QString branch : {QStringLiteral("001"), QStringLiteral("010")}) {
            const zdb::ScriptResult r = ztest::saveWaitingBriefly(QStringLiteral("run") + branch, posting(branch, perPlacement));
            ASSERT_TRUE(r.ok) << r.error.toStdString();
        }
        const QStringList posted = state();
        ASSERT_EQ(ofBranch(posted, true).size(), 2) << posted.join(u'\n').toStdString();  // its row and its journal
        ASSERT_FALSE(ofBranch(posted, false).isEmpty());
        zdb::ScriptResult r = ztest::saveWaitingBriefly(QStringLiteral("run001"), cancellation(QStringLiteral("001")));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(state(), ofBranch(posted, true));
        ztest::expectBooksAgree(QStringLiteral("cancelled"));
        r = ztest::saveWaitingBriefly(QStringLiteral("run001"), posting(QStringLiteral("001"), perPlacement));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(state(), posted);
        ztest::expectBooksAgree(QStringLiteral("posted again"));
        r = ztest::saveWaitingBriefly(QStringLiteral("run010"), cancellation(QStringLiteral("010")));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        r = ztest::saveWaitingBriefly(QStringLiteral("run001"), cancellation(QStringLiteral("001")));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(state(), QStringList());
    }
}

TEST_F(AccrualABA, PrintListsTheDatesAccrualWithTheReversedAmountDeducted)
{
    // The rows the preview was given: "no_rekening pokok bunga anggaran accrual saldo kolektibilitas".
    const auto printed = [&](Tfr_TransaksiAccrualABAPYAD& f, const QDate& d) {
        QStringList lines;
        nextDate(d);
        answers.nextModal([&](QDialog& p) {
            auto* preview = qobject_cast<Tfr_FormPreview*>(&p);
            EXPECT_NE(preview, nullptr);
            if (preview) {
                zdb::SqlQuery& q = *preview->MyQTempExport2;
                for (q.first(); !q.eof(); q.next())
                    lines << QStringList{q.text(QStringLiteral("no_rekening")), q.text(QStringLiteral("pokok_saldo_akhir")),
                                        q.text(QStringLiteral("bunga_bulan_ini")), q.text(QStringLiteral("anggaran_pyad")),
                                        q.text(QStringLiteral("accru_yad_temp")), q.text(QStringLiteral("saldo_bunga_yad")),
                                        q.text(QStringLiteral("kolektibilitas"))}
                                 .join(u' ');
            }
            return int(QDialog::Rejected);
        });
        click(f, "bt_cetak");
        return lines;
    };
    withScreen([&](Tfr_TransaksiAccrualABAPYAD& f) {
        // A date without accrual prints nothing.
        nextDate(QDate(2024, 3, 30));
        click(f, "bt_cetak");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Tidak ada data !")));
        compute(f);
        post(f);
        EXPECT_EQ(printed(f, QDate(2024, 3, 31)),
                  (QStringList{QStringLiteral("001.30.000001 10000000.00 600000.00 0.00 19726.00 19726.00 1"),
                               QStringLiteral("002.30.000001 3000000.00 217500.00 0.00 18473.00 18473.00 1")}));
    });
    SystemDate = QDate(2024, 4, 15);
    withScreen([&](Tfr_TransaksiAccrualABAPYAD& f) {
        answers.nextQuestion(true);
        click(f, "bt_pengembalian");
        EXPECT_EQ(printed(f, QDate(2024, 3, 31)),
                  (QStringList{QStringLiteral("001.30.000001 10000000.00 600000.00 0.00 19726.00 0.00 1"),
                               QStringLiteral("002.30.000001 3000000.00 217500.00 0.00 18473.00 0.00 1")}));
    });
}

}  // namespace accrualabatest
