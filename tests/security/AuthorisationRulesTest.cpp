// Goal: the plain rules of authorisation requests: texts of outside clients
// are normalised before they are shown as name=value rows, and the
// authoriser list offers exactly the authorisers whose kind, limit and
// office fit the request (blocked and expired ones never). Method: the text
// rules as tables of cases; the list conditions run against the small bank
// of SecurityFixture.h and compared with the names worked out by hand.
#include "security/AuthorisationRules.h"
#include "security/AuthoriserList.h"
#include "tests/security/SecurityFixture.h"

namespace {

TEST(RequestText, OutsideClientsTextIsNormalisedOthersStayAsTheyAre)
{
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"{'Nama_Nasabah': 'X'}", "Nama Nasabah=X"},
        {"{'Jenis_Cuti': 'Tahunan'}\r\n{'Lama_Hari': '3'}", "Jenis Cuti=Tahunan\r\nLama Hari=3"},
        {"{'a': 'b', 'c': 'd'}", "a=bc=d"},  // ", " goes before ": " becomes "="
        {"Transaksi=Setoran_Tunai\r\nJumlah=1,000", "Transaksi=Setoran_Tunai\r\nJumlah=1,000"},
        {" {'a': 'b'}", " {'a': 'b'}"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormaliseRequestText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(RequestText, LinesBecomeNameValueRows)
{
    const QVector<RequestField> rows = RequestFields(
        QStringLiteral("Transaksi=Penarikan Tunai\r\nNo. Rekening=0101\r\n\r\nKeterangan=a=b\nTanpa Nilai"));
    const QVector<RequestField> expected{{QStringLiteral("Transaksi"), QStringLiteral("Penarikan Tunai")},
                                         {QStringLiteral("No. Rekening"), QStringLiteral("0101")},
                                         {QStringLiteral("Keterangan"), QStringLiteral("a=b")},
                                         {QStringLiteral("Tanpa Nilai"), QString()}};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(AppendRequestLine(QStringLiteral("Transaksi=Cetak"), QStringLiteral("Keterangan"), QStringLiteral("rusak")),
              QStringLiteral("Transaksi=Cetak\r\nKeterangan=rusak"));
}

TEST(PollSettings, KindFilterAndCountdown)
{
    EXPECT_EQ(ParseKindList(QStringLiteral("\"SIC\", \"CUTI\", \"IJIN ABSEN\"")),
              (QStringList{QStringLiteral("SIC"), QStringLiteral("CUTI"), QStringLiteral("IJIN ABSEN")}));
    EXPECT_EQ(ParseKindList(QStringLiteral("'EMRF',EPRF, ,\"\"")), (QStringList{QStringLiteral("EMRF"), QStringLiteral("EPRF")}));
    // A quote inside an item stays part of the kind; it is quoted for SQL later.
    EXPECT_EQ(ParseKindList(QStringLiteral("\"A') OR ('1'='1\"")), QStringList{QStringLiteral("A') OR ('1'='1")});
    EXPECT_TRUE(ParseKindList(QString()).isEmpty());

    struct Case { const char* setting; int seconds; };
    for (const Case& c : {Case{"10", 10}, Case{" 3 ", 3}, Case{"0", 0}, Case{"", 10}, Case{"   ", 10}, Case{"abc", 10},
                          Case{"-4", 10}})
        EXPECT_EQ(AutoCloseSeconds(QString::fromLatin1(c.setting)), c.seconds) << c.setting;
}

class AuthoriserListing : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sectest::loadBank(); }

    // The login names listed for the request.
    static QStringList listed(const AuthoriserFilter& filter)
    {
        zdb::SqlQuery list(&dm_qln1->MyCon2);
        OpenAuthoriserList(list, filter);
        QStringList names;
        for (list.first(); !list.eof(); list.next())
            names << list.text(QStringLiteral("user_name"));
        return names;
    }
    static AuthoriserFilterInput request(AuthoriserMode mode, const char* key, const char* tob, qint64 amount,
                                         const char* office, const char* branch)
    {
        AuthoriserFilterInput in;
        in.mode = mode;
        in.requestKey = QString::fromLatin1(key);
        in.tob = QString::fromLatin1(tob);
        in.nominal = Amount::fromInt(amount);
        in.kodeKantor = QString::fromLatin1(office);
        in.kodeCabang = QString::fromLatin1(branch);
        in.dbName = DbName;
        return in;
    }
};

TEST_F(AuthoriserListing, KindLimitAndBranchDecideWhoIsListed)
{
    struct Case {
        const char* name;
        AuthoriserMode mode;
        const char* key;
        const char* tob;
        qint64 amount;
        const char* office;
        const char* branch;
        const char* exclude;
        QStringList expected;
    };
    using M = AuthoriserMode;
    const Case cases[] = {
        // A teller of the cash office 002 sees the branch authorisers of all
        // offices of branch 001 whose cash limit covers the amount.
        {"cashOfficeAboveSpv2", M::ByKind, "TRANSAKSI_TAB", "T", 6000000, "002", "001", "", {"dirut", "itspv", "spv1"}},
        {"cashOfficeBelowAll", M::ByKind, "TRANSAKSI_TAB", "T", 1000000, "002", "001", "", {"dirut", "itspv", "spv1", "spv2"}},
        // At the branch office itself only its own branch authorisers.
        {"branchOfficeOnlyItself", M::ByKind, "TRANSAKSI_TAB", "T", 1000000, "001", "001", "", {"dirut", "itspv", "spv1"}},
        {"otherBranch", M::ByKind, "TRANSAKSI_TAB", "T", 1000000, "010", "010", "", {"dirut", "spv10"}},
        // The transfer limit for anything but "T".
        {"transferLimit", M::ByKind, "TRANSAKSI_TAB", "O", 9000000, "002", "001", "", {"dirut", "itspv"}},
        {"transferAboveEveryone", M::ByKind, "TRANSAKSI_TAB", "O", 60000000, "002", "001", "", {}},
        {"cashAboveBranchLimits", M::ByKind, "TRANSAKSI_TAB", "T", 60000000, "002", "001", "", {"dirut"}},
        // The limit must reach the amount: equal is enough.
        {"limitEqualsAmount", M::ByKind, "TRANSAKSI_TAB", "T", 10000000, "002", "001", "", {"dirut", "itspv", "spv1"}},
        {"kindFilters", M::ByKind, "BATAL_TRANSAKSI_TAB", "T", 0, "002", "001", "", {"spv1", "spv2"}},
        // No key: every authoriser whose limit covers the amount.
        {"blankKeyZeroAmount", M::ByKind, "", "T", 0, "002", "001", "", {"admin", "dirut", "itspv", "spv1", "spv2"}},
        {"excludeSelf", M::ByKind, "TRANSAKSI_TAB", "T", 0, "001", "001", "201", {"dirut", "itspv"}},
        // Back-dated work: the kind and the cash limit only, any branch.
        {"backDate", M::BackDate, "TRANSAKSI_TAB", "O", 15000000, "002", "001", "", {"dirut", "spv10"}},
        {"backDateLogin", M::BackDateLogin, "VALIDASI", "O", 0, "002", "001", "", {"bdl"}},
    };
    for (const Case& c : cases) {
        AuthoriserFilterInput in = request(c.mode, c.key, c.tob, c.amount, c.office, c.branch);
        in.excludeUserId = QString::fromLatin1(c.exclude);
        EXPECT_EQ(listed(BuildAuthoriserFilter(in, QuotedStr)), c.expected) << c.name;
    }
}

TEST_F(AuthoriserListing, HostileKeyStaysAValue)
{
    AuthoriserFilterInput in = request(AuthoriserMode::ByKind, "X') OR ('1'='1", "T", 0, "002", "001");
    EXPECT_EQ(listed(BuildAuthoriserFilter(in, QuotedStr)), QStringList());
    in.kodeCabang = QStringLiteral("001' OR '1'='1");
    in.requestKey.clear();
    EXPECT_EQ(listed(BuildAuthoriserFilter(in, QuotedStr)), (QStringList{QStringLiteral("admin"), QStringLiteral("dirut")}));
}

TEST_F(AuthoriserListing, FingerprintApproversNeedAnEnrolledFingerAndTheFingerprintLimit)
{
    auto& db = ztest::testDb();
    db.exec(QStringLiteral("DELETE FROM %1.user_finger").arg(DbName));
    db.exec(QStringLiteral("INSERT INTO %1.user_finger (user_id, scan_finger, scan_text) VALUES "
                           "('201', X'0102', 'x'), ('202', X'0102', 'x'), ('301', '', 'x'), ('204', NULL, 'x')")
                .arg(DbName));
    const AuthoriserFilterInput in = request(AuthoriserMode::ByKind, "TRANSAKSI_TAB", "T", 2000000, "002", "001");
    // spv2's cash limit of 5,000,000 is below the fingerprint maximum; dirut's
    // template is empty and itspv's missing.
    EXPECT_EQ(listed(BuildFingerAuthoriserFilter(in, QStringLiteral("6000000"), QuotedStr)), QStringList{QStringLiteral("spv1")});
    EXPECT_EQ(listed(BuildFingerAuthoriserFilter(in, QStringLiteral("5000000"), QuotedStr)),
              (QStringList{QStringLiteral("spv1"), QStringLiteral("spv2")}));
    // A fingerprint maximum that is no amount lists nobody.
    EXPECT_EQ(listed(BuildFingerAuthoriserFilter(in, QStringLiteral("1e9; DROP"), QuotedStr)), QStringList());
    db.exec(QStringLiteral("DELETE FROM %1.user_finger").arg(DbName));
}

}  // namespace
