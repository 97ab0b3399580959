// Goal: the deferral thresholds are edited only as non-negative amounts,
// stored as numbers the fee rules read back, and a change is never lost
// or saved without the user saying so.

#include "loan/SettingAmortisasi.h"
#include "loan/rules/DisbursementRules.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/loan/LoanScreenSupport.h"

namespace amrsetting {

using namespace loanmoney;
using loantest::click;

class AmortisationSetting : public LoanMoneyTest {};

TEST_F(AmortisationSetting, ThresholdsAreNonNegativeAmountsStoredAsNumbers)
{
    exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'KRE\\_BATAS\\_%'").arg(DbName));
    Tfr_SettingAmortisasi d;
    d.show();
    // Missing settings show and store their default.
    EXPECT_EQ(d.jml_pinjaman_provisi->text(), QStringLiteral("5,000,000.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT value FROM %1.parameter WHERE id='KRE_BATAS_ADM_MASUK_PENDAPATAN_BI'").arg(DbName)),
              QStringLiteral("5000000"));
    EXPECT_EQ(d.Tag(), 0);

    struct Typed {
        const char* text;
        bool accepted;
    };
    const Typed cases[] = {{"-1", false}, {"1,5", false}, {"abc", false}, {"0", true}, {"7,500,000.50", true}};
    for (const Typed& c : cases) {
        answers.clear();
        d.jml_pinjaman_adm->setText(QString::fromLatin1(c.text));
        if (c.accepted)
            answers.nextQuestion(false);  // "Yakin menyimpan data ?" - No: nothing stored
        click(d, "bt_simpan");
        ASSERT_FALSE(answers.messageTexts().isEmpty()) << c.text;
        EXPECT_EQ(answers.messageTexts().last() == QStringLiteral("Yakin menyimpan data ?"), c.accepted) << c.text;
        EXPECT_EQ(value(QStringLiteral("SELECT value FROM %1.parameter WHERE id='KRE_BATAS_ADM_MASUK_PENDAPATAN_BI'").arg(DbName)),
                  QStringLiteral("5000000"))
            << c.text;
    }
    answers.clear();
    answers.nextQuestion(true);
    click(d, "bt_simpan");
    EXPECT_EQ(d.Tag(), 2);
    const QString stored =
        value(QStringLiteral("SELECT value FROM %1.parameter WHERE id='KRE_BATAS_ADM_MASUK_PENDAPATAN_BI'").arg(DbName));
    EXPECT_EQ(stored, QStringLiteral("7500000.50"));
    // The fee rules read it back as the amount typed.
    EXPECT_FALSE(loan::rules::AboveThreshold(rupiah("7500000.50"), stored));
    EXPECT_TRUE(loan::rules::AboveThreshold(rupiah("7500000.51"), stored));
}

TEST_F(AmortisationSetting, LeavingAChangeAsksFirst)
{
    Tfr_SettingAmortisasi d;
    d.show();
    d.jml_pinjaman_biaya->setAmount(rupiah("1000000"));
    EXPECT_EQ(d.Tag(), 1);
    answers.nextQuestion(false);
    click(d, "bt_batal");
    EXPECT_TRUE(d.isVisible());
    answers.nextQuestion(true);
    click(d, "bt_batal");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(value(QStringLiteral("SELECT value FROM %1.parameter WHERE id='KRE_BATAS_BIAYA_MASUK_PENDAPATAN_BI'").arg(DbName)),
              QStringLiteral("5000000"));
}

}  // namespace amrsetting
