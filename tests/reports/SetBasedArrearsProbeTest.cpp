// Goal: the set-based builds of the provision listing and of the NPL and
// past-due reports give, loan for loan, what the server's own per-loan
// functions give (get_kolek_bi, get_kolek, get_tunggakan_pokok / _bunga,
// get_tunggakan, get_tunggakan_hari, get_tgl_macet), over a thousand loans
// and more, so that key ranges of a thousand loans meet inside the set:
// loans never paid, partly paid, paid ahead, a month skipped, paid a month
// late or more, two bills under one number, loans past maturity and loans
// a year and more behind; at a month end and in mid-month, between bills.
// Method: the reports' test bank with 1,010 loans PX00001 to PX01010 whose
// shape follows their number; the provision run at its default range size
// into two tables, and the arrears statements of the NPL and past-due
// reports on one session; each figure compared with the function's.
// Also, on the provision screen: Esc during the build and the print after
// it, and the offices "*" covers for an entitled user held to an area.
#include "core/pickers/GridSettings.h"
#include "loan/rules/ArrearsSql.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "reports/loan/LapNominatifKreditPPAPWD.h"
#include "reports/loan/ProvisionStaging.h"
#include "tests/reports/ProvisionRunTables.h"
#include "tests/reports/ReportsFixture.h"

#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace probe81 {

using reptest::exec;
using reptest::rows;

constexpr int kLoans = 1010;

// Loan i: disbursed i % 600 days after 1 Sep 2022, twelve bills of 110,000
// from a month later; (i % 13) bills paid, each (i % 4) * 25 days late;
// i % 6 == 0 skips the second; i % 5 == 0 pays half the next bill's
// principal on its day; i % 7 == 0 pays three bills five days after the
// disbursement; i % 9 == 0 has a second bill under number 3, 15 days on.
void loadLoans()
{
    const QString n = QString::number(kLoans);
    exec(QStringLiteral(
             "INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, "
             "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas) "
             "SELECT CONCAT('PX', LPAD(seq, 5, '0')), 'N1', IF(seq % 3 = 0, '010', '001'), '01', 100, "
             "DATE_ADD('2022-09-01', INTERVAL seq % 600 DAY), DATE_ADD(DATE_ADD('2022-09-01', INTERVAL seq % 600 DAY), INTERVAL 12 MONTH), "
             "1200000, 12, 12, 1, NULL FROM $DB.seq_1_to_%1").arg(n));
    const QString real = QStringLiteral("DATE_ADD('2022-09-01', INTERVAL s.seq % 600 DAY)");
    auto trans = [&](const QString& select) {
        exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) ")
             + select);
    };
    trans(QStringLiteral("SELECT 9000000 + s.seq * 100, CONCAT('PX', LPAD(s.seq, 5, '0')), '100', %1, 0, 1200000, 0 "
                         "FROM $DB.seq_1_to_%2 s").arg(real, n));
    trans(QStringLiteral("SELECT 9000000 + s.seq * 100 + k.seq, CONCAT('PX', LPAD(s.seq, 5, '0')), '200', "
                         "DATE_ADD(%1, INTERVAL k.seq MONTH), k.seq, 100000, 10000 FROM $DB.seq_1_to_%2 s JOIN $DB.seq_1_to_12 k")
              .arg(real, n));
    trans(QStringLiteral("SELECT 9000000 + s.seq * 100 + 20 + k.seq, CONCAT('PX', LPAD(s.seq, 5, '0')), '300', "
                         "DATE_ADD(DATE_ADD(%1, INTERVAL k.seq MONTH), INTERVAL (s.seq % 4) * 25 DAY), k.seq, 100000, 10000 "
                         "FROM $DB.seq_1_to_%2 s JOIN $DB.seq_1_to_12 k WHERE k.seq <= s.seq % 13 AND NOT (s.seq % 6 = 0 AND k.seq = 2)")
              .arg(real, n));
    trans(QStringLiteral("SELECT 9000000 + s.seq * 100 + 40, CONCAT('PX', LPAD(s.seq, 5, '0')), '300', "
                         "DATE_ADD(%1, INTERVAL s.seq % 13 + 1 MONTH), s.seq % 13 + 1, 50000, 0 FROM $DB.seq_1_to_%2 s "
                         "WHERE s.seq % 5 = 0 AND s.seq % 13 < 12").arg(real, n));
    trans(QStringLiteral("SELECT 9000000 + s.seq * 100 + 41, CONCAT('PX', LPAD(s.seq, 5, '0')), '300', "
                         "DATE_ADD(%1, INTERVAL 5 DAY), 1, 300000, 30000 FROM $DB.seq_1_to_%2 s WHERE s.seq % 7 = 0").arg(real, n));
    trans(QStringLiteral("SELECT 9000000 + s.seq * 100 + 42, CONCAT('PX', LPAD(s.seq, 5, '0')), '200', "
                         "DATE_ADD(DATE_ADD(%1, INTERVAL 3 MONTH), INTERVAL 15 DAY), 3, 20000, 2000 FROM $DB.seq_1_to_%2 s "
                         "WHERE s.seq % 9 = 0").arg(real, n));
    // Every fiftieth loan is of type 300 at 12.5 %; every hundredth is
    // extended (a 1xx row) six months after its disbursement.
    exec(QStringLiteral("UPDATE $DB.kredit SET type_kredit = 300, suku_bunga = 12.5 WHERE no_rekening LIKE 'PX%' "
                        "AND CAST(SUBSTRING(no_rekening, 3) AS UNSIGNED) % 50 = 0"));
    trans(QStringLiteral("SELECT 9000000 + s.seq * 100 + 43, CONCAT('PX', LPAD(s.seq, 5, '0')), '101', "
                         "DATE_ADD(%1, INTERVAL 6 MONTH), 0, 0, 0 FROM $DB.seq_1_to_%2 s WHERE s.seq % 100 = 0").arg(real, n));
}

void dropLoans()
{
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening LIKE 'PX%'"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening LIKE 'PX%'"));
}

// The set's lines against the functions' (at least `atLeast` of them), the
// first ten that differ shown side by side.
void expectSameLines(const QStringList& staged, const QStringList& byFunctions, int atLeast)
{
    EXPECT_GT(staged.size(), atLeast);
    ASSERT_EQ(staged.size(), byFunctions.size());
    int differ = 0;
    for (int r = 0; r < staged.size(); ++r)
        if (staged[r] != byFunctions[r] && ++differ <= 10)
            ADD_FAILURE() << "set: " << staged[r].toStdString() << "\nfunctions: " << byFunctions[r].toStdString();
    EXPECT_EQ(differ, 0);
}

class SetBasedProbe : public reptest::ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        dropLoans();
        loadLoans();
    }
    static void TearDownTestSuite() { dropLoans(); }
};

struct ProbeDate {
    const char* name;
    QDate date;
    int kind;
    bool internalClass;
};

// Provision rows: the class, the bills behind and the loss date at the
// report date, and the class and bills behind at the comparison date.
TEST_F(SetBasedProbe, ProvisionFiguresAreTheFunctions)
{
    const ProbeDate cases[] = {
        {"month_end_monthly", QDate(2024, 6, 30), 2, false},
        {"mid_month_weekly_internal", QDate(2024, 3, 15), 1, true},
        {"mid_month_monthly", QDate(2023, 11, 20), 2, false},
    };
    for (const ProbeDate& c : cases) {
        SCOPED_TRACE(c.name);
        const QString a = DbTemp + QStringLiteral(".zt_probe_a"), b = DbTemp + QStringLiteral(".zt_probe_b");
        zreport::provision::StagingRun run = reptest::provisionRunInto(a, b, c.date, c.kind);
        run.filter.internalClass = c.internalClass;
        WorkProgress progress([](const WorkStep&) {});
        zreport::provision::StageProvision(*MainConnection(), run, progress, [] { return false; });

        const QString d = c.date.toString(Qt::ISODate);
        const QString d1 = ::loan::rules::provisionComparisonDate(c.date, c.kind).toString(Qt::ISODate);
        const QString fn = c.internalClass ? QStringLiteral("get_kolek") : QStringLiteral("get_kolek_bi");
        const QStringList staged = rows(QStringLiteral(
            "SELECT CONCAT_WS('|', a.no_rekening, a.kolek_bi, CAST(a.ft_pokok AS SIGNED), CAST(a.ft_bunga AS SIGNED), a.tgl_macet, "
            "b.kolek_bi2, CAST(b.ft_pokok2 AS SIGNED), CAST(b.ft_bunga2 AS SIGNED)) FROM %1 a JOIN %2 b ON b.no_rekening = a.no_rekening "
            "WHERE a.no_rekening LIKE 'PX%' ORDER BY a.no_rekening").arg(a, b));
        const QStringList byFunctions = rows(QStringLiteral(
            "SELECT CONCAT_WS('|', kr.no_rekening, $DB.%3(kr.no_rekening, '%1'), $DB.get_tunggakan_pokok(kr.no_rekening, '%1'), "
            "$DB.get_tunggakan_bunga(kr.no_rekening, '%1'), "
            "IF($DB.%3(kr.no_rekening, '%1') > 4 AND $DB.get_tgl_macet(kr.no_rekening, '%1') <> '', "
            "DATE_FORMAT($DB.get_tgl_macet(kr.no_rekening, '%1'), '%d/%m/%Y'), ''), "
            "$DB.%3(kr.no_rekening, '%2'), $DB.get_tunggakan_pokok(kr.no_rekening, '%2'), $DB.get_tunggakan_bunga(kr.no_rekening, '%2')) "
            "FROM $DB.kredit kr WHERE kr.no_rekening LIKE 'PX%' AND kr.tgl_realisasi <= '%1' ORDER BY kr.no_rekening")
                                                       .arg(d, d1, fn));
        expectSameLines(staged, byFunctions, 500);

        // The type-300 loans' figures from their get_ptab record.
        const QString item = QStringLiteral("SUBSTRING_INDEX(SUBSTRING_INDEX(p.ptab, ';', %1), ';', -1)");
        const QString monthly = QStringLiteral("(CAST(%1 AS DECIMAL(20,4)) * CAST(%2 AS DECIMAL(20,4)) / 1200)").arg(item.arg(5), item.arg(6));
        const QStringList ptabStaged = rows(QStringLiteral(
            "SELECT CONCAT_WS('|', a.no_rekening, a.tgl_realisasi, a.tgl_jatuh_tempo, a.jml_angsuran, a.perpanjangan, "
            "a.jumlah_pokok, a.jumlah_bunga, a.jumlah_tunggakan, a.jumlah_angsuran) FROM %1 a "
            "WHERE a.no_rekening LIKE 'PX%' AND a.type_kredit = '300' ORDER BY a.no_rekening").arg(a));
        const QStringList ptabByFunction = rows(QStringLiteral(
            "SELECT CONCAT_WS('|', p.no_rekening, %2, %3, %4, %5, CAST(GREATEST(%6 - %7, 0) AS DECIMAL(18,2)), "
            "CAST(GREATEST(%8 - %9, 0) AS DECIMAL(18,2)), CAST(%10 AS DECIMAL(18,2)), "
            "CAST(IF(%11 - FLOOR(%11) = 0.5 AND MOD(FLOOR(%11), 2) = 0, FLOOR(%11), ROUND(%11)) AS DECIMAL(18,2))) "
            "FROM (SELECT kr.no_rekening, $DB.get_ptab(kr.no_rekening, '%1') AS ptab FROM $DB.kredit kr "
            "WHERE kr.no_rekening LIKE 'PX%' AND kr.type_kredit = '300' AND kr.tgl_realisasi <= '%1') p ORDER BY p.no_rekening")
                                                         .arg(d, item.arg(2), item.arg(4), item.arg(3), item.arg(13), item.arg(7),
                                                              item.arg(8), item.arg(9), item.arg(10))
                                                         .arg(item.arg(12), monthly));
        EXPECT_GT(ptabStaged.size(), 5);
        EXPECT_EQ(ptabStaged, ptabByFunction);
        exec(QStringLiteral("DROP TABLE IF EXISTS %1, %2").arg(a, b));
    }
}

// The NPL and past-due reports' arrears statements: bills behind in whole,
// of principal and of interest, and the days behind the oldest.
TEST_F(SetBasedProbe, ArrearsStatementsAreTheFunctions)
{
    for (const QDate& day : {QDate(2024, 6, 30), QDate(2024, 3, 15), QDate(2023, 11, 20)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        const QString d = QStringLiteral("'%1'").arg(day.toString(Qt::ISODate));
        zdb::SqlConnection& c = *MainConnection();
        const QString src = DbTemp + QStringLiteral(".zt_probe_src"), fig = DbTemp + QStringLiteral(".zt_probe_fig"),
                      tg = DbTemp + QStringLiteral(".zt_probe_tg");
        for (const QString& sql :
             {QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1, %2, %3").arg(src, fig, tg),
              QStringLiteral("CREATE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) AS SELECT no_rekening FROM %2.kredit "
                             "WHERE no_rekening LIKE 'PX%'").arg(src, DbName),
              ::loan::rules::arrearsFiguresSql(fig, src, DbName, d), ::loan::rules::billsBehindSql(tg, fig, DbName, d)})
            ASSERT_TRUE(c.run(sql)) << sql.toStdString();
        auto lines = [&](const QString& sql) {
            zdb::SqlQuery q(&c, sql);
            EXPECT_TRUE(q.open()) << q.errorText().toStdString();
            QStringList out;
            for (int r = 0; r < q.rowCount(); ++r)
                out << q.value(r, 0).toString();
            return out;
        };
        const QStringList staged = lines(QStringLiteral(
            "SELECT CONCAT_WS('|', f.no_rekening, IFNULL(t.ft, 0), IFNULL(t.ft_pokok, 0), IFNULL(t.ft_bunga, 0), "
            "GREATEST(IFNULL(DATEDIFF(%2, t.tgl_tunggakan), 0), 0)) FROM %1 f LEFT JOIN %3 t ON t.no_rekening = f.no_rekening "
            "ORDER BY f.no_rekening").arg(fig, d, tg));
        const QStringList byFunctions = lines(QStringLiteral(
            "SELECT CONCAT_WS('|', f.no_rekening, %1.get_tunggakan(f.no_rekening, %2), %1.get_tunggakan_pokok(f.no_rekening, %2), "
            "%1.get_tunggakan_bunga(f.no_rekening, %2), %1.get_tunggakan_hari(f.no_rekening, %2)) FROM %3 f ORDER BY f.no_rekening")
                                                 .arg(DbName, d, fig));
        expectSameLines(staged, byFunctions, 300);
        c.run(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1, %2, %3").arg(src, fig, tg));
    }
}

// The class expressions a listing's statement uses in place of the server's
// class functions give the functions' class for every figure around each
// bound, below zero, far beyond the last bound, and none.
TEST_F(SetBasedProbe, ClassExpressionsAreTheFunctions)
{
    const QString figures = QStringLiteral(
        "(SELECT CAST(seq AS SIGNED) - 3 AS v FROM %1.seq_0_to_400 UNION ALL SELECT 9999 UNION ALL SELECT NULL) x").arg(DbName);
    const auto lines = [&](const QString& byDays, const QString& byBills) {
        zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT CONCAT_WS('|', IFNULL(x.v, 'none'), %1, %2) FROM %3 ORDER BY x.v")
                                              .arg(byDays, byBills, figures));
        EXPECT_TRUE(q.open()) << q.errorText().toStdString();
        QStringList out;
        for (int r = 0; r < q.rowCount(); ++r)
            out << q.value(r, 0).toString();
        return out;
    };
    expectSameLines(lines(loan::rules::qualityByDaysSql(QStringLiteral("x.v")),
                          loan::rules::qualityByInstalmentsSql(QStringLiteral("x.v"))),
                    lines(QStringLiteral("%1.kolek_dari_hari(x.v)").arg(DbName),
                          QStringLiteral("%1.kolek_dari_frekuensi(x.v)").arg(DbName)),
                    400);
}

// An accounting user (entitled) held to area A2 (office 010) who prints
// "*": the provision listing keeps to the offices of his area, as it does
// for any user with an area.
TEST_F(SetBasedProbe, StarOfAnEntitledUserWithAnAreaIsHisArea)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kode_area) VALUES "
                        "('akt_area', '74', 'AKUNTANSI AREA', '0', 'ACCOUNTING', 'A2')"));
    loginAs("akt_area", "74", "001", "001");
    auto f = std::make_unique<Tfr_LapNominatifKreditPPAPWD>();
    f->tgl2->setDate(reptest::kReportDate);
    f->cb_cabang->setCurrentIndex(f->cb_cabang->findData(QStringLiteral("*")));
    f->cb_cabangClick();
    reptest::scriptListingDialogs(answers, {});
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    const zsheet::DataTable& listed = f->lastRun()->rows;
    ASSERT_GT(listed.rowCount(), 0);
    QStringList offices;
    for (int r = 0; r < listed.rowCount(); ++r)
        offices << listed.text(r, listed.columnIndex(QStringLiteral("kode_kantor"))).trimmed();
    offices.removeDuplicates();
    offices.sort();
    EXPECT_EQ(offices, QStringList{QStringLiteral("010")});
}

// Esc while the provision figures are being built, answered "Yes": nothing
// is printed, and the next print lists what an uninterrupted print lists.
TEST_F(SetBasedProbe, EscDuringTheBuildThenTheNextPrintIsWhole)
{
    loginAs("admin", "1", "001", "001");
    auto open = [] {
        auto f = std::make_unique<Tfr_LapNominatifKreditPPAPWD>();
        f->tgl2->setDate(reptest::kReportDate);
        f->cb_report->setCurrentIndex(2);
        f->cb_cabang->setCurrentIndex(f->cb_cabang->findData(QStringLiteral("*")));
        f->cb_cabangClick();
        return f;
    };
    auto listed = [](const Tfr_LapNominatifKreditPPAPWD& f) {
        QStringList out;
        const zsheet::DataTable& t = f.lastRun()->rows;
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.text(r, t.columnIndex(QStringLiteral("no_rekening"))) + u'|' + t.text(r, t.columnIndex(QStringLiteral("jumlah_ppap1")));
        return out;
    };
    auto f = open();
    reptest::scriptListingDialogs(answers, {});
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    const QStringList whole = listed(*f);
    ASSERT_GT(whole.size(), 500);
    f.reset();
    reptest::closePreviews();

    f = open();
    zdb::SqlConnection& other = ztest::testDb().other();
    ASSERT_TRUE(other.run(QStringLiteral("LOCK TABLES %1.kretrans WRITE").arg(DbName)));
    const auto unlock = qScopeGuard([&] { other.run(QStringLiteral("UNLOCK TABLES")); });
    QTimer esc;
    esc.setInterval(1);
    QObject::connect(&esc, &QTimer::timeout, [&] {
        // Once the build waits for the transactions that the other session holds.
        if (f->running() && ztest::testDb().value(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                                                       "WHERE STATE LIKE 'Waiting for table%'")).toInt() > 0) {
            esc.stop();
            QTest::keyClick(f.get(), Qt::Key_Escape);
            other.run(QStringLiteral("UNLOCK TABLES"));
        }
    });
    esc.start();
    answers.clear();
    reptest::scriptListingDialogs(answers, {});
    answers.nextQuestion(true);  // "Batalkan Proses ?"
    f->bt_cetak->click();
    EXPECT_FALSE(f->lastRun());
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Proses dibatalkan...!"))) << answers.messageTexts().join(u'|').toStdString();

    answers.clear();
    reptest::scriptListingDialogs(answers, {});
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(listed(*f), whole);
}

}  // namespace probe81
