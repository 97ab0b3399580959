// Goal: the internal statements show each line's month-end values as
// accounting reads them: a date in the middle of a month gives that month's
// end, later months stay 0, a line shows its own value plus its detail
// lines' values whatever their order, "*" values every office, the archive
// box takes the stored snapshot where the branch has one; the printed PDF
// and the exported spreadsheet carry the same figures.
// Method: a small statement definition and journals written into the tables,
// the screen opened through the menu, the preview's PDF and XLSX exports
// read back.
#include "core/FormPreview.h"
#include "core/MenuCommands.h"
#include "ledger/LapInternalAccounting.h"
#include "ledger/SettingFormLapInternalAkuntansi.h"
#include "ledger/rules/InternalReportRules.h"
#include "platform/db/SqlConnection.h"
#include "platform/sheet/XlsxReader.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/platform/PdfText.h"

#include <QTemporaryDir>

using namespace ledgertest;

namespace {

class InternalReport : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        exec(QStringLiteral("DELETE FROM %1.acc_laporan_internal").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.neraca_saldo").arg(DbName));
        // RN: a total line over cash and a placement listed with a cash
        // account; an empty line; an expense line that is also the parent
        // of a line listed before it.
        exec(QStringLiteral("INSERT INTO %1.acc_laporan_internal (id, id_induk, no_urut, deskripsi, kode_perk, hal, `type`, "
                            "jenis_form) VALUES "
                            "(1, 0, 1, 'AKTIVA', '', 1, 'T', 'RN'), "
                            "(2, 1, 2, 'Kas', '101', 1, 'D', 'RN'), "
                            "(3, 1, 3, 'Giro dan kas besar', '1050101;1010102', 1, 'D', 'RN'), "
                            "(4, 1, 4, 'Kosong', '', 1, 'D', 'RN'), "
                            "(6, 5, 5, 'Listrik', '5010102', 1, 'D', 'RN'), "
                            "(5, 0, 6, 'Biaya', '5010101', 1, 'D', 'RN')")
                 .arg(DbName));
        grant("akt1", "fr_LapInternalAccounting");
        postJournal("GL", "JU", QDate(2024, 1, 10), "001", "modal", {{"1010102", "5000000", "0"}, {"4010101", "0", "5000000"}});
        postJournal("GL", "JU", QDate(2024, 2, 10), "002", "atk", {{"5010101", "250000", "0"}, {"1010101", "0", "250000"}});
        postJournal("GL", "JU", QDate(2024, 3, 20), "001", "listrik", {{"5010102", "100000", "0"}, {"1050101", "0", "100000"}});
        postJournal("GL", "JU", QDate(2024, 3, 5), "010", "modal", {{"1010102", "700000", "0"}, {"4010101", "0", "700000"}});
    }

    // Prints and returns the rows of the report's data: description and the
    // first four months, in thousands.
    QStringList print(Tfr_LapInternalAccounting& f)
    {
        click(f, "bt_cetak");
        EXPECT_TRUE(f.bt_cetak->isEnabled());
        QStringList out;
        zdb::SqlQuery& q = f.MyQLapInternal;
        for (int r = 0; r < q.rowCount(); ++r) {
            QStringList cells{q.value(r, q.fieldIndex(QStringLiteral("deskripsi"))).toString().trimmed()};
            for (int m = 1; m <= 4; ++m)
                cells << q.value(r, q.fieldIndex(QStringLiteral("saldo_satuan%1").arg(m))).toString();
            out << cells.join(u'|');
        }
        return out;
    }
    void withReport(const std::function<void(Tfr_LapInternalAccounting&)>& body)
    {
        runFromMenu<Tfr_LapInternalAccounting>(answers, "Mfr_LapInternalAccounting", "Laporan Internal Akuntansi", body);
        delete fr_FormPreview;
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(InternalReport, MonthEndValuesWithTotalsFromTheJournal)
{
    withReport([&](Tfr_LapInternalAccounting& f) {
        EXPECT_EQ(f.cb_cabang->currentData().toString(), QStringLiteral("001"));
        EXPECT_EQ(f.tgl2->date(), QDate(2024, 3, 15));
        EXPECT_TRUE(f.flg_test->isChecked());
        // Branch 001 (offices 001 and 002), no snapshots: the journal. Cash
        // counts twice in the total: "101" holds the vault named beside it.
        // March's column is the end of March, also on the 15th.
        EXPECT_EQ(print(f), (QStringList{"AKTIVA|10000.00|9750.00|9650.00|0.00", "Kas|5000.00|4750.00|4750.00|0.00",
                                         "Giro dan kas besar|5000.00|5000.00|4900.00|0.00", "Kosong|0.00|0.00|0.00|0.00",
                                         "Listrik|0.00|0.00|100.00|0.00", "Biaya|0.00|250.00|350.00|0.00"}));

        // Every office: branch 010's cash too.
        f.cb_cabang->setCurrentIndex(f.cb_cabang->findData(QStringLiteral("*")));
        const QStringList all = print(f);
        ASSERT_EQ(all.size(), 6);
        EXPECT_EQ(all[1], QStringLiteral("Kas|5000.00|4750.00|5450.00|0.00"));
    });
}

TEST_F(InternalReport, TheArchiveTakesTheBranchsSnapshotAndThePrintReadsBack)
{
    // February's stored trial balance says 4,800,000 of cash (not what the
    // journal gives): with the archive box, February and March show it.
    exec(QStringLiteral("INSERT INTO %1.neraca_saldo (kode_perk, tgl_laporan, kode_kantor, saldo_akhir) VALUES "
                        "('1010101', '2024-02-29', '001', 4800000)").arg(DbName));
    withReport([&](Tfr_LapInternalAccounting& f) {
        const QStringList archived = print(f);
        EXPECT_EQ(archived[1], QStringLiteral("Kas|5000.00|4800.00|4800.00|0.00"));
        f.flg_test->setChecked(false);
        const QStringList journal = print(f);
        EXPECT_EQ(journal[1], QStringLiteral("Kas|5000.00|4750.00|4750.00|0.00"));

        Tfr_FormPreview* preview = fr_FormPreview;
        ASSERT_NE(preview, nullptr);
        answers.nextQuestion(true);
        answers.nextFileName(dir.filePath(QStringLiteral("internal")));
        preview->sb_save->click();
        const QString pdf = dir.filePath(QStringLiteral("internal.pdf"));
        ASSERT_TRUE(QFile::exists(pdf));
        const QString text = ztest::pdfText(pdf);
        for (const QString& part : {QStringLiteral("REKAP NERACA"), QStringLiteral("Per Tanggal 15 Maret 2024"),
                                    QStringLiteral("4,750.00"), QStringLiteral("Listrik")})
            EXPECT_TRUE(text.contains(part)) << part.toStdString();

        const QString xlsx = dir.filePath(QStringLiteral("internal.xlsx"));
        answers.nextQuestion(true);
        answers.nextFileName(xlsx);
        click(*preview, "bt_export_xls2");
        const auto book = zsheet::readXlsx(xlsx);
        ASSERT_TRUE(book.has_value());
        bool found = false;
        for (const auto& row : book->sheets[0].rows)
            for (int c = 0; c + 2 < row.size(); ++c)
                if (row[c].toString().trimmed() == QStringLiteral("Kas"))
                    found = row.contains(QVariant(4750.0));
        EXPECT_TRUE(found);
    });
}

TEST_F(InternalReport, TheSettingScreenNamesALinesAccounts)
{
    Tfr_SettingFormLapInternalAkuntansi f;
    f.show();
    ASSERT_EQ(f.MyQSettingLapInternal.rowCount(), 6);
    f.DBGrid1->setCurrentRow(3);  // "Kosong"
    f.kode_perk->setText(QStringLiteral("5010101"));
    Q_EMIT f.kode_perk->textEdited(f.kode_perk->text());
    f.DBGrid1->setCurrentRow(0);  // leaving the line writes it
    EXPECT_EQ(value(QStringLiteral("SELECT kode_perk FROM %1.acc_laporan_internal WHERE id=4 AND jenis_form='RN'").arg(DbName)),
              QStringLiteral("5010101"));
}

TEST(InternalReportRules, ALineShowsItsOwnValueAndEveryChildsInAnyOrder)
{
    using namespace ledger::rules;
    auto line = [](qint64 id, qint64 parent, const char* type, int value) {
        InternalLine l{id, parent, QString::fromLatin1(type), QString(), {}};
        l.own[0] = Amount::fromInt(value);
        return l;
    };
    const std::vector<InternalLine> lines{line(2, 1, "D", 5), line(1, 0, "T", 99), line(4, 3, "D", 7), line(3, 1, "D", 10),
                                          line(5, 3, "D", 1)};
    const auto shown = RollUpInternalLines(lines);
    EXPECT_EQ(shown[1][0], Amount::fromInt(15));  // the total: its detail lines only
    EXPECT_EQ(shown[3][0], Amount::fromInt(18));  // 10 of its own, 7 before it, 1 after it
    EXPECT_EQ(shown[0][0], Amount::fromInt(5));
    EXPECT_EQ(InternalMonthEnds(QDate(2024, 2, 10)), (std::vector<QDate>{QDate(2024, 1, 31), QDate(2024, 2, 29)}));
}

// At 23:30 UTC on 1 March 2027 it is already 06:30 of 2 March in the bank:
// the print's footer carries the bank's day with the bank's time, not the
// machine's date.
TEST_F(InternalReport, TheFooterIsTheBanksDayAndTime)
{
    const QDateTime before = zdb::SessionClock();
    ztest::setBankClock(QDateTime(QDate(2027, 3, 2), QTime(6, 30)));
    withReport([&](Tfr_LapInternalAccounting& f) {
        print(f);
        Tfr_FormPreview* preview = fr_FormPreview;
        ASSERT_NE(preview, nullptr);
        answers.nextQuestion(true);
        answers.nextFileName(dir.filePath(QStringLiteral("footer")));
        preview->sb_save->click();
        const QString text = ztest::pdfText(dir.filePath(QStringLiteral("footer.pdf")));
        EXPECT_TRUE(text.contains(QStringLiteral("02 Maret 2027 06:30:00"))) << text.toStdString();
    });
    zdb::SetSessionClock(before);
    ztest::resumeBankClock(dm_qln1->MyCon2);
    if (dm_qln1->MyConReport.isConnected())
        ztest::resumeBankClock(dm_qln1->MyConReport);
}
