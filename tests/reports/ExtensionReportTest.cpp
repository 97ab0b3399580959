// Goal: the extension report lists the extensions of the period for the
// chosen office, its branch with the cash offices when consolidated, or
// every office for "*" (the consolidation box then off), ordered by
// marketing officer and account; an empty period says so; the PDF reads
// back with the title.
// Method: four extensions of the fixture's loans: R001 (001, M1) and R003
// (002, cash office of 001, M2) and R004 (010, M2) in June 2024, R001 again
// in May (outside the period).
#include "reports/loan/LapTransaksiPerpanjanganPTAB.h"
#include "platform/sheet/XlsxReader.h"
#include "tests/reports/ReportsFixture.h"

#include <QTemporaryDir>

using namespace reptest;

namespace extensionreporttest {

// Prints the loan extension report from its own screen and checks the rows, title, total, PDF and
// spreadsheet that come out. Each test starts with the four extensions that SetUp stores. open()
// logs in as the administrator and fills in the screen for June 2024, and printed() presses the
// print button and returns the account numbers of the run. The table-driven test logs in and sets
// up its screens itself, because there the user varies too.
class ExtensionReport : public ReportsDb {
protected:
    void SetUp() override
    {
        ReportsDb::SetUp();
        // Emptied first, so that the four rows below are the whole table and the expected totals
        // hold.
        exec(QStringLiteral("DELETE FROM $DB.kre_perpanjangan_ptab"));
        // The rows go in out of account order, so the sorted lists expected below must come from
        // the report. Only tgl_trans lies in June for R003, whose extension starts on 2025-01-31,
        // so its presence in a June print shows that the period is compared with the transaction
        // date.
        exec(QStringLiteral("INSERT INTO $DB.kre_perpanjangan_ptab (no_rekening, perpanjangan_ke, tgl_trans, tgl_mulai, tgl_selesai, "
                            "jkw_perpanjangan, plafond_awal, plafond_perpanjangan) VALUES "
                            "('R004', 1, '2024-06-10', '2024-04-15', '2024-07-15', 3, 2000000, 2000000), "
                            "('R003', 1, '2024-06-12', '2025-01-31', '2025-04-30', 3, 500000, 0), "
                            "('R001', 2, '2024-06-20', '2024-04-10', '2024-07-10', 3, 3000000, 1500000), "
                            "('R001', 1, '2024-05-20', '2024-04-10', '2024-05-10', 1, 3000000, 1500000)"));
    }
    // Log-in comes before the screen is built, so the screen is created under that user. The
    // caller owns it and may still change the dates before printing.
    std::unique_ptr<Tfr_LapTransaksiPerpanjanganPTAB> open(const char* office, bool consolidated)
    {
        loginAs("admin", "1", "001", "001");
        auto f = std::make_unique<Tfr_LapTransaksiPerpanjanganPTAB>();
        f->kodekantor->setText(QString::fromLatin1(office));
        // Must run after the office is set and before the box is looked at: for "*" the box ends
        // up disabled.
        f->RefreshKodeKantor();
        // setChecked would change a disabled box as well, so the test leaves it alone, as a user
        // would have to.
        if (f->flg_konsolidasi->isEnabled())
            f->flg_konsolidasi->setChecked(consolidated);
        f->tgl1->setDate(QDate(2024, 6, 1));
        f->tgl2->setDate(QDate(2024, 6, 30));
        return f;
    }
    // Gives the accounts in printed order. An empty list means either that no run is there or that
    // the run has no rows, so tests that care about the difference also check lastRun() or the
    // message.
    QStringList printed(Tfr_LapTransaksiPerpanjanganPTAB& f)
    {
        f.bt_cetak->click();
        QStringList rows;
        if (!f.lastRun())
            return rows;
        const zsheet::DataTable& t = f.lastRun()->rows;
        for (int r = 0; r < t.rowCount(); ++r)
            rows << t.value(r, t.columnIndex(QStringLiteral("no_rekening"))).toString();
        return rows;
    }
};

TEST_F(ExtensionReport, OfficesAndConsolidationChooseTheRows)
{
    struct Case {
        const char* office;
        bool consolidated;
        QStringList rows;
    };
    // R003 belongs to cash office 002, so it appears under 001 only with consolidation. R004
    // belongs to branch 010 and needs "*" or its own office. R001 listed twice would mean that its
    // May extension slipped into the period.
    for (const Case& c : {Case{"001", true, {"R001", "R003"}}, Case{"001", false, {"R001"}}, Case{"*", true, {"R001", "R003", "R004"}},
                          Case{"010", true, {"R004"}}}) {
        auto f = open(c.office, c.consolidated);
        EXPECT_EQ(printed(*f), c.rows) << c.office << " " << c.consolidated;
        if (QLatin1String(c.office) == QLatin1String("*"))
            EXPECT_FALSE(f->flg_konsolidasi->isEnabled());
        closePreviews();
    }
    auto f = open("001", true);
    printed(*f);
    ASSERT_TRUE(f->lastRun());
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QStringLiteral("001 - KANTOR PUSAT, Konsolidasi Kas"));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("01 Juni 2024 s/d 30 Juni 2024"));
    // By name within the marketing officer: the same here (one loan each of M1 in 001).
    f->cb_rekap->setCurrentIndex(1);
    EXPECT_EQ(printed(*f), (QStringList{"R001", "R003"}));
}

// User kind × office scope × marketing range → rows, title and the total
// of the extended plafonds (R001 1,500,000, R003 0, R004 2,000,000). The
// report's "*" is every office for each user: the administrator, a teller
// of branch 010 whose lists hold his branch only, and a user with the work
// area A1 (the report has no area rule).
TEST_F(ExtensionReport, UserKindsOfficeScopesAndRangesGiveRowsAndTotals)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
                        "('kasir_pp', '85', 'KASIR PP', '0', 'CS', '010', ''), ('area_pp', '86', 'AREA PP', '0', 'CS', '001', 'A1')"));
    struct User {
        const char* login;
        const char* id;
        const char* office;
    };
    const User admin{"admin", "1", "001"}, teller{"kasir_pp", "85", "010"}, area{"area_pp", "86", "001"};
    // A case without rows expects the "no data" message; its total and title are then not
    // compared.
    struct Case {
        User user;
        const char* office;
        bool consolidated;
        const char* marketing;  // the one officer of the range, "" for none
        QStringList rows;
        const char* total;
        const char* title;
    };
    // The total for "*" is 1,500,000 + 0 + 2,000,000 = 3,500,000. Office 001 totals 1,500,000 with
    // or without consolidation, since R003 adds 0, so there only the row list tells the two cases
    // apart. The last case is empty because R004, the one extension of 010, belongs to M2 while
    // the range asks for M1.
    const Case cases[] = {
        {admin, "*", false, "", {"R001", "R003", "R004"}, "3500000.00", "* - Konsolidasi"},
        {admin, "001", true, "", {"R001", "R003"}, "1500000.00", "001 - KANTOR PUSAT, Konsolidasi Kas"},
        {admin, "001", false, "", {"R001"}, "1500000.00", "001 - KANTOR PUSAT"},
        {admin, "002", false, "", {"R003"}, "0.00", "002 - KAS PASAR"},
        {admin, "*", false, "M2", {"R003", "R004"}, "2000000.00", "* - Konsolidasi, Marketing M2 - BUDI s/d M2 - BUDI"},
        {teller, "*", false, "", {"R001", "R003", "R004"}, "3500000.00", "* - Konsolidasi"},
        {teller, "010", true, "", {"R004"}, "2000000.00", "010 - CABANG GARUT, Konsolidasi Kas"},
        {teller, "001", true, "M1", {"R001"}, "1500000.00", "001 - KANTOR PUSAT, Konsolidasi Kas, Marketing M1 - ANDI s/d M1 - ANDI"},
        {area, "*", false, "", {"R001", "R003", "R004"}, "3500000.00", "* - Konsolidasi"},
        {area, "010", true, "M1", {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user.login) + " " + c.office + (c.consolidated ? " consolidated" : "") + " marketing '" + c.marketing + "'");
        loginAs(c.user.login, c.user.id, c.user.office, c.user.office);
        auto f = std::make_unique<Tfr_LapTransaksiPerpanjanganPTAB>();
        f->kodekantor->setText(QString::fromLatin1(c.office));
        f->RefreshKodeKantor();
        if (f->flg_konsolidasi->isEnabled())
            f->flg_konsolidasi->setChecked(c.consolidated);
        f->tgl1->setDate(QDate(2024, 6, 1));
        f->tgl2->setDate(QDate(2024, 6, 30));
        if (*c.marketing) {
            auto* m = f->range(zreport::RangeKind::Marketing);
            ASSERT_TRUE(m);
            m->check->setChecked(true);
            // The range state is filled in directly, with no picker dialog. Equal ends make a
            // range of one officer, and the two texts are what the title shows, as in "M2 - BUDI
            // s/d M2 - BUDI". Any officer other than M1 gets BUDI's name here, so a case with a
            // third one needs its own text.
            m->state.on = true;
            m->state.from = m->state.to = QString::fromLatin1(c.marketing);
            m->state.fromText = m->state.toText =
                QString::fromLatin1(c.marketing) + (QLatin1String(c.marketing) == QLatin1String("M1") ? QStringLiteral(" - ANDI") : QStringLiteral(" - BUDI"));
        }
        const QStringList rows = printed(*f);
        if (c.rows.isEmpty()) {
            EXPECT_TRUE(rows.isEmpty());
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
            continue;
        }
        EXPECT_EQ(rows, c.rows) << answers.messageTexts().join(u'|').toStdString();
        ASSERT_TRUE(f->lastRun());
        // The test adds up the total from the printed rows and compares it as text with two
        // decimals, so no floating-point rounding comes in.
        Amount total;
        const zsheet::DataTable& t = f->lastRun()->rows;
        for (int r = 0; r < t.rowCount(); ++r)
            total += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("plafond_perpanjangan"))));
        EXPECT_EQ(total.toSql(2), QString::fromLatin1(c.total));
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromLatin1(c.title));
        EXPECT_EQ(f->lastRun()->description, QString::fromLatin1(c.title));
        EXPECT_EQ(f->lastRun()->templateFile, QStringLiteral("RvLapPerpanjanganPTAB.zrpt"));
        closePreviews();
    }
    // The screen opens with "Multi Window" ticked.
    loginAs("admin", "1", "001", "001");
    Tfr_LapTransaksiPerpanjanganPTAB f;
    ASSERT_TRUE(f.chk_multi_window);
    EXPECT_TRUE(f.chk_multi_window->isChecked());
    EXPECT_EQ(f.designerTemplate(), QStringLiteral("RvLapPerpanjanganPTAB.zrpt"));
}

TEST_F(ExtensionReport, AnEmptyPeriodIsSaidAndThePdfReadsBack)
{
    auto f = open("*", true);
    // R001 and R004 have extensions that end in July, on the 10th and the 15th, yet none was
    // entered then. The empty result therefore shows that the end date does not count.
    f->tgl1->setDate(QDate(2024, 7, 1));
    f->tgl2->setDate(QDate(2024, 7, 31));
    f->bt_cetak->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
    // The same screen prints again, so an empty period must leave it usable.
    f->tgl1->setDate(QDate(2024, 6, 1));
    f->tgl2->setDate(QDate(2024, 6, 30));
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview());
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN PERPANJANGAN KREDIT", "NASABAH 1", "R004", "2,000,000.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
    // The preview's spreadsheet export holds the rows.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("perpanjangan.xlsx"));
    // Both answers are queued before the click, because the export asks for them while the click
    // is being handled.
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->bt_export_xls2->click();
    const auto book = zsheet::readXlsx(file);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
    QStringList accounts;
    const auto& sheet = book->sheets.front();
    // The scan goes row by row over the first 30 columns and picks cells by their text, so
    // headings and the account's column position don't matter, while the order of the rows does.
    // Another column with text starting "R00" would add extra entries.
    for (int r = 0; r < sheet.rowCount(); ++r)
        for (int c = 0; c < 30; ++c)
            if (sheet.cell(r, c).toString().startsWith(u"R00"))
                accounts << sheet.cell(r, c).toString();
    EXPECT_EQ(accounts, (QStringList{"R001", "R003", "R004"}));
}

}  // namespace extensionreporttest
