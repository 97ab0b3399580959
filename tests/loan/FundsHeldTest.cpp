// Goal: money held for customers is taken, found and released as a bank
// needs it: a cash receipt before the teller's first cash movement is dated
// the previous working day, one after cash movements only once his cash is
// handed back; the list finds the receipts of the chosen day and the day
// before (11 days with a search text, wildcards typed standing for
// themselves); a row is withdrawn into savings from the next business day,
// whole and once: the deposit, its journal and the row's mark are one
// transaction, so a row another workstation withdrew meanwhile rolls the
// deposit back; above the teller's limit an authoriser (never the teller)
// approves and is told by mail; an unverified deposit is booked without a
// journal and still marks the row.
// Method: the teller opens "Transaksi Titipan Nasabah" from the menu,
// enters receipts through its dialogs, stands on a row and withdraws it;
// rows, savings transactions, journals and balances are read back; the
// ledger's invariants are checked after every test.
#include "loan/EntryPenarikanTitipanNasabah.h"
#include "loan/FundsHeldStore.h"
#include "loan/TransaksiAngsuranKreditTitipan.h"
#include "loan/TransaksiTitipanNasabah.h"
#include "tests/loan/ServicingFixture.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

#include <QPlainTextEdit>

namespace fundsheld {

using namespace servicing;
using loantest::click;
using loantest::type;

const QString kItem = QStringLiteral("Mfr_TransaksiTitipanNasabah");

class FundsHeld : public ServicingTest {
protected:
    static void SetUpTestSuite()
    {
        ServicingTest::SetUpTestSuite();
        for (const char* who : {"tel1", "tel2"})
            ledgertest::grant(who, "fr_TransaksiTitipanNasabah");
    }
    void SetUp() override
    {
        ServicingTest::SetUp();
        // The cards decide nothing here unless a test types one.
        savtest::setParam(QStringLiteral("MODUL_BSS"), QStringLiteral("TIDAK"));
    }
};

// A receipt as the teller left it: the customer (or GL account), the
// receipt's date and time, the amount; its id.
qint64 receipt(const char* nasabah, const char* masuk, const char* jumlah, const char* kantor = "001")
{
    exec(QStringLiteral("INSERT INTO %1.nasabah_titipan (nasabah_id, tgl_masuk, keterangan, jumlah, `user`, kode_kantor) VALUES "
                        "(%2, %3, 'Titipan sore', %4, 'tel1', %5)")
             .arg(DbName, q(QString::fromLatin1(nasabah)), q(QString::fromLatin1(masuk)), QString::fromLatin1(jumlah),
                  q(QString::fromLatin1(kantor))));
    return value(QStringLiteral("SELECT MAX(id) FROM %1.nasabah_titipan").arg(DbName)).toLongLong();
}

// The row's fate: "jumlah_penarikan modul tabtrans? otorisator no_rekening".
QString fateOf(qint64 id)
{
    return value(QStringLiteral("SELECT CONCAT(jumlah_penarikan, ' ', modul_id_source, ' ', IF(tabtrans_id IS NULL, '-', 'tab'), ' ', "
                                "otorisator, ' ', IFNULL(no_rekening, '-'), ' ', penarikan_tabungan) FROM %1.nasabah_titipan "
                                "WHERE id = %2")
                     .arg(DbName, QString::number(id)));
}

int depositCount(const char* account)
{
    return value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE no_rekening = %2 AND kuitansi LIKE 'VT-%'")
                     .arg(DbName, q(QString::fromLatin1(account))))
        .toInt();
}

void openBrowser(ztest::ScriptedAnswers& answers, const std::function<void(Tfr_TransaksiTitipanNasabah&)>& body)
{
    savtest::runFromMenu<Tfr_TransaksiTitipanNasabah>(answers, "Mfr_TransaksiTitipanNasabah", body);
}

// Stands on the row and runs the withdrawal into savings: the dialog gets
// `account` and the voucher; `inDialog` runs before its save (and queues
// the answers the save needs, "Pastikan ..." unless it says otherwise).
void withdrawIntoSavings(ztest::ScriptedAnswers& answers, Tfr_TransaksiTitipanNasabah& f, qint64 id, const char* account,
                         const std::function<void(Tfr_EntryPenarikanTitipanNasabah&)>& inDialog = {}, bool confirm = true)
{
    f.bt_searchClick();
    savtest::standOn(f.DBGrid1, f.MyQTitipan, "id", QString::number(id));
    answers.nextModal([&answers, account, inDialog, confirm](QDialog& d) {
        auto& w = static_cast<Tfr_EntryPenarikanTitipanNasabah&>(d);
        d.show();
        type(w, "no_rekening", QString::fromLatin1(account));
        type(w, "no_voucher", QStringLiteral("VT-001"));
        if (w.cb_kode_kolektor->isEnabled() && w.cb_kode_kolektor->currentIndex() < 0)
            w.cb_kode_kolektor->setCurrentIndex(w.cb_kode_kolektor->findData(QStringLiteral("15")));
        if (inDialog)
            inDialog(w);
        if (confirm)
            answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        click(w, "bt_save");
        if (d.isVisible()) {
            w.MarkFieldsFilled();  // closed without the discard question
            d.reject();
        }
        return d.result();
    });
    click(f, "bt_tarik_tab");
}

// The row marked drawn meanwhile by another transaction of `modul`, as
// that save marks it (into savings `account` for "TAB").
void markDrawnElsewhere(qint64 id, const char* sisa, const char* modul, const QString& account = QString())
{
    loan::FundsHeldMark other;
    other.id = id;
    other.sisa = rupiah(sisa);
    other.tgl = savtest::kBusinessDate;
    other.modul = QString::fromLatin1(modul);
    other.trans_id = 1;
    other.no_rekening = account;
    exec(loan::FundsHeldMarkStatement(other));
}

// Stands on the row and opens the instalment screen from it; `inDialog`
// gives the dialog's result.
void payFromRow(ztest::ScriptedAnswers& answers, qint64 id,
                const std::function<int(Tfr_TransaksiAngsuranKreditTitipan&)>& inDialog)
{
    openBrowser(answers, [&](Tfr_TransaksiTitipanNasabah& f) {
        f.bt_searchClick();
        savtest::standOn(f.DBGrid1, f.MyQTitipan, "id", QString::number(id));
        answers.nextModal([&](QDialog& d) {
            d.show();
            return inDialog(static_cast<Tfr_TransaksiAngsuranKreditTitipan&>(d));
        });
        click(f, "bt_tarik_kre");
    });
}

// The running loan's first bill (1,000,000 + 30,000) typed in.
void typeFirstBill(ztest::ScriptedAnswers& answers, Tfr_TransaksiAngsuranKreditTitipan& s)
{
    pickLoan(answers, kRunningLoan);
    click(s, "bt_search_rek");
    type(s, "jml_setor_pokok", QStringLiteral("1000000"));
    type(s, "jml_setor_bunga", QStringLiteral("30000"));
}

// What the row says was drawn from it: "amount module payment-id amount".
QString rowUse(qint64 id)
{
    return value(QStringLiteral("SELECT CONCAT(jumlah_penarikan, ' ', modul_id_source, ' ', tabtrans_id, ' ', penarikan_kredit) "
                                "FROM %1.nasabah_titipan WHERE id = %2")
                     .arg(DbName)
                     .arg(id));
}

TEST_F(FundsHeld, CashReceiptIsDatedByTheTellersCashAndListedByDay)
{
    openBrowser(answers, [&](Tfr_TransaksiTitipanNasabah& f) {
        EXPECT_EQ(f.tgl_periode->date(), savtest::kBusinessDate);
        // No cash movement yet today (Friday 15 March): Thursday.
        answers.nextModal([&](QDialog& d) {
            auto& e = static_cast<Tfr_EntryTitipanNasabah&>(d);
            d.show();
            EXPECT_EQ(e.tanggal->date(), QDate(2024, 3, 14));
            type(e, "nasabah_id", QStringLiteral("001.N01"));
            EXPECT_EQ(e.nm_nasabah->text(), QStringLiteral("ANI SURYANI"));
            e.keterangan->setPlainText(QStringLiteral("Setoran setelah tutup kas"));
            type(e, "jumlah", QStringLiteral("750000"));
            click(e, "bt_save");
            return d.result();
        });
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        f.EntryTitipanTunaiClick();
        EXPECT_EQ(f.MyQTitipan.rowCount(), 1);

        // The teller has moved cash today and still holds it: refused.
        exec(QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                            "trans_id_source, userid, kode_kantor) VALUES (990001, 'TAB', 'K1', %2, 'kas', 'TAB', 990001, 701, '001')")
                 .arg(DbName, SqlDate(savtest::kBusinessDate)));
        exec(QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                            "(990002, 990001, '1010101', 100000, 0), (990003, 990001, '2010101', 0, 100000)")
                 .arg(DbName));
        f.EntryTitipanTunaiClick();
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Maaf, Anda sudah melakukan Dropping kas...!, Titipan Nasabah Hanya Setelah Tutup Teller"));
        // An unverified customer is refused in the dialog, which then
        // closes without a receipt.
        exec(QStringLiteral("UPDATE %1.nasabah SET verifikasi = '0' WHERE nasabah_id = '001.N03'").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.transaksi_master WHERE trans_id = 990001").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.transaksi_detail WHERE master_id = 990001").arg(DbName));
        answers.nextModal([&](QDialog& d) {
            d.show();
            type(static_cast<QWidget&>(d), "nasabah_id", QStringLiteral("001.N03"));
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Nasabah tersebut belum di verifikasi...!"));
            return int(QDialog::Rejected);
        });
        f.EntryTitipanTunaiClick();
    });
    exec(QStringLiteral("UPDATE %1.nasabah SET verifikasi = '1' WHERE nasabah_id = '001.N03'").arg(DbName));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(nasabah_id, ' ', DATE(tgl_masuk), ' ', jumlah, ' ', `user`, ' ', kode_kantor, ' ', "
                                  "IFNULL(no_rekening, '-')) FROM %1.nasabah_titipan")
                       .arg(DbName)),
              QStringList{QStringLiteral("001.N01 2024-03-14 750000.00 tel1 001 -")});
}

TEST_F(FundsHeld, TransferReceiptCarriesTheBusinessDateAndTheAccount)
{
    openBrowser(answers, [&](Tfr_TransaksiTitipanNasabah& f) {
        answers.nextModal([&](QDialog& d) {
            auto& e = static_cast<Tfr_EntryTitipanCOA&>(d);
            d.show();
            EXPECT_EQ(e.tanggal->date(), savtest::kBusinessDate);
            loantest::pickAccounts(answers, {QStringLiteral("2010101")});
            click(e, "bt_nasabah");
            EXPECT_EQ(e.nasabah_id->text(), QStringLiteral("2010101"));
            e.keterangan->setPlainText(QStringLiteral("Transfer antar kantor"));
            type(e, "jumlah", QStringLiteral("300000"));
            click(e, "bt_save");
            return d.result();
        });
        answers.nextQuestion(true);
        f.EntryTitipanCOAClick();
    });
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(nasabah_id, ' ', DATE(tgl_masuk), ' ', no_rekening) FROM %1.nasabah_titipan")
                        .arg(DbName)),
              QStringLiteral("2010101 2024-03-15 2010101"));
}

TEST_F(FundsHeld, ListShowsTheDayAndTheDayBeforeOrElevenDaysWithText)
{
    receipt("001.N01", "2024-03-15 09:00:00", "100000");
    receipt("001.N01", "2024-03-14 16:00:00", "200000");
    receipt("001.N01", "2024-03-13 16:00:00", "300000");
    receipt("001.N02", "2024-03-04 16:00:00", "400000");
    receipt("001.N02", "2024-03-03 16:00:00", "500000");
    receipt("010.N04", "2024-03-15 10:00:00", "600000", "010");
    openBrowser(answers, [&](Tfr_TransaksiTitipanNasabah& f) {
        f.bt_searchClick();
        EXPECT_EQ(f.MyQTitipan.rowCount(), 2);  // 15 and 14 March of office 001
        type(f, "Edit1", QStringLiteral("BUDI"));
        f.bt_searchClick();
        EXPECT_EQ(f.MyQTitipan.rowCount(), 1);  // 4 March is 11 days back; 3 March is not
        // A typed wildcard stands for itself: it matches no name.
        type(f, "Edit1", QStringLiteral("%"));
        f.bt_searchClick();
        EXPECT_EQ(f.MyQTitipan.rowCount(), 0);
        type(f, "Edit1", QString());
        f.chk_periode->setChecked(false);
        f.bt_searchClick();
        EXPECT_EQ(f.MyQTitipan.rowCount(), 5);
    });
}

TEST_F(FundsHeld, WithdrawalIntoSavingsAtTheLimitBooksDepositJournalAndMark)
{
    const qint64 id = receipt("001.N01", "2024-03-14 17:30:00", "5000000");
    const qint64 today = receipt("001.N01", "2024-03-15 08:00:00", "100000");
    const Amount before = balanceOf(QStringLiteral("001.000103"));
    openBrowser(answers, [&](Tfr_TransaksiTitipanNasabah& f) {
        // Entered today: not before tomorrow.
        f.bt_searchClick();
        savtest::standOn(f.DBGrid1, f.MyQTitipan, "id", QString::number(today));
        click(f, "bt_tarik_tab");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Titipan hanya bisa dilakukan minimal H+1...!"));
        // Exactly the teller's limit (5,000,000): no authoriser.
        withdrawIntoSavings(answers, f, id, "001.000103", [](Tfr_EntryPenarikanTitipanNasabah& w) {
            EXPECT_EQ(w.jumlah->text(), QStringLiteral("5,000,000.00"));
            EXPECT_EQ(w.nm_nasabah_tabungan->text(), QStringLiteral("ANI SURYANI"));
        });
        // Withdrawn: both buttons say so.
        f.bt_searchClick();
        savtest::standOn(f.DBGrid1, f.MyQTitipan, "id", QString::number(id));
        click(f, "bt_tarik_kre");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Titipan tersebut sudah ditarik...!"));
        click(f, "bt_tarik_tab");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Titipan tersebut sudah ditarik...!"));
    });
    EXPECT_EQ(fateOf(id), QStringLiteral("5000000.00 TAB tab 0 001.000103 5000000.00"));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), before + rupiah("5000000"));
    const qint64 tabtransId = value(QStringLiteral("SELECT tabtrans_id FROM %1.nasabah_titipan WHERE id = %2").arg(DbName).arg(id)).toLongLong();
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(kode_trans, ' ', tob, ' ', pokok, ' ', verifikasi, ' ', kuitansi, ' ', "
                                   "IFNULL(otorisasi, '-')) FROM %1.tabtrans WHERE tabtrans_id = %2")
                        .arg(DbName)
                        .arg(tabtransId)),
              QStringLiteral("100 T 5000000.00 1 VT-001 0"));
    EXPECT_EQ(savtest::journalOf(tabtransId),
              (QStringList{QStringLiteral("1010101 D 5000000.00"), QStringLiteral("2010101 K 5000000.00")}));
}

TEST_F(FundsHeld, OneRupiahAboveTheLimitNeedsAnotherUsersApprovalAndMailsHim)
{
    const qint64 id = receipt("001.N01", "2024-03-14 17:30:00", "5000001");
    openBrowser(answers, [&](Tfr_TransaksiTitipanNasabah& f) {
        ledgertest::SeenRequest seen;
        withdrawIntoSavings(
            answers, f, id, "001.000103",
            [&](Tfr_EntryPenarikanTitipanNasabah&) {
                answers.nextQuestion(true);
                approveHere(answers, "spvtab", QStringLiteral("setuju"), &seen);
            },
            false);
        EXPECT_FALSE(seen.authorisers.join(u' ').contains(QStringLiteral("tel1")));
    });
    EXPECT_EQ(fateOf(id), QStringLiteral("5000001.00 TAB tab 711 001.000103 5000001.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(email_to, ' | ', subject) FROM %1.sys_pesan").arg(DbName)),
              QStringLiteral("spv@bank.test | Laporan Hasil Otorisasi Transaksi No.Rek : 001.000103"));
}

TEST_F(FundsHeld, AccountOfAnotherCustomerAndNoOpenAccountAreRefused)
{
    const qint64 id = receipt("001.N01", "2024-03-14 17:30:00", "100000");
    const qint64 gl = receipt("2010101", "2024-03-14 17:30:00", "100000");
    openBrowser(answers, [&](Tfr_TransaksiTitipanNasabah& f) {
        withdrawIntoSavings(answers, f, id, "001.000102");  // BUDI's account
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Nasabah ID tidak sama...!")));
        f.bt_searchClick();
        savtest::standOn(f.DBGrid1, f.MyQTitipan, "id", QString::number(gl));
        click(f, "bt_tarik_tab");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Nasabah tersebut tidak memiliki No. Rekening yang aktif...!"));
    });
    EXPECT_EQ(fateOf(id), QStringLiteral("0.00  - 0 - 0.00"));
    EXPECT_EQ(depositCount("001.000102"), 0);
}

// Another workstation withdraws the row while the teller's dialog is
// open: the teller's deposit is refused whole, nothing is booked twice.
TEST_F(FundsHeld, ARowWithdrawnElsewhereMeanwhileRollsTheDepositBack)
{
    const qint64 id = receipt("001.N01", "2024-03-14 17:30:00", "400000");
    const Amount before = balanceOf(QStringLiteral("001.000103"));
    openBrowser(answers, [&](Tfr_TransaksiTitipanNasabah& f) {
        withdrawIntoSavings(
            answers, f, id, "001.000103",
            [&](Tfr_EntryPenarikanTitipanNasabah&) {
                markDrawnElsewhere(id, "400000", "KRE");
                answers.nextQuestion(true);   // "Pastikan ..."
                answers.nextQuestion(false);  // the save failed: try again? no
            },
            false);
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Titipan tersebut sudah ditarik...!")));
    EXPECT_EQ(depositCount("001.000103"), 0);
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), before);
    EXPECT_EQ(value(QStringLiteral("SELECT modul_id_source FROM %1.nasabah_titipan WHERE id = %2").arg(DbName).arg(id)),
              QStringLiteral("KRE"));
}

// Two workstations mark one row at the same moment: one passes.
TEST_F(FundsHeld, TwoWithdrawalsOfOneRowAtOnceOnlyOnePasses)
{
    const qint64 id = receipt("001.N01", "2024-03-14 17:30:00", "400000");
    zdb::SqlConnection& holder = ztest::testDb().other();
    ASSERT_TRUE(holder.run(QStringLiteral("START TRANSACTION")));
    ASSERT_TRUE(holder.run(QStringLiteral("SELECT * FROM %1.nasabah_titipan WHERE id = %2 FOR UPDATE").arg(DbName).arg(id)));
    std::atomic<int> committed{0};
    QStringList errors[2];
    std::vector<std::thread> workstations;
    for (int i = 0; i < 2; ++i)
        workstations.emplace_back([&, i] {
            zdb::SqlConnection c(QStringLiteral("titipan%1").arg(i));
            ztest::testDb().configure(c);
            if (!c.connect())
                return;
            loan::FundsHeldMark m;
            m.id = id;
            m.sisa = rupiah("400000");
            m.tgl = savtest::kBusinessDate;
            m.modul = QStringLiteral("TAB");
            m.trans_id = 800 + i;
            m.no_rekening = QStringLiteral("001.000103");
            const zdb::ScriptResult r = zdb::runScript(c, loan::FundsHeldMarkStatement(m));
            if (r.ok)
                ++committed;
            else
                errors[i] << r.error;
            c.disconnect();
        });
    QThread::msleep(300);
    ASSERT_TRUE(holder.run(QStringLiteral("COMMIT")));
    for (std::thread& t : workstations)
        t.join();
    EXPECT_EQ(committed.load(), 1);
    EXPECT_TRUE((errors[0] + errors[1]).join(u' ').contains(QStringLiteral("sudah ditarik")));
    EXPECT_EQ(value(QStringLiteral("SELECT jumlah_penarikan FROM %1.nasabah_titipan WHERE id = %2").arg(DbName).arg(id)),
              QStringLiteral("400000.00"));
}

TEST_F(FundsHeld, UnverifiedDepositHasNoJournalAndStillMarksTheRow)
{
    savtest::setParam(QStringLiteral("TAB_VERIFIKASI_TRANSAKSI"), QStringLiteral("MANUAL"));
    const qint64 id = receipt("001.N01", "2024-03-14 17:30:00", "250000");
    openBrowser(answers, [&](Tfr_TransaksiTitipanNasabah& f) { withdrawIntoSavings(answers, f, id, "001.000103"); });
    const qint64 tabtransId = value(QStringLiteral("SELECT tabtrans_id FROM %1.nasabah_titipan WHERE id = %2").arg(DbName).arg(id)).toLongLong();
    ASSERT_NE(tabtransId, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT verifikasi FROM %1.tabtrans WHERE tabtrans_id = %2").arg(DbName).arg(tabtransId)),
              QStringLiteral("0"));
    EXPECT_EQ(savtest::journalOf(tabtransId), QStringList());
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 2010101 savings principal: ledger -2,734,567.00 sub-ledger -2,984,567.00")},
                            QStringLiteral("an unverified savings deposit gets its journal only when it is verified"));
}

TEST_F(FundsHeld, CardOfThePrefixedSeriesNamesTheCollector)
{
    savtest::setParam(QStringLiteral("MODUL_BSS"), QStringLiteral("YA"));
    exec(QStringLiteral("INSERT INTO %1.bss (inisial, kartu_number, kode_group3, status_kartu, no_rekening) VALUES "
                        "('VXR', '1234567', '11', '3', '')")
             .arg(DbName));
    const qint64 id = receipt("001.N01", "2024-03-14 17:30:00", "150000");
    openBrowser(answers, [&](Tfr_TransaksiTitipanNasabah& f) {
        withdrawIntoSavings(answers, f, id, "001.000103", [](Tfr_EntryPenarikanTitipanNasabah& w) {
            type(w, "no_bss", QStringLiteral("VXR1234567"));
            EXPECT_EQ(w.cb_kode_kolektor->currentData().toString(), QStringLiteral("11"));
            type(w, "no_rek_kredit", kRunningLoan);
        });
    });
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(status_kartu, ' ', nominal, ' ', no_rekening) FROM %1.bss WHERE inisial = 'VXR'")
                        .arg(DbName)),
              QStringLiteral("5 150000.00 ") + kRunningLoan);
    EXPECT_EQ(value(QStringLiteral("SELECT kode_kolektor FROM %1.tabtrans WHERE kuitansi = 'VT-001'").arg(DbName)),
              QStringLiteral("11"));
}

// The running loan's first bill (1,000,000 + 30,000) paid from a row of
// exactly that: parts one rupiah short are refused, the exact parts book
// the payment and its journal and mark the row with the payment's id.
TEST_F(FundsHeld, InstalmentFromARowUsesItWholeAndMarksItInTheSameSave)
{
    const qint64 id = receipt("001.N01", "2024-03-14 17:30:00", "1030000");
    qint64 kretransId = 0;
    payFromRow(answers, id, [&](Tfr_TransaksiAngsuranKreditTitipan& s) {
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Entry Transaksi Penarikan Titipan Nasabah ke Kredit"));
        EXPECT_EQ(s.nasabah_id->text(), QStringLiteral("001.N01"));
        pickLoan(answers, kRunningLoan);
        click(s, "bt_search_rek");
        EXPECT_EQ(s.no_rekening->text(), kRunningLoan);
        // The bill the screen proposes cleared: refused as nothing paid.
        for (const char* part : {"jml_setor_pokok", "jml_setor_bunga", "jml_setor_denda", "jml_setor_adm", "jml_setor_tab",
                                 "jml_setor_biaya_tagih", "jml_setor_disc_denda", "jml_setor_disc_angsuran"})
            type(s, part, QStringLiteral("0"));
        click(s, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Jumlah setoran masih nol...!"));
        type(s, "jml_setor_pokok", QStringLiteral("1000000"));
        type(s, "jml_setor_bunga", QStringLiteral("29999"));
        EXPECT_EQ(s.jml_setelah_transaksi->text(), QStringLiteral("1.00"));
        click(s, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Jumlah melebihi saldo titipan...!"));
        type(s, "jml_setor_bunga", QStringLiteral("30001"));
        click(s, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Jumlah melebihi saldo titipan...!"));
        type(s, "jml_setor_bunga", QStringLiteral("30000"));
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        click(s, "bt_save");
        kretransId = s.LastKretransId();
        return int(QDialog::Accepted);
    });
    ASSERT_NE(kretransId, 0);
    EXPECT_EQ(rowUse(id), QStringLiteral("1030000.00 KRE %1 1030000.00").arg(kretransId));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("2000000"));
    EXPECT_TRUE(loanJournal(kretransId).contains(QStringLiteral("1010101 D 1030000.00")));
}

// The row is used elsewhere while the instalment screen is open: the
// payment is refused whole and the loan keeps its balance.
TEST_F(FundsHeld, InstalmentFromARowUsedMeanwhileLeavesTheLoanUntouched)
{
    const qint64 id = receipt("001.N01", "2024-03-14 17:30:00", "1030000");
    payFromRow(answers, id, [&](Tfr_TransaksiAngsuranKreditTitipan& s) {
        typeFirstBill(answers, s);
        markDrawnElsewhere(id, "1030000", "TAB", QStringLiteral("001.000103"));
        answers.nextQuestion(true);   // "Pastikan ..."
        answers.nextQuestion(false);  // the save failed: try again? no
        click(s, "bt_save");
        EXPECT_EQ(s.LastKretransId(), 0);
        s.MarkFieldsFilled();
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Titipan tersebut sudah ditarik...!")));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("3000000"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '300'")
                        .arg(DbName, q(kRunningLoan))),
              QStringLiteral("0"));
}

// A read after the lock (the programme's setting), the link down: nothing
// is booked, the row is not marked, the groups and "Jadwal" stay locked and
// "Simpan" is back; with the link back the same payment is saved once and
// marks the row once.
TEST_F(FundsHeld, AReadFailingAfterTheLockGivesTheInstalmentScreenBack)
{
    const qint64 id = receipt("001.N01", "2024-03-14 17:30:00", "1030000");
    qint64 kretransId = 0;
    payFromRow(answers, id, [&](Tfr_TransaksiAngsuranKreditTitipan& s) {
        typeFirstBill(answers, s);
        const SaveInputs inputs = instalmentSaveInputs(s);
        const QList<bool> before = inputs.state();
        {
            ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
            ztest::MainConnectionThroughProxy through(proxy);
            proxy.lose(QStringLiteral("KRE_KODE_INTEGRASI_TOLU"), ztest::FaultProxy::Loss::Request, 2);
            answers.nextQuestion(true);  // "Pastikan ..."
            click(s, "bt_save");
            EXPECT_EQ(proxy.losses(), 2);
        }
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Lost connection to server during query"));
        EXPECT_EQ(s.LastKretransId(), 0);
        EXPECT_EQ(inputs.state(), inputs.afterAFailureBeforeTheSend(before));
        EXPECT_EQ(value(QStringLiteral("SELECT IF(tabtrans_id IS NULL, '-', tabtrans_id) FROM %1.nasabah_titipan WHERE id = %2")
                            .arg(DbName)
                            .arg(id)),
                  QStringLiteral("-"));
        answers.nextQuestion(true);
        click(s, "bt_save");
        kretransId = s.LastKretransId();
        EXPECT_FALSE(s.bt_save->isEnabled());
        EXPECT_FALSE(s.grp_rincian_transaksi->isEnabled());
        return int(QDialog::Accepted);
    });
    ASSERT_NE(kretransId, 0) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rowUse(id), QStringLiteral("1030000.00 KRE %1 1030000.00").arg(kretransId));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '300'")
                        .arg(DbName, q(kRunningLoan))),
              QStringLiteral("1"));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("2000000"));
    EXPECT_TRUE(loanJournal(kretransId).contains(QStringLiteral("1010101 D 1030000.00")));
    ztest::expectBooksAgreeAt(ztest::booksDatesOfThisTest(), QStringLiteral("saved again"));
}

}  // namespace fundsheld
