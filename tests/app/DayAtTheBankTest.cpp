// Goal: a whole business day at the bank works end to end on the demo
// bank, the way its people work it: the administrator logs in through the
// login form and picks the business date, accounting posts a manual
// voucher, operations check the branches' days (every product listing
// against its ledger accounts, the positions that must be zero, the
// balance sheet) and close the head office's day; the business date moves
// on, every journal balances and every savings and deposit balance equals
// its rows.
// This is the acceptance path that later modules extend: the customer and
// savings steps (register a customer, open a savings account, deposit cash,
// withdraw part of it) join the day where it says so, through their screens.
// Method: a fresh demo database, the login form and the main menu as the
// program builds them, every screen reached through its menu item and
// answered by script.
#include "app/LoginQLN.h"
#include "app/Menu.h"
#include "app/MenuCommandTable.h"
#include "core/DbLoader.h"
#include "ledger/ProsesTutupHari.h"
#include "tests/app/LoginFixture.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/ledger/VoucherSteps.h"

#include <QAction>

namespace {

using namespace logintest;
using ledger::JournalLinesModel;

// The demo bank's savings were booked in November 2026; the day checked and
// closed is the first working day after them.
const QDate kDay(2026, 12, 1);

class DayAtTheBank : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto& db = ztest::testDb();
        const LoadResult demo = LoadDatabase(dm_qln1->MyCon2, QStringLiteral(ZENTARA_SOURCE_DIR "/db"), SchemaSet::fromGlobals(), true);
        ASSERT_TRUE(demo.ok) << demo.error.toStdString();
        loadLoginBank();
        for (const char* branch : {"001", "010"}) {
            sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI") + QString::fromLatin1(branch),
                              closingText(kDay.addDays(-1)));
            sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN") + QString::fromLatin1(branch),
                              closingText(kDay.addDays(-1)));
        }
        // The closing's mail goes nowhere on this machine.
        sectest::setParam(QStringLiteral("HOST_KIRIM_EMAIL"), QStringLiteral("http://127.0.0.1:1/email"));
        db.exec(QStringLiteral("DELETE FROM %1.log_tutup_hari").arg(DbName));
        RegisterAllMenuCommands();
    }
    void TearDown() override
    {
        delete fr_menu;
        fr_menu = nullptr;
        sectest::restoreSession();
    }

    // Runs a menu item of the open main menu; `body` works the screen it opens.
    template <typename Screen>
    void useMenu(const char* item, const std::function<void(Screen&)>& body)
    {
        bool opened = false;
        answers.nextModal([&](QDialog& d) {
            opened = true;
            d.show();
            body(static_cast<Screen&>(d));
            return int(QDialog::Accepted);
        });
        QAction* action = fr_menu->MenuItem(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
        EXPECT_TRUE(opened) << item << ": " << answers.messageTexts().join(u'|').toStdString();
    }

    void postVoucher()
    {
        useMenu<Tfr_TransaksiJurnalUmum>("Mfr_TransaksiJurnalUmum", [&](Tfr_TransaksiJurnalUmum& v) {
            v.no_referensi->setText(QStringLiteral("BKK-001/XII/2026"));
            v.keterangan->setText(QStringLiteral("Beli alat tulis kantor"));
            ledgertest::typeLine(v, "5010101", JournalLinesModel::Debet, "150000", "alat tulis");
            ledgertest::typeCell(v, 1, JournalLinesModel::KodePerk, QStringLiteral("1010102"));
            answers.nextQuestion(true);
            sectest::click(v, "bt_save");
        });
    }

    void checkAndClose()
    {
        useMenu<Tfr_ProsesTutupHari>("Mfr_ProsesTutupHari", [&](Tfr_ProsesTutupHari& p) {
            using ledger::rules::EodRow;
            // The branch that holds the demo savings and the demo deposit:
            // its listings and its ledger agree, nothing is left in the
            // teller's cash.
            p.cb_kantor->setCurrentIndex(p.cb_kantor->findData(QStringLiteral("010")));
            answers.nextQuestion(true);
            sectest::click(p, "bt_cek");
            EXPECT_EQ(p.jml_nominatif[size_t(EodRow::Tab)]->text(), QStringLiteral("2,850,000.00"));
            EXPECT_EQ(p.jml_neraca[size_t(EodRow::Tab)]->text(), QStringLiteral("2,850,000.00"));
            EXPECT_EQ(p.jml_nominatif[size_t(EodRow::Dep)]->text(), QStringLiteral("30,000,000.00"));
            EXPECT_EQ(p.jml_neraca[size_t(EodRow::Dep)]->text(), QStringLiteral("30,000,000.00"));
            EXPECT_EQ(p.jml_kas_teller->text(), QStringLiteral("0.00"));
            EXPECT_EQ(p.jml_neraca_aktiva->text(), QStringLiteral("42,850,000.00"));
            EXPECT_EQ(p.jml_neraca_pasiva->text(), QStringLiteral("42,850,000.00"));
            EXPECT_TRUE(p.bt_proses->isEnabled());

            // The head office's own day, with the voucher of the morning.
            p.cb_kantor->setCurrentIndex(p.cb_kantor->findData(QStringLiteral("001")));
            Q_EMIT p.cb_kantor->activated(p.cb_kantor->currentIndex());
            EXPECT_FALSE(p.bt_proses->isEnabled());
            answers.nextQuestion(true);
            sectest::click(p, "bt_cek");
            EXPECT_EQ(p.jml_biaya->text(), QStringLiteral("150,000.00"));
            EXPECT_EQ(p.jml_laba_rugi->text(), QStringLiteral("-150,000.00"));
            EXPECT_EQ(p.jml_neraca_aktiva->text(), QStringLiteral("9,850,000.00"));
            EXPECT_EQ(p.jml_neraca_pasiva->text(), QStringLiteral("9,850,000.00"));
            ASSERT_TRUE(p.bt_proses->isEnabled()) << answers.messageTexts().join(u'|').toStdString();
            answers.nextQuestion(true);
            sectest::click(p, "bt_proses");
            EXPECT_EQ(answers.messages().back().text, QStringLiteral("Proses End Of Day telah Selesai..."));
        });
    }

    ztest::ScriptedAnswers answers;
};

TEST_F(DayAtTheBank, AWholeDayFromLoginToClosing)
{
    Tfr_LoginQLN login;
    typeLogin(login, QStringLiteral("admin"), sectest::password(QStringLiteral("admin")));
    confirmDate(answers, kDay);
    bool workedTheDay = false;
    closeMenu(answers, [&] {
        workedTheDay = true;
        EXPECT_EQ(SystemDate, kDay);
        // Here the customer and savings steps join the day: register a
        // customer, open a savings account, deposit cash, withdraw part of it.
        postVoucher();
        checkAndClose();
        EXPECT_EQ(SystemDate, kDay.addDays(1));
    });
    sectest::click(login, "bt_ok");
    ASSERT_TRUE(workedTheDay) << answers.messageTexts().join(u'|').toStdString();

    auto& db = ztest::testDb();
    EXPECT_EQ(db.value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='SYS_TANGGAL_TUTUP_TRANSAKSI001'").arg(DbName)),
              QStringLiteral("01/12/2026"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM %1.log_tutup_hari WHERE kode_kantor='001' AND tipe='OTOMATIS' "
                                      "AND tgl_pembukuan='2026-12-01'")
                           .arg(DbName)),
              QStringLiteral("1"));
    // The voucher is in the ledger, and every journal balances.
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE kode_kantor='001' AND tgl_trans='2026-12-01' "
                                      "AND modul_id_source='GL'")
                           .arg(DbName)),
              QStringLiteral("1"));
    EXPECT_EQ(ledgertest::ledgerFaults(), QStringList());
    // Every savings account's balance is the sum of its rows.
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM %1.tabung WHERE saldo_akhir <> %1.TabGetSaldoAkhir(no_rekening, "
                                      "'9999-12-31')")
                           .arg(DbName)),
              QStringLiteral("0"));
    EXPECT_GT(db.value(QStringLiteral("SELECT COUNT(*) FROM %1.tabung").arg(DbName)).toInt(), 0);
    // And every deposit's principal the sum of its rows.
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM %1.deposito WHERE saldo_akhir_pokok <> %1.DepGetSaldoAkhir(no_rekening, "
                                      "'9999-12-31')")
                           .arg(DbName)),
              QStringLiteral("0"));
}

}  // namespace
