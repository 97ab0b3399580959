// Goal: the month producer turns a month's arrears snapshot into the NPL
// chart's figures, and the chart opened from the head office's end-of-day
// panel shows twelve monthly ratios for the bank, a branch with its offices
// or one office, only for years up to the business year, and prints them.
// Method: hand-made snapshots of December 2023, January, February and
// March 2025 turned into figures by the producer (the written-off loan and
// the unclassified months as the producer meets them); the chart opened as
// the panel's button does and worked as a head-office user would.

#include "collection/CollectionMenu.h"
#include "collection/GrafikNPLKantor.h"
#include "core/WuxosoftVAR.h"
#include "ledger/ProsesTutupHari.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/platform/PdfText.h"

#include <QTemporaryDir>

namespace nplcharttest {

using ledgertest::exec;
using ledgertest::value;

QString q(const QString& text) { return QuotedStr(text); }

struct SnapshotRow {
    const char* no_rekening;
    int tahun, bulan;
    const char* kode_kantor;
    int kolek_bi;
    const char* baki_debet;
    int debius = 0;
};
// Offices: 001 head office of branch 001, 002 its cash office, 010 a branch.
const SnapshotRow kSnapshot[] = {
    {"001.K.01", 2024, 1, "001", 1, "800"},
    {"001.K.02", 2024, 1, "001", 3, "200"},
    {"001.K.09", 2024, 1, "001", 5, "1000", 1},  // written off: not on the books
    {"002.K.01", 2024, 1, "002", 1, "500"},
    {"002.K.02", 2024, 1, "002", 2, "500"},
    {"010.K.01", 2024, 1, "010", 1, "1000"},
    {"001.K.01", 2024, 2, "001", 1, "1000"},     // class 1 only: 0, a bar
    {"010.K.01", 2024, 2, "010", 1, "300"},
    {"010.K.02", 2024, 2, "010", 4, "300"},
    {"001.K.02", 2023, 12, "001", 5, "100"},
    {"001.K.01", 2025, 1, "001", 3, "100"},      // after the business year
};

void loadFigures()
{
    exec(QStringLiteral("DELETE FROM %1.kre_nominatif").arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.status_npl").arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.bucket_nol").arg(DbReport));
    for (const SnapshotRow& r : kSnapshot) {
        const QString rek = q(QString::fromLatin1(r.no_rekening));
        const QString office = q(QString::fromLatin1(r.kode_kantor));
        const QString reportDate = q(QDate(r.tahun, r.bulan, 1).addMonths(1).addDays(-1).toString(Qt::ISODate));
        exec(QStringLiteral("INSERT INTO %1.bucket_nol (no_rekening, bulan, tahun, kode_kantor, baki_debet, kolek_bi, kolek_internal) "
                            "VALUES (%2, %3, %4, %5, %6, %7, %7)")
                 .arg(DbReport, rek)
                 .arg(r.bulan)
                 .arg(r.tahun)
                 .arg(office, QString::fromLatin1(r.baki_debet))
                 .arg(r.kolek_bi));
        exec(QStringLiteral("INSERT INTO %1.kre_nominatif (tgl_laporan, no_rekening, kode_kantor, baki_debet, debius) VALUES (%2, %3, %4, %5, %6)")
                 .arg(DbName, reportDate, rek, office, QString::fromLatin1(r.baki_debet))
                 .arg(r.debius));
    }
    for (const auto& [year, month] : {std::pair{2023, 12}, {2024, 1}, {2024, 2}, {2024, 3}, {2025, 1}})
        exec(QStringLiteral("CALL %1.sp_status_npl_bulan(%2, %3)").arg(DbName).arg(year).arg(month));
}

using Bars = QList<std::optional<double>>;
Bars bars(std::initializer_list<std::pair<int, double>> months)
{
    Bars out(12);
    for (const auto& [m, v] : months)
        out[m - 1] = v;
    return out;
}

class NplChart : public ledgertest::LedgerTest {
protected:
    static void SetUpTestSuite()
    {
        LedgerTest::SetUpTestSuite();
        RegisterCollectionMenuCommands();
    }
    void SetUp() override
    {
        LedgerTest::SetUp();
        ledgertest::grant("akt1", "fr_ProsesTutupHari");
        loadFigures();
        SystemDate = QDate(2024, 3, 15);
    }

    // Opens the chart through the head office's end-of-day panel on
    // `office` and runs `body` on it, shown.
    void openFromPanel(const QString& office, const std::function<void(Tfr_GrafikNPLKantor&)>& body)
    {
        bool shown = false;
        ledgertest::runFromMenu<Tfr_ProsesTutupHari>(answers, "Mfr_ProsesTutupHari", "Tutup Hari (EOD)", [&](Tfr_ProsesTutupHari& panel) {
            panel.cb_kantor->setCurrentIndex(panel.cb_kantor->findData(office));
            ASSERT_EQ(panel.Office(), office);
            answers.nextModal([&](QDialog& d) {
                shown = true;
                d.show();
                body(static_cast<Tfr_GrafikNPLKantor&>(d));
                return int(QDialog::Accepted);
            });
            panel.bt_grafik->click();
        });
        EXPECT_TRUE(shown);
        EXPECT_EQ(fr_GrafikNPLKantor, nullptr);  // freed when it closes
    }
    static void choose(Tfr_GrafikNPLKantor& f, const char* office)
    {
        f.cb_kantorGrafik->setCurrentIndex(f.cb_kantorGrafik->findData(QString::fromLatin1(office)));
        f.cb_kantorGrafikClick();
    }
};

TEST_F(NplChart, TheProducerSumsTheMonthsOutstandingPerOfficeAndClassOfLoansOnTheBooks)
{
    const auto figures = [](int year, int month) {
        return ledgertest::rows(QStringLiteral("SELECT CONCAT_WS(' ', kode_kantor, kolek_bi, baki_debet) FROM %1.status_npl WHERE tahun=%2 AND bulan=%3 "
                                               "ORDER BY kode_kantor, kolek_bi")
                                    .arg(DbName)
                                    .arg(year)
                                    .arg(month));
    };
    EXPECT_EQ(figures(2024, 1), (QStringList{"001 1 800.00", "001 3 200.00", "002 1 500.00", "002 2 500.00", "010 1 1000.00"}));
    EXPECT_TRUE(figures(2024, 3).isEmpty());
    // A retaken month replaces its figures: a loan paid off since drops out.
    exec(QStringLiteral("DELETE FROM %1.bucket_nol WHERE no_rekening='002.K.02' AND tahun=2024 AND bulan=1").arg(DbReport));
    exec(QStringLiteral("CALL %1.sp_status_npl_bulan(2024, 1)").arg(DbName));
    EXPECT_EQ(figures(2024, 1), (QStringList{"001 1 800.00", "001 3 200.00", "002 1 500.00", "010 1 1000.00"}));
    EXPECT_EQ(figures(2024, 2), (QStringList{"001 1 1000.00", "010 1 300.00", "010 4 300.00"}));  // other months untouched
    EXPECT_FALSE(dm_qln1->MyCon2.run(QStringLiteral("CALL %1.sp_status_npl_bulan(2024, 13)").arg(DbName)));
}

// The chain as the server runs it at the month's end: loans with their
// bills and payments, the month's arrears snapshot, then the chart's
// figures, read by the chart. Loans of 1,200,000 from 1 November 2023 with
// bills of 100,000 principal and 10,000 interest on 1 December, 1 January
// and 1 February: one pays all three (900,000 current), one the first only
// (1,100,000, 59 days), the cash office's none (1,200,000, 90 days).
TEST_F(NplChart, ChartsTheFiguresTheMonthsSnapshotGives)
{
    const auto clearLoans = [] {
        exec(QStringLiteral("DELETE FROM %1.kretrans WHERE no_rekening LIKE '00_.K.2_'").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.kredit WHERE no_rekening LIKE '00_.K.2_'").arg(DbName));
    };
    clearLoans();
    exec(QStringLiteral("DELETE FROM %1.kre_nominatif").arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.bucket_nol").arg(DbReport));
    exec(QStringLiteral("DELETE FROM %1.status_npl").arg(DbName));
    struct Loan {
        const char* rek;
        const char* office;
        int paid;
    };
    int id = 9800;
    for (const Loan& l : {Loan{"001.K.20", "001", 3}, Loan{"001.K.21", "001", 1}, Loan{"002.K.22", "002", 0}}) {
        const QString rek = q(QString::fromLatin1(l.rek));
        exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, verifikasi) "
                            "VALUES (%2, 'N001', %3, '2023-11-01', '2024-10-01', 1200000, 1)")
                 .arg(DbName, rek, q(QString::fromLatin1(l.office))));
        const auto trans = [&](const char* kode, const char* date, int instalment, const char* pokok, const char* bunga) {
            exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
                                "(%3, %2, %4, %5, %6, %7, %8)")
                     .arg(DbName, rek)
                     .arg(id++)
                     .arg(q(QString::fromLatin1(kode)), q(QString::fromLatin1(date)))
                     .arg(instalment)
                     .arg(QString::fromLatin1(pokok), QString::fromLatin1(bunga)));
        };
        trans("100", "2023-11-01", 0, "1200000", "0");
        const char* const due[] = {"2023-12-01", "2024-01-01", "2024-02-01"};
        for (int n = 0; n < 3; ++n) {
            trans("200", due[n], n + 1, "100000", "10000");
            if (n < l.paid)
                trans("300", due[n], n + 1, "100000", "10000");
        }
    }
    exec(QStringLiteral("CALL %1.sp_bucket_nol_bulan(2024, 2)").arg(DbReport));
    exec(QStringLiteral("CALL %1.sp_status_npl_bulan(2024, 2)").arg(DbName));
    EXPECT_EQ(ledgertest::rows(QStringLiteral("SELECT CONCAT_WS(' ', kode_kantor, kolek_bi, baki_debet) FROM %1.status_npl WHERE tahun=2024 "
                                              "AND bulan=2 ORDER BY kode_kantor, kolek_bi")
                                   .arg(DbName)),
              (QStringList{"001 1 900000.00", "001 2 1100000.00", "002 2 1200000.00"}));
    openFromPanel(QStringLiteral("001"), [&](Tfr_GrafikNPLKantor& f) {
        EXPECT_EQ(f.Bars(), bars({{2, 55.0}}));
        f.flg_konsolidasi->click();
        EXPECT_EQ(f.Bars(), bars({{2, 71.88}}));
    });
    clearLoans();
}

// Office scope, with the switch where the office allows it; a cash office
// chosen after a consolidated branch clears the switch.
TEST_F(NplChart, ChartsTheBankABranchWithItsOfficesOrOneOffice)
{
    struct Case {
        const char* office;
        bool consolidate;
        bool switchEnabled;
        Bars expected;
        const char* title;
    };
    const Case cases[] = {
        {"*", false, false, bars({{1, 23.33}, {2, 18.75}}), "Grafik NPL * - Konsolidasi Tahun 2024"},
        {"001", true, true, bars({{1, 35.0}, {2, 0.0}}), "Grafik NPL 001 - KANTOR PUSAT Tahun 2024"},
        {"002", false, false, bars({{1, 50.0}}), "Grafik NPL 002 - KAS PASAR Tahun 2024"},
        {"001", false, true, bars({{1, 20.0}, {2, 0.0}}), "Grafik NPL 001 - KANTOR PUSAT Tahun 2024"},
        {"010", false, true, bars({{1, 0.0}, {2, 50.0}}), "Grafik NPL 010 - CABANG SEPULUH Tahun 2024"},
    };
    openFromPanel(QStringLiteral("001"), [&](Tfr_GrafikNPLKantor& f) {
        // As the panel hands it over: its office alone, this year.
        EXPECT_EQ(f.Bars(), bars({{1, 20.0}, {2, 0.0}}));
        EXPECT_TRUE(f.flg_konsolidasi->isEnabled());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.office);
            choose(f, c.office);
            EXPECT_EQ(f.flg_konsolidasi->isEnabled(), c.switchEnabled);
            if (c.consolidate)
                f.flg_konsolidasi->click();
            EXPECT_EQ(f.flg_konsolidasi->isChecked(), c.consolidate);
            EXPECT_EQ(f.Bars(), c.expected);
            EXPECT_EQ(f.ChartTitle(), QString::fromLatin1(c.title));
        }
        // "*" is one set of ratios whatever the switch was.
        choose(f, "001");
        f.flg_konsolidasi->click();
        choose(f, "*");
        EXPECT_FALSE(f.flg_konsolidasi->isChecked());
        EXPECT_EQ(f.Bars(), bars({{1, 23.33}, {2, 18.75}}));
    });
}

TEST_F(NplChart, OffersTheYearsUpToTheBusinessYearOrThatYearAlone)
{
    openFromPanel(QStringLiteral("*"), [&](Tfr_GrafikNPLKantor& f) {
        QStringList years;
        for (int i = 0; i < f.combo_tahun->count(); ++i)
            years << f.combo_tahun->itemText(i);
        EXPECT_EQ(years, (QStringList{"2023", "2024"}));
        EXPECT_EQ(f.combo_tahun->currentText(), QStringLiteral("2024"));
        f.combo_tahun->setCurrentIndex(0);
        EXPECT_EQ(f.Bars(), bars({{12, 100.0}}));
        EXPECT_EQ(f.ChartTitle(), QStringLiteral("Grafik NPL * - Konsolidasi Tahun 2023"));
    });
    exec(QStringLiteral("DELETE FROM %1.status_npl WHERE tahun <= 2024").arg(DbName));
    openFromPanel(QStringLiteral("010"), [&](Tfr_GrafikNPLKantor& f) {
        EXPECT_EQ(f.combo_tahun->count(), 1);
        EXPECT_EQ(f.combo_tahun->currentText(), QStringLiteral("2024"));
        EXPECT_EQ(f.Bars(), Bars(12));  // no figures: no bar at all
    });
}

// A user outside the privileged groups sees "*" and the offices of the
// opener's branch only.
TEST_F(NplChart, AnOrdinaryUserSeesTheOpenersBranchOnly)
{
    ledgertest::loginAs("cab10", "010", "010");
    bool shown = false;
    answers.nextModal([&](QDialog& d) {
        shown = true;
        auto& f = static_cast<Tfr_GrafikNPLKantor&>(d);
        QStringList offices;
        for (int i = 0; i < f.cb_kantorGrafik->count(); ++i)
            offices << f.cb_kantorGrafik->itemData(i).toString();
        EXPECT_EQ(offices, (QStringList{"*", "010"}));
        EXPECT_EQ(f.Bars(), bars({{1, 0.0}, {2, 50.0}}));
        return int(QDialog::Accepted);
    });
    OpenGrafikNPLKantor(QStringLiteral("010"), SystemDate, nullptr);
    EXPECT_TRUE(shown);
}

// Through the panel as each kind of user opens it: the office list holds
// "*" and the offices of the panel's branch, nothing more, and the chart
// starts on that branch alone. A user who may close any branch but is not
// privileged on the chart chooses another branch than his own; a cash
// office's user closes his own branch.
TEST_F(NplChart, ThePanelsUsersSeeThePanelsBranchOnly)
{
    struct Case {
        const char* user;
        const char* userId;
        const char* group;
        const char* office;
        const char* branch;
        const char* panelOffice;
        QStringList offices;
        Bars expected;
    };
    const Case cases[] = {
        {"aom1", "901", "AOM", "001", "001", "010", {"*", "010"}, bars({{1, 0.0}, {2, 50.0}})},
        {"kas9", "902", "OPERASIONAL", "002", "001", "001", {"*", "001", "002"}, bars({{1, 20.0}, {2, 0.0}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, flg_block, "
                            "tgl_expired) VALUES (%2, %3, 'PENGGUNA UJI', '', '0', '1', %4, %5, 'N', DATE_ADD(CURDATE(), INTERVAL 1 YEAR))")
                 .arg(DbName, q(QString::fromLatin1(c.user)), q(QString::fromLatin1(c.userId)), q(QString::fromLatin1(c.group)),
                      q(QString::fromLatin1(c.branch))));
        ledgertest::grant(c.user, "fr_ProsesTutupHari");
        ledgertest::loginAs(c.user, c.office, c.branch);
        openFromPanel(QString::fromLatin1(c.panelOffice), [&](Tfr_GrafikNPLKantor& f) {
            QStringList offices;
            for (int i = 0; i < f.cb_kantorGrafik->count(); ++i)
                offices << f.cb_kantorGrafik->itemData(i).toString();
            EXPECT_EQ(offices, c.offices);
            EXPECT_EQ(f.cb_kantorGrafik->currentData().toString(), QString::fromLatin1(c.panelOffice));
            EXPECT_EQ(f.Bars(), c.expected);
        });
        exec(QStringLiteral("DELETE FROM %1.trust WHERE `user`=%2").arg(DbName, q(QString::fromLatin1(c.user))));
        exec(QStringLiteral("DELETE FROM %1.`user` WHERE `user`=%2").arg(DbName, q(QString::fromLatin1(c.user))));
    }
}

TEST_F(NplChart, PrintsTheChartOnlyWhenAskedTo)
{
    QTemporaryDir dir;
    const QString pdf = qEnvironmentVariableIsSet("KEEPPDF") ? QStringLiteral("/tmp/r81_grafik.pdf") : dir.filePath(QStringLiteral("grafik.pdf"));
    QFile::remove(pdf);
    openFromPanel(QStringLiteral("010"), [&](Tfr_GrafikNPLKantor& f) {
        f.Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        f.Printer->setOutputFormat(QPrinter::PdfFormat);
        f.Printer->setOutputFileName(pdf);
        answers.nextQuestion(false);
        f.bt_print->click();
        EXPECT_FALSE(QFile::exists(pdf));
        answers.nextQuestion(true);
        f.bt_print->click();
    });
    ASSERT_TRUE(QFile::exists(pdf));
    // Every month's name whole, the two months with figures their values
    // under them (pdftotext gives "fi" as its ligature).
    const QString text = ztest::pdfText(pdf).simplified().replace(QChar(0xFB01), QStringLiteral("fi"));
    for (const char* expected : {"Grafik NPL 010 - CABANG SEPULUH Tahun 2024",
                                 "Januari Pebruari Maret April Mei Juni Juli Agustus September Oktober November Desember",
                                 "0.00 % 50.00 %"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << " in " << text.toStdString();
    EXPECT_EQ(ztest::pdfPages(pdf), 1);
}

}  // namespace nplcharttest
