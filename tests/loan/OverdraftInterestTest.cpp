// Goal: an overdraft loan's interest is worked out on the principal
// outstanding over each period, actual days over 365, to the cent with
// halves to even; the screen lists it with its totals, prints both layouts
// with the administration fee added, and a failed run is reported instead
// of showing what an earlier run left.

#include "core/FormPreview.h"
#include "loan/PerhitunganBungaPRK.h"
#include "platform/sheet/XlsxReader.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/platform/PdfText.h"

#include <QTemporaryDir>

namespace prk {

using namespace loanmoney;
using loantest::click;

const QString kOverdraft = QStringLiteral("001.P00001");

class OverdraftInterest : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        exec(QStringLiteral("DELETE FROM %1.kretrans_bunga_prk").arg(DbName));
        ledgertest::grant("tel1", "fr_PerhitunganBungaPRK");
    }
    // The overdraft's moves stand before the computation: the ledger opens
    // on them.
    void plantBank() override
    {
        LoanMoneyTest::plantBank();
        // 10,000,000 drawn on 1 January 2024 at 12 % a year; 4,000,000
        // repaid on the 21st; 100,000 interest billed on the 31st.
        overdraft(kOverdraft, "12", {{"100", "2024-01-01", "10000000", "0"},
                                     {"300", "2024-01-21", "4000000", "0"},
                                     {"200", "2024-01-31", "0", "100000"}});
    }
    struct Move {
        const char* code;
        const char* date;
        const char* pokok;
        const char* bunga;
    };
    static void overdraft(const QString& account, const char* rate, std::initializer_list<Move> moves)
    {
        LoanRow l;
        l.no_rekening = account;
        l.type_kredit = QStringLiteral("500");
        l.plafond = QStringLiteral("10000000");
        l.tgl_realisasi = QDate::fromString(QString::fromLatin1(moves.begin()->date), Qt::ISODate);
        l.instalments = 12;
        insertLoan(l);
        exec(QStringLiteral("UPDATE %1.kredit SET suku_bunga = %2 WHERE no_rekening = %3").arg(DbName, QString::fromLatin1(rate), q(account)));
        for (const Move& m : moves)
            exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, bunga, "
                                "verifikasi) VALUES (%1.get_next_id(), %2, %3, %3, %4, %5, %6, 1)")
                     .arg(DbName, q(account), q(QString::fromLatin1(m.code)), q(QString::fromLatin1(m.date)),
                          QString::fromLatin1(m.pokok), QString::fromLatin1(m.bunga)));
        exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(account)));
    }
    static QStringList periods(const QString& account)
    {
        return rows(QStringLiteral("SELECT CONCAT(tgl_jt, ' ', tgl_trans, ' ', os_pokok, ' ', hari_bunga, ' ', bunganya) "
                                   "FROM %1.kretrans_bunga_prk WHERE no_rekening = %2 ORDER BY tgl_trans, id")
                        .arg(DbName, q(account)));
    }
};

// Worked by hand: 10,000,000 x 12 % x 20 / 365 = 65,753.4247 and
// 6,000,000 x 12 % x 10 / 365 = 19,726.0274.
TEST_F(OverdraftInterest, PeriodsOnTheOutstandingPrincipal)
{
    exec(QStringLiteral("CALL %1.hitung_bunga_prk(%2, '2024-01-31')").arg(DbName, q(kOverdraft)));
    EXPECT_EQ(periods(kOverdraft), (QStringList{QStringLiteral("2024-01-01 2024-01-01 0.00 0 0.00"),
                                                QStringLiteral("2024-01-01 2024-01-21 10000000.00 20 65753.42"),
                                                QStringLiteral("2024-01-21 2024-01-31 6000000.00 10 19726.03"),
                                                QStringLiteral("2024-01-31 2024-01-31 6000000.00 0 0.00")}));
    // A shorter run replaces the rows; the bill after it is left out.
    exec(QStringLiteral("CALL %1.hitung_bunga_prk(%2, '2024-01-11')").arg(DbName, q(kOverdraft)));
    EXPECT_EQ(periods(kOverdraft), (QStringList{QStringLiteral("2024-01-01 2024-01-01 0.00 0 0.00"),
                                                QStringLiteral("2024-01-01 2024-01-11 10000000.00 10 32876.71")}));
}

// 36.5 % a year for one day is a tenth of the principal in cents: 25.00
// gives 2.5 cents, 35.00 gives 3.5 cents; halves go to the even cent.
TEST_F(OverdraftInterest, HalfCentsGoToTheEvenCent)
{
    struct Case {
        const char* account;
        const char* pokok;
        const char* expected;
    };
    const Case cases[] = {{"001.P00025", "25", "0.02"}, {"001.P00035", "35", "0.04"}, {"001.P00026", "26", "0.03"}};
    for (const Case& c : cases)
        overdraft(QString::fromLatin1(c.account), "36.5", {{"100", "2024-02-01", c.pokok, "0"}});
    // The small overdrafts are the ledger's opening too.
    ztest::openBooks();
    for (const Case& c : cases) {
        exec(QStringLiteral("CALL %1.hitung_bunga_prk(%2, '2024-02-02')").arg(DbName, q(QString::fromLatin1(c.account))));
        EXPECT_EQ(value(QStringLiteral("SELECT SUM(bunganya) FROM %1.kretrans_bunga_prk WHERE no_rekening = %2")
                            .arg(DbName, q(QString::fromLatin1(c.account)))),
                  QString::fromLatin1(c.expected))
            << c.account;
    }
}

// The screen: the totals (the last period's outstanding, not a sum), the
// print with the fee added, read back from the PDF and the workbook.
TEST_F(OverdraftInterest, TheScreenListsTotalsAndPrints)
{
    savtest::setParam(QStringLiteral("KRE_JUMLAH_ADM_PRK"), QStringLiteral("5000"));
    savtest::runFromMenu<Tfr_PerhitunganBungaPRK>(answers, "Mfr_PerhitunganBungaPRK", [&](Tfr_PerhitunganBungaPRK& f) {
        answers.clear();
        click(f, "bt_print");
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, No. Rekening belum diisi...!")});
        loantest::type(f, "no_rekening", QStringLiteral("001.NONE"));
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("No Rekening tersebut tidak ada atau belum diverifikasi"));
        loantest::type(f, "no_rekening", kOverdraft);
        EXPECT_EQ(f.tgl1->date(), QDate(2024, 1, 1));
        EXPECT_EQ(f.tgl2->date(), QDate(2024, 3, 31));
        f.tgl2->setDate(QDate(2024, 1, 31));
        click(f, "bt_proses");
        EXPECT_EQ(f.MyQBungaPRK.rowCount(), 4);
        EXPECT_EQ(f.jml_bunga->text(), QStringLiteral("85,479.45"));
        EXPECT_EQ(f.jml_hari->text(), QStringLiteral("30"));
        EXPECT_EQ(f.jml_pokok->text(), QStringLiteral("6,000,000.00"));

        click(f, "bt_print");
        ASSERT_TRUE(f.lastPreview()) << answers.messageTexts().join(u'|').toStdString();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("prk.pdf"));
        QString error;
        ASSERT_TRUE(f.lastPreview()->Report()->exportPdf(pdf, &error)) << error.toStdString();
        const QString text = ztest::pdfText(pdf).simplified();
        for (const char* part : {"PERHITUNGAN BUNGA PRK", "Periode Tanggal 01 Januari 2024 s/d 31 Januari 2024", "65,753.42", "19,726.03",
                                 "85,479.45", "5,000.00", "90,479.45"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
        const QString file = dir.filePath(QStringLiteral("prk.xls"));
        answers.nextQuestion(true);
        answers.nextFileName(file);
        f.lastPreview()->bt_export_xls2->click();
        const auto book = zsheet::readXlsx(QFile::exists(file + u'x') ? file + u'x' : file);
        ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
        QStringList cells;
        for (const auto& row : book->sheets.front().rows)
            for (const auto& cell : row)
                cells << cell.toString();
        EXPECT_TRUE(cells.join(u'|').contains(QStringLiteral("65753.42"))) << cells.join(u'|').toStdString();
        f.lastPreview()->close();

        // The second layout carries the fee with the city and the date.
        savtest::setParam(QStringLiteral("KRE_JUMLAH_ADM_PRK"), QString());
        click(f, "bt_cetak2");
        ASSERT_TRUE(f.lastPreview());
        ASSERT_TRUE(f.lastPreview()->Report()->exportPdf(pdf, &error)) << error.toStdString();
        const QString second = ztest::pdfText(pdf).simplified();
        EXPECT_TRUE(second.contains(QStringLiteral("85,479.45"))) << second.toStdString();
        EXPECT_TRUE(second.contains(QStringLiteral("0.00"))) << second.toStdString();
        f.lastPreview()->close();
    });
}

// A run the server refuses is reported; the rows of the earlier run are not
// shown as its result. A blank account lists nothing.
TEST_F(OverdraftInterest, AFailedRunIsReportedNotOldRows)
{
    Tfr_PerhitunganBungaPRK f;
    f.no_rekening->setText(kOverdraft);
    f.tgl2->setDate(QDate(2024, 1, 31));
    f.bt_prosesClick();
    ASSERT_EQ(f.MyQBungaPRK.rowCount(), 4);
    exec(QStringLiteral("UPDATE %1.kredit SET suku_bunga = 900000 WHERE no_rekening = %2").arg(DbName, q(kOverdraft)));
    exec(QStringLiteral("ALTER TABLE %1.kretrans_bunga_prk MODIFY bunganya DECIMAL(8,2) NOT NULL DEFAULT 0").arg(DbName));
    answers.clear();
    f.bt_prosesClick();
    exec(QStringLiteral("ALTER TABLE %1.kretrans_bunga_prk MODIFY bunganya DECIMAL(20,2) NOT NULL DEFAULT 0").arg(DbName));
    ASSERT_EQ(answers.messageTexts().size(), 1);
    EXPECT_TRUE(answers.messageTexts().first().startsWith(QStringLiteral("Perhitungan Bunga PRK gagal...!")));
    EXPECT_FALSE(f.MyQBungaPRK.isActive() && f.MyQBungaPRK.rowCount() > 0);
    EXPECT_EQ(f.jml_bunga->text(), QStringLiteral("0.00"));
    // The earlier rows are still there, untouched by the failed run.
    EXPECT_EQ(periods(kOverdraft).size(), 4);

    f.no_rekening->clear();
    f.bt_prosesClick();
    EXPECT_EQ(f.MyQBungaPRK.rowCount(), 0);
}

}  // namespace prk
