// Goal: the internal statements show each line's month-end values as
// accounting reads them, for every kind of user and office choice: a date
// in the middle of a month gives that month's end, later months stay 0, a
// line shows its own value plus its detail lines' values whatever their
// order, a general account counts its detail accounts (and a detail account
// listed beside it once more), "*" values every office from the journal, a
// branch its offices, the archive box takes the latest snapshot of the
// branch on or before each month end (an account it does not hold counts 0)
// and a year-end closing journal of the month end is added back; the
// branches a user may choose are his own and "*" unless he is entitled; the
// printed PDF and the exported spreadsheet carry the same figures.
// Method: a small statement definition and journals written into the
// tables, worked by hand; the screen opened through its menu command and
// printed; the rows and texts the print hands the preview are compared.
#include "core/FormPreview.h"
#include "core/MenuCommands.h"
#include "ledger/SettingFormLapInternalAkuntansi.h"
#include "platform/db/SqlConnection.h"
#include "platform/sheet/XlsxReader.h"
#include "reports/ledger/LapInternalAccounting.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/platform/PdfText.h"

#include <QTemporaryDir>

using namespace ledgertest;

namespace {

class InternalReport : public LedgerTest {
protected:
    static void SetUpTestSuite()
    {
        LedgerTest::SetUpTestSuite();
        RegisterInternalAccountingCommand();
    }
    void SetUp() override
    {
        LedgerTest::SetUp();
        exec(QStringLiteral("DELETE FROM %1.acc_laporan_internal").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.neraca_saldo").arg(DbName));
        // RN: a total line over cash (the general account 101) and a
        // placement listed with a cash account; an empty line; an expense
        // line that is also the parent of a line listed before it. RLR: one
        // line, to tell the statements apart.
        exec(QStringLiteral("INSERT INTO %1.acc_laporan_internal (id, id_induk, no_urut, deskripsi, kode_perk, hal, `type`, "
                            "jenis_form) VALUES "
                            "(1, 0, 1, 'AKTIVA', '', 1, 'T', 'RN'), "
                            "(2, 1, 2, 'Kas', '101', 1, 'D', 'RN'), "
                            "(3, 1, 3, 'Giro dan kas besar', '1050101; 1010102', 1, 'D', 'RN'), "
                            "(4, 1, 4, 'Kosong', '', 1, 'D', 'RN'), "
                            "(6, 5, 5, 'Listrik', '5010102', 1, 'D', 'RN'), "
                            "(5, 0, 6, 'Biaya', '5010101', 1, 'D', 'RN'), "
                            "(1, 0, 1, 'Pendapatan', '4010101', 1, 'D', 'RLR')")
                 .arg(DbName));
        for (const char* user : {"akt1", "kas2", "cab10"})
            grant(user, "fr_LapInternalAccounting");
        postJournal("GL", "JU", QDate(2024, 1, 10), "001", "modal", {{"1010102", "5000000", "0"}, {"4010101", "0", "5000000"}});
        postJournal("GL", "JU", QDate(2024, 2, 10), "002", "atk", {{"5010101", "250000", "0"}, {"1010101", "0", "250000"}});
        postJournal("GL", "JU", QDate(2024, 3, 20), "001", "listrik", {{"5010102", "100000", "0"}, {"1050101", "0", "100000"}});
        postJournal("GL", "JU", QDate(2024, 3, 5), "010", "modal", {{"1010102", "700000", "0"}, {"4010101", "0", "700000"}});
    }

    // The print's rows: description and the first four months, in thousands.
    static QStringList printed(Tfr_LapInternalAccounting& f)
    {
        if (!f.lastRun())
            return {QStringLiteral("(no print)")};
        const zsheet::DataTable& t = f.lastRun()->rows;
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r) {
            QStringList cells{t.value(r, t.columnIndex(QStringLiteral("deskripsi"))).toString().trimmed()};
            for (int m = 1; m <= 4; ++m)
                cells << t.value(r, t.columnIndex(QStringLiteral("saldo_satuan%1").arg(m))).toString();
            out << cells.join(u'|');
        }
        return out;
    }
    static QStringList branches(Tfr_LapInternalAccounting& f)
    {
        QStringList out;
        for (int i = 0; i < f.cb_cabang->count(); ++i)
            out << f.cb_cabang->itemData(i).toString();
        return out;
    }
    static QCheckBox* archiveBox(Tfr_LapInternalAccounting& f) { return f.findChild<QCheckBox*>(QStringLiteral("flg_test")); }

    void withReport(const std::function<void(Tfr_LapInternalAccounting&)>& body)
    {
        runFromMenu<Tfr_LapInternalAccounting>(answers, "Mfr_LapInternalAccounting", "Laporan Internal Akuntansi", body);
        delete fr_FormPreview;
    }
    QTemporaryDir dir;
};

// The statement by branch 001 (offices 001 and 002) from the journal. Cash
// counts twice in the total: "101" holds the vault named beside it.
// March's column is the end of March, also on the 15th.
const QStringList kBranch001{"AKTIVA|10000.00|9750.00|9650.00|0.00", "Kas|5000.00|4750.00|4750.00|0.00",
                             "Giro dan kas besar|5000.00|5000.00|4900.00|0.00", "Kosong|0.00|0.00|0.00|0.00",
                             "Listrik|0.00|0.00|100.00|0.00", "Biaya|0.00|250.00|350.00|0.00"};
// Every office: branch 010's 700,000 of vault cash in March too.
const QStringList kWholeBank{"AKTIVA|10000.00|9750.00|11050.00|0.00", "Kas|5000.00|4750.00|5450.00|0.00",
                             "Giro dan kas besar|5000.00|5000.00|5600.00|0.00", "Kosong|0.00|0.00|0.00|0.00",
                             "Listrik|0.00|0.00|100.00|0.00", "Biaya|0.00|250.00|350.00|0.00"};

struct PrintCase {
    const char* name;
    const char* user;
    const char* office;  // the login's office (its branch is its own code's)
    QStringList branchesListed;
    const char* branch;  // chosen; "" keeps the one the screen opens on
    bool archive;
    QDate tgl2;
    const char* kind;    // the statement's item
    QStringList rows;
    const char* judul;
};

class InternalReportPrints : public InternalReport, public ::testing::WithParamInterface<PrintCase> {
protected:
    void SetUp() override
    {
        InternalReport::SetUp();
        // February's stored trial balance of office 001 holds 4,800,000 of
        // teller cash and nothing else.
        exec(QStringLiteral("INSERT INTO %1.neraca_saldo (kode_perk, tgl_laporan, kode_kantor, saldo_akhir) VALUES "
                            "('1010101', '2024-02-29', '001', 4800000)").arg(DbName));
    }
};

TEST_P(InternalReportPrints, RowsOfTheChoice)
{
    const PrintCase& c = GetParam();
    loginAs(c.user, c.office, QByteArray(c.office) == "010" ? "010" : "001");
    withReport([&](Tfr_LapInternalAccounting& f) {
        EXPECT_EQ(branches(f), c.branchesListed);
        EXPECT_EQ(f.cb_cabang->currentData().toString(), QByteArray(c.office) == "010" ? QStringLiteral("010") : QStringLiteral("001"));
        EXPECT_EQ(f.tgl2->date(), QDate(2024, 3, 15));
        ASSERT_NE(archiveBox(f), nullptr);
        EXPECT_TRUE(archiveBox(f)->isChecked());
        if (*c.branch)
            f.cb_cabang->setCurrentIndex(f.cb_cabang->findData(QString::fromLatin1(c.branch)));
        archiveBox(f)->setChecked(c.archive);
        f.tgl2->setDate(c.tgl2);
        f.cb_template_laporan->setCurrentIndex(f.cb_template_laporan->findText(QString::fromLatin1(c.kind)));
        click(f, "bt_cetak");
        EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(printed(f), c.rows);
        ASSERT_TRUE(f.lastRun());
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromLatin1(c.judul));
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cNamaLaporan")).toString(), QString::fromLatin1(c.kind).toUpper());
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(),
                  QStringLiteral("Per Tanggal ") + LongDateId(c.tgl2));
        EXPECT_TRUE(f.bt_cetak->isEnabled());
    });
}

const QStringList kAll{"*", "001", "010"};
const QDate kMid(2024, 3, 15);

INSTANTIATE_TEST_SUITE_P(
    Ledger, InternalReportPrints,
    ::testing::Values(
        PrintCase{"accountingOwnBranchJournal", "akt1", "001", kAll, "", false, kMid, "Rekap Neraca", kBranch001,
                  "Cabang : 001 - KANTOR PUSAT"},
        // With the archive: January has no snapshot (the journal);
        // February and March take February's, where only teller cash is
        // held (the vault and the placement count 0).
        PrintCase{"accountingOwnBranchArchive", "akt1", "001", kAll, "", true, kMid, "Rekap Neraca",
                  {"AKTIVA|10000.00|4800.00|4800.00|0.00", "Kas|5000.00|4800.00|4800.00|0.00",
                   "Giro dan kas besar|5000.00|0.00|0.00|0.00", "Kosong|0.00|0.00|0.00|0.00", "Listrik|0.00|0.00|0.00|0.00",
                   "Biaya|0.00|0.00|0.00|0.00"},
                  "Cabang : 001 - KANTOR PUSAT"},
        // "*" is always the journal, archive or not.
        PrintCase{"accountingWholeBank", "akt1", "001", kAll, "*", true, kMid, "Rekap Neraca", kWholeBank, "Cabang : * - Konsolidasi"},
        PrintCase{"accountingOtherBranch", "akt1", "001", kAll, "010", false, kMid, "Rekap Neraca",
                  {"AKTIVA|0.00|0.00|1400.00|0.00", "Kas|0.00|0.00|700.00|0.00", "Giro dan kas besar|0.00|0.00|700.00|0.00",
                   "Kosong|0.00|0.00|0.00|0.00", "Listrik|0.00|0.00|0.00|0.00", "Biaya|0.00|0.00|0.00|0.00"},
                  "Cabang : 010 - CABANG SEPULUH"},
        // A user outside the groups lists his own branch and "*", which
        // still prints the whole bank.
        PrintCase{"branchUserWholeBank", "kas2", "002", {"*", "001"}, "*", false, kMid, "Rekap Neraca", kWholeBank,
                  "Cabang : * - Konsolidasi"},
        PrintCase{"branchUserOwnBranch", "cab10", "010", {"*", "010"}, "", true, kMid, "Rekap Neraca",
                  {"AKTIVA|0.00|0.00|1400.00|0.00", "Kas|0.00|0.00|700.00|0.00", "Giro dan kas besar|0.00|0.00|700.00|0.00",
                   "Kosong|0.00|0.00|0.00|0.00", "Listrik|0.00|0.00|0.00|0.00", "Biaya|0.00|0.00|0.00|0.00"},
                  "Cabang : 010 - CABANG SEPULUH"},
        // A date in February: February's end is the last column.
        PrintCase{"februaryTenth", "akt1", "001", kAll, "", false, QDate(2024, 2, 10), "Rekap Neraca",
                  {"AKTIVA|10000.00|9750.00|0.00|0.00", "Kas|5000.00|4750.00|0.00|0.00", "Giro dan kas besar|5000.00|5000.00|0.00|0.00",
                   "Kosong|0.00|0.00|0.00|0.00", "Listrik|0.00|0.00|0.00|0.00", "Biaya|0.00|250.00|0.00|0.00"},
                  "Cabang : 001 - KANTOR PUSAT"},
        // Income is credit minus debit.
        PrintCase{"profitAndLoss", "akt1", "001", kAll, "*", false, kMid, "Rekap Laba Rugi",
                  {"Pendapatan|5000.00|5000.00|5700.00|0.00"}, "Cabang : * - Konsolidasi"}),
    [](const auto& info) { return std::string(info.param.name); });

// A year-end closing journal dated a month end takes the expense out of the
// journal; the statement adds it back on that month end only.
TEST_F(InternalReport, TheClosingJournalOfAMonthEndIsAddedBack)
{
    postJournal("GL", "CLS", QDate(2024, 2, 29), "001", "tutup tahun", {{"2010101", "250000", "0"}, {"5010101", "0", "250000"}});
    withReport([&](Tfr_LapInternalAccounting& f) {
        archiveBox(f)->setChecked(false);
        click(f, "bt_cetak");
        const QStringList rows = printed(f);
        ASSERT_EQ(rows.size(), 6);
        // February: 250,000 spent, 250,000 closed, 250,000 added back; March:
        // the closed expense is gone, the electricity remains.
        EXPECT_EQ(rows[5], QStringLiteral("Biaya|0.00|250.00|100.00|0.00"));
    });
}

TEST_F(InternalReport, APrintWithoutLinesSaysSo)
{
    exec(QStringLiteral("DELETE FROM %1.acc_laporan_internal WHERE jenis_form='RN'").arg(DbName));
    withReport([&](Tfr_LapInternalAccounting& f) {
        click(f, "bt_cetak");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Tidak ada data !"});
        EXPECT_EQ(fr_FormPreview, nullptr);
    });
}

TEST_F(InternalReport, ThePrintReadsBackAsPdfAndSpreadsheet)
{
    withReport([&](Tfr_LapInternalAccounting& f) {
        archiveBox(f)->setChecked(false);
        click(f, "bt_cetak");
        Tfr_FormPreview* preview = fr_FormPreview;
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->windowTitle(), QStringLiteral("Print Preview - Laporan Internal Akuntansi"));
        answers.nextQuestion(true);
        answers.nextFileName(dir.filePath(QStringLiteral("internal")));
        preview->sb_save->click();
        const QString pdf = dir.filePath(QStringLiteral("internal.pdf"));
        ASSERT_TRUE(QFile::exists(pdf));
        const QString text = ztest::pdfText(pdf);
        for (const QString& part : {QStringLiteral("REKAP NERACA"), QStringLiteral("Per Tanggal 15 Maret 2024"),
                                    QStringLiteral("Cabang : 001 - KANTOR PUSAT"), QStringLiteral("4,750.00"),
                                    QStringLiteral("Listrik")})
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

TEST_F(InternalReport, CtrlF6ShowsTheSettingButtonWhichOpensTheDefinitions)
{
    withReport([&](Tfr_LapInternalAccounting& f) {
        EXPECT_FALSE(f.bt_setting->isVisible());
        QTest::keyClick(&f, Qt::Key_F6, Qt::ControlModifier);
        EXPECT_TRUE(f.bt_setting->isVisible());
        QString opened;
        answers.nextModal([&](QDialog& d) {
            opened = d.objectName();
            return int(QDialog::Accepted);
        });
        click(f, "bt_setting");
        EXPECT_EQ(opened, QStringLiteral("fr_SettingFormLapInternalAkuntansi"));
        QTest::keyClick(&f, Qt::Key_F6, Qt::ControlModifier);
        EXPECT_FALSE(f.bt_setting->isVisible());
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

// At 23:30 UTC on 1 March 2027 it is already 06:30 of 2 March in the bank:
// the print's footer carries the bank's day with the bank's time, not the
// machine's date.
TEST_F(InternalReport, TheFooterIsTheBanksDayAndTime)
{
    const QDateTime before = zdb::SessionClock();
    ztest::setBankClock(QDateTime(QDate(2027, 3, 2), QTime(6, 30)));
    withReport([&](Tfr_LapInternalAccounting& f) {
        click(f, "bt_cetak");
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

}  // namespace
