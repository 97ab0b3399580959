// Goal: a loan's savings account is changed only to a verified, active
// account of the loan's own customer, checked on the server too (a picker
// can be bypassed, an account can change meanwhile); the change and its log
// line with the replaced values are one transaction; the search text
// reaches the query bound, so an apostrophe or a "%" is only text.
// Method: the running loan (customer 001.N01, savings 001.000103) is changed
// from the menu through the savings picker; the procedure is also called
// directly with another customer's account.
#include "loan/PerubahanRekeningTabunganKredit.h"
#include "core/pickers/DaftarTabungan.h"
#include "core/pickers/GridSettings.h"
#include "tests/loan/ServicingFixture.h"

namespace linkedsavings {

using namespace servicing;
using loantest::click;

class LinkedSavings : public ServicingTest {
protected:
    static void SetUpTestSuite()
    {
        ServicingTest::SetUpTestSuite();
        for (const char* who : {"tel1", "tel2"})
            ledgertest::grant(who, "fr_PerubahanRekeningTabunganKredit");
    }
    void SetUp() override
    {
        ServicingTest::SetUp();
        exec(QStringLiteral("DELETE FROM %1.user_log WHERE kd_menu = 'fr_PerubahanRekeningTabunganKredit'").arg(DbSecurity));
    }
    // Chooses the running loan in the list, then `account` in the picker.
    void changeTo(const QString& account)
    {
        savtest::runFromMenu<Tfr_PerubahanRekeningTabunganKredit>(
            answers, "Mfr_PerubahanRekeningTabunganKredit", [&](Tfr_PerubahanRekeningTabunganKredit& f) {
                savtest::standOn(f.DBGrid1, f.MyQKredit, "no_rekening", kRunningLoan);
                answers.nextModal([account](QDialog& d) {
                    auto& picker = static_cast<Tfr_DaftarTabungan&>(d);
                    d.show();
                    if (!picker.MyQTabung.isActive())
                        EXPECT_TRUE(picker.MyQTabung.open()) << picker.MyQTabung.errorText().toStdString();
                    savtest::standOn(picker.DBGrid1, picker.MyQTabung, "no_rekening", account);
                    QTest::mouseClick(picker.bt_Pilih, Qt::LeftButton);
                    return d.result();
                });
                click(f, "bt_edit");
            });
    }
    static QString linked()
    {
        return value(QStringLiteral("SELECT CONCAT(norek_tabungan, ' ', norek_tawab) FROM %1.kredit WHERE no_rekening = %2")
                         .arg(DbName, q(kRunningLoan)));
    }
    static QString logged()
    {
        return rows(QStringLiteral("SELECT ket FROM %1.user_log WHERE kd_menu = 'fr_PerubahanRekeningTabunganKredit' AND IFNULL(ket, '') <> '' "
                                "ORDER BY id")
                        .arg(DbSecurity))
            .join(QStringLiteral(" | "));
    }
};

TEST_F(LinkedSavings, ChangesBothAccountsAndLogsTheOldValues)
{
    exec(QStringLiteral("UPDATE %1.kredit SET norek_tawab = '001.000103' WHERE no_rekening = %2").arg(DbName, q(kRunningLoan)));
    changeTo(QStringLiteral("001.000101"));
    EXPECT_EQ(linked(), QStringLiteral("001.000101 001.000101"));
    EXPECT_EQ(logged(), QStringLiteral("norek_tabungan=001.000103>>001.000101, norek_tawab=001.000103>>001.000101, "
                                       "no_rekening=001.K00001"));
}

TEST_F(LinkedSavings, TheSameAccountIsLoggedAsOldEqualToNew)
{
    changeTo(QStringLiteral("001.000103"));
    EXPECT_EQ(linked(), QStringLiteral("001.000103 001.000103"));
    EXPECT_EQ(logged(), QStringLiteral("norek_tabungan=001.000103>>001.000103, norek_tawab=>>001.000103, no_rekening=001.K00001"));
}

TEST_F(LinkedSavings, AnInactiveAccountIsRefused)
{
    exec(QStringLiteral("UPDATE %1.tabung SET status = 2 WHERE no_rekening = '001.000101'").arg(DbName));
    changeTo(QStringLiteral("001.000101"));
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Nomor Rekening tersebut sudah tidak aktif...!"));
    EXPECT_EQ(linked(), QStringLiteral("001.000103 "));
    EXPECT_EQ(logged(), QString());
}

// What the picker would never offer is refused on the server as well.
TEST_F(LinkedSavings, TheServerRefusesAnotherCustomersOrAnInactiveAccount)
{
    struct Case {
        const char* account;
        const char* status;
        const char* refusal;
    };
    for (const Case& c : {Case{"001.000102", "1", "bukan milik nasabah kredit"}, Case{"001.000101", "3", "sudah tidak aktif"}}) {
        exec(QStringLiteral("UPDATE %1.tabung SET status = %2 WHERE no_rekening = %3")
                 .arg(DbName, QString::fromLatin1(c.status), q(QString::fromLatin1(c.account))));
        zdb::SqlQuery call(MainConnection());
        call.setSql(QStringLiteral("CALL %1.sp_KreKunciRekTabungan(%2, %3)").arg(DbName, q(kRunningLoan), q(QString::fromLatin1(c.account))));
        EXPECT_FALSE(call.exec()) << c.account;
        EXPECT_TRUE(call.errorText().contains(QString::fromLatin1(c.refusal))) << call.errorText().toStdString() << " / "
                                                                               << call.lastError().text().toStdString();
    }
}

TEST_F(LinkedSavings, TheSearchTextIsOnlyText)
{
    savtest::runFromMenu<Tfr_PerubahanRekeningTabunganKredit>(answers, "Mfr_PerubahanRekeningTabunganKredit",
                                                               [&](Tfr_PerubahanRekeningTabunganKredit& f) {
                                                                   f.e_cari->setText(QStringLiteral("K00001"));
                                                                   click(f, "bt1");
                                                                   EXPECT_EQ(f.MyQKredit.rowCount(), 1);
                                                                   f.e_cari->setText(QStringLiteral("x' OR '1'='1"));
                                                                   click(f, "bt1");
                                                                   EXPECT_EQ(f.MyQKredit.rowCount(), 0);
                                                                   f.e_cari->setText(QStringLiteral("%"));
                                                                   click(f, "bt1");
                                                                   EXPECT_EQ(f.MyQKredit.rowCount(), 0);
                                                               });
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u' ').toStdString();
}

}  // namespace linkedsavings
