// Goal: the roll-over screen against the database. A roll-over on the old
// maturity at the old rate needs no authoriser, even with a new term, and
// writes the history row and the deposit's new dates; a second one in the
// month is refused on loading; a new rate needs the authoriser and a
// refusal writes nothing; "Simpan" waits for a loaded deposit and a typed
// unverified deposit is refused as in the picker. The roll-over dates
// rules at their month ends.

#include "deposit/TransaksiPerpanjanganDeposito2.h"
#include "deposit/rules/RolloverRules.h"
#include "security/OtorisasiCetak.h"
#include "tests/deposit/DepositFixture.h"

using namespace deptest;
using namespace deposit::rules;

namespace {

// Exercises the roll-over rules first as plain date and rate functions, then through the screen
// opened from the menu. The fixture plants one deposit that can roll over on the business date, 15
// March 2024, and one unverified deposit. withScreen queues the steps and then runs the menu
// command, so the steps run inside the open dialog; answerRequest has to be queued in those steps
// before "bt_save" is pressed. Once the dialog has closed, depositTerms and direct queries read
// what reached the database.
TEST(RolloverRules, DatesAndAuthorisation)
{
    // Adding months clamps to the last day of a shorter month: 31 January + 1 month is 29 February
    // in leap year 2024.
    EXPECT_EQ(RolloverMaturity(QDate(2024, 1, 31), 1), QDate(2024, 2, 29));
    // The months are counted from the registration date, so its day comes back after a short
    // month: 13 months give 29 February, 14 give 31 March. Adding one month to 29 February would
    // have given 29 March.
    EXPECT_EQ(RegistrationDayRollDate(QDate(2023, 1, 31), 13), QDate(2024, 2, 29));
    EXPECT_EQ(RegistrationDayRollDate(QDate(2023, 1, 31), 14), QDate(2024, 3, 31));
    // The result is two months after the registration, on its day 31; the 29 February passed
    // second does not pull the day down.
    EXPECT_EQ(HandOverRollDate(QDate(2023, 1, 31), QDate(2024, 2, 29), 2, 1), QDate(2023, 3, 31));
    // The calendar month decides, not the number of days: 1 March blocks 15 March, 15 February
    // does not.
    EXPECT_TRUE(AlreadyRolledOver(QDate(2024, 3, 15), QDate(2024, 3, 1)));
    EXPECT_FALSE(AlreadyRolledOver(QDate(2024, 3, 15), QDate(2024, 2, 15)));
    EXPECT_EQ(UndoneValueDate(QDate(2024, 3, 31), 1), QDate(2024, 2, 29));
    // A 12-month deposit rolled over exactly on its maturity at an unchanged 6 %. The cases below
    // alter one field of this baseline, so a failure points at that field.
    const RolloverChange same{QDate(2024, 3, 15), QDate(2023, 3, 15), QDate(2024, 3, 15), QDate(2024, 3, 15),
                              Amount::fromText(QStringLiteral("6")), Amount::fromText(QStringLiteral("6"))};
    EXPECT_FALSE(RollDateDiffers(same));
    EXPECT_FALSE(RolloverNeedsAuthorisation(same));
    RolloverChange c = same;
    c.newRate = Amount::fromText(QStringLiteral("5.5"));
    EXPECT_TRUE(RolloverNeedsAuthorisation(c));
    // Back to the baseline, otherwise the 5.5 rate would already demand the authoriser and the
    // date check would prove nothing.
    c = same;
    c.rollDate = QDate(2024, 3, 16);
    EXPECT_TRUE(RollDateDiffers(c));
    EXPECT_TRUE(RolloverNeedsAuthorisation(c));
}

class RolloverScreen : public DepositDb {
protected:
    void SetUp() override
    {
        DepositDb::SetUp();
        // The tests read and count this table without a WHERE, so a row left by another test would
        // change their results.
        exec(QStringLiteral("DELETE FROM $DB.dep_history_perpanjangan"));
        exec(QStringLiteral("REPLACE INTO $DB.trust VALUES ('tlr1', 'fr_TransaksiPerpanjanganDeposito2')"));
        Deposit d;
        // With the 12-month term the maturity falls on the business date, 15 March 2024, which
        // makes a roll-over without an authoriser possible.
        d.registered = QDate(2023, 3, 15);
        addDeposit(d);
        addPrincipalRow(d.no_rekening, 100, d.nominal, d.registered);
        Deposit unverified;
        unverified.no_rekening = QStringLiteral("001.000102");
        unverified.verifikasi = QStringLiteral("0");
        unverified.registered = d.registered;
        addDeposit(unverified);
    }

    // The handler is queued before the menu command because the dialog is answered while that
    // command runs. It holds `steps` by reference, so the dialog must open within this call. The
    // cast is unchecked and relies on the menu item opening this very screen.
    void withScreen(const std::function<void(Tfr_TransaksiPerpanjanganDeposito2&)>& steps)
    {
        answers.nextModal([&](QDialog& d) {
            d.show();
            steps(static_cast<Tfr_TransaksiPerpanjanganDeposito2&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_TransaksiPerpanjanganDeposito2"), QStringLiteral("Transaksi Perpanjangan Deposito"));
    }

    // The authoriser answers the request for the roll-over.
    void answerRequest(bool approve)
    {
        // `approve` is captured by value because the handler runs after this method has returned,
        // when the save opens the request.
        answers.nextModal([approve](QDialog& d) {
            auto& f = static_cast<Tfr_OtorisasiCetak&>(d);
            d.show();
            EXPECT_EQ(CetakModul, QStringLiteral("TRANSAKSI_DEP"));
            // The rate is written with two decimals, so this helper fits a roll-over to 5.5 and no
            // other rate.
            EXPECT_TRUE(CetakPesan.contains(QStringLiteral("Suku Bunga Per Tahun=5.50")));
            const int i = f.cb_otorisator->findText(QStringLiteral("otor1"));
            EXPECT_GE(i, 0);
            f.cb_otorisator->setCurrentIndex(i);
            f.cb_otorisatorClick();
            f.alasan->setPlainText(QStringLiteral("rate khusus"));
            press(f, "bt_save");
            // The answer is written over a second connection, as another workstation would do it.
            // CetakId names the request, so "bt_save" has to come first: an UPDATE that matches no
            // row changes nothing.
            zdb::SqlConnection& other = ztest::testDb().other();
            EXPECT_TRUE(other.run(QStringLiteral("UPDATE %1.flg_otorisasi SET otorisasi=%2 WHERE id=%3")
                                      .arg(DbName, other.quote(approve ? RequestApproved : RequestRejected), other.quote(CetakId))));
            // Calling the timer's handler directly makes the dialog look for the answer now
            // instead of after a wait.
            f.Timer1Timer();
            press(f, "bt_close");
            return d.result();
        });
    }

    // CONCAT_WS skips NULL columns, so a NULL would shift the later values in the expected
    // strings.
    static QString depositTerms()
    {
        return value(QStringLiteral("SELECT CONCAT_WS('|', tgl_registrasi, tgl_mulai, jkw, tgl_jt, suku_bunga, roll_over_ke, point, "
                                    "saldo_akhir_pokok) FROM $DB.deposito WHERE no_rekening='001.000101'"));
    }
};

TEST_F(RolloverScreen, OnMaturityAtTheOldRateNeedsNoAuthoriserAndOnlyOncePerMonth)
{
    withScreen([&](Tfr_TransaksiPerpanjanganDeposito2& f) {
        EXPECT_FALSE(f.bt_save->isEnabled());
        type(f, "no_rekening", QStringLiteral("001.000102"));
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        EXPECT_FALSE(f.bt_save->isEnabled());
        type(f, "no_rekening", QStringLiteral("001.000101"));
        EXPECT_TRUE(f.bt_save->isEnabled());
        EXPECT_EQ(f.tgl_transaksi->date(), QDate(2024, 3, 15));
        // The old 12-month term is proposed first: 15 March 2024 + 12 months.
        EXPECT_EQ(f.tgl_jt_tempo_baru->date(), QDate(2025, 3, 15));
        EXPECT_EQ(f.perpanjangan_ke->value(), 1);
        EXPECT_EQ(f.keterangan->toPlainText(), QStringLiteral("Perpanjangan Deposito  an: 001.000101 BUDI SANTOSO"));
        // Changing the term recomputes the maturity, 15 March + 6 months = 15 September. No
        // authoriser is queued for the save, since date and rate stay as they were.
        f.jkw_baru->setValue(6);
        EXPECT_EQ(f.tgl_jt_tempo_baru->date(), QDate(2024, 9, 15));
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        press(f, "bt_save");
        EXPECT_EQ(answers.questionsAsked(), 1);
        // Tag is 2 after a stored roll-over; the refused case in NewRateNeedsTheAuthoriser leaves
        // it at 0.
        EXPECT_EQ(f.Tag(), 2);
        EXPECT_FALSE(f.grp_data_transaksi->isEnabled());
    });
    // The registration date stays at 2023 while the start date moves to the old maturity; later
    // roll-over dates are counted from that registration.
    EXPECT_EQ(depositTerms(), "2023-03-15|2024-03-15|6|2024-09-15|6.0000|1|1.00|10000000.00");
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', tgl_perpanjangan, perpanjangan_ke, tgl_registrasi_lama, jkw_lama, tgl_jt_lama, "
                                   "jkw_baru, tgl_jt_baru, suku_bunga_lama, suku_bunga_baru, kode_kantor, userid) FROM "
                                   "$DB.dep_history_perpanjangan")),
              "2024-03-15|1|2023-03-15|12|2024-03-15|6|2024-09-15|6.0000|6.0000|001|601");
    // Drops the first run's messages, so that last() below can only come from the second opening.
    answers.clear();
    withScreen([&](Tfr_TransaksiPerpanjanganDeposito2& f) {
        type(f, "no_rekening", QStringLiteral("001.000101"));
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Proses perpanjangan sudah dilakukan...!"));
        EXPECT_FALSE(f.bt_save->isEnabled());
    });
}

// A deposit registered on 31 January 2024 for one month, rolled over once
// (29 February to 29 March): typed on 15 March, its roll-over date is
// corrected to the registration's day, 31 January + (1 + 1) months =
// 31 March, while the new maturity stays the one proposed from the old
// maturity, 29 March + 1 month = 29 April. The date stays in the business
// month.
TEST_F(RolloverScreen, TypedAccountKeepsTheMaturityProposedBeforeTheDayCorrection)
{
    Deposit d;
    d.no_rekening = QStringLiteral("001.000103");
    d.registered = QDate(2024, 1, 31);
    d.jkw = 1;
    addDeposit(d);
    addPrincipalRow(d.no_rekening, 100, d.nominal, d.registered);
    // Brings the deposit to its state after the first roll-over: 31 January + 1 month clamps to 29
    // February, and one month on is 29 March.
    exec(QStringLiteral("UPDATE $DB.deposito SET tgl_mulai='2024-02-29', tgl_jt='2024-03-29', roll_over_ke=1, point=1 "
                        "WHERE no_rekening='001.000103'"));
    // The history row is dated in February, so the once-a-month check lets the March roll-over
    // load.
    exec(QStringLiteral("INSERT INTO $DB.dep_history_perpanjangan (no_rekening, tgl_perpanjangan, perpanjangan_ke, point, "
                        "tgl_registrasi_lama, jkw_lama, tgl_jt_lama, tgl_registrasi_baru, jkw_baru, tgl_jt_baru, keterangan, "
                        "suku_bunga_lama, suku_bunga_baru, kode_kantor, userid) VALUES ('001.000103', '2024-02-29', 1, 1, "
                        "'2024-01-31', 1, '2024-02-29', '2024-02-29', 1, '2024-03-29', '', 6, 6, '001', '601')"));
    withScreen([&](Tfr_TransaksiPerpanjanganDeposito2& f) {
        type(f, "no_rekening", QStringLiteral("001.000103"));
        EXPECT_TRUE(f.bt_save->isEnabled());
        EXPECT_EQ(f.tgl_jt_tempo_terakhir->date(), QDate(2024, 3, 29));
        EXPECT_EQ(f.tgl_transaksi->date(), QDate(2024, 3, 31));
        EXPECT_EQ(f.tgl_jt_tempo_baru->date(), QDate(2024, 4, 29));
        // The corrected date lands exactly on the upper limit, the last day of the business month.
        EXPECT_EQ(f.tgl_transaksi->maximumDate(), QDate(2024, 3, 31));
        EXPECT_EQ(f.perpanjangan_ke->value(), 2);
        // A date typed afterwards moves the maturity again.
        f.tgl_transaksi->setDate(QDate(2024, 3, 30));
        // The maturity now follows the typed date, 30 March + 1 month, and no longer the old
        // maturity's day 29.
        EXPECT_EQ(f.tgl_jt_tempo_baru->date(), QDate(2024, 4, 30));
    });
}

TEST_F(RolloverScreen, NewRateNeedsTheAuthoriser)
{
    // The refusal has to run first: it leaves the deposit untouched for the second pass, whereas
    // an approved roll-over would block another one in the same month.
    for (bool approve : {false, true}) {
        SCOPED_TRACE(approve ? "approved" : "refused");
        withScreen([&](Tfr_TransaksiPerpanjanganDeposito2& f) {
            type(f, "no_rekening", QStringLiteral("001.000101"));
            f.suku_bunga_baru->setValue(5.5);
            // Both the question and the authoriser's answer are queued before the press, because
            // the save meets them before it returns.
            answers.nextQuestion(true);  // "Pastikan ..."
            answerRequest(approve);
            press(f, "bt_save");
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Terjadi perubahan suku bunga...!")));
            EXPECT_EQ(f.Tag(), approve ? 2 : 0);
        });
        // Approved, the term restarts on 15 March 2024 for 12 months at 5.5; refused, start,
        // maturity, rate and counter are still those of the planted deposit.
        EXPECT_EQ(depositTerms(), approve ? "2023-03-15|2024-03-15|12|2025-03-15|5.5000|1|1.00|10000000.00"
                                          : "2023-03-15|2023-03-15|12|2024-03-15|6.0000|0|0.00|10000000.00");
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dep_history_perpanjangan")), approve ? "1" : "0");
    }
}

}  // namespace
