// Goal: "Laporan Accrual PYAD Kredit" and "Laporan Amortisasi Kredit" list
// what was worked out by hand, each output with its own rule, for a branch
// with its offices or for all of them, and their PDF and workbook read back.
// Method: loans and their rows written straight into the tables (business
// date 30 June 2024, accrual date 31 May 2024):
//   A01 001 "01"  1,200,000 drawn, 100,000 repaid in May and 100,000 in
//                 June; June's bill 12,000 interest (July's 11,000 later);
//                 accrued 5,000 (1,000 arrears) on 30 Apr, reversed 2 May;
//                 8,000 (2,000 arrears) on 31 May, reversed 3 June
//   A02 002 "50"  accrued 3,000 on 30 Apr, never reversed, and 4,000 (1,500
//                 arrears) on 31 May
//   A03 001       accrued 2,000 on 31 May, not verified
//   A04 010       accrued 1,000 on 31 May (another branch)
// and deferred fees (threshold 5,000,000):
//   M01 001  6,000,000: 60,000/30,000/12,000 deferred, 5,000/2,500/1,000
//            released on 30 Apr and on 31 May
//   M02 001  6,000,000: 10,000 deferred, all released on 30 Apr
//   M03 001  6,000,000: 10,000 deferred, all released on 31 May
//   M04 001  written off;   M05 001 exactly 5,000,000;   M06 010 another branch
#include "platform/sheet/XlsxReader.h"
#include "reports/loan/LaporanAccrualPYADKredit.h"
#include "reports/loan/LaporanAmortisasiKredit.h"
#include "tests/reports/ReportsFixture.h"

#include <QTemporaryDir>

using namespace reptest;

namespace loanmonthendreportstest {

class LoanMonthEndReports : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        clear();
        exec(QStringLiteral(
            "INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, tgl_jatuh_tempo, "
            "jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, debius, ayda) VALUES "
            "('A01', 'N1', '001', '01', 100, '2024-01-10', '2025-01-10', 1200000, 12, 12, 1, 0, 0), "
            "('A02', 'N2', '002', '50', 100, '2024-02-01', '2025-02-01', 600000, 12, 12, 1, 0, 0), "
            "('A03', 'N3', '001', '01', 100, '2024-03-01', '2025-03-01', 500000, 12, 12, 0, 0, 0), "
            "('A04', 'N4', '010', '01', 100, '2024-03-01', '2025-03-01', 500000, 12, 12, 1, 0, 0), "
            "('M01', 'N5', '001', '01', 100, '2024-01-10', '2025-01-10', 6000000, 12, 12, 1, 0, 0), "
            "('M02', 'N6', '001', '01', 100, '2024-01-10', '2025-01-10', 6000000, 12, 12, 1, 0, 0), "
            "('M03', 'N7', '001', '01', 100, '2024-01-10', '2025-01-10', 6000000, 12, 12, 1, 0, 0), "
            "('M04', 'N8', '001', '01', 100, '2024-01-10', '2025-01-10', 6000000, 12, 12, 1, 1, 0), "
            "('M05', 'N9', '001', '01', 100, '2024-01-10', '2025-01-10', 5000000, 12, 12, 1, 0, 0), "
            "('M06', 'N1', '010', '01', 100, '2024-01-10', '2025-01-10', 6000000, 12, 12, 1, 0, 0)"));
        exec(QStringLiteral(
            "INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga, bunga_yad, kode_kantor) VALUES "
            "(91001, 'A01', '100', '2024-01-10', 0, 1200000, 0, 0, '001'), (91002, 'A01', '300', '2024-05-10', 5, 100000, 0, 0, '001'), "
            "(91003, 'A01', '300', '2024-06-10', 6, 100000, 0, 0, '001'), (91004, 'A01', '200', '2024-06-10', 6, 100000, 12000, 0, '001'), "
            "(91005, 'A01', '200', '2024-07-10', 7, 100000, 11000, 0, '001'), (91006, 'A01', '400', '2024-04-30', 0, 0, 5000, 1000, '001'), "
            "(91007, 'A01', '500', '2024-05-02', 0, 0, 5000, 0, '001'), (91008, 'A01', '400', '2024-05-31', 0, 0, 8000, 2000, '001'), "
            "(91009, 'A01', '500', '2024-06-03', 0, 0, 8000, 0, '001'), "
            "(92001, 'A02', '100', '2024-02-01', 0, 600000, 0, 0, '002'), (92002, 'A02', '400', '2024-04-30', 0, 0, 3000, 0, '002'), "
            "(92003, 'A02', '400', '2024-05-31', 0, 0, 4000, 1500, '002'), "
            "(93001, 'A03', '100', '2024-03-01', 0, 500000, 0, 0, '001'), (93002, 'A03', '400', '2024-05-31', 0, 0, 2000, 0, '001'), "
            "(94001, 'A04', '100', '2024-03-01', 0, 500000, 0, 0, '010'), (94002, 'A04', '400', '2024-05-31', 0, 0, 1000, 0, '010')"));
        exec(QStringLiteral(
            "INSERT INTO $DB.kre_accru_kyd (no_rekening, tgl_trans, my_kode_trans, provisi, adm_lainnya, biaya, kode_kantor) VALUES "
            "('M01', '2024-01-10', '100', 60000, 30000, 12000, '001'), ('M01', '2024-04-30', '200', 5000, 2500, 1000, '001'), "
            "('M01', '2024-05-31', '200', 5000, 2500, 1000, '001'), "
            "('M02', '2024-01-10', '100', 10000, 0, 0, '001'), ('M02', '2024-04-30', '200', 10000, 0, 0, '001'), "
            "('M03', '2024-01-10', '100', 10000, 0, 0, '001'), ('M03', '2024-05-31', '200', 10000, 0, 0, '001'), "
            "('M04', '2024-01-10', '100', 10000, 0, 0, '001'), ('M05', '2024-01-10', '100', 10000, 0, 0, '001'), "
            "('M06', '2024-01-10', '100', 10000, 0, 0, '010')"));
        // An administrator without a work area (the seed's has one), a
        // branch's reporter, and an accountant of the work area A1.
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
                            "('kepala', '83', 'KEPALA BAGIAN', '1', 'IT', '001', ''), "
                            "('pelapor', '82', 'PELAPOR CABANG', '0', 'OPERASIONAL', '010', ''), "
                            "('akuntan1', '84', 'AKUNTAN AREA', '0', 'ACCOUNTING', '001', 'A1')"));
    }
    static void TearDownTestSuite() { clear(); }
    static void clear()
    {
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening IN ('A01', 'A02', 'A03', 'A04')"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening IN ('A01', 'A02', 'A03', 'A04', 'M01', 'M02', 'M03', 'M04', 'M05', 'M06')"));
        exec(QStringLiteral("DELETE FROM $DB.kre_accru_kyd WHERE no_rekening LIKE 'M0%'"));
    }
    template <typename Screen>
    std::unique_ptr<Screen> openAs(const char* branch)
    {
        loginAs("kepala", "83", "001", "001");
        auto f = std::make_unique<Screen>();
        f->cb_kantor->setCurrentIndex(f->cb_kantor->findData(QString::fromLatin1(branch)));
        return f;
    }
    static QString cell(const zsheet::DataTable& t, int r, const char* name)
    {
        return Amount::fromText(t.value(r, t.columnIndex(QString::fromLatin1(name))).toString()).toDisplay();
    }
};

TEST_F(LoanMonthEndReports, AccrualReportEachOutputByItsRule)
{
    auto f = openAs<Tfr_LaporanAccrualPYADKredit>("001");
    EXPECT_EQ(f->tgl2->date(), QDate(2024, 5, 31));
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun());
    const zsheet::DataTable& t = f->lastRun()->rows;
    // The preview: verified loans only; A02 (product "50") carries its
    // April accrual never reversed in the arrears column.
    EXPECT_EQ(rowsOf(t, {QStringLiteral("no_rekening")}), (QStringList{QStringLiteral("A01"), QStringLiteral("A02")}));
    EXPECT_EQ(cell(t, 0, "pokok_saldo_akhir"), QStringLiteral("1,100,000.00"));
    EXPECT_EQ(cell(t, 0, "bunga_bulan_ini"), QStringLiteral("12,000.00"));
    EXPECT_EQ(cell(t, 0, "anggaran_pyad"), QStringLiteral("6,000.00"));
    EXPECT_EQ(cell(t, 0, "accru_yad_temp"), QStringLiteral("2,000.00"));
    EXPECT_EQ(cell(t, 0, "saldo_bunga_yad"), QStringLiteral("8,000.00"));
    EXPECT_EQ(cell(t, 1, "accru_yad_temp"), QStringLiteral("4,500.00"));
    EXPECT_EQ(cell(t, 1, "saldo_bunga_yad"), QStringLiteral("7,000.00"));
    EXPECT_EQ(t.value(0, t.columnIndex(QStringLiteral("kolektibilitas_temp"))).toString(),
              value(QStringLiteral("SELECT $DB.get_kolek_bi('A01', '2024-05-31')")));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("Transaksi Tanggal 31 Mei 2024"));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QStringLiteral("001 - KANTOR PUSAT"));

    // The layout print: every loan; the arrears of the date only, and the
    // balance over every row it reads (June's reversal of A01 included).
    f->bt_cetak2->click();
    ASSERT_TRUE(f->lastRun());
    const zsheet::DataTable& l = f->lastRun()->rows;
    EXPECT_EQ(rowsOf(l, {QStringLiteral("no_rekening")}), (QStringList{QStringLiteral("A01"), QStringLiteral("A02"), QStringLiteral("A03")}));
    EXPECT_EQ(cell(l, 0, "saldo_bunga_yad"), QStringLiteral("0.00"));
    EXPECT_EQ(cell(l, 1, "accru_yad_temp"), QStringLiteral("1,500.00"));
    EXPECT_EQ(f->lastRun()->memos.value(QStringLiteral("MemoCPeriode")), QStringLiteral("Transaksi Tanggal 31 Mei 2024"));

    auto all = openAs<Tfr_LaporanAccrualPYADKredit>("*");
    all->bt_cetak->click();
    ASSERT_TRUE(all->lastRun()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rowsOf(all->lastRun()->rows, {QStringLiteral("no_rekening")}),
              (QStringList{QStringLiteral("A01"), QStringLiteral("A02"), QStringLiteral("A04")}));
    // A date without accruals says so.
    all->tgl2->setDate(QDate(2024, 5, 30));
    all->bt_cetak->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
}

// Each kind of user, branch choice and output on 31 May 2024: the loans
// listed and the totals of the date's accrual and of the accrued balance.
// "*" is the offices of the user's area whatever his group (the area's
// accountant gets 001 and 002 only), and for a user without an area the
// offices opened by the date (010 opened on 15 June leaves A04 out). A
// branch chosen is its offices, area or not. The preview lists verified
// loans and counts the balance to the date; the layout print lists every
// loan and counts every row it reads (A01's June reversal: 0).
TEST_F(LoanMonthEndReports, AccrualReportByUserKindBranchAndOutput)
{
    struct User {
        const char* login;
        const char* id;
        const char* branch;
        bool entitled;
    };
    const User kepala{"kepala", "83", "001", true}, pelapor{"pelapor", "82", "010", false}, akuntan{"akuntan1", "84", "001", true};
    struct Case {
        User user;
        const char* branch;  // "" keeps the branch the screen opened on
        bool layout;         // the layout print, else the preview
        bool lateOffice;     // office 010 opened on 15 June 2024
        QStringList rows;
        const char* accrued;  // total anggaran_pyad
        const char* balance;  // total saldo_bunga_yad
    };
    const QString a01 = QStringLiteral("A01"), a02 = QStringLiteral("A02"), a03 = QStringLiteral("A03"), a04 = QStringLiteral("A04");
    const Case cases[] = {
        {kepala, "", false, false, {a01, a02}, "8500.00", "15000.00"},
        {kepala, "*", false, false, {a01, a02, a04}, "9500.00", "16000.00"},
        {kepala, "010", false, false, {a04}, "1000.00", "1000.00"},
        {kepala, "*", false, true, {a01, a02}, "8500.00", "15000.00"},
        {kepala, "", true, false, {a01, a02, a03}, "10500.00", "9000.00"},
        {kepala, "*", true, false, {a01, a02, a03, a04}, "11500.00", "10000.00"},
        {pelapor, "", false, false, {a04}, "1000.00", "1000.00"},
        {pelapor, "", true, true, {a04}, "1000.00", "1000.00"},
        {akuntan, "*", false, false, {a01, a02}, "8500.00", "15000.00"},
        {akuntan, "*", false, true, {a01, a02}, "8500.00", "15000.00"},
        {akuntan, "010", false, false, {a04}, "1000.00", "1000.00"},
        {akuntan, "*", true, false, {a01, a02, a03}, "10500.00", "9000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user.login) + " branch '" + c.branch + (c.layout ? "' layout" : "' preview") +
                     (c.lateOffice ? ", 010 opened late" : ""));
        exec(QStringLiteral("UPDATE $DB.app_kode_kantor SET tgl_mulai = %1 WHERE kode_kantor = '010'")
                 .arg(c.lateOffice ? QStringLiteral("'2024-06-15'") : QStringLiteral("NULL")));
        loginAs(c.user.login, c.user.id, c.user.branch, c.user.branch);
        Tfr_LaporanAccrualPYADKredit f;
        EXPECT_EQ(f.tgl2->date(), QDate(2024, 5, 31));
        EXPECT_EQ(f.cb_kantor->currentData().toString(), QString::fromLatin1(c.user.branch));
        EXPECT_EQ(f.cb_kantor->isEnabled(), c.user.entitled);
        if (*c.branch)
            f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(c.branch)));
        (c.layout ? f.bt_cetak2 : f.bt_cetak)->click();
        ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'|').toStdString();
        const zsheet::DataTable& t = f.lastRun()->rows;
        EXPECT_EQ(rowsOf(t, {QStringLiteral("no_rekening")}), c.rows);
        Amount accrued, balance;
        for (int r = 0; r < t.rowCount(); ++r) {
            accrued += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("anggaran_pyad"))));
            balance += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("saldo_bunga_yad"))));
        }
        EXPECT_EQ(accrued.toSql(2), QString::fromLatin1(c.accrued));
        EXPECT_EQ(balance.toSql(2), QString::fromLatin1(c.balance));
    }
    exec(QStringLiteral("UPDATE $DB.app_kode_kantor SET tgl_mulai = NULL WHERE kode_kantor = '010'"));
}

TEST_F(LoanMonthEndReports, BranchListIsTheUsersBranchUnlessEntitled)
{
    loginAs("pelapor", "82", "010", "010");
    Tfr_LaporanAccrualPYADKredit f;
    EXPECT_EQ(f.cb_kantor->currentData().toString(), QStringLiteral("010"));
    EXPECT_FALSE(f.cb_kantor->isEnabled());
    EXPECT_EQ(f.cb_kantor->findData(QStringLiteral("002")), -1);  // a cash office heads no branch
    EXPECT_TRUE(f.bt_design == nullptr || f.bt_design->isHidden());
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastRun());
    EXPECT_EQ(rowsOf(f.lastRun()->rows, {QStringLiteral("no_rekening")}), QStringList{QStringLiteral("A04")});
}

TEST_F(LoanMonthEndReports, AmortisationReportShowsTheDatesReleaseAndWhatIsLeft)
{
    auto f = openAs<Tfr_LaporanAmortisasiKredit>("001");
    EXPECT_EQ(f->tgl2->date(), QDate(2024, 5, 31));
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun());
    const zsheet::DataTable& t = f->lastRun()->rows;
    // M02 is done and had nothing that day; M03 was done that very day;
    // the written-off loan and the one at the threshold are left out.
    EXPECT_EQ(rowsOf(t, {QStringLiteral("no_rekening")}), (QStringList{QStringLiteral("M01"), QStringLiteral("M03")}));
    EXPECT_EQ(rowsOf(t, {QStringLiteral("provisi"), QStringLiteral("provisi_saldo"), QStringLiteral("provisi_amr"),
                         QStringLiteral("adm_saldo"), QStringLiteral("adm_amr"), QStringLiteral("biaya_saldo"), QStringLiteral("biaya_amr")}),
              (QStringList{QStringLiteral("60000.00|50000.00|5000.00|25000.00|2500.00|10000.00|1000.00"),
                           QStringLiteral("10000.00|0.00|10000.00|0.00|0.00|0.00|0.00")}));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("Transaksi Tanggal 31 Mei 2024"));
    // The day after: no release that day, M01 still holds a balance.
    f->tgl2->setDate(QDate(2024, 6, 1));
    f->bt_cetak->click();
    EXPECT_EQ(rowsOf(f->lastRun()->rows, {QStringLiteral("no_rekening"), QStringLiteral("provisi_amr")}),
              QStringList{QStringLiteral("M01|0.00")});
    // "*": every office's loans.
    auto all = openAs<Tfr_LaporanAmortisasiKredit>("*");
    all->bt_cetak->click();
    ASSERT_TRUE(all->lastRun());
    EXPECT_EQ(rowsOf(all->lastRun()->rows, {QStringLiteral("no_rekening")}),
              (QStringList{QStringLiteral("M01"), QStringLiteral("M03"), QStringLiteral("M06")}));
    // Nothing deferred by the month's end in the branch.
    auto other = openAs<Tfr_LaporanAmortisasiKredit>("010");
    other->tgl2->setDate(QDate(2023, 12, 31));
    other->bt_cetak->click();
    EXPECT_EQ(answers.messageTexts().last(),
              QStringLiteral("Data Amortisasi Provisi, Biaya Transaksi dan Administrasi pada tanggal tersebut tidak ada...!"));
}

// Each kind of user and each branch choice on 31 May 2024: the loans
// listed and the totals of what is left and what the date released. The
// administrator and the area's accountant may choose any branch ("*" is
// every office for both: the report has no area rule); the branch's
// reporter gets his own branch only. Lowering the provision threshold
// below 5,000,000 lists the loan of exactly 5,000,000 (M05).
TEST_F(LoanMonthEndReports, AmortisationReportByUserKindAndBranch)
{
    struct User {
        const char* login;
        const char* id;
        const char* branch;
        bool entitled;
    };
    const User kepala{"kepala", "83", "001", true}, pelapor{"pelapor", "82", "010", false}, akuntan{"akuntan1", "84", "001", true};
    struct Case {
        User user;
        const char* branch;     // "" keeps the branch the screen opened on
        const char* threshold;  // the provision threshold setting
        QStringList rows;
        const char* left;       // total provisi_saldo
        const char* released;   // total provisi_amr
    };
    const QString m01 = QStringLiteral("M01"), m03 = QStringLiteral("M03"), m05 = QStringLiteral("M05"), m06 = QStringLiteral("M06");
    const Case cases[] = {
        {kepala, "", "5000000", {m01, m03}, "50000.00", "15000.00"},
        {kepala, "010", "5000000", {m06}, "10000.00", "0.00"},
        {kepala, "*", "5000000", {m01, m03, m06}, "60000.00", "15000.00"},
        {kepala, "001", "4999999", {m01, m03, m05}, "60000.00", "15000.00"},
        {pelapor, "", "5000000", {m06}, "10000.00", "0.00"},
        {akuntan, "", "5000000", {m01, m03}, "50000.00", "15000.00"},
        {akuntan, "*", "5000000", {m01, m03, m06}, "60000.00", "15000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user.login) + " branch '" + c.branch + "' threshold " + c.threshold);
        exec(QStringLiteral("REPLACE INTO $DB.parameter (id, `value`) VALUES ('KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI', '%1')")
                 .arg(QString::fromLatin1(c.threshold)));
        loginAs(c.user.login, c.user.id, c.user.branch, c.user.branch);
        Tfr_LaporanAmortisasiKredit f;
        EXPECT_EQ(f.tgl2->date(), QDate(2024, 5, 31));
        EXPECT_EQ(f.cb_kantor->currentData().toString(), QString::fromLatin1(c.user.branch));
        EXPECT_EQ(f.cb_kantor->isEnabled(), c.user.entitled);
        if (*c.branch)
            f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(c.branch)));
        f.bt_cetak->click();
        ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'|').toStdString();
        const zsheet::DataTable& t = f.lastRun()->rows;
        EXPECT_EQ(rowsOf(t, {QStringLiteral("no_rekening")}), c.rows);
        Amount left, released;
        for (int r = 0; r < t.rowCount(); ++r) {
            left += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("provisi_saldo"))));
            released += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("provisi_amr"))));
        }
        EXPECT_EQ(left.toSql(2), QString::fromLatin1(c.left));
        EXPECT_EQ(released.toSql(2), QString::fromLatin1(c.released));
    }
    exec(QStringLiteral("DELETE FROM $DB.parameter WHERE id = 'KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI'"));
}

TEST_F(LoanMonthEndReports, PdfAndWorkbookReadBack)
{
    auto f = openAs<Tfr_LaporanAccrualPYADKredit>("001");
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview());
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN ACCRUAL PYAD KREDIT", "NASABAH 1", "1,100,000.00", "4,500.00", "Transaksi Tanggal 31 Mei 2024"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();

    // The layout print's export: the rows with the bank's header lines.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pyad.xls"));
    f->bt_cetak2->click();
    ASSERT_TRUE(f->lastPreview());
    const QString layoutText = pdfText(*f->lastPreview());
    EXPECT_TRUE(layoutText.contains(QStringLiteral("NASABAH 3"))) << layoutText.toStdString();
    ASSERT_TRUE(f->lastPreview()->btnExportExcel);
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->btnExportExcel->click();
    EXPECT_TRUE(workbookHas(file, QStringLiteral("A03"))) << answers.messageTexts().join(u'|').toStdString();

    auto g = openAs<Tfr_LaporanAmortisasiKredit>("001");
    g->bt_cetak->click();
    ASSERT_TRUE(g->lastPreview());
    const QString amortisation = pdfText(*g->lastPreview());
    for (const char* part : {"LAPORAN AMORTISASI", "NASABAH 5", "50,000.00", "10,000.00"})
        EXPECT_TRUE(amortisation.contains(QString::fromUtf8(part))) << part << "\n" << amortisation.toStdString();
    const QString xlsx = dir.filePath(QStringLiteral("amortisasi.xlsx"));
    answers.nextQuestion(true);
    answers.nextFileName(xlsx);
    g->lastPreview()->bt_export_xlsx->click();
    EXPECT_TRUE(workbookHas(xlsx, QStringLiteral("M03"))) << answers.messageTexts().join(u'|').toStdString();
}

}  // namespace loanmonthendreportstest
