// Goal: the collector monitor (the bucket-zero monitor configured per
// collector of the month) lists each loan under its collector rows of the
// month, filters by missed instalments, totals by the day-based bucket and
// prints paid current loans first. Method: a hand-worked March 2024
// snapshot with its collector rows; the screen opened through the menu.

#include "collection/BucketZeroNEW.h"
#include "collection/CollectionMenu.h"
#include "core/FormPreview.h"
#include "tests/collection/BucketMonitorSupport.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/loan/LoanScreenSupport.h"

namespace collectormonitortest {

using namespace bucketmonitortest;

using ledgertest::exec;

QString q(const char* text) { return QuotedStr(QString::fromLatin1(text)); }

struct Row {
    const char* no_rekening;
    const char* kode_kantor;
    int kolek_bi, hari, ft_pokok, ft_bunga;
    const char* baki_debet;
    const char* snapshotCollector;
};
// The month's collectors: C.01 and C.02 under K01 (C.02 paid 100,000 in the
// month, C.01 shows K09 in the snapshot), C.03 and C.04 under K02, C.05
// under both after a reassignment, C.06 under none, 010.C.07 under the
// inactive K03. By hand, office 001, "Semua": rows C.01, C.02, C.05 (K01),
// C.03, C.04, C.05 (K02); total 4,700,000; bucket 0 3,000,000 (63.83),
// bucket 2 1,000,000 (21.28), C.03 and C.04 (class 1, 40 and 70 days) in
// no line.
const Row kRows[] = {
    {"001.C.01", "001", 1, 0, 0, 0, "1000000", "K09"},
    {"001.C.02", "001", 1, 0, 0, 0, "2000000", "K01"},
    {"001.C.03", "001", 1, 40, 0, 2, "300000", "K02"},
    {"001.C.04", "001", 1, 70, 3, 1, "400000", "K02"},
    {"001.C.05", "001", 2, 45, 2, 2, "500000", "K01"},
    {"001.C.06", "001", 1, 0, 0, 0, "9000000", "K01"},
    {"010.C.07", "010", 3, 100, 4, 4, "600000", "K03"},
};
struct Assignment {
    const char* no_rekening;
    const char* kolektor;
    const char* pembayaran;
};
const Assignment kAssignments[] = {
    {"001.C.01", "K01", "0"}, {"001.C.02", "K01", "100000"}, {"001.C.03", "K02", "0"}, {"001.C.04", "K02", "0"},
    {"001.C.05", "K01", "0"}, {"001.C.05", "K02", "0"}, {"010.C.07", "K03", "0"},
};

void load()
{
    for (const char* table : {"kredit", "nasabah", "kre_kode_group3"})
        exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    exec(QStringLiteral("DELETE FROM %1.bucket_nol").arg(DbReport));
    exec(QStringLiteral("DELETE FROM %1.kpi_kode_group3").arg(DbReport));
    exec(QStringLiteral("INSERT INTO %1.kre_kode_group3 (kode_group3, deskripsi_group3, flg_aktif) VALUES ('K01', 'ANDI', 1), "
                        "('K02', 'BUDI', 1), ('K03', 'CICI', 0), ('K09', 'LAMA', 1)")
             .arg(DbName));
    for (const Row& r : kRows) {
        exec(QStringLiteral("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah, alamat) VALUES (%2, %3, 'JL. PASAR 1')")
                 .arg(DbName, q(r.no_rekening), QStringLiteral("'NASABAH %1'").arg(QString::fromLatin1(r.no_rekening))));
        exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, "
                            "verifikasi, kode_group3) VALUES (%2, %2, %3, '2023-01-10', '2030-12-31', 5000000, 1, %4)")
                 .arg(DbName, q(r.no_rekening), q(r.kode_kantor), q(r.snapshotCollector)));
        exec(QStringLiteral("INSERT INTO %1.bucket_nol (no_rekening, bulan, tahun, kode_kantor, nasabah_id, kode_group3, baki_debet, "
                            "tunggakan_hari, ft_pokok, ft_bunga, kolek_bi, kolek_internal, tgl_realisasi, last_update) VALUES "
                            "(%2, 3, 2024, %3, %2, %4, %5, %6, %7, %8, %9, 1, '2023-01-10', NOW())")
                 .arg(DbReport, q(r.no_rekening), q(r.kode_kantor), q(r.snapshotCollector), QString::fromLatin1(r.baki_debet))
                 .arg(r.hari)
                 .arg(r.ft_pokok)
                 .arg(r.ft_bunga)
                 .arg(r.kolek_bi));
    }
    for (const Assignment& a : kAssignments)
        exec(QStringLiteral("INSERT INTO %1.kpi_kode_group3 (no_rekening, kode_group3, bulan, tahun, kode_kantor, pembayaran) VALUES "
                            "(%2, %3, 3, 2024, LEFT(%2, 3), %4)")
                 .arg(DbReport, q(a.no_rekening), q(a.kolektor), QString::fromLatin1(a.pembayaran)));
}

class CollectorMonitor : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ledgertest::loadLedgerBank();
        ledgertest::installReportTemplates();
        ledgertest::grant("akt1", "fr_BucketZeroKolektor");
        ledgertest::grant("kas2", "fr_BucketZeroKolektor");
        RegisterCollectionMenuCommands();
    }
    void SetUp() override
    {
        load();
        exec(QStringLiteral("UPDATE %1.app_kode_kantor SET tgl_mulai=NULL, nama_area_kerja=CONCAT('AREA ', kode_kantor)").arg(DbName));
        exec(QStringLiteral("UPDATE %1.`user` SET kode_area='' WHERE `user` IN ('akt1', 'kas2')").arg(DbName));
        sectest::setParam(QStringLiteral("SYS_STANDAR_OJK"), QStringLiteral("TIDAK"));
        sectest::loginAs("akt1", "001", "001");
        SystemDate = QDate(2024, 3, 15);
    }
    void TearDown() override { sectest::restoreSession(); }

    void open(const std::function<void(Tfr_BucketZeroNEW&)>& body) { openMonitor(answers, "Mfr_BucketZeroKolektor", body); }

    ztest::ScriptedAnswers answers;
};

TEST_F(CollectorMonitor, ListsEachLoanUnderItsCollectorsOfTheMonthAndTotalsThem)
{
    open([&](Tfr_BucketZeroNEW& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Transaksi Bucket Zero Kolektor"));
        EXPECT_FALSE(f.chkReport->isVisible());
        EXPECT_EQ(items(f.cb_kolektor), (QStringList{"*", "K01", "K02"}));
        EXPECT_EQ(f.cb_kolektor->currentText(), QStringLiteral("Semua"));
        // No collector row: not listed; two rows: listed under each.
        EXPECT_EQ(gridRows(f, "kode_group3"), (QStringList{"001.C.01 K01", "001.C.02 K01", "001.C.05 K01", "001.C.03 K02", "001.C.04 K02",
                                            "001.C.05 K02"}));
        loantest::click(f, "bt_show");
        struct Line { const char *name, *want; };
        const Line lines[] = {{"jml_rec", "6"},          {"jml_bakidebet", "4,700,000.00"}, {"jml_rec0", "2"},
                              {"jml_bucketzero", "3,000,000.00"}, {"jml_rasio", "63.83"},   {"jml_rec1", "0"},
                              {"jml_rec2", "2"},         {"jml_bucket2", "1,000,000.00"},   {"jml_rasio2", "21.28"},
                              {"jml_rec3", "0"},         {"jml_rec4", "0"}};
        for (const Line& l : lines)
            EXPECT_EQ(field(f, l.name), QString::fromLatin1(l.want)) << l.name;

        // Filters count missed instalments, whatever the panel's bucket.
        struct Filter { int index; QStringList rows; };
        const Filter filters[] = {
            {1, {"001.C.01 K01", "001.C.02 K01"}},
            {2, {}},
            {3, {"001.C.03 K02"}},  // ft_pokok 0, ft_bunga 2
            {4, {"001.C.04 K02"}},  // 3 and 1
            {5, {"001.C.05 K01", "001.C.05 K02"}},  // class 2
        };
        for (const Filter& c : filters) {
            f.cb_fiter_duedays->setCurrentIndex(c.index);
            EXPECT_EQ(gridRows(f, "kode_group3"), c.rows) << "filter " << c.index;
        }
        EXPECT_EQ(field(f, "jml_bakidebet"), QStringLiteral("4,700,000.00"));
        f.cb_fiter_duedays->setCurrentIndex(0);

        // One collector: its rows and its total (the snapshot's own
        // collector of C.01 does not matter).
        choose(f.cb_kolektor, "K01");
        EXPECT_EQ(gridRows(f, "kode_group3"), (QStringList{"001.C.01 K01", "001.C.02 K01", "001.C.05 K01"}));
        EXPECT_EQ(field(f, "jml_bakidebet"), QStringLiteral("3,500,000.00"));

        // The whole bank: only "Semua" to choose, every office's rows.
        choose(f.cb_kantor, "*");
        EXPECT_EQ(items(f.cb_kolektor), QStringList{"*"});
        EXPECT_EQ(gridRows(f, "kode_group3").size(), 7);
        EXPECT_EQ(field(f, "jml_bakidebet"), QStringLiteral("5,300,000.00"));

        // "Aktif" unticked: the inactive collectors of the office.
        choose(f.cb_kantor, "010");
        EXPECT_EQ(items(f.cb_kolektor), QStringList{"*"});
        loantest::click(f, "chk_filter_aktif");
        EXPECT_EQ(items(f.cb_kolektor), (QStringList{"*", "K03"}));
        EXPECT_EQ(gridRows(f, "kode_group3"), QStringList{"010.C.07 K03"});
    });
}

TEST_F(CollectorMonitor, BranchUserGetsTheBranchsOfficesAndTheMonthKeepsTheList)
{
    sectest::loginAs("kas2", "001", "001");
    open([&](Tfr_BucketZeroNEW& f) {
        EXPECT_EQ(items(f.cb_kantor), (QStringList{"*", "001", "002"}));
        // A change of month keeps the list of the last office click.
        f.cb_bulan->setCurrentIndex(1);
        EXPECT_EQ(items(f.cb_kolektor), (QStringList{"*", "K01", "K02"}));
        EXPECT_TRUE(gridRows(f, "kode_group3").isEmpty());
    });
}

TEST_F(CollectorMonitor, PrintsPaidCurrentLoansFirstWithoutAsking)
{
    open([&](Tfr_BucketZeroNEW& f) {
        QStringList texts;
        answers.clear();
        capturePreview(answers, texts);
        loantest::click(f, "bt_cetak_CR");
        QStringList accounts;
        for (const QString& t : texts)
            if (t.trimmed().contains(QStringLiteral(".C.")) && !t.contains(u' '))
                accounts << t.trimmed();
        EXPECT_EQ(accounts, (QStringList{"001.C.02", "001.C.01", "001.C.03", "001.C.04", "001.C.05", "001.C.05"}));
        const QString all = texts.join(u'|');
        EXPECT_TRUE(all.contains(QStringLiteral("Area Kerja : 001 - AREA 001, Kolektor : Semua"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("BUDI"))) << all.toStdString();
        EXPECT_FALSE(all.contains(QStringLiteral("LAMA"))) << all.toStdString();

        // A month without collector rows prints nothing.
        f.cb_bulan->setCurrentIndex(1);
        answers.clear();
        loantest::click(f, "bt_cetak_CR");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Tidak ada data !"});
    });
}

}  // namespace collectormonitortest
