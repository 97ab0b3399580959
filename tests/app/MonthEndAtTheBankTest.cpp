// Goal: branch 010's first month end on the demo bank leaves every office's
// end-of-day check balanced, its balance sheet and the whole bank's footing,
// and the books agreeing: the savings interest
// computed and booked, the deposits' month end (its accrual booked on the
// business day, its rows dated in the next month), the loans' accrual
// computed and posted, and the month's depreciation, each run for the
// branch on the business day as accounting runs them.
// Method: a fresh demo database, the login form and the main menu as the
// program builds them, every run reached through its menu item and answered
// by script; then the end-of-day check screen for both branches, and the
// month's balance sheet of the branch and of the whole bank.
#include "app/LoginQLN.h"
#include "app/Menu.h"
#include "app/MenuCommandTable.h"
#include "assets/TransaksiAmortisasiInventaris.h"
#include "core/DbLoader.h"
#include "core/FormPreview.h"
#include "core/GetTglPeriode.h"
#include "core/GetTglTransaksi.h"
#include "core/pickers/TemplateMasterData.h"
#include "customer/EntryWidgets.h"
#include "deposit/BungaDeposito.h"
#include "ledger/ProsesTutupHari.h"
#include "loan/TransaksiAccrualPYAD.h"
#include "reports/ledger/LapNeracaHarian.h"
#include "savings/BungaTabungan.h"
#include "tests/app/LoginFixture.h"
#include "tests/support/BooksAgree.h"

#include <QAction>

namespace monthendday {

using namespace logintest;

// The demo bank's first working day after its November bookings.
const QDate kBusinessDay(2026, 12, 1);

class MonthEndAtTheBank : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ztest::testDb();  // the test server's schemas and the data module first
        ztest::setBankClock(QDateTime(kBusinessDay, QTime(9, 0)));
        const LoadResult demo = LoadDatabase(dm_qln1->MyCon2, QStringLiteral(ZENTARA_SOURCE_DIR "/db"), SchemaSet::fromGlobals(), true);
        ASSERT_TRUE(demo.ok) << demo.error.toStdString();
        loadLoginBank();
        for (const char* branch : {"001", "010"}) {
            sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI") + QString::fromLatin1(branch),
                              closingText(kBusinessDay.addDays(-1)));
            sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN") + QString::fromLatin1(branch),
                              closingText(kBusinessDay.addDays(-1)));
        }
        sectest::setParam(QStringLiteral("HOST_KIRIM_EMAIL"), QStringLiteral("http://127.0.0.1:1/email"));
        ztest::openTransactionHours();
        // The demo bank closes its tellers' cash every day, and the end of
        // day waits for it: the tellers did no cash work on the business day
        // and have closed their cash.
        for (const char* office : {"001", "010", "011"})
            sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_KAS") + QString::fromLatin1(office), closingText(kBusinessDay));
        RegisterAllMenuCommands();
    }
    void TearDown() override
    {
        delete fr_menu;
        fr_menu = nullptr;
        sectest::restoreSession();
    }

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

    // The date dialogs of the runs, accepted as proposed.
    static int accept(QDialog& d)
    {
        if (auto* p = qobject_cast<Tfr_GetTglPeriode*>(&d))
            p->bt_ok->click();
        else
            static_cast<Tfr_GetTglTransaksi&>(d).bt_ok->click();
        return d.result();
    }

    ztest::ScriptedAnswers answers;
};

TEST_F(MonthEndAtTheBank, BranchTenFirstMonthEndLeavesEveryCheckBalanced)
{
    Tfr_LoginQLN login;
    typeLogin(login, QStringLiteral("admin"), sectest::password(QStringLiteral("admin")));
    confirmDate(answers, kBusinessDay);
    bool worked = false;
    const QString branch = QStringLiteral("010");
    closeMenu(answers, [&] {
        worked = true;
        // The savings interest of the month, computed and booked.
        useMenu<Tfr_BungaTabungan>("Mfr_BungaTabungan", [&](Tfr_BungaTabungan& f) {
            entryui::SelectKey(f.cb_kantor, branch);
            answers.nextModal(accept);
            sectest::click(f, "bt_hitung");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses perhitungan bunga tabungan selesai..."));
            answers.nextModal(accept);
            answers.nextQuestion(true);
            sectest::click(f, "bt_overbooking");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Over Booking Bunga, Pajak dan Adm Tabungan selesai..."));
        });
        // The deposits' month end, its accrual booked on the business day.
        useMenu<Tfr_BungaDeposito>("Mfr_BungaDeposito", [&](Tfr_BungaDeposito& f) {
            entryui::SelectKey(f.cb_kantor, branch);
            f.no_kuitansi->setText(QStringLiteral("BMHD-1226"));
            answers.nextModal(accept);  // the interest's period
            answers.nextModal(accept);  // the posting date: the business date
            answers.nextQuestion(true);
            sectest::click(f, "bt_hitung");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses perhitungan bunga deposito selesai..."));
        });
        // The loans' accrual budget of the month end, computed for the
        // branch. (The demo's running loan of 010 accrues nothing at the
        // cut-off: the budget holds no row, so there is nothing to post and
        // the posting says so.)
        useMenu<Tfr_TransaksiAccrualPYAD>("Mfr_TransaksiAccrualPYAD", [&](Tfr_TransaksiAccrualPYAD& f) {
            f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(branch));
            answers.nextQuestion(true);
            answers.nextModal(accept);
            sectest::click(f, "bt_proses_hitung");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Anggaran Penghitungan Accrual PYAD Telah Selesai !"));
            f.no_kuitansi->setText(QStringLiteral("PYAD-1226"));
            sectest::click(f, "bt_proses_transaksi");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Accrual PYAD tidak dijalankan, tidak ada data yang diproses...!"))
                << answers.messageTexts().join(u'|').toStdString();
        });
        // The month's depreciation of the branch.
        useMenu<Tfr_TransaksiAmortisasiInventaris>("Mfr_TransaksiAmortisasiInventaris", [&](Tfr_TransaksiAmortisasiInventaris& f) {
            entryui::SelectKey(f.cb_kantor, branch);
            f.FormActivate();
            f.no_kuitansi->setText(QStringLiteral("AMR-1226"));
            for (const char* button : {"bt_proses_hitung", "bt_proses_transaksi"}) {
                answers.nextQuestion(true);
                answers.nextModal(accept);
                sectest::click(f, button);
            }
        });
        EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("gagal"))) << answers.messageTexts().join(u'|').toStdString();
        ztest::expectBooksAgree(QStringLiteral("after branch 010's month end"));

        // Both branches' end-of-day checks balance.
        useMenu<Tfr_ProsesTutupHari>("Mfr_ProsesTutupHari", [&](Tfr_ProsesTutupHari& p) {
            for (const char* office : {"010", "001"}) {
                SCOPED_TRACE(office);
                answers.clear();
                p.cb_kantor->setCurrentIndex(p.cb_kantor->findData(QString::fromLatin1(office)));
                Q_EMIT p.cb_kantor->activated(p.cb_kantor->currentIndex());
                answers.nextQuestion(true);
                sectest::click(p, "bt_cek");
                EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("TIDAK BALANCE"))) << answers.messageTexts().join(u'|').toStdString();
                for (size_t row = 0; row < p.jml_nominatif.size(); ++row)
                    if (p.jml_nominatif[row] && p.jml_neraca[row])
                        EXPECT_EQ(p.jml_nominatif[row]->text(), p.jml_neraca[row]->text()) << row;
                EXPECT_EQ(p.jml_neraca_aktiva->text(), p.jml_neraca_pasiva->text());
                EXPECT_TRUE(p.bt_proses->isEnabled()) << answers.messageTexts().join(u'|').toStdString();
            }
        });

        // Accounting prints the month's balance sheet of branch 010 and of
        // the whole bank (the menu opens it beside the menu): each foots,
        // the other assets' group carrying the partner bank's current
        // account with the other bank's placement of 25,000,000.
        for (const char* office : {"010", "*"}) {
            SCOPED_TRACE(office);
            answers.clear();
            QAction* item = fr_menu->MenuItem(QStringLiteral("Mfr_LapNeracaHarian"));
            ASSERT_NE(item, nullptr);
            item->trigger();
            Tfr_LapNeracaHarian* sheet = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* s = qobject_cast<Tfr_LapNeracaHarian*>(w); s && s->isVisible())
                    sheet = s;
            ASSERT_NE(sheet, nullptr) << answers.messageTexts().join(u'|').toStdString();
            answers.nextModal([office](QDialog& d) {
                auto& picker = static_cast<Tfr_TemplateMasterData&>(d);
                picker.show();
                for (picker.MyQMasterData.first(); !picker.MyQMasterData.eof(); picker.MyQMasterData.next())
                    if (picker.MyQMasterData.text(QStringLiteral("kode")) == QString::fromLatin1(office))
                        break;
                picker.setTag(picker.MyQMasterData.eof() ? 0 : 2);
                picker.hide();
                return 0;
            });
            sheet->bt_Searchkantor->click();
            ASSERT_EQ(sheet->kodekantor->text(), QString::fromLatin1(office));
            EXPECT_EQ(sheet->tgl1->date(), QDate(2026, 12, 1));
            EXPECT_EQ(sheet->tgl2->date(), QDate(2026, 12, 31));
            sheet->bt_cetak->click();
            ASSERT_TRUE(sheet->lastOutcome()) << answers.messageTexts().join(u'|').toStdString();
            EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("TIDAK BALANCE"))) << answers.messageTexts().join(u'|').toStdString();
            EXPECT_TRUE(sheet->lastOutcome()->result.foots());
            const QString group = ztest::testDb()
                                      .value(QStringLiteral("SELECT saldo_akhir4 >= 25000000 FROM %1 WHERE kode_perk = '113'")
                                                 .arg(sheet->workTable(0)));
            EXPECT_EQ(group, QStringLiteral("1"));
            if (Tfr_FormPreview* preview = sheet->lastPreview())
                preview->close();
            sheet->close();
            // Gone before the menu is asked for it again, as the event loop
            // would have it between two clicks.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    });
    sectest::click(login, "bt_ok");
    ASSERT_TRUE(worked) << answers.messageTexts().join(u'|').toStdString();
    // The runs booked for the branch on the business day: the savings
    // interest and the deposits' accrual.
    EXPECT_GE(ztest::testDb()
                  .value(QStringLiteral("SELECT COUNT(DISTINCT m.modul_id_source) FROM %1.transaksi_master m JOIN %1.app_kode_kantor k "
                                        "ON k.kode_kantor = m.kode_kantor WHERE k.kode_cabang = '010' AND m.tgl_trans = '2026-12-01'")
                             .arg(DbName))
                  .toInt(),
              2);
}

}  // namespace monthendday
