// Goal: "Laporan Transaksi Deposito" lists one line per transaction row of
// the period with principal in (family 100), principal out, interest, tax
// and funds held (family 200); month-end interest rows and deposits without
// a customer never appear; a cancellation shows with its mirror; the code,
// product, office and receipt filters choose the rows (a receipt matches
// where it contains the text, its wildcards taken literally); both orders;
// both prints and the export; the designer for every user.
// Method: deposits and their June 2024 rows written into deposito/deptrans:
//   TD1 001 D1 N1: 3 Jun placement 5,000,000 (KW-1201); 10 Jun interest paid
//       40,000 less 8,000 (KW-1300) and its cancellation's mirror; 15 Jun
//       interest to principal 10,000 less 2,000 (304) with its 104 principal
//       8,000 (KW-2000); 30 Jun month-end interest 50,000
//   TD2 010 D2 N2 joint "QQ" with N3: 20 Jun break 2,000,000, interest 5,000,
//       tax 1,000, funds held 3,000 (receipt "A%B"); 31 May placement
//   TD3 001 D1 customer missing: 5 Jun placement
#include "platform/sheet/XlsxReader.h"
#include "reports/funding/LapTransaksiDeposito.h"
#include "tests/reports/ReportsFixture.h"

#include <QTemporaryDir>

using namespace reptest;

namespace deptransreporttest {

// Runs once for the suite, so the tests share these rows and one that changes a row has to put it
// back.
void loadTransactions()
{
    // The underscore is a LIKE wildcard for one character: TD1 to TD3 go, longer account numbers
    // stay.
    exec(QStringLiteral("DELETE FROM $DB.deptrans WHERE no_rekening LIKE 'TD_'"));
    exec(QStringLiteral("DELETE FROM $DB.deposito WHERE no_rekening LIKE 'TD_'"));
    exec(QStringLiteral("REPLACE INTO $DB.dep_produk (kode_produk, deskripsi_produk) VALUES ('D1', 'DEPOSITO 12 BULAN'), "
                        "('D2', 'DEPOSITO 3 BULAN')"));
    // TD2 starts on 31 May, the day before the period, so its placement stays out of the listing
    // and only its break of 20 June can show. TD3 names customer NX, the one without a customer
    // record.
    exec(QStringLiteral(
        "INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_registrasi, tgl_mulai, jkw, "
        "tgl_jt, suku_bunga, jml_deposito, type_join, nasabah_id_join) VALUES "
        "('TD1', 'N1', '001', 'D1', '1', '2024-06-03', '2024-06-03', 12, '2025-06-03', 6, 5000000, NULL, NULL), "
        "('TD2', 'N2', '010', 'D2', '1', '2024-05-31', '2024-05-31', 3, '2024-08-31', 6, 2000000, 'QQ', 'N3'), "
        "('TD3', 'NX', '001', 'D1', '1', '2024-06-05', '2024-06-05', 3, '2024-09-05', 6, 1000000, NULL, NULL)"));
    // The mirror 98103 repeats code, date and receipt of 98102 with the signs turned, so the pair
    // adds up to 0. Row 98105 carries to principal what 98104 leaves after tax: 10,000 - 2,000 =
    // 8,000. Funds held are NULL on the family-100 rows, and the listing is expected to give 0.00
    // for them.
    exec(QStringLiteral(
        "INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, bunga_trans, "
        "pajak_trans, titipan_trans, kuitansi, keterangan) VALUES "
        "(98101, '2024-06-03', 'TD1', '100', '100', 5000000, 0, 0, NULL, 'KW-1201', 'SETORAN'), "
        "(98102, '2024-06-10', 'TD1', '300', '200', 0, 40000, 8000, 0, 'KW-1300', 'BUNGA'), "
        "(98103, '2024-06-10', 'TD1', '300', '200', 0, -40000, -8000, 0, 'KW-1300', 'BATAL BUNGA'), "
        "(98104, '2024-06-15', 'TD1', '304', '200', 0, 10000, 2000, 0, 'KW-2000', 'KE POKOK'), "
        "(98105, '2024-06-15', 'TD1', '104', '100', 8000, 0, 0, NULL, 'KW-2000', 'KE POKOK'), "
        "(98106, '2024-06-30', 'TD1', '500', '100', 0, 50000, 10000, NULL, '', 'AKHIR BULAN'), "
        "(98107, '2024-06-20', 'TD2', '200', '200', 2000000, 5000, 1000, 3000, 'A%B', 'BREAK'), "
        "(98108, '2024-05-31', 'TD2', '100', '100', 2000000, 0, 0, NULL, 'KW-0531', 'SETORAN'), "
        "(98109, '2024-06-05', 'TD3', '100', '100', 1000000, 0, 0, NULL, 'KW-0605', 'SETORAN')"));
}

// The order here is the order of the values in each expected row:
// "TD1|304|0.00|0.00|10000.00|2000.00|0.00" is interest 10,000 and tax 2,000 with no principal
// moved.
const QStringList kColumns = {QStringLiteral("no_rekening"), QStringLiteral("kode_trans"), QStringLiteral("setoran_pokok"),
                              QStringLiteral("pengambilan_pokok"), QStringLiteral("bunga"), QStringLiteral("pajak"),
                              QStringLiteral("titipan")};

class DepositTransactionsReport : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        loadTransactions();
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
    // The defaults leave office, code and product open, so a case names only the filter it is
    // about. Order 0 is by product, 1 by account.
    struct Filters {
        const char* office = "*";
        bool consolidated = false;
        const char* code = "*";
        const char* product = "*";
        int order = 1;
        QString receipt;
    };
    // Fills in the screen without printing; the caller presses one of the two print buttons and
    // then reads the result from the screen returned.
    std::unique_ptr<Tfr_LapTransaksiDeposito> open(const Filters& f)
    {
        auto s = std::make_unique<Tfr_LapTransaksiDeposito>();
        s->cb_kantor->setCurrentIndex(s->cb_kantor->findData(QString::fromLatin1(f.office)));
        s->cb_kantorClick();
        // Comes after the office is set, and a disabled box is left as it is: consolidated then
        // has no effect.
        if (s->flg_konsolidasi->isEnabled())
            s->flg_konsolidasi->setChecked(f.consolidated);
        s->tgl1->setDate(QDate(2024, 6, 1));
        s->tgl2->setDate(QDate(2024, 6, 30));
        auto* code = s->findChild<QComboBox*>(QStringLiteral("cb_kode_transaksi"));
        // The code is looked up as item data first and, failing that, as the start of the item's
        // text.
        code->setCurrentIndex(code->findData(QString::fromLatin1(f.code)) >= 0 ? code->findData(QString::fromLatin1(f.code))
                                                                                : code->findText(QString::fromLatin1(f.code), Qt::MatchStartsWith));
        auto* product = s->findChild<QComboBox*>(QStringLiteral("cb_produk"));
        // Matched by the start of the text alone: "*" finds "* - Semua". With no match findText
        // gives -1, which leaves nothing selected.
        product->setCurrentIndex(product->findText(QString::fromLatin1(f.product), Qt::MatchStartsWith));
        s->findChild<QComboBox*>(QStringLiteral("cb_rekap"))->setCurrentIndex(f.order);
        s->findChild<QLineEdit*>(QStringLiteral("no_bukti"))->setText(f.receipt);
        return s;
    }
    // No run gives an empty list, which is what a case without rows expects.
    static QStringList listed(const Tfr_LapTransaksiDeposito& s, const QStringList& columns = kColumns)
    {
        return s.lastRun() ? rowsOf(s.lastRun()->rows, columns) : QStringList();
    }
};

TEST_F(DepositTransactionsReport, RowsByFamilyAndOrder)
{
    auto s = open({});
    s->bt_cetak->click();
    // By account, date and row: the cancellation beside its transaction,
    // the 104 principal beside its 304 interest, no month-end row, no TD3.
    EXPECT_EQ(listed(*s), (QStringList{"TD1|100|5000000.00|0.00|0.00|0.00|0.00", "TD1|300|0.00|0.00|40000.00|8000.00|0.00",
                                       "TD1|300|0.00|0.00|-40000.00|-8000.00|0.00", "TD1|304|0.00|0.00|10000.00|2000.00|0.00",
                                       "TD1|104|8000.00|0.00|0.00|0.00|0.00", "TD2|200|0.00|2000000.00|5000.00|1000.00|3000.00"}))
        << answers.messageTexts().join(u'|').toStdString();
    // Row 5 is TD2's break, the joint deposit. value() gives an empty string if the list is
    // shorter, so a missing row fails the comparison instead of stopping the program.
    EXPECT_EQ(listed(*s, {QStringLiteral("nama_nasabah")}).value(5), QStringLiteral("NASABAH 2 JOIN QQ NASABAH 3"));
    EXPECT_EQ(s->lastRun()->templateFile, QStringLiteral("RvLapTransaksiDeposito2.zrpt"));
    const QString title = s->lastRun()->parameters.value(QStringLiteral("cJudul")).toString();
    EXPECT_TRUE(title.contains(QStringLiteral(", Transaksi * - Semua, Produk * - Semua"))) << title.toStdString();
    // Designed by every user.
    EXPECT_FALSE(s->bt_design->isHidden());

    // The same six rows grouped by product. TD1 is D1 and TD2 is D2, so the accounts keep their
    // sequence; the template name tells the two orders apart.
    Filters byProduct;
    byProduct.order = 0;
    auto p = open(byProduct);
    p->bt_cetak->click();
    EXPECT_EQ(listed(*p, {QStringLiteral("deskripsi_produk"), QStringLiteral("kode_trans")}),
              (QStringList{"DEPOSITO 12 BULAN|100", "DEPOSITO 12 BULAN|300", "DEPOSITO 12 BULAN|300", "DEPOSITO 12 BULAN|304",
                           "DEPOSITO 12 BULAN|104", "DEPOSITO 3 BULAN|200"}));
    EXPECT_EQ(p->lastRun()->templateFile, QStringLiteral("RvLapTransaksiDeposito.zrpt"));
}

TEST_F(DepositTransactionsReport, FiltersChooseTheRows)
{
    struct Case {
        const char* name;
        Filters filters;
        QStringList rows;  // account|code
    };
    // Only the 304 interest is expected; its 104 principal has the same receipt but another code.
    Filters code;
    code.code = "304";
    Filters product;
    product.product = "D2";
    // Found inside KW-1201; KW-1300 and KW-2000 do not contain it.
    Filters receipt;
    receipt.receipt = QStringLiteral("12");
    // As a wildcard it would match every receipt; as text it is found in "A%B" alone.
    Filters percent;
    percent.receipt = QStringLiteral("%");
    // As a wildcard it would match KW-1201 and KW-1300; as text it matches neither, since they
    // have a hyphen there.
    Filters underscore;
    underscore.receipt = QStringLiteral("KW_1");
    // Placed unescaped in the SQL, the first quote would end the text and the rest would be read
    // as a condition.
    Filters quote;
    quote.receipt = QStringLiteral("' OR '1'='1");
    Filters garut;
    garut.office = "010";
    // TD3 belongs to office 001 too, but has no customer, so TD1's five rows are all that is
    // expected.
    Filters branch;
    branch.office = "001";
    branch.consolidated = true;
    const Case cases[] = {
        {"code 304", code, {"TD1|304"}},
        {"product D2", product, {"TD2|200"}},
        {"receipt contains 12", receipt, {"TD1|100"}},
        {"a percent sign is a percent sign", percent, {"TD2|200"}},
        {"an underscore is an underscore", underscore, {}},
        {"a quote is text", quote, {}},
        {"Garut", garut, {"TD2|200"}},
        {"branch 001", branch, {"TD1|100", "TD1|300", "TD1|300", "TD1|304", "TD1|104"}},
    };
    for (const Case& c : cases) {
        auto s = open(c.filters);
        s->bt_cetak->click();
        EXPECT_EQ(listed(*s, {QStringLiteral("no_rekening"), QStringLiteral("kode_trans")}), c.rows) << c.name;
        if (c.rows.isEmpty())
            EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Maaf, Tidak ada data !"))) << c.name;
    }
}

TEST_F(DepositTransactionsReport, BothPrintsAndTheExport)
{
    // The break's principal becomes a 15-digit amount, so the width of the principal-out column is
    // tried in all four prints.
    exec(QStringLiteral("UPDATE $DB.deptrans SET pokok_trans = 123456789012345.67 WHERE deptrans_id = 98107"));
    for (int order : {0, 1}) {
        for (bool layout : {false, true}) {
            Filters f;
            f.order = order;
            auto s = open(f);
            (layout ? s->bt_cetak2 : s->bt_cetak)->click();
            ASSERT_TRUE(s->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
            const QString text = pdfText(*s->lastPreview());
            EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN TRANSAKSI DEPOSITO"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.67"))) << order << layout;
            // One export is enough: from the first print button, in account order.
            if (!layout && order == 1) {
                QTemporaryDir dir;
                const QString file = dir.filePath(QStringLiteral("td.xls"));
                // Both answers are queued before the click, because the export asks its questions
                // while the click is still running.
                answers.nextQuestion(true);
                answers.nextFileName(file);
                s->lastPreview()->bt_export_xls2->click();
                // The export may write td.xls or add an x to the name; whichever exists is read.
                const QString written = QFile::exists(file + u'x') ? file + u'x' : file;
                const auto book = zsheet::readXlsx(written);
                ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
                bool found = false;
                const auto& sheet = book->sheets.front();
                // KW-2000 is the receipt of the fourth and fifth listed rows, so finding it within
                // the first 14 sheet rows shows that transaction lines were written, not just
                // headings.
                for (int r = 0; r < 14 && !found; ++r)
                    for (int c = 0; c < 30 && !found; ++c)
                        found = sheet.cell(r, c).toString() == u"KW-2000";
                EXPECT_TRUE(found);
            }
            closePreviews();
        }
    }
    // Back to the loaded amount, which RowsByFamilyAndOrder expects as 2000000.00 whatever order
    // the tests run in.
    exec(QStringLiteral("UPDATE $DB.deptrans SET pokok_trans = 2000000 WHERE deptrans_id = 98107"));
}

}  // namespace deptransreporttest
