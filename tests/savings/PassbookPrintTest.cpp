// Goal: a passbook or ledger-card print continues exactly below the last
// printed line: blank lines down to the start line and over the passbook's
// fold, a carry-forward line on top of each new page or card, one line per
// movement with its running balance, and the position stored only once the
// preview went to paper. The line arithmetic is checked as a table of
// hand-worked cases, the screen end to end with its PDF read back.

#include "core/FormPreview.h"
#include "core/ReportDesigner.h"
#include "savings/CetakBukuTabungan.h"
#include "savings/rules/PassbookRules.h"
#include "tests/platform/PdfText.h"
#include "tests/savings/SavingsFixture.h"

#include <QMap>
#include <QTemporaryDir>

using namespace savtest;
namespace rules = savings::rules;
using Kind = rules::PrintLine::Kind;

namespace {

std::vector<rules::PrintMovement> movements(int n)
{
    std::vector<rules::PrintMovement> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back({QDate(2024, 3, 1 + i), QStringLiteral("01"), rupiah("1000"), Amount(), QStringLiteral("701")});
    return rows;
}

// The lines as letters: b blank, m movement, c carry-forward.
std::string shape(const rules::PrintPlan& p)
{
    std::string s;
    for (const auto& l : p.lines)
        s += l.kind == Kind::Blank ? 'b' : l.kind == Kind::Movement ? 'm' : 'c';
    return s;
}

std::string blanks(int n) { return std::string(size_t(n), 'b'); }

}  // namespace

TEST(PassbookRules, LinesAndStoredPositionFollowThePage)
{
    using L = rules::BookLayout;
    struct Case {
        const char* name;
        L layout;
        int start;
        bool carry;
        int rows;
        std::string lines;
        int stored;
    };
    const Case cases[] = {
        {"first print of a passbook", L::Passbook, 1, false, 2, "cmm", 3},
        {"passbook over the fold", L::Passbook, 17, false, 3, blanks(16) + "mbbmm", 19},
        {"passbook start below the fold", L::Passbook, 18, false, 1, blanks(19) + "m", 18},
        {"passbook ends on the last line", L::Passbook, 35, false, 1, blanks(36) + "mc", 1},
        {"passbook start past the page", L::Passbook, 36, false, 1, "cm", 2},
        {"card over its end", L::Card, 60, true, 5, blanks(59) + "mmmcmm", 3},
        {"card without carry-forward", L::Card, 1, false, 3, "mmm", 4},
        {"card from the top with carry-forward", L::Card, 1, true, 2, "cmm", 3},
        {"card start past the card", L::Card, 63, false, 1, "m", 2},
    };
    for (const Case& c : cases) {
        const rules::PrintPlan p = rules::BuildPrint(c.layout, c.start, c.carry, rupiah("5000"), movements(c.rows));
        EXPECT_EQ(shape(p), c.lines) << c.name;
        EXPECT_EQ(p.storedPosition, c.stored) << c.name;
    }
    // The balances: the carry line carries the balance before the run or
    // after the line above it; each movement line its balance after.
    const rules::PrintPlan p = rules::BuildPrint(L::Passbook, 35, false, rupiah("5000"), movements(1));
    EXPECT_EQ(p.lines[36].saldo_akhir, rupiah("6000"));
    EXPECT_EQ(p.lines[37].saldo_akhir, rupiah("6000"));
    EXPECT_EQ(p.lines[37].user_id, QStringLiteral("0"));
    EXPECT_FALSE(p.lines[36].tarik.has_value());
}

TEST(PassbookRules, StartAnswerAndMarkedRun)
{
    EXPECT_EQ(rules::ProposedStart(0), 1);
    EXPECT_EQ(rules::ProposedStart(16), 17);
    struct Case {
        bool accepted;
        const char* text;
        int start;
        bool refused;
    };
    const Case cases[] = {{false, "9", 17, false}, {true, "", 17, false},  {true, "  ", 17, false},
                          {true, "5", 5, false},   {true, "0", 1, false},  {true, "-3", 17, true},
                          {true, "4a", 17, true},  {true, "٣", 17, true}};
    for (const Case& c : cases) {
        const auto a = rules::ReadStartAnswer(c.accepted, QString::fromUtf8(c.text), 17);
        EXPECT_EQ(a.start, c.start) << c.text;
        EXPECT_EQ(a.refusal.has_value(), c.refused) << c.text;
    }
    EXPECT_FALSE(rules::RunRefusal({2, 3, 4}));
    EXPECT_EQ(rules::RunRefusal({0, 1, 3}), QStringLiteral("Maaf, Harus dipilih secara berurutan ...!"));
}

namespace {

class PassbookPrint : public SavingsTest {
protected:
    static void SetUpTestSuite()
    {
        SavingsTest::SetUpTestSuite();
        ledgertest::grant("tel1", "fr_CetakBukuTabungan");
    }
    void SetUp() override
    {
        SavingsTest::SetUp();
        setParam(QStringLiteral("SETTING_TGL_AWAL_BULAN_TABUNGAN"), QStringLiteral("T"));
    }
    void plantBank() override
    {
        // The opening deposit of 001.000103 on 1 March, then a withdrawal,
        // a deposit, and a correction booked as a negative deposit.
        const char* rows[][4] = {{"901101", "2024-03-05", "200", "234567"},
                                 {"901102", "2024-03-06", "100", "50000"},
                                 {"901103", "2024-03-07", "100", "-10000"}};
        for (const auto& r : rows)
            exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, "
                                "tob, kuitansi, keterangan, userid, kode_kantor, sandi_trans) VALUES (%2, %3, '001.000103', %4, %4, "
                                "%5, 'T', 'X', 'Mutasi', '701', '001', '01')")
                     .arg(DbName, QString::fromLatin1(r[0]), q(QString::fromLatin1(r[1])), q(QString::fromLatin1(r[2])),
                          QString::fromLatin1(r[3])));
        exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir('001.000103')").arg(DbName));
    }

    QString storedLine()
    {
        return value(QStringLiteral("SELECT baris_buku FROM %1.tabung WHERE no_rekening='001.000103'").arg(DbName));
    }

    // Opens the screen on 001.000103, marks `marked` (none: the screen's
    // default) and prints; the preview is printed when `print`, and its
    // pages are written to `pdf` when given.
    void printRun(const QList<int>& marked, const QString& startAnswer, bool print, const QString& pdf = {},
                  std::function<void(const zrep::ReportPages&)> inspect = {})
    {
        runFromMenu<Tfr_CetakBukuTabungan>(answers, "Mfr_CetakBukuTabungan", [&](Tfr_CetakBukuTabungan& f) {
            type(f, "no_rekening", "001.000103");
            ASSERT_EQ(f.MyQuery1.rowCount(), 4);
            for (int r : marked)
                f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(r, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
            answers.nextText(startAnswer);
            answers.nextModal([&](QDialog& d) {
                auto& preview = static_cast<Tfr_FormPreview&>(d);
                if (!pdf.isEmpty()) {
                    QString error;
                    EXPECT_TRUE(preview.Report()->exportPdf(pdf, &error)) << error.toStdString();
                }
                if (inspect)
                    inspect(*preview.Report());
                preview.setTag(print ? 2 : 0);
                return int(QDialog::Accepted);
            });
            click(f, "bt_print");
        });
    }
};

}  // namespace

TEST_F(PassbookPrint, PassbookOverTheFoldStoresTheLastLogicalLine)
{
    setParam(QStringLiteral("SETTING_BUKU_TABUNGAN001"), QStringLiteral("BUKU"));
    exec(QStringLiteral("UPDATE %1.tabung SET baris_buku=16 WHERE no_rekening='001.000103'").arg(DbName));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("buku.pdf"));
    // Where each date lands: the top of the line it is printed on.
    QMap<QString, double> tops;
    printRun({1, 2, 3}, QString(), true, pdf, [&](const zrep::ReportPages& pages) {
        ASSERT_EQ(pages.pageCount(), 1);
        for (const auto& item : pages.pages[0].items)
            if (item.text.contains(u'/'))
                tops[item.text] = item.rect.top();
    });  // the empty answer keeps the proposal 17
    EXPECT_EQ(storedLine(), "19");
    // 16 blank lines, then the withdrawal on 17, the fold, two more lines;
    // the negative deposit prints as a withdrawal.
    const QStringList lines = ztest::pdfText(pdf).split(u'\n');
    QStringList printed;
    for (const QString& l : lines)
        if (!l.trimmed().isEmpty())
            printed << l.simplified();
    ASSERT_EQ(printed.size(), 3) << ztest::pdfText(pdf).toStdString();
    EXPECT_EQ(printed[0], QStringLiteral("05/03/24 01 234,567.00 1,000,000.00 701"));
    EXPECT_EQ(printed[1], QStringLiteral("06/03/24 01 50,000.00 1,050,000.00 701"));
    EXPECT_EQ(printed[2], QStringLiteral("07/03/24 01 10,000.00 1,040,000.00 701"));
    // Physical lines 17, 20 and 21 of 4.2 mm below the 12 mm margin: the
    // fold's two lines between the first and the second.
    EXPECT_NEAR(tops.value(QStringLiteral("05/03/24")), 12 + 16 * 4.2, 0.01);
    EXPECT_NEAR(tops.value(QStringLiteral("06/03/24")), 12 + 19 * 4.2, 0.01);
    EXPECT_NEAR(tops.value(QStringLiteral("07/03/24")), 12 + 20 * 4.2, 0.01);
}

TEST_F(PassbookPrint, PreviewClosedUnprintedKeepsThePositionAndGapsAreRefused)
{
    exec(QStringLiteral("UPDATE %1.tabung SET baris_buku=5 WHERE no_rekening='001.000103'").arg(DbName));
    answers.nextQuestion(false);  // no carry-forward line on the card
    printRun({}, QStringLiteral("6"), false);
    EXPECT_EQ(storedLine(), "5");

    answers.clear();
    runFromMenu<Tfr_CetakBukuTabungan>(answers, "Mfr_CetakBukuTabungan", [&](Tfr_CetakBukuTabungan& f) {
        type(f, "no_rekening", "001.000103");
        for (int r : {0, 1, 3})
            f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(r, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        click(f, "bt_print");
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Harus dipilih secara berurutan ...!")));

    // A card print from line 60 with the carry-forward wraps onto the next
    // card and stores its line.
    answers.clear();
    answers.nextQuestion(true);
    printRun({0, 1, 2, 3}, QStringLiteral("60"), true);
    EXPECT_EQ(storedLine(), "2");
}

// The partner layout is designed by administrators only; the designer draws
// it over the listed movements as a print from the proposed line would put
// them, with the account's texts.
TEST_F(PassbookPrint, OnlyAdministratorsDesignThePartnerLayout)
{
    exec(QStringLiteral("UPDATE %1.tabung SET baris_buku=5 WHERE no_rekening='001.000103'").arg(DbName));
    for (const char* level : {"0", "1"}) {
        const bool admin = QString::fromLatin1(level) == u"1";
        exec(QStringLiteral("UPDATE %1.`user` SET level=%2 WHERE `user`='tel1'").arg(DbName, QuotedStr(QString::fromLatin1(level))));
        QString title;
        QStringList drawn;
        runFromMenu<Tfr_CetakBukuTabungan>(answers, "Mfr_CetakBukuTabungan", [&](Tfr_CetakBukuTabungan& f) {
            EXPECT_EQ(f.bt_desain_tabvupe->isVisible(), admin) << level;
            if (!admin)
                return;
            type(f, "no_rekening", "001.000103");
            answers.nextModal([&](QDialog& d) {
                auto& designer = static_cast<Tfr_ReportDesigner&>(d);
                title = designer.windowTitle();
                if (designer.RvRenderPreview1->pageCount() > 0)
                    drawn = designer.RvRenderPreview1->pages()->pageTexts(0);
                return int(QDialog::Rejected);
            });
            click(f, "bt_desain_tabvupe");
        });
        if (!admin)
            continue;
        EXPECT_EQ(title, QStringLiteral("Report Designer - RptMutasiTabunganVupe.zrpt"));
        const QString page = drawn.join(u'|');
        EXPECT_TRUE(page.contains(QStringLiteral("001.000103"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("234,567.00"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("05.03.2024"))) << page.toStdString();
        // The sample starts on the proposed line, below the 5 printed.
        EXPECT_TRUE(drawn.contains(QStringLiteral("6"))) << page.toStdString();
    }
    exec(QStringLiteral("UPDATE %1.`user` SET level='0' WHERE `user`='tel1'").arg(DbName));
    EXPECT_EQ(storedLine(), "5");  // designing prints nothing
}
