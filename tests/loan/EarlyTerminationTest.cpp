// Goal: the settlement quotation gives one set of figures for a loan typed
// and a loan picked; a paid-off loan quoted with "Abaikan Pelunasan" is
// figured as if the payments from its payoff date on had not been made;
// interest paid ahead lowers the total but prints as none due; the penalty
// is rounded half to even; an expired waiver discounts nothing; every print
// takes the next reference number; the menu item stays shut while the
// quotation has moved to the outside system.
// Method: the rules on hand-worked rows; the running loan (3,000,000 in
// three bills of 1,000,000 + 30,000 from 15 March 2024) quoted from the
// menu, its letter read back from the PDF.
#include "core/FormPreview.h"
#include "core/MenuCommands.h"
#include "loan/EarlyTermination.h"
#include "loan/rules/EarlyTermination.h"
#include "tests/loan/ServicingFixture.h"
#include "tests/platform/PdfText.h"

#include <QTemporaryDir>

namespace earlytermination {

using namespace servicing;
using loantest::click;
using loantest::type;
namespace rules = loan::rules;

// The amount is kept as text and parsed in the test, which lets the table stay a list of plain
// literals.
struct QuestionCase {
    const char* name;
    rules::QuotationVersion version;
    const char* amount;
    bool asks;
};
class QuotationQuestion : public ::testing::TestWithParam<QuestionCase> {};
TEST_P(QuotationQuestion, AsksOnlyWhenTheVersionDoesNotSuitTheAmount)
{
    const QuestionCase& c = GetParam();
    // The last argument is the limit. Angsuran suits amounts up to and including it and BakiDebet
    // amounts from it upwards, so at exactly 30,000,000 neither version asks.
    EXPECT_EQ(rules::QuotationVersionNeedsQuestion(c.version, Amount::fromText(QString::fromLatin1(c.amount)), Amount::fromInt(30000000)),
              c.asks);
}
// Each version is tried at the limit and one unit on its wrong side, which catches a comparison
// that is strict where it should include the limit.
INSTANTIATE_TEST_SUITE_P(
    Loan, QuotationQuestion,
    ::testing::Values(QuestionCase{"angsuranAtLimit", rules::QuotationVersion::Angsuran, "30000000", false},
                      QuestionCase{"angsuranAbove", rules::QuotationVersion::Angsuran, "30000001", true},
                      QuestionCase{"bakiDebetAtLimit", rules::QuotationVersion::BakiDebet, "30000000", false},
                      QuestionCase{"bakiDebetBelow", rules::QuotationVersion::BakiDebet, "29999999", true}),
    [](const auto& info) { return std::string(info.param.name); });

// 3,000,000 disbursed on 15 February; bills of 1,000,000 + 30,000 on the
// 15th of March, April and May.
rules::QuotationInput threeBills(rules::QuotationVersion v)
{
    // In these rows code 100 is money paid out, 200 a bill and 300 a payment, each with principal
    // before interest. No payment is included; the tests append their own.
    rules::QuotationInput in;
    in.version = v;
    in.Q = QDate(2024, 3, 25);
    in.tgl_realisasi = QDate(2024, 2, 15);
    in.rows.push_back({QStringLiteral("100"), QDate(2024, 2, 15), Amount::fromInt(3000000), Amount()});
    // Each date is counted from 15 February, not from the bill before, giving 15 March, 15 April
    // and 15 May.
    for (int n = 1; n <= 3; ++n)
        in.rows.push_back({QStringLiteral("200"), QDate(2024, 2, 15).addMonths(n), Amount::fromInt(1000000), Amount::fromInt(30000)});
    return in;
}

TEST(QuotationRules, BakiDebetAccruesToTheDateAndRoundsThePenaltyHalfToEven)
{
    rules::QuotationInput in = threeBills(rules::QuotationVersion::BakiDebet);
    // Pays the first bill in full, so the outstanding principal is 3,000,000 - 1,000,000 =
    // 2,000,000 and no billed interest is left open at the quotation date.
    in.rows.push_back({QStringLiteral("300"), QDate(2024, 3, 15), Amount::fromInt(1000000), Amount::fromInt(30000)});
    in.persenPinalty = Amount::fromText(u"2.5");
    const rules::Quotation q = rules::ComputeQuotation(in);
    EXPECT_EQ(q.bakiDebet, Amount::fromInt(2000000));
    // From the bill of 15 March to the 25th: 30,000 / 31 x 10.
    EXPECT_EQ(q.accrued, Amount::fromInt(30000).mulDiv(10, 31, RoundMode::HalfEven));
    // 2.5 % of 2,000,000 = 50,000 exactly; then a half: 2,000,020 x 2.5 % = 50,000.50 -> 50,000.
    EXPECT_EQ(q.pinalty, Amount::fromInt(50000));
    // A further payout of 20 serves only to bring the penalty to an exact half. Rounding half up
    // would give 50,001 here.
    in.rows.push_back({QStringLiteral("100"), QDate(2024, 2, 15), Amount::fromInt(20), Amount()});
    EXPECT_EQ(rules::ComputeQuotation(in).pinalty, Amount::fromInt(50000));
    // The rows add up: 20 and 40 make 2,000,060. Rounding half down would give 50,001, so this
    // case and the one before together leave only half to even.
    in.rows.push_back({QStringLiteral("100"), QDate(2024, 2, 15), Amount::fromInt(40), Amount()});  // 2,000,060: 50,001.50 -> 50,002
    EXPECT_EQ(rules::ComputeQuotation(in).pinalty, Amount::fromInt(50002));
}

TEST(QuotationRules, InterestPaidAheadPrintsAsNoneDue)
{
    rules::QuotationInput in = threeBills(rules::QuotationVersion::BakiDebet);
    // The quotation falls on the due date of the first bill, whose 30,000 already counts as
    // billed, while no days have passed since for interest to accrue.
    in.Q = QDate(2024, 3, 15);
    in.rows.push_back({QStringLiteral("300"), QDate(2024, 3, 1), Amount(), Amount::fromInt(90000)});
    const rules::Quotation q = rules::ComputeQuotation(in);
    // The printed arrears stop at zero, but the total must use the signed figure. Taking the total
    // from the printed one would lose the 60,000.
    EXPECT_EQ(q.tunggakanBungaShown, Amount());
    // 30,000 billed less 90,000 paid: the 60,000 paid ahead lowers the total.
    EXPECT_EQ(q.total, Amount::fromInt(3000000 - 60000));
}

TEST(QuotationRules, AbaikanPelunasanFiguresAPaidOffLoanAsIfNotPaid)
{
    rules::QuotationInput in = threeBills(rules::QuotationVersion::Angsuran);
    in.rows.push_back({QStringLiteral("300"), QDate(2024, 3, 15), Amount::fromInt(1000000), Amount::fromInt(30000)});
    // The payoff covers the last two bills: 2 x 1,000,000 principal and 2 x 30,000 interest.
    in.rows.push_back({QStringLiteral("300"), QDate(2024, 3, 20), Amount::fromInt(2000000), Amount::fromInt(60000)});
    in.tgl_lunas = QDate(2024, 3, 20);
    // Without the flag all payments count, and 3,090,000 paid against 3,090,000 billed leaves
    // nothing to settle.
    EXPECT_EQ(rules::ComputeQuotation(in).total, Amount());
    in.abaikanPelunasan = true;
    // The payment on the payoff date itself is left out, while that of 15 March still counts. Two
    // bills of 1,030,000 remain, with their full interest although they are not yet due.
    EXPECT_EQ(rules::ComputeQuotation(in).total, Amount::fromInt(2060000));
    EXPECT_EQ(rules::ComputeQuotation(in).bakiDebet, Amount::fromInt(2000000));
}

class EarlyTermination : public ServicingTest {
protected:
    // This static function hides the one of the base class, so the base must be called explicitly,
    // and before the grants.
    static void SetUpTestSuite()
    {
        ServicingTest::SetUpTestSuite();
        for (const char* who : {"tel1", "tel2"})
            ledgertest::grant(who, "fr_EarlyTermination");
    }
    void SetUp() override
    {
        ServicingTest::SetUp();
        // Waivers left by another test would discount the figures of this one.
        for (const char* table : {"waive_pelunasan", "waive_pelunasan_approval"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        // Clearing the stored numbers makes the first print of each test 000001. LIKE reads a bare
        // underscore as any one character, hence the escapes; QString::arg leaves the final %
        // alone because no digit follows it.
        exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'NO\\_PELUNASAN\\_%'").arg(DbName));
        // Set again before each test, which also undoes the TIDAK of the last one.
        savtest::setParam(QStringLiteral("AKTIF_MENU_ET"), QStringLiteral("YA"));
        savtest::setParam(QStringLiteral("MODUL_WAIVE"), QStringLiteral("YA"));
    }
    // previewText() takes the first visible preview it meets, so a letter must be closed before
    // the next one is read.
    static void closePreviews()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(u"fr_FormPreview"))
                w->close();
    }
    static QString previewText()
    {
        // The directory is deleted when this object goes out of scope, so the PDF has to be read
        // before the function returns.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("et.pdf"));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<Tfr_FormPreview*>(w); p && p->isVisible() && p->Report()) {
                QString error;
                // The ASSERT macros need a function returning void, so a failed export is recorded
                // here and the test goes on.
                EXPECT_TRUE(p->Report()->exportPdf(pdf, &error)) << error.toStdString();
                // Runs of white space become single spaces, so line breaks in the page layout do
                // not upset the text searches.
                return ztest::pdfText(pdf).simplified();
            }
        ADD_FAILURE() << "no preview";
        return QString();
    }
};

TEST_F(EarlyTermination, TypedAndPickedLoansGiveTheSameFiguresAndEachPrintItsNumber)
{
    savtest::runFromMenu<Tfr_EarlyTermination>(answers, "Mfr_EarlyTermination", [&](Tfr_EarlyTermination& f) {
        f.cb_jenis_pelunasan->setCurrentIndex(1);
        type(f, "no_rekening", kRunningLoan);
        const QString typed = f.jml_baki_debet->text() + u' ' + f.jml_tunggakan_bunga->text();
        f.no_rekening->clear();
        // setCurrentIndex signals only a real change of index. Going to 0 and back makes the form
        // take the choice anew for the picked loan.
        f.cb_jenis_pelunasan->setCurrentIndex(0);
        f.cb_jenis_pelunasan->setCurrentIndex(1);
        // The pick is queued before the click, since the answer must be ready when the search asks
        // for it.
        pickLoan(answers, kRunningLoan);
        click(f, "bt_search_rek");
        EXPECT_EQ(f.jml_baki_debet->text() + u' ' + f.jml_tunggakan_bunga->text(), typed);
        // Fixes the figures themselves; the comparison above would also pass if both ways were
        // wrong alike.
        EXPECT_EQ(typed, QStringLiteral("3,000,000.00 30,000.00"));
        answers.nextQuestion(true);  // 3,000,000 is below the limit: "Yakin menggunakan Pelunasan Versi BAKI DEBET ..."
        click(f, "bt_cetak");
        EXPECT_EQ(f.LastPrintParameters().value(QStringLiteral("cNoReff")).toString(), QStringLiteral("001.000001"));
        const QString letter = previewText();
        EXPECT_TRUE(letter.contains(QStringLiteral("001.000001"))) << letter.toStdString();
        EXPECT_TRUE(letter.contains(QStringLiteral("3,000,000.00"))) << letter.toStdString();
        closePreviews();
        // The version question comes with each print, so the second one needs an answer of its
        // own.
        answers.nextQuestion(true);
        click(f, "bt_cetak");
        EXPECT_EQ(f.LastPrintParameters().value(QStringLiteral("cNoReff")).toString(), QStringLiteral("001.000002"));
        closePreviews();
    });
}

TEST_F(EarlyTermination, AnExpiredWaiverDiscountsNothing)
{
    // The two dates lie on either side of the edge: a waiver whose last payment day is 14 March
    // has expired, and one ending on 15 March still counts.
    for (const auto& [id, date] : {std::pair{1, "2024-03-14"}, std::pair{2, "2024-03-15"}}) {
        exec(QStringLiteral("DELETE FROM %1.waive_pelunasan").arg(DbName));
        // The 9000 here differs from the approved 6500 below, so the check shows that the form
        // displays the approved amount.
        exec(QStringLiteral("INSERT INTO %1.waive_pelunasan (id, no_rekening, tgl_max_bayar, disk_denda) VALUES (%2, %3, %4, 9000)")
                 .arg(DbName, QString::number(id), q(kRunningLoan), q(QString::fromLatin1(date))));
        // The four parts add up to the last column: 1000 + 2000 + 3000 + 500 = 6500.
        exec(QStringLiteral("REPLACE INTO %1.waive_pelunasan_approval (id, status_app, bunga, denda, pinalti, biaya_tagih, disk_denda) "
                            "VALUES (%2, '1', 1000, 2000, 3000, 500, 6500)")
                 .arg(DbName, QString::number(id)));
        savtest::runFromMenu<Tfr_EarlyTermination>(answers, "Mfr_EarlyTermination", [&](Tfr_EarlyTermination& f) {
            type(f, "no_rekening", kRunningLoan);
            const bool valid = id == 2;
            EXPECT_EQ(f.jml_disc_bunga->text(), valid ? QStringLiteral("1,000.00") : QStringLiteral("0.00")) << date;
            EXPECT_EQ(f.jml_approval_waive->text(), valid ? QStringLiteral("6,500.00") : QStringLiteral("0.00")) << date;
        });
    }
}

TEST_F(EarlyTermination, TheMenuStaysShutWhileTheQuotationHasMoved)
{
    savtest::setParam(QStringLiteral("AKTIF_MENU_ET"), QStringLiteral("TIDAK"));
    // No form may be created, and the next check makes sure the user is told why.
    EXPECT_EQ(RunMenuCommand(QStringLiteral("Mfr_EarlyTermination"), QStringLiteral("Early Termination")), nullptr);
    EXPECT_TRUE(answers.messageTexts().join(u' ').contains(QStringLiteral("Menu ini Sudah dipindahkan di Sistem LOMBE/BELUTA")));
}

}  // namespace earlytermination
