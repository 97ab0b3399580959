// Goal: the login's plain rules: the registration key of a login, the
// wrong-password messages by count, and which answers of the address
// look-up page may become the server a workstation connects to.
#include "app/LoginRules.h"

#include <gtest/gtest.h>

namespace {

// These tests call the login's rule functions directly with fixed inputs and compare the results,
// with no form, database or settings file. The address rule is driven by a table, so a new case
// needs only a new row.
TEST(LoginRules, LoginKeyAndWrongPasswordMessages)
{
    EXPECT_EQ(LoginKey(QStringLiteral("  ani ")), QStringLiteral("LOGIN_ANI"));
    const QString first = QStringLiteral("Maaf, user dan password yang anda masukkan salah...!\r\n"
                                         "Periksa kembali penulisan user dan password anda !\r\n");
    EXPECT_EQ(WrongPasswordMessage(1), first);
    // The second message is the first one with a warning added, while the third replaces the text
    // altogether.
    EXPECT_EQ(WrongPasswordMessage(2), first + QStringLiteral("Anda sudah melakukan kesalahan 2 kali...\r\n"
                                                              "Untuk ke 3 kali User ID anda akan kami block...\r\n"
                                                              "Terima kasih..."));
    EXPECT_EQ(WrongPasswordMessage(3), QStringLiteral("Maaf User ID anda kami block...!\r\nKejadian ini telah kami catat di log\r\n"
                                                      "Harap hubungi Administrator\r\nTerima kasih..."));
}

// One row of the address table; name only labels a failure.
struct AddressCase {
    const char* name;
    const char* text;
    bool valid;
};

TEST(LoginRules, OnlyAHostOrAnAddressBecomesTheServer)
{
    const AddressCase cases[] = {
        {"dotted address", "10.20.30.40", true},
        {"address with blanks around", " 10.0.0.2\r\n", true},
        {"address part too large", "10.0.0.256", false},
        {"three parts", "10.0.2", false},
        {"IPv6", "fe80::1", true},
        {"IPv6 loopback", "::1", true},
        {"IPv6 with a key after it", "fe80::1\nDatabaseName=x", false},
        {"not an IPv6 address", "fe80::zz", false},
        {"host name", "db.bprzentara.co.id", true},
        {"single label", "localhost", true},
        {"hyphen inside", "db-pusat.local", true},
        {"hyphen at a label's end", "db-.local", false},
        {"empty", "", false},
        {"an error page", "<html>Not Found</html>", false},
        {"a second key smuggled in", "10.0.0.2\nDatabaseName=x", false},
        {"blank inside", "db pusat", false},
        {"port appended", "db.local:3306", false},
        {"last label all digits", "db.123", false},
        {"label too long", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.local", false},
    };
    // EXPECT rather than ASSERT lets the loop go on, so one run reports every failing row.
    for (const AddressCase& c : cases)
        EXPECT_EQ(IsValidServerAddress(QString::fromLatin1(c.text)), c.valid) << c.name;
}

}  // namespace
