// Goal: settings read with defaults that persist, closing dates, office
// look-ups, and counters that never hand one number to two workstations.
#include "core/DataModule.h"
#include "core/MyWuxLib.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QSet>
#include <QThread>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <thread>

namespace {
class ParamTable : public ::testing::Test {
protected:
    void SetUp() override { db = &ztest::testDb(); }
    QString param(const QString& key)
    {
        return db->value(QStringLiteral("SELECT COALESCE(`value`, '<null>') FROM %1.parameter WHERE id='%2'").arg(DbName, key));
    }
    ztest::TestDb* db = nullptr;
    ztest::ScriptedAnswers answers;
};
}  // namespace

TEST_F(ParamTable, MissingKeyIsInsertedWithItsDefault)
{
    db->exec(QStringLiteral("DELETE FROM %1.parameter WHERE id='MAX_LIMIT_LAPORAN'").arg(DbName));
    EXPECT_EQ(GetParam(QStringLiteral("MAX_LIMIT_LAPORAN"), QStringLiteral("2")), QStringLiteral("2"));
    EXPECT_EQ(param(QStringLiteral("MAX_LIMIT_LAPORAN")), QStringLiteral("2"));
    // An existing row wins over a different default.
    EXPECT_EQ(GetParam(QStringLiteral("MAX_LIMIT_LAPORAN"), QStringLiteral("9")), QStringLiteral("2"));
    EXPECT_EQ(GetSetting(QStringLiteral("any group"), QStringLiteral("MAX_LIMIT_LAPORAN"), QStringLiteral("9")), QStringLiteral("2"));
}

TEST_F(ParamTable, EmptyAndNullValuesReadEmptyAndAreNotRewritten)
{
    db->exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES ('P_EMPTY', ''), ('P_NULL', NULL)").arg(DbName));
    EXPECT_EQ(GetParam(QStringLiteral("P_EMPTY"), QStringLiteral("x")), QString());
    EXPECT_EQ(GetParam(QStringLiteral("P_NULL"), QStringLiteral("x")), QString());
    EXPECT_EQ(param(QStringLiteral("P_EMPTY")), QString());
    EXPECT_EQ(param(QStringLiteral("P_NULL")), QStringLiteral("<null>"));
    EXPECT_TRUE(SetParam(QStringLiteral("P_EMPTY"), QStringLiteral("now set")));
    EXPECT_EQ(param(QStringLiteral("P_EMPTY")), QStringLiteral("now set"));
}

TEST_F(ParamTable, ClosingDates)
{
    EXPECT_EQ(GetLastClosingDate(QStringLiteral("777")), QDate(2013, 9, 30));
    EXPECT_EQ(param(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI777")), QStringLiteral("30/09/2013"));
    SetParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN777"), QStringLiteral("31/01/2024"));
    EXPECT_EQ(GetLastMonthClosingDate(QStringLiteral("777")), QDate(2024, 1, 31));
    SetParam(QStringLiteral("SYS_TANGGAL_TUTUP_KAS777"), QStringLiteral("2024-01-31"));
    EXPECT_THROW(GetLastCashClosingDate(QStringLiteral("777")), zdb::DbError);
}

TEST_F(ParamTable, OfficeLookups)
{
    db->exec(QStringLiteral("INSERT IGNORE INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) "
                            "VALUES ('011', '010', 'KAS PASAR', '101')").arg(DbName));
    EXPECT_EQ(GetBranchOfOffice(QStringLiteral("011")), QStringLiteral("010"));
    EXPECT_EQ(GetOfficeName(QStringLiteral("011")), QStringLiteral("KAS PASAR"));
    EXPECT_EQ(GetOfficeSandi(QStringLiteral("011")), QStringLiteral("101"));
    EXPECT_EQ(GetBranchOfOffice(QStringLiteral("999")), QString());
    EXPECT_EQ(GetHeadOfficeBranch(), QStringLiteral("001"));
}

TEST_F(ParamTable, CounterPeekAndTake)
{
    EXPECT_EQ(NextCounter(QStringLiteral("NO_PELUNASAN_001"), false), QStringLiteral("1"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT nomor FROM %1.counter WHERE setting='NO_PELUNASAN_001'").arg(DbName)),
              QStringLiteral("0"));
    EXPECT_EQ(NextCounter(QStringLiteral("NO_PELUNASAN_001"), true), QStringLiteral("1"));
    EXPECT_EQ(NextCounter(QStringLiteral("NO_PELUNASAN_001"), false), QStringLiteral("2"));
    EXPECT_EQ(NextCounter(QStringLiteral("NO_PELUNASAN_001"), true), QStringLiteral("2"));
    EXPECT_EQ(NextCounter(QStringLiteral("NEW_COUNTER"), true), QStringLiteral("1"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT nomor FROM %1.counter WHERE setting='NEW_COUNTER'").arg(DbName)),
              QStringLiteral("1"));
}

TEST_F(ParamTable, CountersNeverHandOneNumberToTwoWorkstations)
{
    // Four workstations, each on its own connection, take numbers at once.
    constexpr int kStations = 4, kTakes = 40;
    std::vector<QStringList> taken(kStations);
    std::vector<std::thread> threads;
    const auto& base = dm_qln1->MyCon2.settings();
    for (int s = 0; s < kStations; ++s) {
        threads.emplace_back([&, s] {
            zdb::SqlConnection c(QStringLiteral("station%1").arg(s));
            c.settings() = base;
            if (!c.connect())
                return;
            for (int i = 0; i < kTakes; ++i)
                taken[s] << TakeCounter(c, QStringLiteral("RACE"));
        });
    }
    for (auto& t : threads)
        t.join();
    QSet<QString> all;
    int total = 0;
    for (const auto& list : taken) {
        total += list.size();
        for (const QString& n : list)
            all.insert(n);
    }
    EXPECT_EQ(total, kStations * kTakes);
    EXPECT_EQ(all.size(), total);
    EXPECT_TRUE(all.contains(QString::number(kStations * kTakes)));
}

TEST_F(ParamTable, RowIdsStayUniqueUnderTwoConcurrentRuns)
{
    // Two runs on their own connections draw identifiers at once, a block
    // per batch (one statement of many rows, as a month-end batch does) and
    // one by one between (as a teller's save does): with the sequence's
    // cache shared by every session, no identifier reaches both.
    constexpr int kRuns = 2, kBatches = 15, kBlock = 200;
    std::vector<QVector<qint64>> taken(kRuns);
    std::vector<QString> errors(kRuns);
    std::vector<std::thread> threads;
    const auto& base = dm_qln1->MyCon2.settings();
    for (int r = 0; r < kRuns; ++r) {
        threads.emplace_back([&, r] {
            zdb::SqlConnection c(QStringLiteral("idrun%1").arg(r));
            c.settings() = base;
            if (!c.connect()) {
                errors[r] = c.lastError().text();
                return;
            }
            for (int b = 0; b < kBatches; ++b) {
                zdb::SqlQuery block(&c, QStringLiteral("SELECT %1.get_next_id() FROM %1.seq_1_to_%2").arg(DbName).arg(kBlock));
                zdb::SqlQuery single(&c, QStringLiteral("SELECT %1.get_next_id()").arg(DbName));
                if (!block.open() || !single.open()) {
                    errors[r] = c.lastError().text();
                    return;
                }
                for (int i = 0; i < block.rowCount(); ++i)
                    taken[r] << block.value(i, 0).toLongLong();
                taken[r] << single.value(0, 0).toLongLong();
            }
        });
    }
    for (auto& t : threads)
        t.join();
    QSet<qint64> all;
    for (int r = 0; r < kRuns; ++r) {
        EXPECT_TRUE(errors[r].isEmpty()) << qPrintable(errors[r]);
        EXPECT_EQ(taken[r].size(), kBatches * (kBlock + 1));
        for (qint64 id : taken[r])
            all.insert(id);
    }
    EXPECT_EQ(all.size(), kRuns * kBatches * (kBlock + 1));
    // The demo's and the tests' SETVAL still move the next identifier past
    // the rows they wrote by hand, cache or not.
    const qint64 high = *std::max_element(all.begin(), all.end()) + 5000;
    db->exec(QStringLiteral("SELECT SETVAL(%1.seq_next_id, %2)").arg(DbName).arg(high));
    EXPECT_GT(GetSQLValue(QStringLiteral("SELECT %1.get_next_id()").arg(DbName)).toLongLong(), high);
}

TEST_F(ParamTable, ServerRoutines)
{
    // The session runs on the bank's clock, not the machine's: in the evening
    // UTC it is already tomorrow in Jakarta.
    EXPECT_EQ(GetSQLValue(QStringLiteral("SELECT %1.get_tgl()").arg(DbName)), ztest::bankToday().toString(Qt::ISODate));
    EXPECT_EQ(GetSQLValue(QStringLiteral("SELECT %1.get_jam()").arg(DbName)).size(), 8);
    const qint64 a = GetSQLValue(QStringLiteral("SELECT %1.get_next_id()").arg(DbName)).toLongLong();
    const qint64 b = GetSQLValue(QStringLiteral("SELECT %1.get_next_id()").arg(DbName)).toLongLong();
    EXPECT_GT(b, a);
    const QString sel = QStringLiteral("SELECT %1.get_auto_next_id('%1', 'flg_otorisasi')").arg(DbName);
    const qint64 c = GetSQLValue(sel).toLongLong();
    EXPECT_EQ(GetSQLValue(sel).toLongLong(), c + 1);
    db->exec(QStringLiteral("INSERT IGNORE INTO %1.perkiraan (kode_perk, kode_induk, g_or_d) VALUES ('1', '', 'G'), ('101', '1', 'D')").arg(DbName));
    EXPECT_EQ(GetSQLValue(QStringLiteral("SELECT %1.AccPerkiraanIsHaveSub('1')").arg(DbName)), QStringLiteral("1"));
    EXPECT_EQ(GetSQLValue(QStringLiteral("SELECT %1.AccPerkiraanIsHaveSub('101')").arg(DbName)), QStringLiteral("0"));
    db->exec(QStringLiteral("INSERT IGNORE INTO %1.tabung (no_rekening) VALUES ('T1')").arg(DbName));
    db->exec(QStringLiteral("INSERT IGNORE INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, my_kode_trans, pokok) VALUES "
                            "(1, '2024-01-02', 'T1', '100', 1000000.50), (2, '2024-01-05', 'T1', '200', 250000), "
                            "(3, '2024-02-01', 'T1', '100', 10)").arg(DbName));
    EXPECT_EQ(GetSQLValue(QStringLiteral("SELECT %1.TabGetSaldoAkhir('T1', '2024-01-31')").arg(DbName)), QStringLiteral("750000.50"));
    ASSERT_TRUE(RunSQL(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir('T1')").arg(DbName)));
    EXPECT_EQ(db->value(QStringLiteral("SELECT saldo_akhir FROM %1.tabung WHERE no_rekening='T1'").arg(DbName)), QStringLiteral("750010.50"));
}

TEST_F(ParamTable, AutoNextIdStaysAboveKeysWrittenByHand)
{
    // Rows inserted with keys of their own (a repair, an import) must never
    // be handed out again, whether the counter of the table is new or old.
    auto next = [](const char* table) {
        return GetSQLValue(QStringLiteral("SELECT %1.get_auto_next_id('%1', '%2')").arg(DbName, QString::fromLatin1(table)))
            .toLongLong();
    };
    db->exec(QStringLiteral("DELETE FROM %1.sys_auto_id WHERE table_name IN ('flg_otorisasi', 'invtrans')").arg(DbName));
    db->exec(QStringLiteral("INSERT INTO %1.flg_otorisasi (id, user_id) VALUES (5000, 'x')").arg(DbName));
    EXPECT_EQ(next("flg_otorisasi"), 5001);  // a counter new to the table
    db->exec(QStringLiteral("INSERT INTO %1.flg_otorisasi (id, user_id) VALUES (7000, 'x')").arg(DbName));
    EXPECT_EQ(next("flg_otorisasi"), 7001);  // an existing counter jumps over the row
    EXPECT_EQ(next("flg_otorisasi"), 7002);
    db->exec(QStringLiteral("INSERT INTO %1.invtrans (invtrans_id, tgl_trans, inventaris_id) VALUES (41, '2024-01-02', 'A')").arg(DbName));
    EXPECT_EQ(next("invtrans"), 42);
    // A table with an AUTO_INCREMENT key: above its counter.
    db->exec(QStringLiteral("INSERT INTO %1.hari_libur (id, tgl, keterangan) VALUES (900, '2024-12-25', 'NATAL')").arg(DbName));
    EXPECT_EQ(next("hari_libur"), 901);
    // The partners' custody rows, read by their key: a counter new to the
    // table and one that an import has since passed.
    db->exec(QStringLiteral("DELETE FROM %1.sys_auto_id WHERE table_name IN ('jaminan_header_fintech', 'jaminan_dokument_fintech')").arg(DbName));
    db->exec(QStringLiteral("DELETE FROM %1.jaminan_header_fintech").arg(DbName));
    db->exec(QStringLiteral("DELETE FROM %1.jaminan_dokument_fintech").arg(DbName));
    db->exec(QStringLiteral("INSERT INTO %1.jaminan_header_fintech (id, nomor) VALUES (300, 'H300')").arg(DbName));
    EXPECT_EQ(next("jaminan_header_fintech"), 301);
    db->exec(QStringLiteral("INSERT INTO %1.jaminan_header_fintech (id, nomor) VALUES (310, 'H310')").arg(DbName));
    EXPECT_EQ(next("jaminan_header_fintech"), 311);
    EXPECT_EQ(next("jaminan_dokument_fintech"), 1);
    db->exec(QStringLiteral("INSERT INTO %1.jaminan_dokument_fintech (id, agunan_id) VALUES (20, 'A20')").arg(DbName));
    EXPECT_EQ(next("jaminan_dokument_fintech"), 21);
    db->exec(QStringLiteral("DELETE FROM %1.flg_otorisasi WHERE user_id='x'").arg(DbName));
    db->exec(QStringLiteral("DELETE FROM %1.invtrans").arg(DbName));
    db->exec(QStringLiteral("DELETE FROM %1.hari_libur WHERE id=900").arg(DbName));
    db->exec(QStringLiteral("DELETE FROM %1.jaminan_header_fintech").arg(DbName));
    db->exec(QStringLiteral("DELETE FROM %1.jaminan_dokument_fintech").arg(DbName));
}

TEST_F(ParamTable, AssetBalanceFollowsItsTransactionsAndRunsAgainUnchanged)
{
    db->exec(QStringLiteral("DELETE FROM %1.invtrans").arg(DbName));
    db->exec(QStringLiteral("REPLACE INTO %1.inventaris (inventaris_id, nilai_perolehan, nilai_buku, akumulasi_penyusutan) "
                            "VALUES ('001.000001', 12000000, 99, 99), ('001.000002', 500, 500, 0)").arg(DbName));
    // Migration pair (109/100 cost, 109/300 depreciation taken over), two
    // monthly charges, a transfer out and back in (no effect), a part sale.
    db->exec(QStringLiteral("INSERT INTO %1.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, pokok) VALUES "
                            "(1, '2024-01-01', '001.000001', '109', 100, 12000000.00), "
                            "(2, '2024-01-01', '001.000001', '109', 300, 3000000.00), "
                            "(3, '2024-01-31', '001.000001', '200', 200, 250000.25), "
                            "(4, '2024-02-29', '001.000001', '200', 200, 250000.25), "
                            "(5, '2024-03-05', '001.000001', '305', 300, 8499999.50), "
                            "(6, '2024-03-05', '001.000001', '105', 100, 8499999.50), "
                            "(7, '2024-03-20', '001.000001', '303', 300, 1000000.00), "
                            "(8, '2024-03-20', '001.000002', '200', 200, 100.00)").arg(DbName));
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(RunSQL(QStringLiteral("CALL %1.sp_INVSetSaldoAkhir('001.000001')").arg(DbName)));
        EXPECT_EQ(db->value(QStringLiteral("SELECT nilai_buku FROM %1.inventaris WHERE inventaris_id='001.000001'").arg(DbName)),
                  QStringLiteral("7499999.50")) << "run " << run;
        EXPECT_EQ(db->value(QStringLiteral("SELECT akumulasi_penyusutan FROM %1.inventaris WHERE inventaris_id='001.000001'")
                                .arg(DbName)),
                  QStringLiteral("3500000.50")) << "run " << run;
    }
    // Only the named asset is touched.
    EXPECT_EQ(db->value(QStringLiteral("SELECT nilai_buku FROM %1.inventaris WHERE inventaris_id='001.000002'").arg(DbName)),
              QStringLiteral("500.00"));
    db->exec(QStringLiteral("DELETE FROM %1.invtrans").arg(DbName));
}

TEST_F(ParamTable, GetParamRacingASaveKeepsTheSavedValue)
{
    // Another workstation saves the key (its transaction still open) just
    // after our read found it missing; our insert of the default waits for
    // it and must not overwrite what it saved.
    db->exec(QStringLiteral("DELETE FROM %1.parameter WHERE id='P_RACE'").arg(DbName));
    const auto base = dm_qln1->MyCon2.settings();
    std::atomic<bool> holding{false};
    std::thread other([&] {
        zdb::SqlConnection c(QStringLiteral("param_race_station"));
        c.settings() = base;
        if (!c.connect() || !c.startTransaction()
            || !c.run(QStringLiteral("INSERT INTO %1.parameter (id, `value`) VALUES ('P_RACE', 'disimpan')").arg(DbName))) {
            holding = true;
            return;
        }
        holding = true;
        QThread::msleep(400);
        c.commit();
    });
    while (!holding)
        QThread::msleep(5);
    EXPECT_EQ(GetParam(QStringLiteral("P_RACE"), QStringLiteral("bawaan")), QStringLiteral("disimpan"));
    other.join();
    EXPECT_EQ(param(QStringLiteral("P_RACE")), QStringLiteral("disimpan"));
}

TEST_F(ParamTable, RefusedWriteIsReportedAndChangesNothing)
{
    db->exec(QStringLiteral("DELETE FROM %1.wuxo_logbin").arg(DbName));
    ASSERT_TRUE(SetParam(QStringLiteral("P_LONG"), QStringLiteral("pendek")));
    // Too long for the column: refused by the server, never cut short.
    EXPECT_FALSE(SetParam(QStringLiteral("P_LONG"), QString(70000, u'x')));
    EXPECT_EQ(param(QStringLiteral("P_LONG")), QStringLiteral("pendek"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1.wuxo_logbin WHERE error_msg LIKE '%too long%'").arg(DbName)),
              QStringLiteral("1"));
}

TEST_F(ParamTable, RunScopeReadsEachSettingOnceAndKeepsItsOwnWritesCurrent)
{
    db->exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES ('P_RUN', 'first'), ('P_RUN_SET', 'old')").arg(DbName));
    db->exec(QStringLiteral("DELETE FROM %1.parameter WHERE id='P_RUN_NEW'").arg(DbName));
    {
        const ParamRunScope run;
        EXPECT_EQ(GetParam(QStringLiteral("P_RUN"), QStringLiteral("x")), QStringLiteral("first"));
        // Another workstation's change during the run is not seen: the run
        // books every row with the settings it started with.
        db->exec(QStringLiteral("UPDATE %1.parameter SET `value`='second' WHERE id='P_RUN'").arg(DbName));
        EXPECT_EQ(GetParam(QStringLiteral("P_RUN"), QStringLiteral("x")), QStringLiteral("first"));
        {
            const ParamRunScope nested;  // shares the run's values, and leaves them when it ends
            EXPECT_EQ(GetParam(QStringLiteral("P_RUN"), QStringLiteral("x")), QStringLiteral("first"));
        }
        EXPECT_EQ(GetParam(QStringLiteral("P_RUN"), QStringLiteral("x")), QStringLiteral("first"));
        // A missing key is inserted with its default once and then remembered.
        EXPECT_EQ(GetParam(QStringLiteral("P_RUN_NEW"), QStringLiteral("d")), QStringLiteral("d"));
        EXPECT_EQ(param(QStringLiteral("P_RUN_NEW")), QStringLiteral("d"));
        db->exec(QStringLiteral("DELETE FROM %1.parameter WHERE id='P_RUN_NEW'").arg(DbName));
        EXPECT_EQ(GetParam(QStringLiteral("P_RUN_NEW"), QStringLiteral("e")), QStringLiteral("d"));
        // The run's own write is what it reads next.
        EXPECT_EQ(GetParam(QStringLiteral("P_RUN_SET"), QStringLiteral("x")), QStringLiteral("old"));
        EXPECT_TRUE(SetParam(QStringLiteral("P_RUN_SET"), QStringLiteral("new")));
        EXPECT_EQ(GetParam(QStringLiteral("P_RUN_SET"), QStringLiteral("x")), QStringLiteral("new"));
    }
    // Past the run every read goes to the server again.
    EXPECT_EQ(GetParam(QStringLiteral("P_RUN"), QStringLiteral("x")), QStringLiteral("second"));
    EXPECT_EQ(GetParam(QStringLiteral("P_RUN_NEW"), QStringLiteral("e")), QStringLiteral("e"));
}
