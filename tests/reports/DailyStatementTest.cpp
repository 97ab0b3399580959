// Goal: the daily balance sheet and profit and loss print the same figures
// from the whole journal and from the stored trial balance, the month-end
// job stores what the journal holds, and the screens queue, follow,
// finalise and discard the job as a bank's accounting works: two users on
// one branch and date, a close while the job is queued, a repeated
// consolidated finalisation.
//
// The fixture journal (branch 001 = offices 001 and 002, branch 010):
//   2023-10-05 001  cash 101 D 1,000 / deposits 201 C 1,000
//   2023-10-20 002  cash 101 D 300 / income 401 C 300
//   2023-11-10 001  expense 501 D 100 / cash C 100
//   2023-11-25 002  inter-office 11201 D 50 / cash C 50
//   2023-11-25 010  cash D 50 / inter-office 21201 C 50
//   2023-12-05 001  cash D 200 / income C 200
//   2023-12-10 010  cash D 500 / deposits C 500
//   2023-12-20 001  tax 601 D 30 / cash C 30
//   2023-12-31 001  closing journal "CLS": income D 500 / expense C 100,
//                   tax C 30, profit 310421 C 370
//   2024-01-10 001  cash D 100 / income C 100
//   2024-01-20 001  expense D 40 / cash C 40
#include "tests/reports/ReportsFixture.h"

#include "core/pickers/TemplateMasterData3.h"
#include "core/pickers/GridSettings.h"

#include "core/WorkerRun.h"
#include "platform/db/SqlConnection.h"
#include "platform/sheet/XlsxReader.h"
#include "reports/ledger/LapLabaRugiHarian.h"
#include "reports/ledger/LapNeracaHarian.h"
#include "tests/support/Printers.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

namespace dailystatementtest {

using namespace reptest;
namespace st = ledger::statement;

void loadLedger()
{
    exec(QStringLiteral("DELETE FROM $DB.perkiraan"));
    exec(QStringLiteral(
        "INSERT INTO $DB.perkiraan (kode_perk, nama_perk, kode_induk, type_perk, level_perk, id_perk, id_induk, g_or_d, d_or_k) VALUES "
        "('1', 'AKTIVA', '', 'HARTA', 0, 1, 0, 'G', 'D'), ('101', 'KAS', '1', 'HARTA', 1, 2, 1, 'D', 'D'), "
        "('112', 'ANTAR KANTOR AKTIVA', '1', 'HARTA', 1, 3, 1, 'G', 'D'), ('11201', 'AKA CABANG', '112', 'HARTA', 2, 4, 3, 'D', 'D'), "
        "('2', 'KEWAJIBAN', '', 'KEWAJIBAN', 0, 5, 0, 'G', 'K'), ('201', 'TABUNGAN', '2', 'KEWAJIBAN', 1, 6, 5, 'D', 'K'), "
        "('212', 'ANTAR KANTOR PASIVA', '2', 'KEWAJIBAN', 1, 7, 5, 'G', 'K'), ('21201', 'AKP CABANG', '212', 'KEWAJIBAN', 2, 8, 7, 'D', 'K'), "
        "('3', 'MODAL', '', 'MODAL', 0, 9, 0, 'G', 'K'), ('3104', 'LABA RUGI', '3', 'LABA RUGI', 1, 10, 9, 'G', 'K'), "
        "('310421', 'LABA TAHUN BERJALAN', '3104', 'LABA RUGI', 2, 11, 10, 'D', 'K'), "
        "('310422', 'RUGI TAHUN BERJALAN', '3104', 'LABA RUGI', 2, 12, 10, 'D', 'K'), "
        "('4', 'PENDAPATAN', '', 'PENDAPATAN', 0, 13, 0, 'G', 'K'), ('401', 'PENDAPATAN BUNGA', '4', 'PENDAPATAN', 1, 14, 13, 'D', 'K'), "
        "('402', 'PENDAPATAN ANTAR KANTOR', '4', 'PENDAPATAN', 1, 15, 13, 'G', 'K'), "
        "('40202', 'PENDAPATAN AKA', '402', 'PENDAPATAN', 2, 16, 15, 'D', 'K'), "
        "('5', 'BIAYA', '', 'BIAYA', 0, 17, 0, 'G', 'D'), ('501', 'BIAYA BUNGA', '5', 'BIAYA', 1, 18, 17, 'D', 'D'), "
        "('502', 'BIAYA ANTAR KANTOR', '5', 'BIAYA', 1, 19, 17, 'G', 'D'), ('50204', 'BIAYA AKA', '502', 'BIAYA', 2, 20, 19, 'D', 'D'), "
        "('6', 'PAJAK', '', 'PAJAK', 0, 21, 0, 'G', 'D'), ('601', 'TAKSIRAN PAJAK', '6', 'PAJAK', 1, 22, 21, 'D', 'D')"));
    struct Line { int journal; const char* date; const char* office; const char* code; const char* account; const char* debit; const char* credit; };
    const Line lines[] = {
        {1, "2023-10-05", "001", "", "101", "1000", "0"},  {1, "2023-10-05", "001", "", "201", "0", "1000"},
        {2, "2023-10-20", "002", "", "101", "300", "0"},   {2, "2023-10-20", "002", "", "401", "0", "300"},
        {3, "2023-11-10", "001", "", "501", "100", "0"},   {3, "2023-11-10", "001", "", "101", "0", "100"},
        {4, "2023-11-25", "002", "", "11201", "50", "0"},  {4, "2023-11-25", "002", "", "101", "0", "50"},
        {5, "2023-11-25", "010", "", "101", "50", "0"},    {5, "2023-11-25", "010", "", "21201", "0", "50"},
        {6, "2023-12-05", "001", "", "101", "200", "0"},   {6, "2023-12-05", "001", "", "401", "0", "200"},
        {7, "2023-12-10", "010", "", "101", "500", "0"},   {7, "2023-12-10", "010", "", "201", "0", "500"},
        {8, "2023-12-20", "001", "", "601", "30", "0"},    {8, "2023-12-20", "001", "", "101", "0", "30"},
        {9, "2023-12-31", "001", "CLS", "401", "500", "0"}, {9, "2023-12-31", "001", "CLS", "501", "0", "100"},
        {9, "2023-12-31", "001", "CLS", "601", "0", "30"},  {9, "2023-12-31", "001", "CLS", "310421", "0", "370"},
        {10, "2024-01-10", "001", "", "101", "100", "0"},  {10, "2024-01-10", "001", "", "401", "0", "100"},
        {11, "2024-01-20", "001", "", "501", "40", "0"},   {11, "2024-01-20", "001", "", "101", "0", "40"},
    };
    QStringList masters, details;
    int lastJournal = 0, n = 0;
    for (const Line& l : lines) {
        if (l.journal != lastJournal)
            masters << QStringLiteral("(%1, '%2', '%3', '%4', 'J%1')").arg(9053000 + l.journal).arg(l.code, l.date, l.office);
        lastJournal = l.journal;
        details << QStringLiteral("(%1, %2, '%3', %4, %5)").arg(9053100 + ++n).arg(9053000 + l.journal).arg(l.account, l.debit, l.credit);
    }
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id BETWEEN 9053000 AND 9053099"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id BETWEEN 9053000 AND 9053099"));
    exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, kode_jurnal, tgl_trans, kode_kantor, no_bukti) VALUES ")
         + masters.join(u','));
    exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES ") + details.join(u','));
    for (const char* p : {"KODE_PERK_AKA_INDUK=112", "KODE_PERK_AKP_INDUK=212", "KODE_PERK_LABA=310421", "KODE_PERK_RUGI=310422",
                          "KODE_PERK_PENDAPATAN_AKA=40202", "KODE_PERK_BIAYA_AKA=50204", "LIMIT_PERIODE_LAPORAN=TIDAK"}) {
        const QStringList kv = QString::fromLatin1(p).split(u'=');
        exec(QStringLiteral("REPLACE INTO $DB.parameter (id, `value`) VALUES ('%1', '%2')").arg(kv[0], kv[1]));
    }
    exec(QStringLiteral("REPLACE INTO $DB.parameter (id, `value`) VALUES ('NERACA_SALDO_SKEMA_PROSES', '$DB')"));
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, "
                        "nik, flg_block, tgl_expired) VALUES ('akuntan', '53', 'AKUNTAN', '!', '2', '1', 'ACCOUNTING', '001', "
                        "'5301', 'N', DATE_ADD(CURDATE(), INTERVAL 1 YEAR)), ('teller', '54', 'TELLER', '!', '2', '1', 'TELLER', "
                        "'001', '5401', 'N', DATE_ADD(CURDATE(), INTERVAL 1 YEAR))"));
}

// What the server job does when the runner takes the queued row.
void storeMonthEnd(const char* branch, const char* date)
{
    exec(QStringLiteral("REPLACE INTO $DB.neraca_saldo_antrian (kode_cabang, tgl_laporan) VALUES ('%1', '%2')").arg(branch, date));
    exec(QStringLiteral("CALL $DB.sp_update_saldo_neraca('%1', '%2')").arg(date, branch));
}

class DailyStatement : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        loadLedger();
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        exec(QStringLiteral("DELETE FROM $DB.neraca_saldo"));
        exec(QStringLiteral("DELETE FROM $DB.neraca_saldo_antrian"));
        exec(QStringLiteral("DELETE FROM $DB.sys_jobtodo WHERE modul = 'NS'"));
        exec(QStringLiteral("DELETE FROM $DB.wuxo_monitor_proses"));
        table_ = DbTemp + QStringLiteral(".MyT_stmt_test");
        exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table_));
        exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(table_, st::workTableColumns(st::Kind::BalanceSheet)));
        loginAs("akuntan", "53", "001", "001");
        SaldoAwalNeraca = false;
        SystemDate = QDate(2024, 1, 31);
    }
    void TearDown() override
    {
        exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table_));
        ReportsDb::TearDown();
    }

    // The figures of a print (the work table's "kode|opening|debit|credit|closing").
    QStringList print(const char* code, QDate tgl1, QDate tgl2, bool snapshots, st::Path expected,
                      st::Kind kind = st::Kind::BalanceSheet)
    {
        StatementRequest r;
        r.kind = kind;
        r.dbName = DbName;
        r.table = table_;
        r.code = QString::fromLatin1(code);
        r.tgl1 = tgl1;
        r.tgl2 = tgl2;
        r.snapshotsAllowed = snapshots;
        WorkProgress progress([](const WorkStep&) {});
        const StatementOutcome o = RunStatement(*MainConnection(), r, progress);
        EXPECT_EQ(o.path.path, expected) << code << " " << tgl1.toString().toStdString() << " " << tgl2.toString().toStdString();
        return rows(QStringLiteral("SELECT kode_perk, saldo_akhir1, saldo_akhir2, saldo_akhir3, saldo_akhir4 FROM %1 "
                                   "ORDER BY kode_perk").arg(table_));
    }
    QString figure(const QString& account, int column = 4)
    {
        return value(QStringLiteral("SELECT saldo_akhir%1 FROM %2 WHERE kode_perk = '%3'").arg(column).arg(table_, account));
    }

    QString table_;
};

// ---- the three paths ----------------------------------------------------

TEST_F(DailyStatement, EveryPathGivesTheFiguresOfTheWholeJournal)
{
    struct Period { QDate tgl1, tgl2; };
    const Period december{QDate(2023, 12, 1), QDate(2023, 12, 31)};
    const Period midDecember{QDate(2023, 12, 15), QDate(2023, 12, 31)};
    const Period acrossMonthEnd{QDate(2023, 11, 20), QDate(2023, 12, 31)};
    const Period midJanuary{QDate(2024, 1, 12), QDate(2024, 1, 25)};
    const Period januaryToDate{QDate(2024, 1, 1), QDate(2024, 1, 25)};

    QHash<QString, QStringList> journal;
    for (const char* code : {"001", "010"})
        for (const Period& p : {december, midDecember, acrossMonthEnd, midJanuary, januaryToDate})
            journal.insert(QString::fromLatin1(code) + p.tgl1.toString() + p.tgl2.toString(),
                           print(code, p.tgl1, p.tgl2, false, st::Path::FullJournal));
    auto expectSame = [&](const char* code, const Period& p, st::Path path) {
        EXPECT_EQ(print(code, p.tgl1, p.tgl2, true, path),
                  journal.value(QString::fromLatin1(code) + p.tgl1.toString() + p.tgl2.toString()))
            << code << " " << p.tgl1.toString().toStdString();
    };

    // November stored: December starts from it, whatever the start date
    // (the opening is November's stored closing, the movement December's).
    storeMonthEnd("001", "2023-11-30");
    storeMonthEnd("010", "2023-11-30");
    for (const char* code : {"001", "010"})
        for (const Period& p : {december, midDecember, acrossMonthEnd})
            EXPECT_EQ(print(code, p.tgl1, p.tgl2, true, st::Path::MonthSnapshot),
                      journal.value(QString::fromLatin1(code) + december.tgl1.toString() + december.tgl2.toString()))
                << code << " " << p.tgl1.toString().toStdString();
    // December stored too: at the stored date itself the stored figures
    // print as stored, header rows included, whatever the start date (its
    // closing journal is in the stored movement); January starts from
    // December's stored closing, from the first of January.
    storeMonthEnd("001", "2023-12-31");
    storeMonthEnd("010", "2023-12-31");
    for (const char* code : {"001", "010"}) {
        const QStringList stored = rows(QStringLiteral("SELECT s.kode_perk, SUM(s.saldo_awal), SUM(s.debet_mutasi), SUM(s.kredit_mutasi), "
                                                       "SUM(s.saldo_akhir) FROM $DB.neraca_saldo s JOIN $DB.app_kode_kantor k "
                                                       "ON k.kode_kantor = s.kode_kantor WHERE s.tgl_laporan = '2023-12-31' "
                                                       "AND k.kode_cabang = '%1' GROUP BY s.kode_perk ORDER BY s.kode_perk")
                                            .arg(QString::fromLatin1(code)));
        ASSERT_EQ(stored.size(), 22);
        for (const Period& p : {december, midDecember, acrossMonthEnd})
            EXPECT_EQ(print(code, p.tgl1, p.tgl2, true, st::Path::DateSnapshot), stored) << code << " " << p.tgl1.toString().toStdString();
        for (const Period& p : {midJanuary, januaryToDate})
            EXPECT_EQ(print(code, p.tgl1, p.tgl2, true, st::Path::MonthSnapshot),
                      journal.value(QString::fromLatin1(code) + januaryToDate.tgl1.toString() + januaryToDate.tgl2.toString()))
                << code << " " << p.tgl1.toString().toStdString();
    }
    // The whole bank at a date every office stored: the sums of the offices'
    // stored figures, the groups the sums of their accounts, and the
    // inter-office groups (AKA 50 of office 002 against AKP 50 of 010) taken
    // out of the two tops once.
    const auto byAccount = [](const QStringList& lines) {
        QMap<QString, QVector<Amount>> m;
        for (const QString& line : lines) {
            const QStringList f = line.split(u'|');
            QVector<Amount>& sums = m[f[0]];
            sums.resize(4);
            for (int i = 0; i < 4; ++i)
                sums[i] += *Amount::parse(f[i + 1]);
        }
        return m;
    };
    QMap<QString, QVector<Amount>> offices = byAccount(print("001", december.tgl1, december.tgl2, true, st::Path::DateSnapshot));
    for (auto [code, sums] : byAccount(print("010", december.tgl1, december.tgl2, true, st::Path::DateSnapshot)).asKeyValueRange())
        for (int i = 0; i < 4; ++i)
            offices[code][i] += sums[i];
    for (const char* top : {"1", "2"})
        for (int i = 0; i < 4; ++i)
            offices[QString::fromLatin1(top)][i] -= offices[QString::fromLatin1(top) + QStringLiteral("12")][i];
    QStringList expected;
    for (auto [code, sums] : offices.asKeyValueRange())
        expected << QStringList{code, sums[0].toSql(2), sums[1].toSql(2), sums[2].toSql(2), sums[3].toSql(2)}.join(u'|');
    EXPECT_EQ(print("*", december.tgl1, december.tgl2, true, st::Path::DateSnapshot), expected);
    EXPECT_EQ(figure(QStringLiteral("1")), QStringLiteral("1870.00"));  // cash 1,320 + 550, the AKA out
    // With one office's rows of that date missing the whole bank prints
    // from the offices' November rows and the journal, never from part of
    // its offices.
    const QStringList bank = print("*", december.tgl1, december.tgl2, false, st::Path::FullJournal);
    exec(QStringLiteral("DELETE FROM $DB.neraca_saldo WHERE tgl_laporan = '2023-12-31' AND kode_kantor = '010'"));
    EXPECT_EQ(print("*", december.tgl1, december.tgl2, true, st::Path::MonthSnapshot), bank);
}

// From November's stored closing, December of branch 001 (offices 001 and
// 002) by hand: cash opens at 1,000 + 300 - 100 - 50 = 1,150, takes 200 in
// and 30 out and closes at 1,320; income opens at 300 and takes 200. The
// same whichever start date is chosen; from the journal alone a start of
// 15 December opens at November's closing plus the 200 of 5 December.
TEST_F(DailyStatement, FromThePreviousMonthEndTheStartDatePlaysNoPart)
{
    storeMonthEnd("001", "2023-11-30");
    for (const QDate& tgl1 : {QDate(2023, 12, 1), QDate(2023, 12, 15), QDate(2023, 11, 20)}) {
        SCOPED_TRACE(tgl1.toString(Qt::ISODate).toStdString());
        const QStringList figures = print("001", tgl1, QDate(2023, 12, 31), true, st::Path::MonthSnapshot);
        EXPECT_TRUE(figures.contains(QStringLiteral("101|1150.00|200.00|30.00|1320.00"))) << figures.join(u' ').toStdString();
        EXPECT_TRUE(figures.contains(QStringLiteral("401|300.00|0.00|200.00|500.00"))) << figures.join(u' ').toStdString();
    }
    EXPECT_TRUE(print("001", QDate(2023, 12, 15), QDate(2023, 12, 31), false, st::Path::FullJournal)
                    .contains(QStringLiteral("101|1350.00|0.00|30.00|1320.00")));
}

// At a stored report date, December of branch 001 as the month-end job
// stored it, by hand: cash 1,150 + 200 - 30 = 1,320; the assets header 1
// is cash and the inter-office 50 of office 002; income 300 + 200 closed by
// the closing journal's 500; the profit account takes the closing
// journal's 370. No result is recomputed for a branch, and the start date
// plays no part.
TEST_F(DailyStatement, AtAStoredDateTheStoredFiguresPrintAsStored)
{
    storeMonthEnd("001", "2023-11-30");
    storeMonthEnd("001", "2023-12-31");
    for (const QDate& tgl1 : {QDate(2023, 12, 1), QDate(2023, 12, 15), QDate(2023, 11, 20)}) {
        SCOPED_TRACE(tgl1.toString(Qt::ISODate).toStdString());
        const QStringList figures = print("001", tgl1, QDate(2023, 12, 31), true, st::Path::DateSnapshot);
        for (const char* row : {"1|1200.00|200.00|30.00|1370.00", "101|1150.00|200.00|30.00|1320.00", "11201|50.00|0.00|0.00|50.00",
                                "3|0.00|0.00|370.00|370.00", "310421|0.00|0.00|370.00|370.00", "310422|0.00|0.00|0.00|0.00",
                                "4|300.00|500.00|200.00|0.00", "401|300.00|500.00|200.00|0.00"})
            EXPECT_TRUE(figures.contains(QString::fromLatin1(row))) << row << "\n" << figures.join(u' ').toStdString();
    }
}

TEST_F(DailyStatement, ClosingJournalRuleAndTheCurrentYearResult)
{
    // December of branch 001: the closing journal is on the end date, so it
    // stays out; income 500, expense 100, tax 30 as before closing, and the
    // result R1 = 370 (R0 = 200, d = 170) goes into the profit account.
    print("001", QDate(2023, 12, 1), QDate(2023, 12, 31), false, st::Path::FullJournal);
    EXPECT_EQ(figure(QStringLiteral("401")), QStringLiteral("500.00"));
    EXPECT_EQ(rows(QStringLiteral("SELECT saldo_akhir1, saldo_akhir2, saldo_akhir3, saldo_akhir4 FROM %1 WHERE kode_perk='310421'")
                       .arg(table_)),
              QStringList{QStringLiteral("200.00|0.00|170.00|370.00")});
    EXPECT_EQ(figure(QStringLiteral("310422")), QStringLiteral("0.00"));
    // Assets 1,370 = liabilities 1,000 + equity 370; parents are the sums of children.
    EXPECT_EQ(figure(QStringLiteral("1")), QStringLiteral("1370.00"));
    EXPECT_EQ(figure(QStringLiteral("2")), QStringLiteral("1000.00"));
    EXPECT_EQ(figure(QStringLiteral("3")), QStringLiteral("370.00"));
    EXPECT_EQ(figure(QStringLiteral("3104")), QStringLiteral("370.00"));

    // A period over the closing journal's date: it is a movement, and the
    // result accounts stay as posted.
    print("001", QDate(2023, 12, 1), QDate(2024, 1, 15), false, st::Path::FullJournal);
    EXPECT_EQ(figure(QStringLiteral("401")), QStringLiteral("100.00"));
    EXPECT_EQ(figure(QStringLiteral("401"), 2), QStringLiteral("500.00"));
    EXPECT_EQ(figure(QStringLiteral("310421")), QStringLiteral("370.00"));
}

// The balance sheet foots with the year's result in the profit account:
// assets 1,370 against liabilities 1,000 and the result 370. With the
// profit account missing from the chart (a bank whose KODE_PERK_LABA names
// no account) the result has nowhere to go: the print does not foot and
// says so, naming the account.
TEST_F(DailyStatement, TheBalanceSheetFootsOrSaysWhyNot)
{
    struct Case {
        const char* profitAccount;
        bool foots;
        const char* claims;
    };
    for (const Case& k : {Case{"310421", true, "1370.00"}, Case{"3109", false, "1000.00"}}) {
        SCOPED_TRACE(k.profitAccount);
        StatementRequest r;
        r.kind = st::Kind::BalanceSheet;
        r.dbName = DbName;
        r.table = table_;
        r.code = QStringLiteral("001");
        r.tgl1 = QDate(2023, 12, 1);
        r.tgl2 = QDate(2023, 12, 31);
        r.settings.profitAccount = QString::fromLatin1(k.profitAccount);
        WorkProgress progress([](const WorkStep&) {});
        const StatementOutcome o = RunStatement(*MainConnection(), r, progress);
        EXPECT_EQ(o.result.foots(), k.foots);
        EXPECT_EQ(o.result.assets.toSql(2), QStringLiteral("1370.00"));
        EXPECT_EQ(o.result.claims.toSql(2), QString::fromLatin1(k.claims));
        if (k.foots) {
            EXPECT_TRUE(o.result.missingResultAccount.isEmpty());
        } else {
            EXPECT_EQ(o.result.missingResultAccount, QStringLiteral("3109"));
            EXPECT_EQ(st::notFootingMessage(o.result),
                      QStringLiteral("Neraca Aktiva dengan Pasiva=TIDAK BALANCE...!\r\nTotal Aktiva : 1,370.00, Total Pasiva : 1,000.00, "
                                     "Selisih : 370.00\r\nPerkiraan Laba/Rugi Tahun Berjalan 3109 tidak ada di daftar perkiraan "
                                     "(KODE_PERK_LABA / KODE_PERK_RUGI)"));
        }
    }
}

// ---- the server job -----------------------------------------------------

TEST_F(DailyStatement, TheJobStoresEachOfficesBalancesAndReportsDone)
{
    storeMonthEnd("001", "2023-12-31");
    // One row per account for each office of the branch, none for 010.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.neraca_saldo WHERE tgl_laporan='2023-12-31' AND kode_kantor='001'")),
              QStringLiteral("22"));
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT kode_kantor FROM $DB.neraca_saldo ORDER BY 1")),
              (QStringList{"001", "002"}));
    // The closings summed over the offices are the journal's balances up to
    // the date, closing journal included: income closed to 0, the profit
    // account credited 370, cash 1,320.
    EXPECT_EQ(rows(QStringLiteral("SELECT kode_perk, SUM(saldo_awal), SUM(debet_mutasi), SUM(kredit_mutasi), SUM(saldo_akhir) "
                                  "FROM $DB.neraca_saldo WHERE tgl_laporan='2023-12-31' AND kode_perk IN ('101','401','310421','1') "
                                  "GROUP BY kode_perk ORDER BY kode_perk")),
              (QStringList{"1|1200.00|200.00|30.00|1370.00", "101|1150.00|200.00|30.00|1320.00", "310421|0.00|0.00|370.00|370.00",
                           "401|300.00|500.00|200.00|0.00"}));
    // Headers are the sums of their children, office by office.
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT COUNT(*) FROM $DB.neraca_saldo h JOIN (SELECT kode_kantor, id_induk, SUM(saldo_akhir) s FROM $DB.neraca_saldo "
                  "WHERE tgl_laporan='2023-12-31' GROUP BY kode_kantor, id_induk) c ON c.kode_kantor=h.kode_kantor AND c.id_induk=h.id_perk "
                  "WHERE h.tgl_laporan='2023-12-31' AND h.saldo_akhir<>c.s")),
              QStringLiteral("0"));
    EXPECT_EQ(rows(QStringLiteral("SELECT jml_record, progress FROM $DB.wuxo_monitor_proses WHERE proses='NERACA_SALDO' "
                                  "AND kode_kantor='001' AND tgl_trans='2023-12-31'")),
              QStringList{QStringLiteral("100|100")});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.neraca_saldo_antrian")), QStringLiteral("0"));

    // A job whose queue row was discarded stores nothing.
    exec(QStringLiteral("CALL $DB.sp_update_saldo_neraca('2024-01-31', '001')"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.neraca_saldo WHERE tgl_laporan='2024-01-31'")), QStringLiteral("0"));
}

// ---- the balance-sheet screen -----------------------------------------------

TEST_F(DailyStatement, TwoUsersQueueOneJobAndACloseDiscardsItBeforeItRuns)
{
    auto first = std::make_unique<Tfr_LapNeracaHarian>();
    auto second = std::make_unique<Tfr_LapNeracaHarian>();
    for (Tfr_LapNeracaHarian* f : {first.get(), second.get()}) {
        f->tgl1->setDate(QDate(2024, 1, 1));
        ASSERT_EQ(f->tgl2->date(), QDate(2024, 1, 31));
        ASSERT_TRUE(f->bt_proses->isVisibleTo(f)) << "a month end for an accounting user";
    }
    first->bt_proses->click();
    EXPECT_EQ(first->finalState(), Tfr_LapNeracaHarian::FinalState::ArchivePending);
    EXPECT_TRUE(first->flg_test->isChecked());
    EXPECT_TRUE(first->bt_finalize->isVisibleTo(first.get()));
    second->bt_proses->click();
    EXPECT_TRUE(answers.messageTexts().join(u'|').contains(QStringLiteral("sudah dalam antrian")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(second->finalState(), Tfr_LapNeracaHarian::FinalState::Idle);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.sys_jobtodo WHERE modul='NS'")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT job_todo FROM $DB.sys_jobtodo WHERE modul='NS'")),
              QStringLiteral("CALL `sp_update_saldo_neraca`('2024-01-31','001')"));

    // Closed before the runner took the job: the job is gone and a runner
    // that took it anyway writes nothing.
    first->bt_keluar->click();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.sys_jobtodo WHERE modul='NS'")), QStringLiteral("0"));
    exec(QStringLiteral("CALL $DB.sp_update_saldo_neraca('2024-01-31', '001')"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.neraca_saldo")), QStringLiteral("0"));
    // Now the second user may queue it.
    second->bt_proses->click();
    EXPECT_EQ(second->finalState(), Tfr_LapNeracaHarian::FinalState::ArchivePending);
}

TEST_F(DailyStatement, DiscardWaitsForARunningJob)
{
    auto f = std::make_unique<Tfr_LapNeracaHarian>();
    f->tgl1->setDate(QDate(2023, 12, 1));
    f->bt_proses->click();
    ASSERT_EQ(f->finalState(), Tfr_LapNeracaHarian::FinalState::ArchivePending);
    // The job holds its lock (another session, as the runner's): the discard
    // of the close waits until it has stored and let go.
    zdb::SqlConnection& runner = ztest::testDb().other();
    const QString lock = DbName + QStringLiteral(".neraca_saldo:001:2023-12-31");
    ASSERT_TRUE(runner.run(QStringLiteral("DO GET_LOCK('%1', 10)").arg(lock)));
    QTimer::singleShot(1500, [&] {
        runner.run(sql(QStringLiteral("CALL $DB.sp_update_saldo_neraca('2023-12-31', '001')")));
        runner.run(QStringLiteral("DO RELEASE_LOCK('%1')").arg(lock));
    });
    QElapsedTimer t;
    t.start();
    f->bt_keluar->click();
    EXPECT_GE(t.elapsed(), 1000);
    // The rows the job stored meanwhile went with the discard.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.neraca_saldo")), QStringLiteral("0"));
}

// The job runner does not hold the queue for the trial balance's lock: a
// run of the same branch and date holding it elsewhere, the job waits a
// few seconds, gives way with a lock wait that uses up no attempt, and the
// next job (another branch's trial balance) still runs; once the lock
// goes, the job stores its rows, once.
TEST_F(DailyStatement, TheQueuedRunGivesWayToTheLockAndRunsOnceItGoes)
{
    auto f = std::make_unique<Tfr_LapNeracaHarian>();
    f->tgl1->setDate(QDate(2023, 12, 1));
    f->bt_proses->click();
    ASSERT_EQ(f->finalState(), Tfr_LapNeracaHarian::FinalState::ArchivePending);
    f->Timer1->stop();
    // Branch 010's run of the same month end, queued behind it.
    exec(QStringLiteral("REPLACE INTO $DB.neraca_saldo_antrian (kode_cabang, tgl_laporan) VALUES ('010', '2023-12-31')"));
    exec(QStringLiteral("INSERT INTO $DB.sys_jobtodo (modul, job_todo, created) "
                        "VALUES ('NS', 'CALL `sp_update_saldo_neraca`(''2023-12-31'',''010'')', NOW())"));
    zdb::SqlConnection& other = ztest::testDb().other();
    const QString lock = DbName + QStringLiteral(".neraca_saldo:001:2023-12-31");
    ASSERT_TRUE(other.run(QStringLiteral("DO GET_LOCK('%1', 10)").arg(lock)));
    const auto release = qScopeGuard([&] {
        other.run(QStringLiteral("DO RELEASE_LOCK('%1')").arg(lock));
        ztest::resumeBankClock(dm_qln1->MyCon2);
    });
    const QDateTime at(QDate(2024, 1, 2), QTime(9, 0), QTimeZone("Asia/Jakarta"));
    exec(QStringLiteral("SET timestamp = %1").arg(at.toSecsSinceEpoch()));
    QElapsedTimer t;
    t.start();
    ztest::runJobs();
    EXPECT_LT(t.elapsed(), 8000);
    auto job = [&](const char* branch) {
        return value(QStringLiteral("SELECT CONCAT_WS('|', is_done, attempts, waits, SUBSTRING_INDEX(IFNULL(last_error, ''), ':', 1)) "
                                    "FROM $DB.sys_jobtodo WHERE modul = 'NS' AND job_todo LIKE '%%''%1'')'")
                         .arg(QString::fromLatin1(branch)));
    };
    auto stored = [&](const char* offices) {
        return value(QStringLiteral("SELECT COUNT(*) FROM $DB.neraca_saldo WHERE tgl_laporan = '2023-12-31' AND kode_kantor IN (%1)")
                         .arg(QString::fromLatin1(offices)));
    };
    EXPECT_EQ(job("001"), QStringLiteral("0|0|1|Tertunda (1205)"));
    EXPECT_EQ(job("010"), QStringLiteral("1|1|0|"));
    EXPECT_EQ(stored("'001', '002'"), QStringLiteral("0"));
    EXPECT_NE(stored("'010'"), QStringLiteral("0"));
    other.run(QStringLiteral("DO RELEASE_LOCK('%1')").arg(lock));
    exec(QStringLiteral("SET timestamp = %1").arg(at.addSecs(60).toSecsSinceEpoch()));
    ztest::runJobs();
    EXPECT_EQ(job("001"), QStringLiteral("1|1|1|"));
    const QString rows = stored("'001', '002'");
    EXPECT_NE(rows, QStringLiteral("0"));
    ztest::runJobs();
    EXPECT_EQ(stored("'001', '002'"), rows);
}

TEST_F(DailyStatement, ProcessFollowPrintAndFinalizeABranch)
{
    // An earlier run of this month end finished long ago (its stored rows
    // since removed): its row must not pass for the new run's end.
    exec(QStringLiteral("INSERT INTO $DB.wuxo_monitor_proses (proses, kode_kantor, tgl_trans, jml_record, progress) "
                        "VALUES ('NERACA_SALDO', '001', '2023-12-31', 100, 100)"));
    auto f = std::make_unique<Tfr_LapNeracaHarian>();
    f->tgl1->setDate(QDate(2023, 12, 1));
    f->bt_proses->click();
    ASSERT_EQ(f->finalState(), Tfr_LapNeracaHarian::FinalState::ArchivePending);
    f->Timer1->stop();  // the test ticks it by hand
    f->Timer1Timer();   // nothing reported yet: still waiting
    EXPECT_FALSE(f->lastPreview());
    // The runner takes the job.
    exec(QStringLiteral("CALL $DB.sp_update_saldo_neraca('2023-12-31', '001')"));
    f->Timer1Timer();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
    ASSERT_TRUE(f->lastOutcome());
    EXPECT_EQ(f->lastOutcome()->path.path, st::Path::DateSnapshot);
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN NERACA HARIAN", "01 Desember 2023 s/d 31 Desember 2023", "001 - KANTOR PUSAT, Konsolidasi",
                             "1,370.00", "LABA TAHUN BERJALAN"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();

    answers.nextQuestion(true);
    f->bt_finalize->click();
    EXPECT_EQ(f->finalState(), Tfr_LapNeracaHarian::FinalState::Finalised);
    EXPECT_FALSE(f->bt_finalize->isVisibleTo(f.get()));
    f->bt_keluar->click();  // finalised: nothing discarded
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.neraca_saldo WHERE tgl_laporan='2023-12-31'")), QStringLiteral("44"));
}

TEST_F(DailyStatement, ConsolidatedFinalizeStoresThePrintOnceAndRepeatsReplace)
{
    loginAs("akuntan", "53", "001", "001");
    auto f = std::make_unique<Tfr_LapNeracaHarian>();
    answers.nextModal([](QDialog& d) {
        auto& picker = static_cast<Tfr_TemplateMasterData3&>(d);
        picker.show();
        picker.MyQMasterData.first();  // the "*" row heads the list
        picker.setTag(2);
        picker.hide();
        return 0;
    });
    f->bt_Searchkantor->click();
    ASSERT_EQ(f->kodekantor->text(), QStringLiteral("*"));
    EXPECT_EQ(f->finalState(), Tfr_LapNeracaHarian::FinalState::ConsolidatedOffered);
    f->tgl1->setDate(QDate(2023, 12, 1));
    // A stored "*" row of an account no longer in the chart goes at the finalisation.
    exec(QStringLiteral("INSERT INTO $DB.neraca_saldo (kode_perk, tgl_laporan, kode_kantor, saldo_akhir) "
                        "VALUES ('999', '2023-12-31', '*', 5)"));
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
    const QStringList printedSheet =
        rows(QStringLiteral("SELECT kode_perk, saldo_akhir1, saldo_akhir2, saldo_akhir3, saldo_akhir4 FROM %1 "
                            "WHERE type_perk IN ('HARTA', 'KEWAJIBAN', 'MODAL', 'LABA RUGI') ORDER BY kode_perk")
                 .arg(f->workTable(0)));
    // AKA 50 against AKP 50: both groups leave the print and 1 and 2 are reduced.
    EXPECT_TRUE(f->lastOutcome()->result.eliminated);
    EXPECT_TRUE(f->bt_finalize->isVisibleTo(f.get()));
    const QString text = pdfText(*f->lastPreview());
    EXPECT_FALSE(text.contains(QStringLiteral("AKA CABANG"))) << text.toStdString();

    for (int round = 0; round < 2; ++round) {
        answers.nextQuestion(true);
        f->bt_finalize->click();
        f->bt_finalize->show();
        f->bt_finalize->setEnabled(true);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.neraca_saldo WHERE kode_kantor='*' AND tgl_laporan='2023-12-31'")),
                  QStringLiteral("22"));
    }
    // The stored figures are the print's: assets and liabilities net of the
    // inter-office accounts (cash 1,870 of the whole bank, deposits 1,500);
    // income closed by the closing journal that the print left out.
    EXPECT_EQ(rows(QStringLiteral("SELECT kode_perk, saldo_awal, saldo_akhir FROM $DB.neraca_saldo WHERE kode_kantor='*' "
                                  "AND kode_perk IN ('1','2','11201','401') ORDER BY kode_perk")),
              (QStringList{"1|1200.00|1870.00", "11201|50.00|50.00", "2|1000.00|1500.00", "401|300.00|0.00"}));
    // The print of the whole bank does not read them back: it stands for
    // the sums of every office, and no office stored its rows at that date,
    // so it prints from the journal the same balance sheet, its top
    // accounts net of the inter-office accounts once.
    f->flg_test->setChecked(true);
    f->bt_cetak->click();
    EXPECT_EQ(f->lastOutcome()->path.path, st::Path::FullJournal);
    EXPECT_TRUE(f->lastOutcome()->result.eliminated);
    const QString sheet = QStringLiteral("SELECT kode_perk, saldo_akhir1, saldo_akhir2, saldo_akhir3, saldo_akhir4 FROM %1 "
                                         "WHERE type_perk IN ('HARTA', 'KEWAJIBAN', 'MODAL', 'LABA RUGI') ORDER BY kode_perk")
                              .arg(f->workTable(0));
    EXPECT_EQ(rows(sheet), printedSheet);
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir4 FROM %1 WHERE kode_perk = '1'").arg(f->workTable(0))), QStringLiteral("1870.00"));
}

// ---- the profit and loss screen -------------------------------------------

TEST_F(DailyStatement, ProfitAndLossPrintsItsSummaryAndExportsIt)
{
    auto f = std::make_unique<Tfr_LapLabaRugiHarian>();
    f->tgl1->setDate(QDate(2023, 12, 1));
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'|').toStdString();
    // Branch 001 in December, closing journal left out: income 300 -> 500,
    // expense 100 -> 100, tax 0 -> 30: B0 200, B1 400, A1 370.
    const auto& p = f->lastRun()->parameters;
    EXPECT_EQ(p.value(QStringLiteral("cSaldoAkhirSebelumPajak")).toString(), QStringLiteral("400.00"));
    EXPECT_EQ(p.value(QStringLiteral("cSaldoAkhirPajak")).toString(), QStringLiteral("-30.00"));
    EXPECT_EQ(p.value(QStringLiteral("cSaldoAkhirSetelahPajak")).toString(), QStringLiteral("370.00"));
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN LABA RUGI HARIAN", "PENDAPATAN BUNGA", "LABA SEBELUM PAJAK", "400.00", "370.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("KAS"))) << "balance-sheet accounts are not listed";

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("labarugi.xlsx"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->bt_export_xls2->click();
    const auto book = zsheet::readXlsx(file);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
    const auto& sheet = book->sheets.front();
    QStringList codes;
    for (int r = 0; r < sheet.rowCount(); ++r)
        codes << sheet.cell(r, 0).toString();
    EXPECT_TRUE(codes.contains(QStringLiteral("401")));
    EXPECT_EQ(codes.mid(codes.size() - 3), (QStringList{"9991", "9992", "9993"}));
    // A second print rebuilds the summary rows, never adds to them.
    f->bt_cetak->click();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kode_perk IN ('9991','9992','9993')").arg(f->workTable(0))),
              QStringLiteral("3"));
}

TEST_F(DailyStatement, ReprocessingAsksFirstAndCtrlF6TogglesFinalize)
{
    storeMonthEnd("001", "2023-12-31");
    auto f = std::make_unique<Tfr_LapNeracaHarian>();
    f->tgl1->setDate(QDate(2023, 12, 1));
    // Stored rows and the answer No: nothing deleted, nothing queued.
    answers.nextQuestion(false);
    f->bt_proses->click();
    EXPECT_EQ(answers.questionsAsked(), 1);
    EXPECT_TRUE(answers.messageTexts().join(u'|').contains(
        QStringLiteral("Apakah Anda Ingin melakukan Proses Ulang finalisasi Neraca Saldo Bulan Desember-2023")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.neraca_saldo")), QStringLiteral("44"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.sys_jobtodo WHERE modul='NS'")), QStringLiteral("0"));
    EXPECT_EQ(f->finalState(), Tfr_LapNeracaHarian::FinalState::Idle);
    // Ctrl+F6 shows and hides Finalize, unless the archive box is ticked.
    QTest::keyClick(f.get(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_TRUE(f->bt_finalize->isVisibleTo(f.get()));
    QTest::keyClick(f.get(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_FALSE(f->bt_finalize->isVisibleTo(f.get()));
    // Yes: the branch's rows go and the job is queued again.
    answers.nextQuestion(true);
    f->bt_proses->click();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.neraca_saldo")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.sys_jobtodo WHERE modul='NS'")), QStringLiteral("1"));
    EXPECT_EQ(f->finalState(), Tfr_LapNeracaHarian::FinalState::ArchivePending);
    QTest::keyClick(f.get(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_TRUE(answers.messageTexts().join(u'|').contains(
        QStringLiteral("Maaf, Anda harus membuat laporan tidak menggunakan data arsip...!")));
}

TEST_F(DailyStatement, AUserOutsideAccountingCannotQueue)
{
    loginAs("teller", "54", "001", "001");
    auto f = std::make_unique<Tfr_LapNeracaHarian>();
    EXPECT_FALSE(f->bt_proses->isVisibleTo(f.get()));
    f->bt_prosesClick();  // through a stale screen
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.sys_jobtodo WHERE modul='NS'")), QStringLiteral("0"));
    EXPECT_FALSE(f->bt_Searchkantor->isEnabled());
}

}  // namespace dailystatementtest
