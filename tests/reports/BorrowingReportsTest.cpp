// Goal: the four reports of the borrowings received list what was worked
// out by hand, for a branch with its offices or for all of them, and their
// PDF and workbook read back.
// Method: a small book written straight into the tables (business date
// 30 June 2024):
//   B1 001  4,800,000 drawn 10 Jan (batch 1), 400,000 repaid 10 Feb; bills
//           of 400,000 + 3,100,000 on the 10th; accrued 1,000,000 on 30 Apr
//           (settled by a 500 row in May) and 2,200,000 on 31 May; costs
//           12,000/6,000/3,000 (batch 1) and 2,400/1,200/600 (batch 2),
//           amortised 1,000/500/250 in April and 1,200/600/300 in May
//   B2 010  1,000,000 drawn 1 Mar; two accruals of 50,000 on 31 May
//   B3 001  paid off on 15 July, after the date: 300,000 still drawn
//   B4 002  drawn and repaid in full: left out of the listing
#include "platform/sheet/XlsxReader.h"
#include "reports/interbank/LapNominatifPinjamanYgDiterima.h"
#include "reports/interbank/LaporanAccrualABADeposito.h"
#include "reports/interbank/LapRiwayatPinjamanYgDiterima.h"
#include "reports/interbank/LaporanAccrualBMHDABP.h"
#include "reports/interbank/LaporanAmortisasiPinjamanYgDiterima.h"
#include "tests/reports/ReportsFixture.h"

#include <QLabel>
#include <QTemporaryDir>

#include <functional>

using namespace reptest;

namespace borrowingreportstest {

class BorrowingReports : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        for (const char* t : {"abptrans", "abp", "abp_amortisasi"})
            exec(QStringLiteral("DELETE FROM $DB.") + QString::fromLatin1(t));
        exec(QStringLiteral("INSERT INTO $DB.abp (no_rekening, nama_bank, kode_kantor, kode_integrasi, tgl_mulai, jkw, tgl_jt, tgl_lunas, kualitas, "
                            "suku_bunga, jml_pinjaman, verifikasi, status, sandi_jenis) VALUES "
                            "('B1', 'BANK SATU', '001', '59', '2024-01-10', 12, '2025-01-10', NULL, '1', 12, 4800000, 1, 1, '50'), "
                            "('B2', 'BANK DUA', '010', '59', '2024-03-01', 12, '2025-03-01', NULL, '2', 10, 1000000, 1, 1, '50'), "
                            "('B3', 'BANK TIGA', '001', '59', '2024-02-01', 6, '2024-08-01', '2024-07-15', '1', 10, 300000, 1, 1, '60'), "
                            "('B4', 'BANK EMPAT', '002', '59', '2024-02-01', 6, '2024-08-01', NULL, '1', 10, 500000, 1, 1, '50')"));
        QStringList rows;
        int id = 80000;
        const auto row = [&](const char* rek, const char* tgl, const char* my, int batch, const char* pokok, const char* bunga,
                             const char* kantor, const char* source = "NULL") {
            rows << QStringLiteral("(%1, '%2', '%3', '%4', %5, %6, %7, '%8', %9)")
                        .arg(QString::number(++id), QString::fromLatin1(tgl), QString::fromLatin1(rek), QString::fromLatin1(my),
                             QString::number(batch), QString::fromLatin1(pokok), QString::fromLatin1(bunga), QString::fromLatin1(kantor),
                             QString::fromLatin1(source));
        };
        row("B1", "2024-01-10", "100", 1, "4800000", "0", "001");
        for (int m = 2; m <= 12; ++m)
            row("B1", QDate(2024, m, 10).toString(Qt::ISODate).toLatin1().constData(), "200", 1, "400000", "3100000", "001");
        row("B1", "2024-02-10", "300", 1, "400000", "3100000", "001");
        row("B1", "2024-04-30", "400", 1, "0", "1000000", "001");
        row("B1", "2024-05-10", "500", 1, "0", "1000000", "001", "'ABP'");
        row("B1", "2024-05-31", "400", 1, "0", "2200000", "001");
        row("B2", "2024-03-01", "100", 1, "1000000", "0", "010");
        row("B2", "2024-05-31", "400", 1, "0", "50000", "010");
        row("B2", "2024-05-31", "400", 1, "0", "50000", "010");
        row("B3", "2024-02-01", "100", 1, "300000", "0", "001");
        row("B4", "2024-02-01", "100", 1, "500000", "0", "002");
        row("B4", "2024-03-01", "300", 1, "500000", "0", "002");
        exec(QStringLiteral("INSERT INTO $DB.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, batch_id, kre_pokok, kre_bunga, "
                            "kode_kantor, modul_id_source) VALUES ")
             + rows.join(QStringLiteral(", ")));
        exec(QStringLiteral("INSERT INTO $DB.abp_amortisasi (tgl_trans, my_kode_trans, no_rekening, batch_id, provisi, administrasi, biaya_trans, "
                            "kode_kantor) VALUES ('2024-01-10', '100', 'B1', 1, 12000, 6000, 3000, '001'), "
                            "('2024-02-15', '100', 'B1', 2, 2400, 1200, 600, '001'), ('2024-04-30', '200', 'B1', 1, 1000, 500, 250, '001'), "
                            "('2024-05-31', '200', 'B1', 1, 1000, 500, 250, '001'), ('2024-05-31', '200', 'B1', 2, 200, 100, 50, '001')"));
    }
    static void TearDownTestSuite()
    {
        for (const char* t : {"abptrans", "abp", "abp_amortisasi"})
            exec(QStringLiteral("DELETE FROM $DB.") + QString::fromLatin1(t));
    }
    template <typename Screen>
    std::unique_ptr<Screen> openAs(const char* branch)
    {
        loginAs("admin", "1", "001", "001");
        auto f = std::make_unique<Screen>();
        f->kodecabang->setText(QString::fromLatin1(branch));
        f->RefreshKodeCabang();
        return f;
    }
    static QStringList column(const zsheet::DataTable& t, const char* name)
    {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r)
            out << t.value(r, t.columnIndex(QString::fromLatin1(name))).toString();
        return out;
    }
    static QString cell(const zsheet::DataTable& t, int r, const char* name)
    {
        return Amount::fromText(t.value(r, t.columnIndex(QString::fromLatin1(name))).toString()).toDisplay();
    }
};

// The reports of one month-end date choose a branch only and one date:
// the work-area row and the period's start are not shown, the date row
// carries the report's own caption, and the screen opens on the user's
// branch and the last day of the month before the business date.
TEST_F(BorrowingReports, MonthEndReportsOpenOnTheBranchAndThePreviousMonthEnd)
{
    struct Screen {
        const char* name;
        std::function<std::unique_ptr<Tfr_ReportFrame>()> open;
        const char* caption;
    };
    const Screen screens[] = {
        {"accrual", [] { return std::unique_ptr<Tfr_ReportFrame>(new Tfr_LaporanAccrualBMHDABP); }, "Tanggal PYAD"},
        {"amortisation", [] { return std::unique_ptr<Tfr_ReportFrame>(new Tfr_LaporanAmortisasiPinjamanYgDiterima); }, "Transaksi Tanggal"},
        {"placement accrual", [] { return std::unique_ptr<Tfr_ReportFrame>(new Tfr_LaporanAccrualABADeposito); }, "Tanggal Accrual"},
    };
    const auto shownLabels = [](const Tfr_ReportFrame& f) {
        QStringList out;
        for (const QLabel* l : f.findChildren<QLabel*>())
            if (!l->isHidden())
                out << l->text();
        return out;
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        // A user of office 002 of branch 001: the branch, not his office.
        loginAs("admin", "1", "002", "001");
        const std::unique_ptr<Tfr_ReportFrame> f = s.open();
        EXPECT_EQ(f->kodecabang->text(), QStringLiteral("001"));
        EXPECT_FALSE(f->kodecabang->isHidden());
        for (const QWidget* w : std::initializer_list<const QWidget*>{f->kodearea, f->DeskripsiArea, f->bt_SearchKodeArea, f->tgl1})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        EXPECT_FALSE(f->tgl2->isHidden());
        EXPECT_EQ(f->tgl2->date(), QDate(2024, 5, 31));
        const QStringList labels = shownLabels(*f);
        EXPECT_TRUE(labels.contains(QString::fromLatin1(s.caption))) << labels.join(u'|').toStdString();
        EXPECT_TRUE(labels.contains(QStringLiteral("Kode Cabang")));
        for (const char* gone : {"Area Kerja", "s/d", "Tanggal"})
            EXPECT_FALSE(labels.contains(QString::fromLatin1(gone))) << gone;
    }
}

TEST_F(BorrowingReports, AccrualReportListsEachAccrualOfTheDate)
{
    auto f = openAs<Tfr_LaporanAccrualBMHDABP>("001");
    EXPECT_EQ(f->tgl2->date(), QDate(2024, 5, 31));
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun());
    const zsheet::DataTable& t = f->lastRun()->rows;
    EXPECT_EQ(column(t, "no_rekening"), QStringList{QStringLiteral("B1")});
    // Drawn less repaid before June; June's interest; the date's accrual;
    // April's accrual settled by May's 500 row.
    EXPECT_EQ(cell(t, 0, "pokok_saldo_akhir"), QStringLiteral("4,400,000.00"));
    EXPECT_EQ(cell(t, 0, "bunga_bulan_ini"), QStringLiteral("3,100,000.00"));
    EXPECT_EQ(cell(t, 0, "anggaran_bmhd"), QStringLiteral("2,200,000.00"));
    EXPECT_EQ(cell(t, 0, "accru_bmhd_temp"), QStringLiteral("0.00"));
    EXPECT_EQ(cell(t, 0, "saldo_bunga_bmhd"), QStringLiteral("2,200,000.00"));
    EXPECT_EQ(column(t, "kolektibilitas_temp"), QStringList{QStringLiteral("L")});
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("Transaksi Tanggal 31 Mei 2024"));

    // Branch 010: its borrowing accrued twice on the date, listed twice,
    // each row with the account's accrual of the date.
    auto g = openAs<Tfr_LaporanAccrualBMHDABP>("010");
    g->bt_cetak->click();
    ASSERT_TRUE(g->lastRun());
    EXPECT_EQ(column(g->lastRun()->rows, "no_rekening"), (QStringList{QStringLiteral("B2"), QStringLiteral("B2")}));
    EXPECT_EQ(cell(g->lastRun()->rows, 1, "anggaran_bmhd"), QStringLiteral("100,000.00"));
    EXPECT_EQ(column(g->lastRun()->rows, "kolektibilitas_temp"), (QStringList{QStringLiteral("KL"), QStringLiteral("KL")}));
    auto all = openAs<Tfr_LaporanAccrualBMHDABP>("*");
    all->bt_cetak->click();
    ASSERT_TRUE(all->lastRun());
    EXPECT_EQ(all->lastRun()->rows.rowCount(), 3);
    // The first of the month is not an accrual date.
    all->tgl2->setDate(QDate(2024, 5, 1));
    all->bt_cetak->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
}

// The accrual report of 31 May per user kind × branch: rows, title and the
// total of the date's accruals (each row carries its account's accrual of
// the date, so B2's two rows show 100,000 each). "*" is every office for
// each user: the administrator, a teller of branch 010, and a user with
// the work area A1 (the report has no area rule).
TEST_F(BorrowingReports, AccrualReportByUserKindAndBranch)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
                        "('kasir_abp', '87', 'KASIR ABP', '0', 'CS', '010', ''), ('area_abp', '88', 'AREA ABP', '0', 'CS', '001', 'A1')"));
    struct User {
        const char* login;
        const char* id;
        const char* branch;
    };
    const User admin{"admin", "1", "001"}, teller{"kasir_abp", "87", "010"}, area{"area_abp", "88", "001"};
    struct Case {
        User user;
        const char* branch;  // "" keeps the branch the screen opened on
        QStringList rows;
        const char* total;
        const char* title;
    };
    const QString b1 = QStringLiteral("B1"), b2 = QStringLiteral("B2");
    const Case cases[] = {
        {admin, "", {b1}, "2200000.00", "001 - KANTOR PUSAT"},
        {admin, "010", {b2, b2}, "200000.00", "010 - CABANG GARUT"},
        {admin, "*", {b1, b2, b2}, "2400000.00", "* - Konsolidasi"},
        {teller, "", {b2, b2}, "200000.00", "010 - CABANG GARUT"},
        {teller, "*", {b1, b2, b2}, "2400000.00", "* - Konsolidasi"},
        {area, "", {b1}, "2200000.00", "001 - KANTOR PUSAT"},
        {area, "*", {b1, b2, b2}, "2400000.00", "* - Konsolidasi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user.login) + " branch '" + c.branch + "'");
        loginAs(c.user.login, c.user.id, c.user.branch, c.user.branch);
        Tfr_LaporanAccrualBMHDABP f;
        EXPECT_EQ(f.tgl2->date(), QDate(2024, 5, 31));
        if (*c.branch) {
            f.kodecabang->setText(QString::fromLatin1(c.branch));
            f.RefreshKodeCabang();
        }
        f.bt_cetak->click();
        ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'|').toStdString();
        const zsheet::DataTable& t = f.lastRun()->rows;
        EXPECT_EQ(column(t, "no_rekening"), c.rows);
        Amount total;
        for (int r = 0; r < t.rowCount(); ++r)
            total += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("anggaran_bmhd"))));
        EXPECT_EQ(total.toSql(2), QString::fromLatin1(c.total));
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromLatin1(c.title));
        EXPECT_EQ(f.lastRun()->description, QString::fromLatin1(c.title));
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("Transaksi Tanggal 31 Mei 2024"));
        EXPECT_EQ(f.lastRun()->templateFile, QStringLiteral("RptLapAccrualBMHDABP.zrpt"));
        EXPECT_EQ(f.lastRun()->dataset, QStringLiteral("RvLapAccrualBMHD"));
    }
    closePreviews();
}

// The amortisation report of May per user kind × branch: rows, title and
// the month's amortised provision; a branch without a run that month is
// refused before any row is read. "*" is every office for each user (no
// area rule).
TEST_F(BorrowingReports, AmortisationReportByUserKindAndBranch)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kd_cabang, kode_area) VALUES "
                        "('kasir_abp', '87', 'KASIR ABP', '0', 'CS', '010', ''), ('area_abp', '88', 'AREA ABP', '0', 'CS', '001', 'A1')"));
    struct User {
        const char* login;
        const char* id;
        const char* branch;
    };
    const User admin{"admin", "1", "001"}, teller{"kasir_abp", "87", "010"}, area{"area_abp", "88", "001"};
    struct Case {
        User user;
        const char* branch;  // "" keeps the branch the screen opened on
        QStringList rows;    // empty: refused, no amortisation run
        const char* total;
        const char* title;
    };
    const QString refusal = QStringLiteral("Data Amortisasi Provisi, Biaya Transaksi dan Administrasi pada tanggal tersebut tidak ada...!");
    const Case cases[] = {
        {admin, "", {QStringLiteral("B1")}, "1200.00", "001 - KANTOR PUSAT"},
        {admin, "010", {}, "", ""},
        {admin, "*", {QStringLiteral("B1")}, "1200.00", "* - Konsolidasi"},
        {teller, "", {}, "", ""},
        {teller, "*", {QStringLiteral("B1")}, "1200.00", "* - Konsolidasi"},
        {area, "", {QStringLiteral("B1")}, "1200.00", "001 - KANTOR PUSAT"},
        {area, "*", {QStringLiteral("B1")}, "1200.00", "* - Konsolidasi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user.login) + " branch '" + c.branch + "'");
        loginAs(c.user.login, c.user.id, c.user.branch, c.user.branch);
        Tfr_LaporanAmortisasiPinjamanYgDiterima f;
        EXPECT_EQ(f.tgl2->date(), QDate(2024, 5, 31));
        if (*c.branch) {
            f.kodecabang->setText(QString::fromLatin1(c.branch));
            f.RefreshKodeCabang();
        }
        f.bt_cetak->click();
        if (c.rows.isEmpty()) {
            EXPECT_FALSE(f.lastRun());
            EXPECT_EQ(answers.messageTexts().last(), refusal);
            continue;
        }
        ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'|').toStdString();
        const zsheet::DataTable& t = f.lastRun()->rows;
        EXPECT_EQ(column(t, "no_rekening"), c.rows);
        Amount total;
        for (int r = 0; r < t.rowCount(); ++r)
            total += Amount::fromText(t.text(r, t.columnIndex(QStringLiteral("amor_provisi"))));
        EXPECT_EQ(total.toSql(2), QString::fromLatin1(c.total));
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QString::fromLatin1(c.title));
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("Transaksi Tanggal 31 Mei 2024"));
        EXPECT_EQ(f.lastRun()->templateFile, QStringLiteral("RptLapAmortisasiPinjamanYDT.zrpt"));
        EXPECT_EQ(f.lastRun()->dataset, QStringLiteral("RvLapAmortisasi"));
        EXPECT_TRUE(f.lastRun()->moreDatasets.isEmpty());  // the run's check is no data set of the layout
    }
    closePreviews();
}

TEST_F(BorrowingReports, AmortisationReportSumsTheBatchesOfABorrowing)
{
    auto f = openAs<Tfr_LaporanAmortisasiPinjamanYgDiterima>("001");
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun());
    const zsheet::DataTable& t = f->lastRun()->rows;
    ASSERT_EQ(column(t, "no_rekening"), QStringList{QStringLiteral("B1")});
    EXPECT_EQ(cell(t, 0, "total_provisi"), QStringLiteral("14,400.00"));
    EXPECT_EQ(cell(t, 0, "amor_provisi"), QStringLiteral("1,200.00"));
    EXPECT_EQ(cell(t, 0, "saldo_provisi"), QStringLiteral("12,200.00"));
    EXPECT_EQ(cell(t, 0, "saldo_biaya"), QStringLiteral("3,050.00"));
    // June had no run.
    f->tgl2->setDate(QDate(2024, 6, 30));
    f->bt_cetak->click();
    EXPECT_EQ(answers.messageTexts().last(),
              QStringLiteral("Data Amortisasi Provisi, Biaya Transaksi dan Administrasi pada tanggal tersebut tidak ada...!"));
}

TEST_F(BorrowingReports, ListingShowsWhatIsOpenAtTheDate)
{
    const auto acceptDialogs = [&](int n) {
        for (int i = 0; i < n; ++i)
            answers.nextModal([](QDialog& d) {
                static_cast<Tfr_template&>(d).setTag(2);
                return int(QDialog::Accepted);
            });
    };
    auto f = openAs<Tfr_LapNominatifPinjamanYgDiterima>("001");
    acceptDialogs(4);
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun());
    const zsheet::DataTable& t = f->lastRun()->rows;
    // B3 is paid off after the date; B4 owes nothing; B2 is another branch.
    EXPECT_EQ(column(t, "no_rekening"), (QStringList{QStringLiteral("B1"), QStringLiteral("B3")}));
    EXPECT_EQ(cell(t, 0, "saldo_akhir_pokok"), QStringLiteral("4,400,000.00"));
    EXPECT_EQ(cell(t, 0, "provisi_saldo"), QStringLiteral("12,200.00"));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(),
              QStringLiteral("001 - KANTOR PUSAT, Konsolidasi Area Kerja"));
    // One type only.
    f->sandi_Jenis_Pinjaman->clear();
    exec(QStringLiteral("REPLACE INTO %1.apolo_ref_jenis_pinjaman_yang_diterima (sandi, pinjaman_yang_diterima) VALUES ('60', 'LAINNYA')")
             .arg(DbApolo));
    f->sandi_Jenis_Pinjaman->setText(QStringLiteral("60"));
    acceptDialogs(4);
    f->bt_cetak->click();
    EXPECT_EQ(column(f->lastRun()->rows, "no_rekening"), QStringList{QStringLiteral("B3")});
}

TEST_F(BorrowingReports, HistoryListsDrawdownBillsAndRepaymentsOfABatch)
{
    auto f = std::make_unique<Tfr_LapRiwayatPinjamanYgDiterima>();
    f->no_rekening->setText(QStringLiteral("B1"));
    f->tgl1->setDate(QDate(2024, 1, 1));
    f->tgl2->setDate(QDate(2024, 3, 31));
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastRun());
    const zsheet::DataTable& t = f->lastRun()->rows;
    EXPECT_EQ(column(t, "my_kode_trans"), (QStringList{"100", "200", "300", "200"}));
    // Both rows of 10 February show the balance after that date.
    EXPECT_EQ(cell(t, 1, "baki_debet"), QStringLiteral("4,400,000.00"));
    EXPECT_EQ(cell(t, 2, "baki_debet"), QStringLiteral("4,400,000.00"));
    EXPECT_EQ(cell(t, 2, "angsuran_pokok"), QStringLiteral("400,000.00"));
    f->batch_id->setValue(2);
    f->bt_cetak->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Data Masih Kosong !"));
}

TEST_F(BorrowingReports, PdfAndWorkbookReadBack)
{
    auto f = openAs<Tfr_LaporanAccrualBMHDABP>("*");
    f->bt_cetak->click();
    ASSERT_TRUE(f->lastPreview());
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN ACCRUAL BMHD PINJAMAN YANG DITERIMA", "BANK SATU", "2,200,000.00", "6,400,000.00", "Transaksi Tanggal 31 Mei 2024"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bmhd.xlsx"));
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->bt_export_xlsx->click();
    const auto book = zsheet::readXlsx(file);
    ASSERT_TRUE(book) << answers.messageTexts().join(u'|').toStdString();
    bool found = false;
    const auto& sheet = book->sheets.front();
    for (int r = 0; r < 12 && !found; ++r)
        for (int c = 0; c < 20 && !found; ++c)
            found = sheet.cell(r, c).toString() == u"BANK DUA";
    EXPECT_TRUE(found);
}

}  // namespace borrowingreportstest
