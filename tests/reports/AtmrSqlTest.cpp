// Goal: the risk-weighted-assets report's code-driven lines take the loans
// a bank's accountant would add up by hand: a loan counts where its code
// occurs anywhere in the line's list (87 in "874;875"), an empty code in no
// line, debtor-group lines only non-performing loans, guarantor lines only
// on "ATMR" lines, use and collateral lines without allowance, the last
// source of a line with several wins, a list matching nothing gives 0; the
// copy keeps acc_camel's stored figures and the build zeroes the "ATMR"
// lines first; the class balances and loan totals leave zero-balance loans
// out.
// Method: acc_camel lines and a loan work table of five loans worked by
// hand (the loan pass's output), the statements run on one session.
#include "tests/reports/ReportsFixture.h"

#include "ledger/rules/AtmrRules.h"
#include "core/pickers/GridSettings.h"
#include "core/LoanProvision.h"
#include "reports/accounting/AtmrBuild.h"
#include "reports/accounting/LapATMR.h"
#include "reports/accounting/SettingFormLines.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include "reports/accounting/rules/AtmrSql.h"
#include <QScopeGuard>

namespace atmrsqltest {

using namespace reptest;
namespace sqlr = accounting::atmr;

class AtmrSql : public ReportsDb {};

TEST_F(AtmrSql, CodeDrivenLinesClassesAndTotals)
{
    exec(QStringLiteral("DELETE FROM $DB.acc_camel"));
    exec(QStringLiteral(
        "INSERT INTO $DB.acc_camel (id, no_id, jenis, deskripsi, bobot_resiko, gol_debitur, gol_penjamin, jenis_agunan, "
        "jenis_penggunaan, saldo_nominatif, saldo_ppapwd, saldo_nominal, saldo_atmr) VALUES "
        "(1, '1', 'ATMR', 'Debitur', 100, '874;875', '', '', '', 9, 9, 9, 9), "
        "(2, '2', 'ATMR', 'Penjamin', 20, '', '10', '', '', 9, 9, 9, 9), "
        "(3, '3', 'MODAL2', 'Penjamin modal', 100, '', '10', '', '', 777, 77, 7, 7), "
        "(4, '4', 'ATMR', 'Penggunaan', 50, '', '', '', '20', 9, 9, 9, 9), "
        "(5, '5', 'ATMR', 'Debitur lalu agunan', 100, '999', '', 'T1', '', 9, 9, 9, 9), "
        "(6, '6', 'LAINNYA', 'Tanpa kredit', 100, '', '', 'ZZ', '', 555, 55, 5, 5), "
        "(7, '7', 'LAINNYA', 'Tanpa daftar', 100, '', '', '', '', 321, 0, 3, 3)"));
    const QString lines = DbName + QStringLiteral(".atmr_lines"), loans = DbName + QStringLiteral(".atmr_loans"),
                  sums = DbName + QStringLiteral(".atmr_sums");
    exec(sqlr::createLinesSql(lines));
    exec(sqlr::createLoansSql(loans));
    exec(sqlr::copyLinesSql(lines, DbName));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(saldo_nominatif, '/', saldo_ppapwd) FROM %1 WHERE id = 3").arg(lines)).value(0),
              QStringLiteral("777/77"));
    exec(sqlr::zeroAtmrLinesSql(lines));
    // Balance, regulator class, own class, allowance, debtor group, guarantor
    // group, use, collateral. D has no balance at the date (no class); E's
    // debtor code is empty.
    exec(QStringLiteral("INSERT INTO %1 VALUES "
                        "('A', 1000000.40, '3', '2', 100000, '874', '10', '20', 'T1'), "
                        "('B', 2000000.00, '1', '1', 10000, '875', '1', '20', 'T2'), "
                        "('C', 500000.50, '2', '1', 25000, '87', '', '30', 'T1'), "
                        "('D', 0, NULL, NULL, 0, '874', '10', '20', 'T1'), "
                        "('E', 300000, '5', '5', 300000, '', '10', '', '')")
             .arg(loans));
    for (const QString& statement : sqlr::codeLineSql(lines, loans, sums))
        exec(statement);

    struct Case {
        int id;
        const char* figures;  // saldo_nominatif/saldo_ppapwd
    } cases[] = {
        {1, "1500001/125000"},  // A (874) and C (87, a substring); B performs, E has no code
        {2, "3300000/410000"},  // A, B ("1" inside "10"), D, E
        {3, "777/77"},          // guarantor codes fill "ATMR" lines only
        {4, "3000000/0"},       // A, B, D; no allowance
        {5, "1500001/0"},       // the collateral (A, C, D) after the debtor group
        {6, "0/0"},             // a list that matches no loan
        {7, "321/0"},           // no list: as stored
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(saldo_nominatif, '/', saldo_ppapwd) FROM %1 WHERE id = %2").arg(lines).arg(c.id))
                      .value(0),
                  QString::fromLatin1(c.figures))
            << c.id;

    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(kolektibilitas, '=', saldo) FROM (%1) x ORDER BY kolektibilitas")
                       .arg(sqlr::balanceByClassSql(loans))),
              (QStringList{QStringLiteral("1=2000000.00"), QStringLiteral("2=500000.50"), QStringLiteral("3=1000000.40"),
                           QStringLiteral("5=300000.00")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(ppapwd, '/', npl_qln, '/', npl_bi) FROM (%1) x").arg(sqlr::loanTotalsSql(loans)))
                  .value(0),
              QStringLiteral("435000.00/1300000.40/1800000.90"));
    // 50 % of 500,000.50 and 75 % of 1,000,000.40 in thousands: 1,000.00055.
    EXPECT_EQ(ledger::atmr::classifiedAssets({{QStringLiteral("2"), Amount::fromText(u"500000.50")},
                                              {QStringLiteral("3"), Amount::fromText(u"1000000.40")},
                                              {QStringLiteral("5"), Amount::fromText(u"300000")}}),
              Amount::fromInt(1000));
    for (const QString& table : {lines, loans})
        exec(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS ") + table);
}

// The build's loan pass gives each loan what the per-loan functions give at
// the date (balance, regulator and own class, required allowance), leaves
// out the written-off and foreclosed loans and the ones paid off or not
// verified, and its lines take the loans by code; the "No" answer prints
// acc_camel's figures with the capital steps alone.
TEST_F(AtmrSql, BuildTakesTheLoansAsThePerLoanFunctionsDo)
{
    loadLoans();
    // R003 written off, R009 foreclosed: in no line.
    exec(QStringLiteral("UPDATE $DB.kredit SET debius = IF(no_rekening = 'R003', 1, 0), ayda = IF(no_rekening = 'R009', 1, 0), "
                        "bi_gol_penjamin = '10', bi_gol_debitur = IF(no_rekening IN ('R001', 'R004'), '874', '9')"));
    exec(QStringLiteral("DELETE FROM $DB.acc_camel"));
    exec(QStringLiteral("INSERT INTO $DB.acc_camel (id, no_id, jenis, deskripsi, bobot_resiko, gol_penjamin, gol_debitur, "
                        "saldo_nominatif, saldo_nominal, saldo_atmr) VALUES "
                        "(1, '1', 'ATMR', 'Kredit dijamin', 100, '10', '', 5, 5, 5), (2, '2', 'ATMR', 'Debitur 874', 50, '', '874', 0, 0, 0), "
                        "(50, '50', 'MODAL1', 'Modal disetor', 100, '', '', 0, 1000, 1000)"));
    const QDate date = kReportDate;
    accounting::atmr::BuildInput in;
    in.dbName = DbName;
    in.dbApolo = DbApolo;
    in.schema = DbName;
    in.tablePrefix = QStringLiteral("atmr_test");
    in.date = date;
    WorkProgress progress([](const WorkStep&) {});
    const accounting::atmr::BuildResult r = accounting::atmr::BuildAtmr(*MainConnection(), in, progress, [] { return false; });

    // Every verified loan outstanding at the date but R003 and R009; the
    // per-loan functions as the reference.
    const QStringList loans = rows(QStringLiteral("SELECT no_rekening FROM %1 ORDER BY no_rekening").arg(r.loansTable));
    EXPECT_EQ(loans, (QStringList{"R001", "R002", "R004", "R005", "R006", "R007"}));
    Amount guaranteed, debtor874;
    for (const QString& account : loans) {
        SCOPED_TRACE(account.toStdString());
        const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
        const Amount balance = Amount::fromText(
            value(QStringLiteral("SELECT $DB.KreGetSaldoAkhir('%1', '%2')").arg(account, day)));
        const QString row = rows(QStringLiteral("SELECT CONCAT(saldo_nominatif, '|', IFNULL(kolektibilitas, '-'), '|', "
                                                "IFNULL(kolektibilitas_qln, '-'), '|', saldo_ppapwd) FROM %1 WHERE no_rekening = '%2'")
                                     .arg(r.loansTable, account))
                                .value(0);
        const QStringList got = row.split(u'|');
        ASSERT_EQ(got.size(), 4);
        if (balance > Amount()) {
            EXPECT_EQ(Amount::fromText(got[0]), balance);
            EXPECT_EQ(got[1], value(QStringLiteral("SELECT $DB.get_kolek_bi('%1', '%2')").arg(account, day)));
            EXPECT_EQ(got[2], value(QStringLiteral("SELECT $DB.get_kolek('%1', '%2')").arg(account, day)));
            EXPECT_EQ(Amount::fromText(got[3]), LoanProvisionAmount(account, false, date).roundToDecimals(2, RoundMode::HalfUp));
            guaranteed += balance;
            if (account == u"R001" || account == u"R004")
                if (got[1] != u"1")
                    debtor874 += balance;
        } else {
            EXPECT_EQ(Amount::fromText(got[0]), Amount());
            EXPECT_EQ(got[1], QStringLiteral("-"));
        }
    }
    // Line 1: every outstanding loan, in thousands at 100 %; the stored 5
    // of an "ATMR" line is gone.
    const auto line = [&r](int id) {
        for (const ledger::atmr::Line& l : r.lines)
            if (l.id == id)
                return l;
        return ledger::atmr::Line{};
    };
    EXPECT_EQ(line(1).nominatif, ledger::atmr::serverRound(guaranteed));
    EXPECT_EQ(line(1).nominal,
              ledger::atmr::serverRound((line(1).nominatif - line(1).ppapwd).mulDiv(1, 1000, RoundMode::HalfUp)));
    EXPECT_EQ(line(2).nominatif, ledger::atmr::serverRound(debtor874));
    EXPECT_EQ(r.capital.T, line(1).atmr + line(2).atmr);
    // The table holds what the figures say.
    EXPECT_EQ(rows(QStringLiteral("SELECT saldo_atmr FROM %1 WHERE id = 1").arg(r.linesTable)).value(0), line(1).atmr.toSql(0));

    // A date inside the month: the allowance still the month-end's, its
    // class by the server's function.
    in.date = QDate(2024, 6, 20);
    const accounting::atmr::BuildResult mid = accounting::atmr::BuildAtmr(*MainConnection(), in, progress, [] { return false; });
    int priced = 0;
    for (const QString& account : rows(QStringLiteral("SELECT no_rekening FROM %1 WHERE saldo_nominatif > 0").arg(mid.loansTable))) {
        EXPECT_EQ(Amount::fromText(value(QStringLiteral("SELECT saldo_ppapwd FROM %1 WHERE no_rekening = '%2'").arg(mid.loansTable, account))),
                  LoanProvisionAmount(account, false, in.date).roundToDecimals(2, RoundMode::HalfUp))
            << account.toStdString();
        ++priced;
    }
    EXPECT_GT(priced, 3);
    in.date = date;

    // "No": acc_camel's figures, no loan balance.
    in.build = false;
    const accounting::atmr::BuildResult stored = accounting::atmr::BuildAtmr(*MainConnection(), in, progress, [] { return false; });
    EXPECT_EQ(stored.capital.T, Amount::fromInt(5));
    EXPECT_EQ(stored.capital.K, Amount::fromInt(1000));
    EXPECT_EQ(stored.loans.requiredAllowance, Amount());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE saldo_nominatif <> 0").arg(stored.loansTable)),
              QStringLiteral("0"));
}

// The loan pass against the per-loan functions on every month-end of the
// fixture's year and on days a bill falls due or is paid, with the rows that
// trip a running sum: two bills under one number (the earlier is the
// oldest), a bill of nothing, a payment ahead of its bill, an overpaid loan
// (no balance, no class).
TEST_F(AtmrSql, LoanPassAgreesWithThePerLoanFunctionsAtEveryDate)
{
    loadLoans();
    exec(QStringLiteral(
        "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, tgl_jatuh_tempo, "
        "jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) VALUES "
        "('R010', 'N1', '001', '01', 100, '2024-01-20', '2024-05-20', 900000, 3, 12, 1), "
        "('R011', 'N2', '010', '01', 100, '2024-02-01', '2024-04-01', 100000, 2, 12, 1)"));
    exec(QStringLiteral(
        "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
        "(10001, 'R010', '100', '2024-01-20', 0, 900000, 0), (10002, 'R010', '200', '2024-03-20', 1, 300000, 9000), "
        "(10003, 'R010', '200', '2024-02-20', 1, 0, 0), (10004, 'R010', '200', '2024-04-20', 2, 300000, 9000), "
        "(10005, 'R010', '200', '2024-04-25', 2, 0, 4000), (10006, 'R010', '200', '2024-05-20', 3, 300000, 9000), "
        "(10007, 'R010', '300', '2024-03-25', 1, 300000, 9000), (10008, 'R010', '300', '2024-05-02', 2, 150000, 4500), "
        "(11001, 'R011', '100', '2024-02-01', 0, 100000, 0), (11002, 'R011', '300', '2024-02-15', 1, 120000, 0), "
        "(11003, 'R011', '200', '2024-03-01', 1, 50000, 1000)"));
    const QString loans = DbName + QStringLiteral(".atmr_pass_loans");
    QVector<QDate> dates;
    for (int m = 1; m <= 12; ++m)
        dates << QDate(2024, m, 1).addMonths(1).addDays(-1);
    dates << QDate(2024, 2, 20) << QDate(2024, 3, 20) << QDate(2024, 3, 25) << QDate(2024, 4, 20) << QDate(2024, 4, 25)
          << QDate(2024, 5, 2) << QDate(2024, 5, 20);
    int classified = 0;
    for (const QDate& date : dates) {
        const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
        SCOPED_TRACE(day.toStdString());
        exec(sqlr::createLoansSql(loans));
        exec(QStringLiteral("INSERT INTO %1 (no_rekening) SELECT no_rekening FROM $DB.kredit ORDER BY no_rekening").arg(loans));
        for (const QString& statement : sqlr::loanPassSql(loans, loans + QStringLiteral("_w"), DbName, QStringLiteral("'%1'").arg(day)))
            exec(statement);
        const QStringList got = rows(QStringLiteral("SELECT CONCAT(no_rekening, '|', saldo_nominatif, '|', IFNULL(kolektibilitas, '-'), "
                                                    "'|', IFNULL(kolektibilitas_qln, '-')) FROM %1 ORDER BY no_rekening")
                                         .arg(loans));
        const QStringList want = rows(QStringLiteral(
            "SELECT CONCAT(no_rekening, '|', GREATEST($DB.KreGetSaldoAkhirBerlaku(no_rekening, '%1'), 0), '|', "
            "IF($DB.KreGetSaldoAkhirBerlaku(no_rekening, '%1') > 0, $DB.get_kolek_bi(no_rekening, '%1'), '-'), '|', "
            "IF($DB.KreGetSaldoAkhirBerlaku(no_rekening, '%1') > 0, $DB.get_kolek(no_rekening, '%1'), '-')) "
            "FROM $DB.kredit ORDER BY no_rekening").arg(day));
        EXPECT_EQ(got, want);
        classified += rows(QStringLiteral("SELECT no_rekening FROM %1 WHERE kolektibilitas > '1'").arg(loans)).size();
        exec(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS ") + loans);
    }
    // The dates reach loans behind their bills, not only current ones.
    EXPECT_GT(classified, 5);
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening IN ('R010', 'R011')"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('R010', 'R011')"));
}

// The screen as accounting uses it: "Setting" opens the line editor, "Cetak"
// answered Yes builds and prints; a 15-digit loan prints whole in the
// layout (a clipped field fails the print), the capital against it rates
// "Tidak Sehat", and ATMR.log holds one line per month-end from January.
TEST_F(AtmrSql, ScreenPrintsTheBuildWithFifteenDigitAmounts)
{
    // Its loan goes with it: the suite's other tests build every loan.
    const auto gone = qScopeGuard([] {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening = 'B1'"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'B1'"));
    });
    installTemplates();
    loginAs("admin", "01", "001", "001");
    loadLoans();
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi) VALUES "
                        "('B1', 'N1', '001', '01', 100, '2024-06-01', '2025-06-01', 123456789012345.67, 12, 12, 1)"));
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                        "VALUES (9901, 'B1', '100', '2024-06-01', 0, 123456789012345.67, 0)"));
    exec(QStringLiteral("UPDATE $DB.kredit SET bi_gol_penjamin = '10'"));
    exec(QStringLiteral("DELETE FROM $DB.acc_camel"));
    exec(QStringLiteral("INSERT INTO $DB.acc_camel (id, no_id, jenis, deskripsi, bobot_resiko, gol_penjamin, saldo_nominatif) "
                        "VALUES (1, '1', 'ATMR', 'Kredit yang diberikan', 100, '10', 0), "
                        "(50, '50', 'MODAL1', 'Modal disetor', 100, '', 1000000)"));

    Tfr_LapATMR f;
    EXPECT_FALSE(f.input(QStringLiteral("cb_pembagi"))->isEnabled());
    // One date, "Per Tanggal", at the month's end.
    EXPECT_TRUE(f.tgl1->isHidden());
    bool perTanggal = false;
    for (const QLabel* label : f.findChildren<QLabel*>())
        perTanggal = perTanggal || label->text() == u"Per Tanggal";
    EXPECT_TRUE(perTanggal);
    EXPECT_EQ(f.tgl2->date().day(), f.tgl2->date().daysInMonth());
    QString opened;
    answers.nextModal([&opened](QDialog& d) {
        opened = d.objectName();
        return int(QDialog::Rejected);
    });
    f.bt_setting->click();
    EXPECT_EQ(opened, QStringLiteral("fr_SettingFormLapATMR"));

    // The ratio groups, each ratio's formula as numerator over denominator,
    // rated "Sehat" until a print.
    QStringList groups;
    for (const QGroupBox* g : f.findChildren<QGroupBox*>())
        groups << g->title();
    for (const char* g : {"1. Capital", "2. Assets", "4. Earning / Rentabilitas", "5. Likuiditas"})
        EXPECT_TRUE(groups.contains(QString::fromLatin1(g))) << g;
    QStringList captions;
    for (const QLabel* label : f.findChildren<QLabel*>())
        captions << label->text();
    for (const char* caption :
         {"KPMM / CAR", "Modal Bank (Modal Inti + Modal Pelengkap)", "Aktiva Tertimbang Menurut Resiko (ATMR)", "KAP",
          "Aktiva Produktif yang Diklasifikasikan", "Total Aktiva Produktif", "PPAP", "PPAP Yang Dibentuk Bank",
          "PPAP Yang Wajib Dibentuk Bank", "ROA", "Laba Sebelum Pajak 12 bln", "Rata-Rata Asset 12 bln", "BOPO",
          "Biaya Operasional 12 Bulan", "Pendapatan Operasional 12 bulan", "Cash Ratio", "Alat Likuid (Kas, Dep < 1 bln,Tab)",
          "Hutang Lancar (Tab, Dep, Pinj Jk Pendek, Kewajiban YSHD)", "LDR", "Kredit yang diberikan",
          "Dana yang diterima (Tab + Dep + Pinj > 3bln + Modal Inti)"})
        EXPECT_TRUE(captions.contains(QString::fromLatin1(caption))) << caption;
    EXPECT_EQ(captions.count(QStringLiteral("x 100 %   =")), 7);
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("nilai_car"))->text(), QStringLiteral("Sehat"));

    const QString bankOffice = GetParam(QStringLiteral("APP_KODE_KANTOR"), QString());
    SetParam(QStringLiteral("APP_KODE_KANTOR"), QStringLiteral("010"));
    f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("*")));
    f.tgl2->setDate(kReportDate);
    answers.nextQuestion(true);
    f.bt_cetak->click();
    SetParam(QStringLiteral("APP_KODE_KANTOR"), bankOffice);
    ASSERT_TRUE(f.lastRun() && f.lastPreview()) << answers.messageTexts().join(u'|').toStdString();
    const QHash<QString, QVariant>& p = f.lastRun()->parameters;
    // The screen shows what the print says: each pair, its ratio, its rating.
    const struct {
        const char* param;
        const char* a;
        const char* b;
        const char* ratio;
        const char* rating;
    } shown[] = {
        {"Capital", "jml_modal_bank", "jml_atmr", "rasio_car", "nilai_car"},
        {"KAP", "jml_aktiva_produktif", "jml_total_aktiva", "rasio_kap", "nilai_kap"},
        {"PPAP", "jml_ppap", "jml_ppapwd", "rasio_ppap", "nilai_ppap"},
        {"ROA", "jml_laba", "jml_rata_aset", "rasio_ROA", "nilai_ROA"},
        {"BOPO", "jml_biaya", "jml_pendapatan", "rasio_BOPO", "nilai_BOPO"},
        {"CR", "jml_alat_likuid", "jml_hutang_lancar", "rasio_cash", "nilai_cash_ratio"},
        {"LDR", "jml_kredit", "jml_dana", "rasio_ldr", "nilai_ldr"},
    };
    for (const auto& s : shown) {
        SCOPED_TRACE(s.param);
        const auto field = [&f](const char* name) { return f.findChild<QLineEdit*>(QString::fromLatin1(name))->text(); };
        const auto param = [&p](const QString& name) { return Amount::fromText(p.value(name).toString()); };
        EXPECT_EQ(field(s.a), param(QStringLiteral("cJumlah%1_a").arg(QString::fromLatin1(s.param))).toDisplay(0));
        EXPECT_EQ(field(s.b), param(QStringLiteral("cJumlah%1_b").arg(QString::fromLatin1(s.param))).toDisplay(0));
        EXPECT_EQ(field(s.ratio), param(QStringLiteral("cRasio%1").arg(QString::fromLatin1(s.param))).toDisplay(2));
        EXPECT_EQ(f.findChild<QLabel*>(QString::fromLatin1(s.rating))->text(),
                  p.value(QStringLiteral("cNilai%1").arg(QString::fromLatin1(s.param))).toString());
    }
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("nilai_car"))->text(), QStringLiteral("Tidak Sehat"));
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("jml_modal_bank"))->text(), QStringLiteral("1,000"));
    EXPECT_EQ(p.value(QStringLiteral("cJumlahModalInti")).toString().section(u'.', 0, 0), QStringLiteral("1000"));
    EXPECT_EQ(p.value(QStringLiteral("cNilaiCapital")).toString(), QStringLiteral("Tidak Sehat"));
    // The capital figures under the names the layout prints them by: the
    // shortfall against the minimum, the capital ratio and the (nil) tax.
    const auto amount = [&p](const char* name) { return Amount::fromText(p.value(QString::fromLatin1(name)).toString()); };
    ASSERT_TRUE(p.contains(QStringLiteral("cJumlahLebihKurang")) && p.contains(QStringLiteral("cJumlahPajak"))
                && p.contains(QStringLiteral("cJumlahRatioModal")));
    EXPECT_EQ(amount("cJumlahLebihKurang"), amount("cJumlahModalMinimum") - amount("cJumlahModal"));
    EXPECT_EQ(amount("cJumlahPajak"), Amount());
    EXPECT_EQ(amount("cJumlahRatioModal"), amount("cRasioCapital"));
    const QString text = pdfText(*f.lastPreview());
    for (const char* part : {"LAPORAN ATMR DAN CAME", "Kredit yang diberikan", "Modal disetor", "Tidak Sehat"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
    // The signing block: the bank's city and business date, the office the
    // settings name for the bank, the user; the chosen office as the title.
    EXPECT_EQ(p.value(QStringLiteral("cJudul")).toString(), f.cb_kantor->currentText());
    for (const QString& part : {QStringLiteral("Bandung, 30 Juni 2024"), QStringLiteral("CABANG GARUT"), QStringLiteral("ADMIN"),
                                f.cb_kantor->currentText()})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
    // B1 and the book's 4,600,000 outstanding: fifteen digits in rupiah.
    EXPECT_TRUE(text.contains(QStringLiteral("123,456,793,612,346"))) << text.toStdString();

    QFile log(AtmrLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("Asset Per 31 Januari 2024="))) << lines.front().toStdString();
    EXPECT_TRUE(lines.back().startsWith(QStringLiteral("Asset Per 30 Juni 2024="))) << lines.back().toStdString();
}

// The screen's ratings at the band edges of the quotient, on lines as
// acc_camel stores them ("No" to the build): capital 800 of 10,000 weighted
// assets is 8 % and "Sehat", 799 is short of it; the cost-to-income,
// cash and loan-to-deposit pairs on and just past each of their edges.
TEST_F(AtmrSql, ScreenRatesEachRatioAtItsBandEdges)
{
    installTemplates();
    loginAs("admin", "01", "001", "001");
    struct Case {
        int capital;  // of 10,000 weighted assets
        const char* car;
        int costs;  // of 10,000 income
        const char* bopo;
        int liquid;  // of 10,000 current liabilities
        const char* cash;
        int loans;  // of 10,000 funds with core capital
        const char* ldr;
    } cases[] = {
        {800, "Sehat", 9352, "Sehat", 405, "Sehat", 9475, "Sehat"},
        {799, "Kurang Sehat", 9353, "Cukup Sehat", 404, "Cukup Sehat", 9476, "Cukup Sehat"},
        {650, "Kurang Sehat", 9472, "Cukup Sehat", 330, "Cukup Sehat", 9850, "Cukup Sehat"},
        {649, "Tidak Sehat", 9473, "Kurang Sehat", 329, "Kurang Sehat", 9851, "Kurang Sehat"},
        {800, "Sehat", 9592, "Kurang Sehat", 255, "Kurang Sehat", 10225, "Kurang Sehat"},
        {800, "Sehat", 9593, "Tidak Sehat", 254, "Tidak Sehat", 10226, "Tidak Sehat"},
    };
    Tfr_LapATMR f;
    f.tgl2->setDate(kReportDate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.costs);
        exec(QStringLiteral("DELETE FROM $DB.acc_camel"));
        // Line 440 holds the funds less core capital, which the pair adds back.
        exec(QStringLiteral("INSERT INTO $DB.acc_camel (id, no_id, jenis, deskripsi, bobot_resiko, saldo_nominal, saldo_atmr) VALUES "
                            "(1, '1', 'ATMR', 'Aktiva', 100, 10000, 10000), (50, '50', 'MODAL1', 'Modal disetor', 100, %1, %1), "
                            "(415, '415', 'LAINNYA', 'Biaya', 100, %2, 0), (420, '420', 'LAINNYA', 'Pendapatan', 100, 10000, 0), "
                            "(425, '425', 'LAINNYA', 'Alat likuid', 100, %3, 0), (430, '430', 'LAINNYA', 'Hutang lancar', 100, 10000, 0), "
                            "(435, '435', 'LAINNYA', 'Kredit', 100, %4, 0), (440, '440', 'LAINNYA', 'Dana', 100, %5, 0)")
                 .arg(c.capital)
                 .arg(c.costs)
                 .arg(c.liquid)
                 .arg(c.loans)
                 .arg(10000 - c.capital));
        answers.nextQuestion(false);
        f.bt_cetak->click();
        ASSERT_TRUE(f.lastRun() && f.lastPreview()) << answers.messageTexts().join(u'|').toStdString();
        const auto rating = [&f](const char* name) { return f.findChild<QLabel*>(QString::fromLatin1(name))->text(); };
        EXPECT_EQ(rating("nilai_car"), QString::fromLatin1(c.car));
        EXPECT_EQ(rating("nilai_BOPO"), QString::fromLatin1(c.bopo));
        EXPECT_EQ(rating("nilai_cash_ratio"), QString::fromLatin1(c.cash));
        EXPECT_EQ(rating("nilai_ldr"), QString::fromLatin1(c.ldr));
        EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("rasio_BOPO"))->text(), QString::number(c.costs / 100.0, 'f', 2));
        EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("jml_dana"))->text(), QStringLiteral("10,000"));
        closePreviews();
    }
}

// The GL lines take the chosen office's balance: "*" every office, one
// office its own only (a cash office's user prints his office by default).
// Account 1901 holds 4,000,000 at the head office, 2,000,000 at the cash
// office 002 and 6,000,000 at branch 010 on 20 June; the line weighs 50 %.
TEST_F(AtmrSql, GlLinesTakeTheChosenOffice)
{
    installTemplates();
    loginAs("admin", "01", "002", "001");
    loadLoans();
    exec(QStringLiteral("UPDATE $DB.kredit SET verifikasi = 0"));
    exec(QStringLiteral("REPLACE INTO $DB.perkiraan (kode_perk, nama_perk, kode_induk, type_perk, level_perk, id_perk, id_induk, "
                        "g_or_d, d_or_k) VALUES ('1901', 'PENEMPATAN UJI', '', 'HARTA', 0, 9901, 0, 'D', 'D'), "
                        "('2901', 'SETORAN UJI', '', 'KEWAJIBAN', 0, 9902, 0, 'D', 'K')"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id BETWEEN 9112000 AND 9112099"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id BETWEEN 9112000 AND 9112099"));
    exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, kode_jurnal, tgl_trans, kode_kantor, no_bukti) VALUES "
                        "(9112001, '', '2024-06-03', '001', 'U1'), (9112002, '', '2024-06-10', '002', 'U2'), "
                        "(9112003, '', '2024-06-18', '010', 'U3'), (9112004, '', '2024-06-25', '010', 'U4')"));
    exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                        "(9112011, 9112001, '1901', 4000000, 0), (9112012, 9112001, '2901', 0, 4000000), "
                        "(9112021, 9112002, '1901', 2000000, 0), (9112022, 9112002, '2901', 0, 2000000), "
                        "(9112031, 9112003, '1901', 6000000, 0), (9112032, 9112003, '2901', 0, 6000000), "
                        "(9112041, 9112004, '1901', 9000000, 0), (9112042, 9112004, '2901', 0, 9000000)"));
    exec(QStringLiteral("DELETE FROM $DB.acc_camel"));
    exec(QStringLiteral("INSERT INTO $DB.acc_camel (id, no_id, jenis, deskripsi, bobot_resiko, kode_perk) VALUES "
                        "(1, '1', 'ATMR', 'Penempatan', 50, '1901')"));
    Tfr_LapATMR f;
    EXPECT_EQ(f.cb_kantor->currentData().toString(), QStringLiteral("002"));
    const struct {
        const char* office;
        const char* weighted;  // cJumlahATMR, thousands
    } cases[] = {{"002", "1000"}, {"*", "6000"}, {"010", "3000"}, {"001", "2000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.office);
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(c.office)));
        f.tgl2->setDate(QDate(2024, 6, 20));
        answers.nextQuestion(true);
        f.bt_cetak->click();
        ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(Amount::fromText(f.lastRun()->parameters.value(QStringLiteral("cJumlahATMR")).toString()),
                  Amount::fromText(QString::fromLatin1(c.weighted)));
        closePreviews();
    }
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id BETWEEN 9112000 AND 9112099"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE trans_id BETWEEN 9112000 AND 9112099"));
    exec(QStringLiteral("DELETE FROM $DB.perkiraan WHERE kode_perk IN ('1901', '2901')"));
    exec(QStringLiteral("UPDATE $DB.kredit SET verifikasi = IF(no_rekening = 'R008', 0, 1)"));
}

// A form without weighted-asset lines (only capital lines kept yet) is no
// empty report: it prints its zeros and the capital, without "no data".
TEST_F(AtmrSql, FormWithoutWeightedLinesPrintsItsZeros)
{
    installTemplates();
    loginAs("admin", "01", "001", "001");
    exec(QStringLiteral("DELETE FROM $DB.acc_camel"));
    exec(QStringLiteral("INSERT INTO $DB.acc_camel (id, no_id, jenis, deskripsi, bobot_resiko, saldo_nominal, saldo_atmr) VALUES "
                        "(50, '50', 'MODAL1', 'Modal disetor', 100, 700, 700)"));
    Tfr_LapATMR f;
    f.tgl2->setDate(kReportDate);
    answers.nextQuestion(false);
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastRun() && f.lastPreview()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_FALSE(answers.messageTexts().join(u'|').contains(QStringLiteral("Tidak ada data")));
    EXPECT_EQ(Amount::fromText(f.lastRun()->parameters.value(QStringLiteral("cJumlahModalInti")).toString()), Amount::fromInt(700));
    EXPECT_EQ(Amount::fromText(f.lastRun()->parameters.value(QStringLiteral("cJumlahATMR")).toString()), Amount());
    EXPECT_TRUE(pdfText(*f.lastPreview()).contains(QStringLiteral("Modal disetor")));
    closePreviews();
}

// ATMR.log that cannot be written (a folder in its place): the screen says
// so and prints nothing rather than a report without its average assets.
TEST_F(AtmrSql, UnwritableLogStopsThePrint)
{
    installTemplates();
    loginAs("admin", "01", "001", "001");
    const QString path = AtmrLogPath();
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));
    Tfr_LapATMR f;
    f.tgl2->setDate(kReportDate);
    answers.nextQuestion(false);
    f.bt_cetak->click();
    QDir(path).removeRecursively();
    EXPECT_FALSE(f.lastPreview());
    EXPECT_TRUE(answers.messageTexts().join(u'|').contains(QStringLiteral("ATMR.log tidak dapat ditulis")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(f.bt_cetak->isEnabled());
}

}  // namespace atmrsqltest
