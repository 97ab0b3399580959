// Goal: the funding-request transaction report: the selection (period,
// office or its whole branch, line kind, user, status) as worked out by
// hand, and the bulk-transfer sheet of three lines of 1,500,000.40,
// 2,000,000 and 499,999.50: its header row first with the count 3 and the
// sum 4,000,000 (rounded once after summing), then the lines; read back
// from the written workbook.
// Method: requests and lines written straight into rff and rff_detail
// (business date 30 June 2024):
//   R1 001 by akt1   DONE      200 PENARIKAN  1,500,000.40  29 June
//   R2 002 by kas2   DONE      200 PENARIKAN  2,000,000.00  30 June
//   R3 001 by akt1   DONE      201 PEMBAYARAN   499,999.50  30 June
//   R4 001 by akt1   ON QUEUE  200 PENARIKAN      1,000.00  30 June
//   R5 010 by cab10  DONE      200 PENARIKAN      7,000.00  30 June
#include "platform/sheet/XlsxReader.h"
#include "reports/cash/LapTransaksiRFF.h"
#include "tests/reports/ReportsFixture.h"

#include <QTemporaryDir>

using namespace reptest;

namespace rffreporttest {

// The rows are written once for the whole suite and the tests only read them, so a new test that
// changes ids 9101 to 9105 would disturb the others. Each test sets the form's boxes, presses a
// button and reads the outcome from lastRun() or from the written file.
class RffReport : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        // This function hides the base class's one of the same name, so the base setup has to be
        // called by hand, and before the first statement is run.
        ReportsDb::SetUpTestSuite();
        // Rows left behind by a run that was cut short would otherwise clash with these or be
        // listed twice.
        clear();
        exec(QStringLiteral(
            "INSERT INTO $DB.rff (id, no_rff, request_by, request_date, kode_kantor, subject, request_status, request_funding) VALUES "
            "(9101, 'R1', 'akt1', '2024-06-29', '001', 'S1', 'DONE', 1500000.40), "
            "(9102, 'R2', 'kas2', '2024-06-30', '002', 'S2', 'DONE', 2000000), "
            "(9103, 'R3', 'akt1', '2024-06-30', '001', 'S3', 'DONE', 499999.50), "
            "(9104, 'R4', 'akt1', '2024-06-30', '001', 'S4', 'ON QUEUE', 1000), "
            "(9105, 'R5', 'cab10', '2024-06-30', '010', 'S5', 'DONE', 7000)"));
        // The last row is a credit line (d_or_k 'K') of R1 with no kind and 99,999,999. No
        // expected list or total holds it: R1 must appear once, and all five requests must add up
        // to 4,007,999.90.
        exec(QStringLiteral(
            "INSERT INTO $DB.rff_detail (rff_id, kode_trans, deskripsi_trans, rek_transfer, kode_bank, nama_bank, kode_transfer, "
            "d_or_k, subject, jumlah) VALUES "
            "(9101, '200', 'PENARIKAN TABUNGAN NASABAH', 'T1', '008', 'MANDIRI', 'LLG', 'D', 'PEMILIK 1', 1500000.40), "
            "(9102, '200', 'PENARIKAN TABUNGAN NASABAH', 'T2', '008', 'MANDIRI', 'LLG', 'D', 'PEMILIK 2', 2000000), "
            "(9103, '201', 'PEMBAYARAN REKENING GIRO KANTOR', 'T3', '009', 'BNI', 'RTG', 'D', 'PEMILIK 3', 499999.50), "
            "(9104, '200', 'PENARIKAN TABUNGAN NASABAH', 'T4', '008', 'MANDIRI', 'LLG', 'D', 'PEMILIK 4', 1000), "
            "(9105, '200', 'PENARIKAN TABUNGAN NASABAH', 'T5', '008', 'MANDIRI', 'LLG', 'D', 'PEMILIK 5', 7000), "
            "(9101, NULL, NULL, NULL, NULL, NULL, NULL, 'K', 'KAS', 99999999)"));
    }
    static void TearDownTestSuite() { clear(); }
    static void clear()
    {
        // The lines go before the requests they point to by rff_id; BETWEEN takes in both end ids.
        exec(QStringLiteral("DELETE FROM $DB.rff_detail WHERE rff_id BETWEEN 9101 AND 9105"));
        exec(QStringLiteral("DELETE FROM $DB.rff WHERE id BETWEEN 9101 AND 9105"));
    }

    // Opens the form as admin of office 001 with the period running from the given day to
    // kReportDate. The consolidation box is set after the office refresh, so the caller's choice
    // is the last one written.
    std::unique_ptr<Tfr_LapTransaksiRFF> open(const char* office, bool consolidated, QDate from)
    {
        loginAs("admin", "1", "001", "001");
        auto f = std::make_unique<Tfr_LapTransaksiRFF>();
        f->kodekantor->setText(QString::fromLatin1(office));
        f->RefreshKodeKantor();
        f->flg_konsolidasi->setChecked(consolidated);
        f->tgl1->setDate(from);
        f->tgl2->setDate(kReportDate);
        return f;
    }
    // Gives one entry per printed line, in printed order, so a line listed twice or out of order
    // fails the comparison. Without a run the list is empty too, which is why the callers also
    // look at the message when they expect nothing.
    static QStringList numbers(Tfr_LapTransaksiRFF& f)
    {
        QStringList out;
        if (!f.lastRun())
            return out;
        const zsheet::DataTable& t = f.lastRun()->rows;
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.value(r, t.columnIndex(QStringLiteral("no_rff"))).toString();
        return out;
    }
};

TEST_F(RffReport, TheSelectionAsWorkedByHand)
{
    // Each case moves away from the first by a filter or two. Office 001 consolidated takes in 002
    // but not 010, so R5 is missing; starting on 30 June drops R1, dated the 29th; "*" with DONE
    // brings R5 in and leaves out R4, which is still ON QUEUE.
    struct Case {
        const char* name;
        const char* office;
        bool consolidated;
        QDate from;
        const char* kind;
        const char* user;
        const char* status;
        QStringList numbers;
    } cases[] = {
        {"branchConsolidated", "001", true, QDate(2024, 6, 1), "Semua", "*", "ALL", {"R1", "R2", "R3", "R4"}},
        {"officeAlone", "001", false, QDate(2024, 6, 1), "Semua", "*", "ALL", {"R1", "R3", "R4"}},
        {"oneDay", "001", true, kReportDate, "Semua", "*", "ALL", {"R2", "R3", "R4"}},
        {"kind", "001", true, QDate(2024, 6, 1), "PEMBAYARAN REKENING GIRO KANTOR", "*", "ALL", {"R3"}},
        {"user", "001", true, QDate(2024, 6, 1), "Semua", "kas2", "ALL", {"R2"}},
        {"status", "001", true, QDate(2024, 6, 1), "Semua", "*", "ON QUEUE", {"R4"}},
        {"allOffices", "*", false, QDate(2024, 6, 1), "Semua", "*", "DONE", {"R1", "R2", "R3", "R5"}},
    };
    for (const Case& c : cases) {
        auto f = open(c.office, c.consolidated, c.from);
        f->cb_jenis_transaksi->setCurrentText(QString::fromLatin1(c.kind));
        // The user list comes from the user table; a requester of the
        // fixture who is not a user there is added as the list would show him.
        if (f->cb_user_id->findData(QString::fromLatin1(c.user)) < 0)
            f->cb_user_id->addItem(QString::fromLatin1(c.user).toUpper(), QString::fromLatin1(c.user));
        // The user is found by the item's data, the login as stored, and not by the upper-case
        // text shown.
        f->cb_user_id->setCurrentIndex(f->cb_user_id->findData(QString::fromLatin1(c.user)));
        f->status->setCurrentText(QString::fromLatin1(c.status));
        f->bt_cetak->click();
        // The form's messages are added to the failure text, since a refused print leaves an empty
        // list with no other trace.
        EXPECT_EQ(numbers(*f), c.numbers) << c.name << answers.messageTexts().join(u'\n').toStdString();
        closePreviews();
    }
    // A user's choice reaches the statement quoted, never as SQL.
    auto f = open("001", true, QDate(2024, 6, 1));
    // The text is added as an item first because a box that is not editable can only select what
    // it holds. Pasted raw between quotes it would make the condition true for every line; as a
    // quoted value it equals no kind, so nothing is found.
    f->cb_jenis_transaksi->addItem(QStringLiteral("X' OR '1'='1"));
    f->cb_jenis_transaksi->setCurrentText(QStringLiteral("X' OR '1'='1"));
    f->bt_cetak->click();
    EXPECT_EQ(numbers(*f), QStringList());
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
}

// Each kind of user, office choice and filter: the lines, their total and
// the title. "*" is the whole bank for every user (the report narrows
// nothing on "*"); the teller of 001 and the accountant of area A1 print
// any office they type (the report has no area rule).
TEST_F(RffReport, UserKindsOfficesAndFiltersListTheirLinesAndTotals)
{
    // REPLACE lets the test run again on a database that already holds this user.
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
                        "('akuntan1', '84', 'AKUNTAN AREA', '0', 'ACCOUNTING', '001', 'A1')"));
    struct User {
        const char* login;
        const char* id;
    };
    const User admin{"admin", "1"}, teller{"teller1", "102"}, akuntan{"akuntan1", "84"};
    // An empty list of numbers marks a case that must find nothing; its total and title are then
    // not compared. The title names a filter only when it narrows: cab10 adds "User ID : CAB10",
    // while "Semua", "*" and "ALL" add nothing. Office "*" reads "Konsolidasi" even with the box
    // unticked.
    struct Case {
        User user;
        const char* office;
        bool consolidated;
        const char* kind;
        const char* requester;
        const char* status;
        QStringList numbers;
        const char* total;
        const char* title;
    } cases[] = {
        {admin, "*", false, "Semua", "*", "ALL", {"R1", "R2", "R3", "R4", "R5"}, "4007999.90", "* - Konsolidasi"},
        {admin, "001", true, "Semua", "*", "DONE", {"R1", "R2", "R3"}, "3999999.90", "001 - KANTOR PUSAT, Konsolidasi,Status : DONE"},
        {teller, "*", false, "Semua", "*", "DONE", {"R1", "R2", "R3", "R5"}, "4006999.90", "* - Konsolidasi,Status : DONE"},
        {teller, "002", false, "Semua", "*", "ALL", {"R2"}, "2000000.00", "002 - KAS PASAR"},
        {teller, "001", false, "PENARIKAN TABUNGAN NASABAH", "*", "ALL", {"R1", "R4"}, "1501000.40",
         "001 - KANTOR PUSAT,Jenis Transaksi : PENARIKAN TABUNGAN NASABAH"},
        {akuntan, "010", false, "Semua", "cab10", "ALL", {"R5"}, "7000.00", "010 - CABANG GARUT,User ID : CAB10"},
        {akuntan, "010", false, "Semua", "*", "REJECT", {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user.login) + " " + c.office + (c.consolidated ? " consolidated " : " ") + c.kind + " "
                     + c.requester + " " + c.status);
        // The session office stays 001 for every user, so 002 and 010 are offices typed by someone
        // logged in elsewhere.
        loginAs(c.user.login, c.user.id, "001", "001");
        // The form is built here and not through open(), which would log in as admin again.
        Tfr_LapTransaksiRFF f;
        f.kodekantor->setText(QString::fromLatin1(c.office));
        f.RefreshKodeKantor();
        f.flg_konsolidasi->setChecked(c.consolidated);
        f.tgl1->setDate(QDate(2024, 6, 1));
        f.tgl2->setDate(kReportDate);
        f.cb_jenis_transaksi->setCurrentText(QString::fromLatin1(c.kind));
        // A box that is not editable keeps its old choice when the text is not in its list;
        // without this check the case would run on the wrong kind.
        ASSERT_EQ(f.cb_jenis_transaksi->currentText(), QString::fromLatin1(c.kind));
        if (f.cb_user_id->findData(QString::fromLatin1(c.requester)) < 0)
            f.cb_user_id->addItem(QString::fromLatin1(c.requester).toUpper(), QString::fromLatin1(c.requester));
        f.cb_user_id->setCurrentIndex(f.cb_user_id->findData(QString::fromLatin1(c.requester)));
        f.status->setCurrentText(QString::fromLatin1(c.status));
        f.bt_cetak->click();
        // The form is new in each round, so lastRun() cannot hold the run of an earlier case.
        if (c.numbers.isEmpty()) {
            EXPECT_FALSE(f.lastRun());
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
            continue;
        }
        EXPECT_EQ(numbers(f), c.numbers) << answers.messageTexts().join(u'\n').toStdString();
        ASSERT_TRUE(f.lastRun());
        // The total is added up from the printed lines, which catches a wrong amount on a right
        // request number: R1 and R4 give 1,500,000.40 + 1,000.00 = 1501000.40.
        Amount total;
        const zsheet::DataTable& t = f.lastRun()->rows;
        for (int r = 0; r < t.rowCount(); ++r)
            total += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("jumlah"))));
        EXPECT_EQ(total.toSql(2), QString::fromLatin1(c.total));
        EXPECT_EQ(f.lastRun()->memos.value(QStringLiteral("MemoCJudul")), QString::fromLatin1(c.title));
        EXPECT_EQ(f.lastRun()->memos.value(QStringLiteral("MemoCPeriode")), QStringLiteral("Periode 01 Juni 2024 s/d 30 Juni 2024"));
        closePreviews();
    }
}

TEST_F(RffReport, TheBulkTransferSheetHeaderFirstWithItsTotals)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("mcm.xlsx"));
    auto f = open("001", true, QDate(2024, 6, 1));
    f->status->setCurrentText(QStringLiteral("DONE"));
    // Both answers are queued before the click, because the form asks its questions while the
    // click is still being handled.
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->bt_excel_mcm->click();
    QString error;
    const auto book = zsheet::readXlsx(file, &error);
    ASSERT_TRUE(book.has_value()) << error.toStdString() << answers.messageTexts().join(u'\n').toStdString();
    const zsheet::SheetCells& sheet = book->sheets.first();
    auto text = [&](int r, int c) { return sheet.cell(r, c).toString(); };
    // The header is the first row with "P" in its first column, wherever it stands; -1 means none
    // was found, and the check below stops the test before that is used as a row.
    int header = -1;
    for (int r = 0; r < sheet.rowCount() && header < 0; ++r)
        if (text(r, 0) == u"P")
            header = r;
    ASSERT_GE(header, 0);
    EXPECT_EQ(text(header, 1), QStringLiteral("20240630"));
    EXPECT_EQ(text(header, 3), QStringLiteral("3"));
    // The exact sum is 3,999,999.90, so cutting off the decimals would show 3999999 here.
    EXPECT_EQ(text(header, 4), QStringLiteral("4000000"));
    // The header and three lines end the sheet: a line for R4 or R5, or a closing row, would fail.
    ASSERT_EQ(sheet.rowCount(), header + 4);
    EXPECT_EQ(text(header + 1, 0), QStringLiteral("T1"));
    EXPECT_EQ(text(header + 1, 6), QStringLiteral("1500000"));
    // R3's 499,999.50 goes up to 500000, while R1's 1,500,000.40 above goes down to 1500000.
    EXPECT_EQ(text(header + 3, 6), QStringLiteral("500000"));

    // An empty selection writes nothing: a sheet of the header alone pays nobody.
    f->status->setCurrentText(QStringLiteral("REJECT"));
    // No file name is queued this time; the outcome is judged by the last message given.
    answers.nextQuestion(true);
    f->bt_excel_mcm->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf tidak ada data !"));
}

}  // namespace rffreporttest
