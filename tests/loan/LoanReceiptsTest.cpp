// Goal: the two receipts of a saved instalment carry the payment's figures:
// the validation line and the collector receipt render to PDF with the
// account, the amounts (the receipt's total also in words) and the dates;
// the validation line is printed only once the payment's journal exists.
// Method: the reports are built from a payment's facts and exported to PDF,
// whose text is read back; then the screen prints a saved payment.
#include "core/FormPreview.h"
#include "loan/InstalmentPrints.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/platform/PdfText.h"

#include <QFontMetricsF>
#include <QTemporaryDir>

using namespace loanmoney;
using loantest::click;
using loantest::type;

namespace {

loan::rules::PaymentParts receiptParts()
{
    loan::rules::PaymentParts p;
    p.pokok = rupiah("1000000");
    p.bunga = rupiah("30000");
    p.denda = rupiah("7500");
    p.disc_denda = rupiah("2500");
    p.disc_angsuran = rupiah("5000");
    return p;
}

QString pdfOf(const zrep::ReportEngine& engine, const QTemporaryDir& dir, const char* name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QString error;
    EXPECT_TRUE(engine.exportPdf(path, &error)) << error.toStdString();
    return ztest::pdfText(path).simplified();
}

class LoanReceipts : public LoanMoneyTest {};

}  // namespace

TEST_F(LoanReceipts, ValidationLineAndCollectorReceiptRenderTheirFigures)
{
    QTemporaryDir dir;
    loan::ValidationFacts v;
    v.teller = QStringLiteral("tel1");
    v.otorisator = QStringLiteral("Supervisor Kredit");
    v.no_rekening = kRunningLoan;
    v.nama = QStringLiteral("ANI SURYANI");
    v.parts = receiptParts();
    v.total = rupiah("1030000");
    v.kuitansi = QStringLiteral("110503240");
    v.no_bss = QStringLiteral("7000001");
    v.tgl = savtest::kBusinessDate;
    v.jam = QTime(10, 11, 12);
    v.keterangan = QStringLiteral("Angsuran Ke 1, No Rek: 001.K00001, ANI SURYANI");
    const QString validation = pdfOf(loan::InstalmentValidationReport(v), dir, "validasi.pdf");
    for (const char* part : {"001.K00001", "ANI SURYANI", "1,030,000.00", "5,000.00", "110503240, No. BSS : 7000001",
                             "15/03/2024 Jam : 10:11:12", "TEL1", "SUPERVISOR KREDIT"})
        EXPECT_TRUE(validation.contains(QString::fromLatin1(part))) << part << " in " << validation.toStdString();

    loan::CollectorReceiptFacts r;
    r.teller = QStringLiteral("tel1");
    r.tgl = savtest::kBusinessDate;
    r.tgl_jt = QDate(2024, 3, 15);
    r.nama = QStringLiteral("ANI SURYANI");
    r.no_rekening = kRunningLoan;
    r.alamat = QStringLiteral("JL. MELATI 1");
    r.jaminan = QStringLiteral("TANPA AGUNAN");
    r.angsuran_ke = 1;
    r.jml_angsuran = QStringLiteral("3");
    r.parts = receiptParts();
    r.total = rupiah("1030000");
    const QString receipt = pdfOf(loan::CollectorReceiptReport(r), dir, "bsa.pdf");
    for (const char* part : {"ANI SURYANI(001.K00001)", "JL. MELATI 1", "TANPA AGUNAN", "1 dari 3", "15 Maret 2024",
                             "1,030,000.00", "5,000.00", "satu juta tiga puluh ribu rupiah", "( TEL1 )"})
        EXPECT_TRUE(receipt.contains(QString::fromLatin1(part), Qt::CaseInsensitive)) << part << " in " << receipt.toStdString();
}

TEST_F(LoanReceipts, ValidationOnlyOnceThePaymentHasItsJournal)
{
    savtest::setParam(QStringLiteral("KRE_CETAK_ULANG_VALIDASI"), QStringLiteral("TIDAK"));
    savtest::runFromMenu<Tfr_TransaksiAngsuranKredit>(answers, "Mfr_TransaksiAngsuranKredit", [&](Tfr_TransaksiAngsuranKredit& f) {
        type(f, "no_rekening", kRunningLoan);
        type(f, "jml_setoran_all", QStringLiteral("1030000"));
        answers.nextQuestion(true);
        click(f, "bt_save");
        const QString id = QString::number(f.LastKretransId());
        // The journal gone (deleted by hand): no print, an error-log row.
        exec(QStringLiteral("DELETE FROM %1.transaksi_master WHERE trans_id_source=%2").arg(DbName, q(id)));
        click(f, "bt_validasi");
        EXPECT_TRUE(f.LastPrintParameters().isEmpty());
        EXPECT_EQ(value(QStringLiteral("SELECT ket FROM %1.error_log ORDER BY id DESC LIMIT 1").arg(DbName)),
                  QStringLiteral("ERROR:Jurnal Tidak ditemukan trans_id_source='%1'").arg(id));
        // Posted again: printed once, then the button stays off.
        exec(QStringLiteral("CALL %1.sp_posting_jurnal_aka_kre('KRE', %2)").arg(DbName, id));
        click(f, "bt_validasi");
        EXPECT_EQ(f.LastPrintParameters().value(QStringLiteral("cTotalAngsuran")).toString(), QStringLiteral("1,030,000.00"));
        EXPECT_EQ(f.LastPrintParameters().value(QStringLiteral("cRekNo")).toString(), kRunningLoan);
        EXPECT_FALSE(f.bt_validasi->isEnabled());
        // The instalment's receipt keeps its heading and its instalment
        // number.
        QStringList receipt;
        answers.nextModal([&](QDialog& d) {
            if (auto* preview = qobject_cast<Tfr_FormPreview*>(&d); preview && preview->Report())
                receipt = preview->Report()->pageTexts(0);
            return int(QDialog::Rejected);
        });
        click(f, "bt_print_bsa");
        EXPECT_EQ(f.LastPrintParameters().value(QStringLiteral("cTglJT")).toString(), QStringLiteral("15 Maret 2024"));
        EXPECT_EQ(f.LastPrintParameters().value(QStringLiteral("cAngKe")).toString(), QStringLiteral("1"));
        EXPECT_TRUE(receipt.contains(QStringLiteral("BUKTI SETORAN ANGSURAN"))) << receipt.join(u'|').toStdString();
        EXPECT_TRUE(receipt.contains(QStringLiteral("Angsuran Ke"))) << receipt.join(u'|').toStdString();
        EXPECT_TRUE(receipt.contains(QStringLiteral("1 dari 3"))) << receipt.join(u'|').toStdString();
    });
}

// Both cash receipts with 15-digit amounts: every amount and the words are
// drawn whole (the engine shrinks a text to its box or refuses the report);
// the payoff's names the payoff and prints no instalment number.
TEST_F(LoanReceipts, CashReceiptsPrintFifteenDigitAmountsWhole)
{
    loan::rules::PaymentParts p;
    p.pokok = rupiah("9876543210000.00");
    p.bunga = rupiah("123.45");
    p.denda = rupiah("1234567890123.45");
    p.disc_angsuran = rupiah("9876543210123.45");
    loan::CollectorReceiptFacts r;
    r.teller = QStringLiteral("tel1");
    r.tgl = savtest::kBusinessDate;
    r.tgl_jt = QDate(2024, 9, 30);
    r.nama = QStringLiteral("ANI SURYANI");
    r.no_rekening = kRunningLoan;
    r.alamat = QStringLiteral("JL. MELATI 1");
    r.jaminan = QStringLiteral("TANPA AGUNAN");
    r.angsuran_ke = 12;
    r.jml_angsuran = QStringLiteral("120");
    r.parts = p;
    r.total = rupiah("9876543210123.45");
    struct Case {
        const char* name;
        zrep::ReportEngine (*report)(const loan::CollectorReceiptFacts&);
        const char* heading;
        bool instalmentNumber;
    };
    for (const Case& c : {Case{"instalment", &loan::CollectorReceiptReport, "BUKTI SETORAN ANGSURAN", true},
                          Case{"payoff", &loan::PayoffDepositReceiptReport, "BUKTI SETORAN PELUNASAN KREDIT", false}}) {
        SCOPED_TRACE(c.name);
        zrep::ReportPages pages;
        ASSERT_NO_THROW(pages = c.report(r).render());
        ASSERT_EQ(pages.pageCount(), 1);
        const QStringList texts = pages.pageTexts(0);
        const QString all = texts.join(u'|');
        EXPECT_TRUE(texts.contains(QString::fromLatin1(c.heading))) << all.toStdString();
        EXPECT_EQ(texts.contains(QStringLiteral("Angsuran Ke")), c.instalmentNumber) << all.toStdString();
        for (const char* amount : {"9,876,543,210,123.45", "1,234,567,890,123.45"})
            EXPECT_TRUE(texts.contains(QString::fromLatin1(amount))) << amount << " in " << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("sembilan triliun"), Qt::CaseInsensitive)) << all.toStdString();
        // Each text is drawn at a size at which it fits its box.
        for (const zrep::PageItem& item : pages.pages[0].items) {
            if (item.kind != zrep::PageItem::Kind::Text || item.text.isEmpty() || item.wrap) continue;
            const QFontMetricsF fm(zrep::reportFont(item.fontFamily, item.fontSize, item.bold, item.italic, item.underline));
            EXPECT_LE(fm.horizontalAdvance(item.text), (item.rect.width() - 2 * zrep::kTextPaddingMm) * zrep::kUnitsPerMm + 1.0)
                << item.text.toStdString();
        }
    }
}
