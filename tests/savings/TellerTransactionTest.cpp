// Goal: the teller's savings transactions as a teller books them on the
// screen opened from the menu: the deposit road end to end (rows, status,
// balance, journal, validation), refusals that leave nothing behind, the
// closing with its fee, a transfer's two legs, the one-time code of a cash
// withdrawal, and a declined retry. Every journal balances (TearDown).

#include "savings/SavingsWidgets.h"
#include "savings/TransaksiTabungan.h"
#include "tests/support/ScreenShape.h"
#include "security/KodeOTP.h"
#include "security/AuthoriserList.h"
#include "tests/savings/SavingsFixture.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace savtest;
using savingsui::AmountOf;

namespace {

// Runs the body against a live screen opened through its menu entry. Questions and dialogs are
// answered from the queue in `answers`, so a test queues them, in the order they will appear,
// before the click or the typing that raises them.
void withTeller(ztest::ScriptedAnswers& answers, const std::function<void(Tfr_TransaksiTabungan&)>& body)
{
    runFromMenu<Tfr_TransaksiTabungan>(answers, "Mfr_TransaksiTabungan", body);
}

// Joins the columns of one row into a single text. CONCAT_WS leaves out NULL values without
// keeping their place, so a column that may be NULL needs an IFNULL in `columns` or the later
// fields move up. An id without a row gives an empty text, because value(0) of an empty list is a
// default string.
QString rowOf(qint64 id, const char* columns)
{
    return rows(QStringLiteral("SELECT CONCAT_WS('|', %1) FROM %2.tabtrans WHERE tabtrans_id=%3")
                    .arg(QString::fromLatin1(columns), DbName, QString::number(id)))
        .value(0);
}

class TellerTransaction : public SavingsTest {};

// The complete message, both halves joined by a line break. The tests look for it as a whole entry
// in the list of messages, so a changed word in either half counts as not shown.
const QString kEveryPostingWarning =
    AuthorityExceededWarning + QStringLiteral("\nAlasan otorisasi: setiap transaksi tabungan dengan jumlah di atas nol "
                                              "memerlukan otorisasi, berapa pun limit user");

}  // namespace

TEST_F(TellerTransaction, CashDepositRoadFromScreenToJournalAndValidation)
{
    withTeller(answers, [&](Tfr_TransaksiTabungan& f) {
        // The receipt proposed from the template, the business date fixed.
        EXPECT_EQ(f.no_kwitansi->text(), QStringLiteral("001.000001"));
        EXPECT_FALSE(f.tgl_transaksi->isEnabled());
        EXPECT_EQ(f.tgl_transaksi->date(), kBusinessDate);
        // No transaction code is chosen first: the screen opens on the cash deposit, as the 100 in
        // the saved row confirms.
        type(f, "no_rekening", QStringLiteral("001.000105"));
        EXPECT_EQ(f.nm_nasabah->text(), QStringLiteral("CICI PARAMITA"));
        EXPECT_TRUE(f.bt_save->isEnabled()) << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
        type(f, "jml_setoran", QStringLiteral("250000"));
        EXPECT_EQ(AmountOf(f.jml_total_terima), rupiah("250000"));
        // The account starts empty, so the amount received and the balance after the deposit are
        // both 250,000.
        EXPECT_EQ(AmountOf(f.jml_saldo_transaksi), rupiah("250000"));
        ledgertest::SeenRequest seen;
        answers.nextQuestion(true);
        // Queued after the confirmation question because the approval comes second. `seen` is
        // filled while the click below runs, so it can be read only after that click has returned.
        approveHere(answers, "spvtab", QStringLiteral("setoran"), &seen);
        click(f, "bt_save");
        EXPECT_TRUE(seen.authorisers.contains(QStringLiteral("spvtab")));
        // The teller is told the real reason: this screen asks for every
        // posting, the amount is well within his limit.
        EXPECT_TRUE(answers.messageTexts().contains(kEveryPostingWarning))
            << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
        const qint64 id = f.LastTabtransId();
        // The id stays 0 until a save succeeds. A failing ASSERT leaves just this lambda: the
        // checks after withTeller still run.
        ASSERT_NE(id, 0);
        // Once booked, the same entry cannot be saved again from this screen; only its prints are
        // open.
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_TRUE(f.bt_validasi->isEnabled());
        EXPECT_TRUE(f.bt_slip->isEnabled());

        // The row: a cash deposit, the account's first row, authorised.
        EXPECT_EQ(rowOf(id, "no_rekening, my_kode_trans, kode_trans, tob, pokok, verifikasi, flag, otorisasi, kuitansi, "
                            "sandi_trans, IFNULL(modul_id_source, 'NULL'), kode_kantor, userid"),
                  QStringLiteral("001.000105|100|100|T|250000.00|1|1|711|001.000001|01|NULL|001|701"));
        // A status of 1 after the first deposit; the closing test finds 3 in the same column.
        EXPECT_EQ(value(QStringLiteral("SELECT status FROM %1.tabung WHERE no_rekening='001.000105'").arg(DbName)), "1");
        EXPECT_EQ(balanceOf(QStringLiteral("001.000105")), rupiah("250000"));
        // The journal the server posted: cash against the savings liability.
        EXPECT_EQ(journalOf(id), (QStringList{QStringLiteral("1010101 D 250000.00"), QStringLiteral("2010101 K 250000.00")}));
        // The journal header carries the receipt number and points back to the savings row by
        // module and row id. That pair is the only link between the two, so both have to be
        // written.
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', kode_jurnal, no_bukti, tgl_trans, userid, kode_kantor) FROM "
                                       "%1.transaksi_master WHERE modul_id_source='TAB' AND trans_id_source=%2")
                            .arg(DbName, QString::number(id))),
                  QStringLiteral("TAB|001.000001|2024-03-15|701|001"));

        // The validation line, then the journal lines under "QOV".
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });
        // The dialog this opens is answered with Rejected, yet the text remains readable through
        // LastPrintText, so the test needs no printer.
        click(f, "bt_validasi");
        // The printed time is that of the save and not of the print, so a reprint later in the day
        // shows the same line. The expected text is therefore built from SaveTime.
        const QString jam = f.SaveTime().toString(QStringLiteral("HH:mm:ss"));
        EXPECT_EQ(f.LastPrintText(), QStringLiteral("Rek. : 001.000105  Nama : CICI PARAMITA\r\n001.000001 / Otorisasi : 711\r\n"
                                                    "100 - Setoran Tunai  Rp. 250,000.00\r\nTeller : TEL1  Tgl : 15/03/2024  "
                                                    "Jam : ")
                                         + jam);
        EXPECT_TRUE(f.bt_validasi->isEnabled());  // TAB_CETAK_ULANG_VALIDASI "YA"
        // Changed while the screen is open, and the next print already follows it: the setting is
        // read for each print and not once when the screen opens.
        setParam(QStringLiteral("SETTING_VALIDASI"), QStringLiteral("QOV"));
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });
        click(f, "bt_validasi");
        EXPECT_TRUE(f.LastPrintText().startsWith(QStringLiteral("D...KAS TELLER 250,000\r\nK...TABUNGAN UMUM 250,000\r\n")));
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });
        click(f, "bt_slip");
        EXPECT_EQ(f.LastSlipTitle(), QStringLiteral("Bukti Setoran Tunai"));
        // Two validation prints were made and both are logged; the slip is not counted under this
        // text. QString::arg leaves the doubled percent sign as it is, and LIKE treats it like a
        // single one.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket LIKE 'Cetak Validasi 100 - Setoran Tunai%%'")
                            .arg(DbName)),
                  "2");
    });
    // Catches errors that were logged without being shown to the teller.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.error_log").arg(DbName)), "0");
}

TEST_F(TellerTransaction, WithdrawalBeyondTheAvailableBalanceIsRefusedWithNothingWritten)
{
    // 500,000 with 100,000 blocked and a minimum of 25,000: 375,000 may go.
    withTeller(answers, [&](Tfr_TransaksiTabungan& f) {
        chooseCode(f, "200");
        type(f, "no_rekening", QStringLiteral("001.000104"));
        // One rupiah above the 375,000 that may go, so the test also pins the exact edge of the
        // rule on the real account data.
        type(f, "jml_penarikan", QStringLiteral("375001"));
        click(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Saldo yang dapat di tarik : 375,000.00")));
        // The balance is judged before the teller is asked to confirm, so the refusal costs no
        // question and no approval. The save button stays on, as the amount can still be
        // corrected.
        EXPECT_EQ(answers.questionsAsked(), 0);
        EXPECT_EQ(f.LastTabtransId(), 0);
        EXPECT_TRUE(f.bt_save->isEnabled());
    });
    // The one row is the opening balance from the fixture; a second one would be a trace of the
    // refused withdrawal.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE no_rekening='001.000104'").arg(DbName)), "1");
    EXPECT_EQ(journalCount(), "0");
}

TEST_F(TellerTransaction, WithdrawalAboveAnAuthorisersLimitGoesOnlyToThoseWhoMayAllowIt)
{
    withTeller(answers, [&](Tfr_TransaksiTabungan& f) {
        chooseCode(f, "200");
        type(f, "no_rekening", QStringLiteral("001.000103"));
        // Above the 1,000,000 limit but below the balance of 1,234,567, so the save gets past the
        // balance check and reaches the choice of authorisers.
        type(f, "jml_penarikan", QStringLiteral("1200000"));
        // The small supervisor's limit is 1,000,000: he is not offered; the
        // request is withdrawn and nothing is booked.
        ledgertest::SeenRequest seen;
        answers.nextQuestion(true);
        answers.nextModal([&](QDialog& d) {
            d.show();
            // The cast is unchecked, so this handler has to be queued at the place where the
            // request form appears; another dialog arriving here would be read as the wrong type.
            auto& form = static_cast<AuthorisationRequestForm&>(d);
            for (int i = 0; i < form.cb_otorisator->count(); ++i)
                seen.authorisers << form.cb_otorisator->itemText(i);
            // Rejecting the form withdraws the request. The save then has to stop without a row
            // and leave the button on, so the teller can try again.
            return int(QDialog::Rejected);
        });
        click(f, "bt_save");
        EXPECT_TRUE(seen.authorisers.contains(QStringLiteral("spvtab")));
        EXPECT_FALSE(seen.authorisers.contains(QStringLiteral("spvkecil")));
        EXPECT_EQ(f.LastTabtransId(), 0);
        EXPECT_TRUE(f.bt_save->isEnabled());
    });
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), rupiah("1234567"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE no_rekening='001.000103'").arg(DbName)), "1");
}

TEST_F(TellerTransaction, ClosingWritesItsFeeAndRoundingAndClosesTheAccount)
{
    withTeller(answers, [&](Tfr_TransaksiTabungan& f) {
        chooseCode(f, "200");
        type(f, "no_rekening", QStringLiteral("001.000103"));
        // Ticking the box fills in the amounts without typing: the withdrawal is the balance
        // rounded down to hundreds, 1,234,500. The payout is 10,000 less, and the 67 left over is
        // shown as the difference, so the balance after is zero.
        click(f, "chk_tutup_transaksi");
        EXPECT_EQ(AmountOf(f.jml_penarikan), rupiah("1234500"));
        EXPECT_EQ(AmountOf(f.jml_adm_penutupan), rupiah("10000"));
        EXPECT_EQ(AmountOf(f.jml_total_terima), rupiah("1224500"));
        EXPECT_EQ(AmountOf(f.jml_selisih_penutupan), rupiah("67"));
        EXPECT_EQ(AmountOf(f.jml_saldo_transaksi), Amount());
        saveApproved(answers, f);
        const qint64 id = f.LastTabtransId();
        ASSERT_NE(id, 0);
        // The main row holds the net payout of 1,224,500 and not the 1,234,500 shown as
        // withdrawal; the fee is noted beside it and booked in a row of its own. Flag 2 marks the
        // closing.
        EXPECT_EQ(rowOf(id, "kode_trans, pokok, sandi_trans, flag, adm_penutupan"),
                  QStringLiteral("200|1224500.00|09|2|10000.00"));
    });
    // Both extra rows have code 208, so only sandi_trans and the text tell fee from rounding.
    // Sorting by amount, largest first, makes the order of the two certain.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', kode_trans, pokok, sandi_trans, LEFT(keterangan, 10)) FROM %1.tabtrans "
                                  "WHERE no_rekening='001.000103' AND kode_trans='208' ORDER BY pokok DESC")
                       .arg(DbName)),
              (QStringList{QStringLiteral("208|10000.00|09|Adm Penari"), QStringLiteral("208|67.00|10|Pembulatan")}));
    EXPECT_EQ(value(QStringLiteral("SELECT status FROM %1.tabung WHERE no_rekening='001.000103'").arg(DbName)), "3");
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), Amount());
    // Three journals: cash paid out, the fee's income, the rounding to the adm income.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(d.kode_perk, ' ', d.debet, ' ', d.kredit) FROM %1.transaksi_detail d JOIN "
                                  "%1.transaksi_master m ON m.trans_id = d.master_id WHERE m.kode_jurnal <> 'SA' "
                                  "ORDER BY d.kode_perk, d.debet + d.kredit")
                       .arg(DbName)),
              (QStringList{QStringLiteral("1010101 0.00 1224500.00"), QStringLiteral("2010101 67.00 0.00"),
                           QStringLiteral("2010101 10000.00 0.00"), QStringLiteral("2010101 1224500.00 0.00"),
                           QStringLiteral("4010101 0.00 67.00"), QStringLiteral("4010102 0.00 10000.00")}));
}

TEST_F(TellerTransaction, TransferWritesBothLegsAndOneJournal)
{
    withTeller(answers, [&](Tfr_TransaksiTabungan& f) {
        chooseCode(f, "204");
        // isVisibleTo asks whether the panel would be seen if the form were, so the answer does
        // not depend on the form itself being on screen.
        EXPECT_TRUE(f.pn_rek_tab->isVisibleTo(&f));
        type(f, "no_rekening", QStringLiteral("001.000101"));
        // The sending account is typed as its own counter account first, to raise the refusal; the
        // next entry replaces it, and the name that then appears shows that the screen has
        // recovered.
        type(f, "no_rek_sumber_tujuan", QStringLiteral("001.000101"));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("No Rekening Tujuan tidak boleh sama dengan No Rekening Asal")));
        type(f, "no_rek_sumber_tujuan", QStringLiteral("001.000102"));
        EXPECT_EQ(f.nm_rek_sumber_tujuan->text(), QStringLiteral("BUDI HARTONO"));
        type(f, "jml_penarikan", QStringLiteral("100000"));
        saveApproved(answers, f);
        const qint64 id = f.LastTabtransId();
        ASSERT_NE(id, 0);
        EXPECT_TRUE(f.bt_slip_pemindahbukuan->isEnabled());
        EXPECT_EQ(rowOf(id, "no_rekening, my_kode_trans, kode_trans, pokok, no_rekening_vs, sandi_trans"),
                  QStringLiteral("001.000101|200|204|100000.00|001.000102|04"));
        // The counter leg is looked up by the main row's id in trans_id_source. Expecting a list
        // with a single entry also proves that no second counter row was written.
        EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', my_kode_trans, kode_trans, pokok, modul_id_source, no_rekening_vs) "
                                      "FROM %1.tabtrans WHERE trans_id_source=%2")
                           .arg(DbName, QString::number(id))),
                  QStringList{QStringLiteral("100|104|100000.00|TAB|001.000101")});
        // The transfer's journal carries the counter account's liability.
        EXPECT_EQ(journalOf(id), (QStringList{QStringLiteral("2010101 D 100000.00"), QStringLiteral("2010102 K 100000.00")}));
        // The answer has to be in the queue before the click, since the click returns only when
        // the slip's dialog has been closed.
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });
        click(f, "bt_slip_pemindahbukuan");
    });
    // 1,000,000 - 100,000 on one side and 250,000 + 100,000 on the other.
    EXPECT_EQ(balanceOf(QStringLiteral("001.000101")), rupiah("900000"));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000102")), rupiah("350000"));
    // Two rows but one journal: the counter row posts none, as both liabilities are already in the
    // transfer's.
    EXPECT_EQ(journalCount(), "1");
}

TEST_F(TellerTransaction, WrongOneTimeCodeIsRefusedAndTheRightOneLetsTheWithdrawalGoOn)
{
    setParam(QStringLiteral("MODUL_OTP001"), QStringLiteral("YA"));
    withTeller(answers, [&](Tfr_TransaksiTabungan& f) {
        chooseCode(f, "200");
        type(f, "no_rekening", QStringLiteral("001.000101"));
        type(f, "jml_penarikan", QStringLiteral("100000"));
        answers.nextQuestion(true);
        ledgertest::SeenRequest otpRequest;
        // The first of two approvals, and it comes before the code dialog. The second, queued
        // after that dialog, is for the withdrawal itself. Swapping the queued answers would hand
        // a dialog to the wrong handler.
        approveHere(answers, "spvtab", QStringLiteral("nasabah hadir"), &otpRequest);
        QString shownText;
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& otp = static_cast<Tfr_KodeOTP&>(d);
            shownText = otp.label_ket->text();
            EXPECT_EQ(otp.label_jam->text(), QStringLiteral("05:00"));
            // The code travels in the SMS only; the database keeps its digest.
            const QString sms = value(QStringLiteral("SELECT pesan FROM %1.sys_pesan WHERE id=%2").arg(DbName, otp.id_otp->text()));
            // The code is cut from the message by the length of its opening words, six characters
            // from there. The message and the OTP entry are found under the same id, which the
            // dialog holds in id_otp.
            const QString code = sms.mid(QStringLiteral("Kode OTP Anda adalah ").size(), 6);
            EXPECT_EQ(value(QStringLiteral("SELECT sms_to FROM %1.sys_pesan WHERE id=%2").arg(DbName, otp.id_otp->text())),
                      QStringLiteral("081234567890"));
            const QString hash = value(QStringLiteral("SELECT kode_hash FROM %1.sys_otp WHERE id=%2").arg(DbName, otp.id_otp->text()));
            EXPECT_EQ(hash.size(), 64);
            EXPECT_FALSE(hash.contains(code));
            // One higher, modulo a million and padded to six digits, so it is always well formed
            // and never the right code: 004211 gives 004212, and 999999 gives 000000.
            const QString wrong = QStringLiteral("%1").arg((code.toInt() + 1) % 1000000, 6, 10, QLatin1Char('0'));
            otp.kode_otp->setText(wrong);
            click(d, "bt_MasukanOTP");
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, kode OTP yang anda masukkan salah...!")));
            // The tag is still 0 after a wrong code, so nothing has been confirmed and the dialog
            // remains open for the next try.
            EXPECT_EQ(otp.Tag(), 0);
            otp.kode_otp->setText(code);
            click(d, "bt_MasukanOTP");
            // The right code has closed the dialog by itself; the handler passes on that result
            // instead of choosing one.
            return d.result();
        });
        approveHere(answers, "spvtab", QStringLiteral("penarikan"));
        click(f, "bt_save");
        // Checked after the save because the label is copied inside the handler: the teller sees
        // the masked number, while the message went to the full one.
        EXPECT_TRUE(shownText.contains(QStringLiteral("0812******90")));
        EXPECT_FALSE(shownText.contains(QStringLiteral("081234567890")));
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("OTP Berhasil")));
        ASSERT_NE(f.LastTabtransId(), 0);
    });
    EXPECT_EQ(balanceOf(QStringLiteral("001.000101")), rupiah("900000"));
    // One wrong try and one use. The failed attempt is kept in the entry and not reset by the
    // success.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(jml_salah, '|', terpakai) FROM %1.sys_otp").arg(DbName)), "1|1");
}

TEST_F(TellerTransaction, TwoWrongCodesLockTheEntryAndTheWithdrawalStops)
{
    setParam(QStringLiteral("MODUL_OTP001"), QStringLiteral("YA"));
    withTeller(answers, [&](Tfr_TransaksiTabungan& f) {
        chooseCode(f, "200");
        type(f, "no_rekening", QStringLiteral("001.000101"));
        type(f, "jml_penarikan", QStringLiteral("100000"));
        answers.nextQuestion(true);
        approveHere(answers, "spvtab", QStringLiteral("nasabah hadir"));
        // Shared by the two dialogs of this test: the first is locked by wrong codes, the second
        // is left alone. In both, the time must run out before the teller can cancel.
        auto giveUp = [&](QDialog& d, bool tryTwice) {
            d.show();
            auto& otp = static_cast<Tfr_KodeOTP&>(d);
            if (tryTwice) {
                for (int i = 0; i < 2; ++i) {
                    otp.kode_otp->setText(QStringLiteral("9999999").left(6));
                    click(d, "bt_MasukanOTP");
                }
                EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Anda sudah melakukan kesalahan 2 kali...")));
                // After the second wrong code the field is closed and sending a new code is
                // offered, while cancelling is still off.
                EXPECT_FALSE(otp.kode_otp->isEnabled());
                EXPECT_TRUE(otp.bt_kirim_ulang_otp->isVisibleTo(&otp));
                EXPECT_FALSE(otp.bt_Cancel->isEnabled());
            }
            // The time runs out: only then may the teller cancel.
            OtpSecondsLeft = 0;
            // The remaining time lives in a variable outside the dialog. Setting it to zero and
            // calling the timer's handler stands for the five minutes without waiting for them.
            otp.Timer1Timer();
            EXPECT_TRUE(otp.bt_Cancel->isEnabled());
            click(d, "bt_Cancel");
            return d.result();
        };
        answers.nextModal([&](QDialog& d) { return giveUp(d, true); });
        // Cancelling the first dialog brings up a second one, so two handlers are needed; only
        // when that one is given up as well does the save stop.
        answers.nextModal([&](QDialog& d) { return giveUp(d, false); });
        click(f, "bt_save");
        EXPECT_EQ(f.LastTabtransId(), 0);
        EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("OTP Berhasil")));
    });
    EXPECT_EQ(balanceOf(QStringLiteral("001.000101")), rupiah("1000000"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE no_rekening='001.000101'").arg(DbName)), "1");
    // Two wrong tries, and terpakai ends at 2, where the confirmed code of the test above ended at
    // 1. A locked entry can thus be told from a used one.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(jml_salah, '|', terpakai) FROM %1.sys_otp").arg(DbName)), "2|2");
}

TEST_F(TellerTransaction, ACodeSpentByAnotherSessionBetweenCheckAndUseIsRefused)
{
    // Another workstation spends the code after this dialog has read it
    // still unspent and before its own update: the update changes no row,
    // so the code confirms nothing here (it used to say "OTP Berhasil"
    // because the code was spent, by whoever).
    setParam(QStringLiteral("MODUL_OTP001"), QStringLiteral("YA"));
    withTeller(answers, [&](Tfr_TransaksiTabungan& f) {
        chooseCode(f, "200");
        type(f, "no_rekening", QStringLiteral("001.000101"));
        type(f, "jml_penarikan", QStringLiteral("100000"));
        answers.nextQuestion(true);
        approveHere(answers, "spvtab", QStringLiteral("nasabah hadir"));
        // Lets the time run out and cancels, as in the test above. It is used for this dialog
        // after the refusal and for the one that follows it.
        auto giveUp = [&](QDialog& d) {
            auto& otp = static_cast<Tfr_KodeOTP&>(d);
            OtpSecondsLeft = 0;
            otp.Timer1Timer();
            click(d, "bt_Cancel");
            return d.result();
        };
        answers.nextModal([&](QDialog& d) {
            d.show();
            auto& otp = static_cast<Tfr_KodeOTP&>(d);
            const QString id = otp.id_otp->text();
            const QString sms = value(QStringLiteral("SELECT pesan FROM %1.sys_pesan WHERE id=%2").arg(DbName, id));
            const QString code = sms.mid(QStringLiteral("Kode OTP Anda adalah ").size(), 6);
            // Tells the dialog's thread that the other session has done its update. Without it the
            // click could come first and find the code unspent, and the case would not be tested.
            std::atomic<bool> holding{false};
            std::thread other([&] {
                // Opened inside the thread because Qt allows an SQL connection to be used only by
                // the thread that created it.
                zdb::SqlConnection c(QStringLiteral("otp_other_session"));
                ztest::testDb().configure(c);
                const bool spent = c.startTransaction()
                    && c.run(QStringLiteral("UPDATE %1.sys_otp SET terpakai = 1 WHERE id = %2").arg(DbName, id));
                // Set whether or not the update worked, so the loop below cannot wait for ever; a
                // failure is reported by the check on `spent` afterwards.
                holding = true;
                // Committed while this dialog's own update waits for it.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                EXPECT_TRUE(spent && c.commit());
            });
            while (!holding)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            otp.kode_otp->setText(code);
            // The dialog's update meets the row lock held by the other session and waits for its
            // commit. It then finds terpakai already set and changes no row, which is what the
            // refusal rests on.
            click(d, "bt_MasukanOTP");
            // Joined before the handler ends, because the thread uses `holding` and `id` by
            // reference and a std::thread destroyed while still joinable terminates the program.
            other.join();
            EXPECT_EQ(otp.Tag(), 0);
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Kode OTP tersebut sudah tidak berlaku")));
            EXPECT_FALSE(otp.kode_otp->isEnabled());
            return giveUp(d);
        });
        answers.nextModal(giveUp);
        click(f, "bt_save");
        EXPECT_EQ(f.LastTabtransId(), 0);
        EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("OTP Berhasil")));
    });
    EXPECT_EQ(balanceOf(QStringLiteral("001.000101")), rupiah("1000000"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE no_rekening='001.000101'").arg(DbName)), "1");
}

TEST_F(TellerTransaction, DeclinedRetryLeavesNothingAndPostsNothing)
{
    // Fails on the server itself, and only for a row whose text is GAGAL, so the save gets through
    // the checks of the screen and breaks while it is being written.
    exec(QStringLiteral("CREATE TRIGGER %1.tabtrans_gagal BEFORE INSERT ON %1.tabtrans FOR EACH ROW "
                        "IF NEW.keterangan = 'GAGAL' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'ditolak server'; END IF")
             .arg(DbName));
    withTeller(answers, [&](Tfr_TransaksiTabungan& f) {
        type(f, "no_rekening", QStringLiteral("001.000102"));
        type(f, "jml_setoran", QStringLiteral("50000"));
        f.keterangan->setPlainText(QStringLiteral("GAGAL"));
        answers.nextQuestion(true);
        approveHere(answers, "spvtab", QStringLiteral("setuju"));
        answers.nextQuestion(false);  // the retry question
        click(f, "bt_save");
        // The server's own words come first and the screen's sentence follows, so the teller sees
        // the cause as well as the account.
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("ditolak server Proses Simpan untuk Rek 001.000102, Gagal...!")));
        EXPECT_EQ(f.LastTabtransId(), 0);
        EXPECT_FALSE(f.bt_validasi->isEnabled());
        EXPECT_FALSE(f.bt_slip->isEnabled());
        // After the declined retry neither saving nor printing is offered: with no transaction id
        // there is nothing to print.
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
    // Removed by the test itself, so that the trigger does not outlast it in the database.
    exec(QStringLiteral("DROP TRIGGER %1.tabtrans_gagal").arg(DbName));
    // Still the opening row alone, and the balance of 250,000 is untouched: the failed save was
    // undone as a whole.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE no_rekening='001.000102'").arg(DbName)), "1");
    EXPECT_EQ(journalCount(), "0");
    EXPECT_EQ(balanceOf(QStringLiteral("001.000102")), rupiah("250000"));
}

// Goal: a teller of the head office (001) serves a customer of branch 010:
// a cash deposit, a cash withdrawal and a transfer to an account of the
// head office. Each branch's books balance on their own: every journal
// stays within one branch, crossing over on the two branches'
// inter-office accounts, and in both branches the savings listing equals
// the savings ledger, as the end of day checks it.
TEST_F(TellerTransaction, ACustomerOfAnotherBranchIsServedAndBothBranchesBalance)
{
    // Adds a liability account to the chart, with its text quoted by q(). The inter-office
    // accounts have to exist and be named in the parameters before the first booking across
    // branches.
    auto account = [](const char* kode, const char* nama) {
        exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                            "(%2, %3, '2', 2, 'D', 'K')")
                 .arg(DbName, q(kode), q(nama)));
    };
    account("2120101", "RAK DENGAN KANTOR PUSAT");
    account("2120110", "RAK DENGAN CABANG 010");
    setParam(QStringLiteral("KODE_PERK_AKA_001"), QStringLiteral("2120101"));
    // The parameter of an office names the account under which the others keep their dealings with
    // it. So 2120110, set for 010, appears in the books of 001, and 2120101 in those of 010.
    setParam(QStringLiteral("KODE_PERK_AKA_010"), QStringLiteral("2120110"));
    const QString other = QStringLiteral("010.000201");
    // The listing less the ledger of a branch: the opening balances of the
    // bank have no journals, so it is what the day changes that must agree.
    auto unbooked = [](const char* branch) {
        // Savings listing less ledger for one branch, over both savings accounts of the chart.
        // Both sides are asked for the same date and the same branch.
        return value(QStringLiteral("SELECT %1.TabGetSaldoNominatif(%2, '2024-03-15', 1) - "
                                    "%1.AccGetSaldoAkhirKantorByTanggal('2010101;2010102', '2024-03-15', %2)")
                         .arg(DbName, q(branch)));
    };
    // Taken before the first booking, as the starting point for the comparison at the end; taken
    // later it would hide a difference made by the bookings.
    const QString unbooked001 = unbooked("001"), unbooked010 = unbooked("010");
    // Books one transaction on a screen of its own and returns its row id. The body passed to
    // withTeller returns nothing, so the id comes out through the captured variable and stays 0
    // when the save fails.
    auto book = [&](const char* code, const char* field, const char* amount, const QString& counter = {}) {
        qint64 id = 0;
        withTeller(answers, [&](Tfr_TransaksiTabungan& f) {
            chooseCode(f, code);
            // Queued before the account is typed, because the question about the foreign office
            // appears as soon as the account is entered, and again at the save.
            answers.nextQuestion(true);  // "Nomor Rekening tersebut berbeda dengan kantor anda, lanjutkan ?"
            type(f, "no_rekening", other);
            if (!counter.isEmpty())
                type(f, "no_rek_sumber_tujuan", counter);
            type(f, field, QString::fromLatin1(amount));
            answers.nextQuestion(true);  // the same question once more at the save
            saveApproved(answers, f);
            id = f.LastTabtransId();
        });
        EXPECT_NE(id, 0) << code << ": " << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
        return id;
    };
    const qint64 deposit = book("100", "jml_setoran", "500000");
    const qint64 withdrawal = book("200", "jml_penarikan", "200000");
    const qint64 transfer = book("204", "jml_penarikan", "100000", QStringLiteral("001.000101"));

    // Each journal: "office: account D|K amount, ...".
    auto journals = [](qint64 id) {
        // One text for each journal. Lines are ordered by their own id, so they come in the order
        // posted, and journals by office, so that 001 is first in the expected lists.
        return rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, ': ', GROUP_CONCAT(CONCAT(d.kode_perk, IF(d.debet > 0, ' D ', ' K '), "
                                   "d.debet + d.kredit) ORDER BY d.trans_id SEPARATOR ', ')) FROM %1.transaksi_master m JOIN "
                                   "%1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'TAB' AND "
                                   "m.trans_id_source = %2 GROUP BY m.trans_id ORDER BY m.kode_kantor")
                        .arg(DbName, q(QString::number(id))));
    };
    // Cash comes in at 001, which owes it to 010; there the customer's liability rises against the
    // claim on 001. Each journal balances alone, 500,000 on both sides.
    EXPECT_EQ(journals(deposit), (QStringList{QStringLiteral("001: 1010101 D 500000.00, 2120110 K 500000.00"),
                                              QStringLiteral("010: 2010101 K 500000.00, 2120101 D 500000.00")}));
    EXPECT_EQ(journals(withdrawal), (QStringList{QStringLiteral("001: 1010101 K 200000.00, 2120110 D 200000.00"),
                                                 QStringLiteral("010: 2010101 D 200000.00, 2120101 K 200000.00")}));
    // No cash here: 001 credits its own customer and 010 debits the sender, and the two
    // inter-office lines carry the 100,000 across.
    EXPECT_EQ(journals(transfer), (QStringList{QStringLiteral("001: 2010101 K 100000.00, 2120110 D 100000.00"),
                                               QStringLiteral("010: 2010101 D 100000.00, 2120101 K 100000.00")}));
    // No journal holds a line of another branch's office.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                   "JOIN %1.app_kode_kantor km ON km.kode_kantor = m.kode_kantor JOIN %1.app_kode_kantor kd ON "
                                   "kd.kode_kantor = d.kode_kantor_detail WHERE km.kode_cabang <> kd.kode_cabang")
                        .arg(DbName)),
              "0");
    // 800,000 before the day, + 500,000 - 200,000 - 100,000.
    EXPECT_EQ(balanceOf(other), rupiah("1000000"));
    // Unchanged differences mean that listing and ledger moved alike: by 100,000 in 001, for the
    // transfer received, and by 200,000 in 010.
    EXPECT_EQ(unbooked("001"), unbooked001);
    EXPECT_EQ(unbooked("010"), unbooked010);
}

// Goal: on the fingerprint route the teller is told once why an authoriser
// must approve, by the fingerprint form, not by the save beforehand too.
TEST_F(TellerTransaction, TheFingerprintRouteWarnsOfTheAuthorityOnce)
{
    setParam(QStringLiteral("MODUL_FINGER_PRINT001"), QStringLiteral("YA"));
    withTeller(answers, [&](Tfr_TransaksiTabungan& f) {
        chooseCode(f, "200");
        type(f, "no_rekening", QStringLiteral("001.000101"));
        // A cash withdrawal with no back date, and with the module now switched on: the
        // combination that goes to the fingerprint form.
        type(f, "jml_penarikan", QStringLiteral("100000"));
        bool fingerprintForm = false;
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        answers.nextModal([&](QDialog& d) {
            // The form is recognised by its object name, so no cast is needed. The flag starts
            // false, so it also shows whether any dialog came up at all.
            fingerprintForm = d.objectName() == QStringLiteral("fr_OtorisasiFinger");
            d.show();
            return int(QDialog::Rejected);
        });
        click(f, "bt_save");
        EXPECT_TRUE(fingerprintForm);
        // The count has to be exactly one: zero would mean that the teller was never told why, two
        // that the save had warned him before the form did.
        EXPECT_EQ(answers.messageTexts().count(kEveryPostingWarning), 1) << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
        EXPECT_EQ(f.LastTabtransId(), 0);
    });
}

// Goal: the amount typed is the amount booked, or nothing is booked and the
// teller is told why, naming the field: a text that could be read two ways
// is refused, never guessed ("250,00" was booked as 25,000.00), and letters
// are refused, not dropped ("12abc" was taken as 0).
TEST_F(TellerTransaction, ATypedDepositIsBookedAsShownOrRefusedWithTheReason)
{
    // What is typed and what must come of it: either the amount booked or, with `booked` null, a
    // part of the reason. The reasons name the field, "Setoran", so a message that leaves it out
    // does not match.
    struct Case {
        const char* typed;
        const char* booked;   // nullptr: refused
        const char* reason;
    } cases[] = {{"250,000", "250000", nullptr},
                 {"1,500.50", "1500.50", nullptr},
                 {"250,00", nullptr, "Setoran tidak dapat dibaca: \"250,00\", tanda \",\" adalah pemisah ribuan"},
                 {"1,5", nullptr, "Setoran tidak dapat dibaca: \"1,5\""},
                 {"12abc", nullptr, "Setoran tidak dapat dibaca: \"12abc\" memuat huruf"},
                 {"1e6", nullptr, "Setoran tidak dapat dibaca: \"1e6\" memuat huruf"},
                 {"-5000", nullptr, "Setoran tidak boleh negatif"},
                 {"12345678901234567890", nullptr, "Setoran terlalu besar"}};
    for (const Case& c : cases) {
        // Adds the typed text to each failure inside the loop, which otherwise would not tell
        // which entry went wrong.
        SCOPED_TRACE(c.typed);
        // Counted anew for each entry, because the accepted ones before it have added rows to the
        // same bank.
        const QString before = value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans").arg(DbName));
        answers.clear();
        withTeller(answers, [&](Tfr_TransaksiTabungan& f) {
            type(f, "no_rekening", QStringLiteral("001.000101"));
            type(f, "jml_setoran", QString::fromLatin1(c.typed));
            if (c.booked) {
                // Shown back in the display format before the question.
                EXPECT_EQ(f.jml_setoran->text(), rupiah(c.booked).toDisplay(2));
                saveApproved(answers, f);
                EXPECT_NE(f.LastTabtransId(), 0) << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
                // The stored amount is read back with two decimals, so 1,500.50 must arrive as
                // 1500.50 and not lose its cents.
                EXPECT_EQ(rowOf(f.LastTabtransId(), "pokok"), rupiah(c.booked).toSql(2));
                // Leaves the lambda only; the loop goes on with the next entry.
                return;
            }
            EXPECT_TRUE(answers.anyMessageContains(QString::fromLatin1(c.reason)))
                << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
            // The refused text stays as typed, so the teller can correct it and the message still
            // fits what he sees.
            EXPECT_EQ(f.jml_setoran->text(), QString::fromLatin1(c.typed));
            // Cleared so that the reason found below must come from the save and not from leaving
            // the field.
            answers.clear();
            click(f, "bt_save");
            EXPECT_TRUE(answers.anyMessageContains(QString::fromLatin1(c.reason)));
            // An unreadable amount must not reach the save as zero: the teller would be told of an
            // empty deposit and not of his typing.
            EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Jumlah yang diterima masil nol")));
            EXPECT_EQ(answers.questionsAsked(), 0);
            EXPECT_EQ(f.LastTabtransId(), 0);
        });
        if (!c.booked)
            EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans").arg(DbName)), before);
    }
}

// Goal: the receipt number a screen shows is used up only by a save: the
// screen closed without saving (or reset) leaves it for the next one, a
// save takes it, and two screens that showed the same number save under
// two numbers. (Closing the screen moved the number on.)
TEST_F(TellerTransaction, TheReceiptShownIsTakenOnlyBySaving)
{
    QString shown;
    // Opens the screen, notes its number and closes it again without saving; what follows shows
    // that this used nothing up.
    withTeller(answers, [&](Tfr_TransaksiTabungan& f) { shown = f.no_kwitansi->text(); });
    // The later numbers are worked out from the text after the first four characters, so the
    // "001." in front has to be there.
    ASSERT_TRUE(shown.startsWith(QStringLiteral("001."))) << shown.toStdString();
    // The k-th number after the one shown (the counter runs on from the
    // tests before).
    auto after = [&shown](int k) { return QStringLiteral("001.%1").arg(shown.mid(4).toInt() + k, 6, 10, QChar(u'0')); };
    // This screen remains open while a second one, opened inside its body, saves. That makes both
    // hold the same number at the same time within one thread.
    withTeller(answers, [&](Tfr_TransaksiTabungan& f) {
        EXPECT_EQ(f.no_kwitansi->text(), shown) << "closing without saving used no number";
        answers.nextQuestion(true);  // "Yakin ingin mereset form ?"
        click(f, "bt_reset");
        EXPECT_EQ(f.no_kwitansi->text(), shown) << "a reset used no number";
        // Another teller's screen shows the same number and saves first.
        withTeller(answers, [&](Tfr_TransaksiTabungan& other) {
            EXPECT_EQ(other.no_kwitansi->text(), shown);
            type(other, "no_rekening", QStringLiteral("001.000105"));
            type(other, "jml_setoran", QStringLiteral("100000"));
            answers.nextQuestion(true);
            approveHere(answers, "spvtab", QStringLiteral("setoran"));
            click(other, "bt_save");
            ASSERT_NE(other.LastTabtransId(), 0);
            // The first to save keeps the number it was showing.
            EXPECT_EQ(other.no_kwitansi->text(), shown);
        });
        type(f, "no_rekening", QStringLiteral("001.000105"));
        type(f, "jml_setoran", QStringLiteral("50000"));
        answers.nextQuestion(true);
        approveHere(answers, "spvtab", QStringLiteral("setoran"));
        click(f, "bt_save");
        ASSERT_NE(f.LastTabtransId(), 0);
        // The number is settled at the save: this screen still proposed the one that is now taken,
        // and moves to the next. If `shown` is 001.000007, it saves under 001.000008.
        EXPECT_EQ(f.no_kwitansi->text(), after(1));
    });
    // Read from the rows and not from the screens, in the order of saving, so that what was
    // displayed is also what was stored.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(pokok, ' ', kuitansi) FROM %1.tabtrans WHERE no_rekening = '001.000105' "
                                  "ORDER BY tabtrans_id")
                       .arg(DbName)),
              (QStringList{QStringLiteral("100000.00 ") + shown, QStringLiteral("50000.00 ") + after(1)}));
    // Two saves have used two numbers, so a new screen proposes the third; the closed screen and
    // the reset have left no gap.
    withTeller(answers, [&](Tfr_TransaksiTabungan& f) { EXPECT_EQ(f.no_kwitansi->text(), after(2)); });
}

// The program restored after a saved deposit (it was minimised meanwhile):
// the screen keeps the saved transaction's prints and its locked account.
TEST_F(TellerTransaction, RestoredAfterTheSaveItKeepsTheSlipAndTheLockedAccount)
{
    withTeller(answers, [&](Tfr_TransaksiTabungan& f) {
        type(f, "no_rekening", QStringLiteral("001.000105"));
        type(f, "jml_setoran", QStringLiteral("250000"));
        answers.nextQuestion(true);
        approveHere(answers, "spvtab", QStringLiteral("setoran"), nullptr);
        click(f, "bt_save");
        ASSERT_NE(f.LastTabtransId(), 0) << answers.messageTexts().join(u'|').toStdString();
        ASSERT_TRUE(f.bt_slip->isEnabled());
        // Established before minimising: if the account were still open here, finding it locked or
        // not after the restore would say nothing about what the restore does.
        ASSERT_FALSE(f.no_rekening->isEnabled());
        // Restoring the program must not run the steps that prepare an empty form, as these would
        // open the account again and take away the prints of the saved deposit.
        ztest::restoreAfterMinimising(f);
        EXPECT_TRUE(f.bt_slip->isEnabled());
        EXPECT_TRUE(f.bt_validasi->isEnabled());
        EXPECT_FALSE(f.no_rekening->isEnabled());
        EXPECT_FALSE(f.keterangan->isEnabled());
        f.setTag(0);
    });
}
