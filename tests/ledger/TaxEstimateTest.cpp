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
#include "tests/ledger/TaxEstimateFixture.h"

#include <QThread>
#include <thread>
#include <vector>

using namespace ledgertest;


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

// Goal: whatever order the months are run in -- in order, a month skipped,
// a skipped month run late after the next, an earlier month run again --
// the year's provisions and their posted journals add up to its latest
// estimate. A month earlier than one already provided is refused with the
// later month named (its provision caught this one up already).
// Method: March, April and May with profits of their own, each month run
// from the screen on a business date of its month ("Proses ALL Taksiran
// Pajak", then "Proses All Jurnal" approved and the queue run); each order
// on a fresh year, ending with the books-agree check.
TEST_F(TaxEstimate, TheYearsProvisionsAddUpToItsLatestEstimateWhateverTheOrderOfTheMonths)
{
    // March 454.59 of profit (22% = 100.01); April +545.41 (1,000.00:
    // 220.00); May +250.00 (1,250.00: 275.00).
    postJournal("GL", "JU", QDate(2024, 4, 5), "010", "fee", {{"1010101", "545.41", "0"}, {"4010101", "0", "545.41"}});
    postJournal("GL", "JU", QDate(2024, 5, 6), "002", "fee", {{"1010101", "250.00", "0"}, {"4010101", "0", "250.00"}});
    struct Step {
        int month;
        const char* refusal;  // the message, when the month is refused
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        QStringList provisions;  // "date|provision" of the year, as stored
        const char* latest;      // the latest estimate: the provisions' and the journals' sum
    };
    const char* mayCaughtApril =
        "Maaf, Terjadi Kesalahan/Error...! Taksiran Pajak Mei 2024 sudah dibentuk: April 2024 tidak dapat diproses lagi, "
        "bagiannya sudah termasuk dalam Mei 2024...!";
    const Case cases[] = {
        {"inOrder", {{3, nullptr}, {4, nullptr}, {5, nullptr}},
         {"2024-03-31|100.01", "2024-04-30|119.99", "2024-05-31|55.00"}, "275.00"},
        {"aMonthSkipped", {{3, nullptr}, {5, nullptr}}, {"2024-03-31|100.01", "2024-05-31|174.99"}, "275.00"},
        {"skippedMonthRunLate", {{3, nullptr}, {5, nullptr}, {4, mayCaughtApril}},
         {"2024-03-31|100.01", "2024-05-31|174.99"}, "275.00"},
        {"earlierMonthAgain",
         {{3, nullptr}, {4, nullptr},
          {3, "Maaf, Terjadi Kesalahan/Error...! Taksiran Pajak April 2024 sudah dibentuk: Maret 2024 tidak dapat diproses lagi, "
              "bagiannya sudah termasuk dalam April 2024...!"},
          {5, nullptr}},
         {"2024-03-31|100.01", "2024-04-30|119.99", "2024-05-31|55.00"}, "275.00"},
        {"latestMonthAgain", {{3, nullptr}, {4, nullptr}, {4, nullptr}}, {"2024-03-31|100.01", "2024-04-30|119.99"}, "220.00"},
    };
    const QDate business = SystemDate;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE d FROM %1.transaksi_detail d JOIN %1.transaksi_master m ON m.trans_id = d.master_id "
                            "WHERE m.modul_id_source = 'PTP'").arg(DbName));
        for (const char* t : {"transaksi_master WHERE modul_id_source = 'PTP'", "master_taksiran_pajak", "taksiran_pajak", "sys_jobtodo"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
        for (const Step& step : c.steps) {
            SystemDate = QDate(2024, step.month, 15);
            withScreen([&](Tfr_TaksiranPajakPenghasilan& f) {
                answers.clear();
                answers.nextQuestion(true);
                click(f, "bt_prosesTPP");
                if (step.refusal) {
                    // The question, then the refusal: no completion.
                    EXPECT_EQ(answers.messageTexts().mid(1), QStringList{QString::fromUtf8(step.refusal)}) << step.month;
                    return;
                }
                EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Ulang Taksiran Pajak Semua Kantor telah selesai...!!!"));
                answers.clear();
                answers.nextQuestion(true);
                approveHere(answers, "spvgl", QStringLiteral("taksiran bulanan"));
                click(f, "bt_prosesjurnal");
                EXPECT_EQ(answers.messageTexts().last(),
                          QStringLiteral("Proses Jurnal Pembagian Taksiran Pajak Semua Kantor telah selesai...!!!"));
            });
            EXPECT_EQ(ztest::runJobs(), 0) << step.month;
        }
        EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(tgl_laporan, '|', taksiran_pajak_bln_ini) FROM %1.master_taksiran_pajak "
                                      "ORDER BY tgl_laporan").arg(DbName)),
                  c.provisions);
        EXPECT_EQ(value(QStringLiteral("SELECT SUM(taksiran_pajak_bln_ini) FROM %1.master_taksiran_pajak").arg(DbName)),
                  QString::fromLatin1(c.latest));
        EXPECT_EQ(value(QStringLiteral("SELECT total_taksiran_bln_ini_konsol FROM %1.master_taksiran_pajak "
                                       "ORDER BY tgl_laporan DESC LIMIT 1").arg(DbName)),
                  QString::fromLatin1(c.latest));
        // The journals of the shares: the tax expense the ledger holds.
        EXPECT_EQ(value(QStringLiteral("SELECT SUM(d.debet - d.kredit) FROM %1.transaksi_master m JOIN %1.transaksi_detail d "
                                       "ON d.master_id = m.trans_id WHERE m.modul_id_source = 'PTP' AND d.kode_perk = '5010102'")
                            .arg(DbName)),
                  QString::fromLatin1(c.latest));
        ztest::expectBooksAgreeAt({QDate(2024, 3, 31), QDate(2024, 4, 30), QDate(2024, 5, 31)}, QString::fromLatin1(c.name));
    }
    SystemDate = business;
}

// Two accountants at once: April run late on one workstation while May is
// run on another. The second run waits for the first (one run of a year at
// a time) and counts April as provided, so the year's provisions still add
// up to May's estimate. A third session holds April's row a moment, so
// that both runs are under way together.
TEST_F(TaxEstimate, TwoMonthsRunAtOnceProvideEachShareOnce)
{
    postJournal("GL", "JU", QDate(2024, 4, 5), "010", "fee", {{"1010101", "545.41", "0"}, {"4010101", "0", "545.41"}});
    postJournal("GL", "JU", QDate(2024, 5, 6), "002", "fee", {{"1010101", "250.00", "0"}, {"4010101", "0", "250.00"}});
    exec(QStringLiteral("CALL %1.sp_proses_taksiran_pajak('2024-03-31')").arg(DbName));
    zdb::SqlConnection& holder = ztest::testDb().other();
    ASSERT_TRUE(holder.run(QStringLiteral("START TRANSACTION")));
    ASSERT_TRUE(holder.run(QStringLiteral("INSERT INTO %1.master_taksiran_pajak (tgl_laporan) VALUES ('2024-04-30')").arg(DbName)));
    QStringList errors[2];
    std::vector<std::thread> workstations;
    const char* months[] = {"2024-04-30", "2024-05-31"};
    for (int i = 0; i < 2; ++i) {
        workstations.emplace_back([&, i] {
            zdb::SqlConnection c(QStringLiteral("accountant%1").arg(i));
            ztest::testDb().configure(c);
            if (!c.connect()) {
                errors[i] << QStringLiteral("no connection");
                return;
            }
            if (!c.run(QStringLiteral("CALL %1.sp_proses_taksiran_pajak('%2')").arg(DbName, QString::fromLatin1(months[i]))))
                errors[i] << c.lastError().text();
            c.disconnect();
        });
        QThread::msleep(700);
    }
    EXPECT_TRUE(holder.rollback());
    for (std::thread& t : workstations)
        t.join();
    EXPECT_EQ(errors[0], QStringList());
    EXPECT_EQ(errors[1], QStringList());
    // March 100.01; April 220.00 - 100.01; May 275.00 - 220.00.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(tgl_laporan, '|', total_taksiran_bln_lalu_konsol, '|', taksiran_pajak_bln_ini) "
                                  "FROM %1.master_taksiran_pajak ORDER BY tgl_laporan").arg(DbName)),
              (QStringList{"2024-03-31|0.00|100.01", "2024-04-30|100.01|119.99", "2024-05-31|220.00|55.00"}));
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(taksiran_pajak) FROM %1.taksiran_pajak").arg(DbName)), QStringLiteral("275.00"));
}
