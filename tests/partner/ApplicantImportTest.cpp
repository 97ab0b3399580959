// Goal: the partner's applicant file reaches the work table only as values
// of their columns' types. A cell that does not read (an amount with
// letters, an impossible date, a text longer than its column) refuses its
// row with the row number the operator sees in the spreadsheet, and the
// other rows still come in; a quote in a name stays a quote.
// Method: the cell reader on a table of cases; then a workbook written as
// the partner writes it, imported through the screen opened from the menu,
// the work table read back.
#include "partner/EntryMasterDataKreditKolektif.h"
#include "tests/partner/PartnerFixture.h"

#include <limits>

using namespace partnertest;
using namespace partner::rules;

namespace {

int col(const char* name) { return ApplicantColumnIndex(QString::fromLatin1(name)); }

struct CellCase {
    const char* name;
    const char* column;
    QVariant cell;
    QVariant expected;      // the value read; invalid when the row is refused
    const char* refusal;    // part of the refusal, nullptr when the row reads
};

class ApplicantCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(ApplicantCells, ReadAsTheirColumnType)
{
    const CellCase& c = GetParam();
    QVector<QVariant> cells(ApplicantColumns().size());
    cells[col(c.column)] = c.cell;
    const ApplicantRow row = ReadApplicantRow(cells, 7);
    if (c.refusal) {
        ASSERT_FALSE(row.ok());
        EXPECT_TRUE(RefusalLine(row).startsWith(QStringLiteral("Baris 7: kolom "))) << RefusalLine(row).toStdString();
        EXPECT_TRUE(row.refusal.contains(QString::fromLatin1(c.refusal))) << row.refusal.toStdString();
        EXPECT_TRUE(row.values.isEmpty());
        return;
    }
    ASSERT_TRUE(row.ok()) << row.refusal.toStdString();
    EXPECT_EQ(row.values[col(c.column)], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Partner, ApplicantCells,
    ::testing::Values(
        // Sixteen digits do not survive a double with an exponent or ".0".
        CellCase{"identityNumberTypedAsNumber", "idcardno", 3201234567890001.0, QStringLiteral("3201234567890001"), nullptr},
        CellCase{"identityNumberAsText", "idcardno", QStringLiteral(" 3201234567890002 "), QStringLiteral("3201234567890002"), nullptr},
        CellCase{"nullWordIsEmpty", "idcardno", QStringLiteral("Null"), QString(), nullptr},
        CellCase{"quoteStaysInName", "name", QStringLiteral("ANDI O'NEIL"), QStringLiteral("ANDI O'NEIL"), nullptr},
        CellCase{"textTooLongForColumn", "gender", QStringLiteral("MALE"), {}, "kolom O (gender) lebih dari 1 karakter"},
        CellCase{"amountAsNumber", "jml_pinjaman", 2500000.5, QStringLiteral("2500000.50"), nullptr},
        CellCase{"amountAsText", "jml_pinjaman", QStringLiteral("2500000.55"), QStringLiteral("2500000.55"), nullptr},
        // A third decimal is refused, not rounded; a number past what the
        // money type holds, or no number at all, refuses the row and not
        // the whole file.
        CellCase{"amountWithThirdDecimal", "jml_pinjaman", QStringLiteral("2500000.555"), {}, "kolom AH (jml_pinjaman) lebih dari 2 desimal"},
        CellCase{"numberWithThirdDecimal", "jml_pinjaman", 2500000.555, {}, "lebih dari 2 desimal"},
        CellCase{"numberPastTheMoneyType", "nilai_jaminan", 9.5e14, {}, "terlalu besar"},
        CellCase{"numberNotANumber", "nilai_jaminan", std::numeric_limits<double>::quiet_NaN(), {}, "bukan angka"},
        CellCase{"numberInfinite", "nilai_jaminan", std::numeric_limits<double>::infinity(), {}, "bukan angka"},
        CellCase{"emptyAmountIsZero", "jml_pinjaman", QVariant(), QStringLiteral("0.00"), nullptr},
        CellCase{"amountWithLetters", "jml_pinjaman", QStringLiteral("3jt"), {}, "kolom AH (jml_pinjaman) bukan angka"},
        // 1,500 is one and a half to the partner and fifteen hundred to us.
        CellCase{"amountWithComma", "jml_pinjaman", QStringLiteral("1,500"), {}, "bukan angka"},
        CellCase{"amountBeyondColumn", "nilai_jaminan", QStringLiteral("12345678901234567"), {}, "terlalu besar"},
        CellCase{"instalmentsAsNumber", "jml_angsuran", 12.0, qlonglong(12), nullptr},
        CellCase{"emptyInstalmentsIsZero", "jml_angsuran", QString(), qlonglong(0), nullptr},
        CellCase{"instalmentsWithFraction", "jml_angsuran", 2.5, {}, "kolom AI (jml_angsuran) bukan bilangan bulat"},
        CellCase{"dateAsText", "tgl_realisasi", QStringLiteral("2024-03-15"), QDate(2024, 3, 15), nullptr},
        CellCase{"dateWithTime", "tgl_realisasi", QStringLiteral("2024-03-15 00:00:00"), QDate(2024, 3, 15), nullptr},
        CellCase{"dateCell", "birthdate", QDate(1990, 5, 17), QDate(1990, 5, 17), nullptr},
        CellCase{"impossibleDate", "tgl_realisasi", QStringLiteral("2024-02-30"), {}, "kolom AQ (tgl_realisasi) bukan tanggal"},
        CellCase{"dayFirstDate", "tgl_realisasi", QStringLiteral("15/03/2024"), {}, "bukan tanggal"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApplicantLayout, SeventyFiveColumnsFromAToBW)
{
    ASSERT_EQ(ApplicantColumns().size(), 75);
    EXPECT_EQ(SheetColumnName(0), QStringLiteral("A"));
    EXPECT_EQ(SheetColumnName(col("jml_pinjaman")), QStringLiteral("AH"));
    EXPECT_EQ(SheetColumnName(74), QStringLiteral("BW"));
    EXPECT_EQ(QLatin1String(ApplicantColumns().last().name), u"idcard_kodepos_domisili");
    EXPECT_TRUE(IsBlankSheetRow({QVariant(), QString(), QStringLiteral("  ")}));
    EXPECT_FALSE(IsBlankSheetRow({QVariant(), 0.0}));
}

class ApplicantImport : public PartnerDb {};

// Goal: the five kinds of rows of a partner file: the readable ones reach
// the work table with their values, the unreadable one is named by its row.
TEST_F(ApplicantImport, ReadableRowsComeInAndTheUnreadableOneIsNamed)
{
    Applicant unreadable = applicant(QStringLiteral("AGR-0005"), 3201000000000005.0, QStringLiteral("EKO"));
    unreadable[QStringLiteral("jml_pinjaman")] = QStringLiteral("tiga juta");
    Applicant blankId = applicant(QStringLiteral("AGR-0003"), QString(), QStringLiteral("CITRA"));
    const QString path = writeApplicantFile(dir.filePath(QStringLiteral("yib.xlsx")),
                                            {applicant(QStringLiteral("AGR-0001"), 3201000000000001.0, QStringLiteral("ANDI O'NEIL")),
                                             applicant(QStringLiteral("AGR-0002"), 3201000000000002.0, QStringLiteral("BUDI")),
                                             blankId,
                                             applicant(QStringLiteral("AGR-0004"), 3201000000000004.0, QStringLiteral("DEWI")),
                                             unreadable});
    QString table;
    runFromMenu<Tfr_EntryMasterDataKreditKolektif>("Mfr_EntryMasterDataKreditKolektif", [&](Tfr_EntryMasterDataKreditKolektif& f) {
        table = f.WorkTable();
        EXPECT_EQ(f.sLabelCaption->text(), QStringLiteral("Entry Master Data Kredit Kolektif"));
        EXPECT_EQ(f.kode_kantor->text(), QStringLiteral("001"));
        EXPECT_EQ(f.tgl_pengikatan->date(), QDate(2024, 3, 15));
        answers.nextFileName(path);
        answers.nextQuestion(true);
        press(f, "bt_open");
        EXPECT_EQ(f.nama_file->text(), path);
        EXPECT_EQ(f.sLabelTotal->text(), QStringLiteral("Total Nasabah : 4"));
        EXPECT_EQ(f.MyQkreditKolektif.rowCount(), 4);
        EXPECT_EQ(rows(QStringLiteral("SELECT agreementno, name, IFNULL(idcardno, '-'), jml_pinjaman, jml_angsuran, tgl_realisasi, "
                                      "idcard_kodepos FROM %1 ORDER BY datayibid").arg(table)),
                  (QStringList{QStringLiteral("AGR-0001|ANDI O'NEIL|3201000000000001|3000000.00|3|2024-03-15|40115"),
                               QStringLiteral("AGR-0002|BUDI|3201000000000002|3000000.00|3|2024-03-15|40115"),
                               QStringLiteral("AGR-0003|CITRA|-|3000000.00|3|2024-03-15|40115"),
                               QStringLiteral("AGR-0004|DEWI|3201000000000004|3000000.00|3|2024-03-15|40115")}));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Baris 6: kolom AH (jml_pinjaman) bukan angka")))
            << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Import Selesai...")));

        // A second file adds to the first.
        answers.nextFileName(path);
        answers.nextQuestion(true);
        press(f, "bt_open");
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), QStringLiteral("8"));

        // "Reset" acts only after a save; "Clear" starts the batch again.
        press(f, "bt_reset");
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), QStringLiteral("8"));
        press(f, "bt_clear");
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), QStringLiteral("0"));
        EXPECT_EQ(f.sLabelTotal->text(), QStringLiteral("Total Nasabah : 0"));
    });
    // The work table goes with the screen.
    ASSERT_FALSE(table.isEmpty());
    const QString bare = table.mid(table.indexOf(u'.') + 1);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE table_schema=%1 AND table_name=%2")
                        .arg(q(DbTemp), q(bare))),
              QStringLiteral("0"));
}

// Goal: a file that is no workbook, or has no sheet "Lembar1", imports
// nothing and says why.
TEST_F(ApplicantImport, AFileWithoutTheSheetImportsNothing)
{
    zsheet::SheetExport other;
    other.name = QStringLiteral("Sheet1");
    other.table.addColumn(QStringLiteral("a"));
    other.table.addRow({QStringLiteral("x")});
    const QString path = dir.filePath(QStringLiteral("other.xlsx"));
    ASSERT_TRUE(zsheet::writeXlsx(path, {other}, {}));
    runFromMenu<Tfr_EntryMasterDataKreditKolektif>("Mfr_EntryMasterDataKreditKolektif", [&](Tfr_EntryMasterDataKreditKolektif& f) {
        answers.nextFileName(path);
        answers.nextQuestion(true);
        press(f, "bt_open");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Sheet Lembar1 tidak ada")));
        EXPECT_EQ(f.MyQkreditKolektif.rowCount(), 0);
    });
}

}  // namespace
