// Goal: the bucket-zero monitor lists a month's live loans of an office
// with the buckets of the snapshot rule, filters them, totals them with
// shares and the NPL ratio, recomputes one loan's row through the server
// (and says so when the server refuses), and its chart shows each
// office's shares by missed instalments. Method: a hand-made snapshot of
// February 2024 for head office 001 and branch 010, the screen opened as
// the menu does and worked as a collection head would; the producer of a
// month is run on a loan with real instalment rows.

#include "collection/BucketZeroNEW.h"
#include "collection/CollectionMenu.h"
#include "collection/GrafikBucket.h"
#include "core/FormPreview.h"
#include "core/LoanHistoryLink.h"
#include "core/WuxosoftVAR.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/loan/LoanScreenSupport.h"

#include <QChartView>

namespace bucketzerotest {

using ledgertest::exec;
using ledgertest::rows;
using ledgertest::value;

QString q(const QString& text) { return QuotedStr(text); }

// A snapshot row and its portfolio row of 29 February 2024.
struct SnapshotRow {
    const char* no_rekening;
    const char* kode_kantor;
    int kolek_internal, kolek_bi, hari, ft_pokok, ft_bunga;
    const char* baki_debet;
    const char* jatuh_tempo;
    int debius = 0;
};
const SnapshotRow kSnapshot[] = {
    {"001.K.01", "001", 1, 1, 0, 0, 0, "1000000", "2025-12-31"},   // bucket 0, chart 0
    {"001.K.02", "001", 1, 1, 30, 1, 1, "500000", "2025-12-31"},   // bucket 1, chart 1
    {"001.K.03", "001", 2, 1, 20, 2, 1, "300000", "2024-03-10"},   // bucket 2 (matures in 10 days), chart 2
    {"001.K.04", "001", 2, 1, 61, 4, 0, "200000", "2025-12-31"},   // bucket 3, in no chart bar
    {"001.K.05", "001", 3, 4, 100, 3, 3, "100000", "2025-12-31"},  // bucket 4, chart NPL
    {"001.K.06", "001", 1, 2, 31, 1, 1, "50000", "2025-12-31"},    // bucket 5, chart NPL
    {"001.K.07", "001", 1, 1, 0, 0, 0, "1000000", "2025-12-31", 1},  // written off: no monitor, but the chart
    {"010.K.01", "010", 1, 1, 0, 0, 0, "700000", "2025-12-31"},
};

void loadSnapshot()
{
    for (const char* table : {"kre_nominatif", "kredit", "kretrans", "nasabah", "kre_kode_group3"})
        exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    exec(QStringLiteral("DELETE FROM %1.bucket_nol").arg(DbReport));
    exec(QStringLiteral("INSERT INTO %1.kre_kode_group3 (kode_group3, deskripsi_group3) VALUES ('K01', 'KOLEKTOR SATU')").arg(DbName));
    for (const SnapshotRow& r : kSnapshot) {
        const QString rek = QString::fromLatin1(r.no_rekening);
        exec(QStringLiteral("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah, alamat) VALUES (%2, %3, 'JL. PASAR 1')")
                 .arg(DbName, q(QStringLiteral("N") + rek), q(QStringLiteral("NASABAH ") + rek)));
        exec(QStringLiteral("INSERT INTO %1.bucket_nol (no_rekening, bulan, tahun, kode_kantor, nasabah_id, kode_group3, baki_debet, "
                            "tunggakan_hari, ft_pokok, ft_bunga, kolek_bi, kolek_internal, last_update) VALUES (%2, 2, 2024, %3, %4, "
                            "'K01', %5, %6, %7, %8, %9, %10, NOW())")
                 .arg(DbReport, q(rek), q(QString::fromLatin1(r.kode_kantor)), q(QStringLiteral("N") + rek),
                      QString::fromLatin1(r.baki_debet))
                 .arg(r.hari)
                 .arg(r.ft_pokok)
                 .arg(r.ft_bunga)
                 .arg(r.kolek_bi)
                 .arg(r.kolek_internal));
        exec(QStringLiteral("INSERT INTO %1.kre_nominatif (tgl_laporan, no_rekening, kode_kantor, nasabah_id, baki_debet, "
                            "TGL_JATUH_TEMPO, debius) VALUES ('2024-02-29', %2, %3, %4, %5, %6, %7)")
                 .arg(DbName, q(rek), q(QString::fromLatin1(r.kode_kantor)), q(QStringLiteral("N") + rek),
                      QString::fromLatin1(r.baki_debet), q(QString::fromLatin1(r.jatuh_tempo)))
                 .arg(r.debius));
    }
}

// A loan of 1,200,000 disbursed on 1 November 2023 with three monthly
// bills of 100,000 principal and 10,000 interest from 1 December; only
// the first is paid. On 29 February 2024 it is 59 days past due with two
// principal and two interest instalments missed.
void loadLoanWithArrears(const char* rek)
{
    exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, "
                        "verifikasi, kode_group3) VALUES (%2, 'N001.K.01', '001', '2023-11-01', '2024-10-01', 1200000, 1, 'K01')")
             .arg(DbName, q(QString::fromLatin1(rek))));
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
                        "(9001, %2, '100', '2023-11-01', 0, 1200000, 0), (9002, %2, '200', '2023-12-01', 1, 100000, 10000), "
                        "(9003, %2, '200', '2024-01-01', 2, 100000, 10000), (9004, %2, '200', '2024-02-01', 3, 100000, 10000), "
                        "(9005, %2, '300', '2023-12-01', 1, 100000, 10000)")
             .arg(DbName, q(QString::fromLatin1(rek))));
}

QString snapshotOf(const char* rek)
{
    return value(QStringLiteral("SELECT CONCAT_WS(' ', kode_kantor, baki_debet, tunggakan_hari, ft_pokok, ft_bunga, kolek_bi, kolek_internal) "
                                "FROM %1.bucket_nol WHERE no_rekening=%2 AND bulan=2 AND tahun=2024")
                     .arg(DbReport, q(QString::fromLatin1(rek))));
}

QStringList gridAccounts(Tfr_BucketZeroNEW& f)
{
    QStringList out;
    for (int r = 0; r < f.MyQBucketZero.rowCount(); ++r)
        out << f.MyQBucketZero.value(r, f.MyQBucketZero.fieldIndex(QStringLiteral("no_rekening"))).toString() + u' '
                + f.MyQBucketZero.value(r, f.MyQBucketZero.fieldIndex(QStringLiteral("bucket"))).toString();
    return out;
}

class BucketZero : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ledgertest::loadLedgerBank();
        ledgertest::installReportTemplates();
        ledgertest::grant("akt1", "fr_BucketZeroNEW");
        ledgertest::grant("kas2", "fr_BucketZeroNEW");
        RegisterCollectionMenuCommands();
    }
    void SetUp() override
    {
        loadSnapshot();
        // The offices' areas as every test starts from (one names them).
        exec(QStringLiteral("UPDATE %1.app_kode_kantor SET kode_area='A1', kode_region='R1', tgl_mulai=NULL, nama_area_kerja=''")
                 .arg(DbName));
        sectest::setParam(QStringLiteral("SYS_STANDAR_OJK"), QStringLiteral("TIDAK"));
        sectest::loginAs("akt1", "001", "001");
        LoginKodeRegion = QStringLiteral("R1");
        // The business date lies in March: February's report date is its last day.
        SystemDate = QDate(2024, 3, 15);
    }
    void TearDown() override { sectest::restoreSession(); }

    void openMonitor(const std::function<void(Tfr_BucketZeroNEW&)>& body)
    {
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            auto& f = static_cast<Tfr_BucketZeroNEW&>(d);
            f.cb_bulan->setCurrentIndex(1);  // Feb 2024
            body(f);
            return int(QDialog::Accepted);
        });
        RunMenuCommand(QStringLiteral("Mfr_BucketZeroNEW"));
        EXPECT_TRUE(shown);
    }

    ztest::ScriptedAnswers answers;
};


TEST_F(BucketZero, ListsTheOfficesLiveLoansWithTheirBucketsAndTotalsThem)
{
    openMonitor([&](Tfr_BucketZeroNEW& f) {
        EXPECT_EQ(f.ReferenceDate(), QDate(2024, 3, 15));
        EXPECT_EQ(f.ReportDateShown(), QDate(2024, 2, 29));
        EXPECT_EQ(f.LabelKodeKantor->text(), QStringLiteral("Kantor"));
        // The written-off loan and the other office's loan are not listed.
        EXPECT_EQ(gridAccounts(f), (QStringList{"001.K.01 0.00", "001.K.02 1.00", "001.K.03 2.00", "001.K.04 3.00", "001.K.05 4.00",
                                                "001.K.06 5.00"}));
        loantest::click(f, "bt_show");
        EXPECT_EQ(f.bt_show->text(), QStringLiteral("Hide"));
        auto field = [&](const char* name) { return f.summaryField(QString::fromLatin1(name))->text(); };
        EXPECT_EQ(field("jml_rec"), QStringLiteral("6"));
        EXPECT_EQ(field("jml_bakidebet"), QStringLiteral("2,150,000.00"));
        const char* counts[] = {"jml_rec0", "jml_rec1", "jml_rec2", "jml_rec3", "jml_rec4"};
        for (const char* c : counts)
            EXPECT_EQ(field(c), QStringLiteral("1")) << c;
        EXPECT_EQ(field("jml_rasio"), QStringLiteral("46.51"));
        EXPECT_EQ(field("jml_rasio1"), QStringLiteral("23.26"));
        EXPECT_EQ(field("jml_rasio2"), QStringLiteral("13.95"));
        EXPECT_EQ(field("jml_rasio3"), QStringLiteral("9.30"));
        EXPECT_EQ(field("jml_rasio4"), QStringLiteral("4.65"));
        EXPECT_EQ(field("jml_lancar"), QStringLiteral("3"));
        EXPECT_EQ(field("jml_bd_lancar"), QStringLiteral("1,550,000.00"));
        EXPECT_EQ(field("jml_rasio_lancar"), QStringLiteral("72.09"));
        EXPECT_EQ(field("jml_rasio_npl"), QStringLiteral("4.65"));

        // Each filter keeps the rows of its rule.
        struct Case { int index; QStringList accounts; };
        const Case cases[] = {{1, {"001.K.01 0.00"}}, {2, {"001.K.02 1.00"}},
                              {3, {"001.K.03 2.00"}},  // class 2 up to 60 days, from 0 on
                              {4, {"001.K.04 3.00"}}, {5, {"001.K.05 4.00"}}};
        for (const Case& c : cases) {
            f.cb_fiter_duedays->setCurrentIndex(c.index);
            EXPECT_EQ(gridAccounts(f), c.accounts) << "filter " << c.index;
        }
        // The filter does not narrow the total outstanding.
        EXPECT_EQ(field("jml_bakidebet"), QStringLiteral("2,150,000.00"));
        EXPECT_EQ(field("jml_rec"), QStringLiteral("1"));
    });
}

TEST_F(BucketZero, RegulatorStandardFiltersByTheRegulatorClassAndTheConsolidatedViewByTheInternal)
{
    sectest::setParam(QStringLiteral("SYS_STANDAR_OJK"), QStringLiteral("YA"));
    openMonitor([&](Tfr_BucketZeroNEW& f) {
        EXPECT_EQ(f.LabelKodeKantor->text(), QStringLiteral("Kode Cabang"));
        f.cb_fiter_duedays->setCurrentIndex(4);  // "Bucket 3": regulator class 4
        EXPECT_EQ(gridAccounts(f), QStringList{"001.K.05 4.00"});
        f.cb_fiter_duedays->setCurrentIndex(2);  // regulator class 2
        EXPECT_EQ(gridAccounts(f), QStringList{"001.K.06 5.00"});
        // The whole bank: the internal filter whatever the standard.
        f.kode_kantor->setText(QStringLiteral("*"));
        f.kode_area->setText(QStringLiteral("*"));
        f.kode_region->setText(QStringLiteral("*"));
        f.cb_fiter_duedays->setCurrentIndex(1);
        EXPECT_EQ(gridAccounts(f), (QStringList{"001.K.01 0.00", "010.K.01 0.00"}));
        // An office opened after the month's end is left out of it.
        exec(QStringLiteral("UPDATE %1.app_kode_kantor SET tgl_mulai='2024-03-01' WHERE kode_kantor='010'").arg(DbName));
        loantest::click(f, "bt_reset");
        EXPECT_EQ(gridAccounts(f), QStringList{"001.K.01 0.00"});
    });
}

TEST_F(BucketZero, ReprocessRecomputesTheLoansRowAndSaysWhenTheServerRefuses)
{
    loadLoanWithArrears("001.K.09");
    // A stale row: the loan as it stood before its arrears.
    exec(QStringLiteral("INSERT INTO %1.bucket_nol (no_rekening, bulan, tahun, kode_kantor, nasabah_id, baki_debet, kolek_bi, "
                        "kolek_internal) VALUES ('001.K.09', 2, 2024, '001', 'N001.K.01', 1200000, 1, 1)")
             .arg(DbReport));
    exec(QStringLiteral("INSERT INTO %1.kre_nominatif (tgl_laporan, no_rekening, kode_kantor, baki_debet, TGL_JATUH_TEMPO) VALUES "
                        "('2024-02-29', '001.K.09', '001', 1200000, '2024-10-01')")
             .arg(DbName));
    openMonitor([&](Tfr_BucketZeroNEW& f) {
        f.cb_fiter_duedays->setCurrentIndex(0);
        const int row = int(gridAccounts(f).indexOf(QStringLiteral("001.K.09 0.00")));
        ASSERT_GE(row, 0);
        f.DBGrid1->setCurrentRow(row);
        answers.nextQuestion(true);  // "Reproses No Rekening 001.K.09 ?"
        loantest::click(f, "bt_reproses");
        EXPECT_EQ(answers.messages().back().text, QStringLiteral("Reproses No Rekening 001.K.09 ?"));
        // 59 days and two instalments past due: regulator class 2, internal class 2, bucket 2.
        EXPECT_EQ(snapshotOf("001.K.09"), QStringLiteral("001 1100000.00 59 2 2 2 2"));
        EXPECT_TRUE(gridAccounts(f).contains(QStringLiteral("001.K.09 2.00")));

        // A snapshot row whose loan is not on the books: the server refuses,
        // and the user is told rather than shown the old row as recomputed.
        f.DBGrid1->setCurrentRow(0);
        answers.nextQuestion(true);
        loantest::click(f, "bt_reproses");
        EXPECT_EQ(answers.messages().back().kind, 2);
        EXPECT_TRUE(answers.messages().back().text.startsWith(QStringLiteral("Reproses No Rekening 001.K.01 gagal")))
            << answers.messages().back().text.toStdString();
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.wuxo_logbin WHERE source_bin LIKE ").arg(DbName)
                        + q(QStringLiteral("%sp_update_bucket_zero_rekening('001.K.01'%"))),
                  QStringLiteral("1"));
    });
}

TEST_F(BucketZero, MonthProducerWritesOneRowPerLoanOnTheBooks)
{
    loadLoanWithArrears("001.K.09");
    // Paid off before the month: no portfolio row, no snapshot row.
    exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, tgl_realisasi, jml_pinjaman, verifikasi) VALUES "
                        "('001.K.10', 'N001.K.01', '001', '2023-06-01', 100000, 1)")
             .arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok) VALUES "
                        "(9101, '001.K.10', '100', '2023-06-01', 100000), (9102, '001.K.10', '300', '2023-12-01', 100000)")
             .arg(DbName));
    exec(QStringLiteral("CALL %1.sp_bucket_nol_bulan(2024, 2)").arg(DbReport));
    EXPECT_EQ(snapshotOf("001.K.09"), QStringLiteral("001 1100000.00 59 2 2 2 2"));
    EXPECT_EQ(snapshotOf("001.K.10"), QString());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.bucket_nol WHERE bulan=2 AND tahun=2024").arg(DbReport)), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT baki_debet FROM %1.kre_nominatif WHERE tgl_laporan='2024-02-29' AND no_rekening='001.K.09'").arg(DbName)),
              QStringLiteral("1100000.00"));
    EXPECT_FALSE(RunSQL(QStringLiteral("CALL %1.sp_bucket_nol_bulan(2024, 13)").arg(DbReport)));
}

// The month's snapshot row also carries the loan's individual allowance
// and provision, stored there by the impairment assessment. Taking the
// month again, or recomputing the loan from the monitor, refreshes the
// portfolio figures and must keep those two: otherwise the month's
// provision silently falls to zero until the assessment is stored again.
TEST_F(BucketZero, RetakingTheMonthKeepsTheStoredAllowanceAndProvision)
{
    loadLoanWithArrears("001.K.09");
    exec(QStringLiteral("CALL %1.sp_bucket_nol_bulan(2024, 2)").arg(DbReport));
    exec(QStringLiteral("INSERT INTO %1.ckpn_individual (tgl, bulan, tahun, no_rekening, jml_ckpn, flg_data) VALUES "
                        "('2024-02-29', 2, 2024, '001.K.09', 250000, 1)")
             .arg(DbName));
    exec(QStringLiteral("CALL %1.sp_update_kre_nominatif_rekening_detail('001.K.09', '2024-02-29')").arg(DbName));
    exec(QStringLiteral("CALL %1.sp_hitung_ppapwd('001.K.09', '2024-02-29')").arg(DbName));
    const auto stored = [] {
        return value(QStringLiteral("SELECT CONCAT_WS(' ', baki_debet, ckpn_individual, ppapwd) FROM %1.kre_nominatif "
                                    "WHERE tgl_laporan='2024-02-29' AND no_rekening='001.K.09'")
                         .arg(DbName));
    };
    ASSERT_EQ(stored(), QStringLiteral("1100000.00 250000.00 250000.00"));

    // A payment lands in the month afterwards (a back-dated instalment):
    // the retaken month shows the new balance and keeps the provision.
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                        "VALUES (9006, '001.K.09', '300', '2024-02-20', 2, 100000, 10000)")
             .arg(DbName));
    exec(QStringLiteral("CALL %1.sp_bucket_nol_bulan(2024, 2)").arg(DbReport));
    EXPECT_EQ(stored(), QStringLiteral("1000000.00 250000.00 250000.00"));
    exec(QStringLiteral("CALL %1.sp_update_bucket_zero_rekening('001.K.09', '2024-02-29')").arg(DbReport));
    EXPECT_EQ(stored(), QStringLiteral("1000000.00 250000.00 250000.00"));
}

TEST_F(BucketZero, ChartShowsEachOfficesSharesByMissedInstalments)
{
    openMonitor([&](Tfr_BucketZeroNEW& f) {
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& chart = static_cast<Tfr_GrafikBucket&>(d);
            // Every snapshot row counts, the written-off one too; a class-1
            // loan with four missed instalments is in none of the bars.
            const auto bars = chart.Bars();
            EXPECT_EQ(bars.size(), 1);
            if (!bars.isEmpty())
                EXPECT_EQ(bars.first().second, (QList<double>{63.49, 15.87, 9.52, 0, 4.76}));
            EXPECT_EQ(chart.ChartTitle(), QStringLiteral("Grafik Bucket 001 -  Per Feb-2024"));
            // A branch head office may be consolidated; the whole bank may not.
            EXPECT_TRUE(chart.flg_konsolidasi->isEnabled());
            chart.cb_kantorGrafik->setCurrentIndex(chart.cb_kantorGrafik->findData(QStringLiteral("*")));
            chart.cb_kantorGrafikClick();
            EXPECT_FALSE(chart.flg_konsolidasi->isEnabled());
            EXPECT_EQ(chart.Bars().size(), 2);  // one group of bars per office with rows
            chart.cb_kantorGrafik->setCurrentIndex(chart.cb_kantorGrafik->findData(QStringLiteral("002")));
            chart.cb_kantorGrafikClick();
            EXPECT_FALSE(chart.flg_konsolidasi->isEnabled());
            EXPECT_TRUE(chart.Bars().isEmpty());  // no rows in the month
            // The year list stops at the monitor's year.
            EXPECT_EQ(chart.combo_tahun->itemText(chart.combo_tahun->count() - 1), QStringLiteral("2024"));
            return int(QDialog::Accepted);
        });
        loantest::click(f, "bt_grafik");
    });
}

// The print of the monitor: for the office, area and region it shows,
// the month's loans on the books once each, ordered by internal class, then
// bucket, then account, read from the preview's pages.
struct PrintCase {
    const char* name;
    const char* kantor;
    const char* region;
    const char* area;
    QStringList accounts;  // in print order; empty: nothing to print
};

class BucketZeroPrint : public BucketZero, public ::testing::WithParamInterface<PrintCase> {};

// The accounts the preview's pages show, in page order.
QStringList printedAccounts(Tfr_FormPreview& p)
{
    QStringList out;
    for (int page = 0; page < p.PageCount(); ++page)
        for (const QString& text : p.Report()->pageTexts(page))
            for (const SnapshotRow& r : kSnapshot)
                if (text.trimmed() == QString::fromLatin1(r.no_rekening))
                    out << text.trimmed();
    return out;
}

TEST_P(BucketZeroPrint, ListsTheLoansOfWhatTheMonitorShows)
{
    const PrintCase& c = GetParam();
    openMonitor([&](Tfr_BucketZeroNEW& f) {
        f.kode_kantor->setText(QString::fromLatin1(c.kantor));
        f.kode_region->setText(QString::fromLatin1(c.region));
        f.kode_area->setText(QString::fromLatin1(c.area));
        QStringList accounts;
        QStringList page;
        bool previewed = false;
        answers.clear();
        answers.nextModal([&](QDialog& d) {
            auto& p = static_cast<Tfr_FormPreview&>(d);
            previewed = true;
            accounts = printedAccounts(p);
            page = p.Report()->pageTexts(0);
            EXPECT_EQ(p.windowTitle(), QStringLiteral("Print Preview - Transaksi Bucket Zero NEW"));
            return int(QDialog::Rejected);
        });
        loantest::click(f, "bt_cetak_CR");
        EXPECT_TRUE(f.bt_cetak_CR->isEnabled());
        if (c.accounts.isEmpty()) {
            EXPECT_FALSE(previewed);
            EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Tidak ada data !"});
            answers.clear();
            return;
        }
        ASSERT_TRUE(previewed) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(accounts, c.accounts);
        const QString judul = QStringLiteral("Regional :%1, Area :%2, Kantor : %3").arg(QString::fromLatin1(c.region),
                                                                                         QString::fromLatin1(c.area),
                                                                                         QString::fromLatin1(c.kantor));
        // The heading: the month shown and what the monitor shows.
        const QString heading = page.join(u'|');
        EXPECT_TRUE(heading.contains(QStringLiteral("Periode : Feb 2024"))) << heading.toStdString();
        EXPECT_TRUE(heading.contains(judul)) << heading.toStdString();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Collection, BucketZeroPrint,
    ::testing::Values(
        PrintCase{"oneOffice", "001", "R1", "A1",
                  {"001.K.01", "001.K.02", "001.K.06", "001.K.04", "001.K.03", "001.K.05"}},
        PrintCase{"otherOffice", "010", "R1", "A1", {"010.K.01"}},
        PrintCase{"regionsOffices", "*", "R1", "*",
                  {"001.K.01", "010.K.01", "001.K.02", "001.K.06", "001.K.04", "001.K.03", "001.K.05"}},
        PrintCase{"wholeBank", "*", "*", "*",
                  {"001.K.01", "010.K.01", "001.K.02", "001.K.06", "001.K.04", "001.K.03", "001.K.05"}},
        PrintCase{"areaWithoutOffices", "*", "*", "A2", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BucketZero, AMonthWithoutASnapshotPrintsNothing)
{
    openMonitor([&](Tfr_BucketZeroNEW& f) {
        f.cb_bulan->setCurrentIndex(0);  // January: no snapshot
        loantest::click(f, "bt_cetak_CR");
        EXPECT_EQ(answers.messages().back().text, QStringLiteral("Maaf, Tidak ada data !"));
    });
}

// "Riwayat Kredit" opens the current loan's history over the reference
// date only under the report's own right.
TEST_F(BucketZero, LoanHistoryOpensOnlyWithItsRight)
{
    std::vector<LoanHistoryPreset> opened;
    const auto saved = OpenLoanHistory;
    OpenLoanHistory = [&opened](QWidget*, const LoanHistoryPreset& p) { opened.push_back(p); };
    exec(QStringLiteral("DELETE FROM %1.trust WHERE `user`='akt1' AND kd_menu='fr_LapRiwayatKredit'").arg(DbName));
    for (const bool right : {false, true}) {
        if (right)
            ledgertest::grant("akt1", "fr_LapRiwayatKredit");
        openMonitor([&](Tfr_BucketZeroNEW& f) {
            f.DBGrid1->setCurrentRow(1);
            answers.clear();
            loantest::click(f, "MenuRiwayatKredit");
            EXPECT_EQ(answers.messages().empty(), right) << answers.messageTexts().join(u'|').toStdString();
        });
    }
    OpenLoanHistory = saved;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].no_rekening, QStringLiteral("001.K.02"));
    EXPECT_EQ(opened[0].nm_nasabah, QStringLiteral("NASABAH 001.K.02"));
    EXPECT_EQ(opened[0].tgl1, QDate(2024, 3, 15));
    EXPECT_EQ(opened[0].tgl2, QDate(2024, 3, 15));
}

// The server functions of the print: the month's start, the next
// instalment's bill and the loan's application.
TEST_F(BucketZero, PrintFunctionsAnswerFromTheLoansRows)
{
    loadLoanWithArrears("001.K.09");
    exec(QStringLiteral("UPDATE %1.kredit SET application_id='APP-09' WHERE no_rekening='001.K.09'").arg(DbName));
    exec(QStringLiteral("UPDATE %1.kretrans SET bunga=20000 WHERE no_rekening='001.K.09' AND angsuran_ke=3 AND my_kode_trans='200'")
             .arg(DbName));
    struct Case { const char* expr; const char* want; };
    const Case cases[] = {
        {"get_som('2024-02-29')", "2024-02-01"},
        {"get_som('2024-01-01')", "2024-01-01"},
        {"get_next_angsuran_value('001.K.09', '2023-11-15')", "110000.00"},  // nothing paid: the first bill
        {"get_next_angsuran_value('001.K.09', '2024-02-29')", "110000.00"},  // one paid: the second
        {"get_next_angsuran_value('NOPE', '2024-02-29')", "0.00"},
        {"get_app_id('001.K.09')", "APP-09"},
        {"get_app_id('NOPE')", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(value(QStringLiteral("SELECT %1.%2").arg(DbName, QString::fromLatin1(c.expr))), QString::fromLatin1(c.want)) << c.expr;
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) VALUES "
                        "(9006, '001.K.09', '300', '2024-01-05', 2, 100000, 10000)")
             .arg(DbName));
    EXPECT_EQ(value(QStringLiteral("SELECT %1.get_next_angsuran_value('001.K.09', '2024-02-29')").arg(DbName)), QStringLiteral("120000.00"));
}

// The listing prints each loan's next instalment; its last payment only
// for the head office's staff.
TEST_F(BucketZero, LastPaymentPrintsOnlyForHeadOfficeStaff)
{
    loadLoanWithArrears("001.K.01");
    for (const char* initial : {"HO", "CB"}) {
        UserInitial = QString::fromLatin1(initial);
        openMonitor([&](Tfr_BucketZeroNEW& f) {
            QString page;
            answers.clear();
            answers.nextModal([&](QDialog& d) {
                page = static_cast<Tfr_FormPreview&>(d).Report()->pageTexts(0).join(u'|');
                return int(QDialog::Rejected);
            });
            loantest::click(f, "bt_cetak_CR");
            EXPECT_TRUE(page.contains(QStringLiteral("110,000.00"))) << page.toStdString();
            EXPECT_EQ(page.contains(QStringLiteral("01/12/2023")), UserInitial == u"HO") << page.toStdString();
        });
    }
    UserInitial.clear();
}

// The over-180-days monitor: "NPL" is more than 180 days (the regulator's
// class 5 for an office under its standard); its shares are of that book.
TEST_F(BucketZero, Over180DaysMonitorUnderBothStandards)
{
    ledgertest::grant("akt1", "fr_BucketZeroNEWKhusus");
    exec(QStringLiteral("INSERT INTO %1.bucket_nol (no_rekening, kolek_internal, kolek_bi, tunggakan_hari, baki_debet, bulan, tahun, "
                        "kode_kantor, nasabah_id, kode_group3) VALUES ('001.K.20', 2, 3, 200, 400000, 2, 2024, '001', 'N001.K.01', 'K01'), "
                        "('001.K.21', 5, 5, 150, 300000, 2, 2024, '001', 'N001.K.01', 'K01')")
             .arg(DbReport));
    exec(QStringLiteral("INSERT INTO %1.kre_nominatif (tgl_laporan, no_rekening, kode_kantor, nasabah_id, baki_debet, TGL_JATUH_TEMPO) "
                        "VALUES ('2024-02-29', '001.K.20', '001', 'N001.K.01', 400000, '2025-12-31'), "
                        "('2024-02-29', '001.K.21', '001', 'N001.K.01', 300000, '2025-12-31')")
             .arg(DbName));
    struct Case { const char* standard; const char* kantor; QStringList accounts; };
    const Case cases[] = {
        {"TIDAK", "001", {"001.K.20 5.00"}},
        {"YA", "001", {"001.K.21 4.00"}},      // class 5 whatever its days
        {"YA", "*", {"001.K.20 5.00"}},        // the whole bank: days
    };
    for (const Case& c : cases) {
        sectest::setParam(QStringLiteral("SYS_STANDAR_OJK"), QString::fromLatin1(c.standard));
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            auto& f = static_cast<Tfr_BucketZeroNEW&>(d);
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Transaksi Bucket Zero NEW Khusus > 180"));
            EXPECT_EQ(f.cb_fiter_duedays->currentIndex(), 5);
            EXPECT_FALSE(f.cb_fiter_duedays->isEnabled());
            const bool all = QByteArray(c.kantor) == "*";
            f.kode_kantor->setText(QString::fromLatin1(c.kantor));
            f.kode_region->setText(all ? QStringLiteral("*") : QStringLiteral("R1"));
            f.kode_area->setText(all ? QStringLiteral("*") : QStringLiteral("A1"));
            f.cb_bulan->setCurrentIndex(1);
            EXPECT_EQ(gridAccounts(f), c.accounts) << c.standard << ' ' << c.kantor;
            if (QByteArray(c.standard) == "TIDAK") {
                loantest::click(f, "bt_show");
                EXPECT_EQ(f.summaryField(QStringLiteral("jml_bakidebet"))->text(), QStringLiteral("400,000.00"));
                EXPECT_EQ(f.summaryField(QStringLiteral("jml_rasio_dpk"))->text(), QStringLiteral("100.00"));
                QStringList accounts;
                answers.nextModal([&](QDialog& p) {
                    for (const QString& t : static_cast<Tfr_FormPreview&>(p).Report()->pageTexts(0))
                        if (t.startsWith(QStringLiteral("001.K.")))
                            accounts << t.trimmed();
                    return int(QDialog::Rejected);
                });
                loantest::click(f, "bt_cetak_CR");
                EXPECT_EQ(accounts, QStringList{"001.K.20"});
                // The loan history is locked to the row's account.
                std::vector<LoanHistoryPreset> opened;
                const auto saved = OpenLoanHistory;
                OpenLoanHistory = [&opened](QWidget*, const LoanHistoryPreset& p) { opened.push_back(p); };
                ledgertest::grant("akt1", "fr_LapRiwayatKredit");
                loantest::click(f, "MenuRiwayatKredit");
                OpenLoanHistory = saved;
                EXPECT_EQ(opened.size(), 1u);
                for (const LoanHistoryPreset& p : opened) {
                    EXPECT_TRUE(p.lockAccount);
                    EXPECT_EQ(p.no_rekening, QStringLiteral("001.K.20"));
                }
            }
            return int(QDialog::Accepted);
        });
        RunMenuCommand(QStringLiteral("Mfr_BucketZeroNEWKhusus"));
        EXPECT_TRUE(shown);
    }
}

// The monitor without the group-lending product: the product of the setting
// left out (with the setting empty, the loans without a product), offices
// from one list (the branch's offices under the regulator's standard), the
// summary's buckets by the internal class and days.
TEST_F(BucketZero, ShmMonitorLeavesOutTheGroupLendingProduct)
{
    ledgertest::grant("akt1", "fr_BucketZeroSHMNEW");
    exec(QStringLiteral("UPDATE %1.kre_nominatif SET kode_produk = CASE no_rekening WHEN '001.K.02' THEN '50' WHEN '001.K.03' THEN '' "
                        "ELSE '10' END")
             .arg(DbName));
    exec(QStringLiteral("UPDATE %1.app_kode_kantor SET nama_area_kerja=CONCAT('AREA ', kode_kantor)").arg(DbName));
    struct Case { const char* standard; const char* produk; const char* kantor; QStringList accounts; const char* total; };
    const QStringList without50 = {"001.K.01 0.00", "001.K.03 2.00", "001.K.04 3.00", "001.K.05 4.00", "001.K.06 5.00"};
    const Case cases[] = {
        {"TIDAK", "50", "001", without50, "1,650,000.00"},
        {"YA", "50", "001", without50, "1,650,000.00"},  // the offices of branch 001
        {"TIDAK", "", "001", {"001.K.01 0.00", "001.K.02 1.00", "001.K.04 3.00", "001.K.05 4.00", "001.K.06 5.00"}, "1,850,000.00"},
        {"TIDAK", "50", "*", without50 + QStringList{"010.K.01 0.00"}, "2,350,000.00"},
    };
    for (const Case& c : cases) {
        sectest::setParam(QStringLiteral("SYS_STANDAR_OJK"), QString::fromLatin1(c.standard));
        sectest::setParam(QStringLiteral("KRE_KODE_PRODUK_TOLU"), QString::fromLatin1(c.produk));
        // Each closing of the screen moves the business date (below).
        SystemDate = QDate(2024, 3, 15);
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            auto& f = static_cast<Tfr_BucketZeroNEW&>(d);
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Transaksi Bucket Zero SHM NEW"));
            EXPECT_FALSE(f.kode_kantor->isVisible());
            f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(c.kantor)));
            emit f.cb_kantor->activated(f.cb_kantor->currentIndex());
            f.cb_bulan->setCurrentIndex(1);
            QStringList sorted = gridAccounts(f);
            sorted.sort();
            EXPECT_EQ(sorted, c.accounts) << c.standard << " '" << c.produk << "' " << c.kantor;
            loantest::click(f, "bt_show");
            EXPECT_EQ(f.summaryField(QStringLiteral("jml_bakidebet"))->text(), QString::fromLatin1(c.total)) << c.standard << c.kantor;
            if (QByteArray(c.kantor) == "001" && QByteArray(c.produk) == "50") {
                // Bucket by internal class and days: 001.K.06 (class 1, 31
                // days) in none; 001.K.05 (class 3) NPL.
                for (const char* name : {"jml_rec0", "jml_rec2", "jml_rec3", "jml_rec4"})
                    EXPECT_EQ(f.summaryField(QString::fromLatin1(name))->text(), QStringLiteral("1")) << name;
                EXPECT_EQ(f.summaryField(QStringLiteral("jml_rec1"))->text(), QStringLiteral("0"));
                QString heading;
                QStringList accounts;
                answers.nextModal([&](QDialog& p) {
                    const QStringList texts = static_cast<Tfr_FormPreview&>(p).Report()->pageTexts(0);
                    heading = texts.join(u'|');
                    for (const QString& t : texts)
                        if (t.startsWith(QStringLiteral("001.K.")) || t.startsWith(QStringLiteral("010.K.")))
                            accounts << t.trimmed();
                    return int(QDialog::Rejected);
                });
                loantest::click(f, "bt_cetak_CR");
                accounts.sort();
                EXPECT_EQ(accounts, (QStringList{"001.K.01", "001.K.03", "001.K.04", "001.K.05", "001.K.06"}));
                const QString label = QByteArray(c.standard) == "YA" ? QStringLiteral("Kode Cabang") : QStringLiteral("Area Kerja");
                EXPECT_TRUE(heading.contains(label + QStringLiteral(" : 001 - AREA 001"))) << heading.toStdString();
            }
            return int(QDialog::Accepted);
        });
        RunMenuCommand(QStringLiteral("Mfr_BucketZeroSHMNEW"));
        EXPECT_TRUE(shown);
    }
}

// Opened on a business date after the server's, the monitor lowers the
// business date to the server date; closing sets it to the day after the
// branch's last closing, not back to what it was.
TEST_F(BucketZero, ShmMonitorLowersTheBusinessDateWhileOpen)
{
    ledgertest::grant("akt1", "fr_BucketZeroSHMNEW");
    const QDate server = QDate::fromString(value(QStringLiteral("SELECT DATE(%1.get_tgl())").arg(DbName)), Qt::ISODate);
    ASSERT_TRUE(server.isValid());
    sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI001"), QStringLiteral("14/03/2024"));
    SystemDate = server.addDays(40);
    QDate inside;
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_BucketZeroNEW&>(d);
        inside = SystemDate;
        EXPECT_EQ(f.ReferenceDate(), server);
        EXPECT_EQ(f.cb_bulan->currentIndex(), server.month() - 1);
        return int(QDialog::Accepted);
    });
    RunMenuCommand(QStringLiteral("Mfr_BucketZeroSHMNEW"));
    EXPECT_EQ(inside, server);
    EXPECT_EQ(SystemDate, QDate(2024, 3, 15));
}

}  // namespace bucketzerotest
