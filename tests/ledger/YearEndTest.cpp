// Goal: the year-end closing moves a branch's income, expense and tax
// balances onto retained earnings in one journal, and never twice: the
// balances are those of the branch's offices at the process date (a stored
// snapshot plus the journal after it) read under the branch's closing lock,
// accounts at zero get no lines, a second closing of the month is refused,
// and two closings started at the same moment post one journal between
// them.
// Method: journals posted straight into the tables of the small bank, the
// screen opened through the menu and answered by script; the concurrent
// closings run their scripts on two connections of their own at once.
#include "core/DataModule.h"
#include "core/MenuCommands.h"
#include "ledger/ProsesTutupTahun.h"
#include "ledger/YearEndClosing.h"
#include "platform/db/SqlScript.h"
#include "tests/ledger/LedgerFixture.h"

#include <QThread>
#include <future>
#include <thread>

using namespace ledgertest;

namespace {

const QDate kClosingDate(2024, 12, 31);

class YearEnd : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        SystemDate = QDate(2024, 12, 31);
        exec(QStringLiteral("INSERT IGNORE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k, "
                            "type_perk) VALUES ('3', 'EKUITAS', '', 0, 'G', 'K', 'MODAL'), "
                            "('3102', 'LABA DITAHAN', '3', 1, 'D', 'K', 'MODAL'), "
                            "('6010101', 'PAJAK PENGHASILAN', '', 0, 'D', 'D', 'PAJAK')")
                 .arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'ACC\\_KODE\\_PERK\\_LABA\\_TAHUN\\_LALU%'").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.neraca_saldo").arg(DbName));
        setParam(QStringLiteral("ACC_KODE_PERK_LABA_TAHUN_LALU"), QStringLiteral("3102"));
        grant("akt1", "fr_ProsesTutupTahun");
    }

    void close(const std::function<void(Tfr_ProsesTutupTahun&)>& body)
    {
        runFromMenu<Tfr_ProsesTutupTahun>(answers, "Mfr_ProsesTutupTahun", "Tutup Transaksi Tahun Berjalan", body);
    }
    static QStringList closingLines()
    {
        return rows(QStringLiteral("SELECT d.kode_perk, d.debet, d.kredit FROM %1.transaksi_master m JOIN %1.transaksi_detail d "
                                   "ON d.master_id = m.trans_id WHERE m.kode_jurnal = 'CLS' ORDER BY d.trans_id")
                        .arg(DbName));
    }
};

}  // namespace

TEST_F(YearEnd, IncomeAndExpenseGoToRetainedEarningsInOneJournal)
{
    // The head office's branch: office 001 and its cash office 002. Branch
    // 010's income is not part of it.
    postJournal("GL", "JU", QDate(2024, 3, 1), "001", "fee", {{"1010101", "700", "0"}, {"4010101", "0", "700"}});
    postJournal("GL", "JU", QDate(2024, 6, 1), "002", "fee", {{"1010101", "300", "0"}, {"4010101", "0", "300"}});
    postJournal("GL", "JU", QDate(2024, 7, 1), "001", "atk", {{"5010101", "400", "0"}, {"1010101", "0", "400"}});
    postJournal("GL", "JU", QDate(2024, 7, 1), "010", "fee", {{"1010101", "999", "0"}, {"4010101", "0", "999"}});
    // After the process date: not closed.
    postJournal("GL", "JU", QDate(2025, 1, 2), "001", "fee", {{"1010101", "50", "0"}, {"4010101", "0", "50"}});
    // An expense account netted to zero gets no lines.
    postJournal("GL", "JU", QDate(2024, 8, 1), "001", "listrik", {{"5010102", "80", "0"}, {"1010101", "0", "80"}});
    postJournal("GL", "JU", QDate(2024, 8, 2), "001", "koreksi", {{"1010101", "80", "0"}, {"5010102", "0", "80"}});

    close([&](Tfr_ProsesTutupTahun& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Proses Tutup Transaksi Tahun Berjalan"));
        EXPECT_EQ(f.tgl_tutup_hari->date(), kClosingDate);
        EXPECT_EQ(f.cb_kantor->currentData().toString(), QStringLiteral("001"));
        // Only the bank-wide key was set: opening copied it to the branch's.
        EXPECT_EQ(f.kode_perkiraan_laba_ditahan->text(), QStringLiteral("3102"));
        EXPECT_EQ(f.nama_perkiraan_laba_ditahan->text(), QStringLiteral("LABA DITAHAN"));
        answers.nextQuestion(true);
        click(f, "bt_proses");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Yakin melakukan Proses Tutup Transaksi Tahun 2024 ?")));
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Tutup Transaksi Tahunan telah selesai..."));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='ACC_KODE_PERK_LABA_TAHUN_LALU001'").arg(DbName)),
              QStringLiteral("3102"));
    EXPECT_EQ(rows(QStringLiteral("SELECT kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, userid, kode_kantor FROM "
                                  "%1.transaksi_master WHERE kode_jurnal='CLS'").arg(DbName)),
              QStringList{"CLS||2024-12-31|Clossing Entry|CLS|501|001"});
    EXPECT_EQ(closingLines(), (QStringList{"4010101|1000.00|0.00", "3102|0.00|1000.00", "3102|400.00|0.00",
                                           "5010101|0.00|400.00"}));

    // Again in the same month: refused, nothing more posted.
    answers.clear();
    close([&](Tfr_ProsesTutupTahun& f) {
        click(f, "bt_proses");
        EXPECT_EQ(answers.messageTexts(),
                  QStringList{"Proses sudah pernah dijalankan, Lakukan Proses Pembatalan terlebih dahulu...!"});
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE kode_jurnal='CLS'").arg(DbName)), "1");
}

TEST_F(YearEnd, BalancesStartFromTheStoredSnapshotAndABranchWithoutBalancesGetsABareJournal)
{
    // November's snapshot holds 600 of income and 90 of tax; December adds
    // 400 of income. Lines before the snapshot are in it already.
    exec(QStringLiteral("INSERT INTO %1.neraca_saldo (kode_perk, tgl_laporan, kode_kantor, saldo_akhir) VALUES "
                        "('4010101', '2024-11-30', '001', 600), ('6010101', '2024-11-30', '001', 90)")
             .arg(DbName));
    postJournal("GL", "JU", QDate(2024, 11, 5), "001", "fee", {{"1010101", "600", "0"}, {"4010101", "0", "600"}});
    postJournal("GL", "JU", QDate(2024, 12, 5), "001", "fee", {{"1010101", "400", "0"}, {"4010101", "0", "400"}});
    auto& c = dm_qln1->MyCon2;
    const auto balances = ledger::ReadClosingBalances(c, QStringLiteral("001"), kClosingDate);
    std::map<QString, Amount> byAccount;
    for (const auto& b : balances)
        byAccount[b.kode_perk] = b.saldo;
    EXPECT_EQ(byAccount[QStringLiteral("4010101")], Amount::fromInt(1000));
    EXPECT_EQ(byAccount[QStringLiteral("6010101")], Amount::fromInt(90));
    EXPECT_EQ(byAccount[QStringLiteral("5010101")], Amount());

    // Branch 010 has no balances: one journal without lines.
    close([&](Tfr_ProsesTutupTahun& f) {
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("010")));
        Q_EMIT f.cb_kantor->activated(f.cb_kantor->currentIndex());
        answers.nextQuestion(true);
        click(f, "bt_proses");
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE kode_jurnal='CLS' AND kode_kantor='010'")
                        .arg(DbName)),
              "1");
    EXPECT_EQ(closingLines(), QStringList());
}

TEST_F(YearEnd, TwoClosingsAtOnceLeaveOneJournal)
{
    postJournal("GL", "JU", QDate(2024, 3, 1), "001", "fee", {{"1010101", "1000", "0"}, {"4010101", "0", "1000"}});
    auto& c = dm_qln1->MyCon2;
    // Both workstations found no closing and built their scripts.
    ASSERT_FALSE(ledger::ClosingExists(c, QStringLiteral("001"), kClosingDate));
    const auto lines = ledger::rules::ClosingLines(ledger::ReadClosingBalances(c, QStringLiteral("001"), kClosingDate),
                                                   QStringLiteral("3102"));
    QStringList scripts[2];
    for (QStringList& s : scripts)
        s = ledger::ClosingScript(value(QStringLiteral("SELECT %1.get_next_id()").arg(DbName)), QStringLiteral("001"), kClosingDate,
                                  QStringLiteral("501"), lines);
    zdb::ScriptResult results[2];
    std::thread runs[2];
    for (int i = 0; i < 2; ++i)
        runs[i] = std::thread([&, i] {
            zdb::SqlConnection other(QStringLiteral("tutup_tahun_%1").arg(i));
            db().configure(other);
            ASSERT_TRUE(other.connect());
            results[i] = zdb::runScript(other, scripts[i].join(u'\n'));
            other.disconnect();
        });
    for (std::thread& t : runs)
        t.join();
    EXPECT_NE(results[0].ok, results[1].ok);
    const QString refusal = results[0].ok ? results[1].error : results[0].error;
    EXPECT_TRUE(refusal.contains(QStringLiteral("Proses sudah pernah dijalankan"))) << refusal.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE kode_jurnal='CLS'").arg(DbName)), "1");
    EXPECT_EQ(closingLines().size(), 2);
}

// Another workstation holds the branch's closing lock and books a late
// December income under it while this closing is started: the closing
// waits for the lock and reads the balances under it, so the income it
// committed meanwhile is closed too and the income account ends at zero.
TEST_F(YearEnd, BalancesAreReadUnderTheClosingLock)
{
    postJournal("GL", "JU", QDate(2024, 3, 1), "001", "fee", {{"1010101", "1000", "0"}, {"4010101", "0", "1000"}});
    std::promise<void> locked;
    std::thread other([&] {
        zdb::SqlConnection c(QStringLiteral("tutup_tahun_lain"));
        db().configure(c);
        ASSERT_TRUE(c.connect());
        const QString id = QStringLiteral("(SELECT %1.get_next_id())").arg(DbName);
        ASSERT_TRUE(c.startTransaction());
        ASSERT_TRUE(c.run(QStringLiteral("CALL %1.sp_acc_kunci_tutup_tahun('001', '2024-12-31')").arg(DbName)));
        ASSERT_TRUE(c.run(QStringLiteral("SET @late = %1").arg(id)));
        ASSERT_TRUE(c.run(QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                                         "userid, kode_kantor, waktu) VALUES (@late, 'JU', 'B-LATE', '2024-12-31', 'fee', 'GL', '501', '001', NOW())")
                              .arg(DbName)));
        ASSERT_TRUE(c.run(QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan) VALUES "
                                         "(%1.get_next_id(), @late, '1010101', 250, 0, 'fee'), (%1.get_next_id(), @late, '4010101', 0, 250, 'fee')")
                              .arg(DbName)));
        locked.set_value();
        QThread::msleep(1500);
        EXPECT_TRUE(c.commit());
        c.disconnect();
    });
    locked.get_future().wait();
    close([&](Tfr_ProsesTutupTahun& f) {
        answers.nextQuestion(true);
        click(f, "bt_proses");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Tutup Transaksi Tahunan telah selesai..."));
    });
    other.join();
    EXPECT_EQ(closingLines(), (QStringList{"4010101|1250.00|0.00", "3102|0.00|1250.00"}));
}

TEST(YearEndRules, ClosingLinesMoveEveryClassOntoRetainedEarnings)
{
    using namespace ledger::rules;
    const std::vector<ClosingBalance> balances{
        {QStringLiteral("501"), QStringLiteral("BIAYA"), Amount::fromInt(400)},
        {QStringLiteral("401"), QStringLiteral("PENDAPATAN"), Amount::fromInt(1000)},
        {QStringLiteral("402"), QStringLiteral("PENDAPATAN"), Amount()},
        {QStringLiteral("601"), QStringLiteral("PAJAK"), Amount::fromInt(-25)},
        {QStringLiteral("101"), QStringLiteral("HARTA"), Amount::fromInt(5)}};
    QStringList out;
    Amount debet, kredit;
    for (const ClosingLine& l : ClosingLines(balances, QStringLiteral("3102"))) {
        out << l.kode_perk + u'|' + l.debet.toSql(2) + u'|' + l.kredit.toSql(2);
        debet += l.debet;
        kredit += l.kredit;
    }
    EXPECT_EQ(out, (QStringList{"401|1000.00|0.00", "3102|0.00|1000.00", "3102|400.00|0.00", "501|0.00|400.00",
                                "3102|-25.00|0.00", "601|0.00|-25.00"}));
    EXPECT_EQ(debet, kredit);
}
