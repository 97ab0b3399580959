// Goal: the daily profit and loss from the archive adds every office's
// archive schema into one statement as worked out by hand: opening and
// movement per account, the closing journal inside the period left out of
// the movement and the one before it counted in the opening, every parent
// the sum of its children, the inter-office income and expense removed from
// 402/4 and 502/5 under "*" when equal and kept when a cent apart, the
// result before and after tax, one office against all; and an archive that
// is not a schema, or a read that fails, stops the print with its reason.
// Method: two archive schemas made by the fixture (office 001 in A1, office
// 010 in A2), each with the chart and journal tables; period January 2024.
//   A1  2023-12-10 401 C 500; 2023-12-31 closing journal 401 D 500
//       2024-01-05 401 C 1,000; 01-10 501 D 300; 01-15 40202 C 200;
//       01-20 601 D 100; 2024-01-31 closing journal 401 D 1,000
//   A2  2024-01-08 401 C 400; 01-12 50204 D 200; 01-25 501 D 50
// All offices: 401 0 + 1,400 = 1,400; 40202 200 (402 200, 4 1,600);
//   501 350; 50204 200 (502 200, 5 550); 601 100. 200 = 200: 4 1,400,
//   5 350, 402 and 502 0. Before tax 1,050, tax 100, after tax 950.
// Office 001: 401 1,000 (the closing journal of the 31st left out), 4 1,200,
//   501 300, 5 300, no elimination: before tax 900, after tax 800.
#include "ledger/rules/ArchiveStatementRules.h"
#include "platform/sheet/XlsxReader.h"
#include "reports/ledger/LapLabaRugiHarianArsip.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace archiveprofitlosstest {

namespace st = ledger::statement;

// Number 1 is office 001's archive and 2 is office 010's. The name goes unquoted into the
// statements below and is also stored in kode_kantor, so the setup and the report must agree on
// it.
QString archive(int n) { return DbName + QStringLiteral("_arsip%1").arg(n); }

// Builds both schemas from nothing, then makes them the two offices' archives. The main tables
// must already exist, since their structure is copied.
void loadArchives()
{
    // A parent is named twice, by code in kode_induk and by number in id_induk, and the two must
    // agree: 401 has kode_induk '4' and id_induk 13, which is the id_perk of 4. Journal lines go
    // only to accounts marked 'D'; the 'G' accounts 4, 402, 5 and 502 get their figures from their
    // children.
    const char* chart =
        "INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, type_perk, level_perk, id_perk, id_induk, g_or_d, d_or_k) VALUES "
        "('1', 'AKTIVA', '', 'HARTA', 0, 1, 0, 'G', 'D'), ('101', 'KAS', '1', 'HARTA', 1, 2, 1, 'D', 'D'), "
        "('4', 'PENDAPATAN', '', 'PENDAPATAN', 0, 13, 0, 'G', 'K'), ('401', 'PENDAPATAN BUNGA', '4', 'PENDAPATAN', 1, 14, 13, 'D', 'K'), "
        "('402', 'PENDAPATAN ANTAR KANTOR', '4', 'PENDAPATAN', 1, 15, 13, 'G', 'K'), "
        "('40202', 'PENDAPATAN AKA', '402', 'PENDAPATAN', 2, 16, 15, 'D', 'K'), "
        "('5', 'BIAYA', '', 'BIAYA', 0, 17, 0, 'G', 'D'), ('501', 'BIAYA BUNGA', '5', 'BIAYA', 1, 18, 17, 'D', 'D'), "
        "('502', 'BIAYA ANTAR KANTOR', '5', 'BIAYA', 1, 19, 17, 'G', 'D'), ('50204', 'BIAYA AKA', '502', 'BIAYA', 2, 20, 19, 'D', 'D'), "
        "('6', 'PAJAK', '', 'PAJAK', 0, 21, 0, 'G', 'D'), ('601', 'TAKSIRAN PAJAK', '6', 'PAJAK', 1, 22, 21, 'D', 'D')";
    // One side of a journal in one archive. Amounts stay text because they are put into the INSERT
    // as they stand.
    struct Line { int schema; int journal; const char* date; const char* code; const char* account; const char* debit; const char* credit; };
    // Every journal balances against 101, so an income or expense line has a partner of the same
    // amount on the other side. Lines of one journal must stay next to each other, because the
    // loop below compares a line only with the one before it. Journal numbers start again at 1 in
    // the second archive.
    const Line lines[] = {
        {1, 1, "2023-12-10", "", "401", "0", "500"},     {1, 1, "2023-12-10", "", "101", "500", "0"},
        {1, 2, "2023-12-31", "CLS", "401", "500", "0"},  {1, 2, "2023-12-31", "CLS", "101", "0", "500"},
        {1, 3, "2024-01-05", "", "401", "0", "1000"},    {1, 3, "2024-01-05", "", "101", "1000", "0"},
        {1, 4, "2024-01-10", "", "501", "300", "0"},     {1, 4, "2024-01-10", "", "101", "0", "300"},
        {1, 5, "2024-01-15", "", "40202", "0", "200"},   {1, 5, "2024-01-15", "", "101", "200", "0"},
        {1, 6, "2024-01-20", "", "601", "100", "0"},     {1, 6, "2024-01-20", "", "101", "0", "100"},
        {1, 7, "2024-01-31", "CLS", "401", "1000", "0"}, {1, 7, "2024-01-31", "CLS", "101", "0", "1000"},
        {2, 1, "2024-01-08", "", "401", "0", "400"},     {2, 1, "2024-01-08", "", "101", "400", "0"},
        {2, 2, "2024-01-12", "", "50204", "200", "0"},   {2, 2, "2024-01-12", "", "101", "0", "200"},
        {2, 3, "2024-01-25", "", "501", "50", "0"},      {2, 3, "2024-01-25", "", "101", "0", "50"},
    };
    for (int n : {1, 2}) {
        const QString s = archive(n);
        // Schemas left by a run that broke off would make the CREATE fail.
        exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(s));
        exec(QStringLiteral("CREATE DATABASE %1").arg(s));
        for (const char* t : {"perkiraan", "transaksi_master", "transaksi_detail"})
            exec(QStringLiteral("CREATE TABLE %1.%2 LIKE $DB.%2").arg(s, QString::fromLatin1(t)));
        exec(QString::fromLatin1(chart).arg(s));
        QStringList masters, details;
        // No journal has number 0, so the first line of a schema starts a master row. Both
        // counters start afresh for each schema, which keeps trans_id unique within its own table.
        int last = 0, k = 0;
        for (const Line& l : lines) {
            if (l.schema != n)
                continue;
            // Two lines share a journal, so its master row is written at the first of them only.
            // %1 stands twice in the pattern: journal 3 gets trans_id 3 and no_bukti 'A3'.
            if (l.journal != last)
                masters << QStringLiteral("(%1, '%2', '%3', '%4', 'A%1')").arg(l.journal).arg(l.code, l.date, n == 1 ? "001" : "010");
            last = l.journal;
            // k numbers the detail row and l.journal ties it to its master: the third line of the
            // first archive becomes (3, 2, '401', 500, 0).
            details << QStringLiteral("(%1, %2, '%3', %4, %5)").arg(++k).arg(l.journal).arg(l.account, l.debit, l.credit);
        }
        exec(QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, tgl_trans, kode_kantor, no_bukti) VALUES ").arg(s)
             + masters.join(u','));
        exec(QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES ").arg(s)
             + details.join(u','));
    }
    // Under "*" every listed office counts, so a row left by another suite would change the totals
    // or stop the print.
    exec(QStringLiteral("DELETE FROM $DB.kode_kantor"));
    // The column initial holds the name of the office's archive schema; this is the link from an
    // office to its data.
    exec(QStringLiteral("INSERT INTO $DB.kode_kantor (kode_kantor, initial) VALUES ('001', '%1'), ('010', '%2')")
             .arg(archive(1), archive(2)));
    exec(QStringLiteral("REPLACE INTO $DB.parameter (id, `value`) VALUES ('LIMIT_PERIODE_LAPORAN', 'TIDAK')"));
}

// The archives are loaded once and shared by the tests of this suite, so a test that changes a
// row, a table name or the office list has to put it back itself.
class ArchiveProfitLoss : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        // This function hides the base one, which therefore has to be called by name, and before
        // loadArchives, which copies tables from the main schema.
        ReportsDb::SetUpTestSuite();
        loadArchives();
    }
    static void TearDownTestSuite()
    {
        for (int n : {1, 2})
            exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(archive(n)));
        // The offices would otherwise keep naming schemas that were just dropped.
        exec(QStringLiteral("DELETE FROM $DB.kode_kantor"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
        SystemDate = QDate(2024, 1, 31);
    }

    // Fills the screen for January 2024 but does not print, so a test can still change the dates
    // before it clicks.
    std::unique_ptr<Tfr_LapLabaRugiHarianArsip> open(const char* office)
    {
        auto f = std::make_unique<Tfr_LapLabaRugiHarianArsip>();
        f->kodekantor->setText(QString::fromLatin1(office));
        // The description is set by hand because it becomes part of the printed title, checked
        // through cJudul.
        f->Deskripsikantor->setText(QString::fromLatin1(office) == u"*" ? QStringLiteral("Konsolidasi") : QStringLiteral("KANTOR"));
        f->tgl1->setDate(QDate(2024, 1, 1));
        f->tgl2->setDate(QDate(2024, 1, 31));
        return f;
    }

    // "kode|opening|debit|credit|closing" of the printed lines.
    static QStringList lines(const Tfr_LapLabaRugiHarianArsip& f)
    {
        // Without a run the list is empty, so a comparison fails with a readable difference
        // instead of reading through a null result.
        return f.lastRun() ? rowsOf(f.lastRun()->rows, {QStringLiteral("kode_perk"), QStringLiteral("saldo_awal"),
                                                        QStringLiteral("mut_debet"), QStringLiteral("mut_kredit"),
                                                        QStringLiteral("saldo_akhir")})
                           : QStringList();
    }
    // Needs a finished run: callers assert lastRun() first, as it is dereferenced here unchecked.
    static QString parameter(const Tfr_LapLabaRugiHarianArsip& f, const char* name)
    {
        return f.lastRun()->parameters.value(QString::fromLatin1(name)).toString();
    }
};

TEST_F(ArchiveProfitLoss, AllOfficesAddTheArchivesAndRemoveEqualInterOfficeFigures)
{
    auto f = open("*");
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
    // The inter-office accounts 402, 40202, 502 and 50204 are gone from the print, not shown with
    // zeros. The tax accounts 6 and 601 are no lines either; their 100 appears only in the result
    // parameters below.
    EXPECT_EQ(lines(*f), (QStringList{"4|0.00|0.00|1400.00|1400.00", "401|0.00|0.00|1400.00|1400.00",
                                      "5|0.00|350.00|0.00|350.00", "501|0.00|350.00|0.00|350.00"}));
    // Removing 200 from both sides leaves the result alone: 1,600 - 550 and 1,400 - 350 both give
    // 1,050. Tax is shown as a deduction, hence -100.00, and 1,050 - 100 = 950. These values are
    // formatted text with a thousands separator, unlike the plain figures of the lines.
    const QStringList expected[] = {
        {"cSaldoAwalSebelumPajak", "0.00"}, {"cSaldoAkhirSebelumPajak", "1,050.00"}, {"cMutasiSebelumPajak", "1,050.00"},
        {"cSaldoDebetSebelumPajak", "1,050.00"}, {"cSaldoKreditSebelumPajak", "0.00"}, {"cSaldoAkhirPajak", "-100.00"},
        {"cMutasiPajak", "-100.00"}, {"cSaldoAkhirSetelahPajak", "950.00"}, {"cMutasiSetelahPajak", "950.00"},
    };
    for (const QStringList& e : expected)
        EXPECT_EQ(parameter(*f, e[0].toLatin1().constData()), e[1]) << e[0].toStdString();
    EXPECT_EQ(parameter(*f, "cJudul"), QStringLiteral("* - Konsolidasi"));

    // The preview's pages and its export: the printed lines, then the
    // three result rows.
    ASSERT_TRUE(f->lastPreview());
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"PENDAPATAN BUNGA", "1,400.00", "BIAYA BUNGA", "350.00", "950.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    // This is the name of 40202, so the removed account must be missing from the pages as well as
    // from the rows.
    EXPECT_FALSE(text.contains(QStringLiteral("PENDAPATAN AKA")));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("laba-rugi.xls"));
    // Both answers are queued before the click, because the export asks its questions while the
    // click is being handled.
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->bt_export_xls2->click();
    // The export may add an x to the chosen .xls name. Either name is accepted, but the content
    // must be readable as xlsx.
    const QString written = QFile::exists(file + u'x') ? file + u'x' : file;
    const auto book = zsheet::readXlsx(written);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
    QStringList codes;
    const auto& sheet = book->sheets.front();
    // Title and heading rows are passed over because their first cell does not begin with a digit.
    // Column 0 is the account code and column 6 the closing balance.
    for (int r = 0; r < 20; ++r) {
        const QString code = sheet.cell(r, 0).toString();
        if (!code.isEmpty() && code.at(0).isDigit())
            codes << code + u'|' + sheet.cell(r, 6).toString();
    }
    // 9991, 9992 and 9993 are the results before tax, the tax and after tax. The cells carry bare
    // figures, 1400 and not 1,400.00.
    EXPECT_EQ(codes, (QStringList{"4|1400", "401|1400", "5|350", "501|350", "9991|1050", "9992|-100", "9993|950"}));
}

TEST_F(ArchiveProfitLoss, OneOfficeAndUnequalInterOfficeFiguresKeepEverything)
{
    auto f = open("001");
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'|').toStdString();
    // The closing journal of the 31st is out of the movement; the one of
    // 31 December is in the opening (500 credit less 500 debit).
    EXPECT_EQ(lines(*f), (QStringList{"4|0.00|0.00|1200.00|1200.00", "401|0.00|0.00|1000.00|1000.00",
                                      "402|0.00|0.00|200.00|200.00", "40202|0.00|0.00|200.00|200.00",
                                      "5|0.00|300.00|0.00|300.00", "501|0.00|300.00|0.00|300.00"}));
    // 1,200 income less 300 expense is 900, and the tax of 100 leaves 800. The 200 on 402 stays
    // in, since nothing is removed for a single office.
    EXPECT_EQ(parameter(*f, "cSaldoAkhirSebelumPajak"), QStringLiteral("900.00"));
    EXPECT_EQ(parameter(*f, "cSaldoAkhirSetelahPajak"), QStringLiteral("800.00"));
    EXPECT_EQ(parameter(*f, "cJudul"), QStringLiteral("001 - KANTOR, Konsolidasi Kas"));

    // A cent apart under "*": nothing is removed.
    exec(QStringLiteral("UPDATE %1.transaksi_detail SET debet = 200.01 WHERE kode_perk = '50204'").arg(archive(2)));
    auto g = open("*");
    g->bt_cetak->click();
    // Put back before the assertion, which leaves the test when it fails and would hand 200.01 to
    // the tests that follow.
    exec(QStringLiteral("UPDATE %1.transaksi_detail SET debet = 200 WHERE kode_perk = '50204'").arg(archive(2)));
    ASSERT_TRUE(g->lastRun());
    // With 200 against 200.01 both groups stay whole: 4 is 1,400 + 200 and 5 is 350 + 200.01.
    EXPECT_EQ(lines(*g), (QStringList{"4|0.00|0.00|1600.00|1600.00", "401|0.00|0.00|1400.00|1400.00",
                                      "402|0.00|0.00|200.00|200.00", "40202|0.00|0.00|200.00|200.00",
                                      "5|0.00|550.01|0.00|550.01", "501|0.00|350.00|0.00|350.00",
                                      "502|0.00|200.01|0.00|200.01", "50204|0.00|200.01|0.00|200.01"}));

    // Before the year end: 401's opening is the December income.
    auto h = open("001");
    // The journal of 10 December lies before this period and gives the opening of 500. The closing
    // journal of the 31st lies inside it and is left out, so there is no movement and the closing
    // balance is still 500. In the January run the same journal falls before the period and brings
    // the opening to 0.
    h->tgl1->setDate(QDate(2023, 12, 20));
    h->tgl2->setDate(QDate(2023, 12, 31));
    h->bt_cetak->click();
    ASSERT_TRUE(h->lastRun());
    EXPECT_TRUE(lines(*h).contains(QStringLiteral("401|500.00|0.00|0.00|500.00"))) << lines(*h).join(u'\n').toStdString();
}

TEST_F(ArchiveProfitLoss, AMissingArchiveOrAFailedReadStopsThePrint)
{
    // An office whose archive name is no schema (nor a statement either):
    // itself, and "*" with it, print nothing.
    exec(QStringLiteral("INSERT INTO $DB.kode_kantor (kode_kantor, initial) VALUES ('002', 'tidak_ada`; DROP TABLE x')"));
    for (const char* office : {"002", "*"}) {
        auto f = open(office);
        // Without this the second round could pass on the message left by the first.
        answers.clear();
        f->bt_cetak->click();
        // Under "*" the two good archives do not give a partial total; one missing archive stops
        // the whole print.
        EXPECT_FALSE(f->lastRun()) << office;
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Data arsip kantor 002 (tidak_ada`; DROP TABLE x) tidak ditemukan")))
            << answers.messageTexts().join(u'|').toStdString();
    }
    // The office must go before the next part, or "*" would stop at the missing archive and never
    // reach the failing read.
    exec(QStringLiteral("DELETE FROM $DB.kode_kantor WHERE kode_kantor = '002'"));

    // The schema still exists and only its detail table is missing, so the print fails while
    // reading and gives a different message.
    exec(QStringLiteral("RENAME TABLE %1.transaksi_detail TO %1.transaksi_detail_x").arg(archive(2)));
    auto g = open("*");
    answers.clear();
    g->bt_cetak->click();
    exec(QStringLiteral("RENAME TABLE %1.transaksi_detail_x TO %1.transaksi_detail").arg(archive(2)));
    EXPECT_FALSE(g->lastRun());
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses gagal"))) << answers.messageTexts().join(u'|').toStdString();
}

// Works on the rules alone, without a database, so a failure here points at the arithmetic and not
// at the reading of the archives.
TEST(ArchiveProfitLossRules, TheRollUpAndTheEliminationOnAHandWorkedChart)
{
    auto account = [](const char* code, const char* parent, const char* type, int level, qint64 id, qint64 idParent,
                      const char* gd, const char* dk) {
        st::ChartAccount a;
        a.kode_perk = QString::fromLatin1(code);
        a.kode_induk = QString::fromLatin1(parent);
        a.type_perk = QString::fromLatin1(type);
        a.level_perk = level;
        a.id_perk = id;
        a.id_induk = idParent;
        a.g_or_d = QString::fromLatin1(gd);
        a.d_or_k = QString::fromLatin1(dk);
        return a;
    };
    // 50204 hangs directly under 5 with no 502 between them, so on the expense side the removal
    // has only 5 to act on.
    const QVector<st::ChartAccount> chart = {
        account("4", "", "PENDAPATAN", 0, 1, 0, "G", "K"),   account("401", "4", "PENDAPATAN", 1, 2, 1, "D", "K"),
        account("402", "4", "PENDAPATAN", 1, 3, 1, "G", "K"), account("40202", "402", "PENDAPATAN", 2, 4, 3, "D", "K"),
        account("5", "", "BIAYA", 0, 5, 0, "G", "D"),        account("50204", "5", "BIAYA", 1, 6, 5, "D", "D"),
        account("101", "", "HARTA", 0, 7, 0, "D", "D"),
    };
    // The order is opening debit, opening credit, period debit, period credit.
    auto sums = [](const char* od, const char* oc, const char* pd, const char* pc) {
        return st::ArchiveSums{Amount::fromText(QString::fromLatin1(od)), Amount::fromText(QString::fromLatin1(oc)),
                               Amount::fromText(QString::fromLatin1(pd)), Amount::fromText(QString::fromLatin1(pc))};
    };
    // Two offices: income 401 opens at 100 credit in the first, the second
    // debits it 30 in the period; 40202 and 50204 close at 70 each.
    const QVector<st::OfficeSums> offices = {
        {{QStringLiteral("401"), sums("0", "100", "0", "50")}, {QStringLiteral("40202"), sums("0", "20", "0", "50")},
         {QStringLiteral("101"), sums("500", "0", "0", "0")}},
        {{QStringLiteral("401"), sums("0", "0", "30", "0")}, {QStringLiteral("50204"), sums("10", "0", "60", "0")}},
    };
    // Gives opening, debit, credit and closing. An account missing from the result gives an empty
    // string, which equals none of the expected texts.
    auto figures = [](const st::ArchiveResult& r, const char* code) {
        for (const st::WorkRow& w : r.rows)
            if (w.account.kode_perk == QLatin1String(code))
                return QStringLiteral("%1|%2|%3|%4").arg(w.figures.opening.toSql(2), w.figures.debit.toSql(2),
                                                         w.figures.credit.toSql(2), w.figures.closing.toSql(2));
        return QString();
    };
    const st::ArchiveResult all = st::archiveProfitLoss(chart, offices, true);
    // Only the closing balances agree: 40202 has 20 + 50 = 70 and 50204 has 10 + 60 = 70, while
    // their openings and movements differ. Equal closings are enough for the removal.
    EXPECT_TRUE(all.eliminated);
    // The offices are added figure by figure: opening 100, debit 30 from the second, credit 50
    // from the first, closing 100 + 50 - 30 = 120.
    EXPECT_EQ(figures(all, "401"), QStringLiteral("100.00|30.00|50.00|120.00"));
    // The detail account keeps its own figures; the removal is made on the parents.
    EXPECT_EQ(figures(all, "40202"), QStringLiteral("20.00|0.00|50.00|70.00"));
    // 4 = 401 + 402 less the inter-office income; 402 loses it too.
    EXPECT_EQ(figures(all, "402"), QStringLiteral("0.00|0.00|0.00|0.00"));
    // Before the removal 4 is 120|30|100|190. Taking off 40202's 20|0|50|70 leaves exactly the
    // figures of 401, so all four columns are reduced and not just the closing one.
    EXPECT_EQ(figures(all, "4"), QStringLiteral("100.00|30.00|50.00|120.00"));
    EXPECT_EQ(figures(all, "5"), QStringLiteral("0.00|0.00|0.00|0.00"));
    EXPECT_EQ(figures(all, "101"), QStringLiteral("0.00|0.00|0.00|0.00"));  // not a profit-and-loss account
    // The summary is taken before the elimination.
    EXPECT_EQ(all.summary.income.closing.toSql(2), QStringLiteral("190.00"));
    // Income is 120 + 70 = 190 and expense 70, a result of 120, the same as the 120 - 0 left after
    // the removal.
    EXPECT_EQ(all.summary.expense.closing.toSql(2), QStringLiteral("70.00"));
    // The result rows are appended after the chart's accounts, with the one after tax last.
    EXPECT_EQ(all.rows.last().account.kode_perk, QStringLiteral("9993"));

    // The first office alone has no 50204. Account 4 keeps both children: opening 100 + 20, credit
    // 50 + 50, closing 150 + 70 = 220.
    const st::ArchiveResult first = st::archiveProfitLoss(chart, {offices[0]}, false);
    EXPECT_FALSE(first.eliminated);
    EXPECT_EQ(figures(first, "4"), QStringLiteral("120.00|0.00|100.00|220.00"));

    // A backtick inside a quoted name is doubled, so it does not end the name early.
    EXPECT_EQ(st::quoteIdentifier(QStringLiteral("a`b")), QStringLiteral("`a``b`"));
}

}  // namespace archiveprofitlosstest
