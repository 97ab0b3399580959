// Goal: "Laporan Buku Besar Harian Pembantu" prints the live journal's
// lines of an account, a code prefix or every account ("*", the
// off-balance headers left out), each account opening with its balance
// brought forward and every line with its running balance, over one
// office, a branch with its cash offices or the whole bank (a cash account
// "101..." always over its branch); a user filter keeps the system
// journals; a period without a line prints the account's zero line; a code
// never used prints nothing; the opening from the stored trial balance
// ("Gunakan Data Arsip") equals the one from the journal and covers the
// same offices as the movements; a failing build step stops the print with
// its message; the export gives the printed lines with openings and
// closings; PDF and spreadsheet read back with 15-digit amounts.
// Method: six journals of January and February 2031 written by hand over
// the offices 001 (a branch), 002 (its cash office) and 010 (another
// branch); cases of office × account × filter, each worked out by hand.
#include "tests/reports/ReportsFixture.h"

#include "core/DateUtils.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "reports/accounting/LapBukuBesarPembantu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace dailyledgertest {

using namespace reptest;

// A print's filters as the user sets them.
struct Choice {
    const char* office;
    bool consolidated;
    const char* account;
    QDate from = QDate(2031, 2, 1), to = QDate(2031, 2, 28);
    const char* user = "";
    const char* amount = "";
    bool stored = false;
};

// 101971 a cash account (debit side), 2091xx savings (credit side), 71 an
// off-balance header. The stored trial balance of 15 January holds what
// the journal holds by then (001: 1,000 on both accounts).
class DailyLedger : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral("REPLACE INTO $DB.perkiraan (id_perk, kode_perk, nama_perk, d_or_k, type_perk) VALUES "
                            "(982001, '101971', 'KAS HARIAN', 'D', 'HARTA'), (982002, '209171', 'TABUNGAN HARIAN', 'K', 'KEWAJIBAN'), "
                            "(982003, '209172', 'TABUNGAN BERJANGKA', 'K', 'KEWAJIBAN'), "
                            "(982004, '209179', 'TIDAK DIPAKAI', 'K', 'KEWAJIBAN'), (982005, '71', 'ADMINISTRATIF', 'D', 'administratif')"));
        exec(QStringLiteral("DELETE FROM $DB.`user` WHERE user_id IN ('9301', '9302', '9399')"));
        exec(QStringLiteral("INSERT INTO $DB.`user` (user_id, `user`, nama, kd_cabang, kode_perk_kas) VALUES "
                            "('9301', 'bb1', 'kasir satu', '001', '101971'), ('9302', 'bb2', 'kasir dua', '001', '101971'), "
                            "('9399', 'bbsys', 'sistem', '001', '')"));
        exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id BETWEEN 882000 AND 882999"));
        exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id BETWEEN 882000 AND 882999"));
        exec(QStringLiteral(
            "INSERT INTO $DB.transaksi_master (trans_id, tgl_trans, kode_kantor, kode_jurnal, userid, no_bukti, uraian, waktu) VALUES "
            "(882001, '2031-01-10', '001', 'JU', '9301', 'BB-1', 'setoran awal', '2031-01-10 08:00:00'), "
            "(882002, '2031-01-20', '002', 'JU', '9302', 'BB-2', 'setoran pasar', '2031-01-20 08:00:00'), "
            "(882003, '2031-02-05', '001', 'SYS', '9399', 'BB-3', 'jurnal sistem', '2031-02-05 08:00:00'), "
            "(882004, '2031-02-10', '001', 'JU', '9302', 'BB-4', 'penarikan', '2031-02-10 08:00:00'), "
            "(882005, '2031-02-12', '002', 'JU', '9302', 'BB-5', 'setoran pasar dua', '2031-02-12 08:00:00'), "
            "(882006, '2031-02-15', '010', 'JU', '9301', 'BB-6', 'garut', '2031-02-15 08:00:00')"));
        exec(QStringLiteral(
            "INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
            "(8820011, 882001, '101971', 1000, 0), (8820012, 882001, '209171', 0, 1000), "
            "(8820021, 882002, '101971', 300, 0), (8820022, 882002, '209171', 0, 300), "
            "(8820031, 882003, '209171', 0, 40), "
            "(8820041, 882004, '209171', 100, 0), (8820042, 882004, '101971', 0, 100), "
            "(8820051, 882005, '101971', 2500, 0), (8820052, 882005, '209172', 0, 2500), "
            "(8820061, 882006, '209171', 0, 700), (8820062, 882006, '71', 700, 0)"));
    }
    static void TearDownTestSuite()
    {
        exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id BETWEEN 882000 AND 882999"));
        exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id BETWEEN 882000 AND 882999"));
        exec(QStringLiteral("DELETE FROM $DB.neraca_saldo WHERE tgl_laporan = '2031-01-15'"));
        exec(QStringLiteral("DELETE FROM $DB.neraca_saldo_antrian WHERE tgl_laporan = '2031-01-15'"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        SetParam(QStringLiteral("LIMIT_PERIODE_LAPORAN"), QStringLiteral("TIDAK"));
        SaldoAwalNeraca = false;
        loginAs("admin", "1", "001", "001");
        SystemDate = QDate(2031, 2, 28);
    }
    void TearDown() override
    {
        SaldoAwalNeraca = false;
        ReportsDb::TearDown();
    }

    static void choose(Tfr_LapBukuBesarPembantu& f, const Choice& c)
    {
        f.kodekantor->setText(QString::fromLatin1(c.office));
        f.flg_konsolidasi->setEnabled(true);
        f.flg_konsolidasi->setChecked(c.consolidated);
        f.kd_perk->setText(QString::fromLatin1(c.account));
        f.tgl1->setDate(c.from);
        f.tgl2->setDate(c.to);
        f.findChild<QLineEdit*>(QStringLiteral("filter_jumlah"))->setText(QString::fromLatin1(c.amount));
        auto* users = f.findChild<QComboBox*>(QStringLiteral("cb_user_id"));
        users->setCurrentIndex(*c.user ? users->findData(QString::fromLatin1(c.user)) : 0);
        f.flg_test->setChecked(c.stored);
    }

    // "account|line|date|debit|credit|opening|running" of the printed lines.
    static QStringList lines(const Tfr_LapBukuBesarPembantu& f)
    {
        return f.lastRun() ? rowsOf(f.lastRun()->rows, {"kode_perk", "trans_id_detail", "tgl_trans", "debet", "kredit", "saldo_awal",
                                                        "saldo_berjalan"})
                           : QStringList();
    }

    // What the server job stores for branch 001 (offices 001 and 002) when
    // it takes the queued run of 15 January.
    static void storeTrialBalance()
    {
        exec(QStringLiteral("DELETE FROM $DB.neraca_saldo WHERE tgl_laporan = '2031-01-15'"));
        exec(QStringLiteral("REPLACE INTO $DB.neraca_saldo_antrian (kode_cabang, tgl_laporan) VALUES ('001', '2031-01-15')"));
        exec(QStringLiteral("CALL $DB.sp_update_saldo_neraca('2031-01-15', '001')"));
    }
};

struct LedgerCase {
    const char* name;
    Choice choice;
    QStringList lines;
};

const LedgerCase kCases[] = {
    // 001 alone: its opening 1,000 (10 January), the system journal and
    // the withdrawal (a debit lowers a credit account).
    {"officeAlone", {"001", false, "2091"},
     {"209171|8820031|2031-02-05|0.00|40.00|1000.00|1040.00", "209171|8820041|2031-02-10|100.00|0.00|1000.00|940.00"}},
    // 001 with its cash office 002: each account of the prefix, in order.
    {"branchConsolidated", {"001", true, "2091"},
     {"209171|8820031|2031-02-05|0.00|40.00|1300.00|1340.00", "209171|8820041|2031-02-10|100.00|0.00|1300.00|1240.00",
      "209172|8820052|2031-02-12|0.00|2500.00|0.00|2500.00"}},
    {"wholeBank", {"*", false, "2091"},
     {"209171|8820031|2031-02-05|0.00|40.00|1300.00|1340.00", "209171|8820041|2031-02-10|100.00|0.00|1300.00|1240.00",
      "209171|8820061|2031-02-15|0.00|700.00|1300.00|1940.00", "209172|8820052|2031-02-12|0.00|2500.00|0.00|2500.00"}},
    // A cash account at the cash office, not consolidated: its branch.
    {"cashAccountTakesBranch", {"002", false, "101"},
     {"101971|8820042|2031-02-10|0.00|100.00|1300.00|1200.00", "101971|8820051|2031-02-12|2500.00|0.00|1300.00|3700.00"}},
    // A user: his lines and every system journal.
    {"userKeepsSys", {"*", false, "2091", QDate(2031, 2, 1), QDate(2031, 2, 28), "9302"},
     {"209171|8820031|2031-02-05|0.00|40.00|1300.00|1340.00", "209171|8820041|2031-02-10|100.00|0.00|1300.00|1240.00",
      "209172|8820052|2031-02-12|0.00|2500.00|0.00|2500.00"}},
    // "50" inside 2,500.00 only.
    {"amountAsText", {"*", false, "2091", QDate(2031, 2, 1), QDate(2031, 2, 28), "", "50"},
     {"209172|8820052|2031-02-12|0.00|2500.00|0.00|2500.00"}},
};

TEST_F(DailyLedger, OfficeScopesAccountsAndFilters)
{
    auto f = std::make_unique<Tfr_LapBukuBesarPembantu>();
    f->show();
    auto* users = f->findChild<QComboBox*>(QStringLiteral("cb_user_id"));
    EXPECT_EQ(users->itemText(0), QStringLiteral("* - Semua"));
    EXPECT_GE(users->findText(QStringLiteral("KASIR SATU - 9301")), 1);
    EXPECT_EQ(users->findText(QStringLiteral("SISTEM - 9399")), -1) << "only users with a cash account";
    for (const LedgerCase& c : kCases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        choose(*f, c.choice);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(lines(*f).join(u'\n').toStdString(), c.lines.join(u'\n').toStdString());
    }
    // Every account: the cash account and both savings, never the
    // off-balance header "71".
    choose(*f, {"*", false, "*"});
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    QStringList accounts;
    for (const QString& l : lines(*f))
        if (l.section(u'|', 1, 1).startsWith(QStringLiteral("88200")))
            accounts << l.section(u'|', 0, 0);
    accounts.removeDuplicates();
    EXPECT_EQ(accounts, QStringList({"101971", "209171", "209172"}));
    EXPECT_FALSE(lines(*f).join(u'\n').contains(QStringLiteral("8820062")));
}

// The stored trial balance of 15 January plus the lines after it opens
// every case as the journal does; a stored figure the journal does not
// hold shows it is read, and that an office alone takes its own stored
// rows only, while its branch takes them all.
TEST_F(DailyLedger, OpeningFromTheStoredTrialBalance)
{
    storeTrialBalance();
    auto f = std::make_unique<Tfr_LapBukuBesarPembantu>();
    f->show();
    for (const LedgerCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Choice stored = c.choice;
        stored.stored = true;
        choose(*f, stored);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(lines(*f).join(u'\n').toStdString(), c.lines.join(u'\n').toStdString());
    }
    // The setting does what the box does.
    SaldoAwalNeraca = true;
    exec(QStringLiteral("UPDATE $DB.neraca_saldo SET saldo_akhir = 5000 WHERE tgl_laporan = '2031-01-15' AND kode_perk = '209171'"));
    exec(QStringLiteral("INSERT INTO $DB.neraca_saldo (kode_perk, tgl_laporan, kode_kantor, saldo_akhir, d_or_k) VALUES "
                        "('209171', '2031-01-15', '002', 77, 'K') ON DUPLICATE KEY UPDATE saldo_akhir = 77"));
    choose(*f, {"001", false, "209171"});
    f->bt_cetak->click();
    // 5,000 stored for 001; 002's 77 is not 001's.
    EXPECT_EQ(lines(*f), QStringList({"209171|8820031|2031-02-05|0.00|40.00|5000.00|5040.00",
                                      "209171|8820041|2031-02-10|100.00|0.00|5000.00|4940.00"}));
    choose(*f, {"001", true, "209171"});
    f->bt_cetak->click();
    // The branch: 5,000 + 77 stored, then 002's 300 of 20 January.
    EXPECT_EQ(lines(*f), QStringList({"209171|8820031|2031-02-05|0.00|40.00|5377.00|5417.00",
                                      "209171|8820041|2031-02-10|100.00|0.00|5377.00|5317.00"}));
    // The whole bank never reads the stored balances.
    choose(*f, {"*", false, "209171"});
    f->bt_cetak->click();
    EXPECT_EQ(lines(*f).first(), QStringLiteral("209171|8820031|2031-02-05|0.00|40.00|1300.00|1340.00"));
    storeTrialBalance();
}

// A period without a line of the account prints its zero line dated the
// day before, carrying the opening; a code no line ever used prints
// nothing and says so.
TEST_F(DailyLedger, PlaceholderAndUnusedCode)
{
    auto f = std::make_unique<Tfr_LapBukuBesarPembantu>();
    f->show();
    choose(*f, {"001", false, "209171", QDate(2031, 3, 1), QDate(2031, 3, 31)});
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    // 1,000 + 40 - 100 at 001 before March.
    EXPECT_EQ(rowsOf(f->lastRun()->rows, {"kode_perk", "tgl_trans", "debet", "kredit", "saldo_awal", "saldo_berjalan", "kode_kantor"}),
              QStringList({"209171|2031-02-28|0.00|0.00|940.00|940.00|001"}));
    const zsheet::DataTable& out = *f->lastRun()->exportRows;
    ASSERT_EQ(out.rowCount(), 4);
    EXPECT_EQ(out.text(0, out.columnIndex(QStringLiteral("uraian"))), QStringLiteral("Saldo Awal : 209171 - TABUNGAN HARIAN"));
    EXPECT_EQ(out.text(2, out.columnIndex(QStringLiteral("uraian"))), QStringLiteral("Saldo Akhir : 209171 - TABUNGAN HARIAN"));
    EXPECT_EQ(out.text(2, out.columnIndex(QStringLiteral("saldo"))), QStringLiteral("940.00"));

    answers.clear();
    auto g = std::make_unique<Tfr_LapBukuBesarPembantu>();
    g->show();
    choose(*g, {"001", false, "209179"});
    g->bt_cetak->click();
    EXPECT_FALSE(g->lastRun());
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Maaf, Tidak ada data !"))) << answers.messageTexts().join(u'\n').toStdString();
}

// A step that fails (the journal lines unreadable) stops the print with
// the server's message: no figures from a partial build.
TEST_F(DailyLedger, FailingBuildPrintsNothing)
{
    auto f = std::make_unique<Tfr_LapBukuBesarPembantu>();
    f->show();
    exec(QStringLiteral("RENAME TABLE $DB.transaksi_detail TO $DB.transaksi_detail_hilang"));
    choose(*f, {"001", false, "2091"});
    f->bt_cetak->click();
    exec(QStringLiteral("RENAME TABLE $DB.transaksi_detail_hilang TO $DB.transaksi_detail"));
    EXPECT_FALSE(f->lastRun());
    EXPECT_FALSE(f->lastPreview());
    EXPECT_TRUE(answers.messageTexts().join(u'\n').contains(QStringLiteral("transaksi_detail"))) << answers.messageTexts().join(u'\n').toStdString();
}

// The export: per account its opening, the printed lines with their
// running balance, its closing and a blank row; the PDF and the
// spreadsheet read back with a 15-digit amount whole.
TEST_F(DailyLedger, ExportPdfAndSpreadsheet)
{
    exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, tgl_trans, kode_kantor, kode_jurnal, userid, uraian) VALUES "
                        "(882900, '2031-02-20', '001', 'JU', '9301', 'besar')"));
    exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                        "(8829001, 882900, '209172', 0, 123456789012345.67)"));
    auto f = std::make_unique<Tfr_LapBukuBesarPembantu>();
    f->show();
    choose(*f, {"001", true, "2091"});
    f->bt_cetak->click();
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE trans_id = 8829001"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id = 882900"));
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    ASSERT_TRUE(f->lastRun()->exportRows);
    const zsheet::DataTable& out = *f->lastRun()->exportRows;
    QStringList got;
    for (int r = 0; r < out.rowCount(); ++r) {
        const QString uraian = out.text(r, out.columnIndex(QStringLiteral("uraian")));
        got << (uraian.startsWith(QStringLiteral("Saldo ")) ? uraian : out.text(r, out.columnIndex(QStringLiteral("trans_id"))))
                   + u'|' + out.text(r, out.columnIndex(QStringLiteral("saldo")));
    }
    EXPECT_EQ(got.join(u'\n').toStdString(),
              QStringList({"Saldo Awal : 209171 - TABUNGAN HARIAN|1300.00", "8820031|1340.00", "8820041|1240.00",
                           "Saldo Akhir : 209171 - TABUNGAN HARIAN|1240.00", "|", "Saldo Awal : 209172 - TABUNGAN BERJANGKA|0.00",
                           "8820052|2500.00", "8829001|123456789014845.67", "Saldo Akhir : 209172 - TABUNGAN BERJANGKA|123456789014845.67",
                           "|"})
                  .join(u'\n')
                  .toStdString());

    ASSERT_TRUE(f->lastPreview());
    const QString text = pdfText(*f->lastPreview());
    EXPECT_TRUE(text.contains(QStringLiteral("BUKU BESAR HARIAN PEMBANTU"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,012,345.67"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("123,456,789,014,845.67"))) << text.toStdString();

    const QStringList cells = exportedSheetCells(*f->lastPreview(), answers);
    ASSERT_FALSE(cells.isEmpty()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("Kode Perkiraan : 2091, Nama Perkiraan : , Periode : ") + LongDateId(QDate(2031, 2, 1))
                               + QStringLiteral(" s/d ") + LongDateId(QDate(2031, 2, 28))))
        << cells.join(u'|').toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("Saldo Awal : 209172 - TABUNGAN BERJANGKA")));
    EXPECT_TRUE(cells.contains(QStringLiteral("Saldo Akhir : 209171 - TABUNGAN HARIAN")));
    EXPECT_TRUE(cells.join(u'|').contains(QStringLiteral("123456789014845"))) << cells.join(u'|').toStdString();
}

// The screen as a user meets it: an ADMIN SISTEM user of another branch
// may pick every office while a teller keeps to his branch's; with
// LIMIT_PERIODE_LAPORAN "YA" the end date stays within a month of the
// start from the moment the screen opens; a journal code shows its name.
TEST_F(DailyLedger, OfficePickerPeriodLimitAndJournalName)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_perk_kas) VALUES "
                        "('bbadmsys', '9311', 'admin sistem', '0', 'ADMIN SISTEM', '010', ''), "
                        "('bbteller', '9312', 'teller garut', '0', 'TELLER', '010', '')"));
    struct Case {
        const char *user, *id;
        QStringList offered;  // offices offered besides "*"
    } const cases[] = {
        {"bbadmsys", "9311", {"001", "002", "010"}},
        {"bbteller", "9312", {"010"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        loginAs(c.user, c.id, "010", "010");
        auto f = std::make_unique<Tfr_LapBukuBesarPembantu>();
        f->show();
        const QStringList offered = offeredOffices(*f, "bt_kode_kantor", answers);
        for (const QString& o : c.offered)
            EXPECT_TRUE(offered.contains(o)) << offered.join(u',').toStdString();
        if (c.offered.size() == 1)
            EXPECT_EQ(offered, c.offered);
    }

    SetParam(QStringLiteral("LIMIT_PERIODE_LAPORAN"), QStringLiteral("YA"));
    auto f = std::make_unique<Tfr_LapBukuBesarPembantu>();
    f->show();
    EXPECT_EQ(f->tgl1->date(), SystemDate);
    EXPECT_EQ(f->tgl2->date(), SystemDate);
    f->tgl2->setDate(SystemDate.addMonths(3));
    EXPECT_EQ(f->tgl2->date(), SystemDate.addMonths(1));
    // A new start moves the limit, and leaves the end date the user set.
    f->tgl1->setDate(QDate(2031, 2, 10));
    f->tgl2->setDate(QDate(2031, 2, 20));
    f->tgl1->setDate(QDate(2031, 2, 12));
    EXPECT_EQ(f->tgl2->date(), QDate(2031, 2, 20));
    f->tgl2->setDate(QDate(2031, 6, 1));
    EXPECT_EQ(f->tgl2->date(), QDate(2031, 3, 12));

    f->kode_jurnal->setText(QStringLiteral("JU"));
    f->kode_jurnalExit();
    EXPECT_EQ(f->findChild<QLineEdit*>(QStringLiteral("nm_jurnal"))->text(), QStringLiteral("Jurnal Umum"));
    f->kode_jurnal->setText(QStringLiteral("ZZ"));
    f->kode_jurnalExit();
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Kode Jurnal tersebut tidak ada")));
}

// "Kode Cost Center" takes the lines by their cost centre (the journal's
// office where none is given), while the opening stays on the journals'
// offices; the export carries each line's office and cost centre.
TEST_F(DailyLedger, CostCentreSelectsTheLinesNotTheOpening)
{
    exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, tgl_trans, kode_kantor, cost_center, kode_jurnal, userid, uraian) VALUES "
                        "(882007, '2031-02-18', '001', '002', 'JU', '9301', 'biaya pasar'), "
                        "(882008, '2031-01-25', '001', '002', 'JU', '9301', 'biaya pasar lalu')"));
    exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                        "(8820071, 882007, '209171', 0, 60), (8820081, 882008, '209171', 0, 5)"));
    struct Case {
        const char* name;
        const char* office;
        bool costCentre;
        QStringList lines;
    } const cases[] = {
        // 002 by cost centre: 882007 only; its opening is 002's own
        // journals (300 of 20 January), not the cost centre's 5.
        {"cashOfficeByCostCentre", "002", true, {"209171|8820071|2031-02-18|0.00|60.00|300.00|360.00"}},
        // 001 by cost centre: its lines without a cost centre; the opening
        // keeps 882008, booked at 001.
        {"branchByCostCentre", "001", true,
         {"209171|8820031|2031-02-05|0.00|40.00|1005.00|1045.00", "209171|8820041|2031-02-10|100.00|0.00|1005.00|945.00"}},
        {"branchByOffice", "001", false,
         {"209171|8820031|2031-02-05|0.00|40.00|1005.00|1045.00", "209171|8820041|2031-02-10|100.00|0.00|1005.00|945.00",
          "209171|8820071|2031-02-18|0.00|60.00|1005.00|1005.00"}},
    };
    auto f = std::make_unique<Tfr_LapBukuBesarPembantu>();
    f->show();
    auto* costCentre = f->findChild<QCheckBox*>(QStringLiteral("flg_cost_center"));
    ASSERT_TRUE(costCentre);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(*f, {c.office, false, "209171"});
        costCentre->setChecked(c.costCentre);
        f->bt_cetak->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(lines(*f).join(u'\n').toStdString(), c.lines.join(u'\n').toStdString());
    }
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id IN (882007, 882008)"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id IN (882007, 882008)"));
    ASSERT_TRUE(f->lastRun()->exportRows);
    const zsheet::DataTable& out = *f->lastRun()->exportRows;
    QStringList got;
    for (int r = 0; r < out.rowCount(); ++r)
        got << out.text(r, out.columnIndex(QStringLiteral("trans_id"))) + u'|' + out.text(r, out.columnIndex(QStringLiteral("kode_kantor")))
                   + u'|' + out.text(r, out.columnIndex(QStringLiteral("cost_center")));
    EXPECT_EQ(got, QStringList({"||", "8820031|001|", "8820041|001|", "8820071|001|002", "||", "||"}));
}

}  // namespace dailyledgertest
