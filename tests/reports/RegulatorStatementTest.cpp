// "Laporan Neraca BI" and "Laporan Laba Rugi Pendukung BI" on a journal
// worked by hand: one office in profit with a negative income header, one
// office at a loss, and the whole bank; a user of a branch prints the same;
// a failed read stops the print with its message; 15-digit amounts print
// whole.

#include "core/LedgerBalances.h"
#include "reports/accounting/LapLabaRugiBI.h"
#include "reports/accounting/LapNeracaBI.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace {

// The chart: 101 (10101, 10102) under 1; 201 under 2; 301 under 3; 401 and
// header 45 (4501) under 4; 501 under 5; 601 under 6.
// The journal up to 30 June 2024:
//   001  capital 10,000,000 into 10101; interest income 1,500,000 into
//        10102; expense 400,000 and other income reversed 200,000 out of
//        10102. 4 = 1,300,000, 5 = 400,000, 6 = 0: R1 = R2 = 900,000.
//   010  interest income 700,000, tax 100,000, expense 1,000,000, all
//        through 10101 (-400,000). R1 = -300,000, C6 = 100,000,
//        R2 = -400,000.
//   "*"  R1 = 600,000, C6 = 100,000, R2 = 500,000.
//   001  on 5 July, after the date: 999 of interest, never counted.
class RegulatorStatement : public ReportsDb {
protected:
    // Runs once per test suite, so once for the plain tests and again for RegulatorScopes, which
    // inherits it. The deletes come before the inserts so that the fixed ids can be written the
    // second time. The base setup has to come first, because these statements replace rows in
    // tables it leaves ready.
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        addScopeUsers();
        // The expected figures come from the vouchers below alone, so any journal, balance or
        // chart row left by the base setup would shift them.
        exec(QStringLiteral("DELETE FROM $DB.transaksi_detail"));
        exec(QStringLiteral("DELETE FROM $DB.transaksi_master"));
        exec(QStringLiteral("DELETE FROM $DB.neraca_saldo"));
        exec(QStringLiteral("DELETE FROM $DB.perkiraan"));
        // Headers carry 'G' and detail accounts 'D'; the vouchers post to detail accounts. Account
        // 45 is itself a header inside 4, so its reversal lowers 4: 1,500,000 - 200,000 =
        // 1,300,000. Tax has the type BIAYA like the expenses, so only its code under 6 sets it
        // apart.
        exec(QStringLiteral(
            "INSERT INTO $DB.perkiraan (kode_perk, nama_perk, kode_induk, g_or_d, d_or_k, type_perk) VALUES "
            "('1', 'AKTIVA', '', 'G', 'D', 'HARTA'), ('101', 'KAS', '1', 'G', 'D', 'HARTA'), "
            "('10101', 'KAS KANTOR', '101', 'D', 'D', 'HARTA'), ('10102', 'KAS TELLER', '101', 'D', 'D', 'HARTA'), "
            "('2', 'KEWAJIBAN', '', 'G', 'K', 'KEWAJIBAN'), ('201', 'TABUNGAN', '2', 'D', 'K', 'KEWAJIBAN'), "
            "('3', 'MODAL', '', 'G', 'K', 'MODAL'), ('301', 'MODAL DISETOR', '3', 'D', 'K', 'MODAL'), "
            "('4', 'PENDAPATAN', '', 'G', 'K', 'PENDAPATAN'), ('401', 'PENDAPATAN BUNGA', '4', 'D', 'K', 'PENDAPATAN'), "
            "('45', 'PENDAPATAN LAIN', '4', 'G', 'K', 'PENDAPATAN'), ('4501', 'PENDAPATAN LAIN-LAIN', '45', 'D', 'K', 'PENDAPATAN'), "
            "('5', 'BIAYA', '', 'G', 'D', 'BIAYA'), ('501', 'BIAYA BUNGA', '5', 'D', 'D', 'BIAYA'), "
            "('6', 'PAJAK', '', 'G', 'D', 'BIAYA'), ('601', 'PAJAK PENGHASILAN', '6', 'D', 'D', 'BIAYA')"));
        // One debit and one credit account share a single amount, so a voucher of this shape
        // always balances. The amount stays text and goes into the SQL unchanged.
        struct Voucher {
            int id;
            const char* office;
            const char* date;
            const char* debit;
            const char* credit;
            const char* amount;
        };
        const Voucher vouchers[] = {
            {1, "001", "2024-06-10", "10101", "301", "10000000"}, {2, "001", "2024-06-15", "10102", "401", "1500000"},
            {3, "001", "2024-06-20", "501", "10102", "400000"},   {4, "001", "2024-06-21", "4501", "10102", "200000"},
            {5, "010", "2024-06-15", "10101", "401", "700000"},   {6, "010", "2024-06-16", "601", "10101", "100000"},
            {7, "010", "2024-06-17", "501", "10101", "1000000"},  {8, "001", "2024-07-05", "10101", "401", "999"},
        };
        for (const Voucher& v : vouchers) {
            exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                                "kode_kantor) VALUES (%1, 'GL', 'BI-%1', '%2', 'JURNAL', 'GL', '%3')")
                     .arg(v.id)
                     .arg(QString::fromLatin1(v.date), QString::fromLatin1(v.office)));
            // Detail ids are ten times the voucher id and the one after, so voucher 3 gets 30 and
            // 31 and no two vouchers collide. The vouchers 90 and 91 added by later tests keep to
            // the same scheme with 900 and 910 onwards.
            exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                                "(%1, %2, '%3', %5, 0), (%1 + 1, %2, '%4', 0, %5)")
                     .arg(v.id * 10)
                     .arg(v.id)
                     .arg(QString::fromLatin1(v.debit), QString::fromLatin1(v.credit), QString::fromLatin1(v.amount)));
        }
        exec(QStringLiteral("DELETE FROM $DB.acc_laporanbi_2010 WHERE jenis_form IN ('BS', 'IS')"));
        exec(QStringLiteral(
            "INSERT INTO $DB.acc_laporanbi_2010 (id, jenis_form, hal, sandi_bi, sandi_bi_minus, deskripsi, kode_perk) VALUES "
            "(1, 'BS', 1, '100', '', 'Kas', '101'), (2, 'BS', 1, '120', '', 'Jumlah Aktiva', '1'), "
            "(3, 'BS', 2, '200', '', 'Tabungan', '201'), (4, 'BS', 2, '300', '', 'Modal Disetor', '301'), "
            "(5, 'BS', 2, '307', '', 'Laba Tahun Berjalan', ''), (6, 'BS', 2, '308', '', 'Rugi Tahun Berjalan', ''), "
            "(7, 'BS', 3, '900', '', 'Bukan Neraca', '1'), "
            "(11, 'IS', 1, '112', '', 'Bunga', '401'), (12, 'IS', 1, '113', '169', 'Lainnya: 45', '45'), "
            "(13, 'IS', 1, '161', '', 'Beban Bunga', '501'), (14, 'IS', 1, '169', '', 'Beban Lain', ''), "
            "(15, 'IS', 1, '100', '', 'Jumlah Pendapatan', ''), (16, 'IS', 1, '150', '', 'Jumlah Beban', ''), "
            "(17, 'IS', 1, '270', '', 'Laba Operasional', ''), (18, 'IS', 1, '280', '', 'Rugi Operasional', ''), "
            "(19, 'IS', 2, '330', '', 'Laba Sebelum Pajak', ''), (20, 'IS', 2, '340', '', 'Rugi Sebelum Pajak', ''), "
            "(21, 'IS', 2, '350', '', 'Taksiran Pajak', ''), (22, 'IS', 2, '360', '', 'Laba Bersih', ''), "
            "(23, 'IS', 2, '370', '', 'Rugi Bersih', '')"));
    }

    // "sandi_bi=amount" of the print's rows: page 1, then page 2.
    static QStringList printed(const Tfr_DeclaredReport& f)
    {
        QStringList out;
        // Reads the unrounded column saldo_satuan and formats it without decimals, so the expected
        // lists can be written with thousands separators.
        auto add = [&out](const zsheet::DataTable& t) {
            for (int r = 0; r < t.rowCount(); ++r)
                out << t.text(r, t.columnIndex(QStringLiteral("sandi_bi"))) + u'='
                           + Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("saldo_satuan")))).toDisplay(0);
        };
        // The first page is the run's main table and the second an extra dataset found by name. If
        // "page2" were missing the list would just come out shorter, and the comparison with the
        // expected list would fail. The caller must have checked that lastRun() is set.
        add(f.lastRun()->rows);
        for (const auto& [name, rows] : f.lastRun()->moreDatasets)
            if (name == u"page2")
                add(rows);
        return out;
    }
    // Works for both screens because they share the same control names. The screen is built here,
    // so the caller must log in first. The rows are copied into strings before the screen goes out
    // of scope.
    template <class Screen>
    QStringList print(const char* office)
    {
        Screen f;
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(office)));
        f.tgl2->setDate(kReportDate);
        f.bt_cetak->click();
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the next line guards against the null run by returning an empty list.
        EXPECT_TRUE(f.lastRun()) << answers.messageTexts().join(u'|').toStdString();
        return f.lastRun() ? printed(f) : QStringList();
    }
};

// The user's own office and branch are kept apart from the office chosen on the screen, so a case
// can let a branch user print another scope.
struct ScopeCase {
    const char* name;
    const char* user;
    const char* id;
    const char* userOffice;
    const char* userBranch;
    const char* office;
    QStringList sheet;
    QStringList profitLoss;
};

// Cash is 10,000,000 + 1,500,000 - 400,000 - 200,000 = 10,900,000, which equals capital 10,000,000
// plus profit 900,000. Counting the July voucher would give 10,900,999.
const QStringList kSheet001 = {"100=10,900,000", "120=10,900,000", "200=0", "300=10,000,000", "307=900,000", "308=0"};
// Cash is 700,000 - 100,000 - 1,000,000 = -400,000. On the balance sheet the loss keeps its minus
// sign in 308, while 307 stays zero.
const QStringList kSheet010 = {"100=-400,000", "120=-400,000", "200=0", "300=0", "307=0", "308=-400,000"};
// Profit and loss are netted across offices before a line is chosen: 900,000 - 400,000 = 500,000
// goes to 307 and nothing to 308.
const QStringList kSheetAll = {"100=10,500,000", "120=10,500,000", "200=0", "300=10,000,000", "307=500,000", "308=0"};
// The rows follow the ids of the layout, not the codes, so totals 100 and 150 come after the lines
// they add up. Here 150 is 400,000 + 200,000 = 600,000, and 270 is 1,500,000 - 600,000 = 900,000.
const QStringList kProfit001 = {"112=1,500,000", "113=0", "161=400,000", "169=200,000", "100=1,500,000", "150=600,000", "270=900,000",
                                "280=0", "330=900,000", "340=0", "350=0", "360=900,000", "370=0"};
// Unlike 308 on the balance sheet, losses are positive here, because the line itself says loss.
// Tax stays out of 150 and enters between 340 and 370: 300,000 + 100,000 = 400,000.
const QStringList kProfit010 = {"112=700,000", "113=0", "161=1,000,000", "169=0", "100=700,000", "150=1,000,000", "270=0",
                                "280=300,000", "330=0", "340=300,000", "350=100,000", "360=0", "370=400,000"};
// 2,200,000 - 1,600,000 = 600,000 before tax, less 100,000 of tax leaves 500,000, the same result
// as 307 in kSheetAll.
const QStringList kProfitAll = {"112=2,200,000", "113=0", "161=1,400,000", "169=200,000", "100=2,200,000", "150=1,600,000",
                                "270=600,000", "280=0", "330=600,000", "340=0", "350=100,000", "360=500,000", "370=0"};

// The fixture already derives from a test class, so the parameter comes in through the interface
// alone.
class RegulatorScopes : public RegulatorStatement, public ::testing::WithParamInterface<ScopeCase> {};

TEST_P(RegulatorScopes, LinesAndTotalsOfTheOfficeChosen)
{
    const ScopeCase& c = GetParam();
    loginAs(c.user, c.id, c.userOffice, c.userBranch);
    EXPECT_EQ(print<Tfr_LapNeracaBI>(c.office), c.sheet);
    EXPECT_EQ(print<Tfr_LapLabaRugiBI>(c.office), c.profitLoss);
}

// The two branch user cases reuse the administrator's expected lists, so the login must not change
// the figures, even for "*". The names become part of the test names and must be unique, with
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Regulator, RegulatorScopes,
    ::testing::Values(ScopeCase{"headOfficeInProfit", "admin", "1", "001", "001", "001", kSheet001, kProfit001},
                      ScopeCase{"branchAtALoss", "admin", "1", "001", "001", "010", kSheet010, kProfit010},
                      ScopeCase{"wholeBank", "admin", "1", "001", "001", "*", kSheetAll, kProfitAll},
                      ScopeCase{"branchUserOwnOffice", "ao_garut2", "72", "010", "010", "010", kSheet010, kProfit010},
                      ScopeCase{"branchUserWholeBank", "ao_garut2", "72", "010", "010", "*", kSheetAll, kProfitAll}),
    [](const auto& info) { return std::string(info.param.name); });

// Goal: the print's wording, thousands, and the layout with its two pages.
TEST_F(RegulatorStatement, PrintsTitleThousandsAndBothPages)
{
    loginAs("admin", "1", "001", "001");
    Tfr_LapNeracaBI f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Laporan Neraca BI"));
    EXPECT_EQ(f.cb_kantor->itemText(f.cb_kantor->findData(QStringLiteral("*"))), QStringLiteral("* - Konsolidasi"));
    f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("001")));
    f.tgl2->setDate(kReportDate);
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastRun() && f.lastPreview()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("Per Tanggal 30 Juni 2024"));
    const zsheet::DataTable& page1 = f.lastRun()->rows;
    // The table holds the thousands without separators, 10,900,000 / 1,000 = 10900; the separators
    // seen in the PDF text below are added by the print.
    EXPECT_EQ(page1.text(0, page1.columnIndex(QStringLiteral("saldo_ribuan"))), QStringLiteral("10900"));
    // Runs of white space collapse to one blank, so a description and its two amounts can be
    // matched as one string. "Laba Tahun Berjalan" is a page 2 line, which proves that the second
    // page is printed too.
    const QString text = pdfText(*f.lastPreview()).simplified();
    for (const char* part : {"NERACA", "Per Tanggal 30 Juni 2024", "Kas 10,900,000.00 10,900", "Laba Tahun Berjalan 900,000.00 900"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << " in " << text.toStdString();
}

// Goal: a read that fails stops the print with the server's message and
// prints nothing; 15-digit amounts print whole (a clipped field fails).
TEST_F(RegulatorStatement, AFailedReadStopsAndFifteenDigitsPrintWhole)
{
    loginAs("admin", "1", "001", "001");
    // With the table gone the server's error names it, which is what the message check looks for.
    exec(QStringLiteral("RENAME TABLE $DB.acc_laporanbi_2010 TO $DB.acc_laporanbi_2010_x"));
    {
        Tfr_LapLabaRugiBI f;
        f.tgl2->setDate(kReportDate);
        f.bt_cetak->click();
        EXPECT_FALSE(f.lastPreview());
        // Exactly one message means the print stopped at the failed read. It is an ASSERT because
        // front() needs a non-empty list.
        ASSERT_EQ(answers.messageTexts().size(), 1);
        EXPECT_TRUE(answers.messageTexts().front().contains(QStringLiteral("acc_laporanbi_2010")))
            << answers.messageTexts().front().toStdString();
    }
    // The tables are shared by the whole suite, and the prints below need the layout again.
    exec(QStringLiteral("RENAME TABLE $DB.acc_laporanbi_2010_x TO $DB.acc_laporanbi_2010"));

    exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                        "kode_kantor) VALUES (90, 'GL', 'BI-90', '2024-06-01', 'JURNAL', 'GL', '002')"));
    exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                        "(900, 90, '10101', 123456789012345.67, 0), (901, 90, '401', 0, 123456789012345.67)"));
    for (const bool sheet : {true, false}) {
        answers.clear();
        std::unique_ptr<Tfr_RegulatorStatement> f;
        if (sheet)
            f = std::make_unique<Tfr_LapNeracaBI>();
        else
            f = std::make_unique<Tfr_LapLabaRugiBI>();
        f->cb_kantor->setCurrentIndex(f->cb_kantor->findData(QStringLiteral("002")));
        f->tgl2->setDate(kReportDate);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
        const QString text = pdfText(*f->lastPreview()).simplified();
        // Units and thousands stand side by side: 123,456,789,012,345.67 / 1,000 is
        // 123,456,789,012 without its decimals.
        EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.67 123,456,789,012"))) << text.toStdString();
    }
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id = 90"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id = 90"));
}

// Goal: the closing journal's part of several lists in one read: an income
// account by its debit, an expense account by its credit, a header by its
// detail accounts; an office only its own closing, "*" every one.
TEST_F(RegulatorStatement, ClosingAmountsOfListsPerList)
{
    exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                        "kode_kantor) VALUES (91, 'CLS', 'CLS-1', '2024-07-10', 'TUTUP TAHUN', 'GL', '001')"));
    // The closing empties 401 by 1,500,000 and 501 by 400,000 and carries the difference,
    // 1,100,000, to capital.
    exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                        "(910, 91, '401', 1500000, 0), (911, 91, '501', 0, 400000), (912, 91, '301', 0, 1100000)"));
    // A semicolon joins accounts within one list. Header 45 has no closing rows, so the second
    // list yields the 400,000 of 501 alone. The empty list must still give a zero, which keeps the
    // results in step with the lists.
    const QStringList lists = {QStringLiteral("4"), QStringLiteral("45;501"), QStringLiteral("301"), QString()};
    const QDate date(2024, 7, 10);
    EXPECT_EQ(ClosingJournalAmountsOfLists(lists, QStringLiteral("001"), date),
              (QVector<Amount>{Amount::fromInt(1500000), Amount::fromInt(400000), Amount::fromInt(1100000), Amount()}));
    EXPECT_EQ(ClosingJournalAmountsOfLists(lists, QStringLiteral("*"), date),
              ClosingJournalAmountsOfLists(lists, QStringLiteral("001"), date));
    // Four default amounts, one zero per list: office 010 has no closing voucher, and on the day
    // before the closing there is none for 001 either.
    EXPECT_EQ(ClosingJournalAmountsOfLists(lists, QStringLiteral("010"), date), QVector<Amount>(4));
    EXPECT_EQ(ClosingJournalAmountsOfLists(lists, QStringLiteral("001"), date.addDays(-1)), QVector<Amount>(4));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id = 91"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id = 91"));
}

}  // namespace
