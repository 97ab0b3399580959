// Goal: the bill file registers every new loan and savings account of the
// day under the number the statement import will read back: the company
// prefix, a loan's digits as they come, a savings account's digits padded
// to eleven (a letter code turned into digits first), a savings number of
// another length left out and named; the open period is the day, the close
// period ten years on (29 February to 28 February); the file holds the
// partner's 57 columns under their exact names and nothing above them.
// Method: accounts planted for two days, the screen opened from its menu
// item, filtered and saved; the workbook read back and compared cell by
// cell with a file written out by hand.
#include "channels/BuatRekeningMVA.h"
#include "core/DateUtils.h"
#include "platform/sheet/XlsxReader.h"
#include "tests/channels/ChannelsFixture.h"

#include <QCheckBox>
#include <QDateEdit>

namespace billfiletest {

using namespace mvatest;

const QDate kLeapDay(2024, 2, 29);
const QDate kJanuaryEnd(2024, 1, 31);

class BillFile : public MvaTest {
protected:
    static void SetUpTestSuite()
    {
        MvaTest::SetUpTestSuite();
        ledgertest::grant("tel1", "fr_BuatRekeningMVA");
    }
    void SetUp() override
    {
        MvaTest::SetUp();
        sectest::setParam(QStringLiteral("MVA_KODE_PERUSAHAAN"), QStringLiteral("88300"));
        exec(QStringLiteral("UPDATE %1.tabung SET tgl_register = '2024-01-02'").arg(DbName));
    }
    static void savings(const char* account, const char* nasabah, const QDate& day)
    {
        exec(QStringLiteral("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, "
                            "verifikasi, tgl_register) VALUES (%2, %3, '001', '01', '01', 1, 1, %4)")
                 .arg(DbName, QuotedStr(QString::fromLatin1(account)), QuotedStr(QString::fromLatin1(nasabah)), SqlDate(day)));
    }
    // The loan's disbursement on `day`: its date and its disbursement
    // transaction, the row the disbursements view lists (the file reads
    // only its date, so it carries no principal and the books stay as the
    // fixture booked them).
    static void disbursed(const char* loan, const QDate& day)
    {
        const QString account = QuotedStr(QString::fromLatin1(loan));
        exec(QStringLiteral("UPDATE %1.kredit SET tgl_realisasi = %2 WHERE no_rekening = %3").arg(DbName, SqlDate(day), account));
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok, kode_kantor) "
                            "SELECT IFNULL(MAX(kretrans_id), 0) + 1, %3, 100, %2, 0, '001' FROM %1.kretrans")
                 .arg(DbName, SqlDate(day), account));
    }

    // Opens the screen from its menu, lists `day` with the boxes as given
    // and, when `file` is given, saves the list there.
    void run(const QDate& day, bool kre, bool tab, const QString& file, const std::function<void(Tfr_BuatRekeningMVA&)>& check)
    {
        ledgertest::runFromMenu<Tfr_BuatRekeningMVA>(answers, "Mfr_BuatRekeningMVA", "", [&](Tfr_BuatRekeningMVA& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Pembentukan Rekening MVA"));
            const QLabel* title = f.findChild<QLabel*>(QStringLiteral("sLabelCaption"));
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->text(), QStringLiteral("Pembentukan Rekening MVA"));
            EXPECT_EQ(f.tgl1->date(), SystemDate.addDays(-1));
            f.tgl1->setDate(day);
            f.chk_kre->setChecked(kre);
            f.chk_tab->setChecked(tab);
            f.bt_filterClick();
            if (!file.isEmpty()) {
                answers.nextFileName(file);
                f.bt_saveClick();
            }
            check(f);
        });
    }
    QString path(const char* name) const { return QDir(ztest::testDb().appDir).filePath(QString::fromLatin1(name)); }
};

// The 57 captions, as the partner spells them.
QStringList captions()
{
    QStringList c{QStringLiteral("NO  VIRTUAL"), QStringLiteral("Key2"), QStringLiteral("Key3"), QStringLiteral("CURRENCY"),
                  QStringLiteral("NAMA"),        QStringLiteral("KETERANGAN"), QStringLiteral("bill info 3"),
                  QStringLiteral("bill info 4")};
    for (int i = 5; i <= 25; ++i)
        c << QStringLiteral("Bill Info %1").arg(i, 2, 10, QLatin1Char('0'));
    c << QStringLiteral("Periode Open") << QStringLiteral("Periode Close");
    for (int i = 1; i <= 25; ++i)
        c << QStringLiteral("SubBill %1").arg(i, 2, 10, QLatin1Char('0'));
    c << QStringLiteral("end record");
    return c;
}

// A row of the file as the partner reads it.
QStringList billRow(const QString& va, const QString& name, const QString& open, const QString& close)
{
    QStringList r{va, {}, {}, QStringLiteral("IDR"), name};
    while (r.size() < 29)
        r << QString();
    r << open << close << QStringLiteral("01\\TOTAL\\TOTAL\\1");
    while (r.size() < 56)
        r << QStringLiteral("\\\\\\");
    r << QStringLiteral("~");
    return r;
}

QVector<QStringList> readBack(const QString& file)
{
    QString error;
    const auto book = zsheet::readXlsx(file, &error);
    EXPECT_TRUE(book) << error.toStdString();
    QVector<QStringList> out;
    if (!book)
        return out;
    const zsheet::SheetCells* sheet = book->sheet(QStringLiteral("Sheet 1"));
    EXPECT_NE(sheet, nullptr);
    if (!sheet)
        return out;
    for (int r = 0; r < sheet->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 57; ++c)
            cells << sheet->cell(r, c).toString();
        out << cells;
    }
    return out;
}

TEST_F(BillFile, TheDaysAccountsAreRegisteredUnderTheNumbersTheImportReadsBack)
{
    disbursed("001.200001", kLeapDay);
    savings("001.000901", "001.N01", kLeapDay);     // 9 digits: two zeros before them
    savings("01.00009020", "001.N02", kLeapDay);    // 10 digits: one zero
    savings("001.00009030", "001.N01", kLeapDay);   // 11 digits: as they are
    savings("02X.000904", "001.N02", kLeapDay);     // X for 99: 10 digits
    savings("001.000009050", "001.N01", kLeapDay);  // 12 digits: no number
    savings("001.000906", "001.N01", kJanuaryEnd);  // another day
    const QString ani = value(QStringLiteral("SELECT nama_nasabah FROM %1.nasabah WHERE nasabah_id = '001.N01'").arg(DbName));
    const QString budi = value(QStringLiteral("SELECT nama_nasabah FROM %1.nasabah WHERE nasabah_id = '001.N02'").arg(DbName));
    const QString file = path("tagihan_mva.xlsx");
    run(kLeapDay, true, true, file, [&](Tfr_BuatRekeningMVA& f) {
        EXPECT_EQ(f.sLabelTotal->text(), QStringLiteral("Jumlah Record : 5"));
        EXPECT_EQ(f.LeftOut(), QStringList{QStringLiteral("001.000009050")});
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("001.000009050")));
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses Export Selesai...")));
    const QString open = QStringLiteral("20240229");
    const QString close = QStringLiteral("20340228");
    const QVector<QStringList> expected{
        captions(),
        // The loan's digits as they come: one short of a savings number.
        billRow(QStringLiteral("88300001200001"), budi, open, close),
        // In the order of their numbers: "001.00009030" before "001.000901".
        billRow(QStringLiteral("8830000100009030"), ani, open, close),
        billRow(QStringLiteral("8830000001000901"), ani, open, close),
        billRow(QStringLiteral("8830000100009020"), budi, open, close),
        billRow(QStringLiteral("8830000299000904"), budi, open, close),
    };
    const QVector<QStringList> written = readBack(file);
    ASSERT_EQ(written.size(), expected.size());
    for (int r = 0; r < expected.size(); ++r)
        for (int c = 0; c < 57; ++c)
            EXPECT_EQ(written[r][c], expected[r][c]) << "row " << r << " column " << expected[0][c].toStdString();
}

// The periods of a day at the end of January and of a leap day; the boxes
// choose the kinds; an empty day gives the captions only.
struct DayCase {
    QDate day;
    bool kre, tab;
    QStringList rows;  // "NO  VIRTUAL|Periode Open|Periode Close"
};

class BillFileDays : public BillFile, public ::testing::WithParamInterface<DayCase> {};

TEST_P(BillFileDays, PeriodsAndKinds)
{
    const DayCase& c = GetParam();
    disbursed("001.200001", kJanuaryEnd);
    savings("001.000906", "001.N01", kJanuaryEnd);
    disbursed("001.200009", kLeapDay);
    const QString file = path("tagihan_hari.xlsx");
    run(c.day, c.kre, c.tab, file, [&](Tfr_BuatRekeningMVA& f) {
        EXPECT_EQ(f.sLabelTotal->text(), QStringLiteral("Jumlah Record : %1").arg(c.rows.size()));
    });
    QStringList got;
    const QVector<QStringList> written = readBack(file);
    ASSERT_FALSE(written.isEmpty());
    EXPECT_EQ(written[0], captions());
    for (int r = 1; r < written.size(); ++r)
        got << written[r][0] + u'|' + written[r][29] + u'|' + written[r][30];
    EXPECT_EQ(got, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Days, BillFileDays,
    ::testing::Values(DayCase{kJanuaryEnd, true, true,
                              {QStringLiteral("88300001200001|20240131|20340131"), QStringLiteral("8830000001000906|20240131|20340131")}},
                      DayCase{kJanuaryEnd, false, true, {QStringLiteral("8830000001000906|20240131|20340131")}},
                      DayCase{kJanuaryEnd, true, false, {QStringLiteral("88300001200001|20240131|20340131")}},
                      DayCase{kLeapDay, true, true, {QStringLiteral("88300001200009|20240229|20340228")}},
                      DayCase{QDate(2024, 3, 1), true, true, {}}),
    [](const auto& info) {
        return info.param.day.toString(QStringLiteral("yyyyMMdd")).toStdString() + (info.param.kre ? "_KRE" : "")
            + (info.param.tab ? "_TAB" : "");
    });

}  // namespace billfiletest
