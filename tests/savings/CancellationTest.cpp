// Goal: a booked savings transaction is cancelled under authorisation with
// its cancellation mark, a reversing row and a mirror journal, the balance
// restored and the journals netting to zero; a cancellation that would take
// money an account no longer holds is refused (also the counter account of
// a transfer); a transaction is cancelled once only. And two withdrawals of
// one account at the same moment never both pass its balance.

#include "core/SaveScript.h"
#include "platform/db/SqlScript.h"
#include "savings/BlockStore.h"
#include "savings/TellerStore.h"
#include "tests/savings/SavingsFixture.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace savtest;
namespace rules = savings::rules;

namespace {

// Debit minus credit per account over every savings journal.
QStringList netOfSavingsJournals()
{
    return rows(QStringLiteral("SELECT CONCAT(d.kode_perk, ' ', SUM(d.debet) - SUM(d.kredit)) FROM %1.transaksi_detail d JOIN "
                               "%1.transaksi_master m ON m.trans_id = d.master_id WHERE m.modul_id_source = 'TAB' "
                               "GROUP BY d.kode_perk ORDER BY d.kode_perk")
                    .arg(DbName));
}

class SavingsCancellation : public SavingsTest {};

}  // namespace

TEST_F(SavingsCancellation, CancelledDepositRestoresTheBalanceAndNetsTheJournalToZero)
{
    const qint64 id = book(tellerSave("100", "001.000102", "500000"));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000102")), rupiah("750000"));
    cancelSavingsRow(answers, id);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil membatalkan (1 record)")));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000102")), rupiah("250000"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', modul_id_source, tgl_batal, user_id, alasan, otorisasi, kode_kantor) "
                                   "FROM %1.audit_trans WHERE trans_id=%2")
                        .arg(DbName, QString::number(id))),
              QStringLiteral("TAB|2024-03-15|701|salah input|711|001"));
    const QString reversal = value(QStringLiteral("SELECT tabtrans_id FROM %1.tabtrans WHERE trans_id_source=%2").arg(DbName).arg(id));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', my_kode_trans, kode_trans, pokok, sandi_trans, modul_id_source, "
                                   "otorisasi, keterangan) FROM %1.tabtrans WHERE tabtrans_id=%2")
                        .arg(DbName, reversal)),
              QStringLiteral("100|100|-500000.00|07|TAB|711|Koreksi Transaksi 100"));
    // The mirror journal belongs to the reversing row and undoes the deposit's.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE trans_id_source=%2").arg(DbName, reversal)), "1");
    EXPECT_EQ(netOfSavingsJournals(), (QStringList{QStringLiteral("1010101 0.00"), QStringLiteral("2010102 0.00")}));

    // Once only: the screen refuses, and so does the mark's unique key.
    answers.clear();
    runFromMenu<Tfr_BatalTransaksiTabungan>(answers, "Mfr_BatalTransaksiTabungan", [&](Tfr_BatalTransaksiTabungan& f) {
        click(f, "bt_refresh");
        for (int r = 0; r < f.MyQTabTrans.rowCount(); ++r) {
            f.DBGrid1->setCurrentRow(r);
            click(f, "bt_batal");
        }
    });
    // The deposit's money is gone with its reversal (the balance is checked
    // first); the reversing row belongs to the deposit.
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("karena saldo saat ini < jumlah transaksi yang dibatalkan")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Transaksi ini merupakan transaksi antar rekening")));
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_FALSE(RunSQL(QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source) VALUES (%2, 'TAB')")
                            .arg(DbName, QuotedStr(QString::number(id)))));
}

TEST_F(SavingsCancellation, DepositAlreadySpentIsNotCancelled)
{
    const qint64 deposit = book(tellerSave("100", "001.000105", "500000"));
    book(tellerSave("200", "001.000105", "100000"));
    runFromMenu<Tfr_BatalTransaksiTabungan>(answers, "Mfr_BatalTransaksiTabungan", [&](Tfr_BatalTransaksiTabungan& f) {
        click(f, "bt_refresh");
        for (int r = 0; r < f.MyQTabTrans.rowCount(); ++r)
            if (f.MyQTabTrans.value(r, f.MyQTabTrans.fieldIndex(QStringLiteral("tabtrans_id"))).toLongLong() == deposit)
                f.DBGrid1->setCurrentRow(r);
        click(f, "bt_batal");
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("karena saldo saat ini < jumlah transaksi yang dibatalkan")));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000105")), rupiah("400000"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.audit_trans").arg(DbName)), "0");
}

// A deposit whose money is now held by a block cannot be taken back: the
// balance would fall below the blocked amount.
TEST_F(SavingsCancellation, DepositHeldByABlockIsNotCancelled)
{
    const qint64 deposit = book(tellerSave("100", "001.000102", "500000"));
    ASSERT_TRUE(RunSQL(savings::PlaceBlockStatement(QStringLiteral("001.000102"), kBusinessDate, QStringLiteral("LAINNYA"),
                                                    QStringLiteral("jaminan"), rupiah("600000"), QStringLiteral("701"), false)));
    cancelSavingsRow(answers, deposit, [&] { answers.nextQuestion(false); });  // no retry after the server's refusal
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("karena saldo saat ini < jumlah transaksi yang dibatalkan")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Proses berhasil membatalkan")));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000102")), rupiah("750000"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.audit_trans").arg(DbName)), "0");
}

TEST_F(SavingsCancellation, TransferReversalChecksTheCounterAccountThenReversesBothLegs)
{
    const qint64 transfer = book(tellerSave("204", "001.000101", "100000", "001.000102"));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000102")), rupiah("350000"));
    book(tellerSave("200", "001.000102", "300000"));

    // The counter account no longer holds the 100,000: refused inside the
    // save, the retry declined, nothing written and no success shown.
    cancelSavingsRow(answers, transfer, [&] { answers.nextQuestion(false); });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Transaksi tidak dapat dibatalkan, karena saldo saat ini")));
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Proses berhasil membatalkan")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.audit_trans").arg(DbName)), "0");
    EXPECT_EQ(balanceOf(QStringLiteral("001.000101")), rupiah("900000"));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000102")), rupiah("50000"));

    // Once the money is back, both legs are reversed and both balances follow.
    book(tellerSave("100", "001.000102", "100000"));
    answers.clear();
    cancelSavingsRow(answers, transfer);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses berhasil membatalkan (1 record)")));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, my_kode_trans, kode_trans, pokok, sandi_trans) FROM "
                                  "%1.tabtrans WHERE trans_id_source=%2 AND pokok < 0 ORDER BY no_rekening")
                       .arg(DbName)
                       .arg(transfer)),
              (QStringList{QStringLiteral("001.000101|200|204|-100000.00|06"), QStringLiteral("001.000102|100|104|-100000.00|07")}));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000101")), rupiah("1000000"));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000102")), rupiah("50000"));

    // Cancelled once, never again.
    answers.clear();
    runFromMenu<Tfr_BatalTransaksiTabungan>(answers, "Mfr_BatalTransaksiTabungan", [&](Tfr_BatalTransaksiTabungan& f) {
        click(f, "bt_refresh");
        for (int r = 0; r < f.MyQTabTrans.rowCount(); ++r)
            if (f.MyQTabTrans.value(r, f.MyQTabTrans.fieldIndex(QStringLiteral("tabtrans_id"))).toLongLong() == transfer)
                f.DBGrid1->setCurrentRow(r);
        click(f, "bt_batal");
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!")));
    EXPECT_EQ(answers.questionsAsked(), 0);
}

TEST_F(SavingsCancellation, TwoWithdrawalsAtTheSameMomentNeverBothPass)
{
    // 1,000,000 on the account, two tellers withdraw 600,000 each. The first
    // save holds the account's lock inside its open transaction; the second,
    // on another workstation, waits for it and then finds 400,000 left.
    const rules::TellerSave first = tellerSave("200", "001.000101", "600000");
    const rules::TellerSave second = tellerSave("200", "001.000101", "600000");
    const QString firstScript = savings::TellerScript(first, savings::TakeTellerStart(first), {}).join(QStringLiteral("\r\n"));
    const QString secondScript = savings::TellerScript(second, savings::TakeTellerStart(second), {}).join(QStringLiteral("\r\n"));

    zdb::SqlConnection& here = dm_qln1->MyCon2;
    ASSERT_TRUE(here.startTransaction());
    // The first save's statements run; its COMMIT waits until the second
    // teller is under way.
    ASSERT_TRUE(here.run(firstScript)) << here.lastError().text().toStdString();

    zdb::ScriptResult theirs;
    std::atomic<bool> finished{false};
    const ztest::TestDb& info = ztest::testDb();
    std::thread otherTeller([&] {
        zdb::SqlConnection c(QStringLiteral("second_teller"));
        info.configure(c);
        theirs = zdb::runScript(c, secondScript);
        finished = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_FALSE(finished) << "the second withdrawal did not wait for the first: " << theirs.error.toStdString();
    ASSERT_TRUE(here.commit());
    otherTeller.join();

    EXPECT_FALSE(theirs.ok);
    EXPECT_TRUE(theirs.error.contains(QStringLiteral("Jumlah Saldo Tabungan tidak cukup"))) << theirs.error.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE no_rekening='001.000101' AND kode_trans='200'")
                        .arg(DbName)),
              "1");
    EXPECT_EQ(balanceOf(QStringLiteral("001.000101")), rupiah("400000"));
    EXPECT_EQ(journalCount(), "1");
}
