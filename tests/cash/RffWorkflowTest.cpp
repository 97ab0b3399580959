// Goal: the funding requests on the server: a new request stored whole or
// not at all; each workflow action refused when the locked row no longer
// allows it (two receivers at once: one; the requester never passes his own
// request; the approver is not the receiver); the balance figures of a
// line; the journal of a finished request for a customer of another branch,
// balanced, with its savings leg, posted once (twice pressed, or its reply
// lost), refused on a short balance; the position balance by office; the
// bulk-transfer views; the receipt notices.
// Method: requests written as the screens' statements would write them, on
// the test server, with a second workstation on a thread of its own and a
// proxy that loses a reply.
#include "tests/cash/RffFixture.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/FormPostServer.h"
#include "tests/support/ProxiedMainConnection.h"

#include <atomic>
#include <thread>

namespace rffworkflowtest {

using namespace rfftest;
using namespace cashtest;
using cash::RffLine;
using cash::RffRequest;
using cash::rules::RffAction;
using cash::rules::RffActor;

using RffWorkflow = RffTest;

TEST_F(RffWorkflow, ANewRequestIsStoredWithItsLineAndNumber)
{
    const qint64 id = newRequest("500000");
    const RffRequest r = cash::ReadRff(id);
    EXPECT_EQ(r.no_rff, QStringLiteral("VXR/RFF/010.000001"));
    EXPECT_EQ(r.request_status, QStringLiteral("ON QUEUE"));
    const QList<RffLine> lines = cash::ReadRffLines(id);
    ASSERT_EQ(lines.size(), 1);  // the position line of 0 was dropped
    EXPECT_EQ(lines[0].norek_tabungan, kRek);
    EXPECT_EQ(newRequest("1000"), id + 1);
    EXPECT_EQ(cash::ReadRff(id + 1).no_rff, QStringLiteral("VXR/RFF/010.000002"));
}

TEST_F(RffWorkflow, AFailingLineLeavesNoHeader)
{
    exec(QStringLiteral("CREATE TRIGGER %1.rff_detail_gagal BEFORE INSERT ON %1.rff_detail FOR EACH ROW "
                        "IF NEW.subject = 'GAGAL' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'baris ditolak'; END IF")
             .arg(DbName));
    RffRequest r;
    r.request_by = QStringLiteral("cabrff");
    r.request_date = kBusinessDate;
    r.kode_kantor = QStringLiteral("010");
    r.request_status = QStringLiteral("ON QUEUE");
    r.request_funding = rupiah("1000");
    cash::DrawRffNumber(r);
    RffLine l;
    l.subject = QStringLiteral("GAGAL");
    l.jumlah = rupiah("1000");
    answers.nextQuestion(false);
    SaveAction save(QStringLiteral("fr_EntryRFF"));
    SaveOptions o;
    o.errorFirst = true;
    EXPECT_EQ(save.run(cash::RffScript(cash::RffInsertStatements(r, {l})), o), SaveOutcome::NotSaved);
    exec(QStringLiteral("DROP TRIGGER %1.rff_detail_gagal").arg(DbName));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.rff").arg(DbName)), QStringLiteral("0"));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("baris ditolak"))) << answers.messageTexts().join(u'|').toStdString();
}

TEST_F(RffWorkflow, TheWholeWayFromQueueToDone)
{
    const qint64 id = newRequest("500000");
    RffRequest r = cash::ReadRff(id);
    r.receive_by = QStringLiteral("fin1");
    r.receive_date = kBusinessDate;
    r.receive_notes = QStringLiteral("diterima");
    r.request_status = QStringLiteral("ON PROCESS");
    ASSERT_TRUE(act(RffAction::Receive, r, who("fin1", true, false)));
    r.approve_by = QStringLiteral("dir1");
    r.approve_date = kBusinessDate;
    r.approve_notes = QStringLiteral("setuju");
    r.request_status = QStringLiteral("APPROVED");
    ASSERT_TRUE(act(RffAction::Approve, r, who("dir1", false, true)));
    r.result_notes = QStringLiteral("ditransfer");
    r.result_funding = r.request_funding;
    r.request_status = QStringLiteral("DONE");
    ASSERT_TRUE(act(RffAction::Status, r, who("fin1", true, false)));
    EXPECT_EQ(status(id), QStringLiteral("DONE"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(receive_by, '|', approve_by, '|', result_funding) FROM %1.rff WHERE id=%2")
                        .arg(DbName)
                        .arg(id)),
              QStringLiteral("fin1|dir1|500000.00"));
}

// Each refusal comes from the locked row, whatever the screen had read.
TEST_F(RffWorkflow, TheLockedRowRefusesWhatItNoLongerAllows)
{
    const qint64 id = newRequest("500000");
    RffRequest stale = cash::ReadRff(id);
    stale.receive_by = QStringLiteral("fin2");
    stale.request_status = QStringLiteral("ON PROCESS");
    RffRequest first = stale;
    first.receive_by = QStringLiteral("fin1");
    ASSERT_TRUE(act(RffAction::Receive, first, who("fin1", true, false)));
    // The second receiver read the request while it was still queued.
    EXPECT_FALSE(act(RffAction::Receive, stale, who("fin2", true, false)));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Status RFF saat ini ON PROCESS")));
    EXPECT_EQ(value(QStringLiteral("SELECT receive_by FROM %1.rff WHERE id=%2").arg(DbName).arg(id)), QStringLiteral("fin1"));

    // The receiver approving what he received, and the requester approving his own.
    RffRequest approve = cash::ReadRff(id);
    approve.approve_by = QStringLiteral("fin1");
    approve.request_status = QStringLiteral("APPROVED");
    EXPECT_FALSE(act(RffAction::Approve, approve, who("fin1", false, true)));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("diterima oleh user anda sendiri")));
    approve.approve_by = QStringLiteral("cabrff");
    EXPECT_FALSE(act(RffAction::Approve, approve, who("cabrff", false, true)));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("dibuat oleh user anda sendiri")));
    EXPECT_EQ(status(id), QStringLiteral("ON PROCESS"));

    // An edit by the requester once received, and a delete by someone else.
    RffRequest edit = cash::ReadRff(id);
    EXPECT_FALSE(act(RffAction::Edit, edit, who("cabrff", false, false)));
    const qint64 other = newRequest("1000");
    EXPECT_FALSE(act(RffAction::Delete, cash::ReadRff(other), who("fin1", true, false)));
    EXPECT_TRUE(act(RffAction::Delete, cash::ReadRff(other), who("cabrff", false, false)));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.rff_detail WHERE rff_id=%2").arg(DbName).arg(other)), QStringLiteral("0"));
}

// Two receivers press Receive at the same moment: the second waits for the
// first's lock and is then refused; the request is received once.
TEST_F(RffWorkflow, TwoReceiversAtOnceOneReceives)
{
    const qint64 id = newRequest("500000");
    RffRequest r = cash::ReadRff(id);
    r.receive_date = kBusinessDate;
    r.request_status = QStringLiteral("ON PROCESS");
    std::atomic<bool> holding{false};
    std::thread other([&] {
        zdb::SqlConnection c(QStringLiteral("rff_other_receiver"));
        ztest::testDb().configure(c);
        RffRequest mine = r;
        mine.receive_by = QStringLiteral("fin2");
        bool ok = c.startTransaction();
        for (const QString& s : cash::RffActionStatements(RffAction::Receive, mine, who("fin2", true, false)))
            ok = ok && c.run(s);
        holding = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(ok && c.commit());
    });
    while (!holding)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    r.receive_by = QStringLiteral("fin1");
    EXPECT_FALSE(act(RffAction::Receive, r, who("fin1", true, false)));
    other.join();
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(receive_by, ' ', request_status) FROM %1.rff WHERE id=%2").arg(DbName).arg(id)),
              QStringLiteral("fin2 ON PROCESS"));
}

// The balance figures count the day's other open requests on the account:
// not those done or rejected, not those of another day, not the line itself.
TEST_F(RffWorkflow, BalanceFiguresCountTheDaysOtherOpenRequests)
{
    const qint64 first = newRequest("100000");
    newRequest("200000", "ON PROCESS");
    newRequest("400000", "DONE");
    newRequest("800000", "REJECT");
    newRequest("1600", "ON QUEUE", QStringLiteral("200"), false, kBusinessDate.addDays(-1));
    const qint64 firstLine = cash::ReadRffLines(first).first().id;
    cash::rules::RffBalanceFigures f = cash::ReadRffBalanceFigures(kRek, kBusinessDate, 0);
    EXPECT_EQ(f.saldo, rupiah("1234567"));
    EXPECT_EQ(f.minimum, rupiah("50000"));
    EXPECT_EQ(f.sebelumnya, rupiah("300000"));
    f = cash::ReadRffBalanceFigures(kRek, kBusinessDate, firstLine);  // editing the first line
    EXPECT_EQ(f.sebelumnya, rupiah("200000"));
}

TEST_F(RffWorkflow, ADoneRequestOfAnotherBranchPostsOneBalancedJournal)
{
    const qint64 id = newRequest("500000", "DONE");
    const cash::RffPostResult first = cash::PostRffJournals({{id, QStringLiteral("R1")}}, kBusinessDate);
    EXPECT_EQ(first.posted, 1);
    // The branch books the savings against its account with the head
    // office; the head office pays out of its current account.
    EXPECT_EQ(journal(id), (QStringList{QStringLiteral("001 1050101 K 500000.00"), QStringLiteral("001 2120110 D 500000.00"),
                                        QStringLiteral("010 2010101 D 500000.00"), QStringLiteral("010 2120101 K 500000.00")}));
    EXPECT_EQ(balance(), rupiah("734567"));
    // Pressed again: nothing more.
    EXPECT_EQ(cash::PostRffJournals({{id, QStringLiteral("R1")}}, kBusinessDate).posted, 1);
    EXPECT_EQ(journal(id).size(), 4);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE modul_id_source='RFF'").arg(DbName)), QStringLiteral("1"));
    EXPECT_EQ(balance(), rupiah("734567"));
}

TEST_F(RffWorkflow, AnOfficeLinePostsTheOfficesCurrentAccount)
{
    const qint64 id = newRequest("2000000", "DONE", QStringLiteral("201"));
    EXPECT_EQ(cash::PostRffJournals({{id, QStringLiteral("R1")}}, kBusinessDate).posted, 1);
    EXPECT_EQ(journal(id), (QStringList{QStringLiteral("001 1050101 K 2000000.00"), QStringLiteral("001 2120110 D 2000000.00"),
                                        QStringLiteral("010 1050101 D 2000000.00"), QStringLiteral("010 2120101 K 2000000.00")}));
}

TEST_F(RffWorkflow, AClosingLineTakesTheWholeBalanceAndClosesTheAccount)
{
    const qint64 id = newRequest("1224500", "DONE", QStringLiteral("200"), true);
    EXPECT_EQ(cash::PostRffJournals({{id, QStringLiteral("R1")}}, kBusinessDate).posted, 1);
    EXPECT_EQ(balance(), Amount());
    EXPECT_EQ(value(QStringLiteral("SELECT status FROM %1.tabung WHERE no_rekening=%2").arg(DbName, q(kRek))), QStringLiteral("3"));
    EXPECT_EQ(journal(id), (QStringList{QStringLiteral("001 1050101 K 1224500.00"), QStringLiteral("001 2120110 D 1224500.00"),
                                        QStringLiteral("010 2010101 D 1234567.00"), QStringLiteral("010 2120101 K 1224500.00"),
                                        QStringLiteral("010 4010101 K 67.00"), QStringLiteral("010 4010102 K 10000.00")}));
}

// The balance fell after the request was closed (a teller paid out
// meanwhile): the posting checks again under the account's lock and refuses.
TEST_F(RffWorkflow, AShortBalanceIsRefusedAtPosting)
{
    const qint64 id = newRequest("1000000", "DONE");
    // A withdrawal of 200,000 booked meanwhile: its row, balance and journal.
    exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, userid, "
                        "kode_kantor) VALUES (NEXT VALUE FOR %1.seq_next_id, %2, %3, '200', '200', 200000, '810', '010')")
             .arg(DbName, SqlDate(kBusinessDate), q(kRek)));
    exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2)").arg(DbName, q(kRek)));
    ledgertest::postJournal(QStringLiteral("TAB"), QStringLiteral("TAB"), kBusinessDate, QStringLiteral("010"), QStringLiteral("Penarikan"),
                            {{"2010101", "200000", "0"}, {"1010101", "0", "200000"}});
    answers.nextQuestion(false);
    const cash::RffPostResult r = cash::PostRffJournals({{id, QStringLiteral("R1")}}, kBusinessDate);
    EXPECT_EQ(r.posted, 0);
    EXPECT_EQ(r.failures, QStringList{QStringLiteral("R1")});
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Jumlah Saldo Tabungan tidak cukup")));
    EXPECT_EQ(journal(id), QStringList());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE modul_id_source='RFF'").arg(DbName)), QStringLiteral("0"));
}

// A request of an earlier day: a teller paid out of the account after the
// request date, so the balance on the request date still shows money that
// has gone. The posting checks the balance as it stands over all rows and
// refuses; a request the account still covers is withdrawn and journalled
// on the day it is posted, not on the day it was asked for.
TEST_F(RffWorkflow, ARequestOfAnEarlierDayIsCheckedAndBookedOnThePostingDay)
{
    const QDate requested = kBusinessDate.addDays(-7);
    const qint64 tooMuch = newRequest("1000000", "DONE", QStringLiteral("200"), false, requested);
    exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, userid, "
                        "kode_kantor) VALUES (NEXT VALUE FOR %1.seq_next_id, %2, %3, '200', '200', 500000, '810', '010')")
             .arg(DbName, SqlDate(kBusinessDate.addDays(-3)), q(kRek)));
    exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2)").arg(DbName, q(kRek)));
    ledgertest::postJournal(QStringLiteral("TAB"), QStringLiteral("TAB"), kBusinessDate.addDays(-3), QStringLiteral("010"),
                            QStringLiteral("Penarikan"), {{"2010101", "500000", "0"}, {"1010101", "0", "500000"}});
    answers.nextQuestion(false);
    const cash::RffPostResult refused = cash::PostRffJournals({{tooMuch, QStringLiteral("R1")}}, kBusinessDate);
    EXPECT_EQ(refused.failures, QStringList{QStringLiteral("R1")});
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Jumlah Saldo Tabungan tidak cukup")));
    EXPECT_EQ(journal(tooMuch), QStringList());
    EXPECT_EQ(balance(), rupiah("734567"));

    const qint64 covered = newRequest("600000", "DONE", QStringLiteral("200"), false, requested);
    EXPECT_EQ(cash::PostRffJournals({{covered, QStringLiteral("R2")}}, kBusinessDate).posted, 1);
    EXPECT_EQ(balance(), rupiah("134567"));
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(tgl_trans) FROM %1.tabtrans WHERE modul_id_source='RFF'").arg(DbName)),
              kBusinessDate.toString(Qt::ISODate));
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT tgl_trans) FROM %1.transaksi_master WHERE modul_id_source='RFF'").arg(DbName)),
              kBusinessDate.toString(Qt::ISODate));
}

TEST_F(RffWorkflow, ARequestNotDoneOrCancelledIsNotPosted)
{
    const qint64 open = newRequest("1000", "APPROVED");
    const qint64 cancelled = newRequest("1000", "DONE");
    exec(QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source) VALUES (%2, 'RFF')").arg(DbName).arg(cancelled));
    answers.nextQuestion(false);
    answers.nextQuestion(false);
    const cash::RffPostResult r = cash::PostRffJournals({{open, QStringLiteral("A")}, {cancelled, QStringLiteral("B")}}, kBusinessDate);
    EXPECT_EQ(r.posted, 0);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, RFF Belum Selesai Diproses !")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat posting lagi..!")));
}

// The reply to the posting is lost on the network: the save's token shows
// that it landed, and the journal is there once.
TEST_F(RffWorkflow, ALostReplyPostsOnce)
{
    const qint64 id = newRequest("500000", "DONE");
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    {
        ztest::MainConnectionThroughProxy through(proxy);
        proxy.loseNext(QStringLiteral("CALL %1.sp_posting_jurnal_rff").arg(DbName), ztest::FaultProxy::Loss::Reply);
        const cash::RffPostResult r = cash::PostRffJournals({{id, QStringLiteral("R1")}}, kBusinessDate);
        EXPECT_EQ(proxy.losses(), 1);
        EXPECT_EQ(r.posted, 1);
    }
    EXPECT_EQ(journal(id).size(), 4);
    EXPECT_EQ(balance(), rupiah("734567"));
}

TEST_F(RffWorkflow, APostedRequestKeepsItsStatus)
{
    const qint64 id = newRequest("1000", "DONE");
    exec(QStringLiteral("UPDATE %1.rff SET receive_by='fin1', approve_by='dir1' WHERE id=%2").arg(DbName).arg(id));
    ASSERT_EQ(cash::PostRffJournals({{id, QStringLiteral("R1")}}, kBusinessDate).posted, 1);
    RffRequest r = cash::ReadRff(id);
    r.request_status = QStringLiteral("RETURN");
    EXPECT_FALSE(act(RffAction::Status, r, who("fin1", true, false)));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("sudah diposting")));
    EXPECT_EQ(status(id), QStringLiteral("DONE"));
}

TEST_F(RffWorkflow, ThePositionBalanceIsTheOfficesOwn)
{
    ledgertest::postJournal(QStringLiteral("GL"), QStringLiteral("GL"), kBusinessDate, QStringLiteral("010"), QStringLiteral("kas"),
                            {{"1010101", "700000", "0"}, {"4010101", "0", "700000"}});
    ledgertest::postJournal(QStringLiteral("GL"), QStringLiteral("GL"), kBusinessDate, QStringLiteral("001"), QStringLiteral("kas"),
                            {{"1010101", "50000", "0"}, {"4010101", "0", "50000"}});
    auto saldo = [](const char* kantor, const QDate& d) {
        return value(QStringLiteral("SELECT %1.AccPerkiraanGetSaldoKantorByTanggal('1010101', %2, %3)").arg(DbName, SqlDate(d), q(kantor)));
    };
    EXPECT_EQ(saldo("010", kBusinessDate), QStringLiteral("700000.00"));
    EXPECT_EQ(saldo("001", kBusinessDate), QStringLiteral("50000.00"));
    EXPECT_EQ(saldo("010", kBusinessDate.addDays(-1)), QStringLiteral("0.00"));
}

TEST_F(RffWorkflow, TheBulkTransferHeaderComesFirstWithItsTotals)
{
    newRequest("1500000.40", "DONE");
    newRequest("2000000", "DONE");
    newRequest("499999.50", "DONE");
    const QString where = QStringLiteral(" WHERE request_date BETWEEN %1 AND %1").arg(SqlDate(kBusinessDate));
    const QStringList sums = rows(QStringLiteral("SELECT COUNT(id), ROUND(SUM(jumlah), 0) FROM %1.view_report_rff").arg(DbName) + where);
    ASSERT_EQ(sums, QStringList{QStringLiteral("3|4000000")});
    exec(QStringLiteral("SET @pv_tgl = %1, @pv_total_count = 3, @pv_total_sum = 4000000").arg(SqlDate(kBusinessDate)));
    const QStringList sheet = rows(QStringLiteral("SELECT A, B, D, E, F, G FROM %1.view_report_rff_mcm_header UNION ALL "
                                                  "SELECT A, B, D, E, F, G FROM %1.view_report_rff_mcm_detail")
                                       .arg(DbName)
                                   + where);
    ASSERT_EQ(sheet.size(), 4);
    EXPECT_EQ(sheet[0], QStringLiteral("P|20240315|3|4000000||"));
    EXPECT_EQ(sheet[1], QStringLiteral("1234567890|DEDI KURNIA|||IDR|1500000"));
}

// Receipt notices: the e-mail through the gateway and the queue row.
TEST_F(RffWorkflow, TheReceiptGoesByGatewayAndQueue)
{
    ztest::FormPostServer gateway;
    sectest::setParam(QStringLiteral("HOST_KIRIM_EMAIL"), gateway.url(QStringLiteral("/email")));
    sectest::setParam(QStringLiteral("EMAIL_HEAD_OPS*"), QStringLiteral("headops@bank.id"));
    const qint64 id = newRequest("500000");
    RffRequest r = cash::ReadRff(id);
    r.receive_by = QStringLiteral("fin1");
    r.receive_date = kBusinessDate;
    r.receive_notes = QStringLiteral("cek dulu");
    r.request_status = QStringLiteral("RETURN");
    exec(cash::RffReceiptQueueRow(r, QStringLiteral("cabrff@bank.id"), QStringLiteral("headops@bank.id")));
    cash::SendRffReceiptNotices(r);
    ASSERT_EQ(gateway.bodies.size(), 1);  // "RETURN": no push notice
    const QByteArray body = gateway.bodies.first();
    EXPECT_TRUE(body.contains("[RFF RETURN] Penarikan nasabah"));
    EXPECT_TRUE(body.contains("cabrff@bank.id"));
    EXPECT_TRUE(body.contains("Receive Notes=cek dulu"));
    EXPECT_EQ(rows(QStringLiteral("SELECT subject, email_to FROM %1.sys_pesan").arg(DbName)),
              QStringList{QStringLiteral("[RFF RETURN] Penarikan nasabah|headops@bank.id, cabrff@bank.id")});
}

// The receipt's push notices go to the requester and the approvers only
// when the request is taken on ("ON PROCESS") or refused ("REJECT").
TEST_F(RffWorkflow, PushNoticesOnlyForOnProcessAndReject)
{
    ztest::FormPostServer gateway;
    ztest::FormPostServer push;
    sectest::setParam(QStringLiteral("HOST_KIRIM_EMAIL"), gateway.url(QStringLiteral("/email")));
    sectest::setParam(QStringLiteral("NEW_NOTIF_OTORISASI"), push.url());
    exec(QStringLiteral("UPDATE %1.`user` SET fcm_token = CONCAT('tok:', `user`) WHERE `user` IN ('cabrff', 'dir1')").arg(DbName));
    RffRequest r = cash::ReadRff(newRequest("500000"));
    r.receive_by = QStringLiteral("fin1");
    r.receive_date = kBusinessDate;
    struct Case {
        const char* status;
        int pushes;
    };
    for (const Case& c : {Case{"RETURN", 0}, Case{"ON PROCESS", 2}, Case{"REJECT", 2}}) {
        push.bodies.clear();
        r.request_status = QString::fromLatin1(c.status);
        cash::SendRffReceiptNotices(r);
        EXPECT_EQ(push.bodies.size(), c.pushes) << c.status;
    }
    EXPECT_EQ(gateway.bodies.size(), 3);  // the e-mail every time
    exec(QStringLiteral("UPDATE %1.`user` SET fcm_token = '' WHERE `user` IN ('cabrff', 'dir1')").arg(DbName));
}

}  // namespace rffworkflowtest
