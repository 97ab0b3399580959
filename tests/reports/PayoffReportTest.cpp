// Goal: "Laporan Angsuran Kredit Pelunasan" gives one line per loan paid off
// in the period: its payoff day's 3xx payments summed, their receipts
// joined (cut at 250), the transaction, code and flag of the day's latest
// payment; payments of other days, bills and a payoff day without payment
// give nothing; a line with only other administration is left out; the
// office scope, the ranges and the receipt narrow it.
// Method: the reports' test bank (ReportsFixture.h) with paid-off loans of
// its own; the screen opened as the menu opens it and printed.
// Worked by hand for 1 to 30 June 2024:
//   P1 001 M1 "01"  paid off 10 Jun: 92001 300 300,000/5,000 B-02 T and
//                   92002 310 200,000/0/1,000/1,500 B-01 O -> one line
//                   92002, 310, O, "B-01,B-02", 500,000/5,000/1,000/1,500;
//                   92003 (5 Jun) and the bill 92004 (10 Jun) not counted
//   P2 010 M2       paid off 20 Jun, its payment on 19 Jun: no line
//   P3 002 M1       paid off 25 Jun, only 2,000 other administration: left out
//   P4 010 M2 "0'1" paid off 28 Jun: 30 payments of 10,000/100 with
//                   receipts KW-0000001 ... -> 300,000/3,000, receipts cut
//                   at 250, the line's transaction 92129
//   P5 001          paid off 2 Jul: outside
#include "reports/loan/LapAngsuranKreditPelunasan.h"
#include "reports/menu/ReportsMenu.h"
#include "core/MenuCommands.h"
#include "tests/reports/ReportsFixture.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace reptest;

// Both lists are joined line by line into one std::string, so a mismatch shows as readable text
// with a line diff instead of raw QStringList bytes. A macro, unlike a helper function, keeps the
// reported line at the caller. An empty list and a list holding one empty string compare as equal
// here.
#define EXPECT_LINES(a, b) EXPECT_EQ((a).join(u'\n').toStdString(), (b).join(u'\n').toStdString())

namespace {

// The loans are written once for the suite and shared by its tests, so a test that needs other
// rows adds them under its own account and removes them again, as P9 does below. The login is
// renewed before each test because ScopesAndFilters changes it.
class PayoffReport : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        // A static SetUpTestSuite hides the one of the base class and GoogleTest calls just the
        // derived one, so the base set-up has to be called by hand, before the first row is
        // written.
        ReportsDb::SetUpTestSuite();
        addScopeUsers();
        // Phone and mobile number are stored apart; the report joins them without a separator, so
        // P1's line is expected to show "022-10812".
        exec(QStringLiteral("UPDATE $DB.nasabah SET telpon = '022-1', hp = '0812' WHERE nasabah_id = 'N1'"));
        // REPLACE overwrites rows with the same key that an aborted run left behind. The doubled
        // quote in '0''1' stores the code 0'1, which the product filter must later carry as a
        // plain value.
        exec(QStringLiteral(
            "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, tgl_realisasi, "
            "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas) VALUES "
            "('P1', 'N1', '001', '01', 'M1', 100, '2024-01-10', '2025-01-10', 600000, 12, 12, 1, '2024-06-10'), "
            "('P2', 'N2', '010', '01', 'M2', 100, '2024-01-10', '2025-01-10', 600000, 12, 12, 1, '2024-06-20'), "
            "('P3', 'N3', '002', '01', 'M1', 100, '2024-01-10', '2025-01-10', 600000, 12, 12, 1, '2024-06-25'), "
            "('P4', 'N4', '010', '0''1', 'M2', 100, '2024-01-10', '2025-01-10', 600000, 12, 12, 1, '2024-06-28'), "
            "('P5', 'N5', '001', '01', 'M1', 100, '2024-01-10', '2025-01-10', 600000, 12, 12, 1, '2024-07-02')"));
        // For P1 the receipt order runs against the transaction order: 92001 holds B-02 and 92002
        // holds B-01. The expected "B-01,B-02" therefore shows that receipts are sorted by their
        // text, while code and flag come from the highest transaction number of the day.
        exec(QStringLiteral(
            "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, bunga, denda, adm_lainnya, "
            "kuitansi, tob, kode_kantor) VALUES "
            "(92001, 'P1', '300', '300', '2024-06-10', 300000, 5000, 0, 0, 'B-02', 'T', '001'), "
            "(92002, 'P1', '310', '310', '2024-06-10', 200000, 0, 1000, 1500, 'B-01', 'O', '001'), "
            "(92003, 'P1', '300', '300', '2024-06-05', 100000, 0, 0, 0, 'B-00', 'T', '001'), "
            "(92004, 'P1', '200', '200', '2024-06-10', 100000, 5000, 0, 0, '', 'T', '001'), "
            "(92005, 'P2', '300', '300', '2024-06-19', 600000, 0, 0, 0, 'B-05', 'T', '010'), "
            "(92006, 'P3', '300', '300', '2024-06-25', 0, 0, 0, 2000, 'B-06', 'T', '002'), "
            "(92008, 'P5', '300', '300', '2024-07-02', 600000, 0, 0, 0, 'B-08', 'T', '001')"));
        QStringList many;
        // Ids run from 92100 to 92129 and receipts from KW-0000001 to KW-0000030, padded with
        // zeros to seven digits. Thirty receipts of 10 characters and 29 commas make 329
        // characters, enough to pass the limit of 250.
        for (int i = 0; i < 30; ++i)
            many << QStringLiteral("(%1, 'P4', '300', '300', '2024-06-28', 10000, 100, 0, 0, 'KW-%2', 'T', '010')")
                        .arg(92100 + i)
                        .arg(i + 1, 7, 10, QChar(u'0'));
        exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, bunga, denda, "
                            "adm_lainnya, kuitansi, tob, kode_kantor) VALUES ")
             + many.join(u','));
        // RunMenuCommand finds the screen by its command name, so the commands are registered
        // before OpensFromTheMenu runs.
        RegisterReportsMenuCommands();
    }
    static void TearDownTestSuite()
    {
        // The payments go before their loans, so no payment is left pointing at a deleted loan.
        // Customer N1 belongs to the shared bank, which is why its row is not deleted and just
        // gets blank phone numbers again.
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening IN ('P1', 'P2', 'P3', 'P4', 'P5')"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('P1', 'P2', 'P3', 'P4', 'P5')"));
        exec(QStringLiteral("UPDATE $DB.nasabah SET telpon = '', hp = '' WHERE nasabah_id = 'N1'"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        // The login must come before a screen is built, since the screen takes its opening branch
        // and office from the logged-in user.
        loginAs("admin", "1", "001", "001");
    }
    // Builds the screen for June 2024 and hands its ownership to the caller. QLineEdit::setText
    // does not emit the signals of a user's typing, so the two Refresh methods are called
    // directly, the branch first and then the area. "*" stands for all branches or areas.
    std::unique_ptr<Tfr_LapAngsuranKreditPelunasan> open(const char* branch, const char* area)
    {
        auto f = std::make_unique<Tfr_LapAngsuranKreditPelunasan>();
        f->tgl1->setDate(QDate(2024, 6, 1));
        f->tgl2->setDate(QDate(2024, 6, 30));
        f->kodecabang->setText(QString::fromLatin1(branch));
        f->RefreshKodeCabang();
        f->kodearea->setText(QString::fromLatin1(area));
        f->RefreshKodeArea();
        return f;
    }
};

TEST_F(PayoffReport, OpensFromTheMenu)
{
    // The answer is queued before the command runs, because the modal screen opens inside
    // RunMenuCommand and the checks must happen while it is open. The cast is unchecked and relies
    // on the command opening this very class.
    answers.nextModal([](QDialog& d) {
        auto& f = static_cast<Tfr_LapAngsuranKreditPelunasan&>(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Laporan Angsuran Kredit Pelunasan"));
        EXPECT_EQ(f.kodecabang->text(), QStringLiteral("001"));
        EXPECT_EQ(f.tgl1->date(), QDate(2024, 6, 1));
        EXPECT_EQ(f.tgl2->date(), kReportDate);
        EXPECT_FALSE(f.chk_multi_window->isChecked());
        EXPECT_FALSE(f.chkReport->isChecked());
        // Rejected closes the screen without a print, so this test looks at the opening values
        // alone.
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_LapAngsuranKreditPelunasan"), QStringLiteral("Pelunasan Kredit"));
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
}

TEST_F(PayoffReport, PayoffDayLinesWorkedByHand)
{
    auto f = open("*", "*");
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
    const zsheet::DataTable lines = f->MyQLapAngsuranKreditPelunasan();
    // Builds the expected receipts the same way as the data. A receipt with its comma takes 11
    // characters, so 22 of them fill 242, and the cut at 250 leaves "KW-00000" of the
    // twenty-third.
    QString cut = QStringLiteral("KW-0000001");
    for (int i = 2; i <= 30; ++i)
        cut += QStringLiteral(",KW-%1").arg(i, 7, 10, QChar(u'0'));
    cut = cut.left(250);
    // P1 adds up to 300,000 + 200,000 = 500,000 principal. P4 has no phone number, hence the empty
    // field after GARUT KOTA, and its id 92129 is the last of the thirty payments. P3 is absent
    // although its office is in scope.
    EXPECT_LINES(rowsOf(lines, {QStringLiteral("kretrans_id"), QStringLiteral("no_rekening"), QStringLiteral("nama_area_kerja"),
                                QStringLiteral("telp"), QStringLiteral("tgl_trans"), QStringLiteral("kode_trans"),
                                QStringLiteral("kuitansi"), QStringLiteral("angsuran_pokok"), QStringLiteral("angsuran_bunga"),
                                QStringLiteral("angsuran_denda"), QStringLiteral("angsuran_adm_lainnya"), QStringLiteral("tunai_or_ob")}),
                 QStringList({"92002|P1|PUSAT KOTA|022-10812|2024-06-10|310|B-01,B-02|500000.00|5000.00|1000.00|1500.00|O",
                              "92129|P4|GARUT KOTA|" + QStringLiteral("|2024-06-28|300|") + cut + "|300000.00|3000.00|0.00|0.00|T"}));
    EXPECT_EQ(lines.text(1, lines.columnIndex(QStringLiteral("kuitansi"))).size(), 250);
    // With all offices and no filter there is nothing to name, so the title is empty.
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString());
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("01 Juni 2024 s/d 30 Juni 2024"));
    const QString text = pdfText(*f->lastPreview());
    // 810,500.00 is the grand total over both lines: P1 gives 500,000 + 5,000 + 1,000 + 1,500 =
    // 507,500 and P4 gives 300,000 + 3,000 = 303,000.
    for (const char* part : {"LAPORAN PELUNASAN KREDIT", "NASABAH 1", "B-01,B-02", "810,500.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();

    // The preview's export: the lines as read.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pelunasan.xlsx"));
    // The question and the file name are asked for during the click on the export button, so both
    // answers have to be queued before it.
    answers.nextQuestion(true);
    answers.nextFileName(file);
    ASSERT_TRUE(f->lastPreview()->bt_export_xlsx);
    f->lastPreview()->bt_export_xlsx->click();
    EXPECT_TRUE(workbookHas(file, QStringLiteral("B-01,B-02"))) << answers.messageTexts().join(u'|').toStdString();
}

// Office scopes x user kinds x filters -> the lines listed and the title.
TEST_F(PayoffReport, ScopesAndFilters)
{
    // The first four fields are the login, the next two the office choice made on the screen. An
    // empty accounts list means that the print must end in the "no data" message, and the title is
    // then not compared.
    struct Case {
        const char* user;
        const char* id;
        const char* office;
        const char* branch;
        const char* chosenBranch;
        const char* chosenArea;
        const char* product;    // multi-select pick, "" none
        const char* marketing;  // one-code range
        const char* receipt;
        bool internal;
        QStringList accounts;
        const char* title;
    };
    // A title starts with ", " when the branch is "*", because the office part before the comma is
    // empty. The two users of office 010 differ on purpose: "*" gives ao_garut2 his own branch,
    // while akt_garut also gets P1 of branch 001.
    const QVector<Case> cases = {
        {"admin", "1", "001", "001", "001", "*", "", "", "", false, {"P1"}, "001 - KANTOR PUSAT, Konsolidasi Area Kerja"},
        {"admin", "1", "001", "001", "010", "010", "", "", "", false, {"P4"}, "010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA"},
        {"admin", "1", "001", "001", "*", "*", "0'1", "", "", false, {"P4"}, ", Kode Produk 0'1"},
        {"admin", "1", "001", "001", "*", "*", "", "M1", "", false, {"P1"}, ", Marketing M1 - ANDI s/d M1 - ANDI"},
        {"admin", "1", "001", "001", "*", "*", "", "", "B-02", false, {"P1"}, ", No Bukti : B-02"},
        {"admin", "1", "001", "001", "*", "*", "", "", "B-00", false, {}, ""},  // a receipt of another day
        {"admin", "1", "001", "001", "*", "*", "", "", "", true, {"P1", "P4"}, ""},
        // A branch user's "*" is his own branch.
        {"ao_garut2", "72", "010", "010", "*", "*", "", "", "", false, {"P4"}, ""},
        {"akt_garut", "73", "010", "010", "*", "*", "", "", "", false, {"P1", "P4"}, ""},
        // A user of a cash office: "*" is his branch.
        {"ao_garut2", "72", "002", "001", "*", "*", "", "", "", false, {"P1"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " " + c.chosenBranch + "/" + c.chosenArea + " " + c.product + c.marketing + c.receipt);
        loginAs(c.user, c.id, c.office, c.branch);
        auto f = open(c.chosenBranch, c.chosenArea);
        if (*c.product) {
            // click() is used instead of setChecked() because it also emits clicked, as a user's
            // click does. The search row is queued before button1 opens the list.
            f->range(zreport::RangeKind::Produk)->check->click();
            pickSearchRow(answers, QString::fromUtf8(c.product));
            f->range(zreport::RangeKind::Produk)->button1->click();
        }
        if (*c.marketing) {
            f->range(zreport::RangeKind::Marketing)->check->click();
            pickSearchRow(answers, QString::fromUtf8(c.marketing));
            // One pick through the first button is enough for a range of one code: the expected
            // title names M1 at both ends.
            f->range(zreport::RangeKind::Marketing)->button1->click();
        }
        f->no_bukti->setText(QString::fromLatin1(c.receipt));
        f->chkReport->setChecked(c.internal);
        f->bt_cetak->click();
        if (c.accounts.isEmpty()) {
            EXPECT_FALSE(f->lastRun());
            // QList::value gives an empty string for an index out of range, so an empty message
            // list fails the comparison instead of crashing at index -1.
            EXPECT_EQ(answers.messageTexts().value(answers.messageTexts().size() - 1), QStringLiteral("Maaf, Tidak ada data !"));
            continue;
        }
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_LINES(rowsOf(f->MyQLapAngsuranKreditPelunasan(), {QStringLiteral("no_rekening")}), c.accounts);
        EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromUtf8(c.title));
        // The screen is destroyed first and the previews closed after it, so the next user starts
        // with neither of them open.
        f.reset();
        closePreviews();
    }
    // A user of a cash office opens on his branch and his own office.
    loginAs("ao_garut2", "72", "002", "001");
    {
        // Built directly and not through open(), which would overwrite the very defaults that are
        // checked. The block ends the screen's life before the next login.
        Tfr_LapAngsuranKreditPelunasan own;
        EXPECT_EQ(own.kodecabang->text(), QStringLiteral("001"));
        EXPECT_EQ(own.kodearea->text(), QStringLiteral("002"));
    }
    loginAs("admin", "1", "001", "001");
    // A ticked product filter with nothing picked is refused.
    auto g = open("*", "*");
    g->range(zreport::RangeKind::Produk)->check->click();
    g->bt_cetak->click();
    EXPECT_FALSE(g->lastRun());
    EXPECT_FALSE(answers.messageTexts().isEmpty());
}

TEST_F(PayoffReport, FifteenDigitAmountsPrintWhole)
{
    // The loan is paid off in September 2024, so it stays outside the June period of the other
    // tests whatever order they run in.
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas) VALUES "
                        "('P9', 'N9', '001', '01', 'M1', 100, '2024-01-10', '2025-01-10', 600000, 12, 12, 1, '2024-09-10')"));
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, bunga, denda, "
                        "adm_lainnya, kuitansi, tob, kode_kantor) VALUES "
                        "(92901, 'P9', '300', '300', '2024-09-10', 123456789012345.67, 123456789012345.67, 123456789012345.67, "
                        "123456789012345.67, 'KUITANSI-PANJANG-01', 'T', '001')"));
    auto f = open("*", "*");
    // open() has set June; both dates are moved to September before the print.
    f->tgl1->setDate(QDate(2024, 9, 1));
    f->tgl2->setDate(QDate(2024, 9, 30));
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
    const QString text = pdfText(*f->lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.67"))) << text.toStdString();
    // The line total is 4 x 123,456,789,012,345.67. Near this size doubles lie 0.0625 apart, so a
    // total kept in a double would print as .69; the expected .68 needs decimal arithmetic.
    EXPECT_TRUE(text.contains(QStringLiteral("493,827,156,049,382.68"))) << text.toStdString();
    // The suite's tear-down names P1 to P5, so P9 is removed by the test that wrote it.
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening = 'P9'"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'P9'"));
}

}  // namespace
