// Goal: blocks on a savings balance keep tabung.saldo_blokir equal to the
// rows' outstanding total after every step: placing, correcting,
// releasing (one approval for a head of operations, two for anyone else,
// with the loan class choosing the key), refusing what the rules forbid,
// and two workstations on one account where only one fits.

#include "savings/BlockDialogs.h"
#include "savings/BlockStore.h"
#include "savings/TransaksiBlokirTabungan.h"
#include "savings/rules/BlockRules.h"
#include "tests/savings/SavingsFixture.h"

#include <future>

using namespace savtest;
using namespace savings::rules;

namespace {


// Builds a row in memory so the rule functions can be tested without a database. `ditarik` is the
// part already released; what is outstanding is jumlah minus ditarik.
BlockRow block(const char* user, const char* kode, const char* jumlah, const char* ditarik)
{
    BlockRow r;
    r.id = 1;
    r.user = QString::fromLatin1(user);
    r.kode_trans = QString::fromLatin1(kode);
    r.jumlah = rupiah(jumlah);
    r.jumlah_penarikan = rupiah(ditarik);
    return r;
}

}  // namespace

// Each refused case breaks one rule and meets the others, so the answer can only come from the
// rule meant. A keterangan of blanks counts as empty.
TEST(SavingsBlockRules, DialogChecksInOrder)
{
    const Amount saldo = rupiah("1000000");
    EXPECT_EQ(BlockEntryRefusal({"", "x", rupiah("1"), saldo, {}})->field, BlockField::Jenis);
    EXPECT_EQ(BlockEntryRefusal({"LAINNYA", " ", rupiah("1"), saldo, {}})->text, QStringLiteral("Maaf, Keterangan masih kosong !"));
    EXPECT_EQ(BlockEntryRefusal({"LAINNYA", "x", rupiah("0"), saldo, {}})->text,
              QStringLiteral("Maaf, Jumlah harus lebih besar dari 0 (nol) !"));
    // The limit is inclusive: 1000001 against a balance of 1000000 is refused, while exactly
    // 1000000 passes in the next check.
    EXPECT_EQ(BlockEntryRefusal({"LAINNYA", "x", rupiah("1000001"), saldo, {}})->text, SaldoKurangMessage);
    EXPECT_FALSE(BlockEntryRefusal({"LAINNYA", "x", rupiah("1000000"), saldo, {}}));
}

// One row of the table below: a block, whether changes are permitted, and the refusal expected for
// correcting and for deleting it. `name` becomes part of the test's name, so it must be unique and
// use only letters, digits and underscores.
struct ChangeCase {
    const char* name;
    BlockRow row;
    bool mayChange;
    const char* correction;  // empty: allowed
    const char* deletion;
};
class SavingsBlockChanges : public ::testing::TestWithParam<ChangeCase> {};
TEST_P(SavingsBlockChanges, OnlyOwnManualBlocks)
{
    const ChangeCase& c = GetParam();
    // A rule that allows the change returns no text. value_or turns that into an empty string,
    // which equals the "" in the table. The acting user is tel1 in every case, so a block of tel2
    // is someone else's.
    EXPECT_EQ(CorrectionRefusal(&c.row, c.mayChange, QStringLiteral("tel1")).value_or(QString()), QString::fromUtf8(c.correction));
    EXPECT_EQ(DeletionRefusal(&c.row, c.mayChange, QStringLiteral("tel1")).value_or(QString()), QString::fromUtf8(c.deletion));
}
// A partial release separates the two rules. With 40 of 100 released, the block may still be
// corrected but no longer deleted, as deleting would lose the release with it. At 100 of 100 both
// are refused. When permission is off, the message is a different one from that for a wrong type
// or owner.
INSTANTIATE_TEST_SUITE_P(
    Savings, SavingsBlockChanges,
    ::testing::Values(
        ChangeCase{"own_entry", block("tel1", "ENTRY", "100", "0"), true, "", ""},
        ChangeCase{"setting_off", block("tel1", "ENTRY", "100", "0"), false, "Data Blokir tidak dapat dikoreksi...!",
                   "Data Blokir tidak dapat dihapus...!"},
        ChangeCase{"teller_block", block("tel1", "VIA_TAB", "100", "0"), true, "Data Blokir type ini tidak dapat dikoreksi...!",
                   "Data Blokir type ini tidak dapat dihapus...!"},
        ChangeCase{"admin_fee", block("tel1", "ADM", "100", "0"), true, "Data Blokir type ini tidak dapat dikoreksi...!",
                   "Data Blokir type ini tidak dapat dihapus...!"},
        ChangeCase{"other_users", block("tel2", "ENTRY", "100", "0"), true, "Data Blokir type ini tidak dapat dikoreksi...!",
                   "Data Blokir type ini tidak dapat dihapus...!"},
        ChangeCase{"partly_released", block("tel1", "ENTRY", "100", "40"), true, "",
                   "Maaf, Tidak dapat melakukan penghapusan data karena blokiran ini sudah ditarik...!"},
        ChangeCase{"fully_released", block("tel1", "ENTRY", "100", "100"), true,
                   "Maaf, Tidak dapat melakukan koreksi data karena blokiran ini sudah ditarik...!",
                   "Maaf, Tidak dapat melakukan penghapusan data karena blokiran ini sudah ditarik...!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavingsBlockRules, ReleaseApprovalsAndAmounts)
{
    const auto head = ReleaseApprovals(QStringLiteral("HEAD OPERATIONAL"), 1, QStringLiteral("ANI"));
    // ASSERT rather than EXPECT, because the next lines index the list and must not run if it has
    // another size.
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].key, QStringLiteral("TRANSAKSI_BUKA_BLOKIR_TAB"));
    EXPECT_EQ(head[0].subject, QStringLiteral("Pembukaan Blokir Tabungan Level Head Ops a/n:ANI"));
    // With loan class 0 a teller needs two approvals under different keys, the second being TAB2.
    // Class 3 below puts every approval under TAB3 instead.
    const auto teller = ReleaseApprovals(QStringLiteral("TELLER"), 0, QStringLiteral("ANI"));
    ASSERT_EQ(teller.size(), 2u);
    EXPECT_EQ(teller[1].key, QStringLiteral("TRANSAKSI_BUKA_BLOKIR_TAB2"));
    for (const auto& a : ReleaseApprovals(QStringLiteral("TELLER"), 3, QStringLiteral("ANI")))
        EXPECT_EQ(a.key, QStringLiteral("TRANSAKSI_BUKA_BLOKIR_TAB3"));
    EXPECT_EQ(LoanClassMessage(QStringLiteral("001.K1"), 4),
              QStringLiteral("Menginformasikan Debitur dengan No. Rekening 001.K1, \r\nMerupakan Kategori NPL,\r\nKolektibilitas "
                             "Diragukan...!!!"));
    // A release never takes more than is outstanding; a correction never
    // goes below what was released.
    EXPECT_EQ(ReleaseAmountRefusal(rupiah("100"), rupiah("101")), BlokirKurangMessage);
    EXPECT_FALSE(ReleaseAmountRefusal(rupiah("100"), rupiah("100")));
    // 40 is already released, so lowering the block to 39 would leave -1 outstanding. Lowering it
    // to exactly 40 is fine and leaves 0.
    EXPECT_TRUE(CorrectedAmountRefusal(block("tel1", "ENTRY", "100", "40"), rupiah("39")));
    EXPECT_FALSE(CorrectedAmountRefusal(block("tel1", "ENTRY", "100", "40"), rupiah("40")));
    // A collective release of rows released already, or of none.
    EXPECT_EQ(CollectiveRefusal(SumOfSelected({}), rupiah("1")), SudahDitarikMessage);
    // 100 - 100 leaves nothing outstanding, which gives the same refusal as an empty selection.
    EXPECT_EQ(CollectiveRefusal(SumOfSelected({block("a", "ENTRY", "100", "100")}), rupiah("1")), SudahDitarikMessage);
    // Here 100 - 40 = 60 is still outstanding, but the amount it is held against is zero. That is
    // a shortage, not a block already released.
    EXPECT_EQ(CollectiveRefusal(SumOfSelected({block("a", "ENTRY", "100", "40")}), Amount()), BlokirKurangMessage);
}

namespace {

// Opens the real dialogs against the test database. Every dialog's answers have to be queued
// before the click that opens it, because the click does not return until the dialog has closed.
class SavingsBlocks : public SavingsTest {
protected:
    void SetUp() override
    {
        SavingsTest::SetUp();
        setParam(QStringLiteral("TAB_USER_RUBAH_BLOKIR"), QStringLiteral("YA"));
        ledgertest::grant("tel1", "fr_TransaksiBlokirTabungan");
        // Starts tel1 as a teller, so a release asks for two approvals until a test changes the
        // role.
        exec(QStringLiteral("UPDATE %1.`user` SET jabatan = 'TELLER' WHERE `user` = 'tel1'").arg(DbName));
        // Gives spvtab all the approval keys, so this one user can approve whichever release a
        // test makes. REPLACE works whether or not the row already exists.
        for (const char* kind : {"TRANSAKSI_BUKA_BLOKIR_TAB", "TRANSAKSI_BUKA_BLOKIR_TAB2", "TRANSAKSI_BUKA_BLOKIR_TAB3"})
            exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvtab', %2)").arg(DbName, q(kind)));
    }

    // Accounts whose blocked amount is not their rows' outstanding total.
    static QStringList invariantFaults()
    {
        // Starts from tabung with a LEFT JOIN, so an account whose blocked amount has no row at
        // all also shows up as a fault.
        return rows(QStringLiteral("SELECT t.no_rekening FROM %1.tabung t LEFT JOIN (SELECT no_rekening, SUM(jumlah - "
                                   "jumlah_penarikan) AS s FROM %1.tab_blokir_titipan GROUP BY no_rekening) b ON "
                                   "b.no_rekening = t.no_rekening WHERE IFNULL(t.saldo_blokir, 0) <> IFNULL(b.s, 0)")
                        .arg(DbName));
    }
    static QString blocked(const char* account)
    {
        return value(QStringLiteral("SELECT saldo_blokir FROM %1.tabung WHERE no_rekening = %2").arg(DbName, q(account)));
    }

    // "Tambah" with the dialog filled; `expectAccepted` whether its own
    // checks let it close.
    void place(Tfr_EntryTransaksiBlokirTabungan& f, const char* amount, bool expectAccepted = true)
    {
        // This handler runs while bt_tambah is being clicked. The cast relies on that button
        // opening a Tfr_EntryDataBlokir and no other dialog.
        answers.nextModal([this, amount, expectAccepted](QDialog& d) {
            auto& b = static_cast<Tfr_EntryDataBlokir&>(d);
            b.cb_jenis_blokir->setCurrentText(QStringLiteral("LAINNYA"));
            b.keterangan->setPlainText(QStringLiteral("jaminan sewa"));
            b.jumlah->setText(QString::fromLatin1(amount));
            click(b, "bt_save");
            // Tag 2 marks an entry the dialog has accepted. That covers the dialog's own checks
            // only; the block can still be refused once it is being stored.
            EXPECT_EQ(b.Tag() == 2, expectAccepted) << answers.messageTexts().join(u'|').toStdString();
            // A refused entry leaves the dialog open. It has to be cancelled, and the question
            // about dropping the changes answered, or the click that opened it would not return.
            if (!expectAccepted) {
                answers.nextQuestion(true);  // "Batalkan perubahan data ?"
                click(b, "bt_cancel");
            }
            return d.result();
        });
        click(f, "bt_tambah");
    }

    // "Penarikan" of the current row, approved `approvals` times.
    void release(Tfr_EntryTransaksiBlokirTabungan& f, int approvals)
    {
        answers.nextModal([&, approvals](QDialog& d) {
            // The approvals are queued before bt_save, since saving is what asks for them. Their
            // number has to match the user's role: two for a teller, one for a head of operations.
            for (int i = 0; i < approvals; ++i)
                approveHere(answers, "spvtab", QStringLiteral("lunas"));
            click(d, "bt_save");
            return d.result();
        });
        click(f, "bt_penarikan");
    }
};

TEST_F(SavingsBlocks, PlaceCorrectReleaseKeepTheInvariant)
{
    // Account 001.000104 carries a blocked amount without a row (its block
    // row lost, as a migrated book may have it): the list offers the
    // repost before editing.
    exec(QStringLiteral("DELETE FROM %1.tab_blokir_titipan WHERE no_rekening = '001.000104'").arg(DbName));
    runFromMenu<Tfr_TransaksiBlokirTabungan>(answers, "Mfr_TransaksiBlokirTabungan", [&](Tfr_TransaksiBlokirTabungan& list) {
        // The repost works on the account the grid stands on, so the row is selected before
        // bt_edit is clicked.
        standOn(list.DBGrid1, list.MyQTabungan, "no_rekening", QStringLiteral("001.000104"));
        // The two questions are answered in the order in which they are asked: first the offer to
        // repost, then the confirmation for this account.
        answers.nextQuestion(true);  // "Apakah ingin Reposting Saldo Blokir?"
        answers.nextQuestion(true);  // "Saldo Rekening ini tidak balance...!, perbaiki ?"
        click(list, "bt_edit");
        // Balanced, the account has left the list: nothing is left to edit.
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data...!"));
    });
    // The repost goes by the rows. None are left for this account, so the blocked amount becomes
    // 0.
    EXPECT_EQ(blocked("001.000104"), "0.00");
    EXPECT_EQ(invariantFaults(), QStringList());

    Tfr_EntryTransaksiBlokirTabungan f;
    f.OpenForAccount(QStringLiteral("001.000101"), QStringLiteral("ANI SURYANI"), QStringLiteral("JL. MELATI 1"));
    f.show();
    place(f, "0", false);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Jumlah harus lebih besar dari 0 (nol) !")));
    place(f, "300000");
    EXPECT_EQ(blocked("001.000101"), "300000.00");
    // The open form has to show the new total as well, not just the table.
    EXPECT_EQ(f.saldo_blokir->amount(), rupiah("300000"));
    EXPECT_EQ(invariantFaults(), QStringList());
    // 1,000,000 cannot hold 300,000 and 800,000 more.
    place(f, "800000");
    // place() expected the dialog to accept 800000, which on its own fits the balance. The refusal
    // comes afterwards, because 300000 + 800000 = 1100000 is too much, and no second row is
    // written.
    EXPECT_EQ(answers.messageTexts().last(), SaldoKurangMessage);
    EXPECT_EQ(f.MyQBlokir.rowCount(), 1);

    // Corrected upwards: the blocked amount follows by the difference.
    f.DBGrid1->setCurrentRow(0);
    // The correction opens the same dialog class as a new entry; the title shows that it is in
    // edit mode.
    answers.nextModal([](QDialog& d) {
        auto& b = static_cast<Tfr_EntryDataBlokir&>(d);
        EXPECT_EQ(b.windowTitle(), QStringLiteral("Edit Data Blokir"));
        b.jumlah->setText(QStringLiteral("350000"));
        click(b, "bt_save");
        return d.result();
    });
    click(f, "bt_koreksi");
    // 300000 plus the difference of 50000. Adding the whole new amount would have given 650000.
    EXPECT_EQ(blocked("001.000101"), "350000.00");

    // A teller's release needs two approvals; it takes what is outstanding.
    release(f, 2);
    // A release keeps the row and its jumlah and raises jumlah_penarikan to match, so the
    // outstanding amount is 0 while the block stays on record.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', jumlah, jumlah_penarikan, otorisator) FROM %1.tab_blokir_titipan "
                                   "WHERE no_rekening = '001.000101'")
                        .arg(DbName)),
              "350000.00|350000.00|711");
    EXPECT_EQ(blocked("001.000101"), "0.00");
    EXPECT_TRUE(f.changed);
    // Released: neither released again nor deleted.
    click(f, "bt_penarikan");
    // No dialog answer is queued for this click, so the refusal has to come before the release
    // dialog would open.
    EXPECT_EQ(answers.messageTexts().last(), SudahDitarikMessage);
    click(f, "bt_hapus");
    EXPECT_EQ(answers.messageTexts().last(),
              QStringLiteral("Maaf, Tidak dapat melakukan penghapusan data karena blokiran ini sudah ditarik...!"));

    // A head of operations needs one approval.
    exec(QStringLiteral("UPDATE %1.`user` SET jabatan = 'HEAD OPERATIONAL' WHERE `user` = 'tel1'").arg(DbName));
    // The role was changed while the form stayed open, so the release below has to go by the new
    // role, not the one in force when the form was opened.
    place(f, "100000");
    // The released block is still listed as row 0, so the new one is row 1.
    f.DBGrid1->setCurrentRow(1);
    release(f, 1);
    EXPECT_EQ(blocked("001.000101"), "0.00");
    EXPECT_EQ(invariantFaults(), QStringList());
    f.close();
}

// Two workstations on one account: two blocks where only one fits, two
// releases of one block. The account's lock lets one through.
TEST_F(SavingsBlocks, TwoAtOnceWhereOneFits)
{
    // Runs one statement on two connections at once and returns how many of them committed. It
    // waits for both threads before returning, so the references they hold to its locals stay
    // valid.
    auto race = [](const QString& statement) {
        std::promise<void> go;
        std::shared_future<void> start = go.get_future().share();
        auto one = [&](const QString& name) {
            zdb::SqlConnection c(name);
            ztest::testDb().configure(c);
            if (!c.connect())
                return false;
            // Holds each thread here until set_value. One that connects later passes straight
            // through, and the count does not depend on which comes first.
            start.wait();
            // The chain stops at the first failure, so a refused statement is never committed. The
            // rollback that follows ends the transaction and gives up its locks.
            const bool ok = c.run(QStringLiteral("START TRANSACTION")) && c.run(statement) && c.run(QStringLiteral("COMMIT"));
            if (!ok)
                c.run(QStringLiteral("ROLLBACK"));
            c.disconnect();
            return ok;
        };
        // launch::async forces a real thread. With the default policy both calls could be put off
        // until get() and run one after the other.
        auto a = std::async(std::launch::async, one, QStringLiteral("ztest_blokir_a"));
        auto b = std::async(std::launch::async, one, QStringLiteral("ztest_blokir_b"));
        go.set_value();
        return int(a.get()) + int(b.get());
    };
    // Each block of 600000 fits a balance of 1000000 alone, but the two make 1200000. A result of
    // 2 would mean both had seen the balance before the other's block.
    EXPECT_EQ(race(savings::PlaceBlockStatement(QStringLiteral("001.000101"), kBusinessDate, QStringLiteral("LAINNYA"),
                                                QStringLiteral("sewa"), rupiah("600000"), QStringLiteral("tel1"), false)),
              1);
    EXPECT_EQ(blocked("001.000101"), "600000.00");
    // Relies on the race having left a single row for this account.
    const qint64 id = value(QStringLiteral("SELECT id FROM %1.tab_blokir_titipan WHERE no_rekening = '001.000101'").arg(DbName))
                          .toLongLong();
    // Both threads release the same id. Whichever comes second finds nothing outstanding and
    // fails.
    EXPECT_EQ(race(savings::ReleaseBlockStatement(id, kBusinessDate, QStringLiteral("lepas"), std::nullopt, QStringLiteral("711"))),
              1);
    // A double release would show 1200000 here and push the account's blocked amount below zero.
    EXPECT_EQ(value(QStringLiteral("SELECT jumlah_penarikan FROM %1.tab_blokir_titipan WHERE id = %2").arg(DbName).arg(id)),
              "600000.00");
    EXPECT_EQ(blocked("001.000101"), "0.00");
    EXPECT_EQ(invariantFaults(), QStringList());
}

}  // namespace
