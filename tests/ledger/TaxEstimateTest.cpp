// Goal: the month's income-tax estimate is the rate of the bank's positive
// profit of the year less the provisions already made this year (a month
// skipped included), divided among the offices by their profits so that the
// shares add up to the provision to the cent;
// a share's journal is queued, not posted, and the queued call posts a
// balanced "PTP" journal; every share of "Proses All Jurnal" is checked and
// the lot approved once; an empty list is never recomputed.
// Method: journals of three offices written into the tables, the screen
// opened through the menu and driven by its buttons, the queued job run as
// the server's runner would.
#include "core/MenuCommands.h"
#include "ledger/TaksiranPajakPenghasilan.h"
#include "tests/ledger/LedgerFixture.h"

using namespace ledgertest;

namespace {

class TaxEstimate : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        SystemDate = QDate(2024, 3, 15);
        exec(QStringLiteral("DELETE FROM %1.master_taksiran_pajak").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.taksiran_pajak").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.sys_jobtodo").arg(DbName));
        exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvgl', 'REPOSTING_JURNAL_KRE')").arg(DbName));
        setParam(QStringLiteral("ACC_TARIF_TAKSIRAN_PAJAK"), QStringLiteral("22"));
        setParam(QStringLiteral("ACC_TAKSIRAN_PAJAK_PERK_BIAYA"), QStringLiteral("5010102"));
        setParam(QStringLiteral("ACC_TAKSIRAN_PAJAK_PERK_HUTANG"), QStringLiteral("2010101"));
        grant("akt1", "fr_TaksiranPajakPenghasilan");
        // Three offices with a profit of 151.53 each this year: the
        // estimate 22% of 454.59 = 100.0098, to the cent 100.01.
        for (const char* office : {"001", "002", "010"})
            postJournal("GL", "JU", QDate(2024, 2, 10), office, "fee", {{"1010101", "200.00", "0"}, {"4010101", "0", "200.00"}});
        for (const char* office : {"001", "002", "010"})
            postJournal("GL", "JU", QDate(2024, 3, 10), office, "atk", {{"5010101", "48.47", "0"}, {"1010101", "0", "48.47"}});
        // Last year's income does not count.
        postJournal("GL", "JU", QDate(2023, 12, 10), "001", "fee", {{"1010101", "5000", "0"}, {"4010101", "0", "5000"}});
    }
    void withScreen(const std::function<void(Tfr_TaksiranPajakPenghasilan&)>& body)
    {
        runFromMenu<Tfr_TaksiranPajakPenghasilan>(answers, "Mfr_TaksiranPajakPenghasilan", "Taksiran Pajak Penghasilan", body);
    }
};

}  // namespace

TEST_F(TaxEstimate, SharesAddUpToTheProvisionAndTheQueuedCallPostsTheirJournal)
{
    QString share001;
    withScreen([&](Tfr_TaksiranPajakPenghasilan& f) {
        EXPECT_EQ(f.ReportDate(), QDate(2024, 3, 31));
        EXPECT_EQ(f.MyQTPP.rowCount(), 0);
        answers.clear();
        click(f, "bt_hitungTPP");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Tidak ada data !"});

        answers.nextQuestion(true);
        click(f, "bt_prosesTPP");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Ulang Taksiran Pajak Semua Kantor telah selesai...!!!"));
        ASSERT_EQ(f.MyQTPP.rowCount(), 3);
        click(f, "bt_refresh");
        EXPECT_EQ(f.DBVertGridEh1->item(7, 0)->text(), QStringLiteral("100.01"));
        share001 = f.MyQTPP.text(QStringLiteral("id"));

        // The first office's share, approved, is queued.
        answers.clear();
        approveHere(answers, "spvgl", QStringLiteral("taksiran maret"));
        click(f, "bt_postingjurnal");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil memposting..."));
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT total_lr_konsol, total_laba_konsol, tarif_taksiran_pajak, total_taksiran_bln_lalu_konsol, "
                                  "total_taksiran_bln_ini_konsol, taksiran_pajak_bln_ini FROM %1.master_taksiran_pajak").arg(DbName)),
              QStringList{"454.59|454.59|22.0000|0.00|100.01|100.01"});
    // Three equal shares of 33.34 would make 100.02: the cent goes back
    // from the first office of the greatest profit.
    EXPECT_EQ(rows(QStringLiteral("SELECT kode_kantor, saldo_lr_b4_pajak_bln_ini, taksiran_pajak FROM %1.taksiran_pajak "
                                  "ORDER BY kode_kantor").arg(DbName)),
              (QStringList{"001|151.53|33.33", "002|151.53|33.34", "010|151.53|33.34"}));
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(taksiran_pajak) FROM %1.taksiran_pajak").arg(DbName)), "100.01");

    // Queued, not posted; the runner's call posts it.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source='PTP'").arg(DbName)), "0");
    const QString job = value(QStringLiteral("SELECT job_todo FROM %1.sys_jobtodo WHERE modul='OPJ'").arg(DbName));
    EXPECT_EQ(job, QStringLiteral("CALL `sp_posting_jurnal_PTP`(\"PTP\",") + share001 + u')');
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT m.kode_jurnal, m.tgl_trans, m.kode_kantor, d.kode_perk, d.debet, d.kredit FROM "
                                  "%1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                  "WHERE m.modul_id_source='PTP' AND m.trans_id_source=%2 ORDER BY d.trans_id")
                       .arg(DbName, QuotedStr(share001))),
              (QStringList{"PTP|2024-03-31|001|5010102|33.33|0.00", "PTP|2024-03-31|001|2010101|0.00|33.33"}));
}

TEST_F(TaxEstimate, NextMonthProvidesTheDifferenceAndProsesAllJurnalChecksEveryShare)
{
    exec(QStringLiteral("CALL %1.sp_proses_taksiran_pajak('2024-03-31')").arg(DbName));
    // April adds 545.41 of profit at office 010: 22% of 1000.00 is 220.00,
    // of which March formed 100.01.
    postJournal("GL", "JU", QDate(2024, 4, 5), "010", "fee", {{"1010101", "545.41", "0"}, {"4010101", "0", "545.41"}});
    SystemDate = QDate(2024, 4, 15);
    exec(QStringLiteral("CALL %1.sp_proses_taksiran_pajak('2024-04-30')").arg(DbName));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', total_taksiran_bln_lalu_konsol, total_taksiran_bln_ini_konsol, "
                                   "taksiran_pajak_bln_ini) FROM %1.master_taksiran_pajak WHERE tgl_laporan='2024-04-30'")
                        .arg(DbName)),
              QStringLiteral("100.01|220.00|119.99"));
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(taksiran_pajak) FROM %1.taksiran_pajak WHERE tgl_laporan='2024-04-30'").arg(DbName)),
              "119.99");

    const QString cancelled = value(QStringLiteral("SELECT id FROM %1.taksiran_pajak WHERE tgl_laporan='2024-04-30' AND "
                                                   "kode_kantor='002'").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source) VALUES (%2, 'PTP')").arg(DbName, QuotedStr(cancelled)));
    withScreen([&](Tfr_TaksiranPajakPenghasilan& f) {
        ASSERT_EQ(f.MyQTPP.rowCount(), 3);
        answers.clear();
        answers.nextQuestion(true);
        click(f, "bt_prosesjurnal");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat posting lagi..! (ID: ") + cancelled + u')');
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo").arg(DbName)), "0");

        exec(QStringLiteral("DELETE FROM %1.audit_trans").arg(DbName));
        answers.clear();
        answers.nextQuestion(true);
        approveHere(answers, "spvgl", QStringLiteral("taksiran april"));
        click(f, "bt_prosesjurnal");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Proses Jurnal Pembagian Taksiran Pajak Semua Kantor telah selesai...!!!"));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE modul='OPJ'").arg(DbName)), "3");
}

// February's estimate was never run: March provides what the year's
// estimate still lacks after January's provision, not the whole estimate
// again, so the year's provisions add up to the estimate.
TEST_F(TaxEstimate, AMonthSkippedIsCaughtUpWithoutProvidingTwice)
{
    // January: 500.00 of profit at the head office, 22% = 110.00.
    postJournal("GL", "JU", QDate(2024, 1, 10), "001", "fee", {{"1010101", "500.00", "0"}, {"4010101", "0", "500.00"}});
    exec(QStringLiteral("CALL %1.sp_proses_taksiran_pajak('2024-01-31')").arg(DbName));
    // March: 954.59 of profit for the year, 22% = 210.0098, to the cent 210.01.
    exec(QStringLiteral("CALL %1.sp_proses_taksiran_pajak('2024-03-31')").arg(DbName));
    EXPECT_EQ(rows(QStringLiteral("SELECT tgl_laporan, total_taksiran_bln_lalu_konsol, total_taksiran_bln_ini_konsol, taksiran_pajak_bln_ini "
                                  "FROM %1.master_taksiran_pajak ORDER BY tgl_laporan")
                       .arg(DbName)),
              (QStringList{"2024-01-31|0.00|110.00|110.00", "2024-03-31|110.00|210.01|100.01"}));
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(taksiran_pajak) FROM %1.taksiran_pajak").arg(DbName)), "210.01");
    // Recomputing March changes nothing.
    exec(QStringLiteral("CALL %1.sp_proses_taksiran_pajak('2024-03-31')").arg(DbName));
    EXPECT_EQ(value(QStringLiteral("SELECT taksiran_pajak_bln_ini FROM %1.master_taksiran_pajak WHERE tgl_laporan='2024-03-31'").arg(DbName)),
              "100.01");
}
