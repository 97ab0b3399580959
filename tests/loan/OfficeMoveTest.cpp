// Goal: a disbursed loan moves to another office only after an authoriser
// approves, and only its loan row moves; an unknown or unverified account,
// an unchanged office and a refused request move nothing; a loan moved by
// another workstation while the request waited is not moved again from an
// office it has left, and the form says so and stays open. Method: the
// screen opened from the menu, the request answered at this workstation.
#include "loan/PerubahanKodeKantor.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/loan/LoanScreenSupport.h"

namespace officemove {

using namespace loanmoney;
using loantest::click;

class OfficeMove : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        ledgertest::grant("tel1", "fr_PerubahanKodeKantor");
        exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvkre', 'RUBAH_KODE_KANTOR')").arg(DbName));
        exec(QStringLiteral("INSERT IGNORE INTO %1.app_kode_kantor (kode_kantor, nama_kantor, kode_cabang) VALUES "
                            "('009', 'KANTOR KAS PASAR', '001')")
                 .arg(DbName));
    }
    QString office(const QString& account)
    {
        return value(QStringLiteral("SELECT kode_kantor FROM %1.kredit WHERE no_rekening=%2").arg(DbName, q(account)));
    }
};

TEST_F(OfficeMove, AnApprovedMoveChangesOnlyTheLoanRow)
{
    const QString bills = QStringLiteral("SELECT GROUP_CONCAT(DISTINCT IFNULL(kode_kantor, '')) FROM %1.kretrans WHERE no_rekening=%2")
                              .arg(DbName, q(kRunningLoan));
    const QString billOffices = value(bills);
    savtest::runFromMenu<Tfr_PerubahanKodeKantor>(answers, "Mfr_PerubahanKodeKantor", [&](Tfr_PerubahanKodeKantor& f) {
        f.no_rekening->setText(QStringLiteral("TIDAK-ADA"));
        answers.clear();
        f.no_rekeningExit();
        EXPECT_EQ(answers.messageTexts(), QStringList{"Nomor Rekening tersebut tidak ada atau belum diverifikasi"});
        answers.clear();
        f.loanChosen(kRunningLoan, QStringLiteral("X"), QStringLiteral("001"), QStringLiteral("0"));
        EXPECT_EQ(answers.messageTexts(), QStringList{"No Rekening tersebut tidak ada atau belum diverifikasi"});

        f.no_rekening->setText(kRunningLoan);
        f.no_rekeningExit();
        EXPECT_EQ(f.kode->text(), QStringLiteral("001"));
        answers.clear();
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Kode kantor masih sama, tidak ada perubahan...!"});

        f.officeChosen(QStringLiteral("009"), QStringLiteral("KANTOR KAS PASAR"));
        ledgertest::refuseRequest(answers);
        click(f, "bt_save");
        EXPECT_EQ(office(kRunningLoan), QStringLiteral("001"));
        EXPECT_TRUE(f.isVisible());

        ledgertest::approveHere(answers, "spvkre", QStringLiteral("pindah nasabah"));
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 2);
    });
    EXPECT_EQ(office(kRunningLoan), QStringLiteral("009"));
    EXPECT_EQ(value(bills), billOffices);  // the transactions keep their office
}

TEST_F(OfficeMove, ALoanMovedMeanwhileIsNotMovedAgain)
{
    savtest::runFromMenu<Tfr_PerubahanKodeKantor>(answers, "Mfr_PerubahanKodeKantor", [&](Tfr_PerubahanKodeKantor& f) {
        f.no_rekening->setText(kRunningLoan);
        f.no_rekeningExit();
        f.officeChosen(QStringLiteral("009"), QStringLiteral("KANTOR KAS PASAR"));
        // Another workstation moves the loan while the request waits.
        exec(QStringLiteral("UPDATE %1.kredit SET kode_kantor='002' WHERE no_rekening=%2").arg(DbName, q(kRunningLoan)));
        answers.clear();
        ledgertest::approveHere(answers, "spvkre", QStringLiteral("pindah nasabah"));
        click(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("sudah berubah"))) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(office(kRunningLoan), QStringLiteral("002"));
}

}  // namespace officemove
