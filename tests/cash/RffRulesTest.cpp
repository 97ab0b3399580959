// Goal: the funding requests' rules in memory: the closing withdrawal, the
// balance check of a line, the attachment store's names, addresses, FTP
// paths and refusals, the upload service's reply, who may move a request
// from which status to which (maker and checker), the bulk-transfer totals
// and the printed attachment list.
// Method: tables of cases worked by hand.
#include "cash/rules/RffRules.h"

#include <gtest/gtest.h>

namespace rffrulestest {

using namespace cash::rules;

// Lets the tables hold amounts as plain decimal text, without thousands separators.
Amount a(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

// --- closing withdrawal ---

struct ClosingCase {
    // Becomes the last part of the test's name, so it must be unique in its table and hold only
    // letters, digits or underscores.
    const char* name;
    const char* saldo;
    // The multiple the balance is rounded down to; 0 works as 1.
    qint64 unit;
    const char* fee;
    const char* jumlah;
    const char* selisih;
};
class ClosingRule : public ::testing::TestWithParam<ClosingCase> {};
// The balance is first rounded down to the unit, then the fee comes off: 1,234,567 with unit 100
// becomes 1,234,500, less 10,000 gives 1,224,500, and the 67 cut off by the rounding is the
// remainder.
TEST_P(ClosingRule, RoundsDownLessFeeAndKeepsTheRemainder)
{
    const ClosingCase& c = GetParam();
    const ClosingWithdrawal w = closingWithdrawal(a(c.saldo), c.unit, a(c.fee));
    EXPECT_EQ(w.jumlah, a(c.jumlah));
    EXPECT_EQ(w.selisih, a(c.selisih));
    // Holds for every row whatever its expected figures, for example 1,224,500 + 10,000 + 67 =
    // 1,234,567. A change to the rounding that lost or created money would break here.
    EXPECT_EQ(w.jumlah + a(c.fee) + w.selisih, a(c.saldo));  // the whole balance leaves
}
// Cents always end up in the remainder when the unit is whole: 1,000,099.99 splits into 1,000,000
// and 99.99, and with unit 0 the balance 1,234.5 splits into 1,234 and 0.5. With unit 1000 the fee
// is taken after rounding, 98,000 - 2,500 = 95,500, so the payout itself need not be a multiple of
// the unit.
INSTANTIATE_TEST_SUITE_P(Rff, ClosingRule,
                         ::testing::Values(ClosingCase{"partExample", "1234567", 100, "10000", "1224500", "67"},
                                           ClosingCase{"exactMultiple", "500000", 100, "5000", "495000", "0"},
                                           ClosingCase{"cents", "1000099.99", 100, "0", "1000000", "99.99"},
                                           ClosingCase{"unitZeroIsOne", "1234.5", 0, "0", "1234", "0.5"},
                                           ClosingCase{"unitThousand", "98765", 1000, "2500", "95500", "765"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- balance check ---

struct BalanceCase {
    // The figures run from the balance and the amount asked for, through what must stay (minimum,
    // blocked, pledged) and what other open requests already claim, to the closing flag with its
    // fee and remainder. The last two are non-zero only in the closing rows.
    const char* name;
    const char* saldo;
    const char* jumlah;
    const char* minimum;
    const char* blokir;
    const char* jaminan;
    const char* sebelumnya;
    bool penutupan;
    const char* adm;
    const char* selisih;
    bool suffices;
};
class BalanceRule : public ::testing::TestWithParam<BalanceCase> {};
// An ordinary withdrawal passes when the amount, the minimum, the blocked and pledged sums and the
// earlier requests together do not exceed the balance; reaching it exactly is still enough.
TEST_P(BalanceRule, LeavesWhatMustStay)
{
    const BalanceCase& c = GetParam();
    RffBalanceFigures f;
    f.saldo = a(c.saldo);
    f.jumlah = a(c.jumlah);
    f.minimum = a(c.minimum);
    f.saldo_blokir = a(c.blokir);
    f.saldo_jam_kredit = a(c.jaminan);
    f.sebelumnya = a(c.sebelumnya);
    // Switches the rule: a closing ignores the product's minimum but must still cover its fee and
    // remainder. 1,224,500 + 10,000 + 67 uses up the balance of 1,234,567 exactly, so a single
    // blocked rupiah makes it fail.
    f.penutupan = c.penutupan;
    f.adm_penutupan = a(c.adm);
    f.selisih_penutupan = a(c.selisih);
    EXPECT_EQ(balanceSuffices(f), c.suffices);
}
// The refused rows miss by exactly 1, so a comparison that is off by one shows up. For example
// 800,000 + 50,000 + 150,001 = 1,000,001 against a balance of 1,000,000, and 500,000 + 50,000 +
// 450,001 comes to the same, while 450,000 of earlier requests just fits.
INSTANTIATE_TEST_SUITE_P(
    Rff, BalanceRule,
    ::testing::Values(
        // The closing example: accepted although the product keeps a minimum.
        BalanceCase{"closingNoMinimum", "1234567", "1224500", "50000", "0", "0", "0", true, "10000", "67", true},
        BalanceCase{"closingBlocked", "1234567", "1224500", "0", "1", "0", "0", true, "10000", "67", false},
        BalanceCase{"minimumExactlyLeft", "1000000", "950000", "50000", "0", "0", "0", false, "0", "0", true},
        BalanceCase{"minimumOneShort", "1000000", "950001", "50000", "0", "0", "0", false, "0", "0", false},
        BalanceCase{"blockedCounts", "1000000", "800000", "50000", "150001", "0", "0", false, "0", "0", false},
        BalanceCase{"pledgedCounts", "1000000", "800000", "50000", "0", "150001", "0", false, "0", "0", false},
        BalanceCase{"otherOpenRequestCounts", "1000000", "500000", "50000", "0", "0", "450001", false, "0", "0", false},
        BalanceCase{"otherOpenRequestFits", "1000000", "500000", "50000", "0", "0", "450000", false, "0", "0", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The request's own amount is left unset. The withdrawable figure also stays free of the 300,000
// of earlier requests and the 2,500 monthly fee, although the former has a line of its own in the
// text.
TEST(RffBalanceWarning, TenLinesTheWithdrawableLeavesTheLineOut)
{
    RffBalanceFigures f;
    f.saldo = a("1000000");
    f.saldo_blokir = a("100000");
    f.minimum = a("50000");
    f.adm_per_bln = a("2500");
    f.sebelumnya = a("300000");
    f.no_rek_jam_kredit = QStringLiteral("K-001");
    f.saldo_jam_kredit = a("200000");
    const QStringList lines = balanceWarning(f).split(QStringLiteral("\r\n"));
    // Must be an ASSERT: with fewer lines the test has to stop here, since indexing up to lines[9]
    // would run past the end of the list.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], QStringLiteral("Saldo Tabungan : 1,000,000"));
    EXPECT_EQ(lines[4], QStringLiteral("Jumlah Request Sebelumnya : 300,000"));
    EXPECT_EQ(lines[7], QStringLiteral("Jaminan Kredit No : K-001 Sejumlah : 200,000"));
    EXPECT_EQ(lines[8], QStringLiteral("Saldo yang dapat di tarik : 650,000"));  // 1,000,000 - (50,000 + 100,000 + 200,000)
    EXPECT_EQ(lines[9], QStringLiteral("Jumlah Saldo Tabungan tidak cukup untuk melakukan transaksi, Transaksi tidak dapat "
                                       "dilanjutkan !"));
}

// --- attachments ---

TEST(RffAttachments, TheStoresExample)
{
    // The four parts are the scheme, the host, the web folder and the FTP root. Here the folder
    // starts and ends with a slash and the root ends with one, which shapes the joined paths
    // below.
    RffStore store{QStringLiteral("http://"), QStringLiteral("files.bank.id"), QStringLiteral("/rff/"),
                   QStringLiteral("/var/ftp/")};
    // The stored name joins the account number, the kind's suffix and the extension of the chosen
    // local file. The extension keeps its case, so scan.JPG gives .JPG, and the local folder and
    // base name are dropped.
    const QString name = attachmentFileName(QStringLiteral("001.02.000123"), RffAttachment::Ktp, QStringLiteral("/tmp/scan.JPG"));
    EXPECT_EQ(name, QStringLiteral("001.02.000123_KTP.JPG"));
    // The name sent with an upload has no extension, unlike the stored file's name.
    EXPECT_EQ(attachmentUploadName(QStringLiteral("001.02.000123"), RffAttachment::Ktp), QStringLiteral("001.02.000123_KTP"));
    const QString address = attachmentAddress(store, QStringLiteral("3201"), name);
    EXPECT_EQ(address, QStringLiteral("http://files.bank.id/rff/3201/debitur/001.02.000123_KTP.JPG"));
    // The FTP path is the web address with scheme and host replaced by the FTP root. The root's
    // closing slash and the path's opening one both stay, hence the double slash.
    EXPECT_EQ(attachmentFtpPath(store, address), QStringLiteral("/var/ftp//rff/3201/debitur/001.02.000123_KTP.JPG"));
    // A local file without an extension gives a name without one, and no trailing dot.
    EXPECT_EQ(attachmentFileName(QStringLiteral("7"), RffAttachment::BukuTab, QStringLiteral("noext")), QStringLiteral("7_BT"));
    // These suffixes are part of the stored file names, so changing one would make the addresses
    // built for a kind differ from those built before.
    const std::pair<RffAttachment, const char*> suffixes[] = {{RffAttachment::Ktp, "_KTP"}, {RffAttachment::Rk, "_RK"},
                                                              {RffAttachment::Spt, "_SPT"}, {RffAttachment::Slip, "_SLIP"},
                                                              {RffAttachment::BukuTab, "_BT"}};
    for (const auto& [kind, suffix] : suffixes)
        EXPECT_EQ(attachmentSuffix(kind), QString::fromLatin1(suffix));
}

TEST(RffAttachments, PartsThatLeaveTheirFolderAreRefused)
{
    // Blank text, either kind of slash and two dots in a row are refused, the dots even at the end
    // of an otherwise plain number as in "3201..". Each part becomes one folder or file name in
    // the store's path.
    const char* refused[] = {"", "  ", "32/01", "32\\01", "..", "3201..", "../3201"};
    for (const char* part : refused)
        EXPECT_TRUE(refusePathPart(QStringLiteral("No. Identitas"), QString::fromLatin1(part)).has_value()) << part;
    EXPECT_FALSE(refusePathPart(QStringLiteral("No. Identitas"), QStringLiteral("3201")).has_value());
    // Single dots have to pass, because account numbers contain them.
    EXPECT_FALSE(refusePathPart(QStringLiteral("No. Rek"), QStringLiteral("001.02.000123")).has_value());
}

TEST(RffAttachments, OnlyTheStoresWebAddressesOpen)
{
    // The FTP root is left empty; opening an address is decided from the web parts alone.
    RffStore store{QStringLiteral("https://"), QStringLiteral("files.bank.id"), QStringLiteral("/rff/"), {}};
    EXPECT_TRUE(openableAddress(store, QStringLiteral("https://files.bank.id/rff/3201/debitur/x_KTP.JPG")));
    EXPECT_FALSE(openableAddress(store, QStringLiteral("https://evil.example/x.exe")));
    EXPECT_FALSE(openableAddress(store, QStringLiteral("file:///etc/passwd")));
    // This one begins with the store's own scheme, host and folder, so comparing the beginning is
    // not enough: the ".." in the rest has to be refused as well.
    EXPECT_FALSE(openableAddress(store, QStringLiteral("https://files.bank.id/rff/../../x")));
    EXPECT_FALSE(openableAddress(RffStore{}, QStringLiteral("https://files.bank.id/x")));  // no store set: nothing
}

// One reply of the upload service: the HTTP status and raw body that come in, then whether the
// file counts as stored and the message shown.
struct ReplyCase {
    const char* name;
    int status;
    const char* body;
    bool stored;
    const char* message;
};
class UploadReplyRule : public ::testing::TestWithParam<ReplyCase> {};
TEST_P(UploadReplyRule, StoredOnlyOnSuccess)
{
    const ReplyCase& c = GetParam();
    const UploadReply r = readUploadReply(c.status, QByteArray(c.body));
    EXPECT_EQ(r.stored, c.stored);
    // Checked for refused uploads too, since the service's own words are passed on when the body
    // can be read.
    EXPECT_EQ(r.message, QString::fromUtf8(c.message));
}
// Stored needs both a success code and a JSON status of true or "success"; a 500 with status true
// is not stored, nor is a 200 without a status. The message comes from the JSON when there is one.
// Otherwise a 200 gives the fixed unreadable-reply text and a 502 gives "HTTP 502".
INSTANTIATE_TEST_SUITE_P(
    Rff, UploadReplyRule,
    ::testing::Values(ReplyCase{"successTrue", 200, R"({"status":true,"message":"File berhasil diupload"})", true,
                                "File berhasil diupload"},
                      ReplyCase{"successText", 201, R"({"status":"success","message":"ok"})", true, "ok"},
                      ReplyCase{"refusal", 200, R"({"status":false,"message":"Format file tidak diizinkan"})", false,
                                "Format file tidak diizinkan"},
                      ReplyCase{"noStatus", 200, R"({"message":"diterima"})", false, "diterima"},
                      ReplyCase{"garbage", 200, "<html>oops</html>", false, "Jawaban server upload tidak dapat dibaca"},
                      ReplyCase{"serverError", 500, R"({"status":true,"message":"crash"})", false, "crash"},
                      ReplyCase{"serverErrorNoJson", 502, "", false, "HTTP 502"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- who may move a request ---

enum Who { Requester, Receiver, Approver, BothKinds, Central, ReceiverWhoReceived };
// One attempted move: who acts, the action, the status the request has now, the status asked for,
// and whether it is allowed. Delete leads to no status, so its target is empty.
struct TransitionCase {
    const char* name;
    Who who;
    RffAction action;
    const char* status;
    const char* to;
    bool allowed;
};
// The user names matter as much as the flags, because the rule compares them with those stored in
// the request: cab1 is its requester and fin2 its receiver in the table test. The flags are
// receiver, approver and central, in that order.
RffActor actorOf(Who who)
{
    switch (who) {
    case Requester: return {QStringLiteral("cab1"), false, false, false};
    case Receiver: return {QStringLiteral("fin1"), true, false, false};
    case Approver: return {QStringLiteral("dir1"), false, true, false};
    case BothKinds: return {QStringLiteral("both1"), true, true, false};
    case Central: return {QStringLiteral("admin"), false, false, true};
    // Carries the approver kind alone, so what sets this actor apart from dir1 is the name fin2.
    // An approval refused here can only come from having received this very request.
    case ReceiverWhoReceived: return {QStringLiteral("fin2"), false, true, false};
    }
    // Reached only for a value outside the enum; it gives the function a return on that path.
    return {};
}
class TransitionRule : public ::testing::TestWithParam<TransitionCase> {};
TEST_P(TransitionRule, FollowsTheTableAndMakerChecker)
{
    const TransitionCase& c = GetParam();
    // Every row shares this request: asked for by cab1, received by fin2 and not yet approved by
    // anyone. Only the status changes from row to row.
    const RffState state{QString::fromLatin1(c.status), QStringLiteral("cab1"), QStringLiteral("fin2"), QString()};
    const auto refusal = refuseRffAction(c.action, actorOf(c.who), state, QString::fromLatin1(c.to));
    // An empty result means allowed. When a row fails, the refusal's text is printed, which tells
    // which rule answered.
    EXPECT_EQ(!refusal.has_value(), c.allowed) << (refusal ? refusal->toStdString() : std::string("allowed"));
}
// The allowed path runs from ON QUEUE or RETURN by Receive, from ON PROCESS by Approve, and from
// APPROVED or REJECT by Status. Holding both kinds permits receiving but not approving, even for a
// request someone else received. Closing is not tied to the receiver on record: fin1 may close
// what fin2 received. Central may delete a queued request but not receive one.
INSTANTIATE_TEST_SUITE_P(
    Rff, TransitionRule,
    ::testing::Values(
        TransitionCase{"requesterEditsQueued", Requester, RffAction::Edit, "ON QUEUE", "ON QUEUE", true},
        TransitionCase{"requesterEditsReturned", Requester, RffAction::Edit, "RETURN", "ON QUEUE", true},
        TransitionCase{"requesterCannotEditInProcess", Requester, RffAction::Edit, "ON PROCESS", "ON QUEUE", false},
        TransitionCase{"otherCannotEdit", Receiver, RffAction::Edit, "ON QUEUE", "ON QUEUE", false},
        TransitionCase{"requesterDeletes", Requester, RffAction::Delete, "RETURN", "", true},
        TransitionCase{"adminDeletes", Central, RffAction::Delete, "ON QUEUE", "", true},
        TransitionCase{"receiverCannotDelete", Receiver, RffAction::Delete, "ON QUEUE", "", false},
        TransitionCase{"noDeleteOnceProcessed", Requester, RffAction::Delete, "APPROVED", "", false},
        TransitionCase{"receiverReceives", Receiver, RffAction::Receive, "ON QUEUE", "ON PROCESS", true},
        TransitionCase{"receiverReturns", Receiver, RffAction::Receive, "RETURN", "RETURN", true},
        TransitionCase{"receiveCannotApprove", Receiver, RffAction::Receive, "ON QUEUE", "APPROVED", false},
        TransitionCase{"receiveNotTwice", Receiver, RffAction::Receive, "ON PROCESS", "ON PROCESS", false},
        TransitionCase{"receiveNotDone", Receiver, RffAction::Receive, "DONE", "ON PROCESS", false},
        TransitionCase{"approverCannotReceive", Approver, RffAction::Receive, "ON QUEUE", "ON PROCESS", false},
        TransitionCase{"centralCannotReceive", Central, RffAction::Receive, "ON QUEUE", "ON PROCESS", false},
        TransitionCase{"bothKindsReceives", BothKinds, RffAction::Receive, "ON QUEUE", "ON PROCESS", true},
        TransitionCase{"bothKindsNeverApproves", BothKinds, RffAction::Approve, "ON PROCESS", "APPROVED", false},
        TransitionCase{"approverApproves", Approver, RffAction::Approve, "ON PROCESS", "APPROVED", true},
        TransitionCase{"approverRejects", Approver, RffAction::Approve, "ON PROCESS", "REJECT", true},
        TransitionCase{"approveOnlyInProcess", Approver, RffAction::Approve, "ON QUEUE", "APPROVED", false},
        TransitionCase{"approverCannotDone", Approver, RffAction::Approve, "ON PROCESS", "DONE", false},
        TransitionCase{"receiverOfItCannotApprove", ReceiverWhoReceived, RffAction::Approve, "ON PROCESS", "APPROVED", false},
        TransitionCase{"receiverCannotApprove", Receiver, RffAction::Approve, "ON PROCESS", "APPROVED", false},
        TransitionCase{"receiverClosesApproved", Receiver, RffAction::Status, "APPROVED", "DONE", true},
        TransitionCase{"receiverReturnsRejected", Receiver, RffAction::Status, "REJECT", "RETURN", true},
        TransitionCase{"statusNotFromQueue", Receiver, RffAction::Status, "ON QUEUE", "DONE", false},
        TransitionCase{"statusCannotApprove", Receiver, RffAction::Status, "APPROVED", "APPROVED", false},
        TransitionCase{"approverCannotClose", Approver, RffAction::Status, "APPROVED", "DONE", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RffTransitions, TheRequesterNeverPassesHisOwnRequest)
{
    // A requester who also holds both kinds: every checking action refused.
    const RffActor self{QStringLiteral("cab1"), true, true, false};
    // Receiver and approver are still empty, so the name cab1 can only match the requester. The
    // table lets a holder of both kinds receive a queued request, so the refusal comes from that
    // match.
    const RffState state{QStringLiteral("ON QUEUE"), QStringLiteral("cab1"), QString(), QString()};
    EXPECT_TRUE(refuseRffAction(RffAction::Receive, self, state, QStringLiteral("ON PROCESS")).has_value());
    // Holds the approver kind alone, because holding both kinds is refused for approval anyway and
    // would hide the requester check. The receiver on record is fin1, so that check cannot be what
    // refuses either.
    const RffActor approver{QStringLiteral("cab1"), false, true, false};
    EXPECT_TRUE(refuseRffAction(RffAction::Approve, approver,
                                {QStringLiteral("ON PROCESS"), QStringLiteral("cab1"), QStringLiteral("fin1"), {}},
                                QStringLiteral("APPROVED"))
                    .has_value());
    EXPECT_TRUE(refuseRffAction(RffAction::Status, self,
                                {QStringLiteral("APPROVED"), QStringLiteral("cab1"), QStringLiteral("fin1"), QStringLiteral("dir1")},
                                QStringLiteral("DONE"))
                    .has_value());
    // The approver of a request cannot close it either, should he later hold the receiver kind.
    const RffActor dirAsReceiver{QStringLiteral("dir1"), true, false, false};
    // Apart from the approver on record this matches the table's allowed receiverClosesApproved
    // row, so the refusal rests on dir1 having approved the request.
    EXPECT_TRUE(refuseRffAction(RffAction::Status, dirAsReceiver,
                                {QStringLiteral("APPROVED"), QStringLiteral("cab1"), QStringLiteral("fin1"), QStringLiteral("dir1")},
                                QStringLiteral("DONE"))
                    .has_value());
}

// --- bulk transfer and print ---

TEST(RffMcm, TotalsAreTheSumOfTheRoundedLines)
{
    // Each line is rounded to whole rupiah before adding, with halves going up: 1,500,000.40
    // becomes 1,500,000 and 499,999.50 becomes 500,000.
    const McmTotals t = mcmTotals({a("1500000.40"), a("2000000"), a("499999.50")});
    EXPECT_EQ(t.count, 3);
    EXPECT_EQ(t.sum, a("4000000"));  // 1,500,000 + 2,000,000 + 500,000
    // Rounding the sum once would give 1 and 300,001: not what the lines add up to.
    EXPECT_EQ(mcmTotals({a("0.25"), a("0.25")}).sum, Amount());
    // Also fixes how halves round: 100,001 + 200,001 = 300,002, whereas rounding halves to the
    // even number would give 300,000.
    EXPECT_EQ(mcmTotals({a("100000.50"), a("200000.50")}).sum, a("300002"));
    // An empty list is valid and yields zero for both the count and the sum.
    EXPECT_EQ(mcmTotals({}).count, 0);
    EXPECT_EQ(mcmTotals({}).sum, Amount());
}

TEST(RffPrint, AttachmentListNumbersOnlyThosePresent)
{
    // Numbers are given out while printing, so a missing attachment leaves no gap: the third and
    // fifth arguments come out as 1 and 2.
    EXPECT_EQ(attachmentListText({}, {}, QStringLiteral("x_SPT.pdf"), {}, QStringLiteral("x_BT.jpg")),
              QStringLiteral("Dengan Lampiran :\r\n1. SPT\r\n2. FC Buku Tabungan"));
    // The printed order is not the argument order: SPT is passed third but printed second.
    // Swapping arguments to match the printout would put the wrong labels on the list.
    EXPECT_EQ(attachmentListText(QStringLiteral("k"), QStringLiteral("r"), QStringLiteral("s"), QStringLiteral("l"),
                                 QStringLiteral("b")),
              QStringLiteral("Dengan Lampiran :\r\n1. KTP\r\n2. SPT\r\n3. Slip Penarikan\r\n4. Rekening Koran\r\n5. FC Buku Tabungan"));
    // With nothing attached the heading stands alone, without a trailing line break.
    EXPECT_EQ(attachmentListText({}, {}, {}, {}, {}), QStringLiteral("Dengan Lampiran :"));
}

}  // namespace rffrulestest
