// Goal: "Laporan Otorisasi" lists one day's authorisation rows for every
// authoriser or one, never the kinds that outside programs write into the
// same table, shows a row without a user with an empty name, and prints the
// list (read back from the preview's pages and its PDF); an empty day warns
// and prints nothing. Method: rows written straight into flg_otorisasi, the
// screen opened through its menu command and driven through its controls.
#include "core/FormPreview.h"
#include "core/MenuCommands.h"
#include "reports/security/LapOtorisasi.h"
#include "security/SecurityMenu.h"
#include "tests/platform/PdfText.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Each test rebuilds the same six log rows, opens the screen through its menu command and compares
// three views of them: the query behind the grid, the preview's page texts and the saved PDF. The
// fixture's helpers choose an authoriser as a user would and flatten the query to
// "modul|user_name" strings, so row order and the joined name are checked together. A
// parameterised suite reuses that fixture to hold the printed order against the grid's. SystemDate
// and fr_FormPreview are globals shared with the screens, so setup and teardown must put them in
// order around each test.
const QDate kDay(2024, 3, 15);

class AuthorisationLog : public ::testing::Test {
protected:
    // The menu commands must exist before withScreen can open the screen by name. The
    // parameterised suite inherits this, so the registration runs again for it.
    static void SetUpTestSuite()
    {
        RegisterSecurityMenuCommands();
        RegisterAuthorisationLogCommand();
    }
    void SetUp() override
    {
        sectest::loadBank();
        auto& db = ztest::testDb();
        // The authoriser box offers users with a cash account, so this fixes its content: three
        // users get one and everyone else is emptied.
        db.exec(QStringLiteral("UPDATE %1.`user` SET kode_perk_kas = IF(`user` IN ('dirut', 'spv1', 'spv2'), '1010201', '')")
                    .arg(DbName));
        db.exec(QStringLiteral("DELETE FROM %1.flg_otorisasi").arg(DbName));
        // Each row has its own part: 9101 and 9102 are plain hits for two authorisers, 9103 and
        // 9104 are kinds that must stay out although day and user match, 9105 has a user that
        // yields no name, and 9106 lies one day too early. For 15 March and "*" that leaves 9101,
        // 9102 and 9105.
        db.exec(QStringLiteral("INSERT INTO %1.flg_otorisasi (id, user_id, modul, pesan, tgl, jam, otorisasi) VALUES "
                               "(9101, '301', 'TRANSAKSI_TAB', 'Setor tunai 25.000.000', '2024-03-15', '09:01:00', '1'), "
                               "(9102, '201', 'CTK', 'Cetak ulang slip', '2024-03-15', '10:15:00', '2'), "
                               "(9103, '201', 'LEMBUR', 'Lembur teller', '2024-03-15', '17:00:00', '1'), "
                               "(9104, '201', 'EPRF', 'Formulir', '2024-03-15', '17:05:00', '1'), "
                               "(9105, '999', 'REQUEST_ARSIP', 'Arsip', '2024-03-15', '11:00:00', '0'), "
                               "(9106, '301', 'SYS', 'Hari lain', '2024-03-14', '08:00:00', '1')")
                    .arg(DbName));
        // The screen opens on this date, so the rows above are found without setting a day first.
        SystemDate = kDay;
        QDir().mkpath(ztest::testDb().appDir + QStringLiteral("Report"));
        // QFile::copy does not overwrite, so a layout left by an earlier run has to go first or
        // the test would print with the old one.
        QFile::remove(ztest::testDb().appDir + QStringLiteral("Report/RVOtorisasi.zrpt"));
        QFile::copy(QStringLiteral(ZENTARA_SOURCE_DIR "/Report/RVOtorisasi.zrpt"),
                    ztest::testDb().appDir + QStringLiteral("Report/RVOtorisasi.zrpt"));
    }
    void TearDown() override
    {
        // A printing test leaves its preview behind in this global, while the tests that expect no
        // print check that it is null. Deleting a null pointer is harmless when nothing was
        // printed.
        delete fr_FormPreview;
        sectest::restoreSession();
    }

    void withScreen(const std::function<void(Tfr_LapOtorisasi&)>& body)
    {
        sectest::runFromMenu<Tfr_LapOtorisasi>(answers, "Mfr_LapOtorisasi", body, QStringLiteral("Lap. Otorisasi"));
    }
    // Reads the query, not the painted grid, and finds columns by name so their order doesn't
    // matter. A missing user name leaves nothing after the bar, as in "REQUEST_ARSIP|".
    static QStringList listed(Tfr_LapOtorisasi& f)
    {
        QStringList out;
        zdb::SqlQuery& q = f.MyQOtorisasi;
        for (int r = 0; r < q.rowCount(); ++r)
            out << q.value(r, q.fieldIndex(QStringLiteral("modul"))).toString() + u'|'
                       + q.value(r, q.fieldIndex(QStringLiteral("user_name"))).toString();
        return out;
    }
    // A failed assertion here leaves only this helper; the calling test goes on.
    static void chooseUser(Tfr_LapOtorisasi& f, const QString& key)
    {
        const int i = f.cbUser->findData(key);
        ASSERT_GE(i, 0) << key.toStdString();
        f.cbUser->setCurrentIndex(i);
        // Qt emits activated only for a user's own choice, not for setCurrentIndex, so it is sent
        // by hand. This also makes choosing the entry that is already current count as a choice.
        emit f.cbUser->activated(i);
    }

    ztest::ScriptedAnswers answers;
    QTemporaryDir dir;
};

TEST_F(AuthorisationLog, ListsTheDayForAllOrOneAuthoriserWithoutOutsideKinds)
{
    withScreen([&](Tfr_LapOtorisasi& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Laporan Otorisasi"));
        // Authorisers with a cash account only, "* - Semua" first.
        QStringList names;
        for (int i = 0; i < f.cbUser->count(); ++i)
            names << f.cbUser->itemText(i);
        EXPECT_EQ(names, (QStringList{"* - Semua", "DIREKTUR UTAMA - 301", "SUPERVISOR KAS - 202", "SUPERVISOR SATU - 201"}));
        EXPECT_EQ(f.dtpTgl->date(), kDay);
        EXPECT_FALSE(f.MyQOtorisasi.isActive()) << "the log is read at the first change, not on opening";

        chooseUser(f, QStringLiteral("*"));
        EXPECT_EQ(listed(f), (QStringList{"TRANSAKSI_TAB|DIREKTUR UTAMA", "CTK|SUPERVISOR SATU", "REQUEST_ARSIP|"}));
        EXPECT_EQ(f.dbmmo1->toPlainText(), QStringLiteral("Setor tunai 25.000.000"));
        // The message box must follow the grid's current row: row 1 is the CTK request.
        f.dbgrd1->setCurrentRow(1);
        EXPECT_EQ(f.dbmmo1->toPlainText(), QStringLiteral("Cetak ulang slip"));

        chooseUser(f, QStringLiteral("201"));
        EXPECT_EQ(listed(f), QStringList{"CTK|SUPERVISOR SATU"});

        // A title click sorts by that column, a second one the other way.
        chooseUser(f, QStringLiteral("*"));
        f.dbgrd1->clickTitle(1);
        EXPECT_EQ(listed(f), (QStringList{"CTK|SUPERVISOR SATU", "REQUEST_ARSIP|", "TRANSAKSI_TAB|DIREKTUR UTAMA"}));
        f.dbgrd1->clickTitle(1);
        EXPECT_EQ(listed(f), (QStringList{"TRANSAKSI_TAB|DIREKTUR UTAMA", "REQUEST_ARSIP|", "CTK|SUPERVISOR SATU"}));
        // Changing to another column starts ascending again, so the empty name comes first.
        f.dbgrd1->clickTitle(0);
        EXPECT_EQ(listed(f).first(), QStringLiteral("REQUEST_ARSIP|")) << "the name column sorts by the joined name";
    });
}

TEST_F(AuthorisationLog, PrintsTheListAndAnEmptyDayWarns)
{
    withScreen([&](Tfr_LapOtorisasi& f) {
        chooseUser(f, QStringLiteral("*"));
        f.dtpTgl->setDate(QDate(2024, 3, 16));
        // Drops earlier messages so that the comparison sees just those of the next click.
        answers.clear();
        sectest::click(f, "bt_cetak");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Tidak ada data !"});
        EXPECT_EQ(fr_FormPreview, nullptr);
        EXPECT_TRUE(f.bt_cetak->isEnabled());

        f.dtpTgl->setDate(kDay);
        answers.clear();
        sectest::click(f, "bt_cetak");
        EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
        Tfr_FormPreview* preview = fr_FormPreview;
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->windowTitle(), QStringLiteral("Print Preview - Laporan Otorisasi"));
        // isVisibleTo asks whether the button would show with its window, so the result doesn't
        // depend on the preview being on screen.
        EXPECT_FALSE(preview->bt_export_xls->isVisibleTo(preview));
        // The page is a list of separate texts, and contains on it matches a whole entry: each
        // part below must be printed as one text of its own. The PDF check further down searches
        // inside one long string instead.
        const QStringList page = preview->Report()->pageTexts(0);
        for (const QString& part : {QStringLiteral("LAPORAN OTORISASI"), QStringLiteral("Tanggal Transaksi 15 Maret 2024"),
                                    QStringLiteral("User : * - Semua"), QStringLiteral("DIREKTUR UTAMA"), QStringLiteral("REQUEST_ARSIP")})
            EXPECT_TRUE(page.contains(part)) << part.toStdString() << " in " << page.join(u'|').toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("LEMBUR")));

        // Both answers are queued before the click, because saving asks for them while the click
        // is still running. The name is given without an ending, and the file is then expected as
        // otorisasi.pdf.
        answers.nextQuestion(true);
        answers.nextFileName(dir.filePath(QStringLiteral("otorisasi")));
        preview->sb_save->click();
        const QString text = ztest::pdfText(dir.filePath(QStringLiteral("otorisasi.pdf")));
        for (const QString& part : {QStringLiteral("LAPORAN OTORISASI"), QStringLiteral("SUPERVISOR SATU"), QStringLiteral("10:15:00")})
            EXPECT_TRUE(text.contains(part)) << part.toStdString();
    });
}

// The print lists what the grid shows: the chosen authoriser's rows (all for
// "*") of the day, in the grid's order, read from the preview's pages.
struct PrintCase {
    const char* name;
    const char* user;   // the authoriser chosen
    int titleClicks;    // clicks on the "Modul" title (1: ascending, 2: descending)
    QStringList kinds;  // the printed rows' modul, in order; empty: nothing to print
};

// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AuthorisationLogPrint : public AuthorisationLog, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(AuthorisationLogPrint, PrintsTheGridsRowsInItsOrder)
{
    const PrintCase& c = GetParam();
    withScreen([&](Tfr_LapOtorisasi& f) {
        chooseUser(f, QString::fromLatin1(c.user));
        for (int i = 0; i < c.titleClicks; ++i)
            f.dbgrd1->clickTitle(1);
        answers.clear();
        sectest::click(f, "bt_cetak");
        if (c.kinds.isEmpty()) {
            EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Tidak ada data !"});
            EXPECT_EQ(fr_FormPreview, nullptr);
            // Leaves the lambda, which ends the case, since there are no pages to read.
            return;
        }
        EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
        ASSERT_NE(fr_FormPreview, nullptr);
        // Collects the kinds in printed order by picking out known codes from all page texts. The
        // unwanted codes SYS, LEMBUR and EPRF are in the filter too, so a wrongly printed row
        // shows up as a mismatch instead of being skipped.
        QStringList kinds;
        for (int page = 0; page < fr_FormPreview->PageCount(); ++page)
            for (const QString& text : fr_FormPreview->Report()->pageTexts(page))
                if (QStringList{"TRANSAKSI_TAB", "CTK", "REQUEST_ARSIP", "SYS", "LEMBUR", "EPRF"}.contains(text.trimmed()))
                    kinds << text.trimmed();
        EXPECT_EQ(kinds, c.kinds);
        // Cuts each entry at the bar, "CTK|SUPERVISOR SATU" becoming "CTK", to compare kinds
        // alone.
        EXPECT_EQ(kinds, listed(f).replaceInStrings(QRegularExpression(QStringLiteral("\\|.*$")), QString()))
            << "the print shows the grid's rows";
    });
}

// The names become part of the test names, so they must be unique and hold only characters gtest
// accepts. User 202 has a cash account but no log rows: he can be chosen, yet there is nothing to
// print.
INSTANTIATE_TEST_SUITE_P(
    Security, AuthorisationLogPrint,
    ::testing::Values(PrintCase{"everyAuthoriserAsWritten", "*", 0, {"TRANSAKSI_TAB", "CTK", "REQUEST_ARSIP"}},
                      PrintCase{"oneAuthoriser", "201", 0, {"CTK"}},
                      PrintCase{"sortedByKind", "*", 1, {"CTK", "REQUEST_ARSIP", "TRANSAKSI_TAB"}},
                      PrintCase{"sortedByKindDescending", "*", 2, {"TRANSAKSI_TAB", "REQUEST_ARSIP", "CTK"}},
                      PrintCase{"authoriserWithoutRows", "202", 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
