// Goal: the archive screens' shared operations. The access decision follows
// the user's own requests for a key (the date rule, the waiting and
// rejected answers, the validity setting, the privileged users); a request
// and its notice to the head of operations are written together or not at
// all, with ids two workstations never share; the approver's answer,
// written from any workstation, reaches the request; the archive
// connection reaches the archive's own schema with credentials kept
// enciphered; the request list shows the user's own requests.
// Method: the decision as a table of cases; the rest through the dialogs
// as a user answers them, against a second schema of the test run listed
// in sys_koneksi_arsip.
#include "core/DateUtils.h"
#include "core/ParamTable.h"
#include "reports/accounting/ArchiveAccess.h"
#include "reports/accounting/ArchiveWork.h"
#include "reports/accounting/rules/ArchiveRules.h"
#include "security/AuthorisationRequest.h"
#include "tests/reports/ArchiveFixture.h"

#include <thread>

using namespace reptest;
using zarchive::ArchiveAccess;
using zarchive::ArchiveRequest;

namespace archiveaccesstest {

// Business date 30 June 2024, report end 30 June, validity 7 days.
struct AccessCase {
    const char* name;
    QVector<ArchiveRequest> requests;
    int maxDays;
    bool bypass;
    ArchiveAccess expected;
};

const QDate kToday(2024, 6, 30);
ArchiveRequest req(const char* key, QDate akhir, QDate batas, const char* user, int approval, const char* arsip = "1")
{
    return {QString::fromLatin1(key), akhir, batas, QString::fromLatin1(user), approval, QString::fromLatin1(arsip)};
}

class AccessDecision : public ::testing::TestWithParam<AccessCase> {};

TEST_P(AccessDecision, FollowsTheUsersOwnRequests)
{
    const AccessCase& c = GetParam();
    EXPECT_EQ(zarchive::DecideArchiveAccess(c.requests, QStringLiteral("K1"), QStringLiteral("901"), QDate(2024, 6, 30), kToday,
                                            c.maxDays, c.bypass),
              c.expected);
}

const QDate kLater(2024, 7, 31);    // a data date after the report's end
const QDate kEarlier(2024, 5, 31);  // on or before it
INSTANTIATE_TEST_SUITE_P(
    Archive, AccessDecision,
    ::testing::Values(
        AccessCase{"none", {}, 7, false, ArchiveAccess::NeedsRequest},
        AccessCase{"waiting", {req("K1", kLater, kToday.addDays(7), "901", 0)}, 7, false, ArchiveAccess::Waiting},
        AccessCase{"rejected", {req("K1", kLater, kToday.addDays(7), "901", 2)}, 7, false, ArchiveAccess::NeedsRequest},
        AccessCase{"approvedWithinValidity", {req("K1", kLater, kToday.addDays(3), "901", 1)}, 7, false, ArchiveAccess::Allowed},
        AccessCase{"approvedOnLastDay", {req("K1", kLater, kToday, "901", 1)}, 7, false, ArchiveAccess::Allowed},
        AccessCase{"approvedPastValidity", {req("K1", kLater, kToday.addDays(-1), "901", 1)}, 7, false, ArchiveAccess::NeedsRequest},
        AccessCase{"validityTooFarAhead", {req("K1", kLater, kToday.addDays(8), "901", 1)}, 7, false, ArchiveAccess::NeedsRequest},
        AccessCase{"dataDateOnOrBeforeEndCountsPastValidity", {req("K1", kEarlier, kToday.addDays(-30), "901", 1)}, 7, false,
                   ArchiveAccess::Allowed},
        AccessCase{"dataDateEqualToEnd", {req("K1", QDate(2024, 6, 30), kToday.addDays(-30), "901", 1)}, 7, false,
                   ArchiveAccess::Allowed},
        AccessCase{"approvedAndWaiting", {req("K1", kLater, kToday.addDays(2), "901", 1), req("K1", kLater, kToday.addDays(5), "901", 0)},
                   7, false, ArchiveAccess::Waiting},
        AccessCase{"expiredWaitingDoesNotBlock", {req("K1", kLater, kToday.addDays(2), "901", 1), req("K1", kLater, kToday.addDays(-5), "901", 0)},
                   7, false, ArchiveAccess::Allowed},
        AccessCase{"anotherUsers", {req("K1", kEarlier, kToday.addDays(2), "902", 1)}, 7, false, ArchiveAccess::NeedsRequest},
        AccessCase{"anotherKey", {req("K2", kEarlier, kToday.addDays(2), "901", 1)}, 7, false, ArchiveAccess::NeedsRequest},
        AccessCase{"anotherArchiveCounts", {req("K1", kLater, kToday.addDays(2), "901", 1, "9")}, 7, false, ArchiveAccess::Allowed},
        AccessCase{"maxZeroOnlyToday", {req("K1", kLater, kToday, "901", 1)}, 0, false, ArchiveAccess::Allowed},
        AccessCase{"maxZeroTomorrowRefused", {req("K1", kLater, kToday.addDays(1), "901", 1)}, 0, false, ArchiveAccess::NeedsRequest},
        AccessCase{"bypassWithoutRequest", {}, 7, true, ArchiveAccess::Allowed},
        AccessCase{"bypassWhileWaiting", {req("K1", kLater, kToday.addDays(1), "901", 0)}, 7, true, ArchiveAccess::Allowed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArchiveRules, ValidityNamesAndWorkTables)
{
    EXPECT_EQ(zarchive::ArchiveValidityDays(QStringLiteral("7")), 7);
    EXPECT_EQ(zarchive::ArchiveValidityDays(QStringLiteral("0")), 0);
    EXPECT_EQ(zarchive::ArchiveValidityDays(QStringLiteral("255")), 255);
    EXPECT_EQ(zarchive::ArchiveValidityDays(QStringLiteral("256")), 0) << "an 8-bit value wraps";
    EXPECT_EQ(zarchive::ArchiveValidityDays(QStringLiteral("x")), 0);
    EXPECT_EQ(zarchive::ArchiveFormName(1), QStringLiteral("Lap. Rek Koran"));
    EXPECT_EQ(zarchive::ArchiveFormName(4), QStringLiteral("Lap. Buku Besar Harian Pembantu"));
    EXPECT_EQ(zarchive::ArchiveFormName(7), QString());
    EXPECT_EQ(zarchive::ArchiveWorkTableName(QStringLiteral("MYTArsipTabtrans_1_"), QStringLiteral(" 3 "), QStringLiteral("rpt1"),
                                             QStringLiteral("0011234"), QDate(2024, 6, 30)),
              QStringLiteral("MYTArsipTabtrans_1_3rpt10011234300624"));
    // Characters that are no part of a name never reach the statement, and
    // two keys that differ only in them keep their own tables.
    const QString a = zarchive::ArchiveWorkTableName(QStringLiteral("MYT_"), QStringLiteral("1"), QStringLiteral("u"),
                                                     QStringLiteral("A`;DROP"), QDate(2024, 6, 30));
    const QString b = zarchive::ArchiveWorkTableName(QStringLiteral("MYT_"), QStringLiteral("1"), QStringLiteral("u"),
                                                     QStringLiteral("A;`DROP"), QDate(2024, 6, 30));
    EXPECT_NE(a, b);
    for (const QString& n : {a, b}) {
        EXPECT_FALSE(n.contains(u'`') || n.contains(u';')) << n.toStdString();
        EXPECT_LE(n.size(), 64);
    }
    EXPECT_LE(zarchive::ArchiveWorkTableName(QStringLiteral("MYTArsipbukubesar_4_"), QStringLiteral("12"), QString(40, u'u'),
                                             QString(25, u'9'), QDate(2024, 6, 30))
                  .size(),
              64);
    const auto after = zarchive::SplitAtArchiveEnd(QDate(2024, 6, 30), QDate(2024, 3, 31));
    EXPECT_EQ(after.archiveTo, QDate(2024, 3, 31));
    EXPECT_EQ(after.liveTo, QDate(2024, 6, 30));
    EXPECT_TRUE(after.openingFromLive);
    const auto within = zarchive::SplitAtArchiveEnd(QDate(2024, 2, 29), QDate(2024, 3, 31));
    EXPECT_EQ(within.archiveTo, QDate(2024, 2, 29));
    EXPECT_FALSE(within.liveTo.isValid());
    EXPECT_FALSE(within.openingFromLive);
}

class ArchiveRequests : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        makeArchive(QStringLiteral("81"), QStringLiteral("arsip_req"), QDate(2024, 3, 31), {QStringLiteral("tabung")});
        exec(QStringLiteral("INSERT INTO `%1arsip_req`.tabung (no_rekening, nasabah_id, kode_kantor, verifikasi) VALUES "
                            "('ARQ1', 'N1', '001', 1)")
                 .arg(ztest::testDb().prefix));
    }
    static void TearDownTestSuite() { dropArchive(QStringLiteral("arsip_req")); }

    void SetUp() override
    {
        ReportsDb::SetUp();
        exec(QStringLiteral("DELETE FROM $DB.request_arsip"));
        exec(QStringLiteral("DELETE FROM $DB.flg_otorisasi WHERE modul = 'REQUEST_ARSIP'"));
        SetParam(QStringLiteral("MAX_LIMIT_ARSIP"), QStringLiteral("7"));
        SetParam(QStringLiteral("USER_ID_DEPT_HEAD_OPS"), QStringLiteral("207"));
        loginAs("rpt1", "901", "001", "001");
    }

    static ArchiveRequestSpec spec(const char* key = "ARQ1")
    {
        ArchiveRequestSpec s;
        s.caption = QStringLiteral("Laporan Rekening Koran Tabungan Arsip");
        s.key = QString::fromLatin1(key);
        s.tgl1 = QDate(2024, 1, 1);
        s.tgl2 = QDate(2024, 6, 30);
        s.archiveCode = QStringLiteral("81");
        s.form = 1;
        s.keyLine = QStringLiteral("No.Rekening=") + s.key;
        s.nameLine = QStringLiteral("Nama Nasabah=NASABAH 1");
        return s;
    }

    // The request dialog filled with a reason and saved.
    void saveRequest(const QString& reason)
    {
        answers.nextQuestion(true);
        answers.nextModal([reason](QDialog& d) {
            auto& f = static_cast<Tfr_EntryRequestArsip&>(d);
            f.keterangan->setPlainText(reason);
            f.bt_save->click();
            return f.Tag();
        });
    }
};

// Asking, filing and answering: the request and its notice as one, the
// approver's answer on the request, then the print let through.
TEST_F(ArchiveRequests, FiledAnsweredAndThenAllowed)
{
    saveRequest(QStringLiteral("audit O'Neil"));
    EXPECT_FALSE(CheckArchiveAccess(nullptr, spec()));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Selanjutnya menunggu approval Dept Head Operasional...!!!")));
    const QString id = value(QStringLiteral("SELECT id FROM $DB.request_arsip"));
    EXPECT_EQ(rows(QStringLiteral("SELECT key_no, tgl_akhir, tgl_batas_arsip, keterangan, id_arsip, id_form, user_id, otorisator, "
                                  "approval, created IS NOT NULL, updated IS NULL FROM $DB.request_arsip")),
              QStringList{"ARQ1|2024-06-30|2024-07-07|audit O'Neil|81|1|901|207|0|1|1"});
    const QStringList notice = rows(QStringLiteral("SELECT user_id, id_modul, subject, tgl, otorisasi FROM $DB.flg_otorisasi "
                                                   "WHERE modul = 'REQUEST_ARSIP'"));
    EXPECT_EQ(notice, QStringList{QStringLiteral("207|%1|Request Arsip Laporan Rekening Koran Tabungan Arsip|2024-06-30|0").arg(id)});
    const QString text = value(QStringLiteral("SELECT pesan FROM $DB.flg_otorisasi WHERE modul = 'REQUEST_ARSIP'"));
    EXPECT_EQ(text.split(QStringLiteral("\r\n")),
              (QStringList{QStringLiteral("Transaksi=Request Arsip Laporan Rekening Koran Tabungan Arsip"),
                           QStringLiteral("Tanggal=") + LongDateId(kReportDate), QStringLiteral("No.Rekening=ARQ1"),
                           QStringLiteral("Nama Nasabah=NASABAH 1"),
                           QStringLiteral("Periode Laporan=") + LongDateId(QDate(2024, 1, 1)) + QStringLiteral(" s/d ")
                               + LongDateId(QDate(2024, 6, 30)),
                           QStringLiteral("Nama Request=RPT1"), QStringLiteral("Keterangan=audit O'Neil")}));

    // Waiting: refused with its message, nothing filed.
    answers.clear();
    EXPECT_FALSE(CheckArchiveAccess(nullptr, spec()));
    EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Data arsip tersebut sedang menunggu approval Dept Head Operasional...!!!"});

    // The head of operations approves at his own workstation.
    const QString noticeId = value(QStringLiteral("SELECT id FROM $DB.flg_otorisasi WHERE modul = 'REQUEST_ARSIP'"));
    zdb::SqlConnection& other = ztest::testDb().other();
    ASSERT_TRUE(other.run(QStringLiteral("UPDATE %1.flg_otorisasi SET otorisasi='1' WHERE id=%2").arg(DbName, noticeId)));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(approval, '|', updated IS NOT NULL) FROM $DB.request_arsip")), QStringLiteral("1|1"));
    answers.clear();
    EXPECT_TRUE(CheckArchiveAccess(nullptr, spec()));
    EXPECT_TRUE(answers.messageTexts().isEmpty());

    // Another user's approval lets nobody else in.
    loginAs("rpt2", "902", "001", "001");
    EXPECT_FALSE(CheckArchiveAccess(nullptr, spec()));
    EXPECT_EQ(answers.questionsAsked(), 1);
}

TEST_F(ArchiveRequests, RejectionFromAnotherWorkstationReachesTheRequest)
{
    saveRequest(QStringLiteral("periksa"));
    EXPECT_FALSE(CheckArchiveAccess(nullptr, spec()));
    const QString noticeId = value(QStringLiteral("SELECT id FROM $DB.flg_otorisasi WHERE modul = 'REQUEST_ARSIP'"));
    ASSERT_TRUE(AnswerRequest(noticeId, QStringLiteral("207"), false, QStringLiteral("tidak perlu")));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(approval, '|', updated IS NOT NULL) FROM $DB.request_arsip")), QStringLiteral("2|1"));
    // Rejected: a new request is offered (answered No: nothing written).
    answers.clear();
    EXPECT_FALSE(CheckArchiveAccess(nullptr, spec()));
    EXPECT_EQ(answers.questionsAsked(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.request_arsip")), QStringLiteral("1"));
}

// Nothing written when the user says No, closes the dialog untouched, or
// cancels; a save without a reason is refused in the dialog.
TEST_F(ArchiveRequests, NotSentWritesNothing)
{
    EXPECT_FALSE(CheckArchiveAccess(nullptr, spec()));  // No to the question
    answers.nextQuestion(true);
    answers.nextModal([](QDialog& d) {
        d.reject();  // the window button, nothing typed: no question
        return static_cast<Tfr_template&>(d).Tag();
    });
    EXPECT_FALSE(CheckArchiveAccess(nullptr, spec()));
    answers.nextQuestion(true);
    answers.nextModal([](QDialog& d) {
        auto& f = static_cast<Tfr_EntryRequestArsip&>(d);
        f.bt_save->click();  // blank reason: refused, the dialog stays
        f.keterangan->setPlainText(QStringLiteral("x"));
        f.bt_close->click();  // "Batalkan perubahan data ?" scripted Yes below
        return f.Tag();
    });
    answers.nextQuestion(true);
    EXPECT_FALSE(CheckArchiveAccess(nullptr, spec()));
    EXPECT_EQ(answers.messageTexts().filter(QStringLiteral("Maaf, Anda belum kirim approval")).size(), 2);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Keterangan masih kosong !")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Batalkan perubahan data ?")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.request_arsip")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.flg_otorisasi WHERE modul = 'REQUEST_ARSIP'")), QStringLiteral("0"));
}

// The approver himself asking: no request addressed to its own maker is
// filed, so he can never approve his own access.
TEST_F(ArchiveRequests, ApproverCannotFileARequestForHimself)
{
    loginAs("kabagops", "207", "001", "001");
    answers.nextQuestion(true);
    int dialogs = 0;
    answers.nextModal([&dialogs](QDialog& d) {
        ++dialogs;
        return static_cast<Tfr_template&>(d).Tag();
    });
    EXPECT_FALSE(CheckArchiveAccess(nullptr, spec()));
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Otorisator tidak boleh user yang sama dengan user yang mengajukan...!")));
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Selanjutnya menunggu approval")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.request_arsip")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.flg_otorisasi WHERE modul = 'REQUEST_ARSIP'")), QStringLiteral("0"));
}

// A notice the server refuses takes the request with it, and the user is
// told it failed, never that it waits for approval.
TEST_F(ArchiveRequests, FailingNoticeLeavesNoRequest)
{
    exec(QStringLiteral("CREATE OR REPLACE TRIGGER $DB.trg_test_refuse_notice BEFORE INSERT ON $DB.flg_otorisasi FOR EACH ROW "
                        "BEGIN IF NEW.modul = 'REQUEST_ARSIP' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'notice refused'; "
                        "END IF; END"));
    saveRequest(QStringLiteral("periksa"));
    EXPECT_FALSE(CheckArchiveAccess(nullptr, spec()));
    exec(QStringLiteral("DROP TRIGGER $DB.trg_test_refuse_notice"));
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Selanjutnya menunggu approval")));
    EXPECT_TRUE(answers.anyMessageContains(RequestNotSavedMessage));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.request_arsip")), QStringLiteral("0"));
    EXPECT_FALSE(dm_qln1->MyCon2.inTransaction());
}

// Two workstations filing at the same moment: the second waits for the
// first's counter row and gets the next id.
TEST_F(ArchiveRequests, TwoUsersAtOnceGetTwoIds)
{
    std::atomic<bool> drawn{false};
    QString otherId;
    std::thread second([&] {
        zdb::SqlConnection c(QStringLiteral("archive_second"));
        ztest::testDb().configure(c);
        ASSERT_TRUE(c.connect());
        ASSERT_TRUE(c.startTransaction());
        c.run(QStringLiteral("SELECT %1.get_auto_next_id('%1', 'request_arsip')").arg(DbName), [&](QSqlQuery& q) {
            if (q.next())
                otherId = q.value(0).toString();
            return true;
        });
        c.run(QStringLiteral("INSERT INTO %1.request_arsip (id, key_no, user_id) VALUES (%2, 'ARQ1', '902')").arg(DbName, otherId));
        drawn = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_TRUE(c.commit());
    });
    while (!drawn)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    saveRequest(QStringLiteral("periksa"));
    EXPECT_FALSE(CheckArchiveAccess(nullptr, spec()));
    second.join();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT id) FROM $DB.request_arsip")), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT id FROM $DB.request_arsip WHERE user_id = '901'")), QString::number(otherId.toLongLong() + 1));
}

// The archive connection reaches the archive's own schema with the
// deciphered credentials; the stored ones are not the plain ones.
TEST_F(ArchiveRequests, OpenArchivePointsTheArchiveConnection)
{
    const ztest::TestDb& db = ztest::testDb();
    EXPECT_NE(value(QStringLiteral("SELECT user FROM $DB.sys_koneksi_arsip WHERE id = 81")), db.user);
    const auto opened = OpenArchive(QStringLiteral("81"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->schema, db.prefix + QStringLiteral("arsip_req"));
    EXPECT_EQ(opened->endDate, QDate(2024, 3, 31));
    QString read;
    dm_qln1->MyConArsip.run(QStringLiteral("SELECT DATABASE(), (SELECT no_rekening FROM tabung)"), [&](QSqlQuery& q) {
        if (q.next())
            read = q.value(0).toString() + u'|' + q.value(1).toString();
        return true;
    });
    EXPECT_EQ(read, db.prefix + QStringLiteral("arsip_req|ARQ1"));
    EXPECT_FALSE(OpenArchive(QStringLiteral("99")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Exception raised with message")));
}

// An archive whose login is refused: neither the archive's opening nor a
// print's own archive session tells the deciphered user name or password.
TEST_F(ArchiveRequests, RefusedArchiveLoginKeepsItsCredentials)
{
    const ztest::TestDb& db = ztest::testDb();
    const QString user = QStringLiteral("zzarsipuser");
    const QString password = QStringLiteral("zzArsipSecret9");
    exec(QStringLiteral("DELETE FROM $DB.sys_koneksi_arsip WHERE id = 82"));
    exec(QStringLiteral("INSERT INTO $DB.sys_koneksi_arsip (id, deskripsi, host, port, nama_database, user, password, tgl_akhir_arsip) "
                        "VALUES (82, 'ARSIP 82', %1, %2, %3, %4, %5, '2024-03-31')")
             .arg(QuotedStr(db.host), QString::number(db.port), QuotedStr(db.prefix + QStringLiteral("arsip_req")),
                  QuotedStr(EncryptText(user)), QuotedStr(EncryptText(password))));
    EXPECT_FALSE(OpenArchive(QStringLiteral("82")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Exception raised with message")));
    EXPECT_FALSE(answers.anyMessageContains(user));
    EXPECT_FALSE(answers.anyMessageContains(password));

    zdb::ConnectionSettings refused = dm_qln1->MyCon2.settings();
    refused.user = user;
    refused.password = password;
    zdb::SqlConnection session(QStringLiteral("arsip_probe"));
    QString why;
    try {
        ConnectArchiveSession(session, refused);
    } catch (const zdb::DbError& e) {
        why = e.message();
    }
    EXPECT_TRUE(why.startsWith(QStringLiteral("Exception raised with message"))) << why.toStdString();
    EXPECT_FALSE(why.contains(user)) << why.toStdString();
    EXPECT_FALSE(why.contains(password)) << why.toStdString();
}

// The user's own requests, newest first, with the archive's and the form's
// names.
TEST_F(ArchiveRequests, RequestListShowsOwnRequestsNewestFirst)
{
    exec(QStringLiteral("INSERT INTO $DB.request_arsip (id, key_no, tgl_akhir, id_arsip, id_form, user_id, otorisator, approval) VALUES "
                        "(501, 'A', '2024-06-30', '81', 1, '901', '207', 1), (502, 'B', '2024-06-30', '81', 4, '901', '207', 0), "
                        "(503, 'C', '2024-06-30', '81', 1, '902', '207', 0), (504, 'D', '2024-06-30', '77', 3, '901', '207', 2)"));
    QStringList listed;
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_RequestArsip&>(d);
        for (int r = 0; r < f.QRequestArsip.rowCount(); ++r)
            listed << f.QRequestArsip.value(r, f.QRequestArsip.fieldIndex(QStringLiteral("key_no"))).toString() + u'|'
                    + f.QRequestArsip.value(r, f.QRequestArsip.fieldIndex(QStringLiteral("deskripsi"))).toString() + u'|'
                    + f.QRequestArsip.value(r, f.QRequestArsip.fieldIndex(QStringLiteral("nama_form"))).toString() + u'|'
                    + f.QRequestArsip.value(r, f.QRequestArsip.fieldIndex(QStringLiteral("approval"))).toString();
        return 0;
    });
    ShowArchiveRequests(nullptr);
    EXPECT_EQ(listed, (QStringList{"D||Lap. Riwayat Kredit|2", "B|ARSIP 81|Lap. Buku Besar Harian Pembantu|0",
                                   "A|ARSIP 81|Lap. Rek Koran|1"}));
}

}  // namespace archiveaccesstest
