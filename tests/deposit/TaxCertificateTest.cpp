// Goal: the interest-tax withholding certificate lists what was withheld
// and registers its number only when printed. Method: a deposit's payment
// rows written straight into deptrans, the screen from the menu, the
// preview answered as the user would, the PDF read back.
//  - the rate in force on a payment day comes from the roll-over history
//    (the old rate before the roll-over, the new one from its day on);
//  - a row with tax but no interest is listed, other codes are not;
//  - "Ibu " for a female holder, "Bpk " when the sex is not known;
//  - a preview closed unprinted registers nothing and uses no number; a
//    printed one takes its number as it goes to paper (the preview shows
//    the number it would get), so previews leave no gap; a number another
//    workstation registers while the preview is open is passed over, and a
//    second print from the same preview keeps its number.

#include "core/FormPreview.h"
#include "deposit/LapBuktiPotongPajak.h"
#include "tests/deposit/DepositFixture.h"
#include "tests/platform/PdfText.h"
#include "tests/support/PrintToPaper.h"

#include <QTemporaryDir>

using namespace deptest;

namespace {

class TaxCertificate : public DepositDb {
protected:
    static void SetUpTestSuite()
    {
        DepositDb::SetUpTestSuite();
        const QString to = ztest::testDb().appDir + QStringLiteral("Report/RptBuktiPotongPajak.zrpt");
        QFile::remove(to);
        QFile::copy(QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report/RptBuktiPotongPajak.zrpt"), to);
    }

    void SetUp() override
    {
        DepositDb::SetUp();
        exec(QStringLiteral("DELETE FROM $DB.dep_bukti_potong"));
        exec(QStringLiteral("DELETE FROM $DB.dep_history_perpanjangan"));
        exec(QStringLiteral("DELETE FROM $DB.parameter WHERE id='DEP_TEMPLATE_BUKTI_POTONG_PAJAK'"));
        exec(QStringLiteral("REPLACE INTO $DB.trust VALUES ('cs1', 'fr_LapBuktiPotongPajak')"));
        Deposit d;
        d.registered = QDate(2023, 12, 15);
        addDeposit(d);
        addPrincipalRow(d.no_rekening, 100, d.nominal, d.registered);
        // Rolled over on 15 February from 6 % to 5.5 %.
        exec(QStringLiteral("INSERT INTO $DB.dep_history_perpanjangan (no_rekening, tgl_perpanjangan, suku_bunga_lama, "
                            "suku_bunga_baru, kode_kantor) VALUES ('001.000101', '2024-02-15', 6, 5.5, '001')"));
        int id = 700000;
        auto row = [&](const char* date, int my, int code, const char* interest, const char* tax) {
            exec(QStringLiteral("INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, "
                                "bunga_trans, pajak_trans, kuitansi, userid, kode_kantor) VALUES (%1, '%2', '001.000101', %3, %4, 0, "
                                "%5, %6, 'KW', '601', '001')")
                     .arg(QString::number(++id), QString::fromLatin1(date), QString::number(code), QString::number(my),
                          QString::fromLatin1(interest), QString::fromLatin1(tax)));
        };
        row("2024-01-15", 200, 300, "50000", "10000");
        row("2024-02-10", 200, 301, "48000", "9600");
        row("2024-02-15", 200, 300, "0", "500");    // tax only
        row("2024-03-15", 200, 302, "45833", "9166");
        row("2024-03-15", 100, 500, "45833", "9166");  // month-end interest: no payment
        ztest::openBooks();
        loginAs("cs1", "602");
    }

    // A certificate as shown in the preview, and as it went to paper (empty
    // when the preview was closed unprinted).
    struct Certificate {
        QString shown;
        QString printed;
    };
    // From the menu; `prints` is how many times the user prints from the
    // preview before closing it; `meanwhile` runs while it is open.
    Certificate certificate(int prints, const std::function<void()>& meanwhile = {})
    {
        Certificate c;
        answers.nextModal([&](QDialog& d) {
            auto& f = static_cast<Tfr_LapBuktiPotongPajak&>(d);
            d.show();
            type(f, "no_rekening", QStringLiteral("001.000101"));
            EXPECT_EQ(f.nm_nasabah->text(), QStringLiteral("BUDI SANTOSO"));
            f.tgl1->setDate(QDate(2024, 1, 1));
            f.tgl2->setDate(QDate(2024, 3, 31));
            answers.nextModal([&](QDialog& p) {
                auto& preview = static_cast<Tfr_FormPreview&>(p);
                QTemporaryDir dir;
                const QString pdf = dir.filePath(QStringLiteral("c.pdf"));
                EXPECT_TRUE(preview.Report() && preview.Report()->exportPdf(pdf));
                c.shown = ztest::pdfText(pdf).simplified();
                if (meanwhile)
                    meanwhile();
                for (int i = 0; i < prints; ++i)
                    c.printed = ztest::printToPaper(preview, answers, dir.filePath(QStringLiteral("paper.pdf")));
                return int(QDialog::Accepted);
            });
            press(f, "bt_cetak");
            // The range returns to the business month, the account stays.
            EXPECT_EQ(f.tgl1->date(), QDate(2024, 3, 1));
            EXPECT_EQ(f.no_rekening->text(), QStringLiteral("001.000101"));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_LapBuktiPotongPajak"), QStringLiteral("Bukti Potong Pajak Deposito"));
        return c;
    }
    QStringList registered()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', no_surat, tgl_surat, no_rekening) FROM $DB.dep_bukti_potong ORDER BY no_surat"));
    }
};

TEST_F(TaxCertificate, RatesAroundARolloverAndATaxOnlyRow)
{
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', $DB.get_suku_bunga('001.000101', '2024-02-14'), "
                                  "$DB.get_suku_bunga('001.000101', '2024-02-15'), $DB.get_suku_bunga('001.000101', '2024-03-31'), "
                                  "$DB.get_suku_bunga('001.999999', '2024-03-31'))")),
              QStringList{QStringLiteral("6.0000|5.5000|5.5000|0.0000")});
    exec(QStringLiteral("UPDATE $DB.nasabah SET jenis_kelamin='' WHERE nasabah_id='001.000001'"));
    const QString text = certificate(0).shown;
    EXPECT_TRUE(text.contains(QStringLiteral("Bpk BUDI SANTOSO"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Nomor : 001.000001")));
    EXPECT_TRUE(text.contains(QStringLiteral("15-01-2024 300 KW 6.00 50,000.00 10,000.00")));
    EXPECT_TRUE(text.contains(QStringLiteral("10-02-2024 301 KW 6.00 48,000.00 9,600.00")));
    EXPECT_TRUE(text.contains(QStringLiteral("15-02-2024 300 KW 5.50 0.00 500.00")));
    EXPECT_TRUE(text.contains(QStringLiteral("15-03-2024 302 KW 5.50 45,833.00 9,166.00")));
    EXPECT_TRUE(text.contains(QStringLiteral("JUMLAH 143,833.00 29,266.00")));
    // Closed without printing: nothing registered.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dep_bukti_potong")), "0");
}

TEST_F(TaxCertificate, NumberTakenOnlyWhenPrinted)
{
    exec(QStringLiteral("UPDATE $DB.nasabah SET jenis_kelamin='P' WHERE nasabah_id='001.000001'"));
    // Two previews closed unprinted: no number used, none registered.
    for (int i = 0; i < 2; ++i) {
        const Certificate c = certificate(0);
        EXPECT_TRUE(c.shown.contains(QStringLiteral("Nomor : 001.000001"))) << c.shown.toStdString();
        EXPECT_TRUE(c.printed.isEmpty());
    }
    EXPECT_TRUE(registered().isEmpty());
    // Printed twice from one preview: one number, the next in line.
    const Certificate first = certificate(2);
    EXPECT_TRUE(first.printed.contains(QStringLiteral("Ibu BUDI SANTOSO")));
    EXPECT_TRUE(first.printed.contains(QStringLiteral("Nomor : 001.000001"))) << first.printed.toStdString();
    EXPECT_EQ(registered(), QStringList{QStringLiteral("001.000001|2024-03-15|001.000101")});
    // Another workstation registers the number this preview shows: the paper
    // gets the next free one, without a word.
    answers.clear();
    const Certificate second = certificate(1, [&] {
        exec(QStringLiteral("INSERT INTO $DB.dep_bukti_potong (no_surat, tgl_surat, no_rekening) VALUES ('001.000002', "
                            "'2024-03-15', '001.000999')"));
    });
    EXPECT_TRUE(second.shown.contains(QStringLiteral("Nomor : 001.000002")));
    EXPECT_TRUE(second.printed.contains(QStringLiteral("Nomor : 001.000003"))) << second.printed.toStdString();
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(registered(), (QStringList{QStringLiteral("001.000001|2024-03-15|001.000101"),
                                         QStringLiteral("001.000002|2024-03-15|001.000999"),
                                         QStringLiteral("001.000003|2024-03-15|001.000101")}));
}

TEST_F(TaxCertificate, EmptyRangeAndUnknownAccount)
{
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_LapBuktiPotongPajak&>(d);
        d.show();
        type(f, "no_rekening", QStringLiteral("001.999999"));
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("No. Rekening tersebut tidak ada"));
        f.no_rekening->setText(QStringLiteral("001.000101"));
        f.tgl1->setDate(QDate(2023, 1, 1));
        f.tgl2->setDate(QDate(2023, 1, 31));
        press(f, "bt_cetak");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_LapBuktiPotongPajak"), QStringLiteral("Bukti Potong Pajak Deposito"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dep_bukti_potong")), "0");
}

// An empty range keeps the dates the user chose (the message shown, no
// number taken); a print that showed rows starts the screen afresh.
TEST_F(TaxCertificate, AnEmptyRangeKeepsTheChosenDates)
{
    QDate after1, after2;
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_LapBuktiPotongPajak&>(d);
        d.show();
        type(f, "no_rekening", QStringLiteral("001.000101"));
        f.tgl1->setDate(QDate(2023, 1, 1));
        f.tgl2->setDate(QDate(2023, 1, 31));
        press(f, "bt_cetak");
        after1 = f.tgl1->date();
        after2 = f.tgl2->date();
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_LapBuktiPotongPajak"), QStringLiteral("Bukti Potong Pajak Deposito"));
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
    EXPECT_EQ(after1, QDate(2023, 1, 1));
    EXPECT_EQ(after2, QDate(2023, 1, 31));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dep_bukti_potong")), "0");
}

}  // namespace
