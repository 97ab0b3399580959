// Goal: "Laporan Transaksi Tabungan" lists each transaction of the period
// once with its amount in the right column (interest 101 a deposit, tax 201
// and fee 205 in their own columns, other debits withdrawals), under the
// accounts' office with or without its branch, the booking office, the
// code, opening/closing and the receipt pattern as typed; its three
// groupings sort and print on their own layouts. "Laporan Rekap Transaksi
// Tabungan" sums the same rows per code and per product. Wide amounts
// print whole on every layout; the spreadsheet reads back.
// Method: savings accounts and their transactions written into tabung and
// tabtrans, worked by hand:
//   TT1 001 product 01 AO M1: 03 Jun 01 +1,000,000 (opening, BK-001);
//       10 Jun 02 -300,000 (booked at 002, BK-0010, adm 1,000);
//       11 Jun 01 0 (never listed); 30 Jun 101 +5,000, 201 -1,000,
//       205 -2,500 (adm 2,500); 1 Jul 01 +50,000 (after the period)
//   TT2 002 product 02 AO M2: 12 Jun 01 +200,000 (BK-002), 20 Jun 02
//       -200,000 (closing), both booked at 002
//   TT3 010 product 01: 15 Jun 01 +700,000 booked at 010; 15 May a
//       15-digit deposit
#include "core/FormPreview.h"
#include "platform/sheet/XlsxReader.h"
#include "reports/funding/LapRekapTransaksiTabungan.h"
#include "reports/funding/LapTransaksiBSS.h"
#include "reports/funding/LapTransaksiTabungan.h"
#include "tests/reports/ReportsFixture.h"
#include <QScopeGuard>

using namespace reptest;

namespace savingstransactionstest {

// Drives the real report screens through their own controls and compares the rows, titles and
// printed text they leave behind with figures worked out from a small fixed set of transactions.
// The suite setup writes that set once, and the tests share it, so a row added inside the June
// 2024 period changes the expected lists and totals of several tests. Each test logs a user in,
// builds a screen, sets its filters, clicks print and then reads the last run or the last preview.
// The login has to come before the screen is built, because the screen takes its default offices
// from it.
class SavingsTransactions : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        // In LIKE the underscore stands for exactly one character, so this clears TT1, TT2 and the
        // like and no longer numbers. Clearing first lets the fixed transaction ids below be
        // inserted again on a database that an earlier run has already filled.
        exec(QStringLiteral("DELETE FROM $DB.tabtrans WHERE no_rekening LIKE 'TT_'"));
        exec(QStringLiteral("DELETE FROM $DB.tabung WHERE no_rekening LIKE 'TT_'"));
        // REPLACE rather than INSERT, so that lookup codes already present do not stop the setup
        // and the descriptions are the ones the tests expect.
        exec(QStringLiteral("REPLACE INTO $DB.tab_produk (kode_produk, deskripsi_produk) VALUES ('01', 'TABUNGAN UMUM'), "
                            "('02', 'TABUNGAN PELAJAR')"));
        exec(QStringLiteral("REPLACE INTO $DB.tab_kode_group2 (kode_group2, deskripsi_group2) VALUES ('M1', 'ANDI'), ('M2', 'BUDI')"));
        exec(QStringLiteral("REPLACE INTO $DB.tab_kode_trans (kode_trans, deskripsi_trans) VALUES ('01', 'SETORAN TUNAI'), "
                            "('02', 'PENARIKAN TUNAI'), ('101', 'BUNGA'), ('201', 'PAJAK'), ('205', 'ADMINISTRASI')"));
        // TT3 has an empty kode_group2 on purpose: grouping by that column must still list its
        // transaction, and sorts it ahead of M1.
        exec(QStringLiteral(
            "INSERT INTO $DB.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_group2, verifikasi, tgl_register) VALUES "
            "('TT1', 'N1', '001', '01', 'M1', 1, '2024-01-02'), ('TT2', 'N2', '002', '02', 'M2', 1, '2024-01-02'), "
            "('TT3', 'N3', '010', '01', '', 1, '2024-01-02')"));
        // The flag column marks openings (1) and closings (2). 96002 is the row that tells the
        // offices apart: its account belongs to 001 but it was booked at 002. It also carries an
        // adm of 1,000 beside its amount, which the transaction list leaves out of the adm column
        // and the recap adds in. 96011 lies in May, so its huge amount stays out of the June
        // totals.
        exec(QStringLiteral(
            "INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, adm, kuitansi, flag, "
            "kode_kantor, userid) VALUES "
            "(96001, '2024-06-03', 'TT1', '01', '100', 1000000, 0, 'BK-001', 1, '001', '901'), "
            "(96002, '2024-06-10', 'TT1', '02', '200', 300000, 1000, 'BK-0010', 0, '002', '901'), "
            "(96003, '2024-06-11', 'TT1', '01', '100', 0, 0, 'BK-003', 0, '001', '901'), "
            "(96004, '2024-06-30', 'TT1', '101', '100', 5000, 0, 'BG-001', 0, '001', '901'), "
            "(96005, '2024-06-30', 'TT1', '201', '200', 1000, 0, 'BG-002', 0, '001', '901'), "
            "(96006, '2024-06-30', 'TT1', '205', '200', 2500, 2500, 'BG-003', 0, '001', '901'), "
            "(96007, '2024-07-01', 'TT1', '01', '100', 50000, 0, 'BK-004', 0, '001', '901'), "
            "(96008, '2024-06-12', 'TT2', '01', '100', 200000, 0, 'BK-002', 1, '002', '901'), "
            "(96009, '2024-06-20', 'TT2', '02', '200', 200000, 0, 'BK-005', 2, '002', '901'), "
            "(96010, '2024-06-15', 'TT3', '01', '100', 700000, 0, 'BK-006', 1, '010', '901'), "
            "(96011, '2024-05-15', 'TT3', '01', '100', 123456789012345.67, 0, 'BK-007', 0, '010', '901')"));
    }

    // Gives each test the same starting user at office 001. Tests that need another user log in
    // again before they build their screen.
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }

    // Builds a screen of either report, since both have the same office and date controls. An
    // office code missing from the list makes findData return -1, which leaves the combo box with
    // nothing selected.
    template <class Screen>
    std::unique_ptr<Screen> open(const char* office, bool consolidated, const QDate& from = QDate(2024, 6, 1),
                                 const QDate& to = QDate(2024, 6, 30))
    {
        auto f = std::make_unique<Screen>();
        f->cb_kantor->setCurrentIndex(f->cb_kantor->findData(QString::fromLatin1(office)));
        // Runs the screen's reaction to the chosen office before the branch box is looked at,
        // since whether that box is enabled can depend on the office.
        f->cb_kantorClick();
        // setChecked also works on a disabled box, so without this test a case could set a state
        // that a user could not reach. When the box is disabled, the consolidated argument has no
        // effect.
        if (f->flg_konsolidasi->isEnabled())
            f->flg_konsolidasi->setChecked(consolidated);
        f->tgl1->setDate(from);
        f->tgl2->setDate(to);
        return f;
    }

    // Turns the named columns of each row into one string, such as "TT1|96001", and keeps the
    // table's row order, so a comparison checks sorting as well as content. Callers that don't
    // care about order sort the result themselves.
    static QStringList rows(const zsheet::DataTable& t, const QStringList& columns)
    {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r) {
            QStringList cells;
            for (const QString& c : columns)
                cells << t.text(r, t.columnIndex(c));
            out << cells.join(u'|');
        }
        return out;
    }
    // Selects by the stored code, not by the text shown. An unknown code clears the selection
    // instead of failing here.
    static void choose(QComboBox* box, const char* value) { box->setCurrentIndex(box->findData(QString::fromLatin1(value))); }
};

// Filters x office scopes x users -> the transactions listed and the four
// totals.
TEST_F(SavingsTransactions, FiltersAndOfficeScopesListTheirTransactions)
{
    struct Case {
        const char* name;
        const char* user;
        const char* office;
        bool consolidated;
        // Office where the transaction was booked, a filter separate from the account's office
        // above.
        const char* bookedAt;
        const char* code;
        // Position in the list: 0 for every kind, 1 openings, 2 closings, 3 both.
        int kind;
        // Typed into the receipt field as it stands; a % in it works as a wildcard.
        const char* receipt;
        // Expected ids in ascending order. An empty list means the screen must report that there
        // is no data.
        QStringList ids;
        // Null where no rows are expected, since the loop moves on before reading it.
        const char* totals;  // setoran|pengambilan|adm|pajak
    };
    // For whole_bank, deposits are 1,000,000 + 5,000 + 200,000 + 700,000 = 1,905,000 and
    // withdrawals 300,000 + 200,000 = 500,000; the 2,500 fee and 1,000 tax stand apart.
    // office_alone keeps 96002 although it was booked at 002, because that filter follows the
    // account. "BK-001%" also finds BK-0010, while plain "BK-001" does not. The quote in "BK'001"
    // must be taken as part of the text and end in the no-data message, not in an SQL error.
    const Case cases[] = {
        {"whole_bank", "admin", "*", false, "*", "*", 0, "", {"96001", "96002", "96004", "96005", "96006", "96008", "96009", "96010"},
         "1905000.00|500000.00|2500.00|1000.00"},
        {"office_alone", "admin", "001", false, "*", "*", 0, "", {"96001", "96002", "96004", "96005", "96006"},
         "1005000.00|300000.00|2500.00|1000.00"},
        {"office_with_branch", "admin", "001", true, "*", "*", 0, "",
         {"96001", "96002", "96004", "96005", "96006", "96008", "96009"}, "1205000.00|500000.00|2500.00|1000.00"},
        {"booked_at_002", "admin", "*", false, "002", "*", 0, "", {"96002", "96008", "96009"}, "200000.00|500000.00|0.00|0.00"},
        {"interest_code", "admin", "*", false, "*", "101", 0, "", {"96004"}, "5000.00|0.00|0.00|0.00"},
        {"openings", "admin", "*", false, "*", "*", 1, "", {"96001", "96008", "96010"}, "1900000.00|0.00|0.00|0.00"},
        {"closings", "admin", "*", false, "*", "*", 2, "", {"96009"}, "0.00|200000.00|0.00|0.00"},
        {"openings_and_closings", "admin", "*", false, "*", "*", 3, "", {"96001", "96008", "96009", "96010"},
         "1900000.00|200000.00|0.00|0.00"},
        {"receipt_exact", "admin", "*", false, "*", "*", 0, "BK-001", {"96001"}, "1000000.00|0.00|0.00|0.00"},
        {"receipt_prefix", "admin", "*", false, "*", "*", 0, "BK-001%", {"96001", "96002"}, "1000000.00|300000.00|0.00|0.00"},
        {"receipt_quote", "admin", "*", false, "*", "*", 0, "BK'001", {}, nullptr},
        {"branch_user_own_office", "cs_garut", "010", false, "*", "*", 0, "", {"96010"}, "700000.00|0.00|0.00|0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the messages of the previous case, so the no-data check below can't be met by an
        // old one.
        answers.clear();
        loginAs(c.user, "1", QByteArray(c.user) == "admin" ? "001" : "010", QByteArray(c.user) == "admin" ? "001" : "010");
        auto f = open<Tfr_LapTransaksiTabungan>(c.office, c.consolidated);
        // A new screen starts with the user's own office here, so even "*" has to be chosen;
        // otherwise whole_bank would lose the rows booked at 002 and 010.
        choose(f->cb_kantor_user, c.bookedAt);
        choose(f->cb_kode_transaksi, c.code);
        f->cb_jenis_transaksi->setCurrentIndex(c.kind);
        f->no_bukti->setText(QString::fromLatin1(c.receipt));
        f->cb_rekap->setCurrentIndex(1);  // by account: a stable order for the ids
        f->bt_cetak->click();
        if (c.ids.isEmpty()) {
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Tidak ada data !")));
            continue;
        }
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        const zsheet::DataTable& t = f->lastRun()->rows;
        QStringList ids = rows(t, {QStringLiteral("tabtrans_id")});
        // Ids are sorted as text, which matches number order because they all have five digits.
        ids.sort();
        EXPECT_EQ(ids, c.ids);
        QStringList totals;
        // Same order as the totals field of the case, joined with the same separator.
        for (const char* column : {"setoran_pokok", "pengambilan_pokok", "adm", "pajak"})
            totals << totalOf(t, column);
        EXPECT_EQ(totals.join(u'|'), QString::fromLatin1(c.totals));
    }
}

// Opened and printed at once (only the start date turned back to the 1st):
// the user's own office as the accounts' office, its whole branch when it
// heads one, and the user's own office as the booking office.
TEST_F(SavingsTransactions, OpenedAndPrintedAtOnceByTheUsersOffice)
{
    struct Case {
        const char* name;
        const char* office;
        const char* branch;
        // Expected starting state of the branch box, which is checked and not set.
        bool consolidated;
        QStringList ids;
    };
    // Both office filters apply together here. For 001 with its branch, 96002, 96008 and 96009
    // drop out because they were booked at 002. For 002, 96002 drops out because its account
    // belongs to 001.
    const Case cases[] = {
        {"branch_head", "001", "001", true, {"96001", "96004", "96005", "96006"}},
        {"cash_office", "002", "001", false, {"96008", "96009"}},
        {"other_branch", "010", "010", true, {"96010"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        loginAs("teller", "7", c.office, c.branch);
        // Built directly and not through open(), which would overwrite the very defaults under
        // test.
        auto f = std::make_unique<Tfr_LapTransaksiTabungan>();
        EXPECT_EQ(f->cb_kantor->currentData().toString(), QString::fromLatin1(c.office));
        EXPECT_EQ(f->flg_konsolidasi->isChecked(), c.consolidated);
        EXPECT_EQ(f->cb_kantor_user->currentData().toString(), QString::fromLatin1(c.office));
        f->tgl1->setDate(QDate(2024, 6, 1));
        // The end date is left as the screen set it, so this checks the default that the listing
        // then relies on.
        EXPECT_EQ(f->tgl2->date(), QDate(2024, 6, 30));
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        QStringList ids = rows(f->lastRun()->rows, {QStringLiteral("tabtrans_id")});
        ids.sort();
        EXPECT_EQ(ids, c.ids);
    }
}

// The title names the booking office, the code and the kind also when they
// are "*"; each grouping sorts by its key and prints on its own layout.
TEST_F(SavingsTransactions, TitleAndGroupings)
{
    // Booking office, code and kind stay untouched, so the title shows the defaults: the office of
    // the logged-in user and "*" for the other two.
    auto f = open<Tfr_LapTransaksiTabungan>("001", true);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(f->lastRun()->description, QStringLiteral("001 - KANTOR PUSAT, Konsolidasi, Kantor User 001 - KANTOR PUSAT, "
                                                        "Kode Transaksi * - Semua, Jenis Transaksi * - Semua"));
    struct Case {
        int grouping;
        const char* templateFile;
        // Grouping key and transaction id in printed order, compared without sorting.
        QStringList firstColumn;
    };
    const Case cases[] = {
        {0, "RvLapTransaksiTabungan.zrpt", {"01|96001", "01|96002", "01|96004", "01|96005", "01|96006", "01|96010", "02|96008", "02|96009"}},
        {1, "RvLapTransaksiTabungan2.zrpt", {"TT1|96001", "TT1|96002", "TT1|96004", "TT1|96005", "TT1|96006", "TT2|96008", "TT2|96009", "TT3|96010"}},
        {2, "RvLapTransaksiTabungan3.zrpt", {"|96010", "M1|96001", "M1|96002", "M1|96004", "M1|96005", "M1|96006", "M2|96008", "M2|96009"}},
    };
    // Indexed by the grouping number, so the order must follow the entries of cb_rekap.
    const QString keys[] = {QStringLiteral("kode_produk"), QStringLiteral("no_rekening"), QStringLiteral("kode_group2")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grouping);
        auto g = open<Tfr_LapTransaksiTabungan>("*", false);
        choose(g->cb_kantor_user, "*");
        g->cb_rekap->setCurrentIndex(c.grouping);
        // Both print buttons must give the same layout and the same rows.
        for (QPushButton* button : {g->bt_cetak, g->bt_cetak2}) {
            button->click();
            ASSERT_TRUE(g->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
            EXPECT_EQ(g->lastRun()->templateFile, QString::fromLatin1(c.templateFile));
            EXPECT_EQ(rows(g->lastRun()->rows, {keys[c.grouping], QStringLiteral("tabtrans_id")}), c.firstColumn);
            ASSERT_TRUE(g->lastPreview());
            // The deposit total of the whole bank, looked for in the printed text to show that the
            // layout prints its sum and not just that the rows were fetched.
            const QString text = pdfText(*g->lastPreview());
            EXPECT_TRUE(text.contains(QStringLiteral("1,905,000.00"))) << text.toStdString();
        }
        // The screen goes first and then its preview windows, so the next grouping starts with
        // none open.
        g.reset();
        closePreviews();
    }
}

// The recap per code and per product sums the same rows: all of family 100
// as deposits, all of family 200 as withdrawals, the fee column as adm.
TEST_F(SavingsTransactions, RecapPerCodeAndPerProduct)
{
    struct Case {
        const char* name;
        const char* office;
        bool consolidated;
        int grouping;
        const char* code;
        QStringList rows;  // kode|setoran|pengambilan|adm
    };
    // Unlike the list, the recap counts tax and fee as withdrawals. Product 01 has deposits of
    // 1,000,000 + 5,000 + 700,000 = 1,705,000, withdrawals of 300,000 + 1,000 + 2,500 = 303,500
    // and adm of 1,000 + 2,500 = 3,500. The fee row 205 therefore shows its 2,500 in both columns.
    // office_alone still counts the 300,000 booked at 002, because the account's office decides.
    const Case cases[] = {
        {"per_code", "*", false, 0, "*",
         {"01|1900000.00|0.00|0.00", "02|0.00|500000.00|1000.00", "101|5000.00|0.00|0.00", "201|0.00|1000.00|0.00",
          "205|0.00|2500.00|2500.00"}},
        {"per_product", "*", false, 1, "*", {"01|1705000.00|303500.00|3500.00", "02|200000.00|200000.00|0.00"}},
        {"per_product_one_code", "*", false, 1, "01", {"01|1700000.00|0.00|0.00", "02|200000.00|0.00|0.00"}},
        {"office_alone", "001", false, 0, "02", {"02|0.00|300000.00|1000.00"}},
        {"office_with_branch", "001", true, 0, "02", {"02|0.00|500000.00|1000.00"}},
        {"other_branch", "010", false, 1, "*", {"01|700000.00|0.00|0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = open<Tfr_LapRekapTransaksiTabungan>(c.office, c.consolidated);
        f->cb_rekap->setCurrentIndex(c.grouping);
        choose(f->cb_kode_trans, c.code);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(rows(f->lastRun()->rows, {QStringLiteral("kode"), QStringLiteral("setoran_pokok"), QStringLiteral("pengambilan_pokok"),
                                            QStringLiteral("adm")}),
                  c.rows);
        f.reset();
        closePreviews();
    }
    // The title must name the code with its description and the grouping, so both are set away
    // from the first entry.
    auto f = open<Tfr_LapRekapTransaksiTabungan>("001", true);
    choose(f->cb_kode_trans, "02");
    f->cb_rekap->setCurrentIndex(1);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun());
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(),
              QStringLiteral("001 - KANTOR PUSAT, Konsolidasi, 02 - PENARIKAN TUNAI, Rekap Berdasarkan: Kode Produk"));
}

// A 15-digit deposit prints whole on the three layouts and the recap, and
// the transactions' spreadsheet reads back with it.
TEST_F(SavingsTransactions, WideAmountsPrintWholeAndTheSheetReadsBack)
{
    // May holds one of the suite's transactions, the 15-digit deposit, so the row and its sums
    // show the same wide amount.
    for (int grouping = 0; grouping < 3; ++grouping) {
        SCOPED_TRACE(grouping);
        auto f = open<Tfr_LapTransaksiTabungan>("*", false, QDate(2024, 5, 1), QDate(2024, 5, 31));
        // The deposit was booked at 010 while the user belongs to 001, so the default booking
        // office would leave the list empty.
        choose(f->cb_kantor_user, "*");
        f->cb_rekap->setCurrentIndex(grouping);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
        // The text must match whole, so an amount that is cut off, wrapped or rounded fails.
        EXPECT_TRUE(pdfText(*f->lastPreview()).contains(QStringLiteral("123,456,789,012,345.67")));
        if (grouping == 0) {
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("transaksi.xlsx"));
            // The answers are queued before the click, because the export asks its question and
            // its file name while the click is still being handled.
            answers.nextQuestion(true);
            answers.nextFileName(file);
            f->lastPreview()->bt_export_xls2->click();
            const auto book = zsheet::readXlsx(file);
            ASSERT_TRUE(book) << answers.messageTexts().join(u'\n').toStdString();
            bool found = false;
            // Looks for the receipt number in every cell of the first sheet, so the check does not
            // depend on where the export puts its columns or heading rows.
            for (const auto& row : book->sheets[0].rows)
                for (const QVariant& cell : row)
                    found = found || cell.toString() == u"BK-007";
            EXPECT_TRUE(found);
        }
        f.reset();
        closePreviews();
    }
    auto r = open<Tfr_LapRekapTransaksiTabungan>("*", false, QDate(2024, 5, 1), QDate(2024, 5, 31));
    r->bt_cetak->click();
    ASSERT_TRUE(r->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(pdfText(*r->lastPreview()).contains(QStringLiteral("123,456,789,012,345.67")));
}

// Receipt-card transactions: only those with a card number, by the
// account's office (alone, with its branch, all) and the card number as
// text; the holder's address by its kind; a collector without a name row.
TEST_F(SavingsTransactions, ReceiptCardTransactionsByOfficeAndCard)
{
    // Its accounts go again at the end: the suite's other tests list every
    // transaction of the period.
    const auto clear = [] {
        exec(QStringLiteral("DELETE FROM $DB.tabtrans WHERE no_rekening LIKE 'TB_'"));
        exec(QStringLiteral("DELETE FROM $DB.tabung WHERE no_rekening LIKE 'TB_'"));
    };
    // Set before the first insert, so the rows also go when a failed ASSERT leaves the test early.
    const auto gone = qScopeGuard(clear);
    // Also cleared at the start, in case a run that was cut short left its rows behind.
    clear();
    // One holder for each kind of address: empty takes the address in this table, KTP the ktp_
    // columns and LAIN the lain_ columns of nasabah_alamat.
    exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, desa, kecamatan, kodepos, alamat_legal) VALUES "
                        "('BN1', 'BSS SATU', 'JL. A', 'DESA A', 'KEC A', '40000', ''), "
                        "('BN2', 'BSS DUA', 'JL. B', 'DESA B', 'KEC B', '40001', 'KTP'), "
                        "('BN3', 'BSS TIGA', 'JL. C', 'DESA C', 'KEC C', '40002', 'LAIN')"));
    exec(QStringLiteral("DELETE FROM $DB.nasabah_alamat WHERE nasabah_id LIKE 'BN_'"));
    exec(QStringLiteral("INSERT INTO $DB.nasabah_alamat (nasabah_id, ktp_alamat, ktp_rt, ktp_rw, lain_alamat, lain_desa, lain_kecamatan, "
                        "lain_kode_pos) VALUES ('BN2', 'JL. KTP', '001', '002', '', '', '', ''), "
                        "('BN3', '', '', '', 'JL. LAIN', 'DESA L', 'KEC L', '41111')"));
    exec(QStringLiteral("REPLACE INTO $DB.kre_kode_group3 (kode_group3, deskripsi_group3) VALUES ('K1', 'KOLEKTOR SATU')"));
    exec(QStringLiteral("INSERT INTO $DB.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_register) VALUES "
                        "('TB1', 'BN1', '001', '01', 1, '2024-01-02'), ('TB2', 'BN2', '002', '01', 1, '2024-01-02'), "
                        "('TB3', 'BN3', '010', '01', 1, '2024-01-02')"));
    // The amounts double from row to row, so any wrong mix of rows gives a different sum. 96103
    // has no card number and 96106 falls in July, so neither may appear. 96101 is booked at 010
    // but its account is at 001, and collector ZZ has no name row.
    exec(QStringLiteral(
        "INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, no_bss, kode_kolektor, kode_kantor) "
        "VALUES (96101, '2024-06-05', 'TB1', '01', '100', 10000, '9', 'K1', '010'), "
        "(96102, '2024-06-06', 'TB1', '01', '100', 20000, '10', 'K1', '001'), "
        "(96103, '2024-06-07', 'TB1', '01', '100', 40000, '', 'K1', '001'), "
        "(96104, '2024-06-08', 'TB2', '01', '100', 80000, '5', 'K1', '002'), "
        "(96105, '2024-06-09', 'TB3', '01', '100', 160000, '7', 'ZZ', '010'), "
        "(96106, '2024-07-01', 'TB3', '01', '100', 320000, '8', 'ZZ', '010')"));
    struct Case {
        const char* office;
        bool consolidated;
        QStringList rows;  // office|card
    };
    // Card "10" comes before "9" because card numbers sort as text. Card 9 is listed under 001,
    // its account's office, although it was booked at 010.
    const Case cases[] = {
        {"*", false, {"001|10", "001|9", "002|5", "010|7"}},
        {"001", false, {"001|10", "001|9"}},
        {"001", true, {"001|10", "001|9", "002|5"}},
        {"010", false, {"010|7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.office) + (c.consolidated ? " consolidated" : ""));
        auto f = std::make_unique<Tfr_LapTransaksiBSS>();
        f->kodekantor->setText(QString::fromLatin1(c.office));
        // The office is typed as text here, so the screen has to take it in before the state of
        // the branch box means anything.
        f->RefreshKodeKantor();
        if (f->flg_konsolidasi->isEnabled())
            f->flg_konsolidasi->setChecked(c.consolidated);
        f->tgl1->setDate(QDate(2024, 6, 1));
        f->tgl2->setDate(QDate(2024, 6, 30));
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(rows(f->lastRun()->rows, {QStringLiteral("kode_kantor"), QStringLiteral("no_bss")}), c.rows);
        if (QByteArray(c.office) == "*") {
            // The two rows of TB1 repeat the same address. The last row ends in an empty name: an
            // unknown collector must not drop the transaction.
            EXPECT_EQ(rows(f->lastRun()->rows, {QStringLiteral("alamat"), QStringLiteral("deskripsi_group3")}),
                      (QStringList{"JL. A DESA A KEC A 40000|KOLEKTOR SATU", "JL. A DESA A KEC A 40000|KOLEKTOR SATU",
                                   "JL. KTP RT.001 RW.002|KOLEKTOR SATU", "JL. LAIN DESA L KEC L 41111|"}));
            ASSERT_TRUE(f->lastPreview());
            // 10,000 + 20,000 + 80,000 + 160,000 = 270,000; counting the row without a card would
            // give 310,000.
            EXPECT_TRUE(pdfText(*f->lastPreview()).contains(QStringLiteral("270,000.00")));
        }
        f.reset();
        closePreviews();
    }
}

}  // namespace savingstransactionstest
