// Goal: the overbooking checks list what the month-end postings booked in
// the period: savings interest (101), tax (201) and fee (205) per account
// with the balance at the end date, accounts registered after the end date
// or without a transaction by then absent, a zero interest alone absent;
// deposits' interest and tax of 500 and 501 with the principal before the
// start date, verified or not, interest only before the period or
// negative left out. Office scopes and user kinds choose the rows; both
// prints show them, the export reads back, 15-digit amounts print whole.
// Method: accounts written into tabung/tabtrans and deposito/deptrans,
// period 1 to 30 June 2024:
//   OB1 001 opened 1,000,000; 30 Jun interest 5,000, tax 1,000, fee 2,500: 1,001,500
//   OB2 001 500,000; 30 Jun fee 2,500 only: 497,500
//   OB3 001 500,000; 30 Jun interest 0: absent
//   OB4 010 registered 2 Jul, back-dated interest 3,000: absent
//   OB5 002 first transaction 1 Jul: absent
//   OB6 010 2,000,000; interest 9,000 on 31 May and 8,000 on 30 Jun: 8,000 and 2,017,000
//   OB7 001 not verified: absent
//   OD1 001 placed 10 Jun 5,000,000; 30 Jun 500 20,000/4,000: principal before 0
//   OD2 001 3,000,000; interest only on 31 May: absent
//   OD3 010 not verified, 2,000,000; 30 Jun 500 10,000/2,000
//   OD4 001 1,000,000; 30 Jun 500 -5,000/-1,000: absent
//   OD5 002 4,000,000 less 1,000,000 on 15 Mar; 30 Jun 501 12,000/2,400: 3,000,000
#include "platform/sheet/XlsxReader.h"
#include "reports/funding/OverbookingReports.h"
#include "tests/reports/ReportsFixture.h"

#include <QTemporaryDir>

using namespace reptest;

namespace overbookingtest {

// Clears before it inserts, so it can run again on a database that still holds these rows.
// Transactions are matched by account, not by id, so the extra rows 97199 on OB2 and 97299 on OD5,
// which the print test adds, go with them.
void loadAccounts()
{
    // In LIKE, _ stands for exactly one character: OB1 to OB9 are cleared, an OB10 would not be.
    // New accounts must keep the three-character form.
    exec(QStringLiteral("DELETE FROM $DB.tabtrans WHERE no_rekening LIKE 'OB_'"));
    exec(QStringLiteral("DELETE FROM $DB.tabung WHERE no_rekening LIKE 'OB_'"));
    exec(QStringLiteral("DELETE FROM $DB.deptrans WHERE no_rekening LIKE 'OD_'"));
    exec(QStringLiteral("DELETE FROM $DB.deposito WHERE no_rekening LIKE 'OD_'"));
    // REPLACE, since the product may already be there. Its description is the nama_produk that
    // SavingsPostingsPerAccount expects.
    exec(QStringLiteral("REPLACE INTO $DB.tab_produk (kode_produk, deskripsi_produk) VALUES ('T1', 'TABUNGAN UMUM')"));
    // Some accounts break a single rule: OB5 is registered in March and is kept out only by its
    // first transaction on 1 July, while OB4 has transactions by 30 June and is kept out only by
    // its registration. OB2 alone carries abp 1, so it alone answers the ABP filter.
    exec(QStringLiteral(
        "INSERT INTO $DB.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_register, abp) VALUES "
        "('OB1', 'N1', '001', 'T1', '1', '2024-01-05', 0), ('OB2', 'N2', '001', 'T1', '1', '2024-02-01', 1), "
        "('OB3', 'N3', '001', 'T1', '1', '2024-02-01', 0), ('OB4', 'N4', '010', 'T1', '1', '2024-07-02', 0), "
        "('OB5', 'N5', '002', 'T1', '1', '2024-03-01', 0), ('OB6', 'N6', '010', 'T1', '1', '2024-01-10', 0), "
        "('OB7', 'N7', '001', 'T1', '0', '2024-01-10', 0)"));
    // Amounts are stored positive and my_kode_trans gives the direction: 100 adds, 200 takes off.
    // OB1: 1,000,000 + 5,000 - 1,000 - 2,500 = 1,001,500. OB6: 2,000,000 + 9,000 + 8,000 =
    // 2,017,000; May's interest counts in the balance but not in the interest column, and the
    // 7,000 of 31 July counts in neither.
    exec(QStringLiteral(
        "INSERT INTO $DB.tabtrans (tabtrans_id, no_rekening, tgl_trans, kode_trans, my_kode_trans, pokok) VALUES "
        "(97101, 'OB1', '2024-01-05', '100', '100', 1000000), (97102, 'OB1', '2024-06-30', '101', '100', 5000), "
        "(97103, 'OB1', '2024-06-30', '201', '200', 1000), (97104, 'OB1', '2024-06-30', '205', '200', 2500), "
        "(97105, 'OB2', '2024-02-01', '100', '100', 500000), (97106, 'OB2', '2024-06-30', '205', '200', 2500), "
        "(97107, 'OB3', '2024-02-01', '100', '100', 500000), (97108, 'OB3', '2024-06-30', '101', '100', 0), "
        "(97109, 'OB4', '2024-06-01', '100', '100', 700000), (97110, 'OB4', '2024-06-30', '101', '100', 3000), "
        "(97111, 'OB5', '2024-07-01', '100', '100', 900000), (97112, 'OB5', '2024-07-31', '101', '100', 4000), "
        "(97113, 'OB6', '2024-01-10', '100', '100', 2000000), (97114, 'OB6', '2024-05-31', '101', '100', 9000), "
        "(97115, 'OB6', '2024-06-30', '101', '100', 8000), (97116, 'OB6', '2024-07-31', '101', '100', 7000), "
        "(97117, 'OB7', '2024-01-10', '100', '100', 100000), (97118, 'OB7', '2024-06-30', '101', '100', 600)"));
    // jml_deposito differs from the expected principal on purpose of the check: OD5 has 4,000,000
    // here but must list 3,000,000, and OD1 has 5,000,000 but must list 0, so the figure has to
    // come from the transactions. OD5 is the one ABP deposit.
    exec(QStringLiteral(
        "INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_registrasi, tgl_mulai, jkw, "
        "tgl_jt, suku_bunga, jml_deposito, abp, no_rekening_tabungan) VALUES "
        "('OD1', 'N1', '001', 'D1', '1', '2024-06-10', '2024-06-10', 6, '2024-12-10', 6, 5000000, 0, 'OB1'), "
        "('OD2', 'N2', '001', 'D1', '1', '2024-01-10', '2024-01-10', 12, '2025-01-10', 6, 3000000, 0, ''), "
        "('OD3', 'N3', '010', 'D1', '0', '2024-02-01', '2024-02-01', 12, '2025-02-01', 6, 2000000, 0, ''), "
        "('OD4', 'N4', '001', 'D1', '1', '2024-02-01', '2024-02-01', 12, '2025-02-01', 6, 1000000, 0, ''), "
        "('OD5', 'N5', '002', 'D1', '1', '2024-01-15', '2024-01-15', 12, '2025-01-15', 6, 4000000, 1, '')"));
    // Unlike savings, one row carries both interest and tax, in bunga_trans and pajak_trans, and
    // leaves pokok_trans at 0, so postings never move the principal. OD5 is the only account
    // posted with 501; without it that code would go untested.
    exec(QStringLiteral(
        "INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, bunga_trans, "
        "pajak_trans) VALUES "
        "(97201, '2024-06-10', 'OD1', '100', '100', 5000000, 0, 0), (97202, '2024-06-30', 'OD1', '500', '100', 0, 20000, 4000), "
        "(97203, '2024-01-10', 'OD2', '100', '100', 3000000, 0, 0), (97204, '2024-05-31', 'OD2', '500', '100', 0, 15000, 3000), "
        "(97205, '2024-02-01', 'OD3', '100', '100', 2000000, 0, 0), (97206, '2024-06-30', 'OD3', '500', '100', 0, 10000, 2000), "
        "(97207, '2024-02-01', 'OD4', '100', '100', 1000000, 0, 0), (97208, '2024-06-30', 'OD4', '500', '100', 0, -5000, -1000), "
        "(97209, '2024-01-15', 'OD5', '100', '100', 4000000, 0, 0), (97210, '2024-03-15', 'OD5', '200', '200', 1000000, 0, 0), "
        "(97211, '2024-06-30', 'OD5', '501', '100', 0, 12000, 2400)"));
}

// Both report screens are driven through the same print() and read through listed(). The accounts
// are loaded once and shared by the tests, so a test that adds rows must take them out again.
class OverbookingReports : public ReportsDb {
protected:
    // This static method hides the one in ReportsDb, so the base version has to be called by name,
    // and first, as the later steps write to the database.
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        addScopeUsers();
        loadAccounts();
    }
    // Runs before each test, so the user changes made in OfficeScopesKindsAndUsers do not carry
    // over into another test.
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }
    // Fills in a screen for June 2024, presses a print button and hands the screen back alive,
    // because the callers read lastRun() and lastPreview() from it. The button is a pointer to
    // member, since the screen does not exist until the call; null means bt_cetak.
    template <class Screen>
    std::unique_ptr<Screen> print(const char* office, bool consolidated, int kind = 0, QPushButton* Screen::*button = nullptr)
    {
        auto f = std::make_unique<Screen>();
        f->cb_kantor->setCurrentIndex(f->cb_kantor->findData(QString::fromLatin1(office)));
        // Setting an index from code does not emit Qt's activated() signal, so the handler is
        // called explicitly, before the state of flg_konsolidasi is read.
        f->cb_kantorClick();
        // A disabled box is left as it is, so the consolidated argument has no effect there.
        if (f->flg_konsolidasi->isEnabled())
            f->flg_konsolidasi->setChecked(consolidated);
        f->tgl1->setDate(QDate(2024, 6, 1));
        f->tgl2->setDate(QDate(2024, 6, 30));
        findInput<QComboBox>(*f, "cb_jenis_laporan")->setCurrentIndex(kind);
        (button ? (f.get()->*button) : f->bt_cetak)->click();
        return f;
    }
    // Finds a child widget by object name and type; findChild gives null when there is none. The
    // word template is needed because the type of s depends on a template parameter.
    template <class W, class Screen>
    static W* findInput(Screen& s, const char* name)
    {
        return s.template findChild<W*>(QString::fromLatin1(name));
    }
    // A screen that made no run gives an empty list, so the comparison fails with the messages
    // printed instead of crashing. An empty list alone does not tell a run without rows from no
    // run.
    static QStringList listed(const Tfr_DeclaredReport& f, const QStringList& columns)
    {
        return f.lastRun() ? rowsOf(f.lastRun()->rows, columns) : QStringList();
    }
};

// The order here is the order of the fields between the bars in the expected lines.
const QStringList kSavings = {QStringLiteral("no_rekening"), QStringLiteral("bunga"), QStringLiteral("pajak"), QStringLiteral("admin"),
                              QStringLiteral("saldo_akhir")};
// saldo_akhir is the principal before the start date here, not the balance at the end date as for
// savings. bunga_netto is interest less tax: for OD1 20,000 - 4,000 = 16,000.
const QStringList kDeposits = {QStringLiteral("no_rekening"), QStringLiteral("saldo_akhir"), QStringLiteral("bunga_bln_ini"),
                               QStringLiteral("pajak_bln_ini"), QStringLiteral("bunga_netto")};

TEST_F(OverbookingReports, SavingsPostingsPerAccount)
{
    auto f = print<Tfr_LapBungaPajakTabungan>("*", false);
    EXPECT_EQ(listed(*f, kSavings), (QStringList{"OB1|5000.00|1000.00|2500.00|1001500.00", "OB2|0.00|0.00|2500.00|497500.00",
                                                 "OB6|8000.00|0.00|0.00|2017000.00"}))
        << answers.messageTexts().join(u'|').toStdString();
    // value(0) gives an empty string for an empty list, so a report without rows fails here
    // without an index out of range.
    EXPECT_EQ(listed(*f, {QStringLiteral("nama_nasabah"), QStringLiteral("nama_produk")}).value(0),
              QStringLiteral("NASABAH 1|TABUNGAN UMUM"));
}

TEST_F(OverbookingReports, DepositPostingsPerAccount)
{
    auto f = print<Tfr_LapBungaPajakDeposito>("*", false);
    EXPECT_EQ(listed(*f, kDeposits), (QStringList{"OD1|0.00|20000.00|4000.00|16000.00", "OD3|2000000.00|10000.00|2000.00|8000.00",
                                                  "OD5|3000000.00|12000.00|2400.00|9600.00"}))
        << answers.messageTexts().join(u'|').toStdString();
    // The fields in the order the export and the layouts read them.
    ASSERT_TRUE(f->lastRun());
    // Joined into one string, the names are checked for order as well as presence: a column added,
    // dropped or moved in the query fails the test.
    QStringList names;
    for (const auto& c : f->lastRun()->rows.columns)
        names << c.name;
    EXPECT_EQ(names.join(u','), QStringLiteral("no_rekening,jml_deposito,nama_nasabah,jenis_kelamin,alamat,kode_group1,kode_group2,"
                                               "kode_group3,saldo_akhir,tanggal_temp1,no_rekening_tabungan,kode_kantor,abp,"
                                               "tgl_registrasi,jkw,tgl_jt,suku_bunga,kode_produk,no_alternatif,bunga_bln_ini,"
                                               "pajak_bln_ini,bunga_netto,deskripsi_group1,deskripsi_group2,deskripsi_group3,npwp"));
}

TEST_F(OverbookingReports, OfficeScopesKindsAndUsers)
{
    // An empty depositTitle means the title is not checked, not that it must be without a suffix.
    struct Case {
        const char* name;
        const char* user;
        const char* id;
        const char* office;
        const char* chosen;
        bool consolidated;
        int kind;
        QStringList savings;
        QStringList deposits;
        QString depositTitle;
    };
    // Office 002 is what tells the two 001 cases apart: OD5 appears only when consolidated.
    // Savings list the same accounts in both, because OB5, the only one at 002, has no transaction
    // by 30 June.
    const Case cases[] = {
        {"whole bank", "admin", "1", "001", "*", false, 0, {"OB1", "OB2", "OB6"}, {"OD1", "OD3", "OD5"}, QString()},
        {"branch 001 with its cash office", "admin", "1", "001", "001", true, 0, {"OB1", "OB2"}, {"OD1", "OD5"},
         QStringLiteral(", Konsolidasi Kas")},
        {"office 001 alone", "admin", "1", "001", "001", false, 0, {"OB1", "OB2"}, {"OD1"}, QString()},
        {"Garut", "admin", "1", "001", "010", false, 0, {"OB6"}, {"OD3"}, QString()},
        {"ABP", "admin", "1", "001", "*", false, 1, {"OB2"}, {"OD5"}, QStringLiteral(", Rekening ABA")},
        {"Non ABP", "admin", "1", "001", "*", false, 2, {"OB1", "OB6"}, {"OD1", "OD3"}, QStringLiteral(", Rekening Non ABA")},
        // Every office to every user.
        {"Garut's officer, whole bank", "ao_garut2", "72", "010", "*", false, 0, {"OB1", "OB2", "OB6"}, {"OD1", "OD3", "OD5"},
         QString()},
    };
    for (const Case& c : cases) {
        // The login comes before print(), which builds the screen, so each screen is created under
        // the user of its case.
        loginAs(c.user, c.id, c.office, c.office);
        auto s = print<Tfr_LapBungaPajakTabungan>(c.chosen, c.consolidated, c.kind);
        EXPECT_EQ(listed(*s, {QStringLiteral("no_rekening")}), c.savings) << c.name;
        auto d = print<Tfr_LapBungaPajakDeposito>(c.chosen, c.consolidated, c.kind);
        EXPECT_EQ(listed(*d, {QStringLiteral("no_rekening")}), c.deposits) << c.name;
        if (d->lastRun() && !c.depositTitle.isEmpty())
            EXPECT_TRUE(d->lastRun()->parameters.value(QStringLiteral("cJudul")).toString().contains(c.depositTitle))
                << c.name << d->lastRun()->parameters.value(QStringLiteral("cJudul")).toString().toStdString();
    }
}

TEST_F(OverbookingReports, EmptyPeriodsSayTheirOwnWords)
{
    // Built directly, since print() always sets June 2024. January 2023 lies before every
    // transaction loaded above.
    auto s = std::make_unique<Tfr_LapBungaPajakTabungan>();
    s->tgl1->setDate(QDate(2023, 1, 1));
    s->tgl2->setDate(QDate(2023, 1, 31));
    s->bt_cetak->click();
    auto d = std::make_unique<Tfr_LapBungaPajakDeposito>();
    d->tgl1->setDate(QDate(2023, 1, 1));
    d->tgl2->setDate(QDate(2023, 1, 31));
    d->bt_cetak->click();
    // The whole message list is compared, so the savings screen must be printed first and any
    // additional message fails the test.
    EXPECT_EQ(answers.messageTexts(), (QStringList{"Data Masih Kosong !", "Maaf, Tidak ada data !"}));
}

TEST_F(OverbookingReports, BothPrintsPdfAndExportReadBack)
{
    // The amount has 17 significant digits, more than the 15 a double is sure to keep, so rounding
    // on the way to the print would show. OB2 has no other interest in June, so the figure appears
    // unchanged.
    exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, no_rekening, tgl_trans, kode_trans, my_kode_trans, pokok) VALUES "
                        "(97199, 'OB2', '2024-06-29', '101', '100', 123456789012345.67)"));
    // OD5 already has 12,000 under code 501, so the print must show the sum over both codes:
    // 123,456,789,012,345.67 + 12,000 = 123,456,789,024,345.67.
    exec(QStringLiteral("INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, "
                        "bunga_trans, pajak_trans) VALUES (97299, '2024-06-29', 'OD5', '500', '100', 0, 123456789012345.67, 0)"));
    for (bool layout : {false, true}) {
        SCOPED_TRACE(layout ? "layout print" : "shared preview");
        auto s = print<Tfr_LapBungaPajakTabungan>("*", false, 0,
                                                  layout ? &Tfr_LapBungaPajakTabungan::bt_cetak2 : &Tfr_LapBungaPajakTabungan::bt_cetak);
        ASSERT_TRUE(s->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
        QString text = pdfText(*s->lastPreview());
        EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN OB BUNGA, PAJAK DAN ADM TABUNGAN"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.67")));
        EXPECT_TRUE(text.contains(QStringLiteral("Periode")));
        // The layouts' city line: the city, a comma without a blank, the date.
        if (layout)
            EXPECT_TRUE(text.contains(QStringLiteral("Bandung,30 Juni 2024"))) << text.toStdString();
        closePreviews();
        auto d = print<Tfr_LapBungaPajakDeposito>("*", false, 0,
                                                  layout ? &Tfr_LapBungaPajakDeposito::bt_cetak2 : &Tfr_LapBungaPajakDeposito::bt_cetak);
        ASSERT_TRUE(d->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
        text = pdfText(*d->lastPreview());
        EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN OB BUNGA DAN PAJAK DEPOSITO"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,024,345.67")));
        if (layout)
            EXPECT_TRUE(text.contains(QStringLiteral("Bandung,30 Juni 2024"))) << text.toStdString();
        if (!layout) {
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("ob.xls"));
            // The answers to the question and the file dialog are queued before the click, which
            // needs them while it runs.
            answers.nextQuestion(true);
            answers.nextFileName(file);
            d->lastPreview()->bt_export_xls2->click();
            // The name asked for ends in .xls, but the export may be written with an x added;
            // whichever exists is read. This must happen inside the block, as QTemporaryDir
            // deletes the folder when it goes out of scope.
            const QString written = QFile::exists(file + u'x') ? file + u'x' : file;
            const auto book = zsheet::readXlsx(written);
            ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
            bool found = false;
            const auto& sheet = book->sheets.front();
            // Looks for the account in the first 12 rows and 30 columns, so the check does not
            // depend on how many heading lines stand above the data. The whole cell must equal
            // OD5.
            for (int r = 0; r < 12 && !found; ++r)
                for (int c = 0; c < 30 && !found; ++c)
                    found = sheet.cell(r, c).toString() == u"OD5";
            EXPECT_TRUE(found);
        }
        closePreviews();
    }
    // The data is shared: with 97199 left in, OB2 would list that interest instead of 0.00 in
    // SavingsPostingsPerAccount if it ran afterwards.
    exec(QStringLiteral("DELETE FROM $DB.tabtrans WHERE tabtrans_id = 97199"));
    exec(QStringLiteral("DELETE FROM $DB.deptrans WHERE deptrans_id = 97299"));
}

}  // namespace overbookingtest
